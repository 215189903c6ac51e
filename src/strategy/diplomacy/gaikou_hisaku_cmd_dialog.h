// The secret-plan negotiation dialog: one plan of a force chosen as a demand or a tribute of a
// negotiation, showing the impression and the prospect the proposal would have with the plan under
// the focus.
#pragma once

#include <cstdint>

#include "strategy/commands/strategy_hisaku_cmd_dialog.h"
#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou

class CParamView2;

// What the opener hands the dialog and reads back.
struct SStrategyGaikouHisakuCmdParam {
    int32_t bYoukyuu;               // 1 demand, 0 tribute
    EForce eEnvoyForce;             // the envoy's force
    EForce eTargetForce;            // the force the envoy negotiates with
    EGaikouNaiyou eYoukyuuNaiyou;   // the demand's kind (7 when this dialog sets it)
    EGaikouNaiyou eTeijiNaiyou;     // the tribute's kind (7 when this dialog sets it)
    int32_t nYoukyuuValue;          // the demand's value (a plan in a demand)
    int32_t nTeijiValue;            // the tribute's value (a plan in a tribute)
    EPerson eEnvoy;                 // the envoy
    int32_t eSide;                  // the player's side: 0 the envoy's, non-zero the receiving one
    EGaikouNaiyou* piKibouNaiyou;   // the wished contents, in the negotiation dialog's memory
    int32_t* piKibouValue;
    int32_t nKibouCount;
    EGaikouNaiyou eRefTeijiNaiyou;  // the reference tribute of the prospect (0 none)
    int32_t nRefTeijiValue;
};

class CGaikouHisakuCmdDialog : public CHisakuCmdDialog {
public:
    enum ERow : int32_t { ROW_SHINSHOU = 0, ROW_MIKOMI, ROW_NUM };
    // The refusal of a decision without a plan.
    static constexpr int32_t kMsgNoPlan = 10938;

    CGaikouHisakuCmdDialog(const CREGION& area, ovra::IMemoryAllocator* allocator);
    ~CGaikouHisakuCmdDialog() override;

    // The opener writes the record straight in.
    SStrategyGaikouHisakuCmdParam m_Record{};

    // Copies the record out; true.
    bool GetParam2(SStrategyGaikouHisakuCmdParam& record) const;

    // A: decides while the decide button can be pushed.
    int32_t on_rr_up(EVENT_DATA* event) override;
    // A plan button taking the focus becomes the candidate.
    void EventHandle(SEventRecord& record) override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void CreateButton() override { CHisakuCmdDialog::CreateButton(); }
    void DeleteButton() override { CHisakuCmdDialog::DeleteButton(); }
    void UpdateAll() override;
    // The base's decision, then the candidate is the chosen plan.
    void EnterDecideButton() override;

    EHisaku eGetCandidate() const { return m_eCandidate; }
    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < ROW_NUM ? m_apcRow[row] : nullptr; }

private:
    bool bDemand() const { return m_Record.bYoukyuu != 0; }
    void CreateParam();
    void DeleteParam();
    void UpdateParam();
    void UpdateDecideButton();

    CParamView2* m_apcRow[ROW_NUM] = {};
    EHisaku m_eCandidate = static_cast<EHisaku>(-1);
    int32_t m_nRingSet = 0;
};
