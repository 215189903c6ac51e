// All-pairs movement costs over the forty-city map: every city's cost table computed by the city
// graph's per-target searches, with two forces sharing the map (hostile cities block the way) and
// with ownership ignored.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/city_kinds.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"

namespace {

// Builds a map of forty linked cities in the global game data and times two ways to get the costs
// between all of them. One run recomputes the tables kept with the cities, the other asks for one
// city's table at a time into a local one. Both rebuild the same map before their timed loop, so
// neither depends on which ran first.
constexpr int32_t kCityNum = 40;
constexpr int32_t kNearbyNum = 6;

// Gives the index of the first slot holding -1, or -1 when all six are taken.
int32_t nFreeSlot(const SCitySaveData* r) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(kNearbyNum); ++i) {
        if (r->nGetAt<SCitySaveData::kNearby>(i) == -1) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

bool IsNear(const SCitySaveData* r, int32_t c) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(kNearbyNum); ++i) {
        if (r->nGetAt<SCitySaveData::kNearby>(i) == c) {
            return true;
        }
    }
    return false;
}

// The forty-city map, each city joined to the cities the map cursor moves to from it (while both
// have a free neighbour slot); cities 0..19 belong to force 0 (district 0), 20..39 to force 1
// (district 1), the two at war.
void PrepareMap() {
    CGameData& gd = g_GameData;
    gd.cGetForceElement()->Bind();
    gd.cGetDistrictElement()->Bind();
    gd.cGetCityElement()->Bind();
    gd.cGetCityTechElement()->Bind();
    // Only the first two forces and districts are in play; the other 38 get -1 as sovereign, owner
    // and ruler.
    for (uint32_t f = 0; f < 40; ++f) {
        SForceSaveData* r = gd.cGetForceElement()->pGetRecord(f);
        r->Set<SForceSaveData::kNumber>(static_cast<int32_t>(f));
        r->Set<SForceSaveData::kSovereign>(f < 2 ? static_cast<int32_t>(f) : -1);
        SDistrictSaveData* d = gd.cGetDistrictElement()->pGetRecord(f);
        d->Set<SDistrictSaveData::kNumber>(static_cast<int32_t>(f));
        d->Set<SDistrictSaveData::kForce>(f < 2 ? static_cast<int32_t>(f) : -1);
        d->Set<SDistrictSaveData::kRuler>(f < 2 ? static_cast<int32_t>(f) : -1);
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        SCitySaveData* r = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        r->Set<SCitySaveData::kNumber>(c);
        r->Set<SCitySaveData::kDistrict>(c < 20 ? 0 : 1);
        r->Set<SCitySaveData::kTaishu>(-1);
        // -1 marks a free slot, since 0 is a real city. All cities must be cleared before the
        // linking loop starts: a link also writes to the other city, and clearing that one later
        // would wipe it.
        for (uint32_t i = 0; i < static_cast<uint32_t>(kNearbyNum); ++i) {
            r->SetAt<SCitySaveData::kNearby>(i, -1);
        }
        for (uint32_t i = 0; i < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++i) {
            r->SetAt<SCitySaveData::kCityTech>(i, -1);
        }
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        for (int32_t d = 0; d < city_util::CITY_DIRECTION_NUM; ++d) {
            const int32_t n =
                city_util::GetDirectionCity(static_cast<city_util::E_CITY_DIRECTION>(d), static_cast<ECity>(c));
            SCitySaveData* a = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
            SCitySaveData* b = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(n));
            const int32_t sa = nFreeSlot(a);
            const int32_t sb = nFreeSlot(b);
            // A link goes in at both ends or not at all, so a city with six neighbours takes no
            // more and no one-way road arises. For the same reason looking in a's list alone is
            // enough: if city 3 has linked to 4, city 4 already lists 3 when its own turn comes,
            // and the way back is skipped.
            if (n != c && !IsNear(a, n) && sa >= 0 && sb >= 0) {
                a->SetAt<SCitySaveData::kNearby>(static_cast<uint32_t>(sa), n);
                b->SetAt<SCitySaveData::kNearby>(static_cast<uint32_t>(sb), c);
            }
        }
    }
}

void BM_AllPairsMovementCosts(benchmark::State& state) {
    // Stands before the timed loop, so the set-up is not measured.
    PrepareMap();
    for (auto _ : state) {
        quorfunc::CalcAllCityDistanceData();
        benchmark::DoNotOptimize(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(39))->GetCityCostData());
    }
    // An item is one ordered pair of cities, a city with itself included: 1,600 an iteration.
    state.SetItemsProcessed(state.iterations() * kCityNum * kCityNum);
}
BENCHMARK(BM_AllPairsMovementCosts);

void BM_AllPairsMapDistances(benchmark::State& state) {
    PrepareMap();
    SCityCostData table;
    for (auto _ : state) {
        for (int32_t c = 0; c < kCityNum; ++c) {
            city_util::nGetEnableIdouCost(static_cast<ECity>(c), table, 1, 0);
            // The table is reused for the next city, so each result is marked as used before the
            // next call.
            benchmark::DoNotOptimize(table);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCityNum * kCityNum);
}
BENCHMARK(BM_AllPairsMapDistances);

}  // namespace
