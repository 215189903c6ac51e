// The rules library's drivers of the city graph: recomputing the movement-cost tables and turning a
// map distance into turns.
#pragma once

#include <cstdint>

namespace quorfunc {

// Recomputes the movement-cost table of every city of every district of every existing force.
void CalcCityCostData();

// The turns a map distance takes to cover: the distance over tuning parameter 48 (held to at least
// 1), rounded up, with no lower bound (a distance of 0 takes 0 turns).
int32_t nCityDistance2IdouTurn(int32_t distance);

}  // namespace quorfunc
