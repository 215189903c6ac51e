// The units drawn each frame of a shown battle: every unit draws itself, then the icons' shared blink
// cycles advance. A battle without display draws nothing.
#include <algorithm>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/unit_icon.h"

void CUnitManager::Draw(int32_t pass)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isMapWar() != 0) {
        return;
    }
    bool any = false;
    for (CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated()) {
            unit->ManagedDraw(pass);
            any = true;
        }
    }
    if (any) {
        CUnitIcon::UpdateCommonCycle(static_cast<uint32_t>(std::max(0, scene->nGetFrameDelta())));
    }
}
