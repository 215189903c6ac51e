// The goods dialog's rules: input unit, stocks, row values and the automatic tribute amount.
#include "strategy/diplomacy/gaikou_rules_busshi.h"

#include <algorithm>

#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_rules_wording.h"
#include "strategy/diplomacy/gaikou_shinshou.h"

namespace gaikou_rules_busshi {

// Works out the numbers and texts of the goods dialog from its parameter record and the amount
// under the slider. Both the row values and the automatic tribute first resolve the two districts
// to their forces, then put the amount in place of the term being edited while the other term
// keeps its recorded value. The row values go through the general proposal estimate, which asks
// quorfunc for the change of impression and the prospect; the prospect is then worded separately.
// Nothing is kept between calls.
constexpr int32_t kInputUnitStart = 100;
constexpr int32_t kInputUnitCeiling = 10'000'000;
constexpr int32_t kAutoShinshou = 100;

struct SBusshiParties {
    CForce* pA;  // the envoy district's force
    CForce* pB;  // the target district's force
};

// Either district missing gives two null forces, but one force alone can also be null when its own
// lookup fails, so callers test both.
SBusshiParties Parties(const SStrategyGaikouBusshiCmdParam& param) {
    const CDistrict* envoy = realm_lookup::pcValidDistrict(param.eEnvoyDistrict);
    const CDistrict* target = envoy != nullptr ? realm_lookup::pcValidDistrict(param.eTargetDistrict) : nullptr;
    if (target == nullptr) {
        return {};
    }
    return {realm_lookup::pcValidForce(envoy->eGetForce()), realm_lookup::pcValidForce(target->eGetForce())};
}

// In a demand the slider's amount replaces the recorded value. In a tribute the demand is the
// other term and stays as recorded.
int32_t nDemandValue(const SStrategyGaikouBusshiCmdParam& param, int32_t amount) {
    return param.bYoukyuu != 0 ? amount : param.nYoukyuuValue;
}

// The wish list counts only when the player receives the envoy.
EGaikouNaiyou* peWishKinds(const SStrategyGaikouBusshiCmdParam& p) { return p.eSide != 0 ? p.piKibouNaiyou : nullptr; }
int32_t* piWishValues(const SStrategyGaikouBusshiCmdParam& p) { return p.eSide != 0 ? p.piKibouValue : nullptr; }
// The count falls to 0 together with the two null pointers, so the three must be passed on as a
// set.
int32_t nWishCount(const SStrategyGaikouBusshiCmdParam& p) { return p.eSide != 0 ? p.nKibouCount : 0; }

}  // namespace gaikou_rules_busshi

int32_t nCalcBusshiInputUnit(int32_t nMax) {
    using namespace gaikou_rules_busshi;
    int32_t unit = kInputUnitStart;
    // The loop stops at the first power of ten above nMax, and a hundredth of it is the step: 99
    // gives 100 / 100 = 1, and 2,500 gives 10,000 / 100 = 100. The ceiling holds the step at
    // 100,000 and keeps the multiplication from overflowing.
    while (unit <= nMax && unit < kInputUnitCeiling) {
        unit *= 10;
    }
    return unit / 100;
}

// The city follows the ruler's present location, so the soldier stock changes when the ruler
// moves.
const CCity* pcGetGaikouRulerCity(const CForce* force) {
    const CPerson* ruler = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    return ruler != nullptr ? realm_lookup::pcBoundCity(ruler->eGetLocationCity()) : nullptr;
}

int32_t nGetGaikouRulerCitySoldier(const CForce* force) {
    const CCity* city = pcGetGaikouRulerCity(force);
    return city != nullptr ? city->nGetSoldier() : 0;
}

int32_t nGetBusshiStock(const CDistrict* district, int32_t busshiType) {
    if (district == nullptr) {
        return 0;
    }
    switch (busshiType) {
    case GAIKOU_BUSSHI_GOLD: return district->nGetGold();
    case GAIKOU_BUSSHI_FOOD: return district->nGetFood();
    // Soldiers are looked up through the district's force, so two districts of one force report
    // the same number.
    case GAIKOU_BUSSHI_SOLDIER: return nGetGaikouRulerCitySoldier(realm_lookup::pcValidForce(district->eGetForce()));
    default: return 0;
    }
}

int32_t nGetBusshiStockLimit(int32_t busshiType) {
    return busshiType == GAIKOU_BUSSHI_SOLDIER ? kGaikouStockLimitSoldier : kGaikouStockLimitGoods;
}

bool bCalcBusshiParamValues(const SStrategyGaikouBusshiCmdParam& param, int32_t amount, SBusshiParamValues& out) {
    using namespace gaikou_rules_busshi;
    const SBusshiParties parties = Parties(param);
    CPerson* envoy = realm_lookup::pcValidPerson(param.eEnvoy);
    if (parties.pA == nullptr || parties.pB == nullptr || envoy == nullptr) {
        return false;
    }
    const int32_t demandValue = nDemandValue(param, amount);
    // Mirror of the demand value: with a recorded demand of 1,000 and a tribute slider at 300, the
    // proposal weighed is 1,000 against 300.
    const int32_t tributeValue = param.bYoukyuu != 0 ? param.nTeijiValue : amount;
    const SGaikouProposalEstimate estimate = CalcGaikouProposalEstimate(
        {parties.pA, parties.pB, envoy, param.eSide, param.bYoukyuu, param.eYoukyuuNaiyou, demandValue,
         param.eTeijiNaiyou, tributeValue, param.eRefTeijiNaiyou, param.nRefTeijiValue, param.piKibouNaiyou,
         param.piKibouValue, param.nKibouCount});
    out.nShinshouNow = estimate.nShinshouNow;
    out.nShinshouAfter = estimate.nShinshouAfter;
    out.nMikomi = estimate.nMikomi;

    const CDistrict* envoyDistrict = realm_lookup::pcValidDistrict(param.eEnvoyDistrict);
    const CDistrict* targetDistrict = realm_lookup::pcValidDistrict(param.eTargetDistrict);
    // Positive when goods flow to the envoy's side. A demand of 500 takes a target stock of 2,000
    // to 1,500 and an envoy stock of 300 to 800; a tribute of 500 reverses both signs. No limit is
    // applied to the results here.
    const int32_t signedAmount = param.bYoukyuu != 0 ? amount : -amount;
    out.nTargetBefore = nGetBusshiStock(targetDistrict, param.eBusshiType);
    out.nTargetAfter = out.nTargetBefore - signedAmount;
    out.nEnvoyAfter = nGetBusshiStock(envoyDistrict, param.eBusshiType) + signedAmount;
    return true;
}

SGaikouProposalEstimate CalcGaikouProposalEstimate(const SGaikouProposal& p) {
    const EForce a = p.pA->eGetNumber();
    const EForce b = p.pB->eGetNumber();
    SGaikouProposalEstimate out{};
    // The impression shown is the counterpart's view of the player's force: B's of A on the
    // envoy's side, A's of B on the receiving side. The value after the proposal must be picked by
    // the same rule.
    out.nShinshouNow = p.eSide == 0 ? p.pB->nGetFriendship(a) : p.pA->nGetFriendship(b);
    int32_t friendshipA = 0;
    int32_t friendshipB = 0;
    int32_t cleared = 0;
    int32_t eloquence = 0;
    quorfunc::CalcShinshouHendou(p.pA, p.pB, p.pEnvoy, p.eYoukyuuNaiyou, p.nYoukyuuValue, p.eTeijiNaiyou,
                                 p.nTeijiValue, friendshipA, friendshipB, cleared, eloquence);
    out.nShinshouAfter = p.eSide != 0 ? friendshipA : friendshipB;
    // A demand is tested first, so it is weighed for refusal on either side; the side matters only
    // for a tribute.
    const ESeikouMikomiType type = p.bYoukyuu != 0 ? SEIKOU_MIKOMI_TYPE_REFUSAL
                                   : p.eSide != 0  ? SEIKOU_MIKOMI_TYPE_LIST
                                                   : SEIKOU_MIKOMI_TYPE_FULL;
    // The wish list counts only when the player receives the envoy.
    const bool wish = p.eSide != 0;
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    out.nMikomi = quorfunc::nCheckSeikouMikomi(type, p.pA, p.pB, p.pEnvoy, p.eYoukyuuNaiyou, p.eRefTeijiNaiyou,
                                               p.eTeijiNaiyou, p.nYoukyuuValue, p.nRefTeijiValue, p.nTeijiValue,
                                               wish ? p.piKibouNaiyou : nullptr, wish ? p.piKibouValue : nullptr,
                                               wish ? p.nKibouCount : 0, reason);
    return out;
}

const char* strGetGaikouChoiceMikomi(bool hasContent, int32_t bYoukyuu, EGaikouNaiyou youkyuuKind, int32_t side,
                                     int32_t mikomi) {
    if (!hasContent) {
        return kGaikouTextDash;
    }
    if (bYoukyuu != 0) {
        // Only -1 counts as refused; a prospect of 0 still reads as possible for a demand.
        return mikomi == -1 ? kGaikouTextNashi : kGaikouTextAri;
    }
    const int32_t wording = youkyuuKind != GAIKOU_NAIYOU_NONE && side != 1 ? kSeikouMikomiWordingGraded
                                                                           : kSeikouMikomiWordingPlain;
    return str::strGetSeikouMikomi(quorfunc::eGetSeikouMikomi(mikomi), wording);
}

const char* strGetBusshiMikomi(const SStrategyGaikouBusshiCmdParam& param, int32_t amount, int32_t mikomi) {
    return strGetGaikouChoiceMikomi(amount > 0, param.bYoukyuu, param.eYoukyuuNaiyou, param.eSide, mikomi);
}

bool bCalcBusshiAutoAmount(const SStrategyGaikouBusshiCmdParam& param, int32_t amount, int32_t& out) {
    using namespace gaikou_rules_busshi;
    if (param.bAutoTeiji == 0) {
        return false;
    }
    const SBusshiParties parties = Parties(param);
    if (parties.pA == nullptr || parties.pB == nullptr) {
        return false;
    }
    // Starting from nMax makes the maximum the result if the search leaves found unchanged.
    int32_t found = param.nMax;
    CalcShinshouHendouReverse(parties.pA, parties.pB, realm_lookup::pcValidPerson(param.eEnvoy), param.eYoukyuuNaiyou,
                              nDemandValue(param, amount), param.eTeijiNaiyou, found, peWishKinds(param),
                              piWishValues(param), nWishCount(param), kAutoShinshou, param.eSide == 0 ? 1 : 0);
    // The search result is capped again, so the slider is never set beyond the allowed maximum.
    out = std::min(found, param.nMax);
    return true;
}
