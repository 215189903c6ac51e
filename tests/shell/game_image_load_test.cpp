// Loading a game image from a save slot: an image of a scenario whose counted tables differ from
// those in force loads with its own counts and saves back to the same bytes, and every refused image
// (wrong header, scenario or counts, short, garbled) leaves the whole game data exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "content_builder/sample_content.h"
#include "gamedata/content_fixture.h"
#include "gamedata/data_kind.h"
#include "gamedata/game_data.h"
#include "gamedata/image_piece.h"
#include "gamedata/save_header.h"
#include "gamedata/scenario_file.h"
#include "platform/kernel/os_time.h"
#include "shell/game_image_load.h"
#include "shell/game_system.h"
#include "support/save_image_edits.h"

namespace game_image_load_test {

// The buffer of a game slot: the file's size.
constexpr uint32_t kSlotBytes = 1'298'516;

// A scenario of the sample realm whose counted tables hold other counts than the base's.
constexpr int32_t kOtherScenario = 5;
constexpr uint32_t kOtherHisaku = 5;
constexpr uint32_t kOtherTactics = 7;
constexpr uint32_t kOtherForeigner = 1;

struct SCounts {
    int32_t nHisaku;
    int32_t nTactics;
    int32_t nForeigner;
    bool operator==(const SCounts&) const = default;
};

SCounts CountsInForce()
{
    return SCounts{g_GameData.cGetHisakuElement()->nGetLoadedCount(), g_GameData.cGetTacticsElement()->nGetLoadedCount(),
                   g_GameData.cGetForeignerElement()->nGetLoadedCount()};
}

// The whole game-data object's bytes: records, counts, bound handles and derived data.
std::vector<uint8_t> GameDataBytes()
{
    const uint8_t* whole = reinterpret_cast<const uint8_t*>(&g_GameData);
    return std::vector<uint8_t>(whole, whole + sizeof(CGameData));
}

// The game in memory as a slot file holds it.
std::vector<uint8_t> SaveSlotImage()
{
    std::vector<uint8_t> image(kSlotBytes, 0xA5);
    EXPECT_EQ(g_GameData.SaveSaveDataToMemory(image.data(), kSlotBytes), g_GameData.uiGetSaveImageSize());
    return image;
}

// Rewrites the scrambled save header or scenario header of an image.
void EditSaveHeader(std::vector<uint8_t>& image, const std::function<void(SSaveHeader&)>& edit)
{
    SSaveHeader header;
    uiLoadImagePiece(&header, image.data() + CGameData::kSaveHeaderOffset, sizeof(header));
    edit(header);
    uiSaveImagePiece(image.data() + CGameData::kSaveHeaderOffset, &header, sizeof(header));
}
void EditScenarioHeader(std::vector<uint8_t>& image, const std::function<void(SScenarioHeader&)>& edit)
{
    SScenarioHeader header;
    uiLoadImagePiece(&header, image.data() + CGameData::kScenarioHeaderOffset, sizeof(header));
    edit(header);
    uiSaveImagePiece(image.data() + CGameData::kScenarioHeaderOffset, &header, sizeof(header));
}
// Makes an image name another scenario in both its headers, sealed as a save of that scenario.
void Relabel(std::vector<uint8_t>& image, int32_t scenario)
{
    EditSaveHeader(image, [scenario](SSaveHeader& h) { h.Set<SSaveHeader::kScenario>(scenario); });
    EditScenarioHeader(image, [scenario](SScenarioHeader& h) { h.Set<SScenarioHeader::kScenario>(scenario); });
    testsupport::ResealSaveImage(image.data());
}

class GameImageLoadTest : public scn_test::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        WriteSampleContent();
        content_builder::CScenarioBuilder other = content_builder::MakeSampleScenario0();
        other.Header().Set<SScenarioHeader::kScenario>(kOtherScenario);
        other.SetCount(DATA_KIND_HISAKU, kOtherHisaku);
        other.SetCount(DATA_KIND_TACTICS, kOtherTactics);
        other.SetCount(DATA_KIND_FOREIGNER, kOtherForeigner);
        WriteScenario(kOtherScenario, other);
    }

    // A game of scenario s in progress: loaded, some records changed since, bound again.
    static void PlayScenario(int32_t scenario)
    {
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(scenario)));
        g_GameData.SetCurrentTurn(17);
        g_GameData.cGetCityElement()->pbyGetRecordBytes()[40] ^= 0x5A;
        g_GameData.cGetPersonElement()->pbyGetRecordBytes()[300] ^= 0x3C;
        g_GameData.Initialize();
    }
};

TEST_F(GameImageLoadTest, ImageOfAnotherScenarioLoadsWithItsOwnCountsAndSavesBackTheSameBytes)
{
    PlayScenario(kOtherScenario);
    const std::vector<uint8_t> saved = SaveSlotImage();
    const SCounts otherCounts{kOtherHisaku, kOtherTactics, kOtherForeigner};
    ASSERT_EQ(CountsInForce(), otherCounts);

    // From the title (the base in force) and from a game of another scenario.
    for (int32_t inForce : {0, 1}) {
        SCOPED_TRACE(inForce);
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(inForce)));
        ASSERT_NE(CountsInForce(), otherCounts);

        ASSERT_TRUE(bLoadGameImageFromSave(saved.data(), kSlotBytes));
        EXPECT_EQ(pGetGame()->byGetScenario(), kOtherScenario);
        EXPECT_EQ(CountsInForce(), otherCounts);
        g_GameData.Initialize();
        EXPECT_EQ(g_GameData.nGetCurrentTurn(), 17);
        EXPECT_TRUE(SaveSlotImage() == saved);
    }
}

// The image size a scenario's load will give is read from the link tables of the files that load
// reads (the base scenario's, then the scenario's own), whatever is in force: a counted table takes
// its link's whole records up to the capacity, and keeps its count when the scenario's file lacks
// the kind.
TEST_F(GameImageLoadTest, ImageSizeAfterAScenarioLoadComesFromTheFilesLinkTables)
{
    constexpr int32_t kLacking = 6;  // no foreign tribes of its own: the base's count stays
    content_builder::CScenarioBuilder lacking = content_builder::MakeSampleScenario0();
    lacking.Header().Set<SScenarioHeader::kScenario>(kLacking);
    lacking.SetCount(DATA_KIND_TACTICS, kOtherTactics);
    lacking.Remove(DATA_KIND_FOREIGNER);
    WriteScenario(kLacking, lacking);
    constexpr int32_t kLong = 9;  // 300 tactics and a part record in a 256-record table
    content_builder::CScenarioBuilder longer = content_builder::MakeSampleScenario0();
    longer.Header().Set<SScenarioHeader::kScenario>(kLong);
    longer.SetLink(DATA_KIND_TACTICS, content_builder::Bytes(300 * CTacticsElement::kRecordBytes + 7, 0));
    WriteScenario(kLong, longer);

    for (int32_t inForce : {0, kOtherScenario}) {
        for (int32_t scenario : {0, kOtherScenario, kLacking, kLong}) {
            SCOPED_TRACE(testing::Message() << "in force " << inForce << ", scenario " << scenario);
            ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(inForce)));
            CScenarioFile base;
            CScenarioFile own;
            ASSERT_TRUE(base.bOpen(CGame::kBaseScenario, 0));
            ASSERT_TRUE(scenario == 0 || own.bOpen(static_cast<EScenario>(scenario), 0));
            const uint32_t predicted = g_GameData.uiGetSaveImageSizeAfterLoading(base, scenario == 0 ? nullptr : &own);
            base.Close();
            own.Close();

            ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(scenario)));
            EXPECT_EQ(predicted, g_GameData.uiGetSaveImageSize());
            if (scenario == kLong) {
                EXPECT_EQ(g_GameData.cGetTacticsElement()->nGetLoadedCount(), 256);
            }
        }
    }
}

TEST_F(GameImageLoadTest, RefusedImagesLeaveTheWholeGameDataAsItWas)
{
    // The image refusals start from: a base game, and one of the other scenario, each saved.
    PlayScenario(0);
    const std::vector<uint8_t> base = SaveSlotImage();
    const uint32_t baseSize = g_GameData.uiGetSaveImageSize();
    PlayScenario(kOtherScenario);
    const std::vector<uint8_t> other = SaveSlotImage();
    const uint32_t otherSize = g_GameData.uiGetSaveImageSize();
    ASSERT_NE(baseSize, otherSize);

    struct SCase {
        const char* pszName;
        const std::vector<uint8_t>* pSource;
        std::function<void(std::vector<uint8_t>&)> edit;
        uint32_t uiSize;
    };
    const auto none = [](std::vector<uint8_t>&) {};
    const SCase cases[] = {
        {"empty", &other, none, 0},
        {"shorter than any image", &other, none, g_GameData.uiGetMinSaveImageSize() - 1},
        {"one byte short of its image", &other, none, otherSize - 1},
        {"title identifier",
         &other,
         [](std::vector<uint8_t>& i) { EditSaveHeader(i, [](SSaveHeader& h) { h.pbyGet<SSaveHeader::kIdentifier>()[2] ^= 1; }); },
         kSlotBytes},
        {"version 9", &other,
         [](std::vector<uint8_t>& i) { EditSaveHeader(i, [](SSaveHeader& h) { h.Set<SSaveHeader::kVersion>(9); }); }, kSlotBytes},
        {"the headers name different scenarios", &other,
         [](std::vector<uint8_t>& i) { EditSaveHeader(i, [](SSaveHeader& h) { h.Set<SSaveHeader::kScenario>(0); }); }, kSlotBytes},
        {"a negative scenario", &other, [](std::vector<uint8_t>& i) { Relabel(i, -1); }, kSlotBytes},
        {"a scenario without a file", &other, [](std::vector<uint8_t>& i) { Relabel(i, 7); }, kSlotBytes},
        // Saved with the base's counts, named as the other scenario, and the other way round.
        {"fewer counted records than its scenario has", &base, [](std::vector<uint8_t>& i) { Relabel(i, kOtherScenario); }, kSlotBytes},
        {"more counted records than its scenario has", &other, [](std::vector<uint8_t>& i) { Relabel(i, 1); }, kSlotBytes},
        {"bytes after the image", &other, [otherSize](std::vector<uint8_t>& i) { i[otherSize + 1000] = 1; }, kSlotBytes},
        {"garbled throughout", &other,
         [](std::vector<uint8_t>& i) {
             uint32_t state = 12345;
             for (uint8_t& b : i) {
                 state = state * 1103515245u + 12345u;
                 b = static_cast<uint8_t>(state >> 16);
             }
         },
         kSlotBytes},
    };

    // A game in progress of either scenario stays as it was, and so does the title's base.
    for (int32_t inForce : {kOtherScenario, 0}) {
        PlayScenario(inForce);
        const std::vector<uint8_t> before = GameDataBytes();
        for (const SCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "in force " << inForce << ": " << c.pszName);
            std::vector<uint8_t> image = *c.pSource;
            c.edit(image);
            // The time the refused load takes is not played: the play time and its base stay too.
            plat::SteppedClockAdvance(3 * kTicksPerSecond);
            EXPECT_FALSE(bLoadGameImageFromSave(image.data(), c.uiSize));
            EXPECT_EQ(pGetGame()->byGetScenario(), inForce);
            const std::vector<uint8_t> after = GameDataBytes();
            // Compared as a whole first: the byte-by-byte search is slow in an unoptimised build.
            if (before != after) {
                const auto diff = std::mismatch(before.begin(), before.end(), after.begin());
                ADD_FAILURE() << "first changed byte " << (diff.first - before.begin());
            }
        }
    }
    EXPECT_FALSE(bLoadGameImageFromSave(nullptr, kSlotBytes));
}

}  // namespace game_image_load_test
