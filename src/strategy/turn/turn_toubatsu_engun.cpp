// A subjugating army's call for help to the city named at its departure: who is told of the request,
// the subjugation command's reinforcement worked in a 2 MiB heap of its own, and the answer with its
// consequences, which it shares with the interceptor's request of the army marches.
#include <cstdint>

#include "gamedata/foreigner_gunzei.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "strategy/turn/turn_butai_operation.h"
#include "strategy/turn/turn_butai_operation_util.h"
#include "strategy/turn/turn_realm_report.h"
#include "strategy/turn/turn_scratch_heap.h"
#include "strategy/turn/turn_toubatsu.h"
#include "text/msg_args.h"

namespace {

constexpr int32_t kToubatsuMsgRequestPlayerForce = 11386;
constexpr int32_t kToubatsuMsgRequestPlayerDistrict = 11387;
constexpr int32_t kToubatsuMsgRequestOther = 11388;

// The request's arguments: city 0 the subjugation's city, city 1 the city asked, the army and the
// tribe's army staying at the city.
void SetToubatsuRequestArgs(CMsgArgs& args, const CCity& source, const CCity& asked, const CGunzei& army,
                            const CForeignerGunzei& staying) {
    args.SetBase(0, &source);
    args.SetBase(1, &asked);
    args.SetBase(0, &army);
    args.SetBase(0, &staying);
}

}  // namespace

void DoToubatsuButaiOperation_GeigekiEngunYousei(const CForce* force, EGunzei tribeArmy, EGunzei army,
                                                 const CCity* city, EGunzei& result, CTacMainBase* screen,
                                                 EGunzei* armies, int32_t count) {
    static_cast<void>(force);
    static_cast<void>(armies);
    static_cast<void>(count);
    CGunzei* subjugator = pcBtlArmy(army);
    const CCity* source = subjugator != nullptr ? pcBtlCity(subjugator->eGetCity()) : nullptr;
    const CDistrict* district = subjugator != nullptr ? pcBtlDistrict(subjugator->eGetDistrict()) : nullptr;
    const CForce* own = district != nullptr ? pcBtlForce(district->eGetForce()) : nullptr;
    const CForeignerGunzei* staying = source != nullptr ? source->pcGetStayForeignerGunzei() : nullptr;
    const ECity askedNumber = subjugator != nullptr ? subjugator->eGetSecondCity() : static_cast<ECity>(kNoIndex);
    const CCity* asked = askedNumber != -1 ? pcBtlCity(askedNumber) : nullptr;
    const CDistrict* askedDistrict = asked != nullptr ? pcBtlDistrict(asked->eGetDistrict()) : nullptr;
    CForce* askedForce = asked != nullptr ? pcBtlForce(asked->eGetForce()) : nullptr;
    if (source == nullptr || own == nullptr || staying == nullptr || askedDistrict == nullptr ||
        askedForce == nullptr || city == nullptr) {
        return;
    }

    const bool otherForce = askedForce->eGetNumber() != own->eGetNumber();
    const int32_t toPlayer = otherForce && askedForce->IsPlayers() ? kToubatsuMsgRequestPlayerForce
                             : askedDistrict->IsUserDistrict()     ? kToubatsuMsgRequestPlayerDistrict
                                                                   : kToubatsuMsgRequestOther;
    CMsgArgs request(toPlayer);
    if (toPlayer != kToubatsuMsgRequestOther) {
        CPerson* messenger = pcBtlPerson(butai_ope::kRequestSpeaker);
        request.SetBase(0, messenger);
        request.SetBase(1, pcBtlPerson(askedForce->eGetSovereign()));
        SetToubatsuRequestArgs(request, *source, *asked, *subjugator, *staying);
        turn_realm::Speak(messenger, request);
    } else {
        SetToubatsuRequestArgs(request, *source, *asked, *subjugator, *staying);
        turn_realm::Narrate(request);
    }

    // The request's dialogs work in a 2 MiB heap of their own; without one nobody is asked, and the
    // error log says why.
    {
        CTurnScratchHeap heap;
        if (heap.bCreate("the subjugating army's reinforcement request")) {
            CStrategyToubatsuCmdCtrl::DoCommandEngun(butai_ope::pGameAllocator(), heap.pGetAllocator(), result,
                                                     own->eGetNumber(), askedNumber, tribeArmy, army,
                                                     city->eGetNumber());
        }
    }
    FinishDefenderEngunRequest(result, *subjugator, *own, *askedForce, *askedDistrict, *asked, *city, screen);
}
