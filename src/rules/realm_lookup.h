// The rules' look-ups of forces, districts and officers that are in use: bound to their records and
// valid, else null.
#pragma once

#include "gamedata/game_data.h"
#include "gamedata/record_table.h"

namespace realm_lookup {

inline CForce* pcValidForce(EForce f) { return pcValid(cGetForceElement()->pcGetForce(f)); }
inline CDistrict* pcValidDistrict(EDistrict d) { return pcValid(cGetDistrictElement()->pcGetDistrict(d)); }
inline CPerson* pcValidPerson(EPerson p) { return pcValid(cGetPersonElement()->pcGetPerson(p)); }

}  // namespace realm_lookup
