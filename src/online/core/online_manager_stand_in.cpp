// The least forms of the online manager's state machine and ranking: recorded requests that finish
// at once.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_manager.h"
#include "online/net/nuro_core.h"

void COnlineState::RequestEnterLobby()
{
    g_StandInJournal.Record("COnlineState::RequestEnterLobby");
    m_bInLobby = !g_StandInJournal.bTakeFailure("COnlineState::RequestEnterLobby");
}

void COnlineState::RequestLeaveRoom() { g_StandInJournal.Record("COnlineState::RequestLeaveRoom"); }

void COnlineState::RequestLeaveLobby()
{
    g_StandInJournal.Record("COnlineState::RequestLeaveLobby");
    m_bInLobby = false;
}

void COnlineRanking::DiscardRanking()
{
    g_StandInJournal.Record("COnlineRanking::DiscardRanking");
    m_bHeld = false;
}

COnlineManager* COnlineManager::GetInstance()
{
    static constinit COnlineManager s_Manager;
    return &s_Manager;
}

void COnlineManager::Reset()
{
    m_State = COnlineState();
    m_Ranking = COnlineRanking();
    m_MyNpId = SceNpId();
}

int32_t COnlineManager::GetLastError()
{
    const int32_t code = nuroGetLastError();
    if (code != 0) {
        m_uiLastError = static_cast<uint32_t>(code);
    }
    return code;
}
