// The battle's end tests: an attack on a headquarters without reserve, a side whose strength has run
// out, a side whose main army is gone, and the end of the battle time, run in that order on every tick
// of a running battle; the first that fires sets the winner flags (or a draw, online only), queues the
// announcement and the result, and stops the tests.
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "ui/framework/input_script.h"

namespace {

// Used for both waits around the end reason and for the camera move to the attacked headquarters.
constexpr int32_t kAnnounceWaitMs = 500;

}  // namespace

// Yields -1 cast to EPerson when there are no init parameters or the side is out of range, so a
// caller must be ready for a value that names no officer.
EPerson CBtlSceneManager::eGetCommander(int32_t side) const
{
    return m_pInitParam != nullptr && btl::bSide(side) ? m_pInitParam->aeCommander[side] : static_cast<EPerson>(-1);
}

void CBtlSceneManager::UpdateState()
{
    // AnnounceEnd clears kStateRunning, so once a test has fired this return keeps later ticks
    // from announcing a second end.
    if (m_nTickFlag == 0 || (m_uiStateFlags & kStateRunning) == 0) {
        return;
    }
    // Each test sets the winner flags and calls AnnounceEnd itself. The || must stop at the first
    // that fires: running the rest as well could overwrite m_nEndReason and queue another result.
    if (bCheckWinLoseAttackEmptyHeadQuarters() || bCheckWinLoseHeiryokuZero() || bCheckWinLoseAnnihilation() ||
        bCheckWinLoseTimeUp()) {
        if (m_nMapWar != 0) {
            m_MapWarEffects.nEndReason = m_nEndReason;
        }
    }
}

bool CBtlSceneManager::bCheckWinLoseAttackEmptyHeadQuarters()
{
    int32_t attacked[btl::kSideNum] = {};
    const CUnitManager* units = g_pUnitManager;
    for (int32_t slot = 0; units != nullptr && slot < btl::kUnitSlotNum; ++slot) {
        const CUnitFormation* unit = units->pcGetUnit(slot);
        // Units in ranged mode do not count as attacking a headquarters.
        if (unit == nullptr || !unit->isCreated() || (unit->dwGetState() & CUnitFormation::kUnitRangedMode) != 0) {
            continue;
        }
        // The object the top state goes for: the one it batters (a unit breaking down a headquarters
        // holds it only as its attack target), else the one it approaches.
        const IBtlFocusableObj* target = unit->rGetStateStack().pcGetAimTarget();
        if (target != nullptr && target->eGetObjType() == BTL_OBJ_HEADQUARTERS) {
            // The slot gives the attacker's side, and the mark goes to the opposite one: a unit in
            // side 0's slots sets attacked[1].
            attacked[1 - slot / btl::kUnitSlotsPerSide] = 1;
        }
    }
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const int32_t other = 1 - side;
        // Both conditions are needed: a side with any reserve left survives the attack, and an
        // empty reserve alone loses nothing here.
        if (m_anYobihei[other] == 0 && attacked[other] != 0) {
            m_anWinner[side] = 1;
        }
    }
    // Both sides can qualify on the same tick. Online that is a draw with both flags left set;
    // offline side 0's flag is dropped, so side 1 wins.
    if (m_anWinner[0] != 0 && m_anWinner[1] != 0) {
        if (isOnline(0)) {
            AnnounceEnd(-1, BTL_END_REASON_HEADQUARTERS);
            return true;
        }
        m_anWinner[0] = 0;
    }
    const int32_t winner = m_anWinner[0] != 0 ? 0 : (m_anWinner[1] != 0 ? 1 : -1);
    if (winner < 0) {
        return false;
    }
    // The camera move to the loser's headquarters is queued before AnnounceEnd adds its own
    // entries. Without the headquarters or the cut-in manager only the move is skipped.
    const CBtlObjManager* objects = g_pBtlObjManager;
    const CBtlObjHeadQuarters* hq = objects != nullptr ? objects->pcGetHeadQuartersBySide(1 - winner) : nullptr;
    CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    if (hq != nullptr && cutins != nullptr) {
        const CNPOINT map = CUnitManager::ptMilliMeterToMapPoint(hq->ptGetCenter());
        cutins->SetDirectionData(DIRECTION_CAMERA_MOVE, map.x, map.y, kAnnounceWaitMs);
    }
    AnnounceEnd(winner, BTL_END_REASON_HEADQUARTERS);
    return true;
}

bool CBtlSceneManager::bCheckWinLoseAnnihilation()
{
    // A side counts as gone until a unit still in play is found, so a missing list or an empty one
    // leaves it gone. Only the side's first army is searched; its other armies cannot save it.
    int32_t gone[btl::kSideNum] = {1, 1};
    CUnitManager* units = g_pUnitManager;
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const CFocusableObjList* army = units != nullptr ? units->pcGetListGunzeis(side * btl::kArmiesPerSide) : nullptr;
        for (const SFocusableObjNode* node = army != nullptr ? army->psGetNodeAt(0) : nullptr; node != nullptr;
             node = node->pNext) {
            // The list holds focusable objects of any type, so the type is checked before the
            // downcast.
            const auto* unit = node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT
                                   ? static_cast<const CUnitFormation*>(node->pObj)
                                   : nullptr;
            if (unit != nullptr && !unit->isOutOfPlay()) {
                gone[side] = 0;
                break;
            }
        }
    }
    if (gone[0] != 0 && gone[1] != 0 && isOnline(0)) {
        AnnounceEnd(-1, BTL_END_REASON_STRENGTH);
        return true;
    }
    // Offline with both armies gone, side 0 is taken as the loser, which matches the tie rule of
    // the other tests.
    const int32_t loser = gone[0] != 0 ? 0 : (gone[1] != 0 ? 1 : -1);
    if (loser < 0) {
        return false;
    }
    m_anWinner[1 - loser] = 1;
    AnnounceEnd(1 - loser, BTL_END_REASON_STRENGTH);
    return true;
}

void CBtlSceneManager::AnnounceEnd(int32_t winner, int32_t reason)
{
    // The state is changed before the cut-in manager is checked, so the battle ends even when
    // nothing can be shown.
    m_uiStateFlags &= ~kStateRunning;
    m_nEndReason = reason;
    if (isMapWar() == 0) {
        input_script::ReachPoint(input_script::kPointDecided);
    }
    CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    if (cutins == nullptr) {
        return;
    }
    cutins->SetDirectionData(DIRECTION_WAIT, kAnnounceWaitMs);
    cutins->SetDirectionEndReason(static_cast<EBtlEndReason>(reason));
    cutins->SetDirectionData(DIRECTION_WAIT, kAnnounceWaitMs);
    if (winner < 0) {
        cutins->SetDirectionData(DIRECTION_DRAW);
        return;
    }
    const int32_t loser = 1 - winner;
    // A winner whose first colour entry is 0 gets a victory cut-in; otherwise the result is shown
    // as the loser's defeat.
    if (m_aaeColor[winner][0] == 0) {
        if (isOnline(0)) {
            cutins->SetDirectionWinOnline(winner * btl::kUnitSlotsPerSide);
        } else {
            cutins->SetDirectionWinOffline(pcBound(cGetPersonElement()->pcGetPerson(eGetCommander(winner))),
                                           static_cast<EBTL_SIDE>(winner));
        }
    } else {
        cutins->SetDirectionData(DIRECTION_LOSE, loser, winner);
    }
}

bool CBtlSceneManager::bCheckWinLoseHeiryokuZero()
{
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        // UpdateSideTotals refreshes these totals earlier in the same tick as field soldiers plus
        // reserve, so wounded soldiers do not keep a side alive.
        if (m_anSideTotal[side] <= 0) {
            m_anWinner[1 - side] = 1;
        }
    }
    if (m_anWinner[0] != 0 && m_anWinner[1] != 0) {
        if (isOnline(0)) {
            AnnounceEnd(-1, BTL_END_REASON_STRENGTH);
            return true;
        }
        m_anWinner[0] = 0;
    }
    const int32_t winner = m_anWinner[0] != 0 ? 0 : (m_anWinner[1] != 0 ? 1 : -1);
    if (winner < 0) {
        return false;
    }
    AnnounceEnd(winner, BTL_END_REASON_STRENGTH);
    return true;
}

bool CBtlSceneManager::bCheckWinLoseTimeUp()
{
    // UpdateTickRules takes 100 ms off before this test runs, so a tick that starts with 100 left
    // ends the battle at 0.
    if (m_nRemainingTime > 0) {
        return false;
    }
    if (!isOnline(0)) {
        // Offline the strengths are not compared: side 0 wins on time only when m_nForeignTribe is
        // set, otherwise side 1 does.
        const int32_t winner = m_nForeignTribe != 0 ? 0 : 1;
        m_anWinner[winner] = 1;
        AnnounceEnd(winner, BTL_END_REASON_TIME_UP);
        return true;
    }
    // Using >= both ways makes equal totals set both flags, which becomes winner -1, a draw. With
    // 5000 against 4000 the flags are 1 and 0, and side 0 wins.
    m_anWinner[0] = m_anSideTotal[0] >= m_anSideTotal[1] ? 1 : 0;
    m_anWinner[1] = m_anSideTotal[1] >= m_anSideTotal[0] ? 1 : 0;
    AnnounceEnd(m_anWinner[0] != 0 && m_anWinner[1] != 0 ? -1 : (m_anWinner[0] != 0 ? 0 : 1), BTL_END_REASON_TIME_UP);
    return true;
}
