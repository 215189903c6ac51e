// The cities a secret plan reaches, as colour words for the maps, and the map steps of the player's
// secret-plan command: showing an own-force plan's area and choosing the target of a plan against
// another force.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/lists/list_ctrl.h"

class CForce;
class CView;
struct SStrategyHisakuCmdParam;
namespace ovra {
class IMemoryAllocator;
}

// The colour words of the cities.
inline constexpr uint32_t kHisakuCityNotReached = 0x01000000u;  // not affected
inline constexpr uint32_t kHisakuCityOwnArea = 0x401E2939u;     // on the acting side; a sure target
inline constexpr uint32_t kHisakuCityTarget = 0x40301810u;      // a target's city, no guard tried
inline constexpr uint32_t kHisakuCityGuardFailed = 0x40301839u; // a target's city, guarded in vain
inline constexpr uint32_t kHisakuCityBlocked = 0x40303910u;     // a target's city, the plan blocked
inline constexpr uint32_t kHisakuCityCandidate = 0x403F3900u;   // a candidate target's city
inline constexpr uint32_t kHisakuCitySealed = 0x40202020u;      // a city of a force plan 8 cannot choose

// The area of plan run by force `by` against `target` (tried: the target tried to guard; blocked: the
// guard succeeded) as one colour word per city 0 to 39 in out; the number of cities coloured. Every
// city starts not reached; no acting force, or a plan without an area rule, colours nothing.
int32_t nCalcHisakuCities(EHisaku plan, const CForce* by, const CForce* target, int32_t tried, int32_t blocked,
                          uint32_t* out);
// The four area rules: every city; the acting force's cities; the target's cities (coloured by the
// guard's outcome); the acting force's cities unless blocked, then the target's.
int32_t nCalcHisakuCities00(const CForce* by, const CForce* target, int32_t tried, int32_t blocked, uint32_t* out);
int32_t nCalcHisakuCities01(const CForce* by, const CForce* target, int32_t tried, int32_t blocked, uint32_t* out);
int32_t nCalcHisakuCities02(const CForce* by, const CForce* target, int32_t tried, int32_t blocked, uint32_t* out);
int32_t nCalcHisakuCities03(const CForce* by, const CForce* target, int32_t tried, int32_t blocked, uint32_t* out);

// Whether the plan may go ahead against its target: plans 6, 8, 20, 22, 23 and 24 ask first (10221)
// when an unsealed force already aims the same plan at the same target; the answer decides.
bool bCheckHisakuOverlap(SStrategyHisakuCmdParam& param);

// The map step of the player's command for the plan of param from city: the own-force plan's area
// shown for confirmation, or the target of a plan against another force chosen; nonzero when the
// player confirmed (-1 without the first allocator), 0 for any other plan type.
int32_t bSelectAndShowMiddleMap(SStrategyHisakuCmdParam& param, ECity city, CView* parent,
                                ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b);
// The two map steps: the area (display mode 6, the target set to the acting force) and the target
// (force-selection mode 9, the target set to the chosen force, then the overlap question).
int32_t bShowHisakuEffectedAreaMiddleMapBase(SStrategyHisakuCmdParam& param, ECity city, CView* parent, uint32_t flags,
                                             ECancel cancel, ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b);
int32_t bSelectForceHisakuMiddleMapBase(SStrategyHisakuCmdParam& param, ECity city, CView* parent, uint32_t flags,
                                        ECancel cancel, ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b);
