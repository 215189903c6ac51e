// The narration entry functions: a text shown in the global message window, with or without a pop-up
// command menu after it, and the window at a region's place. Each opens the window, shows the message,
// closes the window and gives the focus back; a journal keeps the narration calls for tests.
#pragma once

#include <cstdint>

#include "text/mes_transcript.h"

struct CNPOINT;
struct CREGION;
struct CMenuData;

// Shows text at position (null, or a coordinate of -1: the standard place); wait 1 waits for the
// player, with wait 0 the text stays ms milliseconds (0: one frame). The veil darkens what is behind.
void Narration(const char* text, const CNPOINT* position, int32_t wait, uint32_t ms);
// Shows text, then the menu: the command chosen, -1 when cancelled.
int32_t dwNarration(const CMenuData& menu, const char* text, const CNPOINT* position);
// Shows text at region's place and waits for the player.
void MessageWindow(const char* text, const CREGION& region);

// ---- the record of narration calls, for tests ----

// One recorded call: the text's bytes up to its terminating zero (cut at a character boundary to
// kNarrationTextMax bytes), whether a position was given and where, the wait and the time, and the
// numbered message the text was built from (as its transcript entry names it).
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
