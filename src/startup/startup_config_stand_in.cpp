// The game configuration's entry in its least form: the call recorded, the configuration cancelled.
#include "gamedata/stand_in_journal.h"
#include "startup/startup_config.h"

int32_t ChangeConfig(int32_t /*owner*/, int32_t mode)
{
    g_StandInJournal.Record("ChangeConfig", mode);
    return 2;
}
