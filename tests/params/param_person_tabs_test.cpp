// The officer tab sets and related tabs: each set's tabs with their columns and hooks, the lists the
// sets share, the related tabs, the copy of a related tab over the command set's first record, the row
// hook's colour of injured and sick officers, and the column of each officer parameter.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "catalogue_fixture.h"
#include "core/lowlib/geometry.h"
#include "params/param_sort.h"

namespace param_person_tabs_test {

using catalogue_test::CCatalogueTest;

constexpr char kTitleKanren[] = "\x8a\xd6\x98\x41";    // "関連"
constexpr char kTitleTokugi[] = "\x93\xc1\x8b\x5a";    // "特技"
constexpr char kTitleTokugi2[] = "\x93\xc1\x8b\x5a\x82\x51";  // "特技２"

std::vector<int32_t> Columns(const LIST_TAB_PARAM& tab)
{
    std::vector<int32_t> out;
    for (uint32_t i = 0; tab.pnColumns != nullptr && tab.pnColumns[i] >= 0; ++i) {
        out.push_back(tab.pnColumns[i]);
    }
    return out;
}

// How many tabs a set holds before its end record.
uint32_t TabCount(const LIST_TAB_PARAM* set)
{
    uint32_t n = 0;
    while (set[n].pnColumns != nullptr) {
        ++n;
    }
    return n;
}

class ParamPersonTabsTest : public CCatalogueTest {};

// Every set: its tab count, every tab starting with the name, the hooks of hooked and plain sets (the
// captive negotiation's sets 2 and 3 have a plain first tab), the end record.
TEST_F(ParamPersonTabsTest, TheNineteenSets)
{
    enum EHook { HOOKED, PLAIN, FIRST_PLAIN };
    struct SSet {
        int32_t nNumber;
        uint32_t uiTabs;
        EHook eHook;
    };
    const SSet sets[] = {{1, 9, HOOKED},  {2, 9, FIRST_PLAIN}, {3, 9, FIRST_PLAIN}, {4, 9, PLAIN}, {5, 9, HOOKED},
                         {6, 9, PLAIN},   {7, 9, PLAIN},       {8, 9, PLAIN},       {9, 1, PLAIN}, {10, 9, PLAIN},
                         {11, 5, PLAIN},  {12, 5, PLAIN},      {13, 1, PLAIN},      {14, 2, HOOKED},
                         {15, 8, HOOKED}, {16, 8, HOOKED},     {17, 4, HOOKED},     {18, 8, PLAIN}, {19, 8, PLAIN}};
    for (const SSet& s : sets) {
        SCOPED_TRACE(s.nNumber);
        const LIST_TAB_PARAM* set = SParamPerson::pGetTabSet(s.nNumber);
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(TabCount(set), s.uiTabs);
        for (uint32_t t = 0; t < s.uiTabs; ++t) {
            const std::vector<int32_t> columns = Columns(set[t]);
            ASSERT_FALSE(columns.empty()) << t;
            EXPECT_EQ(columns[0], 0) << t;
            for (int32_t c : columns) {
                EXPECT_LT(c, 240) << t;
            }
            const bool hooked = s.eHook == HOOKED || (s.eHook == FIRST_PLAIN && t > 0);
            EXPECT_EQ(set[t].pfnLineHook != nullptr, hooked) << t;
            if (hooked) {
                EXPECT_EQ(set[t].pfnLineHook, &SParamPerson::person_list_render) << t;
            }
        }
        EXPECT_STREQ(set[s.uiTabs].strTitle, "");
        EXPECT_EQ(set[s.uiTabs].pfnLineHook, nullptr);
    }
    for (int32_t n : {0, 20, -1}) {
        EXPECT_EQ(SParamPerson::pGetTabSet(n), nullptr) << n;
    }
}

// The tabs of one title show one column list in every set, hooked or not; a few first tabs as the
// screens that open them need them.
TEST_F(ParamPersonTabsTest, SharedListsAndFirstTabs)
{
    const LIST_TAB_PARAM* set1 = SParamPerson::pGetTabSet(1);
    const LIST_TAB_PARAM* set4 = SParamPerson::pGetTabSet(4);
    EXPECT_EQ(Columns(set1[0]), (std::vector<int32_t>{0, 1, 69, 97, 29, 15, 16, 17, 18, 56, 98}));
    EXPECT_EQ(Columns(set1[3]), (std::vector<int32_t>{0, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135}));
    // Set 2 goes on with tabs 2 to 9 of set 1; set 4's plain tabs share the hooked ones' lists.
    for (uint32_t t = 1; t < 9; ++t) {
        EXPECT_EQ(SParamPerson::pGetTabSet(2)[t].pnColumns, set1[t].pnColumns) << t;
    }
    EXPECT_EQ(set4[2].pnColumns, set1[2].pnColumns);
    EXPECT_EQ(set4[7].pnColumns, set1[7].pnColumns);
    EXPECT_EQ(Columns(set4[8]), (std::vector<int32_t>{0, 32, 33, 38, 39}));
    EXPECT_EQ(Columns(SParamPerson::pGetTabSet(6)[8]), (std::vector<int32_t>{0, 32, 33, 35, 109, 110, 41, 47}));
    EXPECT_EQ(Columns(SParamPerson::pGetTabSet(14)[0]),
              (std::vector<int32_t>{0, 105, 175, 15, 16, 17, 174, 108, 169, 24, 151}));
    // Set 17's fourth tab is titled "特技" but shows the second skill list.
    const LIST_TAB_PARAM* set17 = SParamPerson::pGetTabSet(17);
    EXPECT_STREQ(set17[3].strTitle, kTitleTokugi);
    EXPECT_EQ(set17[3].pnColumns, set1[3].pnColumns);
    EXPECT_STREQ(set1[3].strTitle, kTitleTokugi2);
    EXPECT_EQ(Columns(set17[0]), (std::vector<int32_t>{0, 239, 15, 16, 17, 23, 24, 238}));
    // Sets 9 and 13 hold one tab each.
    EXPECT_EQ(Columns(SParamPerson::pGetTabSet(9)[0]), (std::vector<int32_t>{0, 1, 15, 16, 17, 18, 12, 13, 10, 4, 9}));
    EXPECT_EQ(Columns(SParamPerson::pGetTabSet(13)[0]), (std::vector<int32_t>{0}));
}

TEST_F(ParamPersonTabsTest, RelatedTabs)
{
    for (int32_t n = 1; n <= 36; ++n) {
        const LIST_TAB_PARAM* tab = SParamPerson::pcGetRelatedTab(n);
        ASSERT_NE(tab, nullptr) << n;
        EXPECT_STREQ(tab->strTitle, kTitleKanren) << n;
        EXPECT_EQ(tab->pfnLineHook, &SParamPerson::person_list_render) << n;
        EXPECT_EQ(Columns(*tab)[0], 0) << n;
    }
    for (int32_t n : {0, 37, -1}) {
        EXPECT_EQ(SParamPerson::pcGetRelatedTab(n), nullptr) << n;
    }
    EXPECT_EQ(Columns(*SParamPerson::pcGetRelatedTab(12)), (std::vector<int32_t>{0, 85, 111, 56, 97, 69, 15, 16, 17, 18, 29}));
    EXPECT_EQ(Columns(*SParamPerson::pcGetRelatedTab(24)), Columns(*SParamPerson::pcGetRelatedTab(23)));
    EXPECT_EQ(SParamPerson::pcGetRelatedTab(1)->pnColumns, SParamPerson::pGetTabSet(14)[0].pnColumns);
    EXPECT_EQ(SParamPerson::pcGetRelatedTab(29)->pnColumns, SParamPerson::pGetTabSet(15)[0].pnColumns);
}

// A related tab copied over the command set's first record stays there for later lists of the set
// until the next copy; a number without a related tab copies nothing; the reset puts back the
// placeholder.
TEST_F(ParamPersonTabsTest, RelatedTabCopiedIntoTheCommandSet)
{
    LIST_TAB_PARAM* set5 = SParamPerson::pGetTabSet(SParamPerson::kTabSetCommand);
    EXPECT_EQ(Columns(set5[0]), (std::vector<int32_t>{0}));
    EXPECT_STREQ(set5[0].strTitle, kTitleKanren);

    EXPECT_EQ(SParamPerson::pUseRelatedTab(8), set5);
    EXPECT_EQ(SParamPerson::pGetTabSet(5), set5);
    EXPECT_EQ(Columns(set5[0]), (std::vector<int32_t>{0, 16, 99, 100, 101, 15, 17, 18, 29}));
    EXPECT_EQ(set5[0].pfnLineHook, &SParamPerson::person_list_render);
    EXPECT_EQ(Columns(set5[1]), Columns(SParamPerson::pGetTabSet(1)[0]));
    for (int32_t n : {0, 37}) {
        EXPECT_EQ(SParamPerson::pUseRelatedTab(n), nullptr) << n;
        EXPECT_EQ(Columns(set5[0]), (std::vector<int32_t>{0, 16, 99, 100, 101, 15, 17, 18, 29}));
    }
    SParamPerson::pUseRelatedTab(27);
    EXPECT_EQ(Columns(set5[0]), (std::vector<int32_t>{0, 15, 16, 17, 18, 65}));
    // The copied record is the set's own: the related tab itself is unchanged.
    EXPECT_EQ(Columns(*SParamPerson::pcGetRelatedTab(8)), (std::vector<int32_t>{0, 16, 99, 100, 101, 15, 17, 18, 29}));

    ResetCatalogueStateForTests();
    EXPECT_EQ(Columns(set5[0]), (std::vector<int32_t>{0}));
}

// A hooked tab draws an injured or sick officer's line in colour 3 outside the achievements list; a
// plain tab, a healthy officer and the achievements list keep the line's colour.
TEST_F(ParamPersonTabsTest, LinesOfUnwellOfficers)
{
    Person(30).Health(0);
    Person(31).Health(1);
    Person(32).Health(2);
    const LIST_TAB_PARAM& hooked = SParamPerson::pGetTabSet(1)[0];
    const LIST_TAB_PARAM& plain = SParamPerson::pGetTabSet(4)[0];
    struct SCase {
        int32_t nPerson;
        const LIST_TAB_PARAM* pcTab;
        bool bAchievements;
        int32_t nColour;
    };
    const SCase cases[] = {{30, &hooked, false, 0}, {31, &hooked, false, 3}, {32, &hooked, false, 3},
                           {32, &plain, false, 0},  {31, &hooked, true, 0},  {32, &hooked, true, 0}};
    for (const SCase& c : cases) {
        if (c.bAchievements) {
            OpenAchievementsList();
        }
        const CSelData row(pcPerson(c.nPerson));
        EFontColor colour = static_cast<EFontColor>(9);
        EXPECT_TRUE(bParamLineColour(*c.pcTab, row, false, colour));
        EXPECT_EQ(colour, c.nColour) << c.nPerson;
        CListManager::SetActiveListCtrl(nullptr);
    }
    // The hook alone leaves the colour it is given when it has nothing to say.
    CNPOINT point{};
    uint32_t value = 0;
    EFontColor colour = static_cast<EFontColor>(7);
    EXPECT_EQ(SParamPerson::person_list_render(nullptr, nullptr, 0, 0, point, value, colour), 0);
    EXPECT_EQ(colour, 7);
    SParamPerson::person_list_render(nullptr, pcPerson(30), 0, 0, point, value, colour);
    EXPECT_EQ(colour, 7);
}

TEST(ParamPersonParamType, ColumnOfEachParameter)
{
    const int32_t expected[] = {15, 16, 17, 18, 56, -1, -1, -1, -1};
    for (int32_t kind = 0; kind < 9; ++kind) {
        EXPECT_EQ(SParamPerson::eGetParamType(static_cast<EParamPerson>(kind)), expected[kind]) << kind;
    }
    EXPECT_EQ(SParamPerson::eGetParamType(static_cast<EParamPerson>(-1)), -1);
    EXPECT_STREQ(SParamPerson::GetListParam(56)->strTitle, "\x92\x89\x90\xbd");  // "忠誠"
}

}  // namespace param_person_tabs_test
