// The shared form of the officer and item biographies: a free Shift-JIS text from record +2, its
// handle, and the plain copies of a biography array into and out of the made data.
#pragma once

#include <cstdint>
#include <cstring>

#include "gamedata/raw_table.h"
#include "gamedata/realm/city_kinds.h"

// A biography record of N bytes whose text takes TextBytes bytes from +2; the two bytes before the
// text and those after it are carried as they are.
template <uint32_t N, uint32_t TextBytes>
struct TBiographyRecord : TRawRecord<N> {
    static_assert(2 + TextBytes <= N, "the text lies inside the record");
    static constexpr SRawBytes kText{2, TextBytes};
};

// The handle of a biography: always valid; Clear empties the text area only.
template <class TRecord, EObjectKind Kind>
class TBiography : public TRawHandle<TRecord, Kind> {
public:
    constexpr TBiography() = default;

    void Clear() { std::memset(this->m_pRecord->template pbyGet<TRecord::kText>(), 0, TRecord::kText.uiLength); }
    // The text up to its terminator, never read past the text area.
    const char* strGetText() const {
        return strGetRecordText(this->m_pRecord->template pbyGet<TRecord::kText>(), TRecord::kText.uiLength);
    }
};

// The whole record array of a biography table to or from the made data, unscrambled: bytes bytes,
// or 0 with nothing moved when the buffer is null or its size is short.
inline uint32_t uiSaveBiographyBlock(uint8_t* out, uint32_t size, const uint8_t* records, uint32_t bytes) {
    if (out == nullptr || size < bytes) {
        return 0;
    }
    std::memcpy(out, records, bytes);
    return bytes;
}
inline uint32_t uiLoadBiographyBlock(uint8_t* records, const uint8_t* in, uint32_t size, uint32_t bytes) {
    if (in == nullptr || size < bytes) {
        return 0;
    }
    std::memcpy(records, in, bytes);
    return bytes;
}
