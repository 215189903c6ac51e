// The least unit manager: the slots and the list of the units in use that the battle's lists and
// scene read, with no unit work of its own beyond running the camps' and forts' shots each tick.
#include "battle/field/unit_manager_least.h"

#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_types.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"

namespace {

CUnitFormation* s_apUnit[btl::kUnitSlotNum] = {};
// The units the manager makes itself.
CUnitFormation s_aOwnUnit[btl::kUnitSlotNum];

// The list lives as long as the program; its nodes only while the pool exists.
CFocusableObjList& ListAll()
{
    static CFocusableObjList list;
    return list;
}

}  // namespace

namespace unit_manager_least {

bool bCreate(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return false;
    }
    Destroy();
    return true;
}

void Destroy()
{
    ListAll().ClearAll();
    for (CUnitFormation*& unit : s_apUnit) {
        unit = nullptr;
    }
}

CFocusableObjList* psGetListAll() { return &ListAll(); }

const CFocusableObjList* pcGetListAll() { return &ListAll(); }

CUnitFormation* pcGetUnit(int32_t slot)
{
    return slot >= 0 && slot < btl::kUnitSlotNum ? s_apUnit[slot] : nullptr;
}

bool bCreateFormation(int32_t slot, const CUnitSrc& source, int32_t army)
{
    if (slot < 0 || slot >= btl::kUnitSlotNum || !source.isValid() || !btl::bArmy(army)) {
        return false;
    }
    CUnitFormation& unit = s_aOwnUnit[slot];
    unit = CUnitFormation();
    unit.SetBattleSide(static_cast<EBTL_SIDE>(btl::nSideOfArmy(army)));
    unit.SetGunzei(army);
    unit.SetBushouID(source.ePerson);
    unit.SetHeika(source.eHeika);
    unit.SetTousotsu(source.nTousotsu);
    unit.SetBuryoku(source.nBuryoku);
    unit.SetChiryoku(source.nChiryoku);
    unit.SetHeiryoku(source.nHeiryoku);
    unit.SetSortieHeiryoku(source.nHeiryoku);
    unit.SetShouhei(source.nShouhei);
    SetUnit(slot, &unit);
    return true;
}

void SetUnit(int32_t slot, CUnitFormation* unit)
{
    if (slot < 0 || slot >= btl::kUnitSlotNum) {
        return;
    }
    if (s_apUnit[slot] != nullptr) {
        ListAll().Delete(s_apUnit[slot], SFocusableObjNode::kValueCleared);
    }
    s_apUnit[slot] = unit;
    if (unit != nullptr) {
        unit->SetUnitID(slot);
        ListAll().Add(unit, slot, 0);
    }
}

void Update(int32_t paused, int32_t /*step*/)
{
    // The units' tick runs the camps' and forts' shots; the units themselves stand still.
    if (paused == 0 && g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->UpdateBattles();
    }
}

void Draw(int32_t /*update*/) {}

uint32_t uiGetHash() { return 0; }

}  // namespace unit_manager_least
