// The collection's card pane as a player opens it in the program, on the player's content: one program
// over the game-server stand-in (tests/online/online_card_pane_screen.sh) opens the collection from the
// home's card bar, presses the first card the player owns and dumps the pane before closing it. The
// pane shows the card's picture, the tactic's name on its plate, the tactic's explanation and the
// biography lettered in their framed panels, the pane's title plate and the card list on the left; the
// frame is compared with tests/shell/golden/card_pane_program_player.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/online_screen_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace online_card_pane_program_gl_test {

TEST(OnlineCardPaneProgramGl, TheCollectionsFirstOwnedCardOpensItsPaneWithPictureTacticAndBiography)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_GAME_SERVER)
    GTEST_SKIP() << "this build has no program or game server to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("online_card_pane_screen");
    ASSERT_TRUE(work.bMade());
    ASSERT_NO_FATAL_FAILURE(online_screen_run::Run(work, "online_card_pane_screen.sh"));

    const plat::SGx2Frame pane = work.Shot("card_pane_program_player");
    ASSERT_EQ(pane.uiWidth, 1280u);
    EXPECT_TRUE(picture_golden::ShowsDrawing(pane)) << "the pane is drawn";
    const auto light = [](const uint8_t* p) { return p[0] + p[1] + p[2] > 400; };
    // The pane's texts, each in its place on the page: the tactic's name on its plate, the tactic's
    // explanation in the small panel, the biography in the large one, and the names in the list.
    struct SLettered {
        const char* pcWhat;
        CREGION rBox;
        uint32_t uiAtLeast;
    };
    const SLettered lettered[] = {
        {"the tactic plate", CREGION(582, 184, 128, 20), 40},
        {"the explanation panel", CREGION(582, 212, 488, 26), 400},
        {"the biography panel", CREGION(582, 292, 528, 120), 1500},
        {"the card list", CREGION(160, 184, 96, 250), 600},
    };
    for (const SLettered& l : lettered) {
        EXPECT_GT(light_pixels::uiPixelsPassingIn(pane, l.rBox, light), l.uiAtLeast) << l.pcWhat << " is lettered";
    }
    // The card's picture (256 x 360 left of the panels) is drawn in colours: the officer's face and its
    // ground, not the pane's navy field.
    const auto coloured = [](const uint8_t* p) {
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60;
    };
    EXPECT_GT(light_pixels::uiPixelsPassingIn(pane, CREGION(306, 182, 248, 352), coloured), 6000u)
        << "the card's picture is drawn";
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR, {"card_pane_program_player"},
                                  program_run::EShotSize::Whole);
#endif
}

}  // namespace online_card_pane_program_gl_test
