// What the battle's cut-ins ask of the scene: the end of the opening, the scripted events' end and the
// plans the events put into force.
#include "battle/scene/btl_event.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"

void CBtlSceneManager::EndOpening()
{
    SetVisibleForGungi(1);
    m_uiStateFlags &= ~kStateOpening;
    m_nCouncilView = 0;
    m_nBattleInputOpen = 1;
}

void CBtlSceneManager::ExecBtlEndEvent()
{
    if (m_pBtlEvent != nullptr) {
        m_pBtlEvent->ExecBtlEndEvent();
    }
}

bool CBtlSceneManager::isPlanInForce(int32_t side, int32_t plan) const
{
    return static_cast<int32_t>(eGetHisakuEffected(side)) == plan || isEventPlan(side, plan);
}

bool CBtlSceneManager::isEventPlan(int32_t side, int32_t plan) const
{
    return m_nCampaign != 0 && m_pBtlEvent != nullptr && plan != -1 && m_pBtlEvent->nGetSidePlan(side) == plan;
}

void CBtlSceneManager::SetDirectionSenpou(uint32_t unitSlot)
{
    const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnitFormation(unitSlot) : nullptr;
    if (unit != nullptr) {
        m_SimpleDirection.AddSenpouDirection(unit->eGetBattleSide(), unitSlot);
    }
}

