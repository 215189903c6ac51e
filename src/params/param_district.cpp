// The district columns of name, ruler, force, cities, officers, troops, gold and food with their
// incomes, expenditures, balances and forecasts, recruits, siege equipment and special arms, the
// front line, the prisoner list, validity and number: each a district total over the managed cities
// and, for the troops, the district's armies.
#include "params/param_district.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house_design.h"
#include "params/param_district_detail.h"
#include "params/param_order.h"
#include "params/param_text.h"

using param_district_detail::pcDistrictOf;
using param_district_detail::pcDistrictRowOf;

namespace {

// "%s軍団": a district known by its ruler's name; formatted into 128 bytes at most.
constexpr char kDistrictNameFormat[] = "%s\x8c\x52\x92\x63";
constexpr uint32_t kDistrictNameLimit = 128;

const char* strDistrictNumber(int32_t value)
{
    return SParam::ParamStr(value, 0);
}

// The district's ruler; null when he does not resolve.
const CPerson* pcDistrictRuler(const CDistrict* district)
{
    return pcBound(cGetPersonElement()->pcGetPerson(district->eGetRuler()));
}

// The ruler's full-name reading of a row's district; null without a ruler (the reading order takes
// it as empty).
const char* strRowRulerRubyOfDistrict(const CSelData* row)
{
    const CPerson* ruler = pcDistrictRuler(pcDistrictRowOf(row));
    return ruler != nullptr ? ruler->strGetFullNameRuby() : nullptr;
}

// The district's force; null when it does not resolve.
const CForce* pcDistrictForce(const CDistrict* district)
{
    return pcBound(cGetForceElement()->pcGetForce(district->eGetForce()));
}

// A forecast: the stock and what the month adds, held to the ceiling; no floor.
int32_t nForecast(int32_t stock, int32_t change)
{
    const int64_t sum = static_cast<int64_t>(stock) + change;
    return static_cast<int32_t>(FuncMin<int64_t>(sum, SParamDistrict::kForecastMax));
}

}  // namespace

// ---- name, ruler and force (columns 0 to 3) ----

const char* SParamDistrict::str_name(void* object)
{
    const char* ruler = pcDistrictOf(object)->strGetName();
    if (ruler == nullptr) {
        return kParamEmptyText;
    }
    char* buffer = g_RingStringBuffer.strGetBuffer();
    SNprintf(buffer, kDistrictNameLimit, kDistrictNameFormat, ruler);
    return buffer;
}
int32_t SParamDistrict::i_name(void* object)
{
    return pcDistrictOf(object)->eGetNumber();
}
int32_t SParamDistrict::less_name(const CSelData* a, const CSelData* b)
{
    return param_order::nReading(pcDistrictRowOf(a)->strGetRuby(), pcDistrictRowOf(b)->strGetRuby());
}

const char* SParamDistrict::str_ruler(void* object)
{
    const CPerson* ruler = pcDistrictRuler(pcDistrictOf(object));
    return ruler != nullptr ? ruler->strGetFullName() : kParamEmptyText;
}
int32_t SParamDistrict::i_ruler(void* object)
{
    const CPerson* ruler = pcDistrictRuler(pcDistrictOf(object));
    return ruler != nullptr ? static_cast<int32_t>(ruler->eGetNumber()) : -1;
}
int32_t SParamDistrict::less_ruler(const CSelData* a, const CSelData* b)
{
    return param_order::nReading(strRowRulerRubyOfDistrict(a), strRowRulerRubyOfDistrict(b));
}

const char* SParamDistrict::str_ruler_rubi(void* object)
{
    const CPerson* ruler = pcDistrictRuler(pcDistrictOf(object));
    return ruler != nullptr ? ruler->strGetFullNameRuby() : kParamEmptyText;
}
int32_t SParamDistrict::i_ruler_rubi(void* object)
{
    return i_ruler(object);
}

const char* SParamDistrict::str_force(void* object)
{
    const CForce* force = pcDistrictForce(pcDistrictOf(object));
    return force != nullptr ? force->strGetName() : kParamEmptyText;
}
int32_t SParamDistrict::i_force(void* object)
{
    const CForce* force = pcDistrictForce(pcDistrictOf(object));
    return force != nullptr ? static_cast<int32_t>(force->eGetNumber()) : -1;
}
int32_t SParamDistrict::less_force(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordReading(pcDistrictForce(pcDistrictRowOf(a)), pcDistrictForce(pcDistrictRowOf(b)), false);
}

// ---- cities, officers and soldiers (columns 4 to 8, 28, 29) ----

const char* SParamDistrict::str_citynum(void* object)
{
    return strDistrictNumber(i_citynum(object));
}
int32_t SParamDistrict::i_citynum(void* object)
{
    return pcDistrictOf(object)->nGetManagingCityNum();
}

const char* SParamDistrict::str_personnum(void* object)
{
    return strDistrictNumber(i_personnum(object));
}
int32_t SParamDistrict::i_personnum(void* object)
{
    return pcDistrictOf(object)->CalcTotalPersonNum();
}

const char* SParamDistrict::str_horyonum(void* object)
{
    return strDistrictNumber(i_horyonum(object));
}
int32_t SParamDistrict::i_horyonum(void* object)
{
    return pcDistrictOf(object)->CalcTotalHoryoNum();
}

// The soldiers of the cities, their transports and the led armies, without the wounded.
const char* SParamDistrict::str_soldier(void* object)
{
    return strDistrictNumber(i_soldier(object));
}
int32_t SParamDistrict::i_soldier(void* object)
{
    return pcDistrictOf(object)->CalcTotalAllSoldier(1);
}

// The wounded of the cities only; the armies' wounded are not counted here.
const char* SParamDistrict::str_woundsoldier(void* object)
{
    return strDistrictNumber(i_woundsoldier(object));
}
int32_t SParamDistrict::i_woundsoldier(void* object)
{
    return pcDistrictOf(object)->CalcTotalWoundSoldier();
}

// Every soldier, the wounded of the cities and of the armies' troop units included.
const char* SParamDistrict::str_soldier_sum(void* object)
{
    return strDistrictNumber(i_soldier_sum(object));
}
int32_t SParamDistrict::i_soldier_sum(void* object)
{
    return pcDistrictOf(object)->CalcTotalAllSoldier(0);
}

// The district's own prisoner list, not the prisoners held in its cities (column 6).
const char* SParamDistrict::str_prisoner(void* object)
{
    return strDistrictNumber(i_prisoner(object));
}
int32_t SParamDistrict::i_prisoner(void* object)
{
    return pcDistrictOf(object)->nGetPrisonerNum();
}

// ---- gold (columns 9 to 13) ----

const char* SParamDistrict::str_money(void* object)
{
    return strDistrictNumber(i_money(object));
}
int32_t SParamDistrict::i_money(void* object)
{
    return pcDistrictOf(object)->nGetGold();
}

const char* SParamDistrict::str_money_income(void* object)
{
    return strDistrictNumber(i_money_income(object));
}
int32_t SParamDistrict::i_money_income(void* object)
{
    return pcDistrictOf(object)->CalcDistrictIncome(PRODUCTION_TYPE_GOLD);
}

const char* SParamDistrict::str_money_expend(void* object)
{
    return strDistrictNumber(i_money_expend(object));
}
int32_t SParamDistrict::i_money_expend(void* object)
{
    return pcDistrictOf(object)->CalcDistrictExpenditure(PRODUCTION_TYPE_GOLD);
}

const char* SParamDistrict::str_money_balance(void* object)
{
    return strDistrictNumber(i_money_balance(object));
}
int32_t SParamDistrict::i_money_balance(void* object)
{
    return pcDistrictOf(object)->CalcMoneyIncomeAndExpenditure();
}

const char* SParamDistrict::str_money_forecast(void* object)
{
    return strDistrictNumber(i_money_forecast(object));
}
int32_t SParamDistrict::i_money_forecast(void* object)
{
    return nForecast(i_money(object), i_money_balance(object));
}

// ---- food (columns 14 to 18) ----

const char* SParamDistrict::str_food(void* object)
{
    return strDistrictNumber(i_food(object));
}
int32_t SParamDistrict::i_food(void* object)
{
    return pcDistrictOf(object)->nGetFood();
}

const char* SParamDistrict::str_food_income(void* object)
{
    return strDistrictNumber(i_food_income(object));
}
int32_t SParamDistrict::i_food_income(void* object)
{
    return pcDistrictOf(object)->CalcDistrictIncome(PRODUCTION_TYPE_FOOD);
}

const char* SParamDistrict::str_food_expend(void* object)
{
    return strDistrictNumber(i_food_expend(object));
}
int32_t SParamDistrict::i_food_expend(void* object)
{
    return pcDistrictOf(object)->CalcDistrictExpenditure(PRODUCTION_TYPE_FOOD);
}

// The cities' food income less one month of food for the armies' troop units (the cities' own food
// is not subtracted).
const char* SParamDistrict::str_food_balance(void* object)
{
    return strDistrictNumber(i_food_balance(object));
}
int32_t SParamDistrict::i_food_balance(void* object)
{
    return pcDistrictOf(object)->CalcFoodIncomeAndExpenditure();
}

// Food and its income: no expenditure is subtracted.
const char* SParamDistrict::str_food_forecast(void* object)
{
    return strDistrictNumber(i_food_forecast(object));
}
int32_t SParamDistrict::i_food_forecast(void* object)
{
    return nForecast(i_food(object), i_food_income(object));
}

// ---- player, recruits, front line, validity and number (columns 23, 24, 27, 43, 44) ----

const char* SParamDistrict::str_user(void* object)
{
    return param_text::strExist(i_user(object));
}
int32_t SParamDistrict::i_user(void* object)
{
    return pcDistrictOf(object)->IsPlayers() ? 1 : 0;
}

const char* SParamDistrict::str_bohei(void* object)
{
    return strDistrictNumber(i_bohei(object));
}
int32_t SParamDistrict::i_bohei(void* object)
{
    return pcDistrictOf(object)->CalcDistrictIncome(PRODUCTION_TYPE_SOLDIER);
}

const char* SParamDistrict::str_zensen(void* object)
{
    return param_text::strCircle(i_zensen(object));
}
int32_t SParamDistrict::i_zensen(void* object)
{
    return pcDistrictOf(object)->CalcTotalZensenCityNum();
}

const char* SParamDistrict::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamDistrict::i_valid(void* object)
{
    return pcDistrictOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamDistrict::str_index(void* object)
{
    return strDistrictNumber(i_index(object));
}
int32_t SParamDistrict::i_index(void* object)
{
    return pcDistrictOf(object)->eGetNumber();
}

// ---- siege equipment and special arms (columns 25, 26, 45 to 49) ----

const char* SParamDistrict::str_shousha(void* object)
{
    return strDistrictNumber(i_shousha(object));
}
int32_t SParamDistrict::i_shousha(void* object)
{
    return pcDistrictOf(object)->CalcTotalShoushaNum();
}

const char* SParamDistrict::str_touseki(void* object)
{
    return strDistrictNumber(i_touseki(object));
}
int32_t SParamDistrict::i_touseki(void* object)
{
    return pcDistrictOf(object)->CalcTotalTousekiNum();
}

const char* SParamDistrict::str_juusou(void* object)
{
    return strDistrictNumber(i_juusou(object));
}
int32_t SParamDistrict::i_juusou(void* object)
{
    return pcDistrictOf(object)->CalcTotalJuusouNum();
}

const char* SParamDistrict::str_ootate(void* object)
{
    return strDistrictNumber(i_ootate(object));
}
int32_t SParamDistrict::i_ootate(void* object)
{
    return pcDistrictOf(object)->CalcTotalOotateNum();
}

const char* SParamDistrict::str_kogai(void* object)
{
    return strDistrictNumber(i_kogai(object));
}
int32_t SParamDistrict::i_kogai(void* object)
{
    return pcDistrictOf(object)->CalcTotalKogaiNum();
}

const char* SParamDistrict::str_sensha(void* object)
{
    return strDistrictNumber(i_sensha(object));
}
int32_t SParamDistrict::i_sensha(void* object)
{
    return pcDistrictOf(object)->CalcTotalSenshaNum();
}

const char* SParamDistrict::str_rendo(void* object)
{
    return strDistrictNumber(i_rendo(object));
}
int32_t SParamDistrict::i_rendo(void* object)
{
    return pcDistrictOf(object)->CalcTotalRendoNum();
}

LIST_TAB_PARAM* SParamDistrict::pUseNewDistrictTabs()
{
    return pUseTabOverFirst(pGetTabSet(kTabSetNewDistrict), pGetTabSet(kTabRecordNewDistrict));
}
