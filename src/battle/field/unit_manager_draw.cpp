// The units drawn each frame of a shown battle: every unit draws itself, then the icon pass places and
// draws the icons (DrawIcons). A battle without display draws nothing. A new zoom reaches every unit.
#include <algorithm>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"

void CUnitManager::Draw(int32_t pass)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isMapWar() != 0) {
        return;
    }
    for (CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated()) {
            unit->ManagedDraw(pass);
        }
    }
    // Then the icons, with the frame's real time.
    DrawIcons(static_cast<uint32_t>(std::max(0, scene->nGetFrameDelta())));
}

void CUnitManager::ChangeZoom(EZoomMode zoom)
{
    for (CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated()) {
            unit->ChangeZoom(zoom);
        }
    }
}
