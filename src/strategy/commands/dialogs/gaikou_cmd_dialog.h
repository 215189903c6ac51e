// The diplomacy dialog: the player picks the force to visit (shown by its ruler) and the envoy among
// the command city's officers; the views show the target's affinity, trust and fame, the travel
// turns, the own force and fame, and the envoy's politics. An envoy the target would not receive, and
// leaving a front-line city nearly empty, ask first.
#pragma once

#include <cstdint>

#include "strategy/commands/dialogs/envoy_cmd_dialog.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"

class CGaikouCmdDialog : public CEnvoyCmdDialog {
public:
    static constexpr int32_t kViewNum = 9;

    CGaikouCmdDialog();

    // The command's city, its candidates and the forces it can send to (by travel term, then number).
    void SetCity(ECity city);
    bool GetParam(SStrategyGaikouCmdParam& record) const;
    void SetParam(const SStrategyGaikouCmdParam& record) { m_Record = record; }
    // 10296 when the target would refuse the envoy an audience, then the front-line question.
    void EnterDecideButton() override;

    const CForce* pcGetTarget() const { return m_pcTarget; }
    int32_t nGetTurn() const { return m_Record.nTurn; }

protected:
    void ReadTarget(int32_t row) override;
    void* pTargetRecord(int32_t row) const override;
    bool bHasTarget() const override { return m_pcTarget != nullptr; }
    void FillViews() override;
    void TellListColumns(bool set) override;
    LIST_TAB_PARAM* pPrepareTargetTabs() override;

private:
    SStrategyGaikouCmdParam m_Record;
    CForce* m_apcTarget[kTargetMax] = {};
    CForce* m_pcTarget = nullptr;
};
