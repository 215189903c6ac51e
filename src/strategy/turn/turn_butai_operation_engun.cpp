// The calls for help around a march: the marching army's reinforcement request to the city named at
// its departure, the interception from the target city, and the interceptor's own reinforcement
// request, each with its announcements and its consequences for a force that did not help.
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "rules/quorfunc_houshin.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/mapfx/tac_invasion.h"
#include "strategy/turn/turn_butai_operation.h"
#include "strategy/turn/turn_butai_operation_util.h"
#include "strategy/turn/turn_realm_report.h"
#include "strategy/turn/turn_scratch_heap.h"
#include "text/msg_args.h"

namespace {

using namespace butai_ope;

constexpr int32_t kEngunMsgNotFeasible = 10705;
constexpr int32_t kEngunMsgRequestPlayer = 10706;
constexpr int32_t kEngunMsgRequestOther = 10707;
constexpr int32_t kEngunMsgCameSpeech = 10711;
constexpr int32_t kEngunMsgRefusedSpeech = 10712;
constexpr int32_t kEngunMsgCame = 10713;
constexpr int32_t kEngunMsgRefused = 10714;
constexpr int32_t kGeigekiMsgCannot = 10719;
constexpr int32_t kGeigekiMsgIntercepts = 10720;
constexpr int32_t kGeigekiEngunMsgRequestPlayer = 10721;
constexpr int32_t kGeigekiEngunMsgRequestOther = 10722;
constexpr int32_t kEngunMissionUnable = 1;
constexpr int32_t kEngunMissionHelped = 0;
constexpr int32_t kEngunMissionRefused = 2;
constexpr int32_t kEngunParamRefusalFame = 308;
constexpr int32_t kEngunNearbyMax = 6;
constexpr int32_t kEngunUnusedArg = -1;

// The source city of an army in use; null otherwise.
CCity* pcEngunSourceCity(EGunzei g) {
    const CGunzei* army = pcBtlArmy(g);
    return army != nullptr ? pcBtlCity(army->eGetCity()) : nullptr;
}

// Whether force b (may be null) is force a.
bool bEngunSameForce(const CForce& a, const CForce* b) { return b != nullptr && a.eGetNumber() == b->eGetNumber(); }

// The request is brought to the player when the force asked is another force run by him, or the city
// asked belongs to the district he rules directly.
bool bEngunRequestToPlayer(const CForce& asked, const CForce* asking, const CDistrict& cityDistrict) {
    return (!bEngunSameForce(asked, asking) && asked.IsPlayers()) || cityDistrict.IsUserDistrict();
}

// Officer 1350 brings a request to the player: he, the ruler asked, city 0, city 1 and the army.
void SpeakEngunRequest(int32_t message, const CForce& asked, const CCity* city0, const CCity* city1,
                       const CGunzei* army) {
    CPerson* speaker = pcBtlPerson(kRequestSpeaker);
    CMsgArgs args(message);
    args.SetBase(0, speaker);
    args.SetBase(1, pcBtlPerson(asked.eGetSovereign()));
    args.SetBase(0, city0);
    args.SetBase(1, city1);
    args.SetBase(0, army);
    turn_realm::Speak(speaker, args);
}

// A request narrated: city 0, city 1 and the army.
void NarrateEngunRequest(int32_t message, const CCity* city0, const CCity* city1, const CGunzei* army) {
    CMsgArgs args(message);
    args.SetBase(0, city0);
    args.SetBase(1, city1);
    args.SetBase(0, army);
    turn_realm::Narrate(args);
}

// The answer to a request for the army helped. Its commander reports to his ruler when the army
// belongs to the district the player rules directly and the city asked does not (left out when
// either officer is missing); otherwise a narration. city is where the help came from, or the city
// asked when none came.
void AnswerEngun(bool came, const CGunzei& army, const CForce* armyForce, const CDistrict& askedDistrict,
                 const CCity* city) {
    if (bUserDistrict(pcBtlDistrict(army.eGetDistrict())) && !askedDistrict.IsUserDistrict()) {
        CPerson* commander = pcBtlPerson(army.eGetLeader());
        CPerson* ruler = armyForce != nullptr ? pcBtlPerson(armyForce->eGetSovereign()) : nullptr;
        if (commander != nullptr && ruler != nullptr) {
            CMsgArgs args(came ? kEngunMsgCameSpeech : kEngunMsgRefusedSpeech);
            args.SetBase(0, commander);
            args.SetBase(1, ruler);
            args.SetBase(0, city);
            turn_realm::Speak(commander, args);
        }
        return;
    }
    CMsgArgs args(came ? kEngunMsgCame : kEngunMsgRefused);
    args.SetBase(0, city);
    args.SetBase(0, &army);
    turn_realm::Narrate(args);
}

// Whether the reinforcement city can send help towards target: for the marching force's own city
// the sortie test; for another force's city only while that force holds a city next to target.
bool bEngunFeasible(ECity reinforcementCity, const CForce& asked, const CForce* marching, const CCity& target,
                    int32_t& why) {
    const EForce enemy = target.eGetForce();
    if (bEngunSameForce(asked, marching)) {
        return quorfunc::IsAtackable(reinforcementCity, why, enemy, SHUTSUZIN_ENGUN, kEngunUnusedArg);
    }
    ECity nearby[kEngunNearbyMax];
    const int32_t count = target.GatherNearbyCities(nearby, static_cast<EForce>(-1));
    for (int32_t i = 0; i < count && i < kEngunNearbyMax; ++i) {
        const CCity* neighbour = pcBtlCity(nearby[i]);
        if (neighbour != nullptr && neighbour->eGetForce() == asked.eGetNumber() &&
            quorfunc::IsAtackable(reinforcementCity, why, enemy, SHUTSUZIN_ENGUN, kEngunUnusedArg)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void _DoButaiOperation_EngunYousei(const CForce* force, const CGunzei* gunzei, const CCity* target,
                                   EGunzei& reinforcement, int32_t& count, CTacMainBase* screen) {
    if (gunzei == nullptr || target == nullptr || pcBtlDistrict(gunzei->eGetDistrict()) == nullptr) {
        return;
    }
    const ECity cityNumber = gunzei->eGetSecondCity();
    const CCity* city = cityNumber != -1 ? pcBtlCity(cityNumber) : nullptr;
    CForce* asked = city != nullptr ? pcBtlForce(city->eGetForce()) : nullptr;
    const CDistrict* cityDistrict = city != nullptr ? pcBtlDistrict(city->eGetDistrict()) : nullptr;
    if (asked == nullptr || cityDistrict == nullptr) {
        return;
    }
    const bool ownCity = bEngunSameForce(*asked, force);

    int32_t why = 0;
    if (!bEngunFeasible(cityNumber, *asked, force, *target, why)) {
        CMsgArgs args(kEngunMsgNotFeasible);
        args.SetBase(0, target);
        args.SetBase(1, city);
        args.SetBase(0, gunzei);
        args.SetNum(0, why);
        turn_realm::Narrate(args);
        if (!ownCity) {
            asked->CancelMission(kEngunMissionUnable, 1);
        }
        return;
    }
    if (bEngunRequestToPlayer(*asked, force, *cityDistrict)) {
        SpeakEngunRequest(kEngunMsgRequestPlayer, *asked, target, city, gunzei);
    } else {
        NarrateEngunRequest(kEngunMsgRequestOther, target, city, gunzei);
    }

    const EForce marching = force != nullptr ? force->eGetNumber() : static_cast<EForce>(-1);
    CStrategyShutsujinCmdCtrl::DoCommandEngun(pGameAllocator(), pGameAllocator(), reinforcement, marching, cityNumber,
                                              gunzei->eGetNumber(), target->eGetNumber());
    const bool came = reinforcement != -1;
    if (came) {
        count = 1;
    }
    const CCity* from = pcEngunSourceCity(reinforcement);
    if (const CGunzei* helper = pcBtlArmy(reinforcement)) {
        doTacInvasion(pGameAllocator(), screen, helper->eGetCity(), target->eGetNumber());
    }
    AnswerEngun(came, *gunzei, force, *cityDistrict, came ? from : city);
    if (!ownCity) {
        asked->CancelMission(came ? kEngunMissionHelped : kEngunMissionRefused, came ? 0 : 1);
    }
}

void DoButaiOperation_Geigeki(const CForce* force, const CGunzei* gunzei, CCity* target, EGunzei* reinforcements,
                              int32_t count, EGunzei& interceptor) {
    if (gunzei == nullptr || target == nullptr) {
        return;
    }
    const EForce marching = force != nullptr ? force->eGetNumber() : static_cast<EForce>(-1);
    int32_t why = 0;
    if (!quorfunc::IsAtackable(target->eGetNumber(), why, marching, SHUTSUZIN_GEIGEKI, kEngunUnusedArg)) {
        if (pcBtlDistrict(target->eGetDistrict()) != nullptr && pcBtlForce(target->eGetForce()) != nullptr) {
            CMsgArgs args(kGeigekiMsgCannot);
            args.SetBase(0, target);
            args.SetBase(0, gunzei);
            args.SetNum(0, why);
            turn_realm::Narrate(args);
        }
        return;
    }
    CStrategyShutsujinCmdCtrl::DoCommandGeigeki(pGameAllocator(), pGameAllocator(), interceptor, marching,
                                                gunzei->eGetNumber(), target->eGetNumber(), reinforcements, count);
    const CGunzei* intercepting = pcBtlArmy(interceptor);
    const CCity* from = pcEngunSourceCity(interceptor);
    if (intercepting != nullptr && from != nullptr) {
        CMsgArgs args(kGeigekiMsgIntercepts);
        args.SetBase(0, from);
        args.SetBase(0, intercepting);
        args.SetBase(1, gunzei);
        turn_realm::Narrate(args);
    }
}

void DoButaiOperation_GeigekiEngunYousei(const CForce* force, EGunzei attacker, EGunzei interceptor,
                                         const CCity* target, EGunzei& result, CTacMainBase* screen,
                                         EGunzei* reinforcements, int32_t count) {
    CGunzei* intercepting = pcBtlArmy(interceptor);
    const CCity* source = intercepting != nullptr ? pcBtlCity(intercepting->eGetCity()) : nullptr;
    const CDistrict* district = intercepting != nullptr ? pcBtlDistrict(intercepting->eGetDistrict()) : nullptr;
    const ECity cityNumber = intercepting != nullptr ? intercepting->eGetSecondCity() : static_cast<ECity>(-1);
    const CCity* city = cityNumber != -1 ? pcBtlCity(cityNumber) : nullptr;
    const CDistrict* cityDistrict = city != nullptr ? pcBtlDistrict(city->eGetDistrict()) : nullptr;
    CForce* asked = city != nullptr ? pcBtlForce(city->eGetForce()) : nullptr;
    if (source == nullptr || district == nullptr || force == nullptr || cityDistrict == nullptr || asked == nullptr ||
        target == nullptr) {
        return;
    }
    if (bEngunRequestToPlayer(*asked, force, *cityDistrict)) {
        SpeakEngunRequest(kGeigekiEngunMsgRequestPlayer, *asked, source, city, intercepting);
    } else {
        NarrateEngunRequest(kGeigekiEngunMsgRequestOther, source, city, intercepting);
    }

    // The request's dialogs work in a 2 MiB heap of their own; without one nobody is asked, and the
    // error log says why.
    {
        CTurnScratchHeap heap;
        if (heap.bCreate("the interceptor's reinforcement request")) {
            CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun(pGameAllocator(), heap.pGetAllocator(), result,
                                                             force->eGetNumber(), cityNumber, attacker, interceptor,
                                                             target->eGetNumber(), reinforcements, count);
        }
    }

    FinishDefenderEngunRequest(result, *intercepting, *force, *asked, *cityDistrict, *city, *target, screen);
}

void FinishDefenderEngunRequest(EGunzei result, CGunzei& army, const CForce& armyForce, CForce& asked,
                                const CDistrict& askedDistrict, const CCity& askedCity, const CCity& target,
                                CTacMainBase* screen) {
    if (result == -1) {
        AnswerEngun(false, army, &armyForce, askedDistrict, &askedCity);
        if (!bEngunSameForce(asked, &armyForce)) {
            asked.ChangeMeisei(nAdjustParam(kEngunParamRefusalFame), 1);
        }
        army.SetSecondCity(static_cast<ECity>(-1));
        return;
    }
    const CCity* from = pcEngunSourceCity(result);
    if (from != nullptr) {
        doTacInvasion(pGameAllocator(), screen, from->eGetNumber(), target.eGetNumber());
    }
    AnswerEngun(true, army, &armyForce, askedDistrict, from);
}
