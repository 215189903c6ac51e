// Least forms of the online core's session and peer-to-peer callbacks, until the session and the
// sockets are built: each records its event in the stand-in journal and answers what the online core
// answers when it has no session or socket object.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_library_hooks.h"
#include "online/core/online_p2p.h"

int NuroSessionCallback(int event, int result, const void* /*data*/)
{
    // No session object yet.
    g_StandInJournal.Record("NuroSessionCallback", event, result);
    return 0;
}

int COnlineP2p::NuroP2pCallback(int event, int result, const void* /*data*/)
{
    // No socket object holds any socket yet.
    g_StandInJournal.Record("COnlineP2p::NuroP2pCallback", event, result);
    return 0;
}
