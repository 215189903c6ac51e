// The settlement of a concluded negotiation: friendship, then the demanded content to the envoy's
// force, then the offered content to the target, each with its narration.
#include "core/lowlib/geometry.h"
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "platform/kernel/os_report.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "rules/quorfunc_mibun.h"
#include "rules/quorfunc_recruit.h"
#include "rules/quorfunc_war.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/diplomacy/gaikou_naiyou.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace gaikou_naiyou_hanei {

constexpr int32_t kSeSettled = 21;
constexpr int32_t kSeCancelType = 3;
// The level a technique is held to when SettleGoods raises it by one.
constexpr int32_t kTechnologyLevelMax = 5;
constexpr int32_t kTechnologyNum = 35;
constexpr int32_t kSoldierMax = 999'999;
constexpr int32_t kStockMax = 10'000'000;
// A mission counter, separate from the next constant although both are 6: this one is stored as
// the target's remaining count, the next as the alliance value of both forces.
constexpr int32_t kYouseiTurns = 6;
constexpr int32_t kYouseiAliance = 6;
constexpr int32_t kDoumeiTerm = 24;
constexpr int32_t kTeisenTerm = 6;
constexpr EAdjustParam kParamDoumeiEnchou = static_cast<EAdjustParam>(538);
constexpr EAdjustParam kParamTeisenEnchou = static_cast<EAdjustParam>(539);
// Size of the officer array that SettleDoumei hands to GatherHoryo, so it must cover the largest
// number of prisoners one call can gather.
constexpr int32_t kHoryoMax = 1500;

// Narrations of the demanded content (gold .. plan) and of the offered one.
constexpr uint32_t kMsgDemandGold = 10985;
constexpr uint32_t kMsgDemandFood = 10986;
constexpr uint32_t kMsgDemandItem = 10987;
constexpr uint32_t kMsgDemandHoryo = 10988;
constexpr uint32_t kMsgDemandGihou = 10989;
constexpr uint32_t kMsgDemandSoldier = 10990;
constexpr uint32_t kMsgDemandHisaku = 10991;
constexpr uint32_t kMsgDoumei = 10992;
constexpr uint32_t kMsgDoumeiEnchou = 10993;
constexpr uint32_t kMsgYousei = 10994;
constexpr uint32_t kMsgYouseiAliance = 10995;
constexpr uint32_t kMsgTeisen = 10996;
constexpr uint32_t kMsgTeisenEnchou = 10997;
constexpr uint32_t kMsgOfferGold = 10999;
constexpr uint32_t kMsgOfferFood = 11000;
constexpr uint32_t kMsgOfferItem = 11001;
constexpr uint32_t kMsgOfferHoryo = 11002;
constexpr uint32_t kMsgOfferGihou = 11003;
constexpr uint32_t kMsgOfferSoldier = 11004;
constexpr uint32_t kMsgOfferHisaku = 11005;
constexpr uint32_t kMsgFreedTargets = 11006;
constexpr uint32_t kMsgFreedOwn = 11007;
// Indexed by kind - GAIKOU_NAIYOU_GOLD, so the order here and in kOfferMessages must follow the
// enum: soldiers are kind 6, index 5, giving 10990 when demanded and 11004 when offered.
constexpr uint32_t kDemandMessages[7] = {kMsgDemandGold,  kMsgDemandFood,    kMsgDemandItem,  kMsgDemandHoryo,
                                         kMsgDemandGihou, kMsgDemandSoldier, kMsgDemandHisaku};
constexpr uint32_t kOfferMessages[7] = {kMsgOfferGold,  kMsgOfferFood,    kMsgOfferItem,  kMsgOfferHoryo,
                                        kMsgOfferGihou, kMsgOfferSoldier, kMsgOfferHisaku};

// The two sides of one settlement; any record may be missing except the two forces.
struct SParties {
    CForce* pEnvoyForce;
    CForce* pTarget;
    CPerson* pEnvoy;            // the unit's first officer
    // Either ruler may be null when the force has no valid sovereign. His city is then null as
    // well, and a transfer of soldiers is logged and dropped.
    CPerson* pEnvoyRuler;
    CPerson* pTargetRuler;
    CDistrict* pSendDistrict;   // the unit's own district
    CDistrict* pTargetDistrict; // the target ruler's district
    CCity* pEnvoyRulerCity;
    CCity* pTargetRulerCity;
    bool bPlayerSide;
};

// Which way a content moves.
struct SDirection {
    // The settlement builds two of these with the sides exchanged, so the transfer code is written
    // once and never asks whether it is handling the demand or the offer.
    CForce* pReceiver;
    CForce* pGiver;
    CDistrict* pReceiverDistrict;
    CDistrict* pGiverDistrict;
    CCity* pReceiverCity;
    CCity* pGiverCity;
    bool bReceiverIsTarget;
};

void PlaySettledSE() {
    sndmgrPlaySE(static_cast<eSE_ID>(kSeSettled), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

// A narration with the two rulers as officers 0 and 1 and the extra arguments filled by fill.
template <class TFill>
void NarrateSettled(const SParties& parties, uint32_t message, TFill fill) {
    CMsgArgs args(message);
    args.SetBase(0, parties.pEnvoyRuler);
    args.SetBase(1, parties.pTargetRuler);
    // The extra arguments have to be in place here, since CreateMessage reads args right after.
    fill(args);
    Narration(CreateMessage(args), nullptr, 1, 0);
}

void NarrateNumber(const SParties& parties, uint32_t message, int32_t number) {
    NarrateSettled(parties, message, [number](CMsgArgs& args) { args.SetNum(0, number); });
}

// receiver + value, held to max, in wide arithmetic so that no sum wraps.
int32_t nAddHeld(int32_t stock, int32_t value, int32_t max) {
    // With 9,900,000 in stock and 200,000 added, the sum of 10,100,000 is cut to a max of
    // 10,000,000 and the surplus is lost. A negative sum becomes 0.
    const int64_t sum = static_cast<int64_t>(stock) + value;
    return static_cast<int32_t>(sum > max ? max : (sum < 0 ? 0 : sum));
}
int32_t nSubHeld(int32_t stock, int32_t value) {
    // Taking 500 from 300 leaves 0 instead of a debt. The upper bound matters only for a negative
    // value, where the subtraction adds and could pass the 32-bit range.
    const int64_t rest = static_cast<int64_t>(stock) - value;
    return static_cast<int32_t>(rest < 0 ? 0 : (rest > INT32_MAX ? INT32_MAX : rest));
}

void LogMissing(const char* what, EGaikouNaiyou kind) {
    OSReport("diplomacy: %s missing, content %d not settled\n", what, static_cast<int32_t>(kind));
}

// Moves gold or food between the two districts; false when a district is missing.
bool bMoveStock(const SDirection& d, EGaikouNaiyou kind, int32_t value) {
    // Both districts are checked before either is written, so a missing one leaves both stocks
    // untouched instead of creating or destroying goods.
    if (d.pReceiverDistrict == nullptr || d.pGiverDistrict == nullptr) {
        LogMissing("district", kind);
        return false;
    }
    if (kind == GAIKOU_NAIYOU_GOLD) {
        // The two sides are clamped separately: the receiver stops at kStockMax, the giver at 0.
        // Gold cut off by the receiver's limit is not returned to the giver.
        d.pReceiverDistrict->SetGold(nAddHeld(d.pReceiverDistrict->nGetGold(), value, kStockMax));
        d.pGiverDistrict->SetGold(nSubHeld(d.pGiverDistrict->nGetGold(), value));
    } else {
        d.pReceiverDistrict->SetFood(nAddHeld(d.pReceiverDistrict->nGetFood(), value, kStockMax));
        d.pGiverDistrict->SetFood(nSubHeld(d.pGiverDistrict->nGetFood(), value));
    }
    return true;
}

// Moves soldiers between the two rulers' cities; false when a city is missing.
bool bMoveSoldier(const SDirection& d, int32_t value) {
    // Soldiers move between the cities the two rulers belong to, not between districts as gold and
    // food do. As there, nothing is written unless both ends exist.
    if (d.pReceiverCity == nullptr || d.pGiverCity == nullptr) {
        LogMissing("ruler's city", GAIKOU_NAIYOU_HEIRYOKU);
        return false;
    }
    d.pReceiverCity->SetSoldier(nAddHeld(d.pReceiverCity->nGetSoldier(), value, kSoldierMax));
    d.pGiverCity->SetSoldier(nSubHeld(d.pGiverCity->nGetSoldier(), value));
    return true;
}

// The goods kinds 1-7 in either direction. messages: the narrations of gold .. plan.
void SettleGoods(const SParties& parties, const SDirection& d, EGaikouNaiyou kind, int32_t value,
                 const uint32_t (&messages)[7], ovra::IMemoryAllocator* alloc) {
    // The index is taken before the switch can reject a kind, so callers must pass only kinds 1-7.
    // HaneiKoushouNaiyou checks that range for the demand and for the offer.
    const uint32_t message = messages[kind - GAIKOU_NAIYOU_GOLD];
    switch (kind) {
    case GAIKOU_NAIYOU_GOLD:
    case GAIKOU_NAIYOU_HYOUROU:
        // The move has to stand first in this condition: with bPlayerSide first, short-circuiting
        // would skip the transfer itself between two computer forces, not just its sound and
        // narration.
        if (bMoveStock(d, kind, value) && parties.bPlayerSide) {
            PlaySettledSE();
            NarrateNumber(parties, message, value);
        }
        break;
    case GAIKOU_NAIYOU_MEIHIN: {
        // Only the receiver is named for the move. It happens for computer forces too; the player
        // check below covers just the sound and the narration.
        quorfunc::ChangeItemLocation(static_cast<EItem>(value), d.pReceiver->eGetNumber(), static_cast<EPerson>(-1), 0);
        if (parties.bPlayerSide) {
            PlaySettledSE();
            // The lookup serves the narration alone. If the item is not found, the line is left
            // out but the change of location stands.
            if (const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(value)))) {
                NarrateSettled(parties, message, [item](CMsgArgs& args) { args.SetBase(0, item); });
            }
        }
        break;
    }
    case GAIKOU_NAIYOU_HORYO: {
        // The release takes only the officer, so receiver and giver play no part in it. The
        // direction shows only in which narration the messages table supplies.
        quorfunc::ReleaseHoryo(static_cast<EPerson>(value), 0);
        if (parties.bPlayerSide) {
            PlaySettledSE();
            if (const CPerson* officer = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(value)))) {
                NarrateSettled(parties, message, [officer](CMsgArgs& args) { args.SetBase(2, officer); });
            }
        }
        break;
    }
    case GAIKOU_NAIYOU_GIHOU: {
        // The value is used as a technique index on the force, so anything outside 0..34 ends here
        // with no change, sound or narration.
        if (value < 0 || value >= kTechnologyNum) {
            break;
        }
        const int32_t level = d.pReceiver->nGetTechnologyLevelBase(value);
        // The receiver gains one level and the giver keeps his, so a technique is shared rather
        // than handed over. Level 3 becomes 4, 4 becomes 5, and 5 stays 5.
        d.pReceiver->SetTechnologyLevel(value, level + 1 < kTechnologyLevelMax ? level + 1 : kTechnologyLevelMax);
        if (parties.bPlayerSide) {
            PlaySettledSE();
            if (const CTechnology* tech =
                    pcBound(cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(value)))) {
                NarrateSettled(parties, message, [tech](CMsgArgs& args) { args.SetBase(0, tech); });
            }
        }
        break;
    }
    case GAIKOU_NAIYOU_HEIRYOKU:
        if (bMoveSoldier(d, value) && parties.bPlayerSide) {
            PlaySettledSE();
            NarrateNumber(parties, message, value);
        }
        break;
    case GAIKOU_NAIYOU_HISAKU: {
        CDistrict* district = d.pReceiverDistrict;
        // The plan's number also serves as the shuffle key, so the same plan brings the same key.
        // A missing receiver district is passed as -1 and does not stop the transfer.
        DoGaikouHisakuTransfer(d.pReceiver, d.pGiver, static_cast<EHisaku>(value), value, d.bReceiverIsTarget,
                               district != nullptr ? district->eGetNumber() : static_cast<EDistrict>(-1), alloc);
        if (parties.bPlayerSide) {
            PlaySettledSE();
        }
        if (const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(value)))) {
            NarrateSettled(parties, message, [plan](CMsgArgs& args) { args.SetBase(0, plan); });
        }
        break;
    }
    default:
        break;
    }
}

// Handles both a new alliance and its extension. The prisoners are counted first, the alliance is
// narrated and made next, and the freed-prisoner lines come last, resting on the counts taken
// before the alliance existed.
void SettleDoumei(const SParties& parties, EGaikouNaiyou kind) {
    CForce* own = parties.pEnvoyForce;
    CForce* target = parties.pTarget;
    bool ownHeldTheirs = false;
    bool theyHeldOwn = false;
    if (parties.bPlayerSide) {
        // One array serves both calls: the second may overwrite the first because only the counts
        // are kept. The counts feed nothing but narrations, so they are skipped when no player is
        // involved.
        EPerson aHoryo[kHoryoMax];
        ownHeldTheirs = own->GatherHoryo(aHoryo, target->eGetNumber()) > 0;
        theyHeldOwn = target->GatherHoryo(aHoryo, own->eGetNumber()) > 0;
    }
    PlaySettledSE();
    if (kind == GAIKOU_NAIYOU_DOUMEI) {
        NarrateSettled(parties, kMsgDoumei, [](CMsgArgs&) {});
    } else {
        // The number told for an extension comes from the tuning table, so changing kDoumeiTerm
        // does not change this line.
        NarrateNumber(parties, kMsgDoumeiEnchou, nGetAdjustParam(kParamDoumeiEnchou));
    }
    quorfunc::MakeAlliace(own->eGetNumber(), target->eGetNumber(), kind == GAIKOU_NAIYOU_DOUMEI_ENCHOU ? 1 : 0,
                          kDoumeiTerm, 0);
    // These two run after the alliance is made, so whatever they read of the relation is already
    // the new state. SettleTeisen keeps the same order after its truce.
    quorfunc::CalcExsistBundan();
    CHisaku::CheckHisakuMukouka();
    if (ownHeldTheirs) {
        PlaySettledSE();
        NarrateSettled(parties, kMsgFreedTargets, [](CMsgArgs&) {});
    }
    if (theyHeldOwn) {
        PlaySettledSE();
        NarrateSettled(parties, kMsgFreedOwn, [](CMsgArgs&) {});
    }
}

// The target takes on the request: it records the envoy's force as client, the city concerned and
// a counter of 6. The city record is looked up afterwards, only for the narration.
void SettleYousei(const SParties& parties, int32_t city) {
    CForce* own = parties.pEnvoyForce;
    CForce* target = parties.pTarget;
    target->SetMissionClient(own->eGetNumber());
    target->SetMissionCity(static_cast<ECity>(city));
    target->SetMissionCounter(kYouseiTurns);
    PlaySettledSE();
    const CCity* pcCity = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(city)));
    if (pcCity != nullptr && parties.bPlayerSide) {
        NarrateSettled(parties, kMsgYousei, [pcCity](CMsgArgs& args) { args.SetBase(0, pcCity); });
    }
    // The envoy's side decides, and both directions are then written. A value of 2 is raised to 6
    // and narrated; 6 or 9 is left alone and the second narration is skipped.
    if (own->nGetAliance(target->eGetNumber()) < kYouseiAliance) {
        own->SetAliance(target->eGetNumber(), kYouseiAliance);
        target->SetAliance(own->eGetNumber(), kYouseiAliance);
        if (parties.bPlayerSide) {
            NarrateSettled(parties, kMsgYouseiAliance, [own, target](CMsgArgs& args) {
                args.SetBase(0, own);
                args.SetBase(1, target);
            });
        }
    }
}

// Unlike the alliance, the truce is put in force before its sound and narration. The third
// argument of LockWar tells an extension (1) from a new truce (0).
void SettleTeisen(const SParties& parties, EGaikouNaiyou kind) {
    quorfunc::LockWar(parties.pEnvoyForce->eGetNumber(), parties.pTarget->eGetNumber(),
                      kind == GAIKOU_NAIYOU_TEISEN_ENCHOU ? 1 : 0, kTeisenTerm, 0);
    quorfunc::CalcExsistBundan();
    CHisaku::CheckHisakuMukouka();
    PlaySettledSE();
    if (kind == GAIKOU_NAIYOU_TEISEN) {
        NarrateSettled(parties, kMsgTeisen, [](CMsgArgs&) {});
    } else {
        NarrateNumber(parties, kMsgTeisenEnchou, nGetAdjustParam(kParamTeisenEnchou));
    }
}

// A missing ruler gives null here, so callers need no check of their own before asking for his
// city.
CCity* pcRulerCity(const CPerson* ruler) {
    return ruler != nullptr ? realm_lookup::pcBoundCity(quorfunc::eGetPersonShozokuCity(ruler->eGetNumber()))
                            : nullptr;
}

}  // namespace gaikou_naiyou_hanei

// All records are resolved once at the start, and both transfers work on those same pointers. The
// friendship is computed before any content moves, so it is judged on holdings as they stood when
// the talks ended.
void HaneiKoushouNaiyou(CActionUnit* unit, EForce target, EGaikouNaiyou demandKind, int32_t demandValue,
                        EGaikouNaiyou offerKind, int32_t offerValue, ovra::IMemoryAllocator* alloc) {
    namespace h = gaikou_naiyou_hanei;
    if (pcBound(unit) == nullptr) {
        return;
    }
    h::SParties parties{};
    parties.pEnvoyForce = pcBound(unit->pGetForce());
    parties.pTarget = realm_lookup::pcBoundForce(target);
    if (parties.pEnvoyForce == nullptr || parties.pTarget == nullptr) {
        OSReport("diplomacy: a force of the negotiation is missing, nothing settled\n");
        return;
    }
    CForce* own = parties.pEnvoyForce;
    CForce* other = parties.pTarget;
    parties.pEnvoy = unit->pGetTopPerson();
    parties.pEnvoyRuler = realm_lookup::pcValidPerson(own->eGetSovereign());
    parties.pTargetRuler = realm_lookup::pcValidPerson(other->eGetSovereign());
    parties.pSendDistrict = realm_lookup::pcBoundDistrict(unit->eGetDistrict());
    parties.pTargetDistrict = pcBound(realm_lookup::pcSovereignDistrict(other));
    parties.pEnvoyRulerCity = h::pcRulerCity(parties.pEnvoyRuler);
    parties.pTargetRulerCity = h::pcRulerCity(parties.pTargetRuler);
    // One player among the two forces is enough. This flag governs sound and narration, not
    // whether goods change hands.
    parties.bPlayerSide = own->IsPlayers() || other->IsPlayers();

    if (other->IsDataValid()) {
        int32_t friendshipOwn = 0;
        int32_t friendshipOther = 0;
        int32_t cleared = 0;
        int32_t eloquence = 0;
        // The last four arguments are results. Only the two friendship values are stored, one for
        // each direction.
        quorfunc::CalcShinshouHendou(own, other, parties.pEnvoy, demandKind, demandValue, offerKind, offerValue,
                                     friendshipOwn, friendshipOther, cleared, eloquence);
        own->SetFriendship(other->eGetNumber(), friendshipOwn);
        // While the envoy's force has plan 7 active, the target's friendship toward it keeps its
        // old value; the envoy's own side was still updated above.
        if (own->eGetHisakuActive() != static_cast<EHisaku>(7)) {
            other->SetFriendship(own->eGetNumber(), friendshipOther);
        }
    }

    // The members are filled by position, so this order must match SDirection. Two exchanged
    // pointers of the same type would still compile but send the goods the wrong way.
    const h::SDirection toEnvoy{own,
                             other,
                             parties.pSendDistrict,
                             parties.pTargetDistrict,
                             parties.pEnvoyRulerCity,
                             parties.pTargetRulerCity,
                             false};
    const h::SDirection toTarget{other,
                              own,
                              parties.pTargetDistrict,
                              parties.pSendDistrict,
                              parties.pTargetRulerCity,
                              parties.pEnvoyRulerCity,
                              true};
    // Alliance, request and truce can be settled only as a demand, because the offer below accepts
    // only goods kinds. Kinds 0, 11 and 14 match no branch and change nothing.
    switch (demandKind) {
    case GAIKOU_NAIYOU_DOUMEI:
    case GAIKOU_NAIYOU_DOUMEI_ENCHOU:
        h::SettleDoumei(parties, demandKind);
        break;
    case GAIKOU_NAIYOU_YOUSEI:
        h::SettleYousei(parties, demandValue);
        break;
    case GAIKOU_NAIYOU_TEISEN:
    case GAIKOU_NAIYOU_TEISEN_ENCHOU:
        h::SettleTeisen(parties, demandKind);
        break;
    default:
        if (demandKind >= GAIKOU_NAIYOU_GOLD && demandKind <= GAIKOU_NAIYOU_HISAKU) {
            h::SettleGoods(parties, toEnvoy, demandKind, demandValue, h::kDemandMessages, alloc);
        }
        break;
    }
    // The offer works on stocks the demand has already changed: a target with 500 gold that gives
    // 300 and is offered 100 goes to 200, then to 300. An offer of kind none fails the range check
    // and is skipped.
    if (offerKind >= GAIKOU_NAIYOU_GOLD && offerKind <= GAIKOU_NAIYOU_HISAKU) {
        h::SettleGoods(parties, toTarget, offerKind, offerValue, h::kOfferMessages, alloc);
    }
}
