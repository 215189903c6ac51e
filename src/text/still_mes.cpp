// The still-message entry function over the global message window.
#include "text/still_mes.h"

#include "gamedata/stand_in_journal.h"
#include "text/mes_win_entry.h"

void StillMes(int32_t kind, int32_t picture, const char* text, int32_t wait, uint32_t ms)
{
    mes_win_entry::Run([&](CMesWin& window) {
        window.StillMes(static_cast<CMesWin::ESTL_TYPE>(kind), picture, text, wait, ms, 1);
    });
    g_StandInJournal.Record("StillMes", kind, picture, wait, static_cast<int32_t>(ms));
}
