// Least form of the foreign-army look-ups of the foreign-tribe rules, until those rules exist: a walk
// over the six foreign armies.
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "rules/foreigner_util.h"

namespace foreigner_util {

CForeignerGunzei* pcGetForeignerGunzei(EForeignerForce ff) {
    constexpr uint32_t kForeignerNum = 6;
    if (static_cast<uint32_t>(ff) >= kForeignerNum) {
        return nullptr;
    }
    for (uint32_t g = 0; g < kForeignerNum; ++g) {
        CForeignerGunzei* army = cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(g));
        if (army != nullptr && army->IsUsed() && army->eGetForeignerForce() == ff) {
            return army;
        }
    }
    return nullptr;
}

bool IsExistForeignerGunzei(EForeignerForce ff) { return pcGetForeignerGunzei(ff) != nullptr; }

}  // namespace foreigner_util
