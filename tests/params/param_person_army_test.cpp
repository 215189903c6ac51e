// The officer columns of units, armies, relations and roles over a realm laid out in memory: the army
// and foreign-army commander, army and standing, the unit's soldiers, arm and arm type, the made
// officers' sworn brother and affinity officer, the courtesy name, the tactic's command value, the
// turns held captive, the sovereign and the own arm's type, with their orders.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue_fixture.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/make_person.h"
#include "text/str_enum_text.h"

namespace param_person_army_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::kCircle;
using catalogue_test::ExpectColumn;
using catalogue_test::PutText;
using S = SPersonSaveData;

constexpr char kShugun[] = "\x8e\xe5\x8c\x52";  // "主軍"
constexpr char kEngun[] = "\x89\x87\x8c\x52";   // "援軍"
constexpr char kGlyphs[] = "\xf0\xb1\xf0\xb2";
constexpr int32_t kArmyCode = 2048;
constexpr int32_t kForeignArmyCode = 2100;

class ParamPersonArmyTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        g_GameData.cGetForeignerGunzeiElement()->Bind();
        g_GameData.cGetMakePersonElement()->Initialize();
    }

    // Army g led by the leader, of the standing, the officer standing in it.
    static void Army(int32_t g, int32_t leader, int32_t standing)
    {
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SGunzeiSaveData::kLeader>(leader);
        r->Set<SGunzeiSaveData::kState>(standing);
    }
    static void ForeignArmy(int32_t g, int32_t leader)
    {
        SForeignerGunzeiSaveData* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SForeignerGunzeiSaveData::kNumber>(g);
        r->Set<SForeignerGunzeiSaveData::kLeader>(leader);
    }
    // The unit of officer p: its troop arm and soldiers.
    static void Unit(int32_t p, int32_t heika, int32_t soldiers)
    {
        SButaiSaveData* r = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(p));
        r->Set<SButaiSaveData::kHeika>(heika);
        r->Set<SButaiSaveData::kSoldier>(soldiers);
    }
    // Troop arm n of a code and an arm type.
    void Arm(int32_t n, int32_t code, int32_t type, const char* name)
    {
        Heika(n, code, name)->Set<SHeikaSaveData::kEquipType>(type);
    }
    // Tactic n with its command value in tenths.
    void CommandValue(int32_t n, int32_t tenths)
    {
        Tactics(n, "T", "")->Set<STacticsSaveData::kCost>(tenths);
    }
    static std::vector<int32_t> SortedBy(std::initializer_list<int32_t> persons, int32_t column, bool ascending)
    {
        return Sorted(PersonRows(persons), &SParamPerson::GetListParam, column, ascending, &SParamPerson::i_index);
    }
};

// Commander, army and standing: the army first, else the foreign army; standings from armies only.
TEST_F(ParamPersonArmyTest, ArmiesAndStandings)
{
    Named(10, "\x8a\x40", "\x94\xf5", "a").Location(kArmyCode + 3);
    Person(11).Location(kArmyCode + 4);
    Person(12).Location(kArmyCode + 5);
    Named(14, "\x91\xba", "\x8d\xf4", "b").Location(kForeignArmyCode + 2);
    Person(15).Location(7);
    Army(3, 10, 0);
    Army(4, 12, 3);
    Army(5, 12, -1);
    ForeignArmy(2, 14);
    const std::string army3 = pcPerson(10)->strGetFullName();
    const std::string foreign2 = pcPerson(14)->strGetFullName();
    ExpectPersonColumns({
        {10, 105, kCircle, 1},
        {10, 106, army3.c_str(), 3},
        {10, 175, kShugun, 0},
        {11, 105, kParamEmptyText, 0},
        {11, 175, kEngun, 3},
        // A standing of -1 shows nothing and has no value.
        {12, 175, kParamEmptyText, -1},
        // The commander of a foreign army: his army's name, but no standing.
        {14, 105, kCircle, 1},
        {14, 106, foreign2.c_str(), 2},
        {14, 175, kParamEmptyText, -1},
        {15, 105, kParamEmptyText, -1},
        {15, 106, kParamEmptyText, -1},
        {15, 175, kParamEmptyText, -1},
    });
    // A row without an officer has no standing.
    ExpectColumn(&SParamPerson::GetListParam, 175, nullptr, kParamEmptyText, -1);
    // By standing: the values by difference, the rows without one last.
    EXPECT_EQ(SortedBy({15, 11, 12, 10}, 175, true), (std::vector<int32_t>{10, 11, 15, 12}));
}

// The unit's soldiers and arm: the name of the arm, the font's two glyphs for an arm of code 9, its
// type; nothing for an arm that does not resolve.
TEST_F(ParamPersonArmyTest, UnitsAndTheirArms)
{
    Arm(4, 9, 3, "\x95\xba\x8a\xed");
    Arm(2, 2, 2, "\x8b\x7c\x95\xba");
    Person(20);
    Person(21);
    Person(22);
    Unit(20, 4, 5000);
    Unit(21, 2, 0);
    Unit(22, 40, 120);
    ExpectPersonColumns({
        {20, 107, "5000", 5000},
        {20, 174, "5000", 5000},
        {20, 108, kGlyphs, 9},
        {20, 169, str::strGetHeikaType(3), 3},
        {21, 107, "0", 0},
        {21, 108, "\x8b\x7c\x95\xba", 2},
        {21, 169, str::strGetHeikaType(2), 2},
        {22, 107, "120", 120},
        {22, 108, kParamEmptyText, -1},
        {22, 169, kParamEmptyText, -1},
    });
    EXPECT_EQ(SortedBy({22, 21, 20}, 107, false), (std::vector<int32_t>{20, 22, 21}));
}

// The sworn brother of a made officer, the officer whose affinity a made officer takes, the sovereign.
TEST_F(ParamPersonArmyTest, RelatedOfficers)
{
    Named(300, "\x92\xa3", "\x94\xf2", "x").Sworn(300);
    Named(301, "\x8a\xd6", "\x89\x48", "y").Sworn(300);
    Person(1000).Sworn(1000);
    Person(1002).Sworn(1000);
    Person(1003).Sworn(1000);
    Person(1005).Sworn(1005);
    Named(40, "\x97\x40", "\x94\xf5", "r").Mibun(kMibunGeneki);
    g_GameData.cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(3))->SetAishou(static_cast<EPerson>(301));
    g_GameData.cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(5))->SetAishou(static_cast<EPerson>(-1));
    AddRealm(1, 1, 1, 40);
    Person(41).Serve(1, 1);
    Rebuild();
    const std::string liu = pcPerson(300)->strGetFullName();
    const std::string guan = pcPerson(301)->strGetFullName();
    const std::string made = pcPerson(1002)->strGetFullName();
    const std::string ruler = pcPerson(40)->strGetFullName();
    ExpectPersonColumns({
        // The eldest of the group; the eldest himself shows the first made officer of his group.
        {301, 109, liu.c_str(), 300},
        {1002, 109, pcPerson(1000)->strGetFullName(), 1000},
        {1000, 109, made.c_str(), 1002},
        {1005, 109, kParamEmptyText, -1},
        {41, 109, kParamEmptyText, -1},
        {1003, 110, guan.c_str(), 301},
        {1005, 110, kParamEmptyText, -1},
        {301, 110, kParamEmptyText, -1},
        {41, 153, ruler.c_str(), 40},
        {301, 153, kParamEmptyText, -1},
    });
    ExpectColumn(&SParamPerson::GetListParam, 153, nullptr, kParamEmptyText, -1);
}

// The sovereign column sorts by each row officer's own reading, not by the shown sovereign's.
TEST_F(ParamPersonArmyTest, SovereignColumnSortsByTheOfficersOwnReading)
{
    AddRealm(1, 1, 1, 40);
    AddRealm(2, 2, 2, 50);
    Named(40, "A", "", "zz");
    Named(50, "B", "", "aa");
    Named(41, "C", "", "bb").Serve(1, 1);
    Named(51, "D", "", "yy").Serve(2, 2);
    Rebuild();
    EXPECT_EQ(SortedBy({51, 41, 40, 50}, 153, true), (std::vector<int32_t>{50, 41, 51, 40}));
    EXPECT_EQ(SortedBy({51, 41, 40, 50}, 153, false), (std::vector<int32_t>{40, 51, 41, 50}));
}

// The courtesy name, or the full name without one; sorted by the courtesy reading either way.
TEST_F(ParamPersonArmyTest, CourtesyNameOrFullName)
{
    Named(60, "\x92\xa3", "\x94\xf2", "b");
    PutText(Person(61).pGetRecord(), S::kAzaName, "\x97\x83\x93\xbf");
    PutText(Person(61).pGetRecord(), S::kAzaRuby, "c");
    PutText(Person(62).pGetRecord(), S::kAzaName, "\x89\x5f");
    PutText(Person(62).pGetRecord(), S::kAzaRuby, "a");
    const std::string full = pcPerson(60)->strGetFullName();
    ExpectPersonColumns({
        {60, 113, full.c_str(), 60},
        {61, 113, "\x97\x83\x93\xbf", 61},
    });
    // Officer 60's empty courtesy reading sorts as a reading of its own.
    EXPECT_EQ(SortedBy({61, 60, 62}, 113, true), (std::vector<int32_t>{60, 62, 61}));
    EXPECT_EQ(SortedBy({61, 60, 62}, 113, false), (std::vector<int32_t>{61, 62, 60}));
}

// The command value in whole points, rounded toward zero; the turns held captive shown, the capture
// turn sorted; the arm types, with the event rule and the achievement rule where they apply.
TEST_F(ParamPersonArmyTest, CommandValueCaptivityAndArmType)
{
    CommandValue(7, 255);
    CommandValue(8, -15);
    CommandValue(9, 9);
    Arm(5, 5, 1, "K");
    Person(70).Put<S::kTactics>(7).Put<S::kHihobaku>(12).Put<S::kHeika>(5);
    Person(71).Put<S::kTactics>(8).Put<S::kHihobaku>(20);
    Person(72).Put<S::kTactics>(9).Put<S::kHihobaku>(-1);
    Person(73).Put<S::kTactics>(150).Put<S::kHihobaku>(0).Put<S::kHeika>(40);
    Person(1300).Put<S::kTactics>(7).Put<S::kHeika>(5);
    g_GameData.SetCurrentTurn(20);
    ExpectPersonColumns({
        {70, 151, "25", 25},
        {71, 151, "-1", -1},
        {72, 151, "0", 0},
        {73, 151, kParamEmptyText, -1},
        {1300, 151, kParamNoneText, -1},
        {70, 152, "8", 12},
        // Captured this very turn.
        {71, 152, "0", 20},
        {72, 152, kParamEmptyText, -1},
        {73, 152, "20", 0},
        {70, 168, str::strGetHeikaType(1), 1},
        {73, 168, kParamEmptyText, -1},
        {1300, 168, kParamNoneText, -1},
        {70, 176, str::strGetHeikaType(1), 1},
        {73, 176, kParamEmptyText, -1},
        {1300, 176, kParamNoneText, -1},
    });
    // Ascending by capture turn puts the longest held first; descending negates the single
    // comparator, so the officers not held come first.
    EXPECT_EQ(SortedBy({72, 71, 70, 73}, 152, true), (std::vector<int32_t>{73, 70, 71, 72}));
    EXPECT_EQ(SortedBy({72, 71, 70, 73}, 152, false), (std::vector<int32_t>{72, 71, 70, 73}));
    // The command value's own descending comparator keeps the rows without a value last.
    EXPECT_EQ(SortedBy({73, 72, 70}, 151, false), (std::vector<int32_t>{70, 72, 73}));

    // In an achievements list an officer not yet met shows nothing in 151 and 168, yet his arm's type
    // in 176.
    OpenAchievementsList();
    ExpectPersonColumns({
        {70, 151, kParamEmptyText, -1},
        {70, 168, kParamEmptyText, -1},
        {70, 176, str::strGetHeikaType(1), 1},
        {1300, 168, kParamNoneText, -1},
    });
}

}  // namespace param_person_army_test
