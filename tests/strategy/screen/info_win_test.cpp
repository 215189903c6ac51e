// The information window: its pages and their top buttons, the focus kept in its row across pages
// (and the top row when the focus was on no button of the old page), the page the game remembers,
// the buttons' enabling table, and each action's list run, map command or preview as the list-run
// log and the journal of the later commands record them.
#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

#include "battle/ui/unit_locate/unit_locate_scene_manager.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "params/param_city.h"
#include "params/param_city_tech.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_foreigner_force.h"
#include "params/param_heika.h"
#include "params/param_hisaku.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "params/param_rank.h"
#include "params/param_tactics.h"
#include "middle_map_fixture.h"
#include "shell/game_system.h"
#include "strategy/screen/info_win.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/commands/middle_map_dialog.h"
#include "support/content_messages.h"
#include "support/lists/list_script.h"
#include "support/lists/map_to_list.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/panes/detail_panes.h"
#include "ui/panes/part_sprite_check.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/sprite_kinds.h"

namespace middle_map_test {
namespace {

using namespace realm;

// What a middle-map dialog the window opened was opened with.
struct SMapOpening {
    EMiddleMapMode eMode;
    int32_t nRowNum;
    ELBMode eSelMode;
    int32_t nStartCity;
    int32_t nFirstSelected;
    int32_t nMinSel;
    int32_t nMaxSel;
};

class InfoWindow : public CMiddleMapTest {
protected:
    void SetUp() override
    {
        CMiddleMapTest::SetUp();
        list_ctrl_script::Clear();
        ASSERT_NE(pGetGame(), nullptr);
        pGetGame()->SetDetailInfoTab(0);
        s_Maps.clear();
        s_Previews.clear();
        CInpEvent::SetFrame(&Frame);
    }
    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        m_Win.reset();
        list_ctrl_script::Clear();
        CMiddleMapTest::TearDown();
    }
    // A map dialog is recorded as it opens and then asks for the list, as ZL does; a battle-field
    // preview is recorded and closed with the cancel button.
    static int32_t Frame()
    {
        if (auto* preview = dynamic_cast<CUnitLocateSceneManager*>(g_WindowSystem.pGetModalView())) {
            s_Previews.push_back({preview->nGetStage(), preview->isAttacker() ? 1 : 0, preview->nGetMode()});
            preview->on_rd_up(nullptr);
        }
        if (auto* map = dynamic_cast<CMiddleMapDialog*>(g_WindowSystem.pGetModalView())) {
            const SStrategyMiddleMapParam& param = map->rGetMapParam();
            int32_t first = -1;
            for (int32_t i = param.nRowNum - 1; i >= 0; --i) {
                first = param.pRows != nullptr && param.pRows[i].isSelected() ? i : first;
            }
            s_Maps.push_back({param.eMode, param.nRowNum, param.eSelMode, param.eStartCity, first, param.nMinSel,
                              param.nMaxSel});
        }
        return map_to_list::Frame();
    }
    static inline std::vector<SMapOpening> s_Maps;
    // The previews opened: stage, attacker flag, mode.
    static inline std::vector<std::array<int32_t, 3>> s_Previews;
    // The window of the player's sovereign's city (0), opened on the target city (none: -1).
    CInfoWin& Open(int32_t target)
    {
        m_Win = std::make_unique<CInfoWin>();
        SInfoWinParam param;
        param.pAllocator = &m_MapHeap;
        m_Win->Initialize(param);
        m_Win->SetCity(static_cast<ECity>(0));
        m_Win->SetTargetCity(static_cast<ECity>(target));
        m_Win->Open();
        return *m_Win;
    }
    int32_t nFocused() const
    {
        for (int32_t i = 0; i < CInfoWin::kButtonNum; ++i) {
            if (g_WindowSystem.pGetFocusView() == m_Win->pcGetButton(i)) {
                return i;
            }
        }
        return -1;
    }
    std::unique_ptr<CInfoWin> m_Win;
};

TEST_F(InfoWindow, PagesShowTheirButtonsAndKeepTheFocusRow)
{
    CInfoWin& win = Open(5);
    struct SPage {
        CInfoWin::EINFO_MODE eMode;
        int32_t nTop;
        int32_t nCount;
    };
    for (const SPage& p : {SPage{CInfoWin::INFO_MODE_ALL, 0, 8}, SPage{CInfoWin::INFO_MODE_OWN, 8, 8},
                           SPage{CInfoWin::INFO_MODE_CITY, 16, 5}, SPage{CInfoWin::INFO_MODE_OTHER, 21, 4}}) {
        EXPECT_EQ(win.nGetTopBtn(p.eMode), p.nTop);
        EXPECT_EQ(win.nGetModeBtnNum(p.eMode), p.nCount);
    }
    // The window opens on the page the game remembers, focused on its top button.
    EXPECT_EQ(win.eGetMode(), CInfoWin::INFO_MODE_ALL);
    EXPECT_EQ(nFocused(), 0);
    EXPECT_TRUE(win.pcGetButton(7)->isVisible());
    EXPECT_FALSE(win.pcGetButton(8)->isVisible());

    struct SStep {
        int32_t nFocus;  // the button focused before the step (-1: none)
        int32_t nStep;
        CInfoWin::EINFO_MODE eMode;
        int32_t nFocused;
    };
    const SStep steps[] = {
        {5, 1, CInfoWin::INFO_MODE_OWN, 13},     // row 5 kept
        {13, 1, CInfoWin::INFO_MODE_CITY, 20},   // row 5 on a page of five: its last row
        {20, 1, CInfoWin::INFO_MODE_OTHER, 24},  // row 4 on a page of four: its last row
        {22, 1, CInfoWin::INFO_MODE_ALL, 1},     // wraps round to the first page
        {0, -1, CInfoWin::INFO_MODE_OTHER, 21},  // and back
        {-1, -1, CInfoWin::INFO_MODE_CITY, 16},  // focus on no button of the old page: the top row
    };
    for (const SStep& s : steps) {
        g_WindowSystem.SetFocusView(s.nFocus >= 0 ? static_cast<CView*>(win.pcGetButton(s.nFocus)) : nullptr, 0);
        if (s.nStep > 0) {
            win.on_r1_up(nullptr);
        } else {
            win.on_l1_up(nullptr);
        }
        EXPECT_EQ(win.eGetMode(), s.eMode);
        EXPECT_EQ(nFocused(), s.nFocused) << "from " << s.nFocus;
        EXPECT_EQ(pGetGame()->nGetDetailInfoTab(), s.eMode);
    }
    EXPECT_EQ(m_pScreen->Sounds(), std::vector<int32_t>(6, 2));
    // A tab press selects its page without moving the focus row.
    SEventRecord tab{SEventRecord::kTypePush, CInfoWin::kTabIdBase + 1};
    win.EventHandle(tab);
    EXPECT_EQ(win.eGetMode(), CInfoWin::INFO_MODE_OWN);
    EXPECT_TRUE(win.pcGetButton(15)->isVisible());
    EXPECT_FALSE(win.pcGetButton(16)->isVisible());
}

// The L and R arrows stand beside the page tabs, at (42, 52) and (458, 52) of the window, draw their
// parts' live pictures though the window gives their group back once they are made, and go with it,
// holds and all.
TEST_F(InfoWindow, TheArrowsStandBesideThePageTabs)
{
    const uint32_t before = m_MapHeap.GetUsedSize();
    const std::vector<int32_t> references = part_sprite_check::References({249});
    CInfoWin& win = Open(5);
    using part_sprite_check::SSlotPart;
    const std::initializer_list<SSlotPart> kArrows = {{0, 4516}, {1, 4519}};
    EXPECT_EQ(part_sprite_check::LiveParts([&win](int32_t side) { return win.pcGetArrow(side); }, kArrows),
              part_sprite_check::Parts(kArrows));
    const CNPOINT at[2] = {CNPOINT(42, 52), CNPOINT(458, 52)};
    for (int32_t side = 0; side < 2; ++side) {
        const CImageSprite* arrow = win.pcGetArrow(side);
        ASSERT_NE(arrow, nullptr) << side;
        // The sprite's place is its parent's, the window's.
        EXPECT_EQ(arrow->pGetParent(), static_cast<CField*>(&win)) << side;
        EXPECT_EQ(arrow->rcGetArea().x, at[side].x) << side;
        EXPECT_EQ(arrow->rcGetArea().y, at[side].y) << side;
    }
    win.Close();
    m_Win.reset();
    EXPECT_EQ(m_MapHeap.GetUsedSize(), before);
    EXPECT_EQ(part_sprite_check::References({249}), references);
}

TEST_F(InfoWindow, ARememberedPageOutsideTheFourStartsAtTheFirst)
{
    pGetGame()->SetDetailInfoTab(6);
    CInfoWin& win = Open(-1);
    EXPECT_EQ(win.eGetMode(), CInfoWin::INFO_MODE_ALL);
    EXPECT_EQ(pGetGame()->nGetDetailInfoTab(), 0);
    // Without a target city the third tab reads "-" and its buttons are off.
    EXPECT_STREQ(win.pszGetTabLabel(CInfoWin::INFO_MODE_CITY), "-");
    for (int32_t i = 16; i <= 20; ++i) {
        EXPECT_FALSE(win.pcGetButton(i)->isPushable()) << i;
    }
}

TEST_F(InfoWindow, ButtonsFollowTheEnablingTable)
{
    struct SCase {
        const char* pszWhat;
        std::vector<int32_t> on;
        std::vector<int32_t> off;
    };
    CInfoWin& win = Open(5);
    // The player's district 0 is his own, ruled by himself; the target city 5 holds force 1's officer
    // 20; no item, disaster, result or secret plan exists yet.
    const SCase before{"start", {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 14, 16, 17, 19, 20, 21, 22, 23}, {4, 6, 12, 13, 15, 18, 24}};
    for (int32_t i : before.on) {
        EXPECT_TRUE(win.isButtonUsable(i)) << i;
    }
    for (int32_t i : before.off) {
        EXPECT_FALSE(win.isButtonUsable(i)) << i;
    }
    pcCity(30)->SetInago(true);
    pcForce(kOther)->SetHisakuActive(static_cast<EHisaku>(3));
    EXPECT_TRUE(win.isButtonUsable(6));
    EXPECT_TRUE(win.isButtonUsable(24));
    win.UpdateAll();
    EXPECT_TRUE(win.pcGetButton(6)->isPushable());
    // From a city of a district the player does not rule himself, his own page is off.
    m_Win.reset();
    auto other = std::make_unique<CInfoWin>();
    SInfoWinParam param;
    param.pAllocator = &m_MapHeap;
    other->Initialize(param);
    other->SetCity(static_cast<ECity>(3));
    for (int32_t i = 8; i <= 15; ++i) {
        EXPECT_FALSE(other->isButtonUsable(i)) << i;
    }
}

// While an action's list stands in the window's place the window is hidden, and with it the arrows
// beside its tabs, sprites of their own that would show through the list, the map or the pane; they
// come back with the window.
TEST_F(InfoWindow, TheArrowsHideWithTheWindowWhileAnActionsListIsOpen)
{
    CInfoWin& win = Open(5);
    static CInfoWin* s_pWin = nullptr;
    static int32_t s_nArrowsShown = -1;
    s_pWin = &win;
    s_nArrowsShown = -1;
    list_run_log::SetListAnswer([](const list_run_log::SListCall&, int32_t* result) {
        s_nArrowsShown = 0;
        for (int32_t side = 0; side < 2; ++side) {
            s_nArrowsShown += s_pWin->pcGetArrow(side) != nullptr && s_pWin->pcGetArrow(side)->isVisible() ? 1 : 0;
        }
        *result = -1;
        return true;
    });
    // The officers' list (button 3) opens at once, without the map.
    win.DoAction(3);
    list_ctrl_script::Clear();
    EXPECT_EQ(s_nArrowsShown, 0) << "arrows shown over the list";
    for (int32_t side = 0; side < 2; ++side) {
        ASSERT_NE(win.pcGetArrow(side), nullptr);
        EXPECT_TRUE(win.pcGetArrow(side)->isVisible()) << side << ": not back with the window";
    }
}

TEST_F(InfoWindow, EachActionOpensItsListOrCommand)
{
    CInfoWin& win = Open(5);
    struct SCase {
        int32_t nButton;
        E_LISTTYPE eType;
        EDataKind eKind;
        ELBMode eMode;
        int32_t nCaption;
    };
    // Lists opened by the buttons' own list controls: buttons 1, 2, 9 and 10 open on the map at first.
    const SCase cases[] = {
        {1, LISTTYPE_MIDDLEMAP, kListDataForce, LBMODE_JUMP, 28},
        {2, LISTTYPE_MIDDLEMAP, kListDataCity, LBMODE_JUMP, 30},
        {3, LISTTYPE_NORMAL, kListDataPerson, LBMODE_JUMP, 31},
        {5, LISTTYPE_NORMAL, kListDataRank, LBMODE_VIEW, 33},
        {8, LISTTYPE_NORMAL, kListDataHisaku, LBMODE_VIEW, 36},
        {9, LISTTYPE_MIDDLEMAP, kListDataDistrict, LBMODE_JUMP, 29},
        {10, LISTTYPE_MIDDLEMAP, kListDataCity, LBMODE_JUMP, 30},
        {11, LISTTYPE_NORMAL, kListDataPerson, LBMODE_JUMP, 31},
        {16, LISTTYPE_NORMAL, kListDataPerson, LBMODE_JUMP, 31},
        {20, LISTTYPE_NORMAL, kListDataHisaku, LBMODE_VIEW, 36},
        {21, LISTTYPE_NORMAL, kListDataHeika, LBMODE_VIEW, 34},
        {22, LISTTYPE_NORMAL, kListDataTactics, LBMODE_VIEW, 35},
        {23, LISTTYPE_MIDDLEMAP, kListDataCityTech, LBMODE_VIEW, 149},
    };
    for (const SCase& c : cases) {
        const uint32_t before = list_ctrl_script::uiGetOpenCount();
        SEventRecord push{SEventRecord::kTypePush, CInfoWin::kButtonIdBase + static_cast<uint32_t>(c.nButton)};
        win.EventHandle(push);
        ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), before + 1) << c.nButton;
        const list_ctrl_script::SOpenCall* call = list_ctrl_script::pGetOpenCall(before);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->eType, c.eType) << c.nButton;
        EXPECT_EQ(call->eKind, c.eKind) << c.nButton;
        EXPECT_EQ(call->eMode, c.eMode) << c.nButton;
        EXPECT_EQ(call->eCaption, c.nCaption) << c.nButton;
        EXPECT_EQ(call->nMinChoice, 0);
        EXPECT_EQ(call->nMaxChoice, 1);
        EXPECT_EQ(call->eCancel, CANCEL_CLOSE);
        // The window shows again afterwards, its caption gone.
        EXPECT_TRUE(win.isVisible());
        EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
    }
    // The counts gathered: the four valid forces, the forty cities, force 0's two districts and five
    // cities, the officers serving force 0 (10, 11) and the officer of the target city.
    const uint32_t counts[] = {4, 40};
    for (uint32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(list_ctrl_script::pGetOpenCall(i)->uiCount, counts[i]);
    }
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(5)->uiCount, 2u);
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(6)->uiCount, 5u);
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(7)->uiCount, 2u);
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(8)->uiCount, 1u);
    // Buttons 14 and 17 open no list but a detail pane at once: the player's force's technology and
    // the target city's second technology shortcut.
    g_StandInJournal.Clear();
    detail_pane_script::Clear();
    detail_pane_script::PushExit(kDetailPaneClosed);
    detail_pane_script::PushExit(kDetailPaneClosed);
    win.DoAction(14);
    win.DoAction(17);
    const int32_t technology = g_StandInJournal.nFind("CDetailsInfoForceCtrl::DoCommandTechShortcut");
    ASSERT_GE(technology, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(technology))->anArg[0], kPlayer);
    const int32_t cityTech = g_StandInJournal.nFind("CDetailsInfoCityCtrl::DoCommandCityTechShortcut2");
    ASSERT_GE(cityTech, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(cityTech))->anArg[0], 5);
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
    // The results, once the home district has one on the table: a row of the list opens its city's
    // result pane, the list deciding with the open-detail command as the officers' and the cities'
    // lists do.
    CResult* result = g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(0));
    ASSERT_NE(result, nullptr);
    result->SetDistrict(pcCity(0)->eGetDistrict());
    const uint32_t results = list_ctrl_script::uiGetOpenCount();
    win.DoAction(15);
    result->Clear();
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), results + 1);
    const list_ctrl_script::SOpenCall* resultList = list_ctrl_script::pGetOpenCall(results);
    ASSERT_NE(resultList, nullptr);
    EXPECT_EQ(resultList->eType, LISTTYPE_NORMAL);
    EXPECT_EQ(resultList->eKind, kListDataResult);
    EXPECT_EQ(resultList->eMode, LBMODE_JUMP);
    EXPECT_EQ(resultList->eCaption, 26);
}

// The tab record the button's list was opened on.
const LIST_TAB_PARAM* pcTabsOf(CInfoWin& win, int32_t button)
{
    const uint32_t before = list_ctrl_script::uiGetOpenCount();
    win.DoAction(button);
    const list_ctrl_script::SOpenCall* call = list_ctrl_script::pGetOpenCall(before);
    return call != nullptr ? call->pcTabs : nullptr;
}

// The target city's officers are gathered in the window's second allocator: with it refusing, the
// list opens without rows though the first one has room.
TEST_F(InfoWindow, TheCityOfficersRowsComeFromTheSecondAllocator)
{
    // A heap with no room left.
    alignas(16) static uint8_t s_abyTiny[256];
    ovra::CMemoryAllocator tiny;
    ASSERT_TRUE(tiny.Init(s_abyTiny, sizeof(s_abyTiny), 4, 4, 16));
    void* whole = tiny.Alloc(tiny.GetMaxFreeAreaSize(), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    ASSERT_NE(whole, nullptr);
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "second allocator refusing" : "second allocator with room");
        m_Win = std::make_unique<CInfoWin>();
        SInfoWinParam param;
        param.pAllocator = &m_MapHeap;
        param.pAllocator2 = refuse ? &tiny : &m_MapHeap;
        m_Win->Initialize(param);
        m_Win->SetCity(static_cast<ECity>(0));
        m_Win->SetTargetCity(static_cast<ECity>(3));
        m_Win->Open();
        const uint32_t before = list_ctrl_script::uiGetOpenCount();
        SEventRecord push{SEventRecord::kTypePush, CInfoWin::kButtonIdBase + 16};
        m_Win->EventHandle(push);
        ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), before + 1);
        EXPECT_EQ(list_ctrl_script::pGetOpenCall(before)->uiCount == 0, refuse);
        m_Win->Close();
    }
    m_Win.reset();
    tiny.Free(whole);
    tiny.Term();
}

TEST_F(InfoWindow, ListsOpenOnTheirOwnTabSetsAndContextForces)
{
    // Item 4, of the player's force, makes both treasure buttons usable.
    CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(4));
    std::strncpy(reinterpret_cast<char*>(g_GameData.cGetItemElement()->pGetRecord(4)->pbyGet<SItemSaveData::kName>()),
                 "I4", SItemSaveData::kName.uiLength);
    item->SetStatus(static_cast<EItemStatus>(1));
    item->SetForce(static_cast<EForce>(kPlayer));
    CInfoWin& win = Open(5);
    // All treasures, all ranks, all troop arms and the target city's officers on their own sets; every
    // other list on its kind's standard set: the one the list control gives the kind (cities and
    // districts their second, forces and items their third), the secret plans their force-information
    // set, the tactics and city technologies their only one.
    EXPECT_EQ(pcTabsOf(win, 4), SParamItem::pGetTabSet(2));
    const struct {
        int32_t nButton;
        const LIST_TAB_PARAM* pcTabs;
    } standard[] = {
        {1, SParamForce::pGetTabSet(3)},
        {2, SParamCity::pGetTabSet(SParamCity::kTabSetCityList)},
        {3, SParamPerson::pGetTabSet(1)},
        {7, SParamForeignerForce::pGetTabSet(1)},
        {8, SParamHisaku::pGetTabSet(SParamHisaku::kTabSetInfo)},
        {9, SParamDistrict::pGetTabSet(SParamDistrict::kTabSetDistrictList)},
        {10, SParamCity::pGetTabSet(SParamCity::kTabSetCityList)},
        {11, SParamPerson::pGetTabSet(1)},
        {12, SParamItem::pGetTabSet(3)},
        {20, SParamHisaku::pGetTabSet(SParamHisaku::kTabSetInfo)},
        {22, SParamTactics::pGetTabSet(SParamTactics::kTabSetFeature)},
        {23, SParamCityTech::pGetTabSet(SParamCityTech::kTabSetCityTech)},
    };
    for (const auto& c : standard) {
        ASSERT_NE(c.pcTabs, nullptr) << c.nButton;
        EXPECT_EQ(pcTabsOf(win, c.nButton), c.pcTabs) << c.nButton;
    }
    // The target city's officers: the command set with the city officers' related tab first.
    EXPECT_EQ(pcTabsOf(win, 16), SParamPerson::pGetTabSet(SParamPerson::kTabSetCommand));
    EXPECT_EQ(SParamPerson::pGetTabSet(SParamPerson::kTabSetCommand)[0].pnColumns,
              SParamPerson::pcGetRelatedTab(SParamPerson::kRelatedTabCityOfficers)->pnColumns);
    EXPECT_EQ(pcTabsOf(win, 21), SParamHeika::pGetTabSet(SParamHeika::kTabSetFeature));
    // The all-ranks set leads with the feature tab that shows the force column.
    const LIST_TAB_PARAM* ranks = pcTabsOf(win, 5);
    ASSERT_EQ(ranks, SParamRank::pGetTabSet(SParamRank::kTabSetInfo));
    const SParamKindInfo& kind = SParamRank::kKindInfo;
    const LIST_TAB_PARAM* force = nullptr;
    for (uint32_t i = 0; i < kind.uiRelatedTabNum; ++i) {
        force = kind.pcRelatedTabs[i].nNumber == SParamRank::kTabFeatureForce ? kind.pcRelatedTabs[i].pcTab : force;
    }
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(ranks->pnColumns, force->pnColumns);
    // The foreign forces and the force's ranks are seen from the home force.
    SParamForeignerForce::pcForce = nullptr;
    win.DoAction(7);
    EXPECT_EQ(SParamForeignerForce::pcForce, pcForce(kPlayer));
    SParamRank::pcForce = nullptr;
    pcPerson(10)->SetRank(static_cast<ERank>(1));
    g_GameData.cGetRankElement()->pGetRecord(1)->Set<SRankSaveData::kNumber>(1);
    win.DoAction(13);
    EXPECT_EQ(SParamRank::pcForce, pcForce(kPlayer));
    // A foreign army of foreign force 2 stands at the target city: its pane is seen from the player.
    SForeignerGunzeiSaveData* army = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(0);
    army->Set<SForeignerGunzeiSaveData::kLeader>(60);
    army->Set<SForeignerGunzeiSaveData::kCity>(5);
    army->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(1);
    g_GameData.cGetForeignerDistrictElement()->pGetRecord(1)->Set<SForeignerDistrictSaveData::kForeignerForce>(2);
    g_GameData.cGetForeignerForceElement()->pGetRecord(2)->Set<SForeignerForceSaveData::kSovereign>(60);
    ASSERT_TRUE(win.isButtonUsable(18));
    SParamForeignerForce::pcForce = pcForce(kOther);
    g_StandInJournal.Clear();
    detail_pane_script::PushExit(kDetailPaneClosed);
    win.DoAction(18);
    EXPECT_GE(g_StandInJournal.nFind("CDetailsInfoForeignerForceCtrl::DoCommand"), 0);
    EXPECT_EQ(SParamForeignerForce::pcForce, pcForce(kPlayer));
    SParamRank::ResetTabSets();
    SParamPerson::ResetTabSets();
}

TEST_F(InfoWindow, TreasuresAreOrderedByTypeThenIndex)
{
    const int32_t kinds[] = {7, 5, 5, 2};  // items 1 to 4
    for (int32_t n = 1; n <= 4; ++n) {
        SItemSaveData* record = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n));
        std::strncpy(reinterpret_cast<char*>(record->pbyGet<SItemSaveData::kName>()), "I", SItemSaveData::kName.uiLength);
        record->Set<SItemSaveData::kNumber>(n);
        record->Set<SItemSaveData::kKind>(kinds[n - 1]);
        g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n))->SetStatus(static_cast<EItemStatus>(1));
    }
    CInfoWin& win = Open(5);
    win.DoAction(4);
    std::vector<int32_t> order;
    for (int32_t i = 0; i < 4; ++i) {
        order.push_back(static_cast<const CItem*>(win.rGetRow(i).pGetData())->eGetNumber());
    }
    EXPECT_EQ(order, (std::vector<int32_t>{4, 2, 3, 1}));
}

TEST_F(InfoWindow, SecretPlanListsFillTheirForcesTemporaryRows)
{
    // Plan 7 is guarded against by plan 8, which the player's sovereign (10) knows; officer 20 of
    // force 1 knows nothing. A row a former list left is cleared.
    SHisakuSaveData* plan = g_GameData.cGetHisakuElement()->pGetRecord(7);
    plan->Set<SHisakuSaveData::kGuardHisaku>(8);
    plan->Set<SHisakuSaveData::kPoint>(40);
    pcPerson(10)->SetHisaku(0, static_cast<EHisaku>(8));
    SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(30), static_cast<EPerson>(11), 77);
    CInfoWin& win = Open(5);
    win.DoAction(8);
    const int32_t guardPoints = g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(7))->nCalcGuardHisakuPoint();
    EXPECT_EQ(SParamHisaku::InfoTmpData[8].nPerson, 10);
    EXPECT_EQ(SParamHisaku::InfoTmpData[8].nPoint, guardPoints);
    EXPECT_EQ(SParamHisaku::InfoTmpData[30].nPerson, -1);
    // The target city's force sees the plan without a guard.
    win.DoAction(20);
    EXPECT_EQ(SParamHisaku::InfoTmpData[8].nPerson, -1);
    SParamHisaku::ResetInfoTmpData();
}

TEST_F(InfoWindow, TheMapAndPreviewActionsReachTheLaterCommands)
{
    pcCity(30)->SetInago(true);
    pcForce(kOther)->SetHisakuActive(static_cast<EHisaku>(3));
    // City 5 has one battlefield, stage 51.
    g_GameData.cGetCityElement()->pGetRecord(5)->Set<SCitySaveData::kStage>(51);
    g_GameData.cGetCityElement()->pGetRecord(5)->Set<SCitySaveData::kStage2>(-1);
    CInfoWin& win = Open(5);
    g_StandInJournal.Clear();
    for (const int32_t button : {0, 6, 19, 24}) {
        win.DoAction(button);
    }
    // The diplomacy map over the forty forces with the player's force chosen, the disaster map around
    // the home city and the secret-plan situation.
    ASSERT_EQ(s_Maps.size(), 3u);
    EXPECT_EQ(s_Maps[0].eMode, MIDDLEMAP_DIPLOMACY);
    EXPECT_EQ(s_Maps[0].nRowNum, 40);
    EXPECT_EQ(s_Maps[0].eSelMode, LBMODE_JUMP);
    EXPECT_EQ(s_Maps[0].nFirstSelected, kPlayer);
    // Exactly one force is looked at: the view cannot be decided with none chosen.
    EXPECT_EQ(s_Maps[0].nMinSel, 1);
    EXPECT_EQ(s_Maps[0].nMaxSel, 1);
    EXPECT_EQ(s_Maps[1].eMode, MIDDLEMAP_DISASTER);
    EXPECT_EQ(s_Maps[1].nRowNum, 40);
    EXPECT_EQ(s_Maps[1].nStartCity, 0);
    EXPECT_EQ(s_Maps[2].eMode, MIDDLEMAP_HISAKU_SITUATION);
    EXPECT_EQ(s_Maps[2].nStartCity, 14);
    // City 5 has one battlefield: the preview at once, seen by a defender who is not the player.
    ASSERT_EQ(s_Previews.size(), 1u);
    EXPECT_EQ(s_Previews[0], (std::array<int32_t, 3>{51, 1, CUnitLocateSceneManager::kModePreview}));
}

TEST_F(InfoWindow, TheBattlefieldLabelsJoinUpToThreeNames)
{
    SCitySaveData* record = g_GameData.cGetCityElement()->pGetRecord(5);
    const int32_t nearby[] = {6, 7, 8, 9, 1, -1};
    for (int32_t i = 0; i < 6; ++i) {
        record->SetAt<SCitySaveData::kNearby>(static_cast<uint32_t>(i), nearby[i]);
    }
    record->SetAt<SCitySaveData::kInvader>(0, 7);
    record->SetAt<SCitySaveData::kInvader>(1, -1);
    record->SetAt<SCitySaveData::kInvader>(2, -1);
    for (const int32_t c : {6, 7, 8, 9}) {
        const std::string name = "C" + std::to_string(c);
        std::strncpy(reinterpret_cast<char*>(g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))
                                                 ->pbyGet<SCitySaveData::kName>()),
                     name.c_str(), SCitySaveData::kName.uiLength);
    }
    char nearbyLabel[CInfoSubWin_BtlFieldConfirm::kLabelSize];
    char invaderLabel[CInfoSubWin_BtlFieldConfirm::kLabelSize];
    CInfoSubWin_BtlFieldConfirm::MakeLabels(pcCity(5), nearbyLabel, invaderLabel);
    // Invaders' city 7 is left out of the neighbours; at most three names.
    EXPECT_STREQ(nearbyLabel, "C6\xA5" "C8\xA5" "C9");
    EXPECT_STREQ(invaderLabel, "C7");
}

// What the sub-window showed while its wait ran: its title's parent and whether the first button had
// the focus; the frame then cancels the wait.
struct SSubWinSeen {
    CInfoSubWin_BtlFieldConfirm* pSub = nullptr;
    const CView* pTitleParent = nullptr;
    bool bTitleVisible = false;
    bool bFirstFocused = false;
};
SSubWinSeen s_Seen;

int32_t nLookAtSubWin()
{
    s_Seen.pTitleParent = s_Seen.pSub->rGetTitle().pcGetParentView();
    s_Seen.bTitleVisible = s_Seen.pSub->rGetTitle().isVisible();
    s_Seen.bFirstFocused = g_WindowSystem.pGetFocusView() == s_Seen.pSub->pcGetButton(0);
    CInpEvent::s_bCancel = 1;
    return 0;
}

TEST_F(InfoWindow, TheBattlefieldSubWindowShowsItsTitleAndFocusesItsFirstButton)
{
    SInfoWinParam param;
    param.pAllocator = &m_MapHeap;
    CView* before = g_WindowSystem.pGetModalView();
    CInfoSubWin_BtlFieldConfirm sub;
    sub.Initialize(param, pcCity(5));
    s_Seen = SSubWinSeen{&sub};
    CInpEvent::SetFrame(&nLookAtSubWin);
    sub.DoModal();
    CInpEvent::SetFrame(nullptr);
    EXPECT_EQ(s_Seen.pTitleParent, &sub);
    EXPECT_TRUE(s_Seen.bTitleVisible);
    EXPECT_TRUE(s_Seen.bFirstFocused);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), before);
}

// A preview from the sub-window redraws the strategy screen under it and gives the focus back to the
// button that asked for it; without a screen it only previews.
TEST_F(InfoWindow, ABattlefieldPreviewRedrawsTheScreenUnderTheSubWindow)
{
    SInfoWinParam param;
    param.pAllocator = &m_MapHeap;
    CTacMainBase screen;
    for (CTacMainBase* under : {&screen, static_cast<CTacMainBase*>(nullptr)}) {
        CInfoSubWin_BtlFieldConfirm sub;
        sub.Initialize(param, pcCity(5));
        sub.SetScreen(under);
        g_StandInJournal.Clear();
        s_Previews.clear();
        sub.ClickBtn_BtlField(1);
        EXPECT_EQ(s_Previews.size(), 1u);
        EXPECT_EQ(g_StandInJournal.uiCountOf("CTacMainBase::DrawAll"), under != nullptr ? 1u : 0u);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), sub.pcGetButton(1));
        g_WindowSystem.SetFocusView(nullptr, 0);
    }
}

// The window's key guide in the player's content names the keys it answers: A opens the focused
// entry, B closes it, L and R turn its pages.
TEST(InfoWinKeyGuide, NamesThePagesKeys)
{
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const CMsgArgs args(CInfoWin::kKeyGuideMessage);
    const std::string guide = content.strShown(&args);
    for (const char* key : {content_messages::key_mark::kA, content_messages::key_mark::kB, content_messages::key_mark::kL,
                             content_messages::key_mark::kR}) {
        EXPECT_NE(guide.find(key), std::string::npos) << std::hex << static_cast<uint32_t>(static_cast<uint8_t>(key[1]));
    }
}

}  // namespace
}  // namespace middle_map_test
