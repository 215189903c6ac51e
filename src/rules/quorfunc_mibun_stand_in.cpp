// Stand-in of the officer status change: records the call with its arguments.
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

namespace quorfunc {

void ChangeMibun(EPerson person, EMibun status, ELocation where, int32_t arg) {
    g_StandInJournal.Record("quorfunc::ChangeMibun", person, status, where, arg);
}

}  // namespace quorfunc
