// LW2 pack layout: directory records and the bounds every reader checks them against.
#include "core/file/lw2_pack.h"
#include "core/lowlib/big_endian.h"

namespace {

}  // namespace

SLw2Entry Lw2ParseEntry(const uint8_t* p) { return SLw2Entry{uiReadBe32(p), uiReadBe32(p + 4), uiReadBe32(p + 8)}; }

int32_t nLw2EntryCount(uint32_t firstDataOffset, uint32_t packSize)
{
    if (firstDataOffset < kLw2HeaderSize || firstDataOffset > packSize) {
        return -1;
    }
    return static_cast<int32_t>((firstDataOffset - kLw2HeaderSize) / kLw2EntrySize);
}

bool bLw2EntryFits(const SLw2Entry& entry, uint32_t packSize)
{
    return static_cast<uint64_t>(entry.uiOffset) + entry.uiStoredSize <= packSize && entry.uiDecodedSize <= INT32_MAX;
}
