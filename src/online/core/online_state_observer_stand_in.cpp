// The least form of the online state observer: the registered flag and the recorded calls.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_state_observer.h"

namespace {
bool s_bRegistered = false;
}  // namespace

void COnlineStateObserver::Regist()
{
    g_StandInJournal.Record("COnlineStateObserver::Regist");
    s_bRegistered = true;
}

void COnlineStateObserver::Unregist()
{
    g_StandInJournal.Record("COnlineStateObserver::Unregist");
    s_bRegistered = false;
}

bool COnlineStateObserver::isRegistered() { return s_bRegistered; }
