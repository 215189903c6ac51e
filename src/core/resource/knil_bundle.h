// The resource bundle layout: a "KNIL" header, a block unit and a table of (start block, size)
// members, all big-endian; and the bound checks every reader of a bundle makes.
#pragma once
#include <cstdint>

#include "core/lowlib/big_endian.h"

// Header: magic "KNIL", member count N, block unit U, a reserved word; then N entries of 8 bytes:
// start in blocks B[i] (the member begins at U * B[i]) and size in bytes S[i] (0: an empty slot).
constexpr uint32_t kKnilMagic = 0x4B4E494Cu;
constexpr uint32_t kKnilHeaderSize = 16;
constexpr uint32_t kKnilEntrySize = 8;

// Bytes of the header and member table of a bundle of n members (64-bit: never wraps).
constexpr uint64_t ullKnilTableSize(uint32_t n) { return kKnilHeaderSize + uint64_t{kKnilEntrySize} * n; }

// Fields of a table held in memory (the header followed by the whole member table).
inline uint32_t uiKnilMagic(const uint8_t* table) { return uiReadBe32(table); }
inline uint32_t uiKnilCount(const uint8_t* table) { return uiReadBe32(table + 4); }
inline uint32_t uiKnilUnit(const uint8_t* table) { return uiReadBe32(table + 8); }
// Start (file offset) and size of member i; i must be below the count.
inline uint64_t ullKnilMemberStart(const uint8_t* table, uint32_t i)
{
    return uint64_t{uiKnilUnit(table)} * uiReadBe32(table + kKnilHeaderSize + kKnilEntrySize * i);
}
inline uint32_t uiKnilMemberSize(const uint8_t* table, uint32_t i)
{
    return uiReadBe32(table + kKnilHeaderSize + kKnilEntrySize * i + 4);
}

// True when the header of a file of fileSize bytes names a table that fits in the file: header is the
// first 8 bytes (magic and count) at least.
bool bKnilTableFits(const uint8_t* header, uint64_t fileSize);

// True when size bytes from file offset start lie inside a bundle of bundleSize bytes, after its member
// table (the table must hold at least the header). Each member is checked on its own when it is read:
// members may be stored in any order, and one placed outside the bundle fails alone.
bool bKnilExtentInside(const uint8_t* table, uint64_t start, uint64_t size, uint64_t bundleSize);
