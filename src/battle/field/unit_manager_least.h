// The least unit manager the battle scene drives until the battle's units exist (the unit manager of
// the battle units replaces it, and with it these calls): the 32 unit slots holding least units made
// from their unit sources (officer, army, side, soldiers and wounded; they neither move nor fight),
// the list of the units in use, and the per-frame update (which runs the camps' and forts' shots),
// drawing and state hash, which have no unit work yet.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class CFocusableObjList;
class CUnitFormation;
class CUnitSrc;

namespace unit_manager_least {

// Ready for a battle (the slots empty); false for a null allocator.
bool bCreate(ovra::IMemoryAllocator* allocator);
// Empties the slots and the list of the units in use (its nodes go back to the pool, which must still
// exist).
void Destroy();
// The list of the units in use, each with its unit id as value.
CFocusableObjList* psGetListAll();
const CFocusableObjList* pcGetListAll();
// The unit in slot 0..31; null for an empty slot and outside the slots.
CUnitFormation* pcGetUnit(int32_t slot);
// Makes the unit of slot 0..31 from its source, of army 0..19 (its side the army's); false outside the
// slots or for a source that is not valid.
bool bCreateFormation(int32_t slot, const CUnitSrc& source, int32_t army);
// Puts unit into slot 0..31 with that unit id and into the list of the units in use (null empties the
// slot); nothing outside the slots. Scene creation places the units this way.
void SetUnit(int32_t slot, CUnitFormation* unit);

// The units' work of a frame (paused: only paused orders; step: an order step ends), which unpaused
// runs the object manager's camps' and forts' shots, and their drawing (update: after an update, else
// only drawn).
void Update(int32_t paused, int32_t step);
void Draw(int32_t update);
// The units' share of the battle's state hash; 0 without units.
uint32_t uiGetHash();

}  // namespace unit_manager_least
