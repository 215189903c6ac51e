// The reward dialog: the officers of a city's force, the items of its store to bestow and the chosen
// officer's items to take back on two tabs, and the preview of what the exchange does to his
// abilities, loyalty and item powers; deciding commits the reward at once.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

class CCity;
class CGroupButton;
class CImageSprite;
class CImageListCtrl;
class CKeyGuideHelper;
class CParamView2;
class CPerson;
class CQuorStrNarButton;

class CHoubiCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kRowNum = 12;
    static constexpr int32_t kPersonMax = 1300;
    static constexpr int32_t kItemMax = 300;
    static constexpr int32_t kSkillNum = 20;
    // The badges' looks: not held, held, to be gained, to be lost.
    enum EBadge : int32_t { BADGE_NONE = 0, BADGE_HELD = 1, BADGE_GAIN = 2, BADGE_LOSE = 3 };
    // The window timer of the changed badges' pulse and its interval.
    static constexpr uint32_t kPulseTimer = 0x7FFFF;
    static constexpr uint32_t kPulseMs = 80;
    // The tabs: 0 give, 1 take.
    static constexpr int32_t kTabGive = 0;
    static constexpr int32_t kTabTake = 1;
    // The ids after the dialog's: the tabs.
    static constexpr uint32_t kTabIdOffset = 4096;
    // The ids after the dialog's: the list buttons of the officer list and of the item lists.
    static constexpr uint32_t kOfficerListBtnOffset = 8192;
    static constexpr uint32_t kItemListBtnOffset = 8193;
    // A list gesture: kind 17 with this bit in its second word.
    static constexpr uint32_t kListGestureBit = 4;
    // The skill badges' view ids: this plus the skill.
    static constexpr uint32_t kBadgeIdBase = 16384;
    // No officer chosen, nothing to give, nothing to take, nothing chosen.
    static constexpr uint32_t kMsgNoOfficer = 5005;
    static constexpr uint32_t kMsgNothingToGive = 10627;
    static constexpr uint32_t kMsgNothingToTake = 10628;
    static constexpr uint32_t kMsgNothingChosen = 10629;

    CHoubiCmdDialog() = default;
    ~CHoubiCmdDialog() override;
    CHoubiCmdDialog(const CHoubiCmdDialog&) = delete;
    CHoubiCmdDialog& operator=(const CHoubiCmdDialog&) = delete;

    // The city and its force; the officer candidates are gathered at Open.
    void SetCity(ECity city);

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    // START: the balloons of the three lists on or off by turns; L2: the full list of the officers
    // (focus on the officer list) or of the shown tab's items (focus on its list).
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    // The balloon switch, handed from one dialog of the command to the next.
    void SetBalloonSwitch(int32_t on) { m_nBalloons = on != 0 ? 1 : 0; }
    int32_t nGetBalloonSwitch() const { return m_nBalloons; }
    // The changed badges brighten and darken over 1.6 s.
    void TimerEventHandle(uint32_t id, uint32_t count) override;
    // The pulse's grey level at a clock in milliseconds: 40..88, even.
    static int32_t nPulseLevel(uint32_t ms);

    // ---- what tests read and drive ----
    int32_t nGetOfficerCount() const { return m_nPersonRows; }
    EPerson eGetOfficer(int32_t row) const;
    int32_t nGetItemCount(int32_t tab) const { return tab == kTabGive || tab == kTabTake ? m_anItemRows[tab] : 0; }
    CPerson* pcGetCurrent() const { return m_pcCurrent; }
    int32_t nGetTab() const { return m_nTab; }
    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcRow[row] : nullptr; }
    CQuorStrNarButton* pcGetTab(int32_t tab) const { return tab == 0 || tab == 1 ? m_apcTab[tab] : nullptr; }
    // The loyalty change and the reaction of the choice shown.
    int32_t nGetChuuseiUp() const { return m_nChuuseiUp; }
    int32_t nGetReaction() const { return m_nReaction; }
    // The preview's new value of ability k (0..3), and of the two item powers (0 longer life, 1 sure
    // retreat: 1 held after, 0 not).
    int32_t nGetAbilityAfter(int32_t k) const { return k >= 0 && k < 4 ? m_anAbilityAfter[k] : 0; }
    int32_t nGetPowerAfter(int32_t n) const { return n == 0 || n == 1 ? m_anPowerAfter[n] : 0; }
    // The look of skill n's badge, and whether it pulses.
    int32_t nGetBadge(int32_t n) const { return n >= 0 && n < kSkillNum ? m_anBadge[n] : BADGE_NONE; }
    bool bBadgeChanged(int32_t n) const { return n >= 0 && n < kSkillNum && m_abChanged[n]; }
    // Badge n's focusable view (id kBadgeIdBase + n), the two list guides (0 officers, 1 items) and the
    // separator.
    CView* pcGetBadgeView(int32_t n) const { return n >= 0 && n < kSkillNum ? m_apcBadgeView[n] : nullptr; }
    CKeyGuideHelper* pcGetGuide(int32_t i) const { return i == 0 || i == 1 ? m_apcGuide[i] : nullptr; }
    CImageSprite* pcGetSeparator() const { return m_pcSeparator; }
    CImageListCtrl* pcGetPersonList() const { return m_pcPersonList; }
    // The item list of a tab (0 give, 1 take); null while the tab has no items.
    CImageListCtrl* pcGetItemList(int32_t tab) const { return tab == 0 || tab == 1 ? m_apcItemList[tab] : nullptr; }

private:
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }
    void CreateParam();
    void CreateImageList();
    void CreateItemImageList(int32_t tab);
    void GatherOfficers();
    void UpdateItemData();
    void UpdateGiveTakeButton();
    void UpdateItemImageList(int32_t tab);
    void UpdateParamText(int32_t row, int32_t now, int32_t after);
    void UpdateItemEffect(int32_t row, int32_t before, int32_t after);
    void UpdateParam();
    void CreateSprite();
    void DeleteSprite();
    void UpdateTokugi(const int32_t* skill);
    void UpdateDecideButton();
    void TakeOfficerChoice();
    // The full list of the officers who may be rewarded, one of them chosen.
    void OpenOfficerList();
    void OpenItemList();
    void UpdateBalloon(int32_t n);
    void CreateBadgeViews();
    void LinkPads();
    void DeleteImageList();
    void DeleteParam();

    CGroupButton* m_pcTabGroup = nullptr;
    CQuorStrNarButton* m_apcTab[2] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    CPerson* m_pcCurrent = nullptr;
    SStrategyHoubiCmdParam m_Param;
    CCity* m_pcCity = nullptr;
    EForce m_eForce = static_cast<EForce>(-1);
    CImageListCtrl* m_pcPersonList = nullptr;
    CSelData m_aPersonRows[kPersonMax];
    int32_t m_nPersonRows = 0;
    CImageListCtrl* m_apcItemList[2] = {};
    CSelData m_aItemRows[2][kItemMax];
    int32_t m_anItemRows[2] = {};
    int32_t m_nTab = kTabGive;
    int32_t m_nChuuseiUp = 0;
    int32_t m_nReaction = 0;
    int32_t m_anAbilityAfter[4] = {};
    int32_t m_anPowerAfter[2] = {};
    CImageSprite* m_apcBadge[kSkillNum] = {};
    CView* m_apcBadgeView[kSkillNum] = {};
    CKeyGuideHelper* m_apcGuide[2] = {};
    CImageSprite* m_pcSeparator = nullptr;
    int32_t m_anBadge[kSkillNum] = {};
    bool m_abChanged[kSkillNum] = {};
    CListCtrl m_aListCtrl[3];
    int32_t m_nBalloons = 0;
    bool m_bAdded = false;
};
