// The officer's politics as diplomacy weighs it, and the diplomacy boost of secret plan 7.
#include "strategy/diplomacy/gaikou_seiji.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"

namespace gaikou_seiji {

constexpr EHisaku kHisakuDiplomacy = static_cast<EHisaku>(7);  // while boosted, envoys argue better
constexpr EAdjustParam kParamDiplomacyBoost = static_cast<EAdjustParam>(545);

}  // namespace gaikou_seiji

bool bIsGaikouSeijiBoost(const CForce* force) {
    // Both bits of the active-plan word must be set: the plan was searched out and its boost taken.
    return force != nullptr && force->eGetHisakuActive() == gaikou_seiji::kHisakuDiplomacy &&
           force->IsHisakuSearched() && force->IsHisakuBoost();
}

int32_t nGetGaikouSeiji(const CPerson* person) {
    if (person == nullptr) {
        return 0;
    }
    int32_t seiji = person->nGetSeiji();
    if (bIsGaikouSeijiBoost(pcBound(cGetForceElement()->pcGetForce(person->eGetForce())))) {
        seiji += nGetAdjustParam(gaikou_seiji::kParamDiplomacyBoost);
    }
    return seiji;
}
