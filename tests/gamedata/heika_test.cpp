// Troop arms: lookups bounded by 18 and the loaded count, the scenario link against the capacity, the
// full-capacity save image, the arms-to-troop-arm mapping both ways and the bounded texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "game_data_fixture.h"
#include "gamedata/heika.h"
#include "gamedata/scenario_file.h"

namespace {

// Works on the table inside the global g_GameData, so records and counts changed by one test are
// gone when the base fixture constructs that object again for the next.
class HeikaTest : public gd_test::CGameDataTest {
protected:
    void SetUp() override {
        gd_test::CGameDataTest::SetUp();
        // Binding and counting must follow the base SetUp, which replaces g_GameData and would
        // discard both.
        Table()->Bind();
        Table()->SetLoadedCount(18);
    }
    static CHeikaElement* Table() { return g_GameData.cGetHeikaElement(); }
    // Unlike pcGetHeika, this reaches records at and past the loaded count, which the save test
    // needs to fill the table to its capacity.
    static SHeikaSaveData* Record(uint32_t n) { return Table()->pGetRecord(n); }
};

TEST_F(HeikaTest, LookupsStopAtEighteenAndAtTheLoadedCount) {
    struct SCase {
        int32_t count;
        int32_t n;
        bool found;
    };
    // The two bounds are tested apart: with 256 records loaded, arms 18 is still refused, and with
    // 10 loaded, arms 10 is refused although it lies below 18.
    const SCase cases[] = {
        {18, 0, true},   {18, 17, true},  {18, 18, false}, {256, 17, true}, {256, 18, false},
        {256, 255, false}, {10, 9, true}, {10, 10, false}, {10, 12, false}, {0, 0, false},
        {256, -1, false},
    };
    for (const SCase& c : cases) {
        Table()->SetLoadedCount(c.count);
        const CHeika* heika = Table()->pcGetHeika(static_cast<EHeika>(c.n));
        EXPECT_EQ(heika != nullptr, c.found) << "count " << c.count << " arms " << c.n;
        if (heika != nullptr) {
            EXPECT_EQ(heika->pGetRecord(), Record(static_cast<uint32_t>(c.n)));
            EXPECT_EQ(heika->eGetObjectKind(), OBJECT_KIND_HEIKA);
        }
    }
}

TEST_F(HeikaTest, SaveImageHoldsTheWholeCapacityWhateverTheCount) {
    // Each record is filled with its own number, 0 to 255, so a record restored to the wrong place
    // would show.
    for (uint32_t n = 0; n < CHeikaElement::kCapacity; ++n) {
        std::memset(Record(n)->aby, static_cast<int>(n), sizeof(SHeikaSaveData));
    }
    Table()->SetLoadedCount(3);
    // The two sizes part here: the save file counts loaded records, 3 * 152 = 456 bytes, while the
    // memory image takes 256 * 152 = 38912.
    EXPECT_EQ(Table()->uiGetSaveFileBytes(), 3u * 152u);
    EXPECT_EQ(Table()->uiGetImageBytes(), 38'912u);

    std::vector<uint8_t> image(38'912 + 8, 0xEE);
    ASSERT_EQ(Table()->SaveSaveDataToMemory(image.data()), 38'912u);
    EXPECT_EQ(image[38'912], 0xEE);  // nothing past the block
    std::vector<uint8_t> original(Table()->pbyGetRecordBytes(), Table()->pbyGetRecordBytes() + 38'912);
    EXPECT_NE(std::memcmp(image.data(), original.data(), 38'912), 0);  // the block is scrambled

    // Without this wipe the comparison below would pass even if the load wrote nothing.
    std::memset(Table()->pbyGetRecordBytes(), 0, 38'912);
    EXPECT_EQ(Table()->LoadSaveDataFromMemory(image.data()), 38'912u);
    EXPECT_EQ(std::memcmp(Table()->pbyGetRecordBytes(), original.data(), 38'912), 0);  // records past the count too
}

TEST_F(HeikaTest, ArmsMapToTheirTroopArm) {
    struct SCase {
        int32_t arms;
        int32_t heisou;
    };
    // Arms 5, 6 and 7 share troop arm 2; numbers below 3 or above 11 give -1, tried out to both
    // ends of a signed byte.
    const SCase cases[] = {
        {0, -1}, {1, -1}, {2, -1}, {3, 0}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 3},
        {9, 4},  {10, 5}, {11, 6}, {12, -1}, {17, -1}, {127, -1}, {-1, -1}, {-128, -1},
    };
    // One object serves for the whole loop: the mapping follows the number stored in the record,
    // not the slot, which stays 0.
    const CHeika* heika = Table()->pcGet(0);
    for (const SCase& c : cases) {
        Record(0)->Set<SHeikaSaveData::kNumber>(c.arms);
        EXPECT_EQ(heika->eGetHeisou(), c.heisou) << "arms " << c.arms;
    }
}

TEST_F(HeikaTest, TroopArmsListTheirArmsInOrder) {
    struct SCase {
        int32_t heisou;
        std::vector<int32_t> arms;
    };
    const SCase cases[] = {
        {0, {3}}, {1, {4}}, {2, {5, 6, 7}}, {3, {8}}, {4, {9}}, {5, {10}}, {6, {11}}, {7, {}}, {-1, {}},
    };
    for (const SCase& c : cases) {
        // The array has one entry more than the maximum and is prefilled with 99, so a write
        // beyond the listed arms is noticed.
        EHeika out[CHeika::kMaxEquipHeika + 1];
        for (EHeika& e : out) {
            e = static_cast<EHeika>(99);
        }
        // Starts at a wrong count, so troop arms 7 and -1 pass only if the call itself sets 0.
        int32_t n = 42;
        CHeika::CalcHeisouEquipHeika(static_cast<EHeisou>(c.heisou), out, n);
        ASSERT_EQ(n, static_cast<int32_t>(c.arms.size())) << "troop arm " << c.heisou;
        for (size_t i = 0; i < c.arms.size(); ++i) {
            EXPECT_EQ(out[i], c.arms[i]) << "troop arm " << c.heisou << " entry " << i;
        }
        for (size_t i = c.arms.size(); i < CHeika::kMaxEquipHeika + 1; ++i) {
            EXPECT_EQ(out[i], 99) << "troop arm " << c.heisou << " wrote past its arms";
        }
    }
}

TEST_F(HeikaTest, TextsWithoutTerminatorStopAtTheirField) {
    SHeikaSaveData* r = Record(0);
    std::memset(r->aby, 'A', sizeof(SHeikaSaveData));
    const CHeika* heika = Table()->pcGet(0);
    EXPECT_EQ(std::string(heika->strGetName()), std::string(9, 'A'));
    EXPECT_EQ(std::string(heika->strGetRuby()), std::string(14, 'A'));
    EXPECT_EQ(std::string(heika->strGetExplanation()), std::string(81, 'A'));
    // The name starts at byte 1, so a zero at byte 4 leaves bytes 1 to 3, "AAA".
    r->aby[1 + 3] = 0;
    EXPECT_EQ(std::string(heika->strGetName()), "AAA");
}

// The scenario link: its size sets the count; a link longer than the 256 records fills the table and
// counts 256; without a link the table counts nothing and keeps its bytes.
class HeikaScenarioTest : public scn_test::ContentFixture {};

TEST_F(HeikaScenarioTest, LinkSizeSetsTheCountAndAnOversizedLinkFillsTheTable) {
    struct SCase {
        int32_t bytes;  // -1: no link
        bool loaded;
        int32_t count;
    };
    const SCase cases[] = {
        {10 * 152, true, 10},
        {18 * 152 + 100, true, 18},  // a partial record does not count
        {256 * 152, true, 256},
        {256 * 152 + 1, true, 256},
        {300 * 152, true, 256},
        {-1, false, 0},
    };
    for (const SCase& c : cases) {
        content_builder::CScenarioBuilder builder(0);
        if (c.bytes < 0) {
            builder.Remove(DATA_KIND_HEIKA);
        } else {
            content_builder::Bytes link(static_cast<size_t>(c.bytes));
            for (size_t i = 0; i < link.size(); ++i) {
                // Bytes carry their record's number, so record 9 is filled with 9; from record 256
                // on the value wraps to 0.
                link[i] = static_cast<uint8_t>(i / 152);
            }
            builder.SetLink(DATA_KIND_HEIKA, link);
        }
        WriteScenario(0, builder);

        CHeikaElement& table = *g_GameData.cGetHeikaElement();
        // The fill pattern and the count of 7 are leftovers to detect: without a link the pattern
        // must survive, but the count must drop to 0.
        std::memset(table.pbyGetRecordBytes(), 0xCD, CHeikaElement::kArrayBytes);
        table.SetLoadedCount(7);
        CScenarioFile file;
        ASSERT_TRUE(file.bOpen(static_cast<EScenario>(0), 0));
        EXPECT_EQ(table.LoadScenario(file), c.loaded) << c.bytes << " bytes";
        EXPECT_TRUE(file.Close());
        table.Initialize();
        EXPECT_EQ(table.nGetLoadedCount(), c.count) << c.bytes << " bytes";
        if (c.loaded) {
            EXPECT_EQ(table.pGetRecord(static_cast<uint32_t>(c.count - 1))->aby[0], c.count - 1);
            // The last arms within both bounds must be found: 10 records give arms 9, 256 records
            // give arms 17.
            EXPECT_EQ(table.pcGetHeika(static_cast<EHeika>(FuncMin(c.count, 18) - 1)) != nullptr, true);
        } else {
            // Byte 151 of record 255 is the table's very last byte, offset 38911.
            EXPECT_EQ(table.pGetRecord(255)->aby[151], 0xCD) << "the table lost its bytes";
            EXPECT_EQ(table.pcGetHeika(static_cast<EHeika>(0)), nullptr);
        }
    }
}

}  // namespace
