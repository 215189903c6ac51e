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

// Side 0's units go for side 1's headquarters.
constexpr int32_t kTargetEnemyHeadQuarters = CBtlCommand::kTargetHeadQuarters + 1;

}  // namespace

CBtlAlgoManager::CBtlAlgoManager() { g_StandInJournal.Record("CBtlAlgoManager::CBtlAlgoManager"); }

void CBtlAlgoManager::ManagedUpdate()
{
    CUnitManager* units = g_pUnitManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (!m_bEnabled || units == nullptr || scene == nullptr || (scene->byGetPlayerSideMask() & 1) != 0 ||
        CBtlCommand::pcDecodeTarget(kTargetEnemyHeadQuarters) == nullptr) {
        return;
    }
    for (int32_t slot = 0; slot < CUnitManager::kUnitNum / 2; ++slot) {
        const CUnitFormation* unit = units->pcGetUnitFormation(static_cast<uint32_t>(slot));
        if (unit == nullptr || unit->isOutOfPlay() || unit->pcGetAttackTarget() != nullptr || unit->nGetHeiryoku() <= 0) {
            continue;
        }
        const int32_t params[2] = {static_cast<int32_t>(1u << slot), kTargetEnemyHeadQuarters};
        units->EnqueueCommand(BTL_COMMAND_ATTACK_NPC, params, 2, BTL_SIDE_ATTACK, 1);
    }
}
