// The battle's shared small types: sides, armies, colours and the kinds of battle-field objects.
#pragma once

#include <cstdint>

// A side of the battle: 0 the attacker, 1 the defender, 2 neither.
enum EBTL_SIDE : int32_t {
    BTL_SIDE_ATTACK = 0,
    BTL_SIDE_DEFENCE = 1,
    BTL_SIDE_NONE = 2,
};

// The colour a side's units and effects are drawn in: 0 and 1 on the player's side (main army,
// other armies), 2 and 3 on the other (the effects' header defines it).
enum EBTL_COLOR : int32_t;

// The kinds of battle-field objects (IBtlFocusableObj::eGetObjType).
enum EBtlObjType : int32_t {
    BTL_OBJ_UNIT = 0,
    BTL_OBJ_HEADQUARTERS = 1,
    BTL_OBJ_FORT = 2,
    BTL_OBJ_DOOR = 3,
    BTL_OBJ_POINT = 4,
    BTL_OBJ_SOLDIER = 5,
};

namespace btl {

// An army of the battle (EBTL_GUNZEI) is a number 0..19: side x 10 + n, n = 0 the side's main army;
// -1 none.
inline constexpr int32_t kSideNum = 2;
inline constexpr int32_t kArmiesPerSide = 10;
inline constexpr int32_t kArmyNum = kSideNum * kArmiesPerSide;
// Unit sources (and units) per army, and unit slots of the unit manager.
inline constexpr int32_t kUnitsPerArmy = 6;
inline constexpr int32_t kUnitSlotNum = 32;
inline constexpr int32_t kUnitSlotsPerSide = 16;

// The side of an army 0..19 (army / 10).
inline constexpr int32_t nSideOfArmy(int32_t army) { return army / kArmiesPerSide; }
// Whether the army is its side's main army (army mod 10 = 0).
inline constexpr bool bMainArmy(int32_t army) { return army % kArmiesPerSide == 0; }
inline constexpr bool bSide(int32_t side) { return side == BTL_SIDE_ATTACK || side == BTL_SIDE_DEFENCE; }
inline constexpr bool bArmy(int32_t army) { return army >= 0 && army < kArmyNum; }

}  // namespace btl
