// A tab of the transport's list of destinations touched, then R, as a player does it in the program on
// the player's content (tests/shell/scripts/transport_tab_touched.txt, seed 2): the touch turns to the
// state tab, which reads chosen; R turns on to the military tab, and the state tab the keys left then
// reads as a plain tab again, not lit like the chosen one.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace transport_tab_touch_program_gl_test {

// The letters of the second and third tabs ("state" and "military") in the frame's pixels. A lit
// caption is near white; a plain one a greyed beige (about 192, 176, 160).
constexpr CREGION kStateTab{290, 110, 90, 40};
constexpr CREGION kMilitaryTab{384, 110, 90, 40};
constexpr light_pixels::SLightInk kLit{.byFloor = 0xDF};
constexpr uint32_t kLetters = 100;

TEST(TransportTabTouchProgramGl, ATouchedTabReadsPlainOnceRTurnsOn)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("transport_tab_touch");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" +
                      program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/transport_tab_touched.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText("run.log");
    const plat::SGx2Frame first = work.Shot("transport_tab_first");
    const plat::SGx2Frame touched = work.Shot("transport_tab_touched");
    const plat::SGx2Frame after = work.Shot("transport_tab_after_r");
    ASSERT_EQ(first.uiWidth, 1280u);
    ASSERT_EQ(touched.uiWidth, 1280u);
    ASSERT_EQ(after.uiWidth, 1280u);
    // Before the touch neither tab is chosen: both read plain.
    EXPECT_EQ(light_pixels::uiLightPixelsIn(first, kStateTab, kLit), 0u);
    EXPECT_GT(light_pixels::uiLightPixelsIn(first, kStateTab), kLetters);
    // The touch chose the state tab: it reads lit as a tab the keys chose, not in the plain letters.
    EXPECT_GT(light_pixels::uiLightPixelsIn(touched, kStateTab, kLit), kLetters) << "the touched tab";
    // After R the military tab is chosen and lit; the touched state tab reads plain, letters kept.
    EXPECT_GT(light_pixels::uiLightPixelsIn(after, kMilitaryTab, kLit), kLetters) << "the chosen tab";
    EXPECT_EQ(light_pixels::uiLightPixelsIn(after, kStateTab, kLit), 0u) << "the touched tab stays lit";
    EXPECT_GT(light_pixels::uiLightPixelsIn(after, kStateTab), kLetters);
#endif
}

}  // namespace transport_tab_touch_program_gl_test
