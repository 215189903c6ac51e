// The least form of the matching steps: recorded steps that end at once.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_error.h"
#include "online/core/online_matching.h"

bool COnlineMain::bEnd(const char* step, bool succeeded)
{
    g_StandInJournal.Record(step);
    m_uiSucceeded = succeeded ? 1u : 0u;
    if (!succeeded) {
        m_uiFailureLatch = 1;
        COnlineError::AddAppError(ONLINE_APP_ERROR_NO_MATCHING_SERVER);
    }
    return true;
}

bool COnlineMain::bTryConnectMatchingServer() { return bEnd("COnlineMain::bTryConnectMatchingServer", true); }
bool COnlineMain::bUpdateConnectMatchingServer() { return bEnd("COnlineMain::bUpdateConnectMatchingServer", false); }
bool COnlineMain::bTrySearchRoom() { return bEnd("COnlineMain::bTrySearchRoom", true); }
bool COnlineMain::bUpdateSearchRoom() { return bEnd("COnlineMain::bUpdateSearchRoom", false); }
bool COnlineMain::bTryJoinRoom() { return bEnd("COnlineMain::bTryJoinRoom", true); }
bool COnlineMain::bUpdateJoinRoom() { return bEnd("COnlineMain::bUpdateJoinRoom", false); }
bool COnlineMain::bTryCreateRoom() { return bEnd("COnlineMain::bTryCreateRoom", true); }
bool COnlineMain::bUpdateCreateRoom() { return bEnd("COnlineMain::bUpdateCreateRoom", false); }
bool COnlineMain::bTryAutoMatch() { return bEnd("COnlineMain::bTryAutoMatch", true); }
bool COnlineMain::bUpdateAutoMatch() { return bEnd("COnlineMain::bUpdateAutoMatch", false); }
bool COnlineMain::bTrySetupP2P() { return bEnd("COnlineMain::bTrySetupP2P", true); }
bool COnlineMain::bUpdateSetupP2P() { return bEnd("COnlineMain::bUpdateSetupP2P", false); }
bool COnlineMain::bTryShareInfo() { return bEnd("COnlineMain::bTryShareInfo", true); }
bool COnlineMain::bUpdateShareInfo() { return bEnd("COnlineMain::bUpdateShareInfo", false); }
bool COnlineMain::bTryCleanupSession() { return bEnd("COnlineMain::bTryCleanupSession", true); }
bool COnlineMain::bUpdateCleanupSession() { return bEnd("COnlineMain::bUpdateCleanupSession", true); }
