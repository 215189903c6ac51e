// The force map's foreign-army effects, animation and marches in their least form: each call is
// recorded.
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/force_map.h"

void CForceMap::UpdateForeignerEffect(EForeignerGunzei army) {
    g_StandInJournal.Record("CForceMap::UpdateForeignerEffect", army);
}

void CForceMap::UpdateForeignerAnime() { g_StandInJournal.Record("CForceMap::UpdateForeignerAnime"); }

void CForceMap::DoForeignerMove(EForeignerForce ff, ECity from, ECity to) {
    g_StandInJournal.Record("CForceMap::DoForeignerMove", ff, from, to);
}
