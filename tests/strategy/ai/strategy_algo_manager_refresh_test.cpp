// The strategy AI manager's refresh on the AI test realm: the design costs and the technique-facility
// level, the tally of arms on the way (per officer in the refresh, per unit when units are made and
// end), the gold the pending requests to foreign tribes will cost, the front city-technology lists,
// and numbers out of range in the records the refresh reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ai_realm_fixture.h"
#include "rules/foreigner_util.h"

namespace strategy_algo_manager_refresh_test {

using ai_realm_fixture::CAiRealmTest;
using ai_realm_fixture::DesignCost;
namespace realm = ai_realm_fixture::realm;

constexpr int32_t kCommandGaikou = 10;

class CAlgoManagerRefreshTest : public CAiRealmTest {
protected:
    int32_t Tally(int32_t c, int32_t arm) const {
        return m_Manager.nGetJissitsuHeisou(static_cast<ECity>(c), static_cast<EHeisou>(arm));
    }
    void Refresh(int32_t f) { m_Manager.UpdateEveryDistrictTempData(pcForce(f)); }

    // City technology t exists (named) with the kind given.
    static void CityTech(int32_t t, int32_t kind) {
        CCityTech* tech = g_GameData.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(t));
        tech->SetName("T");
        tech->SetRuby("t");
        tech->pGetRecord()->Set<SCityTechSaveData::kType>(kind);
    }
    // City c can take the technologies listed (its technology slots).
    static void CityTechs(int32_t c, std::initializer_list<int32_t> techs) {
        uint32_t slot = 0;
        for (const int32_t t : techs) {
            pcCity(c)->SetCityTech(slot++, static_cast<ECityTech>(t));
        }
    }
    std::vector<int32_t> FrontTechs(int32_t c) const {
        ECityTech out[CStrategyAlgoManager::kCityTechNum];
        int32_t count = -1;
        m_Manager.nGatherFrontCityTech(static_cast<ECity>(c), out, count);
        return std::vector<int32_t>(out, out + std::max(count, 0));
    }
};

// The six design costs are copied as stored; the technique-facility level sums the force's finished
// technique facilities (city 7's is still being built); the talent flag is cleared.
TEST_F(CAlgoManagerRefreshTest, DesignCostsAndTechniqueFacilityLevel) {
    m_Manager.m_nTalentSearch = 1;
    Refresh(realm::kPlayer);
    EXPECT_EQ(std::vector<int32_t>(m_Manager.m_anDesignCost, m_Manager.m_anDesignCost + 6),
              (std::vector<int32_t>{DesignCost(0), DesignCost(1), DesignCost(10), DesignCost(20), DesignCost(35),
                                    DesignCost(30)}));
    // Kind 5 in city c stands at level 1 + (c + 5) % 5: cities 0, 1, 2.
    EXPECT_EQ(m_Manager.m_nGihouHouseLevel, 1 + 2 + 3);
    EXPECT_EQ(m_Manager.m_nTalentSearch, 0);
    Refresh(realm::kNeighbour);  // cities 3, 4, 6
    EXPECT_EQ(m_Manager.m_nGihouHouseLevel, 4 + 5 + 2);
}

// The refresh counts each officer of the force's cities who is in a transport bound for one of the
// force's cities (a two-officer transport counts twice) or in a rams or catapult production unit.
// The notifications of made and ended units count each unit once, whatever its destination's force.
TEST_F(CAlgoManagerRefreshTest, TallyPerOfficerInTheRefreshAndPerUnitWhenMadeOrEnded) {
    using namespace realm;
    Arm(kTransportTo, 0, 7);
    // Officer 18 makes catapults in city 7; officer 12 makes arm 2 in city 0 (not a siege arm).
    Unit(1, kQuorCmdSeizou, 7, 1, {18});
    Unit(2, kQuorCmdSeizou, 0, 2, {12});
    // Officer 15 takes 4 rams from the front city to force 1's city 3.
    CActionUnit* abroad = Unit(3, kQuorCmdYusou, kFrontCity, 3, {15}, 0, {4, 0, 0, 0, 0, 0, 1});
    Refresh(kPlayer);
    // The transport of officers 16 and 17: 5 rams and 3 catapults, twice; the stock of 7 rams added.
    EXPECT_EQ(Tally(kTransportTo, 0), 7 + 2 * 5);
    EXPECT_EQ(Tally(kTransportTo, 1), 2 * 3);
    EXPECT_EQ(Tally(7, 1), 1);
    EXPECT_EQ(Tally(0, 2), 0);
    EXPECT_EQ(Tally(3, 0), 0);
    EXPECT_EQ(Tally(3, 6), 0);

    m_Manager.UpdateJissitsuHeisou(abroad, 1);
    EXPECT_EQ(Tally(3, 0), 4);
    EXPECT_EQ(Tally(3, 6), 1);
    m_Manager.UpdateJissitsuHeisou(pcUnit(kTransportUnit), 1);
    EXPECT_EQ(Tally(kTransportTo, 0), 7 + 2 * 5 + 5);
    m_Manager.UpdateJissitsuHeisou(pcUnit(1), 1);
    m_Manager.UpdateJissitsuHeisou(pcUnit(2), 1);
    EXPECT_EQ(Tally(7, 1), 2);
    EXPECT_EQ(Tally(0, 2), 0);
    for (const int32_t u : {3, kTransportUnit, 1, 2}) {
        m_Manager.UpdateJissitsuHeisou(pcUnit(u), 0);
    }
    EXPECT_EQ(Tally(3, 0), 0);
    EXPECT_EQ(Tally(kTransportTo, 0), 7 + 2 * 5);
    EXPECT_EQ(Tally(7, 1), 1);
    m_Manager.UpdateJissitsuHeisou(nullptr, 1);

    // A unit made through the game data tells the program's manager.
    const EPerson persons[5] = {static_cast<EPerson>(14), static_cast<EPerson>(-1), static_cast<EPerson>(-1),
                                static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
    const int32_t counts[7] = {0, 0, 0, 0, 0, 0, 9};
    CActionUnit* made = g_GameData.cGetActionUnitElement()->pcGetEmptyActionUnit();
    made->MakeUnit(static_cast<EQuorCmd>(kQuorCmdYusou), persons, static_cast<EDistrict>(kPlayerDistrict),
                   static_cast<ECity>(1), kFrontCity, counts, 2, 0, 0, 0, 0, static_cast<EHouse>(-1), -1,
                   static_cast<ECity>(-1), -1);
    EXPECT_EQ(Tally(kFrontCity, 6), 9);
    made->DisappearUnit();
    EXPECT_EQ(Tally(kFrontCity, 6), 0);
    // Arms outside 0..6 and cities without a record read 0.
    EXPECT_EQ(Tally(kTransportTo, 7), 0);
    EXPECT_EQ(Tally(kTransportTo, -1), 0);
}

// The reserved gold: every officer of the force's cities in a diplomacy unit asking a foreign tribe
// for an attack, a withdrawal, soldiers or food (purposes 8 to 11) adds what the tribe will ask.
TEST_F(CAlgoManagerRefreshTest, ReservedGoldOfRequestsToForeignTribes) {
    using namespace realm;
    for (int32_t id = 700; id <= 1040; ++id) {
        SetParam(id, 1000);
    }
    SetParam(351, 10);
    SetParam(717, 100);
    struct SRequest {
        int32_t nUnit;
        int32_t nCity;
        int32_t nPurpose;
        std::initializer_list<int32_t> persons;
    };
    const SRequest requests[] = {
        {1, 0, 8, {12, 13}},  // two officers: counted twice
        {2, 1, 9, {14}},      {3, 2, 10, {15}}, {4, 2, 11, {18}},
        {5, 0, 7, {10}},      // not a request to a tribe
        {6, 3, 8, {21}},      // force 1's
    };
    for (const SRequest& r : requests) {
        CActionUnit* unit = Unit(r.nUnit, kCommandGaikou, r.nCity, 0, r.persons);
        unit->pGetRecord()->Set<SActionUnitSaveData::kPurpose>(r.nPurpose);
        unit->SetTargetForeignerForce(static_cast<EForeignerForce>(1));
    }
    const auto gold = [](int32_t purpose, int32_t envoy) {
        return foreigner_util::nCalcRequestGold(purpose, static_cast<EForeignerForce>(1), static_cast<EPerson>(envoy), nullptr);
    };
    const int32_t expected = 2 * gold(8, 12) + gold(9, 14) + gold(10, 15) + gold(11, 18);
    ASSERT_GT(gold(8, 12), 0);
    m_Manager.m_nYoukyuuGoldSum = -1;
    Refresh(kPlayer);
    EXPECT_EQ(m_Manager.m_nYoukyuuGoldSum, expected);
    m_Manager.UpdateYoukyuuGoldSum(pcForce(kNeighbour));
    EXPECT_EQ(m_Manager.m_nYoukyuuGoldSum, gold(8, 21));
    m_Manager.UpdateYoukyuuGoldSum(nullptr);
    EXPECT_EQ(m_Manager.m_nYoukyuuGoldSum, 0);
}

// The front city technologies: a force that is not on the defensive lists technologies 3, 28, 29, 32
// and 34 where a city can take them; one on the defensive lists those of kind 3. Either lists 35 or
// 36 when the strongest neighbouring force (the force itself counts when its cities touch) has more
// soldiers per front city than parameter 901 (35) or 900 (36) plus 50,000; a missing parameter reads 0.
TEST_F(CAlgoManagerRefreshTest, FrontCityTechnologiesByStanceAndThreat) {
    using namespace realm;
    for (const int32_t t : {3, 10, 28, 29, 32, 34, 35, 36}) {
        CityTech(t, 1);
    }
    CityTech(5, 3);
    CityTech(6, 3);
    CityTechs(kFrontCity, {36, 3, 5, 10, 28, 35});
    CityTechs(0, {29, 32, 34, 6, 4});  // 4 is not a named technology
    CityTechs(3, {3, 5, 35});
    CityTechs(6, {6, 36});

    // The player's front city holds enough soldiers to threaten force 1's two front cities too.
    pcCity(kFrontCity)->SetSoldier(200000);
    const int32_t playerSoldiers = pcForce(kPlayer)->CalcTotalAllSoldier();
    const int32_t neighbourSoldiers = pcForce(kNeighbour)->CalcTotalAllSoldier();
    // Force 1 faces the stronger player (and force 2 and 3 are weaker): it is on the defensive.
    ASSERT_GT(playerSoldiers, neighbourSoldiers);
    ASSERT_GT(playerSoldiers, pcForce(kAlly)->CalcTotalAllSoldier());
    ASSERT_FALSE(pcForce(kPlayer)->bIsDefense());
    ASSERT_TRUE(pcForce(kNeighbour)->bIsDefense());
    // The player's strongest neighbour is his own force, with one front city; force 1's is the
    // player, with two front cities (3 facing 2, 6 facing force 3's city 8).
    const int32_t perPlayerFront = playerSoldiers;
    const int32_t perNeighbourFront = playerSoldiers / 2;
    ASSERT_GT(perNeighbourFront, 50000);

    struct SCase {
        const char* pszName;
        int32_t nParam901, nParam900;  // -1: not set
        std::vector<int32_t> front, city0, city3, city6;
    };
    const std::vector<int32_t> kAll = {3, 28, 35, 36};
    const SCase cases[] = {
        {"missing parameters", -1, -1, kAll, {29, 32, 34}, {5, 35}, {6, 36}},
        {"no threat", 1'000'000, 1'000'000, {3, 28}, {29, 32, 34}, {5}, {6}},
        {"just over for 35", perPlayerFront - 50001, perPlayerFront - 50000, {3, 28, 35}, {29, 32, 34}, {5}, {6}},
        {"just over for the neighbour", perNeighbourFront - 50001, perNeighbourFront - 50001, kAll, {29, 32, 34},
         {5, 35}, {6, 36}},
        {"at the neighbour's bar", perNeighbourFront - 50000, perNeighbourFront - 50000, kAll, {29, 32, 34}, {5}, {6}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        if (c.nParam901 >= 0) {
            SetParam(901, c.nParam901);
            SetParam(900, c.nParam900);
        }
        Refresh(kPlayer);
        EXPECT_EQ(FrontTechs(kFrontCity), c.front);
        EXPECT_EQ(FrontTechs(0), c.city0);
        EXPECT_EQ(FrontTechs(3), std::vector<int32_t>{});
        Refresh(kNeighbour);
        EXPECT_EQ(FrontTechs(3), c.city3);
        EXPECT_EQ(FrontTechs(6), c.city6);
        EXPECT_EQ(FrontTechs(kFrontCity), std::vector<int32_t>{});
    }
    m_Manager.UpdateFrontCitytech(nullptr);
    EXPECT_EQ(FrontTechs(3), std::vector<int32_t>{});
}

// Every city, force, unit or officer number the refresh and the tally read from a record goes through
// a table lookup: 40, 127 and -2 in a neighbour slot, a city's district, a unit's target, city or
// arm, an officer's location or a request's tribe count as none, and the queries answer 0 for them.
TEST_F(CAlgoManagerRefreshTest, NumbersOutOfRangeCountAsNone) {
    using namespace realm;
    constexpr int32_t kNoCity = -1;
    // Every answer of the queries, over every city and force number and a few outside.
    const auto picture = [this]() {
        std::vector<int32_t> all;
        for (int32_t n = -2; n < 42; ++n) {
            const ECity c = static_cast<ECity>(n);
            const EForce f = static_cast<EForce>(n);
            all.insert(all.end(), {m_Manager.bIsZensenCity(c), m_Manager.bIsJissitsuZensenCity(c),
                                   m_Manager.bIsZensenNearbyCity(c), m_Manager.bIsJissitsuZensenNearbyCity(c),
                                   m_Manager.bIsShadowStriker(c), m_Manager.bIsMidFielder(c),
                                   m_Manager.nGetKeikaiCityNum(c), m_Manager.nGetMaxKeikaiCitySoldier(c),
                                   m_Manager.nGetMaxKeikaiCityJissitsuSoldier(c),
                                   m_Manager.nGetMaxAndMaxSecondKeikaiCityJissitsuSoldier(c),
                                   m_Manager.nGetTotalZensenSoldier(f), m_Manager.nGetTotalKeikaiSoldier(f)});
            for (int32_t arm = 0; arm < 7; ++arm) {
                all.push_back(Tally(n, arm));
            }
            all.push_back(static_cast<int32_t>(FrontTechs(n).size()));
        }
        all.push_back(m_Manager.m_nYoukyuuGoldSum);
        all.push_back(m_Manager.m_nGihouHouseLevel);
        return all;
    };
    for (int32_t id = 700; id <= 1040; ++id) {
        SetParam(id, 1000);
    }
    // City 1 (neighbours 0 and 2) has free neighbour slots; city 5 is force 2's only city.
    CActionUnit* transport = pcUnit(kTransportUnit);
    CActionUnit* production = Unit(1, kQuorCmdSeizou, 7, 0, {18});
    CActionUnit* request = Unit(2, kCommandGaikou, 0, 0, {12});
    request->pGetRecord()->Set<SActionUnitSaveData::kPurpose>(8);
    Person(13).Location(kNoCity);
    pcCity(0)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(13));
    // The picture with every field below set to none.
    const auto setAll = [&](int32_t v) {
        SCitySaveData* city1 = pcCity(1)->pGetRecord();
        city1->SetAt<SCitySaveData::kNearby>(2, v);
        city1->SetAt<SCitySaveData::kNearby>(5, v);
        pcCity(kCityNum)->pGetRecord()->Set<SCitySaveData::kDistrict>(v);
        transport->pGetRecord()->Set<SActionUnitSaveData::kTarget>(v);
        production->pGetRecord()->Set<SActionUnitSaveData::kTarget>(v);
        production->pGetRecord()->Set<SActionUnitSaveData::kCity>(v);
        request->pGetRecord()->Set<SActionUnitSaveData::kTarget>(v);
        Person(13).Location(v);
    };
    setAll(kNoCity);
    Refresh(kPlayer);
    for (const int32_t u : {kTransportUnit, 1, 2}) {
        m_Manager.UpdateJissitsuHeisou(pcUnit(u), 1);
    }
    const std::vector<int32_t> none = picture();
    for (const int32_t v : {40, 127, -2}) {
        SCOPED_TRACE(v);
        setAll(v);
        Refresh(kPlayer);
        for (const int32_t u : {kTransportUnit, 1, 2}) {
            m_Manager.UpdateJissitsuHeisou(pcUnit(u), 1);
        }
        EXPECT_EQ(picture(), none);
        for (const int32_t u : {kTransportUnit, 1, 2}) {
            m_Manager.UpdateJissitsuHeisou(pcUnit(u), 0);
        }
        EXPECT_EQ(m_Manager.nGetShadowStrikerNum(pcDistrict(v)), 0);
        ECityTech out[CStrategyAlgoManager::kCityTechNum] = {};
        int32_t count = 5;
        m_Manager.nGatherFrontCityTech(static_cast<ECity>(v), out, count);
        EXPECT_EQ(count, 0);
    }
}

}  // namespace strategy_algo_manager_refresh_test
