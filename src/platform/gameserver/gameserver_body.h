// Helpers of the family bodies and the data files of the game-server stand-in: a body written into
// a block of at most one frame's payload, and the byte strings and text strings of a one-byte or
// four-byte length, each checked against its bounds on both ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gameserver/gameserver_frame.h"
#include "platform/kernel/os_byte_cursor.h"

namespace plat::gameserver {

// Writes a body of at most capacity bytes into out; false (out empty) when it did not fit.
template <typename Write>
bool bEncodeBody(std::vector<uint8_t>* out, Write write, size_t capacity = kFrameMaxPayload)
{
    out->assign(capacity, 0);
    CByteWriter writer(out->data(), out->size());
    if (!write(writer) || !writer.bOk()) {
        out->clear();
        return false;
    }
    out->resize(writer.uiGetSize());
    return true;
}

// Bytes of a one-byte length, min to max of them.
inline bool bWriteBytes8(CByteWriter& w, const std::vector<uint8_t>& bytes, size_t min, size_t max)
{
    if (bytes.size() < min || bytes.size() > max || max > 255) {
        return false;
    }
    return w.bWriteU8(static_cast<uint32_t>(bytes.size())) && w.bWriteBytes(bytes.data(), bytes.size());
}

inline bool bReadBytes8(CByteReader& r, std::vector<uint8_t>* out, size_t min, size_t max)
{
    uint8_t length = 0;
    if (!r.bReadU8(&length) || length < min || length > max) {
        return false;
    }
    out->resize(length);
    return r.bReadBytes(out->data(), length);
}

// Bytes of a four-byte length, at most max of them.
inline bool bWriteBytes32(CByteWriter& w, const std::vector<uint8_t>& bytes, size_t max)
{
    return bytes.size() <= max && w.bWriteU32(static_cast<uint32_t>(bytes.size())) &&
           w.bWriteBytes(bytes.data(), bytes.size());
}

inline bool bReadBytes32(CByteReader& r, std::vector<uint8_t>* out, size_t max)
{
    uint32_t length = 0;
    if (!r.bReadCount32(&length, static_cast<uint32_t>(max)) || length > r.uiGetLeft()) {
        return false;
    }
    out->resize(length);
    return r.bReadBytes(out->data(), length);
}

// Text of a one-byte length, at most max characters.
inline bool bWriteText8(CByteWriter& w, const std::string& text, size_t max)
{
    return text.size() <= max && text.size() <= 255 && w.bWriteU8(static_cast<uint32_t>(text.size())) &&
           w.bWriteBytes(text.data(), text.size());
}

inline bool bReadText8(CByteReader& r, std::string* out, size_t max)
{
    uint8_t length = 0;
    if (!r.bReadU8(&length) || length > max || length > r.uiGetLeft()) {
        return false;
    }
    out->resize(length);
    return r.bReadBytes(out->data(), length);
}

}  // namespace plat::gameserver
