// The generic record table: binding, bounded lookups (fixed, addressable, loaded count), record
// defaults, backups, free-slot search and the table's scrambled block of the save image.
#include "gamedata/record_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gamedata/scrambler.h"

namespace record_table_test {
namespace {

// The byte counts in the tests rest on this size: 8 records of 12 bytes make the 96-byte array,
// and 3 loaded ones make a 36-byte image.
struct STestRecord : TRawRecord<12> {};
static_assert(sizeof(STestRecord) == 12);
// Signed, because an id of -1 marks a record as empty; IsDataValid here and nFindFreeSlot in the
// tests both go by that value. An id of 0 is a real one, so a zeroed record counts as taken.
constexpr SRawField kId = RawSignedBits(0, 31, 20);
constexpr SRawField kValue = RawI32(4);

// Reads and writes go straight through m_pRecord, which is null until the table's Initialize binds
// it, so the id and value methods may be called only on a bound handle.
class CTestHandle : public TRecordObject<STestRecord> {
public:
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_HOUSE; }
    bool IsDataValid() const override { return m_pRecord->nGet<kId>() != -1; }
    int32_t nGetValue() const { return m_pRecord->nGet<kValue>(); }
    // Holds the value to 0..1000. Fill writes to the record directly and so passes this limit,
    // which is how record 5 can hold 1035.
    void SetValue(int32_t value) { m_pRecord->SetMinMax<kValue, 0, 1000>(value); }
};

// Always 8 records; Count and Addressable change only how many of them pcGet and nFindFreeSlot
// will reach. The three file overrides do nothing, as the tests save and load through memory.
template <ERecordCount Count = ERecordCount::FIXED, uint32_t Addressable = 8, class TRecord = STestRecord,
          class THandle = CTestHandle>
class CTestTable : public TRecordTable<THandle, TRecord, 8, Count, Addressable> {
public:
    bool LoadScenario(CScenarioFile&) override { return false; }
    bool Save(CSaveDataFile&) const override { return false; }
    bool Load(CSaveDataFile&) override { return false; }
};
using CFixedTable = CTestTable<>;
using CLoadedTable = CTestTable<ERecordCount::LOADED>;

// Tables are constant-initialised, so the game data can be a global built before any other
// static initialiser runs.
constinit CFixedTable g_ConstantTable;

// Works through pGetRecord, which needs no binding, so it can run before Initialize. Each record
// gets different contents, so a copy that lands in the wrong slot shows up.
void Fill(CFixedTable& table) {
    for (uint32_t i = 0; i < 8; ++i) {
        STestRecord* r = table.pGetRecord(i);
        r->Set<kId>(static_cast<int32_t>(i));
        r->Set<kValue>(static_cast<int32_t>(1000 + i * 7));
        // The sum has its top bit set, so it goes in through a signed cast and is read back with
        // uiGet as the same 32 bits.
        r->Set<RawU32(8)>(static_cast<int32_t>(0xC0DE0000u + i));
    }
}

TEST(RecordTable, ConstructionLeavesHandlesUnboundAndRecordsZeroed) {
    CFixedTable table;
    for (uint32_t i = 0; i < 8; ++i) {
        ASSERT_NE(table.pcGet(i), nullptr);
        EXPECT_EQ(table.pcGet(i)->pGetRecord(), nullptr);
    }
    for (uint32_t i = 0; i < CFixedTable::kArrayBytes; ++i) {
        EXPECT_EQ(table.pbyGetRecordBytes()[i], 0);
    }
    EXPECT_EQ(g_ConstantTable.pcGet(3)->pGetRecord(), nullptr);
    EXPECT_EQ(CFixedTable::kArrayBytes, 96u);
}

TEST(RecordTable, InitializeBindsSlotToRecordAndRebindingShowsNewBytes) {
    CFixedTable table;
    table.Initialize();
    for (uint32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(table.pcGet(i)->pGetRecord(), table.pGetRecord(i));
        // The index comes from the distance between two handle addresses, so the step must be the
        // size of the handle, not of the record, and the handles must lie side by side.
        EXPECT_EQ(CObject::GetDataAddressIndex(table.pcGet(i), table.pcGet(0), sizeof(CTestHandle)),
                  static_cast<int32_t>(i));
    }
    // A scenario read or a loaded image overwrites the array in place; the handles see it at once,
    // and binding again changes nothing.
    CFixedTable source;
    Fill(source);
    std::memcpy(table.pbyGetRecordBytes(), source.pbyGetRecordBytes(), CFixedTable::kArrayBytes);
    EXPECT_EQ(table.pcGet(5)->nGetValue(), 1035);
    table.Initialize();
    EXPECT_EQ(table.pcGet(5)->nGetValue(), 1035);
    EXPECT_EQ(0, std::memcmp(table.pbyGetRecordBytes(), source.pbyGetRecordBytes(), CFixedTable::kArrayBytes));
    // Writes through a handle land in the record array.
    table.pcGet(2)->SetValue(5000);
    // The filled value was 1014 and the 5000 written is cut to 1000, so this shows both that the
    // write arrived and that it was limited.
    EXPECT_EQ(table.pGetRecord(2)->nGet<kValue>(), 1000);
}

// One unsigned comparison refuses both ends: -1 becomes 0xFFFFFFFF and INT32_MIN becomes
// 0x80000000, each far above any bound.
TEST(RecordTable, LookupsCompareUnsignedAgainstTheBound) {
    CFixedTable fixed;
    CTestTable<ERecordCount::FIXED, 5> addressable;
    CLoadedTable loaded;
    CTestTable<ERecordCount::LOADED, 5> loadedAddressable;
    // 41 bytes at 12 each give 3 whole records, so index 3 is the first one refused.
    loaded.SetLoadedCountFromBytes(3 * 12 + 5);  // a partial record does not count
    // All 8 are loaded but only 5 are addressable; the smaller bound wins, so index 5 is refused.
    loadedAddressable.SetLoadedCount(8);

    const struct {
        int32_t index;
        bool fixed;
        bool addressable;
        bool loaded;
        bool loadedAddressable;
    } kCases[] = {
        {-1, false, false, false, false}, {0, true, true, true, true},    {2, true, true, true, true},
        {3, true, true, false, true},     {4, true, true, false, true},   {5, true, false, false, false},
        {7, true, false, false, false},   {8, false, false, false, false}, {INT32_MIN, false, false, false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(fixed.pcGet(c.index) != nullptr, c.fixed);
        EXPECT_EQ(addressable.pcGet(c.index) != nullptr, c.addressable);
        EXPECT_EQ(loaded.pcGet(c.index) != nullptr, c.loaded);
        EXPECT_EQ(loadedAddressable.pcGet(c.index) != nullptr, c.loadedAddressable);
    }
    EXPECT_EQ(fixed.pcGet(7), fixed.pcGet(0) + 7);
}

TEST(RecordTable, LoadedCountIsHeldToTheCapacity) {
    CLoadedTable table;
    EXPECT_EQ(table.nGetLoadedCount(), 0);
    EXPECT_EQ(table.pcGet(0), nullptr);
    // The byte count is divided by 12, rounded down and cut to 8: 95 gives 7, 97 gives 8. The last
    // case must be taken as unsigned; read as -1 it would not come out as a full table.
    const struct {
        uint32_t bytes;
        int32_t count;
    } kLinks[] = {{0, 0}, {11, 0}, {12, 1}, {95, 7}, {96, 8}, {97, 8}, {12 * 1000, 8}, {0xFFFFFFFFu, 8}};
    for (const auto& c : kLinks) {
        SCOPED_TRACE(c.bytes);
        table.SetLoadedCountFromBytes(c.bytes);
        EXPECT_EQ(table.nGetLoadedCount(), c.count);
        // The image size follows the limited count, not the bytes passed in: 97 bytes still give
        // 96.
        EXPECT_EQ(table.uiGetImageBytes(), static_cast<uint32_t>(c.count) * 12u);
    }
    table.SetLoadedCount(-3);
    EXPECT_EQ(table.nGetLoadedCount(), 0);
    table.SetLoadedCount(9);
    EXPECT_EQ(table.nGetLoadedCount(), 8);
}

TEST(RecordTable, ImageBlockIsAScrambledCopyAndLoadsBackExactly) {
    CFixedTable table;
    Fill(table);
    table.Initialize();
    // The 8 extra bytes are a guard; they must still read 0xEE after the save.
    std::vector<uint8_t> image(CFixedTable::kArrayBytes + 8, 0xEE);
    EXPECT_EQ(table.SaveSaveDataToMemory(image.data()), 96u);
    // The live records are untouched, the image holds them scrambled under the image key, and
    // nothing past the block is written.
    EXPECT_EQ(table.pcGet(4)->nGetValue(), 1028);
    EXPECT_NE(0, std::memcmp(image.data(), table.pbyGetRecordBytes(), 96));
    EXPECT_EQ(image[96], 0xEE);
    EXPECT_EQ(image[103], 0xEE);
    // Decoded in a copy, because the scrambled image is still needed for the load below.
    std::vector<uint8_t> plain(image.begin(), image.begin() + 96);
    DecodeMemoryKeepSize(kSaveImageKey, plain.data(), 96);
    EXPECT_EQ(0, std::memcmp(plain.data(), table.pbyGetRecordBytes(), 96));

    // Kept to show that loading leaves the caller's image scrambled as it was, rather than
    // decoding it in place.
    const std::vector<uint8_t> stored = image;
    CFixedTable loaded;
    loaded.Initialize();
    EXPECT_EQ(loaded.LoadSaveDataFromMemory(image.data()), 96u);
    EXPECT_EQ(image, stored);
    EXPECT_EQ(0, std::memcmp(loaded.pbyGetRecordBytes(), table.pbyGetRecordBytes(), 96));
    EXPECT_EQ(loaded.pcGet(7)->nGetValue(), 1049);

    // A null image is refused with 0 bytes in both directions, and the records keep their values.
    EXPECT_EQ(table.SaveSaveDataToMemory(nullptr), 0u);
    EXPECT_EQ(loaded.LoadSaveDataFromMemory(nullptr), 0u);
    EXPECT_EQ(loaded.pcGet(7)->nGetValue(), 1049);
}

TEST(RecordTable, LoadedTableSavesOnlyItsLoadedRecords) {
    CLoadedTable table;
    // pGetRecord is not held to the loaded count, which is still 0 here, so all 8 records can be
    // filled.
    for (uint32_t i = 0; i < 8; ++i) {
        table.pGetRecord(i)->Set<kValue>(static_cast<int32_t>(i + 1));
    }
    table.SetLoadedCount(3);
    std::vector<uint8_t> image(96, 0xEE);
    EXPECT_EQ(table.SaveSaveDataToMemory(image.data()), 36u);
    EXPECT_EQ(image[36], 0xEE);

    CLoadedTable other;
    // The image carries no count of its own, so the count has to be set before the load to decide
    // how many bytes are read.
    other.SetLoadedCount(3);
    EXPECT_EQ(other.LoadSaveDataFromMemory(image.data()), 36u);
    EXPECT_EQ(0, std::memcmp(other.pbyGetRecordBytes(), table.pbyGetRecordBytes(), 36));
    // Record 3 was filled in the source but lies past the 36 bytes, so it stays zero here.
    EXPECT_EQ(other.pGetRecord(3)->nGet<kValue>(), 0);

    CLoadedTable empty;
    EXPECT_EQ(empty.SaveSaveDataToMemory(image.data()), 0u);
}

TEST(RecordTable, BackupAndRestoreCopyTheWholeArray) {
    CFixedTable table;
    Fill(table);
    CFixedTable::SBackup backup;
    // The backup holds record bytes alone. Handles are not part of it, so those bound after the
    // backup still work after the restore.
    static_assert(sizeof(backup) == 96);
    table.Backup(&backup);
    table.Initialize();
    table.pcGet(1)->SetValue(3);
    // The last word of the last record, so a restore that stopped short of the full 96 bytes would
    // be noticed.
    table.pGetRecord(7)->Set<RawU32(8)>(0);
    table.Restore(&backup);
    EXPECT_EQ(table.pcGet(1)->nGetValue(), 1007);
    EXPECT_EQ(table.pGetRecord(7)->uiGet<RawU32(8)>(), 0xC0DE0007u);

    const std::vector<uint8_t> before(table.pbyGetRecordBytes(), table.pbyGetRecordBytes() + 96);
    table.Backup(nullptr);
    table.Restore(nullptr);
    EXPECT_EQ(0, std::memcmp(before.data(), table.pbyGetRecordBytes(), 96));
}

TEST(RecordTable, FreeSlotIsTheFirstRecordWhoseIdIsNone) {
    CFixedTable table;
    Fill(table);
    table.Initialize();
    EXPECT_EQ(table.nFindFreeSlot<kId>(), -1);
    // Slot 6 is freed before slot 3, so the answer 3 shows that the lowest index wins, not the
    // first one freed.
    table.pGetRecord(6)->Set<kId>(-1);
    table.pGetRecord(3)->Set<kId>(-1);
    EXPECT_EQ(table.nFindFreeSlot<kId>(), 3);
    EXPECT_FALSE(table.pcGet(3)->IsDataValid());
    EXPECT_TRUE(table.pcGet(4)->IsDataValid());
    // Beyond an addressable bound no slot is offered.
    CTestTable<ERecordCount::FIXED, 5> bounded;
    // Slots 5 to 7 are empty but past the bound of 5, and the five within it are taken.
    for (uint32_t i = 0; i < 8; ++i) {
        bounded.pGetRecord(i)->Set<kId>(i < 5 ? 0 : -1);
    }
    EXPECT_EQ(bounded.nFindFreeSlot<kId>(), -1);
}

// A record kind whose fresh records carry default values instead of zeros.
struct SDefaultRecord : TRawRecord<12> {
    // The word at byte 8 is not set here and stays zero.
    constexpr SDefaultRecord() {
        Set<kId>(-1);
        Set<kValue>(40);
    }
};
static_assert(sizeof(SDefaultRecord) == 12);

class CDefaultHandle : public TRecordObject<SDefaultRecord> {
public:
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_ACTION_UNIT; }
};

// The defaults come from the record's constructor when the table is built; Initialize is never
// called here.
TEST(RecordTable, RecordsOfAKindWithDefaultsStartWithThem) {
    CTestTable<ERecordCount::FIXED, 8, SDefaultRecord, CDefaultHandle> table;
    for (uint32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(table.pGetRecord(i)->nGet<kId>(), -1);
        EXPECT_EQ(table.pGetRecord(i)->nGet<kValue>(), 40);
        EXPECT_EQ(table.pGetRecord(i)->uiGet<RawU32(8)>(), 0u);
    }
    EXPECT_EQ(table.nFindFreeSlot<kId>(), 0);
}

}  // namespace
}  // namespace record_table_test
