// The font codes a message text carries: a text wrapped in a font colour, or in the half-width font.
#pragma once

#include <cstdint>

// Font colours 0-46 of the text drawer.
enum EMSGFONTCOLOR : int32_t {
    MSGFONTCOLOR_NORMAL = 0,
    MSGFONTCOLOR_MAX = 47,
};

// ESC "[<colour>x" text ESC "[0x" in a shared 256-byte buffer (overwritten by the next call); text
// is first cut to 246 bytes on a character boundary. A null text or a colour of 47 or more gives
// text back unchanged.
const char* AddMsgFontColor(EMSGFONTCOLOR colour, const char* text);
// ESC "[h" text ESC "[z" in a second shared buffer; text cut to 249 bytes; null gives null.
const char* AddMsgFontToHalf(const char* text);
