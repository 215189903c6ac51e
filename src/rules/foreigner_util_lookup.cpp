// Foreign-tribe look-ups: from a foreign force or army to its tribe, and which foreign armies are in
// the field and where.
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "rules/foreigner_util.h"

namespace foreigner_util {

namespace {

// Army g while it is in use; null otherwise.
CForeignerGunzei* pUsedGunzei(EForeignerGunzei g) {
    // The in-use test for the look-ups here sits in this one place; a number that yields no bound
    // army is treated like an idle one.
    CForeignerGunzei* army = pcBound(cGetForeignerGunzeiElement()->pcGetForeignerGunzei(g));
    return army != nullptr && army->IsUsed() ? army : nullptr;
}

}  // namespace

CForeigner* pcGetForeigner(EForeignerForce ff) {
    const CForeignerForce* force = pcBound(cGetForeignerForceElement()->pcGetForeignerForce(ff));
    if (force == nullptr || !force->IsDataValid()) {
        return nullptr;
    }
    // This can still be null for a valid force, so callers have to test the tribe before reading
    // its friendship.
    return pcBound(cGetForeignerElement()->pcGetForeigner(force->eGetForeigner()));
}

CForeigner* pcGetForeigner(EForeignerGunzei g) {
    const CForeignerGunzei* army = pUsedGunzei(g);
    // Going through the force overload applies its validity test too, so an army in use can still
    // yield no tribe.
    return army != nullptr ? pcGetForeigner(army->eGetForeignerForce()) : nullptr;
}

CForeignerForce* pcGetForeignerForce(EForeignerGunzei g) {
    const CForeignerGunzei* army = pUsedGunzei(g);
    // The force's IsDataValid is not asked here, so this may return a force for which
    // pcGetForeigner gives null.
    return army != nullptr ? pcBound(cGetForeignerForceElement()->pcGetForeignerForce(army->eGetForeignerForce()))
                           : nullptr;
}

CForeignerGunzei* pcGetForeignerGunzei(EForeignerForce ff) {
    // Taken unsigned, a force number of -1 is rejected along with 6 and above.
    if (static_cast<uint32_t>(ff) >= static_cast<uint32_t>(CPerson::kForeignerNum)) {
        return nullptr;
    }
    // kForeignerNum bounds both the force numbers and the army slots. If a force has several
    // armies in use, the lowest slot wins.
    for (uint32_t g = 0; g < static_cast<uint32_t>(CPerson::kForeignerNum); ++g) {
        CForeignerGunzei* army = pUsedGunzei(static_cast<EForeignerGunzei>(g));
        if (army != nullptr && army->eGetForeignerForce() == ff) {
            return army;
        }
    }
    return nullptr;
}

bool IsAppearForeignerGunzei(EForeignerForce ff) { return pcGetForeignerGunzei(ff) != nullptr; }

int32_t nGetAppearForeignerGunzeiNum() { return nGetTotalForeignerGunzeiNum(); }

bool IsExistForeignerGunzei(ECity c, EForeignerForce ff) {
    if (static_cast<uint32_t>(c) >= static_cast<uint32_t>(CCity::kCityNum)) {
        return false;
    }
    // Here an out-of-range force is a wildcard, not an error, so -1 asks for any army in the city.
    const bool anyForce = static_cast<uint32_t>(ff) >= static_cast<uint32_t>(CPerson::kForeignerNum);
    for (uint32_t g = 0; g < static_cast<uint32_t>(CPerson::kForeignerNum); ++g) {
        const CForeignerGunzei* army = pUsedGunzei(static_cast<EForeignerGunzei>(g));
        // With an army of force 2 alone in city 12, the answer is false for (12, 2) but true for
        // (12, 4) and (12, -1).
        if (army != nullptr && army->eGetCity() == c && (anyForce || army->eGetForeignerForce() != ff)) {
            return true;
        }
    }
    return false;
}

// Without a city this overload asks for the force's own army, whereas the city form above looks
// for armies of other forces.
bool IsExistForeignerGunzei(EForeignerForce ff) { return pcGetForeignerGunzei(ff) != nullptr; }

}  // namespace foreigner_util
