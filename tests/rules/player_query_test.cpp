// Player-force queries: the player's force, district, sovereign and his city (with the no-player
// mode), which force is asked whether two are enemies, where an officer counts as staying, the
// scenario's event protection and the ability a technology's next level demands.
#include <gtest/gtest.h>

#include <cstdint>

#include "gamedata/game_data.h"
#include "realm_fixture.h"
#include "rules/quorfunc.h"
#include "shell/zero_nin_mode.h"
#include "support/realm_ids.h"

namespace {

using realm_test::kNone;


// Builds small realms record by record and asks the player queries about them. A test places
// forces, districts and officers through the base fixture, then compares the number form of a
// query with its pointer form where both exist. The helpers here write what the base fixture is
// not used for: an officer inside an action unit, the emperor's number and the event mode in the
// game block. The no-player mode is switched through a call of its own, so the fixture has to end
// it after each test.
class PlayerQueryTest : public realm_test::CRealmTest {
protected:
    void TearDown() override {
        // Runs even after a failed assertion, so a test that turned the mode on cannot hand it to
        // the next one.
        SetZeroNinMode(false);
        CRealmTest::TearDown();
    }
    // Officer p stands in action unit u, whose city is c.
    void InUnit(int32_t p, int32_t u, int32_t c) {
        SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        unit->Set<SActionUnitSaveData::kCommand>(0);
        unit->Set<SActionUnitSaveData::kCity>(c);
        unit->SetAt<SActionUnitSaveData::kPerson>(0, p);
        // The link is written on both sides: slot 0 of the unit names the officer, and his
        // location code names the unit. Unit 12 becomes kLocationActionUnitFirst + 12.
        Person(p).Location(CPerson::kLocationActionUnitFirst + u);
    }
    // The query finds the emperor through this signed field of the game block, not through
    // anything in the officer's own record.
    void SetEmperor(int32_t p) { g_GameData.pGetGameBlock()->Set<RawSignedBits(260, 31, 20)>(p); }
    // The field is two bits wide, so it holds modes 0 to 3. Mode 1 is the one that ends the event
    // protection.
    void SetHistoryEventMode(int32_t mode) { g_GameData.pGetGameBlock()->Set<RawBits(4, 25, 24)>(mode); }
};

TEST_F(PlayerQueryTest, PlayersForceDistrictSovereignAndHisCity) {
    AddRealm(0, 0, 0, 10);
    // The player's force 3 has two districts; only the one its sovereign rules is the player's own.
    AddRealm(3, 3, 5, 30, true);
    // District 4 belongs to force 3 as well, but officer 31 rules it, not the sovereign 30, so it
    // must not be the answer.
    AddDistrict(4, 3, 31);
    AddCity(6, 4, 31);
    Officer(31, 4, 6);
    // A later force with the player flag does not count: the first one does.
    AddRealm(7, 7, 9, 70, true);
    InUnit(30, 12, 8);  // the sovereign is away with an action unit working for city 8
    Rebuild();

    // Force 3 is the first with the flag, its sovereign is 30, and he is in unit 12, which works
    // for city 8. Hence the city is 8 and not 5, the city his realm was set up with.
    EXPECT_EQ(quorfunc::eGetUserForce(), 3);
    EXPECT_EQ(quorfunc::pGetUserForce(), pcForce(3));
    EXPECT_EQ(quorfunc::eGetUserDistrict(), 3);
    EXPECT_EQ(quorfunc::pGetUserDistrict(), pcDistrict(3));
    EXPECT_EQ(quorfunc::eGetUserSovereign(), 30);
    EXPECT_EQ(quorfunc::pGetUserSovereign(), pcPerson(30));
    EXPECT_EQ(quorfunc::eGetUserSovereignCity(), 8);
    EXPECT_EQ(quorfunc::pGetUserSovereignCity(), pcCity(8));

    // In the no-player mode the computer runs force 3 although its record keeps the flag; its
    // district still answers as the player's.
    SetZeroNinMode(true);
    // The sovereign and his city turn to none together with the force. The district does not, so
    // its answer cannot be used to tell whether there is a player.
    EXPECT_EQ(quorfunc::eGetUserForce(), kNone);
    EXPECT_EQ(quorfunc::pGetUserForce(), nullptr);
    EXPECT_EQ(quorfunc::eGetUserSovereign(), kNone);
    EXPECT_EQ(quorfunc::pGetUserSovereign(), nullptr);
    EXPECT_EQ(quorfunc::eGetUserSovereignCity(), kNone);
    EXPECT_EQ(quorfunc::pGetUserSovereignCity(), nullptr);
    EXPECT_EQ(quorfunc::eGetUserDistrict(), 3);
}

TEST_F(PlayerQueryTest, WithoutAPlayerEverythingIsNone) {
    AddRealm(0, 0, 0, 10);
    AddRealm(1, 1, 1, 11);
    Rebuild();
    EXPECT_EQ(quorfunc::eGetUserForce(), kNone);
    EXPECT_EQ(quorfunc::pGetUserForce(), nullptr);
    EXPECT_EQ(quorfunc::eGetUserDistrict(), kNone);
    EXPECT_EQ(quorfunc::pGetUserDistrict(), nullptr);
    EXPECT_EQ(quorfunc::eGetUserSovereign(), kNone);
    EXPECT_EQ(quorfunc::eGetUserSovereignCity(), kNone);
}

TEST_F(PlayerQueryTest, PlayerSovereignOutOfAnyCityHasNoCity) {
    // The sovereign himself is still found; only the last step, from his location to a city, comes
    // to nothing.
    AddRealm(2, 2, 2, 20, true);
    Person(20).Location(kNone);
    Rebuild();
    EXPECT_EQ(quorfunc::eGetUserSovereign(), 20);
    EXPECT_EQ(quorfunc::eGetUserSovereignCity(), kNone);
    EXPECT_EQ(quorfunc::pGetUserSovereignCity(), nullptr);
}

// The answer depends on the order of the arguments. The first force's record decides, and the
// second force is asked only when the first does not exist.
TEST_F(PlayerQueryTest, EnemyTestAsksTheFirstExistingForce) {
    AddRealm(0, 0, 0, 10);
    AddRealm(1, 1, 1, 11);
    // Force 0 keeps an alliance with 1 and with the missing force 9; force 1 keeps none.
    pcForce(0)->SetAliance(1, 12);
    pcForce(0)->SetAliance(9, 12);
    struct SCase {
        int32_t a, b;
        bool enemy;
        const char* what;
    };
    // For {9, 1} force 9 has no record, so force 1 is asked about 9, keeps no alliance and the
    // answer is enemy. For {9, 8} there is nobody to ask, and the answer is no enemy.
    const SCase cases[] = {
        {0, 1, false, "force 0 is asked and keeps its alliance"},
        {1, 0, true, "force 1 is asked and keeps nothing"},
        {9, 0, false, "missing first force: force 0 is asked about 9"},
        {9, 1, true, "missing first force: force 1 is asked about 9"},
        {-1, 1, true, "no first force at all: force 1 is asked"},
        {9, 8, false, "both missing"},
        {0, 0, false, "a force is never its own enemy"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(quorfunc::IsEnemy(F(c.a), F(c.b)), c.enemy) << c.what;
    }
}

TEST_F(PlayerQueryTest, CityOfAllegianceByStatusAndPlace) {
    AddRealm(0, 0, 0, 10);
    Rebuild();
    Officer(20, 0, 4);
    Officer(21, 0, 6).Mibun(kMibunHoryo);
    Officer(22, 0, 7).Dead();
    Officer(23, 0, 8).Mibun(kMibunOutOfPlay);
    Person(24).Mibun(kMibunZaiya).Location(2);
    // Officer 25 is first put in city 0 and then moved into unit 40, so an answer of 0 would mean
    // that his old place was read.
    Officer(25, 0, 0);
    InUnit(25, 40, 9);
    Officer(26, 0, CPerson::kLocationForeignerCityFirst + 3);
    Officer(27, 0, CPerson::kLocationForeignerCityFirst + 3).Dead();
    struct SCase {
        int32_t person, city, foreignCity;
        const char* what;
    };
    // Both queries are put to each officer, and at most one may name a place: whoever counts in a
    // foreign city has kNone as his city.
    const SCase cases[] = {
        {20, 4, kNone, "serving in his city"},
        {21, 6, kNone, "a prisoner counts where he is held"},
        {22, kNone, kNone, "the dead count nowhere"},
        {23, kNone, kNone, "out of play counts nowhere"},
        {24, 2, kNone, "a free officer counts where he stands"},
        {25, 9, kNone, "in an action unit: the unit's city"},
        {26, kNone, 3, "in a foreign city"},
        {27, kNone, kNone, "dead in a foreign city"},
        {1500, kNone, kNone, "no such officer"},
        {-1, kNone, kNone, "no officer"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(quorfunc::eGetPersonShozokuCity(P(c.person)), c.city) << c.what;
        EXPECT_EQ(quorfunc::eGetPersonShozokuForeignerCity(P(c.person)), c.foreignCity) << c.what;
    }
}

TEST_F(PlayerQueryTest, EmperorsCityDespiteHisOutOfPlayStatus) {
    // The same status gives kNone for officer 23 in the general query. The emperor's query has to
    // pass over it, yet death still leaves him without a city.
    Person(50).Mibun(kMibunOutOfPlay).Location(12);
    EXPECT_EQ(quorfunc::eGetEmperorShozokuCity(), kNone) << "no emperor named";
    SetEmperor(50);
    EXPECT_EQ(quorfunc::eGetEmperorShozokuCity(), 12);
    Person(50).Dead();
    EXPECT_EQ(quorfunc::eGetEmperorShozokuCity(), kNone);
}

TEST_F(PlayerQueryTest, EventProtectionTable) {
    struct SCase {
        int32_t person, force;
        bool kept;
        const char* what;
    };
    // An entry ties one officer to two forces, and either force is enough: 405 is kept for 1 and 6
    // but not for 2.
    const SCase cases[] = {
        {405, 1, true, "second force of an entry"},
        {405, 6, true, "first force of an entry"},
        {405, 2, false, "another force"},
        {196, 0, true, "second force differs from the first"},
        {196, 1, true, "first force"},
        {237, 8, true, "second force 8"},
        {237, 1, false, "neither force"},
        {437, 30, true, "first force 30"},
        {437, 5, true, "second force 5"},
        {194, 1, true, "the first entry"},
        {417, 4, true, "the last entry"},
        {417, 29, false, "the last entry, another force"},
        {1, 1, false, "not in the table"},
        {-1, 3, true, "no officer"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(quorfunc::IsEventProtectPerson(P(c.person), F(c.force)), c.kept) << c.what;
    }
    for (int32_t mode : {2, 3}) {
        SetHistoryEventMode(mode);
        EXPECT_TRUE(quorfunc::IsEventProtectPerson(P(405), F(6))) << "mode " << mode;
    }
    // Historical events switched off: nobody is kept, not even "no officer".
    SetHistoryEventMode(1);
    // The same cases run again, so those that were true before, among them officer -1, show that
    // the mode is tested ahead of the officer and the table.
    for (const SCase& c : cases) {
        EXPECT_FALSE(quorfunc::IsEventProtectPerson(P(c.person), F(c.force))) << c.what;
    }
}

TEST_F(PlayerQueryTest, NextTechnologyLevelDemand) {
    CTechnologyElement* table = g_GameData.cGetTechnologyElement();
    table->Bind();
    STechnologySaveData* record = table->pGetRecord(4);
    record->Set<STechnologySaveData::kNumber>(4);
    record->SetAt<STechnologySaveData::kParamVal>(0, 40);
    // A decoy: the demand starts from value 0, so reading value 1 would give 91 instead of 41 at
    // base level 0.
    record->SetAt<STechnologySaveData::kParamVal>(1, 90);
    const CTechnology* tech = table->pcGetTechnology(static_cast<ETechnology>(4));
    ASSERT_NE(tech, nullptr);
    // Parameters 314 and 320 border the five in use. Their large values make a lookup that is one
    // off stand out, as 1040 or 2040.
    SetParam(314, 1000);
    SetParam(315, 1);
    SetParam(316, 2);
    SetParam(317, 3);
    SetParam(318, 4);
    SetParam(319, 5);
    SetParam(320, 2000);
    CForce* force = AddForce(0, 10);
    struct SCase {
        int32_t baseLevel, demand;
    };
    // Base level b studies level b + 1: levels 1..5 add parameters 315..319.
    const SCase cases[] = {{0, 41}, {1, 42}, {2, 43}, {3, 44}, {4, 45}, {5, 40}};
    for (const SCase& c : cases) {
        force->SetTechnologyLevel(4, c.baseLevel);
        EXPECT_EQ(quorfunc::nGetNecessaryParam(tech, force), c.demand) << "base level " << c.baseLevel;
    }
    // Another technology's level does not count.
    force->SetTechnologyLevel(4, 0);
    // Were technology 5 read by mistake, its level 3 would give 44.
    force->SetTechnologyLevel(5, 3);
    EXPECT_EQ(quorfunc::nGetNecessaryParam(tech, force), 41);
    EXPECT_EQ(quorfunc::nGetNecessaryParam(nullptr, force), 0);
    EXPECT_EQ(quorfunc::nGetNecessaryParam(tech, nullptr), 0);
}

}  // namespace
