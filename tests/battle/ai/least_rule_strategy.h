// Test support: the battle AI's old stand-in rule kept as a strategy of the tests, the yardstick the
// real strategies are measured against. Each idle unit is sent at the nearest enemy unit its side has
// spotted, else side 0's units at side 1's headquarters; a unit that may invoke its tactic casts it once
// a battle. The rule writes AI targets only; the orders leave through the frame's command output.
#pragma once

#include <cstdint>

#include "battle/ai/btl_algo_common.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_record.h"

namespace algo_test {

// Picks targets for idle units and issues one-time tactic commands for the units in the inherited
// active list. UpdateEach filters that list through bIdle, asks nNearestSpottedEnemy for a slot
// and writes the unit's AI target, while ExecSenpou walks the same list and sends commands. The
// two share no state of their own: the cast mask belongs to ExecSenpou and is cleared by bCreate,
// which therefore has to run before each new battle.
class CLeastRuleStrategy : public CBtlAlgoCommon {
public:
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override
    {
        m_dwCast = 0;
        return CBtlAlgoCommon::bCreate(stageId, allocator);
    }
    void UpdateActiveList(EBTL_SIDE /*side*/) override {}
    void ExecUnitReflex(EBTL_SIDE /*side*/) override {}

    // A unit that already holds a target, directly or in its state stack, is not idle, so an
    // engagement under way is never redirected. The AI target written by UpdateEach is not tested
    // here, so it can be rewritten on later updates while the unit stays idle.
    static bool bIdle(const CUnitFormation& unit)
    {
        const int32_t state = unit.eGetState();
        return unit.isCreated() && !unit.isOutOfPlay() && unit.nGetHeiryoku() > 0 &&
               (unit.dwGetState() & CUnitFormation::kUnitRouted) == 0 && state != UNIT_STATE_AT_HEADQUARTERS &&
               state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT && unit.pcGetAttackTarget() == nullptr &&
               unit.rGetStateStack().pcGetTarget() == nullptr && unit.rGetStateStack().pcGetAttackTarget() == nullptr;
    }

    // Scans the opposing half of the slots and returns a slot number, or -1 when no enemy
    // qualifies or there is no unit manager.
    static int32_t nNearestSpottedEnemy(const CUnitFormation& unit)
    {
        const CUnitManager* units = g_pUnitManager;
        const int32_t first = unit.nGetUnitID() < btl::kUnitSlotsPerSide ? btl::kUnitSlotsPerSide : 0;
        int32_t best = -1;
        int32_t bestDistance = 0;
        for (int32_t slot = first; slot < first + btl::kUnitSlotsPerSide && units != nullptr; ++slot) {
            const CUnitFormation* enemy = units->pcGetUnit(slot);
            if (enemy == nullptr || !enemy->isCreated() || enemy->isOutOfPlay() ||
                (enemy->dwGetState() & CUnitFormation::kUnitSpotted) == 0 || enemy->nGetHeiryoku() <= 0) {
                continue;
            }
            const int32_t distance = CUnitManager::nPointNorm(enemy->ptGetCommanderPos() - unit.ptGetCommanderPos());
            // The strict comparison keeps the lower slot on a tie: distances 50, 30, 30 pick the
            // second.
            if (best < 0 || distance < bestDistance) {
                best = slot;
                bestDistance = distance;
            }
        }
        return best;
    }

    void UpdateEach(EBTL_SIDE side) override
    {
        CUnitManager* units = g_pUnitManager;
        const CBtlObjManager* objects = g_pBtlObjManager;
        IBtlFocusableObj* enemyHome = objects != nullptr ? objects->pcGetHeadQuartersBySide(BTL_SIDE_DEFENCE) : nullptr;
        const btl_algo::SUnitArray active = btl_algo::sUnitsOf(m_pActive);
        for (int32_t i = 0; i < active.n; ++i) {
            CUnitFormation& unit = *active.ap[i];
            if (!bIdle(unit)) {
                continue;
            }
            const int32_t enemy = nNearestSpottedEnemy(unit);
            if (enemy >= 0 && units != nullptr) {
                // A defending unit that finds no spotted enemy reaches neither branch and keeps
                // the target it had.
                unit.rGetAlgo().pTarget = units->pcGetUnit(enemy);
            } else if (side == BTL_SIDE_ATTACK) {
                unit.rGetAlgo().pTarget = enemyHome;
            }
        }
    }

    void ExecSenpou(EBTL_SIDE side) override
    {
        const btl_algo::SUnitArray active = btl_algo::sUnitsOf(m_pActive);
        // Walking slots rather than the list sends commands in ascending slot order, however the
        // active list is arranged.
        for (int32_t slot = 0; slot < btl::kUnitSlotNum; ++slot) {
            const CUnitFormation* unit = nullptr;
            for (int32_t i = 0; i < active.n && unit == nullptr; ++i) {
                unit = active.ap[i]->nGetUnitID() == slot ? active.ap[i] : nullptr;
            }
            const SBtlRecord* row = CBtlRecord::psGetUnitRecord(slot);
            // Slot 5 gives 0x20; the 32-bit mask needs every slot number below 32.
            const uint32_t bit = 1u << slot;
            // A missing record does not block the cast; only a record with a nonzero byTactics
            // does.
            if (unit == nullptr || !unit->isCreated() || unit->isOutOfPlay() || (m_dwCast & bit) != 0 ||
                (row != nullptr && row->byTactics != 0) || !unit->bExecutableSenpou()) {
                continue;
            }
            const int32_t params[1] = {slot};
            Send(BTL_COMMAND_SENPOU, params, 1, side, 1);
            // Marked on sending, without waiting for the command to take effect, so the next call
            // cannot send it twice.
            m_dwCast |= bit;
        }
    }

private:
    uint32_t m_dwCast = 0;
};

}  // namespace algo_test
