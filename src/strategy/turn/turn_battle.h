// The battle of an army that reached its target city: the decision whether a battle is fought and
// shown, and the settlement of a fought battle back into the realm records.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CTacMainBase;
namespace ovra {
class IMemoryAllocator;
}

// The outcome of the battle decision: the city was taken without a battle (and is already settled),
// a battle fought unseen, a battle shown to the player.
enum EAvanBattleResult : int32_t {
    kAvanBattleNone = 0,
    kAvanBattleUnseen = 1,
    kAvanBattleShown = 2,
};

// The player's setting for watching other forces' battles: ask for every battle without a district
// the player rules directly, ask only when a delegated district of the player's force takes part;
// any other value never asks.
enum EWarWatchMode : int32_t {
    kWarWatchAskAll = 0,
    kWarWatchAskDelegated = 1,
    kWarWatchNever = 2,
};

// The battle's army list: 20 army numbers by battle position (-1 empty). 0 the arriving (attacking)
// main army, 1..9 further attackers, 10 the defending main army, 11 a second defender, 12..19 further
// defenders.
inline constexpr int32_t kBattleArmyListNum = 20;
inline constexpr int32_t kBattleAttackerMain = 0;
inline constexpr int32_t kBattleDefenderMain = 10;
inline constexpr int32_t kBattleDefenderSecond = 11;

// What happens when the army of entry 0 arrives at the city: when the city has no owner or nobody
// defends it (entry 10 is -1), the city is taken and settled here (officers, weapon pools, one month
// of food, the army's entry, the rulers) and the result is 0; otherwise whether the battle is shown
// (2) or fought unseen (1), from the watch setting, zero-player mode, the player's direct and
// delegated districts among the armies and, when the setting asks, the player's answer. The screen
// may be null. 0 with nothing settled when the city or the arriving army is missing.
EAvanBattleResult AvanBattle(EGunzei* armies, CCity* city, EWarWatchMode watch, CTacMainBase*& screen);

// Settles one fought battle (result 1 or 2) over the army list and the city fought over: weapons,
// plan costs, the fallen city's officers, the result, the armies, friendship, facilities, rulers,
// prisoners and the medical cities, in that order; stops after the armies when the game has ended.
// Nothing without an allocator, an attacking force (or foreign force), or a defending army and force.
// foreignBattle: 1 for a battle against a foreign tribe's army, else 0.
void AfterBattle(EGunzei* armies, CCity* city, EAvanBattleResult result, CTacMainBase*& screen,
                 ovra::IMemoryAllocator* allocator, int32_t foreignBattle);
