// What a foreign tribe asks for its services: the revision factors, the requested gold, the surcharge
// by friendship and the negotiator's discount.
#include "core/lowlib/int_math.h"
#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_seiji.h"

namespace foreigner_util {

namespace {

constexpr EHisaku kHisakuDiplomacy = static_cast<EHisaku>(7);  // the tribes ask their best price
constexpr ETechnology kTechNegotiation = static_cast<ETechnology>(16);
constexpr int32_t kPermille = 1000;

using realm_lookup::pcValidForce;

constexpr EGaikouPurpose kPurposeAttack = 8;
constexpr EGaikouPurpose kPurposeEvacuate = 9;
constexpr EGaikouPurpose kPurposeSoldier = 10;
constexpr EGaikouPurpose kPurposeFood = 11;

constexpr int32_t kParamSoldierPrice = 351;  // gold per ten soldiers
constexpr int32_t kParamFoodPrice = 717;     // gold per hundred food
constexpr int32_t kParamBreakupFirst = 647;
constexpr uint32_t kBreakupIndexMax = 12;
// The parameter of the class of v among the descending thresholds: first for v >= thresholds[0],
// first + 1 for v >= thresholds[1], ..., first + n for v below all of them.
template <int32_t N>
int32_t nByThreshold(int32_t v, const int32_t (&thresholds)[N], int32_t first) {
    int32_t i = 0;
    while (i < N && v < thresholds[i]) {
        ++i;
    }
    return nAdjustParam(first + i);
}

// The parameter of the class of a city count: smallest for fewer than 5 cities, one more for every
// further 5, up to smallest + 7 for 35 or more.
int32_t nByCityClass(int32_t cities, int32_t smallest) {
    static constexpr int32_t kThresholds[] = {35, 30, 25, 20, 15, 10, 5};
    constexpr int32_t kClasses = static_cast<int32_t>(sizeof(kThresholds) / sizeof(kThresholds[0]));
    int32_t i = 0;
    while (i < kClasses && cities < kThresholds[i]) {
        ++i;
    }
    return nAdjustParam(smallest + kClasses - i);
}

// friendship >= 60, 40, 20 and below: the parameters first .. first + 3.
int32_t nByFriendship(int32_t friendship, int32_t first) {
    static constexpr int32_t kThresholds[] = {60, 40, 20};
    return nByThreshold(friendship, kThresholds, first);
}

// politics >= 90, 80, 70 and below: the parameters first .. first + 3.
int32_t nByPolitics(int32_t politics, int32_t first) {
    static constexpr int32_t kThresholds[] = {90, 80, 70};
    return nByThreshold(politics, kThresholds, first);
}

}  // namespace

int32_t nGetSeijiRevision(int32_t v) { return nByPolitics(v, 718); }

int32_t nGetAffnityRevision(int32_t affinity) {
    return static_cast<uint32_t>(affinity) <= 4u ? nAdjustParam(722 + affinity) : kPermille;
}

int32_t nGetRequestPRevision(EForce f, int32_t v) {
    constexpr int32_t kBest = 734;
    const CForce* force = pcValidForce(f);
    if (force != nullptr && force->eGetHisakuActive() == kHisakuDiplomacy) {
        return nAdjustParam(kBest);
    }
    static constexpr int32_t kThresholds[] = {100, 80, 60, 40, 20};
    return nByThreshold(v, kThresholds, kBest);
}

int32_t nGetNegotiationRevision(EForce f) {
    // An empty force slot has no technology to negotiate with: no revision.
    const CForce* force = pcValidForce(f);
    if (force == nullptr) {
        return kPermille;
    }
    const int32_t level = force->nGetTechnologyLevel(kTechNegotiation);
    return nAdjustParam(1026 + (level >= 5 ? 5 : level <= 0 ? 0 : level));
}

int32_t nGetAttackRevision(int32_t cities) { return nByCityClass(cities, 741); }

int32_t nGetEvacuateRevision(int32_t cities) { return nByCityClass(cities, 810); }

int32_t nCalcRequestGold(EGaikouPurpose purpose, EForeignerForce ff, EPerson envoy, int32_t* supplied) {
    const CForeignerForce* foreignForce = pcBound(cGetForeignerForceElement()->pcGetForeignerForce(ff));
    const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(envoy));
    if (foreignForce == nullptr || person == nullptr) {
        return 0;
    }
    const EForce f = person->eGetForce();
    const CForce* force = pcValidForce(f);
    if (force == nullptr || pcBound(cGetDistrictElement()->pcGetDistrict(person->eGetDistrict())) == nullptr) {
        return 0;
    }
    // A foreign force without a tribe asks nothing (its tribe's friendship cannot be read).
    const CForeigner* tribe = pcBound(cGetForeignerElement()->pcGetForeigner(foreignForce->eGetForeigner()));
    if (tribe == nullptr) {
        return 0;
    }
    const int32_t a = nGetSeijiRevision(nGetGaikouSeiji(person));
    const int32_t b = nGetAffnityRevision(quorfunc::CalcAffinity(foreignForce->eGetSovereign(), force->eGetSovereign()));
    const int32_t c = nGetRequestPRevision(f, tribe->nGetFriendship(f));
    const int32_t d = nGetNegotiationRevision(f);

    int32_t base = 0;
    int32_t supply = 0;
    switch (purpose) {
        case kPurposeAttack:
            base = nGetAttackRevision(force->CalcTotalCityNum());
            break;
        case kPurposeEvacuate:
            base = nGetEvacuateRevision(force->CalcTotalCityNum());
            // Calling off a tribe hired by another force costs twice as much.
            if (tribe->IsMission() && foreignForce->eGetMissionClient() != f) {
                base *= 2;
            }
            break;
        case kPurposeSoldier:
            supply = nCalcSupplySoldier(ff, f);
            base = supply * nAdjustParam(kParamSoldierPrice) / 10;
            break;
        case kPurposeFood:
            supply = nCalcSupplyFood(ff, f);
            base = supply * nAdjustParam(kParamFoodPrice) / 100;
            break;
        default:
            return 0;
    }
    if (supplied != nullptr) {
        *supplied = supply;
    }
    uint32_t gold = static_cast<uint32_t>(base);
    for (const int32_t factor : {a, b, c, d}) {
        gold = uiMulDiv(gold, static_cast<uint32_t>(factor), kPermille);
    }
    return static_cast<int32_t>(gold);
}

int32_t nCalcFukkakeRequestGold(int32_t gold, EForeignerForce ff, EForce f) {
    const CForeigner* tribe = pcGetForeigner(ff);
    if (tribe == nullptr) {
        return 0;
    }
    return gold * nByFriendship(tribe->nGetFriendship(f), 756) / 100;
}

int32_t nCalcNegiriRequestGold(int32_t gold, const CPerson* negotiator) {
    return gold * nByPolitics(nGetGaikouSeiji(negotiator), 760) / kPermille;
}

int32_t nCalcForeignerGunzeiBreakupRate(int32_t index) {
    return static_cast<uint32_t>(index) <= kBreakupIndexMax ? nAdjustParam(kParamBreakupFirst + index) : 0;
}

}  // namespace foreigner_util
