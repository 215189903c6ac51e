// Least form of the force columns' diplomat travel time, until the catalogue's force columns and the
// screen's selected city exist: no city is selected, so every force answers -1 (none); each call is
// recorded with the force's number.
#include "params/param_force.h"

#include "gamedata/foreigner_force.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"

int32_t SParamForce::i_gaikou_cmd_term(void* force) {
    const CForce* f = static_cast<const CForce*>(force);
    g_StandInJournal.Record("SParamForce::i_gaikou_cmd_term", f != nullptr ? f->eGetNumber() : -1);
    return -1;
}

int32_t SParamForeignerForce::i_gaikou_cmd_term(void* foreignForce) {
    const CForeignerForce* f = static_cast<const CForeignerForce*>(foreignForce);
    g_StandInJournal.Record("SParamForeignerForce::i_gaikou_cmd_term", f != nullptr ? f->eGetNumber() : -1);
    return -1;
}
