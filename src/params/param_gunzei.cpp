// The army columns: the army's name and leader with the leaders' reading order, its troop units,
// soldiers and wounded, its district, city and target, its district's force, validity and number.
#include "params/param_gunzei.h"

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/record_table.h"
#include "params/param_army_columns.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_order.h"
#include "params/param_text.h"

namespace {

// Unchecked cast from the column handle. Passing a foreign army here would compile but read the
// wrong type, so the caller must pair each handle with its own kind; null isn't accepted either.
const CGunzei* pcGunzeiOf(void* object)
{
    return static_cast<const CGunzei*>(object);
}

// Resolves the district number stored in the army to the district object. Null means there is none
// to show, and callers turn that into an empty text or -1.
CDistrict* pcGunzeiDistrict(void* object)
{
    return pcBound(cGetDistrictElement()->pcGetDistrict(pcGunzeiOf(object)->eGetDistrict()));
}

// The force is reached through the district, so an army whose district can't be found has no force
// here either. The null test must come before eGetForce is called on the district.
CForce* pcGunzeiForce(void* object)
{
    const CDistrict* district = pcGunzeiDistrict(object);
    return district != nullptr ? pcBound(cGetForceElement()->pcGetForce(district->eGetForce())) : nullptr;
}

}  // namespace

// ---- name and leader (columns 0 and 1), both by the leaders' readings ----

const char* SParamGunzei::str_name(void* object)
{
    return param_army::strName<CGunzei>(object);
}
int32_t SParamGunzei::i_name(void* object)
{
    // The army's number, equal to i_index. It doesn't depend on the leader, so a change of leader
    // leaves this value as it was.
    return static_cast<int32_t>(pcGunzeiOf(object)->eGetNumber());
}

const char* SParamGunzei::str_leader(void* object)
{
    return param_army::strLeader<CGunzei>(object);
}
int32_t SParamGunzei::i_leader(void* object)
{
    return param_army::nLeader<CGunzei>(object);
}
// Compares two rows through the template that also orders the foreign armies' leaders. A change in
// that template therefore affects both kinds.
int32_t SParamGunzei::less_leader(const CSelData* a, const CSelData* b)
{
    return param_army::nLeaderOrder<CGunzei>(a, b);
}

// ---- troop units, soldiers, wounded (columns 2 to 4) ----

const char* SParamGunzei::str_butai(void* object)
{
    // The value function does the counting and this one only formats it, so a change to the count
    // belongs in i_butai.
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
    // Wounded soldiers come from their own total, separate from the one i_soldier reads.
    return pcGunzeiOf(object)->CalcTotalWoundSoldier();
}

// ---- district, city, target (columns 5 to 7) ----

const char* SParamGunzei::str_district(void* object)
{
    CDistrict* district = pcGunzeiDistrict(object);
    // The name comes from the district kind's own column function, which needs a district handle.
    // The null test keeps a missing district from reaching it.
    return district != nullptr ? SParamDistrict::str_name(district) : kParamEmptyText;
}
int32_t SParamGunzei::i_district(void* object)
{
    const CDistrict* district = pcGunzeiDistrict(object);
    return district != nullptr ? static_cast<int32_t>(district->eGetNumber()) : -1;
}

const char* SParamGunzei::str_city(void* object)
{
    return param_army::strCity<CGunzei, false>(object);
}
int32_t SParamGunzei::i_city(void* object)
{
    return param_army::nCity<CGunzei, false>(object);
}

const char* SParamGunzei::str_target(void* object)
{
    // Same template as str_city with the flag set to true, which selects the target. Keep it equal
    // to the flag in i_target.
    return param_army::strCity<CGunzei, true>(object);
}
int32_t SParamGunzei::i_target(void* object)
{
    return param_army::nCity<CGunzei, true>(object);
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
    // With no force the value is -1. For example, an army whose district belongs to force 3 gives
    // 3, and one without a district gives -1 by way of the null from pcGunzeiForce.
    return force != nullptr ? static_cast<int32_t>(force->eGetNumber()) : -1;
}

const char* SParamGunzei::str_forcekingdom(void* object)
{
    CForce* force = pcGunzeiForce(object);
    // Differs from str_force only in the label asked of the force kind; both start from the same
    // force lookup and both are empty without one.
    return force != nullptr ? SParamForce::str_kingdom(force) : kParamEmptyText;
}
int32_t SParamGunzei::i_forcekingdom(void* object)
{
    // Uses the force's number, not anything taken from the kingdom label. Two forces with
    // different numbers thus keep different values here even if their labels read alike.
    return i_force(object);
}

// ---- validity and number (columns 10 and 11) ----

const char* SParamGunzei::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamGunzei::i_valid(void* object)
{
    // 1 for a valid record and 0 otherwise. The handle itself must still point to an army, since
    // the test is a method call on it.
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
