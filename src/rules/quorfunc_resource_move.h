// Moving a city's officers, soldiers and arms into another city; the wounded soldiers' recovery.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;

namespace quorfunc {

// Empties city from into city to: its action units are stopped, its active officers move to to,
// and its soldiers, wounded, siege weapons and weapon stocks are added to to (above each field's cap
// they are lost) and cleared in from. Nothing when either city is missing or both are the same.
void MoveCityResource(ECity from, ECity to);
// The wounded soldiers of the city who recover this turn: 0..the wounded present (0 for null).
int32_t CalcRecoverSoldierNum(const CCity* city);

}  // namespace quorfunc
