// The still-message entry function: a text shown over a still picture in the global message window.
#pragma once

#include <cstdint>

// Shows text over still picture `picture` of kind `kind` (CMesWin::ESTL_TYPE) and waits for the player
// (wait 1) or keeps it ms milliseconds; the call is also kept in the stand-in journal ("StillMes":
// kind, picture, wait, ms), which start-up and tutorial tests read.
void StillMes(int32_t kind, int32_t picture, const char* text, int32_t wait, uint32_t ms);
