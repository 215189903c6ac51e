// The online configuration: reading the file (missing, short, without its kind), the lookup and its
// unbound state, the in-memory and delivered tables with their size tests and ranges, and the readers
// of named entries with their clamps and the card level.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "gamedata/net_config.h"
#include "gamedata/net_config_value.h"
#include "net_fixture.h"

namespace net_test {
namespace {

// Feeds the global configuration element from its file, from a whole table in memory and from a
// delivered partial table, then checks what lookups and named readers see. Reading the file is
// what binds the lookup; before that it gives null and the readers fall back to 0, even if a
// memory table was taken. A memory table replaces the values and sets the count, while a delivered
// one overwrites chosen ranges and leaves the count alone. The fixture rebuilds the element before
// each test, so a test starts unbound until it calls SetConfig.
CNetConfigElement& Config() { return g_NetConfigElement; }

TEST_F(NetTest, MissingFileLeavesEveryLookupNullAndEveryReaderZero)
{
    // The file has to be gone before Initialize runs, since a successful read would bind the
    // lookup for the rest of the test.
    RemoveContent(kNetConfigFileName);
    Config().Initialize();
    for (int32_t n : {0, 1, 89, 1216}) {
        EXPECT_EQ(Config().pcGetNetConfig(n), nullptr) << n;
        EXPECT_EQ(nGetNetConfigValue(n), 0) << n;
    }
    EXPECT_EQ(CNetConfig::uGetMatchingNormalCostParam(), 0u);
    EXPECT_EQ(CNetConfig::uGetLevelUpExperience(0), 0u);
    // Every threshold reads 0, so any experience reaches them all.
    EXPECT_EQ(CNetConfig::nGetLevel(0), 9);
    // A full table taken from memory does not bind the handles either.
    const Bytes table = MemoryTable(CNetConfigElement::kCapacity, [](uint32_t i) { return 1000 + i; });
    EXPECT_TRUE(Config().LoadFromMemory(table.data(), static_cast<uint32_t>(table.size())));
    // Entry 5 of the table just taken holds 1005, yet the reader still finds no bound entry and
    // answers 0.
    EXPECT_EQ(nGetNetConfigValue(5), 0);
}

TEST_F(NetTest, InitializeReadsTheFileAndKeepsItsValuesWhenTheFileGoesAway)
{
    // 0 and 1216 are the first and last of the 1,217 entries; those not named here are written to
    // the file as 0.
    SetConfig({{0, 7}, {1, 40}, {362, -1}, {1216, 99}});
    EXPECT_EQ(nGetNetConfigValue(0), 7);
    EXPECT_EQ(nGetNetConfigValue(1), 40);
    EXPECT_EQ(nGetNetConfigValue(362), -1);
    EXPECT_EQ(nGetNetConfigValue(1216), 99);
    EXPECT_EQ(nGetNetConfigValue(2), 0);
    ASSERT_NE(Config().pcGetNetConfig(1216), nullptr);
    EXPECT_EQ(Config().pcGetNetConfig(1216)->eGetObjectKind(), OBJECT_KIND_NET_CONFIG);
    EXPECT_EQ(Config().pcGetNetConfig(1217), nullptr);
    EXPECT_EQ(Config().pcGetNetConfig(-1), nullptr);
    EXPECT_EQ(nGetNetConfigValue(1217), 0);
    EXPECT_EQ(Config().nGetCount(), 0);  // only a table taken from memory sets the count

    RemoveContent(kNetConfigFileName);
    Config().Initialize();
    // Unlike the element that never read a file, this one is already bound, and a failed read
    // leaves its values in place.
    EXPECT_EQ(nGetNetConfigValue(1), 40);
}

// A file whose link is short fills only its part; one without the kind leaves every value 0; either
// way a second read starts again from zero.
TEST_F(NetTest, ShortOrMissingKindReadsWhatIsThere)
{
    // A full file comes first, so that values left over in entries 3 and 500 would show after the
    // short read.
    SetConfig({{3, 33}, {500, 5}});
    WriteContent(kNetConfigFileName,
                 content_builder::BuildScenarioFormatFile({{DATA_KIND_NET_CONFIG, ConfigLink({{1, 11}, {2, 22}}, 3)}}));
    Config().Initialize();
    // The short link holds entries 0 to 2 only. Entries 3 and 500 therefore fall to 0 and do not
    // keep 33 and 5.
    EXPECT_EQ(nGetNetConfigValue(1), 11);
    EXPECT_EQ(nGetNetConfigValue(2), 22);
    EXPECT_EQ(nGetNetConfigValue(3), 0);
    EXPECT_EQ(nGetNetConfigValue(500), 0);

    WriteContent(kNetConfigFileName, content_builder::BuildScenarioFormatFile({{DATA_KIND_ADJUST_PARAM, ConfigLink({{1, 9}})}}));
    Config().Initialize();
    // The file was readable, so the entry can be looked up, but its old value 11 has been cleared.
    EXPECT_NE(Config().pcGetNetConfig(1), nullptr);
    EXPECT_EQ(nGetNetConfigValue(1), 0);
}

// The size is judged in whole 8-byte entries after the 24-byte header, and there must be exactly
// 1,217 of them.
TEST_F(NetTest, MemoryTableIsTakenOnlyWithExactlyTheWholeTable)
{
    SetConfig({{10, 1}});
    struct SCase {
        int64_t nExtra;  // bytes beyond the header and 1,217 entries (negative: fewer)
        bool bTaken;
    };
    // Seven extra bytes still divide down to 1,217 entries. Eight make 1,218, and one byte fewer
    // leaves 1,216, so both are refused.
    const SCase cases[] = {{0, true}, {7, true}, {8, false}, {-1, false}, {-8, false}};
    for (const SCase& c : cases) {
        Bytes table = MemoryTable(CNetConfigElement::kCapacity, [](uint32_t i) { return 2000 + i; });
        table.resize(static_cast<size_t>(static_cast<int64_t>(table.size()) + c.nExtra), 0);
        // Without the reset, a table taken in an earlier case would leave its count of 1217 behind
        // for the refused ones.
        ResetNetGlobals();
        SetConfig({{10, 1}});
        EXPECT_EQ(Config().LoadFromMemory(table.data(), static_cast<uint32_t>(table.size())), c.bTaken) << c.nExtra;
        EXPECT_EQ(nGetNetConfigValue(10), c.bTaken ? 2010 : 1) << c.nExtra;
        EXPECT_EQ(Config().nGetCount(), c.bTaken ? 1217 : 0) << c.nExtra;
    }
    const uint8_t tiny[23] = {};
    // Sizes 0 and 23 are shorter than the header, where an unsigned subtraction of 24 would wrap
    // to a huge entry count; 24 is a header with no entries.
    for (uint32_t size : {0u, 23u, 24u}) {
        EXPECT_FALSE(Config().LoadFromMemory(tiny, size)) << size;
    }
    EXPECT_FALSE(Config().LoadFromMemory(nullptr, 24 + 1217 * 8));
}

// The delivered table is packed: its 258 entries are dealt out in order to 0..107, 127..142,
// 162..177, 197..216, 257..276 and 317..394.
TEST_F(NetTest, DeliveredTableOverwritesItsSixRangesOnly)
{
    std::map<int32_t, int32_t> before;
    for (int32_t i = 0; i < 1217; ++i) {
        // Negative values mark entries that came from the file, so an untouched entry n reads -n.
        before[i] = -i;
    }
    SetConfig(before);
    const Bytes table = MemoryTable(CNetConfigElement::kDeliveredEntries, [](uint32_t i) { return 5000 + i; });
    // 24 header bytes and 258 entries of 8 bytes.
    ASSERT_EQ(table.size(), 2088u);
    EXPECT_TRUE(Config().LoadFromBossNetConfigForWiiU(table.data(), 2088));
    struct SCase {
        int32_t nEntry;
        int32_t nValue;
    };
    // The cases sit on the ends of the ranges and on neighbours outside them. Entry 127 takes
    // delivered entry 108, the first after the 108 used up by 0..107.
    const SCase cases[] = {
        {0, 5000},   {107, 5107}, {108, -108}, {126, -126}, {127, 5108}, {142, 5123}, {143, -143},
        {161, -161}, {162, 5124}, {177, 5139}, {178, -178}, {197, 5140}, {216, 5159}, {217, -217},
        {257, 5160}, {276, 5179}, {277, -277}, {317, 5180}, {394, 5257}, {395, -395}, {1216, -1216},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(nGetNetConfigValue(c.nEntry), c.nValue) << c.nEntry;
    }
    EXPECT_EQ(Config().nGetCount(), 0);

    // Sizes: whole entries after the header decide; 2,080 bytes and 2,096 bytes are refused.
    SetConfig(before);
    Bytes sized = table;
    sized.resize(2080);
    // 2,080 bytes hold 257 whole entries and 2,096 hold 259, one off on either side.
    EXPECT_FALSE(Config().LoadFromBossNetConfigForWiiU(sized.data(), 2080));
    sized = table;
    sized.resize(2096, 0);
    EXPECT_FALSE(Config().LoadFromBossNetConfigForWiiU(sized.data(), 2096));
    EXPECT_FALSE(Config().LoadFromBossNetConfigForWiiU(table.data(), 10));
    EXPECT_FALSE(Config().LoadFromBossNetConfigForWiiU(nullptr, 2088));
    EXPECT_EQ(nGetNetConfigValue(0), 0);
    // The refused tables changed nothing: entry 107 still has the file's value.
    EXPECT_EQ(nGetNetConfigValue(107), -107);
    sized.resize(2095, 0);
    // 2,095 bytes hold 258 entries and 7 spare bytes, which are ignored.
    EXPECT_TRUE(Config().LoadFromBossNetConfigForWiiU(sized.data(), 2095));
    EXPECT_EQ(nGetNetConfigValue(107), 5107);
}

TEST_F(NetTest, NamedReadersReadTheirEntriesWithinTheirClamps)
{
    std::map<int32_t, int32_t> values;
    for (int32_t i = 0; i < 64; ++i) {
        // Entry i holds 100 + i, so a result tells which entry was read: 122 means entry 22.
        values[i] = 100 + i;
    }
    SetConfig(values);
    EXPECT_EQ(CNetConfig::uGetMatchingNormalCostParam(), 101u);
    EXPECT_EQ(CNetConfig::uGetMatchingPlaypointCostParam(), 103u);
    EXPECT_EQ(CNetConfig::uGetIntervalWinBonusParam(), 105u);
    EXPECT_EQ(CNetConfig::uGetTrainingParam1(), 122u);
    EXPECT_EQ(CNetConfig::uGetTrainingParam2(), 123u);
    struct SExpCase {
        int32_t nRarity;
        int32_t nMaterial;
        int32_t nEntry;
    };
    // The table starts at entry 6 with four materials per rarity, so rarity 1 and material 2 give
    // 6 + 4 + 2 = 12. Both indexes are held to 0..3, which makes rarity 5 read as 3 and keeps the
    // result within entries 6 to 21.
    for (const SExpCase& c : {SExpCase{0, 0, 6}, SExpCase{1, 2, 12}, SExpCase{3, 3, 21}, SExpCase{5, 3, 21},
                              SExpCase{-1, 0, 6}, SExpCase{0, -1, 6}}) {
        EXPECT_EQ(CNetConfig::uGetTrainingExpTable(c.nRarity, c.nMaterial), static_cast<uint32_t>(100 + c.nEntry))
            << c.nRarity << "," << c.nMaterial;
    }
    struct SLevelCase {
        int32_t i;
        int32_t nEntry;
    };
    // The eight thresholds are entries 24 to 31, so the index is held to 0..7.
    for (const SLevelCase& c : {SLevelCase{-1, 24}, SLevelCase{0, 24}, SLevelCase{3, 27}, SLevelCase{7, 31},
                                SLevelCase{10, 31}}) {
        EXPECT_EQ(CNetConfig::uGetLevelUpExperience(c.i), static_cast<uint32_t>(100 + c.nEntry)) << c.i;
    }
    const CNetConfig any;
    EXPECT_TRUE(any.isUxStart());
}

TEST_F(NetTest, LevelCountsThresholdsUpToTheFirstAboveTheExperience)
{
    // Eight thresholds separate nine levels: the level is 1 plus the thresholds reached.
    SetConfig({{24, 10}, {25, 20}, {26, 30}, {27, 40}, {28, 50}, {29, 60}, {30, 70}, {31, 80}});
    struct SCase {
        uint32_t uiExperience;
        int32_t nLevel;
    };
    // Reaching a threshold exactly counts, so 10 is already level 2. The largest unsigned value
    // must not be compared as -1, which would give level 1.
    for (const SCase& c : {SCase{0, 1}, SCase{9, 1}, SCase{10, 2}, SCase{11, 2}, SCase{79, 8}, SCase{80, 9},
                           SCase{0xFFFFFFFFu, 9}}) {
        EXPECT_EQ(CNetConfig::nGetLevel(c.uiExperience), c.nLevel) << c.uiExperience;
    }
    // The count stops at the first threshold above: a later lower threshold is never reached.
    SetConfig({{24, 10}, {25, 5}, {26, 30}});
    // 7 is above the second threshold, 5, but the count has already stopped at 10.
    EXPECT_EQ(CNetConfig::nGetLevel(7), 1);
    // 12 passes 10 and then 5 and stops at 30, giving 1 + 2 = 3.
    EXPECT_EQ(CNetConfig::nGetLevel(12), 3);
}

}  // namespace
}  // namespace net_test
