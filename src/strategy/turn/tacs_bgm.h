// The strategy map's music: a city's music, the music of the player's map, and the calendar's
// pseudo-random city for a map without a player.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// Starts the music of city (change-over 2,000 ms, looping): a force whose sovereign's rank asks for
// at least tuning parameter 376 fame plays its own music (force 0: 2, 1: 3, 2: 4, 10: 5, others 6);
// otherwise the city's province decides (0..5: music 7..12; any other value or no city: 6).
void ChangeCityBGM(ECity city);
// The music of the player's map: that of the city his screen showed last, or of his sovereign's city
// when that one is not his; a pseudo-random city's without a player's force or without a city.
void ChangeMainBGM();
// A city 0..39 that depends only on the calendar (the game block's calendar fields and the year).
ECity eGetCityBGMRnd();
// The draw behind it, from a 16-bit seed: x is stepped to the low 16 bits of
// ((x x 69,069 + 1) remainder 64) (a signed 32-bit product, the remainder with the dividend's sign)
// until it is below 40. rounds (when given) receives the number of steps taken.
int32_t nCityBGMRndFromSeed(uint32_t seed, int32_t* rounds);
