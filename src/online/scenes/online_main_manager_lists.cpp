// The manager's list scenes and the battle result parameters. Least forms until the lists are built:
// each list records its run and goes back one entry; the parameters are left cleared.
#include <cstring>

#include "gamedata/stand_in_journal.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_scenes_stand_in.h"

void COnlineMainManager::ShowNetHistoryList(void*& /*selected*/, int32_t& /*scroll*/)
{
    g_StandInJournal.Record("online scene", ONLINE_SCENE_HISTORY_LIST);
    BackHistory(1);
}

void COnlineMainManager::ShowNetUserCardList()
{
    g_StandInJournal.Record("online scene", ONLINE_SCENE_USER_CARD_LIST);
}

void COnlineMainManager::ShowNetSecretPlanList()
{
    g_StandInJournal.Record("online scene", ONLINE_SCENE_SECRET_PLAN_LIST);
}

bool COnlineMainManager::bShowNetUserDeleteCard()
{
    g_StandInJournal.Record("online scene", ONLINE_SCENE_DELETE_CARD);
    return false;
}

bool COnlineMainManager::bDoSceneMatchMenu()
{
    online_sound::ChangeBgm(online_sound::kBgmMenu);
    if ((m_eStartType == ONLINE_SCENE_START_BACK && !bRequestGetUserData(1)) || !bRequestGetMatchMenu(1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
        return false;
    }
    COnlineMatchMenu menu;
    menu.Initialize(this, pGetCurrentHistory(), pGetAllocator());
    m_pCurrentScene = &menu;
    menu.DoModal();
    m_pCurrentScene = nullptr;
    EONLINE_MODE_RESULT result = ONLINE_MODE_RESULT_LEAVE;
    switch (menu.nGetResult()) {
    case COnlineMatchMenu::kResultOfficial:
        result = ONLINE_MODE_RESULT_BATTLE;
        break;
    case COnlineMatchMenu::kResultMimic:
        result = ONLINE_MODE_RESULT_MIMIC_0;
        break;
    case COnlineMatchMenu::kResultMimicGain:
        result = ONLINE_MODE_RESULT_MIMIC_1;
        break;
    default:
        menu.Destroy();
        return true;
    }
    const _SOnlineHistory exit = _SOnlineHistory::Make(ONLINE_SCENE_EXIT);
    SetNextHistory(&exit);
    m_eModeResult = result;
    menu.Destroy();
    return true;
}

bool COnlineMainManager::bDoSceneChangeBrave()
{
    online_sound::ChangeBgm(online_sound::kBgmResult);
    SOnlineChangeBraveInitParam param{};
    bMakeChangeBraveParam(param);
    COnlineChangeBrave scene;
    scene.Initialize(this, pGetCurrentHistory(), pGetAllocator());
    scene.SetInitParam(param);
    m_pCurrentScene = &scene;
    scene.DoModal();
    m_pCurrentScene = nullptr;
    const _SOnlineHistory next = _SOnlineHistory::Make(ONLINE_SCENE_GET_CARD);
    SetHistory(&next);
    scene.Destroy();
    return true;
}

bool COnlineMainManager::bMakeAfterBattleParam(_SOnlineAfterBattleDlgParam& param)
{
    std::memset(&param, 0, sizeof(param));
    return true;
}

bool COnlineMainManager::bMakeAfterBattleParamInHistory(_SOnlineAfterBattleDlgParam& param)
{
    std::memset(&param, 0, sizeof(param));
    return true;
}

bool COnlineMainManager::bMakeChangeBraveParam(SOnlineChangeBraveInitParam& /*param*/) { return false; }
