// The battle set-up editor's rules without its screen: the dice with a fixed time give the same
// set-up twice, the fixed line-up and the dice key's variants, the buttons' steps, a decide refused
// without a main army's first officer or when a main army's force holds no district (nothing written,
// no battle), and the hand-over into the game's first four armies as the battle then reads them.
#include <gtest/gtest.h>

#include <cstring>

#include "edit/edit_test_support.h"
#include "edit/mode/edit_battle_setup.h"
#include "gamedata/game_block.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/stand_in_journal.h"

namespace battle_setup_test {

using SB = SButaiSaveData;
using SG = SGunzeiSaveData;

// Officers 0 to 59 get a record in SetUp, and each leads the unit of the same number. The dice
// test clears exactly these and officer 1350 again to leave no one to draw.
constexpr int32_t kOfficers = 60;
// The realm's first district of force f is district 3 + f (so that district 0 is nobody's).
constexpr int32_t kForces = 4;

// Handed to the dice as a function pointer in place of a clock. A constant return makes a random
// set-up repeatable, and uiOtherTime gives a second, different draw.
uint32_t uiFixedTime() { return 123'457u; }
uint32_t uiOtherTime() { return 98'765u; }

// A small realm that the tests share. Forces 0 to 3 each hold one district, 60 officers each lead
// a unit, and the first four armies stand without a leader. The numbers are chosen so that an
// expected value can be worked out by hand: force f holds district 3 + f, officer p leads unit p
// and has arm p % 3.
class BattleSetupTest : public edit_test::CEditDataTest {
protected:
    void SetUp() override
    {
        CEditDataTest::SetUp();
        for (int32_t f = 0; f < kForces; ++f) {
            // The last number is the force's sovereign. Force 2 gets 42, which the hand-over test
            // reads back because its set-up names no ruler for that force.
            gd_test::SetForce(g_GameData, f, 40 + f);
            gd_test::SetDistrict(g_GameData, 3 + f, f);
        }
        for (int32_t p = 0; p < kOfficers; ++p) {
            // A null record stops the set-up here, and googletest then skips the test body, so no
            // test runs on half a realm.
            SPersonSaveData* r = Officer(p);
            ASSERT_NE(r, nullptr);
            // Gives officers different arms of their own: officer 4 has arm 1, officer 5 and
            // officer 11 have arm 2, officer 12 has arm 0. Tests that expect "the officer's own
            // arm" count on this rule.
            r->Set<SPersonSaveData::kHeika>(p % 3);
            g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(p))->Set<SB::kCommander>(p);
        }
        // Called only for its effect. The hand-over makes officer 1350 the strategist of army 0
        // when the set-up names none, so he has to exist.
        Officer(1350);
        for (uint32_t g = 0; g < 4; ++g) {
            // With every leader at -1, a leader found after the hand-over must have been written
            // by it, and army 3, which gets no officers, must still show -1.
            g_GameData.cGetGunzeiElement()->pGetRecord(g)->Set<SG::kLeader>(-1);
        }
    }
    static CGunzei* Army(int32_t g) { return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)); }
    static CButai* Unit(int32_t b) { return g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(b)); }
    static CForce* Force(int32_t f) { return g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)); }
    static bool bBattleRan()
    {
        // The journal ends at the first null call. A call from any earlier step counts as well, so
        // a test that expects no battle has to clear the journal just before the step it checks.
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::strcmp(call->pszName, "doBattleEnd") == 0) {
                return true;
            }
        }
        return false;
    }
    // A set-up of the two main armies (forces 1 and 2) and one reinforcement of side 0.
    static SEditBattleParam MakeSetup()
    {
        // Several values lie outside their range on purpose, so that the hand-over has something
        // to correct: 900,000 reserves, 45,000 soldiers, a unit with 0 soldiers, arm -1 and level
        // 7. Fields not set here keep the defaults of SEditBattleParam. Armies 0 and 2 are the
        // main ones, army 1 is the reinforcement.
        SEditBattleParam p;
        SEditGunzeiParam& a = p.aGunzei[0];
        a.eForce = static_cast<EForce>(1);
        a.eHisaku = static_cast<EHisaku>(12);
        a.nYobihei = 900'000;
        a.eRuler = static_cast<EPerson>(7);
        a.aePerson[0] = static_cast<EPerson>(10);
        a.anSoldier[0] = 45'000;
        a.aeHeika[0] = static_cast<EHeika>(9);
        a.aePerson[1] = static_cast<EPerson>(11);
        a.anSoldier[1] = 0;
        a.aeHeika[1] = static_cast<EHeika>(-1);
        p.aGunzei[1].aePerson[0] = static_cast<EPerson>(12);
        p.aGunzei[1].anSoldier[0] = 2000;
        SEditGunzeiParam& d = p.aGunzei[2];
        d.eForce = static_cast<EForce>(2);
        d.eHisaku = static_cast<EHisaku>(-1);
        d.nYobihei = 3000;
        d.eStrategist = static_cast<EPerson>(20);
        d.aePerson[0] = static_cast<EPerson>(21);
        d.anSoldier[0] = 4000;
        d.aeHeika[0] = static_cast<EHeika>(3);
        p.nStage = 12;
        p.anUserArmy[0] = 3;
        p.nLevel = 7;
        return p;
    }
};

// Compares the whole struct as raw bytes, so a difference in a field that no test names is noticed
// too.
bool bSame(const SEditBattleParam& a, const SEditBattleParam& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

TEST_F(BattleSetupTest, TheDiceWithAFixedTimeGiveTheSameSetUpTwice)
{
    SEditBattleParam first;
    SEditBattleParam second;
    edit_battle::RandomDataSet(first, &uiFixedTime);
    edit_battle::RandomDataSet(second, &uiFixedTime);
    EXPECT_TRUE(bSame(first, second));
    SEditBattleParam other;
    edit_battle::RandomDataSet(other, &uiOtherTime);
    // Guards against dice that ignore the time they are given, which would pass the comparison
    // above just as well.
    EXPECT_FALSE(bSame(first, other)) << "another time, another set-up";

    for (int32_t army = 0; army < edit_battle::kArmyNum; ++army) {
        const SEditGunzeiParam& a = first.aGunzei[army];
        EXPECT_TRUE(edit_battle::bValidForce(a.eForce)) << army;
        // Fifteen plans can be drawn, in two separate ranges. 20 to 29 lie between them and must
        // not come up.
        EXPECT_TRUE((a.eHisaku >= 10 && a.eHisaku <= 19) || (a.eHisaku >= 30 && a.eHisaku <= 34)) << a.eHisaku;
        EXPECT_EQ(a.nYobihei, 50'000);
        EXPECT_TRUE(edit_battle::bValidPerson(a.eStrategist)) << army;
        for (int32_t s = 0; s < edit_battle::kSlotNum; ++s) {
            if (s < edit_battle::nSlotCount(army)) {
                // Being valid is not enough for a unit: officer 1350 exists in this realm but
                // fails the limit of 900. The strategist above is checked for validity alone.
                EXPECT_TRUE(edit_battle::bValidPerson(a.aePerson[s]) && a.aePerson[s] < 900) << army << " " << s;
                EXPECT_EQ(a.anSoldier[s], 5000);
                // The arm is taken from the drawn officer's record, not drawn for itself. SetUp
                // stored p % 3, so officer 10 must bring arm 1.
                EXPECT_EQ(a.aeHeika[s], a.aePerson[s] % 3);
            } else {
                EXPECT_EQ(a.aePerson[s], -1) << "a reinforcement has four slots";
            }
        }
    }
    // Stages run from 0 to 49, both included; the button test reads the name of stage 49.
    EXPECT_GE(first.nStage, 0);
    EXPECT_LE(first.nStage, 49);
    EXPECT_EQ(first.anUserArmy[0], 0);
    EXPECT_EQ(first.nLevel, 1);

    // Without any valid force or officer the draws give up after their attempts: force 0, officer 0.
    gd_test::EmptyRealm(g_GameData);
    // One pass more than there are officers: i from 0 to 59 clears that officer, and i = 60 is
    // turned into 1350. A zeroed record no longer counts as a valid officer.
    for (int32_t i = 0; i <= kOfficers; ++i) {
        const uint32_t p = i < kOfficers ? static_cast<uint32_t>(i) : 1350u;
        std::memset(g_GameData.cGetPersonElement()->pGetRecord(p)->aby, 0, sizeof(SPersonSaveData));
    }
    SEditBattleParam none;
    // Fills army 2 alone. It is a main army, so slot 5 exists, and it must hold 0 like the
    // strategist. That the call returns at all shows that the draws are limited.
    edit_battle::RandomDataSetGunzei(none, 2, 77);
    EXPECT_EQ(none.aGunzei[2].eForce, 0);
    EXPECT_EQ(none.aGunzei[2].eStrategist, 0);
    EXPECT_EQ(none.aGunzei[2].aePerson[5], 0);
}

TEST_F(BattleSetupTest, TheFixedLineUpAndTheDiceKeysVariants)
{
    SEditBattleParam p;
    // The returned 5 belongs to the pair 10 and 11 checked at the end of this block: the fifth
    // press of the player army button in TheButtonsSteps gives the same pair. The fixed line-up is
    // laid over the random fill, so fields it does not name, such as army 1's reserves, keep the
    // drawn value.
    EXPECT_EQ(edit_battle::nDiceKey(p, 1024u | 512u, 0, &uiFixedTime), 5);
    EXPECT_EQ(p.aGunzei[0].aePerson[0], 60);
    EXPECT_EQ(p.aGunzei[0].aeHeika[0], 9);
    EXPECT_EQ(p.aGunzei[0].anSoldier[5], 5000);
    EXPECT_EQ(p.aGunzei[1].aePerson[3], 367);
    EXPECT_EQ(p.aGunzei[2].aePerson[2], 251);
    EXPECT_EQ(p.aGunzei[2].aeHeika[2], 10);
    EXPECT_EQ(p.aGunzei[2].eStrategist, 903);
    EXPECT_EQ(p.aGunzei[3].anSoldier[1], 6000);
    EXPECT_EQ(p.aGunzei[0].eForce, 0);
    EXPECT_EQ(p.aGunzei[3].eForce, 1);
    EXPECT_EQ(p.aGunzei[0].nYobihei, 5000);
    EXPECT_EQ(p.aGunzei[1].nYobihei, 50'000) << "the random fill's value stays";
    EXPECT_EQ(p.nStage, 27);
    EXPECT_EQ(p.anUserArmy[0], 10);
    EXPECT_EQ(p.anUserArmy[1], 11);

    SEditBattleParam q;
    // This variant hands the given state 3 back unchanged. It also empties army 1, force and
    // officers alike, although the random fill had just filled it.
    EXPECT_EQ(edit_battle::nDiceKey(q, 2048u | 512u, 3, &uiFixedTime), 3);
    EXPECT_EQ(q.aGunzei[0].anSoldier[4], 1000);
    EXPECT_EQ(q.aGunzei[0].nYobihei, 800'000);
    EXPECT_EQ(q.aGunzei[1].eForce, -1);
    EXPECT_EQ(q.aGunzei[1].aePerson[0], -1);
    EXPECT_EQ(q.aGunzei[0].eHisaku, 15);
    EXPECT_EQ(q.aGunzei[2].eHisaku, -1);
    EXPECT_EQ(q.nStage, 39);

    SEditBattleParam r;
    const SEditBattleParam before = r;
    // Without the bit 512 of the calls above there is no random fill, and only the two main
    // armies' rulers change.
    edit_battle::nDiceKey(r, 1024u | 32u, 0, &uiFixedTime);
    EXPECT_EQ(r.aGunzei[0].eRuler, 417);
    EXPECT_EQ(r.aGunzei[2].eRuler, 235);
    // Once the two rulers are put back, a single byte comparison proves that nothing else was
    // touched.
    r.aGunzei[0].eRuler = before.aGunzei[0].eRuler;
    r.aGunzei[2].eRuler = before.aGunzei[2].eRuler;
    EXPECT_TRUE(bSame(r, before)) << "no random fill";
}

TEST_F(BattleSetupTest, TheButtonsSteps)
{
    SEditBattleParam p;
    // The player armies step through seven states and come back.
    const int32_t armies[7][2] = {{1, -1}, {0, 1}, {10, -1}, {11, -1}, {10, 11}, {-1, -1}, {0, -1}};
    // The caller keeps the state and passes it in again with each press. The step comes before the
    // display, so the first press from 0 already shows {1, -1}, and the pair for state 0 stands
    // last in the table.
    int32_t counter = 0;
    for (const auto& expected : armies) {
        counter = edit_battle::nStepUserArmy(p, counter);
        EXPECT_EQ(p.anUserArmy[0], expected[0]) << counter;
        EXPECT_EQ(p.anUserArmy[1], expected[1]) << counter;
    }
    EXPECT_EQ(counter, 0);
    // The expected names are written as escaped bytes, so the comparison does not depend on the
    // encoding of this source file.
    EXPECT_STREQ(edit_battle::strUserArmy(0), "\x90\x4e\x8d\x55\x8e\xe5\x8c\x52");
    EXPECT_STREQ(edit_battle::strUserArmy(6), "\x8a\xcf\x90\xed\x90\xdd\x92\xe8");

    // The levels go round 0, 1, 2 and back to 0. A value outside the range, such as -1 or 9,
    // starts again at 0.
    const int32_t levels[][2] = {{-1, 0}, {0, 1}, {1, 2}, {2, 0}, {9, 0}};
    for (const auto& l : levels) {
        EXPECT_EQ(edit_battle::nNextLevel(l[0]), l[1]) << l[0];
    }
    // The same round as the levels, but a value outside the range goes to 2 here, not to 0.
    const int32_t modes[][2] = {{0, 1}, {1, 2}, {2, 0}, {-1, 2}, {5, 2}};
    for (const auto& m : modes) {
        EXPECT_EQ(edit_battle::nNextOpeMode(m[0]), m[1]) << m[0];
    }

    // A chosen officer brings 5,000 soldiers to an empty slot and his own arm, unless a siege arm stands.
    p.aGunzei[0].aeHeika[0] = static_cast<EHeika>(3);
    // Officer 4's own arm is 4 % 3 = 1, so the 3 that is still there afterwards shows that the
    // slot's arm won.
    edit_battle::SetUnitPerson(p, 0, 0, static_cast<EPerson>(4));
    EXPECT_EQ(p.aGunzei[0].anSoldier[0], 5000);
    EXPECT_EQ(p.aGunzei[0].aeHeika[0], 3) << "the ram stays";
    p.aGunzei[0].aeHeika[1] = static_cast<EHeika>(0);
    p.aGunzei[0].anSoldier[1] = 7000;
    // Officer 5's own arm is 5 % 3 = 2 and replaces arm 0. The slot already has 7000 soldiers, so
    // the 5000 for an empty slot are not used.
    edit_battle::SetUnitPerson(p, 0, 1, static_cast<EPerson>(5));
    EXPECT_EQ(p.aGunzei[0].aeHeika[1], 2) << "a spear arm takes the officer's own";
    EXPECT_EQ(p.aGunzei[0].anSoldier[1], 7000);

    // Six entries are the most this test asks for. Each call writes from index 0 and returns how
    // many entries count; after the second call only the first three do.
    int32_t offered[6] = {};
    EXPECT_EQ(edit_battle::nOfferedHeika(1, offered), 6);
    EXPECT_EQ(offered[3], 10);
    EXPECT_EQ(edit_battle::nOfferedHeika(13, offered), 3);
    EXPECT_EQ(offered[0], 13);
    // An arm without a name gives an empty string, not a null pointer, which EXPECT_STREQ would
    // tell apart.
    EXPECT_STREQ(edit_battle::strHeikaName(18), "");
    EXPECT_STREQ(edit_battle::strStageName(49), "\x91\xce\x90\xed\x94\xaa\x90\x77");

    // Defaults only while army 0 has no force.
    SEditBattleParam d;
    edit_battle::DefaultDataSet(d);
    EXPECT_EQ(d.aGunzei[0].aePerson[0], 0);
    EXPECT_EQ(d.aGunzei[2].aePerson[0], 1);
    EXPECT_EQ(d.aGunzei[2].aeHeika[0], 1);
    EXPECT_EQ(d.aGunzei[2].eForce, 1);
    EXPECT_EQ(d.nLevel, 1);
    // A mark to recognise the second call by. The first call gave army 0 a force, so the second
    // must leave the 1 alone.
    d.aGunzei[0].nYobihei = 1;
    edit_battle::DefaultDataSet(d);
    EXPECT_EQ(d.aGunzei[0].nYobihei, 1);
}

TEST_F(BattleSetupTest, ADecideWithoutACommanderOrWithoutADistrictWritesNothing)
{
    // bDistrict tells which of the two conditions a case breaks: true removes the first officer
    // and leaves the district, false takes the district away and leaves the officer.
    struct SCase {
        const char* pszName;
        int32_t nArmy;
        bool bDistrict;
        edit_battle::EHandOver eExpected;
    };
    const SCase cases[] = {
        {"army 0 without its first officer", 0, true, edit_battle::HANDOVER_NO_COMMANDER},
        {"army 2 without its first officer", 2, true, edit_battle::HANDOVER_NO_COMMANDER},
        {"army 0's force holds no district", 0, false, edit_battle::HANDOVER_NO_DISTRICT},
        {"army 2's force holds no district", 2, false, edit_battle::HANDOVER_NO_DISTRICT},
    };
    for (const SCase& c : cases) {
        SEditBattleParam p = MakeSetup();
        if (c.bDistrict) {
            p.aGunzei[c.nArmy].aePerson[0] = static_cast<EPerson>(-1);
        } else {
            // Army 0 fights for force 1 and army 2 for force 2, so this frees district 4 or
            // district 5, the only one that force holds.
            gd_test::SetDistrict(g_GameData, 3 + p.aGunzei[c.nArmy].eForce, -1);
        }
        // Copies of the four army records and of the game block, taken after the case is prepared,
        // so that the comparison below sees only what eHandOver writes.
        SG armies[4];
        for (uint32_t g = 0; g < 4; ++g) {
            armies[g] = *g_GameData.cGetGunzeiElement()->pGetRecord(g);
        }
        const SGameBlock block = *g_GameData.pGetGameBlock();
        // Must come before the hand-over: bBattleRan searches the whole journal.
        g_StandInJournal.Clear();
        EXPECT_EQ(edit_battle::eHandOver(p, 1), c.eExpected) << c.pszName;
        for (uint32_t g = 0; g < 4; ++g) {
            EXPECT_EQ(std::memcmp(g_GameData.cGetGunzeiElement()->pGetRecord(g), &armies[g], sizeof(SG)), 0) << c.pszName;
        }
        EXPECT_EQ(std::memcmp(g_GameData.pGetGameBlock(), &block, sizeof(block)), 0) << c.pszName;
        EXPECT_FALSE(bBattleRan()) << c.pszName;
        // Gives the district back, because all cases run on the same realm. In the officer cases
        // the force still holds it and this changes nothing.
        gd_test::SetDistrict(g_GameData, 3 + p.aGunzei[c.nArmy].eForce, p.aGunzei[c.nArmy].eForce);
    }
}

TEST_F(BattleSetupTest, TheHandOverWritesTheFirstFourArmies)
{
    // Old values that the hand-over must replace: the points rise to the maximum, the plan in slot
    // 1 becomes -1 although the set-up names only one plan, and unit 11 drops from 999 soldiers to
    // 1.
    Force(1)->SetHisakuPoint(500);
    Force(2)->SetHisaku(1, static_cast<EHisaku>(4));
    Unit(11)->SetHeiryoku(999);
    // An ASSERT, since all checks below read what a started hand-over has written.
    ASSERT_EQ(edit_battle::eHandOver(MakeSetup(), 1), edit_battle::HANDOVER_STARTED);
    EXPECT_TRUE(bBattleRan());

    // Commanders, districts, cities and the handle flag.
    const int32_t leaders[4] = {10, 12, 21, -1};
    // District 3 + f for the army's force: 4 for force 1 and 5 for force 2. Army 1 names no force
    // and lands in district 3, that of force 0. Army 3 has no leader and gets none.
    const int32_t districts[4] = {4, 3, 5, -1};
    for (int32_t g = 0; g < 4; ++g) {
        EXPECT_EQ(Army(g)->eGetLeader(), leaders[g]) << g;
        EXPECT_EQ(Army(g)->eGetDistrict(), districts[g]) << g;
        EXPECT_EQ(Army(g)->eGetCity(), 0) << g;
    }
    EXPECT_EQ(Army(0)->nGetBattleStart(), 1);
    EXPECT_EQ(Army(2)->nGetBattleStart(), 0);
    // Officers move into their army's district along with it; the strategists are checked for the
    // same further down.
    EXPECT_EQ(pcPerson(10)->eGetDistrict(), 4);
    EXPECT_EQ(pcPerson(21)->eGetDistrict(), 5);
    // Units: soldiers clamped to 30,000, none as 1; the arm clamped or the officer's own; 100.
    EXPECT_EQ(Army(0)->eGetButai(0), 10);
    EXPECT_EQ(Army(0)->eGetButai(1), 11);
    EXPECT_EQ(Army(1)->eGetButai(0), 12);
    EXPECT_EQ(Army(2)->eGetButai(0), 21);
    EXPECT_EQ(Unit(10)->nGetHeiryoku(), 30'000);
    EXPECT_EQ(Unit(10)->eGetHeika(), 9);
    EXPECT_EQ(Unit(11)->nGetHeiryoku(), 1);
    // The set-up asked for arm -1, so officer 11's own arm 11 % 3 = 2 is used.
    EXPECT_EQ(Unit(11)->eGetHeika(), 11 % 3);
    EXPECT_EQ(Unit(12)->eGetHeika(), 0);
    EXPECT_EQ(Unit(21)->eGetHeika(), 3);
    EXPECT_EQ(Unit(10)->pGetRecord()->nGet<SB::kPercent>(), 100);
    // Reserves clamped, strategists (the default for army 0), the game level, rulers, plans and points.
    EXPECT_EQ(Army(0)->nGetYobihei(), 800'000);
    EXPECT_EQ(Army(2)->nGetYobihei(), 3000);
    EXPECT_EQ(Army(0)->eGetStrategist(), 1350);
    EXPECT_EQ(Army(2)->eGetStrategist(), 20);
    EXPECT_EQ(pcPerson(1350)->eGetDistrict(), 4);
    EXPECT_EQ(pcPerson(20)->eGetDistrict(), 5);
    EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>(), 0) << "level 7 counts as 0";
    // Force 1 takes the ruler named in the set-up. Army 2 names none, so force 2 keeps the
    // sovereign 40 + 2 from SetUp.
    EXPECT_EQ(Force(1)->eGetSovereign(), 7);
    EXPECT_EQ(Force(2)->eGetSovereign(), 42);
    EXPECT_EQ(Force(1)->eGetHisaku(0), 12);
    EXPECT_EQ(Force(2)->eGetHisaku(0), -1);
    EXPECT_EQ(Force(2)->eGetHisaku(1), -1);
    EXPECT_EQ(Force(1)->nGetHisakuPoint(), CForce::kHisakuPointMax);
    EXPECT_EQ(Force(2)->nGetHisakuPoint(), CForce::kHisakuPointMax);
}

}  // namespace battle_setup_test
