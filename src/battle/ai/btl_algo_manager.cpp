// Least form of the battle decision manager until the battle AI's own piece replaces it: its recorded
// construction, the computer sides' orders of an order step, and the global pointer.
#include "battle/ai/btl_algo_manager.h"

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

CBtlAlgoManager* g_pBtlAlgoManager = nullptr;

namespace {

// The target id of side 1's headquarters, which side 0's units go for; -1 when it has none.
int32_t nDefendersHeadQuarters()
{
    for (int32_t n = 0; n < 2; ++n) {
        const IBtlFocusableObj* home = CBtlCommand::pcDecodeTarget(CBtlCommand::kTargetHeadQuarters + n);
        if (home != nullptr && home->eGetBattleSide() == BTL_SIDE_DEFENCE) {
            return CBtlCommand::kTargetHeadQuarters + n;
        }
    }
    return -1;
}

// A unit that may take an order: on the field with troops, not routed, and without a target.
bool bIdle(const CUnitFormation& unit)
{
    const int32_t state = unit.eGetState();
    return unit.isCreated() && !unit.isOutOfPlay() && unit.nGetHeiryoku() > 0 &&
           (unit.dwGetState() & CUnitFormation::kUnitRouted) == 0 && state != UNIT_STATE_AT_HEADQUARTERS &&
           state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT && unit.pcGetAttackTarget() == nullptr &&
           unit.rGetStateStack().pcGetTarget() == nullptr && unit.rGetStateStack().pcGetAttackTarget() == nullptr;
}

// The slot of the nearest enemy unit in sight of the unit's side (the lower slot on equal distances);
// -1 when none.
int32_t nNearestSpottedEnemy(const CUnitManager& units, const CUnitFormation& unit)
{
    const int32_t first = unit.nGetUnitID() < CUnitManager::kUnitNum / 2 ? CUnitManager::kUnitNum / 2 : 0;
    int32_t best = -1;
    int32_t bestDistance = 0;
    for (int32_t slot = first; slot < first + CUnitManager::kUnitNum / 2; ++slot) {
        const CUnitFormation* enemy = units.pcGetUnitFormation(static_cast<uint32_t>(slot));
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

// Whether the unit's record shows no tactic used yet this battle.
bool bNoTacticYet(int32_t slot)
{
    const SBtlRecord* row = CBtlRecord::psGetUnitRecord(slot);
    return row == nullptr || row->byTactics == 0;
}

}  // namespace

CBtlAlgoManager::CBtlAlgoManager() { g_StandInJournal.Record("CBtlAlgoManager::CBtlAlgoManager"); }

void CBtlAlgoManager::ManagedUpdate()
{
    CUnitManager* units = g_pUnitManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (!m_bEnabled || units == nullptr || scene == nullptr) {
        return;
    }
    const int32_t headQuarters = nDefendersHeadQuarters();
    if (scene->nGetTick() < m_nLastTick) {
        m_dwCast = 0;
    }
    m_nLastTick = scene->nGetTick();
    for (int32_t side = 0; side < 2; ++side) {
        if ((scene->byGetPlayerSideMask() >> side & 1u) != 0) {
            continue;
        }
        const int32_t first = side * CUnitManager::kUnitNum / 2;
        for (int32_t slot = first; slot < first + CUnitManager::kUnitNum / 2; ++slot) {
            const CUnitFormation* unit = units->pcGetUnitFormation(static_cast<uint32_t>(slot));
            const uint32_t bit = 1u << slot;
            if (unit != nullptr && unit->isCreated() && !unit->isOutOfPlay() && (m_dwCast & bit) == 0 &&
                bNoTacticYet(slot) && unit->bExecutableSenpou()) {
                const int32_t params[1] = {slot};
                if (units->EnqueueCommand(BTL_COMMAND_SENPOU, params, 1, side, 1)) {
                    m_dwCast |= bit;
                }
            }
            if (unit == nullptr || !bIdle(*unit)) {
                continue;
            }
            int32_t target = nNearestSpottedEnemy(*units, *unit);
            if (target < 0 && side == 0) {
                target = headQuarters;
            }
            if (target < 0) {
                continue;
            }
            const int32_t params[2] = {static_cast<int32_t>(1u << slot), target};
            units->EnqueueCommand(BTL_COMMAND_ATTACK_NPC, params, 2, side, 1);
        }
    }
}
