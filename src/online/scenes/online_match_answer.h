// The matching's answer for tests of the shell's online loop: a match or none without walking a room.
#pragma once

#include <cstdint>

namespace online_match_answer {
// 1 a match, 0 none; -1 (the default) lets the matching screen walk the room.
void SetMatchAnswer(int32_t answer);
int32_t nGetMatchAnswer();
}  // namespace online_match_answer
