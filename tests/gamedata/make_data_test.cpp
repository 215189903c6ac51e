// The made-item data: its three parts in their order, each starting where the previous one ended, the
// buffer-size check, and the round trip. (The made-officer data has its own tests with the officer
// table.)
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_data_fixture.h"

namespace make_data_test {
namespace {

using gd_test::CGameDataTest;

constexpr uint32_t kTouroku = CItemElement::kTourokuBytes;          // items 250..299
constexpr uint32_t kLinks = CMakeItemElement::kArrayBytes;          // 50 words
constexpr uint32_t kBiographies = CItemBiographyElement::kArrayBytes;
static_assert(kTouroku == 3600 && kLinks == 200 && kBiographies == 5000);

std::vector<uint8_t> Bytes(const uint8_t* p, uint32_t n) { return std::vector<uint8_t>(p, p + n); }

// Distinct bytes in the registered items, the made slots and the biographies, so that a shifted or
// partial copy shows.
void FillMadeItems(CGameData& gd, uint8_t seed) {
    uint8_t* items = gd.cGetItemElement()->pbyGetRecordBytes();
    for (uint32_t i = 0; i < CItemElement::kArrayBytes; ++i) {
        items[i] = static_cast<uint8_t>(i * 7 + seed);
    }
    uint8_t* links = gd.cGetMakeItemElement()->pbyGetRecordBytes();
    for (uint32_t i = 0; i < kLinks; ++i) {
        links[i] = static_cast<uint8_t>(i * 13 + seed);
    }
    uint8_t* biographies = gd.cGetItemBiographyElement()->pbyGetRecordBytes();
    for (uint32_t i = 0; i < kBiographies; ++i) {
        biographies[i] = static_cast<uint8_t>(i * 3 + seed);
    }
}

TEST_F(CGameDataTest, MadeItemDataLaysItsPartsEndToEnd) {
    EXPECT_EQ(CGameData::kMakeItemDataBytes, 8'800u);
    FillMadeItems(g_GameData, 5);
    const std::vector<uint8_t> items = Bytes(g_GameData.cGetItemElement()->pbyGetRecordBytes(), CItemElement::kArrayBytes);
    const std::vector<uint8_t> links = Bytes(g_GameData.cGetMakeItemElement()->pbyGetRecordBytes(), kLinks);
    const std::vector<uint8_t> biographies = Bytes(g_GameData.cGetItemBiographyElement()->pbyGetRecordBytes(), kBiographies);

    // A guard band after the data: a save writes nothing past its length.
    std::vector<uint8_t> data(CGameData::kMakeItemDataBytes + 64, 0xA5);
    ASSERT_EQ(g_GameData.SaveMakeItemData(data.data(), static_cast<uint32_t>(data.size())), CGameData::kMakeItemDataBytes);
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + kTouroku),
              std::vector<uint8_t>(items.begin() + 250 * 72, items.end()));
    // The link words are stored as they stand, unscrambled.
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + kTouroku, data.begin() + kTouroku + kLinks), links);
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + kTouroku + kLinks, data.begin() + CGameData::kMakeItemDataBytes),
              biographies);
    for (uint32_t i = CGameData::kMakeItemDataBytes; i < data.size(); ++i) {
        ASSERT_EQ(data[i], 0xA5) << "byte " << i;
    }

    // Back into another game: the registered items, slots and biographies return; items 0..249 stay.
    gd_test::ResetGlobalGameData();
    FillMadeItems(g_GameData, 9);
    const std::vector<uint8_t> other = Bytes(g_GameData.cGetItemElement()->pbyGetRecordBytes(), CItemElement::kArrayBytes);
    EXPECT_EQ(g_GameData.LoadMakeItemData(data.data(), CGameData::kMakeItemDataBytes), CGameData::kMakeItemDataBytes);
    const std::vector<uint8_t> loaded = Bytes(g_GameData.cGetItemElement()->pbyGetRecordBytes(), CItemElement::kArrayBytes);
    EXPECT_EQ(std::vector<uint8_t>(loaded.begin(), loaded.begin() + 250 * 72),
              std::vector<uint8_t>(other.begin(), other.begin() + 250 * 72));
    EXPECT_EQ(std::vector<uint8_t>(loaded.begin() + 250 * 72, loaded.end()),
              std::vector<uint8_t>(items.begin() + 250 * 72, items.end()));
    EXPECT_EQ(Bytes(g_GameData.cGetMakeItemElement()->pbyGetRecordBytes(), kLinks), links);
    EXPECT_EQ(Bytes(g_GameData.cGetItemBiographyElement()->pbyGetRecordBytes(), kBiographies), biographies);
}

TEST_F(CGameDataTest, MadeItemDataRefusesShortOrMissingBuffers) {
    FillMadeItems(g_GameData, 3);
    const std::vector<uint8_t> items = Bytes(g_GameData.cGetItemElement()->pbyGetRecordBytes(), CItemElement::kArrayBytes);
    const std::vector<uint8_t> links = Bytes(g_GameData.cGetMakeItemElement()->pbyGetRecordBytes(), kLinks);
    std::vector<uint8_t> data(CGameData::kMakeItemDataBytes, 0x5C);
    const uint32_t shortSize = CGameData::kMakeItemDataBytes - 1;

    EXPECT_EQ(g_GameData.SaveMakeItemData(data.data(), shortSize), 0u);
    EXPECT_EQ(g_GameData.SaveMakeItemData(nullptr, CGameData::kMakeItemDataBytes), 0u);
    EXPECT_EQ(data, std::vector<uint8_t>(CGameData::kMakeItemDataBytes, 0x5C));

    EXPECT_EQ(g_GameData.LoadMakeItemData(data.data(), shortSize), 0u);
    EXPECT_EQ(g_GameData.LoadMakeItemData(nullptr, CGameData::kMakeItemDataBytes), 0u);
    EXPECT_EQ(Bytes(g_GameData.cGetItemElement()->pbyGetRecordBytes(), CItemElement::kArrayBytes), items);
    EXPECT_EQ(Bytes(g_GameData.cGetMakeItemElement()->pbyGetRecordBytes(), kLinks), links);
}

}  // namespace
}  // namespace make_data_test
