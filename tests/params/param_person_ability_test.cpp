// The officer ability and battle columns: the ability rule (event officers, officers an achievements
// list hides), troop arm and tactic, bravery, sums, the troops an officer may command under the
// supply cut, the strategist test, and the army being formed with its staff officer's effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/catalogue_fixture.h"
#include "params/param_person.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "strategy/diplomacy/gaikou_seiji.h"

namespace param_person_ability_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::kCircle;
using catalogue_test::kCross;
using S = SPersonSaveData;

constexpr char kGlyphArm[] = "\xf0\xb1\xf0\xb2";
constexpr int32_t kParamStrategistMin = 1147;
constexpr int32_t kParamZetsudouCap = 490;
constexpr int32_t kParamDiplomacyBoost = 545;

class ParamPersonAbilityTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        Heika(3, 3, "Spear");
        Heika(9, 9, "Arrow");
        Tactics(5, "Charge", "Breaks the line");
        SetParam(kParamStrategistMin, 50);
    }

    static const std::string Number(int32_t v) { return std::to_string(v); }
    static std::vector<int32_t> SortedPersons(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        return Sorted(PersonRows(numbers), &SParamPerson::GetListParam, column, ascending, &SParamPerson::i_index);
    }
};

TEST_F(ParamPersonAbilityTest, AbilitiesArmAndTacticUnderTheAbilityRule)
{
    Person(100).Abilities(70, 80, 90, 60).Put<S::kHeika>(3).Put<S::kTactics>(5).Put<S::kBravery>(2);
    Person(101).Abilities(70, 80, 90, 60).Put<S::kHeika>(3).Put<S::kTactics>(5).Mibun(kMibunOutOfPlay);
    const CPerson* p = pcPerson(100);
    const int32_t current[] = {p->nGetTousotsu(), p->nGetBuryoku(), p->nGetChiryoku(), p->nGetSeiji()};
    ASSERT_EQ(current[2], 90);
    for (int32_t k = 0; k < 4; ++k) {
        ExpectColumn(&SParamPerson::GetListParam, 15 + k, pcPerson(100), Number(current[k]).c_str(), current[k]);
        const int32_t base[] = {70, 80, 90, 60};
        ExpectColumn(&SParamPerson::GetListParam, 19 + k, pcPerson(100), Number(base[k]).c_str(), base[k]);
    }
    ExpectColumn(&SParamPerson::GetListParam, 23, pcPerson(100), "Spear", 3);
    ExpectColumn(&SParamPerson::GetListParam, 24, pcPerson(100), "Charge", 5);
    ExpectColumn(&SParamPerson::GetListParam, 25, pcPerson(100), "Breaks the line", 5);
    ExpectColumn(&SParamPerson::GetListParam, 26, pcPerson(100), "3", 2);

    // An event officer: the none text and -1 in columns 15 to 24, the empty text in 25; his bravery,
    // sum and maximum still show.
    for (int32_t column = 15; column <= 24; ++column) {
        ExpectColumn(&SParamPerson::GetListParam, column, pcPerson(101), kParamNoneText, -1);
    }
    ExpectColumn(&SParamPerson::GetListParam, 25, pcPerson(101), kParamEmptyText, -1);
    ExpectColumn(&SParamPerson::GetListParam, 26, pcPerson(101), "1", 0);
    const CPerson* e = pcPerson(101);
    ExpectColumn(&SParamPerson::GetListParam, 80, pcPerson(101), Number(e->nGet4ParamSum()).c_str(), e->nGet4ParamSum());
    ExpectColumn(&SParamPerson::GetListParam, 81, pcPerson(101), Number(e->nGet4ParamMax()).c_str(), e->nGet4ParamMax());
    EXPECT_EQ(e->nGet4ParamMax(), e->nGetChiryoku());
}

TEST_F(ParamPersonAbilityTest, ArmAndTacticRecords)
{
    Tactics(99, "", "");
    Person(110).Put<S::kHeika>(9).Put<S::kTactics>(99);
    Person(111).Put<S::kHeika>(18).Put<S::kTactics>(100);
    Person(112).Put<S::kHeika>(-1).Put<S::kTactics>(-1);
    // The arm coded 9 shows as two glyphs of the game font.
    ExpectColumn(&SParamPerson::GetListParam, 23, pcPerson(110), kGlyphArm, 9);
    // Tactic 99 has an empty record, which still resolves.
    ExpectColumn(&SParamPerson::GetListParam, 24, pcPerson(110), "", 99);
    for (int32_t p : {111, 112}) {
        ExpectColumn(&SParamPerson::GetListParam, 23, pcPerson(p), kParamEmptyText, -1);
        ExpectColumn(&SParamPerson::GetListParam, 24, pcPerson(p), kParamEmptyText, -1);
        ExpectColumn(&SParamPerson::GetListParam, 25, pcPerson(p), kParamEmptyText, -1);
    }
}

// In an achievements list an officer not met shows the empty text in columns 15 to 25 and sorts
// after every met officer both ways.
TEST_F(ParamPersonAbilityTest, AchievementsListHidesAbilities)
{
    Person(120).Abilities(50, 50, 50, 50).Put<S::kHeika>(3).Put<S::kTactics>(5);
    Person(121).Abilities(90, 90, 90, 90).Put<S::kHeika>(3).Put<S::kTactics>(5);
    Person(122).Abilities(30, 30, 30, 30).Put<S::kHeika>(3).Put<S::kTactics>(5);
    pGetGame()->SetFlagBushou(P(120), 1);
    pGetGame()->SetFlagBushou(P(122), 1);
    OpenAchievementsList();
    for (int32_t column = 15; column <= 25; ++column) {
        ExpectColumn(&SParamPerson::GetListParam, column, pcPerson(121), kParamEmptyText, -1);
        EXPECT_EQ(SortedPersons({121, 120, 122}, column, true).back(), 121) << column;
        EXPECT_EQ(SortedPersons({121, 120, 122}, column, false).back(), 121) << column;
    }
    EXPECT_EQ(SortedPersons({121, 120, 122}, 15, false), (std::vector<int32_t>{120, 122, 121}));
    EXPECT_EQ(SortedPersons({121, 120, 122}, 15, true), (std::vector<int32_t>{122, 120, 121}));
}

// Bravery is shown one higher; a stored -1 shows 0 and sorts first ascending.
TEST_F(ParamPersonAbilityTest, Bravery)
{
    Person(130).Put<S::kBravery>(0);
    Person(131).Put<S::kBravery>(-1);
    Person(132).Put<S::kBravery>(3);
    ExpectColumn(&SParamPerson::GetListParam, 26, pcPerson(130), "1", 0);
    ExpectColumn(&SParamPerson::GetListParam, 26, pcPerson(131), "0", -1);
    EXPECT_EQ(SortedPersons({130, 132, 131}, 26, true), (std::vector<int32_t>{131, 130, 132}));
}

// Diplomatic politics orders the envoy list while it is open; the text keeps the plain politics.
TEST_F(ParamPersonAbilityTest, PoliticsOfEnvoys)
{
    AddRealm(0, 0, 0, 140).Abilities(60, 60, 60, 70);
    Rebuild();
    CForce* force = pcForce(0);
    force->SetHisakuActive(static_cast<EHisaku>(7));
    force->SetHisakuSearched(true);
    force->SetHisakuBoost(true);
    SetParam(kParamDiplomacyBoost, 15);
    const CPerson* envoy = pcPerson(140);
    const int32_t seiji = envoy->nGetSeiji();
    ASSERT_EQ(nGetGaikouSeiji(envoy), seiji + 15);
    ExpectColumn(&SParamPerson::GetListParam, 18, pcPerson(140), Number(seiji).c_str(), seiji);
    SParamPerson::bGaikouSeiji = 1;
    ExpectColumn(&SParamPerson::GetListParam, 18, pcPerson(140), Number(seiji).c_str(), seiji + 15);
}

// The troops an officer may command, held to tuning parameter 490 under the supply cut.
TEST_F(ParamPersonAbilityTest, CommandableTroops)
{
    AddRealm(0, 0, 0, 150).Abilities(80, 50, 50, 50);
    Officer(151, 0, 0).Abilities(40, 50, 50, 50);
    Person(152).Abilities(90, 50, 50, 50);  // no force
    Rebuild();
    const int32_t troops = pcPerson(150)->nGetShikiHeiryoku();
    ASSERT_GT(troops, 1000);
    ExpectColumn(&SParamPerson::GetListParam, 67, pcPerson(150), Number(troops).c_str(), troops);
    ExpectColumn(&SParamPerson::GetListParam, 67, pcPerson(152), kParamNoneText, -1);
    SetParam(kParamZetsudouCap, troops - 1000);
    SParamPerson::bZetsudou = 1;
    ExpectColumn(&SParamPerson::GetListParam, 67, pcPerson(150), Number(troops - 1000).c_str(), troops - 1000);
    const int32_t fewer = pcPerson(151)->nGetShikiHeiryoku();
    ASSERT_LT(fewer, troops - 1000);
    ExpectColumn(&SParamPerson::GetListParam, 67, pcPerson(151), Number(fewer).c_str(), fewer);
    ExpectColumn(&SParamPerson::GetListParam, 67, pcPerson(152), kParamNoneText, -1);
}

// A strategist: the strategist skill, not the sovereign, serving a force, intelligence without
// modifiers of at least 90.
TEST_F(ParamPersonAbilityTest, StrategistTest)
{
    AddRealm(0, 0, 0, 160).Abilities(50, 50, 95, 50).Skill(18, 1);
    Officer(161, 0, 0).Abilities(50, 50, 90, 50).Skill(18, 1);
    Officer(162, 0, 0).Abilities(50, 50, 89, 50).Skill(18, 1);
    Officer(163, 0, 0).Abilities(50, 50, 95, 50);
    Person(164).Abilities(50, 50, 95, 50).Skill(18, 1).Mibun(kMibunZaiya);
    Rebuild();
    ExpectPersonColumns({{160, 87, kCross, 0}, {161, 87, kCircle, 1}, {162, 87, kCross, 0}, {163, 87, kCross, 0},
                         {164, 87, kCross, 0}});
    EXPECT_EQ(SParamPerson::i_strategist(nullptr), -1);
}

// The army being formed: its commanders, its staff officer, and the staff officer's effect on the
// leadership of every officer of a sortie list while the staff-officer flag is set.
TEST_F(ParamPersonAbilityTest, ArmyBeingFormedAndTheStaffOfficer)
{
    Person(170).Abilities(60, 50, 92, 50);  // strategist grade 3
    Person(171).Abilities(70, 50, 40, 50);  // grade 0
    Person(172).Abilities(55, 50, 50, 50);
    ASSERT_EQ(pcPerson(170)->nGetStrategistEffect(), 3);
    ASSERT_EQ(pcPerson(171)->nGetStrategistEffect(), 0);
    const int32_t lead[] = {pcPerson(170)->nGetTousotsu(), pcPerson(171)->nGetTousotsu(), pcPerson(172)->nGetTousotsu()};
    const auto expectLeadership = [&](int32_t bonus) {
        for (int32_t i = 0; i < 3; ++i) {
            ExpectColumn(&SParamPerson::GetListParam, 15, pcPerson(170 + i), Number(lead[i] + bonus).c_str(),
                         lead[i] + bonus);
        }
    };
    ExpectColumn(&SParamPerson::GetListParam, 172, pcPerson(170), "\x93\x9d\x97\xa6 +3", 3);  // "統率 +3"
    ExpectColumn(&SParamPerson::GetListParam, 172, pcPerson(171), kParamEmptyText, -1);
    ExpectColumn(&SParamPerson::GetListParam, 172, nullptr, kParamEmptyText, -1);

    SStrategyShutsujinCmdParam sortie;
    sortie.sUnit[2].pcPerson = pcPerson(172);
    sortie.eStrategist = P(170);
    sortie.bAdvised = 1;
    SParamPerson::pShutsujinParam = &sortie;
    expectLeadership(3);
    ExpectColumn(&SParamPerson::GetListParam, 171, pcPerson(170), kCircle, 1);
    ExpectColumn(&SParamPerson::GetListParam, 171, pcPerson(172), kParamEmptyText, 0);
    ExpectColumn(&SParamPerson::GetListParam, 170, pcPerson(172), kCircle, 1);
    ExpectColumn(&SParamPerson::GetListParam, 170, pcPerson(170), kParamEmptyText, 0);
    // Without the flag, or with a staff officer of grade 0 or none, no bonus.
    sortie.bAdvised = 0;
    expectLeadership(0);
    ExpectColumn(&SParamPerson::GetListParam, 171, pcPerson(170), kCircle, 1);
    sortie.bAdvised = 1;
    sortie.eStrategist = P(171);
    expectLeadership(0);
    sortie.eStrategist = P(-1);
    expectLeadership(0);

    // A subjugation never gives the bonus; its staff officer and commanders still show.
    SParamPerson::pShutsujinParam = nullptr;
    SStrategyToubatsuCmdParam subjugation;
    subjugation.sUnit[0].pcPerson = pcPerson(171);
    subjugation.eStrategist = P(170);
    SParamPerson::pToubatsuParam = &subjugation;
    expectLeadership(0);
    ExpectColumn(&SParamPerson::GetListParam, 171, pcPerson(170), kCircle, 1);
    ExpectColumn(&SParamPerson::GetListParam, 170, pcPerson(171), kCircle, 1);
    ExpectColumn(&SParamPerson::GetListParam, 170, pcPerson(172), kParamEmptyText, 0);
    // With both set, the sortie's staff officer decides, its commanders first.
    sortie.eStrategist = P(172);
    SParamPerson::pShutsujinParam = &sortie;
    ExpectColumn(&SParamPerson::GetListParam, 171, pcPerson(170), kParamEmptyText, 0);
    ExpectColumn(&SParamPerson::GetListParam, 170, pcPerson(171), kCircle, 1);
    EXPECT_EQ(SParamPerson::i_sangun(nullptr), 0);
}

}  // namespace param_person_ability_test
