// The save header check, and the size and byte sum of the body it records.
#include "gamedata/save_header.h"

#include <algorithm>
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
    // Eight bytes a step: the word's even and odd bytes added in four 16-bit lanes, which 128 steps
    // (at most 510 each) cannot overflow; the lanes are folded into the sum, which wraps as the
    // byte-by-byte sum does.
    constexpr uint64_t kEvenBytes = 0x00FF00FF00FF00FFull;
    constexpr uint32_t kStepsPerFold = 128;
    const auto* p = static_cast<const uint8_t*>(data);
    uint32_t sum = 0;
    uint32_t i = 0;
    while (size - i >= 8) {
        const uint32_t steps = std::min<uint32_t>((size - i) / 8, kStepsPerFold);
        uint64_t lanes = 0;
        for (uint32_t k = 0; k < steps; ++k, i += 8) {
            uint64_t word = 0;
            std::memcpy(&word, p + i, sizeof(word));
            lanes += (word & kEvenBytes) + ((word >> 8) & kEvenBytes);
        }
        sum += static_cast<uint32_t>((lanes & 0xFFFFu) + ((lanes >> 16) & 0xFFFFu) + ((lanes >> 32) & 0xFFFFu) +
                                     (lanes >> 48));
    }
    for (; i < size; ++i) {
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
