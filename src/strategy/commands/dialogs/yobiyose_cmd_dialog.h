// The summons dialog: the player ticks, among the officers the cities that reach the summoning city
// can send (nearest first), those to call; the views show the summoning city, its officers now and the
// number ticked. Leaving a front-line city of the directly ruled district without an officer asks
// first.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"

class CCity;
class CImageListCtrl;
class CKeyGuideHelper;
class CParamView2;

class CYobiyoseCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kCandidateMax = CStrategyYobiyoseCmdCtrl::kCandidateMax;
    static constexpr int32_t kViewNum = 3;

    CYobiyoseCmdDialog();
    ~CYobiyoseCmdDialog() override;

    // The summoning city, its officers now, and the candidates of every city that reaches it (at most
    // kCandidateMax), sorted by travel turns, their city, the four abilities' sum (ablest first) and
    // number.
    void SetCity(ECity city);
    bool GetParam(SStrategyYobiyoseCmdParam& record) const;
    void SetParam(const SStrategyYobiyoseCmdParam& record) { m_Record = record; }
    // The allocator the information list opens with (null: the dialog's).
    void SetListAllocator(ovra::IMemoryAllocator* allocator) { m_pListAllocator = allocator; }

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    // The ticked list, view 2, the decide button (refused with 5001 while nobody is ticked) and the
    // select-all guide from the rows.
    void UpdateAll() override;
    void UpdatePerson();
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // 10293 first when the summons would leave front-line cities of the directly ruled district
    // without an officer; "no" keeps the dialog.
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    void ShowInfoList();
    void SwitchAllSelect();

    // ---- what tests read and drive ----
    int32_t nGetCandidateNum() const { return m_nCandidate; }
    EPerson eGetCandidate(int32_t i) const { return i >= 0 && i < m_nCandidate ? m_aeCandidate[i] : kNoPerson; }
    CSelData* pGetRows() { return m_aRows; }
    int32_t nGetChosenNum() const { return m_nChosen; }
    const char* strGetViewValue(int32_t i) const { return i >= 0 && i < kViewNum ? m_aszValue[i] : ""; }
    CImageListCtrl* pcGetPersonList() const { return m_pcPersonList; }

private:
    static constexpr uint32_t kValueBytes = 64;

    void CreateParam();
    void CreateSprite();
    void DeleteSprite();
    void CreateImageList();
    void DeleteParam();
    void RenderBackGround();
    void SetViewValue(int32_t i, const char* text);
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    CParamView2* m_apcView[kViewNum] = {};
    char m_aszValue[kViewNum][kValueBytes] = {};
    SStrategyYobiyoseCmdParam m_Record;
    ECity m_eCity = static_cast<ECity>(-1);
    CCity* m_pcCity = nullptr;
    int32_t m_nCityPerson = 0;
    CImageListCtrl* m_pcPersonList = nullptr;
    CListCtrl m_PersonListCtrl;
    EPerson m_aeCandidate[kCandidateMax] = {};
    int32_t m_nCandidate = 0;
    CSelData m_aRows[kCandidateMax];
    EPerson m_aeChosen[kCandidateMax] = {};
    int32_t m_nChosen = 0;
    CKeyGuideHelper* m_pcGuide = nullptr;
    int32_t m_nBalloons = 0;
    int32_t m_nGroupLoaded = 0;
    ovra::IMemoryAllocator* m_pListAllocator = nullptr;
    LayoutHelper::SLayout m_PersonLayout{24, 132, 976, 136};
};
