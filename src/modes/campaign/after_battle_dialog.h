// The after-battle result dialog: the training points of a campaign battle (survival rates, the
// points per army, the time points, the first-clear bonus), the columns of the armies, and the
// handlers that open the officer lists or confirm, committing the campaign's points, high score and
// newly reached missions.
#pragma once

#include <cstdint>

#include "modes/campaign/after_battle_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CAfterBattleDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kRecordNum = SAfterBattleDlgParam::kGroupNum;
    // The dialog's results: the prisoners' list, the killed officers' list, confirmed.
    static constexpr int32_t kResultPrisoners = 0;
    static constexpr int32_t kResultKilled = 1;
    static constexpr int32_t kResultDecided = 2;

    // A campaign battle when campaign is set: its points are worked out and committed.
    CAfterBattleDialog(const SAfterBattleDlgParam& param, bool campaign);
    ~CAfterBattleDialog() override;

    // The army records: the player's first and second army, the enemy's first and second army.
    int32_t eGetLeftForce() const { return m_Param.nShownSide == 0 ? 0 : 2; }
    int32_t eGetLeftSubForce() const { return m_Param.nShownSide == 0 ? 1 : 3; }
    int32_t eGetRightForce() const { return m_Param.nShownSide == 0 ? 2 : 0; }
    int32_t eGetRightSubForce() const { return m_Param.nShownSide == 0 ? 3 : 1; }
    // The column of army record j: 0 or 1 for a side without a second army (its second record none,
    // -1), 2..5 for the four-column layout of a side with one.
    int32_t nGetPutIndex(int32_t record) const;

    // Survival rates and training points of the armies and the time points (campaign battles only).
    void CalcIkuseiPoint();
    int32_t nGetSurvivalRate(int32_t record) const;
    int32_t nGetIkuseiPoint(int32_t record) const;
    int32_t nGetTimeIkuseiPoint() const { return m_nTimePoint; }
    // The time points and the four armies' points together.
    int32_t nGetTotalIkuseiPoint() const;
    // The first-clear bonus; -1 when none applies.
    int32_t nGetShokaiBonus() const;
    // The remaining battle time in whole seconds.
    static int32_t nGetRemainSeconds();

    // The officer lists each result can open: prisoners (lists 0, 2, 4, 6), killed (1, 3, 5, 7).
    bool IsPrisonerList() const { return m_bPrisoners; }
    bool IsKilledList() const { return m_bKilled; }

    // Confirm: the decide sound; in a campaign battle the points, high score and newly reached
    // missions committed (the mission window shown for them) before the dialog closes.
    int32_t on_rr_up(EVENT_DATA* event) override;
    // The decide button bound here does nothing.
    int32_t on_ru_up(EVENT_DATA* event) override;
    // The prisoners' and the killed officers' lists, when there are any.
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    // Result 2 and the dialog closes.
    void EnterDecideButton() override;

    bool IsCampaign() const { return m_bCampaign; }
    const SAfterBattleDlgParam& rGetParam() const { return m_Param; }

private:
    void CloseWith(int32_t result);

    SAfterBattleDlgParam m_Param;
    bool m_bCampaign;
    bool m_bPrisoners = false;
    bool m_bKilled = false;
    int32_t m_anSurvival[kRecordNum] = {};
    int32_t m_anPoint[kRecordNum] = {};
    int32_t m_nTimePoint = 0;
};
