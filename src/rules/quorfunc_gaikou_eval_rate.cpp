// Diplomacy evaluation: what a force can receive, the success rate and judgement of a negotiation and
// of a surrender advice, outright refusals, success estimates and the friendships after a proposal.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_gaikou_eval_param.h"
#include "rules/quorfunc_gaikou_terms.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/diplomacy/gaikou_seiji.h"

namespace quorfunc {

using namespace gaikou_eval;

namespace {

// A null handle becomes -1, so code holding a person pointer can call the functions that take a
// person by number.
EPerson ePersonOf(const CPerson* p) { return p != nullptr ? p->eGetNumber() : static_cast<EPerson>(-1); }

// The kinds whose amount is a quantity rather than a record.
bool bIsQuantity(EGaikouNaiyou kind) {
    // nCheckSeikouMikomi compares these three by size, while for the other kinds with an amount it
    // looks for an exact number.
    return kind == GAIKOU_NAIYOU_GOLD || kind == GAIKOU_NAIYOU_HYOUROU || kind == GAIKOU_NAIYOU_HEIRYOKU;
}

}  // namespace

// Returns how many plans f could still take in and lists their numbers when out is given; a null
// out only counts. The list can reach CForce::kHisakuNum entries, so out needs that much room.
int32_t nGatherReceiveHisaku(EHisaku* out, const CForce* f) {
    if (f == nullptr) {
        return 0;
    }
    int32_t free = 0;
    for (uint32_t i = 0; i < CForce::kHisakuSlots; ++i) {
        free += f->eGetHisaku(i) == -1 ? 1 : 0;
    }
    const bool developing = f->eGetHisakuUnit() != -1;
    // A plan in development lays claim to one empty slot. With one slot free and a plan in work
    // the result is 0; with two free, one is still open and the search goes on.
    if (free == 0 || (free == 1 && developing)) {
        return 0;
    }
    // The -1 used when nothing is in development equals no plan number of the loop below, so it
    // excludes nothing there.
    const EHisaku inWork = developing ? f->eGetKaihatsuchuuHisaku() : static_cast<EHisaku>(-1);
    int32_t count = 0;
    for (int32_t h = 0; h < CForce::kHisakuNum; ++h) {
        const EHisaku plan = static_cast<EHisaku>(h);
        if (!f->IsHaveHisaku(plan) && plan != inWork) {
            if (out != nullptr) {
                out[count] = plan;
            }
            ++count;
        }
    }
    return count;
}

// A technology can be received while its base level is below the maximum and f is not already
// studying it. As with the plans, a null out only counts, and out needs room for
// kReceiveTechnologyMax entries.
int32_t nGatherReceiveTechnology(ETechnology* out, const CForce* f) {
    if (f == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t t = 0; t < kReceiveTechnologyMax; ++t) {
        if (f->nGetTechnologyLevelBase(t) < f->nGetMaxTechnologyLevel(t) && !f->IsGetTechnologyStudying(t)) {
            if (out != nullptr) {
                out[count] = static_cast<ETechnology>(t);
            }
            ++count;
        }
    }
    return count;
}

// The chance, from 0 to 100, that b accepts when a's envoy demands one thing and offers another.
// It adds up envoy, rulers, fame, treaties, friendship and the value difference of the two sides.
// A missing envoy or force gives 0. The fame pointers are optional and spare the walk over all
// forces when the caller already knows the deviations.
int32_t CalcKoushouSeihiRate(EForce a, EForce b, EPerson envoy, EGaikouNaiyou demandKind, int32_t demandAmount,
                             EGaikouNaiyou offerKind, int32_t offerAmount, const int32_t* fameA, const int32_t* fameB) {
    const CPerson* envoyPerson = cGetPersonElement()->pcGetPerson(envoy);
    const CForce* forceA = pcValidForce(a);
    const CForce* forceB = pcValidForce(b);
    if (envoyPerson == nullptr || forceA == nullptr || forceB == nullptr) {
        return 0;
    }
    // Neither array is initialised: bListed may read only the first receivable entries, and at
    // most one of the two is filled in a call.
    EHisaku plans[kReceiveHisakuMax];
    ETechnology technologies[kReceiveTechnologyMax];
    int32_t receivable = 0;
    if (offerKind == GAIKOU_NAIYOU_HISAKU) {
        receivable = nGatherReceiveHisaku(plans, forceB);
    } else if (offerKind == GAIKOU_NAIYOU_GIHOU) {
        receivable = nGatherReceiveTechnology(technologies, forceB);
    }
    if (demandKind == GAIKOU_NAIYOU_NONE && offerKind != GAIKOU_NAIYOU_NONE) {
        return 100;  // a gift is always accepted
    }
    // A plan or technology that b cannot take in sinks the whole deal. Gifts have already returned
    // above, so this applies only when something is demanded.
    if (offerKind == GAIKOU_NAIYOU_HISAKU && !bListed(plans, receivable, offerAmount)) {
        return 0;
    }
    if (offerKind == GAIKOU_NAIYOU_GIHOU && !bListed(technologies, receivable, offerAmount)) {
        return 0;
    }
    int32_t fA = fameA != nullptr ? *fameA : 0;
    int32_t fB = fameB != nullptr ? *fameB : 0;
    if (fameA == nullptr && fameB == nullptr) {
        // The pair function measures both forces against one spread; two single calls would gather
        // the fame of all forces twice.
        CalcMeiseiHensachiPair(a, b, fA, fB);
    } else if (fameA == nullptr) {
        fA = CalcMeiseiHensachi(a);
    } else if (fameB == nullptr) {
        fB = CalcMeiseiHensachi(b);
    }
    // The technology adds 4 points a level to a's deviation only, and the cap of 85 applies after
    // that bonus. With 60 at level 3 against 50: 72 - 50 = 22, halved to 11.
    const int32_t fame = (FuncMin(fA + 4 * forceA->nGetTechnologyLevel(kTechnologyMeisei), 85) - fB) / 2;
    const int32_t seiji = nGetGaikouSeiji(envoyPerson);
    // Squaring rewards a strong envoy: a value of 100 gives 60, 80 gives 24, 64 gives 0 and 50
    // gives -15.
    const int32_t talk = seiji * seiji / 100 - 40;
    const CPerson* rulerA = pcGetRuler(forceA);
    const CPerson* rulerB = pcGetRuler(forceB);
    // A larger value between the rulers lowers the rate, by half of it in the sum below. Without a
    // ruler for a the term drops out.
    const int32_t aff = rulerA != nullptr ? rulerA->GetAishou(rulerB) : 0;
    const int32_t truce = forceA->nGetNoWarfare(b) > 0 ? P(kParamTruceBonus) : 0;
    const int32_t unionBonus = forceA->IsUnionMember() && forceB->IsUnionMember() ? P(kParamUnionBonus) : 0;
    const int32_t ally = forceA->nGetAliance(b) > 0 ? P(kParamAllyBonus) : 0;
    // The offer counts only as far as b can take it in.
    int32_t offer = offerAmount;
    if (offerKind == GAIKOU_NAIYOU_GOLD) {
        // The limited amount goes into both valuations below, so offering more than b can hold
        // does not raise the rate.
        offer = FuncMin(offer, CStrategyAlgoUtil::nCalcJuryouLimitGold(forceB));
    } else if (offerKind == GAIKOU_NAIYOU_HYOUROU) {
        offer = FuncMin(offer, CStrategyAlgoUtil::nCalcJuryouLimitFood(forceB));
    } else if (offerKind == GAIKOU_NAIYOU_HEIRYOKU) {
        offer = FuncMin(offer, CStrategyAlgoUtil::nCalcJuryouLimitSoldier(forceB));
    }
    const int32_t y = CalcYoukyuuNaiyouHyoukaValue(a, b, demandKind, demandAmount, offerKind, offer);
    const int32_t o = CalcTeijiNaiyouHyoukaValue(a, b, offerKind, offer, demandKind, demandAmount);
    const int32_t diff = CalcKoushouHyoukachiSa(a, b, demandKind, y, o, 1);
    // A player's force counts as fully friendly, which adds 25. For other forces b's friendship
    // towards a gives from -25 at 0 to 25 at 100.
    const int32_t fr = forceB->IsPlayers() ? 100 : forceB->nGetFriendship(a);
    const int32_t friendBonus = (fr - 50) / 2;
    // With nothing on either side the rate is 0, whatever the terms above add up to.
    if (demandKind == GAIKOU_NAIYOU_NONE && offerKind == GAIKOU_NAIYOU_NONE) {
        return 0;
    }
    // Talk 24, affinity value 30, fame 11, difference 10, friendship bonus 5 and no treaties give
    // 24 - 15 + 11 + 10 + 5 = 35.
    return FuncMinMax(0, talk - aff / 2 + fame + truce + unionBonus + ally + diff + friendBonus, 100);
}

int32_t HanteiKoushou(EForce a, EForce b, EPerson envoy, EGaikouNaiyou demandKind, int32_t demandAmount,
                      EGaikouNaiyou offerKind, int32_t offerAmount, int32_t key, const int32_t* fameA,
                      const int32_t* fameB) {
    const int32_t rate =
        CalcKoushouSeihiRate(a, b, envoy, demandKind, demandAmount, offerKind, offerAmount, fameA, fameB);
    // The comparison is strict: a rate of 0 fails on a draw of 0, and a rate of 100 beats every
    // draw up to 99.
    return rate > RandI(99, key, envoy, b, 0) ? 1 : 0;
}

// Surrender advice is all or nothing: the score only decides between 0 and 100. The advising force
// is the envoy's own, so an envoy without a valid force gives 0.
int32_t CalcKankokuSeihiRate(EPerson envoy, EForce b) {
    const CPerson* person = cGetPersonElement()->pcGetPerson(envoy);
    if (person == nullptr) {
        return 0;
    }
    const EForce own = person->eGetForce();
    const CPerson* rulerB = pcGetRuler(pcValidForce(b));
    if (pcValidForce(own) == nullptr || rulerB == nullptr) {
        return 0;
    }
    const int32_t band = CalcAffinity(envoy, rulerB->eGetNumber());
    // The cost 2 * n * n rises steeply with the nature rank of b's ruler: rank 0 costs 2, rank 1
    // costs 8, rank 3 costs 32.
    const int32_t n = rulerB->nGetNatureRank() + 1;
    int32_t fameOwn = 0;
    int32_t fameB = 0;
    CalcMeiseiHensachiPair(own, b, fameOwn, fameB);
    const int32_t v = FuncMinMax(0, person->nGetSeiji() - 10 * band + (fameOwn - fameB) - 2 * n * n, 100);
    // A score equal to the threshold still fails.
    return v > P(kParamKankokuThreshold) ? 100 : 0;
}

// Works out both friendships after a proposal without storing them in the forces. With a null
// force no output is written, so the caller must set all four beforehand.
void CalcShinshouHendou(CForce* a, CForce* b, CPerson* envoy, EGaikouNaiyou demandKind, int32_t demandAmount,
                        EGaikouNaiyou offerKind, int32_t offerAmount, int32_t& friendshipA, int32_t& friendshipB,
                        int32_t& cleared, int32_t& eloquence) {
    if (a == nullptr || b == nullptr) {
        return;
    }
    const EForce numA = a->eGetNumber();
    const EForce numB = b->eGetNumber();
    const int32_t y = CalcYoukyuuNaiyouHyoukaValue(numA, numB, demandKind, demandAmount, offerKind, offerAmount);
    const int32_t o = CalcTeijiNaiyouHyoukaValue(numA, numB, offerKind, offerAmount, demandKind, demandAmount);
    int32_t d = CalcKoushouHyoukachiSa(numA, numB, demandKind, y, o, 0);
    if (!b->IsPlayers()) {
        // The offer also counts as what b could have asked as a tribute.
        const int32_t y0 = CalcYoukyuuNaiyouHyoukaValue(numA, numB, GAIKOU_NAIYOU_NONE, 0, offerKind, offerAmount);
        if (d > 0 && y0 > y) {
            // The higher valuation replaces the first only when the difference was already
            // positive, and the floor of 1 keeps it positive.
            d = FuncMax(CalcKoushouHyoukachiSa(numA, numB, demandKind, y0, o, 0), 1);
        }
    }
    friendshipA = a->nGetFriendship(numB);
    friendshipB = b->nGetFriendship(numA);
    if (demandKind != GAIKOU_NAIYOU_NONE) {
        // Demanding costs a's friendship what b's gains: with d = 8, 60 falls to 52 here while b's
        // 50 rises to 58 below. A negative d turns both around, and a pure gift leaves a's value
        // alone.
        friendshipA = FuncMinMax(0, friendshipA - d, 100);
    }
    // While a has the friendship plan active, friendshipB stays at b's present value, and
    // eloquence and cleared keep what the caller put in them.
    if (a->eGetHisakuActive() != kHisakuShinzen) {
        eloquence = envoy != nullptr && envoy->IsGetSkills(kSkillBenzetsu) ? 1 : 0;
        friendshipB = FuncMinMax(0, friendshipB + d, 100);
        cleared = 0;
    }
}

// Settles whether b refuses the demand outright, before any rate is considered. Kinds without a
// case count as possible, and reason is then left untouched, so the caller must initialise it.
void DecideZettaiHiseiritsu(CForce* a, CForce* b, EGaikouNaiyou kind, int32_t amount, int32_t& possible,
                            EGaikouDenyReason& reason) {
    possible = 1;
    const EForce numA = eForceOf(a);
    const EForce numB = eForceOf(b);
    bool refused = false;
    switch (kind) {
    case GAIKOU_NAIYOU_GOLD:
        // An amount exactly at the limit is still granted.
        refused = amount > CalcGaikouShoudakuGold(a, b);
        break;
    case GAIKOU_NAIYOU_HYOUROU:
        refused = amount > CalcGaikouShoudakuFood(a, b);
        break;
    case GAIKOU_NAIYOU_HEIRYOKU:
        refused = amount > CalcGaikouShoudakuSoldier(a, b);
        break;
    case GAIKOU_NAIYOU_MEIHIN: {
        EItem items[kGaikouItemRoom];
        const int32_t count = GatherGaikouShoudakuItem(b, items, 0);
        // For record kinds amount is the record's number, so an empty list refuses every request.
        refused = !bListed(items, count, amount);
        break;
    }
    case GAIKOU_NAIYOU_HORYO: {
        EPerson prisoners[kGaikouHoryoRoom];
        const int32_t count = GatherGaikouShoudakuHoryo(a, b, prisoners, 0);
        refused = !bListed(prisoners, count, amount);
        break;
    }
    case GAIKOU_NAIYOU_GIHOU: {
        ETechnology technologies[kGaikouTechnologyRoom];
        const int32_t count = GatherGaikouShoudakuTechnology(a, b, technologies, 0, static_cast<ETechnology>(amount));
        refused = !bListed(technologies, count, amount);
        break;
    }
    case GAIKOU_NAIYOU_HISAKU: {
        EHisaku plans[kGaikouHisakuRoom];
        const int32_t count = GatherGaikouShoudakuHisaku(a, b, plans, 0);
        refused = !bListed(plans, count, amount);
        break;
    }
    // The treaty cases take both answer and reason from their own judgement and return at once, so
    // the general reason at the end does not overwrite theirs. The last argument, 1, marks an
    // extension.
    case GAIKOU_NAIYOU_DOUMEI:
        possible = HanteiDoumei(numA, numB, reason, 0);
        return;
    case GAIKOU_NAIYOU_DOUMEI_ENCHOU:
        possible = HanteiDoumei(numA, numB, reason, 1);
        return;
    case GAIKOU_NAIYOU_YOUSEI:
        possible = HanteiYousei(numA, numB, static_cast<ECity>(amount), reason);
        return;
    case GAIKOU_NAIYOU_TEISEN:
        possible = HanteiTeisen(numA, numB, reason, 0);
        return;
    case GAIKOU_NAIYOU_TEISEN_ENCHOU:
        possible = HanteiTeisen(numA, numB, reason, 1);
        return;
    case GAIKOU_NAIYOU_KANKOKU:
        possible = HanteiKankoku(numA, numB, reason);
        return;
    default:
        return;
    }
    if (refused) {
        possible = 0;
        reason = GAIKOU_DENY_CANNOT_GIVE;
    }
}

// Returns -1 for a deal that is ruled out, otherwise an estimate from 0 to 100. eGetSeikouMikomi
// grades -1 and 0 alike, so only callers reading the number can tell them apart.
int32_t nCheckSeikouMikomi(ESeikouMikomiType type, CForce* a, CForce* b, CPerson* envoy, EGaikouNaiyou demandKind,
                           EGaikouNaiyou referenceKind, EGaikouNaiyou offerKind, int32_t demandAmount,
                           int32_t referenceAmount, int32_t offerAmount, EGaikouNaiyou* listKinds, int32_t* listAmounts,
                           int32_t listCount, EGaikouDenyReason& reason) {
    reason = GAIKOU_DENY_NONE;
    switch (type) {
    case SEIKOU_MIKOMI_TYPE_REFUSAL: {
        // The refusal reason goes into a local and is dropped; the caller's reason stays
        // GAIKOU_DENY_NONE for this type.
        EGaikouDenyReason local = GAIKOU_DENY_NONE;
        int32_t possible = 1;
        DecideZettaiHiseiritsu(a, b, demandKind, demandAmount, possible, local);
        return possible == 0 ? -1 : 100;
    }
    case SEIKOU_MIKOMI_TYPE_LIST:
        if (listKinds == nullptr || listAmounts == nullptr) {
            return 0;
        }
        if (demandKind == GAIKOU_NAIYOU_NONE || demandKind == GAIKOU_NAIYOU_MITSUGIMONO ||
            offerKind == GAIKOU_NAIYOU_NONE) {
            return 100;
        }
        for (int32_t i = 0; i < listCount; ++i) {
            if (listKinds[i] != offerKind) {
                continue;
            }
            // A listed quantity covers any smaller offer, so 500 gold listed accepts 300 offered;
            // a record must match exactly.
            if (bIsQuantity(offerKind) ? listAmounts[i] >= offerAmount : listAmounts[i] == offerAmount) {
                return 100;
            }
        }
        return -1;
    case SEIKOU_MIKOMI_TYPE_FULL: {
        int32_t possible = 1;
        DecideZettaiHiseiritsu(a, b, demandKind, demandAmount, possible, reason);
        if (possible == 0) {
            return -1;
        }
        // Like for like is no trade: gold for gold, food for food, soldiers for soldiers, plan for plan.
        if (demandKind == offerKind && (demandKind == GAIKOU_NAIYOU_NONE || bIsQuantity(demandKind) ||
                                        demandKind == GAIKOU_NAIYOU_HISAKU)) {
            // The caller's reason gets no new value here. Item for item, prisoner for prisoner and
            // technique for technique pass this test.
            return -1;
        }
        const EForce numA = eForceOf(a);
        const EForce numB = eForceOf(b);
        // Advice to surrender has its own rate and ignores the offer and the reference.
        if (demandKind == GAIKOU_NAIYOU_KANKOKU) {
            return CalcKankokuSeihiRate(ePersonOf(envoy), numB);
        }
        const int32_t reference =
            CalcTeijiNaiyouHyoukaValue(numA, numB, referenceKind, referenceAmount, demandKind, demandAmount);
        const int32_t offer = CalcTeijiNaiyouHyoukaValue(numA, numB, offerKind, offerAmount, demandKind, demandAmount);
        // An offer worth at least the reference is certain, whatever the envoy, fame or
        // friendship; only a lower one goes through the full rate.
        if (reference <= offer) {
            return 100;
        }
        return CalcKoushouSeihiRate(numA, numB, ePersonOf(envoy), demandKind, demandAmount, offerKind, offerAmount,
                                    nullptr, nullptr);
    }
    default:
        return 0;
    }
}

}  // namespace quorfunc
