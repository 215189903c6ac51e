// The strategy AI manager's picture of the realm on hand-made maps: front and de-facto front cities,
// the cities next to them, the shadow strikers (the lone-front rule read after every city's front
// state is known), the midfielders, the alert cities with the greatest and second-greatest strength
// facing them, and the forces' front and alert soldier totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "rules/domestic_fixture.h"
#include "strategy/ai/strategy_algo_manager.h"

namespace strategy_algo_manager_map_test {

using realm_test::kNone;

// A realm drawn from a row of owners: city c belongs to force owners[c] - 'A' (district and force of
// that number, sovereign 100 + force in its first city) or to nobody for '-'. Force A is the one
// refreshed.
class CAlgoManagerMapTest : public domestic_test::CDomesticTest {
protected:
    void Map(const std::string& owners, const std::vector<std::pair<int32_t, int32_t>>& links) {
        m_nCityNum = static_cast<int32_t>(owners.size());
        for (int32_t c = 0; c < m_nCityNum; ++c) {
            if (owners[c] == '-') {
                AddCity(c, kNone);
                continue;
            }
            const int32_t f = owners[c] - 'A';
            if (!pcForce(f)->IsDataValid()) {
                AddForce(f, 100 + f);
                AddDistrict(f, f, 100 + f);
                Officer(100 + f, f, c);
            }
            AddCity(c, f);
        }
        for (const auto& [a, b] : links) {
            Link(a, b);
        }
        Rebuild();
    }
    static void Pact(int32_t a, int32_t b, int32_t months) {
        pcForce(a)->SetAliance(b, months);
        pcForce(b)->SetAliance(a, months);
    }

    // One flag per city of the map, as a row of digits.
    template <typename F>
    std::string Flags(F query) const {
        std::string row;
        for (int32_t c = 0; c < m_nCityNum; ++c) {
            row += query(static_cast<ECity>(c)) ? '1' : '0';
        }
        return row;
    }

    CStrategyAlgoManager m_Manager;
    int32_t m_nCityNum = 0;
};

// The front-line tables on maps where each rule shows. In the guarded-fronts map, front cities 1 and
// 2 each have an own neighbour (3, 4) on the de-facto front, so neither stands alone: their common
// neighbour 0 backs two fronts and is no striker. (Reading 3's and 4's de-facto front state before
// it is computed would make 1 and 2 lone fronts and 0 a striker.) In the two-lone-fronts map they have
// no such neighbour, only the enemy's fronts: 0 is a striker though it backs two fronts.
TEST_F(CAlgoManagerMapTest, FrontLinesAndShadowStrikers) {
    struct SCase {
        const char* pszName;
        std::string owners;
        std::vector<std::pair<int32_t, int32_t>> links;
        int32_t nPactMonths;  // alliance of forces A and C, 0 for none
        int32_t nParam489;
        std::string zensen, jissitsu, zensenNearby, jissitsuNearby, shadow, midFielder;
    };
    const SCase cases[] = {
        {"lone front", "AAAB", {{0, 1}, {1, 2}, {1, 3}}, 0, 0, "0101", "0101", "1010", "1010", "1010", "0000"},
        {"guarded fronts", "AAAAABB--", {{0, 1}, {0, 2}, {1, 5}, {2, 6}, {1, 3}, {2, 4}, {3, 7}, {4, 8}}, 0, 0,
         "011001100", "011111100", "100110000", "111110000", "000000000", "100000000"},
        {"two lone fronts", "AAABB", {{0, 1}, {0, 2}, {1, 3}, {2, 4}}, 0, 0, "01111", "01111", "10000", "10000",
         "10000", "00000"},
        {"masterless neighbour", "AAB-", {{0, 1}, {1, 2}, {0, 3}}, 0, 0, "0110", "1110", "1000", "1100", "0000", "0000"},
        {"one front neighbour", "AAAAB-", {{0, 1}, {1, 4}, {1, 2}, {2, 5}, {2, 3}}, 0, 0, "010010", "011010", "101000",
         "111100", "100000", "000100"},
        {"pact about to end", "AAC", {{0, 1}, {1, 2}}, 3, 6, "000", "011", "000", "100", "000", "100"},
        {"pact with time left", "AAC", {{0, 1}, {1, 2}}, 3, 2, "000", "000", "000", "000", "000", "000"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Map(c.owners, c.links);
        if (c.nPactMonths > 0) {
            Pact(0, 2, c.nPactMonths);
        }
        SetParam(489, c.nParam489);
        m_Manager.UpdateEveryDistrictTempData(pcForce(0));
        const CStrategyAlgoManager& m = m_Manager;
        EXPECT_EQ(Flags([&m](ECity x) { return m.bIsZensenCity(x); }), c.zensen);
        EXPECT_EQ(Flags([&m](ECity x) { return m.bIsJissitsuZensenCity(x); }), c.jissitsu);
        EXPECT_EQ(Flags([&m](ECity x) { return m.bIsZensenNearbyCity(x); }), c.zensenNearby);
        EXPECT_EQ(Flags([&m](ECity x) { return m.bIsJissitsuZensenNearbyCity(x); }), c.jissitsuNearby);
        EXPECT_EQ(Flags([&m](ECity x) { return m.bIsShadowStriker(x); }), c.shadow);
        EXPECT_EQ(Flags([&m](ECity x) { return m.bIsMidFielder(x); }), c.midFielder);
        int32_t strikers = 0;
        for (size_t i = 0; i < c.shadow.size(); ++i) {
            strikers += c.shadow[i] == '1' && c.owners[i] == 'A' ? 1 : 0;
        }
        EXPECT_EQ(m_Manager.nGetShadowStrikerNum(pcDistrict(0)), strikers);
    }
    EXPECT_EQ(m_Manager.nGetShadowStrikerNum(nullptr), 0);
}

// An alert city counts its neighbours of de-facto enemy forces (not masterless ones, nor allies with
// time left) and keeps the most soldiers among them and their two greatest de-facto strengths (with
// the wounded); the forces total the soldiers of their front and alert cities.
TEST_F(CAlgoManagerMapTest, AlertCitiesAndTheStrengthFacingThem) {
    struct SNeighbour {
        char cOwner;
        int32_t nSoldier;
        int32_t nWounded;
    };
    struct SCase {
        const char* pszName;
        std::vector<SNeighbour> neighbours;  // cities 1.. around city 0 of force A
        int32_t nCount, nMaxSoldier, nMax, nMaxAndSecond;
    };
    const SCase cases[] = {
        {"none", {{'A', 9000, 0}, {'-', 9000, 0}, {'C', 9000, 0}}, 0, 0, 0, 0},
        {"one: no second", {{'B', 5000, 200}, {'A', 9000, 0}}, 1, 5000, 5200, 5200},
        {"two equal", {{'B', 5000, 0}, {'D', 5000, 0}}, 2, 5000, 5000, 10000},
        {"three", {{'B', 3000, 0}, {'D', 7000, 0}, {'B', 4000, 1500}}, 3, 7000, 7000, 12500},
        {"greatest first", {{'B', 8000, 0}, {'B', 2000, 0}, {'D', 6000, 0}}, 3, 8000, 8000, 14000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        std::string owners = "A";
        std::vector<std::pair<int32_t, int32_t>> links;
        for (const SNeighbour& n : c.neighbours) {
            links.emplace_back(0, static_cast<int32_t>(owners.size()));
            owners += n.cOwner;
        }
        Map(owners, links);
        // Force C is A's ally for years to come.
        if (pcForce(2)->IsDataValid()) {
            Pact(0, 2, 24);
        }
        pcCity(0)->SetSoldier(11000);
        for (size_t i = 0; i < c.neighbours.size(); ++i) {
            pcCity(static_cast<int32_t>(i) + 1)->SetSoldier(c.neighbours[i].nSoldier);
            pcCity(static_cast<int32_t>(i) + 1)->SetWoundSoldier(c.neighbours[i].nWounded);
        }
        m_Manager.UpdateEveryDistrictTempData(pcForce(0));
        const ECity city = static_cast<ECity>(0);
        EXPECT_EQ(m_Manager.nGetKeikaiCityNum(city), c.nCount);
        EXPECT_EQ(m_Manager.nGetMaxKeikaiCitySoldier(city), c.nMaxSoldier);
        EXPECT_EQ(m_Manager.nGetMaxKeikaiCityJissitsuSoldier(city), c.nMax);
        EXPECT_EQ(m_Manager.nGetMaxAndMaxSecondKeikaiCityJissitsuSoldier(city), c.nMaxAndSecond);
        EXPECT_EQ(m_Manager.nGetTotalKeikaiSoldier(static_cast<EForce>(0)), c.nCount > 0 ? 11000 : 0);
        const bool front = m_Manager.bIsZensenCity(city);
        EXPECT_EQ(m_Manager.nGetTotalZensenSoldier(static_cast<EForce>(0)), front ? 11000 : 0);
    }
}

// The alert tables on random maps of five forces and free cities, each force's pacts toward each
// other its own (so a pact need not be returned), of months on both sides of parameter 489: each
// city's alert count, greatest facing soldiers, greatest and second-greatest facing strength and the
// forces' alert totals are those worked out from the plain de-facto enemy test of every neighbour.
TEST_F(CAlgoManagerMapTest, AlertTablesFollowTheDeFactoEnemyTestOfEachNeighbour) {
    constexpr int32_t kCities = 24;
    constexpr int32_t kForces = 5;
    int32_t alerts = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        TearDown();
        SetUp();
        std::mt19937 rng(seed);
        auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
        std::string owners;
        for (int32_t c = 0; c < kCities; ++c) {
            const int32_t f = c < kForces ? c : pick(kForces + 1);
            owners += f == kForces ? '-' : static_cast<char>('A' + f);
        }
        std::vector<std::pair<int32_t, int32_t>> links;
        for (int32_t c = 1; c < kCities; ++c) {
            links.emplace_back(pick(c), c);
            if (pick(2) == 0) {
                links.emplace_back(pick(c), c);
            }
        }
        Map(owners, links);
        SetParam(489, 3);
        for (int32_t a = 0; a < kForces; ++a) {
            for (int32_t b = 0; b < kForces; ++b) {
                pcForce(a)->SetAliance(b, pick(3) == 0 ? pick(7) : 0);
                pcForce(a)->SetNoWarfare(b, pick(3) == 0 ? pick(7) : 0);
            }
        }
        for (int32_t c = 0; c < kCities; ++c) {
            pcCity(c)->SetSoldier(100 * (1 + pick(90)));
            pcCity(c)->SetWoundSoldier(pick(3) == 0 ? 100 * pick(30) : 0);
        }
        const int32_t refreshed = pick(kForces);
        m_Manager.UpdateEveryDistrictTempData(pcForce(refreshed));
        int32_t totals[kForces] = {};
        for (int32_t c = 0; c < kCities; ++c) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " city " + std::to_string(c));
            const CCity* city = pcCity(c);
            const int32_t f = owners[c] == '-' ? -1 : owners[c] - 'A';
            int32_t count = 0;
            int32_t maxSoldier = 0;
            std::vector<int32_t> strengths;
            for (uint32_t slot = 0; f >= 0 && slot < CCity::kNearbyNum; ++slot) {
                const int32_t n = city->eGetNearbyCity(slot);
                if (n < 0 || owners[n] == '-' || !pcForce(f)->IsJissitsuEnemy(static_cast<EForce>(owners[n] - 'A'))) {
                    continue;
                }
                ++count;
                maxSoldier = std::max(maxSoldier, pcCity(n)->nGetSoldier());
                strengths.push_back(pcCity(n)->nGetJissitsuHeiryoku());
            }
            std::sort(strengths.rbegin(), strengths.rend());
            const int32_t first = strengths.empty() ? 0 : strengths[0];
            const int32_t second = strengths.size() < 2 ? 0 : strengths[1];
            const ECity e = static_cast<ECity>(c);
            EXPECT_EQ(m_Manager.nGetKeikaiCityNum(e), count);
            EXPECT_EQ(m_Manager.nGetMaxKeikaiCitySoldier(e), maxSoldier);
            EXPECT_EQ(m_Manager.nGetMaxKeikaiCityJissitsuSoldier(e), first);
            EXPECT_EQ(m_Manager.nGetMaxAndMaxSecondKeikaiCityJissitsuSoldier(e), first + second);
            if (count > 0) {
                totals[f] += city->nGetSoldier();
                ++alerts;
            }
        }
        for (int32_t f = 0; f < kForces; ++f) {
            EXPECT_EQ(m_Manager.nGetTotalKeikaiSoldier(static_cast<EForce>(f)), totals[f]) << "seed " << seed << " force " << f;
        }
    }
    // Alert cities and quiet ones both come often enough for the cases to mean something.
    EXPECT_GT(alerts, 30 * 3);
    EXPECT_LT(alerts, 30 * 20);
}

// The totals gather every front or alert city of each force, whichever force is refreshed.
TEST_F(CAlgoManagerMapTest, ForceTotalsCoverEveryForce) {
    Map("AABB", {{0, 1}, {1, 2}, {2, 3}});
    const int32_t soldiers[] = {1000, 2000, 4000, 8000};
    for (int32_t c = 0; c < 4; ++c) {
        pcCity(c)->SetSoldier(soldiers[c]);
    }
    m_Manager.UpdateEveryDistrictTempData(pcForce(1));
    // Cities 1 and 2 face each other.
    for (const int32_t f : {0, 1}) {
        EXPECT_EQ(m_Manager.nGetTotalZensenSoldier(static_cast<EForce>(f)), soldiers[f + 1]) << f;
        EXPECT_EQ(m_Manager.nGetTotalKeikaiSoldier(static_cast<EForce>(f)), soldiers[f + 1]) << f;
    }
    // The cities next to the front are the refreshed force's only.
    EXPECT_FALSE(m_Manager.bIsZensenNearbyCity(static_cast<ECity>(0)));
    EXPECT_TRUE(m_Manager.bIsZensenNearbyCity(static_cast<ECity>(3)));
    for (const int32_t outside : {40, 127, -2}) {
        EXPECT_EQ(m_Manager.nGetTotalZensenSoldier(static_cast<EForce>(outside)), 0);
        EXPECT_EQ(m_Manager.nGetTotalKeikaiSoldier(static_cast<EForce>(outside)), 0);
    }
    // A null force leaves the picture as it was.
    m_Manager.UpdateEveryDistrictTempData(nullptr);
    EXPECT_TRUE(m_Manager.bIsZensenNearbyCity(static_cast<ECity>(3)));
}

}  // namespace strategy_algo_manager_map_test
