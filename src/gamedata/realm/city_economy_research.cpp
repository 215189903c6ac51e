// City economy: the cost of research with the city's academies, public-order recovery from patrol
// stations, and the houses a city technique still lacks.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_economy.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"


namespace {
constexpr int32_t kKindGakusha = 5;   // academy
constexpr int32_t kKindJunsatsu = 7;  // patrol station
// Caps the sum over the whole city only; the figure for one station is returned uncapped.
constexpr int32_t kRecoverSecurityMax = 999;
}  // namespace

// Each level the two best academies have above 1 takes nAdjustParam(404) ten-thousandths off the
// base cost. With a base of 1000, levels 3 and 2 and a parameter of 500, the cut is 1000 * 3 * 500
// / 10000 = 150, so the cost is 850.
int32_t CCity::CalcCostToStudyTechnology(int32_t level) const {
    const int32_t base = quorfunc::CalcBaseCostToStudyTechnology(level);
    // The two best academies: the highest design first, the lowest house number among equals.
    EHouse academies[kHouseSlotMax];
    uint32_t count = 0;
    // The walk ends at the first null slot. Since pcGetHouseSlot gives null from kHouseSlotMax on,
    // the array cannot overflow.
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        if (house->eGetKind() == kKindGakusha) {
            academies[count++] = static_cast<EHouse>(eGetNumber() * kHouseSlotMax + k);
        }
    }
    const E_HOUSESORT keys[2] = {HOUSESORT_DESIGN, HOUSESORT_NUMBER};
    const int32_t ascending[2] = {0, 1};
    sort_func::bHouseSort(academies, count, keys, ascending, 2, static_cast<EHouse>(-1));
    const CHouse* best[2] = {nullptr, nullptr};
    for (uint32_t i = 0; i < count && i < 2; ++i) {
        best[i] = cGetHouseElement()->pcGetHouse(academies[i]);
    }
    int32_t levels = 0;
    for (const CHouse* house : best) {
        // A missing academy counts as level 1.
        levels += house != nullptr ? house->nGetLevel() : 1;
    }
    // Without academies levels is 2, the factor becomes 0 and the full base remains. Dividing last
    // keeps small percentages from being rounded away early.
    return base - (base * (levels - 2) * nAdjustParam(404)) / 10'000;
}

// The unsigned comparison also rejects negative technologies. A city without a valid force, or an
// unknown technology, is charged as for level 0.
int32_t CCity::CalcCostToStudyTechnology(ETechnology tech) const {
    const CForce* force = city_economy::pcGetValidForce(*this);
    const bool known = force != nullptr && static_cast<uint32_t>(tech) < static_cast<uint32_t>(CForce::kTechnologyNum);
    return CalcCostToStudyTechnology(known ? force->nGetTechnologyLevelBase(tech) : 0);
}

// A station without a worker still counts, with a strength of 0.
int32_t CCity::nCalcRecoverSecurity(EHouse h) const {
    if (city_economy::pcGetValidForce(*this) == nullptr) {
        return 0;
    }
    const CHouse* house = cGetHouseElement()->pcGetHouse(h);
    if (house == nullptr || house->eGetKind() != kKindJunsatsu || house->nGetStatus() == HOUSE_STATUS_BUILDING) {
        return 0;
    }
    const CPerson* worker = house->pGetWorker();
    return nCalcRecoverSecurity(house->nGetLevel(), worker != nullptr ? worker->nGetBuryoku() : 0);
}

int32_t CCity::nCalcRecoverSecurity() const {
    if (city_economy::pcGetValidForce(*this) == nullptr) {
        return 0;
    }
    int32_t sum = 0;
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        if (house->eGetKind() == kKindJunsatsu && house->nGetStatus() != HOUSE_STATUS_BUILDING) {
            sum += nCalcRecoverSecurity(static_cast<EHouse>(eGetNumber() * kHouseSlotMax + k));
        }
    }
    return FuncMin(sum, kRecoverSecurityMax);
}

// Both results turn negative when the city has more than enough. A required level of 12 needs (12
// + 4) / 5 = 3 houses, so with 2 houses one is lacking. The required -1 gives 3 / 5 = 0 houses.
// The zero filters also count houses still being built.
int32_t CCity::nGetFusokuShisetsuNumForCityTech(const CCityTech* tech, EHouseDesignKind kind,
                                               int32_t* shortfall) const {
    // Without a technique nothing is required.
    const int32_t required = tech != nullptr ? tech->nGetRequiredLvByKind(kind) : -1;
    if (shortfall != nullptr) {
        *shortfall = required - nGetHouseDesignKindLv(kind, 0, 0, nullptr);
    }
    // Five levels make one house.
    return (required + 4) / 5 - nGetHouseDesignKindNum(kind, 0, 0, nullptr);
}
