// The secret plans' effects at the start of a force's turn: the turn card, the yields of plans 2, 5
// and 9, and the recovery of plan points.
#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_economy.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/turn/hisaku_effect.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidPerson;

constexpr int32_t kHisakuPlanTake = 2;     // a share of the target force's facility output
constexpr int32_t kHisakuPlanHouroku = 5;  // food from the officers' pay
constexpr int32_t kHisakuPlanGrant = 9;    // a grant that grows with fame

constexpr int32_t kParamTakeShare = 62;
constexpr int32_t kParamHourokuShare = 627;
constexpr int32_t kParamGrantGold = 55;
constexpr int32_t kParamGrantFood = 56;
constexpr int32_t kParamGrantSoldier = 57;
constexpr int32_t kParamGrantBoost = 58;
constexpr int32_t kParamGrantBasis = 59;
constexpr int32_t kParamGrantTech = 60;
constexpr int32_t kParamGrantFameDivisor = 61;
constexpr int32_t kGrantTechnology = 21;
constexpr int32_t kGrantFameKnee = 5000;            // fame above this counts a tenth
constexpr int32_t kGrantRandMax = 50;

constexpr int32_t kSeTurnCard = 30;
constexpr int32_t kSeTurnCardSecond = 21;
constexpr uint32_t kMsgTurnCard = 10103;
constexpr uint32_t kMsgTurnCardSecond = 10104;
constexpr uint32_t kMsgHisakuTake = 10107;
constexpr uint32_t kMsgHisakuHouroku = 10108;
constexpr uint32_t kMsgHisakuGrant = 10109;

void PlayHisakuSE(int32_t id) {
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

// The table's handles of what a const force names, for the records the yields change.
CForce* pcHisakuForce(const CForce& force) { return cGetForceElement()->pcGetForce(force.eGetNumber()); }
const CHisaku* pcHisakuPlan(EHisaku plan) { return pcBound(cGetHisakuElement()->pcGetHisaku(plan)); }
CDistrict* pcSovereignSeat(const CForce& force) { return pcBound(cGetDistrictElement()->pcGetDistrict(force.eGetSovereignDistrict())); }

// Where the yields of a force go: its sovereign's district and the city he stays in; false when the
// sovereign, his district or his city is missing.
struct SHisakuDestination {
    CPerson* pSovereign = nullptr;
    CDistrict* pDistrict = nullptr;
    CCity* pCity = nullptr;
};
bool bHisakuDestination(const CForce& force, SHisakuDestination& to) {
    to.pSovereign = pcValidPerson(force.eGetSovereign());
    to.pDistrict = to.pSovereign != nullptr ? pcValidDistrict(to.pSovereign->eGetDistrict()) : nullptr;
    to.pCity = to.pSovereign != nullptr ? to.pSovereign->pGetLocationCity() : nullptr;
    return to.pDistrict != nullptr && to.pCity != nullptr;
}

void AddDistrictGold(CDistrict& district, int32_t gold) { district.SetGold(std::min(CDistrict::kGoldMax, district.nGetGold() + gold)); }
void AddDistrictFood(CDistrict& district, int32_t food) { district.SetFood(std::min(CDistrict::kGoldMax, district.nGetFood() + food)); }
void AddCitySoldier(CCity& city, int32_t soldiers) { city.SetSoldier(std::min(CCity::kSoldierMax, city.nGetSoldier() + soldiers)); }

// Plan 2: a share of what the target force's facilities make, city by city. The narration names what
// was credited: a city whose share could not be delivered adds nothing to the totals.
void ReflectHisakuTake(const CForce& force, EHisaku plan) {
    const EForce target = force.eGetHisakuTargetForce();
    const int32_t share = nAdjustParam(kParamTakeShare);
    SHisakuDestination to;
    const bool deliverable = bHisakuDestination(force, to);
    int32_t totals[3] = {};
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city == nullptr || city->eGetForce() != target || target == -1) {
            continue;
        }
        int32_t sums[3] = {};
        const int32_t slots = std::min(city->nGetHouseSlotNum(), CHouse::kHousePerCity);
        for (int32_t s = 0; s < slots; ++s) {
            const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(static_cast<EHouse>(c * CHouse::kHousePerCity + s)));
            const int32_t kind = house != nullptr ? house->eGetKind() : -1;
            if (kind < 0 || kind > 2) {
                continue;
            }
            int32_t amount = 0;
            house->bCalcHisakuEffect(plan, amount, force.eGetNumber());
            sums[kind] += amount;
        }
        if (!deliverable) {
            continue;
        }
        const int32_t gold = sums[0] * share / 100;
        const int32_t food = sums[1] * share / 100;
        const int32_t soldiers = sums[2] * share / 100;
        AddDistrictGold(*to.pDistrict, gold);
        AddDistrictFood(*to.pDistrict, food);
        AddCitySoldier(*to.pCity, soldiers);
        totals[0] += gold;
        totals[1] += food;
        totals[2] += soldiers;
    }
    if (!force.IsPlayers()) {
        return;
    }
    const CForce* targetForce = cGetForceElement()->pcGetForce(target);
    CMsgArgs args(kMsgHisakuTake);
    args.SetBase(0, targetForce != nullptr ? pcValidPerson(targetForce->eGetSovereign()) : nullptr);
    args.SetBase(0, pcSovereignSeat(force));
    args.SetBase(0, pcHisakuPlan(plan));
    args.SetNum(0, totals[0]);
    args.SetNum(1, totals[1]);
    args.SetNum(2, totals[2]);
    Narration(CreateMessage(args), nullptr, 1, 0);
}

// Plan 5: a share of the pay of every serving officer below kSearchPersonNum goes to his district's
// food.
void ReflectHisakuHouroku(const CForce& force, EHisaku plan) {
    const int32_t share = nAdjustParam(kParamHourokuShare);
    int32_t total = 0;
    for (int32_t p = 0; p < CPerson::kSearchPersonNum; ++p) {
        const CPerson* person = pcValidPerson(static_cast<EPerson>(p));
        if (person == nullptr || person->eGetForce() != force.eGetNumber() || !person->IsGeneki()) {
            continue;
        }
        int32_t pay = 0;
        person->bCalcHouroku(pay, 1);
        CDistrict* district = pcValidDistrict(person->eGetDistrict());
        if (district == nullptr) {
            continue;
        }
        const int32_t food = pay * share / 100;
        AddDistrictFood(*district, food);
        total += food;
    }
    if (!force.IsPlayers()) {
        return;
    }
    CMsgArgs args(kMsgHisakuHouroku);
    args.SetBase(0, &force);
    args.SetBase(0, pcHisakuPlan(plan));
    args.SetNum(0, total);
    Narration(CreateMessage(args), nullptr, 1, 0);
}

// Plan 9's working value of the fame: fame up to 5,000, a tenth (at least 1) of the rest above it.
int32_t nGrantFame(int32_t fame) {
    return fame <= kGrantFameKnee ? fame : kGrantFameKnee + std::max(1, (fame - kGrantFameKnee) / 10);
}

// Plan 9: gold, food and soldiers that grow with the force's fame.
void ReflectHisakuGrant(const CForce& force, EHisaku plan) {
    SHisakuDestination to;
    if (!bHisakuDestination(force, to)) {
        return;
    }
    const int32_t v = nGrantFame(force.CalcMeisei());
    const int32_t divisor = nAdjustParam(kParamGrantFameDivisor);
    const int32_t basis = nAdjustParam(force.IsHisakuBoost() ? kParamGrantBoost : kParamGrantBasis) +
                          force.nGetTechnologyLevel(kGrantTechnology) * nAdjustParam(kParamGrantTech) +
                          v / (divisor != 0 ? divisor : 1);
    const int32_t soldierRate = city_economy::nGetRecruitRate();
    const int32_t gold = (nAdjustParam(kParamGrantGold) + v / 2) * basis / 100 + v / 5 +
                         quorfunc::RandI(kGrantRandMax, to.pDistrict->eGetNumber(), 0, 0, 0);
    const int32_t food = (nAdjustParam(kParamGrantFood) + v / 2) * basis / 100 + v / 5 +
                         quorfunc::RandI(kGrantRandMax, to.pSovereign->eGetNumber(), 0, 0, 0);
    const int32_t soldiers = ((nAdjustParam(kParamGrantSoldier) + v / 2) * basis / 100 + v / 5) * soldierRate / 100 +
                             quorfunc::RandI(kGrantRandMax, to.pCity->eGetNumber(), 0, 0, 0);
    AddDistrictGold(*to.pDistrict, gold);
    AddDistrictFood(*to.pDistrict, food);
    AddCitySoldier(*to.pCity, soldiers);
    if (!force.IsPlayers()) {
        return;
    }
    CMsgArgs args(kMsgHisakuGrant);
    args.SetBase(0, pcSovereignSeat(force));
    args.SetBase(0, pcHisakuPlan(plan));
    args.SetNum(0, gold);
    args.SetNum(1, food);
    args.SetNum(2, soldiers);
    Narration(CreateMessage(args), nullptr, 1, 0);
}

}  // namespace

void ShowTurnBeginningCard(ECity city) {
    const CCity* handle = pcBound(cGetCityElement()->pcGetCity(city));
    if (handle == nullptr) {
        return;
    }
    CForce* force = pcBound(cGetForceElement()->pcGetForce(handle->eGetForce()));
    PlayHisakuSE(kSeTurnCard);
    CMsgArgs first(kMsgTurnCard);
    first.SetBase(0, force);
    Narration(CreateMessage(first), nullptr, 1, 0);
    if (force == nullptr || force->nGetTurnCard() == 0) {
        return;
    }
    PlayHisakuSE(kSeTurnCardSecond);
    CMsgArgs second(kMsgTurnCardSecond);
    second.SetBase(0, force);
    Narration(CreateMessage(second), nullptr, 1, 0);
    force->SetTurnCard(0);
}

void ReflectHisakuEffect(const CForce* force) {
    if (force == nullptr) {
        return;
    }
    const EHisaku plan = force->eGetHisakuActive();
    switch (plan) {
    case kHisakuPlanTake:
        ReflectHisakuTake(*force, plan);
        break;
    case kHisakuPlanHouroku:
        ReflectHisakuHouroku(*force, plan);
        break;
    case kHisakuPlanGrant:
        ReflectHisakuGrant(*force, plan);
        break;
    default:
        break;
    }
}

void SpecifyHisakuEffect(const CForce* /*force*/, CTacMainBase*& /*screen*/) {
    // The plans aimed at the force and its districts are looked at, but nothing is kept or changed.
}

void RecoveryHisakuPoint(const CForce* force) {
    if (force == nullptr || pcBound(cGetForceElement()->pcGetForce(force->eGetNumber())) == nullptr || !force->IsDataValid()) {
        return;
    }
    CForce* writable = pcHisakuForce(*force);
    writable->SetHisakuPoint(force->nGetHisakuPoint() + CForce::nGetRecoveryHisakuPoint(force->GetKeiryakufuLvSum()));
}
