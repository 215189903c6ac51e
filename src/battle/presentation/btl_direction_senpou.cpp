// The tactic cut-in's effect: the casting unit and its tactic read from the request, whether the
// tactic can be carried out now, and the tactic applied to every unit of its range with its cost
// paid; the instant form adds the tactic's banner. The presentation comes with the tactic's own
// issue, which replaces bUpdate here: until then the play ends at its first update.
#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/tactics.h"

namespace {

// The secret plan that widens the tactic ranges of its side.
constexpr int32_t kHisakuWideRange = 11;
// The tactic that leaves its caster in ambush.
constexpr int32_t kTacticKeepsAmbush = 28;
// The scene's state bit of a tactic ordered by the player and not yet applied.
constexpr uint32_t kStatePlayerTactic = 0x20;

}  // namespace

void CBtlDirectionSenpou::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_bExecutable = false;
    m_pTactics = nullptr;
    m_pUnit = btl_direction::pcUnit(data.anParam[0]);
    if (m_pUnit == nullptr) {
        return;
    }
    const CUnitSrc* source = m_pUnit->pcGetSource();
    m_pTactics = source != nullptr ? pcBound(cGetTacticsElement()->pcGetTactics(source->eTactics)) : nullptr;
    if (m_pTactics == nullptr) {
        return;
    }
    SetState(1);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t side = m_pUnit->eGetBattleSide();
    m_pUnit->UpdateListUnitInSenpouRange(scene != nullptr && scene->eGetHisakuEffected(side) == kHisakuWideRange ? 1 : 0);
    m_bExecutable = m_pUnit->isCreated() && !m_pUnit->isOutOfPlay() && m_pUnit->bExecutableSenpou() &&
                    (scene == nullptr || (scene->uiGetStateFlags() & CBtlDirectionResult::kStateOver) == 0);
}

bool CBtlDirectionSenpou::bUpdate(const uint32_t& frameMs)
{
    if (!m_bExecutable) {
        return false;
    }
    CBtlDirectionBase::bUpdate(frameMs);
    Action();
    EndDirection();
    btl_direction::SetCameraLock(0);
    return false;
}

void CBtlDirectionSenpou::Action()
{
    if (!m_bExecutable || m_pUnit == nullptr || m_pTactics == nullptr) {
        return;
    }
    if (m_pUnit->eGetTactics() != kTacticKeepsAmbush) {
        m_pUnit->ClearAmbush();
    }
    const CFocusableObjList* range = m_pUnit->pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE);
    for (const SFocusableObjNode* node = range != nullptr ? range->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        if (node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT) {
            static_cast<CUnitFormation*>(node->pObj)->SetTacticsEffect(m_pUnit, m_pTactics);
        }
    }
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->DecreaseSaihaiPoint(m_pTactics->nGetCost(), m_pUnit->nGetGunzei());
        scene->SetStateFlags(scene->uiGetStateFlags() & ~kStatePlayerTactic);
    }
    if (SBtlRecord* row = CBtlRecord::psGetUnitRecord(m_pUnit->nGetUnitID())) {
        ++row->byTactics;
    }
}

void CBtlDirectionSenpou::InstantAction()
{
    if (!m_bExecutable || m_pUnit == nullptr) {
        return;
    }
    Action();
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->SetDirectionSenpou(m_pUnit->unGetUnitID());
    }
}
