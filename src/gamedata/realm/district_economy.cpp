// Districts: the sums of the managed cities' income and cost figures and the gold shortage estimates
// the AI plans money with.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/district_sum.h"

namespace {

int32_t nParam(int32_t id) { return nGetAdjustParam(static_cast<EAdjustParam>(id)); }
int32_t nAtLeastOne(int32_t v) { return v < 1 ? 1 : v; }

// Houses of kind whose level (1..4) is rising: being built (status 0) or being extended (a running
// extension counter); per city the sum of inc[level], scaled by the city type's effect for type.
// False when a city's type is missing.
bool bSumRisingHouses(const CDistrict& district, EHouseDesignKind kind, EProductionType type, const int32_t (&inc)[5],
                      int32_t& sum, int32_t* buildingOffices) {
    sum = 0;
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        const CCity* city = district.pcGetManagingCity(i);
        if (city == nullptr) {
            continue;
        }
        const CCityType* cityType = cGetCityTypeElement()->pcGetCityType(city->eGetCityType());
        if (cityType == nullptr) {
            return false;
        }
        int32_t u = 0;
        for (int32_t k = 0; k < city->nGetHouseSlotNum() && k < CHouse::kHousePerCity; ++k) {
            const CHouse* house =
                cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city->eGetNumber() * CHouse::kHousePerCity + k));
            if (house == nullptr || house->pGetDesign() == nullptr) {
                continue;
            }
            const bool building = house->nGetStatus() == HOUSE_STATUS_BUILDING;
            if (buildingOffices != nullptr && building && house->eGetKind() == HOUSE_DESIGN_KIND_BOHEIJO) {
                ++*buildingOffices;
            }
            const int32_t level = house->nGetDesignLevel();
            if (house->eGetKind() == kind && level >= 1 && level <= 4 &&
                (building || house->nGetConstructCounter() > 0)) {
                u += inc[level];
            }
        }
        sum += u * (cityType->nGetEffect(type) + 100) / 100;
    }
    return true;
}

// The shared tail of the gold shortages: G / max(p638, 1) and min(p72, N x p70 + p71).
int32_t nGoldReserveTerm(const CDistrict& district) {
    const int32_t gold = district.IsPlayers() ? 0 : district.nGetGold();
    return gold / nAtLeastOne(nParam(638));
}
int32_t nGoldMarginTerm(const CDistrict& district) {
    const int32_t cap = nParam(72);
    const int32_t margin = district.nGetManagingCityNum() * nParam(70) + nParam(71);
    return cap < margin ? cap : margin;
}

}  // namespace

int32_t CDistrict::CalcMoneyIncomeAndExpenditure() const {
    return nSumCities([](const CCity& c) { return c.CalcMoneyIncomeAndExpenditure(); });
}
int32_t CDistrict::CalcFoodIncome() const {
    return nSumCities([](const CCity& c) { return c.CalcCityIncome(PRODUCTION_TYPE_FOOD); });
}
int32_t CDistrict::CalcDistrictIncome(EProductionType type) const {
    return nSumCities([type](const CCity& c) { return c.CalcCityIncome(type); });
}
int32_t CDistrict::CalcDistrictExpenditure(EProductionType type) const {
    return nSumCities([type](const CCity& c) { return c.CalcCityExpenditure(type); });
}
int32_t CDistrict::CalcTotalZensenCityNum() const {
    return nSumCities([](const CCity& c) {
        int32_t enemyNear = 0;
        int32_t exposed = 0;
        c.IsFrontLine(enemyNear, exposed);
        return enemyNear != 0 ? 1 : 0;
    });
}
void CDistrict::CalcCityCostData() const {
    for (int32_t i = 0; i < m_nManagingCityNum && i < kManagingCityMax; ++i) {
        if (m_apManagingCity[i] != nullptr) {
            m_apManagingCity[i]->CalcCityCostData();
        }
    }
}
int32_t CDistrict::nCalcMinashiKinShuunyu() const {
    return nSumCitiesToTerminator([](const CCity& c) { return c.nCalcMinashiKinShuunyuu(); });
}
int32_t CDistrict::nCalcMinashiHyourouShuunyuu() const {
    return nSumCitiesToTerminator([](const CCity& c) { return c.nCalcMinashiHyourouShuunyuu(); });
}
int32_t CDistrict::nCalcMinashiBoheiryou() const {
    return nSumCitiesToTerminator([](const CCity& c) { return c.nCalcMinashiBoheiryou(); });
}

int32_t CDistrict::nCalcGoldShortage(const int32_t* /*unused*/) const {
    const int32_t expenditure = CalcDistrictExpenditure(PRODUCTION_TYPE_GOLD);
    const int32_t notional = nCalcMinashiKinShuunyu();
    return expenditure - notional - nGoldReserveTerm(*this) + nGoldMarginTerm(*this);
}

int32_t CDistrict::nCalcJissitsuGoldShortage(const int32_t* income) const {
    int32_t inc[5] = {0, nParam(73), 0, 0, 0};
    const CHouseDesign* design[5] = {};
    bool all = true;
    for (int32_t level = 0; level < 5; ++level) {
        design[level] = cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(level));
        all = all && design[level] != nullptr;
    }
    if (all) {
        inc[1] = design[0]->nGetProductValue();
        for (int32_t level = 2; level <= 4; ++level) {
            inc[level] = design[level - 1]->nGetProductValue() - design[level - 2]->nGetProductValue();
        }
    }
    int32_t rising = 0;
    if (!bSumRisingHouses(*this, HOUSE_DESIGN_KIND_ICHIBA, PRODUCTION_TYPE_GOLD, inc, rising, nullptr)) {
        return 0;
    }
    const int32_t expenditure = CalcDistrictExpenditure(PRODUCTION_TYPE_GOLD);
    const int32_t gained = income != nullptr ? *income : CalcDistrictIncome(PRODUCTION_TYPE_GOLD);
    return (expenditure - gained) - rising - nGoldReserveTerm(*this) + nGoldMarginTerm(*this);
}

int32_t CDistrict::CalcFoodIncomeAndExpenditure() const {
    int32_t soldiers = 0;
    for (uint32_t n = 0; n < CGunzeiElement::kCapacity; ++n) {
        const CGunzei* army = cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(n));
        if (army == nullptr || army->eGetDistrict() != eGetNumber()) {
            continue;
        }
        for (uint32_t slot = 0; slot < 10; ++slot) {
            const CButai* unit = cGetButaiElement()->pcGetButai(army->eGetButai(slot));
            if (unit != nullptr) {
                soldiers += unit->nGetHeiryoku();
            }
        }
    }
    return CalcFoodIncome() - nGetEatFoodOneMonth(soldiers, eGetForce(), 0, 0);
}
