// Emptying cities that lost their owner, and the tests for the end of the game.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace quorfunc {

// Empties the city: its prisoners are released, its officers become free (their action units
// stopped), its troops and siege weapons vanish, it leaves its district and has no governor, running
// extensions are abandoned and buildings under construction disappear. Nothing for a missing city.
void BlankCity(ECity city);
// Empties the count listed cities, each at most once: first those where no district ruler stands,
// then those no sovereign governs, then the rest.
void BlankCities(const ECity* cities, int32_t count);
// The number of the only force that still has a ruler; -1 when none or several have one.
EForce HanteiTouitsu();
// After a force fell: ends the game when no force is left, or when one force has united the land
// (unless the scenario's type suppresses that ending).
void HanteiGameEnd();

}  // namespace quorfunc
