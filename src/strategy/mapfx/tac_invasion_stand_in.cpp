// The least march animation: the call is recorded, nothing is shown.
#include "strategy/mapfx/tac_invasion.h"

#include "gamedata/stand_in_journal.h"

void doTacInvasion(ovra::IMemoryAllocator* /*allocator*/, CTacMainBase* /*screen*/, ECity from, ECity to) {
    g_StandInJournal.Record("doTacInvasion", from, to);
}
