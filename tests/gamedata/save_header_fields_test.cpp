// The save header a save image carries: calendar and settings, play time, the player's ruler, the
// city map and the scenario; the bytes it does not write; the play-time clock; and the byte sum its
// seal records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "game_data_fixture.h"
#include "gamedata/image_piece.h"
#include "gamedata/save_header.h"

namespace {

using gd_test::CGameDataTest;

constexpr uint32_t kImageBytes = 1'033'080;

SSaveHeader HeaderOf(const std::vector<uint8_t>& image) {
    SSaveHeader header;
    uiLoadImagePiece(&header, image.data(), sizeof(header));
    return header;
}

class SaveHeaderFieldsTest : public CGameDataTest {
protected:
    // Scenario 12 from year -3 month 10 (0-based 9), 15 months in, with a player's force 2 whose
    // ruler has the longest name, 5 + 5 bytes without terminators.
    void SetUpGame() {
        CGameData& gd = g_GameData;
        SScenarioHeader* scenario = gd.pGetScenarioHeader();
        scenario->Set<SScenarioHeader::kScenario>(12);
        scenario->Set<SScenarioHeader::kStartYear>(-3);
        scenario->Set<SScenarioHeader::kStartMonth>(9);
        std::memset(scenario->pbyGet<SScenarioHeader::kTitle>(), 'T', 21);  // 21 bytes, no terminator
        SGameBlock* block = gd.pGetGameBlock();
        block->Set<SGameBlock::kTurn>(15);
        block->Set<SGameBlock::kSettings>(0x5A5A);
        block->Set<RawBits(0, 0, 0)>(1);  // not a setting
        block->Set<SGameBlock::kSettings2>(0xC3);
        block->Set<SGameBlock::kGameFlags>(1 << 15);
        gd.SetPlayTime(1000);

        gd_test::SetForce(gd, 2, 10, true, 17);
        gd_test::SetForce(gd, 3, 11, false, 99);
        gd_test::SetForce(gd, 7, -1, false, 55);  // does not exist
        gd_test::SetDistrict(gd, 0, 2);
        gd_test::SetDistrict(gd, 1, 7);
        gd_test::SetDistrict(gd, 2, 3);
        for (int32_t c = 0; c < 40; ++c) {
            gd_test::SetCity(gd, c, -1);
        }
        gd_test::SetCity(gd, 0, 0);
        gd_test::SetCity(gd, 1, 1);
        gd_test::SetCity(gd, 5, 2);
        SPersonSaveData* ruler = gd_test::SetPerson(gd, 10, 3, 0, 0, "ABCDE", "FGHIJ");
        ruler->Set<SPersonSaveData::kFace>(-7);
        gd.Initialize();
    }
};

TEST_F(SaveHeaderFieldsTest, HeaderCarriesCalendarRulerMapAndScenario) {
    SetUpGame();
    AdvanceSeconds(25);
    std::vector<uint8_t> image(kImageBytes);
    ASSERT_EQ(g_GameData.SaveSaveDataToMemory(image.data(), kImageBytes), kImageBytes);
    const SSaveHeader h = HeaderOf(image);

    EXPECT_TRUE(CheckSaveHeader(h, true));
    EXPECT_EQ(0, std::memcmp(h.aby, "VESTRAHOLMEN   \0", 16));
    EXPECT_EQ(h.nGet<SSaveHeader::kTurn>(), 15);
    EXPECT_EQ(h.nGet<SSaveHeader::kSettings>(), 0x5A5A);
    EXPECT_EQ(h.nGet<RawBits(28, 0, 0)>(), 0);  // bit 0 is not copied
    EXPECT_EQ(h.nGet<SSaveHeader::kSettings2>(), 0xC3);
    // Year -3 + (9 + 15) / 12 = -1, month (9 + 15) % 12 = 0.
    EXPECT_EQ(h.nGet<SSaveHeader::kYear>(), -1);
    EXPECT_EQ(h.nGet<SSaveHeader::kMonth>(), 0);
    EXPECT_EQ(h.nGet<SSaveHeader::kVersion>(), 10);
    EXPECT_EQ(h.nGet<SSaveHeader::kPlayTime>(), 1025);
    EXPECT_EQ(g_GameData.nGetPlayTime(), 1025);
    EXPECT_EQ(g_GameData.uiGetPlayTimeBase(), gd_test::uiNow() + 25);

    // The ruler's full name, family then given name: 10 bytes, its zero at 135.
    EXPECT_EQ(0, std::memcmp(h.aby + 125, "ABCDEFGHIJ\0", 11));
    EXPECT_EQ(h.nGet<SSaveHeader::kRulerFace>(), -7);
    const uint8_t* colors = h.pbyGet<SSaveHeader::kCityColor>();
    EXPECT_EQ(colors[0], 17);   // district 0, the player's force
    EXPECT_EQ(colors[1], 255);  // district 1's force 7 does not exist
    EXPECT_EQ(colors[5], 99);   // district 2, force 3
    EXPECT_EQ(colors[2], 255);  // no district
    EXPECT_EQ(colors[39], 255);

    EXPECT_EQ(h.nGet<SSaveHeader::kScenario>(), 12);
    EXPECT_EQ(0, std::memcmp(h.aby + 184, "TTTTTTTTTTTTTTTTTTTT", 20));
    EXPECT_EQ(h.aby[204], 0);  // the title's zero byte is the first byte of the word at 204
    EXPECT_EQ(h.nGet<SSaveHeader::kStartYear>(), -3);
    EXPECT_EQ(h.nGet<SSaveHeader::kStartMonth>(), 9);
    EXPECT_EQ(h.nGet<SSaveHeader::kSaveFlag>(), 1);
    // Everything the header leaves unwritten is zero in an image.
    for (uint32_t i : {117u, 118u, 119u, 207u}) {
        EXPECT_EQ(h.aby[i], 0) << i;
    }
    EXPECT_EQ(h.aby[124], 0);
    // The image is sealed: its size, and the sum of its stored bytes after the header.
    EXPECT_EQ(h.uiGet<SSaveHeader::kFileSize>(), kImageBytes);
    uint32_t sum = 0;
    for (uint32_t i = 208; i < kImageBytes; ++i) {
        sum += image[i];
    }
    EXPECT_EQ(h.uiGet<SSaveHeader::kCheckSum>(), sum);
}

TEST_F(SaveHeaderFieldsTest, SetScenarioDataWritesOnlyItsFields) {
    SetUpGame();
    uint8_t header[208];
    std::memset(header, 0xEF, sizeof(header));
    g_GameData.SetScenarioData(header);
    // Kept: bit 0 of the word at 28, bytes 117..119, bits 6..0 of byte 124, file size and checksum,
    // bits 21..22 and 4..0 of the word at 32, bits 7..0 of the word at 204.
    EXPECT_EQ(header[31] & 1, 1);
    EXPECT_EQ(header[117], 0xEF);
    EXPECT_EQ(header[119], 0xEF);
    EXPECT_EQ(header[124], 0x6F);
    EXPECT_EQ(header[20], 0xEF);
    EXPECT_EQ(header[27], 0xEF);
    EXPECT_EQ(header[33] & 0xC0, 0xC0);
    EXPECT_EQ(header[35] & 0x1F, 0x0F);
    EXPECT_EQ(header[207], 0xEF);
    // Cleared: the 81 bytes at 36.
    EXPECT_TRUE(std::all_of(header + 36, header + 117, [](uint8_t b) { return b == 0; }));
    g_GameData.SetScenarioData(nullptr);
}

TEST_F(SaveHeaderFieldsTest, WithoutAPlayersForceTheRulerAndMapStayEmpty) {
    SetUpGame();
    g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(2))->pGetRecord()->Set<SForceSaveData::kPlayer>(0);
    uint8_t header[208];
    std::memset(header, 0xEE, sizeof(header));
    g_GameData.SetScenarioData(header);
    EXPECT_TRUE(std::all_of(header + 125, header + 135, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(header[135], 0xEE);
    EXPECT_EQ(0, std::memcmp(header + 136, "\0\0\0\0", 4));
    EXPECT_TRUE(std::all_of(header + 140, header + 180, [](uint8_t b) { return b == 0xEE; }));
}

TEST_F(SaveHeaderFieldsTest, PlayTimeSaturatesAndTheClockRestarts) {
    g_GameData.Initialize();
    EXPECT_EQ(g_GameData.uiGetPlayTimeBase(), gd_test::uiNow());
    g_GameData.SetPlayTime(INT32_MAX - 5);
    AdvanceSeconds(100);
    uint8_t header[208] = {};
    g_GameData.SetScenarioData(header);
    EXPECT_EQ(g_GameData.nGetPlayTime(), INT32_MAX);
    g_GameData.SetPlayTime(-4);
    EXPECT_EQ(g_GameData.nGetPlayTime(), 0);
    // The next update counts from the last one.
    AdvanceSeconds(7);
    g_GameData.SetScenarioData(header);
    EXPECT_EQ(g_GameData.nGetPlayTime(), 7);
}

// The body's byte sum is every byte's value added with 32-bit wrapping, whatever the length and the
// bytes' alignment: short runs, runs across the word steps' folds, all bytes 0xFF, and a sum that
// wraps.
TEST(SaveByteSum, EveryByteCountsOnceAndTheSumWraps) {
    std::vector<uint8_t> bytes(40'000);
    uint32_t seed = 12345;
    for (uint8_t& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    const auto byteByByte = [](const uint8_t* p, uint32_t n) {
        uint32_t sum = 0;
        for (uint32_t i = 0; i < n; ++i) {
            sum += p[i];
        }
        return sum;
    };
    for (const uint32_t offset : {0u, 1u, 3u, 7u}) {
        for (const uint32_t length : {0u, 1u, 7u, 8u, 9u, 15u, 1023u, 1024u, 1025u, 1031u, 2049u, 39'000u}) {
            EXPECT_EQ(uiSumSaveBytes(bytes.data() + offset, length), byteByByte(bytes.data() + offset, length))
                << offset << " " << length;
        }
    }
    const std::vector<uint8_t> full(5000, 0xFF);
    EXPECT_EQ(uiSumSaveBytes(full.data(), 5000), 5000u * 255u);
    // 17 million bytes of 0xFF pass 2^32 - 1: the sum wraps.
    const std::vector<uint8_t> many(17'000'000, 0xFF);
    EXPECT_EQ(uiSumSaveBytes(many.data(), static_cast<uint32_t>(many.size())),
              static_cast<uint32_t>(uint64_t{17'000'000} * 255u));
}

}  // namespace
