// The sortie's map of targets, its second tab touched, as a player does it in the program on the
// player's content (tests/shell/scripts/sortie_map_tab_touched.txt, seed 2): the touch turns to the
// armament tab, whose face sinks as the chosen one and whose panel lists the city's siege weapons
// instead of its basic readings; L turns back, and RIGHT still moves the map's cursor to another city.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace sortie_map_tab_touch_program_gl_test {

// The faces of the two tabs ("basic", "armament") inside their rims, and the panel's value column of
// its rows below the city and the force, in the 1280 by 720 frame.
constexpr CREGION kTabFace[2] = {{141, 541, 95, 26}, {246, 541, 95, 26}};
constexpr CREGION kPanelValues{260, 240, 100, 200};
constexpr CREGION kPanelCity{260, 170, 100, 60};
// A raised face is a lighter brown than the sunken face of the chosen tab.
constexpr light_pixels::SLightInk kRaisedFace{.eTest = light_pixels::ELightTest::BRIGHTEST_REACHES, .byFloor = 105};
// The weapons page's values are seven single figures; the basic page's names and numbers hold more.
constexpr uint32_t kMoreLetters = 200;

// The tab whose face sinks: the one with clearly fewer light face pixels than the other.
int32_t nSunkenTab(const plat::SGx2Frame& frame)
{
    const uint32_t first = light_pixels::uiLightPixelsIn(frame, kTabFace[0], kRaisedFace);
    const uint32_t second = light_pixels::uiLightPixelsIn(frame, kTabFace[1], kRaisedFace);
    if (first * 3 < second * 2) {
        return 0;
    }
    if (second * 3 < first * 2) {
        return 1;
    }
    return -1;
}

TEST(SortieMapTabTouchProgramGl, ATouchedTabTurnsThePanelAndThePadStillMovesTheMap)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("sortie_map_tab_touch");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" +
                      program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/sortie_map_tab_touched.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText("run.log");
    const plat::SGx2Frame first = work.Shot("sortie_map_first");
    const plat::SGx2Frame touched = work.Shot("sortie_map_tab_touched");
    const plat::SGx2Frame back = work.Shot("sortie_map_after_l");
    const plat::SGx2Frame moved = work.Shot("sortie_map_after_right");
    for (const plat::SGx2Frame* frame : {&first, &touched, &back, &moved}) {
        ASSERT_EQ(frame->uiWidth, 1280u);
    }
    EXPECT_EQ(nSunkenTab(first), 0) << "the map opens on the basic tab";
    EXPECT_EQ(nSunkenTab(touched), 1) << "the touch chose the armament tab";
    EXPECT_EQ(nSunkenTab(back), 0) << "L turned back";
    const uint32_t basic = light_pixels::uiLightPixelsIn(first, kPanelValues);
    EXPECT_GT(basic, light_pixels::uiLightPixelsIn(touched, kPanelValues) + kMoreLetters)
        << "the panel still reads the basic page after the touch";
    EXPECT_EQ(light_pixels::uiLightPixelsIn(back, kPanelValues), basic);
    // Another city under the cursor: the panel's city and force read otherwise.
    EXPECT_NE(light_pixels::uiLightPixelsIn(moved, kPanelCity), light_pixels::uiLightPixelsIn(back, kPanelCity))
        << "RIGHT did not move the map's cursor after the touch";
#endif
}

}  // namespace sortie_map_tab_touch_program_gl_test
