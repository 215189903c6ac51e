// The strategy AI's officer judgements: staff-officer candidates, officers whose tactic decides their
// place in a new army, and an officer's fighting strength.
#include <cstdint>
#include <initializer_list>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "strategy/ai/strategy_algo_util.h"

namespace {

constexpr int32_t kHisakuTypeBattle = 2;
bool HasSkill(const CPerson& person, int32_t skill) { return person.IsGetSkills(static_cast<ESkill>(skill)); }

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
    for (const int32_t v : values) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

// One of his five plan slots holds an existing battle plan.
bool HasBattleHisaku(const CPerson& person) {
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(person.eGetHisaku(i));
        if (plan != nullptr && plan->eGetType() == kHisakuTypeBattle) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool CStrategyAlgoUtil::bIsSangunKouho(const CPerson* person, int32_t noEffect, int32_t noPlans) {
    if (person == nullptr || (!person->IsSovereign() && !HasSkill(*person, 18))) {
        return false;
    }
    if (noEffect == 0 && (person->nGetStrategistEffect() > 0 || HasSkill(*person, 19))) {
        return true;
    }
    return noPlans == 0 && HasBattleHisaku(*person);
}

bool CStrategyAlgoUtil::bIsSenpouDecidePersonInExecuteHensei(const CPerson* person) {
    return person != nullptr && IsOneOf(person->eGetTactics(), {1, 53, 55, 57, 58, 61, 62, 64, 66, 70, 76});
}

bool CStrategyAlgoUtil::bSenyouHeikaBushou(const CPerson* person) {
    return person != nullptr && person->eGetHeika() >= 12 && person->eGetHeika() <= 17;
}

int32_t CStrategyAlgoUtil::nCalcSentouryoku(EPerson number, int32_t attacking, int32_t baseOnly) {
    const CPerson* person = cGetPersonElement()->pcGetPerson(number);
    if (person == nullptr) {
        return 0;
    }
    const int32_t tousotsu = baseOnly != 0 ? person->nGetTousotsuBG() : person->nGetTousotsu();
    const int32_t buryoku = baseOnly != 0 ? person->nGetBuryokuBG() : person->nGetBuryoku();
    const int32_t chiryoku = baseOnly != 0 ? person->nGetChiryokuBG() : person->nGetChiryoku();
    int32_t strength = tousotsu * nAdjustParam(99) + buryoku * nAdjustParam(100) + chiryoku * nAdjustParam(101);
    const int32_t tactic = person->eGetTactics();
    if (IsOneOf(tactic, {1, 53, 54, 55, 66, 69, 70, 76}) || (tactic >= 57 && tactic <= 64)) {
        strength += nAdjustParam(102);
    }
    if (HasSkill(*person, 10)) {
        strength += nAdjustParam(103);
    }
    if (HasSkill(*person, 19)) {
        strength += nAdjustParam(104);
    }
    if (attacking != 0 && HasSkill(*person, 15)) {
        strength += nAdjustParam(105);
    }
    if (bSenyouHeikaBushou(person)) {
        strength += 10;
    }
    return strength;
}
