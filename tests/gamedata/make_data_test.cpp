// The made-officer and made-item data: the three parts in their order, each starting where the
// previous one ended, null buffers, and the round trip of the made slots' link words.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_data_fixture.h"
#include "gamedata/stand_in_block.h"

namespace {

using gd_test::CGameDataTest;
using gd_test::JournalNames;

constexpr uint32_t kMakePersonBytes = CMakePersonElement::kArrayBytes;  // 300 words
constexpr uint32_t kMakeItemBytes = CMakeItemElement::kArrayBytes;      // 50 words
static_assert(kMakePersonBytes == 1200 && kMakeItemBytes == 200);

using FnData = uint32_t (*)(CGameData&, uint8_t*);

struct SPartCall {
    const char* pszName;
    uint32_t uiOffset;  // where in the buffer the call was handed its part
};

struct SDataCase {
    const char* pszLabel;
    FnData pfn;
    std::vector<SPartCall> calls;
    uint32_t uiLength;
};

std::vector<SDataCase> DataCases() {
    return {
        {"SaveMakePersonData",
         [](CGameData& gd, uint8_t* p) { return gd.SaveMakePersonData(p); },
         {{"CPersonElement::SaveTouroku", 0},
          {"CMakePersonElement::SaveSaveDataToMemory", 0},
          {"CPersonBiographyElement::SaveMakePerson", kMakePersonBytes}},
         kMakePersonBytes},
        {"LoadMakePersonData",
         [](CGameData& gd, uint8_t* p) { return gd.LoadMakePersonData(p); },
         {{"CPersonElement::LoadTouroku", 0},
          {"CMakePersonElement::LoadSaveDataFromMemory", 0},
          {"CPersonBiographyElement::LoadMakePerson", kMakePersonBytes}},
         kMakePersonBytes},
        {"LoadOriginalMakePersonData",
         [](CGameData& gd, uint8_t* p) { return gd.LoadOriginalMakePersonData(p); },
         {{"CPersonElement::LoadOriginalTouroku", 0},
          {"CMakePersonElement::LoadOriginal", 0},
          {"CPersonBiographyElement::LoadMakePerson", kMakePersonBytes}},
         kMakePersonBytes},
        {"SaveMakeItemData",
         [](CGameData& gd, uint8_t* p) { return gd.SaveMakeItemData(p); },
         {{"CItemElement::SaveTouroku", 0},
          {"CMakeItemElement::SaveSaveDataToMemory", 0},
          {"CItemBiographyElement::SaveMakeItem", kMakeItemBytes}},
         kMakeItemBytes},
        {"LoadMakeItemData",
         [](CGameData& gd, uint8_t* p) { return gd.LoadMakeItemData(p); },
         {{"CItemElement::LoadTouroku", 0},
          {"CMakeItemElement::LoadSaveDataFromMemory", 0},
          {"CItemBiographyElement::LoadMakeItem", kMakeItemBytes}},
         kMakeItemBytes},
    };
}

// Distinct bytes in every made slot, so that a shifted or partial copy shows.
void FillMadeSlots(CGameData& gd) {
    uint8_t* persons = gd.cGetMakePersonElement()->pbyGetRecordBytes();
    for (uint32_t i = 0; i < kMakePersonBytes; ++i) {
        persons[i] = static_cast<uint8_t>(i * 7 + 1);
    }
    uint8_t* items = gd.cGetMakeItemElement()->pbyGetRecordBytes();
    for (uint32_t i = 0; i < kMakeItemBytes; ++i) {
        items[i] = static_cast<uint8_t>(i * 13 + 5);
    }
}

std::vector<uint8_t> Bytes(const uint8_t* p, uint32_t n) { return std::vector<uint8_t>(p, p + n); }

TEST_F(CGameDataTest, MadeDataPartsFollowEachOtherInOrder) {
    for (const SDataCase& c : DataCases()) {
        SCOPED_TRACE(c.pszLabel);
        g_StandInJournal.Clear();
        // A guard band after the data: a save writes nothing past its length.
        std::vector<uint8_t> buffer(kMakePersonBytes + 64, 0xA5);
        EXPECT_EQ(c.pfn(g_GameData, buffer.data()), c.uiLength);

        std::vector<std::string> expected;
        for (const SPartCall& call : c.calls) {
            expected.emplace_back(call.pszName);
        }
        ASSERT_EQ(JournalNames(), expected);
        for (uint32_t i = 0; i < c.calls.size(); ++i) {
            EXPECT_EQ(g_StandInJournal.pGetCall(i)->anArg[0], nStandInAddress(buffer.data() + c.calls[i].uiOffset))
                << c.calls[i].pszName;
        }
        // The made slots' block reports the bytes it moved.
        EXPECT_EQ(g_StandInJournal.pGetCall(1)->anArg[1], static_cast<int32_t>(c.uiLength));
        for (uint32_t i = c.uiLength; i < buffer.size(); ++i) {
            ASSERT_EQ(buffer[i], 0xA5) << "byte " << i;
        }
    }
}

TEST_F(CGameDataTest, MadeDataWithNullBufferDoesNothing) {
    FillMadeSlots(g_GameData);
    const std::vector<uint8_t> persons = Bytes(g_GameData.cGetMakePersonElement()->pbyGetRecordBytes(), kMakePersonBytes);
    const std::vector<uint8_t> items = Bytes(g_GameData.cGetMakeItemElement()->pbyGetRecordBytes(), kMakeItemBytes);
    for (const SDataCase& c : DataCases()) {
        SCOPED_TRACE(c.pszLabel);
        EXPECT_EQ(c.pfn(g_GameData, nullptr), 0u);
    }
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
    EXPECT_EQ(Bytes(g_GameData.cGetMakePersonElement()->pbyGetRecordBytes(), kMakePersonBytes), persons);
    EXPECT_EQ(Bytes(g_GameData.cGetMakeItemElement()->pbyGetRecordBytes(), kMakeItemBytes), items);
}

TEST_F(CGameDataTest, MadeSlotBlocksRoundTripUnscrambled) {
    FillMadeSlots(g_GameData);
    const std::vector<uint8_t> persons = Bytes(g_GameData.cGetMakePersonElement()->pbyGetRecordBytes(), kMakePersonBytes);
    const std::vector<uint8_t> items = Bytes(g_GameData.cGetMakeItemElement()->pbyGetRecordBytes(), kMakeItemBytes);

    std::vector<uint8_t> personData(kMakePersonBytes);
    std::vector<uint8_t> itemData(kMakeItemBytes);
    ASSERT_EQ(g_GameData.SaveMakePersonData(personData.data()), kMakePersonBytes);
    ASSERT_EQ(g_GameData.SaveMakeItemData(itemData.data()), kMakeItemBytes);
    // The link words are stored as they stand.
    EXPECT_EQ(personData, persons);
    EXPECT_EQ(itemData, items);

    // Into a fresh game data, by both made-officer loaders.
    for (const bool original : {false, true}) {
        SCOPED_TRACE(original ? "LoadOriginalMakePersonData" : "LoadMakePersonData");
        gd_test::ResetGlobalGameData();
        ASSERT_EQ(g_GameData.cGetMakePersonElement()->pbyGetRecordBytes()[1], 0);
        const uint32_t read = original ? g_GameData.LoadOriginalMakePersonData(personData.data())
                                       : g_GameData.LoadMakePersonData(personData.data());
        EXPECT_EQ(read, kMakePersonBytes);
        EXPECT_EQ(Bytes(g_GameData.cGetMakePersonElement()->pbyGetRecordBytes(), kMakePersonBytes), persons);
    }
    EXPECT_EQ(g_GameData.LoadMakeItemData(itemData.data()), kMakeItemBytes);
    EXPECT_EQ(Bytes(g_GameData.cGetMakeItemElement()->pbyGetRecordBytes(), kMakeItemBytes), items);
    // Neither block reaches into the other table.
    EXPECT_EQ(g_GameData.cGetItemElement()->pbyGetRecordBytes()[0], 0);
    EXPECT_EQ(g_GameData.cGetPersonBiographyElement()->pbyGetRecordBytes()[0], 0);
}

}  // namespace
