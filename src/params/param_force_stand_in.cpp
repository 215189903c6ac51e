// Least form of the foreign-force columns' envoy travel time, until the foreign-force columns exist:
// every foreign force answers -1 (none); each call is recorded with the foreign force's number.
#include "params/param_force.h"

#include "gamedata/foreigner_force.h"
#include "gamedata/stand_in_journal.h"

int32_t SParamForeignerForce::i_gaikou_cmd_term(void* foreignForce) {
    const CForeignerForce* f = static_cast<const CForeignerForce*>(foreignForce);
    g_StandInJournal.Record("SParamForeignerForce::i_gaikou_cmd_term", f != nullptr ? f->eGetNumber() : -1);
    return -1;
}
