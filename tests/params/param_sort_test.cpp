// The sort requests of a list on a tab: a column's default order first, the same request again
// reversing it and a third one starting over, another column or tab starting with its default, the
// position behind the last column standing for the selection; the colour of a line; a sort that
// cannot get its scratch memory, which keeps the rows and says so; and a column that names its orders
// over the values, sorted by reading each row's value once into the very order its comparators give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file/err_log_file.h"
#include "core/system/system_test_support.h"
#include "params/catalogue_fixture.h"
#include "params/param_force.h"
#include "params/param_order.h"
#include "params/param_sort.h"

namespace param_sort_test {

using catalogue_test::CCatalogueTest;

class ParamSortTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        // Forces 0..3 whose rulers read d, b, c, a; force 4 has no ruler. Fame is the faith here.
        const char* readings[] = {"d", "b", "c", "a"};
        const int32_t faith[] = {30, 10, 40, 20, 5};
        for (int32_t f = 0; f < 5; ++f) {
            AddForce(f, f < 4 ? 10 + f : -1);
            pcForce(f)->SetFaith(faith[f]);
            if (f < 4) {
                Named(10 + f, "F", "R", readings[f]);
            }
        }
        m_Rows = ForceRows({0, 1, 2, 3, 4});
    }

    std::vector<int32_t> Order() const { return Numbers(m_Rows, &SParamForce::i_index); }
    bool Request(const LIST_TAB_PARAM& tab, int32_t position)
    {
        return bParamSortRequest(m_Memory, m_Rows.data(), static_cast<uint32_t>(m_Rows.size()),
                                 &SParamForce::GetListParam, tab, position);
    }

    std::vector<CSelData> m_Rows;
    SParamSortMemory m_Memory;
};

TEST_F(ParamSortTest, RepeatedRequestsReverseAndThenStartOver)
{
    // Set 3's "状態": 0 name (first sort ascending), 47, 40, 46 fame (first sort descending), ...
    const LIST_TAB_PARAM& state = SParamForce::pGetTabSet(3)[0];
    const LIST_TAB_PARAM& sameColumnsOtherTab = SParamForce::pGetTabSet(2)[0];
    ASSERT_EQ(state.pnColumns, sameColumnsOtherTab.pnColumns);
    ASSERT_EQ(uiGetTabColumnNum(state), 10u);
    struct SStep {
        const LIST_TAB_PARAM* pcTab;
        int32_t nPosition;
        std::vector<int32_t> order;
    };
    const std::vector<int32_t> byReading{3, 1, 2, 0, 4};
    const std::vector<int32_t> byReadingReversed{4, 0, 2, 1, 3};
    const SStep steps[] = {
        {&state, 0, byReading},
        {&state, 0, byReadingReversed},
        {&state, 0, byReading},
        // Another column: its default (descending) order, then ascending.
        {&state, 3, {2, 0, 3, 1, 4}},
        {&state, 3, {4, 1, 3, 0, 2}},
        // The name again, after the fame: a first request.
        {&state, 0, byReading},
        // The same position on another tab record is a first request too.
        {&sameColumnsOtherTab, 0, byReading},
        {&sameColumnsOtherTab, 0, byReadingReversed},
    };
    for (const SStep& s : steps) {
        EXPECT_TRUE(Request(*s.pcTab, s.nPosition));
        EXPECT_EQ(Order(), s.order) << s.nPosition;
    }
}

TEST_F(ParamSortTest, ThePositionBehindTheLastColumnSortsBySelection)
{
    const LIST_TAB_PARAM& state = SParamForce::pGetTabSet(3)[0];
    m_Rows[1].SetSelected(true);
    m_Rows[3].SetSelected(true);
    EXPECT_TRUE(Request(state, 10));
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3, 0, 2, 4}));
    EXPECT_TRUE(Request(state, 10));
    EXPECT_EQ(Order(), (std::vector<int32_t>{0, 2, 4, 1, 3}));
    EXPECT_TRUE(Request(state, 10));
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3, 0, 2, 4}));
    // Past it nothing is sorted.
    for (int32_t position : {11, 40, -1}) {
        EXPECT_TRUE(Request(state, position));
        EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3, 0, 2, 4})) << position;
    }
}

// A line hook that colours force 2's lines with colour 9 and keeps what the list passes.
int32_t s_nHookCalls = 0;
int32_t HookForceTwo(CSelArea* area, void* object, int32_t a, int32_t b, CNPOINT&, uint32_t&, EFontColor& colour)
{
    ++s_nHookCalls;
    EXPECT_EQ(area, nullptr);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(colour, static_cast<EFontColor>(0));
    if (static_cast<CForce*>(object)->eGetNumber() == 2) {
        colour = static_cast<EFontColor>(9);
    }
    return 0;
}

TEST_F(ParamSortTest, LineColoursAndTheirHook)
{
    const int32_t columns[] = {0, -1};
    const LIST_TAB_PARAM hooked{columns, "", &HookForceTwo};
    const LIST_TAB_PARAM plain{columns, "", nullptr};
    struct SCase {
        int32_t nForce;
        bool bSelected, bSelectable, bUnderCursor;
        const LIST_TAB_PARAM* pcTab;
        bool bColoured;
        int32_t nColour;
        int32_t nHookCalls;
    };
    const SCase cases[] = {
        {2, false, true, false, &hooked, true, 9, 1},  {1, false, true, false, &hooked, true, 0, 1},
        {2, false, true, false, &plain, true, 0, 0},   {2, true, true, false, &hooked, false, 77, 0},
        {2, false, false, false, &hooked, false, 77, 0}, {2, false, true, true, &hooked, false, 77, 0},
    };
    for (const SCase& c : cases) {
        CSelData row(pcForce(c.nForce), c.bSelectable);
        row.SetSelected(c.bSelected);
        auto colour = static_cast<EFontColor>(77);
        s_nHookCalls = 0;
        EXPECT_EQ(bParamLineColour(*c.pcTab, row, c.bUnderCursor, colour), c.bColoured);
        EXPECT_EQ(colour, static_cast<EFontColor>(c.nColour));
        EXPECT_EQ(s_nHookCalls, c.nHookCalls);
    }
}

// The texts the error log was handed.
void Collect(void* context, const char* text)
{
    static_cast<std::vector<std::string>*>(context)->emplace_back(text != nullptr ? text : "");
}

// A system over a pool of 4 MiB, whose allocator gives the sort its scratch memory.
class ParamSortScratchTest : public systest::SystemFixture {
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(pCreate(&params), nullptr);
        CErrLogFile::SetTap(&Collect, &m_Logged);
    }
    void TearDown() override
    {
        CErrLogFile::SetTap(nullptr, nullptr);
        SystemFixture::TearDown();
    }

    std::vector<std::string> m_Logged;
};

int32_t nIntValue(void* object)
{
    return *static_cast<int32_t*>(object);
}
int32_t nIntAscending(const CSelData* a, const CSelData* b)
{
    return param_order::nSigned(nIntValue(a->pGetData()), nIntValue(b->pGetData()));
}
const LIST_PARAM kIntColumn{.pfnCompare = &nIntAscending, .pfnValue = &nIntValue};
const LIST_PARAM* pcIntColumn(int32_t)
{
    return &kIntColumn;
}

// More rows than the engine's pool can hold a scratch copy of: the rows keep their order, the sort
// answers false and the error log has one line saying why. A sort that fits still answers true.
TEST_F(ParamSortScratchTest, NoScratchKeepsTheRowsAndIsReported)
{
    const uint32_t count = kBlockSize / sizeof(CSelData) + 64;
    std::vector<int32_t> values(count);
    std::vector<CSelData> rows(count);
    for (uint32_t i = 0; i < count; ++i) {
        values[i] = static_cast<int32_t>(count - i);
        rows[i] = CSelData(&values[i]);
    }
    EXPECT_FALSE(sort_func::bParamSort(rows.data(), count, &pcIntColumn, 0, 1));
    for (uint32_t i = 0; i < count; ++i) {
        ASSERT_EQ(rows[i].pGetData(), &values[i]) << i;
    }
    ASSERT_EQ(m_Logged.size(), 1u);
    EXPECT_NE(m_Logged[0].find("bParamSort"), std::string::npos) << m_Logged[0];

    m_Logged.clear();
    EXPECT_TRUE(sort_func::bParamSort(rows.data(), 100, &pcIntColumn, 0, 1));
    EXPECT_EQ(rows[0].pGetData(), &values[99]);
    EXPECT_TRUE(m_Logged.empty());
}

// How often the counted value below was read, and the value itself.
uint32_t s_uiValueReads = 0;
int32_t nCountedValue(void* object)
{
    ++s_uiValueReads;
    return *static_cast<int32_t*>(object);
}

// Two columns over the counted value with the same comparators: column 0 names its orders over the
// values (Desc null: the ascending order negated), column 1 does not, so it sorts by its comparators.
// Lie: column 0 also has a descending comparator that its value orders do not name.
template <int32_t (*Order)(int32_t, int32_t), int32_t (*Desc)(int32_t, int32_t), bool Lie = false>
struct SOrderColumns {
    static constexpr PFN_LIST_COMPARE kDesc =
        Desc != nullptr ? &param_order::nRowOrder<Desc != nullptr ? Desc : Order, &nCountedValue> : nullptr;
    static constexpr LIST_PARAM kColumns[2] = {
        {.pfnCompare = &param_order::nRowOrder<Order, &nCountedValue>,
         .pfnCompareDesc = Lie ? &param_order::nRowOrder<param_order::nCountDesc, &nCountedValue> : kDesc,
         .pfnValue = &nCountedValue,
         .pfnValueOrder = Order,
         .pfnValueOrderDesc = Desc},
        {.pfnCompare = &param_order::nRowOrder<Order, &nCountedValue>,
         .pfnCompareDesc = Lie ? &param_order::nRowOrder<param_order::nCountDesc, &nCountedValue> : kDesc,
         .pfnValue = &nCountedValue},
    };
    static const LIST_PARAM* Get(int32_t column) { return &kColumns[column]; }
};

// Every shared order, in both directions, over values with many ties and some below 0 (the stored
// amount's and its negation's are no strict order, so only the same merge over the same answers
// gives the same rows): sorted by the values, each read once, the rows end as the comparators put
// them. A descending comparator the value orders do not name is used as it is.
TEST(ParamSortByValues, EveryOrderEndsAsItsComparatorsPutTheRows)
{
    struct SCase {
        const char* pszName;
        PFN_GET_LIST_PARAM pfnGetter;
        bool bReadsOnce[2];  // ascending, descending
    };
    using namespace param_order;
    const SCase cases[] = {
        {"count", &SOrderColumns<nCount, nullptr>::Get, {true, true}},
        {"count/desc-count", &SOrderColumns<nCount, nCountDesc>::Get, {true, true}},
        {"stored", &SOrderColumns<nStoredAmount, nullptr>::Get, {true, true}},
        {"signed", &SOrderColumns<nSigned, nullptr>::Get, {true, true}},
        {"flag", &SOrderColumns<nFlag, nullptr>::Get, {true, true}},
        {"year", &SOrderColumns<nYear, nullptr>::Get, {true, true}},
        {"none", &SOrderColumns<nNone, nullptr>::Get, {true, true}},
        {"own descending", &SOrderColumns<nCount, nullptr, true>::Get, {true, false}},
    };
    constexpr uint32_t kRowNum = 300;
    std::vector<int32_t> values(kRowNum);
    std::vector<CSelData> start;
    for (uint32_t i = 0; i < kRowNum; ++i) {
        values[i] = static_cast<int32_t>((i * 7919u) % 13u) - 4;
        start.emplace_back(&values[i], i % 3 != 0, static_cast<int32_t>(i % 5 == 0));
    }
    for (const SCase& c : cases) {
        for (int32_t ascending = 0; ascending < 2; ++ascending) {
            SCOPED_TRACE(std::string(c.pszName) + (ascending != 0 ? " ascending" : " descending"));
            std::vector<CSelData> byRows = start;
            ASSERT_TRUE(sort_func::bParamSort(byRows.data(), kRowNum, c.pfnGetter, 1, ascending));
            std::vector<CSelData> byValues = start;
            s_uiValueReads = 0;
            ASSERT_TRUE(sort_func::bParamSort(byValues.data(), kRowNum, c.pfnGetter, 0, ascending));
            if (c.bReadsOnce[ascending == 0 ? 1 : 0]) {
                EXPECT_EQ(s_uiValueReads, kRowNum);
            } else {
                EXPECT_GT(s_uiValueReads, kRowNum);
            }
            for (uint32_t i = 0; i < kRowNum; ++i) {
                ASSERT_EQ(byValues[i].pGetData(), byRows[i].pGetData()) << i;
                ASSERT_EQ(byValues[i].isSelectable(), byRows[i].isSelectable()) << i;
                ASSERT_EQ(byValues[i].isSelected(), byRows[i].isSelected()) << i;
            }
        }
    }
}

// How often the counted text below was read: the text a row's object holds, null for a row without.
uint32_t s_uiTextReads = 0;
const char* strCountedText(const CSelData* row)
{
    ++s_uiTextReads;
    return static_cast<const char*>(row->pGetData());
}
int32_t nTextAscending(const CSelData* a, const CSelData* b)
{
    return param_order::nReading(strCountedText(a), strCountedText(b));
}
int32_t nTextDescending(const CSelData* a, const CSelData* b)
{
    return param_order::nReadingDesc(strCountedText(a), strCountedText(b));
}
// Column 0 names its reading orders over the counted text and column 1, with the same comparators,
// does not; column 2 names only the ascending one (its descending comparator the ascending negated),
// column 3 the same without it.
constexpr LIST_PARAM kTextColumns[4] = {
    {.pfnCompare = &nTextAscending,
     .pfnCompareDesc = &nTextDescending,
     .pfnOrderText = &strCountedText,
     .pfnTextOrder = &param_order::nReading,
     .pfnTextOrderDesc = &param_order::nReadingDesc},
    {.pfnCompare = &nTextAscending, .pfnCompareDesc = &nTextDescending},
    {.pfnCompare = &nTextAscending, .pfnOrderText = &strCountedText, .pfnTextOrder = &param_order::nReading},
    {.pfnCompare = &nTextAscending},
};
const LIST_PARAM* pcTextColumn(int32_t column)
{
    return &kTextColumns[column];
}

// Texts with ties, empty ones and rows without a text, more of them than the first room for the
// texts holds: sorted by the texts, each read once, the rows end as the comparators put them.
TEST(ParamSortByValues, TextOrdersEndAsTheirComparatorsPutTheRows)
{
    constexpr uint32_t kRowNum = 400;
    const char* const texts[] = {"ka", "a", "", "kaki", "sa", "a", "tsukimi no hanami no yuuge, tsuki no kage, hana no iro, yoru no kaze, mizu no oto"};
    std::vector<std::string> words;
    for (uint32_t i = 0; i < kRowNum; ++i) {
        words.push_back(std::string(texts[(i * 7919u) % 7u]) + (i % 4 == 0 ? "" : std::to_string(i % 9)));
    }
    std::vector<CSelData> start;
    for (uint32_t i = 0; i < kRowNum; ++i) {
        start.emplace_back(i % 11 == 0 ? nullptr : words[i].data());
    }
    for (int32_t column : {0, 2}) {
        for (int32_t ascending = 0; ascending < 2; ++ascending) {
            SCOPED_TRACE(std::to_string(column) + (ascending != 0 ? " ascending" : " descending"));
            std::vector<CSelData> byRows = start;
            ASSERT_TRUE(sort_func::bParamSort(byRows.data(), kRowNum, &pcTextColumn, column + 1, ascending));
            std::vector<CSelData> byTexts = start;
            s_uiTextReads = 0;
            ASSERT_TRUE(sort_func::bParamSort(byTexts.data(), kRowNum, &pcTextColumn, column, ascending));
            EXPECT_EQ(s_uiTextReads, kRowNum);
            for (uint32_t i = 0; i < kRowNum; ++i) {
                ASSERT_EQ(byTexts[i].pGetData(), byRows[i].pGetData()) << i;
            }
        }
    }
}

}  // namespace param_sort_test
