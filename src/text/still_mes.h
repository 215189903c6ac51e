// Still messages: a text shown over a still picture, waiting for the player.
#pragma once

#include <cstdint>

// Shows text over still picture `picture` in the still window of kind `kind` and waits for the
// player (callers pass mode 1 and option 0). Least form until stills are drawn: records the call
// ("StillMes": kind, picture, mode, option) and adds the text to the message window's transcript.
void StillMes(int32_t kind, int32_t picture, const char* text, int32_t mode, uint32_t option);
