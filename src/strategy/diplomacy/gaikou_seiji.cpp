// The officer's politics as diplomacy weighs it.
#include "strategy/diplomacy/gaikou_seiji.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"

namespace {

constexpr EHisaku kHisakuDiplomacy = static_cast<EHisaku>(7);  // while boosted, envoys argue better
constexpr EAdjustParam kParamDiplomacyBoost = static_cast<EAdjustParam>(545);

}  // namespace

int32_t nGetGaikouSeiji(const CPerson* person) {
    if (person == nullptr) {
        return 0;
    }
    int32_t seiji = person->nGetSeiji();
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(person->eGetForce()));
    if (force != nullptr && force->eGetHisakuActive() == kHisakuDiplomacy && force->IsHisakuBoost()) {
        seiji += nGetAdjustParam(kParamDiplomacyBoost);
    }
    return seiji;
}
