// The officer kinship columns: affinity, the blood-relation group's head, father and mother (hidden
// parents, officers an achievements list hides), the spouses one by one and all together with their
// own order, the sworn brothers, and the officers favoured and hated.
#include <gtest/gtest.h>

#include <vector>

#include "params/catalogue_fixture.h"
#include "params/param_person.h"

namespace param_person_kinship_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::kCircle;
using catalogue_test::kCross;

class ParamPersonKinshipTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        // Relatives, named so that their readings order them: 100 "a", 101 "b", 102 "c", 103 "d".
        Named(100, "Cao", "Cao", "a");
        Named(101, "Sun", "Jian", "b");
        Named(102, "Liu", "Bei", "c");
        Named(103, "Ma", "Teng", "d");
        Named(1420, "Hid", "Den", "e");
    }
    static std::vector<int32_t> SortedPersons(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        return Sorted(PersonRows(numbers), &SParamPerson::GetListParam, column, ascending, &SParamPerson::i_index);
    }
};

TEST_F(ParamPersonKinshipTest, AffinityBloodLineAndSwornBrothers)
{
    Person(10).Affinity(75).BloodLine(100).Sworn(10);
    Named(10, "Guan", "Yu", "g");
    Person(11).Affinity(-3).Sworn(102);
    Person(12).BloodLine(2000);
    ExpectPersonColumns({
        {10, 30, "75", 75},            {11, 30, "-3", -3},
        {10, 31, "CaoCao", 100},       {11, 31, kParamEmptyText, -1}, {12, 31, kParamEmptyText, -1},
        // Heading his own sworn group: his own name, the eldest and a sworn brother.
        {10, 39, "GuanYu", 10},        {10, 88, kCircle, 1},          {10, 89, kCircle, 1},
        {11, 39, "LiuBei", 102},       {11, 88, kCross, 0},           {11, 89, kCircle, 1},
        {12, 39, kParamEmptyText, -1}, {12, 88, kCross, 0},           {12, 89, kCross, 0},
    });
    for (int32_t column : {88, 89, 90}) {
        EXPECT_EQ(SParamPerson::GetListParam(column)->pfnValue(nullptr), -1) << column;
    }
    // Blood lines by their heads' readings, officers without one last both ways.
    Person(13).BloodLine(103);
    EXPECT_EQ(SortedPersons({12, 13, 10}, 31, true), (std::vector<int32_t>{10, 13, 12}));
    EXPECT_EQ(SortedPersons({12, 13, 10}, 31, false), (std::vector<int32_t>{13, 10, 12}));
}

TEST_F(ParamPersonKinshipTest, FatherAndMother)
{
    Person(20).Parents(100, 101);
    Person(21).Parents(1420, 1499);  // hidden parents
    Person(22).Parents(2000, -1);    // names nobody
    Person(23).Parents(102, 103);
    struct SCase {
        int32_t nPerson;
        const char* pszFather;
        int32_t nFather;
        const char* pszMother;
        int32_t nMother;
    };
    const SCase cases[] = {
        {20, "CaoCao", 100, "SunJian", 101},
        {21, kParamEmptyText, -1, kParamEmptyText, -1},
        {22, kParamEmptyText, -1, kParamEmptyText, -1},
    };
    for (const SCase& c : cases) {
        ExpectColumn(&SParamPerson::GetListParam, 32, pcPerson(c.nPerson), c.pszFather, c.nFather);
        ExpectColumn(&SParamPerson::GetListParam, 33, pcPerson(c.nPerson), c.pszMother, c.nMother);
    }
    // By the parent's number; no shown parent last both ways.
    EXPECT_EQ(SortedPersons({21, 23, 20}, 32, true), (std::vector<int32_t>{20, 23, 21}));
    EXPECT_EQ(SortedPersons({21, 23, 20}, 32, false), (std::vector<int32_t>{23, 20, 21}));
    // In an achievements list an officer not met shows no parents, met as they may be.
    pGetGame()->SetFlagBushou(P(100), 1);
    pGetGame()->SetFlagBushou(P(101), 1);
    pGetGame()->SetFlagBushou(P(23), 1);
    OpenAchievementsList();
    ExpectColumn(&SParamPerson::GetListParam, 32, pcPerson(20), kParamEmptyText, -1);
    ExpectColumn(&SParamPerson::GetListParam, 33, pcPerson(20), kParamEmptyText, -1);
    ExpectColumn(&SParamPerson::GetListParam, 32, pcPerson(23), "LiuBei", 102);
}

TEST_F(ParamPersonKinshipTest, Spouses)
{
    Person(30).Mate(0, 100);
    Person(31).Mate(0, 102).Mate(2, 101);
    Person(32);
    ExpectPersonColumns({
        {30, 34, "1", 1},      {30, 35, "CaoCao", 100},  {30, 36, kParamEmptyText, -1},
        {30, 38, "CaoCao", 98}, {30, 90, kCircle, 1},
        {31, 34, "2", 2},      {31, 35, "LiuBei", 102},  {31, 36, kParamEmptyText, -1}, {31, 37, "SunJian", 101},
        {31, 38, "LiuBei  SunJian", 102 - 1 + 101},
        {32, 34, "0", 0},      {32, 38, "", -3},         {32, 90, kCross, 0},
    });
    // A slot naming nobody counts as filled but shows nobody.
    Person(33).Mate(1, 2000);
    ExpectColumn(&SParamPerson::GetListParam, 34, pcPerson(33), "1", 1);
    ExpectColumn(&SParamPerson::GetListParam, 36, pcPerson(33), kParamEmptyText, -1);
    ExpectColumn(&SParamPerson::GetListParam, 38, pcPerson(33), "", -3);
}

// All spouses sort by their count: ascending three, two, one, none; descending one, two, three, none;
// equal counts by the first spouse's reading. The comparators answer 1 or 0, as the stable merge reads
// them.
TEST_F(ParamPersonKinshipTest, SpouseCountOrder)
{
    Person(40).Mate(0, 101);
    Person(41).Mate(0, 100).Mate(1, 102).Mate(2, 103);
    Person(42);
    Person(43).Mate(0, 103).Mate(1, 100);
    Person(44).Mate(0, 100);
    EXPECT_EQ(SortedPersons({40, 41, 42, 43, 44}, 38, true), (std::vector<int32_t>{41, 43, 44, 40, 42}));
    EXPECT_EQ(SortedPersons({40, 41, 42, 43, 44}, 38, false), (std::vector<int32_t>{40, 44, 43, 41, 42}));
    struct SCase {
        int32_t a, b;
        int32_t nAscending, nDescending;
    };
    const SCase cases[] = {{40, 43, 1, 0}, {43, 40, 0, 1}, {42, 40, 1, 1}, {40, 42, 0, 0}, {41, 43, 0, 1}};
    for (const SCase& c : cases) {
        CSelData a(pcPerson(c.a));
        CSelData b(pcPerson(c.b));
        EXPECT_EQ(SParamPerson::less_mateperson_all_acend(&a, &b), c.nAscending) << c.a << " " << c.b;
        EXPECT_EQ(SParamPerson::less_mateperson_all_decend(&a, &b), c.nDescending) << c.a << " " << c.b;
    }
}

TEST_F(ParamPersonKinshipTest, FavouredAndHatedOfficers)
{
    Person(50).Favorite(0, 103).Favorite(2, 2000).Hate(4, 101);
    Person(51).Favorite(0, 100);
    Person(52).Favorite(0, 2000);
    Person(53);
    ExpectColumn(&SParamPerson::GetListParam, 40, pcPerson(50), "2", 2);
    ExpectColumn(&SParamPerson::GetListParam, 41, pcPerson(50), "MaTeng", 103);
    ExpectColumn(&SParamPerson::GetListParam, 43, pcPerson(50), kParamEmptyText, -1);
    ExpectColumn(&SParamPerson::GetListParam, 46, pcPerson(50), "1", 1);
    ExpectColumn(&SParamPerson::GetListParam, 51, pcPerson(50), "SunJian", 101);
    ExpectColumn(&SParamPerson::GetListParam, 47, pcPerson(50), kParamEmptyText, -1);
    // A slot naming nobody sorts with the empty slots, last both ways.
    EXPECT_EQ(SortedPersons({52, 53, 50, 51}, 41, true), (std::vector<int32_t>{51, 50, 52, 53}));
    EXPECT_EQ(SortedPersons({52, 53, 50, 51}, 41, false), (std::vector<int32_t>{50, 51, 52, 53}));
}

}  // namespace param_person_kinship_test
