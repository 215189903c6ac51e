// The record walks: the four-at-a-step search against a plain loop, and the field tests (with
// values known at compile time and at run time) and the word search made on a record's own bytes
// against the decoded field reads.
#include "gamedata/record_walk.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct SWalkRecord : TRawRecord<12> {
    static constexpr SRawField kMark = RawU8(0);
};

// A table as the walks see it: a capacity and its record array.
template <uint32_t Capacity>
struct TWalkTable {
    static constexpr uint32_t kCapacity = Capacity;
    SWalkRecord aRecord[Capacity];
    const SWalkRecord* pGetRecord(uint32_t u) const { return &aRecord[u]; }
};

TEST(RecordWalk, FindStopsAtTheFirstMatchAfterVisitingTheRecordsBeforeItInOrder) {
    constexpr uint32_t kCapacity = 13;
    TWalkTable<kCapacity> table{};
    // Every count, up to past the capacity (clamped), and every set of matches among the first
    // records: the answer and the records visited are the plain loop's.
    for (uint32_t count = 0; count <= kCapacity + 2; ++count) {
        for (uint32_t marks = 0; marks < (1u << 8); ++marks) {
            for (uint32_t u = 0; u < kCapacity; ++u) {
                // Marks past the eighth record repeat the pattern, so late matches are tried too.
                table.aRecord[u].Set<SWalkRecord::kMark>(static_cast<int32_t>((marks >> (u % 8)) & 1u));
            }
            const uint32_t walked = count < kCapacity ? count : kCapacity;
            int32_t expected = -1;
            std::vector<uint32_t> expectedVisits;
            for (uint32_t u = 0; u < walked && expected < 0; ++u) {
                expectedVisits.push_back(u);
                if (table.aRecord[u].nGet<SWalkRecord::kMark>() != 0) {
                    expected = static_cast<int32_t>(u);
                }
            }
            std::vector<uint32_t> visits;
            const int32_t found = nFindRecord(table, count, [&](uint32_t u, const SWalkRecord& record) {
                EXPECT_EQ(&record, &table.aRecord[u]);
                visits.push_back(u);
                return record.nGet<SWalkRecord::kMark>() != 0;
            });
            ASSERT_EQ(found, expected) << "count " << count << ", marks " << marks;
            ASSERT_EQ(visits, expectedVisits) << "count " << count << ", marks " << marks;

            std::vector<uint32_t> every;
            ForEachRecord(table, count, [&](uint32_t u, const SWalkRecord&) { every.push_back(u); });
            ASSERT_EQ(every.size(), walked);
            for (uint32_t u = 0; u < walked; ++u) {
                ASSERT_EQ(every[u], u);
            }
        }
    }
}

// One field shape and the values its equality test is tried with.
template <SRawField F, int32_t... Values>
struct TFieldCase {
    static void Check(const SWalkRecord& record) {
        EXPECT_EQ(isFieldSetInPlace<F>(record), record.isSet<F>()) << "field at " << F.uiOffset;
        ([&record] {
            EXPECT_EQ((isFieldEqualInPlace<F, Values>(record)), record.nGet<F>() == Values)
                << "field at " << F.uiOffset << ", value " << Values;
        }(),
         ...);
        // The run-time test, with the same values and with values too wide for a narrow field.
        for (const int32_t value : {Values..., -129, 128, 4096, -4097, 65536, INT32_MIN, INT32_MAX}) {
            EXPECT_EQ(TFieldMatch<F>(value)(record), record.nGet<F>() == value)
                << "field at " << F.uiOffset << ", value " << value;
        }
    }
    // Stores each value in the record in turn (the other bits as they are): the test answers true
    // for it and false for the others.
    static void CheckStored(SWalkRecord record) {
        ((record.Set<F>(Values), Check(record)), ...);
    }
};

template <class... Cases>
void CheckEveryCase(const SWalkRecord& record) {
    (Cases::Check(record), ...);
    (Cases::CheckStored(record), ...);
}

TEST(RecordWalk, FieldTestsInPlaceAnswerAsTheDecodedReadsForEveryShape) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> byte(0, 255);
    for (int32_t round = 0; round < 3000; ++round) {
        SWalkRecord record;
        for (uint8_t& b : record.aby) {
            // Mostly zero bytes, so that fields read 0 often enough to matter.
            b = random() % 3 == 0 ? 0 : static_cast<uint8_t>(byte(random));
        }
        CheckEveryCase<
            // Word containers: the top bits, one bit in each byte, the two fields read together
            // across a byte boundary, a low signed field and the whole word.
            TFieldCase<RawSignedBits(4, 31, 25), -1, 0, 1, 63, -64>, TFieldCase<RawBits(4, 9, 9), 0, 1>,
            TFieldCase<RawBits(4, 24, 24), 0, 1>, TFieldCase<RawBits(4, 7, 0), 0, 0x33, 0xFF>,
            TFieldCase<RawBits(4, 28, 17), 0, 0x33, 0xFFF, 0x800>, TFieldCase<RawSignedBits(4, 19, 13), -1, 2, 9, 13>,
            TFieldCase<RawSignedBits(4, 3, 0), -8, -1, 0, 7>, TFieldCase<RawU32(8), 0, 1, 0x01020304>,
            TFieldCase<RawI32(8), -1, 0, INT32_MIN, INT32_MAX>,
            // Half-word and byte containers, at an odd offset too.
            TFieldCase<RawU16(1), 0, 0x0102, 0xFFFF>, TFieldCase<RawI16(2), -1, 0, 0x7FFF, -0x8000>,
            TFieldCase<RawU8(3), 0, 1, 0x80, 0xFF>, TFieldCase<RawI8(3), -1, 0, -128, 127>>(record);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

// Words side by side and words with a gap between them, filled from a small pool so that entries
// repeat, miss and hold -1 and the extremes: the first entry found is the decoded loop's.
struct SWordsRecord : TRawRecord<32> {
    static constexpr SRawArray kPacked = RawArray(RawI32(4), 5);
    static constexpr SRawArray kSpread = RawArray(RawI32(2), 3, 10);
};

template <SRawArray A>
void CheckWordSearch(const SWordsRecord& record, int32_t value) {
    int32_t expected = -1;
    for (uint32_t i = 0; i < A.uiCount && expected < 0; ++i) {
        expected = record.nGetAt<A>(i) == value ? static_cast<int32_t>(i) : -1;
    }
    EXPECT_EQ(nFindWordInPlace<A>(record, value), expected) << "value " << value;
}

TEST(RecordWalk, WordSearchInPlaceFindsTheFirstEntryAsTheDecodedReads) {
    constexpr int32_t kPool[] = {0, 1, -1, 0x01020304, 0x04030201, INT32_MIN, INT32_MAX, 256};
    std::mt19937 random(11);
    std::uniform_int_distribution<uint32_t> pick(0, 7);
    for (int32_t round = 0; round < 2000; ++round) {
        SWordsRecord record;
        for (uint32_t i = 0; i < SWordsRecord::kPacked.uiCount; ++i) {
            record.SetAt<SWordsRecord::kPacked>(i, kPool[pick(random)]);
        }
        // The spread entries overlap the packed ones: set last, they are what both arrays read.
        for (uint32_t i = 0; i < SWordsRecord::kSpread.uiCount; ++i) {
            record.SetAt<SWordsRecord::kSpread>(i, kPool[pick(random)]);
        }
        for (const int32_t value : kPool) {
            CheckWordSearch<SWordsRecord::kPacked>(record, value);
            CheckWordSearch<SWordsRecord::kSpread>(record, value);
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace
