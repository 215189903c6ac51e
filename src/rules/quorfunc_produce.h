// Production rules of the rules library: the turns each troop arm takes to produce, the cost of
// production at a building level, and the recording of a building's work in its result record.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

enum EResultKind : int32_t;

namespace quorfunc {

// The arms a workshop produces: one span per arm 0..6.
inline constexpr int32_t kProduceArmNum = 7;

// The turns each arm takes for the officer (tuning parameters 311, 312, 780..784), one turn fewer for
// each when he exists and his relevance to the workshop design 15 reaches tuning parameter 313. A
// missing parameter counts as 0, so a span may be -1.
void CalcSpanToProduce(int32_t (&spans)[kProduceArmNum], EPerson officer);
// The two production costs at a building level: tuning parameters 309 and 310 each times
// (23 - 3 x level) / 20, truncated toward zero; level 1 gives the parameters themselves.
void CalcCostToProduce(int32_t& first, int32_t& second, int32_t level);
// Records the house's present district, design, design level and worker in its result record, and
// the result kind and two values given (-1 keeps the present kind or value); nothing for a house
// outside the table.
void SetResult(EHouse house, EResultKind kind, int32_t value1, int32_t value2);
// A facility's month in its result record: SetResult with the kind, then, when the record exists,
// the kind stored again (clamped to 0..15; -1 stored as all ones of its field), value 1 := value
// (clamped to -1..999,999) and value 2 := -1.
void SetHouseResult(EHouse house, int32_t kind, int32_t value);

}  // namespace quorfunc
