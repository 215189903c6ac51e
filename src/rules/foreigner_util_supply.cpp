// What a foreign tribe supplies to a force: food and soldiers, by the tribe's friendship and the
// force's size.
#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "rules/foreigner_util.h"

namespace foreigner_util {

namespace {

constexpr int32_t kSizeClassNum = 6;

// First parameters of the tables: the per-force factor of foreign force 1, and the base of foreign
// force 1 for the smallest forces (size class 5); each foreign force has one factor and six bases,
// the bases running from the smallest force to the largest.
constexpr int32_t kFoodFactorFirst = 1032;
constexpr int32_t kFoodBaseFirst = 1037;
constexpr int32_t kSoldierFactorFirst = 1067;
constexpr int32_t kSoldierBaseFirst = 1072;
// The size class of a force of cities cities: 0 for the largest (10 or more) to 5 for one city or none.
int32_t nSizeClass(int32_t cities) {
    if (cities >= 10) {
        return 0;
    }
    if (cities >= 5) {
        return 1;
    }
    if (cities >= 4) {
        return 2;
    }
    if (cities >= 3) {
        return 3;
    }
    if (cities >= 2) {
        return 4;
    }
    return 5;
}

bool IsSupplyingForce(EForeignerForce ff) {
    return ff != 0 && static_cast<uint32_t>(ff) < static_cast<uint32_t>(CPerson::kForeignerNum);
}

int32_t nBase(int32_t baseFirst, EForeignerForce ff, int32_t cities) {
    if (!IsSupplyingForce(ff)) {
        return 1;
    }
    return nAdjustParam(baseFirst + (ff - 1) * kSizeClassNum + (kSizeClassNum - 1 - nSizeClass(cities)));
}

int32_t nForceCityNum(EForce f) {
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(f));
    return force != nullptr ? force->CalcTotalCityNum() : 0;
}

// factor x friendship + base; 1 for a force number of 40 or more, for foreign force 0 and for a
// foreign force without a tribe.
int32_t nSupply(EForeignerForce ff, EForce f, int32_t factorFirst, int32_t baseFirst) {
    if (static_cast<uint32_t>(f) >= static_cast<uint32_t>(CForce::kForceNum) || !IsSupplyingForce(ff)) {
        return 1;
    }
    const CForeigner* tribe = pcGetForeigner(ff);
    if (tribe == nullptr) {
        return 1;
    }
    return nAdjustParam(factorFirst + (ff - 1)) * tribe->nGetFriendship(f) + nBase(baseFirst, ff, nForceCityNum(f));
}

}  // namespace

int32_t nCalcSupplyFood_Sub(EForeignerForce ff, int32_t cities) { return nBase(kFoodBaseFirst, ff, cities); }

int32_t nCalcSupplySoldier_Sub(EForeignerForce ff, int32_t cities) { return nBase(kSoldierBaseFirst, ff, cities); }

int32_t nCalcSupplyFood(EForeignerForce ff, EForce f) { return nSupply(ff, f, kFoodFactorFirst, kFoodBaseFirst); }

int32_t nCalcSupplySoldier(EForeignerForce ff, EForce f) {
    return nSupply(ff, f, kSoldierFactorFirst, kSoldierBaseFirst);
}

}  // namespace foreigner_util
