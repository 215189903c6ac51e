// The foreign-army columns: the army's name and leader with the leaders' reading order, its troop
// units, soldiers and wounded, its foreign district, city and target, the district's foreign force,
// validity and number.
#include "params/param_foreigner_gunzei.h"

#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/record_table.h"
#include "params/param_army_columns.h"
#include "params/param_foreigner_district.h"
#include "params/param_foreigner_force.h"
#include "params/param_text.h"

namespace {

// Turns the untyped handle of a column function back into an army. The cast checks nothing, so the
// handle must come from a CForeignerGunzei pointer, and it must not be null because the columns
// below call methods on the result at once.
const CForeignerGunzei* pcForeignerGunzeiOf(void* object)
{
    return static_cast<const CForeignerGunzei*>(object);
}

// Looks the army's district number up in the foreign district element. The result can be null, so
// the three functions that use it test it before they go on.
CForeignerDistrict* pcForeignerGunzeiDistrict(void* object)
{
    return pcBound(cGetForeignerDistrictElement()->pcGetForeignerDistrict(
        pcForeignerGunzeiOf(object)->eGetForeignerDistrict()));
}

// Follows two links, from army to district and from district to force, as the force is read from
// the district and not from the army. A null district ends the walk early, since asking it for its
// force would dereference null.
CForeignerForce* pcForeignerGunzeiForce(void* object)
{
    const CForeignerDistrict* district = pcForeignerGunzeiDistrict(object);
    return district != nullptr
               ? pcBound(cGetForeignerForceElement()->pcGetForeignerForce(district->eGetForeignerForce()))
               : nullptr;
}

}  // namespace

// ---- name and leader (columns 0 and 1), both by the leaders' readings ----

const char* SParamForeignerGunzei::str_name(void* object)
{
    return param_army::strName<CForeignerGunzei>(object);
}
// Gives the army's own number, the same value as i_index, and not the leader's. Text and value of
// this column therefore come from different data.
int32_t SParamForeignerGunzei::i_name(void* object)
{
    return static_cast<int32_t>(pcForeignerGunzeiOf(object)->eGetNumber());
}

const char* SParamForeignerGunzei::str_leader(void* object)
{
    return param_army::strLeader<CForeignerGunzei>(object);
}
int32_t SParamForeignerGunzei::i_leader(void* object)
{
    return param_army::nLeader<CForeignerGunzei>(object);
}
// Receives two list rows instead of two army handles, so it can't be swapped with the i_
// functions. The template gets the army type to know what the rows hold.
int32_t SParamForeignerGunzei::less_leader(const CSelData* a, const CSelData* b)
{
    return param_army::nLeaderOrder<CForeignerGunzei>(a, b);
}

// ---- troop units, soldiers, wounded (columns 2 to 4) ----

const char* SParamForeignerGunzei::str_butai(void* object)
{
    // Formats what i_butai returns, so the shown text and the column's value can't drift apart.
    // The soldier and wounded columns work the same way.
    return SParam::ParamStr(i_butai(object), 0);
}
int32_t SParamForeignerGunzei::i_butai(void* object)
{
    return pcForeignerGunzeiOf(object)->CalcButaiNum();
}

const char* SParamForeignerGunzei::str_soldier(void* object)
{
    return SParam::ParamStr(i_soldier(object), 0);
}
int32_t SParamForeignerGunzei::i_soldier(void* object)
{
    // Asks the army for its total on each call; nothing is kept here that would need refreshing
    // after the army changes.
    return pcForeignerGunzeiOf(object)->CalcTotalSoldier();
}

const char* SParamForeignerGunzei::str_woundsoldier(void* object)
{
    return SParam::ParamStr(i_woundsoldier(object), 0);
}
int32_t SParamForeignerGunzei::i_woundsoldier(void* object)
{
    return pcForeignerGunzeiOf(object)->CalcTotalWoundSoldier();
}

// ---- foreign district, city, target (columns 5 to 7) ----

const char* SParamForeignerGunzei::str_foreigner_district(void* object)
{
    CForeignerDistrict* district = pcForeignerGunzeiDistrict(object);
    // Hands the district, not the army, to the district kind's name column, because the handle
    // must match the kind whose function is called.
    return district != nullptr ? SParamForeignerDistrict::str_name(district) : kParamEmptyText;
}
int32_t SParamForeignerGunzei::i_foreigner_district(void* object)
{
    const CForeignerDistrict* district = pcForeignerGunzeiDistrict(object);
    // An army without a district gives -1, which stays distinct from a district numbered 0.
    return district != nullptr ? static_cast<int32_t>(district->eGetNumber()) : -1;
}

const char* SParamForeignerGunzei::str_city(void* object)
{
    // The false flag picks the army's city and true its target. i_city has to use the same flag,
    // or text and value would describe different places.
    return param_army::strCity<CForeignerGunzei, false>(object);
}
int32_t SParamForeignerGunzei::i_city(void* object)
{
    return param_army::nCity<CForeignerGunzei, false>(object);
}

const char* SParamForeignerGunzei::str_target(void* object)
{
    return param_army::strCity<CForeignerGunzei, true>(object);
}
int32_t SParamForeignerGunzei::i_target(void* object)
{
    return param_army::nCity<CForeignerGunzei, true>(object);
}

// ---- the district's foreign force (column 8) ----

const char* SParamForeignerGunzei::str_foreigner_force(void* object)
{
    CForeignerForce* force = pcForeignerGunzeiForce(object);
    // Borrows the foreign-force kind's name column, so an army shows its force under the same text
    // as that column gives. Without a district or a force the cell is empty.
    return force != nullptr ? SParamForeignerForce::str_name(force) : kParamEmptyText;
}
int32_t SParamForeignerGunzei::i_foreigner_force(void* object)
{
    const CForeignerForce* force = pcForeignerGunzeiForce(object);
    return force != nullptr ? static_cast<int32_t>(force->eGetNumber()) : -1;
}

// ---- validity and number (columns 9 and 10) ----

const char* SParamForeignerGunzei::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamForeignerGunzei::i_valid(void* object)
{
    // Reduced to exactly 1 or 0, which str_valid passes on to be turned into its word.
    return pcForeignerGunzeiOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamForeignerGunzei::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamForeignerGunzei::i_index(void* object)
{
    return static_cast<int32_t>(pcForeignerGunzeiOf(object)->eGetNumber());
}
