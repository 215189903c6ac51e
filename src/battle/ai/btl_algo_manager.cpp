// Least form of the battle decision manager: its recorded construction, the computer sides' orders of
// an order step, and the global pointer.
#include "battle/ai/btl_algo_manager.h"

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_command.h"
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

}  // namespace

CBtlAlgoManager::CBtlAlgoManager() { g_StandInJournal.Record("CBtlAlgoManager::CBtlAlgoManager"); }

void CBtlAlgoManager::ManagedUpdate()
{
    CUnitManager* units = g_pUnitManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t target = nDefendersHeadQuarters();
    if (!m_bEnabled || units == nullptr || scene == nullptr || (scene->byGetPlayerSideMask() & 1) != 0 || target < 0) {
        return;
    }
    for (int32_t slot = 0; slot < CUnitManager::kUnitNum / 2; ++slot) {
        const CUnitFormation* unit = units->pcGetUnitFormation(static_cast<uint32_t>(slot));
        if (unit == nullptr || unit->isOutOfPlay() || unit->pcGetAttackTarget() != nullptr || unit->nGetHeiryoku() <= 0) {
            continue;
        }
        const int32_t params[2] = {static_cast<int32_t>(1u << slot), target};
        units->EnqueueCommand(BTL_COMMAND_ATTACK_NPC, params, 2, BTL_SIDE_ATTACK, 1);
    }
}
