// The enemy cities whose capture would reconnect a force's cut-off cities to its sovereign's city:
// cheapest ways from the sovereign's city (an enemy city weighs 100, any other 1), walked back from
// every cut-off city.
#include "gamedata/realm/district.h"
#include "gamedata/person.h"
#include "rules/city_graph_lookup.h"
#include "rules/city_util.h"

namespace city_util {

namespace {

using graph::kCityNum;
using graph::kNearbyNum;

constexpr int32_t kEnemyWeight = 100;
constexpr int32_t kOtherWeight = 1;
// Above any real distance: a cheapest way enters each of the 40 cities at most once, so it costs
// at most 4000.
constexpr int32_t kUnreached = 8000;

// The cast turns negative numbers into huge ones, so one comparison refuses both ends.
bool IsCityNumber(int32_t c) { return static_cast<uint32_t>(c) < static_cast<uint32_t>(kCityNum); }

// The slot of city among the neighbours of city n, -1 when n does not list it.
int32_t nSlotAmongNeighbours(const CCity& n, int32_t city) {
    for (int32_t j = 0; j < kNearbyNum; ++j) {
        if (n.eGetNearbyCity(static_cast<uint32_t>(j)) == city) {
            return j;
        }
    }
    return -1;
}

// The force's cut-off cities over its districts, in district and city order; returns their number.
int32_t nGatherCutOffCities(const CForce& force, int32_t (&out)[kCityNum]) {
    int32_t count = 0;
    int32_t districts = 0;
    CDistrict* const* list = force.pGetManagingDistrictsArray(&districts);
    for (int32_t i = 0; i < districts; ++i) {
        const CDistrict* district = list[i];
        for (int32_t k = 0; district != nullptr && k < district->nGetManagingCityNum(); ++k) {
            const CCity* city = district->pcGetManagingCity(k);
            if (city == nullptr || city->nGetBundanFlag() == 0) {
                continue;
            }
            const int32_t number = city->eGetNumber();
            bool known = false;
            for (int32_t m = 0; m < count; ++m) {
                known = known || out[m] == number;
            }
            // Only distinct numbers in range are stored, so out cannot overflow even if districts
            // list a city twice.
            if (IsCityNumber(number) && !known) {
                out[count++] = number;
            }
        }
    }
    return count;
}

}  // namespace

// Expects weights and parents filled and eBase and pOut set. The range test must come first, since
// the others index by city; it also ends the walk at empty parent slots (-1). The sovereign's city
// is never reported.
void RecursiveBundanKaifukuCity(SBundanKaifukuWalk& walk, int32_t city) {
    if (!IsCityNumber(city) || walk.abyVisited[city] != 0 || city == walk.eBase) {
        return;
    }
    if (walk.anWeight[city] == kEnemyWeight) {
        walk.pOut[walk.nCount++] = static_cast<ECity>(city);
    }
    // Marked before going on to the parents, so a city where several ways meet is walked and
    // written once.
    walk.abyVisited[city] = 1;
    for (int32_t i = 0; i < SBundanKaifukuWalk::kParentNum; ++i) {
        RecursiveBundanKaifukuCity(walk, walk.anParent[city][i]);
    }
}

// The out array needs room for up to 39 cities, all but the sovereign's.
int32_t nGatherBundanKaifukuCity(ECity* out, EForce forceNumber) {
    const CForce* force = graph::pcForce(forceNumber);
    if (out == nullptr || force == nullptr || force->nGetManagingDistrictNum() < 1) {
        return 0;
    }
    int32_t cutOff[kCityNum];
    const int32_t cutOffNum = nGatherCutOffCities(*force, cutOff);
    const CPerson* sovereign = cGetPersonElement()->pcGetPerson(force->eGetSovereign());
    if (cutOffNum == 0 || sovereign == nullptr || sovereign->pGetRecord() == nullptr) {
        return 0;
    }
    const int32_t base = sovereign->eGetLocationCity();
    if (graph::pcCity(base) == nullptr) {
        return 0;
    }

    SBundanKaifukuWalk walk{};
    int32_t distance[kCityNum];
    for (int32_t c = 0; c < kCityNum; ++c) {
        // With at most 40 cities on a way, one enemy city fewer always outweighs any detour: one
        // enemy and five others cost 105, two enemies alone 200.
        walk.anWeight[c] = graph::pcEnemyForceOfCity(*force, c) != nullptr ? kEnemyWeight : kOtherWeight;
        distance[c] = kUnreached;
        for (int32_t i = 0; i < SBundanKaifukuWalk::kParentNum; ++i) {
            walk.anParent[c][i] = -1;
        }
    }
    distance[base] = walk.anWeight[base];
    // Passes repeat until none lowers a distance. That last pass tries every link against final
    // distances, so all ties are recorded by then.
    for (bool changed = true; changed;) {
        changed = false;
        for (int32_t v = 0; v < kCityNum; ++v) {
            const CCity* from = graph::pcCity(v);
            if (from == nullptr || distance[v] >= kUnreached) {
                continue;
            }
            for (int32_t i = 0; i < kNearbyNum; ++i) {
                const int32_t n = from->eGetNearbyCity(static_cast<uint32_t>(i));
                const CCity* to = graph::pcCity(n);
                // A one-way link (n does not list v back) has no parent slot to record: not a way.
                const int32_t j = to != nullptr ? nSlotAmongNeighbours(*to, v) : -1;
                if (j < 0) {
                    continue;
                }
                // Entering a city costs its own weight: from a base at 1, an enemy neighbour gets
                // 101 and a non-enemy city behind it 102.
                const int32_t through = distance[v] + walk.anWeight[n];
                if (through < distance[n]) {
                    distance[n] = through;
                    // A cheaper way voids every parent kept for the dearer one; a leftover would
                    // make the walk report cities off the cheapest ways.
                    for (int32_t k = 0; k < SBundanKaifukuWalk::kParentNum; ++k) {
                        walk.anParent[n][k] = -1;
                    }
                    walk.anParent[n][j] = v;
                    changed = true;
                } else if (through == distance[n]) {
                    // Equally cheap ways keep their parents side by side, so the enemy cities of
                    // each are reported. The distance is unchanged, so no further pass is needed.
                    walk.anParent[n][j] = v;
                }
            }
        }
    }

    walk.eBase = static_cast<ECity>(base);
    walk.pOut = out;
    walk.nCount = 0;
    // The visited marks carry over between starts, so cut-off cities sharing a way do not report
    // its enemy cities twice.
    for (int32_t i = 0; i < cutOffNum; ++i) {
        RecursiveBundanKaifukuCity(walk, cutOff[i]);
    }
    return walk.nCount;
}

}  // namespace city_util
