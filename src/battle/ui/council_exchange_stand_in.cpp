// The least plan exchange of a council against another player, until the exchange over the peer
// channel exists: the decide is recorded ("CCouncilSceneManager::EnterDecideBtn_OnlinePVP": the chosen
// plan) and ends the council decided with no plan of the other player, or, when a test scripts its
// failure, as a failed send.
#include "battle/ui/council_scene_manager.h"

#include "gamedata/stand_in_journal.h"
#include "ui/widgets/inp_event.h"

void CCouncilSceneManager::EnterDecideBtn_OnlinePVP()
{
    m_nDecided = 1;
    g_StandInJournal.Record("CCouncilSceneManager::EnterDecideBtn_OnlinePVP", m_eHisaku);
    if (g_StandInJournal.bTakeFailure("CCouncilSceneManager::EnterDecideBtn_OnlinePVP")) {
        m_nExchangeState = 3;
        CInpEvent::s_bCancel = 1;
        return;
    }
    m_eEnemyHisaku = static_cast<EHisaku>(-1);
    CQuorDialog::EnterDecideButton();
}
