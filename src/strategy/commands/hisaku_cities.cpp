// The area rules of the secret plans: which cities a plan reaches and in which colour.
#include "strategy/commands/hisaku_cities.h"

#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"

namespace hisaku_cities_cpp {

using PFN_AREA = int32_t (*)(const CForce*, const CForce*, int32_t, int32_t, uint32_t*);

// Pairs a plan number with its area rule. The rules share one signature so that nCalcHisakuCities
// can call whichever it finds, which is why some of them take parameters they ignore.
struct SAreaEntry {
    int32_t nPlan;
    PFN_AREA pfnArea;
};

// The plans with an area, searched in order.
constexpr SAreaEntry kAreaTable[] = {
    {0, nCalcHisakuCities00},  {1, nCalcHisakuCities02},  {2, nCalcHisakuCities03},  {3, nCalcHisakuCities01},
    {4, nCalcHisakuCities01},  {5, nCalcHisakuCities01},  {6, nCalcHisakuCities02},  {7, nCalcHisakuCities00},
    {8, nCalcHisakuCities02},  {9, nCalcHisakuCities01},  {20, nCalcHisakuCities02}, {21, nCalcHisakuCities01},
    {22, nCalcHisakuCities02}, {23, nCalcHisakuCities02}, {24, nCalcHisakuCities02},
};

// Colours every city of the districts force manages; their number.
int32_t nColourForce(const CForce* force, uint32_t colour, uint32_t* out) {
    if (force == nullptr) {
        return 0;
    }
    ECity cities[CCity::kCityNum];
    const int32_t count = quorfunc::GatherForceManagingCity(force->eGetNumber(), cities);
    int32_t coloured = 0;
    // The second bound keeps the loop inside the local array whatever count is returned, and the
    // check below keeps a city number from indexing outside out.
    for (int32_t i = 0; i < count && i < CCity::kCityNum; ++i) {
        if (cities[i] >= 0 && cities[i] < CCity::kCityNum) {
            out[cities[i]] = colour;
            ++coloured;
        }
    }
    return coloured;
}

}  // namespace hisaku_cities_cpp

int32_t nCalcHisakuCities00(const CForce* /*by*/, const CForce* /*target*/, int32_t /*tried*/, int32_t /*blocked*/,
                            uint32_t* out) {
    int32_t coloured = 0;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        // Cities that fail the validity check keep the colour they had and are not counted.
        if (pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c))) != nullptr) {
            out[c] = kHisakuCityOwnArea;
            ++coloured;
        }
    }
    return coloured;
}

int32_t nCalcHisakuCities01(const CForce* by, const CForce* /*target*/, int32_t /*tried*/, int32_t /*blocked*/,
                            uint32_t* out) {
    return hisaku_cities_cpp::nColourForce(by, kHisakuCityOwnArea, out);
}

int32_t nCalcHisakuCities02(const CForce* /*by*/, const CForce* target, int32_t tried, int32_t blocked, uint32_t* out) {
    // tried is tested first, so blocked has no effect on the colour while tried is 0. With tried
    // 1, blocked 0 gives the guard-failed colour and blocked 1 the blocked colour.
    const uint32_t colour = tried == 0 ? kHisakuCityTarget : blocked == 0 ? kHisakuCityGuardFailed : kHisakuCityBlocked;
    return hisaku_cities_cpp::nColourForce(target, colour, out);
}

int32_t nCalcHisakuCities03(const CForce* by, const CForce* target, int32_t tried, int32_t blocked, uint32_t* out) {
    int32_t coloured = 0;
    // The target's cities are coloured second, so a city belonging to both areas would end in the
    // target's colour and be counted twice in the sum.
    if (blocked == 0) {
        coloured += nCalcHisakuCities01(by, target, tried, blocked, out);
    }
    return coloured + nCalcHisakuCities02(by, target, tried, blocked, out);
}

int32_t nCalcHisakuCities(EHisaku plan, const CForce* by, const CForce* target, int32_t tried, int32_t blocked,
                          uint32_t* out) {
    using namespace hisaku_cities_cpp;
    if (out == nullptr) {
        return 0;
    }
    // The area rules only write the cities they reach, so the whole array is reset first. This
    // comes before the check of by, so a caller without an acting force still gets 40 defined
    // entries; out must have room for them.
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        out[c] = kHisakuCityNotReached;
    }
    if (by == nullptr) {
        return 0;
    }
    for (const SAreaEntry& entry : kAreaTable) {
        if (entry.nPlan == plan) {
            return entry.pfnArea(by, target, tried, blocked, out);
        }
    }
    // Plans missing from the table, such as 10 to 19, end here with each city still marked not
    // reached.
    return 0;
}
