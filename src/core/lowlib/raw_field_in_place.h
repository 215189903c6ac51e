// The field toolkit's tests made on a record's bytes as they lie: a scan over many records compares
// a field against a mask and value put in the bytes' order once, so that no record is decoded.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "core/lowlib/raw_field.h"

// Field tests of a scan made on the container's bytes as they lie in the record: the mask and the
// value are put in the bytes' order once, at compile time, so no record is decoded. Each answers
// exactly as the field's decoded read compared the same way.
namespace record_walk_detail {

// The container value v (big-endian in the record) as one host-order load of its bytes reads it.
constexpr uint32_t uiInRecordOrder(uint32_t v, uint32_t bytes) {
    uint32_t out = 0;
    for (uint32_t i = 0; i < bytes; ++i) {
        const uint32_t byte = (v >> (8 * (bytes - 1 - i))) & 0xFFu;  // the record's i-th byte
        out |= std::endian::native == std::endian::little ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
    }
    return out;
}

template <SRawField F>
[[gnu::always_inline]] inline uint32_t uiLoadInRecordOrder(const uint8_t* record) {
    const uint8_t* p = record + F.uiOffset;
    if constexpr (F.byBytes == 1) {
        return *p;
    } else if constexpr (F.byBytes == 2) {
        uint16_t v;
        std::memcpy(&v, p, sizeof(v));
        return v;
    } else {
        uint32_t v;
        std::memcpy(&v, p, sizeof(v));
        return v;
    }
}

}  // namespace record_walk_detail

// Whether any bit of field F of the record is set (record.isSet<F>()).
template <SRawField F, uint32_t N>
[[gnu::always_inline]] inline bool isFieldSetInPlace(const TRawRecord<N>& record) {
    static_assert(F.uiGetEnd() <= N, "field lies outside the record");
    constexpr uint32_t kMask = record_walk_detail::uiInRecordOrder(F.uiGetMask(), F.byBytes);
    return (record_walk_detail::uiLoadInRecordOrder<F>(record.aby) & kMask) != 0;
}

// Whether field F of the record reads V (record.nGet<F>() == V); V must be a value the field holds.
template <SRawField F, int32_t V, uint32_t N>
[[gnu::always_inline]] inline bool isFieldEqualInPlace(const TRawRecord<N>& record) {
    static_assert(F.uiGetEnd() <= N, "field lies outside the record");
    static_assert(F.isHolding(V, V), "the field cannot hold the value");
    constexpr uint32_t kMask = record_walk_detail::uiInRecordOrder(F.uiGetMask(), F.byBytes);
    constexpr uint32_t kValue =
        record_walk_detail::uiInRecordOrder((static_cast<uint32_t>(V) << F.byLow) & F.uiGetMask(), F.byBytes);
    return (record_walk_detail::uiLoadInRecordOrder<F>(record.aby) & kMask) == kValue;
}

// The test of field F against a value known only at run time (record.nGet<F>() == value): the mask
// and the value are put in the records' byte order once, when the scan begins.
template <SRawField F>
class TFieldMatch {
public:
    explicit TFieldMatch(int32_t value)
        // A value the field cannot hold is never read: it is given bits outside the field's mask.
        // A field of all 32 bits reads every value (an unsigned one as its bits taken signed).
        : m_uiValue(F.uiGetWidth() == 32 || F.isHolding(value, value)
                        ? record_walk_detail::uiInRecordOrder((static_cast<uint32_t>(value) << F.byLow) & F.uiGetMask(),
                                                              F.byBytes)
                        : ~kMask) {}

    template <uint32_t N>
    [[gnu::always_inline]] bool operator()(const TRawRecord<N>& record) const {
        static_assert(F.uiGetEnd() <= N, "field lies outside the record");
        return (record_walk_detail::uiLoadInRecordOrder<F>(record.aby) & kMask) == m_uiValue;
    }

private:
    static constexpr uint32_t kMask = record_walk_detail::uiInRecordOrder(F.uiGetMask(), F.byBytes);
    uint32_t m_uiValue;
};

// The first entry of array A of whole words (each a 32-bit big-endian value) that reads value
// (record.nGetAt<A>(i) == value), tested in the record's bytes; -1 when none does.
template <SRawArray A, uint32_t N>
int32_t nFindWordInPlace(const TRawRecord<N>& record, int32_t value) {
    static_assert(A.field.byBytes == 4 && A.field.uiGetWidth() == 32, "the entries are whole words");
    static_assert(A.uiGetEnd() <= N, "array lies outside the record");
    const uint32_t wanted = std::endian::native == std::endian::little
                                ? __builtin_bswap32(static_cast<uint32_t>(value))
                                : static_cast<uint32_t>(value);
    for (uint32_t i = 0; i < A.uiCount; ++i) {
        uint32_t word;
        std::memcpy(&word, record.aby + A.field.uiOffset + i * A.uiStride, sizeof(word));
        if (word == wanted) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}
