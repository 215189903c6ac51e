// The city graph: movement costs under ownership and relations and on random maps against a plain
// relaxation, every city's table at once as alone, zero-cost steps, transport reach, travel turns,
// the distance resource and its computed fallback, reconnection of cut-off cities, the cursor's
// direction table and the small city rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "gamedata/adjust_param.h"
#include "map_fixture.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_graph.h"
#include "rules/realm_lookup.h"

namespace {

using map_test::Bytes;
using map_test::CMapTest;
using map_test::kCityNum;
using realm_test::kNone;

constexpr int32_t kFreeStepTech = 11;
constexpr int32_t kKanpaTech = 32;

// The fixture map (cities 10..39 exist without district or neighbours):
//
//   2 - 1 - 0 - 3 - 4          force 0 (district 0): 0, 1, 2, 8, 9   sovereign 100 in city 0
//           |   |              force 1 (district 1): 3, 4            sovereign 101 in city 3
//           5 - 6 - 9          force 2 (district 2): 5, allied with force 0
//                              no force: 6, 7
//   7 - 8
class CityGraphTest : public CMapTest {
protected:
    void SetUp() override {
        CMapTest::SetUp();
        AddForce(0, 100);
        AddForce(1, 101);
        AddForce(2, 102);
        AddDistrict(0, 0, 100);
        AddDistrict(1, 1, 101);
        AddDistrict(2, 2, 102);
        AddCity(0, 0, 100, {1, 3, 5});
        AddCity(1, 0, kNone, {0, 2});
        AddCity(2, 0, kNone, {1});
        AddCity(3, 1, 101, {0, 9, 4});
        AddCity(4, 1, kNone, {3});
        AddCity(5, 2, 102, {0, 6});
        AddCity(6, kNone, kNone, {5, 9});
        AddCity(7, kNone, kNone, {8});
        AddCity(8, 0, kNone, {7});
        AddCity(9, 0, kNone, {3, 6});
        Officer(100, 0, 0);
        Officer(101, 1, 3);
        Officer(102, 2, 5);
        Ally(0, 2, 12);
        Rebuild();
    }

    static void Ally(int32_t a, int32_t b, int32_t months) {
        pcForce(a)->SetAliance(b, months);
        pcForce(b)->SetAliance(a, months);
    }
    static void Truce(int32_t a, int32_t b, int32_t months) {
        pcForce(a)->SetNoWarfare(b, months);
        pcForce(b)->SetNoWarfare(a, months);
    }

    static int32_t Search(int32_t source, int32_t ignore, int32_t allow, SCityCostData& out) {
        return city_util::nGetEnableIdouCost(static_cast<ECity>(source), out, ignore, allow);
    }
};

TEST_F(CityGraphTest, MovementCostsFollowOwnershipAndTheSearchFlags) {
    struct SCase {
        const char* name;
        int32_t source, ignore, allow;
        int32_t reached;
        std::vector<int32_t> costs;
    };
    const SCase cases[] = {
        // Own cities only; the enemy's 3 blocks the short way to 9, the ally's 5 and the empty 6 do not;
        // the own city 8 has no way in.
        {"own force", 0, 0, 0, 3, CostsOf({{0, 0}, {1, 1}, {2, 2}, {9, 3}})},
        {"ignoring forces", 0, 1, 0, 7, CostsOf({{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 2}, {9, 2}})},
        // One step into a hostile city, none onward into another hostile one.
        {"entry allowed", 0, 0, 1, 6, CostsOf({{0, 0}, {1, 1}, {2, 2}, {3, 1}, {5, 1}, {6, 2}, {9, 2}})},
        // From the enemy's side: the step into hostile 5 would start from 6, which has no force.
        {"entry allowed, other side", 3, 0, 1, 4, CostsOf({{3, 0}, {4, 1}, {0, 1}, {9, 1}, {6, 2}})},
        {"other side, own force", 3, 0, 0, 1, CostsOf({{3, 0}, {4, 1}})},
        // A city without a force reaches nothing, not even itself, unless forces are ignored.
        {"source without force", 6, 0, 0, 0, CostsOf({})},
        {"source without force, entry allowed", 6, 0, 1, 0, CostsOf({})},
        {"source without force, ignoring forces", 6, 1, 0, 7,
         CostsOf({{6, 0}, {5, 1}, {9, 1}, {0, 2}, {3, 2}, {1, 3}, {4, 3}, {2, 4}})},
        {"isolated pair", 7, 1, 0, 1, CostsOf({{7, 0}, {8, 1}})},
    };
    for (const SCase& c : cases) {
        SCityCostData out;
        EXPECT_EQ(Search(c.source, c.ignore, c.allow, out), c.reached) << c.name;
        EXPECT_EQ(Costs(out), c.costs) << c.name;
    }
}

TEST_F(CityGraphTest, RelationsDecideWhichCitiesBlock) {
    struct SCase {
        const char* name;
        int32_t truce01, alliance02, alliance01;
        int32_t reached;
        std::vector<int32_t> costs;
    };
    const SCase cases[] = {
        {"as laid out", 0, 12, 0, 3, CostsOf({{0, 0}, {1, 1}, {2, 2}, {9, 3}})},
        {"truce with force 1", 6, 12, 0, 3, CostsOf({{0, 0}, {1, 1}, {2, 2}, {9, 2}})},
        {"alliance with force 1", 0, 12, 6, 3, CostsOf({{0, 0}, {1, 1}, {2, 2}, {9, 2}})},
        {"no alliance with force 2", 0, 0, 0, 2, CostsOf({{0, 0}, {1, 1}, {2, 2}})},
    };
    for (const SCase& c : cases) {
        Truce(0, 1, c.truce01);
        Ally(0, 2, c.alliance02);
        Ally(0, 1, c.alliance01);
        SCityCostData out;
        EXPECT_EQ(Search(0, 0, 0, out), c.reached) << c.name;
        EXPECT_EQ(Costs(out), c.costs) << c.name;
    }
}

TEST_F(CityGraphTest, MissingSourcesLeaveTheOutputAlone) {
    for (int32_t source : {40, -1, 1000}) {
        SCityCostData out;
        std::fill(std::begin(out.anCost), std::end(out.anCost), 77);
        EXPECT_EQ(Search(source, 1, 1, out), 0) << source;
        EXPECT_EQ(Costs(out), std::vector<int32_t>(kCityNum, 77)) << source;
    }
}

// A step out of a city whose technique 11 works costs nothing; costs of 0 end up as 1.
TEST_F(CityGraphTest, FreeStepTechniqueMakesStepsFreeButNoCostZero) {
    EnableCityTech(1, kFreeStepTech);
    struct SCase {
        const char* name;
        int32_t source;
        std::vector<int32_t> costs;
    };
    const SCase cases[] = {
        {"into the city and on", 0, CostsOf({{0, 0}, {1, 1}, {2, 1}, {9, 3}})},
        {"out of the city", 1, CostsOf({{1, 0}, {0, 1}, {2, 1}, {9, 3}})},
        {"through the city", 2, CostsOf({{2, 0}, {1, 1}, {0, 1}, {9, 4}})},
    };
    for (const SCase& c : cases) {
        SCityCostData out;
        Search(c.source, 0, 0, out);
        EXPECT_EQ(Costs(out), c.costs) << c.name;
    }
    // Chained free steps: every reached city still costs at least 1.
    EnableCityTech(0, kFreeStepTech);
    SCityCostData out;
    Search(1, 0, 0, out);
    EXPECT_EQ(Costs(out), CostsOf({{1, 0}, {0, 1}, {2, 1}, {9, 2}}));
    // A technique held without a force to work for does nothing.
    EnableCityTech(6, kFreeStepTech);
    Search(5, 1, 0, out);
    EXPECT_EQ(out.anCost[9], 2);
}

TEST(CityGraphNodes, LowestOpenNodeTakesTheFirstOfEquals) {
    using city_util::SAStarCityData;
    struct SCase {
        const char* name;
        std::vector<SAStarCityData> nodes;
        int32_t expected;  // index, -1 for none
    };
    auto node = [](int32_t state, int32_t cost) { return SAStarCityData{0, -1, state, cost}; };
    const SCase cases[] = {
        {"none open", {node(0, 1), node(2, 0)}, -1},
        {"no nodes", {}, -1},
        {"tie goes to the first", {node(1, 4), node(1, 4), node(1, 5)}, 0},
        {"a later node must be cheaper", {node(1, 5), node(1, 4), node(1, 4)}, 1},
        {"closed and new nodes are passed over", {node(2, 0), node(0, 0), node(1, 9)}, 2},
        {"untouched cost", {node(1, SAStarCityData::kCostNone), node(1, SAStarCityData::kCostNone)}, 0},
    };
    for (SCase c : cases) {
        SAStarCityData* got = city_util::pGetMinOpenNode(c.nodes.data(), static_cast<int32_t>(c.nodes.size()));
        const int32_t index = got == nullptr ? -1 : static_cast<int32_t>(got - c.nodes.data());
        EXPECT_EQ(index, c.expected) << c.name;
    }
    EXPECT_EQ(city_util::pGetMinOpenNode(nullptr, 5), nullptr);
}

TEST_F(CityGraphTest, AllCitiesAndForceCitiesRecomputeTheirTables) {
    for (int32_t c : {0, 6, 9}) {
        std::fill(std::begin(pcCity(c)->GetCityCostData().anCost), std::end(pcCity(c)->GetCityCostData().anCost), 77);
    }
    // The forces' cities only: the empty city 6 keeps what it had.
    quorfunc::CalcCityCostData();
    EXPECT_EQ(Costs(pcCity(0)->GetCityCostData()), CostsOf({{0, 0}, {1, 1}, {2, 2}, {9, 3}}));
    EXPECT_EQ(Costs(pcCity(9)->GetCityCostData()), CostsOf({{9, 0}, {0, 3}, {1, 4}, {2, 5}}));
    EXPECT_EQ(Costs(pcCity(6)->GetCityCostData()), std::vector<int32_t>(kCityNum, 77));
    quorfunc::CalcAllCityDistanceData();
    EXPECT_EQ(Costs(pcCity(6)->GetCityCostData()), CostsOf({}));
    // Every table is the one the city's own search gives, whichever forces' tables came before it.
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (pcCity(c) != nullptr) {
            SCityCostData alone;
            Search(c, 0, 0, alone);
            EXPECT_EQ(Costs(pcCity(c)->GetCityCostData()), Costs(alone)) << c;
        }
    }

    // City 3 changes hands: the costs follow.
    Own(3, 0);
    Rebuild();
    quorfunc::CalcCityCostData();
    EXPECT_EQ(Costs(pcCity(0)->GetCityCostData()), CostsOf({{0, 0}, {1, 1}, {2, 2}, {3, 1}, {9, 2}}));
    EXPECT_EQ(Costs(pcCity(4)->GetCityCostData()), CostsOf({{4, 0}}));
}

// On maps drawn at random (owners, one-way and two-way ways, free steps, truces and alliances), every
// search and every city's table equal the costs worked out the plain way: each open way relaxed
// until nothing changes, whatever order the cities are taken in.
class CityGraphRandomTest : public CityGraphTest {
protected:
    static constexpr int32_t kMapCities = 12;

    void DrawMap(std::mt19937& draw) {
        for (int32_t c = 0; c < kMapCities; ++c) {
            Own(c, static_cast<int32_t>(draw() % 4) - 1);
            pcCity(c)->SetCityTech(0, static_cast<ECityTech>(draw() % 3 == 0 ? kFreeStepTech : -1));
            SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
            for (uint32_t i = 0; i < static_cast<uint32_t>(CCity::kNearbyNum); ++i) {
                // Mostly the map's cities, now and then none or a number past the table.
                const uint32_t pick = draw() % (kMapCities + 8);
                const int32_t n = pick < kMapCities ? static_cast<int32_t>(pick) : pick < kMapCities + 6 ? -1 : 40;
                r->SetAt<SCitySaveData::kNearby>(i, n);
            }
        }
        Rebuild();
        Truce(0, 1, static_cast<int32_t>(draw() % 2) * 6);
        Ally(0, 2, static_cast<int32_t>(draw() % 2) * 12);
        Ally(1, 2, static_cast<int32_t>(draw() % 2) * 12);
    }

    // The costs and the number reached, found by relaxing every open way until nothing changes.
    static std::pair<std::vector<int32_t>, int32_t> PlainCosts(int32_t source, bool ignore, bool allow) {
        constexpr int32_t kFar = 1 << 20;
        std::vector<int32_t> out(kCityNum, -1);
        const EForce own = pcCity(source)->eGetForce();
        const CForce* force = realm_lookup::pcValidForce(own);
        if (!ignore && force == nullptr) {
            return {out, 0};
        }
        std::vector<bool> hostile(kCityNum, false);
        std::vector<bool> held(kCityNum, false);
        for (int32_t c = 0; c < kCityNum; ++c) {
            const EForce f = pcCity(c)->eGetForce();
            held[c] = realm_lookup::pcValidForce(f) != nullptr;
            hostile[c] = !ignore && held[c] && force->IsEnemy(f);
        }
        std::vector<int32_t> cost(kCityNum, kFar);
        cost[source] = 0;
        for (bool changed = true; changed;) {
            changed = false;
            for (int32_t c = 0; c < kCityNum; ++c) {
                if (cost[c] == kFar) {
                    continue;
                }
                const bool mayEnter = allow && held[c] && !hostile[c];
                const int32_t step = pcCity(c)->IsCityTechEnabled(static_cast<ECityTech>(kFreeStepTech)) ? 0 : 1;
                for (uint32_t i = 0; i < static_cast<uint32_t>(CCity::kNearbyNum); ++i) {
                    const int32_t n = pcCity(c)->eGetNearbyCity(i);
                    if (n < 0 || n >= kCityNum || (!ignore && hostile[n] && !mayEnter)) {
                        continue;
                    }
                    if (cost[c] + step < cost[n]) {
                        cost[n] = cost[c] + step;
                        changed = true;
                    }
                }
            }
        }
        int32_t reached = 0;
        out[source] = 0;
        for (int32_t t = 0; t < kCityNum; ++t) {
            if (t != source && cost[t] != kFar && (ignore || allow || pcCity(t)->eGetForce() == own)) {
                out[t] = std::max(cost[t], 1);
                ++reached;
            }
        }
        return {out, reached};
    }
};

TEST_F(CityGraphRandomTest, CostsEqualThePlainRelaxation) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        std::mt19937 draw(seed);
        DrawMap(draw);
        for (int32_t source = 0; source < kMapCities; ++source) {
            for (const auto& [ignore, allow] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}}) {
                SCityCostData out;
                const int32_t reached = Search(source, ignore, allow, out);
                const auto [costs, plainReached] = PlainCosts(source, ignore != 0, allow != 0);
                EXPECT_EQ(Costs(out), costs) << "seed " << seed << " source " << source << " " << ignore << allow;
                EXPECT_EQ(reached, plainReached) << "seed " << seed << " source " << source << " " << ignore << allow;
            }
        }
        // Every city's table at once, the forces' sources mixed in city order.
        city_util::CalcEveryCityCostData();
        for (int32_t c = 0; c < kMapCities; ++c) {
            EXPECT_EQ(Costs(pcCity(c)->GetCityCostData()), PlainCosts(c, false, false).first)
                << "seed " << seed << " city " << c;
        }
    }
}

// The tables kept from the last pass over every city come back only while nothing they depend on has
// changed: one change at a time (an owner, a free step, a way, a truce or an alliance, a force gone or
// back, nothing at all with the tables scribbled over), every city's table is its own search's.
TEST_F(CityGraphRandomTest, EveryCityTablesFollowEachSingleChange) {
    std::mt19937 draw(7);
    DrawMap(draw);
    auto check = [&](int32_t step, const char* change) {
        city_util::CalcEveryCityCostData();
        for (int32_t c = 0; c < kCityNum; ++c) {
            if (pcCity(c) == nullptr) {
                continue;
            }
            SCityCostData alone;
            Search(c, 0, 0, alone);
            EXPECT_EQ(Costs(pcCity(c)->GetCityCostData()), Costs(alone))
                << "step " << step << " " << change << " city " << c;
        }
    };
    check(0, "first");
    for (int32_t step = 1; step <= 400; ++step) {
        const int32_t c = static_cast<int32_t>(draw() % kMapCities);
        const char* change = "";
        switch (draw() % 7) {
            case 0:
                change = "owner";
                Own(c, static_cast<int32_t>(draw() % 4) - 1);
                Rebuild();
                break;
            case 1: {
                change = "free step";
                const bool free = pcCity(c)->IsCityTechEnabled(static_cast<ECityTech>(kFreeStepTech));
                EnableCityTech(c, free ? -1 : kFreeStepTech);
                break;
            }
            case 2: {
                change = "way";
                const uint32_t pick = draw() % (kMapCities + 2);
                const uint32_t slot = draw() % static_cast<uint32_t>(CCity::kNearbyNum);
                g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->SetAt<SCitySaveData::kNearby>(
                    slot, pick < kMapCities ? static_cast<int32_t>(pick) : -1);
                break;
            }
            case 3:
                change = "truce";
                Truce(0, 1, pcForce(0)->nGetNoWarfare(1) > 0 ? 0 : 6);
                break;
            case 4: {
                change = "alliance";
                const int32_t a = draw() % 2 == 0 ? 0 : 1;
                Ally(a, 2, pcForce(a)->nGetAliance(2) > 0 ? 0 : 12);
                break;
            }
            case 5: {
                change = "force gone or back";
                const int32_t f = static_cast<int32_t>(draw() % 3);
                pcForce(f)->SetSovereign(static_cast<EPerson>(pcForce(f)->IsDataValid() ? -1 : 100 + f));
                break;
            }
            default:
                change = "nothing, tables overwritten";
                for (int32_t t = 0; t < kCityNum; ++t) {
                    if (pcCity(t) != nullptr) {
                        int32_t (&table)[kCityNum] = pcCity(t)->GetCityCostData().anCost;
                        std::fill(std::begin(table), std::end(table), 77);
                    }
                }
                break;
        }
        check(step, change);
    }
}

// Transport targets need soldiers the source holds and room for them, or room for an arm it holds.
TEST_F(CityGraphTest, TransportReachNeedsSomethingToCarryAndRoom) {
    quorfunc::CalcAllCityDistanceData();
    struct SCase {
        const char* name;
        int32_t sourceSoldier, sourceArm, sourceArmNum;
        int32_t targetSoldier, targetArm, targetArmNum;
        bool reached;
    };
    const SCase cases[] = {
        {"soldiers", 100, 0, 0, 0, 0, 0, true},
        {"target full of soldiers, room for an arm", 0, 2, 10, 999999, 2, 0, true},
        {"target full of soldiers, source has no arms", 100, 0, 0, 999999, 0, 0, false},
        {"target full of soldiers and of the arm", 100, 0, 5, 999999, 0, 500, false},
        {"only an arm, target has room", 0, 6, 1, 999999, 6, 999998, true},
        {"nothing to carry", 0, 0, 0, 0, 0, 0, false},
    };
    for (const SCase& c : cases) {
        for (int32_t arm = 0; arm < 7; ++arm) {
            pcCity(0)->SetHeisouNum(static_cast<EHeisou>(arm), 0);
            pcCity(1)->SetHeisouNum(static_cast<EHeisou>(arm), 0);
        }
        pcCity(0)->SetSoldier(c.sourceSoldier);
        pcCity(0)->SetHeisouNum(static_cast<EHeisou>(c.sourceArm), c.sourceArmNum);
        pcCity(1)->SetSoldier(c.targetSoldier);
        pcCity(1)->SetHeisouNum(static_cast<EHeisou>(c.targetArm), c.targetArmNum);
        SCityCostData out;
        const int32_t count = city_util::nGetEnableYusouCost(static_cast<ECity>(0), out);
        EXPECT_EQ(out.anCost[1], c.reached ? 1 : -1) << c.name;
        // The source itself (cost 0) and unreachable cities are never targets.
        EXPECT_EQ(out.anCost[0], -1) << c.name;
        EXPECT_EQ(out.anCost[3], -1) << c.name;
        const int32_t others = c.sourceSoldier > 0 || c.sourceArmNum > 0 ? 2 : 0;  // cities 2 and 9
        EXPECT_EQ(count, others + (c.reached ? 1 : 0)) << c.name;
    }
    SCityCostData out;
    std::fill(std::begin(out.anCost), std::end(out.anCost), 77);
    EXPECT_EQ(city_util::nGetEnableYusouCost(static_cast<ECity>(40), out), 0);
    EXPECT_EQ(out.anCost[0], 77);
}

TEST_F(CityGraphTest, MoveAndTransportTurnsFromTheCosts) {
    constexpr int32_t kOneTurnPlan = 4;
    struct SCase {
        const char* name;
        int32_t cost, param, plan;
        int32_t expected;
    };
    const SCase cases[] = {
        {"cost 5 at 2 a turn", 5, 2, kNone, 3},
        {"cost 4 at 2 a turn", 4, 2, kNone, 2},
        {"parameter 0 counts as 1", 5, 0, kNone, 5},
        {"negative parameter counts as 1", 5, -3, kNone, 5},
        {"at least one turn", 1, 9, kNone, 1},
        {"unreachable", -1, 2, kNone, -1},
        {"one-turn plan", 5, 2, kOneTurnPlan, 1},
        {"one-turn plan, unreachable", -1, 2, kOneTurnPlan, -1},
        {"another plan", 5, 2, 3, 3},
    };
    for (const SCase& c : cases) {
        SetParam(48, c.param);
        SetParam(49, c.param);
        pcForce(0)->SetHisakuActive(static_cast<EHisaku>(c.plan));
        pcCity(0)->GetCityCostData().anCost[9] = c.cost;
        EXPECT_EQ(city_util::nGetIdouNeedTurn(pcCity(0), pcCity(9)), c.expected) << c.name;
        // The transport reads the same cost when the source has soldiers to send.
        pcCity(0)->SetSoldier(10);
        EXPECT_EQ(city_util::nGetYusouNeedTurn(pcCity(0), pcCity(9)), c.expected) << c.name;
    }
    // Nothing to carry: no transport, whatever the cost.
    pcForce(0)->SetHisakuActive(static_cast<EHisaku>(-1));
    pcCity(0)->SetSoldier(0);
    EXPECT_EQ(city_util::nGetYusouNeedTurn(pcCity(0), pcCity(9)), -1);
    // The two parameters are separate.
    pcCity(0)->SetSoldier(10);
    pcCity(0)->GetCityCostData().anCost[9] = 6;
    SetParam(48, 3);
    SetParam(49, 6);
    EXPECT_EQ(city_util::nGetIdouNeedTurn(pcCity(0), pcCity(9)), 2);
    EXPECT_EQ(city_util::nGetYusouNeedTurn(pcCity(0), pcCity(9)), 1);
    // A missing city gives 0.
    EXPECT_EQ(city_util::nGetIdouNeedTurn(nullptr, pcCity(9)), 0);
    EXPECT_EQ(city_util::nGetIdouNeedTurn(pcCity(0), nullptr), 0);
    EXPECT_EQ(city_util::nGetYusouNeedTurn(nullptr, pcCity(9)), 0);
    EXPECT_EQ(city_util::nGetYusouNeedTurn(pcCity(0), nullptr), 0);
}

TEST_F(CityGraphTest, EnvoyAndDistanceTurnsFromTheDistanceTable) {
    SCityCostData& distance = pcCity(0)->GetCityDistanceData();
    distance.anCost[1] = 0;
    distance.anCost[2] = 5;
    distance.anCost[3] = -1;
    distance.anCost[4] = 6;
    struct SCase {
        const char* name;
        int32_t dest, source, extra, param;
        int32_t expected;
    };
    const SCase cases[] = {
        {"distance 5", 2, 0, 0, 2, 3},
        {"distance 5 and the extra step", 2, 0, 1, 2, 3},
        {"distance 6 and the extra step", 4, 0, 7, 2, 4},
        {"parameter 0 counts as 1", 2, 0, 1, 0, 6},
        {"distance 0 still takes a turn", 1, 0, 0, 2, 1},
        {"no distance still takes a turn", 3, 0, 0, 2, 1},
        {"missing destination", 40, 0, 0, 2, 0},
        {"missing source", 2, -1, 0, 2, 0},
    };
    for (const SCase& c : cases) {
        SetParam(48, c.param);
        EXPECT_EQ(city_util::nGetIdouNeedTurnForGaikou(static_cast<ECity>(c.dest), static_cast<ECity>(c.source), c.extra),
                  c.expected)
            << c.name;
    }
    // A bare distance has no lower bound.
    struct SDistance {
        int32_t distance, param, expected;
    };
    const SDistance distances[] = {{0, 2, 0}, {1, 2, 1}, {5, 2, 3}, {6, 2, 3}, {5, 0, 5}, {5, -1, 5}};
    for (const SDistance& d : distances) {
        SetParam(48, d.param);
        EXPECT_EQ(quorfunc::nCityDistance2IdouTurn(d.distance), d.expected) << d.distance << " at " << d.param;
    }
}

// The distance resource is read as plain values; anything malformed falls back to distances computed
// over the map regardless of ownership.
TEST_F(CityGraphTest, DistanceTablesComeFromTheResourceOrTheMap) {
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < kCityNum; ++i) {
        for (int32_t j = 0; j < kCityNum; ++j) {
            // Values no city number could take, and -1 for none.
            rows.push_back(j == i + 1 ? -1 : i * 100000 + j * 7 - 3);
        }
    }
    std::vector<int32_t> shortRows(rows.begin(), rows.end() - 1);
    std::vector<int32_t> longRows = rows;
    longRows.push_back(5);

    const std::vector<int32_t> computedFrom0 =
        CostsOf({{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 2}, {9, 2}});
    struct SCase {
        const char* name;
        bool volume;
        bool present;
        Bytes resource;
        bool read;
    };
    const SCase cases[] = {
        {"well formed", true, true, map_test::DistanceResource("DIST", 40, rows), true},
        {"trailing bytes", true, true, map_test::DistanceResource("DIST", 40, longRows), true},
        {"no resource manager", false, false, {}, false},
        {"empty resource", true, false, {}, false},
        {"wrong magic", true, true, map_test::DistanceResource("DISX", 40, rows), false},
        {"39 cities", true, true, map_test::DistanceResource("DIST", 39, rows), false},
        {"41 cities", true, true, map_test::DistanceResource("DIST", 41, rows), false},
        {"one distance short", true, true, map_test::DistanceResource("DIST", 40, shortRows), false},
        {"header only", true, true, map_test::DistanceResource("DIST", 40, {}), false},
        {"part of the magic", true, true, Bytes{'D', 'I'}, false},
    };
    for (const SCase& c : cases) {
        map_test::CDistanceVolume volume;
        if (c.volume) {
            ASSERT_TRUE(volume.bStart(c.present ? &c.resource : nullptr)) << c.name;
        }
        for (int32_t city = 0; city < kCityNum; ++city) {
            std::fill(std::begin(pcCity(city)->GetCityDistanceData().anCost),
                      std::end(pcCity(city)->GetCityDistanceData().anCost), 77);
            std::fill(std::begin(pcCity(city)->GetCityCostData().anCost),
                      std::end(pcCity(city)->GetCityCostData().anCost), 55);
        }
        EXPECT_EQ(city_util::bLoadCityDistanceData(), c.read) << c.name;
        if (c.read) {
            for (int32_t i : {0, 17, 39}) {
                const std::vector<int32_t> row(rows.begin() + i * kCityNum, rows.begin() + (i + 1) * kCityNum);
                EXPECT_EQ(Costs(pcCity(i)->GetCityDistanceData()), row) << c.name << " row " << i;
            }
        } else {
            EXPECT_EQ(Costs(pcCity(0)->GetCityDistanceData()), computedFrom0) << c.name;
            EXPECT_EQ(Costs(pcCity(7)->GetCityDistanceData()), CostsOf({{7, 0}, {8, 1}})) << c.name;
            EXPECT_EQ(Costs(pcCity(20)->GetCityDistanceData()), CostsOf({{20, 0}})) << c.name;
        }
        // The movement costs are not touched.
        EXPECT_EQ(Costs(pcCity(0)->GetCityCostData()), std::vector<int32_t>(kCityNum, 55)) << c.name;
    }
}

// The resource is read once while the bundles stay open: rewritten under an open manager it is not
// read again, and the next opening of the bundles reads what they hold then.
TEST_F(CityGraphTest, DistanceRowsAreReadOncePerOpeningOfTheBundles) {
    const auto rowsOf = [](int32_t base) {
        std::vector<int32_t> rows;
        for (int32_t i = 0; i < kCityNum * kCityNum; ++i) {
            rows.push_back(base + i);
        }
        return rows;
    };
    const Bytes first = map_test::DistanceResource("DIST", 40, rowsOf(1000));
    const Bytes second = map_test::DistanceResource("DIST", 40, rowsOf(5000));
    const auto firstRowOf17 = [](int32_t base) {
        std::vector<int32_t> row;
        for (int32_t j = 0; j < kCityNum; ++j) {
            row.push_back(base + 17 * kCityNum + j);
        }
        return row;
    };

    map_test::CDistanceVolume volume;
    ASSERT_TRUE(volume.bStart(&first));
    ASSERT_TRUE(city_util::bLoadCityDistanceData());
    EXPECT_EQ(Costs(pcCity(17)->GetCityDistanceData()), firstRowOf17(1000));

    volume.WriteBundles(&second);
    SCityCostData& distances = pcCity(17)->GetCityDistanceData();
    std::fill(std::begin(distances.anCost), std::end(distances.anCost), 77);
    ASSERT_TRUE(city_util::bLoadCityDistanceData());
    EXPECT_EQ(Costs(pcCity(17)->GetCityDistanceData()), firstRowOf17(1000)) << "kept while the bundles stay open";

    ASSERT_TRUE(volume.bReopen());
    ASSERT_TRUE(city_util::bLoadCityDistanceData());
    EXPECT_EQ(Costs(pcCity(17)->GetCityDistanceData()), firstRowOf17(5000)) << "read again after a new opening";

    // A bundle set without the resource after one with it: no kept rows answer, the map does.
    volume.WriteBundles(nullptr);
    ASSERT_TRUE(volume.bReopen());
    EXPECT_FALSE(city_util::bLoadCityDistanceData());
}

// Force 0's city 9 is cut off once the alliance with force 2 ends: taking the enemy city 3 (one enemy
// city on the way) would reconnect it; the way through 5 and 6 crosses the same number of enemy
// cities only when 5 borders 9 directly.
TEST_F(CityGraphTest, CutOffCitiesNameTheEnemyCitiesToTake) {
    struct SCase {
        const char* name;
        bool allied;
        bool fiveBordersNine;
        bool oneWayThree;  // 3 no longer lists 9 among its neighbours
        int32_t sovereignLocation;
        std::vector<int32_t> expected;
    };
    const SCase cases[] = {
        {"one enemy city on the cheapest way", false, false, false, 0, {3}},
        {"two equally cheap ways", false, true, false, 0, {3, 5}},
        {"a one-way link is no way", false, false, true, 0, {5}},
        {"nothing cut off", true, false, false, 0, {}},
        {"sovereign in no city", false, false, false, -1, {}},
    };
    for (const SCase& c : cases) {
        Ally(0, 2, c.allied ? 12 : 0);
        // City 10 hangs off the cut-off city 9; both are walked back, each enemy city named once.
        Own(10, 0);
        Near(10, {9});
        if (c.fiveBordersNine) {
            Near(5, {0, 6, 9});
            Near(9, {3, 6, 5, 10});
        } else {
            Near(5, {0, 6});
            Near(9, {3, 6, 10});
        }
        if (c.oneWayThree) {
            Near(3, {0, 4});
        } else {
            Near(3, {0, 9, 4});
        }
        pcPerson(100)->pGetRecord()->Set<SPersonSaveData::kLocation>(c.sovereignLocation);
        Rebuild();
        quorfunc::CalcAllCityDistanceData();
        for (int32_t city = 0; city < kCityNum; ++city) {
            pcCity(city)->SetBundanFlag(0);
        }
        // The cut-off flags as the seat's costs give them (the sovereign's own city when he is in none).
        pcPerson(100)->pGetRecord()->Set<SPersonSaveData::kLocation>(0);
        pcForce(0)->UpdateBundanFlag();
        pcPerson(100)->pGetRecord()->Set<SPersonSaveData::kLocation>(c.sovereignLocation);

        ECity out[kCityNum];
        const int32_t count = city_util::nGatherBundanKaifukuCity(out, static_cast<EForce>(0));
        std::vector<int32_t> got(out, out + count);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.expected) << c.name;
    }
    ECity out[kCityNum];
    EXPECT_EQ(city_util::nGatherBundanKaifukuCity(out, static_cast<EForce>(7)), 0);  // no such force
    EXPECT_EQ(city_util::nGatherBundanKaifukuCity(out, static_cast<EForce>(-1)), 0);
    EXPECT_EQ(city_util::nGatherBundanKaifukuCity(nullptr, static_cast<EForce>(0)), 0);
}

TEST(CityGraphDirections, CursorMovesByTheFixedTable) {
    using city_util::E_CITY_DIRECTION;
    struct SCase {
        int32_t city;
        int32_t up, down, left, right;
    };
    const SCase cases[] = {
        {0, 22, 7, 1, 2}, {15, 16, 35, 16, 14}, {17, 39, 16, 0, 5}, {32, 30, 2, 33, 23}, {39, 38, 17, 22, 37},
    };
    for (const SCase& c : cases) {
        const int32_t expected[] = {c.up, c.down, c.left, c.right};
        for (int32_t d = 0; d < 4; ++d) {
            EXPECT_EQ(city_util::GetDirectionCity(static_cast<E_CITY_DIRECTION>(d), static_cast<ECity>(c.city)),
                      expected[d])
                << c.city << " direction " << d;
        }
    }
    // Every move leads to another city of the forty.
    for (int32_t city = 0; city < kCityNum; ++city) {
        for (int32_t d = 0; d < 4; ++d) {
            const int32_t to = city_util::GetDirectionCity(static_cast<E_CITY_DIRECTION>(d), static_cast<ECity>(city));
            EXPECT_TRUE(to >= 0 && to < kCityNum && to != city) << city << " direction " << d;
        }
    }
    for (int32_t city : {-1, 40, 255}) {
        EXPECT_EQ(city_util::GetDirectionCity(city_util::CITY_DIRECTION_UP, static_cast<ECity>(city)), -1) << city;
    }
    for (int32_t d : {-1, 4}) {
        EXPECT_EQ(city_util::GetDirectionCity(static_cast<E_CITY_DIRECTION>(d), static_cast<ECity>(0)), -1) << d;
    }
}

TEST_F(CityGraphTest, FormationBreakingComesFromWorkingEnemyNeighbours) {
    struct SCase {
        const char* name;
        int32_t city, techCity, truce01;
        bool expected;
    };
    const SCase cases[] = {
        {"enemy neighbour with the technique", 0, 3, 0, true},
        {"enemy neighbour under truce", 0, 3, 6, false},
        {"own neighbour", 0, 1, 0, false},
        {"allied neighbour", 0, 5, 0, false},
        {"enemy city not next to it", 0, 4, 0, false},
        {"from the enemy's side", 3, 0, 0, true},
        {"city without a force", 6, 5, 0, false},
        {"enemy's city next to an empty one", 9, 6, 0, false},
    };
    for (const SCase& c : cases) {
        for (int32_t city = 0; city < 10; ++city) {
            EnableCityTech(city, kNone);
        }
        EnableCityTech(c.techCity, kKanpaTech);
        Truce(0, 1, c.truce01);
        EXPECT_EQ(city_util::bIsRecievedHeihoujinKanpa(pcCity(c.city)), c.expected) << c.name;
    }
    EXPECT_FALSE(city_util::bIsRecievedHeihoujinKanpa(nullptr));
}

TEST_F(CityGraphTest, NewForceCitySoldiersFromTheParameter) {
    struct SCase {
        int32_t param, flag, expected;
    };
    const SCase cases[] = {{5000, 1, 5000}, {2'000'000, 1, 999'999}, {-5, 1, 0}, {5000, 0, 0}, {5000, 7, 5000}};
    for (const SCase& c : cases) {
        SetParam(510, c.param);
        pcCity(2)->SetSoldier(1234);
        EXPECT_EQ(city_util::InitNewForceCitySoldier(pcCity(2), c.flag), c.expected) << c.param << "/" << c.flag;
        EXPECT_EQ(pcCity(2)->nGetSoldier(), c.expected) << c.param << "/" << c.flag;
    }
    EXPECT_EQ(city_util::InitNewForceCitySoldier(nullptr, 1), 0);
}

// On the forty-city map held by one force, the movement costs are the map's step counts: symmetric,
// 1 between neighbours, every city reached, and equal to the computed distances.
TEST_F(CMapTest, FortyCityMapCostsAreStepCounts) {
    AddRealm(0, 0, 0, 100);
    for (int32_t c = 1; c < kCityNum; ++c) {
        Own(c, 0);
    }
    LayOutFortyCityMap();
    Rebuild();
    quorfunc::CalcAllCityDistanceData();
    EXPECT_FALSE(city_util::bLoadCityDistanceData());  // no resource manager: computed
    for (int32_t a = 0; a < kCityNum; ++a) {
        const SCityCostData& costs = pcCity(a)->GetCityCostData();
        EXPECT_EQ(Costs(costs), Costs(pcCity(a)->GetCityDistanceData())) << a;
        for (int32_t b = 0; b < kCityNum; ++b) {
            EXPECT_EQ(costs.anCost[b], pcCity(b)->GetCityCostData().anCost[a]) << a << "-" << b;
            EXPECT_GE(costs.anCost[b], a == b ? 0 : 1) << a << "-" << b;
        }
        for (uint32_t i = 0; i < 6; ++i) {
            const int32_t n = pcCity(a)->eGetNearbyCity(i);
            if (n >= 0) {
                EXPECT_EQ(costs.anCost[n], 1) << a << "-" << n;
            }
        }
    }
}

}  // namespace
