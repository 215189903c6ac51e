// The rules' look-ups of records by number: the handles bound to their records (and, for the valid
// look-ups, in use), else null.
#pragma once

#include "gamedata/game_data.h"
#include "gamedata/record_table.h"

namespace realm_lookup {

inline CForce* pcValidForce(EForce f) { return pcValid(cGetForceElement()->pcGetForce(f)); }
inline CDistrict* pcValidDistrict(EDistrict d) { return pcValid(cGetDistrictElement()->pcGetDistrict(d)); }
inline CPerson* pcValidPerson(EPerson p) { return pcValid(cGetPersonElement()->pcGetPerson(p)); }

// Bound to its record, in use or not.
inline CCity* pcBoundCity(ECity c) { return pcBound(cGetCityElement()->pcGetCity(c)); }
inline CDistrict* pcBoundDistrict(EDistrict d) { return pcBound(cGetDistrictElement()->pcGetDistrict(d)); }
inline CForce* pcBoundForce(EForce f) { return pcBound(cGetForceElement()->pcGetForce(f)); }
inline CPerson* pcBoundPerson(EPerson p) { return pcBound(cGetPersonElement()->pcGetPerson(p)); }

// The officer's handle as the table holds it, bound or not; null outside the table.
inline CPerson* pcPerson(EPerson p) { return cGetPersonElement()->pcGetPerson(p); }
// The sovereign district of force f (not null) as the table holds it; null outside the table.
inline CDistrict* pcSovereignDistrict(const CForce* f) {
    return cGetDistrictElement()->pcGetDistrict(f->eGetSovereignDistrict());
}

}  // namespace realm_lookup
