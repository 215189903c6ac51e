// The item pane as a player opens it in the program, on the player's content: from the first month's
// map the information window's items list and the pane of its first item
// (tests/startup/scripts/item_pane_from_information.txt). The page beside the list shows the item's
// rows lettered, its picture, its description and its owner's face over his name (where it had shown
// the bare ground: the page lay under its window's ground), and the frame is held against a picture
// of the player's set (tests/platform/gx2/gl/golden/item_pane_program_player.png, at half size).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace item_pane_program_gl_test {

// A box of the page and the light pixels it holds at least.
struct SDrawn {
    const char* pszWhat;
    CREGION rcBox;
    uint32_t uiLight;
};

TEST(ItemPaneProgramGl, ThePageShowsTheItemBesideTheList)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("item_pane");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" + program_run::strOption("--input", QUOR_STARTUP_GOLDEN_DIR,
                                                           "/../scripts/item_pane_from_information.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText("run.log");
    const plat::SGx2Frame pane = work.Shot("item_pane");
    ASSERT_EQ(pane.uiWidth, 1280u);
    // The inner view's page at (128, 172) of the screen: the rows by their places in the pane, inside
    // their plates' rims; the letters of the plates are beige, those of the description white.
    constexpr light_pixels::SLightInk kInk{.eTest = light_pixels::ELightTest::BRIGHTEST_REACHES, .byFloor = 200};
    const SDrawn kDrawn[] = {
        {"the name and reading row", CREGION(366, 187, 268, 24), 80},
        {"the kind, effect, skill and value rows", CREGION(644, 257, 268, 96), 500},
        {"the owner's face and name", CREGION(1011, 259, 84, 110), 1500},
        {"the description", CREGION(678, 391, 400, 44), 200},
    };
    for (const SDrawn& drawn : kDrawn) {
        EXPECT_GT(light_pixels::uiLightPixelsIn(pane, drawn.rcBox, kInk), drawn.uiLight) << drawn.pszWhat;
    }
    // The item's picture: its still in colours the dark ground has none of.
    const auto coloured = [](const uint8_t* p) {
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60 || p[0] + p[1] + p[2] > 450;
    };
    EXPECT_GT(light_pixels::uiPixelsPassingIn(pane, CREGION(377, 223, 246, 246), coloured), 20000u)
        << "the item's picture";
    program_run::ExpectShotsMatch(work, QUOR_GOLDEN_DIR, {program_run::SShot{"item_pane", "item_pane_program_player"}},
                                  program_run::EShotSize::Half);
#endif
}

}  // namespace item_pane_program_gl_test
