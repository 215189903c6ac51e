// Copying a text into a fixed character buffer, cut to the buffer's room.
#pragma once

#include <cstdint>
#include <cstring>

// Copies text (null: empty) into a buffer of capacity + 1 bytes, cut to capacity bytes and terminated.
inline void CopyText(char* buffer, uint32_t capacity, const char* text) {
    const size_t length = text != nullptr ? strnlen(text, capacity) : 0;
    if (length != 0) {
        std::memcpy(buffer, text, length);
    }
    buffer[length] = '\0';
}
