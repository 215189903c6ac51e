// The save header check, and the size and byte sum of the body it records.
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

uint32_t uiSumSaveBytes(const void* data, uint32_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    uint32_t sum = 0;
    for (uint32_t i = 0; i < size; ++i) {
        sum += p[i];
    }
    return sum;
}

void SetSaveBodyInfo(SSaveHeader& header, uint32_t bodyBytes, uint32_t bodySum) {
    header.Set<SSaveHeader::kFileSize>(static_cast<int32_t>(bodyBytes + sizeof(SSaveHeader)));
    header.Set<SSaveHeader::kCheckSum>(static_cast<int32_t>(bodySum));
}

bool bCheckSaveBody(const SSaveHeader& header, uint32_t bodyBytes, uint32_t bodySum) {
    // Compared as the body's bytes, so that no size wraps round.
    const uint32_t fileSize = header.uiGet<SSaveHeader::kFileSize>();
    return fileSize >= sizeof(SSaveHeader) && fileSize - sizeof(SSaveHeader) == bodyBytes &&
           header.uiGet<SSaveHeader::kCheckSum>() == bodySum;
}
