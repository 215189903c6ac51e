// Sort values of cities, plans, action units, forces, foreign forces, troop arms, buildings, items,
// ranks, city technologies, their entities and battle units: every key on a small realm, the keys
// that read the caller's references, the house-slot bound, and the research cost's academies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "battle/field/unit_formation.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/tactics.h"
#include "params/param_force.h"
#include "realm_fixture.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "rules/sort_func_value.h"
#include "strategy/ai/strategy_algo_manager.h"

namespace sort_values_test {

namespace {

using realm_test::CRealmTest;

constexpr int32_t kS = sort_func::kNoValue;
constexpr int32_t kCityNum = 5;

class CSortValuesTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        CGameData& gd = g_GameData;
        gd.cGetHouseDesignElement()->Initialize();
        gd.cGetRankElement()->Bind();
        gd.cGetHeikaElement()->Bind();
        gd.cGetHeikaElement()->SetLoadedCount(18);
        gd.cGetTacticsElement()->Bind();
        gd.cGetTacticsElement()->SetLoadedCount(100);
        gd.cGetCityTechElement()->Bind();
        gd.cGetCityTechElement()->SetLoadedCount(20);
        gd.cGetCityTechEntityElement()->Bind();
        gd.cGetCityTechEntityElement()->SetLoadedCount(480);
        for (uint32_t h = 0; h < CHouse::kHouseNum; ++h) {
            SHouseSaveData* r = gd.cGetHouseElement()->pGetRecord(h);
            r->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
            r->Set<SHouseSaveData::kDesign>(-1);
            r->Set<SHouseSaveData::kStatus>(1);
        }
        // Design kind x 5 + level - 1; academies (kind 5) relate to intelligence (2), the others to
        // leadership (0).
        for (int32_t kind = 0; kind < 8; ++kind) {
            for (int32_t level = 1; level <= 5; ++level) {
                const int32_t n = kind * 5 + level - 1;
                SHouseDesignSaveData* r = gd.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(n));
                r->Set<SHouseDesignSaveData::kNumber>(n);
                r->Set<SHouseDesignSaveData::kKind>(kind);
                r->Set<SHouseDesignSaveData::kLevel>(level);
                r->Set<SHouseDesignSaveData::kKanrenParam>(kind == 5 ? 2 : 0);
            }
        }
        ResetReferences();
    }
    void TearDown() override {
        ResetReferences();
        CRealmTest::TearDown();
    }
    static void ResetReferences() {
        sort_func::pcSortRefCity = nullptr;
        sort_func::pcSortRefForce = nullptr;
        sort_func::pcSortRefDistrict = nullptr;
        sort_func::SetTmpPerson(nullptr);
    }

    // House slot k of city c holds design (kind, level) with the given status.
    static CHouse* Build(int32_t c, int32_t k, int32_t kind, int32_t level, int32_t status = 1) {
        CHouse* house = pcHouse(c * CHouse::kHousePerCity + k);
        house->SetDesign(static_cast<EHouseDesign>(kind * 5 + level - 1));
        house->SetStatus(static_cast<EHouseStatus>(status));
        return house;
    }
    static CHouse* pcHouse(int32_t h) { return g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h)); }
    static void SetSlots(int32_t c, int32_t n) { pcCity(c)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(n); }

    // Force 0 (the player's, sovereign 10): district 0 (cities 0 and 1, ruled by 10) and district 2
    // (city 2, ruled by 12). Force 1 (sovereign 20): district 1, city 3. City 4 belongs to nobody.
    // Roads 0-1, 0-4, 1-2, 2-3: city 2 faces the enemy in city 3.
    void BuildMap() {
        AddForce(0, 10, true);
        AddForce(1, 20);
        AddDistrict(0, 0, 10);
        AddDistrict(2, 0, 12);
        AddDistrict(1, 1, 20);
        AddCity(0, 0, 10);
        AddCity(1, 0, 11);
        AddCity(2, 2, 12);
        AddCity(3, 1, 20);
        AddCity(4, -1);
        Link(0, 1);
        Link(0, 4);
        Link(1, 2);
        Link(2, 3);
        Officer(10, 0, 0);
        Officer(13, 0, 0);
        Officer(11, 0, 1);
        Officer(12, 2, 2);
        Officer(20, 1, 3);
        struct SCityRow {
            int32_t type, soldiers, touseki, shousha, slots;
        };
        const SCityRow rows[kCityNum] = {
            {3, 20000, 7, 9, 12}, {0, 5000, 0, 4, 2}, {5, 10000, 3, 0, 15}, {4, 12000, 1, 1, 3}, {1, 0, 0, 0, 0},
        };
        for (int32_t c = 0; c < kCityNum; ++c) {
            SCitySaveData* r = pcCity(c)->pGetRecord();
            r->Set<SCitySaveData::kType>(rows[c].type);
            r->Set<SCitySaveData::kSoldier>(rows[c].soldiers);
            r->Set<SCitySaveData::kTouseki>(rows[c].touseki);
            r->Set<SCitySaveData::kShousha>(rows[c].shousha);
            r->Set<SCitySaveData::kHouseSlotNum>(rows[c].slots);
        }
        pcCity(1)->pGetRecord()->Set<SCitySaveData::kPrincipal>(1);
        // City 0: two finished academies (levels 3 and 2) and a market; city 1: an academy being built;
        // city 2 claims 15 slots, but only its own 12 houses count; city 3: two level-4 academies.
        Build(0, 0, 5, 3);
        Build(0, 1, 5, 2);
        Build(0, 2, 0, 1);
        Build(1, 0, 5, 1, 0);
        Build(3, 0, 5, 4);
        Build(3, 1, 5, 4);
        pcCity(2)->SetBundanFlag(1);
        pcCity(4)->pGetRecord()->Set<SCitySaveData::kStage>(-1);
        pcCity(4)->pGetRecord()->Set<SCitySaveData::kStage2>(-1);
        Rebuild();
    }

    static std::vector<int32_t> CityValues(E_CITYSORT key) {
        std::vector<int32_t> values;
        for (int32_t c = 0; c < kCityNum; ++c) {
            values.push_back(sort_func::nCityValue(pcCity(c), key));
        }
        return values;
    }

    static std::vector<int32_t> SortCities(std::vector<ECity> list, E_CITYSORT key, int32_t ascending) {
        const E_CITYSORT keys[2] = {key, CITYSORT_NUMBER};
        const int32_t directions[2] = {ascending, 1};
        sort_func::bCitySort(list.data(), static_cast<uint32_t>(list.size()), keys, directions, 2,
                             static_cast<ECity>(-1));
        return std::vector<int32_t>(list.begin(), list.end());
    }
};

struct SCityCase {
    E_CITYSORT eKey;
    std::vector<int32_t> values;  // cities 0..4
};

TEST_F(CSortValuesTest, CityKeysOnTheMap) {
    BuildMap();
    for (const auto& [city, value] : {std::pair{0, 4}, {1, -2}, {2, 0}, {3, 9}, {4, 4}}) {
        sort_func::SetCityTmpData(static_cast<ECity>(city), value);
    }
    const SCityCase cases[] = {
        {CITYSORT_NUMBER, {0, 1, 2, 3, 4}},
        {CITYSORT_AKICHI, {1, 1, 1, 1, 0}},
        {CITYSORT_TYPE_IS_0, {0, 1, 0, 0, 0}},
        {CITYSORT_TYPE_IS_1, {0, 0, 0, 0, 1}},
        {CITYSORT_TYPE_IS_2, {0, 0, 0, 0, 0}},
        {CITYSORT_TYPE_IS_3, {1, 0, 0, 0, 0}},
        {CITYSORT_TYPE_IS_4, {0, 0, 0, 1, 0}},
        {CITYSORT_TYPE_IS_4_OR_5, {0, 0, 1, 1, 0}},
        // City 0 touches only its own and a masterless city; 2 and 3 face each other; 4 has no district.
        {CITYSORT_NOT_FRONT_LINE, {1, 1, 0, 0, 1}},
        {CITYSORT_NOT_FRONT_LINE2, {0, 1, 0, 0, 1}},
        {CITYSORT_NEAR_FRONT_LINE, {0, 1, 1, 1, 0}},
        {CITYSORT_SHADOW_STRIKER, {0, 0, 0, 0, 0}},
        {CITYSORT_MID_FIELDER, {0, 0, 0, 0, 0}},
        {CITYSORT_ORDERABLE_PERSON_NUM, {2, 1, 1, 1, 0}},
        {CITYSORT_SOLDIER, {20000, 5000, 10000, 12000, 0}},
        {CITYSORT_TOUSEKI, {7, 0, 3, 1, 0}},
        {CITYSORT_SHOUSHA, {9, 4, 0, 1, 0}},
        {CITYSORT_KEIKAI_CITY_NUM, {0, 0, 1, 1, 0}},
        {CITYSORT_NONE_18, {0, 0, 0, 0, 0}},
        {CITYSORT_NONE_19, {0, 0, 0, 0, 0}},
        // City 2's claim of 15 slots would reach city 3's academies.
        {CITYSORT_GAKUSHA_NUM, {2, 1, 0, 2, 0}},
        {CITYSORT_GAKUSHA_LEVEL_SUM, {5, 1, 0, 8, 0}},
        {CITYSORT_EMPTY_SLOT_NUM, {9, 1, 12, 1, 0}},
        // Two finished academies give the slot count; otherwise the empty slots.
        {CITYSORT_EMPTY_SLOT_NUM_OR_KIND5, {12, 1, 12, 3, 0}},
        {CITYSORT_PRINCIPAL, {0, 1, 0, 0, 0}},
        {CITYSORT_SOVEREIGN_CITY, {1, 0, 0, 1, 0}},
        {CITYSORT_NOT_BUNDAN, {1, 1, 0, 1, 1}},
        {CITYSORT_FORCE, {0, 0, 0, 1, -1}},
        {CITYSORT_TMP_DATA, {4, -2, 0, 9, 4}},
        {CITYSORT_IS_PLAYERS, {1, 1, 1, 0, 0}},
        // Exactly 10,000 is not more than 10,000.
        {CITYSORT_SOLDIER_OVER_10000, {1, 0, 0, 1, 0}},
        {CITYSORT_SAME_FORCE_NEIGHBOUR_NUM, {1, 2, 1, 0, 0}},
        // Cities 0..3 have empty defences; city 4 has no defence set at all.
        {CITYSORT_DEFENSE, {0, 0, 0, 0, -1}},
        {CITYSORT_SOVEREIGN_DISTRICT, {1, 1, 0, 1, 0}},
        {CITYSORT_NEIGHBOUR_SOLDIER_MAX, {5000, 20000, 5000, 0, 0}},
        // A key outside the kind.
        {static_cast<E_CITYSORT>(CITYSORT_NUM), {0, 0, 0, 0, 0}},
        {static_cast<E_CITYSORT>(-1), {0, 0, 0, 0, 0}},
    };
    for (const SCityCase& c : cases) {
        EXPECT_EQ(CityValues(c.eKey), c.values) << "key " << c.eKey;
    }
    EXPECT_EQ(sort_func::nCityValue(nullptr, CITYSORT_NUMBER), 0);
}

// The role keys read the strategy AI manager's picture of the realm for the city itself, and are 0
// without a manager. City 2 faces force 1 alone while its own neighbour 1 is safe: 1 backs it as a
// shadow striker; city 0 touches a masterless city, so it is on the de-facto front and strikes for
// no one. No city is a midfielder here (1, next to the de-facto front, is already a striker).
TEST_F(CSortValuesTest, CityRolesComeFromTheStrategyAiForTheCity) {
    BuildMap();
    EXPECT_EQ(CityValues(CITYSORT_SHADOW_STRIKER), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    CStrategyAlgoManager manager;
    CStrategyAlgoManager* saved = g_pStrategyAlgoManager;
    g_pStrategyAlgoManager = &manager;
    manager.UpdateEveryDistrictTempData(pcForce(0));
    EXPECT_EQ(CityValues(CITYSORT_SHADOW_STRIKER), (std::vector<int32_t>{0, 1, 0, 0, 0}));
    EXPECT_EQ(CityValues(CITYSORT_MID_FIELDER), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    for (int32_t c = 0; c < kCityNum; ++c) {
        EXPECT_EQ(sort_func::nCityValue(pcCity(c), CITYSORT_SHADOW_STRIKER),
                  manager.bIsShadowStriker(static_cast<ECity>(c)) ? 1 : 0);
        EXPECT_EQ(sort_func::nCityValue(pcCity(c), CITYSORT_MID_FIELDER),
                  manager.bIsMidFielder(static_cast<ECity>(c)) ? 1 : 0);
    }
    g_pStrategyAlgoManager = saved;
}

TEST_F(CSortValuesTest, CityKeysOfTheReferences) {
    BuildMap();
    // Force 2 runs a mission for force 0 against city 2 (next to cities 1 and 3); force 3 runs one for
    // force 1 against city 0; force 5 does not exist, whatever its mission record says.
    AddForce(2, 30);
    AddForce(3, 31);
    pcForce(2)->SetMissionClient(static_cast<EForce>(0));
    pcForce(2)->SetMissionCity(static_cast<ECity>(2));
    pcForce(3)->SetMissionClient(static_cast<EForce>(1));
    pcForce(3)->SetMissionCity(static_cast<ECity>(0));
    pcForce(5)->SetMissionClient(static_cast<EForce>(0));
    pcForce(5)->SetMissionCity(static_cast<ECity>(4));
    const int32_t costs[kCityNum] = {3, 0, -1, 7, 2};
    const int32_t distances[kCityNum] = {1, 0, 2, 5, 1};
    for (int32_t c = 0; c < kCityNum; ++c) {
        pcCity(1)->GetCityCostData().anCost[c] = costs[c];
        pcCity(1)->GetCityDistanceData().anCost[c] = distances[c];
    }

    struct SCase {
        E_CITYSORT eKey;
        std::vector<int32_t> withReferences;
        std::vector<int32_t> without;
    };
    const SCase cases[] = {
        {CITYSORT_IS_REF_CITY, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {CITYSORT_SAME_FORCE_AS_REF, {1, 1, 1, 0, 0}, {0, 0, 0, 0, 0}},
        {CITYSORT_SAME_DISTRICT_AS_REF, {1, 1, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {CITYSORT_IN_REF_DISTRICT, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},
        {CITYSORT_COST_FROM_REF, {3, 0, kS, 7, 2}, {0, 0, 0, 0, 0}},
        {CITYSORT_DISTANCE_FROM_REF, {1, 0, 2, 5, 1}, {0, 0, 0, 0, 0}},
        {CITYSORT_NEAR_REF, {1, 1, 0, 0, 1}, {0, 0, 0, 0, 0}},
        {CITYSORT_NEAR_MISSION_TARGET, {0, 1, 0, 1, 0}, {0, 0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        sort_func::pcSortRefCity = pcCity(1);
        sort_func::pcSortRefDistrict = pcDistrict(2);
        sort_func::pcSortRefForce = pcForce(0);
        EXPECT_EQ(CityValues(c.eKey), c.withReferences) << "key " << c.eKey;
        ResetReferences();
        EXPECT_EQ(CityValues(c.eKey), c.without) << "key " << c.eKey << " without references";
    }

    // Sorted by cost ascending, the unreachable city comes last.
    sort_func::pcSortRefCity = pcCity(1);
    const std::vector<ECity> all = {static_cast<ECity>(2), static_cast<ECity>(3), static_cast<ECity>(0),
                                    static_cast<ECity>(4), static_cast<ECity>(1)};
    EXPECT_EQ(SortCities(all, CITYSORT_COST_FROM_REF, 1), (std::vector<int32_t>{1, 4, 0, 3, 2}));
}

TEST_F(CSortValuesTest, HouseSlotsOfTheLastCityStayInsideTheTable) {
    // City 39 claims 15 slots: only its own 12 houses (468..479) are read.
    AddCity(39, -1);
    SetSlots(39, 15);
    Build(39, 11, 5, 2);
    EXPECT_EQ(sort_func::nCityValue(pcCity(39), CITYSORT_EMPTY_SLOT_NUM), 11);
    EXPECT_EQ(sort_func::nCityValue(pcCity(39), CITYSORT_GAKUSHA_NUM), 1);
    EXPECT_EQ(sort_func::nCityValue(pcCity(39), CITYSORT_GAKUSHA_LEVEL_SUM), 2);
    // With two finished academies the slot-count key gives the 12 slots the city can have.
    Build(39, 0, 5, 1);
    EXPECT_EQ(sort_func::nCityValue(pcCity(39), CITYSORT_EMPTY_SLOT_NUM_OR_KIND5), 12);
    // A negative slot count reads no slot.
    SetSlots(39, -3);
    EXPECT_EQ(sort_func::nCityValue(pcCity(39), CITYSORT_EMPTY_SLOT_NUM), 0);
    EXPECT_EQ(sort_func::nCityValue(pcCity(39), CITYSORT_AKICHI), 0);
}

TEST_F(CSortValuesTest, PlanKeys) {
    struct SPlanRow {
        int32_t plan, useFirst, useOther, dispOrder, point, tmp;
    };
    const SPlanRow rows[] = {{5, 1, 0, 7, 300, 2}, {22, 0, 1, 3, -40, 0}, {23, -1, 2, 9, 0, 5}, {24, 2, -1, 1, 99, -1}};
    for (const SPlanRow& r : rows) {
        SHisakuSaveData* record = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(r.plan));
        record->Set<SHisakuSaveData::kNumber>(r.plan);
        record->Set<SHisakuSaveData::kBattleUseFirst>(r.useFirst);
        record->Set<SHisakuSaveData::kBattleUseOther>(r.useOther);
        // Display order and points share their word: points first, then the order byte.
        record->Set<SHisakuSaveData::kPoint>(r.point);
        record->Set<SHisakuSaveData::kDispOrder>(r.dispOrder);
        sort_func::SetHisakuTmpData(static_cast<EHisaku>(r.plan), r.tmp);
    }
    struct SCase {
        E_HISAKUSORT eKey;
        std::vector<int32_t> values;  // plans 5, 22, 23, 24
    };
    const SCase cases[] = {
        {HISAKUSORT_NUMBER, {5, 22, 23, 24}},  {HISAKUSORT_NONE_1, {0, 0, 0, 0}},
        {HISAKUSORT_COM_USE, {1, 0, -1, 2}},   {HISAKUSORT_COM_USE2, {0, 1, 2, -1}},
        {HISAKUSORT_DISP_ORDER, {7, 3, 9, 1}}, {HISAKUSORT_TMP_DATA, {2, 0, 5, -1}},
        {HISAKUSORT_IS_23, {0, 0, 1, 0}},      {HISAKUSORT_IS_22, {0, 1, 0, 0}},
        {HISAKUSORT_IS_24, {0, 0, 0, 1}},      {static_cast<E_HISAKUSORT>(HISAKUSORT_NUM), {0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        std::vector<int32_t> values;
        for (const SPlanRow& r : rows) {
            values.push_back(sort_func::nHisakuValue(
                g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(r.plan)), c.eKey));
        }
        EXPECT_EQ(values, c.values) << "key " << c.eKey;
    }
    // The points key reads the 16 bits inside the order byte's word.
    std::vector<int32_t> points;
    for (const SPlanRow& r : rows) {
        points.push_back(sort_func::nHisakuValue(
            g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(r.plan)), HISAKUSORT_POINT));
    }
    EXPECT_EQ(points, (std::vector<int32_t>{300, -40, 0, 99}));
}

// Action units 3 (research in city 2 by 13, who works academy 0 of city 0) and 7 (gold in city 1 by
// the sovereign 10, who works no building), 9 (gold by 11, whose building has no worker).
class CActionUnitSortTest : public CSortValuesTest {
protected:
    void BuildUnits() {
        BuildMap();
        Person(13).Abilities(40, 50, 88, 60).House(0).Location(256 + 3);
        Person(10).Location(256 + 7);
        Person(11).House(2).Location(256 + 9);
        pcHouse(0)->SetWorker(static_cast<EPerson>(13));
        MakeUnit(3, 6, 2, 13);
        MakeUnit(7, 0, 1, 10);
        MakeUnit(9, 0, 0, 11);
        Rebuild();
    }
    static void MakeUnit(int32_t n, int32_t command, int32_t city, int32_t person) {
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SActionUnitSaveData::kNumber>(n);
        r->Set<SActionUnitSaveData::kCommand>(command);
        r->Set<SActionUnitSaveData::kCity>(city);
        pcUnit(n)->SetPerson(0, static_cast<EPerson>(person));
    }
    static CActionUnit* pcUnit(int32_t n) {
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(n));
    }
};

TEST_F(CActionUnitSortTest, ActionUnitKeysAndTheRelationTable) {
    BuildUnits();
    EXPECT_EQ(sort_func::nCalcActionUnitKanren(pcUnit(3)), pcPerson(13)->nGetChiryoku());
    EXPECT_EQ(sort_func::nCalcActionUnitKanren(pcUnit(7)), 0);
    EXPECT_EQ(sort_func::nCalcActionUnitKanren(pcUnit(9)), 0);

    // The relation key reads the table of the last action-unit sort: before one, 0.
    EXPECT_EQ(sort_func::nActionUnitValue(pcUnit(3), ACTIONUNITSORT_KANREN), 0);
    std::vector<EActionUnit> list = {static_cast<EActionUnit>(7), static_cast<EActionUnit>(9),
                                     static_cast<EActionUnit>(3)};
    const E_ACTIONUNITSORT keys[2] = {ACTIONUNITSORT_KANREN, ACTIONUNITSORT_NUMBER};
    const int32_t ascending[2] = {0, 1};
    sort_func::bActionUnitSort(list.data(), 3, keys, ascending, 2);
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()), (std::vector<int32_t>{3, 7, 9}));

    struct SCase {
        E_ACTIONUNITSORT eKey;
        std::vector<int32_t> values;  // units 3, 7, 9
    };
    const SCase cases[] = {
        {ACTIONUNITSORT_NUMBER, {3, 7, 9}},
        {ACTIONUNITSORT_EXECUTE_INDEX,
         {CActionUnit::nCalcExecuteIndex(static_cast<EQuorCmd>(6)), CActionUnit::nCalcExecuteIndex(static_cast<EQuorCmd>(0)),
          CActionUnit::nCalcExecuteIndex(static_cast<EQuorCmd>(0))}},
        {ACTIONUNITSORT_CITY, {2, 1, 0}},
        {ACTIONUNITSORT_KANREN, {pcPerson(13)->nGetChiryoku(), 0, 0}},
        {ACTIONUNITSORT_SOVEREIGN, {0, 1, 0}},
        {static_cast<E_ACTIONUNITSORT>(ACTIONUNITSORT_NUM), {0, 0, 0}},
    };
    for (const SCase& c : cases) {
        const std::vector<int32_t> values = {sort_func::nActionUnitValue(pcUnit(3), c.eKey),
                                             sort_func::nActionUnitValue(pcUnit(7), c.eKey),
                                             sort_func::nActionUnitValue(pcUnit(9), c.eKey)};
        EXPECT_EQ(values, c.values) << "key " << c.eKey;
    }
    EXPECT_GT(pcPerson(13)->nGetChiryoku(), 0);

    // A later sort without unit 3 clears its entry.
    std::vector<EActionUnit> two = {static_cast<EActionUnit>(9), static_cast<EActionUnit>(7)};
    sort_func::bActionUnitSort(two.data(), 2, keys, ascending, 2);
    EXPECT_EQ(sort_func::nActionUnitValue(pcUnit(3), ACTIONUNITSORT_KANREN), 0);
}

TEST_F(CActionUnitSortTest, BuildingKeys) {
    BuildUnits();
    // House 0 (academy level 3) is worked by 13's research, house 1 (academy level 2) is idle, house 2
    // (a market being built) is worked by 11's gold gathering, house 3 is an empty slot whose stored
    // state reads 1.
    Build(0, 2, 0, 1, 0);
    pcHouse(2)->SetWorker(static_cast<EPerson>(11));
    for (int32_t h = 0; h < 4; ++h) {
        sort_func::SetHouseTmpData(static_cast<EHouse>(h), h == 1 ? 6 : 0);
        sort_func::SetHouseTmpData2(static_cast<EHouse>(h), h == 3 ? -8 : 0);
    }
    const std::vector<int32_t> houses = {0, 1, 2, 3};
    // The sort's reference building is house 2.
    std::vector<EHouse> list = {static_cast<EHouse>(3), static_cast<EHouse>(2), static_cast<EHouse>(1),
                                static_cast<EHouse>(0)};
    const E_HOUSESORT refKeys[2] = {HOUSESORT_IS_REF_HOUSE, HOUSESORT_NUMBER};
    const int32_t refAscending[2] = {0, 1};
    sort_func::bHouseSort(list.data(), 4, refKeys, refAscending, 2, static_cast<EHouse>(2));
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()), (std::vector<int32_t>{2, 0, 1, 3}));

    struct SCase {
        E_HOUSESORT eKey;
        std::vector<int32_t> values;  // houses 0..3
    };
    const SCase cases[] = {
        {HOUSESORT_NUMBER, {0, 1, 2, 3}},
        // 13 researches in unit 3; 11 gathers gold in unit 9.
        {HOUSESORT_WORK_KAIHATSU_OR_KENKYUU, {1, 0, 0, 0}},
        {HOUSESORT_WORKING, {1, 0, 1, 0}},
        {HOUSESORT_DESIGN, {27, 26, 0, 40}},
        {HOUSESORT_IS_REF_HOUSE, {0, 0, 1, 0}},
        {HOUSESORT_LEVEL, {3, 2, 1, 0}},
        {HOUSESORT_KIND_0, {0, 0, 1, 0}},
        {HOUSESORT_KIND_1, {0, 0, 0, 0}},
        {HOUSESORT_KIND_5, {1, 1, 0, 0}},
        {HOUSESORT_LEVEL_IS_1, {0, 0, 1, 0}},
        // Completed and built on; the empty slot's stored state does not count.
        {HOUSESORT_STATE_IS_1, {1, 1, 0, 0}},
        {HOUSESORT_NONE_16, {0, 0, 0, 0}},
        {HOUSESORT_TMP_DATA, {0, 6, 0, 0}},
        {HOUSESORT_TMP_DATA2, {0, 0, 0, -8}},
        {static_cast<E_HOUSESORT>(HOUSESORT_NUM), {0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        std::vector<int32_t> values;
        for (const int32_t h : houses) {
            values.push_back(sort_func::nHouseValue(pcHouse(h), c.eKey));
        }
        EXPECT_EQ(values, c.values) << "key " << c.eKey;
    }

    // Each kind key picks its own kind.
    struct SKindCase {
        E_HOUSESORT eKey;
        int32_t kind;
    };
    const SKindCase kinds[] = {
        {HOUSESORT_KIND_0, 0}, {HOUSESORT_KIND_1, 1}, {HOUSESORT_KIND_2, 2}, {HOUSESORT_KIND_3, 3},
        {HOUSESORT_KIND_4, 4}, {HOUSESORT_KIND_5, 5}, {HOUSESORT_KIND_6, 6}, {HOUSESORT_KIND_7, 7},
    };
    for (int32_t kind = 0; kind < 8; ++kind) {
        Build(5, kind, kind, 1);
    }
    for (const SKindCase& k : kinds) {
        for (int32_t kind = 0; kind < 8; ++kind) {
            EXPECT_EQ(sort_func::nHouseValue(pcHouse(5 * 12 + kind), k.eKey), kind == k.kind ? 1 : 0)
                << "key " << k.eKey << " kind " << kind;
        }
    }
}

TEST_F(CSortValuesTest, ForceKeys) {
    BuildMap();
    AddForce(2, 30);
    // Force 5's ruler record is missing.
    g_GameData.cGetForceElement()->pGetRecord(5)->Set<SForceSaveData::kSovereign>(-1);
    Person(10).Affinity(10);
    Person(20).Affinity(140).NatureRank(2);
    Person(30).Affinity(0);
    Person(40).Affinity(0).Favorite(0, 20);
    pcForce(1)->pGetRecord()->Set<SForceSaveData::kHisakuCounter>(12);
    // The temporary tables keep whatever was stored last: set every listed force.
    for (const auto& [force, value, value2] : {std::tuple{0, 0, -3}, {1, 77, 0}, {5, 0, 0}}) {
        sort_func::SetForceTmpData(static_cast<EForce>(force), value);
        sort_func::SetForceTmpData2(static_cast<EForce>(force), value2);
    }
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(2);
    sort_func::SetTmpPerson(pcPerson(40));

    const int32_t forces[] = {0, 1, 5};
    struct SCase {
        E_FORCESORT eKey;
        std::vector<int32_t> values;  // forces 0, 1, 5
    };
    const SCase cases[] = {
        {FORCESORT_NUMBER, {0, 1, 5}},
        {FORCESORT_PLAYERS, {1, 0, 0}},
        {FORCESORT_PLAYERS_BY_SETTING, {1, 0, 0}},
        {FORCESORT_MEISEI, {pcForce(0)->CalcMeisei(), pcForce(1)->CalcMeisei(), pcForce(5)->CalcMeisei()}},
        {FORCESORT_TOTAL_SOLDIER,
         {pcForce(0)->CalcTotalAllSoldier(), pcForce(1)->CalcTotalAllSoldier(), pcForce(5)->CalcTotalAllSoldier()}},
        {FORCESORT_TMP_DATA, {0, 77, 0}},
        {FORCESORT_TMP_DATA2, {-3, 0, 0}},
        {FORCESORT_FAVORITE, {0, 1, 0}},
        // Affinity distances on the ring of 150: |0 - 10| and 149 - |0 - 140|.
        {FORCESORT_AISHOU, {10, 9, 149}},
        {FORCESORT_GAIKOU_TERM, {-1, -1, -1}},
        // The rating: the player's force 3, force 1 its ruler's natural rank, no ruler 0.
        {FORCESORT_KAKUDSUKE, {3, 2, 0}},
        {FORCESORT_HISAKU_MONTHS, {0, 12, 0}},
        {static_cast<E_FORCESORT>(FORCESORT_NUM), {0, 0, 0}},
    };
    for (const SCase& c : cases) {
        std::vector<int32_t> values;
        for (const int32_t f : forces) {
            values.push_back(sort_func::nForceValue(pcForce(f), c.eKey));
        }
        EXPECT_EQ(values, c.values) << "key " << c.eKey;
    }
    EXPECT_EQ(sort_func::nForceValue(pcForce(0), FORCESORT_TOTAL_SOLDIER), 35000);

    // Without the temporary officer: no favourite, and 149 for every force.
    sort_func::SetTmpPerson(nullptr);
    for (const int32_t f : forces) {
        EXPECT_EQ(sort_func::nForceValue(pcForce(f), FORCESORT_FAVORITE), 0) << f;
        EXPECT_EQ(sort_func::nForceValue(pcForce(f), FORCESORT_AISHOU), 149) << f;
    }
    // At game level 0 nobody counts as the player.
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(0);
    EXPECT_EQ(sort_func::nForceValue(pcForce(0), FORCESORT_PLAYERS_BY_SETTING), 0);
    EXPECT_EQ(sort_func::nForceValue(pcForce(0), FORCESORT_PLAYERS), 1);

    // The travel time is the force columns' envoy travel time: from the reference city to the city the
    // force's ruler stands in, cost 7 at 3 a turn.
    SetParam(48, 3);
    Person(20).Location(4);
    pcCity(4)->GetCityDistanceData().anCost[9] = 7;
    SParamForce::pcCity = pcCity(9);
    EXPECT_EQ(sort_func::nForceValue(pcForce(1), FORCESORT_GAIKOU_TERM), 3);
    SParamForce::pcCity = nullptr;
}

TEST_F(CSortValuesTest, ForeignForceKeys) {
    AddForeignerForce(2, 2, 2, 1380);
    AddForeignerForce(4, 4, 4, 1392);
    sort_func::SetForeignerForceTmpData(static_cast<EForeignerForce>(2), 5);
    sort_func::SetForeignerForceTmpData(static_cast<EForeignerForce>(4), 0);
    sort_func::SetForeignerForceTmpData2(static_cast<EForeignerForce>(2), 0);
    sort_func::SetForeignerForceTmpData2(static_cast<EForeignerForce>(4), -6);
    CForeignerForceElement* table = g_GameData.cGetForeignerForceElement();
    const CForeignerForce* a = table->pcGetForeignerForce(static_cast<EForeignerForce>(2));
    const CForeignerForce* b = table->pcGetForeignerForce(static_cast<EForeignerForce>(4));
    struct SCase {
        E_FOREIGNERFORCESORT eKey;
        int32_t a, b;
    };
    const SCase cases[] = {
        {FOREIGNERFORCESORT_NUMBER, 2, 4},
        {FOREIGNERFORCESORT_GAIKOU_TERM, -1, -1},
        {FOREIGNERFORCESORT_TMP_DATA, 5, 0},
        {FOREIGNERFORCESORT_TMP_DATA2, 0, -6},
        {static_cast<E_FOREIGNERFORCESORT>(FOREIGNERFORCESORT_NUM), 0, 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(sort_func::nForeignerForceValue(a, c.eKey), c.a) << "key " << c.eKey;
        EXPECT_EQ(sort_func::nForeignerForceValue(b, c.eKey), c.b) << "key " << c.eKey;
    }
}

TEST_F(CSortValuesTest, CatalogueKeys) {
    CGameData& gd = g_GameData;
    SHeikaSaveData* heika = gd.cGetHeikaElement()->pGetRecord(7);
    heika->Set<SHeikaSaveData::kNumber>(7);
    heika->Set<SHeikaSaveData::kEquipType>(-5);
    SItemSaveData* item = gd.cGetItemElement()->pGetRecord(250);
    item->Set<SItemSaveData::kNumber>(250);
    item->Set<SItemSaveData::kRank>(-2);
    item->Set<SItemSaveData::kKind>(13);
    gd.cGetRankElement()->pGetRecord(81)->Set<SRankSaveData::kNumber>(81);
    SCityTechSaveData* tech = gd.cGetCityTechElement()->pGetRecord(9);
    tech->Set<SCityTechSaveData::kNumber>(9);
    tech->Set<SCityTechSaveData::kPriority>(-3);
    tech->Set<SCityTechSaveData::kType>(2);

    const CHeika* h = gd.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(7));
    const CItem* i = gd.cGetItemElement()->pcGetItem(static_cast<EItem>(250));
    const CRank* r = gd.cGetRankElement()->pcGetRank(static_cast<ERank>(81));
    const CCityTech* t = gd.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(9));
    struct SCase {
        const char* name;
        int32_t value, expected;
    };
    const SCase cases[] = {
        {"heika number", sort_func::nHeikaValue(h, HEIKASORT_NUMBER), 7},
        {"heika type", sort_func::nHeikaValue(h, HEIKASORT_TYPE), -5},
        {"heika outside", sort_func::nHeikaValue(h, HEIKASORT_NUM), 0},
        {"item number", sort_func::nItemValue(i, ITEMSORT_NUMBER), 250},
        {"item rank", sort_func::nItemValue(i, ITEMSORT_RANK), -2},
        {"item kind", sort_func::nItemValue(i, ITEMSORT_KIND), 13},
        {"item outside", sort_func::nItemValue(i, ITEMSORT_NUM), 0},
        {"rank number", sort_func::nRankValue(r, RANKSORT_NUMBER), 81},
        {"rank outside", sort_func::nRankValue(r, RANKSORT_NUM), 0},
        {"tech index", sort_func::nCityTechValue(t, CITYTECHSORT_INDEX), 9},
        {"tech priority", sort_func::nCityTechValue(t, CITYTECHSORT_PRIORITY), -3},
        {"tech outside", sort_func::nCityTechValue(t, CITYTECHSORT_NUM), 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
}

TEST_F(CSortValuesTest, CityTechEntityKeys) {
    CGameData& gd = g_GameData;
    SCityTechSaveData* tech = gd.cGetCityTechElement()->pGetRecord(9);
    tech->Set<SCityTechSaveData::kNumber>(9);
    tech->Set<SCityTechSaveData::kType>(-4);
    // Entity 30 holds technique 9; 31 none; 32 technique 25, past the 20 loaded ones.
    const int32_t holds[3] = {9, -1, 25};
    for (int32_t e = 0; e < 3; ++e) {
        SCityTechEntitySaveData* r = gd.cGetCityTechEntityElement()->pGetRecord(static_cast<uint32_t>(30 + e));
        r->Set<SCityTechEntitySaveData::kNumber>(30 + e);
        r->Set<SCityTechEntitySaveData::kCityTech>(holds[e]);
    }
    struct SCase {
        E_CITYTECHENTITYSORT eKey;
        std::vector<int32_t> values;  // entities 30, 31, 32
    };
    const SCase cases[] = {
        {CITYTECHENTITYSORT_TECH_INDEX, {9, 37, 37}},
        {CITYTECHENTITYSORT_TECH_TYPE, {-4, 37, 37}},
        {static_cast<E_CITYTECHENTITYSORT>(CITYTECHENTITYSORT_NUM), {37, 37, 37}},
    };
    for (const SCase& c : cases) {
        std::vector<int32_t> values;
        for (int32_t e = 30; e < 33; ++e) {
            values.push_back(sort_func::nCityTechEntityValue(
                gd.cGetCityTechEntityElement()->pcGetCityTechEntity(static_cast<ECityTechEntity>(e)), c.eKey));
        }
        EXPECT_EQ(values, c.values) << "key " << c.eKey;
    }
    EXPECT_EQ(sort_func::nCityTechEntityValue(nullptr, CITYTECHENTITYSORT_TECH_INDEX), 0);
}

TEST_F(CSortValuesTest, BattleUnitKeys) {
    // Units led by 13 (tactic 5, cost 30) and by 11 (tactic 200, which does not exist); a unit whose
    // leader is outside the roster and one without a leader.
    Person(13).Put<SPersonSaveData::kTactics>(5).Ruby("b");
    Person(11).Put<SPersonSaveData::kTactics>(200).Ruby("a");
    STacticsSaveData* tactic = g_GameData.cGetTacticsElement()->pGetRecord(5);
    tactic->Set<STacticsSaveData::kCost>(30);
    CUnitFormation units[4];
    const int32_t leaders[4] = {13, 11, 1600, -1};
    for (int32_t u = 0; u < 4; ++u) {
        units[u].SetBushouID(static_cast<EPerson>(leaders[u]));
        units[u].SetTousotsu(60 + u);
        units[u].SetChiryoku(-2 + u);
        units[u].SetBuryoku(70 - u);
        units[u].SetHeika(static_cast<EHeika>(4 + u));
        units[u].SetTousotsuStatus(90 + u);
        units[u].SetHeiryoku(5000 + u);
        units[u].SetShouhei(300 + u);
    }
    struct SCase {
        E_UNITSORT eKey;
        int32_t first, second;  // the units led by 13 and by 11
    };
    const SCase cases[] = {
        {UNITSORT_PERSON, 13, 11},          {UNITSORT_NAME, kS, kS},
        {UNITSORT_TOUSOTSU, 60, 61},        {UNITSORT_CHIRYOKU, -2, -1},
        {UNITSORT_BURYOKU, 70, 69},         {UNITSORT_HEIKA, 4, 5},
        {UNITSORT_TACTICS, 5, 200},         {UNITSORT_SAIHAI, 30, kS},
        {UNITSORT_TOUSOTSU_STRENGTH, 90, 91}, {UNITSORT_HEIRYOKU, 5000, 5001},
        {UNITSORT_SHOUHEI, 300, 301},       {static_cast<E_UNITSORT>(UNITSORT_NUM), kS, kS},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(sort_func::nUnitValue(&units[0], c.eKey, 0), c.first) << "key " << c.eKey;
        EXPECT_EQ(sort_func::nUnitValue(&units[1], c.eKey, 0), c.second) << "key " << c.eKey;
        EXPECT_EQ(sort_func::nUnitValue(&units[2], c.eKey, 0), kS) << "key " << c.eKey;
        EXPECT_EQ(sort_func::nUnitValue(&units[3], c.eKey, 0), kS) << "key " << c.eKey;
        EXPECT_EQ(sort_func::nUnitValue(nullptr, c.eKey, 0), kS) << "key " << c.eKey;
    }

    // By the leaders' readings: "a" (11) before "b" (13); the leaderless units pass the key over and
    // keep their order behind, placed last by the soldiers key's sentinel.
    CUnitFormation* list[4] = {&units[2], &units[0], &units[3], &units[1]};
    const E_UNITSORT keys[2] = {UNITSORT_NAME, UNITSORT_HEIRYOKU};
    const int32_t ascending[2] = {1, 1};
    const uint32_t args[2] = {0, 0};
    const int32_t last[2] = {0, 1};
    sort_func::bUnitSort(list, 4, keys, ascending, 2, args, last);
    EXPECT_EQ(list[0], &units[1]);
    EXPECT_EQ(list[1], &units[0]);
    EXPECT_EQ(sort_func::strGetUnitSortRuby(&units[2]), nullptr);
    EXPECT_EQ(sort_func::strGetUnitSortRuby(nullptr), nullptr);
}

// The research cost takes the two academies of the highest designs, the lower house number first
// among equal designs.
TEST_F(CSortValuesTest, ResearchCostUsesTheTwoBestAcademies) {
    BuildMap();
    SetParam(404, 1000);
    struct SCase {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> academies;  // slot, level
        int32_t levels;                                      // the two best academies' levels
    };
    const SCase cases[] = {
        {"none", {}, 2},
        {"one", {{4, 3}}, 4},
        {"three", {{1, 2}, {4, 5}, {7, 3}}, 8},
        {"equal designs", {{2, 4}, {9, 4}, {5, 1}}, 8},
    };
    for (const SCase& c : cases) {
        for (int32_t k = 0; k < 12; ++k) {
            pcHouse(7 * 12 + k)->SetDesign(static_cast<EHouseDesign>(-1));
        }
        AddCity(7, 0, 10);
        SetSlots(7, 12);
        for (const auto& [slot, level] : c.academies) {
            Build(7, slot, 5, level);
        }
        const int32_t base = quorfunc::CalcBaseCostToStudyTechnology(2);
        EXPECT_EQ(pcCity(7)->CalcCostToStudyTechnology(2), base - (base * (c.levels - 2) * 1000) / 10'000) << c.name;
    }
}

}  // namespace

}  // namespace sort_values_test
