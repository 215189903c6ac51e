// The least form of the sharing steps: recorded steps that end at once.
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

bool COnlineMain::bTryShareInfo() { return bEnd("COnlineMain::bTryShareInfo", true); }
bool COnlineMain::bUpdateShareInfo() { return bEnd("COnlineMain::bUpdateShareInfo", false); }
