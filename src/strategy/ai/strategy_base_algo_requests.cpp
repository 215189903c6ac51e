// Shared checks of the decisions that send envoys to foreign tribes: whether one of the force's armies
// already marches on a city, and how good an envoy an officer makes.
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/record_table.h"
#include "strategy/ai/strategy_base_algo.h"

namespace ai_base_requests {

constexpr ESkill kSkillEloquence = static_cast<ESkill>(9);
constexpr int32_t kEloquenceBonus = 10;

}  // namespace ai_base_requests

bool CStrategyBaseAlgo::bExistGunzeiTargetingCity(const CForce* force, const CCity* city) const {
    if (force == nullptr || city == nullptr) {
        return false;
    }
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        if (army != nullptr && army->IsUsed() && army->eGetForce() == force->eGetNumber() &&
            army->eGetTargetCity() == city->eGetNumber()) {
            return true;
        }
    }
    return false;
}

int32_t CStrategyBaseAlgo::nCalcIminzokuEnvoyValue(const CPerson* person) {
    if (person == nullptr) {
        return 0;
    }
    return person->nGetSeiji() + (person->IsGetSkills(ai_base_requests::kSkillEloquence) ? ai_base_requests::kEloquenceBonus : 0);
}
