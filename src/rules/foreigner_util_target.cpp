// Whom a foreign tribe could attack for a force, which foreign forces could take an attack request,
// and which foreign forces the information pane lists.
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/foreigner_util.h"
#include "rules/realm_lookup.h"

namespace foreigner_util {

namespace {

// Foreign force ff when it exists and is valid; else null.
const CForeignerForce* pValidForeignerForce(int32_t ff) {
    const CForeignerForce* force =
        pcBound(cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(ff)));
    return force != nullptr && force->IsDataValid() ? force : nullptr;
}

}  // namespace

int32_t nCalcAttackableCity(EForeignerForce ff, EForce f, ECity* out) {
    const CForeigner* tribe = pcGetForeigner(ff);
    if (tribe == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t n = 0; n < CCity::kCityNum; ++n) {
        const ECity c = static_cast<ECity>(n);
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(c));
        if (city == nullptr || !tribe->IsCity(c) || IsExistForeignerGunzei(c, ff)) {
            continue;
        }
        const CForce* owner = realm_lookup::pcValidForce(city->eGetForce());
        if (owner == nullptr || !owner->IsTeki(f) || !city->IsNearByForce(f)) {
            continue;
        }
        if (out != nullptr) {
            out[count] = c;
        }
        ++count;
    }
    return count;
}

int32_t nCalcRequestAttackFForce(EForce f, EForeignerForce* out) {
    int32_t count = 0;
    // Foreign force 0 never takes attack requests.
    for (int32_t n = 1; n < CPerson::kForeignerNum; ++n) {
        const EForeignerForce ff = static_cast<EForeignerForce>(n);
        const CForeigner* tribe = pcGetForeigner(ff);
        if (pValidForeignerForce(n) == nullptr || tribe == nullptr || IsExistForeignerGunzei(ff) || tribe->IsMission() ||
            nCalcAttackableCity(ff, f, nullptr) < 1) {
            continue;
        }
        if (out != nullptr) {
            out[count] = ff;
        }
        ++count;
    }
    return count;
}

int32_t nCalcForeignerForceForDetailInfo(EForeignerForce* out) {
    int32_t count = 0;
    for (int32_t n = 0; n < CPerson::kForeignerNum; ++n) {
        const EForeignerForce ff = static_cast<EForeignerForce>(n);
        // Foreign force 0 shows only while its army is in the field.
        if (pValidForeignerForce(n) == nullptr || (n == 0 && !IsExistForeignerGunzei(ff))) {
            continue;
        }
        if (out != nullptr) {
            out[count] = ff;
        }
        ++count;
    }
    return count;
}

}  // namespace foreigner_util
