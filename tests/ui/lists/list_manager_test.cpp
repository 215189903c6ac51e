// The list manager and the list control's settings: the caption stack, the reads and writes of the
// active control's settings with their defaults while none is active, the messages cut to their
// fields, the card filter's bounds, the switch test, the scroll position a caller asks for, the combo
// officers, and what a run leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/lists/list_script.h"
#include "gamedata/stand_in_journal.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace list_manager_test {

class ListManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetListManagerForTests();
        list_ctrl_script::Clear();
    }
    void TearDown() override
    {
        ResetListManagerForTests();
        list_ctrl_script::Clear();
    }

    // The captions on the stack from the bottom, read by taking them off the top.
    static std::vector<int32_t> TakeCaptions()
    {
        std::vector<int32_t> out;
        while (CListManager::uiGetCaptionNum() > 0) {
            const E_DLGCAPTION top = CListManager::eGetTopCaption();
            out.insert(out.begin(), top);
            CListManager::RemoveCaption(top);
        }
        return out;
    }

    // A run of the least list over count rows of the kind, cancelled.
    static void Run(CListCtrl& ctrl, EDataKind kind)
    {
        CSelData rows[2] = {CSelData(nullptr), CSelData(nullptr)};
        list_ctrl_script::PushChoice(-1);
        ctrl.nOpen(LISTTYPE_NORMAL, kind, rows, 2, 0, 1, LBMODE_NORMAL, nullptr, nullptr, 0, CANCEL_CLOSE, nullptr,
                   nullptr, -1, -1, nullptr, -1);
    }
};

TEST_F(ListManagerTest, CaptionStack)
{
    EXPECT_EQ(CListManager::eGetTopCaption(), -1);
    for (int32_t c : {5, 7, 5}) {
        CListManager::AddCaption(static_cast<E_DLGCAPTION>(c));
    }
    // The topmost 5 goes.
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(5));
    EXPECT_EQ(CListManager::eGetTopCaption(), 7);
    // A caption not on the stack changes nothing.
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(9));
    EXPECT_EQ(TakeCaptions(), (std::vector<int32_t>{5, 7}));

    for (int32_t c = 0; c < 32; ++c) {
        CListManager::AddCaption(static_cast<E_DLGCAPTION>(c));
    }
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(99));
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 32u);
    EXPECT_EQ(CListManager::eGetTopCaption(), 31);
    CListManager::ClearCaptions();
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
    EXPECT_EQ(CListManager::eGetTopCaption(), -1);
}

// Without an active control every read gives its default and every write is dropped; with one the
// same calls reach the control.
TEST_F(ListManagerTest, SettingsOfTheActiveControlAndTheirDefaults)
{
    struct SRead {
        const char* pszName;
        std::function<int32_t()> fnRead;
        int32_t nDefault;
    };
    const SRead reads[] = {
        {"command", [] { return static_cast<int32_t>(CListManager::eGetListCtrlCmd()); }, -1},
        {"level", [] { return CListManager::nGetListCtrlKindNum(); }, 0},
        {"kind", [] { return static_cast<int32_t>(CListManager::eGetListCtrlNowDataKind()); }, -1},
        {"scroll", [] { return CListManager::nGetListCtrlNowScrollH(); }, 0},
        {"cursor", [] { return CListManager::nGetListCtrlNowCursorPos(); }, 0},
        {"select index", [] { return CListManager::nGetListCtrlNowSelectIndex(); }, 0},
        {"city tech button", [] { return static_cast<int32_t>(CListManager::eGetListCtrlCityTechButton()); }, -1},
        {"third button", [] { return CListManager::eGetListCtrlThirdBtn(); }, -1},
        {"district", [] { return static_cast<int32_t>(CListManager::eGetListCtrlDistrict()); }, -1},
        {"force", [] { return static_cast<int32_t>(CListManager::eGetListCtrlForce()); }, -1},
        {"card type", [] { return CListManager::eGetListCtrlNetCardType(); }, -1},
        {"balloon", [] { return CListManager::eGetListCtrlMapBalloonType(); }, -1},
        {"background", [] { return CListManager::nGetListCtrlBGResID(); }, 153},
        {"cost", [] { return CListManager::nGetListCtrlNowCost(); }, 0},
        {"max cost", [] { return CListManager::nGetListCtrlMaxCost(); }, 0},
        {"limit index", [] { return CListManager::nGetListCtrlLimitIndex(0); }, -1},
        {"limit disable", [] { return CListManager::IsListCtrlLimitDisable(0, 0); }, 0},
    };
    for (const SRead& r : reads) {
        EXPECT_EQ(r.fnRead(), r.nDefault) << r.pszName;
    }
    EXPECT_FALSE(CListManager::bSetListCtrlCmd(LISTCMD_DECIDE));
    EXPECT_FALSE(CListManager::bSetListCtrlNextKind(kListDataCity));
    CListManager::SetListCtrlCityTechButton(static_cast<ECity>(4));
    CListManager::SetListCtrlLimitIndex(0, 2);
    CListManager::SetListCtrlLimitDisableFlag(0, 0, 1);
    EXPECT_EQ(CListManager::eGetListCtrlCityTechButton(), -1);
    EXPECT_EQ(CListManager::nGetListCtrlLimitIndex(0), -1);
    EXPECT_EQ(CListManager::pcGetListCtrlDecideCheckFunc(), nullptr);
    EXPECT_EQ(CListManager::pcGetListCtrlMapButtonCreateFunc(), nullptr);
    EXPECT_EQ(CListManager::pvGetListCtrlMapButtonCreateParam(), nullptr);
    EXPECT_STREQ(CListManager::strGetListCtrlEnableMsg(), "");
    EXPECT_STREQ(CListManager::strGetListCtrlSelMaxMsg(), "");

    CListCtrl ctrl;
    ctrl.SetBGResID(154);
    ctrl.SetForce(static_cast<EForce>(3));
    ctrl.SetMaxCost(40);
    ctrl.SetEnableMsg("ok");
    auto check = [](CListBox*) { return 1; };
    ctrl.SetCheckFuncs(check, nullptr, nullptr);
    CListManager::SetActiveListCtrl(&ctrl);
    EXPECT_TRUE(CListManager::bSetListCtrlCmd(LISTCMD_SHOW_MAP));
    EXPECT_TRUE(CListManager::bSetListCtrlNextKind(kListDataPerson));
    CListManager::SetListCtrlCityTechButton(static_cast<ECity>(4));
    EXPECT_EQ(ctrl.eGetListCmd(), LISTCMD_SHOW_MAP);
    EXPECT_EQ(ctrl.eGetNextKind(), kListDataPerson);
    EXPECT_EQ(ctrl.eGetCityTechButton(), 4);
    EXPECT_EQ(CListManager::nGetListCtrlBGResID(), 154);
    EXPECT_EQ(CListManager::eGetListCtrlForce(), 3);
    EXPECT_EQ(CListManager::nGetListCtrlMaxCost(), 40);
    EXPECT_STREQ(CListManager::strGetListCtrlEnableMsg(), "ok");
    EXPECT_EQ(CListManager::pcGetListCtrlDecideCheckFunc(), static_cast<PFN_LISTBOX_CHECK>(check));
    // The current level's entries: entry 0 while no level is open.
    CListManager::SetListCtrlNowCursorPos(6);
    EXPECT_EQ(ctrl.nGetNowCursorPos(), 6);
    EXPECT_EQ(CListManager::nGetListCtrlNowSelectIndex(), -1);
}

// Each flag read by the manager is the control's flag of that name, 0 without an active control.
TEST_F(ListManagerTest, FlagsOfTheActiveControl)
{
    struct SFlag {
        CListCtrl::EFlag eFlag;
        int32_t (*pfnRead)();
    };
    const SFlag flags[] = {
        {CListCtrl::FLAG_NOT_DRAW_BG, &CListManager::IsListCtrlNotDrawBG},
        {CListCtrl::FLAG_NOT_CREATE_ALL_CHECK, &CListManager::IsListCtrlNotCreateAllCheck},
        {CListCtrl::FLAG_NOT_CREATE_CAPTION, &CListManager::IsListCtrlNotCreateCaption},
        {CListCtrl::FLAG_JISSEKI, &CListManager::IsListCtrlJisseki},
        {CListCtrl::FLAG_SHOKI, &CListManager::IsListCtrlShoki},
        {CListCtrl::FLAG_ENABLE_LAST_CHOOSE, &CListManager::IsListCtrlEnableLastChoose},
        {CListCtrl::FLAG_VISIBLE_PERSON_HISAKU, &CListManager::IsListCtrlVisiblePersonHisaku},
        {CListCtrl::FLAG_HEAVY_CHECK_ALL_SELECT, &CListManager::IsListCtrlHeavyCheckAllSelect},
        {CListCtrl::FLAG_CAMPAIGN_IKUSEI, &CListManager::IsListCtrlCampaignIkusei},
        {CListCtrl::FLAG_CAMPAIGN_PERSON, &CListManager::IsListCtrlCampaignPerson},
        {CListCtrl::FLAG_COST_LIMIT, &CListManager::IsListCtrlCostLimit},
    };
    for (const SFlag& f : flags) {
        CListCtrl ctrl;
        ctrl.SetFlag(f.eFlag, 7);
        EXPECT_EQ(f.pfnRead(), 0) << f.eFlag;
        CListManager::SetActiveListCtrl(&ctrl);
        EXPECT_EQ(f.pfnRead(), 1) << f.eFlag;
        for (const SFlag& other : flags) {
            if (other.eFlag != f.eFlag) {
                EXPECT_EQ(other.pfnRead(), 0) << f.eFlag << " " << other.eFlag;
            }
        }
        CListManager::SetActiveListCtrl(nullptr);
    }
}

// The card filter's rows 0..8 and the disabled-entry table's 9 x 16 entries: an entry outside reads
// as nothing and a write outside changes no entry (a column past 15 does not reach the next row).
TEST_F(ListManagerTest, CardFilterEntriesStayInTheirTables)
{
    CListCtrl ctrl;
    CListManager::SetActiveListCtrl(&ctrl);
    struct SEntry {
        int32_t nRow, nColumn;
    };
    for (const SEntry e : {SEntry{9, 0}, SEntry{-1, 0}, SEntry{0, 16}, SEntry{0, -1}, SEntry{8, 16}, SEntry{3, 40}}) {
        CListManager::SetListCtrlLimitDisableFlag(e.nRow, e.nColumn, 1);
        EXPECT_EQ(CListManager::IsListCtrlLimitDisable(e.nRow, e.nColumn), 0) << e.nRow << "," << e.nColumn;
    }
    for (int32_t row = 0; row < CListCtrl::kLimitRowNum; ++row) {
        for (int32_t column = 0; column < CListCtrl::kLimitColumnNum; ++column) {
            EXPECT_EQ(ctrl.IsLimitDisable(row, column), 0) << row << "," << column;
        }
    }
    CListManager::SetListCtrlLimitDisableFlag(8, 15, 1);
    EXPECT_EQ(CListManager::IsListCtrlLimitDisable(8, 15), 1);

    for (int32_t row : {9, -1, 100}) {
        CListManager::SetListCtrlLimitIndex(row, 5);
        EXPECT_EQ(CListManager::nGetListCtrlLimitIndex(row), -1) << row;
    }
    CListManager::SetListCtrlLimitIndex(8, 5);
    EXPECT_EQ(CListManager::nGetListCtrlLimitIndex(8), 5);
    EXPECT_EQ(CListManager::nGetListCtrlLimitIndex(7), -1);
}

// The messages keep to their 128-byte fields: a long text is cut at the last whole character that
// fits, and the field next to it is not touched.
TEST_F(ListManagerTest, MessagesAreCutToTheirFields)
{
    const std::string kanji = "\x81\x9b";  // "○"
    struct SCase {
        std::string strText;
        std::string strKept;
    };
    const SCase cases[] = {
        {std::string(126, 'a') + kanji, std::string(126, 'a')},
        {std::string(125, 'a') + kanji, std::string(125, 'a') + kanji},
        {std::string(2498, 'b'), std::string(127, 'b')},
        {[&] {
             std::string s;
             for (int i = 0; i < 1249; ++i) {
                 s += kanji;
             }
             return s;
         }(),
         [&] {
             std::string s;
             for (int i = 0; i < 63; ++i) {
                 s += kanji;
             }
             return s;
         }()},
    };
    for (const SCase& c : cases) {
        CListCtrl ctrl;
        ctrl.SetSelMaxMsg("max");
        ctrl.SetEnableMsg(c.strText.c_str());
        EXPECT_EQ(std::string(ctrl.strGetEnableMsg()), c.strKept) << c.strText.size();
        EXPECT_STREQ(ctrl.strGetSelMaxMsg(), "max");
        ctrl.SetSelMaxMsg(c.strText.c_str());
        EXPECT_EQ(std::string(ctrl.strGetSelMaxMsg()), c.strKept);
    }
    CListCtrl ctrl;
    ctrl.SetEnableMsg(nullptr);
    EXPECT_STREQ(ctrl.strGetEnableMsg(), "");
}

// A list opens on a record: its row becomes level 1's scroll and cursor row; a record in no row still
// clears the saved scroll rows and keeps the cursor row; the next run keeps them once.
TEST_F(ListManagerTest, ScrollToARecord)
{
    int32_t records[4] = {};
    CSelData rows[4] = {CSelData(&records[0]), CSelData(&records[1]), CSelData(&records[2]), CSelData(&records[3])};
    CListCtrl ctrl;
    ctrl.SetScrollH(rows, 4, &records[2]);
    Run(ctrl, kListDataPerson);
    EXPECT_EQ(ctrl.nGetNowScrollH(), 2);
    EXPECT_EQ(ctrl.nGetNowCursorPos(), 2);
    EXPECT_EQ(ctrl.IsFlag(CListCtrl::FLAG_KEEP_POSITIONS), 0);

    ctrl.SetScrollH(rows, 4, &ctrl);
    EXPECT_EQ(ctrl.IsFlag(CListCtrl::FLAG_KEEP_POSITIONS), 1);
    EXPECT_EQ(ctrl.nGetNowScrollH(), 0);
    EXPECT_EQ(ctrl.nGetNowCursorPos(), 2);
    // A run without a new request starts from the top.
    Run(ctrl, kListDataPerson);
    Run(ctrl, kListDataPerson);
    EXPECT_EQ(ctrl.nGetNowCursorPos(), 0);
}

// Switching between list and map is for the map kinds only, and only while the flag is set.
TEST_F(ListManagerTest, SwitchingIsForTheMapKinds)
{
    struct SCase {
        EDataKind eKind;
        bool bMap;
    };
    const SCase cases[] = {{kListDataCity, true},   {kListDataDistrict, true}, {kListDataForce, true},
                           {kListDataCityTech, true}, {kListDataForeignerForce, true},
                           {static_cast<EDataKind>(188), true}, {static_cast<EDataKind>(190), true},
                           {kListDataPerson, false}, {kListDataItem, false}, {kListDataNone, false}};
    for (const SCase& c : cases) {
        CListCtrl ctrl;
        Run(ctrl, c.eKind);
        EXPECT_EQ(ctrl.eGetNowDataKind(), c.eKind);
        EXPECT_FALSE(ctrl.IsKirikae()) << c.eKind;
        ctrl.SetFlag(CListCtrl::FLAG_KIRIKAE, 1);
        EXPECT_EQ(ctrl.IsKirikae(), c.bMap) << c.eKind;
        CListManager::SetActiveListCtrl(&ctrl);
        EXPECT_EQ(CListManager::IsListCtrlKirikae(), c.bMap ? 1 : 0) << c.eKind;
        CListManager::SetActiveListCtrl(nullptr);
    }
}

// A run makes its control the active one only while it runs, leaves the command cleared and keeps
// the cost filter's choices for the card filter.
TEST_F(ListManagerTest, WhatARunLeavesBehind)
{
    CListCtrl outer;
    CListManager::SetActiveListCtrl(&outer);
    CListCtrl ctrl;
    ctrl.SetListCmd(LISTCMD_DECIDE);
    ctrl.SetPaneModeWord(1);
    Run(ctrl, kListDataCity);
    EXPECT_EQ(CListManager::pGetActiveListCtrl(), nullptr);
    EXPECT_EQ(ctrl.eGetListCmd(), LISTCMD_NONE);
    EXPECT_EQ(ctrl.nGetPaneModeWord(), 0);
    EXPECT_EQ(ctrl.nGetLevel(), 1);
    EXPECT_EQ(CListManager::nGetCardFilterWord(0), 0);

    // A cost-limited run hands its filter choices to the card filter; it starts with none chosen.
    CListManager::SetCardFilterWords({1, 2, 3, 4, 5, 6, 7, 8, 9});
    ctrl.SetCostLimitFlag(1);
    Run(ctrl, kListDataNetUserCard);
    EXPECT_EQ(CListManager::nGetCardFilterWord(0), -1);
    EXPECT_EQ(CListManager::nGetCardFilterWord(8), -1);
    EXPECT_EQ(CListManager::nGetCardFilterWord(9), 0);
}

TEST_F(ListManagerTest, ComboOfficersAndTheSelectedRow)
{
    for (int32_t p = 10; p < 17; ++p) {
        CListManager::SetComboPerson(static_cast<EPerson>(p));
    }
    EXPECT_EQ(CListManager::uiGetComboPersonNum(), 6u);
    EXPECT_EQ(CListManager::eGetComboPerson(5), 15);
    EXPECT_EQ(CListManager::eGetComboPerson(6), -1);
    CListManager::ClearComboPerson();
    EXPECT_EQ(CListManager::uiGetComboPersonNum(), 0u);
    EXPECT_EQ(CListManager::eGetComboPerson(0), -1);

    CSelData rows[3] = {CSelData(nullptr), CSelData(nullptr), CSelData(nullptr)};
    EXPECT_EQ(CListManager::pGetSelectedData(rows, 3), nullptr);
    rows[1].SetSelected(true);
    rows[2].SetSelected(true);
    EXPECT_EQ(CListManager::pGetSelectedData(rows, 3), &rows[1]);
    EXPECT_EQ(CListManager::pGetSelectedData(rows, 1), nullptr);
    EXPECT_EQ(CListManager::pGetSelectedData(nullptr, 3), nullptr);
}

// The officer lists' decide check without a list box gives no decide.
TEST_F(ListManagerTest, DecideCheckWithoutAListBox)
{
    g_StandInJournal.Clear();
    EXPECT_EQ(CListCtrl::IsEnablePersonListDecide(nullptr), 0);
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
}

// The reset for tests puts back every value the manager keeps beyond a list.
TEST_F(ListManagerTest, TheResetPutsBackEveryValue)
{
    CListCtrl ctrl;
    int32_t record = 0;
    CListManager::SetActiveListCtrl(&ctrl);
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(3));
    CListManager::SetComboPerson(static_cast<EPerson>(4));
    CListManager::SetMiddleMapTarget(&record, kListDataCity);
    CListManager::SetListExchange(5);
    CListManager::SetCardFilterWords({1, 2, 3, 4, 5, 6, 7, 8, 9});
    CListManager::SetCitySwitchView(0);
    CListManager::SetPressedListWin(reinterpret_cast<CListCtrlWin*>(&record));
    CListManager::SetLastChooseTab(3);

    ResetListManagerForTests();
    EXPECT_EQ(CListManager::pGetActiveListCtrl(), nullptr);
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
    EXPECT_EQ(CListManager::uiGetComboPersonNum(), 0u);
    EXPECT_EQ(CListManager::pGetMiddleMapTarget(), nullptr);
    EXPECT_EQ(CListManager::eGetMiddleMapTargetKind(), kListDataNone);
    EXPECT_EQ(CListManager::nGetListExchange(), 0);
    EXPECT_EQ(CListManager::nGetCardFilterWord(8), 0);
    EXPECT_EQ(CListManager::nGetCitySwitchView(), 1);
    EXPECT_EQ(CListManager::pGetPressedListWin(), nullptr);
    EXPECT_EQ(CListManager::nGetLastChooseTab(), 0);
}

}  // namespace list_manager_test
