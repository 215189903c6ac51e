// The force columns of troops, money, officers and holdings: the force's totals over the districts it
// manages, either the force's own totals or the district columns' values added up, and the treasures
// whose own force field names the force. Every text is the value, "%d" (so -1 prints "-1").
#include <cstdint>

#include "gamedata/game_data.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_force_detail.h"
#include "rules/quorfunc_gaikou_eval.h"

using param_force_detail::pcForceOf;

namespace {

// The values of a district column added up over the districts the force manages, in list order up to
// the list's end; 0 without a district, -1 without a force.
int32_t nSumDistrictColumn(const CForce* force, PFN_LIST_VALUE districtValue)
{
    if (force == nullptr) {
        return -1;
    }
    int32_t sum = 0;
    for (CDistrict* const* district = force->pGetManagingDistrictsArray(nullptr); *district != nullptr; ++district) {
        sum += districtValue(*district);
    }
    return sum;
}

}  // namespace

// A column whose value is a force total (the force is given unless the total takes none).
#define PARAM_FORCE_TOTAL(stem, total)                             \
    const char* SParamForce::str_##stem(void* object)             \
    {                                                              \
        return SParam::ParamStr(i_##stem(object), 0);              \
    }                                                              \
    int32_t SParamForce::i_##stem(void* object)                   \
    {                                                              \
        const CForce* force = pcForceOf(object);                   \
        return total;                                              \
    }

// A column whose value is a district column added up; -1 without a force.
#define PARAM_FORCE_DISTRICT_SUM(stem, districtStem) \
    PARAM_FORCE_TOTAL(stem, nSumDistrictColumn(force, &SParamDistrict::i_##districtStem))

// ---- soldiers and siege equipment (columns 3, 4, 50 to 52, 77 to 81) ----

// All soldiers less the wounded of the cities: the wounded of the armies' troop units stay in, so that
// columns 3 and 4 add up to column 50.
PARAM_FORCE_TOTAL(soldier, force->CalcTotalAllSoldier() - force->CalcTotalWoundSoldier())
PARAM_FORCE_TOTAL(woundsoldier, force->CalcTotalWoundSoldier())
PARAM_FORCE_TOTAL(soldier_all, force != nullptr ? force->CalcTotalAllSoldier() : -1)
PARAM_FORCE_DISTRICT_SUM(shousha, shousha)
PARAM_FORCE_DISTRICT_SUM(touseki, touseki)
PARAM_FORCE_DISTRICT_SUM(juusou, juusou)
PARAM_FORCE_DISTRICT_SUM(ootate, ootate)
PARAM_FORCE_DISTRICT_SUM(kogai, kogai)
PARAM_FORCE_DISTRICT_SUM(sensha, sensha)
PARAM_FORCE_DISTRICT_SUM(rendo, rendo)

// ---- gold and food (columns 5 to 12); the districts' forecasts are capped, their sum is not ----

PARAM_FORCE_TOTAL(money, force->nGetGoldTotal())
PARAM_FORCE_DISTRICT_SUM(money_income, money_income)
PARAM_FORCE_DISTRICT_SUM(money_expend, money_expend)
PARAM_FORCE_TOTAL(money_balance, force->CalcTotalMoneyBalance())
PARAM_FORCE_DISTRICT_SUM(money_forecast, money_forecast)
PARAM_FORCE_TOTAL(food, force->nGetFoodTotal())
PARAM_FORCE_DISTRICT_SUM(food_income, food_income)
PARAM_FORCE_DISTRICT_SUM(food_forecast, food_forecast)

// ---- officers, cities and treasures (columns 13 to 17, 66) ----

PARAM_FORCE_TOTAL(personnum, force->CalcTotalPersonNum())
PARAM_FORCE_TOTAL(horyonum, force->CalcTotalHoryoNum())
PARAM_FORCE_TOTAL(zaiyanum, force->CalcTotalZaiyaNum())
PARAM_FORCE_TOTAL(mihakkennum, force->CalcTotalMihakkenNum())
PARAM_FORCE_TOTAL(citynum, force->CalcTotalCityNum())
// The items whose own force field names the force, whoever holds them.
PARAM_FORCE_TOTAL(item_num, quorfunc::GatherForceItem(force->eGetNumber(), nullptr))

#undef PARAM_FORCE_TOTAL
#undef PARAM_FORCE_DISTRICT_SUM
