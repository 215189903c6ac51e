// An officer's speech in the message window. Least form until the window can draw portraits: every
// call is recorded, so that callers' speakers and texts can be checked.
#pragma once

#include <cstdint>

#include "text/mes_transcript.h"

class CPerson;

// Shows text as speaker's speech with his portrait in the message window and waits for the player
// (callers pass 1, 0 for the two further settings). For now it only records the call.
void PersonMes(const CPerson* speaker, const char* text, int32_t mode, uint32_t option);

// ---- the record of speeches, for tests ----

struct SPersonMesCall {
    static constexpr uint32_t kTextMax = 255;
    const CPerson* pcSpeaker;
    char szText[kTextMax + 1];  // cut to kTextMax bytes
    SMesArgSnapshot message;    // the numbered message the text was built from, as its transcript entry names it
    int32_t nMode;
    uint32_t uiOption;
};

// Calls since the last ClearPersonMesJournal (kept or not).
uint32_t uiGetPersonMesCount();
// Call i among the kept calls (the first 64), or null.
const SPersonMesCall* pGetPersonMesCall(uint32_t i);
void ClearPersonMesJournal();
