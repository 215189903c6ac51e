// The catalogue's columns as the message texts read them: each built column of the officer, force,
// district, city, city-technology, secret-plan, technology, item, army, foreign-force, foreign-district,
// foreign-army and battle-unit kinds answers a message parameter of its column number with its text and
// value.
#include "params/param_msg_columns.h"

#include <cstddef>
#include <utility>

#include "core/lowlib/sjis_string.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/record_table.h"
#include "params/param_city.h"
#include "gamedata/technology.h"
#include "battle/field/unit_formation.h"
#include "params/param_butai.h"
#include "params/param_city_tech.h"
#include "params/param_district.h"
#include "params/param_gunzei.h"
#include "params/param_force.h"
#include "params/param_foreigner_district.h"
#include "params/param_foreigner_force.h"
#include "params/param_foreigner_gunzei.h"
#include "params/param_hisaku.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "params/param_technology.h"
#include "text/msg_param_source.h"

namespace {

// Column `kColumn` of the kind whose handle type is T, through the kind's checked provider: its text
// into text and its value. A missing or unbound object, or a column the provider does not have,
// answers the empty text and 0.
template <class T, PFN_GET_LIST_PARAM kProvider, uint32_t kColumn>
int32_t nCatalogueColumn(const CObject* object, char* text)
{
    if (text != nullptr) {
        text[0] = '\0';
    }
    T* handle = const_cast<T*>(pcBound(dynamic_cast<const T*>(object)));
    const LIST_PARAM* column = kProvider(static_cast<int32_t>(kColumn));
    if (handle == nullptr || column == nullptr || column->pfnValue == nullptr) {
        return 0;
    }
    if (text != nullptr && column->pfnText != nullptr) {
        szStrNCpy(text, column->pfnText(handle), kMsgParamTextMax);
    }
    return column->pfnValue(handle);
}

template <class T, PFN_GET_LIST_PARAM kProvider, size_t... kColumn>
void RegisterBuilt(EMsgObjectKind kind, const SParamKindInfo& info, std::index_sequence<kColumn...>)
{
    ((info.pcColumns[kColumn].bBuilt != 0 ? static_cast<void>(bRegisterMsgColumn(
                                                kind, kColumn, &nCatalogueColumn<T, kProvider, kColumn>))
                                          : static_cast<void>(0)),
     ...);
}

constexpr size_t kPersonColumnNum = 240;
constexpr size_t kForceColumnNum = 146;
constexpr size_t kDistrictColumnNum = SParamDistrict::kColumnNum;
constexpr size_t kCityColumnNum = SParamCity::kColumnNum;
constexpr size_t kCityTechColumnNum = SParamCityTech::kColumnNum;
constexpr size_t kHisakuColumnNum = SParamHisaku::kColumnNum;
constexpr size_t kTechnologyColumnNum = SParamTechnology::kColumnNum;
constexpr size_t kButaiColumnNum = SParamButai::kColumnNum;
constexpr size_t kGunzeiColumnNum = SParamGunzei::kColumnNum;
constexpr size_t kItemColumnNum = SParamItem::kColumnNum;
constexpr size_t kForeignerForceColumnNum = SParamForeignerForce::kColumnNum;
constexpr size_t kForeignerDistrictColumnNum = SParamForeignerDistrict::kColumnNum;
constexpr size_t kForeignerGunzeiColumnNum = SParamForeignerGunzei::kColumnNum;

// A unit column of the message texts: the messages' unit slot holds game-data objects, and a battle
// unit is none of them, so only an object that is a battle unit reaches the column; any other (a
// troop-unit record) answers the empty text and 0.
template <uint32_t kColumn>
int32_t nButaiColumn(const CObject* object, char* text)
{
    if (text != nullptr) {
        text[0] = '\0';
    }
    auto* unit = const_cast<CUnitFormation*>(dynamic_cast<const CUnitFormation*>(object));
    const LIST_PARAM* column = SParamButai::GetListParamChecked(static_cast<int32_t>(kColumn));
    if (unit == nullptr || column == nullptr || column->pfnValue == nullptr) {
        return 0;
    }
    if (text != nullptr && column->pfnText != nullptr) {
        szStrNCpy(text, column->pfnText(unit), kMsgParamTextMax);
    }
    return column->pfnValue(unit);
}

template <size_t... kColumn>
void RegisterButai(std::index_sequence<kColumn...>)
{
    (static_cast<void>(bRegisterMsgColumn(MSG_OBJ_BUTAI, kColumn, &nButaiColumn<kColumn>)), ...);
}

}  // namespace

void RegisterCatalogueMsgColumns()
{
    RegisterBuilt<CPerson, &SParamPerson::GetListParamChecked>(MSG_OBJ_PERSON, SParamPerson::kKindInfo,
                                                               std::make_index_sequence<kPersonColumnNum>());
    RegisterBuilt<CForce, &SParamForce::GetListParamChecked>(MSG_OBJ_FORCE, SParamForce::kKindInfo,
                                                             std::make_index_sequence<kForceColumnNum>());
    RegisterBuilt<CDistrict, &SParamDistrict::GetListParamChecked>(MSG_OBJ_DISTRICT, SParamDistrict::kKindInfo,
                                                                   std::make_index_sequence<kDistrictColumnNum>());
    RegisterBuilt<CCity, &SParamCity::GetListParamChecked>(MSG_OBJ_CITY, SParamCity::kKindInfo,
                                                           std::make_index_sequence<kCityColumnNum>());
    RegisterBuilt<CCityTech, &SParamCityTech::GetListParamChecked>(MSG_OBJ_CITY_TECH, SParamCityTech::kKindInfo,
                                                                   std::make_index_sequence<kCityTechColumnNum>());
    RegisterBuilt<CHisaku, &SParamHisaku::GetListParamChecked>(MSG_OBJ_HISAKU, SParamHisaku::kKindInfo,
                                                               std::make_index_sequence<kHisakuColumnNum>());
    RegisterBuilt<CTechnology, &SParamTechnology::GetListParamChecked>(
        MSG_OBJ_TECHNOLOGY, SParamTechnology::kKindInfo, std::make_index_sequence<kTechnologyColumnNum>());
    RegisterBuilt<CGunzei, &SParamGunzei::GetListParamChecked>(MSG_OBJ_GUNZEI, SParamGunzei::kKindInfo,
                                                               std::make_index_sequence<kGunzeiColumnNum>());
    RegisterBuilt<CForeignerForce, &SParamForeignerForce::GetListParamChecked>(
        MSG_OBJ_FOREIGNER_FORCE, SParamForeignerForce::kKindInfo, std::make_index_sequence<kForeignerForceColumnNum>());
    RegisterBuilt<CForeignerDistrict, &SParamForeignerDistrict::GetListParamChecked>(
        MSG_OBJ_FOREIGNER_DISTRICT, SParamForeignerDistrict::kKindInfo,
        std::make_index_sequence<kForeignerDistrictColumnNum>());
    RegisterBuilt<CForeignerGunzei, &SParamForeignerGunzei::GetListParamChecked>(
        MSG_OBJ_FOREIGNER_GUNZEI, SParamForeignerGunzei::kKindInfo,
        std::make_index_sequence<kForeignerGunzeiColumnNum>());
    RegisterBuilt<CItem, &SParamItem::GetListParamChecked>(MSG_OBJ_ITEM, SParamItem::kKindInfo,
                                                           std::make_index_sequence<kItemColumnNum>());
    RegisterButai(std::make_index_sequence<kButaiColumnNum>());
}
