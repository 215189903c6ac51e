// The units drawn each frame of a shown battle: every unit draws itself (the icons and their shared
// blink cycles are the icon pass's, DrawIcons). A battle without display draws nothing. A new zoom
// reaches every unit.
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
}

void CUnitManager::ChangeZoom(EZoomMode zoom)
{
    for (CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated()) {
            unit->ChangeZoom(zoom);
        }
    }
}
