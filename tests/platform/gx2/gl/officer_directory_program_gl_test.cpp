// The functions menu's officer directory and the help's index as a player meets them in the program,
// on the player's content, played by tests/shell/scripts/officer_directory.txt (seed 2, as the plans'
// record): a new game's strategy screen, the functions menu, its records and the officer directory,
// then the help's index. The directory's push opens an officer's page, so its key guide names A with
// it, where the guide of a list only to view stood with B and ZR alone; the help's index leads back
// with the return sign, drawn as one arrow pointing left whose shaft turns up, where a ring and a framed
// dot stood for it. The frames are compared with tests/shell/golden/officer_directory_player.png and
// help_index_player.png.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace officer_directory_program_gl_test {

// The key guide's right-aligned text in the bar: the guide of a list only to view ("B Back  ZR Sort")
// begins right of kDetailsEntry, so that stretch holds letters only when A's entry leads the guide.
constexpr CREGION kDetailsEntry(925, 674, 95, 22);
// The help index's first row on the 1280 x 720 screen: the return sign's shaft (the row of pixels
// through both of its cells), its riser at the right end, and the stretch above the shaft left of the
// riser, which an arrow leaves empty.
constexpr CREGION kShaft(248, 252, 20, 1);
constexpr CREGION kRiser(269, 244, 2, 8);
constexpr CREGION kAboveShaft(250, 238, 17, 12);

TEST(OfficerDirectoryProgramGl, TheDirectoryNamesItsPushAndTheHelpsIndexLeadsBackWithAnArrow)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("officer_directory");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" + program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR,
                                                           "/../scripts/officer_directory.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    const plat::SGx2Frame directory = work.Shot("officer_directory_player");
    ASSERT_EQ(directory.uiWidth, 1280u);
    ASSERT_EQ(directory.uiHeight, 720u);
    EXPECT_GT(light_pixels::uiLightPixelsIn(directory, kDetailsEntry), 80u) << "the guide names A's push";
    const plat::SGx2Frame index = work.Shot("help_index_player");
    ASSERT_EQ(index.uiWidth, 1280u);
    EXPECT_GE(light_pixels::uiLightPixelsIn(index, kShaft), 18u) << "one shaft through both cells";
    EXPECT_GE(light_pixels::uiLightPixelsIn(index, kRiser), 12u) << "the shaft turns up at its end";
    EXPECT_LT(light_pixels::uiLightPixelsIn(index, kAboveShaft), 3u) << "nothing above the shaft";
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR, {"officer_directory_player", "help_index_player"},
                                  program_run::EShotSize::Whole);
#endif
}

}  // namespace officer_directory_program_gl_test
