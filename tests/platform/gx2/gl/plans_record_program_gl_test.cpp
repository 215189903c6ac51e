// The secret plans' record as a player meets it in the program, on the player's content: a new game's
// strategy screen, the functions menu (its own key guide in the bar below it), its records and the
// plans' record, played by
// tests/shell/scripts/plans_record.txt (seed 2, as the playthrough's new game). The run ends by itself
// with status 0. Its frame of the list is compared with tests/shell/golden/plans_record_player.png: the
// list's tab plate lettered over the table and the first plan's card (its picture in its frame) in the
// middle of the carousel, the next plans' cards below it, the column titles in dark letters on their
// light bases. The cursor moved to the second plan brings that plan's card to the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace plans_record_program_gl_test {

// The middle card's inside left of the next card's frame, and the tab's plate left of its lettering,
// in the frame's pixels.
struct SBox {
    uint32_t uiX;
    uint32_t uiY;
    uint32_t uiWidth;
    uint32_t uiHeight;
};
constexpr SBox kMiddleCard{140, 230, 60, 150};
constexpr SBox kTabPlate{406, 114, 20, 36};
// The header's name-column base left of its title and the item columns' base right of the last title;
// the name column's title and the last item title over their bases.
constexpr SBox kNameBase{330, 160, 60, 16};
constexpr SBox kItemBase{1000, 160, 120, 16};
constexpr SBox kTitles[] = {{400, 156, 44, 24}, {860, 156, 40, 24}};
// The right end of the narration bar, where the key guide stands.
constexpr CREGION kGuideBar{900, 668, 300, 30};

// The distinct colours of a box of a frame (bytes R, G, B, A per pixel).
size_t nColoursIn(const plat::SGx2Frame& frame, const SBox& box)
{
    std::set<uint32_t> colours;
    for (uint32_t y = box.uiY; y < box.uiY + box.uiHeight && y < frame.uiHeight; ++y) {
        for (uint32_t x = box.uiX; x < box.uiX + box.uiWidth && x < frame.uiWidth; ++x) {
            const uint8_t* p = &frame.Pixels[(size_t{y} * frame.uiWidth + x) * 4];
            colours.insert(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
        }
    }
    return colours.size();
}

// The mean of a box's red, green and blue bytes, and the darkest pixel's mean of them.
uint32_t uiBrightnessOf(const plat::SGx2Frame& frame, const SBox& box, uint32_t* darkest = nullptr)
{
    uint64_t sum = 0;
    uint64_t count = 0;
    uint32_t least = 255;
    for (uint32_t y = box.uiY; y < box.uiY + box.uiHeight && y < frame.uiHeight; ++y) {
        for (uint32_t x = box.uiX; x < box.uiX + box.uiWidth && x < frame.uiWidth; ++x) {
            const uint8_t* p = &frame.Pixels[(size_t{y} * frame.uiWidth + x) * 4];
            sum += uint64_t{p[0]} + p[1] + p[2];
            count += 3;
            least = std::min(least, (uint32_t{p[0]} + p[1] + p[2]) / 3);
        }
    }
    if (darkest != nullptr) {
        *darkest = least;
    }
    return count != 0 ? static_cast<uint32_t>(sum / count) : 0;
}

// The pixels of a box of a frame, row by row.
std::string PixelsIn(const plat::SGx2Frame& frame, const SBox& box)
{
    std::string pixels;
    for (uint32_t y = box.uiY; y < box.uiY + box.uiHeight && y < frame.uiHeight; ++y) {
        const size_t from = (size_t{y} * frame.uiWidth + box.uiX) * 4;
        pixels.append(reinterpret_cast<const char*>(&frame.Pixels[from]), size_t{box.uiWidth} * 4);
    }
    return pixels;
}

TEST(PlansRecordProgramGl, TheListShowsItsTabPlateAndThePlansCards)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("plans_record");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" +
                      program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/plans_record.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    const auto frame = [&work](const char* name) { return work.Shot(name); };
    // The functions menu open: the bar under it names the menu's keys (without a guide of its own the
    // bar left the screen with the map's guide, the dimmed map showing there).
    const plat::SGx2Frame menu = frame("functions_menu_player");
    ASSERT_EQ(menu.uiWidth, 1280u);
    EXPECT_GT(light_pixels::uiLightPixelsIn(menu, kGuideBar), 100u) << "the menu's key guide in the bar";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_SHELL_GOLDEN_DIR, "functions_menu_player", menu));
    const plat::SGx2Frame list = frame("plans_record_player");
    ASSERT_EQ(list.uiWidth, 1280u);
    ASSERT_EQ(list.uiHeight, 720u);
    // An empty card frame shows the list's plain panel through it (one colour), a tab without its
    // plate the dimmed map behind (a mean of about 15); the card's picture has shades, the plate is a
    // lit brown.
    EXPECT_GT(nColoursIn(list, kMiddleCard), 20u) << "the middle card shows its picture";
    EXPECT_GT(uiBrightnessOf(list, kTabPlate), 40u) << "the tab shows its plate";
    // Without their bases the titles stand on the list's dark panel (a mean of about 35).
    EXPECT_GT(uiBrightnessOf(list, kNameBase), 150u) << "the name column's title base";
    EXPECT_GT(uiBrightnessOf(list, kItemBase), 150u) << "the item columns' title base";
    for (const SBox& title : kTitles) {
        uint32_t darkest = 255;
        EXPECT_GT(uiBrightnessOf(list, title, &darkest), 100u) << "a title's base at " << title.uiX;
        EXPECT_LT(darkest, 60u) << "a title's dark letters at " << title.uiX;
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_SHELL_GOLDEN_DIR, "plans_record_player", list));
    const plat::SGx2Frame next = frame("plans_record_next");
    ASSERT_EQ(next.uiWidth, 1280u);
    EXPECT_NE(PixelsIn(next, kMiddleCard), PixelsIn(list, kMiddleCard)) << "the second plan's card comes to the middle";
#endif
}

}  // namespace plans_record_program_gl_test
