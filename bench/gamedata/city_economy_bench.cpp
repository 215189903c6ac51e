// One month of the realm's economy: every city of a full 40-city map works out its gold, food and
// soldier income, its spending, its volunteers, its public-order recovery and its room to grow.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"

namespace {

// Builds a synthetic realm in the global game data once, then times eight economy calculations on
// each of its cities. PrepareRealm writes raw records first, linked only by index numbers, and
// calls Initialize last; the timed loop then works on CCity objects taken from the city table. The
// results are only summed, so each pass starts from the same realm. The constants fix the links:
// city c owns officers 12c to 12c + 11, and cities c and c + 20 share a district.
constexpr int32_t kCityNum = 40;
constexpr int32_t kForceNum = 8;
constexpr int32_t kDistrictNum = 20;
constexpr int32_t kOfficersPerCity = 12;
constexpr int32_t kPlots = 10;

// At file scope because Initialize is handed the address of an element, which has to stay valid
// after PrepareRealm returns.
int32_t g_anParam[CAdjustParamElement::kParamNum];

// Stores the value before it passes the pointer on, so Initialize finds the final number behind
// it.
void SetParam(int32_t id, int32_t value) {
    g_anParam[id] = value;
    g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(id))->Initialize(SAdjustParamInit{&g_anParam[id]});
}

// Forty cities in eight forces of two or three districts, each with ten plots of buildings of every
// kind and a dozen serving officers, some of them at work in the buildings.
void PrepareRealm() {
    CGameData& gd = g_GameData;
    for (int32_t id = 0; id < static_cast<int32_t>(CAdjustParamElement::kParamNum); ++id) {
        // Gives values from 100 to 149, so no parameter is zero.
        SetParam(id, 100 + id % 50);
    }
    for (uint32_t f = 0; f < CForceElement::kCapacity; ++f) {
        SForceSaveData* r = gd.cGetForceElement()->pGetRecord(f);
        r->Set<SForceSaveData::kNumber>(static_cast<int32_t>(f));
        // Force f takes person 60f, the first officer of city 5f: force 2 gets person 120 of city
        // 10. Records past the eight forces get -1.
        r->Set<SForceSaveData::kSovereign>(static_cast<int32_t>(f) < kForceNum ? static_cast<int32_t>(f) * 5 * kOfficersPerCity : -1);
    }
    for (uint32_t d = 0; d < CDistrictElement::kCapacity; ++d) {
        SDistrictSaveData* r = gd.cGetDistrictElement()->pGetRecord(d);
        r->Set<SDistrictSaveData::kNumber>(static_cast<int32_t>(d));
        // Districts 0 to 19 go round the eight forces, so forces 0 to 3 get three districts and 4
        // to 7 get two: force 1 has 1, 9 and 17.
        r->Set<SDistrictSaveData::kForce>(static_cast<int32_t>(d) < kDistrictNum ? static_cast<int32_t>(d) % kForceNum : -1);
    }
    for (int32_t k = 0; k < CHouseDesign::kDesignNum; ++k) {
        SHouseDesignSaveData* r = gd.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(k));
        r->Set<SHouseDesignSaveData::kNumber>(k);
        // A design number packs kind and level as kind * kMaxLevel + (level - 1); the house
        // records below compose their design the same way.
        r->Set<SHouseDesignSaveData::kKind>(k / CHouseDesign::kMaxLevel);
        r->Set<SHouseDesignSaveData::kLevel>(k % CHouseDesign::kMaxLevel + 1);
        // The first three kinds produce, with the kind number as the production type; later kinds
        // get -1.
        r->Set<SHouseDesignSaveData::kProductionType>(k / CHouseDesign::kMaxLevel < 3 ? k / CHouseDesign::kMaxLevel : -1);
        r->Set<SHouseDesignSaveData::kProductValue>(200 * (k % CHouseDesign::kMaxLevel + 1));
        r->Set<SHouseDesignSaveData::kKanrenParam>(k % 4);
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        SCitySaveData* r = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        r->Set<SCitySaveData::kNumber>(c);
        r->Set<SCitySaveData::kDistrict>(c % kDistrictNum);
        r->Set<SCitySaveData::kTaishu>(c * kOfficersPerCity);
        r->Set<SCitySaveData::kType>(c % 6);
        r->Set<SCitySaveData::kHouseSlotNum>(kPlots);
        r->Set<SCitySaveData::kSoldier>(5000 + 100 * c);
        r->Set<SCitySaveData::kSecurity>(400 + c);
        for (uint32_t t = 0; t < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++t) {
            r->SetAt<SCitySaveData::kCityTech>(t, -1);
        }
        for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
            // Joins the cities in a ring of next and previous: city 0 gets 1 and 39, city 39 gets
            // 0 and 38. Further entries are -1.
            r->SetAt<SCitySaveData::kNearby>(n, n < 2 ? (c + (n == 0 ? 1 : kCityNum - 1)) % kCityNum : -1);
        }
        for (int32_t slot = 0; slot < CHouse::kHousePerCity; ++slot) {
            SHouseSaveData* h = gd.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(c * CHouse::kHousePerCity + slot));
            h->Set<SHouseSaveData::kNumber>(c * CHouse::kHousePerCity + slot);
            // Kind slot % 8, level (c + slot) % 5 + 1. City 3, slot 9 gives kind 1 and level 3.
            // Slots past the ten plots get design -1.
            h->Set<SHouseSaveData::kDesign>(slot < kPlots ? (slot % 8) * CHouseDesign::kMaxLevel + (c + slot) % 5 : -1);
            h->Set<SHouseSaveData::kStatus>(HOUSE_STATUS_COMPLETED);
        }
        for (int32_t i = 0; i < kOfficersPerCity; ++i) {
            const int32_t p = c * kOfficersPerCity + i;
            SPersonSaveData* o = gd.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
            o->Set<SPersonSaveData::kNumber>(p);
            // Copies exactly two bytes, without the literal's terminating zero.
            std::memcpy(o->pbyGet<SPersonSaveData::kSeiName>(), "\x92\xa3", 2);
            o->Set<SPersonSaveData::kMibun>(3);
            o->Set<SPersonSaveData::kDistrict>(c % kDistrictNum);
            o->Set<SPersonSaveData::kLocation>(c);
            // The same index as the house records above, so officer i works in plot i; officers 10
            // and 11 have no building.
            o->Set<SPersonSaveData::kHouse>(i < kPlots ? c * CHouse::kHousePerCity + i : -1);
            o->Set<SPersonSaveData::kForeignerDistrict>(-1);
            // Since 7 and 11 share no factor with 60, both abilities run through all values from
            // 40 to 99. Person 13 gets 71 here and 63 below.
            o->Set<SPersonSaveData::kSeijiBase>(40 + (p * 7) % 60);
            o->Set<SPersonSaveData::kTousotsuBase>(40 + (p * 11) % 60);
            o->Set<SPersonSaveData::kHouroku>(300 + p % 200);
        }
    }
    // Comes after the last record is written, so it sees the complete realm.
    gd.Initialize();
}

void BM_CityEconomyOneMonth(benchmark::State& state) {
    PrepareRealm();
    for (auto _ : state) {
        // 64 bits wide, as it adds up 320 results per pass.
        int64_t total = 0;
        for (int32_t c = 0; c < kCityNum; ++c) {
            const CCity* city = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            total += city->CalcCityIncome(PRODUCTION_TYPE_GOLD);
            total += city->CalcCityIncome(PRODUCTION_TYPE_FOOD);
            total += city->CalcCityIncome(PRODUCTION_TYPE_SOLDIER);
            total += city->CalcMoneyIncomeAndExpenditure();
            total += city->CalcFoodIncomeAndExpenditure();
            total += city->nCalcGiyuuheiShuunyuu();
            total += city->nCalcRecoverSecurity();
            total += city->CalcMarginToGrow(PRODUCTION_TYPE_GOLD);
        }
        // Keeps the sum observable; otherwise the optimizer could drop calculations whose results
        // go nowhere.
        benchmark::DoNotOptimize(total);
    }
    // An item is one city with its eight calculations, not one call.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCityNum);
}
BENCHMARK(BM_CityEconomyOneMonth);

}  // namespace
