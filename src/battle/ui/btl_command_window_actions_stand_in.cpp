// The command bar's share of the player's battle actions and of the UI's frame, in least form until
// the bar's actions are built: the last-selected unit's tactic asked for when it may be used now, the
// locks given up once their units have left the field, the attention cursor.
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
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

// The enemy lock goes when its unit has left the field (captured, killed or withdrawn).
bool CBtlCommandWindow::IsAutoLockOff() const
{
    if (m_nEnemyLock == 0 || m_nJumpUnit < 0 || g_pUnitManager == nullptr) {
        return false;
    }
    const CUnitFormation* unit = g_pUnitManager->pcGetUnitFormation(static_cast<uint32_t>(m_nJumpUnit));
    return unit == nullptr || unit->isOutOfPlay();
}

// The friend lock goes when its unit has left the field.
bool CBtlCommandWindow::IsAutoLockOffFriend() const
{
    if (m_nFriendLock == 0 || m_nJumpUnit < 0 || g_pUnitManager == nullptr) {
        return false;
    }
    const CUnitFormation* unit = g_pUnitManager->pcGetUnitFormation(static_cast<uint32_t>(m_nJumpUnit));
    return unit == nullptr || unit->isOutOfPlay();
}

// Nothing to show until the bar's attention cursor exists (not recorded, as it runs every frame).
void CBtlCommandWindow::UpdateUnitAttentionCursor() {}
