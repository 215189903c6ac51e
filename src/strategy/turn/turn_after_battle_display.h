// The result of a shown battle: the after-battle music and the result dialog with the armies' summed
// accounts and the officers captured and killed on each side.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/turn_after_battle.h"

struct SGunzeiAfterBattle;
namespace ovra {
class IMemoryAllocator;
}

// At most this many officers in each list of the result.
inline constexpr int32_t kAfterBattleListMax = 1500;

// The music changes to the after-battle track; the record is filled from the 20 accounts (by battle
// position) and the officers captured and killed (with those taken in the fallen city, at most
// capturedInCityCount of capturedInCity, when the attacker won); unless the zero-player mode is on the
// result dialog shows it with the allocator.
void AfterBattle_ShowResult(const SGunzeiAfterBattle* accounts, EGunzei* armies, EBTL_SIDE winner,
                            const EPerson* capturedInCity, int32_t capturedInCityCount,
                            ovra::IMemoryAllocator* allocator);
