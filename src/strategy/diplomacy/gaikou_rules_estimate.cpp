// The negotiation dialog's estimates.
#include "strategy/diplomacy/gaikou_rules_estimate.h"

#include <array>
#include <cstddef>

#include "gamedata/realm/force.h"
#include "rules/quorfunc_gaikou_terms.h"
#include "strategy/diplomacy/gaikou_naiyou.h"
#include "strategy/diplomacy/gaikou_rules_wording.h"

namespace gaikou_rules_estimate {

// Answers whether a content could be agreed, and turns that answer, a success rate and a
// friendship value into what the dialog displays. bCheckSimpleMikomi sends a button to one rule
// query or to a helper that gathers candidates and looks for a usable one;
// bCheckGaikouSimpleMikomiOnPage settles which force is a and which is b. eCalcShinshouMikomi
// takes the quick test's result as a flag, so that test has to run first. No state is kept between
// calls, and a rate of -1 marks a certain refusal throughout.
constexpr int32_t kTechnologyNum = 22;
constexpr int32_t kHoryoRoom = 1500;
constexpr int32_t kColourFull = 2;
constexpr int32_t kColourNormal = 0;
constexpr int32_t kShinshouFull = 100;

// Stops at the first gathered city that HanteiYousei accepts; with no candidate city the answer is
// false. The reason is only there to satisfy the call and is dropped.
bool bAnyYousei(EForce a, EForce b) {
    std::array<ECity, 40> cities{};
    const int32_t n = quorfunc::GatherCityEngunShutsugeki(a, b, cities.data());
    // The count comes from the gatherer, so the second bound keeps the reads inside the 40
    // entries.
    for (int32_t i = 0; i < n && i < 40; ++i) {
        EGaikouDenyReason reason = GAIKOU_DENY_NONE;
        if (quorfunc::HanteiYousei(a, b, cities[static_cast<uint32_t>(i)], reason) != 0) {
            return true;
        }
    }
    return false;
}

// Whether the first n of a and the first m of b share an entry.
template <typename T, size_t N, size_t M>
bool bAnyShared(const std::array<T, N>& a, int32_t n, const std::array<T, M>& b, int32_t m) {
    // Both counts are clipped to their array's capacity, and a count of zero or less finds
    // nothing. The lists need no sorting: {4, 9} and {9, 2} match at i = 1, j = 0.
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(N); ++i) {
        for (int32_t j = 0; j < m && j < static_cast<int32_t>(M); ++j) {
            if (a[static_cast<uint32_t>(i)] == b[static_cast<uint32_t>(j)]) {
                return true;
            }
        }
    }
    return false;
}

// An item counts only if it is in both lists: b owns it and the gatherer of agreeable items names
// it.
bool bAnyItem(CForce* b) {
    std::array<EItem, quorfunc::kForceItemMax> owned{};
    std::array<EItem, quorfunc::kGaikouItemRoom> given{};
    const int32_t n = quorfunc::GatherForceItem(b->eGetNumber(), owned.data());
    const int32_t m = quorfunc::GatherGaikouShoudakuItem(b, given.data(), 0);
    return bAnyShared(owned, n, given, m);
}

// Works like bAnyItem, but both lists depend on the pair, so swapping a and b asks a different
// question.
bool bAnyHoryo(CForce* a, CForce* b) {
    std::array<EPerson, kHoryoRoom> held{};
    std::array<EPerson, quorfunc::kGaikouHoryoRoom> given{};
    const int32_t n = b->GatherHoryo(held.data(), a->eGetNumber());
    const int32_t m = quorfunc::GatherGaikouShoudakuHoryo(a, b, given.data(), 0);
    return bAnyShared(held, n, given, m);
}

// A gathered technology counts only while b is strictly ahead: level 3 against 2 passes, 3 against
// 3 does not.
bool bAnyTechnology(CForce* a, CForce* b) {
    std::array<ETechnology, quorfunc::kGaikouTechnologyRoom> given{};
    const int32_t m = quorfunc::GatherGaikouShoudakuTechnology(a, b, given.data(), 0, static_cast<ETechnology>(-1));
    for (int32_t j = 0; j < m; ++j) {
        const int32_t t = given[static_cast<uint32_t>(j)];
        // The range test must stay in front, since t goes straight into both level lookups; -1 or
        // 22 is skipped.
        if (t >= 0 && t < kTechnologyNum && b->nGetTechnologyLevel(t) > a->nGetTechnologyLevel(t)) {
            return true;
        }
    }
    return false;
}

}  // namespace gaikou_rules_estimate

// The order of the forces matters: the item, prisoner and technology helpers search what b has to
// give.
bool bCheckSimpleMikomi(E_MARKERBTN button, CForce* a, CForce* b) {
    using namespace gaikou_rules_estimate;
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const EForce na = a->eGetNumber();
    const EForce nb = b->eGetNumber();
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    switch (button) {
    case MARKERBTN_YOUKYUU_MITSUGIMONO: return true;
    // For alliance and truce the last argument alone separates a new agreement (0) from an
    // extension (1).
    case MARKERBTN_YOUKYUU_DOUMEI: return quorfunc::HanteiDoumei(na, nb, reason, 0) != 0;
    case MARKERBTN_YOUKYUU_DOUMEIENCHOU: return quorfunc::HanteiDoumei(na, nb, reason, 1) != 0;
    case MARKERBTN_YOUKYUU_TEISEN: return quorfunc::HanteiTeisen(na, nb, reason, 0) != 0;
    case MARKERBTN_YOUKYUU_TEISENENCHOU: return quorfunc::HanteiTeisen(na, nb, reason, 1) != 0;
    case MARKERBTN_YOUKYUU_YOUSEI: return bAnyYousei(na, nb);
    case MARKERBTN_YOUKYUU_GOLD:
    // Demand and tribute buttons can share a case because the caller has already expressed the
    // direction through the order of a and b.
    case MARKERBTN_TEIJI_GOLD: return quorfunc::CalcGaikouShoudakuGold(a, b) > 0;
    case MARKERBTN_YOUKYUU_FOOD:
    case MARKERBTN_TEIJI_FOOD: return quorfunc::CalcGaikouShoudakuFood(a, b) > 0;
    case MARKERBTN_YOUKYUU_SOLDIER:
    case MARKERBTN_TEIJI_SOLDIER: return quorfunc::CalcGaikouShoudakuSoldier(a, b) > 0;
    case MARKERBTN_YOUKYUU_ITEM:
    case MARKERBTN_TEIJI_ITEM: return bAnyItem(b);
    case MARKERBTN_YOUKYUU_HORYO:
    case MARKERBTN_TEIJI_HORYO: return bAnyHoryo(a, b);
    case MARKERBTN_YOUKYUU_TECH:
    case MARKERBTN_TEIJI_TECH: return bAnyTechnology(a, b);
    case MARKERBTN_YOUKYUU_KANKOKU: return quorfunc::HanteiKankoku(na, nb, reason) != 0;
    // MARKERBTN_TEIJI_NONE has no case of its own and fails here together with values outside the
    // enum.
    default: return false;
    }
}

bool bCheckGaikouSimpleMikomiOnPage(E_MARKERBTN button, int32_t page, CForce* envoyForce, CForce* target) {
    constexpr int32_t kPageYoukyuuDetail = 4;
    // Page 5 falls under the second form, so a gold tribute is computed with the target as a and
    // the envoy's force as b.
    return page == kPageYoukyuuDetail ? bCheckSimpleMikomi(button, envoyForce, target)
                                      : bCheckSimpleMikomi(button, target, envoyForce);
}

E_SHINSHOU_MIKOMI eCalcShinshouMikomi(E_MARKERBTN button, bool quickTestPasses, int32_t impression, int32_t& need) {
    // The tribute button needs what its kind needs; the tribute demand, surrender advice and "none"
    // need nothing.
    need = nGetHitsuyouShinshou(eGetMarkerButtonNaiyou(button));
    // -1 must be caught before the comparison below, where an impression of 0 would count as
    // having reached it.
    if (need == -1) {
        return quickTestPasses ? SHINSHOU_MIKOMI_NO_NEED : SHINSHOU_MIKOMI_NONE;
    }
    if (!quickTestPasses) {
        return SHINSHOU_MIKOMI_NONE;
    }
    // Reaching the need exactly is enough: with a need of 60, an impression of 60 is REACHED and
    // 59 is BELOW.
    return impression < need ? SHINSHOU_MIKOMI_BELOW : SHINSHOU_MIKOMI_REACHED;
}

const char* strGetGaikouMainMikomi(EGaikouNaiyou demandKind, int32_t rate, int32_t friendship) {
    if (demandKind == GAIKOU_NAIYOU_MITSUGIMONO) {
        return "";
    }
    // For a kind without a need the lookup gives -1, which no friendship of 0 or more falls below,
    // so the rate alone decides.
    return rate == -1 || friendship < nGetHitsuyouShinshou(demandKind) ? kGaikouTextNashi : kGaikouTextAri;
}

int32_t nGetGaikouMikomiWording(E_GAIKOUSIDE side, EGaikouNaiyou demandKind) {
    return side == GAIKOUSIDE_UKEIRE || demandKind == GAIKOU_NAIYOU_NONE ? kSeikouMikomiWordingPlain
                                                                         : kSeikouMikomiWordingGraded;
}

int32_t nCalcGaikouWarningKind(int32_t page, int32_t rate, int32_t friendship, EGaikouNaiyou demandKind) {
    if (page != 0) {
        return 0;
    }
    // The refusal is tested first and hides a low friendship: rate -1 with friendship 10 against a
    // need of 50 gives 1, not 2.
    if (rate == -1) {
        return 1;
    }
    return friendship < nGetHitsuyouShinshou(demandKind) ? 2 : 0;
}

EGaikouShinshouRowForm eGetGaikouShinshouRowForm(int32_t page, EGaikouNaiyou demandKind, int32_t rate) {
    // Must precede the rate test, or page 3 without a demand would show a dash whenever the rate
    // is 0 or -1.
    if (page == 3 && demandKind == GAIKOU_NAIYOU_NONE) {
        return GAIKOU_SHINSHOU_ROW_CURRENT_ONLY;
    }
    return rate == -1 || rate == 0 ? GAIKOU_SHINSHOU_ROW_DASH : GAIKOU_SHINSHOU_ROW_EXPECTED;
}

int32_t nGetGaikouShinshouColour(int32_t expected) {
    using namespace gaikou_rules_estimate;
    return expected == kShinshouFull ? kColourFull : kColourNormal;
}
