// The outcome of a granted petition: the wound roll against the officer's ability, his line, his
// growth, the wound, the force's fame, the costs and the petition marked solved.
#include <algorithm>
#include <cstdint>

#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_growth.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/petition.h"
#include "strategy/turn/petition_detail.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

constexpr int32_t kPetitionSeUnhurt = 23;
constexpr int32_t kPetitionSeWounded = 25;
constexpr uint32_t kPetitionMsgOutcome = 10701;
constexpr int32_t kPetitionRiskMax = 2;
// By wound risk 0, 1, 2: the least threshold and what is added to the ability before squaring.
constexpr int32_t kPetitionSafeFloor[kPetitionRiskMax + 1] = {100, 50, 0};
constexpr int32_t kPetitionSafeBonus[kPetitionRiskMax + 1] = {20, 10, 0};
constexpr int32_t kPetitionHealthWounded = 1;
constexpr int32_t kPetitionGrowTrigger = 0;  // the growth of a petition's result

}  // namespace

void DoPetitionResult(CForce* force, CPerson* officer, const CPetition* petition) {
    if (force == nullptr || officer == nullptr || petition == nullptr) {
        return;
    }
    const CPerson* sovereign = realm_lookup::pcBoundPerson(officer->eGetSovereign());
    if (sovereign == nullptr) {
        return;
    }
    const EPetition number = petition->eGetNumber();
    EParamPerson kind = petition->eGetRaisedAbility();
    int32_t ability = 0;
    if (petition_detail::IsAbility(kind)) {
        ability = officer->nGetNouryoku(kind);
    } else {
        kind = static_cast<EParamPerson>(-1);
    }

    // He comes back unhurt while the threshold max(A, (B + ability)^2 / 100) is above a draw 0..99.
    const int32_t risk = std::clamp(petition->nGetRisk(), 0, kPetitionRiskMax);
    const int32_t lifted = kPetitionSafeBonus[risk] + ability;
    const int32_t threshold = std::max(kPetitionSafeFloor[risk], lifted * lifted / 100);
    const bool wounded = threshold <= quorfunc::RandI(99, officer->eGetNumber(), number, 0, 0);
    turn_realm::PlaySE(wounded ? kPetitionSeWounded : kPetitionSeUnhurt);
    CMsgArgs args(kPetitionMsgOutcome);
    args.SetBase(0, officer);
    args.SetBase(1, sovereign);
    args.SetNum(0, number);
    args.SetNum(1, wounded ? 1 : 0);
    turn_realm::Speak(officer, args);

    // A skill petition teaches its skill; another raises the ability by its increase.
    const ESkill skill = petition->eGetSkill();
    const bool teaches = petition_detail::IsTeachableSkill(skill);
    quorfunc::DoBushouGrowUp(officer->eGetNumber(), kind, teaches ? -1 : petition->nGetIncrease(),
                             teaches ? skill : static_cast<ESkill>(-1), static_cast<EGrowUpTrigger>(kPetitionGrowTrigger),
                             0, 1);
    if (wounded) {
        officer->SetHealth(kPetitionHealthWounded);
    }
    force->ChangeMeisei(petition->nGetMeiseiChange(), 1);
    if (CDistrict* district = realm_lookup::pcValidDistrict(force->eGetSovereignDistrict())) {
        district->SetGold(std::max(0, district->nGetGold() - petition->nGetGoldCost()));
        district->SetFood(std::max(0, district->nGetFood() - petition->nGetFoodCost()));
    }
    g_GameData.SetPetitionSolved(number);
}
