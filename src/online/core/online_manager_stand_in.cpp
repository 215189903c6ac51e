// The least forms of the online manager's state machine and ranking: recorded requests that finish
// at once.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_manager.h"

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
