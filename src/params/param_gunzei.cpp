// The army columns: the army's name and leader with the leaders' reading order, its troop units,
// soldiers and wounded, its district, city and target, its district's force, validity and number.
#include "params/param_gunzei.h"

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/record_table.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_order.h"
#include "params/param_text.h"

namespace {

// "%s勢": the leader's full name followed by "force".
constexpr char kGunzeiNameFormat[] = "%s\x90\xa8";

const CGunzei* pcGunzeiOf(void* object)
{
    return static_cast<const CGunzei*>(object);
}

const CPerson* pcGunzeiLeader(void* object)
{
    return object != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(pcGunzeiOf(object)->eGetLeader())) : nullptr;
}

CDistrict* pcGunzeiDistrict(void* object)
{
    return pcBound(cGetDistrictElement()->pcGetDistrict(pcGunzeiOf(object)->eGetDistrict()));
}

CForce* pcGunzeiForce(void* object)
{
    const CDistrict* district = pcGunzeiDistrict(object);
    return district != nullptr ? pcBound(cGetForceElement()->pcGetForce(district->eGetForce())) : nullptr;
}

const CCity* pcGunzeiCity(ECity city)
{
    return pcBound(cGetCityElement()->pcGetCity(city));
}

const char* strGunzeiCityName(const CCity* city)
{
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}

int32_t nGunzeiCityNumber(const CCity* city)
{
    return city != nullptr ? static_cast<int32_t>(city->eGetNumber()) : -1;
}

}  // namespace

// ---- name and leader (columns 0 and 1), both by the leaders' readings ----

const char* SParamGunzei::str_name(void* object)
{
    const char* leader = pcGunzeiOf(object)->strGetName();
    return g_RingStringBuffer.strFormat(kGunzeiNameFormat, leader != nullptr ? leader : "");
}
int32_t SParamGunzei::i_name(void* object)
{
    return static_cast<int32_t>(pcGunzeiOf(object)->eGetNumber());
}

const char* SParamGunzei::str_leader(void* object)
{
    const CPerson* leader = pcGunzeiLeader(object);
    return leader != nullptr ? leader->strGetFullName() : kParamEmptyText;
}
int32_t SParamGunzei::i_leader(void* object)
{
    const CPerson* leader = pcGunzeiLeader(object);
    return leader != nullptr ? static_cast<int32_t>(leader->eGetNumber()) : -1;
}
// Armies whose leader resolves by the leaders' full-name readings, the others after them.
int32_t SParamGunzei::less_leader(const CSelData* a, const CSelData* b)
{
    const CPerson* la = pcGunzeiLeader(a->pGetData());
    const CPerson* lb = pcGunzeiLeader(b->pGetData());
    return param_order::nObjectReading(la != nullptr ? la->strGetFullNameRuby() : nullptr,
                                       lb != nullptr ? lb->strGetFullNameRuby() : nullptr);
}

// ---- troop units, soldiers, wounded (columns 2 to 4) ----

const char* SParamGunzei::str_butai(void* object)
{
    return SParam::ParamStr(i_butai(object), 0);
}
int32_t SParamGunzei::i_butai(void* object)
{
    return pcGunzeiOf(object)->CalcButaiNum();
}

const char* SParamGunzei::str_soldier(void* object)
{
    return SParam::ParamStr(i_soldier(object), 0);
}
int32_t SParamGunzei::i_soldier(void* object)
{
    return pcGunzeiOf(object)->CalcTotalSoldier();
}

const char* SParamGunzei::str_woundsoldier(void* object)
{
    return SParam::ParamStr(i_woundsoldier(object), 0);
}
int32_t SParamGunzei::i_woundsoldier(void* object)
{
    return pcGunzeiOf(object)->CalcTotalWoundSoldier();
}

// ---- district, city, target (columns 5 to 7) ----

const char* SParamGunzei::str_district(void* object)
{
    CDistrict* district = pcGunzeiDistrict(object);
    return district != nullptr ? SParamDistrict::str_name(district) : kParamEmptyText;
}
int32_t SParamGunzei::i_district(void* object)
{
    const CDistrict* district = pcGunzeiDistrict(object);
    return district != nullptr ? static_cast<int32_t>(district->eGetNumber()) : -1;
}

const char* SParamGunzei::str_city(void* object)
{
    return strGunzeiCityName(pcGunzeiCity(pcGunzeiOf(object)->eGetCity()));
}
int32_t SParamGunzei::i_city(void* object)
{
    return nGunzeiCityNumber(pcGunzeiCity(pcGunzeiOf(object)->eGetCity()));
}

const char* SParamGunzei::str_target(void* object)
{
    return strGunzeiCityName(pcGunzeiCity(pcGunzeiOf(object)->eGetTargetCity()));
}
int32_t SParamGunzei::i_target(void* object)
{
    return nGunzeiCityNumber(pcGunzeiCity(pcGunzeiOf(object)->eGetTargetCity()));
}

// ---- the district's force by name and by kingdom label (columns 8 and 9) ----

const char* SParamGunzei::str_force(void* object)
{
    CForce* force = pcGunzeiForce(object);
    return force != nullptr ? SParamForce::str_name(force) : kParamEmptyText;
}
int32_t SParamGunzei::i_force(void* object)
{
    const CForce* force = pcGunzeiForce(object);
    return force != nullptr ? static_cast<int32_t>(force->eGetNumber()) : -1;
}

const char* SParamGunzei::str_forcekingdom(void* object)
{
    CForce* force = pcGunzeiForce(object);
    return force != nullptr ? SParamForce::str_kingdom(force) : kParamEmptyText;
}
int32_t SParamGunzei::i_forcekingdom(void* object)
{
    return i_force(object);
}

// ---- validity and number (columns 10 and 11) ----

const char* SParamGunzei::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamGunzei::i_valid(void* object)
{
    return pcGunzeiOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamGunzei::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamGunzei::i_index(void* object)
{
    return static_cast<int32_t>(pcGunzeiOf(object)->eGetNumber());
}
