// The movement dialog: the player picks a destination among the cities the source city's officers can
// reach (by turns, then number) and the officers to send (free officers first, the ablest first); the
// views show the destination, the officers serving there, the turns and the number chosen. A governor
// cannot leave for another district; emptying a front-line city of the directly ruled district asks
// first.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"

class CCity;
class CDistrict;
class CImageListCtrl;
class CKeyGuideHelper;
class CParamView2;

class CIdouCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kPersonMax = 1300;
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kViewNum = 4;

    CIdouCmdDialog();
    ~CIdouCmdDialog() override;

    // The source city, its officers who can take orders (sorted) and the reachable destinations
    // (sorted by turns, then number).
    void SetCity(ECity city);
    bool GetParam(SStrategyIdouCmdParam& record) const;
    // The allocator the information lists open with (null: the dialog's).
    void SetListAllocator(ovra::IMemoryAllocator* allocator) { m_pListAllocator = allocator; }

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    // The destination, the officers and the decide button from the rows; the officer buttons redrawn.
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // 10290 first when the chosen officers would empty a front-line city of the directly ruled district.
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    void ShowInfoList();
    void SwitchAllSelect();

    // The three derived steps of a selection change.
    void UpdateDestination();
    void UpdatePerson();
    void UpdateDecideButton();

    // ---- what tests read and drive ----
    int32_t nGetPersonNum() const { return m_nPerson; }
    EPerson eGetPerson(int32_t i) const { return i >= 0 && i < m_nPerson ? m_aePerson[i] : kNoPerson; }
    CSelData* pGetPersonRows() { return m_aPersonRows; }
    int32_t nGetCandidateNum() const { return m_nCandidate; }
    ECity eGetCandidate(int32_t i) const { return i >= 0 && i < m_nCandidate ? m_aeCandidate[i] : static_cast<ECity>(-1); }
    CSelData* pGetCityRows() { return m_aCityRows; }
    int32_t nGetChosenNum() const { return m_nChosen; }
    ECity eGetTarget() const { return m_eTarget; }
    int32_t nGetTerm() const { return m_nTerm; }
    bool isNarrated() const { return m_bNarrated; }
    const char* strGetViewValue(int32_t i) const { return i >= 0 && i < kViewNum ? m_aszValue[i] : ""; }
    CImageListCtrl* pcGetPersonList() const { return m_pcPersonList; }
    CImageListCtrl* pcGetCityList() const { return m_pcCityList; }
    const CKeyGuideHelper* pcGetListGuide() const { return m_pcListGuide; }
    const CKeyGuideHelper* pcGetAllGuide() const { return m_pcAllGuide; }

private:
    static constexpr uint32_t kValueBytes = 64;

    void CreateParam();
    void CreateSprite();
    void CreateImageList();
    void DeleteParam();
    void DeleteSprite();
    void DeleteImageList();
    void SetViewValue(int32_t i, const char* text);
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    CParamView2* m_apcView[kViewNum] = {};
    char m_aszValue[kViewNum][kValueBytes] = {};
    SStrategyIdouCmdParam m_Record;
    ECity m_eSource = static_cast<ECity>(-1);
    CCity* m_pcSource = nullptr;
    CDistrict* m_pcSourceDistrict = nullptr;
    ECity m_eTarget = static_cast<ECity>(-1);
    CCity* m_pcTarget = nullptr;
    CDistrict* m_pcTargetDistrict = nullptr;
    int32_t m_nTerm = 0;
    CImageListCtrl* m_pcPersonList = nullptr;
    CImageListCtrl* m_pcCityList = nullptr;
    CListCtrl m_CityListCtrl;
    CListCtrl m_PersonListCtrl;
    EPerson m_aePerson[kPersonMax] = {};
    int32_t m_nPerson = 0;
    EPerson m_aeChosen[kPersonMax] = {};
    int32_t m_nChosen = 0;
    ECity m_aeCandidate[kCityNum] = {};
    int32_t m_nCandidate = 0;
    CSelData m_aPersonRows[kPersonMax];
    CSelData m_aCityRows[kCityNum];
    bool m_bNarrated = false;
    CKeyGuideHelper* m_pcListGuide = nullptr;
    CKeyGuideHelper* m_pcAllGuide = nullptr;
    int32_t m_nListType = 1;
    int32_t m_nBalloons = 0;
    int32_t m_nGroupLoaded = 0;
    ovra::IMemoryAllocator* m_pListAllocator = nullptr;
    LayoutHelper::SLayout m_CityLayout{24, 60, 870, 112};
    LayoutHelper::SLayout m_PersonLayout{24, 220, 870, 112};
};
