// The sworn brother shown for an officer.
#include "edit/creation/person_edit_util.h"

#include "gamedata/game_data.h"

namespace {

// The made officers, who may join the sworn group of another made officer.
constexpr int32_t kMadePersonFirst = 1000;
constexpr int32_t kMadePersonLast = 1149;

}  // namespace

namespace PERSON_EDIT_UTIL {

EPerson eGetBrotherInLawShow(const CPerson* person)
{
    const EPerson none = static_cast<EPerson>(-1);
    if (person == nullptr) {
        return none;
    }
    const int32_t sworn = person->nGetBrotherInLaw();
    if (sworn == -1) {
        return none;
    }
    if (sworn != person->eGetNumber()) {
        return static_cast<EPerson>(sworn);
    }
    for (int32_t p = kMadePersonFirst; p <= kMadePersonLast; ++p) {
        const CPerson* other = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (other != nullptr && other != person && other->IsDataValid() && other->nGetBrotherInLaw() == sworn) {
            return static_cast<EPerson>(p);
        }
    }
    return none;
}

}  // namespace PERSON_EDIT_UTIL
