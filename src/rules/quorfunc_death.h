// Rules around an officer's death that the rules library adds beside KillPerson: the hatred of an
// executed officer's family.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace quorfunc {

// Officer person, about to be executed by hated, puts him in his last hated slot; every officer
// 0..1,299 other than hated who is undiscovered, free, serving or a prisoner and is person's close
// kin, spouse, parent or child (of any force; person himself counts when he has a recorded parent or
// a sworn brotherhood) does the same and drops hated from his favourites. The third argument has no
// effect. Nothing when either officer is missing.
void UpdateHatePerson(EPerson person, EPerson hated, int32_t unused);

}  // namespace quorfunc
