// A city's result pane reached as a player reaches it in the program on the player's content: the
// information window's results button opens the home district's results list, A on a row opens that
// city's result pane over it, and B closes the pane back to the list
// (tests/startup/scripts/result_pane_from_info.txt). A list that only shows its rows leaves A on a
// row doing nothing, and the pane never opens. The pane is also held against a picture of the
// player's set (tests/platform/gx2/gl/golden/result_pane_player.png, at half size).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace result_pane_program_gl_test {

// The results list's caption panel, the district's name with "of last month's results", in the
// 1280 by 720 frame; the pane covers it with its grey ground.
constexpr CREGION kListCaption = {195, 95, 250, 26};
// The pane's four column headings (city, building, officer, result) above its lines.
constexpr CREGION kaPaneHeading[4] = {{180, 168, 84, 24}, {270, 168, 134, 24}, {410, 168, 124, 24}, {540, 168, 544, 24}};
// Letters on the plates and panels: light beige ink.
constexpr light_pixels::SLightInk kInk{.eTest = light_pixels::ELightTest::BRIGHTEST_REACHES, .byFloor = 150};
// Fewer light pixels than the fewest of these texts holds (a heading of two letters); a box without
// its text holds none.
constexpr uint32_t kLetters = 40;

TEST(ResultPaneProgramGl, ARowOfTheResultsListOpensItsCitysResultPane)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("result_pane_from_info");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" + program_run::strOption("--input", QUOR_STARTUP_GOLDEN_DIR,
                                                           "/../scripts/result_pane_from_info.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText("run.log");

    for (const char* list : {"result_list", "result_list_again"}) {
        SCOPED_TRACE(list);
        const plat::SGx2Frame frame = work.Shot(list);
        ASSERT_EQ(frame.uiWidth, 1280u);
        EXPECT_GT(light_pixels::uiLightPixelsIn(frame, kListCaption, kInk), kLetters) << "the list's caption";
    }

    const plat::SGx2Frame pane = work.Shot("result_pane");
    ASSERT_EQ(pane.uiWidth, 1280u);
    EXPECT_EQ(light_pixels::uiLightPixelsIn(pane, kListCaption, kInk), 0u)
        << "the results list is still shown: A on its row opened no pane";
    for (const CREGION& heading : kaPaneHeading) {
        EXPECT_GT(light_pixels::uiLightPixelsIn(pane, heading, kInk), kLetters) << "the heading at x " << heading.x;
    }
    program_run::ExpectShotsMatch(work, QUOR_GOLDEN_DIR, {program_run::SShot{"result_pane", "result_pane_player"}},
                                  program_run::EShotSize::Half);
#endif
}

}  // namespace result_pane_program_gl_test
