// The shown battle as the program draws it on the gl backend: the first battle of the sample's new game
// run shown for 50 ticks on the stepped clock with frame dumps, its player sending his units towards the
// enemy's headquarters and zooming the camera out (tests/battle/scripts/field_overview.txt). Its last
// frame (the field at tick 50 seen whole: the castle with its gates and their bars, the forts, both
// headquarters, the units) against the golden tests/battle/scene/golden/battle_field_tick50.png at half
// size, its gate and fort gauges each a whole plate; and the same battle run without a renderer gives
// the same tick lines, so that drawing changes nothing the battle computes; the frame a second before
// the last differs from it.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "support/part_picture.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace battle_field_gl_test {

namespace fs = std::filesystem;

constexpr int32_t kTicks = 50;
// The frames the stepped clock presents in a second.
constexpr int32_t kFramesASecond = 60;

// The tick lines of a battle log.
std::vector<std::string> TickLines(const fs::path& log)
{
    std::vector<std::string> lines;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("tick ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The number of the last television frame dumped into dump (0 for none): of every frame dumped, or the
// one frame a dump of the last frame only leaves.
int32_t nLastFrame(const fs::path& dump)
{
    int32_t last = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(dump)) {
        int32_t n = 0;
        if (std::sscanf(e.path().filename().string().c_str(), "tv_%d.png", &n) == 1 && n > last) {
            last = n;
        }
    }
    return last;
}

// Runs the program's shown battle with the renderer given (dumping its frames into the work folder's
// dump when asked: every frame, or only the last one when lastOnly); false when it does not end with
// status 0.
bool bRunBattle(const program_run::CProgramWork& work, const char* gpu, bool dump, const fs::path& log,
                const char* script = "field_overview.txt", int32_t ticks = kTicks, bool lastOnly = false)
{
#ifdef QUOR_PROGRAM
    const program_run::SProgramRun run{
        .strContent = QUOR_CONTENT_DIR,
        .strOptions = program_run::strOption("--boss-dir", QUOR_CONTENT_DIR, "/../boss") +
                      " --new=0 --seed=1 --battle=first --battle-shown" +
                      program_run::strOption("--battle-ticks", ticks) +
                      program_run::strOption("--battle-input", std::string(QUOR_BATTLE_GOLDEN_DIR) + "/../../scripts/" + script) +
                      program_run::strOption("--battle-log", log.string()),
        .strFrames = lastOnly ? "last" : "",
        .strGpu = gpu,
        .strLog = "out.txt",
        .bDump = dump};
    return work.nRun(run) == 0;
#else
    (void)work, (void)gpu, (void)dump, (void)log, (void)script, (void)ticks, (void)lastOnly;
    return false;
#endif
}

// The focused field object's pulse follows the program's clock, which the other threads' sleeps also
// step, so its shade differs from run to run: the golden's own pixels of that rectangle (x, y, width,
// height of the half-size picture) are taken into the picture before the comparison.
plat::SGx2Frame WithGoldensPulse(plat::SGx2Frame picture, const char* golden, const std::array<uint32_t, 4>& pulse)
{
    plat::SGx2Frame stored = {};
    if (!picture_golden::bReadPng((fs::path(QUOR_BATTLE_GOLDEN_DIR) / (std::string(golden) + ".png")).string(), &stored) ||
        stored.uiWidth != picture.uiWidth || stored.uiHeight != picture.uiHeight) {
        return picture;
    }
    const auto [x0, y0, w, h] = pulse;
    for (uint32_t y = y0; y < y0 + h && y < picture.uiHeight; ++y) {
        for (uint32_t x = x0; x < x0 + w && x < picture.uiWidth; ++x) {
            const size_t at = (static_cast<size_t>(y) * picture.uiWidth + x) * 4;
            std::copy_n(stored.Pixels.begin() + at, 4, picture.Pixels.begin() + at);
        }
    }
    return picture;
}

// A field gauge as the frame shows it: the box its base plate covers and the other parts of the battle's
// sheet (group 135) that show inside that box.
struct SShownGauge {
    CREGION rcBox;
    std::vector<int32_t> aOtherParts;
};

// The gauges over the gates and forts: each connected patch of a base plate (parts 2398 and 2399) of 16
// pixels or more, with the parts of the battle's sheet (2310 to 2552) other than the bar pictures and the
// plates inside it.
std::vector<SShownGauge> ShownGauges(const plat::SGx2Frame& frame)
{
    const int32_t width = static_cast<int32_t>(frame.uiWidth);
    const int32_t height = static_cast<int32_t>(frame.uiHeight);
    const part_picture::CPartPicture picture =
        part_picture::CPartPicture::FromFrame(frame, CREGION(0, 0, width, height));
    std::vector<int32_t> parts(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            parts[static_cast<size_t>(y) * width + x] = picture.nAt(x, y);
        }
    }
    const auto isPlate = [](int32_t part) { return part == 2398 || part == 2399; };
    std::vector<bool> seen(parts.size(), false);
    std::vector<SShownGauge> gauges;
    for (size_t start = 0; start < parts.size(); ++start) {
        if (seen[start] || !isPlate(parts[start])) {
            continue;
        }
        int32_t left = width, top = height, right = -1, bottom = -1;
        std::vector<size_t> open = {start};
        seen[start] = true;
        while (!open.empty()) {
            const size_t at = open.back();
            open.pop_back();
            const int32_t x = static_cast<int32_t>(at % width);
            const int32_t y = static_cast<int32_t>(at / width);
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
            const std::array<std::array<int32_t, 2>, 4> steps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
            for (const auto& [dx, dy] : steps) {
                const int32_t nx = x + dx;
                const int32_t ny = y + dy;
                const size_t next = static_cast<size_t>(ny) * width + nx;
                if (nx >= 0 && nx < width && ny >= 0 && ny < height && !seen[next] && isPlate(parts[next])) {
                    seen[next] = true;
                    open.push_back(next);
                }
            }
        }
        // A speck of the drawn field whose colour happens to decode as a plate is no gauge.
        if ((right - left + 1) * (bottom - top + 1) < 16) {
            continue;
        }
        SShownGauge gauge{CREGION(left, top, right - left + 1, bottom - top + 1), {}};
        for (int32_t y = top; y <= bottom; ++y) {
            for (int32_t x = left; x <= right; ++x) {
                const int32_t part = parts[static_cast<size_t>(y) * width + x];
                if (part >= 2310 && part <= 2552 && (part < 2396 || part > 2399) &&
                    std::find(gauge.aOtherParts.begin(), gauge.aOtherParts.end(), part) == gauge.aOtherParts.end()) {
                    gauge.aOtherParts.push_back(part);
                }
            }
        }
        gauges.push_back(gauge);
    }
    return gauges;
}

TEST(BattleFieldGl, TheShownBattleDrawsItsFieldAndUnitsAndDrawingChangesNothing)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("battle_field");
    ASSERT_TRUE(work.bMade());
    ASSERT_TRUE(bRunBattle(work, "gl", true, work / "shown.txt"));
    const int32_t last = nLastFrame(work.Dump());
    ASSERT_GT(last, 0);
    plat::SGx2Frame frame = {};
    ASSERT_TRUE(work.bReadFrame(last, &frame)) << "frame " << last;
    ASSERT_EQ(frame.uiWidth, 1280u);
    ASSERT_EQ(frame.uiHeight, 720u);
    // The enemy's headquarters, focused, pulses.
    EXPECT_TRUE(picture_golden::MatchesGolden(
        QUOR_BATTLE_GOLDEN_DIR, "battle_field_tick50",
        WithGoldensPulse(picture_golden::HalfSize(frame), "battle_field_tick50", {372, 160, 48, 46})));
    // The gauges of the gates and forts on screen (the castle's gates and its special fort and camps,
    // which have endurance) show their base plate over the whole 112 x 20 gauge, with the bar and the
    // digits on it, and nothing else of the sheet the plate lies in.
    const std::vector<SShownGauge> gauges = ShownGauges(frame);
    EXPECT_EQ(gauges.size(), 6u);
    for (const SShownGauge& gauge : gauges) {
        EXPECT_EQ(gauge.rcBox.width, 112) << "gauge at " << gauge.rcBox.x << ", " << gauge.rcBox.y;
        EXPECT_EQ(gauge.rcBox.height, 20) << "gauge at " << gauge.rcBox.x << ", " << gauge.rcBox.y;
        EXPECT_TRUE(gauge.aOtherParts.empty())
            << "gauge at " << gauge.rcBox.x << ", " << gauge.rcBox.y << " shows part " << gauge.aOtherParts.front();
    }
    // A second of frames earlier the field looked otherwise: the units move and their figures with them.
    plat::SGx2Frame earlier = {};
    ASSERT_TRUE(work.bReadFrame(last - kFramesASecond, &earlier)) << "frame " << last - kFramesASecond;
    EXPECT_LT(picture_golden::dMatchingShare(frame, earlier, 0, nullptr), 1.0);

    // Without a renderer the battle computes the same.
    ASSERT_TRUE(work.bClear("save"));
    ASSERT_TRUE(bRunBattle(work, "null", false, work / "unshown.txt"));
    const std::vector<std::string> shown = TickLines(work / "shown.txt");
    EXPECT_EQ(static_cast<int32_t>(shown.size()), kTicks);
    EXPECT_EQ(shown, TickLines(work / "unshown.txt"));
#endif
}

// The player's units sent to a point beside the enemy's headquarters and selected again: the unit
// that stands for their shared point shows the destination flag on it (in the sample's picture of the
// flag, 54 x 80, standing on its point 27 pixels from its left and 74 from its top) at tick 45, against
// tests/battle/scene/golden/battle_destination_flag.png at half size.
TEST(BattleFieldGl, ASelectedUnitShowsItsDestinationFlag)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("battle_flag");
    ASSERT_TRUE(work.bMade());
    ASSERT_TRUE(bRunBattle(work, "gl", true, work / "shown.txt", "destination_flag.txt", 45, true));
    const int32_t last = nLastFrame(work.Dump());
    ASSERT_GT(last, 0);
    plat::SGx2Frame frame = {};
    ASSERT_TRUE(work.bReadFrame(last, &frame)) << "frame " << last;
    // The enemy's headquarters beside the flag, focused, pulses.
    EXPECT_TRUE(picture_golden::MatchesGolden(
        QUOR_BATTLE_GOLDEN_DIR, "battle_destination_flag",
        WithGoldensPulse(picture_golden::HalfSize(frame), "battle_destination_flag", {288, 154, 66, 62})));
#endif
}

// The clash at the outer wall's west gate, where the player's units sent against the enemy's
// headquarters meet its defender (tests/battle/scripts/field_clash.txt), at tick 340 with the cursor
// on open ground: the soldier figures of both sides in their side's colours, their shadows at their
// feet, the banners at their bearers, and the halos under them, against
// tests/battle/scene/golden/battle_field_clash.png (the frame's part around the gate at full size,
// which holds no field object the cursor could focus).
TEST(BattleFieldGl, TheClashAtTheGateShowsBothSidesFiguresShadowsAndBanners)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    constexpr int32_t kClashTicks = 340;
    // The part of the frame around the gate (x, y, width, height), above the command window.
    constexpr std::array<uint32_t, 4> kAround = {60, 290, 420, 230};
    const program_run::CProgramWork work("battle_clash");
    ASSERT_TRUE(work.bMade());
    ASSERT_TRUE(bRunBattle(work, "gl", true, work / "shown.txt", "field_clash.txt", kClashTicks, true));
    EXPECT_EQ(static_cast<int32_t>(TickLines(work / "shown.txt").size()), kClashTicks);
    const int32_t last = nLastFrame(work.Dump());
    ASSERT_GT(last, 0);
    plat::SGx2Frame frame = {};
    ASSERT_TRUE(work.bReadFrame(last, &frame)) << "frame " << last;
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "battle_field_clash",
                                              picture_golden::CropAt(frame, kAround[0], kAround[1], kAround[2], kAround[3])));
#endif
}

}  // namespace battle_field_gl_test
