// A negotiation between two forces: the envoy's admission, the salutation, one or two attempts
// (demand, the target's answer, tribute, final answer, success or failure, eloquence) and the
// aftermath; between two computer forces the same phases run without lines, background or music.
#include "strategy/diplomacy/gaikou_koushou.h"

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_force_life.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/diplomacy/gaikou_bg.h"
#include "strategy/diplomacy/gaikou_com.h"
#include "strategy/diplomacy/gaikou_koushou_notes.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_ctrl.h"
#include "strategy/diplomacy/gaikou_naiyou.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/tacs_bgm.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"

namespace gaikou_koushou {

// Lines.
constexpr uint32_t kMsgMenkaiDenied = 10723;
constexpr uint32_t kMsgReceiveAsk = 10739;
constexpr uint32_t kMsgReceiveRefused = 10740;
constexpr uint32_t kMsgGreeting = 10741;
constexpr uint32_t kMsgSalute = 10742;
constexpr uint32_t kMsgSaluteAnswer = 10743;
constexpr uint32_t kMsgLeave = 10744;
constexpr uint32_t kMsgDemandItem = 10749;
constexpr uint32_t kMsgDemandPlan = 10750;
constexpr uint32_t kMsgDemandTech = 10751;
constexpr uint32_t kMsgDemand = 10752;
constexpr uint32_t kMsgBenzetsuNarration = 10768;
constexpr uint32_t kMsgSecondAttempt = 10769;
constexpr uint32_t kMsgNothingToOffer = 10782;
constexpr uint32_t kMsgOfferAsked = 10783;
constexpr uint32_t kMsgOfferItem = 10784;
constexpr uint32_t kMsgOfferPlan = 10787;
constexpr uint32_t kMsgOfferTech = 10790;
constexpr uint32_t kMsgOffer = 10793;
constexpr uint32_t kMsgRefusedByComputer = 10842;
constexpr uint32_t kMsgRefusedByPlayer = 10868;
constexpr uint32_t kMsgEnvoyAfterRefusal = 10872;
constexpr uint32_t kMsgSurrenderAccepted = 10874;
constexpr uint32_t kMsgPrisonerReturned = 10875;
constexpr uint32_t kMsgTributeTaken = 10876;
constexpr uint32_t kMsgDealGraded = 10877;
constexpr uint32_t kMsgDealGranted = 10880;
constexpr uint32_t kMsgSurrenderMerge = 11018;

// The generic retainer who announces an envoy to the player.
constexpr EPerson kRetainer = static_cast<EPerson>(1350);
constexpr int32_t kVoiceReceive = 19;
constexpr int32_t kVoiceGreeting = 6;
constexpr int32_t kBgmNegotiation = 13;
constexpr int32_t kBgmFade = 2000;
// Not a sound but the cancel type PlaySe passes along with each sound below.
constexpr int32_t kSeCancel = 3;
constexpr int32_t kSeSuccess = 23;
constexpr int32_t kSeTribute = 22;
constexpr int32_t kSeGranted = 21;
constexpr int32_t kSeRefused = 25;
constexpr int32_t kSeRefusedByPlayer = 24;
constexpr int32_t kParamPermissionTurns = 344;
constexpr int32_t kSkillBenzetsu = 9;
constexpr int32_t kPurposeBusshi = 5;
constexpr int32_t kRateHigh = 70;
constexpr int32_t kGradeMargin = 10;
// Both the size of the blink table and the bound of the loop that fills it by city number in the
// aftermath.
constexpr int32_t kCityCount = 40;
constexpr int32_t kBlinkCount = 5;

// Decides whether the scene is staged at all: background, music, screen and spoken lines. It must
// give the same answer when the scene is opened and when it is closed.
bool bIsPlayerSide(const SBeginGaikouKoushou& c) { return c.pForce->IsPlayers() || c.pTarget->IsPlayers(); }
EPerson ePersonNumber(const CPerson* p) { return p != nullptr ? p->eGetNumber() : kNoPerson; }

void PlaySe(int32_t id) {
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancel));
}

// A line's arguments: the two (or three) officers it names, in order.
CMsgArgs MakeArgs(uint32_t message, const CPerson* p0, const CPerson* p1, const CPerson* p2 = nullptr) {
    // Slots 0 and 1 are set even from a null officer, slot 2 only from an existing one, which
    // leaves slot 2 free for a caller to fill, as the returned prisoner's line does.
    CMsgArgs args(message);
    args.SetBase(0, p0);
    args.SetBase(1, p1);
    if (p2 != nullptr) {
        args.SetBase(2, p2);
    }
    return args;
}

// Speech by speaker; a missing speaker's line is narrated.
void Say(const CPerson* speaker, const CMsgArgs& args) {
    if (speaker != nullptr) {
        PersonMes(speaker, CreateMessage(args), 1, 0);
    } else {
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
}

// Applied to the envoy's force when the target is a player who turned the envoy away, saw him
// leave without a demand, or did not come to an agreement.
void SetPermissionTurns(CForce& force) { force.SetDiplomaPermissionTurn(nAdjustParam(kParamPermissionTurns)); }

void SetPurpose(const SBeginGaikouKoushou& c, int32_t purpose) { c.pUnit->SetGaikouPurpose(purpose); }

// The record a content names (item, prisoner, technology, plan or city), or null for the other kinds
// and for one that does not exist.
const CObject* pcNaiyouObject(EGaikouNaiyou kind, int32_t value) {
    // The meaning of value depends on kind: 5 is an item number under MEIHIN but a city number
    // under YOUSEI. Kinds whose value is an amount, such as gold, fall to the default and have no
    // record.
    switch (kind) {
        case GAIKOU_NAIYOU_MEIHIN: return pcValid(cGetItemElement()->pcGetItem(static_cast<EItem>(value)));
        case GAIKOU_NAIYOU_HORYO: return realm_lookup::pcValidPerson(static_cast<EPerson>(value));
        case GAIKOU_NAIYOU_GIHOU:
            return pcValid(cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(value)));
        case GAIKOU_NAIYOU_HISAKU: return pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(value)));
        case GAIKOU_NAIYOU_YOUSEI: return pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(value)));
        default: return nullptr;
    }
}

// The line naming a content: per kind its message and the slot its record goes in; the plain kinds
// carry an empty text. False when the named record does not exist (no line then).
struct SNaiyouLine {
    EGaikouNaiyou eKind;
    uint32_t uiMessage;
    int32_t nSlot;  // the record's slot; -1: none
    bool bEmptyText;
};

bool bSayNaiyou(const CPerson* speaker, const CPerson* other, EGaikouNaiyou kind, const SNaiyouLine* table,
                int32_t n, uint32_t plainMessage, const int32_t* numbers, int32_t numberCount) {
    // Starts as the plain line, so a kind absent from the table still gets a message, just without
    // a record.
    SNaiyouLine line{kind, plainMessage, -1, true};
    for (int32_t i = 0; i < n; ++i) {
        if (table[i].eKind == kind) {
            line = table[i];
        }
    }
    CMsgArgs args = MakeArgs(line.uiMessage, speaker, other);
    if (line.nSlot >= 0) {
        // The record is looked up by numbers[1], so callers must lay out numbers as kind, then
        // value. If the lookup fails, nothing is spoken.
        const CObject* object = pcNaiyouObject(kind, numbers[1]);
        if (object == nullptr) {
            return false;
        }
        args.SetBase(line.nSlot, object);
    }
    for (int32_t i = 0; i < numberCount; ++i) {
        args.SetNum(i, numbers[i]);
    }
    if (line.bEmptyText) {
        args.SetStr(0, "");
    }
    Say(speaker, args);
    return true;
}

// The sprite screen the scene is played on. (The shared information balloon is to be lifted out and
// put back above it once a sprite manager holds it.)
void GenerateSceneScreen() { g_WindowSystem.GenerateScreen(); }
// Undoes GenerateSceneScreen and is reached through CloseScene alone, so a screen generated by the
// salutation is taken down once.
void DestructSceneScreen() { g_WindowSystem.DestructScreen(); }

// Background off, the map's music back and the scene's screen gone.
void CloseScene(SBeginGaikouKoushou& c) {
    // Takes down what BeginGaikouKoushouShokaiAisatsu put up. That phase returns early between two
    // computer forces, so callers must test bIsPlayerSide first.
    c.pBg->PutOffBG();
    ChangeMainBGM();
    DestructSceneScreen();
}

bool bDecideCom(SBeginGaikouKoushou& c) {
    // Settles a computer envoy's demand and the tribute that goes with it in one step, with the
    // earlier offers and refused demands handed in. Callers read the result from the demand and
    // ask fields of c.
    return DecideComKoushouNaiyou(c.pUnit, c.pForce, c.pTarget, c.cOffers, c.cRefused, c.eDemandKind, c.nDemandValue,
                                  c.eAskKind, c.nAskValue, -1);
}

// The target's officer with the highest politics: its ruler, then the officers in the cities of its
// districts in number order; a later one wins only with strictly higher politics.
CPerson* pcBestPolitician(const SBeginGaikouKoushou& c) {
    // Starting from the ruler lets him keep ties: with a ruler at 80, an officer at 80 changes
    // nothing, one at 81 replaces him, and a later one at 81 does not.
    CPerson* best = c.pTargetRuler;
    const EForce target = c.pTarget->eGetNumber();
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        CPerson* person = realm_lookup::pcValidPerson(static_cast<EPerson>(p));
        if (person == nullptr || person->eGetForce() != target) {
            continue;
        }
        // Belonging to the force is not enough: the city the officer stands in must lie in one of
        // its districts too. A missing city gives a null district and drops him as well.
        const CCity* city = pcValid(cGetCityElement()->pcGetCity(person->eGetLocationCity()));
        const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
        if (district == nullptr || district->eGetForce() != target) {
            continue;
        }
        if (best == nullptr || person->nGetSeiji() > best->nGetSeiji()) {
            best = person;
        }
    }
    return best;
}

// Kind and value must both match: gold 600 offered for gold 500 asked is not the same. It is also
// true when both are NONE with 0, and the main loop relies on this to skip the final answer after
// a demand that was refused or granted free.
bool bSameOffer(const SBeginGaikouKoushou& c) { return c.eOfferKind == c.eAskKind && c.nOfferValue == c.nAskValue; }

// The strategy AI's bargain over the demand alone, judged by person: true when it passes with the
// demand unchanged, the tribute it pairs with written to kind and value.
bool bBargainKeepsDemand(SBeginGaikouKoushou& c, CPerson* person, int32_t trustTarget, int32_t useTotals,
                         EGaikouNaiyou& kind, int32_t& value) {
    // The demand goes in as copies. The bargain may rewrite them, and comparing them with c
    // afterwards shows whether it did, while c itself stays untouched.
    EGaikouNaiyou firstKind = c.eDemandKind;
    int32_t firstValue = c.nDemandValue;
    kind = GAIKOU_NAIYOU_NONE;
    value = 0;
    CForce* target = c.pTarget;
    const int32_t candidate = c.nDemandValue;
    // Passing is not enough. If a demand for 1000 comes back as 800, the result is false even
    // though the bargain passed. kind and value may have been written by then, so use them only on
    // true.
    return CStrategyAlgoUtil::bDecideAlgoKoushouCondition(c.pForce, person, c.eDemandKind, &candidate, 1, target,
                                                          c.cOffers.peGetKinds(), c.cOffers.pnGetValues(),
                                                          c.cOffers.nGetCount(), firstKind, firstValue, kind, value,
                                                          trustTarget, useTotals, 0) &&
           firstKind == c.eDemandKind && firstValue == c.nDemandValue;
}

// Whether the envoy's force can meet the asked tribute from what it can present.
bool bCanMeetAsk(SBeginGaikouKoushou& c) {
    int32_t possible = 0;
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    // The target stands first here, the reverse of the check on the demand, because now the target
    // is the one asking and the envoy's force the one to give.
    quorfunc::DecideZettaiHiseiritsu(c.pTarget, c.pForce, c.eAskKind, c.nAskValue, possible, reason);
    if (possible == 0) {
        return false;
    }
    // The arrays are static and shared between calls; only the entries below count belong to the
    // present one.
    static EGaikouNaiyou s_aKind[CStrategyAlgoUtil::kTeijiNaiyouMax];
    static int32_t s_aValue[CStrategyAlgoUtil::kTeijiNaiyouMax];
    int32_t count = 0;
    CForce* target = c.pTarget;
    CStrategyAlgoUtil::bListUpTeijiNaiyou(s_aKind, s_aValue, count, c.nDemandValue, c.cOffers.peGetKinds(),
                                          c.cOffers.pnGetValues(), c.cOffers.nGetCount(), c.eDemandKind,
                                          c.nDemandValue, c.pForce, target, c.pEnvoy, -1, 0,
                                          CStrategyAlgoUtil::kTeijiNaiyouMax);
    // Amounts can be met by more than was asked, named things only by the very one: gold 800 in
    // the list meets an ask of 500, but item 12 is met by item 12 alone.
    const bool amount = c.eAskKind == GAIKOU_NAIYOU_GOLD || c.eAskKind == GAIKOU_NAIYOU_HYOUROU ||
                        c.eAskKind == GAIKOU_NAIYOU_HEIRYOKU;
    for (int32_t i = 0; i < count && i < CStrategyAlgoUtil::kTeijiNaiyouMax; ++i) {
        if (s_aKind[i] == c.eAskKind && (amount ? s_aValue[i] >= c.nAskValue : s_aValue[i] == c.nAskValue)) {
            return true;
        }
    }
    return false;
}

}  // namespace gaikou_koushou

using namespace gaikou_koushou;

// Decides whether the envoy is received. Each path that returns false has already started the
// unit's return, so the caller has only to stop. A computer force also settles its first demand
// here, before anybody is asked to receive it.
bool bBeginGaikouKoushouShishaMenkaiKanouHantei(SBeginGaikouKoushou& c) {
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    const EPerson envoy = ePersonNumber(c.pEnvoy);
    // Tested first for a player's envoy to a computer force, so that he can report the reason for
    // being turned away. A player target is not tested but asked, further down.
    if (c.pForce->IsPlayers() && !c.pTarget->IsPlayers() &&
        quorfunc::HanteiMenkai(c.pForce, c.pTarget, envoy, reason) == 0) {
        CMsgArgs args = MakeArgs(kMsgMenkaiDenied, c.pEnvoy, c.pRuler, c.pTargetRuler);
        args.SetNum(0, reason);
        Say(c.pEnvoy, args);
        c.pUnit->pExecuteReturnProcess();
        return false;
    }
    if (!c.pForce->IsPlayers()) {
        if (!bDecideCom(c)) {
            c.pUnit->pExecuteReturnProcess();
            return false;
        }
        // A tribute without a demand is marked as MITSUGIMONO for now. Left at NONE, it would be
        // taken by bBeginGaikouKoushouYoukyuuTeiji for an envoy with nothing to say, who is sent
        // home. That phase turns the mark back into NONE.
        if (c.eDemandKind == GAIKOU_NAIYOU_NONE && c.eAskKind != GAIKOU_NAIYOU_NONE) {
            c.eDemandKind = GAIKOU_NAIYOU_MITSUGIMONO;
        }
    }
    if (c.pTarget->IsPlayers()) {
        // The retainer may be missing from a scenario: his lines are then narrated.
        CPerson* retainer = realm_lookup::pcValidPerson(kRetainer);
        if (retainer != nullptr) {
            sndmgrPlaySenryakuVoice(retainer, c.pTargetRuler, static_cast<E_SENRYAKU_VOICE>(kVoiceReceive));
        }
        // The player's own answer decides, in place of HanteiMenkai. A refusal sends the unit back
        // and also sets the permission turns of the envoy's force.
        if (!bYesNoPersonMes(retainer, CreateMessage(MakeArgs(kMsgReceiveAsk, retainer, c.pEnvoy, c.pRuler)))) {
            Say(retainer, MakeArgs(kMsgReceiveRefused, retainer, c.pEnvoy, c.pRuler));
            c.pUnit->pExecuteReturnProcess();
            SetPermissionTurns(*c.pForce);
            return false;
        }
        return true;
    }
    // Reached when the target is a computer force. Between two computer forces this is the one
    // admission test, and a refusal passes without a line.
    if (quorfunc::HanteiMenkai(c.pForce, c.pTarget, envoy, reason) == 0) {
        c.pUnit->pExecuteReturnProcess();
        return false;
    }
    return true;
}

// Opens the scene. The greeting belongs to a player's envoy; the rest is for a negotiation with a
// player on either side. The narration bar and the cursor go before the background appears, and
// the scene's screen is generated after the salutations have been spoken.
void BeginGaikouKoushouShokaiAisatsu(SBeginGaikouKoushou& c) {
    if (c.pForce->IsPlayers()) {
        sndmgrPlaySenryakuVoice(c.pEnvoy, c.pTargetRuler, static_cast<E_SENRYAKU_VOICE>(kVoiceGreeting));
        Say(c.pEnvoy, MakeArgs(kMsgGreeting, c.pEnvoy, c.pTargetRuler));
    }
    if (!bIsPlayerSide(c)) {
        return;
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->bRemoveFromManager();
    }
    if (c.pTac != nullptr) {
        c.pTac->SetEnableMouseCursorAndNoStickEmulate(0);
    }
    // The background is picked by the target ruler's rank: rank 0 gives 1, any other rank 0.
    c.pBg->PutOnBG(c.pTargetRuler->eGetRank() == 0 ? 1 : 0, c.pAllocA);
    sndmgrChangeBGM(static_cast<eBGM_ID>(kBgmNegotiation), true, kBgmFade);
    Say(c.pEnvoy, MakeArgs(kMsgSalute, c.pEnvoy, c.pTargetRuler));
    Say(c.pTargetRuler, MakeArgs(kMsgSaluteAnswer, c.pTargetRuler, c.pEnvoy));
    GenerateSceneScreen();
}

// Brings the attempt's demand. False means the envoy has left and BeginGaikouKoushouKikan has done
// the whole ending, so the caller must not run the aftermath as well. True with a demand of NONE
// means a tribute offered without a demand.
bool bBeginGaikouKoushouYoukyuuTeiji(SBeginGaikouKoushou& c) {
    if (c.pForce->IsPlayers()) {
        // Cleared because DoPlayerYoukyuuSentaku returns without writing when no choice is
        // possible; NONE then counts as leaving.
        c.eDemandKind = GAIKOU_NAIYOU_NONE;
        c.nDemandValue = 0;
        DoPlayerYoukyuuSentaku(c.pEnvoy, c.pTarget, c.nAttemptsLeft, c.eDemandKind, c.nDemandValue, c.pAllocA,
                               c.pAllocB);
    } else if (c.nAttemptsLeft != c.nAttemptsMax) {
        // The first attempt uses what was settled at admission. A later one, such as 1 left of 2,
        // is decided anew, with the demands refused so far taken along.
        bDecideCom(c);
    }
    const bool player = bIsPlayerSide(c);
    if (c.eDemandKind == GAIKOU_NAIYOU_NONE) {
        if (player) {
            CMsgArgs args = MakeArgs(kMsgLeave, c.pEnvoy, c.pTargetRuler);
            // Picks the wording: 0 while two attempts are left, otherwise 2 after an agreement and
            // 1 without one. bSuccess is still that of the attempt before.
            args.SetNum(0, c.nAttemptsLeft == 2 ? 0 : (c.bSuccess ? 2 : 1));
            Say(c.pEnvoy, args);
        }
        BeginGaikouKoushouKikan(c, 0);
        return false;
    }
    if (c.eDemandKind == GAIKOU_NAIYOU_MITSUGIMONO) {
        // The mark has served its purpose. Kind and value are both cleared, since the tribute
        // phase recognises a missing demand by NONE together with 0.
        c.eDemandKind = GAIKOU_NAIYOU_NONE;
        c.nDemandValue = 0;
        return true;
    }
    if (player) {
        SayPlayerYoukyuuLine(c);
    }
    return true;
}

void SayPlayerYoukyuuLine(SBeginGaikouKoushou& c) {
    // Spoken ahead of the demand once an attempt has been used up, as with 1 left of 2.
    if (c.nAttemptsMax > 1 && c.nAttemptsLeft < c.nAttemptsMax) {
        Say(c.pEnvoy, MakeArgs(kMsgSecondAttempt, c.pEnvoy, c.pTargetRuler));
    }
    static constexpr SNaiyouLine kDemandLines[] = {
        {GAIKOU_NAIYOU_MEIHIN, kMsgDemandItem, 0, false},  {GAIKOU_NAIYOU_HORYO, kMsgDemand, 2, true},
        {GAIKOU_NAIYOU_GIHOU, kMsgDemandTech, 0, false},   {GAIKOU_NAIYOU_HISAKU, kMsgDemandPlan, 0, false},
        {GAIKOU_NAIYOU_YOUSEI, kMsgDemand, 0, true},
    };
    const int32_t numbers[] = {c.eDemandKind, c.nDemandValue};
    // The 5 and the 2 are the lengths of kDemandLines and numbers. A row added to the table goes
    // unread until the count follows.
    bSayNaiyou(c.pEnvoy, c.pTargetRuler, c.eDemandKind, kDemandLines, 5, kMsgDemand, numbers, 2);
}

// Speaks the tribute or the lack of one. It changes nothing but nTributeLine, and it must run
// before the ask is overwritten in the tribute phase, because it compares the offer with what was
// really asked.
void SayPlayerTeijiLine(SBeginGaikouKoushou& c, bool offered, bool noDemand) {
    if (!offered) {
        Say(c.pEnvoy, MakeArgs(kMsgNothingToOffer, c.pEnvoy, c.pTargetRuler));
    } else {
        // Without a demand, SayPlayerYoukyuuLine was never reached, so the line that opens a
        // second attempt has to come from here.
        if (noDemand && c.nAttemptsLeft == 1 && c.pEnvoy->IsGetSkills(static_cast<ESkill>(kSkillBenzetsu))) {
            Say(c.pEnvoy, MakeArgs(kMsgSecondAttempt, c.pEnvoy, c.pTargetRuler));
        }
        if (bSameOffer(c)) {
            // An offer equal to the ask gets its own line when there was a demand, and nothing is
            // said when there was none. nTributeLine then keeps the success phase from adding
            // kMsgDealGranted for a player target.
            if (!noDemand) {
                Say(c.pEnvoy, MakeArgs(kMsgOfferAsked, c.pEnvoy, c.pTargetRuler));
                c.nTributeLine = 1;
            }
        } else {
            static constexpr SNaiyouLine kOfferLines[] = {
                {GAIKOU_NAIYOU_MEIHIN, kMsgOfferItem, 0, false}, {GAIKOU_NAIYOU_HORYO, kMsgOffer, 3, true},
                {GAIKOU_NAIYOU_GIHOU, kMsgOfferTech, 0, false},  {GAIKOU_NAIYOU_HISAKU, kMsgOfferPlan, 0, false},
                {GAIKOU_NAIYOU_YOUSEI, kMsgOffer, 0, true},
            };
            // The third number tells the message whether the tribute comes without a demand (1) or
            // in return for one (0).
            const int32_t numbers[] = {c.eOfferKind, c.nOfferValue, noDemand ? 1 : 0};
            bSayNaiyou(c.pEnvoy, c.pTargetRuler, c.eOfferKind, kOfferLines, 5, kMsgOffer, numbers, 3);
        }
    }
}

// The target's first answer leaves one of three states: refused, with no ask and bSuccess false;
// granted free, with no ask and bSuccess true; or granted against a tribute, with the ask filled
// in. The caller goes on to the tribute phase in the last case only.
void BeginGaikouKoushouYoukyuuMitsugimonoTeiji(SBeginGaikouKoushou& c) {
    bool accepted = false;
    if (c.pTarget->IsPlayers()) {
        int32_t result = 0;
        DoPlayerMitsugimonoSentaku(c.pEnvoy, c.pTarget, c.eDemandKind, c.nDemandValue, c.nAttemptsLeft, result,
                                   c.eAskKind, c.nAskValue, c.pAllocA, c.pAllocB);
        accepted = result != 0;
    } else {
        int32_t possible = 0;
        EGaikouDenyReason reason = GAIKOU_DENY_NONE;
        // Too little friendship skips the check below and leaves possible at 0, so the demand is
        // refused just as if the check itself had failed.
        if (c.pTarget->nGetFriendship(c.pForce->eGetNumber()) >= nGetHitsuyouShinshou(c.eDemandKind)) {
            quorfunc::DecideZettaiHiseiritsu(c.pForce, c.pTarget, c.eDemandKind, c.nDemandValue, possible, reason);
        }
        if (possible == 0) {
            accepted = false;
        } else if (c.eDemandKind == GAIKOU_NAIYOU_KANKOKU) {
            // A surrender demand is drawn against a rate and asks no tribute. The comparison is
            // strict: at a rate of 30 a draw of 29 succeeds and one of 30 fails.
            accepted = quorfunc::RandI(99, c.nAttemptsLeft, ePersonNumber(c.pEnvoy), c.pTarget->eGetNumber(), 0) <
                       quorfunc::CalcKankokuSeihiRate(ePersonNumber(c.pEnvoy), c.pTarget->eGetNumber());
            c.eAskKind = GAIKOU_NAIYOU_NONE;
            c.nAskValue = 0;
        } else {
            EGaikouNaiyou askKind = GAIKOU_NAIYOU_NONE;
            int32_t askValue = 0;
            // Other demands are judged by the target's best politician. The tribute he pairs with
            // the demand becomes the ask, and is taken over only when the demand passed unchanged.
            accepted = bBargainKeepsDemand(c, pcBestPolitician(c), -1, 1, askKind, askValue);
            if (accepted) {
                c.eAskKind = askKind;
                c.nAskValue = askValue;
            }
        }
    }
    if (!accepted) {
        // Remembered so that a computer envoy's next decision is given it. Clearing the ask makes
        // it equal to the still empty offer, so the main loop skips both the tribute and the final
        // answer and goes to the failure.
        c.cRefused.Add(c.eDemandKind, c.nDemandValue);
        SetPurpose(c, kPurposeBusshi);
        c.eAskKind = GAIKOU_NAIYOU_NONE;
        c.nAskValue = 0;
        c.bSuccess = false;
        return;
    }
    if (c.eDemandKind != GAIKOU_NAIYOU_KANKOKU && bIsPlayerSide(c)) {
        DoMitsugimonoMsg(c.pEnvoy, c.pTargetRuler, c.eAskKind, c.nAskValue);
    }
    if (c.eAskKind == GAIKOU_NAIYOU_NONE) {
        // The agreement stands without a tribute. The value must be 0 too: the offer is still NONE
        // with 0, and bSameOffer would otherwise fail and call for a final answer.
        c.nAskValue = 0;
        c.bSuccess = true;
    }
}

// Settles the envoy's offer, for an asked tribute or for one brought without a demand. False means
// that he has nothing to offer; the caller then skips the final answer and the lines of success or
// failure.
bool bBeginGaikouKoushouMitsugimonoTeiji(SBeginGaikouKoushou& c) {
    const bool noDemand = c.eDemandKind == GAIKOU_NAIYOU_NONE && c.nDemandValue == 0;
    bool ok = false;
    if (c.pForce->IsPlayers()) {
        int32_t result = 0;
        DoPlayerMitsugimonoTeiji(c.pEnvoy, c.pTarget, c.eDemandKind, c.nDemandValue, c.nAttemptsLeft, result,
                                 c.eAskKind, c.nAskValue, c.eOfferKind, c.nOfferValue, c.pAllocA, c.pAllocB);
        ok = result != 0;
    } else if (noDemand || bCanMeetAsk(c)) {
        // A computer envoy gives exactly what was asked if his force can. A tribute without a
        // demand is accepted here unchecked, since noDemand is tested before bCanMeetAsk.
        ok = true;
        c.eOfferKind = c.eAskKind;
        c.nOfferValue = c.nAskValue;
    } else if (c.eDemandKind != GAIKOU_NAIYOU_NONE) {
        EGaikouNaiyou offerKind = GAIKOU_NAIYOU_NONE;
        int32_t offerValue = 0;
        // When the ask cannot be met, another tribute for the same demand is looked for, judged
        // this time by the unit's own top person. An offer found is kept in cOffers, which later
        // bargains and decisions receive.
        ok = bBargainKeepsDemand(c, c.pUnit->pGetTopPerson(), 0, 0, offerKind, offerValue);
        c.eOfferKind = ok ? offerKind : GAIKOU_NAIYOU_NONE;
        c.nOfferValue = ok ? offerValue : 0;
        if (ok) {
            c.cOffers.Add(offerKind, offerValue);
        }
    } else {
        // Reached when the demand kind is NONE, its value is not 0 and the ask cannot be met; ok
        // stays false.
        c.eOfferKind = GAIKOU_NAIYOU_NONE;
        c.nOfferValue = 0;
    }

    if (bIsPlayerSide(c)) {
        SayPlayerTeijiLine(c, ok, noDemand);
    }

    if (!c.pTarget->IsPlayers()) {
        EGaikouDenyReason reason = GAIKOU_DENY_NONE;
        // A computer target that finds the offer certain, at exactly 100, takes it as if it had
        // been the ask. bSameOffer below then holds, and no final answer is drawn. At 99 the ask
        // stays, and HanteiKoushou decides later unless the offer already matched.
        if (quorfunc::nCheckSeikouMikomi(SEIKOU_MIKOMI_TYPE_FULL, c.pForce, c.pTarget, c.pEnvoy, c.eDemandKind,
                                         c.eAskKind, c.eOfferKind, c.nDemandValue, c.nAskValue, c.nOfferValue,
                                         nullptr, nullptr, 0, reason) == 100) {
            c.eAskKind = c.eOfferKind;
            c.nAskValue = c.nOfferValue;
        }
    }
    if (!ok) {
        return false;
    }
    // What was asked has been offered, so the deal stands. A player target still has the last word
    // on a tribute without a demand, and that answer overwrites this.
    if (bSameOffer(c)) {
        c.bSuccess = true;
    }
    return true;
}

// The target's last word on an offer that differs from the ask, or on a tribute brought to a
// player without a demand. It overwrites bSuccess in both branches.
void BeginGaikouKoushouSaishuuHentou(SBeginGaikouKoushou& c) {
    if (c.pTarget->IsPlayers()) {
        int32_t result = 0;
        DoPlayerSaishuuHentou(c.pEnvoy, c.pTarget, c.eDemandKind, c.nDemandValue, c.nAttemptsLeft, result, c.eAskKind,
                              c.nAskValue, c.eOfferKind, c.nOfferValue, c.pAllocA, c.pAllocB);
        // Only a result of 1 accepts here, while the earlier choices take any result other than 0.
        c.bSuccess = result == 1;
    } else {
        c.bSuccess = quorfunc::HanteiKoushou(c.pForce->eGetNumber(), c.pTarget->eGetNumber(), ePersonNumber(c.pEnvoy),
                                             c.eDemandKind, c.nDemandValue, c.eOfferKind, c.nOfferValue,
                                             c.nAttemptsLeft, nullptr, nullptr) != 0;
    }
    if (!c.bSuccess) {
        // A failed offer is remembered, so that a further attempt is decided with it in view.
        c.cOffers.Add(c.eOfferKind, c.nOfferValue);
    }
}

// The refusal's sounds and lines. The negotiation's state is left alone, and between two computer
// forces nothing happens.
void BeginGaikouKoushouKoushouHiseiritsu(SBeginGaikouKoushou& c) {
    if (c.pForce->IsPlayers()) {
        PlaySe(kSeRefused);
        const int32_t rate = quorfunc::CalcKoushouSeihiRate(c.pForce->eGetNumber(), c.pTarget->eGetNumber(),
                                                            ePersonNumber(c.pEnvoy), c.eDemandKind, c.nDemandValue,
                                                            c.eOfferKind, c.nOfferValue, nullptr, nullptr);
        PlaySe(kSeRefused);
        CMsgArgs args = MakeArgs(kMsgRefusedByComputer, c.pTargetRuler, c.pEnvoy);
        args.SetNum(0, c.eDemandKind);
        args.SetNum(1, 0);
        // The wording follows how close the deal was: a rate of 70 or more gives 1, so 70 gives 1
        // and 69 gives 3.
        args.SetNum(2, rate >= kRateHigh ? 1 : 3);
        Say(c.pTargetRuler, args);
        Say(c.pEnvoy, MakeArgs(kMsgEnvoyAfterRefusal, c.pEnvoy, c.pTargetRuler));
    } else if (c.pTarget->IsPlayers()) {
        PlaySe(kSeRefusedByPlayer);
        CMsgArgs args = MakeArgs(kMsgRefusedByPlayer, c.pTargetRuler, c.pEnvoy);
        args.SetNum(0, c.eDemandKind);
        args.SetNum(1, 0);
        args.SetNum(2, 3);
        Say(c.pTargetRuler, args);
        Say(c.pEnvoy, MakeArgs(kMsgEnvoyAfterRefusal, c.pEnvoy, c.pTargetRuler));
    }
}

// Speaks the line that fits the deal, then puts the deal into effect. The cases are tested in
// order: surrender, tribute without a demand, a player's deal graded by value, a deal granted by a
// player. The effects below run between computer forces too.
void BeginGaikouKoushouKoushouSeiritsu(SBeginGaikouKoushou& c) {
    if (bIsPlayerSide(c)) {
        const CPerson* ruler = c.pTargetRuler;
        if (c.eDemandKind == GAIKOU_NAIYOU_KANKOKU) {
            PlaySe(kSeSuccess);
            Say(ruler, MakeArgs(kMsgSurrenderAccepted, ruler, c.pEnvoy));
        } else if (c.eDemandKind == GAIKOU_NAIYOU_NONE) {
            PlaySe(kSeTribute);
            CMsgArgs args = MakeArgs(c.eOfferKind == GAIKOU_NAIYOU_HORYO ? kMsgPrisonerReturned : kMsgTributeTaken,
                                     ruler, c.pEnvoy);
            if (c.eOfferKind == GAIKOU_NAIYOU_HORYO) {
                // MakeArgs got two officers, so slot 2 is free for the prisoner who returns.
                args.SetBase(2, realm_lookup::pcValidPerson(static_cast<EPerson>(c.nOfferValue)));
            }
            Say(ruler, args);
        } else if (c.eOfferKind != GAIKOU_NAIYOU_NONE && c.pForce->IsPlayers()) {
            PlaySe(kSeSuccess);
            const EForce a = c.pForce->eGetNumber();
            const EForce b = c.pTarget->eGetNumber();
            const int32_t y = quorfunc::CalcYoukyuuNaiyouHyoukaValue(a, b, c.eDemandKind, c.nDemandValue,
                                                                     c.eOfferKind, c.nOfferValue);
            const int32_t t = quorfunc::CalcTeijiNaiyouHyoukaValue(a, b, c.eOfferKind, c.nOfferValue, c.eDemandKind,
                                                                   c.nDemandValue);
            const int32_t d = quorfunc::CalcKoushouHyoukachiSa(a, b, c.eDemandKind, y, t, 0);
            CMsgArgs args = MakeArgs(kMsgDealGraded, ruler, c.pEnvoy);
            // The grade comes from the difference in value between demand and tribute, with a
            // margin of 10 either way: 12 gives 1, -10 gives 2, and 9 gives 3.
            args.SetNum(0, d >= kGradeMargin ? 1 : (d <= -kGradeMargin ? 2 : 3));
            Say(ruler, args);
        } else if (c.eOfferKind != GAIKOU_NAIYOU_NONE && c.pTarget->IsPlayers() && c.nTributeLine == 0) {
            PlaySe(kSeGranted);
            CMsgArgs args = MakeArgs(kMsgDealGranted, ruler, c.pEnvoy);
            args.SetNum(0, c.eDemandKind);
            Say(ruler, args);
        }
    }
    SetPurpose(c, kPurposeBusshi);
    if (c.eDemandKind == GAIKOU_NAIYOU_KANKOKU) {
        // A surrender is only flagged here. The forces are merged in BeginGaikouKoushouAtoshori,
        // after the scene is closed, because the phases in between still work with the target as a
        // force of its own.
        c.bSurrender = true;
        return;
    }
    HaneiKoushouNaiyou(c.pUnit, c.pTarget->eGetNumber(), c.eDemandKind, c.nDemandValue, c.eOfferKind, c.nOfferValue,
                       c.pAllocA);
}

// Ends an attempt and tells whether another follows. That takes an attempt left after the count
// and the envoy's skill: 2 becomes 1 and a skilled envoy goes on, 1 becomes 0 and it is over.
bool bBeginGaikouKoushouAtoshoriBenzetsu(SBeginGaikouKoushou& c) {
    // The next attempt must start empty, or bSameOffer would compare old contents. Whoever needs
    // the contents, like the onlooker's note, has to copy them before this call. bSuccess is kept
    // for the leaving line and the aftermath.
    c.eDemandKind = c.eAskKind = c.eOfferKind = GAIKOU_NAIYOU_NONE;
    c.nDemandValue = c.nAskValue = c.nOfferValue = 0;
    --c.nAttemptsLeft;
    if (c.nAttemptsLeft <= 0 || !c.pEnvoy->IsGetSkills(static_cast<ESkill>(kSkillBenzetsu))) {
        return false;
    }
    // After a surrender there is nothing left to ask for, whatever the count and the skill allow.
    if (c.bSurrender) {
        c.nAttemptsLeft = 0;
        return false;
    }
    if (c.pForce->IsPlayers()) {
        CMsgArgs args(kMsgBenzetsuNarration);
        args.SetBase(0, c.pEnvoy);
        Narration(CreateMessage(args), nullptr, 1, 0);
        return true;
    }
    // A player picks the new demand in the next round, but a computer envoy goes on only if he
    // finds one now.
    return bDecideCom(c);
}

// The ending for a negotiation that got past the demand. The scene is closed first, so that the
// blinking cities are shown on the map, and the forces are merged after that.
void BeginGaikouKoushouAtoshori(SBeginGaikouKoushou& c) {
    const bool player = bIsPlayerSide(c);
    if (player) {
        // A surrender has its own narration further down, so the envoy's leaving line is left out.
        if (!c.bSurrender) {
            CMsgArgs args = MakeArgs(kMsgLeave, c.pEnvoy, c.pTargetRuler);
            args.SetNum(0, c.bSuccess ? 2 : 1);
            Say(c.pEnvoy, args);
        }
        CloseScene(c);
    }
    if (c.bSurrender) {
        const CGame* game = pGetGame();
        const int32_t end = game != nullptr ? game->nGetGameEndState() : CGame::kGameEndNone;
        // With the game already over or cleared, the blinking and the narration are skipped. The
        // merge below is outside this test and takes place either way.
        if (end != CGame::kGameEndOver && end != CGame::kGameEndClear) {
            if (player) {
                PlaySe(kSeGranted);
            }
            SCityColor table[kCityCount] = {};
            for (int32_t city = 0; city < kCityCount; ++city) {
                const CCity* handle = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(city)));
                // Filled before CombineForce, while the target's cities can still be found by its
                // number. The table is indexed by city number, and the other cities keep their
                // zeroed entry.
                if (handle != nullptr && handle->eGetForce() == c.pTarget->eGetNumber()) {
                    table[city] = GetForceCityColour(c.pForce->eGetNumber());
                }
            }
            // tac may be null, and the map is then left out while the narration still runs.
            if (c.pTac != nullptr) {
                c.pTac->BlinkCities2(table, kBlinkCount, 0, 0);
                c.pTac->UpdateUI();
            }
            CMsgArgs args = MakeArgs(kMsgSurrenderMerge, c.pRuler, c.pTargetRuler);
            Narration(CreateMessage(args), nullptr, 1, 0);
        }
        quorfunc::CombineForce(c.pTarget->eGetNumber(), c.pForce->eGetNumber(), 0, 0);
    }
    DoGaikouGrowUp(c.pEnvoy, c.pForce, c.bSuccess ? 1 : 0);
    if (c.pTarget->IsPlayers() && !c.bSuccess) {
        SetPermissionTurns(*c.pForce);
    }
}

// The other ending, for an envoy who leaves without a demand. It starts the unit's return itself
// and sets the permission turns for a player target whatever success says. It must not be combined
// with BeginGaikouKoushouAtoshori, since both close the scene and call DoGaikouGrowUp.
void BeginGaikouKoushouKikan(SBeginGaikouKoushou& c, int32_t success) {
    c.pUnit->pExecuteReturnProcess();
    if (c.pTarget->IsPlayers()) {
        SetPermissionTurns(*c.pForce);
    }
    DoGaikouGrowUp(c.pEnvoy, c.pForce, success);
    if (bIsPlayerSide(c)) {
        CloseScene(c);
    }
}

void BeginGaikouKoushou(CActionUnit* unit, CForce* force, CForce* target, ovra::IMemoryAllocator* a,
                        ovra::IMemoryAllocator* b, CTacMainBase* tac) {
    g_StandInJournal.Record("BeginGaikouKoushou", unit != nullptr ? unit->nGetSlot() : kNoIndex,
                            force != nullptr ? force->eGetNumber() : kNoIndex,
                            target != nullptr ? target->eGetNumber() : kNoIndex);
    SBeginGaikouKoushou c{};
    force = pcValid(force);
    target = pcValid(target);
    // Everything the phases use without testing is checked from here on. A return before onExit is
    // set up leaves no note for an onlooker.
    if (unit == nullptr || force == nullptr || target == nullptr) {
        return;
    }
    CPerson* envoy = realm_lookup::pcValidPerson(unit->eGetPerson(0));
    CPerson* ruler = realm_lookup::pcValidPerson(force->eGetSovereign());
    CPerson* targetRuler = realm_lookup::pcValidPerson(target->eGetSovereign());
    if (envoy == nullptr || ruler == nullptr || targetRuler == nullptr ||
        realm_lookup::pcValidDistrict(targetRuler->eGetDistrict()) == nullptr ||
        pcValid(cGetCityElement()->pcGetCity(targetRuler->eGetLocationCity())) == nullptr) {
        return;
    }
    // Lives on the stack for the whole negotiation, because c.pBg points to it until the scene is
    // closed.
    CGaikouBg bg;
    c.pUnit = unit;
    c.pForce = force;
    c.pTarget = target;
    c.pEnvoy = envoy;
    c.pRuler = ruler;
    c.pTargetRuler = targetRuler;
    c.pBg = &bg;
    c.pTac = tac;
    c.pAllocA = a;
    c.pAllocB = b;
    // Both counts start equal; the phases recognise a later attempt by the two having come apart.
    c.nAttemptsMax = c.nAttemptsLeft = quorfunc::CalcSaidaiKousyouCount(envoy);

    // However the negotiation ends, an onlooker hears of it once, with the contents of its last
    // concluded attempt.
    struct SNoteOnExit {
        SGaikouKoushouNote note;
        // Being a destructor, it covers each return below, even that of an envoy who was not
        // received. The note then still has bReceived false and no contents.
        ~SNoteOnExit() { NoteGaikouKoushou(note); }
    } onExit{{force->eGetNumber(), target->eGetNumber(), envoy->eGetNumber(), 0, 0, 0, 0, false, false}};

    if (!bBeginGaikouKoushouShishaMenkaiKanouHantei(c)) {
        return;
    }
    onExit.note.bReceived = true;
    BeginGaikouKoushouShokaiAisatsu(c);
    do {
        if (!bBeginGaikouKoushouYoukyuuTeiji(c)) {
            return;  // the envoy left without a demand
        }
        // A tribute without a demand has nothing for the target to answer yet and goes straight to
        // the tribute phase.
        if (c.eDemandKind != GAIKOU_NAIYOU_NONE) {
            BeginGaikouKoushouYoukyuuMitsugimonoTeiji(c);
        }
        // A demand that was refused or granted free has no ask and passes over the tribute.
        if (c.eDemandKind == GAIKOU_NAIYOU_NONE || c.eAskKind != GAIKOU_NAIYOU_NONE) {
            if (!bBeginGaikouKoushouMitsugimonoTeiji(c)) {
                if (!bBeginGaikouKoushouAtoshoriBenzetsu(c)) {
                    break;
                }
                // In a do loop this jumps to the condition, not to the top. An attempt that ends
                // this way leaves the note as the last concluded one wrote it.
                continue;
            }
        }
        // An offer equal to the ask is already settled, and so is a refusal, where both are empty.
        // A tribute to a player without a demand is the exception: a computer envoy's offer equals
        // the ask there, yet the player must still be asked.
        if (!bSameOffer(c) || (c.eDemandKind == GAIKOU_NAIYOU_NONE && c.pTarget->IsPlayers())) {
            BeginGaikouKoushouSaishuuHentou(c);
        }
        // Copied now because bBeginGaikouKoushouAtoshoriBenzetsu clears the contents; a later
        // concluded attempt overwrites them.
        onExit.note.nDemandKind = c.eDemandKind;
        onExit.note.nDemandValue = c.nDemandValue;
        onExit.note.nOfferKind = c.eOfferKind;
        onExit.note.nOfferValue = c.nOfferValue;
        onExit.note.bAgreed = c.bSuccess;
        if (!c.bSuccess) {
            BeginGaikouKoushouKoushouHiseiritsu(c);
        } else {
            BeginGaikouKoushouKoushouSeiritsu(c);
        }
        if (!bBeginGaikouKoushouAtoshoriBenzetsu(c)) {
            break;
        }
    } while (c.nAttemptsLeft > 0);
    BeginGaikouKoushouAtoshori(c);
}

// ---- the player's choices ----

namespace gaikou_koushou {

// The envoy, his force and its ruler, and the target's ruler with his district and city all exist.
bool bPlayerChoicePossible(const CPerson* envoy, const CForce* target) {
    // Asked before each of the four player dialogs. When it is false they return with their
    // outputs unwritten, so callers set them beforehand: a result of 0 then reads as a refusal.
    if (envoy == nullptr || pcValid(target) == nullptr) {
        return false;
    }
    const CForce* force = realm_lookup::pcValidForce(envoy->eGetForce());
    const CPerson* targetRuler = realm_lookup::pcValidPerson(target->eGetSovereign());
    return force != nullptr && realm_lookup::pcValidPerson(force->eGetSovereign()) != nullptr &&
           targetRuler != nullptr && realm_lookup::pcValidDistrict(targetRuler->eGetDistrict()) != nullptr &&
           pcValid(cGetCityElement()->pcGetCity(targetRuler->eGetLocationCity())) != nullptr;
}

}  // namespace gaikou_koushou

void DoPlayerYoukyuuSentaku(CPerson* envoy, CForce* target, int32_t attemptsLeft, EGaikouNaiyou& kind, int32_t& value,
                            ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b) {
    if (!bPlayerChoicePossible(envoy, target)) {
        return;
    }
    // Placeholders the command needs but this step does not use. The result is dropped as well,
    // since the caller goes by kind: NONE means that no demand was chosen.
    EGaikouNaiyou askKind = GAIKOU_NAIYOU_NONE;
    EGaikouNaiyou offerKind = GAIKOU_NAIYOU_NONE;
    int32_t askValue = 0;
    int32_t offerValue = 0;
    int32_t result = 0;
    CStrategyGaikouKousyouCmdCtrl::DoCommand(target, envoy, attemptsLeft, kind, value, askKind, askValue, offerKind,
                                             offerValue, GAIKOUSIDE_SHISHA, nullptr, GAIKOUSTATE_YOUKYUU, result, a,
                                             b);
}

void DoPlayerMitsugimonoSentaku(CPerson* envoy, CForce* target, EGaikouNaiyou demandKind, int32_t demandValue,
                                int32_t attemptsLeft, int32_t& result, EGaikouNaiyou& askKind, int32_t& askValue,
                                ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b) {
    if (!bPlayerChoicePossible(envoy, target)) {
        return;
    }
    // No offer exists at this step, so an empty one is passed and dropped. The player sits on the
    // receiving side here and chooses the tribute to ask for.
    EGaikouNaiyou offerKind = GAIKOU_NAIYOU_NONE;
    int32_t offerValue = 0;
    CStrategyGaikouKousyouCmdCtrl::DoCommand(target, envoy, attemptsLeft, demandKind, demandValue, askKind, askValue,
                                             offerKind, offerValue, GAIKOUSIDE_UKEIRE, nullptr,
                                             GAIKOUSTATE_MITSUGIMONO, result, a, b);
}

void DoPlayerMitsugimonoTeiji(CPerson* envoy, CForce* target, EGaikouNaiyou demandKind, int32_t demandValue,
                              int32_t attemptsLeft, int32_t& result, EGaikouNaiyou& askKind, int32_t& askValue,
                              EGaikouNaiyou& offerKind, int32_t& offerValue, ovra::IMemoryAllocator* a,
                              ovra::IMemoryAllocator* b) {
    if (!bPlayerChoicePossible(envoy, target)) {
        return;
    }
    // The dialog opens on the very tribute that was asked, so confirming it unchanged makes
    // bSameOffer true.
    offerKind = askKind;
    offerValue = askValue;
    CStrategyGaikouKousyouCmdCtrl::DoCommand(target, envoy, attemptsLeft, demandKind, demandValue, askKind, askValue,
                                             offerKind, offerValue, GAIKOUSIDE_SHISHA, nullptr, GAIKOUSTATE_TEIJI,
                                             result, a, b);
}

void DoPlayerSaishuuHentou(CPerson* envoy, CForce* target, EGaikouNaiyou demandKind, int32_t demandValue,
                           int32_t attemptsLeft, int32_t& result, EGaikouNaiyou askKind, int32_t askValue,
                           EGaikouNaiyou offerKind, int32_t offerValue, ovra::IMemoryAllocator* a,
                           ovra::IMemoryAllocator* b) {
    if (!bPlayerChoicePossible(envoy, target)) {
        return;
    }
    // The contents came by value, so the player can only accept or refuse: result alone reaches
    // the negotiation.
    CStrategyGaikouKousyouCmdCtrl::DoCommand(target, envoy, attemptsLeft, demandKind, demandValue, askKind, askValue,
                                             offerKind, offerValue, GAIKOUSIDE_UKEIRE, nullptr, GAIKOUSTATE_SAISHUU,
                                             result, a, b);
}
