// City economy: the population term, base income, spending, the margin to grow, research time and cost
// of plans, and public-order recovery.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_economy.h"
#include "gamedata/realm/gunzei.h"

namespace city_economy {
int32_t nGetRecruitRate() {
    // The realm's stage sets the recruitment rate.
    switch (g_GameData.pGetGameBlock()->nGet<SGameBlock::kRealmStage>()) {
        case 1: return nAdjustParam(281);
        case 2: return nAdjustParam(282);
        case 3: return nAdjustParam(283);
        // Callers multiply by this rate and divide by 100, so 100 leaves their figure unchanged.
        default: return 100;
    }
}

// A force counts only if its record exists and its data is valid. Both tests sit here, so callers
// need only a null test.
const CForce* pcGetValidForce(const CCity& city) {
    const CForce* force = cGetForceElement()->pcGetForce(city.eGetForce());
    return force != nullptr && force->IsDataValid() ? force : nullptr;
}

void GetUpgradeBonus(const CCity& city, int32_t (&bonus)[3]) {
    // Zeroed before the lookup, so callers can add the bonuses without first asking whether the
    // city has a force.
    bonus[0] = bonus[1] = bonus[2] = 0;
    if (const CForce* force = pcGetValidForce(city)) {
        force->GetRevenueUpgradeBonus(bonus[0], bonus[1], bonus[2]);
    }
}

// Harvest and locusts are independent and can both apply: with parameter 285 at 50 and 284 at 30,
// a city with both keeps 50 - 30 + 100 = 120 percent.
int32_t nGetHarvestRate(const CCity& city, int32_t type) {
    constexpr int32_t kTechInagoGuard = 5;  // the technique that softens locusts
    if (type != PRODUCTION_TYPE_FOOD) {
        return 100;
    }
    const int32_t harvest = city.IsHousaku() ? nAdjustParam(285) : 0;
    int32_t locust = 0;
    if (city.IsInago()) {
        // The technique replaces the loss of parameter 284 with that of 839; it does not lift the
        // locusts themselves.
        locust = city.IsCityTechEnabled(static_cast<ECityTech>(kTechInagoGuard)) ? nAdjustParam(839) : nAdjustParam(284);
    }
    return harvest - locust + 100;
}

}  // namespace city_economy


namespace {
constexpr int32_t kTechJunsatsu = 8;     // the technique that adds to public-order recovery
constexpr int32_t kCityTypeKenkyuu = 3;  // the city type that shortens research
constexpr int32_t kFameMax = 9'999;
}  // namespace

// The divisor is handed out as parameter 289 holds it, so each caller must guard against 0 before
// dividing.
void CCity::CalcPopulationAdjustValue(int32_t& value, int32_t& divisor) const {
    value = nGetHouseSlotNum() * 10;
    divisor = nAdjustParam(289);
}

// With a population term of 200, a rate of 5, a city-type effect of 20 and a divisor of 10, the
// base is 5 * 200 * 120 / 10 / 100 = 120. Types other than gold and food keep a rate of 0 and so
// yield 0.
int32_t CCity::CalcBaseIncome(EProductionType type, int32_t evenWithoutDistrict) const {
    int32_t p = 0;
    int32_t d = 0;
    CalcPopulationAdjustValue(p, d);
    if (d == 0) {
        d = 1;
    }
    // A factor of 0 or 1: a city without a district yields nothing unless the caller asks for the
    // income regardless.
    const int32_t f = (evenWithoutDistrict == 0 && cGetDistrictElement()->pcGetDistrict(eGetDistrict()) == nullptr) ? 0 : 1;
    const CCityType* cityType = cGetCityTypeElement()->pcGetCityType(eGetCityType());
    int32_t v = 0;
    int32_t m = 100;
    if (type == PRODUCTION_TYPE_GOLD) {
        v = nAdjustParam(2);
        m = 100 + (cityType != nullptr ? cityType->nGetEffect(0) : 0);
    } else if (type == PRODUCTION_TYPE_FOOD) {
        v = nAdjustParam(3);
        m = 100 + (cityType != nullptr ? cityType->nGetEffect(1) : 0);
    }
    // Integer division cuts off fractions at each step, so the order matters: 16,500 / 7 / 100
    // gives 23, and a harvest rate of 150 then makes it 34, not 35.
    return ((v * p * m) / d / 100) * f * city_economy::nGetHarvestRate(*this, type) / 100;
}

int32_t CCity::CalcCityExpenditure(EProductionType type) const {
    if (type == PRODUCTION_TYPE_FOOD) {
        // The wounded eat as well as the fit soldiers.
        return nGetEatFoodOneMonth(nGetSoldier() + nGetWoundSoldier(), eGetForce(), 0, 0);
    }
    if (type != PRODUCTION_TYPE_GOLD) {
        return 0;
    }
    int32_t salaries = 0;
    // The list ends with a null pointer, which is what stops the loop.
    CPerson* const* serving = ppcGetStayerList(STAYERS_GENEKI);
    for (int32_t i = 0; serving[i] != nullptr; ++i) {
        // An officer on no pay adds nothing whoever he is: whether his force pays him (a kinship
        // test against the sovereign) is asked of the others alone.
        if (serving[i]->nGetHouroku() == 0) {
            continue;
        }
        int32_t salary = 0;
        serving[i]->bCalcHouroku(salary, 0);
        salaries += salary;
    }
    return salaries;
}

int32_t CCity::CalcMinimumRecruitablePopulation() const { return 50'000; }

// Gold and food are read from the district, soldiers from the city and fame from the force. The
// margin is not clamped, so a holding above its ceiling gives a negative result.
int32_t CCity::CalcMarginToGrow(EProductionType type) const {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    switch (type) {
        case PRODUCTION_TYPE_GOLD: return district != nullptr ? CDistrict::kGoldMax - district->nGetGold() : 0;
        case PRODUCTION_TYPE_FOOD: return district != nullptr ? CDistrict::kGoldMax - district->nGetFood() : 0;
        case PRODUCTION_TYPE_SOLDIER: return kSoldierMax - nGetSoldier();
        case PRODUCTION_TYPE_FAME: {
            const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
            return force != nullptr && force->IsDataValid() ? kFameMax - force->nGetFaith() : 0;
        }
        default: return 0;
    }
}

int32_t CCity::CalcBaseKenkyuuTurn(ETechnology tech) const {
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    int32_t turns = force != nullptr ? force->CalcKenkyuuTurn(tech) : 0;
    // Research that already takes one turn is not shortened further.
    if (eGetCityType() == kCityTypeKenkyuu && turns != 1) {
        turns -= nAdjustParam(373);
    }
    return turns;
}

// The cost is the same for each plan that exists; an unknown plan costs 0.
int32_t CCity::CalcCostToStudyHisaku(EHisaku hisaku) const {
    return cGetHisakuElement()->pcGetHisaku(hisaku) != nullptr ? 3 : 0;
}

// Levels 1 to 5 read parameters 902 to 906, and any other level falls back to 902. With a base of
// 10, power 50 and a divisor of 1,000, the city recovers 10 + 10 * 10 * 50 / 1,000 = 15, plus
// parameter 908 if the technique is enabled.
int32_t CCity::nCalcRecoverSecurity(int32_t level, int32_t power) const {
    const int32_t q = (level >= 1 && level <= 5) ? nAdjustParam(901 + level) : nAdjustParam(902);
    // The divisor is guarded like every other: a missing parameter must not divide by zero.
    const int32_t d = FuncMax(1, nAdjustParam(907));
    const int32_t t = IsCityTechEnabled(static_cast<ECityTech>(kTechJunsatsu)) ? nAdjustParam(908) : 0;
    return q + (q * q * power) / d + t;
}
