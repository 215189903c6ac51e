// Least bodies of the force rules the force records call: each records the call.
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

namespace quorfunc {

int32_t nGetTouyouTargetArray(EPerson* out, ECity c, EForce f, bool skill6, int32_t arg0, int32_t arg1) {
    static_cast<void>(out);
    static_cast<void>(arg0);
    static_cast<void>(arg1);
    g_StandInJournal.Record("quorfunc::nGetTouyouTargetArray", c, f, skill6 ? 1 : 0);
    return 0;
}

}  // namespace quorfunc
