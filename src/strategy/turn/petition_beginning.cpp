// The half-year's drawing of the player's petitions: the candidates by ability and by skill, one draw
// from each list into the game block's six slots, and the adviser's announcement.
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/petition.h"
#include "strategy/turn/petition_detail.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using petition_detail::kPetitionNum;
using petition_detail::pcPetition;

constexpr int32_t kPetitionFirstTurn = 6;  // nothing in the first six months of play
constexpr int32_t kPetitionMonthJanuary = 0;
constexpr int32_t kPetitionMonthJuly = 6;
constexpr int32_t kPetitionParamChance = 509;
constexpr uint32_t kPetitionMsgArrived = 10181;

// Draws the entry at RandI(count - 1, force, key) of the list into the first free slot; the petition
// drawn, or -1 when the list is empty.
EPetition eDrawPetition(const CForce& force, const EPetition* list, int32_t count, int32_t key) {
    if (list == nullptr || count < 1) {
        return static_cast<EPetition>(-1);
    }
    const EPetition drawn = list[quorfunc::RandI(count - 1, force.eGetNumber(), key, 0, 0)];
    g_GameData.AddPetitionOccured(drawn);
    return drawn;
}

}  // namespace

void AddEachPetion_TOUSOTSU(const CForce* force, const EPetition* list, int32_t count) {
    if (force != nullptr) {
        eDrawPetition(*force, list, count, force->eGetSovereign());
    }
}

void AddEachPetion_BURYOKU(const CForce* force, const EPetition* list, int32_t count) {
    if (force != nullptr) {
        eDrawPetition(*force, list, count, force->nGetManagingDistrictNum());
    }
}

void AddEachPetion_CHIRYOKU(const CForce* force, const EPetition* list, int32_t count) {
    if (force != nullptr) {
        eDrawPetition(*force, list, count, force->nGetFoodTotal());
    }
}

void AddEachPetion_SEIJI(const CForce* force, const EPetition* list, int32_t count) {
    if (force != nullptr) {
        eDrawPetition(*force, list, count, force->CalcMeisei());
    }
}

void AddEachPetion_SKILL(const CForce* force, const EPetition* list, int32_t count) {
    if (force == nullptr) {
        return;
    }
    const int32_t key = force->nGetMaxTechnologyLevel(0);
    const CPetition* first = pcPetition(eDrawPetition(*force, list, count, key));
    if (first == nullptr) {
        return;
    }
    // The second: among the candidates that raise another ability than the first.
    EPetition others[kPetitionNum];
    int32_t otherNum = 0;
    for (int32_t i = 0; i < count && otherNum < kPetitionNum; ++i) {
        const CPetition* candidate = pcPetition(list[i]);
        if (candidate != nullptr && candidate->eGetRaisedAbility() != first->eGetRaisedAbility()) {
            others[otherNum++] = list[i];
        }
    }
    eDrawPetition(*force, others, otherNum, key);
}

void DoPetitionBeginning(const CForce* force) {
    if (force == nullptr || !force->IsPlayers()) {
        return;
    }
    const int32_t month = static_cast<int32_t>(g_GameData.eGetCurrentMonth());
    if (g_GameData.nGetCurrentTurn() < kPetitionFirstTurn ||
        (month != kPetitionMonthJanuary && month != kPetitionMonthJuly)) {
        return;
    }
    // No petitions this half-year: the slots keep the last half-year's.
    if (quorfunc::RandI(99, force->eGetNumber(), 0, 0, 0) < nAdjustParam(kPetitionParamChance)) {
        return;
    }
    g_GameData.ClearPetitionOccuredAll();
    g_GameData.ClearPetitionSolvedAll();
    const int32_t meisei = force->CalcMeisei();

    // Candidates by the ability they raise (0..3) and those that teach a skill someone can learn.
    constexpr int32_t kAbilityLists = CPerson::kAbilityNum;
    EPetition byAbility[kAbilityLists][kPetitionNum];
    int32_t byAbilityNum[kAbilityLists] = {};
    EPetition bySkill[kPetitionNum];
    int32_t bySkillNum = 0;
    for (int32_t n = 0; n < kPetitionNum; ++n) {
        const EPetition number = static_cast<EPetition>(n);
        const CPetition* petition = pcPetition(number);
        if (petition == nullptr || petition->nGetNeedMeisei() > meisei) {
            continue;
        }
        const EParamPerson raised = petition->eGetRaisedAbility();
        if (petition->nGetIncrease() > 0 && petition_detail::IsAbility(raised)) {
            byAbility[raised][byAbilityNum[raised]++] = number;
        }
        if (petition_detail::IsTeachableSkill(petition->eGetSkill()) && isAvailablePetition(force, petition)) {
            bySkill[bySkillNum++] = number;
        }
    }
    AddEachPetion_TOUSOTSU(force, byAbility[0], byAbilityNum[0]);
    AddEachPetion_BURYOKU(force, byAbility[1], byAbilityNum[1]);
    AddEachPetion_CHIRYOKU(force, byAbility[2], byAbilityNum[2]);
    AddEachPetion_SEIJI(force, byAbility[3], byAbilityNum[3]);
    AddEachPetion_SKILL(force, bySkill, bySkillNum);
    g_GameData.ClearPetitionSolvedAll();

    CMsgArgs args(kPetitionMsgArrived);
    const CPerson* adviser = realm_lookup::pcBoundPerson(quorfunc::eGetAdviserPerson(force->eGetNumber()));
    args.SetBase(0, adviser);
    args.SetBase(1, realm_lookup::pcBoundPerson(force->eGetSovereign()));
    turn_realm::Speak(adviser, args);
}
