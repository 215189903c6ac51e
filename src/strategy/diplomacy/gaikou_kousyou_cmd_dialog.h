// The negotiation dialog: the screen on which the player takes part in one step of a negotiation
// between forces, over the negotiation record.
#pragma once

#include <cstdint>

#include "strategy/diplomacy/gaikou_kousyou_cmd_ctrl.h"
#include "strategy/diplomacy/gaikou_rules_enable.h"  // SGaikouParties
#include "ui/dialogs/strategy_cmd_dialog.h"

class CGaikouKousyouCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    CGaikouKousyouCmdDialog() = default;
    ~CGaikouKousyouCmdDialog() override = default;

    // Copies the record and looks the parties up (the target's sovereign district, ruler and his
    // city, the envoy's force and district, that force's ruler and his city), stopping at the first
    // that is missing; with all seven the page and the page to return to become the record's step.
    void SetParam(const SStrategyGaikouKousyouCmdParam& record);
    // Copies the record out; true.
    bool GetParam(SStrategyGaikouKousyouCmdParam& record) const;

    using CStrategyBaseCmdDialog2::DoModal;
    // Least form until the dialog's screen is built: each run is recorded in the stand-in journal
    // ("CGaikouKousyouCmdDialog::DoModal": side, step, attempts left, the target's number; then
    // "CGaikouKousyouCmdDialog::Frame": caption, help number, the frame's height, 1 with an
    // allocator) and answered from gaikou_cmd_script: an answer's kind and value become the content
    // the step chooses (the demand at step 0, the asked tribute and the answer at step 1, the answer at
    // step 2, nothing at step 3) and its decided word the result. Without a scripted answer the player
    // breaks off: the result is 0.
    int32_t DoModal(CView* parent) override;

    const SGaikouParties& rGetParties() const { return m_Parties; }
    bool bHasParties() const { return m_bParties; }
    int32_t nGetPage() const { return m_nPage; }
    int32_t nGetReturnPage() const { return m_nReturnPage; }

private:
    SStrategyGaikouKousyouCmdParam m_Record{};
    SGaikouParties m_Parties{};
    bool m_bParties = false;
    int32_t m_nPage = 0;
    int32_t m_nReturnPage = 0;
};

namespace gaikou_cmd_script {

// The player's answer to a later step; answers are used in order (at most kCapacity pending).
inline constexpr uint32_t kCapacity = 16;
void PushAnswer(EGaikouNaiyou kind, int32_t value, int32_t decided);
// Forgets the answers not used yet.
void Clear();

}  // namespace gaikou_cmd_script
