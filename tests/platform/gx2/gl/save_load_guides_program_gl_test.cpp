// The save and load lists' key guides as a player meets them in the program, on the player's content,
// played by tests/shell/scripts/save_load_guides.txt: the load list from the title's main menu, the save
// list from the strategy screen's functions menu. Each list shows its own guide in the narration bar at
// the foot of the screen, over the full-screen list; once the list is left the screen under it shows
// its own guide again, as it did before. The two lists' frames are compared with
// tests/shell/golden/load_list_guide_player.png and save_list_guide_player.png.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace save_load_guides_program_gl_test {

// The bar's key guide on the 1280 x 720 screen: its letters stand right-aligned in the 20 rows from
// y 674 and end at x 1180. The strip checked spans the guide's right 600 pixels.
constexpr CREGION kGuideStrip(580, 674, 600, 20);
// The guide's letters: light on the bar's dark ground.
constexpr light_pixels::SLightInk kGuideInk{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 150};

TEST(SaveLoadGuidesProgramGl, EachListShowsItsGuideAndTheScreenUnderItGetsItsOwnBack)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("save_load_guides");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/save_load_guides.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    const struct {
        const char* pszBefore;
        const char* pszList;
        const char* pszAfter;
    } walks[] = {{"guides_menu", "guides_load_list", "guides_menu_back"},
                 {"guides_map", "guides_save_list", "guides_map_back"}};
    for (const auto& w : walks) {
        SCOPED_TRACE(w.pszList);
        const plat::SGx2Frame before = work.Shot(w.pszBefore);
        const plat::SGx2Frame list = work.Shot(w.pszList);
        const plat::SGx2Frame after = work.Shot(w.pszAfter);
        ASSERT_EQ(before.uiWidth, 1280u);
        ASSERT_EQ(list.uiWidth, 1280u);
        ASSERT_EQ(after.uiWidth, 1280u);
        ASSERT_EQ(list.uiHeight, 720u);
        EXPECT_GT(light_pixels::uiLightPixelsIn(before, kGuideStrip, kGuideInk), 100u) << "the screen has a guide";
        EXPECT_GT(light_pixels::uiLightPixelsIn(list, kGuideStrip, kGuideInk), 300u)
            << "the list's guide is lettered in the bar over it";
        // The letters compared, not the bar's see-through ground (the strategy screen's clouds drift
        // behind it).
        EXPECT_GT(light_pixels::uiDifferingLightPixelsIn(before, list, kGuideStrip, kGuideInk), 300u)
            << "the list's guide is its own";
        // A letter's blended edge over a drifted cloud may cross the ink's line in a pixel or two; another
        // guide differs in hundreds.
        EXPECT_LE(light_pixels::uiDifferingLightPixelsIn(before, after, kGuideStrip, kGuideInk), 8u)
            << "the screen's own guide is back";
    }
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR,
                                  {{"guides_load_list", "load_list_guide_player"},
                                   {"guides_save_list", "save_list_guide_player"}},
                                  program_run::EShotSize::Whole);
#endif
}

}  // namespace save_load_guides_program_gl_test
