// LW2 pack layout: the header with its literal table, the directory, and the checks of both readers.
#pragma once
#include <cstdint>

// A pack starts with 16 bytes the readers do not interpret and the 256-byte literal table (the byte
// value of literal codes 0..255); the directory of 12-byte entries follows at 272. The directory has
// no count: it ends where entry 0's data begins. Entry fields are big-endian.
constexpr uint32_t kLw2TableOffset = 16;
constexpr uint32_t kLw2TableSize = 256;
constexpr uint32_t kLw2HeaderSize = kLw2TableOffset + kLw2TableSize;  // 272
constexpr uint32_t kLw2EntrySize = 12;

struct SLw2Entry {
    uint32_t uiStoredSize;   // bytes of the entry in the pack
    uint32_t uiDecodedSize;  // bytes after decoding; equal sizes mean the entry is stored plainly
    uint32_t uiOffset;       // absolute offset of the entry's data
};

// The entry whose 12 bytes start at p.
SLw2Entry Lw2ParseEntry(const uint8_t* p);

// The position of entry i's directory record.
inline uint32_t uiLw2EntryPosition(int32_t i) { return kLw2HeaderSize + kLw2EntrySize * static_cast<uint32_t>(i); }

// The entry count given by entry 0's data offset, (offset - 272) / 12; -1 when that offset lies
// before the directory or past the end of a pack of packSize bytes.
int32_t nLw2EntryCount(uint32_t firstDataOffset, uint32_t packSize);

// Whether an entry's data lies wholly inside a pack of packSize bytes, and its decoded size can be
// reported as a byte count (below 2^31).
bool bLw2EntryFits(const SLw2Entry& entry, uint32_t packSize);

inline bool bLw2IsPlain(const SLw2Entry& entry) { return entry.uiStoredSize == entry.uiDecodedSize; }
