// The relations of user-made officers as the officer editors and the officer columns see them: the
// sworn brother shown for an officer.
#pragma once

#include "gamedata/data_index.h"

class CPerson;

namespace PERSON_EDIT_UTIL {

// The officer shown as the officer's sworn brother: the eldest of his sworn group when that is
// another officer; when he is the eldest himself, the lowest-numbered valid made officer (1,000 to
// 1,149) other than him in the same group; -1 when there is none or no officer is given.
EPerson eGetBrotherInLawShow(const CPerson* person);

}  // namespace PERSON_EDIT_UTIL
