// The raw-record field toolkit: bit numbering, sign extension, big-endian byte layout, setters that
// touch only their own bits, clamping setters and array fields.
#include "core/lowlib/raw_field.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>

namespace {

struct STestRecord : TRawRecord<16> {};
static_assert(sizeof(STestRecord) == 16);

// An independent model of a field: bit b of a container of n bytes at offset o is bit (b % 8) of
// byte o + n - 1 - b / 8.
bool isModelBit(const uint8_t* record, const SRawField& f, uint32_t bit) {
    return (record[f.uiOffset + f.byBytes - 1 - bit / 8] >> (bit % 8)) & 1u;
}
void SetModelBit(uint8_t* record, const SRawField& f, uint32_t bit, bool on) {
    uint8_t& byte = record[f.uiOffset + f.byBytes - 1 - bit / 8];
    const uint8_t mask = static_cast<uint8_t>(1u << (bit % 8));
    byte = on ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
}

// The value the field reads back after storing value: its low width bits, sign-extended if signed.
int64_t llExpectedRead(const SRawField& f, int64_t value) {
    const uint32_t width = f.uiGetWidth();
    const uint64_t low = static_cast<uint64_t>(value) & ((uint64_t{1} << width) - 1);
    if (f.bSigned && ((low >> (width - 1)) & 1u)) {
        return static_cast<int64_t>(low) - (int64_t{1} << width);
    }
    return static_cast<int64_t>(low);
}

TEST(RawField, EveryFieldShapeStoresOnlyItsBitsAndReadsBack) {
    constexpr SRawField kFields[] = {
        RawSignedBits(0, 31, 25),  // the 7-bit number at the top of a word
        RawBits(0, 24, 24),        // one bit right below it
        RawSignedBits(4, 24, 13),  // a 12-bit reference in the middle of a word
        RawBits(4, 12, 0),         // the rest of that word
        RawSignedBits(8, 31, 11),  // a 21-bit count
        RawSignedBits(8, 10, 0),   // and the 11 bits under it
        RawSignedBits(12, 0, 0),   // a 1-bit signed field: 0 or -1
        RawU32(4),
        RawI32(12),
        RawU16(2),
        RawI16(5),                 // a 16-bit value at an odd offset
        RawU8(15),                 // the last byte of the record
        RawI8(9),
        RawSignedBits(1, 17, 6),   // a word at an unaligned offset
        RawBits(12, 31, 31),       // the top bit alone
        RawSignedBits(8, 30, 0),   // everything under the top bit
        RawBits(8, 31, 1),         // everything over the bottom bit
    };
    constexpr int64_t kValues[] = {0,        1,        -1,        2,         0x3F,       0x40,
                                   -0x40,    0x7FF,    -0x800,    999999,    1048575,    1048576,
                                   -1048576, 0x7FFF,   -0x8000,   0xFFFF,    INT32_MAX,  INT32_MIN,
                                   0x5A5A5A5A, -0x5A5A5A5B};
    for (const SRawField& f : kFields) {
        for (const int64_t value : kValues) {
            SCOPED_TRACE(testing::Message() << "offset " << f.uiOffset << " bits " << int(f.byHigh) << ".."
                                            << int(f.byLow) << " of " << int(f.byBytes) << " value " << value);
            uint8_t record[16];
            for (uint32_t i = 0; i < 16; ++i) {
                record[i] = static_cast<uint8_t>(0xA5 ^ (i * 37));
            }
            uint8_t expected[16];
            std::memcpy(expected, record, sizeof(record));
            for (uint32_t bit = f.byLow; bit <= f.byHigh; ++bit) {
                SetModelBit(expected, f, bit, (static_cast<uint64_t>(value) >> (bit - f.byLow)) & 1u);
            }

            SetRawField(record, f, static_cast<int32_t>(value));
            EXPECT_EQ(0, std::memcmp(record, expected, sizeof(record)));
            EXPECT_EQ(nGetRawField(record, f), static_cast<int32_t>(llExpectedRead(f, value)));
            // The model reads the same bits back.
            uint32_t modelBits = 0;
            for (uint32_t bit = f.byHigh + 1; bit-- > f.byLow;) {
                modelBits = (modelBits << 1) | (isModelBit(record, f, bit) ? 1u : 0u);
            }
            EXPECT_EQ(static_cast<uint32_t>(nGetRawField(record, f)) & (f.uiGetMask() >> f.byLow), modelBits);
        }
    }
}

TEST(RawField, BytesAreBigEndianWithBit31AtTheTopOfTheFirstByte) {
    STestRecord r;
    r.Set<RawSignedBits(0, 31, 25)>(-1);
    r.Set<RawSignedBits(0, 24, 13)>(0x123);
    r.Set<RawI16(4)>(-2);
    r.Set<RawU32(8)>(static_cast<int32_t>(0x89ABCDEFu));
    r.Set<RawBits(12, 0, 0)>(1);
    const uint8_t kExpected[16] = {0xFE, 0x24, 0x60, 0x00, 0xFF, 0xFE, 0x00, 0x00,
                                   0x89, 0xAB, 0xCD, 0xEF, 0x00, 0x00, 0x00, 0x01};
    EXPECT_EQ(0, std::memcmp(r.aby, kExpected, sizeof(kExpected)));

    const uint8_t kBytes[16] = {0x12, 0x34, 0x56, 0x78, 0x80, 0x00, 0x00, 0x01};
    std::memcpy(r.aby, kBytes, sizeof(kBytes));
    EXPECT_EQ(r.nGet<RawBits(0, 31, 24)>(), 0x12);
    EXPECT_EQ(r.nGet<RawBits(0, 7, 0)>(), 0x78);
    EXPECT_EQ(r.nGet<RawU16(1)>(), 0x3456);
    EXPECT_EQ(r.nGet<RawU8(3)>(), 0x78);
    EXPECT_EQ(r.nGet<RawI32(4)>(), INT32_MIN + 1);
    EXPECT_EQ(r.uiGet<RawU32(4)>(), 0x80000001u);
    EXPECT_EQ(r.nGet<RawSignedBits(4, 31, 31)>(), -1);
    EXPECT_TRUE(r.isSet<RawBits(4, 0, 0)>());
    EXPECT_FALSE(r.isSet<RawBits(4, 30, 1)>());
}

TEST(RawField, SignedExtremesAndNoneReadBack) {
    STestRecord r;
    r.Set<RawSignedBits(0, 31, 25)>(63);
    EXPECT_EQ(r.nGet<RawSignedBits(0, 31, 25)>(), 63);
    r.Set<RawSignedBits(0, 31, 25)>(-64);
    EXPECT_EQ(r.nGet<RawSignedBits(0, 31, 25)>(), -64);
    // One past the top wraps to the bottom: the field keeps its low bits only.
    r.Set<RawSignedBits(0, 31, 25)>(64);
    EXPECT_EQ(r.nGet<RawSignedBits(0, 31, 25)>(), -64);
    // -1 in a reference field reads -1 signed, and all ones unsigned.
    r.Set<RawSignedBits(0, 24, 13)>(-1);
    EXPECT_EQ(r.nGet<RawSignedBits(0, 24, 13)>(), -1);
    EXPECT_EQ(r.uiGet<RawSignedBits(0, 24, 13)>(), 0xFFFFFFFFu);
    EXPECT_EQ(r.nGet<RawBits(0, 24, 13)>(), 0xFFF);
    EXPECT_EQ(r.nGet<RawSignedBits(0, 31, 25)>(), -64);
}

TEST(RawField, ClampingSettersHoldTheRangeAndKeepNone) {
    constexpr SRawField kSoldiers = RawSignedBits(0, 31, 11);
    constexpr SRawField kRams = RawSignedBits(0, 10, 0);
    constexpr SRawField kTech = RawSignedBits(4, 31, 25);
    const struct {
        int32_t value;
        int32_t soldiers;  // clamped to 0..999,999
        int32_t rams;      // clamped to 0..500
        int32_t tech;      // -1 kept, else clamped to 0..36
    } kCases[] = {
        {0, 0, 0, 0},
        {-1, 0, 0, -1},
        {-2, 0, 0, 0},
        {250, 250, 250, 36},
        {500, 500, 500, 36},
        {501, 501, 500, 36},
        {999999, 999999, 500, 36},
        {1000000, 999999, 500, 36},
        {INT32_MAX, 999999, 500, 36},
        {INT32_MIN, 0, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        STestRecord fixed;
        fixed.SetMinMax<kSoldiers, 0, 999999>(c.value);
        fixed.SetMinMax<kRams, 0, 500>(c.value);
        fixed.SetMinMaxKeepNone<kTech, 0, 36>(c.value);
        EXPECT_EQ(fixed.nGet<kSoldiers>(), c.soldiers);
        EXPECT_EQ(fixed.nGet<kRams>(), c.rams);
        EXPECT_EQ(fixed.nGet<kTech>(), c.tech);

        // The runtime-bound forms behave alike.
        STestRecord runtime;
        runtime.SetMinMax<kSoldiers>(0, c.value, 999999);
        runtime.SetMinMax<kRams>(0, c.value, 500);
        runtime.SetMinMaxKeepNone<kTech>(0, c.value, 36);
        EXPECT_EQ(0, std::memcmp(fixed.aby, runtime.aby, sizeof(fixed.aby)));
    }
    // Crossed runtime bounds: the lower bound is tested first.
    STestRecord r;
    r.SetMinMax<kSoldiers>(10, 5, 0);
    EXPECT_EQ(r.nGet<kSoldiers>(), 10);
    r.SetMinMax<kSoldiers>(10, 20, 0);
    EXPECT_EQ(r.nGet<kSoldiers>(), 0);
}

// The compile-time checks of the clamping setters: the range must fit the field as it is read.
static_assert(RawSignedBits(0, 31, 11).isHolding(0, 999999));
static_assert(!RawSignedBits(0, 31, 11).isHolding(0, 1048576));
static_assert(RawSignedBits(0, 31, 25).isHolding(-64, 63));
static_assert(!RawSignedBits(0, 31, 25).isHolding(-65, 0));
static_assert(RawBits(0, 7, 0).isHolding(0, 255));
static_assert(!RawBits(0, 7, 0).isHolding(-1, 255));
static_assert(RawI32(0).isHolding(INT32_MIN, INT32_MAX));
static_assert(RawU32(0).isHolding(0, INT32_MAX));
static_assert(!RawSignedBits(0, 3, 0).isHolding(5, 4));
// Fields evaluate at compile time as well.
static_assert([] {
    STestRecord r;
    r.Set<RawSignedBits(8, 19, 10)>(-300);
    return r.nGet<RawSignedBits(8, 19, 10)>() == -300 && r.aby[9] == 0x0B && r.aby[10] == 0x50;
}());

TEST(RawField, ArrayEntriesAreBoundedAndStrided) {
    constexpr SRawArray kSlots = RawArray(RawI32(0), 4);
    constexpr SRawArray kArms = RawArray(RawSignedBits(0, 31, 11), 4);  // bits 31..11 of four words
    constexpr SRawArray kGapped = RawArray(RawI8(1), 4, 4);             // the second byte of each word

    STestRecord r;
    for (uint32_t i = 0; i < 4; ++i) {
        r.SetAt<kSlots>(i, static_cast<int32_t>(i) - 2);
    }
    EXPECT_EQ(r.nGetAt<kSlots>(0), -2);
    EXPECT_EQ(r.nGetAt<kSlots>(3), 1);
    EXPECT_EQ(r.uiGetAt<kSlots>(1), 0xFFFFFFFFu);
    // Past the end: reads 0, writes are ignored (-1 as an index is past the end too).
    STestRecord before = r;
    r.SetAt<kSlots>(4, 77);
    r.SetAt<kSlots>(static_cast<uint32_t>(-1), 77);
    r.SetMinMaxAt<kSlots>(4, 0, 77, 100);
    r.SetMinMaxKeepNoneAt<kSlots, 0, 36>(4, 5);
    EXPECT_EQ(0, std::memcmp(before.aby, r.aby, sizeof(r.aby)));
    EXPECT_EQ(r.nGetAt<kSlots>(4), 0);
    EXPECT_EQ(r.nGetAt<kSlots>(static_cast<uint32_t>(-1)), 0);

    // Bit-field entries leave the bits beside them alone.
    std::memset(r.aby, 0xFF, sizeof(r.aby));
    r.SetMinMaxAt<kArms, 0, 999999>(2, 1234567);
    EXPECT_EQ(r.nGetAt<kArms>(2), 999999);
    EXPECT_EQ(r.nGetAt<kArms>(1), -1);
    EXPECT_EQ(r.aby[10] & 0x07, 0x07);
    EXPECT_EQ(r.aby[11], 0xFF);
    r.SetMinMaxKeepNoneAt<kArms>(3, 0, -1, 800);
    EXPECT_EQ(r.nGetAt<kArms>(3), -1);
    r.SetMinMaxKeepNoneAt<kArms, 0, 800>(3, 900);
    EXPECT_EQ(r.nGetAt<kArms>(3), 800);

    std::memset(r.aby, 0, sizeof(r.aby));
    r.SetAt<kGapped>(3, -5);
    EXPECT_EQ(r.aby[13], 0xFB);
    EXPECT_EQ(r.nGetAt<kGapped>(3), -5);
    EXPECT_EQ(r.nGetAt<kGapped>(2), 0);
}

// Two records with an array at the same offset, 5 entries in one and 10 in the other (an action unit's
// officers, an army's units): their accessors compile to the same instructions apart from the count.
// A loop over all 10 entries of the larger must run 10 times and stay in the records; an optimiser
// that merges the two and keeps the smaller count's range makes that loop endless.
struct SFiveSlots : TRawRecord<80> {
    static constexpr SRawArray kSlot = RawArray(RawI32(4), 5);
};
struct STenSlots : TRawRecord<100> {
    static constexpr SRawArray kSlot = RawArray(RawI32(4), 10);
};

TEST(RawField, ArraysOfOneShapeKeepTheirOwnCounts) {
    // Static, so that a runaway loop faults at the end of the data instead of spinning in the stack.
    static SFiveSlots five[3];
    static STenSlots ten[4];
    for (SFiveSlots& r : five) {
        for (uint32_t i = 0; i < 5; ++i) {
            r.SetAt<SFiveSlots::kSlot>(i, 5);
        }
    }
    for (STenSlots& r : ten) {
        for (uint32_t i = 0; i < 10; ++i) {
            r.SetAt<STenSlots::kSlot>(i, -1);
        }
    }
    int32_t sum = 0;
    for (const STenSlots& r : ten) {
        for (uint32_t i = 0; i < 10; ++i) {
            sum += r.nGetAt<STenSlots::kSlot>(i);
        }
    }
    EXPECT_EQ(sum, -40);
    EXPECT_EQ(five[2].nGetAt<SFiveSlots::kSlot>(4), 5);
    EXPECT_EQ(five[2].nGetAt<SFiveSlots::kSlot>(5), 0);
}

TEST(RawField, ByteBlocksAndWholeRecordCopies) {
    constexpr SRawBytes kName = RawBytes(1, 7);
    STestRecord a;
    a.Set<RawSignedBits(0, 31, 25)>(5);
    std::memcpy(a.pbyGet<kName>(), "\x93\x8c\x8b\x9e", 5);
    const STestRecord& ca = a;
    EXPECT_EQ(ca.pbyGet<kName>(), ca.aby + 1);
    EXPECT_EQ(0, std::memcmp(ca.pbyGet<kName>(), "\x93\x8c\x8b\x9e", 5));
    // The name's first byte shares the word of the number: setting the number keeps it.
    a.Set<RawSignedBits(0, 31, 25)>(-1);
    EXPECT_EQ(a.aby[1], 0x93);
    // A record is a plain block: a copy carries every byte.
    STestRecord b = a;
    EXPECT_EQ(0, std::memcmp(a.aby, b.aby, sizeof(a.aby)));
    EXPECT_EQ(b.nGet<RawSignedBits(0, 31, 25)>(), -1);
}

}  // namespace
