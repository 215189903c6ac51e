// The least settlement of a battle of armies: recorded calls until the end-of-battle settlement is
// built.
#include "battle/scene/btl_entry.h"
#include "gamedata/stand_in_journal.h"

bool bEndBattle(EGunzei* armies, int32_t messages, _SNetEntryHistory* history, int32_t failed)
{
    g_StandInJournal.Record("bEndBattle", armies != nullptr ? 1 : 0, messages, history != nullptr ? 1 : 0, failed);
    return true;
}

void AfterBattle(EGunzei* /*armies*/) { g_StandInJournal.Record("AfterBattle"); }
