// The computer negotiator: from the envoy's purpose, the pact tests and the target's trust, the
// demand and tribute a computer force brings to a negotiation.
#include "strategy/diplomacy/gaikou_com.h"

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/realm/force.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/diplomacy/gaikou_naiyou.h"

namespace gaikou_com {

// Turns an envoy's stored purpose into one demand and one tribute. bSeekComKoushouNaiyou settles
// which kind to pursue, or whether trust must be bought first; DecideComKoushouNaiyou passes that
// to the choice in CStrategyAlgoUtil, which writes the outputs. The purpose is shared state: a
// failed pact test changes it in the unit as well as in the running decision, so later calls start
// from goods. Two purposes skip the search and get fixed outputs.
constexpr int32_t kAttemptMax = 3;

// The purposes of an envoy toward a force.
constexpr int32_t kPurposeNone = -1;
constexpr int32_t kPurposeDoumei = 0;
constexpr int32_t kPurposeYousei = 1;
constexpr int32_t kPurposeTeisen = 2;
constexpr int32_t kPurposeKankoku = 3;
constexpr int32_t kPurposeMitsugi = 4;
constexpr int32_t kPurposeBusshi = 5;
constexpr int32_t kPurposeDoumeiEnchou = 6;
constexpr int32_t kPurposeTeisenEnchou = 7;

// A pact purpose: the kind it seeks and the trust parameter that gates it.
struct SPactPurpose {
    int32_t nPurpose;
    EGaikouNaiyou eKind;
    int32_t nTrustParam;
};
// A purpose without a row here is no pact and skips the pact test. The third column is an adjust
// parameter's index, not the trust itself; the value is fetched when the gate is checked.
constexpr SPactPurpose kPactPurposes[] = {
    {kPurposeDoumei, GAIKOU_NAIYOU_DOUMEI, 524},      {kPurposeYousei, GAIKOU_NAIYOU_YOUSEI, 528},
    {kPurposeTeisen, GAIKOU_NAIYOU_TEISEN, 526},      {kPurposeDoumeiEnchou, GAIKOU_NAIYOU_DOUMEI_ENCHOU, 525},
    {kPurposeTeisenEnchou, GAIKOU_NAIYOU_TEISEN_ENCHOU, 527},
};

const SPactPurpose* pFindPact(int32_t purpose) {
    for (const SPactPurpose& p : kPactPurposes) {
        if (p.nPurpose == purpose) {
            return &p;
        }
    }
    return nullptr;
}

// Whether the target accepts the pact in principle.
bool bPassesPactTest(const SPactPurpose& pact, CActionUnit* unit, CForce* force, CForce* target) {
    // The tests need somewhere to put a reason, but only their yes or no is used here.
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    const EForce a = force->eGetNumber();
    const EForce b = target->eGetNumber();
    // DOUMEI and DOUMEI_ENCHOU share one test and differ only in its last argument, 0 or 1; the
    // TEISEN pair works the same way.
    switch (pact.eKind) {
    case GAIKOU_NAIYOU_DOUMEI:
        return quorfunc::HanteiDoumei(a, b, reason, 0) != 0;
    case GAIKOU_NAIYOU_DOUMEI_ENCHOU:
        return quorfunc::HanteiDoumei(a, b, reason, 1) != 0;
    case GAIKOU_NAIYOU_TEISEN:
        return quorfunc::HanteiTeisen(a, b, reason, 0) != 0;
    case GAIKOU_NAIYOU_TEISEN_ENCHOU:
        return quorfunc::HanteiTeisen(a, b, reason, 1) != 0;
    case GAIKOU_NAIYOU_YOUSEI:
        // The city tested here is the one the search later hands over as the only candidate.
        return quorfunc::HanteiYousei(a, b, unit->eGetSecondCity(), reason) != 0;
    default:
        return false;
    }
}

// Only these kinds choose among candidate values.
bool bTakesCandidates(EGaikouNaiyou kind) {
    return kind == GAIKOU_NAIYOU_MEIHIN || kind == GAIKOU_NAIYOU_HORYO || kind == GAIKOU_NAIYOU_GIHOU ||
           kind == GAIKOU_NAIYOU_HISAKU || kind == GAIKOU_NAIYOU_YOUSEI;
}

void WriteOutputs(EGaikouNaiyou& demandKind, int32_t& demandValue, EGaikouNaiyou& tributeKind, int32_t& tributeValue,
                  EGaikouNaiyou dk, int32_t dv, EGaikouNaiyou tk, int32_t tv) {
    demandKind = dk;
    demandValue = dv;
    tributeKind = tk;
    tributeValue = tv;
}

}  // namespace gaikou_com

// Clears sought before the null check, so a false return never leaves an earlier attempt's
// candidates behind. The pact branch runs first and the goods branch after it, not instead of it,
// because a failed pact test must reach the goods search within the same call.
bool bSeekComKoushouNaiyou(CActionUnit* unit, CForce* force, CForce* target, const CGaikouYouken& refusedDemands,
                           int32_t& purpose, int32_t value, SGaikouComSought& sought) {
    namespace c = gaikou_com;
    sought = SGaikouComSought{};
    sought.nValue = value;
    if (unit == nullptr || force == nullptr || target == nullptr) {
        return false;
    }
    // The player's own trust is his to give: no threshold stands against him.
    const bool targetIsPlayer = target->IsPlayers();
    // This is the target's friendship toward force, not the reverse, since the target is the one
    // to be won over.
    const int32_t friendship = target->nGetFriendship(force->eGetNumber());
    if (const c::SPactPurpose* pact = c::pFindPact(purpose)) {
        if (!c::bPassesPactTest(*pact, unit, force, target)) {
            // Refused in principle: the envoy bargains for goods instead, now and later.
            unit->SetGaikouPurpose(c::kPurposeBusshi);
            // The unit's purpose covers later calls; this one lets the goods branch below run at
            // once and tells the caller that goods were already tried.
            purpose = c::kPurposeBusshi;
        } else {
            const int32_t needed = nGetAdjustParam(static_cast<EAdjustParam>(pact->nTrustParam));
            // Equal trust is enough: with 60 needed, a friendship of 45 gives a tribute with value
            // 60, while 60 goes on to the pact itself.
            if (!targetIsPlayer && needed > friendship) {
                sought.eKind = GAIKOU_NAIYOU_MITSUGIMONO;
                sought.nValue = needed;
            } else {
                sought.eKind = pact->eKind;
                if (purpose == c::kPurposeYousei) {
                    sought.aCandidate[sought.nCandidates++] = unit->eGetSecondCity();
                }
            }
        }
    }
    if (purpose == c::kPurposeBusshi) {
        CGaikouYouken wished;
        const EGaikouNaiyou wish = eDecideKibouBusshi(force, target, refusedDemands, wished);
        // No wish ends the whole decision: the caller leaves its loop and writes zeros.
        if (wish == GAIKOU_NAIYOU_NONE) {
            return false;
        }
        // Goods take their threshold from the wished kind, not from the pact table. Below it the
        // candidates stay empty, as a tribute is sought in place of the wish.
        if (!targetIsPlayer && nGetHitsuyouShinshou(wish) > friendship) {
            sought.eKind = GAIKOU_NAIYOU_MITSUGIMONO;
            sought.nValue = -1;
        } else {
            sought.eKind = wish;
            // Kinds wished as a whole, such as gold, add nothing to wished, so their candidate
            // count stays 0. Both arrays hold kMax entries, so the copy fits.
            for (int32_t i = 0; i < wished.nGetCount(); ++i) {
                if (wished.eGetKind(i) == wish) {
                    sought.aCandidate[sought.nCandidates++] = wished.nGetValue(i);
                }
            }
        }
    }
    return true;
}

bool DecideComKoushouNaiyou(CActionUnit* unit, CForce* force, CForce* target, CGaikouYouken& offersMade,
                            CGaikouYouken& refusedDemands, EGaikouNaiyou& demandKind, int32_t& demandValue,
                            EGaikouNaiyou& tributeKind, int32_t& tributeValue, int32_t value) {
    namespace c = gaikou_com;
    if (unit == nullptr || force == nullptr || target == nullptr) {
        return false;
    }
    int32_t purpose = unit->eGetGaikouPurpose();
    // The choice works on copies of the offers, so offersMade stays as the caller passed it.
    EGaikouNaiyou madeKinds[CGaikouYouken::kMax] = {};
    int32_t madeValues[CGaikouYouken::kMax] = {};
    const int32_t madeCount = offersMade.nGetCount();
    for (int32_t i = 0; i < madeCount; ++i) {
        madeKinds[i] = offersMade.eGetKind(i);
        madeValues[i] = offersMade.nGetValue(i);
    }
    // At most two rounds run: a pact that yields no proposal is followed by goods, and a goods
    // round ends the loop.
    for (int32_t attempt = 0; attempt < c::kAttemptMax; ++attempt) {
        if (purpose == c::kPurposeNone) {
            purpose = c::kPurposeBusshi;
        }
        if (purpose == c::kPurposeMitsugi) {
            c::WriteOutputs(demandKind, demandValue, tributeKind, tributeValue, GAIKOU_NAIYOU_NONE, 0,
                            GAIKOU_NAIYOU_KANKOKU, 0);
            return true;
        }
        if (purpose == c::kPurposeKankoku) {
            c::WriteOutputs(demandKind, demandValue, tributeKind, tributeValue, GAIKOU_NAIYOU_KANKOKU, 0,
                            GAIKOU_NAIYOU_NONE, 0);
            return true;
        }
        SGaikouComSought sought;
        // The purpose goes in by reference and may come back as goods, which the check after the
        // choice relies on.
        if (!bSeekComKoushouNaiyou(unit, force, target, refusedDemands, purpose, value, sought)) {
            break;
        }
        // The player's force chooses its contents itself, never through this choice.
        if (!force->IsPlayers()) {
            const bool listed = c::bTakesCandidates(sought.eKind);
            CForce* other = target;
            if (CStrategyAlgoUtil::bDecideAlgoKoushouCondition(
                    force, unit->pGetTopPerson(), sought.eKind, listed ? sought.aCandidate : nullptr,
                    listed ? sought.nCandidates : 0, other, madeKinds, madeValues, madeCount, demandKind, demandValue,
                    tributeKind, tributeValue, sought.nValue, 0, 0)) {
                return true;
            }
        }
        if (purpose == c::kPurposeBusshi) {
            break;
        }
        // Only the local purpose changes here. A pact that passed its test but found no proposal
        // stays stored in the unit, so the next call tries it again; a failed test, by contrast,
        // replaces the stored purpose.
        purpose = c::kPurposeBusshi;
    }
    // The player's force also ends here when its purpose is a pact or goods, since its rounds skip
    // the choice. Writing zeros clears whatever an unsuccessful choice may have left in the
    // outputs.
    c::WriteOutputs(demandKind, demandValue, tributeKind, tributeValue, GAIKOU_NAIYOU_NONE, 0, GAIKOU_NAIYOU_NONE, 0);
    return false;
}
