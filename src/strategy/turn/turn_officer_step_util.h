// Small helpers of the month's officer and money steps: sums held to a cap, the months that open a
// quarter, the elapsed months, loyalty and stipend changes held to their ranges, and the order in
// which the steps visit the cities.
#pragma once

#include <algorithm>
#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"

class CCity;

namespace turn_officer_step {

// The highest stipend these steps give.
inline constexpr int32_t kHourokuMax = 5000;

// min(cap, value + add), summed without overflow (the setter holds the floor).
inline int32_t nAddCapped(int32_t value, int32_t add, int32_t cap) {
    return static_cast<int32_t>(std::min<int64_t>(cap, int64_t{value} + add));
}

// Months 0, 3, 6 and 9 of the calendar.
inline bool IsQuarterMonth(int32_t month) { return month >= 0 && month % 3 == 0; }
inline int32_t nCurrentMonth() { return g_GameData.eGetCurrentMonth(); }
// The months elapsed since the scenario started.
inline int32_t nElapsedMonths() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kTurn>(); }

// Loyalty moved by change (any size), held to 0..255.
inline void AddChuusei(CPerson& person, int64_t change) {
    person.SetChuusei(static_cast<int32_t>(std::clamp<int64_t>(person.nGetChuuseiBase() + change, 0, 255)));
}
// The stipend set to the wish, held to 0..5,000.
inline void SetHourokuToWish(CPerson& person, int32_t wish) {
    person.pGetRecord()->SetMinMax<SPersonSaveData::kHouroku, 0, kHourokuMax>(wish);
}

// The city's table index, -1 for a null city or a number field outside 0..39.
int32_t nCityIndex(const CCity* city);
// The cities of the computer forces' districts (district order, then each district's own city
// order), then those of the player's districts, then, with noForceToo, every city of no force; each
// city once. Returns their count.
int32_t nGatherCitiesByForce(ECity (&out)[40], bool noForceToo);

}  // namespace turn_officer_step
