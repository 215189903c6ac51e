// Foreign-tribe rules of the rules library (foreigner_util): which foreign armies are in the field.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForeignerGunzei;

namespace foreigner_util {

// The first army, in number order 0..5, that is in use and belongs to foreign force ff; null for ff
// of 6 or more (taken unsigned) or when there is none.
CForeignerGunzei* pcGetForeignerGunzei(EForeignerForce ff);
// Whether ff is below 6 and an army in use belongs to it.
bool IsExistForeignerGunzei(EForeignerForce ff);

}  // namespace foreigner_util
