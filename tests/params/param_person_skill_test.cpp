// The officer skill, secret-plan and item columns: the 30 skill columns inside and outside
// achievements lists, for event officers and for the officer whose strategist skill doubles; the
// plan slots with their reading order; the battle plans joined into one text with their sum; the
// items an officer holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/catalogue_fixture.h"
#include "params/param_person.h"
#include "shell/campaign_flag.h"

namespace param_person_skill_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::kCircle;
using catalogue_test::kDoubleCircle;
using S = SPersonSaveData;

constexpr int32_t kFirstSkillColumn = 116;
constexpr int32_t kSkillColumns = 30;

class ParamPersonSkillTest : public CCatalogueTest {
protected:
    // Item `item`, owned by officer p and granting skill s, in his chain of items.
    static void GrantByItem(int32_t item, int32_t p, int32_t s)
    {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(item));
        catalogue_test::PutText(r, SItemSaveData::kName, "Gem");
        r->Set<SItemSaveData::kSkill>(s);
        GiveItem(item, p);
        pcPerson(p)->AddItemList(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(item)));
    }
    static void ExpectSkill(int32_t p, int32_t k, const char* text, int32_t value)
    {
        ExpectColumn(&SParamPerson::GetListParam, kFirstSkillColumn + k, pcPerson(p), text, value);
    }
    static std::vector<int32_t> SortedPersons(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        return Sorted(PersonRows(numbers), &SParamPerson::GetListParam, column, ascending, &SParamPerson::i_index);
    }
};

TEST_F(ParamPersonSkillTest, SkillsOutsideAndInsideAchievementsLists)
{
    Person(200).Skill(0, 1).Skill(19, 1);
    GrantByItem(10, 200, 18);
    Person(201);
    struct SCase {
        int32_t k;
        const char* pszOutside;
        int32_t nOutside;
        const char* pszInside;  // in an achievements list: stored flags only
        int32_t nInside;
    };
    const SCase cases[] = {
        {0, kCircle, 1, kCircle, 1},
        {1, kParamEmptyText, 0, kParamEmptyText, 0},
        // The strategist skill through an item counts only outside achievements lists.
        {18, kCircle, 1, kParamEmptyText, 0},
        {19, kCircle, 1, kCircle, 1},
        // The spare skills 20 to 29 read the stored flag of skill 19.
        {20, kCircle, 1, kCircle, 1},
        {29, kCircle, 1, kCircle, 1},
    };
    for (const SCase& c : cases) {
        ExpectSkill(200, c.k, c.pszOutside, c.nOutside);
    }
    for (int32_t k = 0; k < kSkillColumns; ++k) {
        ExpectSkill(201, k, kParamEmptyText, 0);
    }
    OpenAchievementsList();
    pGetGame()->SetFlagBushou(P(200), 1);
    for (const SCase& c : cases) {
        ExpectSkill(200, c.k, c.pszInside, c.nInside);
    }
}

// An event officer shows the none text in every skill column; an officer an achievements list hides
// shows the empty text and sorts after every met officer both ways.
TEST_F(ParamPersonSkillTest, EventAndHiddenOfficers)
{
    Person(210).Skill(3, 1).Mibun(kMibunOutOfPlay);
    for (int32_t k = 0; k < kSkillColumns; ++k) {
        ExpectSkill(210, k, kParamNoneText, -1);
        ExpectSkill(1300, k, kParamNoneText, -1);
    }
    Person(211).Skill(3, 1);
    Person(212).Skill(3, 1);
    Person(213);
    pGetGame()->SetFlagBushou(P(212), 1);
    pGetGame()->SetFlagBushou(P(213), 1);
    OpenAchievementsList();
    for (int32_t k = 0; k < kSkillColumns; ++k) {
        ExpectSkill(211, k, kParamEmptyText, -1);
    }
    EXPECT_EQ(SortedPersons({211, 213, 212}, 119, false), (std::vector<int32_t>{212, 213, 211}));
    EXPECT_EQ(SortedPersons({211, 213, 212}, 119, true), (std::vector<int32_t>{213, 212, 211}));
}

// Officer 1297 holds the strategist skill doubly once every campaign stage is cleared.
TEST_F(ParamPersonSkillTest, TheDoubleStrategist)
{
    Person(1297);
    ExpectSkill(1297, 18, kParamEmptyText, 0);
    SetCampaignAllCleared(true);
    ExpectSkill(1297, 18, kDoubleCircle, 2);
    ExpectSkill(1297, 17, kParamEmptyText, 0);
    // Nobody else.
    Person(1296).Skill(18, 1);
    ExpectSkill(1296, 18, kCircle, 1);
}

class ParamPersonPlanTest : public ParamPersonSkillTest {
protected:
    void SetUp() override
    {
        ParamPersonSkillTest::SetUp();
        Plan(3, "Ambush", "b", 2, 30);
        Plan(7, "Fire", "a", 2, 50);
        Plan(8, "Talk", "c", 0, 20);
    }
    static std::string Point(int32_t p, int32_t plan)
    {
        char text[8];
        std::snprintf(text, sizeof(text), "%3d", pcPerson(p)->nCalcHisakuPoint(static_cast<EHisaku>(plan)));
        return text;
    }
};

TEST_F(ParamPersonPlanTest, PlanSlots)
{
    Person(220).Hisaku(0, 3).Hisaku(3, 8);
    Person(221).Hisaku(1, 70);  // no such plan
    ExpectColumn(&SParamPerson::GetListParam, 156, pcPerson(220), "2", 2);
    ExpectColumn(&SParamPerson::GetListParam, 157, pcPerson(220), "Ambush", 3);
    ExpectColumn(&SParamPerson::GetListParam, 160, pcPerson(220), "Talk", 8);
    for (int32_t column : {158, 159, 161}) {
        ExpectColumn(&SParamPerson::GetListParam, column, pcPerson(220), kParamEmptyText, -1);
    }
    ExpectColumn(&SParamPerson::GetListParam, 158, pcPerson(221), kParamEmptyText, -1);
    ExpectColumn(&SParamPerson::GetListParam, 156, pcPerson(221), "1", 1);
    ExpectColumn(&SParamPerson::GetListParam, 156, nullptr, kParamEmptyText, 0);

    // By the plans' readings, slots without a plan last both ways.
    Person(222).Hisaku(0, 7);
    Person(223);
    EXPECT_EQ(SortedPersons({223, 220, 222}, 157, true), (std::vector<int32_t>{222, 220, 223}));
    EXPECT_EQ(SortedPersons({223, 220, 222}, 157, false), (std::vector<int32_t>{220, 222, 223}));
    EXPECT_EQ(SortedPersons({221, 220, 222}, 158, false), (std::vector<int32_t>{221, 220, 222}));
}

// The battle plans in slot order, each with its point in three places, joined by two spaces; the
// sum of 256 and the base point of each.
TEST_F(ParamPersonPlanTest, BattlePlans)
{
    Person(230).Hisaku(0, 7).Hisaku(1, 8).Hisaku(2, 3);
    Person(231).Hisaku(0, 8);
    const std::string text = "Fire(" + Point(230, 7) + ")  Ambush(" + Point(230, 3) + ")";
    ExpectColumn(&SParamPerson::GetListParam, 173, pcPerson(230), text.c_str(), (256 + 50) + (256 + 30));
    ExpectColumn(&SParamPerson::GetListParam, 173, pcPerson(231), "", -1);
    // All five slots on battle plans of the longest names: the whole text fits its buffer.
    Plan(9, "ABCDEFGHIJK", "d", 2, 99);
    for (uint32_t slot = 0; slot < 5; ++slot) {
        Person(232).Hisaku(slot, 9);
    }
    std::string five;
    for (int32_t i = 0; i < 5; ++i) {
        five += std::string(i == 0 ? "" : "  ") + "ABCDEFGHIJK(" + Point(232, 9) + ")";
    }
    ExpectColumn(&SParamPerson::GetListParam, 173, pcPerson(232), five.c_str(), 5 * (256 + 99));
}

TEST_F(ParamPersonPlanTest, ItemsHeld)
{
    GiveItem(0, 240);
    GiveItem(150, 240);
    GiveItem(299, 240);
    GiveItem(5, 241);
    ExpectColumn(&SParamPerson::GetListParam, 66, pcPerson(240), "3", 3);
    ExpectColumn(&SParamPerson::GetListParam, 66, pcPerson(241), "1", 1);
    ExpectColumn(&SParamPerson::GetListParam, 66, pcPerson(242), "0", 0);
    EXPECT_EQ(SParamPerson::i_item_num(nullptr), -1);
}

}  // namespace param_person_skill_test
