// The after-battle result dialog: the training points of a campaign battle (survival rates, the
// points per army, the time points, the first-clear bonus), the columns of the armies with their
// portraits and figures, the key guides of the officer lists, and the handlers that open the lists or
// confirm, committing the campaign's points, high score and newly reached missions.
#pragma once

#include <cstdint>

#include "modes/campaign/after_battle_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CImageSprite;
class CKeyGuideHelper;
class CParamView2;

class CAfterBattleDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kRecordNum = SAfterBattleDlgParam::kGroupNum;
    static constexpr int32_t kSideNum = SAfterBattleDlgParam::kSideNum;
    // Per side: banner, badge, first army's frame, second army's frame.
    static constexpr int32_t kColumnSpriteNum = 4;
    // Rows 0..4 of a strategy battle, 5..7 of a campaign battle.
    static constexpr int32_t kRowNum = 8;
    static constexpr int32_t kDecorationNum = 4;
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

    // The screen: the frame, the part groups, the points of a campaign battle, the key guides, the
    // column pictures, the row labels, the figures and the views; the narration of the record's request.
    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    // The dialog's frame over the allocator (the result screen's area, caption and help), no result yet;
    // before each showing.
    void Setup(ovra::IMemoryAllocator* allocator);

    // What the screen shows, for its tests.
    const CKeyGuideHelper* pcGetKeyGuide(int32_t i) const { return i == 0 || i == 1 ? m_apcKeyGuide[i] : nullptr; }
    const CImageSprite* pcGetRowSprite(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcRow[row] : nullptr; }
    const CParamView2* pcGetArmyView(int32_t record) const {
        return record >= 0 && record < kRecordNum ? m_apcArmyView[record] : nullptr;
    }
    // Side's column picture k: 0 banner, 1 badge, 2 and 3 its first and second army's portrait.
    const CImageSprite* pcGetColumnSprite(int32_t side, int32_t k) const {
        return side >= 0 && side < kSideNum && k >= 0 && k < kColumnSpriteNum ? m_apcColumn[side][k] : nullptr;
    }
    // The campaign's decorations: 0 the title plate, 1 and 2 the value plates, 3 the rule.
    const CImageSprite* pcGetDecoration(int32_t i) const {
        return i >= 0 && i < kDecorationNum ? m_apcDecoration[i] : nullptr;
    }
    const CParamView2* pcGetTotalView() const { return m_pcTotalView; }
    const CParamView2* pcGetBonusView() const { return m_pcBonusView; }
    // The figures' layer: the values of every column and the campaign texts.
    const CImageSprite* pcGetValueSprite() const { return m_pcValues; }

    bool IsCampaign() const { return m_bCampaign; }
    const SAfterBattleDlgParam& rGetRecord() const { return m_Param; }

private:
    void CloseWith(int32_t result);
    void CreateKeyGuide();
    void CreateSprite();
    void CreateBaseSurface();
    void CreateParamView();
    void DrawResult(int32_t column);
    void DrawCampaignTexts();
    void DeleteAll();
    // A sprite with its own surface over region of the dialog; null when it cannot be had.
    CImageSprite* pMakeSprite(const CREGION& region, uint32_t priority);

    SAfterBattleDlgParam m_Param;
    bool m_bCampaign;
    bool m_bPrisoners = false;
    bool m_bKilled = false;
    int32_t m_anSurvival[kRecordNum] = {};
    int32_t m_anPoint[kRecordNum] = {};
    int32_t m_nTimePoint = 0;
    CImageSprite* m_apcColumn[kSideNum][kColumnSpriteNum] = {};
    CImageSprite* m_apcRow[kRowNum] = {};
    CImageSprite* m_apcDecoration[kDecorationNum] = {};
    CImageSprite* m_pcValues = nullptr;
    CKeyGuideHelper* m_apcKeyGuide[2] = {};
    CParamView2* m_apcArmyView[kRecordNum] = {};
    CParamView2* m_pcTotalView = nullptr;
    CParamView2* m_pcBonusView = nullptr;
};
