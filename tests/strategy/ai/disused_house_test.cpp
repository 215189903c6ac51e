// The choice of a facility to tear down for a new building: the player's district only under domestic
// plan 0, the kind to be built never offered, the first stage's facilities of no use (and its tie
// order: lower level, then lower house number), and the second stage's ranking by the weights that a
// low importance level withholds, so that the market goes last.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/game_block.h"
#include "gamedata/realm/city_tech.h"
#include "hisaku_points_support.h"
#include "strategy/ai/strategy_base_algo.h"

namespace disused_house_test {

using hisaku_points_support::CPointsProbe;
namespace realm = ai_realm_fixture::realm;

// Force 1's city 4 (kinds 0..7 at levels 5, 1, 2, 3, 4, 5, 1, 2) with every city technology needing
// nothing, city type 3, and the first stage's rules kept quiet: many workshops needed to spare one
// (896), fame never enough for the shrine rule (897), academies far from enough (502), no plot-office
// step (704), technologies short of their maximum.
class CDisusedHouseTest : public ai_realm_fixture::CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        for (int32_t k = 0; k < CCityTech::kCityTechNum; ++k) {
            SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(k));
            for (uint32_t n = 0; n < CCityTech::kRequirementNum; ++n) {
                r->SetAt<SCityTechSaveData::kHouse>(n, -1);
            }
        }
        for (int32_t c = 0; c < realm::kCityNum; ++c) {
            g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kType>(3);
        }
        // Force 1's technologies short of their maximum.
        for (int32_t t = 0; t < 22; ++t) {
            pcForce(realm::kNeighbour)->SetMaxTechnologyLevel(t, 5);
            pcForce(realm::kNeighbour)->SetTechnologyLevel(t, 0);
        }
        SetParam(896, 100);
        SetParam(897, 1'000'000'000);
        SetParam(502, 100);
        m_Probe.bCreate(&m_Manager);
        On(realm::kNeighbourDistrict);
    }
    void On(int32_t d) {
        m_Manager.UpdateEveryDistrictTempData(pcDistrict(d)->pGetForce());
        m_Probe.Update(pcDistrict(d), nullptr, 0);
    }
    static void Empty(int32_t c, int32_t slot) {
        g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(c * 12 + slot))->Set<SHouseSaveData::kDesign>(-1);
    }
    struct SChoice {
        int32_t nHouse, nDisused, nCount;
    };
    SChoice Choose(int32_t city, int32_t kind, int32_t level) {
        const ECity cities[] = {static_cast<ECity>(city)};
        EHouse house = static_cast<EHouse>(-7);
        int32_t disused = -7;
        const int32_t n = m_Probe.nGetDisusedHouse(cities, 1, static_cast<EHouseDesignKind>(kind), level, house, disused,
                                                   nullptr, nullptr, nullptr);
        return {house, disused, n};
    }
    // The slots of city 4 in the order the choice gives them up, each emptied after it is chosen.
    std::vector<int32_t> Ranking(int32_t kind, int32_t level) {
        std::vector<int32_t> slots;
        for (SChoice c = Choose(4, kind, level); c.nHouse != -1 && slots.size() < 12; c = Choose(4, kind, level)) {
            slots.push_back(c.nHouse - 4 * 12);
            Empty(4, c.nHouse - 4 * 12);
        }
        return slots;
    }

    CPointsProbe m_Probe;
};

// With every parameter at 0 and the level below them all, every kind's own weights are withheld: the
// plot office (two small rows) goes first, the market (the largest row) last; academies (being built)
// are kept: no research candidates and no need to stop research.
TEST_F(CDisusedHouseTest, LowLevelRanksTheMarketLast) {
    const SChoice first = Choose(4, 5, -1);
    EXPECT_EQ(first.nHouse, 4 * 12 + 4);
    EXPECT_EQ(first.nDisused, 0);
    EXPECT_EQ(first.nCount, 7);
    // Withheld: plot office 65,536 + 16,384; recruiting office 131,072 + 2 x 256 (neither de-facto
    // front nor shadow striker); shrine 4,194,304; workshop 8,388,608 + 32,768 (+ the front rows);
    // field 16,777,216; search office 67,108,864; market 134,217,728.
    EXPECT_EQ(Ranking(5, -1), (std::vector<int32_t>{4, 2, 7, 3, 1, 6, 0}));
}

// A facility still being built is never offered, whatever its rank: the field and the shrine
// ordered this month stay, the others go in their usual order.
TEST_F(CDisusedHouseTest, FacilityBeingBuiltIsNeverOffered) {
    pcHouse(4, 1)->SetStatus(HOUSE_STATUS_BUILDING);
    pcHouse(4, 7)->SetStatus(HOUSE_STATUS_BUILDING);
    EXPECT_EQ(Ranking(5, -1), (std::vector<int32_t>{4, 2, 3, 6, 0}));
}

// The city (4 unless named) holds city technology tech (12 unless named) of the given type, needing
// kind at level.
void HoldTech(int32_t type, int32_t kind, int32_t level, int32_t city = 4, int32_t tech = 12) {
    SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(tech));
    r->Set<SCityTechSaveData::kType>(type);
    r->SetAt<SCityTechSaveData::kHouse>(0, kind);
    r->SetAt<SCityTechSaveData::kRequiredLv>(0, level);
    g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(city))->SetAt<SCitySaveData::kCityTech>(0, tech);
}

// A troop-arm technology needing a plot office withholds its rows at a low level (1,048,576 and
// 262,144 more): the plot office now ranks after the recruiting office but still before the shrine.
TEST_F(CDisusedHouseTest, TroopArmNeedWithholdsItsRows) {
    HoldTech(2, 4, 9);  // 2 plot offices wanted, 1 held: not protected, and the level is low anyway
    EXPECT_EQ(Ranking(5, -1), (std::vector<int32_t>{2, 4, 7, 3, 1, 6, 0}));
}

// From parameter 1150 a facility that a technology of the city needs and cannot spare is kept.
TEST_F(CDisusedHouseTest, NeededFacilityIsKeptFromItsLevel) {
    HoldTech(2, 7, 2);  // the shrine (level 2) is just enough
    SetParam(1150, -1);
    EXPECT_EQ(Ranking(5, -1), (std::vector<int32_t>{4, 2, 3, 1, 6, 0}));
    SetParam(1150, 0);
    PutHouse(4, 7, 7, 2);
    for (int32_t slot = 0; slot < 8; ++slot) {
        if (slot != 5) {
            PutHouse(4, slot, slot, 1 + (4 + slot) % 5);
        }
    }
    EXPECT_EQ(Ranking(5, -1), (std::vector<int32_t>{4, 2, 7, 3, 1, 6, 0}));
}

// Each asked city's own needs keep its own facilities, however many cities are asked and in what
// order: force 1's cities 3, 4 and 6 each hold a troop-arm technology needing one kind just enough
// (the field, the workshop, the search office), kept from parameter 1150; every other facility of the
// asked cities is offered once, and none of a city not asked.
TEST_F(CDisusedHouseTest, EachAskedCityKeepsWhatItsOwnNeedsKeep) {
    struct SHeld {
        int32_t nCity, nTech, nKind;
    };
    const SHeld held[] = {{3, 12, 1}, {4, 13, 3}, {6, 14, 6}};
    auto heldKind = [&held](int32_t city) {
        for (const SHeld& h : held) {
            if (h.nCity == city) {
                return h.nKind;
            }
        }
        return -1;
    };
    for (const SHeld& h : held) {
        HoldTech(2, h.nKind, 1 + (h.nCity + h.nKind) % 5, h.nCity, h.nTech);
    }
    SetParam(1150, -1);
    const std::vector<std::vector<int32_t>> asks = {{4}, {3}, {6}, {3, 4}, {4, 6}, {6, 3, 4}, {4, 3, 6}};
    for (const std::vector<int32_t>& ask : asks) {
        for (const SHeld& h : held) {
            for (int32_t kind = 0; kind < 8; ++kind) {
                PutHouse(h.nCity, kind, kind, 1 + (h.nCity + kind) % 5);
            }
        }
        On(realm::kNeighbourDistrict);
        std::set<int32_t> expected;
        std::vector<ECity> cities;
        for (const int32_t c : ask) {
            cities.push_back(static_cast<ECity>(c));
            for (int32_t kind = 0; kind < 8; ++kind) {
                if (kind != 5 && kind != heldKind(c)) {
                    expected.insert(c * 12 + kind);
                }
            }
        }
        std::set<int32_t> offered;
        for (size_t round = 0; round <= expected.size(); ++round) {
            EHouse house = static_cast<EHouse>(-7);
            int32_t disused = -7;
            m_Probe.nGetDisusedHouse(cities.data(), static_cast<int32_t>(cities.size()), HOUSE_DESIGN_KIND_GAKUSHA, -1,
                                     house, disused, nullptr, nullptr, nullptr);
            if (house == -1) {
                break;
            }
            EXPECT_EQ(disused, 0);
            EXPECT_TRUE(offered.insert(house).second) << house;
            Empty(house / 12, house % 12);
        }
        EXPECT_EQ(offered, expected) << "first asked " << ask[0] << " of " << ask.size();
    }
}

// On the de-facto front, from parameter 874, two recruiting offices are both kept while the force's
// rating reaches parameter 1181 on a game level above 0; otherwise (parameter 879 above the level) they
// are offered like the rule's absence offers them.
TEST_F(CDisusedHouseTest, FrontKeepsTwoRecruitingOfficesForAHighRating) {
    Slots(3, 9);
    PutHouse(3, 8, 2, 1);
    SetParam(879, 2'000);
    On(realm::kNeighbourDistrict);
    ASSERT_TRUE(m_Manager.bIsJissitsuZensenCity(static_cast<ECity>(3)));
    auto offered = [this] {
        const ECity city = static_cast<ECity>(3);
        EHouse house = static_cast<EHouse>(-1);
        int32_t disused = 0;
        return m_Probe.nGetDisusedHouse(&city, 1, HOUSE_DESIGN_KIND_GAKUSHA, 1'000, house, disused, nullptr, nullptr,
                                        nullptr);
    };
    SetParam(874, 2'000);
    const int32_t withoutRule = offered();
    ASSERT_GT(withoutRule, 2);
    SetParam(874, 0);
    struct SCase {
        int32_t nRating, nGameLevel;
        bool bKept;
    };
    const SCase cases[] = {{-1'000'000'000, 1, true}, {-1'000'000'000, 0, false}, {1'000'000'000, 1, false}};
    for (const SCase& c : cases) {
        SetParam(1181, c.nRating);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(c.nGameLevel);
        EXPECT_EQ(offered(), withoutRule - (c.bKept ? 2 : 0)) << c.nRating << " " << c.nGameLevel;
    }
}

// A front city technology of city 4 (next to force 2), enabled and needing the market it has: from
// parameter 881 the market is kept; below it, it is ranked last as before.
TEST_F(CDisusedHouseTest, EnabledFrontTechnologyKeepsItsFacility) {
    CCityTech* tech = g_GameData.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(3));
    tech->SetName("t");
    tech->SetRuby("t");
    SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(3);
    r->Set<SCityTechSaveData::kType>(3);
    r->SetAt<SCityTechSaveData::kHouse>(0, 0);
    r->SetAt<SCityTechSaveData::kRequiredLv>(0, 5);  // the market of level 5: enabled, none to spare
    g_GameData.cGetCityElement()->pGetRecord(4)->SetAt<SCitySaveData::kCityTech>(0, 3);
    On(realm::kNeighbourDistrict);
    ASSERT_TRUE(pcCity(4)->IsCityTechEnabled(static_cast<ECityTech>(3)));
    EXPECT_EQ(Ranking(5, -1), (std::vector<int32_t>{4, 2, 7, 3, 1, 6, 0}));
    PutHouse(4, 0, 0, 5);
    for (int32_t slot = 1; slot < 8; ++slot) {
        if (slot != 5) {
            PutHouse(4, slot, slot, 1 + (4 + slot) % 5);
        }
    }
    SetParam(881, -1);
    EXPECT_EQ(Ranking(5, -1), (std::vector<int32_t>{4, 2, 7, 3, 1, 6}));
}

// A level at or above parameter 878 gives the market its largest weight back (it is still listed: the
// district is not the player's and its gold reaches parameter 66): it goes first.
TEST_F(CDisusedHouseTest, MarketWeightReturnsAtItsLevel) {
    SetParam(878, -5);
    const SChoice c = Choose(4, 5, -1);
    EXPECT_EQ(c.nHouse, 4 * 12 + 0);
    EXPECT_EQ(c.nCount, 7);
    EXPECT_EQ(c.nDisused, 0);
}

// A second search office makes both of no use (first stage) whatever the level: the lower level first,
// at equal levels the lower house number.
TEST_F(CDisusedHouseTest, FirstStageSearchOfficesAndTheirTieOrder) {
    Slots(4, 9);
    PutHouse(4, 6, 6, 3);
    PutHouse(4, 8, 6, 2);
    for (const int32_t level : {-1, 1'000}) {
        const SChoice c = Choose(4, 0, level);
        EXPECT_EQ(c.nDisused, 1) << level;
        EXPECT_EQ(c.nCount, 2) << level;
        EXPECT_EQ(c.nHouse, 4 * 12 + 8) << level;
    }
    PutHouse(4, 8, 6, 3);
    EXPECT_EQ(Choose(4, 0, -1).nHouse, 4 * 12 + 6);
}

// An academy that no officer works in is of no use off the front line once every technology is at its
// maximum or the force's academies are enough (parameter 502 + 5); worked, it stays.
TEST_F(CDisusedHouseTest, FirstStageAcademyWhenResearchIsDone) {
    EXPECT_EQ(Choose(4, 0, -1).nDisused, 0);
    SetParam(502, 6);  // force 1's completed academies: levels 4 + 5 + 2 = 11 = 6 + 5
    On(realm::kNeighbourDistrict);
    SChoice c = Choose(4, 0, -1);
    EXPECT_EQ(c.nDisused, 1);
    EXPECT_EQ(c.nCount, 1);
    EXPECT_EQ(c.nHouse, 4 * 12 + 5);
    SetParam(502, 7);
    On(realm::kNeighbourDistrict);
    EXPECT_EQ(Choose(4, 0, -1).nDisused, 0);
    for (int32_t t = 0; t < 22; ++t) {
        pcForce(realm::kNeighbour)->SetTechnologyLevel(t, 5);
    }
    c = Choose(4, 0, -1);
    EXPECT_EQ(c.nDisused, 1);
    EXPECT_EQ(c.nHouse, 4 * 12 + 5);
    // Worked by an officer standing in an action unit: not of no use.
    Unit(5, 1, 4, -1, {21});
    Work(21, pcHouse(4, 5));
    EXPECT_EQ(Choose(4, 0, -1).nDisused, 0);
}

TEST_F(CDisusedHouseTest, NothingToGiveUp) {
    Slots(4, 1);
    PutHouse(4, 0, 5, 1);  // the only facility is of the kind to be built
    const SChoice c = Choose(4, 5, -1);
    EXPECT_EQ(c.nHouse, -1);
    EXPECT_EQ(c.nCount, 0);
    EXPECT_EQ(c.nDisused, 0);
}

// The player's district gives up a facility only under domestic plan 0.
TEST_F(CDisusedHouseTest, PlayersDistrictNeedsPlanZero) {
    On(realm::kPlayerAiDistrict);
    pcDistrict(realm::kPlayerAiDistrict)->SetNaiseiPlan(0, 0);
    SChoice c = Choose(7, 5, -1);
    EXPECT_EQ(c.nHouse, -1);
    EXPECT_EQ(c.nCount, 0);
    pcDistrict(realm::kPlayerAiDistrict)->SetNaiseiPlan(0, 1);
    c = Choose(7, 5, -1);
    EXPECT_GT(c.nCount, 0);
    EXPECT_NE(c.nHouse, -1);
}

}  // namespace disused_house_test
