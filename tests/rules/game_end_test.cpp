// Emptying a city (prisoners, officers, troops, district, unfinished buildings, the slot bound),
// emptying a list of cities, and the end of the game over a table of realm states.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "realm_check.h"
#include "realm_fixture.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_game_end.h"
#include "shell/game_system.h"
#include "shell/shell_services.h"
#include "sound/sound_manager.h"
#include "support/test_sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

using realm_test::CRealmTest;

// Starts each test from a clean slate: the game object, message window, sound manager, shell
// services and the message and narration journals are shared by the whole process, so leftovers
// would distort the counts checked below. SetUp and TearDown can be called again inside a test,
// which the table-driven tests rely on.
class GameEndTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        ResetServices();
        // Both elements are bound before the loop below takes records from them.
        g_GameData.cGetKaisouDataElement()->Bind();
        g_GameData.cGetKaisouDataKindElement()->Bind();
        for (uint32_t i = 0; i < 120; ++i) {
            SKaisouDataSaveData* r = g_GameData.cGetKaisouDataElement()->pGetRecord(i);
            *r = SKaisouDataSaveData{};
            // Number and kind are written after the record is cleared, since clearing would wipe
            // them. Each record carries its own index as its number, and kind -1 in place of the
            // cleared value.
            r->Set<SKaisouDataSaveData::kNumber>(static_cast<int32_t>(i));
            r->Set<SKaisouDataSaveData::kKind>(-1);
        }
    }
    // The services are reset before the manager is discarded because ResetServices starts a test
    // sound manager itself; in the other order one would be left running for later tests.
    void TearDown() override {
        ResetServices();
        DiscardSNDMGR();  // the tests after these run without a manager
        CRealmTest::TearDown();
    }
    static void ResetServices() {
        *pGetGame() = CGame();
        pGetMesWin()->ResetRecord();
        // ASSERT_NE returns from this function only, so it needs a void return type. On failure
        // the journals and shell services below stay uncleared while the caller carries on.
        ASSERT_NE(pStartTestSoundManager(), nullptr);
        ClearCreatedMessages();
        ClearNarrationJournal();
        ResetShellServices();
    }
    // Counts the messages with this number created since the journal was last cleared. The walk
    // stops at the first index for which pGetCreatedMessage returns null.
    static uint32_t uiMessages(uint32_t number) {
        uint32_t n = 0;
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            n += m->args.uiGetMessageNumber() == number ? 1 : 0;
        }
        return n;
    }
};

// ---- the end of the game ----

TEST_F(GameEndTest, TheOnlyLivingForceIsNamed) {
    struct SCase {
        const char* pszName;
        std::vector<int32_t> living;
        int32_t nExpected;
    };
    // The answer -1 covers both no living force and more than one, so {} and {3, 7} expect the
    // same result. Forces 0 and 39 probe both ends of the table: slot 0 must not be mistaken for
    // "none".
    const std::vector<SCase> cases = {
        {"none", {}, -1},
        {"one", {7}, 7},
        {"the first slot", {0}, 0},
        {"the last slot", {39}, 39},
        {"two", {3, 7}, -1},
        {"many", {0, 1, 2, 39}, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Each row needs an empty realm, or forces of the row before would still count. Tearing
        // down first keeps the calls paired with the framework's own SetUp before the test and
        // TearDown after it.
        TearDown();
        SetUp();
        // Only force records are written, with sovereign 100 + f (force 39 names 139). No city or
        // officer is added for them, so the judgement has to work from the forces.
        for (int32_t f : c.living) {
            AddForce(f, 100 + f);
        }
        // A district left to a force without a ruler does not keep it alive.
        AddDistrict(20, 25, 120);
        EXPECT_EQ(quorfunc::HanteiTouitsu(), c.nExpected);
    }
}

TEST_F(GameEndTest, TheGameEndsWhenNoForceIsLeftOrOneHasUnitedTheLand) {
    enum EEnd : int32_t { NOTHING, NO_FORCE, COMPUTER, PLAYER };
    struct SCase {
        const char* pszName;
        std::vector<int32_t> living;
        int32_t nPlayer;  // the player's force, -1: none
        int32_t nType;    // the scenario type
        bool bSovereignRecorded;
        bool bAlreadyOver;  // the game-end state was not 0 before
        EEnd eEnd;
        // Compared only when the game ends; rows expecting NOTHING leave the loop before this is
        // read.
        int32_t nClearKind;
    };
    // The rows pin how scenario type gates the endings: type 8 suppresses the player's unification
    // but not a computer's, and type 9 suppresses a computer's but lets the player end the game,
    // with clear kind 1 where type 0 gives 0.
    const std::vector<SCase> cases = {
        {"no force left", {}, -1, 0, true, false, NO_FORCE, 2},
        {"no force left, narration already off", {}, -1, 0, true, true, NO_FORCE, 2},
        {"two forces left", {1, 2}, 1, 0, true, false, NOTHING, 0},
        {"two computer forces left", {1, 2}, -1, 9, true, false, NOTHING, 0},
        {"a computer force unites", {3}, -1, 0, true, false, COMPUTER, 1},
        {"a computer force unites where only the player's ending is suppressed", {3}, -1, 8, true, false, COMPUTER, 1},
        {"a computer force unites in a scenario without its ending", {3}, -1, 9, true, false, NOTHING, 0},
        {"the player unites", {3}, 3, 0, true, false, PLAYER, 0},
        {"the player unites in a scenario without his ending", {3}, 3, 8, true, false, NOTHING, 0},
        {"the player unites the final scenario", {3}, 3, 9, true, false, PLAYER, 1},
        {"the player's unification cannot be played", {3}, 3, 0, false, false, NOTHING, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(2);
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kType>(c.nType);
        for (int32_t f : c.living) {
            // Force, district and city share the number f and the sovereign is 10 + f, so force 3
            // is ruled by officer 13. The expected ending person below depends on this numbering.
            AddRealm(f, f, f, 10 + f, f == c.nPlayer);
            // Has to follow AddRealm, because it rewrites the same force: force 3 then names 63
            // instead of 13.
            if (!c.bSovereignRecorded) {
                // The force names a sovereign whose slot holds nobody.
                AddForce(f, 60 + f, f == c.nPlayer);
            }
        }
        Rebuild();
        // Puts the state at kGameEndOver beforehand. The judgement still moves it to kGameEndClear
        // with kind 2, but message 5080 and its narration must not appear again.
        if (c.bAlreadyOver) {
            pGetGame()->GameOver(0);
        }

        quorfunc::HanteiGameEnd();

        CGame* game = pGetGame();
        const int32_t endBefore = c.bAlreadyOver ? CGame::kGameEndOver : CGame::kGameEndNone;
        // Every ending, even the one with no force left, is recorded as kGameEndClear; the clear
        // kind tells them apart.
        EXPECT_EQ(game->nGetGameEndState(), c.eEnd == NOTHING ? endBefore : CGame::kGameEndClear);
        EXPECT_EQ(uiMessages(5080), c.eEnd == NO_FORCE && !c.bAlreadyOver ? 1u : 0u);
        // The computer's unification is narrated here; the player's is played by its own scene.
        EXPECT_EQ(uiGetNarrationCount(), c.eEnd == COMPUTER || (c.eEnd == NO_FORCE && !c.bAlreadyOver) ? 1u : 0u);
        EXPECT_EQ(pGetMesWin()->uiGetOpenCount(), c.eEnd == PLAYER ? 1u : 0u);
        // Both unifications create message 5081 exactly once; what differs is the route, narration
        // for a computer force and an opened message window for the player.
        EXPECT_EQ(uiMessages(5081), c.eEnd == COMPUTER || c.eEnd == PLAYER ? 1u : 0u);
        if (c.eEnd == NOTHING) {
            continue;
        }
        EXPECT_EQ(game->nGetClearKind(), c.nClearKind);
        // The empty check guards living[0] in the rows without forces. For {3} the ending person
        // is 10 + 3 = 13.
        const int32_t unifier = c.living.empty() ? -1 : 10 + c.living[0];
        EXPECT_EQ(game->eGetEndingPerson(), c.eEnd == NO_FORCE ? -1 : unifier);
    }
}

// ---- emptying cities ----

using S = SPersonSaveData;

// Force 0 (the player's) holds city 0; force 1 holds cities 1 and 2 in district 1, its sovereign 11
// in city 1; force 3 holds city 3. City 2, governed by 21, holds prisoners of forces 0 and 3, a free
// officer, an officer out in an action unit, troops, and four building slots.
class BlankCityTest : public GameEndTest {
protected:
    static constexpr int32_t kCity = 2;
    static constexpr int32_t kUnit = 9;

    void SetUp() override {
        GameEndTest::SetUp();
        AddRealm(0, 0, 0, 10, true);
        AddRealm(1, 1, 1, 11);
        AddRealm(3, 3, 3, 13);
        AddCity(kCity, 1, 21);
        Link(0, 1);
        Link(1, 2);
        Link(2, 3);
        // Rank, loyalty, service years and the done flag all start at values other than the ones
        // expected after emptying, so a field that is not reset shows up.
        Officer(21, 1, kCity).Rank(5).Chuusei(80).ShikanNen(190).Put<S::kDoneFlag>(1);
        Officer(22, 1, kCity).Rank(7).Chuusei(60).ShikanNen(195);
        // The prisoners differ only in district, 0 and 3, which is what decides the city each
        // returns to.
        Person(30).Mibun(kMibunHoryo).District(0).Location(kCity);
        Person(31).Mibun(kMibunHoryo).District(3).Location(kCity);
        Person(40).Mibun(kMibunZaiya).Location(kCity);
        // Comes after Officer(22), which places him in the city; Unit then moves his location into
        // unit 9.
        Unit(kUnit, 0, 1, kCity, {22});

        CCity* city = pcCity(kCity);
        city->SetSoldier(5000);
        city->SetWoundSoldier(300);
        city->SetShousha(20);
        city->SetTouseki(10);
        city->SetBundanFlag(1);
        SetSlots(kCity, 4);
        House(kCity, 0, 3, 0, 0);   // under construction
        House(kCity, 1, 4, 0, 5);   // an extension running
        House(kCity, 2, 5, 1, 0);   // standing
        House(kCity, 3, -1, 1, 0);  // an empty plot
        // The next city's first buildings, under construction.
        for (int32_t k = 0; k < 4; ++k) {
            // These fill buildings 36 to 39, directly behind city 2's block of 24 to 35. Being
            // unfinished, they would be cleared if the loop over city 2 ran too far.
            House(kCity + 1, k, 7, 0, 0);
        }
        // Follows the last direct write to the records, so nothing set up above is missed.
        Rebuild();
        realm_test::ListStayersAsLoaded();
    }

    // Writes the stored field itself, so a test can plant counts that do not fit a city, such as
    // 15 or -3. Five signed bits hold -16 to 15.
    static void SetSlots(int32_t c, int32_t n) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(n);
    }
    static SHouseSaveData* pHouse(int32_t h) {
        return g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(h));
    }
    // Buildings are numbered through all cities, twelve to a city: slot 1 of city 2 is building
    // 25, and slot 11 of city 39 is 479.
    static void House(int32_t c, int32_t k, int32_t design, int32_t status, int32_t counter) {
        SHouseSaveData* r = pHouse(c * 12 + k);
        r->Set<SHouseSaveData::kNumber>(c * 12 + k);
        r->Set<SHouseSaveData::kDesign>(design);
        r->Set<SHouseSaveData::kStatus>(status);
        r->Set<SHouseSaveData::kConstructCounter>(counter);
    }
    // Keeps both sides of membership in step: the unit lists its persons from slot 0 on, and each
    // person's location names the unit. The persons must already be set up, as a later Officer
    // call would put them back in a city.
    static void Unit(int32_t u, int32_t command, int32_t district, int32_t city, std::initializer_list<int32_t> persons) {
        using U = SActionUnitSaveData;
        U* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        *r = U{};
        r->Set<U::kNumber>(u);
        r->Set<U::kCommand>(command);
        r->Set<U::kDistrict>(district);
        r->Set<U::kCity>(city);
        r->Set<U::kTarget>(city);
        uint32_t slot = 0;
        for (int32_t p : persons) {
            r->SetAt<U::kPerson>(slot++, p);
            pcPerson(p)->SetLocationActionUnit(static_cast<EActionUnit>(u));
        }
    }
    // design, status, counter of a building.
    static std::vector<int32_t> HouseState(int32_t h) {
        // Returning the three values as one vector lets a single EXPECT_EQ compare them and print
        // the whole state on failure.
        const SHouseSaveData* r = pHouse(h);
        return {r->nGet<SHouseSaveData::kDesign>(), r->nGet<SHouseSaveData::kStatus>(),
                r->nGet<SHouseSaveData::kConstructCounter>()};
    }
};

TEST_F(BlankCityTest, AnEmptiedCityHasNoOwnerOfficersTroopsOrUnfinishedWork) {
    // Checks the fixture before the call, so that a failure of the same check at the end points to
    // BlankCity rather than to the setup.
    EXPECT_REALM_CONSISTENT();

    quorfunc::BlankCity(static_cast<ECity>(kCity));

    // Prisoners go home: 30 to his sovereign's city 0, 31 to city 3.
    EXPECT_EQ(pcPerson(30)->eGetMibun(), kMibunGeneki);
    EXPECT_EQ(pcPerson(30)->eGetLocation(), 0);
    EXPECT_EQ(pcPerson(31)->eGetMibun(), kMibunGeneki);
    EXPECT_EQ(pcPerson(31)->eGetLocation(), 3);
    // Its officers are free men where they stood, the one in a unit back in the city, with nothing
    // left of their service.
    for (int32_t p : {21, 22}) {
        SCOPED_TRACE(p);
        const CPerson* person = pcPerson(p);
        EXPECT_EQ(person->eGetMibun(), kMibunZaiya);
        EXPECT_EQ(person->eGetLocation(), kCity);
        EXPECT_EQ(person->eGetRank(), -1);
        EXPECT_EQ(person->nGetChuuseiBase(), 0);
        EXPECT_EQ(person->nGetShikanNen(), 0);
        EXPECT_EQ(person->eGetDistrict(), -1);
        EXPECT_FALSE(person->IsDone());
        // The city's own list of stayers must agree with the person's status and location, not
        // just the person record.
        EXPECT_TRUE(pcCity(kCity)->IsIncluded(CCity::STAYERS_ZAIYA, static_cast<EPerson>(p)));
    }
    // Officer 22 was the unit's only member, so its command goes from 0 to -1 once he is back in
    // the city.
    EXPECT_EQ(g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(kUnit))->eGetCommand(), -1);
    EXPECT_EQ(pcPerson(40)->eGetMibun(), kMibunZaiya);
    EXPECT_EQ(pcCity(kCity)->nGetStayerNum(CCity::STAYERS_GENEKI), 0);
    EXPECT_EQ(pcCity(kCity)->nGetStayerNum(CCity::STAYERS_HORYO), 0);

    const CCity* city = pcCity(kCity);
    EXPECT_EQ(city->nGetSoldier(), 0);
    EXPECT_EQ(city->nGetWoundSoldier(), 0);
    EXPECT_EQ(city->nGetHeisouNum(static_cast<EHeisou>(0)), 0);
    EXPECT_EQ(city->nGetHeisouNum(static_cast<EHeisou>(1)), 0);
    EXPECT_EQ(city->nGetBundanFlag(), 0);
    EXPECT_EQ(city->eGetDistrict(), -1);
    EXPECT_EQ(city->eGetTaishu(), -1);
    // Ownership is recorded twice, in the city and in the district's set of cities. City 2 must
    // leave both, while city 1 stays with district 1.
    EXPECT_FALSE(pcDistrict(1)->IsInManagingCities(static_cast<ECity>(kCity)));
    EXPECT_TRUE(pcDistrict(1)->IsInManagingCities(static_cast<ECity>(1)));

    // The building under construction is gone; the extension is abandoned at its present level.
    EXPECT_EQ(HouseState(kCity * 12 + 0), (std::vector<int32_t>{-1, 1, 0}));
    EXPECT_EQ(HouseState(kCity * 12 + 1), (std::vector<int32_t>{4, 1, 0}));
    EXPECT_EQ(HouseState(kCity * 12 + 2), (std::vector<int32_t>{5, 1, 0}));
    EXPECT_EQ(HouseState(kCity * 12 + 3), (std::vector<int32_t>{-1, 1, 0}));
    EXPECT_EQ(HouseState((kCity + 1) * 12), (std::vector<int32_t>{7, 0, 0}));
    EXPECT_REALM_CONSISTENT();
}

TEST_F(BlankCityTest, TheBuildingLoopStaysWithinTheCitysTwelveSlots) {
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nSlots;  // the stored slot count (5 bits, signed)
        int32_t nCleared;  // own slots expected cleared (all under construction)
    };
    // The loop must use the stored count held to 0 through 12: 15 clears twelve slots and -3
    // clears none. City 39 has no city behind it, so overrunning it would lead past building 479.
    const SCase cases[] = {
        {"fifteen slots", kCity, 15, 12},
        {"twelve slots", kCity, 12, 12},
        {"a negative count", kCity, -3, 0},
        {"fifteen slots in the last city", 39, 15, 12},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetSlots(c.nCity, c.nSlots);
        // All twelve slots are filled whatever the stored count is, so the number cleared shows
        // exactly how far the loop went.
        for (int32_t k = 0; k < 12; ++k) {
            House(c.nCity, k, 6, 0, 0);
        }

        quorfunc::BlankCity(static_cast<ECity>(c.nCity));

        for (int32_t k = 0; k < 12; ++k) {
            EXPECT_EQ(HouseState(c.nCity * 12 + k)[0], k < c.nCleared ? -1 : 6) << k;
        }
        // The next city's buildings are its own.
        if (c.nCity < 39) {
            // City 39 is left out because the fixture sets up no buildings behind it. For city 2
            // this reads buildings 36 to 39.
            for (int32_t k = 0; k < 4; ++k) {
                EXPECT_EQ(HouseState((c.nCity + 1) * 12 + k), (std::vector<int32_t>{7, 0, 0})) << k;
            }
        }
    }
}

TEST_F(BlankCityTest, EmptyingAListEmptiesEachListedCityOnce) {
    // City 1 is where sovereign 11 stands and governs; city 2 is led by 21, city 3 by sovereign 13.
    const ECity list[] = {static_cast<ECity>(1), static_cast<ECity>(kCity), static_cast<ECity>(kCity),
                          static_cast<ECity>(-1), static_cast<ECity>(40), static_cast<ECity>(99)};
    // Six entries, but only two cities to empty: city 2 is listed twice, and -1, 40 and 99 lie
    // outside 0 to 39 and must be passed over.
    quorfunc::BlankCities(list, 6);

    for (int32_t c : {1, kCity}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(pcCity(c)->eGetDistrict(), -1);
        EXPECT_EQ(pcCity(c)->eGetTaishu(), -1);
        EXPECT_EQ(pcCity(c)->nGetStayerNum(CCity::STAYERS_GENEKI), 0);
        EXPECT_EQ(pcCity(c)->nGetStayerNum(CCity::STAYERS_HORYO), 0);
    }
    // Sovereign 11 becomes a free man like the officers under him; his rank as ruler does not
    // exempt him.
    for (int32_t p : {11, 21, 22}) {
        EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunZaiya) << p;
    }
    // Unlisted cities keep their owners.
    EXPECT_EQ(pcCity(0)->eGetDistrict(), 0);
    EXPECT_EQ(pcCity(3)->eGetDistrict(), 3);
    EXPECT_EQ(pcPerson(31)->eGetLocation(), 3);
    // Cities 1 and 2 were all that district 1 held, so its count falls to zero.
    EXPECT_EQ(pcDistrict(1)->nGetManagingCityNum(), 0);
    EXPECT_REALM_CONSISTENT();

    // Nothing for an empty or missing list.
    quorfunc::BlankCities(nullptr, 3);
    // A count of zero or less empties nothing even with a valid list, just as a null list does
    // with a positive count.
    quorfunc::BlankCities(list, 0);
    quorfunc::BlankCities(list, -1);
    // -1 and 40 are the nearest values outside the valid cities on either side. City 0 keeping its
    // owner shows that neither is taken for a real city.
    quorfunc::BlankCity(static_cast<ECity>(-1));
    quorfunc::BlankCity(static_cast<ECity>(40));
    EXPECT_EQ(pcCity(0)->eGetDistrict(), 0);
    EXPECT_REALM_CONSISTENT();
}

}  // namespace
