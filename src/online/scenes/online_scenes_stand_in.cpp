// The least online scenes: each records its run and makes its own history change at once.
#include "online/scenes/online_scenes_stand_in.h"

#include "gamedata/stand_in_journal.h"

void COnlineStandInScene::DoModal()
{
    Open();
    g_StandInJournal.Record("online scene", m_eScene);
    MoveHistory();
    Close();
}

void COnlineStandInScene::GoBack()
{
    if (m_pManager != nullptr) {
        m_pManager->BackHistory(1);
    }
}
