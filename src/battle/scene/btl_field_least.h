// What the battle scene asks of the battle map and its field objects (the stage data, the objects'
// creation, update and destruction, and the six fort slots the per-tick rules count). Least form
// until the scene loads its stage into the map manager: the map's creation and destruction are
// recorded (the stage's heights and square attributes are read) and its update does nothing; the
// objects are the object manager's (made from the stage's arrangement, ticked, destroyed; the scene
// builds the path grid over them), and the fort slots are its forts, so that a battle without map
// data still ticks.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

namespace btl_field_least {

inline constexpr int32_t kFortNum = 6;
// A fort slot's side when it holds no fort or belongs to neither side.
inline constexpr int32_t kFortSideNone = 2;

// The stage's map data (recorded: "CBtlMapManager::CreateStageData": stage, display) and its objects
// (the object manager's, from heap) for a battle with or without display.
void CreateStageData(int32_t stage, ovra::IMemoryAllocator* heap, int32_t display);
void CreateBtlObj(int32_t stage, ovra::IMemoryAllocator* heap, int32_t display);
// The frame's layout of the objects on the scrolled map (a battle shown now), and the objects' battle
// work.
void Update();
void UpdateBtlObjs();
// Recorded ("CBtlMapManager::DestroyStageData"; the stage a shown battle loaded is unloaded; the
// objects through the object manager's own).
void DestroyStageData();
void DestroyBtlObj();

// Fort slot 0..5 of the object manager: its side (0, 1, or 2 for none), durability and the door-damage
// word it gives units; a slot without a fort (or without an object manager) reads side 2, durability
// 0 and word 0.
int32_t nGetFortSide(int32_t slot);
int32_t nGetFortDurability(int32_t slot);
int32_t nGetFortDoorDamage(int32_t slot);

}  // namespace btl_field_least
