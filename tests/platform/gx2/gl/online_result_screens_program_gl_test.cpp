// The screens after an online battle as a player meets them in the program, on the player's content:
// two programs over the game-server stand-in fight one battle to its time limit
// (tests/online/online_result_screens.sh), and the first's run dumps the after-battle result, the
// brave change and the card acquisition as it reaches each. The result's side badges say "Draw", its
// side plates name the sides, its record cards show their pictures and its rows' texts stand on their
// plates; the brave change's title plate names the title, its rows show their plates whole and its
// slash keeps clear of the value before it; the card acquisition's three offers of the first tab are
// each titled with their item's name over their explanation (two stood empty: the sample's items had
// no names), and the narration bar gives the odds of the focused first draw. The frames are compared
// with tests/shell/golden/online_result_program_player.png, online_brave_program_player.png and
// online_get_card_program_player.png. A second pair, in which the other player gives the battle up,
// shows the winner's result and brave change (online_won_result_program_player.png,
// online_won_brave_program_player.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/online_screen_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace online_result_screens_program_gl_test {

// The light pixels of a box of a frame (red, green and blue adding up to more than 400): the white and
// gold lettering on the plates' dark fields.
uint32_t uiLight(const plat::SGx2Frame& frame, const CREGION& box)
{
    return light_pixels::uiPixelsPassingIn(frame, box, [](const uint8_t* p) { return p[0] + p[1] + p[2] > 400; });
}

TEST(OnlineResultScreensProgramGl, TheResultBraveChangeAndCardOffersReadAfterADraw)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_GAME_SERVER)
    GTEST_SKIP() << "this build has no program or game server to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("online_result_screens");
    ASSERT_TRUE(work.bMade());
    ASSERT_NO_FATAL_FAILURE(online_screen_run::Run(work, "online_result_screens.sh"));

    // The result: each side's badge (96 x 52 right of its plate) lettered.
    const plat::SGx2Frame result = work.Shot("online_result_program_player");
    ASSERT_EQ(result.uiWidth, 1280u);
    for (const CREGION& badge : {CREGION(248, 182, 84, 40), CREGION(1004, 182, 84, 40)}) {
        EXPECT_GT(uiLight(result, badge), 80u) << "a badge at " << badge.x << " is lettered";
    }
    // Each side's plate (68 x 36 left of its badge) names its side in light letters on a banner.
    const auto letter = [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 180; };
    for (const int32_t x : {174, 930}) {
        SCOPED_TRACE(x);
        EXPECT_GT(light_pixels::uiPixelsPassingIn(result, CREGION(x + 4, 188, 56, 28), letter), 20u)
            << "the side plate is lettered";
    }
    // Each side's record card (224 x 312 under its plate) shows its pictures, not its texts alone on
    // the panel: its ground, title ribbon and class frame are drawn in colours the dark blue panel
    // and the white lettering have none of.
    const auto coloured = [](const uint8_t* p) {
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80;
    };
    for (const int32_t x : {150, 906}) {
        SCOPED_TRACE(x);
        EXPECT_GT(light_pixels::uiPixelsPassingIn(result, CREGION(x, 232, 224, 312), coloured), 20000u)
            << "the record card's pictures are drawn";
    }
    // The brave change's two rows (36 high, style 0): each shows its caption's plate whole, its lower
    // rim mirroring its upper one.
    const plat::SGx2Frame brave = work.Shot("online_brave_program_player");
    ASSERT_EQ(brave.uiWidth, 1280u);
    for (const CREGION& row : {CREGION(502, 316, 276, 36), CREGION(525, 418, 230, 36)}) {
        SCOPED_TRACE(row.y);
        EXPECT_EQ(picture_golden::nFirstUnmirroredRow(brave, static_cast<uint32_t>(row.x + 5),
                                                      static_cast<uint32_t>(row.y), 36, 3),
                  -1);
    }
    // Its title plate (252 x 72 in the gauge's frame) names the player's title (at brave 0 the first),
    // where a bare plate stood.
    EXPECT_GT(uiLight(brave, CREGION(560, 215, 156, 50)), 40u) << "the title plate is lettered";
    // The card acquisition: the first tab's three offers, each title plate (216 x 36) and
    // explanation box lettered.
    const plat::SGx2Frame cards = work.Shot("online_get_card_program_player");
    ASSERT_EQ(cards.uiWidth, 1280u);
    for (const int32_t x : {250, 530, 810}) {
        SCOPED_TRACE(x);
        EXPECT_GT(uiLight(cards, CREGION(x + 6, 270, 200, 28)), 40u) << "the offer's title plate is lettered";
        EXPECT_GT(uiLight(cards, CREGION(x + 6, 464, 200, 72)), 150u) << "the offer's explanation is written";
    }
    // The band behind the offers is whole down to its lower rim (its ground had been cut 10 rows
    // above it): read between the first two offers, its 360 rows mirror at their ends.
    EXPECT_EQ(picture_golden::nFirstUnmirroredRow(cards, 500, 224, 360, 4), -1) << "the offers' band is whole";
    // The first offer, focused as the scene opens, is a card draw: the narration bar's left part gives
    // its odds (it stood empty while the sample's draws were no card draws to the scene).
    EXPECT_GT(uiLight(cards, CREGION(96, 672, 520, 24)), 400u) << "the narration bar gives the focused draw's odds";
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR,
                                  {"online_result_program_player", "online_brave_program_player",
                                   "online_get_card_program_player"},
                                  program_run::EShotSize::Whole);
#endif
}

// The same screens for the winner of a battle the other player gave up: the result's badges tell the
// win on the winner's side (left) and the loss on the other's, no longer one badge on both; the
// brave change has run into the next title's range, its plate naming that title.
TEST(OnlineResultScreensProgramGl, TheWinnersResultAndBraveChangeAfterTheOtherGaveUp)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_GAME_SERVER)
    GTEST_SKIP() << "this build has no program or game server to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("online_won_result_screens");
    ASSERT_TRUE(work.bMade());
    // The script's outcome word after its folder: the second player gives the battle up.
    ASSERT_NO_FATAL_FAILURE(online_screen_run::Run(work, "online_result_screens.sh", "won"));

    // The win badge is a red plate, the loss badge a grey one: red pixels (red over green and blue by
    // 60) fill much of the left badge and few of the right.
    const plat::SGx2Frame result = work.Shot("online_won_result_program_player");
    ASSERT_EQ(result.uiWidth, 1280u);
    const auto red = [](const uint8_t* p) { return p[0] > p[1] + 60 && p[0] > p[2] + 60; };
    const uint32_t won = light_pixels::uiPixelsPassingIn(result, CREGION(248, 182, 84, 40), red);
    const uint32_t lost = light_pixels::uiPixelsPassingIn(result, CREGION(1004, 182, 84, 40), red);
    EXPECT_GT(won, 1000u) << "the winner's badge is the red one";
    EXPECT_LT(lost, won / 10) << "the loser's badge is another";
    const plat::SGx2Frame brave = work.Shot("online_won_brave_program_player");
    ASSERT_EQ(brave.uiWidth, 1280u);
    EXPECT_GT(uiLight(brave, CREGION(560, 215, 156, 50)), 40u) << "the title plate is lettered";
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR,
                                  {"online_won_result_program_player", "online_won_brave_program_player"},
                                  program_run::EShotSize::Whole);
#endif
}

}  // namespace online_result_screens_program_gl_test
