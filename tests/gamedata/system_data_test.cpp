// The system-data image: its size and defaults, the round trip, refused images, the older layout's
// moved fields and the copies of the game's settings block.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gamedata/save_header.h"
#include "gamedata/system_data.h"
#include "shell/game_system.h"

namespace {

using Bytes = std::vector<uint8_t>;

int32_t nWordAt(const uint8_t* image, uint32_t offset)
{
    const uint8_t* p = image + offset;
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                                static_cast<uint32_t>(p[2]) << 8 | p[3]);
}

// A current-layout image whose every byte after the identifier differs from its neighbours.
Bytes PatternImage()
{
    Bytes image(sizeof(SSystemData));
    std::memcpy(image.data(), kSaveTitleIdentifier, 16);
    for (size_t i = 16; i < image.size(); ++i) {
        image[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    return image;
}

TEST(SystemDataTest, ResetGivesTheDefaults)
{
    SSystemData d;
    std::memset(d.aby, 0xFF, sizeof(d.aby));
    d.Reset();
    EXPECT_EQ(std::memcmp(d.aby, kSaveTitleIdentifier, 16), 0);
    // Word defaults by offset; every other byte is 0.
    const struct {
        uint32_t uiOffset;
        int32_t nValue;
    } words[] = {{40, 1}, {56, 1}, {60, 1}, {64, 1}, {216, 1}, {292, 1}, {296, 1},
                 {320, 1}, {328, 100}, {424, 1}, {428, 1}};
    Bytes expected(sizeof(SSystemData), 0);
    std::memcpy(expected.data(), kSaveTitleIdentifier, 16);
    for (const auto& w : words) {
        EXPECT_EQ(nWordAt(d.aby, w.uiOffset), w.nValue) << w.uiOffset;
        expected[w.uiOffset + 3] = static_cast<uint8_t>(w.nValue);
    }
    expected[72] = expected[73] = expected[74] = 100;
    EXPECT_EQ(Bytes(d.aby, d.aby + sizeof(d.aby)), expected);
    EXPECT_EQ(d.nGet<SSystemData::kBGMVol>(), 100);
    EXPECT_EQ(d.nGet<SSystemData::kSpeedBattle>(), 0);
}

TEST(SystemDataTest, SaveThenLoadGivesTheSameImage)
{
    SSystemData d;
    ASSERT_TRUE(d.bLoad(PatternImage().data(), sizeof(SSystemData)));
    Bytes saved(sizeof(SSystemData) + 1, 0xAB);
    d.Save(saved.data());
    EXPECT_EQ(saved.back(), 0xAB);
    saved.pop_back();
    EXPECT_EQ(saved, PatternImage());
    SSystemData e;
    ASSERT_TRUE(e.bLoad(saved.data(), static_cast<uint32_t>(saved.size())));
    EXPECT_EQ(std::memcmp(e.aby, d.aby, sizeof(d.aby)), 0);
    d.Save(nullptr);  // nothing
}

// A damaged identifier, a short image or none: false, and the defaults stand (all volumes 100).
TEST(SystemDataTest, RefusedImagesLeaveTheDefaults)
{
    Bytes damaged = PatternImage();
    damaged[5] ^= 1;
    const Bytes good = PatternImage();
    struct SCase {
        const char* pszWhat;
        const uint8_t* pIn;
        uint32_t uiLength;
    };
    const SCase cases[] = {
        {"damaged identifier", damaged.data(), static_cast<uint32_t>(damaged.size())},
        {"one byte short", good.data(), static_cast<uint32_t>(good.size()) - 1},
        {"empty", good.data(), 0},
        {"null", nullptr, static_cast<uint32_t>(good.size())},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        for (bool original : {false, true}) {
            SSystemData d;
            d.Set<SSystemData::kBGMVol>(3);
            EXPECT_FALSE(original ? d.bLoadOriginal(c.pIn, c.uiLength) : d.bLoad(c.pIn, c.uiLength));
            EXPECT_EQ(d.nGet<SSystemData::kBGMVol>(), 100);
            EXPECT_EQ(d.nGet<SSystemData::kSEVol>(), 100);
            EXPECT_EQ(d.nGet<SSystemData::kVoiceVol>(), 100);
            EXPECT_EQ(d.nGet<SSystemData::kBossFlag>(), 1);
        }
    }
}

// The older layout: the runs that kept their place and the fields that moved, every other byte at
// its default.
TEST(SystemDataTest, OriginalLayoutMovesItsFields)
{
    const Bytes old = PatternImage();
    SSystemData d;
    ASSERT_TRUE(d.bLoadOriginal(old.data(), static_cast<uint32_t>(old.size())));

    SSystemData expected;
    expected.Reset();
    const struct {
        uint32_t uiOld;
        uint32_t uiNew;
        uint32_t uiBytes;
    } moves[] = {{36, 36, 36},   {72, 72, 3},    {76, 76, 96},   {192, 192, 152}, {172, 460, 20}, {344, 360, 16},
                 {360, 376, 16}, {376, 392, 4},  {384, 400, 4},  {412, 428, 4},   {424, 552, 4},  {428, 448, 4}};
    for (const auto& m : moves) {
        std::memcpy(expected.aby + m.uiNew, old.data() + m.uiOld, m.uiBytes);
    }
    for (uint32_t i = 0; i < sizeof(d.aby); ++i) {
        ASSERT_EQ(d.aby[i], expected.aby[i]) << "byte " << i;
    }
    // Spot checks of the table above against the image: old 424 is the camera zoom now.
    EXPECT_EQ(nWordAt(d.aby, 552), nWordAt(old.data(), 424));
    EXPECT_EQ(d.aby[75], 0);   // between the volumes and the moved words: a default
    EXPECT_EQ(d.aby[180], 0);  // old 172..191 left for 460
    EXPECT_EQ(nWordAt(d.aby, 216), nWordAt(old.data(), 216));
}

TEST(SystemDataTest, GameSettingsBlockCopiesBothWays)
{
    CGameSystemData settings;
    for (uint32_t i = 0; i < CGameSystemData::kBytes; ++i) {
        settings.aby[i] = static_cast<uint8_t>(i ^ 0x5A);
    }
    SSystemData d;
    d.Reset();
    d.SetSysSave(&settings);
    EXPECT_EQ(std::memcmp(d.aby, kSaveTitleIdentifier, 16), 0);
    EXPECT_EQ(std::memcmp(d.aby + 16, settings.aby, CGameSystemData::kBytes), 0);
    CGameSystemData back{};
    d.GetSysLoad(&back);
    EXPECT_EQ(std::memcmp(back.aby, settings.aby, CGameSystemData::kBytes), 0);
    d.SetSysSave(nullptr);
    d.GetSysLoad(nullptr);

    // The extra-scenario flag the game keeps in its block lies where the system data says.
    CGame game;
    EXPECT_FALSE(game.IsEnableScenario(static_cast<EScenario>(CGame::kEtcScenario)));
    EXPECT_TRUE(game.IsEnableScenario(static_cast<EScenario>(7)));
    game.SetEtcScenarioFlag(1);
    EXPECT_TRUE(game.IsEnableScenario(static_cast<EScenario>(CGame::kEtcScenario)));
    d.SetSysSave(game.pGetSystemData());
    EXPECT_EQ(d.nGet<SSystemData::kEtcScenarioFlag>(), 1);
}

}  // namespace
