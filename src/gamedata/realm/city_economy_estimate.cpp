// City economy: the state of an installed technique, the volunteer soldiers a city gains and the
// deemed incomes the planners work with.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_economy.h"
#include "gamedata/realm/house.h"


namespace {
constexpr int32_t kCityTechSlots = 12;
constexpr int32_t kTechGiyuuhei = 14;         // the technology that brings volunteers
constexpr int32_t kTechGiyuuhei2 = 21;
}  // namespace

ECityTechStatus CCity::eGetCityTechStatus(int32_t slot) const {
    const CCityTechEntity* entity = cGetCityTechEntityElement()->pcGetCityTechEntity(
        static_cast<ECityTechEntity>(eGetNumber() * kCityTechSlots + slot));
    if (entity == nullptr || static_cast<uint32_t>(slot) >= static_cast<uint32_t>(kCityTechSlots)) {
        return CITY_TECH_STATUS_NONE;
    }
    const ECityTech tech = entity->eGetCityTech();
    if (tech >= CCityTech::kCityTechNum || !IsEnoughHouseForCityTech(tech)) {
        return CITY_TECH_STATUS_DISABLED;
    }
    if (IsCityTechEnabled(tech)) {
        return CITY_TECH_STATUS_ENABLED;
    }
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    if (force != nullptr && force->IsDataValid() &&
        force->bHisakuTarget(static_cast<EHisaku>(CHisaku::kHisakuCityTechBlock))) {
        return CITY_TECH_STATUS_BLOCKED;
    }
    return CITY_TECH_STATUS_DISABLED;
}

int32_t CCity::nCalcGiyuuheiShuunyuu() const {
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    if (force == nullptr || !force->IsDataValid() || force->nGetTechnologyLevel(kTechGiyuuhei) < 1) {
        return 0;
    }
    const int32_t fame = force->CalcMeisei();
    const int32_t t14 = force->nGetTechnologyLevel(kTechGiyuuhei);
    const int32_t t21 = force->nGetTechnologyLevel(kTechGiyuuhei2);
    const int32_t x = (((fame * nAdjustParam(328)) / 100 * (t14 * 5 + 5)) / 20 * 3 + (fame * t21 * nAdjustParam(641)) / 100) *
                      nAdjustParam(402) / 100 * city_economy::nGetRecruitRate();
    const int32_t k = FuncMin(force->CalcTotalCityNum(), nAdjustParam(403));
    // A negative parameter 403 must not divide by zero.
    return (x / 100) / FuncMax(k + 1, 1);
}

namespace {

constexpr int32_t kHouseLevelMax = 5;

// The base level of technology t of the city's force; 0 without a force.
int32_t nForceTechBase(const CCity& city, int32_t t) {
    const CForce* force = city_economy::pcGetValidForce(city);
    return force != nullptr && t >= 0 && t < CForce::kTechnologyNum ? force->nGetTechnologyLevelBase(t) : 0;
}

// What the three planning estimates share: the population term, the houses of the estimate's kind
// counted by effective level, and the slots in use against the officers who can work them.
struct SEstimateBase {
    int32_t nPopulation = 0;  // P
    int32_t nDivisor = 1;     // D, at least 1
    int32_t anLevelCount[kHouseLevelMax + 1] = {};  // c[1..5]
    int32_t nTotal = 0;       // C
    int32_t nUsed = 0;        // n: slots holding a house, those being built included
    int32_t nManned = 0;      // m: min(n, serving officers)

    // Σ(w·c) over the five levels.
    int32_t nWeighted(int32_t w) const {
        int32_t sum = 0;
        for (int32_t level = 1; level <= kHouseLevelMax; ++level) {
            sum += w * anLevelCount[level];
        }
        return sum;
    }
    // (Σ(w·c) × (e + 100) × m) / 100 / max(n, 1): the houses' share, spread over the slots in use.
    int32_t nHouseTerm(int32_t w, int32_t effect) const {
        return nWeighted(w) * (effect + 100) * nManned / 100 / FuncMax(nUsed, 1);
    }
};

SEstimateBase MakeEstimateBase(const CCity& city, int32_t kind) {
    SEstimateBase base;
    city.CalcPopulationAdjustValue(base.nPopulation, base.nDivisor);
    base.nDivisor = FuncMax(base.nDivisor, 1);
    for (int32_t k = 0; const CHouse* house = city.pcGetHouseSlot(k); ++k) {
        if (house->IsAkichi()) {
            continue;
        }
        ++base.nUsed;
        const int32_t level = house->nGetLevel();
        if (house->eGetKind() == kind && level >= 1 && level <= kHouseLevelMax) {
            ++base.anLevelCount[level];
            ++base.nTotal;
        }
    }
    base.nManned = FuncMin(base.nUsed, city.nGetStayerNum(CCity::STAYERS_GENEKI));
    return base;
}

}  // namespace

int32_t CCity::nCalcMinashiKinShuunyuu() const {
    const CCityType* type = cGetCityTypeElement()->pcGetCityType(eGetCityType());
    if (type == nullptr) {
        return 0;
    }
    const SEstimateBase b = MakeEstimateBase(*this, 0);
    int32_t bonus[3];
    city_economy::GetUpgradeBonus(*this, bonus);
    const int32_t e = type->nGetEffect(0);
    return (nAdjustParam(2) * b.nPopulation * (e + 100)) / b.nDivisor / 100 + b.nHouseTerm(nAdjustParam(73), e) +
           b.nTotal * (nForceTechBase(*this, 15) * nAdjustParam(326) + bonus[0]);
}

int32_t CCity::nCalcMinashiHyourouShuunyuu() const {
    const CCityType* type = cGetCityTypeElement()->pcGetCityType(eGetCityType());
    if (type == nullptr) {
        return 0;
    }
    const SEstimateBase b = MakeEstimateBase(*this, 1);
    int32_t bonus[3];
    city_economy::GetUpgradeBonus(*this, bonus);
    const int32_t e = type->nGetEffect(1);
    const int32_t w = nAdjustParam(74);
    return (nAdjustParam(3) * b.nPopulation * (e + 100)) / b.nDivisor / 100 + b.nHouseTerm(w, e) +
           b.nTotal * (nForceTechBase(*this, 15) * nAdjustParam(326) + bonus[1]) +
           (b.nWeighted(w + bonus[1]) * nForceTechBase(*this, 20) * nAdjustParam(338)) / 100;
}

int32_t CCity::nCalcMinashiBoheiryou() const {
    const CCityType* type = cGetCityTypeElement()->pcGetCityType(eGetCityType());
    if (type == nullptr) {
        return 0;
    }
    const SEstimateBase b = MakeEstimateBase(*this, 2);
    int32_t bonus[3];
    city_economy::GetUpgradeBonus(*this, bonus);
    // The soldier estimate reads the same city-type effect as the food estimate.
    const int32_t e = type->nGetEffect(1);
    const int32_t w = nAdjustParam(75);
    return nCalcGiyuuheiShuunyuu() / 3 + b.nHouseTerm(w, e) + b.nTotal * bonus[2] +
           ((b.nWeighted(w + bonus[2]) * nForceTechBase(*this, 18) * nAdjustParam(338)) / 100) *
               city_economy::nGetRecruitRate() / 100;
}
