// The negotiations an arriving envoy opens: with another force (its context, phases and the player's
// choices), or with a foreign tribe.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou
#include "strategy/diplomacy/gaikou_com.h"  // CGaikouYouken

class CActionUnit;
class CForce;
class CForeignerForce;
class CGaikouBg;
class CPerson;
class CTacMainBase;

namespace ovra {
class IMemoryAllocator;
}

// Runs, modally, the negotiation of the envoy of unit (from force) with the target force; a and b
// are the allocators the negotiation's screens work in. The caller sends the envoy home afterwards.
// Every accepted content is settled when it returns. The call is also recorded in the stand-in
// journal ("BeginGaikouKoushou": the unit's slot, the force's and the target's numbers, -1 for null),
// so that the turn engine's tests can see that a negotiation was opened.
void BeginGaikouKoushou(CActionUnit* unit, CForce* force, CForce* target, ovra::IMemoryAllocator* a,
                        ovra::IMemoryAllocator* b, CTacMainBase* tac);
// The same with a foreign tribe's force (described with the tribe's negotiation).
void BeginForeignerGaikouKoushou(CActionUnit* unit, CForce* force, CForeignerForce* tribe, ovra::IMemoryAllocator* a,
                                 ovra::IMemoryAllocator* b, CTacMainBase* tac);

// The context of one negotiation between forces, cleared before use and handed to every phase.
struct SBeginGaikouKoushou {
    CActionUnit* pUnit;
    CForce* pForce;          // the envoy's force
    CForce* pTarget;         // the force visited
    CPerson* pEnvoy;         // officer slot 0 of the unit
    CPerson* pRuler;         // the ruler of the envoy's force
    CPerson* pTargetRuler;
    CGaikouYouken cOffers;   // tributes the final answer refused, and alternatives a computer envoy chose
    CGaikouYouken cRefused;  // demands the target refused
    EGaikouNaiyou eDemandKind;
    int32_t nDemandValue;
    EGaikouNaiyou eAskKind;  // the tribute the target asks in return (a computer envoy's plan before)
    int32_t nAskValue;
    EGaikouNaiyou eOfferKind;  // the tribute the envoy's side actually offers
    int32_t nOfferValue;
    bool bSuccess;           // the attempt concluded with a deal; kept into a later attempt
    bool bSurrender;         // a surrender advice was accepted
    CGaikouBg* pBg;
    CTacMainBase* pTac;
    ovra::IMemoryAllocator* pAllocA;
    ovra::IMemoryAllocator* pAllocB;
    int32_t nAttemptsLeft;
    int32_t nAttemptsMax;
    int32_t nTributeLine;    // 1: the envoy offered exactly the asked tribute with his plain line
};

// The phases, in their order of play.
bool bBeginGaikouKoushouShishaMenkaiKanouHantei(SBeginGaikouKoushou& c);
void BeginGaikouKoushouShokaiAisatsu(SBeginGaikouKoushou& c);
bool bBeginGaikouKoushouYoukyuuTeiji(SBeginGaikouKoushou& c);
// The player's envoy names the demand chosen (after a second attempt's line when it is one).
void SayPlayerYoukyuuLine(SBeginGaikouKoushou& c);
// The player's side names what is offered: nothing (offered false), the asked tribute as it stands
// (for a demand; the tribute-line flag set) or the content offered.
void SayPlayerTeijiLine(SBeginGaikouKoushou& c, bool offered, bool noDemand);
void BeginGaikouKoushouYoukyuuMitsugimonoTeiji(SBeginGaikouKoushou& c);
bool bBeginGaikouKoushouMitsugimonoTeiji(SBeginGaikouKoushou& c);
void BeginGaikouKoushouSaishuuHentou(SBeginGaikouKoushou& c);
void BeginGaikouKoushouKoushouHiseiritsu(SBeginGaikouKoushou& c);
void BeginGaikouKoushouKoushouSeiritsu(SBeginGaikouKoushou& c);
bool bBeginGaikouKoushouAtoshoriBenzetsu(SBeginGaikouKoushou& c);
void BeginGaikouKoushouAtoshori(SBeginGaikouKoushou& c);
// The envoy leaves without a demand; success is what his growth is judged on.
void BeginGaikouKoushouKikan(SBeginGaikouKoushou& c, int32_t success);

// The player's choices through the negotiation command controller. Each does nothing (outputs as they
// were) when the envoy, his force or its ruler, or the target's ruler, his district or city is missing.
// The player's demand (envoy's side, step 0).
void DoPlayerYoukyuuSentaku(CPerson* envoy, CForce* target, int32_t attemptsLeft, EGaikouNaiyou& kind, int32_t& value,
                            ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b);
// The player as the target sees the demand and names the tribute he asks (receiving side, step 1);
// result non-zero: he takes up the demand at all.
void DoPlayerMitsugimonoSentaku(CPerson* envoy, CForce* target, EGaikouNaiyou demandKind, int32_t demandValue,
                                int32_t attemptsLeft, int32_t& result, EGaikouNaiyou& askKind, int32_t& askValue,
                                ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b);
// The player's offer, starting from the asked tribute (envoy's side, step 2); result non-zero: he
// offers something.
void DoPlayerMitsugimonoTeiji(CPerson* envoy, CForce* target, EGaikouNaiyou demandKind, int32_t demandValue,
                              int32_t attemptsLeft, int32_t& result, EGaikouNaiyou& askKind, int32_t& askValue,
                              EGaikouNaiyou& offerKind, int32_t& offerValue, ovra::IMemoryAllocator* a,
                              ovra::IMemoryAllocator* b);
// The player's final answer (receiving side, step 3); result 1: he accepts.
void DoPlayerSaishuuHentou(CPerson* envoy, CForce* target, EGaikouNaiyou demandKind, int32_t demandValue,
                           int32_t attemptsLeft, int32_t& result, EGaikouNaiyou askKind, int32_t askValue,
                           EGaikouNaiyou offerKind, int32_t offerValue, ovra::IMemoryAllocator* a,
                           ovra::IMemoryAllocator* b);
