// Districts: the sums of the managed cities' income and cost figures and the gold, food and soldier
// shortage estimates the AI plans with.
#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/district_sum.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"

namespace {
// Guards divisors and factors taken from parameters, so that a 0 or negative value neither divides
// by zero nor turns a sign.
int32_t nAtLeastOne(int32_t v) { return v < 1 ? 1 : v; }

// Houses of kind whose level (1..4) is rising: being built (status 0) or being extended (a running
// extension counter); per city the sum of inc[level], scaled by the city type's effect for type.
// False when a city's type is missing.
bool bSumRisingHouses(const CDistrict& district, EHouseDesignKind kind, EProductionType type, const int32_t (&inc)[5],
                      int32_t& sum, int32_t* buildingOffices) {
    // Only sum is reset here. The office counter is added to, so the caller must start it at 0,
    // and after a false return both may hold the figures of just the first cities.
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
        // House numbers are laid out in blocks of kHousePerCity per city, so the second bound
        // keeps k from running into the next city's block.
        for (int32_t k = 0; k < city->nGetHouseSlotNum() && k < CHouse::kHousePerCity; ++k) {
            const CHouse* house =
                cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city->eGetNumber() * CHouse::kHousePerCity + k));
            if (house == nullptr || house->pGetDesign() == nullptr) {
                continue;
            }
            const bool building = house->nGetStatus() == HOUSE_STATUS_BUILDING;
            // Offices are counted whatever kind was asked for and before the level test. One that
            // is merely being extended does not count.
            if (buildingOffices != nullptr && building && house->eGetKind() == HOUSE_DESIGN_KIND_BOHEIJO) {
                ++*buildingOffices;
            }
            const int32_t level = house->nGetDesignLevel();
            // The level test also keeps the index inside inc; inc[0] is never read.
            if (house->eGetKind() == kind && level >= 1 && level <= 4 &&
                (building || house->nGetConstructCounter() > 0)) {
                u += inc[level];
            }
        }
        // Multiplying before dividing keeps the percentage in integers, and the fraction is
        // dropped per city: u 55 with an effect of 10 gives 55 x 110 / 100 = 60.
        sum += u * (cityType->nGetEffect(type) + 100) / 100;
    }
    return true;
}

// The shared tail of the gold shortages: G / max(p638, 1) and min(p72, N x p70 + p71).
int32_t nGoldReserveTerm(const CDistrict& district) {
    // A player's district counts as holding no gold, so its stock never lowers its shortage.
    const int32_t gold = district.IsPlayers() ? 0 : district.nGetGold();
    return gold / nAtLeastOne(nAdjustParam(638));
}
int32_t nGoldMarginTerm(const CDistrict& district) {
    const int32_t cap = nAdjustParam(72);
    // The margin grows with the city count up to the cap. With p70 100, p71 500 and p72 2000, 10
    // cities give 1500, while 20 cities would give 2500 and are held to 2000.
    const int32_t margin = district.nGetManagingCityNum() * nAdjustParam(70) + nAdjustParam(71);
    return cap < margin ? cap : margin;
}

// The force-wide figures both food shortages start from; all 0 (the city count 1) for a missing force.
struct SForceFood {
    int32_t nSoldier = 0;       // every soldier of the force
    int32_t nEatPerHundred = 0; // food a hundred of them eat in a month
    int32_t nCityNum = 1;       // at least 1
    int32_t nFood = 0;          // the food of every district of the force
    int32_t nSoldierIncome = 0; // the soldiers the force recruits in a month
};

SForceFood GetForceFood(const CDistrict& district) {
    SForceFood f;
    const CForce* force = district.pGetForce();
    // Worked out before the force is tested, so it is filled even for a missing force; nSoldier
    // stays 0 there and the products using it are 0.
    f.nEatPerHundred = nGetEatFoodOneMonthPerHundred(district.eGetForce(), 0, 0);
    if (force == nullptr || !force->IsDataValid()) {
        return f;
    }
    f.nSoldier = force->CalcTotalAllSoldier();
    // The food shortages divide by this count, hence the minimum of 1.
    f.nCityNum = nAtLeastOne(force->CalcTotalCityNum());
    f.nFood = force->nGetFoodTotal();
    f.nSoldierIncome = force->CalcTotalIncome(PRODUCTION_TYPE_SOLDIER);
    return f;
}

}  // namespace

int32_t CDistrict::CalcMoneyIncomeAndExpenditure() const {
    return nSumCities([](const CCity& c) { return c.CalcMoneyIncomeAndExpenditure(); });
}
void CDistrict::CalcGoldIncomeAndBalance(int32_t& income, int32_t& balance) const {
    income = 0;
    // The lambda returns each city's balance for the sum and adds to income on the side, so income
    // has to be zeroed before the walk.
    balance = nSumCities([&income](const CCity& c) {
        const int32_t gold = c.CalcCityIncome(PRODUCTION_TYPE_GOLD);
        income += gold;
        return gold - c.CalcCityExpenditure(PRODUCTION_TYPE_GOLD);
    });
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
        // IsFrontLine fills both results, but only the first decides whether the city counts.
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
    // A positive result is gold lacking, a negative one a surplus. Expenditure 5000, notional
    // income 3000, reserve term 400 and margin 1500 give 3100.
    return expenditure - notional - nGoldReserveTerm(*this) + nGoldMarginTerm(*this);
}

int32_t CDistrict::nCalcJissitsuGoldShortage(const int32_t* income) const {
    // Fallback when any of the five designs is missing: a first level counts parameter 73 and
    // higher levels count nothing.
    int32_t inc[5] = {0, nAdjustParam(73), 0, 0, 0};
    const CHouseDesign* design[5] = {};
    bool all = true;
    for (int32_t level = 0; level < 5; ++level) {
        design[level] = pcBound(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(level)));
        all = all && design[level] != nullptr;
    }
    if (all) {
        inc[1] = design[0]->nGetProductValue();
        for (int32_t level = 2; level <= 4; ++level) {
            // Each level counts only what it adds to the one before, as an extended house already
            // yields the lower value. Product values 100, 180 and 300 give steps of 100, 80 and
            // 120.
            inc[level] = design[level - 1]->nGetProductValue() - design[level - 2]->nGetProductValue();
        }
    }
    int32_t rising = 0;
    if (!bSumRisingHouses(*this, HOUSE_DESIGN_KIND_ICHIBA, PRODUCTION_TYPE_GOLD, inc, rising, nullptr)) {
        return 0;
    }
    const int32_t expenditure = CalcDistrictExpenditure(PRODUCTION_TYPE_GOLD);
    // A caller that already has the district's gold income can pass it and save another walk of
    // the cities.
    const int32_t gained = income != nullptr ? *income : CalcDistrictIncome(PRODUCTION_TYPE_GOLD);
    return (expenditure - gained) - rising - nGoldReserveTerm(*this) + nGoldMarginTerm(*this);
}

int32_t CDistrict::CalcFoodIncomeAndExpenditure() const {
    int32_t soldiers = 0;
    for (uint32_t n = 0; n < CGunzeiElement::kCapacity; ++n) {
        const CGunzei* army = cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(n));
        // The district is compared through each army's handle, and empty troop slots are skipped
        // below, so only existing units eat.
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

int32_t CDistrict::nCalcFoodShortage(const int32_t* /*unused*/) const {
    const int32_t p79 = nAdjustParam(79);
    // Parameter 79 is a divisor further down, so 0 has to leave here.
    if (p79 == 0) {
        return 0;
    }
    const SForceFood f = GetForceFood(*this);
    const int32_t notional = nCalcMinashiHyourouShuunyuu();
    const int32_t recruits = nCalcMinashiBoheiryou();
    // Parameter 77 acts as tenths of a month: 20000 soldiers eating 50 per hundred need 10000 a
    // month, and a value of 30 makes that 30000.
    const int32_t need = f.nSoldier * f.nEatPerHundred / 100 * nAtLeastOne(nAdjustParam(77)) / 10;
    // Parameter 76 is the floor of the spare food, which limits how far an empty store can raise
    // the shortage.
    const int32_t spare = FuncMax<int32_t>(f.nFood - need, nAdjustParam(76));
    // With 500 recruits, p78 20, spare food 3000 and p79 6 this is 1000 - 500 = 500, unless p80 is
    // lower. A district with 3 of the force's 10 cities then takes 150, less its notional income.
    const int32_t share = FuncMin<int32_t>(recruits * nAdjustParam(78) / 10 - spare / p79, nAdjustParam(80));
    return share * m_nManagingCityNum / f.nCityNum - notional;
}

int32_t CDistrict::nCalcJissitsuFoodShortage(const int32_t* income) const {
    // A first level of fields always counts parameter 74; the later levels what each adds to the last.
    int32_t inc[5] = {0, nAdjustParam(74), 0, 0, 0};
    const CHouseDesign* design[5] = {};
    bool all = true;
    for (int32_t level = 0; level < 5; ++level) {
        // The field designs are numbers 5..9, so design[0] is the first level.
        design[level] = cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(5 + level));
        all = all && design[level] != nullptr;
    }
    if (all) {
        for (int32_t level = 2; level <= 4; ++level) {
            inc[level] = design[level - 1]->nGetProductValue() - design[level - 2]->nGetProductValue();
        }
    }
    int32_t rising = 0;
    int32_t buildingOffices = 0;
    // This call also counts the recruiting offices under construction, which enter the share below
    // as recruits to come.
    if (!bSumRisingHouses(*this, HOUSE_DESIGN_KIND_HATAKE, PRODUCTION_TYPE_FOOD, inc, rising, &buildingOffices)) {
        return 0;
    }
    const int32_t p79 = nAdjustParam(79);
    if (p79 == 0) {
        return 0;
    }
    const SForceFood f = GetForceFood(*this);
    const int32_t gained = income != nullptr ? *income : CalcDistrictIncome(PRODUCTION_TYPE_FOOD);
    const int32_t eat = f.nSoldier * f.nEatPerHundred / 100;
    // One month's eating less the force's store and less this district's present and rising income
    // times parameter 1145. Parameter 1146 is the floor.
    const int32_t deficit = FuncMax<int32_t>(eat - f.nFood - (gained + rising) * nAdjustParam(1145), nAdjustParam(1146));
    const int32_t spare = FuncMax<int32_t>(f.nFood - eat * nAtLeastOne(nAdjustParam(77)) / 10, nAdjustParam(76));
    // Unlike nCalcFoodShortage, this starts from the recruits of the whole force and adds
    // parameter 75 for each office being built. Spare food and deficit are divided separately, so
    // each quotient is truncated by itself.
    const int32_t share = FuncMin<int32_t>((f.nSoldierIncome + nAdjustParam(75) * buildingOffices) * nAdjustParam(78) / 10 - spare / p79 +
                                      deficit / p79,
                                  nAdjustParam(80));
    return share * m_nManagingCityNum / f.nCityNum - gained - rising;
}

int32_t CDistrict::nCalcSoldierShortage() const {
    int32_t slots = 0;
    int32_t offices = 0;
    // The walk ends at the first empty slot rather than at the count, so the list must have no
    // gaps.
    for (int32_t i = 0; i < kManagingCityMax && m_apManagingCity[i] != nullptr; ++i) {
        slots += m_apManagingCity[i]->nGetHouseSlotNum();
        offices += m_apManagingCity[i]->nGetHouseDesignKindNum(HOUSE_DESIGN_KIND_BOHEIJO, 0, 0, nullptr);
    }
    const int32_t level = g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>();
    // The rating is held to 1..level + 1, so at game level 0 it is 1 however strong the force is.
    const int32_t rating = FuncMin<int32_t>(nAtLeastOne(quorfunc::HanteiSeiryokuKakudsuke(eGetForce())), level + 1);
    // At least one office per managed city is wanted. With 60 slots, rating 2 and p68 20 the
    // quotient is 6, but 8 cities raise the need to 8.
    const int32_t need = FuncMax<int32_t>(slots * rating / nAtLeastOne(nAdjustParam(68)), m_nManagingCityNum);
    // Negative when the district has more offices than it needs.
    return need - offices;
}
