// The field toolkit of raw records: big-endian words, 16-bit values, bytes and bit ranges read and
// written in place, with clamping setters and byte-exact record blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "platform/kernel/os_byte_order.h"

// The toolkit's small accessors are inlined in every build, unoptimised ones too: a debug or
// sanitizer build would otherwise pay a call for every field of every record it reads or writes.
#define QUOR_FIELD_INLINE [[gnu::always_inline]]

// A raw record keeps the bytes of the files exactly: every multi-byte value is big-endian, and a field
// is a bit range hi..lo of a 1-, 2- or 4-byte big-endian container at a byte offset, bit 0 the least
// significant bit of the container (so bit 31 is the top bit of a word's first byte). A signed field
// is read with sign extension; -1 (all ones in the field) means none in every reference field.

// One field of a raw record.
struct SRawField {
    uint32_t uiOffset;  // byte offset of the container in the record
    uint8_t byBytes;    // container size: 1, 2 or 4 bytes
    uint8_t byHigh;     // highest bit of the field in the container
    uint8_t byLow;      // lowest bit of the field in the container
    bool bSigned;       // read with sign extension

    QUOR_FIELD_INLINE constexpr uint32_t uiGetWidth() const { return static_cast<uint32_t>(byHigh - byLow) + 1u; }
    // The byte just past the container.
    QUOR_FIELD_INLINE constexpr uint32_t uiGetEnd() const { return uiOffset + byBytes; }
    // The field's bits inside its container.
    QUOR_FIELD_INLINE constexpr uint32_t uiGetMask() const {
        const uint32_t width = uiGetWidth();
        return (width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << byLow;
    }
    // Whether every value of min..max can be stored and read back unchanged.
    constexpr bool isHolding(int64_t min, int64_t max) const {
        const int64_t width = uiGetWidth();
        const int64_t lowest = bSigned ? -(int64_t{1} << (width - 1)) : 0;
        const int64_t highest = bSigned ? (int64_t{1} << (width - 1)) - 1 : (int64_t{1} << width) - 1;
        return min <= max && lowest <= min && max <= highest;
    }
};

// A run of equal fields: entry i is the field moved i * uiStride bytes on.
struct SRawArray {
    SRawField field;
    uint32_t uiCount;
    uint32_t uiStride;

    QUOR_FIELD_INLINE constexpr SRawField At(uint32_t index) const {
        SRawField f = field;
        f.uiOffset += index * uiStride;
        return f;
    }
    // The byte just past the last entry's container.
    constexpr uint32_t uiGetEnd() const { return field.uiOffset + (uiCount - 1u) * uiStride + field.byBytes; }
};

// A block of plain bytes in a record (texts, reserved bytes).
struct SRawBytes {
    uint32_t uiOffset;
    uint32_t uiLength;
};

namespace raw_field_detail {
// Reached only by a malformed field description, which then fails to compile.
inline void MalformedRawField() {}

consteval SRawField MakeField(uint32_t offset, uint32_t bytes, uint32_t high, uint32_t low, bool isSigned) {
    if ((bytes != 1 && bytes != 2 && bytes != 4) || high >= bytes * 8 || low > high) {
        MalformedRawField();
    }
    return SRawField{offset, static_cast<uint8_t>(bytes), static_cast<uint8_t>(high), static_cast<uint8_t>(low),
                     isSigned};
}
}  // namespace raw_field_detail

// Bits high..low of the big-endian word at offset, unsigned or signed.
consteval SRawField RawBits(uint32_t offset, uint32_t high, uint32_t low) {
    return raw_field_detail::MakeField(offset, 4, high, low, false);
}
consteval SRawField RawSignedBits(uint32_t offset, uint32_t high, uint32_t low) {
    return raw_field_detail::MakeField(offset, 4, high, low, true);
}
// Whole big-endian values at offset.
consteval SRawField RawU32(uint32_t offset) { return raw_field_detail::MakeField(offset, 4, 31, 0, false); }
consteval SRawField RawI32(uint32_t offset) { return raw_field_detail::MakeField(offset, 4, 31, 0, true); }
consteval SRawField RawU16(uint32_t offset) { return raw_field_detail::MakeField(offset, 2, 15, 0, false); }
consteval SRawField RawI16(uint32_t offset) { return raw_field_detail::MakeField(offset, 2, 15, 0, true); }
consteval SRawField RawU8(uint32_t offset) { return raw_field_detail::MakeField(offset, 1, 7, 0, false); }
consteval SRawField RawI8(uint32_t offset) { return raw_field_detail::MakeField(offset, 1, 7, 0, true); }
// count entries of field, stride bytes apart (0: the container size, entries side by side).
consteval SRawArray RawArray(SRawField field, uint32_t count, uint32_t stride = 0) {
    const uint32_t step = stride == 0 ? field.byBytes : stride;
    if (count == 0 || step < field.byBytes) {
        raw_field_detail::MalformedRawField();
    }
    return SRawArray{field, count, step};
}
consteval SRawBytes RawBytes(uint32_t offset, uint32_t length) {
    if (length == 0) {
        raw_field_detail::MalformedRawField();
    }
    return SRawBytes{offset, length};
}

// The field of the record at p: sign-extended for a signed field, zero-extended otherwise.
QUOR_FIELD_INLINE constexpr int32_t nGetRawField(const uint8_t* record, SRawField f) {
    const uint32_t bits = (uiLoadBigEndian(record + f.uiOffset, f.byBytes) & f.uiGetMask()) >> f.byLow;
    const uint32_t unused = 32u - f.uiGetWidth();
    if (f.bSigned) {
        return static_cast<int32_t>(bits << unused) >> unused;
    }
    return static_cast<int32_t>(bits);
}
// Stores the low bits of value in the field; every other bit of the container keeps its value.
QUOR_FIELD_INLINE constexpr void SetRawField(uint8_t* record, SRawField f, int32_t value) {
    uint8_t* p = record + f.uiOffset;
    const uint32_t mask = f.uiGetMask();
    const uint32_t old = uiLoadBigEndian(p, f.byBytes);
    StoreBigEndian(p, f.byBytes, (old & ~mask) | ((static_cast<uint32_t>(value) << f.byLow) & mask));
}
// Stores FuncMinMax(min, value, max).
constexpr void SetRawFieldMinMax(uint8_t* record, SRawField f, int32_t min, int32_t value, int32_t max) {
    SetRawField(record, f, FuncMinMax(min, value, max));
}
// Stores -1 (all ones) as it is, any other value as FuncMinMax(min, value, max).
constexpr void SetRawFieldMinMaxKeepNone(uint8_t* record, SRawField f, int32_t min, int32_t value, int32_t max) {
    SetRawField(record, f, value == -1 ? -1 : FuncMinMax(min, value, max));
}

// A raw record of N bytes. Record types derive from it (struct SCityRecord : TRawRecord<248> {}),
// so that the record arrays of a table are plain byte blocks that load and save by copying. Field
// descriptions are compile-time constants; a field that does not lie inside the record, or a clamp
// range the field cannot hold, fails to compile. An index past the end of an array field reads 0 and
// is ignored by the setters.
template <uint32_t N>
struct TRawRecord {
    static constexpr uint32_t kBytes = N;

    uint8_t aby[N]{};

    template <SRawField F>
    constexpr int32_t nGet() const {
        static_assert(F.uiGetEnd() <= N, "field lies outside the record");
        return nGetRawField(aby, F);
    }
    // The same 32 bits as nGet, as an unsigned number (-1 reads 0xFFFFFFFF).
    template <SRawField F>
    constexpr uint32_t uiGet() const {
        return static_cast<uint32_t>(nGet<F>());
    }
    // Whether any bit of the field is set.
    template <SRawField F>
    constexpr bool isSet() const {
        return nGet<F>() != 0;
    }
    template <SRawField F>
    constexpr void Set(int32_t value) {
        static_assert(F.uiGetEnd() <= N, "field lies outside the record");
        SetRawField(aby, F, value);
    }
    template <SRawField F>
    constexpr void SetMinMax(int32_t min, int32_t value, int32_t max) {
        Set<F>(FuncMinMax(min, value, max));
    }
    template <SRawField F, int32_t Min, int32_t Max>
    constexpr void SetMinMax(int32_t value) {
        static_assert(F.isHolding(Min, Max), "the field cannot hold the clamp range");
        Set<F>(FuncMinMax(Min, value, Max));
    }
    template <SRawField F>
    constexpr void SetMinMaxKeepNone(int32_t min, int32_t value, int32_t max) {
        static_assert(F.bSigned, "only a signed field reads -1 back");
        Set<F>(value == -1 ? -1 : FuncMinMax(min, value, max));
    }
    template <SRawField F, int32_t Min, int32_t Max>
    constexpr void SetMinMaxKeepNone(int32_t value) {
        static_assert(F.bSigned, "only a signed field reads -1 back");
        static_assert(F.isHolding(Min, Max), "the field cannot hold the clamp range");
        Set<F>(value == -1 ? -1 : FuncMinMax(Min, value, Max));
    }

    template <SRawArray A>
    constexpr int32_t nGetAt(uint32_t index) const {
        static_assert(A.uiGetEnd() <= N, "array lies outside the record");
        return index < A.uiCount ? nGetRawField(aby, A.At(index)) : 0;
    }
    template <SRawArray A>
    constexpr uint32_t uiGetAt(uint32_t index) const {
        return static_cast<uint32_t>(nGetAt<A>(index));
    }
    template <SRawArray A>
    constexpr void SetAt(uint32_t index, int32_t value) {
        static_assert(A.uiGetEnd() <= N, "array lies outside the record");
        if (index < A.uiCount) {
            SetRawField(aby, A.At(index), value);
        }
    }
    template <SRawArray A>
    constexpr void SetMinMaxAt(uint32_t index, int32_t min, int32_t value, int32_t max) {
        SetAt<A>(index, FuncMinMax(min, value, max));
    }
    template <SRawArray A, int32_t Min, int32_t Max>
    constexpr void SetMinMaxAt(uint32_t index, int32_t value) {
        static_assert(A.field.isHolding(Min, Max), "the field cannot hold the clamp range");
        SetAt<A>(index, FuncMinMax(Min, value, Max));
    }
    template <SRawArray A>
    constexpr void SetMinMaxKeepNoneAt(uint32_t index, int32_t min, int32_t value, int32_t max) {
        static_assert(A.field.bSigned, "only a signed field reads -1 back");
        SetAt<A>(index, value == -1 ? -1 : FuncMinMax(min, value, max));
    }
    template <SRawArray A, int32_t Min, int32_t Max>
    constexpr void SetMinMaxKeepNoneAt(uint32_t index, int32_t value) {
        static_assert(A.field.bSigned, "only a signed field reads -1 back");
        static_assert(A.field.isHolding(Min, Max), "the field cannot hold the clamp range");
        SetAt<A>(index, value == -1 ? -1 : FuncMinMax(Min, value, Max));
    }

    // The first byte of a block of plain bytes.
    template <SRawBytes B>
    constexpr uint8_t* pbyGet() {
        static_assert(B.uiOffset + B.uiLength <= N, "bytes lie outside the record");
        return aby + B.uiOffset;
    }
    template <SRawBytes B>
    constexpr const uint8_t* pbyGet() const {
        static_assert(B.uiOffset + B.uiLength <= N, "bytes lie outside the record");
        return aby + B.uiOffset;
    }
};
