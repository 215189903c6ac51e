// The least matching's seam for tests: an answer without walking a room.
#pragma once

#include <cstdint>

namespace online_matching_stand_in {
// 1 a match, 0 none; -1 walks the room (the default).
void SetMatchAnswer(int32_t answer);
}  // namespace online_matching_stand_in
