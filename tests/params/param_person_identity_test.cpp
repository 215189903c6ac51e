// The officer identity columns: names, readings and courtesy names with their orders, sex, years and
// death, age as lists and as messages show it, biography, face, number and the officer flags; the
// event officers and the officers an achievements list hides.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "edit/creation/person_edit_manager.h"
#include "gamedata/person_biography.h"
#include "gamedata/scenario_kind.h"
#include "gamedata/stand_in_journal.h"
#include "params/catalogue_fixture.h"
#include "params/param_person.h"
#include "support/test_heap.h"

namespace param_person_identity_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::kCircle;
using catalogue_test::kCross;
using S = SPersonSaveData;

constexpr char kMale[] = "\x92\x6a";                          // "男"
constexpr char kFemale[] = "\x8f\x97";                        // "女"
constexpr char kNaturalDeath[] = "\x8e\xa9\x91\x52\x8e\x80";  // "自然死"

class ParamPersonIdentityTest : public CCatalogueTest {
protected:
    static void Aza(int32_t p, const char* aza, const char* ruby)
    {
        SPersonSaveData* r = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
        catalogue_test::PutText(r, S::kAzaName, aza);
        catalogue_test::PutText(r, S::kAzaRuby, ruby);
    }
    static std::vector<int32_t> SortedPersons(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        return Sorted(PersonRows(numbers), &SParamPerson::GetListParam, column, ascending, &SParamPerson::i_index);
    }
};

TEST_F(ParamPersonIdentityTest, NamesReadingsAndCourtesyNames)
{
    Named(10, "Liu", "Bei", "liubei");
    Aza(10, "Xuan", "xuande");
    Named(11, "Zhang", "Fei", "zhangfei");
    ExpectPersonColumns({
        {10, 0, "LiuBei", 10},       {10, 1, "liubei", 10}, {10, 2, "Liu", 10},     {10, 3, "Bei", 10},
        {10, 4, "Xuan", 10},         {10, 5, "LiuXuan", 10}, {10, 6, "Xuan", 10},    {10, 7, "liubei", 10},
        {10, 8, "liubei", 10},       {10, 9, "xuande", 10},
        // Without a courtesy name: the empty text, the full name, the given name.
        {11, 4, kParamEmptyText, 11}, {11, 5, "ZhangFei", 11}, {11, 6, "Fei", 11}, {11, 9, "", 11},
    });
    // The name column takes a missing officer.
    ExpectColumn(&SParamPerson::GetListParam, 0, nullptr, kParamEmptyText, -1);
}

// Names sort by the one full-name reading, empty readings last both ways; courtesy names by the
// courtesy reading, where an empty one is an ordinary (first) text.
TEST_F(ParamPersonIdentityTest, NameAndCourtesyOrders)
{
    Named(20, "A", "A", "b");
    Aza(20, "Y", "y");
    Named(21, "B", "B", "");
    Named(22, "C", "C", "a");
    Aza(22, "X", "x");
    for (int32_t column : {0, 1, 2, 3, 7, 8}) {
        EXPECT_EQ(SortedPersons({20, 21, 22}, column, true), (std::vector<int32_t>{22, 20, 21})) << column;
        EXPECT_EQ(SortedPersons({20, 21, 22}, column, false), (std::vector<int32_t>{20, 22, 21})) << column;
    }
    for (int32_t column : {4, 5, 6, 9}) {
        EXPECT_EQ(SortedPersons({20, 21, 22}, column, true), (std::vector<int32_t>{21, 22, 20})) << column;
        EXPECT_EQ(SortedPersons({20, 21, 22}, column, false), (std::vector<int32_t>{20, 22, 21})) << column;
    }
    // The courtesy order takes rows without an officer, after every officer.
    CSelData none(nullptr);
    CSelData some(pcPerson(21));
    const PFN_LIST_COMPARE courtesy = SParamPerson::GetListParam(4)->pfnCompare;
    EXPECT_GT(courtesy(&none, &some), 0);
    EXPECT_LT(courtesy(&some, &none), 0);
    EXPECT_EQ(courtesy(&none, &none), 0);
}

TEST_F(ParamPersonIdentityTest, SexYearsAndDeath)
{
    Person(30).Male().Born(161).Debut(180).DeathYear(223);
    Person(31).Female().Put<S::kDeathReason>(1);
    Person(32).Sex(2).Put<S::kDeathReason>(2);
    ExpectPersonColumns({
        {30, 10, kMale, 0},         {31, 10, kFemale, 1},       {32, 10, "", 2},
        {30, 11, "180", 180},       {30, 12, "161", 161},       {30, 13, "223", 223},
        {30, 14, kNaturalDeath, 0}, {31, 14, kParamEmptyText, 1}, {32, 14, kParamEmptyText, 2},
        {30, 82, kCircle, 1},       {31, 82, kCross, 0},
        {30, 83, kCircle, 1},       {31, 83, kCross, 0},        {32, 83, kCross, 0},
        {30, 84, kCross, 0},        {31, 84, kCircle, 1},       {32, 84, kCross, 0},
    });
}

// Birth years: the default (descending) order puts the years below 0 first, then the earliest; the
// ascending order the latest first and the years below 0 last.
TEST_F(ParamPersonIdentityTest, YearOrder)
{
    Person(40).Born(170);
    Person(41).Born(-1);
    Person(42).Born(190);
    Person(43).Born(170);
    ASSERT_EQ(SParamPerson::GetListParam(12)->isDefaultAscending, 0);
    EXPECT_EQ(SortedPersons({40, 41, 42, 43}, 12, false), (std::vector<int32_t>{41, 40, 43, 42}));
    EXPECT_EQ(SortedPersons({40, 41, 42, 43}, 12, true), (std::vector<int32_t>{42, 40, 43, 41}));
}

// An officer not met shows nothing in the sex column of an achievements list and sorts after every
// met officer both ways; outside such lists he shows as any other.
TEST_F(ParamPersonIdentityTest, AchievementsListHidesOfficersNotMet)
{
    Person(50).Female();
    Person(51).Male();
    Person(52).Female();
    pGetGame()->SetFlagBushou(P(50), 1);
    pGetGame()->SetFlagBushou(P(52), 1);
    ExpectColumn(&SParamPerson::GetListParam, 10, pcPerson(51), kMale, 0);
    OpenAchievementsList();
    ExpectColumn(&SParamPerson::GetListParam, 10, pcPerson(51), kParamEmptyText, -1);
    ExpectColumn(&SParamPerson::GetListParam, 10, pcPerson(50), kFemale, 1);
    EXPECT_EQ(SortedPersons({51, 50, 52}, 10, true), (std::vector<int32_t>{50, 52, 51}));
    EXPECT_EQ(SortedPersons({51, 50, 52}, 10, false), (std::vector<int32_t>{50, 52, 51}));
}

TEST_F(ParamPersonIdentityTest, AgeForListsAndForMessages)
{
    SetYear(200);
    Person(60).Born(161);
    Person(61).Born(200);
    Person(62).Born(202);
    struct SCase {
        int32_t nPerson;
        const char* pszList;
        int32_t nList;
        const char* pszMessage;
        int32_t nMessage;
    };
    const SCase cases[] = {
        {60, "40", 40, "40", 40},
        {61, "1", 1, "1", 1},
        // Born after the current year: no age in lists, the plain difference for messages.
        {62, kParamNoneText, -1, kParamNoneText, -1},
    };
    for (const SCase& c : cases) {
        ExpectColumn(&SParamPerson::GetListParam, 65, pcPerson(c.nPerson), c.pszList, c.nList);
        ExpectColumn(&SParamPerson::GetListParam, 112, pcPerson(c.nPerson), c.pszMessage, c.nMessage);
    }
    Person(63).Born(201);
    ExpectColumn(&SParamPerson::GetListParam, 112, pcPerson(63), kParamNoneText, 0);
    EXPECT_EQ(SParamPerson::i_age_msg(static_cast<const CPerson*>(nullptr)), -1);
    EXPECT_EQ(SParamPerson::i_age_msg(static_cast<const CPerson*>(pcPerson(60))), 40);

    // Without lifespans, a virtual scenario's officers have no age in lists; messages still have it.
    g_GameData.pGetGameBlock()->Set<SGameBlock::kLifespan>(SGameBlock::kLifespanNoDeath);
    for (int32_t scenario : {7, 8, 11}) {
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(scenario);
        ExpectColumn(&SParamPerson::GetListParam, 65, pcPerson(60), kParamNoneText, -1);
        ExpectColumn(&SParamPerson::GetListParam, 112, pcPerson(60), "40", 40);
    }
    g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(6);
    ExpectColumn(&SParamPerson::GetListParam, 65, pcPerson(60), "40", 40);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kLifespan>(1);
    g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(7);
    ExpectColumn(&SParamPerson::GetListParam, 65, pcPerson(60), "40", 40);
}

TEST_F(ParamPersonIdentityTest, BiographyFaceNumberAndFlags)
{
    CPersonBiographyElement* biographies = g_GameData.cGetPersonBiographyElement();
    biographies->Bind();
    std::memcpy(biographies->pGetRecord(150)->pbyGet<SPersonBiographySaveData::kText>(), "Born in Zhuo", 13);
    Person(750).Put<S::kFace>(-1);
    Person(70).Put<S::kFace>(312);
    Person(1000);
    Person(1299);
    ExpectPersonColumns({
        {750, 68, "Born in Zhuo", 750}, {70, 86, "312", 312},   {750, 86, "-1", -1},
        {70, 150, "70", 70},            {1000, 102, kCircle, 1}, {1299, 102, kCircle, 1},
        {999, 102, kParamEmptyText, 0}, {1300, 102, kParamEmptyText, 0},
        {70, 148, kCircle, 1},          {71, 148, kCross, 0},
        // No edited-officer table yet: nobody is edited.
        {70, 115, kParamEmptyText, 0},  {1300, 115, kParamEmptyText, 0},
    });
    // While the edited-officer table exists, the flagged records of officers below 1300 are edited.
    CTestHeap heap;
    ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(heap.pGet()));
    g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(1299))->pGetRecord()->Set<SEditPersonSaveData::kEdited>(1);
    EXPECT_EQ(SParamPerson::i_edit(pcPerson(1299)), 1);
    EXPECT_EQ(SParamPerson::i_edit(pcPerson(70)), 0);
    EXPECT_EQ(SParamPerson::i_edit(pcPerson(1300)), 0);
    EXPECT_EQ(SParamPerson::i_edit(nullptr), 0);
    g_PersonEditManager.DeleteEditPerson(heap.pGet());
    EXPECT_EQ(SParamPerson::i_edit(pcPerson(1299)), 0);

    // The biography column sorts by officer number.
    EXPECT_EQ(SortedPersons({70, 1000, 5}, 68, true), (std::vector<int32_t>{5, 70, 1000}));
    EXPECT_EQ(SortedPersons({70, 1000, 5}, 68, false), (std::vector<int32_t>{1000, 70, 5}));
    // Faces below 0 first.
    EXPECT_EQ(SortedPersons({70, 750, 5}, 86, true), (std::vector<int32_t>{750, 5, 70}));
}

TEST_F(ParamPersonIdentityTest, EventOfficersAndVirtualScenarios)
{
    Person(80).Mibun(kMibunOutOfPlay);
    struct SCase {
        const CPerson* pcPerson;
        int32_t nEvent;
    };
    const SCase cases[] = {{nullptr, 0},       {pcPerson(80), 1},   {pcPerson(81), 0},   {pcPerson(1299), 0},
                           {pcPerson(1300), 1}, {pcPerson(1349), 1}, {pcPerson(1350), 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(IsEventPerson(c.pcPerson), c.nEvent) << (c.pcPerson != nullptr ? c.pcPerson->eGetNumber() : -1);
    }
    for (int32_t scenario = 0; scenario < 14; ++scenario) {
        EXPECT_EQ(IsVirtualScenario(static_cast<EScenario>(scenario)), scenario == 7 || scenario == 8 || scenario == 11)
            << scenario;
    }
}

}  // namespace param_person_identity_test
