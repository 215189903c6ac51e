// The command bar's share of the player's battle actions, in least form until the bar's actions are
// built: the last-selected unit's tactic asked for when it may be used now.
#include "battle/field/unit_formation.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window.h"

bool CBtlCommandWindow::InvocateSenpouLastSelect()
{
    CUnitFormation* unit = m_pLastSelect;
    if (unit == nullptr || !isPlayable(unit) || !unit->bExecutableSenpou() || g_pBtlSceneManager == nullptr) {
        return false;
    }
    g_pBtlSceneManager->InvocatePlayerSenpou(unit);
    return true;
}
