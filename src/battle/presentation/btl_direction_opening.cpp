// The opening cut-in's effect: the commander's unit read from the request, the opening bit set while
// it plays, and at its end the battle UI shown and the opening bit cleared. Its presentation comes
// with the opening's own issue, which replaces bUpdate here: until then the play ends at its first
// update.
#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/btl_scene_manager.h"

bool CBtlDirectionOpening::bCreate(ovra::IMemoryAllocator* allocator)
{
    const bool created = CBtlDirectionBase::bCreate(allocator);
    m_pUnit = nullptr;
    m_nSide = -1;
    m_nFace = -1;
    return created;
}

void CBtlDirectionOpening::Execute(SBtlDirectionData& data)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    CBtlDirectionBase::Execute(data);
    m_pUnit = btl_direction::pcUnit(data.anParam[0]);
    m_nFace = btl_direction::nFace(m_pUnit);
    m_nSide = m_pUnit != nullptr ? m_pUnit->eGetBattleSide() : -1;
    SetState(m_pUnit != nullptr && m_nFace != -1 && m_nSide != -1 ? 1 : kStateEnd);
    scene->SetStateFlags(scene->uiGetStateFlags() | CBtlSceneManager::kStateOpening);
}

bool CBtlDirectionOpening::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    Action();
    EndDirection();
    return false;
}

void CBtlDirectionOpening::Action()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->EndOpening();
    }
}
