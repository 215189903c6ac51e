// Least form of the online core's peer-to-peer callback, until the sockets are built: it records its
// event in the stand-in journal and answers what the online core answers when it has no socket object.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_library_hooks.h"
#include "online/core/online_p2p.h"

int COnlineP2p::NuroP2pCallback(int event, int result, const void* /*data*/)
{
    // No socket object holds any socket yet.
    g_StandInJournal.Record("COnlineP2p::NuroP2pCallback", event, result);
    return 0;
}
