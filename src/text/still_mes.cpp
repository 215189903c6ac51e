// The still message's least form: the call is recorded in the stand-in journal.
#include "text/still_mes.h"

#include "gamedata/stand_in_journal.h"

void StillMes(int32_t kind, int32_t picture, const char* /*text*/, int32_t mode, uint32_t option) {
    g_StandInJournal.Record("StillMes", kind, picture, mode, static_cast<int32_t>(option));
}
