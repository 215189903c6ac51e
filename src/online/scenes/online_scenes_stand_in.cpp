// The least online scenes: each records its run and makes its own history change at once; the
// battle-type menu answers the run script or the player's decide and cancel.
#include "online/scenes/online_scenes_stand_in.h"

#include "gamedata/stand_in_journal.h"
#include "online/scenes/online_run_answers.h"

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

void COnlineMatchMenu::Open()
{
    m_nResult = kResultNone;
    m_nAnswered = 0;
    Create(CNPOINT{1024, 464}, 0, 0);
    COnlineBaseView::Open();
    if (m_pManager != nullptr) {
        m_pManager->SetCaption(COnlineMainManager::CAPTION_MATCH_MENU, 0);
    }
    g_StandInJournal.Record("online scene", ONLINE_SCENE_MATCH_MENU);
}

void COnlineMatchMenu::Close()
{
    if (m_pManager != nullptr) {
        m_pManager->SetCaption(COnlineMainManager::CAPTION_NONE, 0);
    }
    COnlineBaseView::Close();
}

void COnlineMatchMenu::AnswerRunScript()
{
    if (m_nAnswered != 0) {
        return;
    }
    m_nAnswered = 1;
    // A battle line is the menu's; any other goes back to the home scene, which takes it.
    switch (online_run_answers::ePeek()) {
    case ONLINE_RUN_ANSWER_BATTLE:
        online_run_answers::eTake();
        Choose(kResultOfficial);
        break;
    case ONLINE_RUN_ANSWER_MIMIC_0:
        online_run_answers::eTake();
        Choose(kResultMimic);
        break;
    case ONLINE_RUN_ANSWER_MIMIC_1:
        online_run_answers::eTake();
        Choose(kResultMimicGain);
        break;
    default:
        EnterCancelButton();
        break;
    }
}

void COnlineMatchMenu::Choose(int32_t result)
{
    online_sound::PlaySe(online_sound::kSeDecide);
    m_nResult = result;
    COnlineBaseView::EnterDecideButton();
}

void COnlineMatchMenu::EnterDecideButton() { Choose(kResultOfficial); }

void COnlineMatchMenu::EnterCancelButton()
{
    if (m_pManager != nullptr) {
        m_pManager->BackHistory(1);
    }
    COnlineBaseView::EnterCancelButton();
}

int32_t COnlineMatchMenu::on_rd_up(EVENT_DATA* /*event*/)
{
    EnterCancelButton();
    return 1;
}
