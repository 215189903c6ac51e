// The data list over five made-up records with two tabs: its regions on a 1,280 x 720 screen, its
// results played with the pad (a cancel, a single choice, a decide with none chosen, chosen rows after
// a sort), tab switching with L and R, a tab table longer than the 32 tabs a list shows, and a list
// whose window cannot be made; and its line source's rules without a screen: the selection limits of
// 3 and 1, rows that arrive chosen, the sort of the chosen rows twice, the cell texts and colours.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "support/screen/row_dividers.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/dialogs/param_view2.h"
#include "ui/lists/list_base.h"
#include "ui/lists/list_base_variants.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/part_sprite_check.h"
#include "ui/widgets/list_ctrl_fixture.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace list_base_test {

struct SRec {
    const char* pszName;
    int32_t nValue;
};
SRec s_aRec[5] = {{"Aoi", 30}, {"Botan", 10}, {"Chiyo", 50}, {"Daigo", 20}, {"Eiji", 40}};

const SRec* pRec(void* object) { return static_cast<const SRec*>(object); }
const char* NameText(void* object) { return object != nullptr ? pRec(object)->pszName : ""; }
const char* ValueText(void* object)
{
    static std::string text;
    text = object != nullptr ? std::to_string(pRec(object)->nValue) : "";
    return text.c_str();
}
int32_t Value(void* object) { return object != nullptr ? pRec(object)->nValue : -1; }
int32_t LessValue(const CSelData* a, const CSelData* b) { return Value(a->pGetData()) - Value(b->pGetData()); }
int32_t LessName(const CSelData* a, const CSelData* b)
{
    return std::strcmp(NameText(a->pGetData()), NameText(b->pGetData()));
}
// A value of 50 or more shows in colour 5.
EFontColor ValueColour(void* object) { return static_cast<EFontColor>(Value(object) >= 50 ? 5 : 0); }

const LIST_PARAM kColumns[] = {
    {0, 0, 100, "Name", &NameText, &LessName, nullptr, nullptr, nullptr, 1},
    {2, 2, 60, "Value", &ValueText, &LessValue, nullptr, &Value, &ValueColour, 0},
    {0, 0, -1, "", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};
const LIST_PARAM* Provider(int32_t column) { return &kColumns[column]; }

const int32_t kTabOne[] = {0, 1, -1};
const int32_t kTabTwo[] = {0, -1};

class ListBaseTest : public modal_script_fixture::TModalScript<list_ctrl_fixture::ListCtrlFixture> {
protected:
    void SetUp() override
    {
        ListCtrlFixture::SetUp();
        StartScript();
        m_Tabs = {{kTabOne, "One", nullptr}, {kTabTwo, "Two", nullptr}, {nullptr, "", nullptr}};
        ResetRows();
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        CListWindow::SetMouseOverList(0);
        StopScript();
        ListCtrlFixture::TearDown();
    }
    void ResetRows()
    {
        m_Rows.clear();
        for (SRec& rec : s_aRec) {
            m_Rows.emplace_back(&rec);
        }
    }
    // The list run with the script; actions at their frames may look at the list.
    int32_t Select(const std::string& script, int32_t minimum, int32_t maximum, ELBMode mode,
                   std::vector<std::pair<int32_t, Action>> actions = {}, ovra::IMemoryAllocator* heap = nullptr,
                   LIST_TAB_PARAM* tabs = nullptr)
    {
        return Run(script, [&] {
            return nSelectListBaseMain(m_Rows.data(), static_cast<uint32_t>(m_Rows.size()), minimum, maximum, mode,
                                       nullptr, &Provider, tabs != nullptr ? tabs : m_Tabs.data(),
                                       CListBase::IMAGE_LIST_NONE, 0x1000, CANCEL_CLOSE,
                                       heap != nullptr ? heap : &m_Heap, 32, 0, nullptr, 1);
        }, std::move(actions));
    }
    static CListBase* pList() { return dynamic_cast<CListBase*>(g_WindowSystem.pGetModalView()); }
    std::string Names() const
    {
        std::string names;
        for (const CSelData& row : m_Rows) {
            names += std::string(names.empty() ? "" : " ") + NameText(row.pGetData()) + (row.isSelected() ? "*" : "");
        }
        return names;
    }

    std::vector<LIST_TAB_PARAM> m_Tabs;
    std::vector<CSelData> m_Rows;
};

TEST_F(ListBaseTest, TheWindowStandsInTheBandWithTheListRegionBesideTheMargin)
{
    CREGION band;
    CREGION list;
    int32_t tabs = 0;
    bool arrows = false;
    CNPOINT tabAt[2];
    const int32_t result = Select("wait 3\npress B\nwait 2\n", 0, 1, LBMODE_NORMAL, {{2, [&] {
                                                                                        CListBase* l = pList();
                                                                                        ASSERT_NE(l, nullptr);
                                                                                        band = l->rcGetWindowRegion();
                                                                                        list = l->rcGetListRegion();
                                                                                        tabs = l->nGetTabCount();
                                                                                        arrows = l->pGetArrow(0) != nullptr &&
                                                                                                 l->pGetArrow(1) != nullptr;
                                                                                        for (int32_t t = 0; t < 2; ++t) {
                                                                                            const CQuorStrButton* b = l->pGetTabButton(t);
                                                                                            ASSERT_NE(b, nullptr);
                                                                                            tabAt[t] = b->ptGetAreaPosAbs();
                                                                                        }
                                                                                    }}});
    EXPECT_EQ(result, -1);
    EXPECT_EQ(band, CREGION(0, 0, 1280, 720));
    EXPECT_EQ(list, CREGION(170, 180, 982, 394));
    EXPECT_EQ(tabs, 2);
    EXPECT_TRUE(arrows);
    // The tabs stand on one line 76 above the list, the first 22 right of it, 94 apart on the screen.
    EXPECT_EQ(tabAt[0], CNPOINT(192, 104));
    EXPECT_EQ(tabAt[1], CNPOINT(286, 104));
    // The regions by formula on other screens.
    EXPECT_EQ(CListBase::rcBand(1920, 1080), CREGION(0, 90, 1920, 899));
    EXPECT_EQ(CListBase::rcBand(854, 480), CREGION(0, 0, 854, 480));
    EXPECT_EQ(CListBase::rcListRegion(1280, 720, 150), CREGION(278, 180, 874, 394));
}

// The list over pictures of the L and R arrows beside its tabs (group 249, 20 x 20).
class ListBaseArrowTest : public ListBaseTest {
protected:
    std::vector<widget_parts_fixture::SOwnGroup> OwnGroups() const override
    {
        return {{249, 1853, 4516, 4521, std::vector<content_builder::SIdCodedPartSize>(6, {20, 20})}};
    }
};

// The L and R arrows beside the tabs draw their parts' live pictures for as long as the list shows
// them, in the sprite manager that draws the screen, though the list gives the arrows' group back
// once they are made; the group's references are as before once the list has closed.
TEST_F(ListBaseArrowTest, TheTabArrowsKeepTheirPicturesWhileTheListIsOpen)
{
    using part_sprite_check::SSlotPart;
    const std::initializer_list<SSlotPart> kArrows = {{0, 4516}, {1, 4519}};
    const std::vector<int32_t> before = part_sprite_check::References({249});
    std::vector<int32_t> shown;
    bool drawn[2] = {false, false};
    Select("wait 3\npress B\nwait 2\n", 0, 1, LBMODE_NORMAL, {{2, [&] {
                                                                     const CListBase* l = pList();
                                                                     ASSERT_NE(l, nullptr);
                                                                     shown = part_sprite_check::LiveParts(
                                                                         [l](int32_t side) { return l->pGetArrow(side); },
                                                                         kArrows);
                                                                     for (int32_t side = 0; side < 2; ++side) {
                                                                         drawn[side] = l->pGetArrow(side) != nullptr &&
                                                                                       l->pGetArrow(side)->isInManager();
                                                                     }
                                                                 }}});
    EXPECT_EQ(shown, part_sprite_check::Parts(kArrows));
    EXPECT_TRUE(drawn[0]) << "the L arrow is in no sprite manager";
    EXPECT_TRUE(drawn[1]) << "the R arrow is in no sprite manager";
    EXPECT_EQ(part_sprite_check::References({249}), before);
}

TEST_F(ListBaseTest, ResultsByHowTheListCloses)
{
    struct SCase {
        const char* pszName;
        ELBMode eMode;
        int32_t nMax;
        int32_t nPreChosen;
        const char* pszScript;
        int32_t nResult;
        const char* pszRows;
    };
    const SCase cases[] = {
        {"a cancel answers -1 and leaves the chosen row as it was", LBMODE_NORMAL, 1, 2, "wait 2\npress B\nwait 2\n", -1,
         "Aoi Botan Chiyo* Daigo Eiji"},
        {"A on the fourth row decides it, replacing the row that came chosen", LBMODE_NORMAL, 1, 2,
         "wait 2\npress DOWN\nwait 1\npress DOWN\nwait 1\npress DOWN\nwait 1\npress A\nwait 2\n", 3,
         "Aoi Botan Chiyo Daigo* Eiji"},
        {"a decide with no row chosen answers the row count", LBMODE_MULTI, 3, -1, "wait 2\npress X\nwait 2\n", 5,
         "Aoi Botan Chiyo Daigo Eiji"},
        {"two rows chosen: the first of them in the array", LBMODE_MULTI, 3, -1,
         "wait 2\npress DOWN\nwait 1\npress DOWN\nwait 1\npress A\nwait 1\npress UP\nwait 1\npress A\nwait 1\n"
         "press X\nwait 2\n",
         1, "Aoi Botan* Chiyo* Daigo Eiji"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ResetRows();
        if (c.nPreChosen >= 0) {
            m_Rows[c.nPreChosen].SetSelected(true);
        }
        EXPECT_EQ(Select(c.pszScript, 0, c.nMax, c.eMode), c.nResult);
        EXPECT_EQ(Names(), c.pszRows);
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    }
}

// R moves to the next tab and wraps from the last to the first; L wraps from the first to the last.
// The tab a list closed on is the one the next list opens on when the list control asks for it.
TEST_F(ListBaseTest, TabsSwitchWithLAndRAndWrap)
{
    std::vector<int32_t> tabs;
    auto chosen = [&] { tabs.push_back(static_cast<int32_t>(pList()->pGetData()->m_auiTab[0])); };
    Select("wait 2\npress R\nwait 12\npress R\nwait 12\npress L\nwait 12\npress B\nwait 2\n", 0, 1, LBMODE_NORMAL,
           {{2, chosen}, {16, chosen}, {30, chosen}, {44, chosen}});
    EXPECT_EQ(tabs, (std::vector<int32_t>{0, 1, 0, 1}));
    EXPECT_EQ(CListManager::nGetLastChooseTab(), 1);
    m_Ctrl.SetFlag(CListCtrl::FLAG_ENABLE_LAST_CHOOSE, 1);
    tabs.clear();
    Select("wait 2\npress B\nwait 2\n", 0, 1, LBMODE_NORMAL, {{2, chosen}});
    EXPECT_EQ(tabs, (std::vector<int32_t>{1}));
}

// A table of 40 tabs shows 32 of them, each with its button.
TEST_F(ListBaseTest, ATabTableLongerThanThirtyTwoIsCut)
{
    std::vector<LIST_TAB_PARAM> many(40, LIST_TAB_PARAM{kTabTwo, "T", nullptr});
    many.push_back(LIST_TAB_PARAM{nullptr, "", nullptr});
    EXPECT_EQ(nCountListTabs(many.data()), CListBase::kTabMax);
    int32_t count = 0;
    bool buttons = true;
    Select("wait 2\npress B\nwait 2\n", 0, 1, LBMODE_NORMAL, {{2, [&] {
                                                                  count = pList()->nGetTabCount();
                                                                  for (int32_t t = 0; t < count; ++t) {
                                                                      buttons = buttons && pList()->pGetTabButton(t) != nullptr;
                                                                  }
                                                              }}},
           nullptr, many.data());
    EXPECT_EQ(count, CListBase::kTabMax);
    EXPECT_TRUE(buttons);
}

// The officer lists' decide check reads the list box: no decide while no row is chosen.
TEST_F(ListBaseTest, TheDecideCheckFollowsTheChoice)
{
    std::vector<int32_t> answers;
    auto check = [&] { answers.push_back(CListCtrl::IsEnablePersonListDecide(pList())); };
    EXPECT_EQ(Select("wait 2\npress A\nwait 2\npress B\nwait 2\n", 0, 3, LBMODE_MULTI, {{2, check}, {6, check}}), -1);
    EXPECT_EQ(answers, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(CListCtrl::IsEnablePersonListDecide(nullptr), 0);
}

// Without memory for its parts the list cannot be made: the answer is -1 and no frame is waited.
TEST_F(ListBaseTest, AListThatCannotBeMadeAnswersWithoutWaiting)
{
    uint8_t memory[256];
    ovra::CMemoryAllocator tiny;
    tiny.Init(memory, sizeof(memory), 4, 4, 16);
    m_Rows[1].SetSelected(true);
    EXPECT_EQ(Select("press A\n", 0, 1, LBMODE_NORMAL, {}, &tiny), -1);
    EXPECT_EQ(m_nFrames, 0);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

// The building list's gold panel shows the corps' maximum, an arrow and the gold left: both values
// are drawn.
TEST_F(ListBaseTest, TheBuildingListsGoldPanelShowsTheMaximumAndWhatIsLeft)
{
    std::vector<CSelData> none(1);
    bool both = false;
    bool arrow = false;
    Run("wait 3\npress B\nwait 2\n", [&] {
        return nSelectHouseListBaseMain(none.data(), 0, 0, 1, LBMODE_NORMAL, nullptr, &Provider, m_Tabs.data(),
                                        CListBase::IMAGE_LIST_NONE, 0x1000, CANCEL_CLOSE, &m_Heap, 32);
    }, {{2, [&] {
             const auto* list = dynamic_cast<CPanelListBase*>(g_WindowSystem.pGetModalView());
             ASSERT_NE(list, nullptr);
             const CParamView2* gold = list->pGetPanel(1);
             ASSERT_NE(gold, nullptr);
             both = gold->rGetSlot(CParamView2::SPRITE_RIGHT).pSprite != nullptr &&
                    gold->rGetSlot(CParamView2::SPRITE_RIGHT2).pSprite != nullptr;
             arrow = gold->rGetSlot(CParamView2::SPRITE_ARROW).pSprite != nullptr;
         }}});
    EXPECT_TRUE(both);
    EXPECT_TRUE(arrow);
}

// The result list's totals row: "合計" in its caption slot whole (two letters of the row's 20-pixel
// font), and neither that slot nor any label or sum under the stroke of a divider between the cells.
TEST_F(ListBaseTest, TheResultListsTotalsRowKeepsItsTextsClearOfItsDividers)
{
    std::vector<CSelData> none(1);
    bool seen = false;
    Run("wait 3\npress B\nwait 2\n", [&] {
        return nSelectResultListBaseMain(none.data(), 0, 0, 1, LBMODE_NORMAL, nullptr, &Provider, m_Tabs.data(),
                                         CListBase::IMAGE_LIST_NONE, 0x1000, CANCEL_CLOSE, &m_Heap, 32);
    }, {{2, [&] {
             const auto* list = dynamic_cast<CPanelListBase*>(g_WindowSystem.pGetModalView());
             ASSERT_NE(list, nullptr);
             const CParamView2* totals = list->pGetPanel(2);
             ASSERT_NE(totals, nullptr);
             seen = true;
             EXPECT_GE(totals->rGetSlot(CParamView2::SPRITE_LEFT).nWidth, 2 * 20);
             EXPECT_EQ(row_dividers::TextsTouchingDividers(*totals), std::vector<std::string>{});
         }}});
    EXPECT_TRUE(seen);
}

// ======== the line source ========

class ListBaseLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (SRec& rec : s_aRec) {
            m_Rows.emplace_back(&rec);
        }
    }
    CListBaseData Data(int32_t maximum)
    {
        CListBaseData data(m_Rows.data(), static_cast<uint32_t>(m_Rows.size()), 0, static_cast<uint32_t>(maximum),
                           LBMODE_MULTI, nullptr, maximum > 1 ? 1 : 0, &Provider, m_Tabs, nullptr);
        data.Initialize(nullptr);
        return data;
    }
    std::string Chosen() const
    {
        std::string out;
        for (uint32_t i = 0; i < m_Rows.size(); ++i) {
            out += m_Rows[i].isSelected() ? std::to_string(i) : "";
        }
        return out;
    }

    LIST_TAB_PARAM m_Tabs[3] = {{kTabOne, "One", nullptr}, {kTabTwo, "Two", nullptr}, {nullptr, "", nullptr}};
    std::vector<CSelData> m_Rows;
};

TEST_F(ListBaseLineTest, SelectionFollowsTheMaximum)
{
    struct SCase {
        const char* pszName;
        int32_t nMax;
        std::vector<int32_t> select;  // rows switched on in order (a negative row: that row switched off)
        const char* pszChosen;
        uint32_t uiCount;
        const char* pszSelectable;  // rows selectable afterwards
    };
    const SCase cases[] = {
        {"three of three: no row is selectable until one is switched off", 3, {0, 2, 4}, "024", 3, ""},
        {"one switched off frees the others", 3, {0, 2, 4, -2}, "04", 2, "01234"},
        {"single choice: a new row replaces the old one", 1, {1, 3}, "3", 1, "01234"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (CSelData& row : m_Rows) {
            row.SetSelected(false);
        }
        CListBaseData data = Data(c.nMax);
        CListBaseDL source(&data);
        for (int32_t r : c.select) {
            source.SetSelect(static_cast<uint32_t>(r < 0 ? -r : r), r < 0 ? 0 : 1);
        }
        EXPECT_EQ(Chosen(), c.pszChosen);
        EXPECT_EQ(source.uiGetSelectNum(), c.uiCount);
        std::string selectable;
        for (uint32_t i = 0; i < 6; ++i) {
            selectable += source.IsSelectable(i) ? std::to_string(i) : "";
        }
        EXPECT_EQ(selectable, c.pszSelectable);
        EXPECT_EQ(source.IsOnceSelect(), c.nMax == 1);
    }
}

TEST_F(ListBaseLineTest, RowsThatArriveChosenAreCountedAndAReplacedOneGoes)
{
    m_Rows[1].SetSelected(true);
    m_Rows[3].SetSelected(true);
    CListBaseData many = Data(3);
    EXPECT_EQ(many.m_uiSelectNum, 2u);
    for (CSelData& row : m_Rows) {
        row.SetSelected(false);
    }
    m_Rows[2].SetSelected(true);
    CListBaseData one = Data(1);
    CListBaseDL source(&one);
    source.SetSelect(4, 1);
    EXPECT_EQ(Chosen(), "4");
    // A row that may not be chosen is left alone.
    m_Rows[0].SetSelectable(false);
    source.SetSelect(0, 1);
    EXPECT_EQ(Chosen(), "4");
}

// The position one past the tab's columns sorts by the choice: chosen rows first, then last; the
// rows keep their order among themselves.
TEST_F(ListBaseLineTest, SortingByTheChoiceTwice)
{
    m_Rows[1].SetSelected(true);
    m_Rows[3].SetSelected(true);
    CListBaseData data = Data(3);
    CListBaseDL source(&data);
    const uint32_t past = source.uiGetItemTotal(0);
    EXPECT_EQ(past, 2u);
    EXPECT_FALSE(source.IsDefaultAcend(past, 0));
    int32_t chosen = 0;
    ASSERT_TRUE(source.bSortItem(past, 0, &chosen, 0));
    std::string order;
    for (const CSelData& row : m_Rows) {
        order += std::string(NameText(row.pGetData())) + (row.isSelected() ? "* " : " ");
    }
    EXPECT_EQ(order, "Botan* Daigo* Aoi Chiyo Eiji ");
    ASSERT_TRUE(source.bSortItem(past, 1, &chosen, 0));
    order.clear();
    for (const CSelData& row : m_Rows) {
        order += std::string(NameText(row.pGetData())) + (row.isSelected() ? "* " : " ");
    }
    EXPECT_EQ(order, "Aoi Chiyo Eiji Botan* Daigo* ");
    // By the value column, and past the choice nothing.
    ASSERT_TRUE(source.bSortItem(1, 1, &chosen, 0));
    EXPECT_STREQ(NameText(m_Rows[0].pGetData()), "Botan");
    EXPECT_FALSE(source.bSortItem(past + 1, 1, &chosen, 0));
    // The result refers to the array as sorted.
    EXPECT_EQ(nListBaseResult(0, m_Rows.data(), 5), 0);
    EXPECT_EQ(nListBaseResult(-1, m_Rows.data(), 5), -1);
}

TEST_F(ListBaseLineTest, CellTextsAndLineColours)
{
    CListBaseData data = Data(1);
    CListBaseDL source(&data);
    EFontColor colour = kListColourOfLine;
    EXPECT_STREQ(source.strGetItemStr(2, 1, colour, 0, 0), "50");
    EXPECT_EQ(colour, static_cast<EFontColor>(5));
    EXPECT_EQ(source.strGetItemStr(2, 2, colour, 0, 0), nullptr);  // past the tab's columns
    EXPECT_STREQ(source.strGetItemName(1, 0), "Value");
    EXPECT_EQ(source.uiGetItemLen(1, 0), 6u);
    EXPECT_EQ(source.nGetChoose(0), 0);
    struct SCase {
        uint32_t uiRow;
        int32_t nCursor;
        bool bChosen;
        bool bSelectable;
        int32_t nColour;
    };
    const SCase cases[] = {{0, 0, false, true, 0}, {0, 1, false, true, 30}, {1, 0, true, true, 31},
                           {1, 1, true, true, 32}, {2, 0, false, false, 33}, {2, 1, true, false, 33}};
    for (const SCase& c : cases) {
        m_Rows[c.uiRow].SetSelected(c.bChosen);
        m_Rows[c.uiRow].SetSelectable(c.bSelectable);
        source.SetDrawLineColor(c.uiRow, c.nCursor, 0);
        EXPECT_EQ(source.eGetFontColor(), static_cast<EFontColor>(c.nColour)) << "row " << c.uiRow;
    }
}


// ======== several text lines in a cell ========

// A table of four rows and its end row; which rows have a text function is the case's.
bool s_abHasText[4] = {};
template <int N>
const char* RowText(void*)
{
    static const std::string text = "R" + std::to_string(N);
    return text.c_str();
}
LIST_PARAM s_aLineTable[5] = {};
const LIST_PARAM* LineProvider(int32_t column) { return &s_aLineTable[column]; }
const int32_t kLineTab[] = {0, 2, -1};

struct SLineText {
    std::string text;
    int32_t y;
    bool operator==(const SLineText& o) const { return text == o.text && y == o.y; }
};
std::ostream& operator<<(std::ostream& out, const SLineText& t) { return out << t.text << "@" << t.y; }

class ListBaseCellTest : public widget_parts_fixture::WidgetPartsFixture {
protected:
    static std::vector<SLineText> Texts(const CQuorSurface* surface)
    {
        std::vector<SLineText> out;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::TEXT && call->pTarget == surface) {
                out.push_back(SLineText{call->szText, call->nY});
            }
        }
        return out;
    }
};

// A line h pixels high holds h / 32 text lines: the cell of column k shows the texts of the table
// rows k, k + 1, ... one below the other 20 pixels apart, a row without a text function (the end row
// among them) left out and the block 10 pixels lower for each. The tab shows column 0 as the name
// and column 2 as its one item.
TEST_F(ListBaseCellTest, ACellOfSeveralLinesShowsTheTableRowsBelowItsColumn)
{
    constexpr PFN_LIST_TEXT kTexts[4] = {&RowText<0>, &RowText<1>, &RowText<2>, &RowText<3>};
    struct SCase {
        std::vector<int32_t> hasText;
        int32_t nHeight;
        std::vector<SLineText> name;  // column 0
        std::vector<SLineText> item;  // column 2
    };
    // Text tops: (h - 20 N) / 2 + 2: 14 at 64 (N 2), 20 at 96 and 22 at 100 (N 3).
    const SCase cases[] = {
        {{1, 1, 1, 0}, 64, {{"R0", 14}, {"R1", 34}}, {{"R2", 24}}},
        {{1, 0, 1, 1}, 96, {{"R0", 30}, {"R2", 50}}, {{"R2", 30}, {"R3", 50}}},
        {{1, 1, 1, 1}, 100, {{"R0", 22}, {"R1", 42}, {"R2", 62}}, {{"R2", 32}, {"R3", 52}}},
    };
    SRec record{"r", 1};
    CSelData rows[1] = {CSelData(&record)};
    LIST_TAB_PARAM tabs[2] = {{kLineTab, "T", nullptr}, {nullptr, "", nullptr}};
    CQuorSurface* name = pSurface(200, 200);
    CQuorSurface* item = pSurface(400, 200);
    for (const SCase& c : cases) {
        for (uint32_t r = 0; r < 4; ++r) {
            s_aLineTable[r] = LIST_PARAM{0, 0, 60, "", c.hasText[r] != 0 ? kTexts[r] : nullptr};
        }
        s_aLineTable[4] = LIST_PARAM{0, 0, -1, ""};
        CListBaseData data(rows, 1, 0, 1, LBMODE_NORMAL, nullptr, 0, &LineProvider, tabs, nullptr);
        data.Initialize(nullptr);
        CListBaseDL source(&data);
        ClearDrawCalls();
        source.DrawListLine(0, 0, 2, name, item, CREGION(0, 0, 300, c.nHeight), 0);
        EXPECT_EQ(Texts(name), c.name) << c.nHeight;
        EXPECT_EQ(Texts(item), c.item) << c.nHeight;
    }
    name->Clear();
    item->Clear();
    ClearDrawCalls();
}

}  // namespace list_base_test
