// A battle unit's condition, least form until the units' condition and the officers' fates are built
// (they replace this file): a unit that runs out of troops routs and its state machine walks it home,
// a routed unit that has troops again rallies, and an officer whose endurance has fallen to 0 leaves
// the battle through the cut-ins, captured when a unit's blow brought him down.
#include "battle/field/unit_formation.h"

#include "battle/presentation/btl_direction_manager.h"

void CUnitFormation::UpdateCondition()
{
    CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    if (isOutOfPlay()) {
        return;
    }
    if (m_nOfficerEndurance <= 0 && !m_bFateQueued && cutins != nullptr) {
        cutins->SetDirectionDataInstant(m_pCaptor != nullptr ? DIRECTION_ARREST : DIRECTION_TETTAI, 0, m_nUnitID);
        m_bFateQueued = true;
        m_pCaptor = nullptr;
        return;
    }
    const int32_t state = eGetState();
    if (state != UNIT_STATE_AT_HEADQUARTERS && (m_dwState & (kUnitRouted | kUnitReawake)) == 0 && m_nHeiryoku <= 0) {
        m_StateStack.Reset();
        m_pDestinationObj = nullptr;
        m_pAttackTarget = nullptr;
        m_dwState = (m_dwState | kUnitRouted) & ~kUnitDestinationShown;
        m_dwGroupMask = 0;
        m_dwDispFlags &= ~(kDispPending | kDispSelected);
        if (cutins != nullptr) {
            cutins->SetDirectionDataInstant(DIRECTION_KAISOU, 1, m_nUnitID);
        }
        return;
    }
    if ((m_dwState & kUnitRouted) != 0 && m_nHeiryoku > 0) {
        m_dwState &= ~(kUnitRouted | kUnitDestinationShown | kUnitMoveOrdered);
        m_StateStack.Reset();
        ForceStop();
        ClearPath();
        m_pDestinationObj = nullptr;
        m_pAttackTarget = nullptr;
    }
}
