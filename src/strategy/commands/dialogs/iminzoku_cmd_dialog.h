// The foreign-tribe dialog: the player picks the tribe to visit (shown by its chief) and the envoy
// among the command city's officers; the views show the tribe's affinity and travel term, the own
// force and the envoy's politics. The first time, the adviser explains the tribes.
#pragma once

#include <cstdint>

#include "strategy/commands/dialogs/envoy_cmd_dialog.h"
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"

class CIminzokuCmdDialog : public CEnvoyCmdDialog {
public:
    static constexpr int32_t kViewNum = 6;

    CIminzokuCmdDialog();

    // The command's city, its candidates and the tribes it can send to (by travel term, then number).
    void SetCity(ECity city);
    bool GetParam(SStrategyIminzokuCmdParam& record) const;
    void SetParam(const SStrategyIminzokuCmdParam& record) { m_Record = record; }
    // The front-line question only.
    void EnterDecideButton() override;
    // The adviser's explanation of the tribes (11439), once a game (explanation flag 2), for the
    // player's force only and never under game rule 1.
    static void DoForeignerGaikouTutorial(EForce force);

    const CForeignerForce* pcGetTarget() const { return m_pcTarget; }
    int32_t nGetTurn() const { return m_Record.nTurn; }

protected:
    void ReadTarget(int32_t row) override;
    void* pTargetRecord(int32_t row) const override;
    bool bHasTarget() const override { return m_pcTarget != nullptr; }
    void FillViews() override;
    void TellListColumns(bool set) override;
    LIST_TAB_PARAM* pPrepareTargetTabs() override;
    void AfterOpen() override;

private:
    SStrategyIminzokuCmdParam m_Record;
    CForeignerForce* m_apcTarget[kTargetMax] = {};
    CForeignerForce* m_pcTarget = nullptr;
};
