// The least home scene: the battle-type menu on decide, leaving on the leave button, the run
// script's lines pressing them, and the first-visit explanations by the way the mode was entered.
#include "online/scenes/online_scene_user_view.h"

#include "online/core/np_id.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_run_answers.h"
#include "online/scenes/online_tutorial.h"

bool COnlineSceneUserView::isUser() const
{
    SceNpId own;
    return bGetMyNpId(own) && own.uiPrincipalId == m_History.uiGetNpId();
}

void COnlineSceneUserView::Open()
{
    m_nAnswered = 0;
    SetHelpID(static_cast<EHelpId>(isUser() ? 184 : 320));
    if (m_pManager != nullptr) {
        m_pManager->SetCurrentHelpId(m_eHelpId);
    }
    Create(CNPOINT{1024, 464}, 0, 0);
    COnlineBaseView::Open();
    if (m_pManager == nullptr) {
        return;
    }
    m_pManager->SetCaption(isUser() ? COnlineMainManager::CAPTION_USER : COnlineMainManager::CAPTION_OTHER_USER, 0);
    if (m_pManager->eGetStartType() == ONLINE_SCENE_START_FIRST) {
        DoOnlineTutorial(ONLINE_TUTORIAL_FIRST_ENTRY, nullptr);
    } else if (m_pManager->eGetStartType() == ONLINE_SCENE_START_TUTORIAL) {
        DoOnlineTutorial(ONLINE_TUTORIAL_AFTER_BATTLE_TUTORIAL, nullptr);
    }
}

void COnlineSceneUserView::Close()
{
    if (m_pManager != nullptr) {
        m_pManager->SetCaption(COnlineMainManager::CAPTION_NONE, 0);
    }
    COnlineBaseView::Close();
}

void COnlineSceneUserView::Update(float seconds)
{
    COnlineBaseView::Update(seconds);
    if (m_nAnswered != 0 || !online_run_answers::bActive()) {
        return;
    }
    m_nAnswered = 1;
    if (online_run_answers::ePeek() == ONLINE_RUN_ANSWER_LEAVE) {
        online_run_answers::eTake();
        on_rd_up(nullptr);
    } else {
        EnterDecideButton();
    }
}

void COnlineSceneUserView::EnterDecideButton()
{
    if (m_pManager == nullptr || !isUser()) {
        return;
    }
    const _SOnlineHistory menu = _SOnlineHistory::Make(ONLINE_SCENE_MATCH_MENU);
    m_pManager->SetNextHistory(&menu);
    online_sound::PlaySe(online_sound::kSeDecide);
    COnlineBaseView::EnterDecideButton();
}

int32_t COnlineSceneUserView::on_rd_up(EVENT_DATA* /*event*/)
{
    if (m_pManager == nullptr) {
        return 1;
    }
    if (isUser()) {
        online_sound::PlaySe(online_sound::kSeDecide);
        m_pManager->BackHistory(1);
    }
    COnlineBaseView::EnterCancelButton();
    return 1;
}
