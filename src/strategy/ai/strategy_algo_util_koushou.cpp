// Negotiation contents: what a force can offer for a demand, in the order it prefers to offer them,
// and the demand and offer the other side accepts, with the largest demand that still passes.
#include <algorithm>
#include <vector>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_gaikou_terms.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/diplomacy/gaikou_shinshou.h"

// File-local helpers, named for the library's unity batches.
namespace ai_koushou {

constexpr int32_t kParamAmountShare = 461;     // share of a demand's value paid back, in tenths
constexpr int32_t kParamFoodValue = 347;       // food per value point, in tenths
constexpr int32_t kParamSoldierValue = 351;    // soldiers per value point, in tenths
constexpr int32_t kParamBackRatio = 359;       // how far an offer may fall short before it goes back
constexpr int32_t kParamPlayerRate = 994;      // success rate the player's force must be offered
constexpr int32_t kParamComputerRate = 646;    // success rate between computer forces, judged by rate
constexpr int32_t kSearchStep = 1000;          // the search stops once the interval is this narrow
constexpr int32_t kSearchTests = 100;          // and after this many tests at most

// One listed offer with what the ordering needs.
struct SOffer {
    EGaikouNaiyou eKind;
    int32_t nAmount;
    bool bSufficient;
    int32_t nTheirs;
};

// The list being built: appends only while it has room; a refused append marks it overfull.
class COfferList {
public:
    explicit COfferList(int32_t capacity) : m_nCapacity(capacity) { m_Offers.reserve(static_cast<size_t>(capacity)); }
    void Append(EGaikouNaiyou kind, int32_t amount, bool sufficient) {
        if (static_cast<int32_t>(m_Offers.size()) >= m_nCapacity) {
            m_bOverfull = true;
            return;
        }
        m_Offers.push_back(SOffer{kind, amount, sufficient, 0});
    }
    bool bOverfull() const { return m_bOverfull; }
    std::vector<SOffer>& Offers() { return m_Offers; }

private:
    std::vector<SOffer> m_Offers;
    int32_t m_nCapacity;
    bool m_bOverfull = false;
};

// The amount-valued offers: gold, food, soldiers.
struct SAmountOffer {
    EGaikouNaiyou eKind;
    int32_t nAvailable;  // what the presenter has or would part with
    int32_t nLimit;      // what the other can still take in
    int32_t nDivisor;    // value to amount, in tenths (0: the value is the amount)
};

// The exchange sort of the offers [first, last): for every i and every later j, swapped when out of
// order. Not stable, on purpose: the order it leaves decides which offer is made.
template <class TOutOfOrder>
void ExchangeSort(std::vector<SOffer>& offers, size_t first, size_t last, TOutOfOrder outOfOrder) {
    for (size_t i = first; i < last; ++i) {
        for (size_t j = i + 1; j < last; ++j) {
            if (outOfOrder(offers[i], offers[j])) {
                std::swap(offers[i], offers[j]);
            }
        }
    }
}

// The soldiers of the city the force's ruler stays in; 0 without such a city.
int32_t nRulerCitySoldier(const CForce& force) {
    const CPerson* ruler = realm_lookup::pcValidPerson(force.eGetSovereign());
    const CCity* city = ruler != nullptr ? realm_lookup::pcBoundCity(ruler->eGetLocationCity()) : nullptr;
    return city != nullptr ? city->nGetSoldier() : 0;
}

int32_t nSovereignGold(const CForce& force) {
    const CDistrict* seat = pcBound(realm_lookup::pcSovereignDistrict(&force));
    return seat != nullptr ? seat->nGetGold() : 0;
}
int32_t nSovereignFood(const CForce& force) {
    const CDistrict* seat = pcBound(realm_lookup::pcSovereignDistrict(&force));
    return seat != nullptr ? seat->nGetFood() : 0;
}
int32_t nSovereignSoldier(const CForce& force) {
    const CDistrict* seat = pcBound(realm_lookup::pcSovereignDistrict(&force));
    return seat != nullptr ? seat->CalcTotalAllSoldier(0) : 0;
}

// Lists an amount-valued offer: sized by the demand's value, or without a demand by the amount that
// moves the other's trust to trustTarget (then sufficient when that amount can be given in full).
void ListAmountOffer(COfferList& list, const SAmountOffer& offer, CForce& presenter, CForce& other,
                     EGaikouNaiyou demandKind, int32_t demandAmount, int32_t trustTarget, const EGaikouNaiyou* exKinds,
                     const int32_t* exAmounts, int32_t exCount) {
    const int32_t available = FuncMin(offer.nAvailable, offer.nLimit);
    int32_t amount = 0;
    bool sufficient = false;
    if (demandKind != GAIKOU_NAIYOU_NONE) {
        const int32_t value = quorfunc::CalcYoukyuuNaiyouHyoukaValue(presenter.eGetNumber(), other.eGetNumber(),
                                                                     demandKind, demandAmount, offer.eKind, available);
        const int32_t units = offer.nDivisor != 0 ? value * 10 / FuncMax(offer.nDivisor, 1) : value;
        amount = FuncMin(units * nAdjustParam(kParamAmountShare) / 10, available);
    } else {
        int32_t moving = 0;
        CalcShinshouHendouReverse(&presenter, &other, nullptr, GAIKOU_NAIYOU_NONE, 0, offer.eKind, moving, nullptr,
                                  nullptr, 0, trustTarget, 1);
        amount = FuncMin(available, moving);
        sufficient = moving > 0 && moving <= offer.nAvailable && moving <= offer.nLimit;
    }
    if (amount > 0 && !CStrategyAlgoUtil::bIsExistJJogaiList(offer.eKind, amount, exKinds, exAmounts, exCount)) {
        list.Append(offer.eKind, amount, sufficient);
    }
}

// Lists record-valued offers (items, prisoners, technologies), each sufficient when its value
// reaches threshold.
template <class TIndex>
void ListRecordOffers(COfferList& list, EGaikouNaiyou kind, const TIndex* records, int32_t n, CForce& presenter,
                      CForce& other, int32_t threshold, const EGaikouNaiyou* exKinds, const int32_t* exAmounts,
                      int32_t exCount) {
    for (int32_t i = 0; i < n; ++i) {
        const int32_t record = static_cast<int32_t>(records[i]);
        if (CStrategyAlgoUtil::bIsExistJJogaiList(kind, record, exKinds, exAmounts, exCount)) {
            continue;
        }
        const int32_t value = quorfunc::CalcYoukyuuNaiyouHyoukaValue(presenter.eGetNumber(), other.eGetNumber(), kind,
                                                                     record, GAIKOU_NAIYOU_NONE, 0);
        list.Append(kind, record, value >= threshold);
    }
}

// The technologies presenter passes to other that other can also receive.
int32_t nGatherOfferTechnology(CForce& presenter, CForce& other, int32_t useTotals, ETechnology reference,
                               ETechnology* out) {
    ETechnology given[quorfunc::kGaikouTechnologyRoom];
    ETechnology receivable[quorfunc::kReceiveTechnologyMax];
    const int32_t nGiven = quorfunc::GatherGaikouShoudakuTechnology(&other, &presenter, given, useTotals, reference);
    const int32_t nReceivable = quorfunc::nGatherReceiveTechnology(receivable, &other);
    int32_t n = 0;
    for (int32_t i = 0; i < nGiven; ++i) {
        if (std::find(receivable, receivable + nReceivable, given[i]) != receivable + nReceivable) {
            out[n++] = given[i];
        }
    }
    return n;
}

// Orders the list: offers that fall short of what they cost the presenter (and are not sufficient)
// go to the back in reverse order of appearance; the front is sorted by the other's value, smallest
// first, the back largest first.
void OrderOffers(std::vector<SOffer>& offers, CForce& presenter, CForce& other, EGaikouNaiyou demandKind,
                 int32_t demandAmount, int32_t demandCandidate) {
    const int32_t ratio = nAdjustParam(kParamBackRatio) != 0 ? nAdjustParam(kParamBackRatio) : 1;
    std::vector<SOffer> front;
    std::vector<SOffer> back;
    front.reserve(offers.size());
    back.reserve(offers.size());
    for (SOffer& offer : offers) {
        const int32_t own = quorfunc::CalcTeijiNaiyouHyoukaValue(presenter.eGetNumber(), other.eGetNumber(), demandKind,
                                                                 demandAmount, offer.eKind, offer.nAmount);
        offer.nTheirs = quorfunc::CalcTeijiNaiyouHyoukaValue(other.eGetNumber(), presenter.eGetNumber(), offer.eKind,
                                                             offer.nAmount, demandKind, demandCandidate);
        if (!offer.bSufficient && offer.nTheirs < own * 100 / ratio) {
            back.push_back(offer);
        } else {
            front.push_back(offer);
        }
    }
    offers.assign(front.begin(), front.end());
    offers.insert(offers.end(), back.rbegin(), back.rend());
    ExchangeSort(offers, 0, front.size(),
                 [](const SOffer& a, const SOffer& b) { return a.nTheirs > b.nTheirs; });
    ExchangeSort(offers, front.size(), offers.size(),
                 [](const SOffer& a, const SOffer& b) { return a.nTheirs < b.nTheirs; });
}

// The fame deviations of the two sides, worked out at the first test and kept for the others: the
// tests of one search only read the realm, so what they read of it stays as it was.
class CFamePair {
public:
    CFamePair(const CForce& self, const CForce& other) : m_eSelf(self.eGetNumber()), m_eOther(other.eGetNumber()) {}
    const int32_t* pnSelf() { return Know(), &m_nSelf; }
    const int32_t* pnOther() { return Know(), &m_nOther; }

private:
    void Know() {
        if (!m_bKnown) {
            quorfunc::CalcMeiseiHensachiPair(m_eSelf, m_eOther, m_nSelf, m_nOther);
            m_bKnown = true;
        }
    }
    EForce m_eSelf;
    EForce m_eOther;
    bool m_bKnown = false;
    int32_t m_nSelf = 0;
    int32_t m_nOther = 0;
};

// Whether other accepts the demand of amount for the offer; fame holds the two sides' deviations.
bool bAccepts(CForce& self, CForce& other, CPerson* envoy, EGaikouNaiyou demandKind, int32_t amount,
              EGaikouNaiyou offerKind, int32_t offerAmount, int32_t byRate, CFamePair& fame) {
    const EPerson e = envoy->eGetNumber();
    if (other.IsPlayers() || byRate != 0) {
        const int32_t rate = quorfunc::CalcKoushouSeihiRate(self.eGetNumber(), other.eGetNumber(), e, demandKind, amount,
                                                            offerKind, offerAmount, fame.pnSelf(), fame.pnOther());
        return rate >= nAdjustParam(other.IsPlayers() ? kParamPlayerRate : kParamComputerRate);
    }
    return quorfunc::HanteiKoushou(self.eGetNumber(), other.eGetNumber(), e, demandKind, amount, offerKind, offerAmount,
                                   quorfunc::CalcSaidaiKousyouCount(envoy), fame.pnSelf(), fame.pnOther()) != 0;
}

// The largest accepted demand between the floor and amount, the first test at amount: bisection
// until the interval is at most 1,000 wide, at most 100 tests; -1 when none is accepted.
template <class TAccept>
int32_t nSearchDemand(int32_t floor, int32_t amount, TAccept accept) {
    int32_t low = floor;
    int32_t high = amount;
    int32_t best = -1;
    int32_t a = amount;
    for (int32_t test = 0; test < kSearchTests; ++test) {
        if (accept(a)) {
            best = a;
            low = a;
            if (high - a <= kSearchStep) {
                break;
            }
            a = static_cast<int32_t>((static_cast<int64_t>(a) + high) / 2);
        } else {
            high = a;
            if (a - low <= kSearchStep) {
                break;
            }
            a = static_cast<int32_t>((static_cast<int64_t>(a) + low) / 2);
        }
    }
    return best;
}

// The demanded amount-valued kinds: their search floor, receipt limit, share of the seat and the
// floor below which a first amount is too small.
struct SDemandRule {
    int32_t nSearchFloorParam;
    int32_t nSeatShareParam;
    int32_t nTooSmallParam;
};
bool bAmountDemand(EGaikouNaiyou kind, SDemandRule& rule) {
    switch (kind) {
    case GAIKOU_NAIYOU_GOLD: rule = {483, 458, 480}; return true;
    case GAIKOU_NAIYOU_HYOUROU: rule = {484, 459, 481}; return true;
    case GAIKOU_NAIYOU_HEIRYOKU: rule = {485, 460, 482}; return true;
    default: return false;
    }
}

// The most of the kind self could ask of other: what other would give, what self can take in, and a
// share of self's seat.
int32_t nFirstAmountAsked(EGaikouNaiyou kind, CForce& self, CForce& other, int32_t seatShare) {
    switch (kind) {
    case GAIKOU_NAIYOU_GOLD:
        return FuncMin(FuncMin(quorfunc::CalcGaikouShoudakuGold(&self, &other), CStrategyAlgoUtil::nCalcJuryouLimitGold(&self)),
                       nSovereignGold(self) * seatShare);
    case GAIKOU_NAIYOU_HYOUROU:
        return FuncMin(FuncMin(quorfunc::CalcGaikouShoudakuFood(&self, &other), CStrategyAlgoUtil::nCalcJuryouLimitFood(&self)),
                       nSovereignFood(self) * seatShare);
    default:
        return FuncMin(FuncMin(quorfunc::CalcGaikouShoudakuSoldier(&self, &other),
                               CStrategyAlgoUtil::nCalcJuryouLimitSoldier(&self)),
                       nSovereignSoldier(self) * seatShare);
    }
}

// The force the demand is made of when the caller named none: the item's owner, the prisoner's holder.
CForce* pcDeriveOther(EGaikouNaiyou kind, int32_t first) {
    if (kind == GAIKOU_NAIYOU_MEIHIN) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(first)));
        return item != nullptr ? realm_lookup::pcBoundForce(item->eGetForce()) : nullptr;
    }
    if (kind == GAIKOU_NAIYOU_HORYO) {
        const CPerson* prisoner = realm_lookup::pcBoundPerson(static_cast<EPerson>(first));
        const CCity* city = prisoner != nullptr ? realm_lookup::pcBoundCity(prisoner->eGetLocationCity()) : nullptr;
        return city != nullptr ? realm_lookup::pcBoundForce(city->eGetForce()) : nullptr;
    }
    return nullptr;
}

}  // namespace ai_koushou

bool CStrategyAlgoUtil::bIsExistJJogaiList(EGaikouNaiyou kind, int32_t amount, const EGaikouNaiyou* kinds,
                                           const int32_t* amounts, int32_t count) {
    if (kinds == nullptr || amounts == nullptr) {
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (kinds[i] == kind && amounts[i] == amount) {
            return true;
        }
    }
    return false;
}

bool CStrategyAlgoUtil::bListUpTeijiNaiyou(EGaikouNaiyou* kinds, int32_t* amounts, int32_t& count,
                                           int32_t demandCandidate, const EGaikouNaiyou* exKinds,
                                           const int32_t* exAmounts, int32_t exCount, const EGaikouNaiyou& demandKind,
                                           const int32_t& demandAmount, CForce* presenter, CForce*& other,
                                           CPerson* /*envoy*/, int32_t trustTarget, int32_t useTotals,
                                           int32_t capacity) {
    using namespace ai_koushou;
    count = 0;
    CForce* p = pcBound(presenter);
    CForce* o = pcBound(other);
    if (kinds == nullptr || amounts == nullptr || p == nullptr || o == nullptr) {
        return false;
    }
    if (exCount > 0 && (exKinds == nullptr || exAmounts == nullptr)) {
        exCount = 0;
    }
    const EGaikouNaiyou demand = demandKind;
    const int32_t demanded = demandAmount;
    COfferList list(FuncMinMax(0, capacity, kTeijiNaiyouMax));

    if (demand != GAIKOU_NAIYOU_GOLD) {
        const int32_t a = useTotals != 0 ? p->nGetGoldTotal() : quorfunc::CalcGaikouShoudakuGold(o, p);
        ListAmountOffer(list, {GAIKOU_NAIYOU_GOLD, a, nCalcJuryouLimitGold(o), 0}, *p, *o, demand, demanded,
                        trustTarget, exKinds, exAmounts, exCount);
    }
    if (demand != GAIKOU_NAIYOU_HYOUROU) {
        const int32_t a = useTotals != 0 ? p->nGetFoodTotal() : quorfunc::CalcGaikouShoudakuFood(o, p);
        ListAmountOffer(list, {GAIKOU_NAIYOU_HYOUROU, a, nCalcJuryouLimitFood(o), nAdjustParam(kParamFoodValue)}, *p,
                        *o, demand, demanded, trustTarget, exKinds, exAmounts, exCount);
    }
    if (demand != GAIKOU_NAIYOU_HEIRYOKU) {
        const int32_t a = useTotals != 0 ? nRulerCitySoldier(*p) : quorfunc::CalcGaikouShoudakuSoldier(o, p);
        ListAmountOffer(list, {GAIKOU_NAIYOU_HEIRYOKU, a, nCalcJuryouLimitSoldier(o), nAdjustParam(kParamSoldierValue)},
                        *p, *o, demand, demanded, trustTarget, exKinds, exAmounts, exCount);
    }

    // Records are worth offering in full when their value reaches what moves the other's trust.
    const int32_t demandValue = quorfunc::CalcYoukyuuNaiyouHyoukaValue(p->eGetNumber(), o->eGetNumber(), demand,
                                                                       demanded, GAIKOU_NAIYOU_MEIHIN, 0);
    int32_t threshold = 0;
    quorfunc::CalcKoushouHyoukachiSaReverse(p->eGetNumber(), o->eGetNumber(), GAIKOU_NAIYOU_NONE, demandValue,
                                            GAIKOU_NAIYOU_MEIHIN, threshold,
                                            trustTarget - o->nGetFriendship(p->eGetNumber()));
    {
        EItem items[quorfunc::kGaikouItemRoom];
        const int32_t n = quorfunc::GatherGaikouShoudakuItem(p, items, useTotals);
        ListRecordOffers(list, GAIKOU_NAIYOU_MEIHIN, items, n, *p, *o, threshold, exKinds, exAmounts, exCount);
    }
    if (demand != GAIKOU_NAIYOU_DOUMEI && demand != GAIKOU_NAIYOU_DOUMEI_ENCHOU) {
        std::vector<EPerson> prisoners(quorfunc::kGaikouHoryoRoom);
        const int32_t n = quorfunc::GatherGaikouShoudakuHoryo(o, p, prisoners.data(), useTotals);
        ListRecordOffers(list, GAIKOU_NAIYOU_HORYO, prisoners.data(), n, *p, *o, threshold, exKinds, exAmounts,
                         exCount);
    }
    {
        ETechnology technologies[quorfunc::kGaikouTechnologyRoom];
        const ETechnology reference =
            static_cast<ETechnology>(demand == GAIKOU_NAIYOU_GIHOU ? demanded : kNoIndex);
        const int32_t n = nGatherOfferTechnology(*p, *o, useTotals, reference, technologies);
        ListRecordOffers(list, GAIKOU_NAIYOU_GIHOU, technologies, n, *p, *o, threshold, exKinds, exAmounts, exCount);
    }

    std::vector<SOffer>& offers = list.Offers();
    if (offers.empty() || list.bOverfull()) {
        return false;
    }
    OrderOffers(offers, *p, *o, demand, demanded, demandCandidate);
    for (const SOffer& offer : offers) {
        kinds[count] = offer.eKind;
        amounts[count] = offer.nAmount;
        ++count;
    }
    return true;
}

bool CStrategyAlgoUtil::bDecideAlgoKoushouCondition(CForce* self, CPerson* envoy, EGaikouNaiyou demandKind,
                                                    const int32_t* candidates, int32_t candidateCount, CForce*& other,
                                                    const EGaikouNaiyou* exKinds, const int32_t* exAmounts,
                                                    int32_t exCount, EGaikouNaiyou& outDemandKind,
                                                    int32_t& outDemandAmount, EGaikouNaiyou& outOfferKind,
                                                    int32_t& outOfferAmount, int32_t trustTarget, int32_t useTotals,
                                                    int32_t byRate) {
    using namespace ai_koushou;
    self = pcBound(self);
    envoy = pcBound(envoy);
    if (self == nullptr || envoy == nullptr) {
        return false;
    }
    if ((candidates != nullptr && candidateCount <= 0) || (candidates == nullptr && candidateCount != 0)) {
        return false;
    }
    if (exCount > 0 && (exKinds == nullptr || exAmounts == nullptr)) {
        return false;
    }
    CForce* o = pcBound(other);
    if (trustTarget == -1) {
        trustTarget = o != nullptr ? o->nGetFriendship(self->eGetNumber()) : 0;
    }
    const int32_t first = candidates != nullptr ? candidates[0] : kNoIndex;
    if (o == nullptr) {
        o = pcDeriveOther(demandKind, first);
        if (o == nullptr) {
            return false;
        }
        other = o;
    }

    // The first amount demanded; too small moves on to the next candidate at once.
    outDemandKind = demandKind;
    int32_t amount = 0;
    bool tooSmall = false;
    SDemandRule rule{};
    const bool byAmount = bAmountDemand(demandKind, rule);
    if (byAmount) {
        amount = candidates != nullptr ? first : nFirstAmountAsked(demandKind, *self, *o, nAdjustParam(rule.nSeatShareParam));
        if (amount < 1) {
            return false;
        }
        tooSmall = amount < nAdjustParam(rule.nTooSmallParam);
    } else if (demandKind == GAIKOU_NAIYOU_MEIHIN || demandKind == GAIKOU_NAIYOU_HORYO ||
               demandKind == GAIKOU_NAIYOU_GIHOU || demandKind == GAIKOU_NAIYOU_HISAKU) {
        amount = first;
    } else if (demandKind == GAIKOU_NAIYOU_YOUSEI) {
        EGaikouDenyReason reason = GAIKOU_DENY_NONE;
        amount = first;
        tooSmall = quorfunc::HanteiYousei(self->eGetNumber(), o->eGetNumber(), static_cast<ECity>(first), reason) == 0;
    } else if (demandKind == GAIKOU_NAIYOU_MITSUGIMONO) {
        outDemandKind = GAIKOU_NAIYOU_NONE;
    }

    std::vector<EGaikouNaiyou> kinds(static_cast<size_t>(kTeijiNaiyouMax));
    std::vector<int32_t> amounts(static_cast<size_t>(kTeijiNaiyouMax));
    const int32_t rounds = candidates != nullptr ? candidateCount : 1;
    CFamePair fame(*self, *o);
    for (int32_t k = 0; k < rounds; ++k) {
        if (k > 0) {
            amount = candidates[k];
            if (amount == kNoIndex) {
                return false;
            }
            tooSmall = false;
        }
        if (tooSmall) {
            continue;
        }
        int32_t n = 0;
        const int32_t candidate = candidates != nullptr ? candidates[k] : kNoIndex;
        if (!bListUpTeijiNaiyou(kinds.data(), amounts.data(), n, candidate, exKinds, exAmounts, exCount, outDemandKind,
                                amount, self, o, envoy, trustTarget, useTotals)) {
            return false;
        }
        for (int32_t i = 0; i < n; ++i) {
            outOfferKind = kinds[static_cast<size_t>(i)];
            outOfferAmount = amounts[static_cast<size_t>(i)];
            auto accept = [&](int32_t a) {
                return bAccepts(*self, *o, envoy, outDemandKind, a, outOfferKind, outOfferAmount, byRate, fame);
            };
            const int32_t best = byAmount ? nSearchDemand(nAdjustParam(rule.nSearchFloorParam), amount, accept)
                                          : (accept(amount) ? amount : -1);
            if (best != -1) {
                outDemandAmount = best;
                return true;
            }
        }
    }
    return false;
}
