// The matching's answer for tests of the shell's online loop.
#include "online/scenes/online_match_answer.h"

namespace online_match_answer {

namespace {
int8_t s_nMatchAnswer = -1;
}  // namespace

void SetMatchAnswer(int32_t answer) { s_nMatchAnswer = static_cast<int8_t>(answer < 0 ? -1 : answer != 0 ? 1 : 0); }

int32_t nGetMatchAnswer() { return s_nMatchAnswer; }

}  // namespace online_match_answer
