// The run script's online lines, taken in order by the scenes that press their buttons.
#include "online/scenes/online_run_answers.h"

namespace online_run_answers {
namespace {

// Keeps one script as a fixed table with a cursor. SetLines fills the table and rewinds, ePeek
// reads the line at the cursor, and eTake also steps past it and remembers its index. The
// argument, name and opponent queries read through that index, so they describe the latest take
// until another take, a new script or Clear.
SLine s_aLine[kMax];
int32_t s_nCount = 0;
int32_t s_nNext = 0;
int32_t s_nLast = -1;
bool s_bActive = false;

}  // namespace

void Set(const EONLINE_RUN_ANSWER* answers, int32_t count)
{
    SetLines(nullptr, 0);
    for (int32_t i = 0; answers != nullptr && i < count && i < kMax; ++i) {
        s_aLine[s_nCount++] = SLine{answers[i], 0, {}, {}};
    }
}

void SetLines(const SLine* lines, int32_t count)
{
    s_nCount = 0;
    for (int32_t i = 0; lines != nullptr && i < count && i < kMax; ++i) {
        SLine& line = s_aLine[s_nCount++];
        line = lines[i];
        // The clamp lets nLastArg trust nArgs as its only upper bound on anArg: a count of 150
        // becomes 101, and -3 becomes 0.
        line.nArgs = line.nArgs < 0 ? 0 : (line.nArgs > kArgMax ? kArgMax : line.nArgs);
        line.szName[kNameMax] = '\0';
    }
    s_nNext = 0;
    s_nLast = -1;
    s_bActive = true;
}

void Clear()
{
    s_nCount = 0;
    s_nNext = 0;
    s_nLast = -1;
    s_bActive = false;
}

bool bActive() { return s_bActive; }

EONLINE_RUN_ANSWER ePeek()
{
    if (!s_bActive) {
        return ONLINE_RUN_ANSWER_NONE;
    }
    return s_nNext < s_nCount ? s_aLine[s_nNext].eAnswer : ONLINE_RUN_ANSWER_LEAVE;
}

EONLINE_RUN_ANSWER eTake()
{
    const EONLINE_RUN_ANSWER answer = ePeek();
    // Reset before the bound check, so a take past the end answers LEAVE without stale arguments;
    // after two lines, nTaken stays at 2.
    s_nLast = -1;
    if (s_bActive && s_nNext < s_nCount) {
        s_nLast = s_nNext++;
    }
    return answer;
}

int32_t nTaken() { return s_nNext; }

int32_t nLastArgs() { return s_nLast >= 0 ? s_aLine[s_nLast].nArgs : 0; }

int32_t nLastArg(int32_t k)
{
    return s_nLast >= 0 && k >= 0 && k < s_aLine[s_nLast].nArgs ? s_aLine[s_nLast].anArg[k] : 0;
}

const char* pcLastName() { return s_nLast >= 0 ? s_aLine[s_nLast].szName : ""; }

bool bOpponentAwaited()
{
    return s_nLast >= 0 && s_aLine[s_nLast].eAnswer == ONLINE_RUN_ANSWER_BATTLE && s_aLine[s_nLast].nArgs > 0 &&
           s_aLine[s_nLast].anArg[0] == 1;
}

}  // namespace online_run_answers
