// The officer table: lookups, the backup comparison, the registered officers' blocks (current and
// older edition, with their size checks), the made-officer data and the memory image.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "edit/creation/exchange_person_element.h"
#include "game_data_fixture.h"

namespace person_table_test {

namespace {

using gd_test::CGameDataTest;
using S = SPersonSaveData;

constexpr uint32_t kTourokuBytes = CPersonElement::kTourokuBytes;
constexpr uint32_t kOriginalBytes = CPersonElement::kOriginalTourokuBytes;
// 86,400 is 300 records of 288 bytes, 78,000 is 300 of 260, and 432,000 is 1,500 of 288. The tests
// below write 288, 260 and the first slot 1000 as plain numbers, so a changed size must stop the
// build here before it shifts their offsets.
static_assert(kTourokuBytes == 86'400 && kOriginalBytes == 78'000);
static_assert(CPersonElement::kArrayBytes == 432'000);

CPersonElement* Table() { return g_GameData.cGetPersonElement(); }

// Every record of the table: its number in word 0, the other bytes a pattern of the number.
void FillTable(uint8_t salt) {
    for (uint32_t n = 0; n < CPersonElement::kCapacity; ++n) {
        SPersonSaveData* r = Table()->pGetRecord(n);
        for (uint32_t i = 0; i < sizeof(r->aby); ++i) {
            // The sum wraps at 256: record 2, byte 10, salt 1 gives 14 + 30 + 1 = 45. A refill
            // with another salt changes every byte that keeps the pattern, so a later match with
            // the old bytes must come from a load.
            r->aby[i] = static_cast<uint8_t>(n * 7 + i * 3 + salt);
        }
        // The number and the flag are set after the pattern, which has just run over their bits.
        r->Set<S::kNumber>(static_cast<int32_t>(n));
        // Cleared because LoadTouroku passes over reserved records. The pattern alone would set
        // the flag here and there: with salt 9, byte 244 of record 1010 is 131, whose top bit is
        // on.
        r->Set<S::kScenarioReserved>(0);
    }
}

std::vector<uint8_t> TableBytes() {
    // Returns a copy, so a snapshot keeps its bytes when the table is refilled or loaded
    // afterwards.
    const uint8_t* p = Table()->pbyGetRecordBytes();
    return std::vector<uint8_t>(p, p + CPersonElement::kArrayBytes);
}

std::vector<uint8_t> RecordBytes(uint32_t n) {
    const SPersonSaveData* r = Table()->pGetRecord(n);
    return std::vector<uint8_t>(r->aby, r->aby + sizeof(r->aby));
}

TEST_F(CGameDataTest, PersonLookupBounds) {
    Table()->Initialize();
    EXPECT_EQ(Table()->pcGetPerson(static_cast<EPerson>(1499)), Table()->pcGet(1499));
    EXPECT_NE(Table()->pcGetPerson(static_cast<EPerson>(0)), nullptr);
    EXPECT_EQ(Table()->pcGetPerson(static_cast<EPerson>(1500)), nullptr);
    EXPECT_EQ(Table()->pcGetPerson(static_cast<EPerson>(-1)), nullptr);
    // The lowest 32-bit value, written as a difference because 2147483648 does not fit an int
    // before the minus sign is applied.
    EXPECT_EQ(Table()->pcGetPerson(static_cast<EPerson>(-2147483647 - 1)), nullptr);
    // The officer object and the raw record of one index belong together: what is written through
    // the record is what the officer reads.
    EXPECT_EQ(Table()->pcGetPerson(static_cast<EPerson>(1499))->pGetRecord(), Table()->pGetRecord(1499));
}

TEST_F(CGameDataTest, PersonBackupComparisonTakesTheNumberFromTheData) {
    FillTable(1);
    SPersonSaveData data;
    const struct {
        int32_t nNumber;  // the number written into the data's word 0
        // The record whose bytes fill the data before the number is written over them. With number
        // 12 on a copy of record 13 the comparison is made against record 12, whose pattern bytes
        // are each 7 lower (modulo 256), so it fails.
        uint32_t uiCopyOf;
        int32_t nChangedByte;  // -1: none
        bool bEqual;
    } cases[] = {
        {0, 0, -1, true},        {1499, 1499, -1, true},  {700, 700, 287, false}, {700, 700, 4, false},
        {-1, 1499, -1, false},   {1500, 0, -1, false},    {-2048, 0, -1, false},  {2047, 0, -1, false},
        {12, 13, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nNumber);
        // The order matters: the copy brings its own number, which the next line replaces, and the
        // changed byte comes last so that nothing overwrites it.
        std::memcpy(data.aby, Table()->pGetRecord(c.uiCopyOf)->aby, sizeof(data.aby));
        data.Set<S::kNumber>(c.nNumber);
        if (c.nChangedByte >= 0) {
            // Flipping a bit changes the byte whatever it held, which storing a fixed value would
            // not ensure.
            data.aby[c.nChangedByte] ^= 0x80;
        }
        EXPECT_EQ(Table()->IsEqualBackupData(&data), c.bEqual);
    }
    EXPECT_FALSE(Table()->IsEqualBackupData(nullptr));
}

TEST_F(CGameDataTest, PersonTourokuRoundTripAndReservedSlots) {
    FillTable(5);
    // The 16 bytes beyond the block show an overrun. They also make the size passed, 86,416,
    // differ from the count expected back, which is that of the bytes written.
    std::vector<uint8_t> block(kTourokuBytes + 16, 0xEE);
    ASSERT_EQ(Table()->SaveTouroku(block.data(), static_cast<uint32_t>(block.size())), kTourokuBytes);
    for (uint32_t i = 0; i < 300; ++i) {
        ASSERT_EQ(std::vector<uint8_t>(block.begin() + i * 288, block.begin() + (i + 1) * 288), RecordBytes(1000 + i)) << i;
    }
    EXPECT_EQ(block[kTourokuBytes], 0xEE);  // nothing past the block

    // The block carries the reserved flag in record 1010: it is cleared on loading.
    block[10 * 288 + 244] |= 0x80;
    const std::vector<uint8_t> expected1010 = [&] {
        std::vector<uint8_t> r(block.begin() + 10 * 288, block.begin() + 11 * 288);
        r[244] &= 0x7F;
        return r;
    }();
    // Still the salt 5 contents, the same bytes the block was saved from; the refill on the next
    // line replaces them in the table.
    const std::vector<uint8_t> before = TableBytes();
    FillTable(9);
    // This flag is set in the table, not in the block: the slot's present state decides whether it
    // is passed over, while a flag arriving in the block is merely dropped.
    Table()->pGetRecord(1200)->Set<S::kScenarioReserved>(1);
    const std::vector<uint8_t> reserved1200 = RecordBytes(1200);
    // Records 999 and 1300 are the neighbours just outside the block's slots 1000 to 1299, where a
    // range off by one would show.
    const std::vector<uint8_t> record999 = RecordBytes(999);
    const std::vector<uint8_t> record1300 = RecordBytes(1300);

    EXPECT_EQ(Table()->LoadTouroku(block.data(), kTourokuBytes), kTourokuBytes);
    EXPECT_EQ(RecordBytes(1200), reserved1200);  // passed over, its 288 bytes still consumed
    // Had the skipped record not been consumed, slot 1201 would now hold the block's record 1200.
    EXPECT_EQ(RecordBytes(1201), std::vector<uint8_t>(before.begin() + 1201 * 288, before.begin() + 1202 * 288));
    EXPECT_EQ(RecordBytes(1299), std::vector<uint8_t>(before.begin() + 1299 * 288, before.begin() + 1300 * 288));
    EXPECT_EQ(RecordBytes(1010), expected1010);
    EXPECT_EQ(RecordBytes(999), record999);
    EXPECT_EQ(RecordBytes(1300), record1300);
}

TEST_F(CGameDataTest, PersonTourokuBlocksRefuseShortOrMissingBuffers) {
    FillTable(3);
    const std::vector<uint8_t> table = TableBytes();
    std::vector<uint8_t> buffer(kTourokuBytes, 0x11);
    const struct {
        const char* pszLabel;
        // The lambdas capture nothing, so they convert to plain function pointers, and one loop
        // can run all three calls.
        uint32_t (*pfn)(uint8_t*, uint32_t);
        uint32_t uiNeeded;
    } cases[] = {
        {"SaveTouroku", [](uint8_t* p, uint32_t n) { return Table()->SaveTouroku(p, n); }, kTourokuBytes},
        {"LoadTouroku", [](uint8_t* p, uint32_t n) { return Table()->LoadTouroku(p, n); }, kTourokuBytes},
        {"LoadOriginalTouroku", [](uint8_t* p, uint32_t n) { return Table()->LoadOriginalTouroku(p, n); }, kOriginalBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        EXPECT_EQ(c.pfn(nullptr, c.uiNeeded), 0u);
        // One byte short is refused outright, with 0 as the sign of failure; no part of the
        // records is moved.
        EXPECT_EQ(c.pfn(buffer.data(), c.uiNeeded - 1), 0u);
        EXPECT_EQ(c.pfn(buffer.data(), 0), 0u);
        // Both sides are compared for each call: a refused load must leave the table alone, and a
        // refused save the buffer.
        EXPECT_EQ(TableBytes(), table);
        EXPECT_EQ(buffer, std::vector<uint8_t>(kTourokuBytes, 0x11));
    }
}

TEST_F(CGameDataTest, PersonOriginalTourokuConvertsOnlyTheMadeSlots) {
    FillTable(2);
    Table()->pGetRecord(1003)->Set<S::kScenarioReserved>(1);  // converted all the same
    const std::vector<uint8_t> table = TableBytes();
    std::vector<uint8_t> old(kOriginalBytes);
    for (uint32_t i = 0; i < old.size(); ++i) {
        old[i] = static_cast<uint8_t>(i * 13 + 1);
    }
    // The count returned covers all 300 older records, though only the first 150 reach the table,
    // in slots 1000 to 1149.
    EXPECT_EQ(Table()->LoadOriginalTouroku(old.data(), kOriginalBytes), kOriginalBytes);
    for (uint32_t n = 1000; n < 1150; ++n) {
        SOriginalPersonSaveData original;
        std::memcpy(original.aby, old.data() + (n - 1000) * 260, 260);
        SPersonSaveData expected;
        // The expected record starts from the slot's former contents, as the load converts onto
        // the existing record; a field the conversion leaves alone must keep its old value.
        std::memcpy(expected.aby, table.data() + n * 288, 288);
        CExchangePersonElement::ConvertOriginal(expected, original);
        ASSERT_EQ(RecordBytes(n), std::vector<uint8_t>(expected.aby, expected.aby + 288)) << n;
        // The slot keeps its own number, whatever the older record's bytes hold in that place.
        ASSERT_EQ(Table()->pGetRecord(n)->nGet<S::kNumber>(), static_cast<int32_t>(n));
    }
    const std::vector<uint8_t> after = TableBytes();
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + 1150 * 288, after.end()),
              std::vector<uint8_t>(table.begin() + 1150 * 288, table.end()));
    EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + 1000 * 288),
              std::vector<uint8_t>(table.begin(), table.begin() + 1000 * 288));
}

TEST_F(CGameDataTest, PersonMemoryImageRoundTrip) {
    FillTable(4);
    const std::vector<uint8_t> table = TableBytes();
    std::vector<uint8_t> image(CPersonElement::kArrayBytes);
    // No size is passed, so the caller must provide room for the whole array of 432,000 bytes.
    EXPECT_EQ(Table()->SaveSaveDataToMemory(image.data()), 432'000u);
    EXPECT_NE(image, table);  // scrambled
    // Scrambling concerns the image alone; the table in use must read the same after a save.
    EXPECT_EQ(TableBytes(), table);
    FillTable(8);
    EXPECT_EQ(Table()->LoadSaveDataFromMemory(image.data()), 432'000u);
    EXPECT_EQ(TableBytes(), table);
}

TEST_F(CGameDataTest, MadePersonDataChecksItsBufferSize) {
    // The officers' block takes 86,400 bytes here and 78,000 in the older edition. The links and
    // biographies take the same 205,200 in both, so the totals differ by 8,400.
    EXPECT_EQ(CGameData::kMakePersonDataBytes, 291'600u);
    EXPECT_EQ(CGameData::kOriginalMakePersonDataBytes, 283'200u);
    constexpr uint32_t kLinks = CMakePersonElement::kArrayBytes;
    constexpr uint32_t kBiographies = CPersonBiographyElement::kArrayBytes;
    FillTable(6);
    // Both pointers are read again at the end, after the reset, so the test relies on the reset
    // leaving these arrays in place.
    uint8_t* links = g_GameData.cGetMakePersonElement()->pbyGetRecordBytes();
    uint8_t* biographies = g_GameData.cGetPersonBiographyElement()->pbyGetRecordBytes();
    for (uint32_t i = 0; i < kLinks; ++i) {
        links[i] = static_cast<uint8_t>(i * 5 + 1);
    }
    for (uint32_t i = 0; i < kBiographies; ++i) {
        biographies[i] = static_cast<uint8_t>(i * 3 + 2);
    }
    const std::vector<uint8_t> table = TableBytes();
    const std::vector<uint8_t> linkBytes(links, links + kLinks);
    const std::vector<uint8_t> biographyBytes(biographies, biographies + kBiographies);

    std::vector<uint8_t> data(CGameData::kMakePersonDataBytes, 0x5C);
    EXPECT_EQ(g_GameData.SaveMakePersonData(data.data(), CGameData::kMakePersonDataBytes - 1), 0u);
    EXPECT_EQ(g_GameData.SaveMakePersonData(nullptr, CGameData::kMakePersonDataBytes), 0u);
    EXPECT_EQ(data, std::vector<uint8_t>(CGameData::kMakePersonDataBytes, 0x5C));
    ASSERT_EQ(g_GameData.SaveMakePersonData(data.data(), CGameData::kMakePersonDataBytes), CGameData::kMakePersonDataBytes);
    // The three parts lie back to back: officers 1000 to 1299, then the links, then the
    // biographies up to the last byte.
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + kTourokuBytes),
              std::vector<uint8_t>(table.begin() + 1000 * 288, table.begin() + 1300 * 288));
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + kTourokuBytes, data.begin() + kTourokuBytes + kLinks), linkBytes);
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + kTourokuBytes + kLinks, data.end()), biographyBytes);

    gd_test::ResetGlobalGameData();
    FillTable(7);
    const std::vector<uint8_t> other = TableBytes();
    EXPECT_EQ(g_GameData.LoadMakePersonData(data.data(), CGameData::kMakePersonDataBytes - 1), 0u);
    EXPECT_EQ(g_GameData.LoadMakePersonData(nullptr, CGameData::kMakePersonDataBytes), 0u);
    EXPECT_EQ(g_GameData.LoadOriginalMakePersonData(data.data(), CGameData::kOriginalMakePersonDataBytes - 1), 0u);
    EXPECT_EQ(g_GameData.LoadOriginalMakePersonData(nullptr, CGameData::kOriginalMakePersonDataBytes), 0u);
    EXPECT_EQ(TableBytes(), other);
    // The saved links begin with 1 and the biographies with 2, so a 0 here shows that the refused
    // loads brought in neither.
    EXPECT_EQ(g_GameData.cGetMakePersonElement()->pbyGetRecordBytes()[0], 0);
    EXPECT_EQ(g_GameData.cGetPersonBiographyElement()->pbyGetRecordBytes()[0], 0);

    EXPECT_EQ(g_GameData.LoadMakePersonData(data.data(), CGameData::kMakePersonDataBytes), CGameData::kMakePersonDataBytes);
    const std::vector<uint8_t> loaded = TableBytes();
    EXPECT_EQ(std::vector<uint8_t>(loaded.begin() + 1000 * 288, loaded.begin() + 1300 * 288),
              std::vector<uint8_t>(table.begin() + 1000 * 288, table.begin() + 1300 * 288));
    // Officers below 1000 are not part of the data and keep the salt 7 contents.
    EXPECT_EQ(std::vector<uint8_t>(loaded.begin(), loaded.begin() + 1000 * 288),
              std::vector<uint8_t>(other.begin(), other.begin() + 1000 * 288));
    EXPECT_EQ(std::vector<uint8_t>(links, links + kLinks), linkBytes);
    EXPECT_EQ(std::vector<uint8_t>(biographies, biographies + kBiographies), biographyBytes);
}

TEST_F(CGameDataTest, OriginalMadePersonDataPartsFollowTheOlderRecords) {
    constexpr uint32_t kLinks = CMakePersonElement::kArrayBytes;
    std::vector<uint8_t> data(CGameData::kOriginalMakePersonDataBytes);
    for (uint32_t i = 0; i < data.size(); ++i) {
        // As 11 is odd, the pattern repeats only every 256 bytes. Reading at the current edition's
        // offset, 8,400 bytes further on, would therefore give other values, and 64 bytes are
        // enough to tell.
        data[i] = static_cast<uint8_t>(i * 11 + 4);
    }
    FillTable(1);
    EXPECT_EQ(g_GameData.LoadOriginalMakePersonData(data.data(), CGameData::kOriginalMakePersonDataBytes),
              CGameData::kOriginalMakePersonDataBytes);
    // The made slots' block starts right after the 300 older records, the biographies after it.
    const uint8_t* biographies = g_GameData.cGetPersonBiographyElement()->pbyGetRecordBytes();
    EXPECT_EQ(std::vector<uint8_t>(biographies, biographies + 64),
              std::vector<uint8_t>(data.begin() + kOriginalBytes + kLinks, data.begin() + kOriginalBytes + kLinks + 64));
    EXPECT_EQ(Table()->pGetRecord(1000)->nGet<S::kNumber>(), 1000);
    // The data holds 2 * 11 + 4 = 26 here, while the fill had left 95, so a match means the record
    // was converted.
    EXPECT_EQ(Table()->pGetRecord(1000)->aby[2], data[2]);  // the given name of the first older record
}

}  // namespace

}  // namespace person_table_test
