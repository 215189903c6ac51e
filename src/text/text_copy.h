// Copying a text into a fixed character buffer, cut to the buffer's room.
#pragma once

#include <cstdint>

#include "core/lowlib/sjis_string.h"

// Copies text (null: empty) into a buffer of capacity + 1 bytes, cut to capacity bytes at a character
// boundary (a double-byte character that would not fit whole is left out) and terminated.
inline void CopyText(char* buffer, uint32_t capacity, const char* text) {
    buffer[0] = '\0';
    szStrNCpy(buffer, text != nullptr ? text : "", capacity);
}
