// The clash presentation of a map war as the program shows it on the gl backend with the player's
// content: the sample's first battle fought unshown (a map war) on the stepped clock, its last frame
// dumped while the two commanders still face each other. The battle's name ("<city>'s battle") is
// lettered on its plate: every light pixel of the lettering lies inside the plate's body, and the
// battle name's sprite cut out at full size matches tests/battle/scene/golden/map_war_battle_name.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/program_run.h"

namespace map_war_clash_program_gl_test {

namespace fs = std::filesystem;

// The battle name's sprite, 304 x 76, on the 1280 x 720 screen.
constexpr uint32_t kNameX = 488;
constexpr uint32_t kNameY = 118;
constexpr uint32_t kNameWidth = 304;
constexpr uint32_t kNameHeight = 76;

struct SBox {
    uint32_t x0 = UINT32_MAX;
    uint32_t y0 = UINT32_MAX;
    uint32_t x1 = 0;
    uint32_t y1 = 0;
    uint32_t count = 0;
    void Add(uint32_t x, uint32_t y)
    {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
        ++count;
    }
};

TEST(MapWarClashProgramGl, TheBattlesNameStandsOnItsPlate)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    const program_run::CProgramWork work("map_war_clash");
    ASSERT_TRUE(work.bMade());
    // The battle ended by its tick limit while the presentation runs: the last frame presented shows it.
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --new=0 --seed=1 --battle=first --battle-ticks=300" +
                      program_run::strOption("--battle-log", work.strFile("log.txt")),
        .strFrames = "last",
        .strLog = "out.txt",
        .strErrorLog = "err.txt"};
    ASSERT_EQ(work.nRun(run), 0) << work.strErrors("err.txt");
    fs::path last;
    for (const fs::directory_entry& entry : fs::directory_iterator(work.Dump())) {
        if (entry.path().filename().string().rfind("tv_", 0) == 0) {
            last = entry.path();
        }
    }
    ASSERT_FALSE(last.empty()) << "no frame was presented";
    plat::SGx2Frame frame = {};
    ASSERT_TRUE(picture_golden::bReadPng(last.string(), &frame));
    ASSERT_EQ(frame.uiWidth, 1280u);
    ASSERT_EQ(frame.uiHeight, 720u);
    const plat::SGx2Frame name = picture_golden::CropAt(frame, kNameX, kNameY, kNameWidth, kNameHeight);
    // The plate's body is a dark red; the lettering light, almost white (its filtered strokes at
    // least 180 in every channel).
    SBox plate;
    SBox letters;
    for (uint32_t y = 0; y < name.uiHeight; ++y) {
        for (uint32_t x = 0; x < name.uiWidth; ++x) {
            const uint8_t* p = picture_golden::pcPixel(name, x, y);
            if (std::min({p[0], p[1], p[2]}) >= 180) {
                letters.Add(x, y);
            } else if (p[0] >= 60 && p[0] >= p[1] + 30 && p[0] >= p[2] + 30) {
                plate.Add(x, y);
            }
        }
    }
    ASSERT_GT(plate.count, 0u) << "no plate";
    ASSERT_GE(letters.count, 100u) << "no name on the plate";
    EXPECT_GT(letters.x0, plate.x0);
    EXPECT_LT(letters.x1, plate.x1);
    EXPECT_GT(letters.y0, plate.y0);
    EXPECT_LT(letters.y1, plate.y1);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "map_war_battle_name", name));
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

}  // namespace map_war_clash_program_gl_test
