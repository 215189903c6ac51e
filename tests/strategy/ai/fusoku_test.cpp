// Facility shortages of city technologies and the small facility queries the construction, extension,
// production and research decisions share: which city technologies matter for a city and in which
// order, the largest shortages or the first technology held back by a missing facility, the keep test,
// academy candidates, whether academies are still needed, extensions under way, the plot offices'
// plan-point margin (a missing step parameter leaves no margin) and the recruiting food share.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/realm/city_tech.h"
#include "hisaku_points_support.h"
#include "strategy/ai/strategy_algo_city_tech_held.h"
#include "strategy/ai/strategy_base_algo.h"

namespace fusoku_test {

using hisaku_points_support::CPointsProbe;
namespace realm = ai_realm_fixture::realm;

constexpr int32_t kMin = INT32_MIN;

// The AI realm with every city technology reset to need nothing (type 0, priority = its number), a
// bare decision on the player's computer-run district (cities 2 and 7) and the manager refreshed.
class CFusokuTest : public ai_realm_fixture::CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        for (int32_t k = 0; k < CCityTech::kCityTechNum; ++k) {
            Tech(k, 0, k, {});
        }
        m_Probe.bCreate(&m_Manager);
        On(realm::kPlayerAiDistrict);
    }
    void On(int32_t d) {
        m_Manager.UpdateEveryDistrictTempData(pcDistrict(d)->pGetForce());
        m_Probe.Update(pcDistrict(d), nullptr, 0);
    }
    // City technology k: its type, priority and up to three (kind, level) requirements.
    static void Tech(int32_t k, int32_t type, int32_t priority, std::initializer_list<std::pair<int32_t, int32_t>> needs) {
        SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(k));
        r->Set<SCityTechSaveData::kType>(type);
        r->Set<SCityTechSaveData::kPriority>(priority);
        uint32_t n = 0;
        for (const auto& [kind, level] : needs) {
            r->SetAt<SCityTechSaveData::kHouse>(n, kind);
            r->SetAt<SCityTechSaveData::kRequiredLv>(n++, level);
        }
        for (; n < CCityTech::kRequirementNum; ++n) {
            r->SetAt<SCityTechSaveData::kHouse>(n, -1);
            r->SetAt<SCityTechSaveData::kRequiredLv>(n, 0);
        }
    }
    // City c holds exactly the techs listed.
    static void Hold(int32_t c, std::initializer_list<int32_t> techs) {
        uint32_t n = 0;
        for (const int32_t t : techs) {
            pcCity(c)->SetCityTech(n++, static_cast<ECityTech>(t));
        }
        for (; n < CCity::kCityTechSlotNum; ++n) {
            pcCity(c)->SetCityTech(n, static_cast<ECityTech>(-1));
        }
    }
    static void CityType(int32_t c, int32_t type) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kType>(type);
    }
    static void Empty(int32_t c, int32_t slot) {
        g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(c * 12 + slot))->Set<SHouseSaveData::kDesign>(-1);
    }

    struct SResult {
        std::vector<int32_t> list;
        int32_t need[8], shortage[8], level[8];
    };
    SResult Matter(int32_t c, int32_t mode) {
        SResult r{};
        ECityTech list[CCityTech::kCityTechNum];
        int32_t count = -7;
        m_Probe.GetFusokuShisetsuNumForCityTech(c < 0 ? nullptr : pcCity(c), list, count, r.need, r.shortage, r.level,
                                                mode);
        for (int32_t i = 0; i < count; ++i) {
            r.list.push_back(list[i]);
        }
        for (int32_t i = count; i < CCityTech::kCityTechNum; ++i) {
            EXPECT_EQ(list[i], -1) << "entry " << i << " past the count";
        }
        return r;
    }

    CPointsProbe m_Probe;
};

// City 2 (type 0, kinds 0..7 at levels 3, 4, 5, 1, 2, 3, 4, 5): technology 5 always matters, 3 as a
// troop-arm one, 20 not at all; they come back by priority and mode 0 takes the largest shortages.
TEST_F(CFusokuTest, ModeZeroListsByPriorityWithTheLargestShortages) {
    Tech(5, 0, 9, {{0, 8}});           // kind 0: 2 houses wanted, 1 held; level 8 - 3
    Tech(3, 2, 4, {{0, 3}, {2, 12}});  // kind 0: none missing; kind 2: 3 - 1 houses, level 12 - 5
    Tech(20, 0, 1, {{1, 20}});         // held but of no rule: never listed
    Hold(2, {20, 5, 3});
    const SResult r = Matter(2, 0);
    EXPECT_EQ(r.list, (std::vector<int32_t>{3, 5}));
    const int32_t need[8] = {1, 0, 1, 0, 0, 0, 0, 0};
    const int32_t shortage[8] = {1, kMin, 2, kMin, kMin, kMin, kMin, kMin};
    const int32_t level[8] = {5, kMin, 7, kMin, kMin, kMin, kMin, kMin};
    for (int32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(r.need[k], need[k]) << k;
        EXPECT_EQ(r.shortage[k], shortage[k]) << k;
        EXPECT_EQ(r.level[k], level[k]) << k;
    }
}

TEST_F(CFusokuTest, NothingHeldOrNoCityLeavesTheSmallestValues) {
    for (const int32_t c : {2, -1}) {
        const SResult r = Matter(c, 0);
        EXPECT_TRUE(r.list.empty()) << c;
        for (int32_t k = 0; k < 8; ++k) {
            EXPECT_EQ(r.need[k], 0);
            EXPECT_EQ(r.shortage[k], kMin);
            EXPECT_EQ(r.level[k], kMin);
        }
    }
}

// The rules by technology: 6 for a type-2 city, 7 for type 1, 9 while fame is below parameter 897,
// 10 with a troop-arm technology, 11 except in the listed cities and in forces of fewer than 3 cities.
TEST_F(CFusokuTest, WhichTechnologiesMatter) {
    Tech(12, 2, 0, {});  // a troop-arm technology for the technology-10 rule
    struct SCase {
        int32_t nCity, nType, nTech;
        bool bFameLow, bHeika, bListed;
    };
    const SCase cases[] = {
        {2, 2, 6, false, false, true},  {2, 1, 6, false, false, false}, {2, 1, 7, false, false, true},
        {2, 2, 7, false, false, false}, {2, 0, 9, true, false, true},   {2, 0, 9, false, false, false},
        {2, 0, 10, false, true, true},  {2, 0, 10, false, false, false},
        {2, 0, 11, false, false, true},   // the player's force holds 4 cities
        {0, 0, 11, false, false, false},  // a city that never wants it
        {1, 0, 11, false, false, true},
        {3, 0, 11, false, false, true},   // force 1 holds 3 cities
        {6, 0, 11, false, false, false},  // a city that never wants it
        {5, 0, 11, false, false, false},  // force 2 holds 1 city
        {8, 0, 11, false, false, false},  // force 3 holds 1 city
    };
    for (const SCase& c : cases) {
        CityType(c.nCity, c.nType);
        SetParam(897, c.bFameLow ? 1'000'000'000 : -1'000'000'000);
        if (c.bHeika) {
            Hold(c.nCity, {c.nTech, 12});
        } else {
            Hold(c.nCity, {c.nTech});
        }
        const SResult r = Matter(c.nCity, 0);
        const bool listed = std::find(r.list.begin(), r.list.end(), c.nTech) != r.list.end();
        EXPECT_EQ(listed, c.bListed) << "city " << c.nCity << " type " << c.nType << " tech " << c.nTech;
    }
}

// Mode 1: the first by priority that is not enabled and lacks a facility; a technology that is not
// enabled only for want of level (no house missing) is passed over; none such gives count 0.
TEST_F(CFusokuTest, ModeOneTakesTheFirstNotEnabledWithAShortage) {
    Tech(5, 0, 1, {{0, 5}});            // kind 0 at level 3: one house is enough, level lacking
    Tech(11, 0, 2, {{1, 4}, {2, 10}});  // kind 2: 2 houses wanted, 1 held
    Tech(3, 2, 3, {{3, 15}});           // later by priority
    Hold(2, {3, 11, 5});
    SResult r = Matter(2, 1);
    EXPECT_EQ(r.list, (std::vector<int32_t>{11}));
    const int32_t need[8] = {0, 1, 1, 0, 0, 0, 0, 0};
    const int32_t shortage[8] = {0, 0, 1, 0, 0, 0, 0, 0};
    const int32_t level[8] = {0, 0, 5, 0, 0, 0, 0, 0};
    for (int32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(r.need[k], need[k]) << k;
        EXPECT_EQ(r.shortage[k], shortage[k]) << k;
        EXPECT_EQ(r.level[k], level[k]) << k;
    }
    // Every listed technology enabled: nothing.
    Tech(11, 0, 2, {{1, 4}});
    Tech(3, 2, 3, {{3, 1}});
    Tech(5, 0, 1, {{0, 3}});
    r = Matter(2, 1);
    EXPECT_TRUE(r.list.empty());
}

TEST_F(CFusokuTest, TroopArmTechnologyAndTheKeepTest) {
    CCity* city = pcCity(2);
    CCityTech* tech = nullptr;
    int32_t need[8], shortage[8], level[8];
    Hold(2, {5});
    EXPECT_FALSE(m_Probe.bCheckCityTechForHeika(city));
    m_Probe.GetFusokuShisetsuNumForHeikaCityTech(city, tech, need, shortage, level);
    EXPECT_EQ(tech, nullptr);
    EXPECT_EQ(need[0], 0);
    EXPECT_EQ(shortage[0], 0);

    Tech(13, 2, 7, {{3, 3}});
    Tech(14, 2, 2, {{3, 12}});  // the first by priority
    Hold(2, {5, 13, 14});
    EXPECT_TRUE(m_Probe.bCheckCityTechForHeika(city));
    m_Probe.GetFusokuShisetsuNumForHeikaCityTech(city, tech, need, shortage, level);
    ASSERT_NE(tech, nullptr);
    EXPECT_EQ(tech, g_GameData.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(14)));
    EXPECT_EQ(need[3], 1);
    EXPECT_EQ(shortage[3], 2);  // 3 houses for level 12, 1 held
    EXPECT_EQ(level[3], 11);
    EXPECT_EQ(need[2], 0);

    // Keep: false at the first technology needing the kind without a house of it to spare (0 or more
    // missing); true when every one has one to spare or none needs the kind.
    Tech(15, 0, 0, {{3, 0}});  // needs no kind-3 house: the one held is spare
    const ECityTech keepList[] = {static_cast<ECityTech>(15), static_cast<ECityTech>(13), static_cast<ECityTech>(14)};
    EXPECT_FALSE(m_Probe.bCheckKeepCityTech(city, static_cast<EHouseDesignKind>(3), keepList, 3));  // 13: 1 - 1 = 0
    EXPECT_FALSE(m_Probe.bCheckKeepCityTech(city, static_cast<EHouseDesignKind>(3), keepList + 2, 1));  // 14: 2 missing
    EXPECT_TRUE(m_Probe.bCheckKeepCityTech(city, static_cast<EHouseDesignKind>(3), keepList, 1));  // 15: -1
    EXPECT_TRUE(m_Probe.bCheckKeepCityTech(city, static_cast<EHouseDesignKind>(2), keepList, 3));  // kind not needed
    EXPECT_TRUE(m_Probe.bCheckKeepCityTech(city, static_cast<EHouseDesignKind>(3), keepList, 0));
}

// The holdings read once from the slots answer as the city's own slot search for every technology, and
// the troop-arm test agrees with the full search for the first troop-arm technology, over random
// holdings (empty slots, repeats and numbers past the table among them) and random troop-arm types.
TEST_F(CFusokuTest, HeldTechnologiesAgreeWithTheSlotSearch) {
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    CCity* city = pcCity(2);
    SCitySaveData* record = g_GameData.cGetCityElement()->pGetRecord(2);
    for (int32_t round = 0; round < 300; ++round) {
        for (int32_t k = 0; k < CCityTech::kCityTechNum; ++k) {
            Tech(k, next(6) == 0 ? 2 : 0, k, {});
        }
        for (uint32_t n = 0; n < CCity::kCityTechSlotNum; ++n) {
            const uint32_t pick = next(10);
            const int32_t tech = pick == 0 ? -1 : pick == 1 ? 37 + static_cast<int32_t>(next(20))
                                                            : static_cast<int32_t>(next(CCityTech::kCityTechNum));
            record->SetAt<SCitySaveData::kCityTech>(n, tech);
        }
        const CHeldCityTech held(*city);
        for (int32_t t = -2; t < CCityTech::kCityTechNum + 3; ++t) {
            const bool expected = t >= 0 && t < CCityTech::kCityTechNum && city->IsAbleToGetCityTech(static_cast<ECityTech>(t));
            ASSERT_EQ(held.bHolds(t), expected) << "round " << round << " tech " << t;
        }
        CCityTech* tech = nullptr;
        int32_t need[8], shortage[8], level[8];
        m_Probe.GetFusokuShisetsuNumForHeikaCityTech(city, tech, need, shortage, level);
        ASSERT_EQ(m_Probe.bCheckCityTechForHeika(city), tech != nullptr) << "round " << round;
    }
    EXPECT_FALSE(m_Probe.bCheckCityTechForHeika(nullptr));
}

// The margin of plot offices, (705 - s x n + s - 1) / s with s = 5 x parameter 704, truncating toward
// zero; no margin when the step is below 1 or without a force. The player's force holds one plot office
// in each of its 4 cities.
TEST_F(CFusokuTest, PlotOfficeMargin) {
    struct SCase {
        int32_t nPerLevel, nCap, nOffices, nMargin;
    };
    const SCase cases[] = {
        {3, 45, 2, 1}, {3, 45, 3, 0}, {3, 45, 4, 0}, {3, 45, 5, -1}, {3, 45, 0, 3},
        {0, 45, 2, 0},  // step 0: no margin rather than a division by it
        {-2, 45, 2, 0},
    };
    for (const SCase& c : cases) {
        SetParam(704, c.nPerLevel);
        SetParam(705, c.nCap);
        for (int32_t city : {0, 1, 2, 7}) {
            PutHouse(city, 4, 4, 2);
            Empty(city, 8);
            Slots(city, 9);
        }
        int32_t n = 4;
        for (int32_t city : {0, 1, 2, 7}) {
            if (n > c.nOffices) {
                Empty(city, 4);
                --n;
            }
        }
        for (int32_t city : {0, 1, 2, 7}) {
            if (n < c.nOffices) {
                PutHouse(city, 8, 4, 1, HOUSE_STATUS_BUILDING);  // any state counts
                ++n;
            }
        }
        EXPECT_EQ(m_Probe.nGetHisakuPRecoverYochi(pcForce(realm::kPlayer)), c.nMargin)
            << c.nPerLevel << " " << c.nCap << " " << c.nOffices;
    }
    EXPECT_EQ(m_Probe.nGetHisakuPRecoverYochi(nullptr), 0);
}

// Cities with at least 2 academies (building ones counted): 2 for two completed ones, 1 more on or next
// to the front line, higher first.
TEST_F(CFusokuTest, ResearchCandidatesAndWhetherAcademiesAreStillNeeded) {
    ECity list[40];
    int32_t count = -1;
    m_Probe.GetKenkyuuKouhoCity(list, count);
    EXPECT_EQ(count, 0);
    Slots(7, 9);
    PutHouse(7, 8, 5, 1);  // city 7: one completed, one being built
    Slots(2, 9);
    PutHouse(2, 8, 5, 1);  // city 2 (front line): two completed
    On(realm::kPlayerAiDistrict);
    m_Probe.GetKenkyuuKouhoCity(list, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(list[1], 7);

    // Academies no longer needed: a known "all maxed" answers at once; else the force's academy level
    // must reach parameter 502 + 5, and only cities off the front line answer true.
    SetParam(502, 10);
    const int32_t maxed = 1, notMaxed = 0;
    m_Manager.m_nGihouHouseLevel = 14;
    EXPECT_TRUE(m_Probe.bCheckGijutsusyoFuyou(pcForce(realm::kPlayer), pcCity(2), &maxed));
    EXPECT_FALSE(m_Probe.bCheckGijutsusyoFuyou(pcForce(realm::kPlayer), pcCity(7), &notMaxed));
    m_Manager.m_nGihouHouseLevel = 15;
    EXPECT_TRUE(m_Probe.bCheckGijutsusyoFuyou(pcForce(realm::kPlayer), pcCity(7), &notMaxed));
    EXPECT_FALSE(m_Probe.bCheckGijutsusyoFuyou(pcForce(realm::kPlayer), pcCity(2), &notMaxed));
}

TEST_F(CFusokuTest, ExtensionsUnderWayAndRecruitingFood) {
    PutHouse(2, 0, 0, 3, HOUSE_STATUS_COMPLETED, 4);
    PutHouse(2, 6, 0, 1, HOUSE_STATUS_COMPLETED, 12);
    PutHouse(2, 3, 3, 1, HOUSE_STATUS_COMPLETED, 1);
    int32_t perKind[8];
    m_Probe.GetZouchikuShisetsuNum(pcCity(2), perKind);
    EXPECT_EQ(std::vector<int32_t>(perKind, perKind + 8), (std::vector<int32_t>{2, 0, 0, 1, 0, 0, 0, 0}));
    m_Probe.GetZouchikuShisetsuNum(nullptr, perKind);
    EXPECT_EQ(std::vector<int32_t>(perKind, perKind + 8), std::vector<int32_t>(8, 0));

    // (75 x 78 / 10) x the district's 2 cities / the force's 4 cities.
    SetParam(75, 300);
    SetParam(78, 25);
    EXPECT_EQ(m_Probe.nCalcBoheijoEffectToFood(), 375);
}

}  // namespace fusoku_test
