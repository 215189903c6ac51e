// The comparison orders of the catalogue: each against its rule, extreme values included (they are
// compared, not subtracted); and sorted through the list sort over random rows with repeated values
// and values for none: in order, none first or last as the order and direction say, equal rows in
// their previous order.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "params/list_param.h"
#include "params/param_order.h"
#include "rules/sort_func.h"
#include "ui/lists/sel_data.h"

namespace param_order_test {

using namespace param_order;

constexpr int32_t kMin = INT_MIN;
constexpr int32_t kMax = INT_MAX;

int32_t nSign(int32_t v)
{
    return (v > 0) - (v < 0);
}

TEST(ParamOrder, EachOrderAgainstItsRule)
{
    using Order = int32_t (*)(int32_t, int32_t);
    struct SCase {
        const char* pszOrder;
        Order pfnOrder;
        int32_t a, b;
        int32_t nSign;  // the sign of the result
    };
    const SCase cases[] = {
        // Count order: none (below 0) after every value, two nones equal.
        {"count", &nCount, 3, 5, -1},      {"count", &nCount, 5, 3, 1},        {"count", &nCount, 4, 4, 0},
        {"count", &nCount, 0, -1, -1},     {"count", &nCount, -1, 0, 1},       {"count", &nCount, -1, -7, 0},
        {"count", &nCount, kMax, 0, 1},    {"count", &nCount, 0, kMax, -1},    {"count", &nCount, kMin, kMax, 1},
        // Descending count order: values the other way round, none still after them.
        {"desc", &nCountDesc, 3, 5, 1},    {"desc", &nCountDesc, 5, 3, -1},    {"desc", &nCountDesc, 0, -1, -1},
        {"desc", &nCountDesc, -1, 0, 1},   {"desc", &nCountDesc, -2, -1, 0},   {"desc", &nCountDesc, kMax, 0, -1},
        // Stored-amount order: a value below 0 first; of two such the first row first.
        {"stored", &nStoredAmount, -1, 5, -1}, {"stored", &nStoredAmount, 5, -1, 1},
        {"stored", &nStoredAmount, -1, -1, -1}, {"stored", &nStoredAmount, -5, -2, -1},
        {"stored", &nStoredAmount, 0, 10, -1},  {"stored", &nStoredAmount, 10, 10, 0},
        {"stored", &nStoredAmount, kMax, 0, 1}, {"stored", &nStoredAmount, kMin, kMax, -1},
        // Signed order: a plain comparison.
        {"signed", &nSigned, -1, 0, -1},   {"signed", &nSigned, kMin, kMax, -1}, {"signed", &nSigned, kMax, kMin, 1},
        {"signed", &nSigned, kMax, -1, 1}, {"signed", &nSigned, 7, 7, 0},
        // Flag order: set flags first.
        {"flag", &nFlag, 1, 0, -1},        {"flag", &nFlag, 0, 1, 1},          {"flag", &nFlag, 1, 1, 0},
        {"flag", &nFlag, 0, 0, 0},         {"flag", &nFlag, -1, 0, -1},
        // Year order: later years first, below 0 last (the first row after, whatever the second).
        {"year", &nYear, 200, 180, -1},    {"year", &nYear, 180, 200, 1},      {"year", &nYear, 190, 190, 0},
        {"year", &nYear, -1, 200, 1},      {"year", &nYear, 200, -1, -1},      {"year", &nYear, -1, -1, 1},
        {"year", &nYear, 0, kMax, 1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(nSign(c.pfnOrder(c.a, c.b)), c.nSign) << c.pszOrder << "(" << c.a << ", " << c.b << ")";
    }
}

TEST(ParamOrder, ReadingOrders)
{
    struct SCase {
        const char *a, *b;
        int32_t nReading, nReadingDesc, nObject, nObjectDesc;
    };
    const SCase cases[] = {
        {"ab", "ac", -1, 1, -1, 1},
        {"ac", "ab", 1, -1, 1, -1},
        {"ab", "ab", 0, 0, 0, 0},
        {"a", "ab", -1, 1, -1, 1},
        // An empty text: last in the reading orders, an ordinary (first) text in the object orders.
        {"", "a", 1, 1, -1, 1},
        {"a", "", -1, -1, 1, -1},
        {"", "", 0, 0, 0, 0},
        // No record: last in every order.
        {nullptr, "a", 1, 1, 1, 1},
        {"a", nullptr, -1, -1, -1, -1},
        {nullptr, "", 0, 0, 1, 1},
        {"", nullptr, 0, 0, -1, -1},
        {nullptr, nullptr, 0, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        const std::string what = std::string(c.a ? c.a : "null") + " / " + (c.b ? c.b : "null");
        EXPECT_EQ(nSign(nReading(c.a, c.b)), c.nReading) << what;
        EXPECT_EQ(nSign(nReadingDesc(c.a, c.b)), c.nReadingDesc) << what;
        EXPECT_EQ(nSign(nObjectReading(c.a, c.b)), c.nObject) << what;
        EXPECT_EQ(nSign(nObjectReadingDesc(c.a, c.b)), c.nObjectDesc) << what;
    }
}

// ---- random rows through the list sort ----

// A row's value and its place before the sort.
struct SValue {
    int32_t nValue;
    int32_t nPlace;
};

int32_t nValueOf(void* object)
{
    return static_cast<SValue*>(object)->nValue;
}

// One test column per order; the orders with a descending comparator of their own carry it.
template <int32_t (*Order)(int32_t, int32_t)>
int32_t nAscending(const CSelData* a, const CSelData* b)
{
    return nRowOrder<Order, &nValueOf>(a, b);
}
const LIST_PARAM kColumns[] = {
    {.pfnCompare = &nAscending<&nCount>, .pfnCompareDesc = &nAscending<&nCountDesc>},
    {.pfnCompare = &nAscending<&nCount>},
    {.pfnCompare = &nAscending<&nStoredAmount>},
    {.pfnCompare = &nAscending<&nSigned>},
    {.pfnCompare = &nAscending<&nFlag>},
    {.pfnCompare = &nAscending<&nYear>},
};
const LIST_PARAM* pcColumn(int32_t column)
{
    return &kColumns[column];
}

enum ENonePlace : int32_t { NONE_FIRST, NONE_LAST, NONE_ANYWHERE };

// The rows sorted by column, ascending or not; what must hold of the values in order: "before"
// tells whether a value (not none) may stand before another, as the rule of the order says, and
// where the values below 0 stand.
struct SOrderCase {
    const char* pszName;
    int32_t nColumn;
    bool bAscending;
    bool (*pfnBefore)(int32_t, int32_t);  // strictly before: the two are not equal under the order
    ENonePlace eNone;
    bool bNoneAreValues;  // values below 0 take part like any other (signed order)
    int32_t nFlagRange;   // > 0: values drawn from 0..range-1 only (flags)
    // Whether two nones keep their order. The stored-amount and year rules rank none against anything
    // without ranking two nones, so in the direction where they answer "second row first" for two of
    // them, the merge decides their order.
    bool bNonesKeepOrder = true;
};

bool bLess(int32_t a, int32_t b)
{
    return a < b;
}
bool bGreater(int32_t a, int32_t b)
{
    return a > b;
}
bool bFlagFirst(int32_t a, int32_t b)
{
    return a != 0 && b == 0;
}
bool bFlagLast(int32_t a, int32_t b)
{
    return a == 0 && b != 0;
}

TEST(ParamOrder, RandomRowsSortByTheRuleWithTiesInTheirOrder)
{
    const SOrderCase cases[] = {
        {"count ascending", 0, true, &bLess, NONE_LAST, false, 0},
        {"count, own descending", 0, false, &bGreater, NONE_LAST, false, 0},
        {"count, negated descending", 1, false, &bGreater, NONE_FIRST, false, 0},
        {"stored ascending", 2, true, &bLess, NONE_FIRST, false, 0},
        {"stored, negated descending", 2, false, &bGreater, NONE_LAST, false, 0, false},
        {"signed ascending", 3, true, &bLess, NONE_ANYWHERE, true, 0},
        {"signed, negated descending", 3, false, &bGreater, NONE_ANYWHERE, true, 0},
        {"flag ascending", 4, true, &bFlagFirst, NONE_ANYWHERE, false, 2},
        {"flag, negated descending", 4, false, &bFlagLast, NONE_ANYWHERE, false, 2},
        {"year ascending", 5, true, &bGreater, NONE_LAST, false, 0, false},
        {"year, negated descending", 5, false, &bLess, NONE_FIRST, false, 0},
    };
    std::mt19937 random(72);
    for (const SOrderCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (int32_t round = 0; round < 40; ++round) {
            const uint32_t count = random() % 40;
            std::vector<SValue> values(count);
            std::vector<CSelData> rows(count);
            for (uint32_t i = 0; i < count; ++i) {
                // Few distinct values, so that many repeat; a quarter of them none (-1 or below).
                int32_t v = c.nFlagRange > 0 ? static_cast<int32_t>(random() % c.nFlagRange)
                                             : static_cast<int32_t>(random() % 6) * 10;
                if (c.nFlagRange == 0 && random() % 4 == 0) {
                    v = random() % 2 == 0 ? -1 : kMin;
                }
                values[i] = SValue{v, static_cast<int32_t>(i)};
                rows[i] = CSelData(&values[i]);
            }
            ASSERT_TRUE(sort_func::bParamSort(rows.data(), count, &pcColumn, c.nColumn, c.bAscending ? 1 : 0));
            std::vector<SValue> sorted;
            for (const CSelData& row : rows) {
                sorted.push_back(*static_cast<SValue*>(row.pGetData()));
            }
            // Every row once.
            std::vector<int32_t> places;
            for (const SValue& v : sorted) {
                places.push_back(v.nPlace);
            }
            std::sort(places.begin(), places.end());
            for (uint32_t i = 0; i < count; ++i) {
                ASSERT_EQ(places[i], static_cast<int32_t>(i));
            }
            const auto isNone = [&](int32_t v) { return !c.bNoneAreValues && v < 0; };
            // The nones together at the start or the end.
            if (c.eNone != NONE_ANYWHERE) {
                const auto firstValue = std::find_if(sorted.begin(), sorted.end(),
                                                     [&](const SValue& v) { return !isNone(v.nValue); });
                const auto lastValue = std::find_if(sorted.rbegin(), sorted.rend(),
                                                    [&](const SValue& v) { return !isNone(v.nValue); });
                const bool noneFirst = std::all_of(firstValue, sorted.end(), [&](const SValue& v) { return !isNone(v.nValue); });
                const bool noneLast = std::all_of(lastValue, sorted.rend(), [&](const SValue& v) { return !isNone(v.nValue); });
                EXPECT_TRUE(c.eNone == NONE_FIRST ? noneFirst : noneLast) << "round " << round;
            }
            for (uint32_t i = 0; i + 1 < count; ++i) {
                const SValue& a = sorted[i];
                const SValue& b = sorted[i + 1];
                if (isNone(a.nValue) || isNone(b.nValue)) {
                    if (isNone(a.nValue) && isNone(b.nValue) && c.bNonesKeepOrder) {
                        EXPECT_LT(a.nPlace, b.nPlace) << "round " << round << " row " << i;
                    }
                    continue;
                }
                EXPECT_FALSE(c.pfnBefore(b.nValue, a.nValue)) << "round " << round << " row " << i;
                if (!c.pfnBefore(a.nValue, b.nValue)) {
                    EXPECT_LT(a.nPlace, b.nPlace) << "equal rows keep their order: round " << round << " row " << i;
                }
            }
        }
    }
}

}  // namespace param_order_test
