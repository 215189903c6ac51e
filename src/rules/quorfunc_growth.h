// Officer growth, the province titles of a force's ruler, marriage and moving officers to a city.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;

// One of an officer's four abilities: 0 leadership, 1 war, 2 intelligence, 3 politics.
enum EParamPerson : int32_t;
// What made an officer grow: 0 a petition's result, 1 a battle, 2 production, 3 research,
// 4 secret-plan development, 5 diplomacy, 6 an assigned officer's daily work.
enum EGrowUpTrigger : int32_t;

namespace quorfunc {

// The two province titles of a force's ruler: the inspector's rank, then the governor's above it.
inline constexpr ERank kRankShuushishi = static_cast<ERank>(69);
inline constexpr ERank kRankShuuboku = static_cast<ERank>(56);

// Raises ability param of the officer by up to amount (0 or more), or grants him skill (amount below
// 0), within the growth caps of tuning parameters 447 / 448 (trigger 0) or 449 (other triggers);
// a growth is never stored above 120. speech lets the officer say his line, narrate the narrations.
// Nothing for an officer outside 0..1,499.
void DoBushouGrowUp(EPerson person, EParamPerson param, int32_t amount, ESkill skill, EGrowUpTrigger trigger,
                    int32_t speech, int32_t narrate);
// Whether the force's ruler may receive the province-inspector title: his rank's grade is below
// rank 69's and the force holds a principal city.
bool IsGettableShuushishi(const CForce* force);
// Whether the force's ruler may become province governor: he holds rank 69, its grade is below
// rank 56's and the force has at least tuning parameter 390 soldiers in all.
bool IsGettableShuuboku(const CForce* force);
// Marries a and b in the highest free spouse slot of each (2, then 1, then 0); nothing unless both
// exist, differ and both have a free slot.
void ExecuteKonin(EPerson a, EPerson b);
// Moves the count listed officers to city, keeping their statuses: their action units are stopped,
// and a district ruler among them hands the target city to his district (the force's ruler) or
// leaves his district a new ruler (or has it merged away when nobody is left).
void WarpBushou(const EPerson* persons, int32_t count, ECity city);

}  // namespace quorfunc
