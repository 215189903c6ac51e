// The result columns: a result record's city, facility, officer and number, and a district's per-city
// result rows with their builder over the design yields of each city's facility slots.
#include "params/param_result.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"
#include "gamedata/record_table.h"
#include "params/param_text.h"
#include "rules/design_util.h"

SResultCityTmpData SParamResult::ResultCityTmpData[SParamResult::kCityRowNum] = {};

namespace {

const CResult* pcResultOf(void* object)
{
    return static_cast<const CResult*>(object);
}
const SResultCityTmpData* pcResultRowOf(void* object)
{
    return static_cast<const SResultCityTmpData*>(object);
}

// The city's name; the empty text when the number names no city.
const char* strResultCityName(int32_t city)
{
    const CCity* record = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(city)));
    return record != nullptr ? record->strGetName() : kParamEmptyText;
}

// The city of the facility slot the result belongs to (its facility's number / 12); -1 when the
// result's number names no facility.
int32_t nResultCity(const CResult* result)
{
    const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(static_cast<EHouse>(result->eGetNumber())));
    return house != nullptr ? house->eGetNumber() / CCity::kHouseSlotMax : -1;
}

// Adds the yields of result h to the row.
void AddYields(SResultCityTmpData& row, EResult h)
{
    row.nFood += design_util::nGetFoodResult(h);
    row.nGold += design_util::nGetGoldResult(h);
    row.nSoldier += design_util::nGetSoldierResult(h);
    row.nShousha += design_util::nGetShoushaResult(h);
    row.nTouseki += design_util::nGetTousekiResult(h);
    row.nMeisei += design_util::nGetMeiseiResult(h);
    row.nJuusou += design_util::nGetJuusouResult(h);
    row.nOotate += design_util::nGetOotateResult(h);
    row.nKogai += design_util::nGetKogaiResult(h);
    row.nSensha += design_util::nGetSenshaResult(h);
    row.nRendo += design_util::nGetRendoResult(h);
}

}  // namespace

// ---- the result record (columns 0 to 3, 16 and 17) ----

const char* SParamResult::str_city(void* object)
{
    return strResultCityName(i_city(object));
}
int32_t SParamResult::i_city(void* object)
{
    return nResultCity(pcResultOf(object));
}

const char* SParamResult::str_house(void* object)
{
    const CHouseDesign* design =
        pcBound(cGetHouseDesignElement()->pcGetHouseDesign(pcResultOf(object)->eGetDesign()));
    return design != nullptr ? param_text::strCopied(design->strGetName()) : kParamEmptyText;
}
int32_t SParamResult::i_house(void* object)
{
    return pcResultOf(object)->eGetDesign();
}

const char* SParamResult::str_person(void* object)
{
    const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(pcResultOf(object)->eGetPerson()));
    return person != nullptr ? person->strGetFullName() : kParamEmptyText;
}
int32_t SParamResult::i_person(void* object)
{
    return pcResultOf(object)->eGetPerson();
}

const char* SParamResult::str_result(void* /*object*/)
{
    return kParamEmptyText;
}
int32_t SParamResult::i_result(void* /*object*/)
{
    return 0;
}

const char* SParamResult::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamResult::i_valid(void* object)
{
    return pcResultOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamResult::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamResult::i_index(void* object)
{
    return pcResultOf(object)->eGetNumber();
}

// ---- the per-city rows (columns 4 to 15) ----

const char* SParamResult::str_citytmp_city(void* object)
{
    return strResultCityName(pcResultRowOf(object)->eCity);
}
int32_t SParamResult::i_citytmp_city(void* object)
{
    return pcResultRowOf(object)->eCity;
}

#define QUOR_RESULT_ROW_COLUMN(stem, field)                        \
    const char* SParamResult::str_citytmp_##stem(void* object)     \
    {                                                              \
        return SParam::ParamStr(pcResultRowOf(object)->field, 0); \
    }                                                              \
    int32_t SParamResult::i_citytmp_##stem(void* object)           \
    {                                                              \
        return pcResultRowOf(object)->field;                       \
    }

QUOR_RESULT_ROW_COLUMN(gold, nGold)
QUOR_RESULT_ROW_COLUMN(food, nFood)
QUOR_RESULT_ROW_COLUMN(soldier, nSoldier)
QUOR_RESULT_ROW_COLUMN(touseki, nTouseki)
QUOR_RESULT_ROW_COLUMN(shousha, nShousha)
QUOR_RESULT_ROW_COLUMN(meisei, nMeisei)
QUOR_RESULT_ROW_COLUMN(juusou, nJuusou)
QUOR_RESULT_ROW_COLUMN(ootate, nOotate)
QUOR_RESULT_ROW_COLUMN(kogai, nKogai)
QUOR_RESULT_ROW_COLUMN(sensha, nSensha)
QUOR_RESULT_ROW_COLUMN(rendo, nRendo)

#undef QUOR_RESULT_ROW_COLUMN

// ---- the row builder ----

// A city's slot count is a 5-bit field that can read up to 15, but a city has 12 facility slots:
// slots past 12 would be the next city's, so the walk stops at 12.
int32_t SParamResult::nCreateResultCityTmpData(EDistrict district)
{
    const CDistrict* record = pcBound(cGetDistrictElement()->pcGetDistrict(district));
    if (record == nullptr) {
        return 0;
    }
    int32_t n = 0;
    for (int32_t i = 0; n < kCityRowNum; ++i) {
        const CCity* city = record->pcGetManagingCity(i);
        if (city == nullptr) {
            break;
        }
        SResultCityTmpData& row = ResultCityTmpData[n];
        row = SResultCityTmpData{};
        row.eCity = city->eGetNumber();
        const int32_t first = row.eCity * CCity::kHouseSlotMax;
        const int32_t slots = FuncMinMax<int32_t>(0, city->nGetHouseSlotNum(), CCity::kHouseSlotMax);
        for (int32_t h = first; h < first + slots; ++h) {
            const CResult* result = pcBound(cGetResultElement()->pcGetResult(static_cast<EResult>(h)));
            if (result == nullptr || result->eGetDesign() == -1 || result->eGetDistrict() != record->eGetNumber()) {
                continue;
            }
            AddYields(row, static_cast<EResult>(h));
        }
        ++n;
    }
    return n;
}
