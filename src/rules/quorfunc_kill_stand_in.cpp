// Stand-in of the officer-death rule: records the call with its arguments.
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

namespace quorfunc {

void KillPerson(EPerson person, EPerson killer, int32_t arg0, int32_t arg1) {
    g_StandInJournal.Record("quorfunc::KillPerson", person, killer, arg0, arg1);
}

}  // namespace quorfunc
