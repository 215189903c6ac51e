// Reading a text field of a raw record without running past it.
#include "gamedata/realm/city_kinds.h"

#include <cstring>

#include "core/lowlib/ring_string_buffer.h"

const char* strGetRecordText(const uint8_t* field, uint32_t length) {
    if (std::memchr(field, 0, length) != nullptr) {
        return reinterpret_cast<const char*>(field);
    }
    char* copy = g_RingStringBuffer.strGetBuffer();
    const uint32_t n = length < CRingStringBuffer::kBufferSize - 1 ? length : CRingStringBuffer::kBufferSize - 1;
    std::memcpy(copy, field, n);
    copy[n] = '\0';
    return copy;
}
