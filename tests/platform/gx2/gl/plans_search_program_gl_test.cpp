// The Search command as a player meets it in the program, on the player's content: a new game's
// strategy screen, a plan set to work from the Plans menu, then Search opened from the same menu,
// played by tests/shell/scripts/plans_search.txt. The run ends by itself with status 0. Each of the
// three offers' cards shows its officer's face above its panel (the faces were drawn with no alpha,
// leaving the cards' dark grounds); the offers are not all of one kind; and the frame is compared
// with tests/shell/golden/search_cards_player.png.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace plans_search_program_gl_test {

TEST(PlansSearchProgramGl, EachOffersCardShowsItsOfficersFace)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("plans_search");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/plans_search.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    const plat::SGx2Frame frame = work.Shot("search_cards_player");
    ASSERT_EQ(frame.uiWidth, 1280u);
    ASSERT_EQ(frame.uiHeight, 720u);
    // The dialog (1,024 wide) stands centred, its cards 62 below its top at 121: the face fills a card
    // inset by 3, its upper half above the panel. The card flattens the large face onto black (its
    // ground is see-through), so the painted head lights an eighth of that half and more; the card's
    // ground alone is near black.
    const auto lit = [](const uint8_t* p) { return p[0] + p[1] + p[2] > 150; };
    for (const int32_t x : {107, 387, 677}) {
        SCOPED_TRACE(x);
        const CREGION face(128 + x + 3, 121 + 62 + 3, 234, 150);
        EXPECT_GT(light_pixels::uiPixelsPassingIn(frame, face, lit), 234u * 150u / 8u) << "the card shows a face";
    }
    // The talent-seeking plan's own offer (to find an undiscovered officer in a held city) shows the
    // plan's skill on a green badge under the officer's name, 96 right of the card's left and 185
    // below its top; an ordinary offer (the plan run longer) shows none there. Exactly one card is the
    // plan's own offer, so the three are not all of one kind.
    const auto green = [](const uint8_t* p) { return p[1] > p[0] + 20 && p[1] > p[2] + 20; };
    uint32_t badged = 0;
    for (const int32_t x : {107, 387, 677}) {
        const CREGION badge(128 + x + 96, 121 + 62 + 185, 48, 28);
        badged += light_pixels::uiPixelsPassingIn(frame, badge, green) > 48u * 28u / 4u ? 1u : 0u;
    }
    EXPECT_EQ(badged, 1u) << "cards offering the plan's own search";
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR, {"search_cards_player"}, program_run::EShotSize::Whole);
#endif
}

}  // namespace plans_search_program_gl_test
