// The facts of a frame the unit icons read, gathered once per frame before the icons are placed and
// drawn: the lock-on's pad buttons, the operation mode, the player's command bar's selection and
// current units, the camera's zoom, homing and scroll, the map's scroll origin, the tick, the arms
// display, the fort the battle AI's map analysis names and the units a selected unit targets.
#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/unit_icon.h"
#include "ui/framework/window_system.h"

void CUnitIcon::GatherFrame(uint32_t elapsed)
{
    SFrame& frame = rGetFrame();
    frame = SFrame();
    // The lock-on's pad buttons: the two that start it newly pressed, the one that picks the current unit held.
    for (const uint32_t button : {kPadLockOnMode0, kPadLockOn}) {
        frame.uiPadPressed |= g_WindowSystem.is_pad_trigger(button) != 0 ? button : 0u;
    }
    frame.uiPadHeld = g_WindowSystem.is_pad_down(kPadLockOnCurrent) != 0 ? kPadLockOnCurrent : 0u;
    frame.uiStep = elapsed;
    frame.nOpeMode = btl_bar::nOpeMode();
    frame.nScreenWidth = g_WindowSystem.ptGetScreenSize().x;
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        const int32_t player = CBtlSceneManager::eGetPlayerSide();
        CBtlCommandWindow& bar = scene->rGetCommandWindow(player == 1 ? 1 : 0);
        frame.nBarSelection = bar.CheckSelectedUnit(1);
        frame.pCurrentSelect = bar.pcGetCurrentSelectUnit();
        frame.pCurrentUnit = bar.pcGetCurrentUnit();
        frame.nZoomMode = scene->nGetZoomMode();
        frame.bTick = scene->nGetTickFlag() != 0;
        frame.nArmsToggle = scene->isKeitouDisp();
    }
    if (const CBtlCameraManager* camera = g_pBtlCameraManager) {
        frame.bHoming = camera->rGetCommand().nKind == SFocusCommand::kHoming;
        frame.ptScroll = camera->ptGetFocusDelta();
    }
    if (const CBtlMapManager* map = g_pBtlMapManager) {
        frame.ptOrigin = map->ptGetScreenOffset();
    }
    // The defender's signs stand while the AI's map analysis names a standing fort.
    if (const CBtlAlgoMapInfo* analysis = g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->pcGetMapInfo() : nullptr) {
        frame.nAnalysisFort = analysis->nGetSpecialFort();
    }
    if (const CUnitManager* units = g_pUnitManager) {
        for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
            const CUnitFormation* unit = units->pcGetUnitFormation(static_cast<uint32_t>(id));
            if (unit == nullptr || (unit->dwGetDispFlags() & CUnitFormation::kDispSelected) == 0) {
                continue;
            }
            const IBtlFocusableObj* target = unit->pcGetAttackTarget();
            if (target == nullptr) {
                continue;
            }
            const int32_t side = unit->eGetBattleSide();
            if (side == 0 || side == 1) {
                frame.abSelectedTargets[side] = true;
            }
            if (target->eGetObjType() == BTL_OBJ_UNIT) {
                const int32_t targetId = static_cast<const CUnitFormation*>(target)->nGetUnitID();
                if (targetId >= 0 && targetId < CUnitManager::kUnitNum) {
                    frame.dwTargeted |= 1u << targetId;
                }
            }
        }
    }
}
