// Least form of the online core's session callback, until the session is built: it records its event
// in the stand-in journal and answers what the online core answers when it has no session object.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_library_hooks.h"

int NuroSessionCallback(int event, int result, const void* /*data*/)
{
    // No session object yet.
    g_StandInJournal.Record("NuroSessionCallback", event, result);
    return 0;
}
