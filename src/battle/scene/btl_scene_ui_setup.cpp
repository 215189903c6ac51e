// The battle's UI made and taken down: the full UI of a shown battle (the unit focus window, the
// delegation menu, the two command bars, the total-information window, the mini-map, the fort and
// headquarters information, the units' icons, the information balloon, the pointer cursor and the
// tactic banners) or the map war's (the delegation menu and the mini-map), each teardown safe on a
// part-made UI and giving back the UI-part groups the battle took.
#include <algorithm>

#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_ui_balloon.h"
#include "battle/ui/btl_battle_menus.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace btl_scene_ui_setup {

// The pointer cursor made from the battle's heap goes with the battle's UI, hidden first.
void ReleaseCursor(CBtlSceneManager& scene, bool& own)
{
    if (CMouseCursorManager* cursor = pGetMouseCursorManager(); cursor != nullptr && own) {
        scene.HideMouse();
        cursor->SetForceSendMsgView(nullptr);
        cursor->Destroy();
    }
    own = false;
}

}  // namespace btl_scene_ui_setup

void CBtlSceneManager::TellCommandWindowsTheirSides()
{
    // The player's side's window first.
    const int32_t player = eGetPlayerSide() & 1;
    for (const int32_t side : {player, player ^ 1}) {
        m_aCommandWindow[side].SetSide(side, m_nUserArmy1 != -1 && side == player);
    }
}

bool CBtlSceneManager::bCreateUI(const SInitParam& /*param*/)
{
    ovra::IMemoryAllocator* ui = m_pUiHeap;
    if (ui == nullptr) {
        return false;
    }
    CreateFocusWin();
    CBtlIninMenu& trust = CBtlIninMenu::rGetMenu();
    if (!trust.bCreate(ptGetMovableObjectInitialPos(MOVABLE_OBJ_ININ_MENU), this, ui)) {
        DestroyUI();
        return false;
    }
    trust.SetCurrentGunzei((eGetPlayerSide() & 1) * btl::kArmiesPerSide);
    // The command bars answer for themselves: one that cannot be made stays empty.
    const int32_t playerSide = eGetPlayerSide();
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const int32_t own = side == playerSide ? 1 : 0;
        const CNPOINT at = ptGetMovableObjectInitialPos(own != 0 ? MOVABLE_OBJ_PLAYERS_BAR : MOVABLE_OBJ_OTHERS_BAR);
        m_aCommandWindow[side].bCreate(at, this, own, ui);
    }
    // The window's lower row shows the side whose first force has colour 0. Its gauges scale by the
    // larger side's strength in a campaign battle only; elsewhere the window takes its own scale.
    UpdateSideTotals();
    const int32_t low = m_aaeColor[1][0] == 0 ? 1 : 0;
    const int32_t scale = isCampaign() != 0 ? std::max(m_anSideTotal[0], m_anSideTotal[1]) : 0;
    if (!m_TotalInfoWindow.bCreate(ptGetMovableObjectInitialPos(MOVABLE_OBJ_TOTAL_INFO), &m_anYobihei[low],
                                   &m_anYobihei[low ^ 1], &m_anSideTotal[low], &m_anSideTotal[low ^ 1],
                                   &m_nRemainingTime, ui, scale)) {
        DestroyUI();
        return false;
    }
    if (!m_MiniMapWindow.bCreate(ptGetMovableObjectInitialPos(MOVABLE_OBJ_MINI_MAP), m_nStage, ui)) {
        DestroyUI();
        return false;
    }
    m_MoveWindowManager.SetFocusWindow(&m_TotalInfoWindow);
    // A battle whose drag picture cannot be had (no sprite screen to show it) runs without one.
    bCreateKaoDragImage();
    CreateFieldBars();
    m_nFullUI = 1;
    CreateFortInfos();
    InitializeEffectTemplates();
    // The units' icons, now that their pictures are in.
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->nCreateIcons();
    }
    // The windows take input from the start; the information balloon is the battle's own; the pointer
    // cursor shows at the centre and the battle hears the pad wherever it points.
    SetEnableMoveWindow(1);
    btl_ui_balloon::Create(ui);
    if (CMouseCursorManager* cursor = pGetMouseCursorManager()) {
        m_bOwnCursor = cursor->Create(m_pPresentationHeap);
        ResetCursorRange(g_WindowSystem.ptGetScreenSize() / 2, 1);
        cursor->SetBattleFlag(1);
        cursor->SetForceSendMsgView(this);
    }
    // The tactic banners come from the presentation heap.
    m_SimpleDirection.Create(m_pPresentationHeap);
    TellCommandWindowsTheirSides();
    return true;
}

void CBtlSceneManager::DestroyUI()
{
    m_SimpleDirection.Destroy();
    btl_scene_ui_setup::ReleaseCursor(*this, m_bOwnCursor);
    btl_ui_balloon::Destroy();
    DestroyPauseIndicator();
    DestroyFieldBars();
    DestroyFortInfos();
    DestroyKaoDragImage();
    m_aCommandWindow[0].Destroy();
    m_aCommandWindow[1].Destroy();
    DestroyFocusWin();
    m_MoveWindowManager.Destroy();
    m_TotalInfoWindow.Destroy();
    CBtlIninMenu::rGetMenu().Destroy();
    m_MiniMapWindow.Destroy();
    m_nFullUI = 0;
    UnloadUIPartGroups();
}

bool CBtlSceneManager::bCreateUIForMapWar(const SInitParam& /*param*/)
{
    CBtlIninMenu& trust = CBtlIninMenu::rGetMenu();
    if (m_pUiHeap == nullptr || !trust.bCreate(ptGetMovableObjectInitialPos(MOVABLE_OBJ_ININ_MENU), this, m_pUiHeap)) {
        DestroyUIForMapWar();
        return false;
    }
    trust.SetCurrentGunzei((eGetPlayerSide() & 1) * btl::kArmiesPerSide);
    if (!m_MiniMapWindow.bCreate(ptGetMovableObjectInitialPos(MOVABLE_OBJ_MINI_MAP), m_nStage, m_pUiHeap)) {
        DestroyUIForMapWar();
        return false;
    }
    m_MoveWindowManager.SetFocusWindow(&m_MiniMapWindow);
    TellCommandWindowsTheirSides();
    return true;
}

void CBtlSceneManager::DestroyUIForMapWar()
{
    m_SimpleDirection.Destroy();
    btl_scene_ui_setup::ReleaseCursor(*this, m_bOwnCursor);
    m_MoveWindowManager.Destroy();
    CBtlIninMenu::rGetMenu().Destroy();
    m_MiniMapWindow.Destroy();
    UnloadUIPartGroups();
}
