// The narration window's entry: shows a text in the global message window and waits for the player
// (a least body for now: every call is recorded, so that callers' texts can be checked).
#pragma once

#include <cstdint>

#include "text/mes_transcript.h"

struct CNPOINT;

// Opens the global message window at position (null: the default place), shows text, waits for the
// player's input, closes the window and gives the focus back. mode and option are the window's two
// further settings (the game data passes 1 and 0). For now it only records the call.
void Narration(const char* text, const CNPOINT* position, int32_t mode, uint32_t option);

// ---- the record of narration calls, for tests ----

// One recorded call: the text's bytes up to its terminating zero (cut to kNarrationTextMax bytes),
// whether a position was given and where, the two further settings, and the numbered message the
// text was built from (as its transcript entry names it).
struct SNarrationCall {
    static constexpr uint32_t kNarrationTextMax = 255;
    char szText[kNarrationTextMax + 1];
    SMesArgSnapshot message;
    bool bHasPosition;
    int32_t nX;
    int32_t nY;
    int32_t nMode;
    uint32_t uiOption;
};

// Calls since the last ClearNarrationJournal (kept or not).
uint32_t uiGetNarrationCount();
// Call i among the kept calls (the first 64), or null.
const SNarrationCall* pGetNarrationCall(uint32_t i);
void ClearNarrationJournal();
