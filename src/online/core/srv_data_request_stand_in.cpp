// The least form of the gain battle's booking, until the play-point storage exists.
#include "gamedata/stand_in_journal.h"
#include "online/core/srv_data_request.h"

bool bRequestEndCpuGainBattle()
{
    g_StandInJournal.Record("bRequestEndCpuGainBattle");
    return !g_StandInJournal.bTakeFailure("bRequestEndCpuGainBattle");
}
