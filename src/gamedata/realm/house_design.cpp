// Building designs: the lookup by kind and level, the product of a design in a city with the game's
// production-boost settings, and the construction cost.
#include "gamedata/realm/house_design.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house_boost.h"

// Turns a kind and level into a design number, and works out what a design yields in a city and
// what it costs to build. A level out of range is treated as 1. Yields and costs are integer
// percentages, multiplied before dividing by 100, so fractions are dropped.
int32_t nGetHouseDesignNumber(EHouseDesignKind kind, int32_t level) {
    if (level < 1 || level > CHouseDesign::kMaxLevel) {
        level = 1;
    }
    return kind * CHouseDesign::kMaxLevel + level - 1;
}

CHouseDesign* pcGetHouseDesign(EHouseDesignKind kind, int32_t level) {
    return cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(nGetHouseDesignNumber(kind, level)));
}

bool IsHouseProductBoosted(EProductionType type, ECity city) {
    int32_t setting = 0;
    const SGameBlock* block = g_GameData.pGetGameBlock();
    switch (type) {
    case PRODUCTION_TYPE_GOLD:
        setting = block->nGet<kProductBoostGold>();
        break;
    case PRODUCTION_TYPE_FOOD:
        setting = block->nGet<kProductBoostFood>();
        break;
    case PRODUCTION_TYPE_SOLDIER:
        setting = block->nGet<kProductBoostSoldier>();
        break;
    default:
        return false;
    }
    if (setting == 3) {
        return true;
    }
    // Setting 0 and any value outside 1..3 boost nobody; only 1 and 2 depend on who owns the city.
    if (setting != 1 && setting != 2) {
        return false;
    }
    const CCity* pCity = cGetCityElement()->pcGetCity(city);
    if (pCity == nullptr) {
        return false;
    }
    return setting == 1 ? pCity->IsPlayers() : !pCity->IsPlayers();
}

namespace {
constexpr int32_t kParamBoostRate = 392;
constexpr int32_t kParamPlan21Cost = 792;
constexpr int32_t kParamPlan21Boost = 793;

}  // namespace

int32_t CHouseDesign::CalcHouseKindProduct(EProductionType type, ECity city) const {
    const CCity* pCity = cGetCityElement()->pcGetCity(city);
    if (pCity == nullptr || eGetProductionType() != type) {
        return 0;
    }
    const int32_t value = nGetProductValue();
    const CCityType* cityType = cGetCityTypeElement()->pcGetCityType(pCity->eGetCityType());
    const int32_t effect = cityType != nullptr ? cityType->nGetEffect(type) : 0;
    if (IsHouseProductBoosted(type, city)) {
        // The parameter replaces the base of 100 and is not added to it. With value 200, effect 20
        // and a parameter of 150, this gives 200 * 170 / 100 = 340, against 240 unboosted.
        return value * (effect + nAdjustParam(kParamBoostRate)) / 100;
    }
    return value * (effect + 100) / 100;
}

int32_t nApplyConstructionPlan(int32_t cost, const CForce* force) {
    if (force == nullptr || force->eGetHisakuActive() != CHouseDesign::kHisakuConstruction) {
        return cost;
    }
    if (force->IsHisakuBoost()) {
        // The boost takes percentage points off the rate: cost 1000 with parameters 80 and 10
        // becomes 700, against 800 without the boost.
        return cost * (nAdjustParam(kParamPlan21Cost) - nAdjustParam(kParamPlan21Boost)) / 100;
    }
    return cost * nAdjustParam(kParamPlan21Cost) / 100;
}

int32_t CHouseDesign::nGetKensetsuCost(const CForce* force) const {
    const int32_t base = nGetKensetsuCostBase();
    if (force == nullptr) {
        return base;
    }
    const int32_t t13 = force->nGetTechnologyLevel(kTechConstruction);
    // The technology discount grows with the level on top of a fixed part: base 1000, level 2, 5
    // per level and 10 fixed give 1000 * 80 / 100 = 800. The plan then scales this already rounded
    // result, so the two discounts multiply rather than add.
    const int32_t cost = base * (100 - (t13 * nAdjustParam(kParamCostPerTech) + nAdjustParam(kParamCostTechBase))) / 100;
    return nApplyConstructionPlan(cost, force);
}
