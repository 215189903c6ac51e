// Stand-ins of the officer rules: each records the call with its arguments.
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

namespace quorfunc {

void ChangeMibun(EPerson person, EMibun status, ELocation where, int32_t arg) {
    g_StandInJournal.Record("quorfunc::ChangeMibun", person, status, where, arg);
}

void KillPerson(EPerson person, EPerson killer, int32_t arg0, int32_t arg1) {
    g_StandInJournal.Record("quorfunc::KillPerson", person, killer, arg0, arg1);
}

}  // namespace quorfunc
