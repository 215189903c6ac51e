// A city changing hands: to another district of its force, to another force (officers fleeing or
// captured, prisoners, missions, building results), the last city of a district and of a force, the
// emperor's city, the reminiscences of the new owner, and the founding of a district.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "city_district_fixture.h"
#include "gamedata/game_data.h"
#include "realm_check.h"
#include "rules/quorfunc_city_district.h"

namespace city_district_test {
namespace {

using city_test::kNone;

// The realm: force 0 (sovereign 1) holds cities 0 and 1 in district 0 and city 2 in district 1
// (ruler 5); force 1 (sovereign 2) holds city 3 in district 2; force 2 (sovereign 3) city 4 in
// district 3. City 1 is governed by 11; 12 works there in action unit 7; 13 leads army 4 from it;
// 40 (of force 1) and 41 (of force 2) are held prisoner there.
constexpr int32_t kGovernor = 11;
constexpr int32_t kWorker = 12;
constexpr int32_t kLeader = 13;
constexpr int32_t kUnit = 7;
constexpr int32_t kArmy = 4;
constexpr int32_t kPrisonerOfWinner = 40;
constexpr int32_t kPrisonerOfOther = 41;
// Nonzero on purpose of the checks below: a city or prisoner stamped with the turn shows 25, one
// left alone still shows 0.
constexpr int32_t kTurn = 25;

// Starts each test from the same small realm. gtest calls SetUp once before a test body; table
// tests call Fresh at the top of each case, because a move changes owners, units and results that
// the next case would otherwise inherit.
class CityDistrictTest : public city_test::CCityTest {
protected:
    // The base lays out the catalogue, buildings and result records first, since BuildRealm and
    // the tests write into them.
    void SetUp() override {
        CCityTest::SetUp();
        BuildRealm();
    }
    // A fresh game data with the realm laid out again (for tables of cases).
    void Fresh() {
        // The calls stay paired: this TearDown closes the SetUp before it, and gtest's own final
        // TearDown closes the last SetUp made here. Whatever a test set up before Fresh is gone
        // afterwards, designs and slots included, so it has to be laid out again.
        TearDown();
        SetUp();
    }

    void BuildRealm() {
        // The arguments run force, district, city, sovereign, as the second call shows: force 1,
        // district 2, city 3, officer 2.
        AddRealm(0, 0, 0, 1).Born(150);
        AddCity(1, 0, kGovernor);
        AddDistrict(1, 0, 5);
        AddCity(2, 1, 5);
        Officer(5, 1, 2);
        AddRealm(1, 2, 3, 2).Born(150).Rank(5);
        AddRealm(2, 3, 4, 3).Born(150);
        Officer(kGovernor, 0, 1).Abilities(70, 70, 70, 70);
        Officer(kWorker, 0, 1);
        Officer(kLeader, 0, 1);
        // A prisoner's district remains that of his own side (2 belongs to force 1) while his
        // location is the city holding him. That difference is how a test can tell whose officer
        // he is.
        Person(kPrisonerOfWinner).Mibun(kMibunHoryo).District(2).Location(1);
        Person(kPrisonerOfOther).Mibun(kMibunHoryo).District(3).Location(1);
        // Links make neighbours but give no movement cost. Without a Cost call nobody can flee
        // from city 1, which the capture test relies on.
        Link(0, 1);
        Link(1, 2);
        Link(1, 3);
        Link(3, 4);
        // The arguments run unit, command, district, city, target, officers. Command 0 counts as
        // busy; a stopped unit reads -1.
        Unit(kUnit, 0, 0, 1, 0, {kWorker});
        Army(kArmy, 0, 1, kLeader);
        // Both calls must come after the officers, cities and units are in place. Tests that add
        // cities or districts later repeat the pair before they move anything.
        Rebuild();
        realm_test::ListStayersAsLoaded();
        g_GameData.SetCurrentTurn(kTurn);
    }

    // With both switches at 0 the losing officers flee or are captured and reminiscences may be
    // registered. The numbers are cast unchecked, so a test can also pass a city that does not
    // exist.
    static void Move(int32_t city, int32_t district, int32_t keepOfficers = 0, int32_t noFollowUp = 0) {
        quorfunc::ChangeCityDistrict(static_cast<ECity>(city), static_cast<EDistrict>(district), 1, keepOfficers,
                                     noFollowUp, nullptr);
    }
    // Keeps the order of the district's own list, so comparing with {1, 2} checks the order as
    // well as the members.
    static std::vector<int32_t> Cities(int32_t d) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < pcDistrict(d)->nGetManagingCityNum(); ++i) {
            out.push_back(pcDistrict(d)->pcGetManagingCity(i)->eGetNumber());
        }
        return out;
    }
    // The return unit officer p travels in; null when he stands in a city.
    static const CActionUnit* ReturnUnitOf(int32_t p) { return pcPerson(p)->pGetLocationActionUnit(); }
};

}  // namespace

namespace {

// The other tests end on the same check, so the starting realm has to pass it first; otherwise a
// failure there would say nothing about the move.
TEST_F(CityDistrictTest, TheRealmStartsConsistent) { EXPECT_REALM_CONSISTENT(); }

TEST_F(CityDistrictTest, AnotherDistrictOfTheSameForceChangesOnlyTheBookkeeping) {
    Slots(1, 1);
    Design(0, 0, 1);
    Build(1, 0, 0);
    // Results are numbered city x 12 + slot, so city 1, slot 0 is 12. Kind 9 is a marker: a
    // conquest would replace it with -1, 0 or 1, so finding it again shows that the result was not
    // reset.
    Result(12)->SetResultKind(static_cast<EResultKind>(9));
    // Technology 16 raises the defence maxima: losing it on the way out lowers the defences.
    Offer(1, 0, 16);
    Defences(1, 1000);
    const int32_t maxGate = pcCity(1)->CalcMaxGateDef();
    // The defences have to start above the maximum, or the drop to maxGate expected after the move
    // could not be seen.
    ASSERT_LT(maxGate, 1000);

    // District 1 also belongs to force 0, so the city changes district but not force.
    Move(1, 1);

    EXPECT_EQ(pcCity(1)->eGetDistrict(), 1);
    EXPECT_EQ(Cities(0), std::vector<int32_t>{0});
    EXPECT_EQ(Cities(1), (std::vector<int32_t>{1, 2}));
    // Nobody flees or is released; the officers, the unit and the army join district 1.
    for (int32_t p : {kGovernor, kWorker, kLeader}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunGeneki);
        EXPECT_EQ(pcPerson(p)->eGetDistrict(), 1);
    }
    EXPECT_EQ(pcPerson(kGovernor)->eGetLocation(), 1);
    // Still command 0: unlike a conquest, this move leaves the unit running.
    EXPECT_EQ(UnitAt(kUnit)->eGetCommand(), 0);
    EXPECT_EQ(UnitAt(kUnit)->eGetDistrict(), 1);
    EXPECT_EQ(g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(kArmy))->eGetDistrict(), 1);
    EXPECT_TRUE(pcPerson(kPrisonerOfWinner)->IsHoryo());
    EXPECT_EQ(pcPerson(kPrisonerOfOther)->nGetHihobaku(), 0);
    // The turn is stamped only when the force changes, so it stays 0 although the district is a
    // new one.
    EXPECT_EQ(pcCity(1)->nGetDistrictChangeTurn(), 0);
    EXPECT_EQ(Result(12)->eGetResultKind(), 9);
    EXPECT_EQ(pcCity(1)->nGetGateDefense(0), maxGate);
    EXPECT_EQ(Calls("sndmgrPlaySE"), 0u);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(CityDistrictTest, ConquestSendsTheOfficersToTheBestCityOfTheirForce) {
    // Each case adds one tie-break to the choice of refuge. In the first, city 0 at cost 8 beats
    // city 2 at cost 4 because it lies in city 1's old district 0. The later cases give city 0 no
    // cost, which takes it out of the running.
    const struct {
        const char* pszCase;
        std::vector<std::pair<int32_t, int32_t>> costs;  // (city, movement cost from city 1)
        int32_t nPrincipal;
        int32_t nDestination;
        // Cost divided by the 4 that a turn covers: 8 gives 2 turns and 4 gives 1, while 200 would
        // give 50 and is cut to 31.
        int32_t nTurns;
    } cases[] = {
        {"the old district first, though dearer", {{0, 8}, {2, 4}}, kNone, 0, 2},
        {"then the cheapest", {{2, 6}, {5, 4}}, kNone, 5, 1},
        {"then a principal city", {{5, 4}, {6, 4}}, 6, 6, 1},
        {"then the lowest number", {{6, 4}, {5, 4}}, kNone, 5, 1},
        {"a long way is capped at 31 turns", {{5, 200}}, kNone, 5, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        // Cities 5 and 6 join district 1, so they belong to the losing force but not to city 1's
        // old district. Neither has a governor or officers.
        AddCity(5, 1, kNone, {});
        AddCity(6, 1, kNone, {});
        if (c.nPrincipal != kNone) {
            g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c.nPrincipal))->Set<SCitySaveData::kPrincipal>(1);
        }
        Rebuild();
        realm_test::ListStayersAsLoaded();
        // Costs are set in one direction only, outward from city 1, where the fugitives start.
        for (const auto& [city, cost] : c.costs) {
            Cost(1, city, cost);
        }

        Move(1, 2);

        const int32_t dest = c.nDestination;
        EXPECT_EQ(UnitAt(kUnit)->eGetCommand(), -1) << "the worker's unit was stopped";
        for (int32_t p : {kGovernor, kWorker}) {
            SCOPED_TRACE(p);
            EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunGeneki);
            EXPECT_EQ(pcPerson(p)->eGetForce(), 0);
            // A fugitive on the road is located in a unit, not in a city. The assertion stops the
            // test before the null pointer would be read below.
            const CActionUnit* unit = ReturnUnitOf(p);
            ASSERT_NE(unit, nullptr);
            // Command 13 is the journey back to a city of one's own force.
            EXPECT_EQ(unit->eGetCommand(), 13);
            EXPECT_EQ(unit->eGetCity(), dest);
            EXPECT_EQ(unit->nGetTarget(), dest);
            EXPECT_EQ(unit->eGetDistrict(), pcCity(dest)->eGetDistrict());
            EXPECT_EQ(unit->nGetCounter(), c.nTurns);
            EXPECT_EQ(unit->eGetPerson(0), p);
            // The second seat is empty: each officer travels alone and uses up a unit of his own.
            EXPECT_EQ(unit->eGetPerson(1), -1);
            // The destination lists him among its active officers as soon as he sets out, not when
            // he arrives.
            EXPECT_TRUE(pcCity(dest)->IsInGenekiList(static_cast<EPerson>(p)));
        }
        EXPECT_NE(ReturnUnitOf(kGovernor), ReturnUnitOf(kWorker));
        // The city they left no longer names its fled governor.
        EXPECT_NE(pcCity(1)->eGetTaishu(), kGovernor);
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(CityDistrictTest, ConquestSettlesPrisonersArmyMissionsAndTheCity) {
    // Gives the officers a way to city 0, so that they flee and the only prisoners left to settle
    // are the two already held.
    Cost(1, 0, 4);
    // Force 2 was sent by force 1 against city 1, and against city 0.
    pcForce(2)->SetMissionClient(static_cast<EForce>(1));
    // This mission loses its purpose when its client, force 1, takes the very city it was aimed
    // at; both fields must then go back to -1.
    pcForce(2)->SetMissionCity(static_cast<ECity>(1));
    AddRealm(3, 4, 5, 4).Born(150);
    pcForce(3)->SetMissionClient(static_cast<EForce>(1));
    // The control case: same client, but a city that does not change hands, so the mission must
    // survive.
    pcForce(3)->SetMissionCity(static_cast<ECity>(0));
    Rebuild();
    realm_test::ListStayersAsLoaded();
    // Set beforehand so that the reset to 0 by the conquest can be seen.
    pcCity(1)->SetBundanFlag(1);

    Move(1, 2);

    // The winner's own officer goes free, the third force's stays a prisoner, stamped with the turn.
    EXPECT_EQ(pcPerson(kPrisonerOfWinner)->eGetMibun(), kMibunGeneki);
    EXPECT_TRUE(pcPerson(kPrisonerOfOther)->IsHoryo());
    EXPECT_EQ(pcPerson(kPrisonerOfOther)->eGetLocation(), 1);
    EXPECT_EQ(pcPerson(kPrisonerOfOther)->nGetHihobaku(), kTurn);
    // The officer away with the army passes to the new district with the army.
    EXPECT_EQ(pcPerson(kLeader)->eGetDistrict(), 2);
    EXPECT_EQ(g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(kArmy))->eGetDistrict(), 2);
    EXPECT_EQ(pcForce(2)->eGetMissionClient(), -1);
    EXPECT_EQ(pcForce(2)->eGetMissionCity(), -1);
    EXPECT_EQ(pcForce(3)->eGetMissionClient(), 1);
    EXPECT_EQ(pcCity(1)->nGetBundanFlag(), 0);
    EXPECT_EQ(pcCity(1)->nGetDistrictChangeTurn(), kTurn);
    EXPECT_EQ(pcCity(1)->eGetDistrict(), 2);
    EXPECT_EQ(Cities(2), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Cities(0), std::vector<int32_t>{0});
    EXPECT_REALM_CONSISTENT();
}

TEST_F(CityDistrictTest, KeptOfficersPassToTheNewOwnerWithTheCity) {
    // A way out is open, so the officers stay because of the keep switch and not for want of a
    // refuge.
    Cost(1, 0, 4);

    Move(1, 2, 1, 1);

    for (int32_t p : {kGovernor, kWorker, kLeader}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunGeneki);
        EXPECT_EQ(pcPerson(p)->eGetDistrict(), 2);
    }
    EXPECT_EQ(pcPerson(kGovernor)->eGetLocation(), 1);
    EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), 1) << "his unit is stopped all the same";
    EXPECT_EQ(UnitAt(kUnit)->eGetCommand(), -1);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(CityDistrictTest, ConquestWithNowhereToGoCapturesTheOfficers) {
    // No cost was set, so city 0 is no refuge even though it is a linked neighbour of the same
    // force.
    Move(1, 2);

    for (int32_t p : {kGovernor, kWorker}) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pcPerson(p)->IsHoryo());
        EXPECT_EQ(pcPerson(p)->eGetLocation(), 1);
        // Captivity leaves the district alone: it still names the losing side's district 0, as
        // with the prisoners laid out at the start.
        EXPECT_EQ(pcPerson(p)->eGetDistrict(), 0);
        EXPECT_EQ(pcPerson(p)->nGetHihobaku(), kTurn);
    }
    EXPECT_NE(pcCity(1)->eGetTaishu(), kGovernor);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(CityDistrictTest, WithoutAFreeUnitTheOfficersAreAtWorkInTheDestinationAtOnce) {
    Cost(1, 0, 8);
    // Every unit but the worker's is taken, by units of another city; stopping the worker's unit
    // frees one, so one officer travels and the other cannot.
    for (int32_t u = 0; u < static_cast<int32_t>(CActionUnitElement::kCapacity); ++u) {
        if (u != kUnit) {
            Unit(u, 0, 3, 3, 0, {});
        }
    }

    Move(1, 2);

    // The governor is served first and gets the one unit that stopping the worker's has freed.
    const CActionUnit* first = ReturnUnitOf(kGovernor);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->eGetCommand(), 13);
    EXPECT_EQ(ReturnUnitOf(kWorker), nullptr);
    // The worker skips the journey, which at cost 8 would take 2 turns, and stands in city 0
    // straight away.
    EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), 0);
    EXPECT_EQ(pcPerson(kWorker)->eGetMibun(), kMibunGeneki);
    EXPECT_TRUE(pcCity(0)->IsInGenekiList(static_cast<EPerson>(kWorker)));
    EXPECT_REALM_CONSISTENT();
}

TEST_F(CityDistrictTest, ConquestSetsEachBuildingsResultAfresh) {
    // Officer 30 of force 0 works in city 1's buildings from a unit of city 0, so his unit is not
    // stopped by the conquest.
    Design(1, 0, 1);
    // The arguments are design, kind, level. Designs 3 and 5 carry the kind of their own number,
    // while design 1 is of kind 0.
    Design(3, 3, 1);
    Design(5, 5, 1);
    Officer(30, 0, 0);
    Officer(31, 0, 0);
    Officer(32, 0, 0);
    const struct {
        const char* pszCase;
        int32_t nDesign;
        int32_t nStatus;
        int32_t nWorker;     // -1 none
        // Read only for rows with a worker; it becomes the target of the unit he travels in.
        int32_t nUnitTarget;
        // What the conquest must write: -1 for a plot with nothing finished on it, 0 for a
        // finished idle building, 1 for one with an extension or work under way.
        int32_t nKind;
        // The first result value. For the workshop it is 0 on target 3 and 1 on another target;
        // kind 5 passes the target through, so 7 stays 7; the rest get -1.
        int32_t nValue;
    } cases[] = {
        {"empty plot", -1, 1, kNone, 0, -1, -1},
        {"under construction", 1, 0, kNone, 0, -1, -1},
        {"finished and idle", 1, 1, kNone, 0, 0, -1},
        {"extension under way, idle", 1, 2, kNone, 0, 1, -1},
        {"workshop on target 3", 3, 1, 30, 3, 1, 0},
        {"workshop on another target", 3, 1, 31, 2, 1, 1},
        {"kind 5 keeps its unit's target", 5, 1, 32, 7, 1, 7},
    };
    // One slot for each case, so a single conquest covers the whole table: the seven cases use
    // slots 0 to 6 and results 12 to 18.
    const int32_t n = static_cast<int32_t>(std::size(cases));
    Slots(1, n);
    for (int32_t k = 0; k < n; ++k) {
        Build(1, k, cases[k].nDesign, cases[k].nStatus);
        // A leftover in the second value, so that its reset to -1 shows in every case.
        Result(12 + k)->SetResultValue(1, 5);
        if (cases[k].nWorker != kNone) {
            Unit(20 + k, 3, 0, 0, cases[k].nUnitTarget, {cases[k].nWorker});
            // The building leads to its worker, and he to his unit, whose target decides the
            // result. Both the unit and this link are therefore needed.
            Work(cases[k].nWorker, 12 + k);
        }
    }
    Rebuild();
    realm_test::ListStayersAsLoaded();

    Move(1, 2);

    for (int32_t k = 0; k < n; ++k) {
        SCOPED_TRACE(cases[k].pszCase);
        EXPECT_EQ(Result(12 + k)->eGetResultKind(), cases[k].nKind);
        EXPECT_EQ(Result(12 + k)->nGetResultValue(0), cases[k].nValue);
        EXPECT_EQ(Result(12 + k)->nGetResultValue(1), -1);
    }
    EXPECT_REALM_CONSISTENT();
}

TEST_F(CityDistrictTest, TheBuildingLoopStaysInsideTheCitysTwelveSlots) {
    Design(1, 0, 1);
    const struct {
        const char* pszCase;
        // The slot field holds -16 to 15, so 15 is the largest count it can store and -3 a value
        // it can really hold.
        int32_t nSlots;
        int32_t nReset;  // slots of city 1 whose results are set afresh
    } cases[] = {
        {"a slot count above twelve", 15, 12},
        {"a negative slot count", -3, 0},
        {"three slots", 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        // Repeated because Fresh has just laid the game data out again.
        Design(1, 0, 1);
        // Covers the buildings of cities 1 and 2. Number 25, for example, is city 25 / 12 = 2,
        // slot 25 % 12 = 1.
        for (int32_t h = 12; h < 12 + 24; ++h) {
            Build(h / 12, h % 12, 1);
            Result(h)->SetResultKind(static_cast<EResultKind>(9));
        }
        Slots(1, c.nSlots);
        Slots(2, 12);

        Move(1, 2);

        for (int32_t k = 0; k < 12; ++k) {
            // A reset slot reads 0, finished and idle; an untouched one keeps the marker 9. With a
            // count of 15, an unbounded loop would run on into results 24 to 26, the first three
            // slots of city 2.
            EXPECT_EQ(Result(12 + k)->eGetResultKind(), k < c.nReset ? 0 : 9) << "city 1 slot " << k;
            EXPECT_EQ(Result(24 + k)->eGetResultKind(), 9) << "city 2 slot " << k;
        }
    }
}

TEST_F(CityDistrictTest, TheLastCityOfAForceMakesItFall) {
    const struct {
        const char* pszCase;
        int32_t nNatureRank;
        int32_t nNoFollowUp;
        int32_t nKind;  // the reminiscence registered, -1 none
    } cases[] = {
        {"a ruler of rank S", 3, 0, 10},
        {"any other ruler", 1, 0, 11},
        {"without follow-up", 3, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        // Officer 2 is the sovereign of force 1, the force about to lose its only city.
        Person(2).NatureRank(c.nNatureRank);

        Move(3, 0, 0, c.nNoFollowUp);

        EXPECT_EQ(pcCity(3)->eGetDistrict(), 0);
        EXPECT_EQ(pcDistrict(2)->eGetForce(), -1) << "the district is dissolved";
        // The fall itself does not depend on the follow-up switch; that switch only holds back the
        // reminiscence.
        EXPECT_FALSE(pcForce(1)->IsDataValid()) << "the force has fallen";
        EXPECT_EQ(Kaisou(10).size(), c.nKind == 10 ? 1u : 0u);
        EXPECT_EQ(Kaisou(11).size(), c.nKind == 11 ? 1u : 0u);
        // The empty list keeps the case without a reminiscence from asking for kind -1.
        for (const CKaisouData* k : c.nKind == -1 ? std::vector<const CKaisouData*>{} : Kaisou(c.nKind)) {
            // The entry names the fallen ruler as its person and the conqueror as its force.
            EXPECT_EQ(k->eGetPerson(), 2);
            EXPECT_EQ(k->eGetForce(), 0);
        }
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(CityDistrictTest, TheLastCityOfADistrictMergesItIntoAnother) {
    // City 2 is all that district 1 has, but force 0 still holds cities 0 and 1. The district
    // goes, the force stays, and neither reminiscence of a fall is registered.
    Move(2, 2);

    EXPECT_EQ(pcCity(2)->eGetDistrict(), 2);
    EXPECT_EQ(pcDistrict(1)->eGetForce(), -1);
    EXPECT_TRUE(pcForce(0)->IsDataValid());
    EXPECT_TRUE(Kaisou(10).empty());
    EXPECT_TRUE(Kaisou(11).empty());
    EXPECT_REALM_CONSISTENT();
}

TEST_F(CityDistrictTest, TheEmperorsCityHandsHimToTheNewOwner) {
    constexpr int32_t kEmperor = 20;
    const struct {
        const char* pszCase;
        // District 2 hands the city to force 1; district 1 keeps it within force 0.
        int32_t nDistrict;
        int32_t nRulerRank;
        bool bEnded;
    } cases[] = {
        {"taken in", 2, 5, false},
        {"ended by a ruler of rank 0", 2, 0, true},
        {"the same force keeps him", 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        Person(kEmperor).Mibun(kMibunOutOfPlay).Location(1);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(kEmperor);
        Person(2).Rank(c.nRulerRank);
        // Both sovereigns get the rank, so the last case has a ruler of rank 0 on the owner's side
        // too. It shows that the rank counts only when the city goes to another force.
        Person(1).Rank(c.nRulerRank);

        Move(1, c.nDistrict);

        EXPECT_EQ(pcPerson(kEmperor)->eGetMibun(), c.bEnded ? kMibunShibou : kMibunOutOfPlay);
        EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kEmperor>(), c.bEnded ? -1 : kEmperor);
        if (!c.bEnded) {
            EXPECT_REALM_CONSISTENT();
            continue;
        }
        // An ended emperor's status is written alone: he keeps his place, the one thing the check
        // finds.
        const std::vector<std::string> problems = realm_test::CheckRealm();
        ASSERT_EQ(problems.size(), 1u);
        // The trailing space keeps a longer number such as 200 from matching.
        EXPECT_NE(problems[0].find("officer 20 "), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find("dead but has a location"), std::string::npos) << problems[0];
    }
}

TEST_F(CityDistrictTest, AProvinceTakenWholeIsRemembered) {
    // Indexed by province and not in ascending order: province 2 gives kind 5, province 3 gives
    // kind 3.
    const int32_t kinds[] = {1, 2, 5, 3, 4, 6};
    for (int32_t province = 0; province < 6; ++province) {
        SCOPED_TRACE(province);
        Fresh();
        for (int32_t c = 0; c < 40; ++c) {
            // Only cities 1 and 3 lie in the province under test. Force 1 already holds 3, so
            // taking 1 completes it. The others go to the next province, with 5 wrapping round to
            // 0.
            g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kProvince>(
                c == 1 || c == 3 ? province : (province + 1) % 6);
        }

        Move(1, 2);

        EXPECT_EQ(Kaisou(kinds[province]).size(), 1u);
        for (int32_t other : kinds) {
            if (other != kinds[province]) {
                EXPECT_TRUE(Kaisou(other).empty()) << other;
            }
        }
    }
}

TEST_F(CityDistrictTest, TheTwentyFirstCityIsRememberedOnlyAtExactlyTwentyOne) {
    for (const int32_t held : {20, 21}) {
        SCOPED_TRACE(held);
        Fresh();
        // Force 1 holds city 3 and cities 10.. up to the count.
        for (int32_t c = 10; c < 10 + held - 1; ++c) {
            AddCity(c, 2);
        }
        Rebuild();
        realm_test::ListStayersAsLoaded();
        for (int32_t c = 0; c < 40; ++c) {
            // Spreads the provinces so that force 1 completes none of them: cities 0, 7, 2, 9, 4
            // and 5, one in each, stay outside its hands.
            g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kProvince>(c % 6);
        }

        Move(1, 2);

        EXPECT_EQ(Kaisou(7).size(), held == 20 ? 1u : 0u);
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(CityDistrictTest, ANewDistrictTakesTheFirstFreeSlot) {
    const ECity cities[] = {static_cast<ECity>(2)};
    const EDistrict d = quorfunc::CreateDistrictData(static_cast<EPerson>(5), static_cast<EForce>(0), cities, 1);

    // Slots 0 to 3 are in use. District 1 is emptied by this very call, yet its slot is not the
    // one chosen: the new district is placed first.
    ASSERT_EQ(d, 4);
    const CDistrict* district = pcDistrict(4);
    EXPECT_EQ(district->eGetForce(), 0);
    EXPECT_EQ(district->eGetRuler(), 5);
    EXPECT_EQ(district->nGetGold(), 0);
    EXPECT_EQ(district->eGetPlanTarget(), -1);
    EXPECT_EQ(district->eGetTransTarget(), -1);
    // All thirteen plan flags start switched on, while gold starts at 0 and both targets at none.
    for (uint32_t i = 0; i < 13; ++i) {
        EXPECT_EQ(district->IsGetNaiseiPlan(i), 1) << i;
    }
    EXPECT_EQ(Cities(4), std::vector<int32_t>{2});
    // District 1 lost its only city and was merged.
    EXPECT_EQ(pcDistrict(1)->eGetForce(), -1);
    EXPECT_EQ(pcPerson(5)->eGetDistrict(), 4);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(CityDistrictTest, NoNewDistrictWhenEverySlotIsTaken) {
    // Districts 4 to 39 go to force 2 without a ruler; with the four of the realm that fills all
    // 40 slots.
    for (int32_t d = 4; d < 40; ++d) {
        AddDistrict(d, 2, kNone);
    }
    Rebuild();
    realm_test::ListStayersAsLoaded();
    const ECity cities[] = {static_cast<ECity>(2)};

    EXPECT_EQ(quorfunc::CreateDistrictData(static_cast<EPerson>(5), static_cast<EForce>(0), cities, 1), -1);
    // The refusal comes before any city is moved, so city 2 is still in its old district.
    EXPECT_EQ(pcCity(2)->eGetDistrict(), 1);
}

TEST_F(CityDistrictTest, AMissingCityChangesNothing) {
    // One number below the range, the first past the last city (39) and one far beyond. The three
    // calls run on the same realm, which must come out unchanged.
    for (const int32_t city : {-1, 40, 1000}) {
        Move(city, 2);
    }
    EXPECT_EQ(pcCity(1)->eGetDistrict(), 0);
    EXPECT_EQ(Cities(2), std::vector<int32_t>{3});
    EXPECT_REALM_CONSISTENT();
}

}  // namespace
}  // namespace city_district_test
