// The force columns of diplomacy, requests and aims over a realm laid out in memory: which second side
// each column is computed against (the reference force, else the player's force; the player's force
// only; the reference force or city only), friendship 100 under the second side's plan 7, the request
// states, the request and aim columns with their orders, the relation term, the envoy's travel time
// and the captives; the reference force kept after the screen that set it.
#include <gtest/gtest.h>

#include <vector>

#include "params/catalogue_fixture.h"
#include "params/param_force.h"
#include "shell/zero_nin_mode.h"

namespace param_force_diplomacy_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;

constexpr char kMutual[] = "\x91\x8a\x8c\xdd";        // "相互"
constexpr char kAsked[] = "\x88\xcb\x97\x8a\x92\x86";  // "依頼中"
constexpr char kTaken[] = "\x90\xbf\x95\x89\x92\x86";  // "請負中"
constexpr char kAlliance[] = "\x93\xaf\x96\xbf";      // "同盟"
constexpr char kTruce[] = "\x92\xe2\x90\xed";         // "停戦"

// Force 0, the player's, of sovereign 10 in city 0; force 1 of sovereign 20 in city 4; force 2 of
// sovereign 30 in city 6; force 3 of sovereign 40 in city 8. Force 1 is allied with force 0 for 12
// months (truce 5), force 2 in truce with it for 5.
class ParamForceDiplomacyTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        AddRealm(0, 0, 0, 10, true);
        Named(10, "Liu", "Bei", "ryuubi");
        AddRealm(1, 1, 4, 20);
        Named(20, "Cao", "Cao", "sousou");
        AddRealm(2, 2, 6, 30);
        Named(30, "Sun", "Quan", "sonken");
        AddRealm(3, 3, 8, 40);
        Named(40, "Ma", "Teng", "batou");
        pcForce(1)->SetFriendship(0, 40);
        pcForce(1)->SetFriendship(2, 70);
        pcForce(2)->SetFriendship(0, 25);
        pcForce(1)->SetAliance(0, 12);
        pcForce(1)->SetNoWarfare(0, 5);
        pcForce(2)->SetNoWarfare(0, 5);
        Rebuild();
    }
    void TearDown() override
    {
        SetZeroNinMode(false);
        CCatalogueTest::TearDown();
    }
    static std::vector<int32_t> SortedForces(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        return Sorted(ForceRows(numbers), &SParamForce::GetListParam, column, ascending, &SParamForce::i_index);
    }
};

TEST_F(ParamForceDiplomacyTest, EachColumnsSecondSide)
{
    // Without a reference force: the player's force is the second side of columns 19 to 21 and 27,
    // and the listed player's force shows no friendship toward itself.
    ExpectForceColumns({
        {1, 19, "40", 40},            {2, 19, "25", 25},           {0, 19, kParamEmptyText, -1},
        {1, 20, "12", 12},            {2, 20, "0", 0},             {1, 21, "5", 5},
        // The reference force and city only: nothing without them.
        {1, 65, kParamEmptyText, -1}, {1, 67, "-1", -1},           {1, 64, "-1", -1},
    });
    // With a reference force it is the second side; the relation columns keep the player's force.
    SParamForce::pcForce = pcForce(2);
    ExpectForceColumns({
        {1, 19, "70", 70},            {2, 19, kParamEmptyText, -1}, {1, 20, "0", 0},
        {1, 62, kAlliance, 12},       {1, 63, "12", 12},            {2, 62, kTruce, 5}, {2, 63, "5", 5},
        {3, 62, kParamEmptyText, -1}, {3, 63, kParamEmptyText, -1},
    });
    // Without either (no force is the player's, or no-player mode): nothing.
    SParamForce::pcForce = nullptr;
    for (bool zeroNin : {false, true}) {
        SetZeroNinMode(zeroNin);
        pcForce(0)->SetPlayers(zeroNin);
        ExpectForceColumns({
            {1, 19, kParamEmptyText, -1}, {1, 20, "-1", -1},          {1, 21, "-1", -1},
            {1, 27, kParamEmptyText, -1}, {1, 62, kParamEmptyText, -1}, {1, 63, kParamEmptyText, -1},
        });
    }
    ExpectColumn(&SParamForce::GetListParam, 62, nullptr, kParamEmptyText, -1);
}

// The second side's effective plan 7 makes every force's friendship toward it 100.
TEST_F(ParamForceDiplomacyTest, FriendshipUnderPlanSeven)
{
    pcForce(0)->SetHisakuActive(static_cast<EHisaku>(7));
    ExpectForceColumns({{1, 19, "100", 100}, {2, 19, "100", 100}});
    SParamForce::pcForce = pcForce(2);
    ExpectForceColumns({{1, 19, "70", 70}});
}

TEST_F(ParamForceDiplomacyTest, RequestStates)
{
    // Force 1 works for force 0 and force 0 for force 1; force 2 works for force 0.
    pcForce(1)->SetMissionClient(static_cast<EForce>(0));
    pcForce(0)->SetMissionClient(static_cast<EForce>(1));
    pcForce(2)->SetMissionClient(static_cast<EForce>(0));
    ExpectForceColumns({{1, 27, kMutual, 3}, {2, 27, kAsked, 2}, {3, 27, kParamEmptyText, -1}});
    EXPECT_EQ(SortedForces({3, 1, 2}, 27, true), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(SortedForces({3, 1, 2}, 27, false), (std::vector<int32_t>{3, 1, 2}));
    // Seen from force 3, whose request force 1 works on.
    pcForce(3)->SetMissionClient(static_cast<EForce>(1));
    SParamForce::pcForce = pcForce(3);
    ExpectForceColumns({{1, 27, kTaken, 1}, {0, 27, kParamEmptyText, -1}});
}

TEST_F(ParamForceDiplomacyTest, RequestAndAimColumns)
{
    CityName(7, "Ye", "gyou");
    CityName(9, "Wan", "en");
    CForce* f1 = pcForce(1);
    f1->SetMissionClient(static_cast<EForce>(0));
    f1->SetMissionCity(static_cast<ECity>(7));
    f1->SetMissionCounter(3);
    f1->SetAiming(1);
    f1->SetAimingForce(static_cast<EForce>(2));
    f1->SetDiplomaPermissionTurn(4);
    f1->SetExpireTurn(3);
    CForce* f2 = pcForce(2);
    f2->SetMissionClient(static_cast<EForce>(3));
    f2->SetMissionCity(static_cast<ECity>(9));
    f2->SetAimingForce(static_cast<EForce>(0));
    pcForce(3)->SetMissionCity(static_cast<ECity>(42));
    g_GameData.cGetForceElement()->pGetRecord2(3)->Set<SForceSaveData2::kAiming>(5);
    ExpectForceColumns({
        {1, 22, "LiuBei", 0},          {1, 23, "Ye", 7},             {1, 24, "Ye", 7},
        {1, 25, kParamEmptyText, 0},   {1, 26, "3", 3},              {1, 28, kParamEmptyText, 0},
        {1, 29, "\x90\xa8\x97\xcd\x91\xc5\x93\x7c", 1},               {1, 30, "SunQuan", 2},
        {1, 31, kParamEmptyText, -1},  {1, 33, "4", 4},              {1, 37, "3\x83\x4a\x8c\x8e", 3},
        // Nothing named: the empty text and -1; a term of 0; an aim past the named ones (a text of its
        // own, so compared by its bytes).
        {3, 22, kParamEmptyText, -1},  {3, 23, kParamEmptyText, -1}, {3, 26, kParamEmptyText, -1},
        {3, 29, "", 5},   {3, 30, kParamEmptyText, -1}, {3, 37, kParamEmptyText, 0},
    });
    // Reading orders, rows without the record last both ways: clients batou before ryuubi; target
    // cities en before gyou; aim targets ryuubi before sonken.
    EXPECT_EQ(SortedForces({3, 1, 2}, 22, true), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(SortedForces({3, 1, 2}, 22, false), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(SortedForces({3, 1, 2}, 23, true), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(SortedForces({3, 2, 1}, 24, false), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(SortedForces({3, 1, 2}, 30, true), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(SortedForces({3, 1, 2}, 30, false), (std::vector<int32_t>{1, 2, 3}));
    // A term of 0 last both ways; column 31 keeps the rows; column 25 puts every first row after the
    // second.
    EXPECT_EQ(SortedForces({3, 1}, 26, true), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(SortedForces({3, 1}, 26, false), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(SortedForces({3, 1, 2}, 31, true), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(SortedForces({3, 1, 2}, 31, false), (std::vector<int32_t>{3, 1, 2}));
    CSelData a(pcForce(1));
    CSelData b(pcForce(2));
    EXPECT_EQ(SParamForce::less_missiontarget_defence_acend(&a, &b), 1);
    EXPECT_EQ(SParamForce::less_missiontarget_defence_decend(&b, &a), 1);
}

// From the reference city the envoy travels to the ruler's city: cost 7 at 3 a turn is 3 turns.
TEST_F(ParamForceDiplomacyTest, EnvoyTravelTime)
{
    SetParam(48, 3);
    pcCity(4)->GetCityDistanceData().anCost[9] = 7;
    SParamForce::pcCity = pcCity(9);
    ExpectForceColumns({{1, 64, "3", 3}});
    // A ruler in no city: none.
    Person(20).Location(2048);
    ExpectForceColumns({{1, 64, "-1", -1}});
}

// The rulers' affinity and the reference force's officers held in the listed force's cities; the
// reference force stays set after the screen that set it, so a later list still uses it.
TEST_F(ParamForceDiplomacyTest, AffinityAndCaptivesAgainstTheReferenceForce)
{
    Person(10).Affinity(0);
    Person(20).Affinity(3);
    Person(12).Mibun(kMibunHoryo).District(0).Location(4);
    Person(13).Mibun(kMibunHoryo).District(0).Location(4);
    Person(31).Mibun(kMibunHoryo).District(2).Location(4);
    Rebuild();
    SParamForce::pcForce = pcForce(0);
    ExpectForceColumns({
        {1, 65, "\x97\x44\x97\xc7", 1}, {1, 67, "2", 2}, {2, 67, "0", 0},
    });
    SParamForce::pcForce = pcForce(2);
    ExpectForceColumns({{1, 67, "1", 1}});
    // The screen closes; nothing clears the reference force.
    ExpectForceColumns({{1, 67, "1", 1}, {1, 19, "70", 70}});
}

}  // namespace param_force_diplomacy_test
