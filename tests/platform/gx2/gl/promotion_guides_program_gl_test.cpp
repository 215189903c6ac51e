// The promotion's dialogs as a player meets them in the program, on the player's content, played by
// tests/modes/promotion/scripts/promotion_guides.txt: a new game, two turns, then the adviser's
// proposal (answered by the run's reader), the house choice, the candidate choice, the new officer's
// editor and the first training's cards. Each dialog shows its own key guide in the narration bar at
// the foot of the screen, and the training cards' guide names the keys they answer beside A and ZL:
// Y (the officer's sheet) and - (the help), four entries where it showed two. The house choice and the
// training cards are compared with tests/modes/promotion/golden/promotion_houses_player.png and
// promotion_training_cards_player.png.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace promotion_guides_program_gl_test {

// The seed of the walk promotion_year.txt was written against (its months' events and the candidates).
constexpr const char* kSeed = " --seed=1500587244";

// The bar's key guide on the 1280 x 720 screen: its letters stand right-aligned in the 20 rows from
// y 674 and end at x 1180.
constexpr int32_t kGuideTop = 674;
constexpr int32_t kGuideRows = 20;
constexpr int32_t kGuideRight = 1180;
constexpr light_pixels::SLightInk kGuideInk{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 150};

// The leftmost column of the guide's letters, right of the narration (from x 500); kGuideRight when
// the strip holds none.
int32_t nGuideLeft(const plat::SGx2Frame& frame)
{
    for (int32_t x = 500; x < kGuideRight; ++x) {
        if (light_pixels::uiLightPixelsIn(frame, CREGION(x, kGuideTop, 1, kGuideRows), kGuideInk) > 0) {
            return x;
        }
    }
    return kGuideRight;
}

TEST(PromotionGuidesProgramGl, EachPromotionDialogShowsTheKeysItAnswers)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("promotion_guides");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_PROMOTION_GOLDEN_DIR, "/../scripts/promotion_guides.txt") +
                      kSeed,
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    // Each dialog's guide and how far left it reaches at least: the house and candidate choices'
    // five entries (A, X, B, ZL, -; from x 709), the editor's three (A, X, -), the cards' four (A, Y,
    // ZL, -; from x 779). Without their last entries they began some 80 and 190 pixels further right.
    const struct {
        const char* pszShot;
        int32_t nLeftAtMost;
    } dialogs[] = {{"promotion_houses", 740},
                   {"promotion_candidates", 740},
                   {"promotion_new_officer", 960},
                   {"promotion_training_cards", 820}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.pszShot);
        const plat::SGx2Frame frame = work.Shot(d.pszShot);
        ASSERT_EQ(frame.uiWidth, 1280u);
        ASSERT_EQ(frame.uiHeight, 720u);
        EXPECT_LE(nGuideLeft(frame), d.nLeftAtMost) << "the guide names every key the dialog answers";
        // The guide is lettered up to the bar's right end.
        EXPECT_GT(light_pixels::uiLightPixelsIn(frame, CREGION(kGuideRight - 60, kGuideTop, 60, kGuideRows), kGuideInk),
                  30u);
    }
    program_run::ExpectShotsMatch(work, QUOR_PROMOTION_GOLDEN_DIR,
                                  {{"promotion_houses", "promotion_houses_player"},
                                   {"promotion_training_cards", "promotion_training_cards_player"}},
                                  program_run::EShotSize::Whole);
#endif
}

}  // namespace promotion_guides_program_gl_test
