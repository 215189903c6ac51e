// The online mode's frame around the scenes: caption, bottom buttons and help.
#include "online/scenes/online_main_manager.h"

void COnlineMainManager::Open() {}
void COnlineMainManager::Close() {}
bool COnlineMainManager::bAddToManager() { return CStartupBaseDialog::bAddToManager(); }
void COnlineMainManager::DrawNarration(const char* /*text*/) {}
void COnlineMainManager::ResetNarration() {}
void COnlineMainManager::EnterDecideButton() {}
void COnlineMainManager::EnterCancelButton() {}
void COnlineMainManager::EnterThirdButton() {}
void COnlineMainManager::EnterHelpButton() {}
void COnlineMainManager::UpdateAll() {}
void COnlineMainManager::SetHelpButton(int32_t /*on*/) {}
void COnlineMainManager::SetButton(E_FIRST_BUTTON /*first*/, E_SECOND_BUTTON /*second*/, E_THIRD_BUTTON /*third*/) {}
void COnlineMainManager::ResetBottomDecoration(int32_t /*first*/, int32_t /*second*/, int32_t /*third*/) {}
void COnlineMainManager::SetCaption(E_CAPTION /*caption*/, int32_t /*dy*/) {}
void COnlineMainManager::SetPushableButton(int32_t /*pushable*/) {}
void COnlineMainManager::SetVisibleHelpButton(int32_t /*show*/) {}
void COnlineMainManager::SetVisibleTop(int32_t /*show*/) {}
void COnlineMainManager::SetVisibleBottom(int32_t /*show*/) {}
void COnlineMainManager::SetEnableDialog(int32_t /*on*/) {}
