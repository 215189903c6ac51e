// District utilities: a district's sovereign and a new force's starting gold and food.
#include "rules/district_util.h"

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"

namespace {
}  // namespace

namespace district_util {

EPerson eGetSovereign(const CDistrict* d) {
    return d != nullptr ? d->eGetSovereign() : static_cast<EPerson>(-1);
}

// The city count is taken as the unsigned number it is; the products wrap in 32 bits and the setters
// hold the results to the district's range.
void InitNewForceMoneyFood(CDistrict* d, uint32_t n) {
    if (d == nullptr) {
        return;
    }
    const int32_t cities = static_cast<int32_t>(n);
    d->SetGold(FuncMin(nAdjustParam(511), nAdjustParam(512) + cities * nAdjustParam(513)));
    d->SetFood(FuncMin(nAdjustParam(515) + cities * nAdjustParam(516), nAdjustParam(514)));
}

}  // namespace district_util
