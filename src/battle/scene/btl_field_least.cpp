// The least battle field the scene drives: recorded creation and destruction, no map work, and the
// fort slots tests fill.
#include "battle/scene/btl_field_least.h"

#include "battle/field/btl_obj_manager.h"
#include "gamedata/stand_in_journal.h"

namespace {

struct SFort {
    int32_t nSide;
    int32_t nDurability;
    int32_t nDoorDamage;
};

SFort s_aFort[btl_field_least::kFortNum] = {{2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}};

const SFort* pcFort(int32_t slot)
{
    return slot >= 0 && slot < btl_field_least::kFortNum ? &s_aFort[slot] : nullptr;
}

}  // namespace

namespace btl_field_least {

void CreateStageData(int32_t stage, ovra::IMemoryAllocator* /*heap*/, int32_t display)
{
    g_StandInJournal.Record("CBtlMapManager::CreateStageData", stage, display);
}

void CreateBtlObj(int32_t stage, ovra::IMemoryAllocator* /*heap*/, int32_t display)
{
    g_StandInJournal.Record("CBtlObjManager::CreateBtlObj", stage, display);
}

void Update() {}

void UpdateBtlObjs() {}

void DestroyStageData() { g_StandInJournal.Record("CBtlMapManager::DestroyStageData"); }

void DestroyBtlObj()
{
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->DestroyBtlObj();
    }
}

int32_t nGetFortSide(int32_t slot)
{
    const SFort* fort = pcFort(slot);
    return fort != nullptr ? fort->nSide : kFortSideNone;
}

int32_t nGetFortDurability(int32_t slot)
{
    const SFort* fort = pcFort(slot);
    return fort != nullptr ? fort->nDurability : 0;
}

int32_t nGetFortDoorDamage(int32_t slot)
{
    const SFort* fort = pcFort(slot);
    return fort != nullptr ? fort->nDoorDamage : 0;
}

void SetFort(int32_t slot, int32_t side, int32_t durability, int32_t doorDamage)
{
    if (slot >= 0 && slot < kFortNum) {
        s_aFort[slot] = SFort{side, durability, doorDamage};
    }
}

void ClearForts()
{
    for (SFort& fort : s_aFort) {
        fort = SFort{kFortSideNone, 0, 0};
    }
}

}  // namespace btl_field_least
