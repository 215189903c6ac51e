// The least rule every strategy of the table runs until the strategies' own rules exist.
#include "battle/ai/btl_algo_strategies.h"

#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_record.h"

using btl_algo::SUnitArray;
using btl_algo::sUnitsOf;

bool CBtlAlgoLeastRule::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    m_dwCast = 0;
    return CBtlAlgoCommon::bCreate(stageId, allocator);
}

bool CBtlAlgoLeastRule::bIdle(const CUnitFormation& unit)
{
    const int32_t state = unit.eGetState();
    return unit.isCreated() && !unit.isOutOfPlay() && unit.nGetHeiryoku() > 0 &&
           (unit.dwGetState() & CUnitFormation::kUnitRouted) == 0 && state != UNIT_STATE_AT_HEADQUARTERS &&
           state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT && unit.pcGetAttackTarget() == nullptr &&
           unit.rGetStateStack().pcGetTarget() == nullptr && unit.rGetStateStack().pcGetAttackTarget() == nullptr;
}

int32_t CBtlAlgoLeastRule::nNearestSpottedEnemy(const CUnitFormation& unit)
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
        if (best < 0 || distance < bestDistance) {
            best = slot;
            bestDistance = distance;
        }
    }
    return best;
}

void CBtlAlgoLeastRule::UpdateEach(EBTL_SIDE side)
{
    CUnitManager* units = g_pUnitManager;
    const CBtlObjManager* objects = g_pBtlObjManager;
    IBtlFocusableObj* enemyHome = objects != nullptr ? objects->pcGetHeadQuartersBySide(BTL_SIDE_DEFENCE) : nullptr;
    const SUnitArray active = sUnitsOf(m_pActive);
    for (int32_t i = 0; i < active.n; ++i) {
        CUnitFormation& unit = *active.ap[i];
        if (!bIdle(unit)) {
            continue;
        }
        const int32_t enemy = nNearestSpottedEnemy(unit);
        if (enemy >= 0 && units != nullptr) {
            unit.rGetAlgo().pTarget = units->pcGetUnit(enemy);
        } else if (side == BTL_SIDE_ATTACK) {
            unit.rGetAlgo().pTarget = enemyHome;
        }
    }
}

void CBtlAlgoLeastRule::ExecSenpou(EBTL_SIDE side)
{
    const SUnitArray active = sUnitsOf(m_pActive);
    for (int32_t slot = 0; slot < btl::kUnitSlotNum; ++slot) {
        const CUnitFormation* unit = nullptr;
        for (int32_t i = 0; i < active.n && unit == nullptr; ++i) {
            unit = active.ap[i]->nGetUnitID() == slot ? active.ap[i] : nullptr;
        }
        const SBtlRecord* row = CBtlRecord::psGetUnitRecord(slot);
        const uint32_t bit = 1u << slot;
        if (unit == nullptr || !unit->isCreated() || unit->isOutOfPlay() || (m_dwCast & bit) != 0 ||
            (row != nullptr && row->byTactics != 0) || !unit->bExecutableSenpou()) {
            continue;
        }
        const int32_t params[1] = {slot};
        Send(BTL_COMMAND_SENPOU, params, 1, side, 1);
        m_dwCast |= bit;
    }
}
