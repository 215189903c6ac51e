// The sortie's map of targets walked with the pad, as a player does it in the program on the player's
// content (tests/shell/scripts/sortie_target_focus.txt, seed 2): the pointer stands on the city the map
// has focused, from the seat city it opens on to the city RIGHT moves to and back with LEFT, so that
// the player sees which city A would choose; A on a city that cannot be attacked leaves the map open
// on it. The frame after RIGHT is compared with tests/shell/golden/sortie_focus_right.png.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace sortie_target_focus_program_gl_test {

// The map picture's corner in the 1280 by 720 frame, and the points of the seat city 松原 (15) and of
// its eastern neighbour 黒原 (14) in the map's layout.
constexpr CNPOINT kMapCorner{361, 146};
constexpr CNPOINT kSeatPoint{211, 213};
constexpr CNPOINT kEastPoint{302, 210};
// The pointer's picture hangs below and right of its hot spot: the box it covers when the hot spot
// stands on a city's point.
CREGION PointerBox(const CNPOINT& city) { return CREGION(kMapCorner.x + city.x - 2, kMapCorner.y + city.y - 2, 24, 28); }
// The pointer is drawn light, in every channel above 200.
constexpr light_pixels::SLightInk kPointerInk{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 200};
// The pointer's light pixels that come and go with it, fewer than its picture holds.
constexpr uint32_t kPointerPixels = 30;
// The panel's city and force rows, which name the city the map has focused.
constexpr CREGION kPanelCity{260, 170, 100, 60};

TEST(SortieTargetFocusProgramGl, ThePointerStandsOnTheFocusedCityAndARefusedCityKeepsTheMap)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("sortie_target_focus");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" +
                      program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/sortie_target_focus.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText("run.log");
    const plat::SGx2Frame first = work.Shot("sortie_focus_first");
    const plat::SGx2Frame right = work.Shot("sortie_focus_right");
    const plat::SGx2Frame refused = work.Shot("sortie_focus_refused");
    const plat::SGx2Frame back = work.Shot("sortie_focus_back");
    for (const plat::SGx2Frame* frame : {&first, &right, &refused, &back}) {
        ASSERT_EQ(frame->uiWidth, 1280u);
    }
    // RIGHT: the focus went east (the panel names another city) and the pointer with it.
    EXPECT_NE(light_pixels::uiLightPixelsIn(right, kPanelCity), light_pixels::uiLightPixelsIn(first, kPanelCity));
    EXPECT_GT(light_pixels::uiDifferingLightPixelsIn(first, right, PointerBox(kEastPoint), kPointerInk), kPointerPixels)
        << "the pointer did not come to the city the map focused";
    EXPECT_GT(light_pixels::uiLightPixelsIn(right, PointerBox(kEastPoint), kPointerInk),
              light_pixels::uiLightPixelsIn(first, PointerBox(kEastPoint), kPointerInk))
        << "the pointer is not drawn on the focused city";
    // A on the city the sortie cannot attack: the map stays open on it, the pointer where it was.
    EXPECT_EQ(light_pixels::uiLightPixelsIn(refused, kPanelCity), light_pixels::uiLightPixelsIn(right, kPanelCity));
    EXPECT_EQ(light_pixels::uiDifferingLightPixelsIn(right, refused, PointerBox(kEastPoint), kPointerInk), 0u);
    // LEFT: back on the seat city, the pointer gone from the east.
    EXPECT_EQ(light_pixels::uiLightPixelsIn(back, kPanelCity), light_pixels::uiLightPixelsIn(first, kPanelCity));
    EXPECT_EQ(light_pixels::uiDifferingLightPixelsIn(first, back, PointerBox(kEastPoint), kPointerInk), 0u)
        << "the pointer stayed on the city the focus left";
    EXPECT_GT(light_pixels::uiDifferingLightPixelsIn(right, back, PointerBox(kSeatPoint), kPointerInk), kPointerPixels)
        << "the pointer did not come back to the seat city";
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR, {"sortie_focus_right"}, program_run::EShotSize::Whole);
#endif
}

}  // namespace sortie_target_focus_program_gl_test
