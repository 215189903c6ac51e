// The least battle field the scene drives: the map's recorded creation and destruction with the
// stage's square attributes loaded and no map work; the object manager's objects made, ticked and
// destroyed, and the object manager's forts as the fort slots.
#include "battle/scene/btl_field_least.h"

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

namespace {

// The drawing priority of the battle's field objects.
constexpr uint32_t kObjPriority = 32;
// Whether the battle loaded the map's stage (a shown battle), which its end then unloads.
bool s_bStageLoaded = false;

const CBtlObjFort* pcFort(int32_t slot)
{
    return g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetFort(slot) : nullptr;
}

}  // namespace

namespace btl_field_least {

void CreateStageData(int32_t stage, ovra::IMemoryAllocator* heap, int32_t display)
{
    g_StandInJournal.Record("CBtlMapManager::CreateStageData", stage, display);
    // The stage's heights and square attributes, which the path grid is built from (a stage without
    // them keeps the tables of the last one).
    CBtlMapManager::LoadGridHeightData(static_cast<uint32_t>(stage), 0);
    // A shown battle converts between the screen and the field (the pointer's orders) and draws the
    // map: its grids, cell depths and bitmap-to-metre table at the scene's zoom mode, and its pictures
    // and sprite.
    if (display != 0 && g_pBtlMapManager != nullptr && g_pBtlSceneManager != nullptr) {
        g_pBtlMapManager->CreateStageData(static_cast<EZoomMode>(g_pBtlSceneManager->nGetZoomMode()),
                                          static_cast<uint32_t>(stage), heap, heap, 1, 1);
        s_bStageLoaded = true;
    }
}

void CreateBtlObj(int32_t stage, ovra::IMemoryAllocator* heap, int32_t display)
{
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->CreateBtlObj(static_cast<EZoomMode>(0), static_cast<uint32_t>(stage), kObjPriority, heap, heap,
                                       display, 1);
    }
}

void Update()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (g_pBtlObjManager != nullptr && scene != nullptr && scene->isMapWar() == 0) {
        g_pBtlObjManager->Update(CNPOINT(), 0);
    }
}

void UpdateBtlObjs()
{
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->UpdateBtlObjs();
    }
}

void DestroyStageData()
{
    g_StandInJournal.Record("CBtlMapManager::DestroyStageData");
    if (s_bStageLoaded && g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->DestroyStageData();
    }
    s_bStageLoaded = false;
}

void DestroyBtlObj()
{
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->DestroyBtlObj();
    }
}

int32_t nGetFortSide(int32_t slot)
{
    const CBtlObjFort* fort = pcFort(slot);
    return fort != nullptr ? fort->eGetBattleSide() : kFortSideNone;
}

int32_t nGetFortDurability(int32_t slot)
{
    const CBtlObjFort* fort = pcFort(slot);
    return fort != nullptr ? fort->nGetEndurance() : 0;
}

int32_t nGetFortDoorDamage(int32_t slot)
{
    const CBtlObjFort* fort = pcFort(slot);
    return fort != nullptr ? fort->nGetDoorDamage() : 0;
}

}  // namespace btl_field_least
