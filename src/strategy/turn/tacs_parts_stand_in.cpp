// The least form of the strategy screens' resources: the loaded flag that makes loading and
// releasing idempotent, and the recorded calls.
#include "gamedata/stand_in_journal.h"
#include "strategy/turn/tacs_parts.h"

namespace {
bool s_bLoaded = false;
}  // namespace

void LoadTacsParts()
{
    g_StandInJournal.Record("LoadTacsParts", s_bLoaded ? 0 : 1);
    s_bLoaded = true;
}

void UnloadTacsParts()
{
    g_StandInJournal.Record("UnloadTacsParts", s_bLoaded ? 1 : 0);
    s_bLoaded = false;
}

bool isTacsPartsLoaded() { return s_bLoaded; }

void ResetTacsParts() { s_bLoaded = false; }
