// The run script's online lines, taken in order by the scenes that press their buttons.
#include "online/scenes/online_run_answers.h"

namespace online_run_answers {
namespace {

EONLINE_RUN_ANSWER s_aeAnswer[kMax];
int32_t s_nCount = 0;
int32_t s_nNext = 0;
bool s_bActive = false;

}  // namespace

void Set(const EONLINE_RUN_ANSWER* answers, int32_t count)
{
    s_nCount = 0;
    for (int32_t i = 0; answers != nullptr && i < count && i < kMax; ++i) {
        s_aeAnswer[s_nCount++] = answers[i];
    }
    s_nNext = 0;
    s_bActive = true;
}

void Clear()
{
    s_nCount = 0;
    s_nNext = 0;
    s_bActive = false;
}

bool bActive() { return s_bActive; }

EONLINE_RUN_ANSWER ePeek()
{
    if (!s_bActive) {
        return ONLINE_RUN_ANSWER_NONE;
    }
    return s_nNext < s_nCount ? s_aeAnswer[s_nNext] : ONLINE_RUN_ANSWER_LEAVE;
}

EONLINE_RUN_ANSWER eTake()
{
    const EONLINE_RUN_ANSWER answer = ePeek();
    if (s_bActive && s_nNext < s_nCount) {
        ++s_nNext;
    }
    return answer;
}

int32_t nTaken() { return s_nNext; }

}  // namespace online_run_answers
