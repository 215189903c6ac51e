// The battle's key guide on the narration bar, chosen every frame from the operation mode, the online
// situation, the buttons held and the selection; and the small switches around the battle view: the
// council's battle-map view opened and closed, the camera's starting zoom, the balloon hidden when a
// cut-in starts, the group selection left when one ends, the settings read again after the
// configuration dialog.
#include <cstdint>

#include "battle/field/btl_map_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_input_keys.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_mini_map_window.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/window_system.h"

namespace {

// The key guides of the standard schemes: {no unit selected, units selected} by situation.
struct SGuidePair {
    uint32_t uiNone;
    uint32_t uiSelected;
};
constexpr uint32_t kGuideNoArmy = 7223;
// [mode 0 / mode 1][offline playable, offline not playable, online player before surrender, online]
constexpr SGuidePair kaStandardGuide[2][4] = {
    {{7215, 7216}, {7217, 7218}, {7219, 7220}, {7221, 7222}},
    {{7207, 7208}, {7209, 7210}, {7211, 7212}, {7213, 7214}},
};
// The expert schemes by the first matching line: [L, ZL group mode, R, ZR, otherwise][offline, online
// player before surrender, online].
constexpr uint32_t kaExpertGuide[5][3] = {
    {7178, 7178, 7178}, {7180, 7191, 7192}, {7179, 7179, 7179}, {7181, 7193, 7194}, {7177, 7201, 7205},
};
constexpr uint32_t kGuideExpertNotPlayable = 7196;
// The zoom level the camera starts at when the zoom setting is on.
constexpr int32_t kStartingZoom = 10;

void SetGuide(uint32_t message)
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(message != 0 ? CreateMessage(CMsgArgs(message)) : "");
    }
}

}  // namespace

uint32_t CBtlSceneManager::uiChooseKeyGuide()
{
    const int32_t mode = nOpeMode();
    // 0 offline, 1 online against a player who may not give up yet, 2 online otherwise.
    const int32_t online = !isOnline(0) ? 0 : (isOnlinePvP(0) && !bEnableToGiveUp(eGetPlayerSide()) ? 1 : 2);
    CBtlCommandWindow& bar = rPlayerBar();
    const bool playable = m_nUserArmy1 != -1 && bar.IsCurrentGunzeiPlayable();
    if (mode < 2) {
        if (m_nUserArmy1 == -1) {
            return kGuideNoArmy;
        }
        const SGuidePair& pair = kaStandardGuide[mode][online == 0 ? (playable ? 0 : 1) : online + 1];
        return bar.CheckSelectedUnit(1) > 0 ? pair.uiSelected : pair.uiNone;
    }
    if (!playable) {
        return kGuideExpertNotPlayable;
    }
    int32_t line = 4;
    if (bHeld(btl_input::kL)) {
        line = 0;
    } else if (m_Input.anJump[SBtlInputState::JUMP_ZL] != 0) {
        line = 1;
    } else if (bHeld(btl_input::kR)) {
        line = 2;
    } else if (bHeld(btl_input::kZR)) {
        line = 3;
    }
    return kaExpertGuide[line][online];
}

void CBtlSceneManager::UpdateKeyGuide()
{
    const CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    if ((m_uiStateFlags & kStateEndRequested) != 0 || (m_uiStateFlags & kStateRunning) == 0 || m_nCutinRunning != 0 ||
        (cutins != nullptr && cutins->isActive())) {
        m_uiKeyGuide = 0;
        SetGuide(0);
        return;
    }
    if (g_WindowSystem.pGetFocusView() != this || m_nBattleLoop == 0) {
        return;
    }
    m_uiKeyGuide = uiChooseKeyGuide();
    SetGuide(m_uiKeyGuide);
}

// ---- the battle view's switches ----

void CBtlSceneManager::EnterBtlMap()
{
    m_MiniMapWindow.EnterBtlMap();
}

void CBtlSceneManager::LeaveBtlMap()
{
    m_MiniMapWindow.LeaveBtlMap();
    HideBalloon();
}

void CBtlSceneManager::SetCameraStartingPos()
{
    const CGame* game = pGetGame();
    const EZoomLevel before = static_cast<EZoomLevel>(m_nZoomLevel);
    m_nZoomLevel = game != nullptr && game->nGetCameraZoom() != 0 ? kStartingZoom : 0;
    const EZoomLevel zoom = static_cast<EZoomLevel>(m_nZoomLevel);
    // The headquarters' point is read off the map at its present scale: when the player zoomed in the
    // council's field view, the map takes the starting zoom first, or the camera would stand on a point
    // of the other scale.
    if (g_pBtlMapManager != nullptr && before != zoom) {
        g_pBtlMapManager->ChangeZoom(before, zoom);
    }
    // The camera takes the zoom before it is put over the player's headquarters; the map is then
    // rescaled at that zoom around the new focus, and the effects follow. (The battle draws no unit
    // banners, so there is no banner manager to tell.)
    if (g_pBtlCameraManager != nullptr) {
        g_pBtlCameraManager->ChangeZoom(zoom);
    }
    InitializeCameraPos();
    if (g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->ChangeZoom(zoom, zoom);
    }
    if (g_pEffectManager != nullptr) {
        g_pEffectManager->ChangeZoom(zoom);
    }
}

void CBtlSceneManager::HideBalloon()
{
    if (m_nFullUI != 0) {
        m_FocusWindow.SetVisible(0);
    }
    CBtlMiniMapWindow::HideBalloon();
}

void CBtlSceneManager::EndDirection()
{
    m_Input.nDragEnded = 0;
    if (m_nMapWar != 0 || m_Input.anJump[SBtlInputState::JUMP_ZL] == 0) {
        return;
    }
    CBtlCommandWindow& bar = rPlayerBar();
    bar.SetGroupSelection(0);
    bar.SetFocusToLastSelect();
    m_Input.anJump[SBtlInputState::JUMP_ZL] = 0;
}

void CBtlSceneManager::UpdateConfigData()
{
    ReadConfigData();
    m_TotalInfoWindow.UpdateButtonState();
}
