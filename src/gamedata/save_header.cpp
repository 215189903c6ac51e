// The save header check.
#include "gamedata/save_header.h"

#include <cstring>

bool IsEqualMemory(const void* a, const void* b, int32_t n) {
    if (n <= 0) {
        return true;
    }
    return std::memcmp(a, b, static_cast<size_t>(n)) == 0;
}

bool CheckSaveHeader(const SSaveHeader& header, bool version) {
    if (!IsEqualMemory(header.pbyGet<SSaveHeader::kIdentifier>(), kSaveTitleIdentifier,
                       static_cast<int32_t>(sizeof(kSaveTitleIdentifier)))) {
        return false;
    }
    return !version || header.nGet<SSaveHeader::kVersion>() == kSaveHeaderVersion;
}
