// Whether a petition can be taken on by some officer of the force, and whether petitions wait for
// the growth sub-command of a city (a slot whose number names no petition holds none).
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "strategy/turn/petition.h"
#include "strategy/turn/petition_detail.h"

bool isAvailablePetition(const CForce* force, const CPetition* petition) {
    if (force == nullptr || petition == nullptr) {
        return false;
    }
    const ESkill skill = petition->eGetSkill();
    const bool teaches = petition_detail::IsTeachableSkill(skill);
    const EParamPerson need = petition->eGetNeedAbility();
    const int32_t value = petition->nGetNeedValue();
    return petition_detail::bVisitServingOfficers(*force, [&](const CPerson& person) {
        if (teaches && person.IsGetSkills(skill)) {
            return false;
        }
        int32_t base = 0;
        int32_t grow = 0;
        petition_detail::GetAbilityBaseGrow(person, need, base, grow);
        return petition_detail::IsAbility(need) && base + grow >= value;
    });
}

bool IsPetitionExisting(const CForce* force, const CCity* city) {
    if (force == nullptr || city == nullptr || !force->IsPlayers() || !city->IsPlayers()) {
        return false;
    }
    return petition_detail::nWaitingPetitionNum() > 0 &&
           g_GameData.GetSolvedPetitionNum() < nAdjustParam(petition_detail::kParamGrantLimit);
}
