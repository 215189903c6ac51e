// What the battle's cut-ins ask of the scene: the end of the opening, and the least forms of the
// tutorial's end step and the scripted event's end, which later issues of the tutorial and the events
// replace.
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

void CBtlSceneManager::EndOpening()
{
    SetVisibleForGungi(1);
    m_uiStateFlags &= ~kStateOpening;
    m_nCouncilView = 0;
    m_nBattleInputOpen = 1;
}

void CBtlSceneManager::TriggerTutorialBattleEnd() { g_StandInJournal.Record("CBtlSceneManager::TriggerTutorialBattleEnd"); }

void CBtlSceneManager::ExecBtlEndEvent()
{
    if (m_nBtlEvent != 0) {
        g_StandInJournal.Record("CBtlEvent::ExecBtlEndEvent");
    }
}

void CBtlSceneManager::SetDirectionSenpou(uint32_t unitSlot)
{
    const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnitFormation(unitSlot) : nullptr;
    if (unit != nullptr) {
        m_SimpleDirection.AddSenpouDirection(unit->eGetBattleSide(), unitSlot);
    }
}

