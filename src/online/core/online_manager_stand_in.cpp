// The least form of the online state machine: recorded lobby requests that finish at once; the
// library's errors become application errors each frame.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_error.h"
#include "online/core/online_manager.h"

void COnlineState::RequestEnterLobby()
{
    g_StandInJournal.Record("COnlineState::RequestEnterLobby");
    COnlineError::ResetAppError();
    COnlineError::SetOffline(0);
    m_bInLobby = !g_StandInJournal.bTakeFailure("COnlineState::RequestEnterLobby");
}

void COnlineState::RequestLeaveRoom() { g_StandInJournal.Record("COnlineState::RequestLeaveRoom"); }

void COnlineState::RequestLeaveLobby()
{
    g_StandInJournal.Record("COnlineState::RequestLeaveLobby");
    m_bInLobby = false;
}

void COnlineState::UpdateNuroError()
{
    const int32_t code = COnlineError::ConvertErrorCodeForCafe();
    if (code != 0 && code != -1) {
        COnlineError::AddAppError(code);
    }
}
