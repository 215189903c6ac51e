// Diplomacy evaluation: the value of one negotiated content (tributes included), the evaluation
// difference between an offer and a demand, and their inverses.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_gaikou_eval_param.h"
#include "rules/quorfunc_kaisou.h"

namespace quorfunc {

using namespace gaikou_eval;

namespace {

// The kinship and ability points of officer p as a content handed to b's ruler: 200 as his spouse,
// parent or child, 180 as his sworn sibling, 150 when p's largest ability exceeds the bar (above 90
// for a direct content, 90 or more for a tribute), plus the sum of p's four abilities.
int32_t nHoryoPoints(const CPerson& p, const CPerson& rulerB, int32_t barInclusive) {
    const EPerson n = p.eGetNumber();
    // The bonuses add up, except that spouse and parent-or-child share one 200. A sworn sibling
    // whose largest ability is exactly 90 and whose four abilities sum to 300 gives 180 + 300 =
    // 480 as a direct content, but 630 as a tribute, where 90 already earns the 150.
    const int32_t s = rulerB.IsHaiguusha(n) || rulerB.IsOyako(n) ? 200 : 0;
    const int32_t g = rulerB.IsGikyoudai(n) ? 180 : 0;
    const int32_t max = p.nGet4ParamMax();
    const int32_t m = (barInclusive != 0 ? max >= 90 : max > 90) ? 150 : 0;
    return s + g + m + p.nGet4ParamSum();
}

// The technology record of number t; null when none.
const CTechnology* pcGetTechnology(int32_t t) {
    return cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
}

// The array has room for all cities because a single force may hold them all; only the count is
// kept.
int32_t nCityCount(EForce f) {
    ECity cities[CCity::kCityNum];
    return GatherForceManagingCity(f, cities);
}

// A tribute demanded of b, valued by its content (tk, t) within the share of b's sovereign district.
int32_t nMitsugiValue(const CForce& a, const CForce& b, const CPerson& rulerB, const CDistrict& d, EGaikouNaiyou tk,
                      int32_t t) {
    const int32_t level = a.nGetTechnologyLevel(kTechnologyMitsugi);
    // Level 2 of a's tribute technology is neutral: 10/10 of the value. Level 0 gives 8/10, so
    // 1005 becomes 804 before the percentage is taken. Each division drops its remainder, so the
    // order of the steps affects the result.
    const auto F = [level](int32_t x) { return (x * (level + 8) / 10) * P(kParamMitsugiRate) / 100; };
    switch (tk) {
    case GAIKOU_NAIYOU_GOLD:
        // A demand beyond the district's share counts only up to that share: with a share of 50
        // percent and 3000 gold, a demand of 2000 is valued as 1500.
        return F(FuncMin(t, d.nGetGold() * P(kParamMitsugiGold) / 100));
    case GAIKOU_NAIYOU_HYOUROU:
        // The cap compares quantities of food, so it comes before the conversion to value;
        // soldiers below follow the same order.
        return F(FuncMin(t, d.nGetFood() * P(kParamMitsugiFood) / 100) * P(kParamFoodValue) / 10);
    case GAIKOU_NAIYOU_MEIHIN: {
        const CItem* item = cGetItemElement()->pcGetItem(static_cast<EItem>(t));
        if (item == nullptr) {
            return 0;
        }
        // Rank counts linearly here, while a direct content squares it. The percentage is cut to a
        // whole number first: rank 5 at 50 percent leaves 2.
        return F((item->nGetRank() * P(kParamMitsugiItem) / 100) * P(kParamMitsugiItem2) * P(kParamItemValue));
    }
    case GAIKOU_NAIYOU_HORYO: {
        const CPerson* p = cGetPersonElement()->pcGetPerson(static_cast<EPerson>(t));
        if (p == nullptr) {
            return 0;
        }
        return F((nHoryoPoints(*p, rulerB, 1) * P(kParamMitsugiHoryo) / 100) * P(kParamHoryoValue));
    }
    case GAIKOU_NAIYOU_GIHOU: {
        const CTechnology* tech = pcGetTechnology(t);
        if (tech == nullptr) {
            return 0;
        }
        // Valued by the level after b's own base level, without the squaring and the raises of a
        // direct technology content.
        return F((b.nGetTechnologyLevelBase(tech->eGetIndex()) + 1) * P(kParamGihouValue) * P(kParamMitsugiGihou) /
                 100);
    }
    case GAIKOU_NAIYOU_HEIRYOKU:
        return F(FuncMin(t, d.CalcTotalAllSoldier(0) * P(kParamMitsugiSoldier) / 100) * P(kParamSoldierValue) / 10);
    default:
        return 0;
    }
}

}  // namespace

// Returns 0 when a force, its ruler or b's sovereign district is missing, and 1 when the kind is
// known but its number finds no record. The demand flag matters only for technologies and
// tributes.
int32_t CalcGaikouNaiyouHyoukaValue(EForce a, EForce b, EGaikouNaiyou kind, int32_t amount, EGaikouNaiyou tributeKind,
                                    int32_t tributeAmount, int32_t demand) {
    const CForce* forceA = pcValidForce(a);
    const CForce* forceB = pcValidForce(b);
    const CPerson* rulerA = pcGetRuler(forceA);
    const CPerson* rulerB = pcGetRuler(forceB);
    // The forces are used below without a check of their own, so this test relies on a missing
    // force yielding no ruler.
    if (rulerA == nullptr || rulerB == nullptr) {
        return 0;
    }
    // Required for every kind, although only the tribute case reads it: without this district even
    // a plain gold content is worth 0.
    const CDistrict* seat = cGetDistrictElement()->pcGetDistrict(forceB->eGetSovereignDistrict());
    if (seat == nullptr) {
        return 0;
    }
    switch (kind) {
    case GAIKOU_NAIYOU_GOLD:
        return amount;
    case GAIKOU_NAIYOU_HYOUROU:
        return amount * P(kParamFoodValue) / 10;
    case GAIKOU_NAIYOU_MEIHIN: {
        const CItem* item = cGetItemElement()->pcGetItem(static_cast<EItem>(amount));
        if (item == nullptr) {
            return 1;
        }
        const int32_t rank = item->nGetRank();
        // Squared, so an item of rank 4 is worth four times one of rank 2.
        return rank * rank * P(kParamItemValue);
    }
    case GAIKOU_NAIYOU_HORYO: {
        const CPerson* p = cGetPersonElement()->pcGetPerson(static_cast<EPerson>(amount));
        if (p == nullptr) {
            return 1;
        }
        return nHoryoPoints(*p, *rulerB, 0) * P(kParamHoryoValue);
    }
    case GAIKOU_NAIYOU_GIHOU: {
        const CTechnology* tech = pcGetTechnology(amount);
        if (tech == nullptr) {
            return 1;
        }
        // The receiver's next level, raised when the receiver is the more advanced force.
        const ETechnology t = tech->eGetIndex();
        // The sums over all technologies decide who is more advanced; equal sums raise nothing.
        const int32_t sumA = forceA->nCalcTechnologyLevelSum();
        const int32_t sumB = forceB->nCalcTechnologyLevelSum();
        int32_t level = 0;
        bool advanced = false;
        if (demand != 0) {
            // In a demand a receives the technology, otherwise b does.
            level = forceA->nGetTechnologyLevelBase(t) + 1;
            advanced = sumA > sumB;
        } else {
            level = forceB->nGetTechnologyLevelBase(t) + 1;
            advanced = sumB > sumA;
        }
        level += (advanced ? P(kParamGihouAdvanced) : 0) + (demand != 0 ? P(kParamGihouDemanded) : 0);
        // A level of 3 gives 9 / 2 + 1 = 5 times the factor. The added 1 keeps level 1 from being
        // worth nothing, as 1 / 2 is 0.
        return (level * level / 2 + 1) * P(kParamGihouValue);
    }
    case GAIKOU_NAIYOU_HEIRYOKU:
        return amount * P(kParamSoldierValue) / 10;
    case GAIKOU_NAIYOU_HISAKU:
        return 1;
    case GAIKOU_NAIYOU_DOUMEI:
    case GAIKOU_NAIYOU_DOUMEI_ENCHOU: {
        const int32_t d = nCityCount(b) - nCityCount(a);
        // Squaring loses the direction, so the sign is put back: the value rises when b has more
        // cities and falls when a has more. With base 1000 and factor 10, a difference of 3 gives
        // 1090 and -3 gives 910; -8 would give 360 and is held at half the base, 500.
        const int32_t sign = d < 0 ? -1 : 1;
        const int32_t base = P(kParamDoumeiBase);
        const int32_t v = FuncMax(base / 2, base + d * d * P(kParamDoumeiCityDiff) * sign);
        const int32_t q = kind == GAIKOU_NAIYOU_DOUMEI ? 100 : P(kParamDoumeiEnchou);
        return v * q / 100;
    }
    case GAIKOU_NAIYOU_YOUSEI:
        // The city only has to exist; which one it is does not change the value.
        return cGetCityElement()->pcGetCity(static_cast<ECity>(amount)) != nullptr ? P(kParamYouseiValue) : 1;
    case GAIKOU_NAIYOU_TEISEN:
    case GAIKOU_NAIYOU_TEISEN_ENCHOU: {
        const int32_t q = kind == GAIKOU_NAIYOU_TEISEN ? 100 : P(kParamTeisenEnchou);
        // The extension percentage scales the city part alone. With base 100, 20 per city, 4
        // cities and 50 percent, the value is 100 + 40 = 140.
        return P(kParamTeisenBase) + nCityCount(b) * P(kParamTeisenCity) * q / 100;
    }
    case GAIKOU_NAIYOU_NONE:
    case GAIKOU_NAIYOU_MITSUGIMONO:
        // The tribute kind and amount are read only past this point; an offer without a main
        // content is worth a flat 1.
        if (demand == 0) {
            return 1;
        }
        return nMitsugiValue(*forceA, *forceB, *rulerB, *seat, tributeKind, tributeAmount);
    default:
        return 1;
    }
}

int32_t CalcYoukyuuNaiyouHyoukaValue(EForce a, EForce b, EGaikouNaiyou kind, int32_t amount,
                                     EGaikouNaiyou tributeKind, int32_t tributeAmount) {
    return CalcGaikouNaiyouHyoukaValue(a, b, kind, amount, tributeKind, tributeAmount, 1);
}

int32_t CalcTeijiNaiyouHyoukaValue(EForce a, EForce b, EGaikouNaiyou kind, int32_t amount, EGaikouNaiyou tributeKind,
                                   int32_t tributeAmount) {
    return CalcGaikouNaiyouHyoukaValue(a, b, kind, amount, tributeKind, tributeAmount, 0);
}

// Expresses the surplus of the offer over the demand as a percentage held to -100..100; negative
// means the offer falls short. A missing force gives 0.
int32_t CalcKoushouHyoukachiSa(EForce a, EForce b, EGaikouNaiyou demandKind, int32_t demandValue, int32_t offerValue,
                               int32_t plain) {
    const CForce* forceA = pcValidForce(a);
    if (forceA == nullptr || pcValidForce(b) == nullptr) {
        return 0;
    }
    constexpr int64_t kScale = 1'000'000;
    const int64_t level = forceA->nGetTechnologyLevel(kTechnologyMitsugi);
    int64_t v = (static_cast<int64_t>(offerValue) * (level + 8) / 10) * P(kParamMitsugiRate) / 100;
    // An offer of -1 would make the divisor v + 1 zero.
    if (v == -1) {
        v = 1;
    }
    const int64_t y = demandValue;
    const int64_t d = v - y;
    const int64_t k = demandKind != GAIKOU_NAIYOU_NONE ? P(kParamSaDemand) : P(kParamSaNoDemand);
    int64_t r = (d * k * kScale / (v + 1)) / kScale;
    if (r > 0) {
        // The second step: the percentage counts only in whole hundreds.
        const int64_t rate = plain != 0 ? 100 : FuncMax(P(kParamSaSecondStep), 1);
        // At rate 100 q is 1 and the divisor stays v + 1, so a plain call repeats the first
        // result. With v 299, y 150 and k 100 that is 14900 / 300 = 49; at rate 200 the divisor is
        // 300 + 151 = 451 and the result 33. Below 100 q is 0, the divisor equals the surplus, and
        // the result is k itself.
        const int64_t q = rate / 100;
        int64_t w = (v + 1) - (y + 1) * (1 - q);
        if (w == 0) {
            w = 1;
        }
        r = (d * k * kScale / w) / kScale;
    }
    // Clamped while still 64 bits wide, so the narrowing cannot change the value.
    int32_t result = static_cast<int32_t>(FuncMinMax<int64_t>(-100, r, 100));
    // With nothing demanded the result is at least 1, even for an empty offer.
    if (demandKind == GAIKOU_NAIYOU_NONE && result < 1) {
        result = 1;
    }
    return result;
}

// Inverts only the kinds whose value is proportional to the amount; for all others the caller's
// amount stays as it was.
void CalcGaikouNaiyouHyoukaValueReverse(EForce, EForce, EGaikouNaiyou kind, int32_t& amount, EGaikouNaiyou, int32_t,
                                        int32_t, int32_t value) {
    switch (kind) {
    case GAIKOU_NAIYOU_GOLD:
        amount = value;
        break;
    case GAIKOU_NAIYOU_HYOUROU:
        if (const int32_t factor = P(kParamFoodValue); factor != 0) {
            // Rounds down, so the amount may be worth slightly less than asked: value 100 at
            // factor 3 gives 333, which is worth 99.
            amount = value * 10 / factor;
        }
        break;
    case GAIKOU_NAIYOU_HEIRYOKU:
        if (const int32_t factor = P(kParamSoldierValue); factor != 0) {
            amount = value * 10 / factor;
        }
        break;
    default:
        break;
    }
}

void CalcTeijiNaiyouHyoukaValueReverse(EForce a, EForce b, EGaikouNaiyou kind, int32_t& amount,
                                       EGaikouNaiyou tributeKind, int32_t, int32_t value) {
    CalcGaikouNaiyouHyoukaValueReverse(a, b, kind, amount, tributeKind, 0, 0, value);
}

// Finds by bisection the smallest offer value whose difference reaches the wanted one, which
// requires the difference not to fall as the offer grows. The result is a value, not an amount. If
// the wanted difference is out of reach the upper bound comes back, with no sign of failure.
void CalcKoushouHyoukachiSaReverse(EForce a, EForce b, EGaikouNaiyou demandKind, int32_t demandValue,
                                   EGaikouNaiyou offerKind, int32_t& offerValue, int32_t wanted) {
    // The search range of each offer kind, worked out in 64 bits and held to what an int32 value holds.
    int64_t hi = 0;
    switch (offerKind) {
    case GAIKOU_NAIYOU_GOLD:
        hi = 10'000'000;
        break;
    case GAIKOU_NAIYOU_HYOUROU:
        hi = static_cast<int64_t>(P(kParamFoodValue)) * 10'000'000 / 10;
        break;
    case GAIKOU_NAIYOU_MEIHIN:
        hi = static_cast<int64_t>(P(kParamItemValue)) * 10'000;
        break;
    case GAIKOU_NAIYOU_HORYO:
        // The prisoner bound takes the soldier factor; kept as the AI is tuned to it.
        hi = static_cast<int64_t>(P(kParamSoldierValue)) * 1330 / 10;
        break;
    case GAIKOU_NAIYOU_GIHOU:
        hi = static_cast<int64_t>(P(kParamGihouValue)) * 13;
        break;
    case GAIKOU_NAIYOU_HEIRYOKU:
        hi = static_cast<int64_t>(P(kParamSoldierValue)) * 999'999 / 10;
        break;
    case GAIKOU_NAIYOU_HISAKU:
        hi = static_cast<int64_t>(P(kParamHisakuBound)) * 60'000;
        break;
    default:
        offerValue = 0;
        return;
    }
    // A negative factor becomes an empty range, which yields 0 below.
    hi = FuncMinMax<int64_t>(0, hi, INT32_MAX);
    int64_t value = hi / 2;
    offerValue = static_cast<int32_t>(value);
    if (hi == 0) {
        return;
    }
    int64_t lo = 0;
    // The answer stays within lo..hi. With hi 10 and 7 the first sufficient value, the probes are
    // 5, 8, 7 and 6, and both ends meet at 7.
    do {
        const int32_t d = CalcKoushouHyoukachiSa(a, b, demandKind, demandValue, static_cast<int32_t>(value), 0);
        if (wanted > d) {
            // This value is known to be too small, so it is excluded; the other branch keeps its
            // value, which may be the answer.
            lo = value + 1;
        } else {
            hi = value;
        }
        value = (lo + hi) / 2;
    } while (lo < hi);
    offerValue = static_cast<int32_t>(value);
}

}  // namespace quorfunc
