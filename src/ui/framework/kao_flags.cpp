// The face flags file and the face lists read from memory.
#include "ui/framework/kao_flags.h"

#include <cstring>

#include "core/lowlib/little_endian.h"

namespace kao_flags {

// Face n sits in byte n / 8 under the mask 0x80 >> (n % 8): n = 10 gives byte 1, mask 0x20. A
// number at or past bits is ignored, so nothing is written beyond the set.
void SetBit(uint8_t* set, uint32_t bits, uint32_t n)
{
    if (n < bits) {
        set[n / 8] = static_cast<uint8_t>(set[n / 8] | (0x80u >> (n % 8)));
    }
}

bool isBit(const uint8_t* set, uint32_t bits, uint32_t n) { return n < bits && (set[n / 8] & (0x80u >> (n % 8))) != 0; }

bool bParseKaoFlags(const uint8_t* data, uint32_t size, uint32_t fileSize, uint8_t (&faces)[kFaceSetBytes])
{
    if (data == nullptr || size < kFileBytes || std::memcmp(data, kMagic, sizeof(kMagic)) != 0) {
        return false;
    }
    const uint64_t dataSize = uiReadLe32(data + 4);
    // The sum is made in 64 bits, so a data size near the top of 32 bits cannot wrap round to
    // match fileSize.
    if (dataSize + kHeaderBytes != fileSize || uiReadLe32(data + 8) < kFaceNum) {
        return false;
    }
    std::memcpy(faces, data + kHeaderBytes, kFaceSetBytes);
    return true;
}

bool bParseFaceList(const uint8_t* data, uint32_t size, uint8_t (&faces)[kFaceSetBytes])
{
    if (data == nullptr || size < 4) {
        return false;
    }
    const uint32_t count = uiReadLe32(data);
    if (count == 0 || count >= kFaceNum) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t at = 4 + uint64_t{i} * 4;
        // Checked per entry, so a list cut short fails here only after its earlier faces have been
        // set.
        if (at + 4 > size) {
            return false;
        }
        const uint32_t face = uiReadLe32(data + at);
        if (face >= kFaceNum) {
            return false;
        }
        SetBit(faces, kFaceNum, face);
    }
    return true;
}

}  // namespace kao_flags
