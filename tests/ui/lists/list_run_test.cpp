// The list run over a small realm, its views answered in their place and read back through the
// list-run log: the transitions the commands cause (a switch to the map in a sovereign list, a detail
// pane closed back to its list, a run that starts on a row past the rows), the walk from a force to its
// officers and back with the choice copied back by record and the captions balanced, and the run's
// bounds: a level stack that stops at 256, a sub-list of a level without rows, a back command on the
// caller's own level, and the city-technology shortcut's caption taken off when its level goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gamedata/stand_in_journal.h"
#include "list_run_realm.h"
#include "params/param_city.h"
#include "params/param_city_tech_entity.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_foreigner_force.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "params/param_rank.h"
#include "params/param_result.h"
#include "support/lists/map_to_list.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/detail_panes.h"

namespace list_run_test {

// What the answered list does: the command it leaves, the row it answers (chosen on a decide) and the
// kind of the sub-list it asks for.
struct SAnswer {
    E_LISTCMD eCommand;
    int32_t nRow = -1;
    EDataKind eNext = kListDataNone;
};

std::deque<SAnswer>& Answers()
{
    static std::deque<SAnswer> answers;
    return answers;
}
// A list answered with no answer left cancels.
SAnswer s_Default{LISTCMD_CANCEL};
uint32_t s_uiLists = 0;
// The tab set each answered list was opened on.
std::vector<const LIST_TAB_PARAM*> s_Tabs;

bool bAnswer(const list_run_log::SListCall& call, int32_t* result)
{
    ++s_uiLists;
    s_Tabs.push_back(call.pTabs);
    SAnswer answer = s_Default;
    if (!Answers().empty()) {
        answer = Answers().front();
        Answers().pop_front();
    }
    if (answer.eCommand == LISTCMD_DECIDE && call.pRows != nullptr && answer.nRow >= 0 &&
        static_cast<uint32_t>(answer.nRow) < call.uiCount) {
        call.pRows[answer.nRow].SetSelected(true);
    }
    if (answer.eNext != kListDataNone) {
        CListManager::bSetListCtrlNextKind(answer.eNext);
    }
    CListManager::pGetActiveListCtrl()->SetListCmd(answer.eCommand);
    *result = answer.nRow;
    return true;
}

std::vector<std::string> Log()
{
    std::vector<std::string> lines;
    for (uint32_t i = 0; const list_run_log::SEntry* entry = list_run_log::pGetEntry(i); ++i) {
        char line[96] = {};
        list_run_log::Format(*entry, line, sizeof(line));
        lines.emplace_back(line);
    }
    return lines;
}

class ListRunTest : public list_run_realm::CListRunRealm {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        m_Heap.Init(m_pMemory.get(), kHeapBytes, 4, 4, 16);
        BuildRealm();
        m_Rows = {CSelData(pcForce(1)), CSelData(pcForce(2))};
        Answers().clear();
        s_Default = SAnswer{LISTCMD_CANCEL};
        s_uiLists = 0;
        s_Tabs.clear();
        list_run_log::SetListAnswer(&bAnswer);
        list_run_log::Clear();
        detail_pane_script::Clear();
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        list_run_log::SetListAnswer(nullptr);
        detail_pane_script::Clear();
        CCatalogueTest::TearDown();
    }

    int32_t Run(E_LISTTYPE type, EDataKind kind, std::vector<CSelData>& rows, int32_t startRow = -1,
                int32_t startPaneMode = -1, int32_t* result = nullptr)
    {
        return m_Ctrl.nOpen(type, kind, rows.data(), static_cast<uint32_t>(rows.size()), 0, 1, LBMODE_NORMAL, nullptr,
                            nullptr, 0x1000, CANCEL_CLOSE, &m_Heap, nullptr, startRow, startPaneMode, result, -1);
    }
    int32_t Run(E_LISTTYPE type) { return Run(type, kListDataForce, m_Rows); }

    // The pane controllers shown, in order.
    static std::vector<std::string> Panes()
    {
        std::vector<std::string> names;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const std::string name = g_StandInJournal.pGetCall(i)->pszName;
            if (name.starts_with("CDetailsInfo")) {
                names.push_back(name + " " + std::to_string(g_StandInJournal.pGetCall(i)->anArg[0]));
            }
        }
        return names;
    }

    CListCtrl m_Ctrl;
    std::vector<CSelData> m_Rows;
    std::unique_ptr<uint8_t[]> m_pMemory = std::make_unique<uint8_t[]>(kHeapBytes);
    ovra::CMemoryAllocator m_Heap;
    // A map the run opens asks for the list at once.
    map_to_list::CScope m_MapToList;

private:
    static constexpr uint32_t kHeapBytes = 1u << 20;
};

// The transitions, each a run's answers and the log it leaves.
TEST_F(ListRunTest, CommandsLeadToTheirViews)
{
    struct SCase {
        const char* pszName;
        E_LISTTYPE eType;
        std::vector<SAnswer> answers;
        int32_t nResult;
        std::vector<std::string> log;
    };
    const SCase cases[] = {
        // The sovereigns' map is a start-up dialog, whose frame takes the list's caption too.
        {"a switch to the map in a sovereign list shows the sovereigns' map, which asks for the list",
         LISTTYPE_LIST_SOVEREIGN,
         {{LISTCMD_SHOW_MAP}, {LISTCMD_DECIDE, 1}},
         1,
         {"level 1 kind 43 view 3 -> command 6 result -1", "caption +-1", "caption --1",
          "level 1 kind 43 view 2 -> command 4 result -1", "level 1 kind 43 view 0 -> command 0 result 1"}},
        // The map's dialog frame takes the list's caption (none here) while it is open.
        {"a switch to the map in a plain list shows the kind's map",
         LISTTYPE_NORMAL,
         {{LISTCMD_SHOW_MAP}, {LISTCMD_CANCEL}},
         -1,
         {"level 1 kind 43 view 0 -> command 5 result -1", "caption +-1", "caption --1",
          "level 1 kind 43 view 1 -> command 4 result -1", "level 1 kind 43 view 0 -> command 1 result -1"}},
        {"a detail pane closed goes back to the list it was opened from",
         LISTTYPE_NORMAL,
         {{LISTCMD_OPEN_DETAIL, 1}, {LISTCMD_DECIDE, 0}},
         0,
         {"level 1 kind 43 view 0 -> command 7 result 1", "level 1 kind 43 view 4 -> command 8 result 1",
          "level 1 kind 43 view 0 -> command 0 result 0"}},
        // The editor's dialog frame takes its own caption while it is open.
        {"an edit pane closed goes back to the list",
         LISTTYPE_NORMAL,
         {{LISTCMD_OPEN_EDIT, 0}, {LISTCMD_CANCEL}},
         -1,
         {"level 1 kind 43 view 0 -> command 10 result 0", "caption +140", "caption -140",
          "level 1 kind 43 view 5 -> command 11 result -1", "level 1 kind 43 view 0 -> command 1 result -1"}},
        {"a back command on the caller's own level cancels the run",
         LISTTYPE_NORMAL,
         {{LISTCMD_BACK, 0}},
         -1,
         {"level 1 kind 43 view 0 -> command 3 result 0"}},
        {"so does a back-to-list command",
         LISTTYPE_NORMAL,
         {{LISTCMD_BACK_TO_LIST, 1}},
         -1,
         {"level 1 kind 43 view 0 -> command 13 result 1"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        list_run_log::Clear();
        // A pane opened is closed at once.
        detail_pane_script::Clear();
        detail_pane_script::PushExit(kDetailPaneClosed);
        Answers().assign(c.answers.begin(), c.answers.end());
        for (CSelData& row : m_Rows) {
            row.SetSelected(false);
        }
        EXPECT_EQ(Run(c.eType), c.nResult);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(CListManager::pGetActiveListCtrl(), nullptr);
    }
}

TEST_F(ListRunTest, ARunOfOnePaneStartingPastTheRowsEndsAtOnce)
{
    EXPECT_EQ(Run(LISTTYPE_DETAIL, kListDataForce, m_Rows, 2), -1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"level 1 kind 43 view 4 -> command -1 result -1"}));
    EXPECT_EQ(s_uiLists, 0u);
    // On a row it shows that row's pane, which, closed, ends the run of a pane mode 1 shortcut.
    list_run_log::Clear();
    detail_pane_script::PushExit(kDetailPaneClosed);
    EXPECT_EQ(Run(LISTTYPE_DETAIL, kListDataForce, m_Rows, 1, 1), -1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"level 1 kind 43 view 4 -> command 1 result 1"}));
    EXPECT_EQ(Panes(), (std::vector<std::string>{"CDetailsInfoForceCtrl::DoCommandTechShortcut 2"}));
}

// Force 1's pane asks for its officers; an officer's pane is opened and closed, the officers' list
// goes back to the force's pane, which is closed, and force 2 is decided. The captions of the kinds
// go on and off around every view.
TEST_F(ListRunTest, AWalkToTheOfficersAndBackDecidesWithTheChoiceCopiedBackByRecord)
{
    m_Ctrl.SetFlag(CListCtrl::FLAG_CAPTION_BY_KIND, 1);
    m_Rows[0].SetSelected(true);
    detail_pane_script::PushExit(2);  // the force's officers
    detail_pane_script::PushExit(kDetailPaneClosed);
    detail_pane_script::PushExit(kDetailPaneClosed);
    Answers().assign({{LISTCMD_OPEN_DETAIL, 0}, {LISTCMD_OPEN_DETAIL, 2}, {LISTCMD_BACK, 0}, {LISTCMD_DECIDE, 1}});
    EXPECT_EQ(Run(LISTTYPE_NORMAL), 1);
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "caption +28", "level 1 kind 43 view 0 -> command 7 result 0", "caption -28",
                         "caption +28", "level 1 kind 43 view 4 -> command 2 result 0", "caption -28",
                         "caption +31", "level 2 kind 78 view 0 -> command 7 result 2", "caption -31",
                         "caption +31", "level 2 kind 78 view 4 -> command 8 result 2", "caption -31",
                         "caption +31", "level 2 kind 78 view 0 -> command 3 result 0", "caption -31",
                         "caption +28", "level 1 kind 43 view 4 -> command 8 result 0", "caption -28",
                         "caption +28", "level 1 kind 43 view 0 -> command 0 result 1", "caption -28"}));
    // The opened rows' flags were cleared as their panes opened; the decide chose force 2 only.
    EXPECT_FALSE(m_Rows[0].isSelected());
    EXPECT_TRUE(m_Rows[1].isSelected());
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
    // The officers' lists show the officers' tabs; back on the forces, the caller's own again.
    ASSERT_EQ(s_Tabs.size(), 4u);
    EXPECT_EQ(s_Tabs[0], nullptr);
    EXPECT_NE(s_Tabs[1], nullptr);
    EXPECT_EQ(s_Tabs[2], s_Tabs[1]);
    EXPECT_EQ(s_Tabs[3], nullptr);
    // The panes were shown on force 1, on an officer of it and on force 1 again.
    const std::vector<std::string> panes = Panes();
    ASSERT_EQ(panes.size(), 3u);
    EXPECT_EQ(panes[0], "CDetailsInfoForceCtrl::DoCommand 1");
    EXPECT_TRUE(panes[1].starts_with("CDetailsInfoPersonCtrl::DoCommand "));
    EXPECT_EQ(panes[2], "CDetailsInfoForceCtrl::DoCommand 1");
}

TEST_F(ListRunTest, ADecideAtALevelOfOtherRecordsCopiesNothingBack)
{
    detail_pane_script::PushExit(2);
    Answers().assign({{LISTCMD_OPEN_DETAIL, 0}, {LISTCMD_DECIDE, 1}});
    // The officer level's own answer comes back: no caller row holds an officer.
    EXPECT_EQ(Run(LISTTYPE_NORMAL), 1);
    EXPECT_FALSE(m_Rows[0].isSelected());
    EXPECT_FALSE(m_Rows[1].isSelected());
}

TEST_F(ListRunTest, TheDecideAndReportCommandReportsThroughTheResultPointer)
{
    Answers().assign({{LISTCMD_DECIDE_REPORT, 0}});
    int32_t reported = 0;
    m_Rows[0].SetSelected(true);
    EXPECT_EQ(Run(LISTTYPE_NORMAL, kListDataForce, m_Rows, -1, -1, &reported), 0);
    EXPECT_EQ(reported, 1);
}

// After a decide the control's image list scrolls to the first selected row, row 0 when none is
// selected; a cancel leaves it.
TEST_F(ListRunTest, ADecideScrollsTheImageListToTheFirstSelectedRow)
{
    class CTopRecorder : public CImageListBase {
    public:
        explicit CTopRecorder(CSelData* rows)
            : CImageListBase(0, CREGION(0, 0, 100, 100), 0, 0, rows, 1, CNPOINT(10, 10), nullptr, nullptr, 0)
        {
        }
        void OnSelectImage(uint32_t) override {}
        void SetDisplayRegion() override {}
        void GetCursorRegion(int32_t, CREGION*) override {}
        void GetCursorAlpha(int32_t, uint8_t*) override {}
        void GetCursorColor(int32_t, uint32_t*) override {}
        void GetImageRegion(const CREGION*, CREGION*) override {}
        bool bAnimeRangeSolid() const override { return false; }
        bool bCenterOnlyEnable() const override { return false; }
        void SetDisplayTopIndex(int32_t index, int32_t, int32_t) override { m_anTop.push_back(index); }
        std::vector<int32_t> m_anTop;
    };
    CTopRecorder strip(m_Rows.data());
    m_Ctrl.SetImageList(&strip);
    struct SCase {
        const char* pszName;
        SAnswer answer;
        std::vector<int32_t> anTop;
    };
    const SCase cases[] = {
        {"row 1 chosen", {LISTCMD_DECIDE, 1}, {1}},
        {"nothing chosen", {LISTCMD_DECIDE, -1}, {0}},
        {"cancelled", {LISTCMD_CANCEL}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (CSelData& row : m_Rows) {
            row.SetSelected(false);
        }
        strip.m_anTop.clear();
        Answers().assign({c.answer});
        Run(LISTTYPE_NORMAL);
        EXPECT_EQ(strip.m_anTop, c.anTop);
    }
    m_Ctrl.SetImageList(nullptr);
}

// A sub-list asked of a level without rows is refused: the list shows again, nothing is read.
TEST_F(ListRunTest, ASubListOfALevelWithoutRowsIsRefused)
{
    std::vector<CSelData> none;
    Answers().assign({{LISTCMD_SUB_LIST, 0, kListDataPerson}, {LISTCMD_CANCEL}});
    EXPECT_EQ(Run(LISTTYPE_NORMAL, kListDataForce, none), -1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"level 1 kind 43 view 0 -> command 2 result 0",
                                               "level 1 kind 43 view 0 -> command 1 result -1"}));
}

// The city-technology button's city again and again: each shortcut pane asks for the city's officers,
// which ask for the button again, two levels a round, until the stack is full; the push past 256 is
// refused and the list at the top shows again.
TEST_F(ListRunTest, TheLevelStackStopsAt256)
{
    m_Ctrl.SetCityTechButton(static_cast<ECity>(3));
    detail_pane_script::SetDefaultExit(2);
    // Enough rounds to pass the top; then the run is cancelled.
    for (int32_t i = 0; i < 140; ++i) {
        Answers().push_back(SAnswer{LISTCMD_CITY_TECH, 0});
    }
    Answers().push_back(SAnswer{LISTCMD_CANCEL});
    s_Default = SAnswer{LISTCMD_CANCEL};
    EXPECT_EQ(Run(LISTTYPE_NORMAL), -1);
    int32_t top = 0;
    uint32_t refused = 0;
    for (uint32_t i = 0; const list_run_log::SEntry* entry = list_run_log::pGetEntry(i); ++i) {
        top = std::max(top, entry->nLevel);
        refused += entry->eWhat == list_run_log::ENTRY_VIEW && entry->nLevel == CListCtrl::kLevelMax &&
                           entry->eCommand == LISTCMD_CITY_TECH
                       ? 1
                       : 0;
    }
    EXPECT_EQ(top, CListCtrl::kLevelMax);
    EXPECT_GE(refused, 1u);
    // Every shortcut caption is gone with the run.
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
}

// A shortcut pane that asks for a sub-list pushes its caption; going back from the sub-list takes it
// off again.
TEST_F(ListRunTest, TheShortcutCaptionGoesWhenItsLevelIsLeft)
{
    m_Ctrl.SetCityTechButton(static_cast<ECity>(3));
    detail_pane_script::PushExit(2);                   // the shortcut pane asks for the city's officers
    detail_pane_script::PushExit(kDetailPaneClosed);   // back on it, it is closed
    Answers().assign({{LISTCMD_CITY_TECH, 0}, {LISTCMD_BACK, 0}, {LISTCMD_CANCEL}});
    EXPECT_EQ(Run(LISTTYPE_NORMAL), -1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"level 1 kind 43 view 0 -> command 12 result 0",
                                               "caption +149", "level 2 kind 28 view 4 -> command 2 result 0",
                                               "level 3 kind 78 view 0 -> command 3 result 0", "caption -149",
                                               "level 2 kind 28 view 4 -> command 13 result 0",
                                               "level 1 kind 43 view 0 -> command 1 result -1"}));
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
}


// The standard tab set the list control gives each kind that has one: the city and district lists
// their second set, the force and item lists their third, the city-technology entities their second,
// the officers their first (a foreign force's officers their own), ranks, results and foreign forces
// their first; any other kind keeps the tabs it has.
TEST(ListControlTabs, EachKindHasItsStandardSet)
{
    LIST_TAB_PARAM kept{};
    const struct {
        int32_t nKind;
        int32_t nFrom;
        LIST_TAB_PARAM* pcTabs;
    } cases[] = {
        {28, 28, SParamCity::pGetTabSet(SParamCity::kTabSetCityList)},
        {35, 43, SParamDistrict::pGetTabSet(SParamDistrict::kTabSetDistrictList)},
        {43, 43, SParamForce::pGetTabSet(3)},
        {61, 43, SParamItem::pGetTabSet(3)},
        {78, 28, SParamPerson::pGetTabSet(1)},
        {78, 186, SParamPerson::pGetTabSet(16)},
        {81, 43, SParamRank::pGetTabSet(SParamRank::kTabSetFeature)},
        {82, 35, SParamResult::pGetTabSet(SParamResult::kTabSetResult)},
        {186, 186, SParamForeignerForce::pGetTabSet(1)},
        {193, 28, SParamCityTechEntity::pGetTabSet(SParamCityTechEntity::kTabSetCityList)},
        {58, 43, &kept},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.pcTabs, nullptr) << c.nKind;
        LIST_TAB_PARAM* tabs = &kept;
        CListCtrl::SetTabParam(static_cast<EDataKind>(c.nKind), &tabs, static_cast<EDataKind>(c.nFrom));
        EXPECT_EQ(tabs, c.pcTabs) << c.nKind << " from " << c.nFrom;
    }
}

}  // namespace list_run_test
