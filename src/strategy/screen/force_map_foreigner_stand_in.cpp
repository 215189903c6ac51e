// The force map's foreign-army effects in their least form: each update is recorded.
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/force_map.h"

void CForceMap::UpdateForeignerEffect(EForeignerGunzei army) {
    g_StandInJournal.Record("CForceMap::UpdateForeignerEffect", army);
}
