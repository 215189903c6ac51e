// The structure check of a G1S header block from outside: every offset, table, program extent and
// string the loader and its readers use lies inside what the file holds.
#pragma once
#include <cstdint>

namespace ovra {

// [offset, offset + size) lies inside a block of blockSize bytes (64-bit arithmetic).
inline bool bG1SInside(uint64_t offset, uint64_t size, uint32_t blockSize)
{
    return offset <= blockSize && size <= blockSize - offset;
}
// A header block as the checks see it: its bytes, its size and where its strings can end. A string
// starting at an offset ends inside the block exactly when a zero byte follows somewhere, that is
// when the offset lies before the block's last zero byte: one test per string, however long.
struct S_G1S_BLOCK {
    S_G1S_BLOCK(const uint8_t* data, uint32_t size);

    bool bInside(uint64_t offset, uint64_t size) const { return bG1SInside(offset, size, uiSize); }
    bool bTerminatedAt(uint64_t offset) const { return offset < ullEndOfStrings; }

    const uint8_t* pData;
    uint32_t uiSize;
    uint64_t ullEndOfStrings;  // one past the last zero byte; 0 when there is none
};

// The whole header block (its first 184 bytes the header, already found valid by magic and version)
// of a file whose shader data part holds dataSize bytes: a pass count of at least 1; the name; the
// seven setting tables; the index table (its entry count a product taken in 64 bits) with every
// entry's program indices below the program counts and its sampler table, records and names; the
// program tables with every program inside the shader data; the user data; the accessories; the
// annotations.
bool bCheckG1SHeaderBlock(const uint8_t* block, uint32_t blockSize, uint32_t dataSize);

// The parts the accessory and annotation readers check (in their own files).
bool bCheckG1SAccessories(const S_G1S_BLOCK& block);
bool bCheckG1SAnnotations(const S_G1S_BLOCK& block);

}  // namespace ovra
