// The promoted officer's expedition as a player meets it in the program, on the player's content,
// played by tests/modes/promotion/scripts/expedition_walk.txt: the year of promotion_year.txt from the
// title (a new game, the promotion, three trainings) to the expedition's destination dialog, its three
// events and its end, the troop-arm and tactic review (its troop-arm list opened and left) and the
// final sheet. The run ends by itself once the final sheet is closed, with nothing on standard error.
// Each destination button letters its province below the province's picture, on the button's paper:
// the picture ends above the caption's letters. The screens are held against
// tests/modes/promotion/golden/expedition_*_program_player.png.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace expedition_program_gl_test {

// The seed of the walk promotion_year.txt was written against (its months' events and the candidates).
constexpr const char* kSeed = " --seed=1500587244";

// The destination dialog's six buttons on the 1280 x 720 screen (the 1,024 x 484 dialog centred, the
// buttons at their places in it), and the two rows of a button between its picture's rim and its
// caption's letters (the caption from 141 of the button): the button's light paper there.
constexpr int32_t kButtonX[] = {114, 478, 842};
constexpr int32_t kButtonY[] = {134, 370};
constexpr int32_t kCaptionLeft = 12;
constexpr int32_t kCaptionWidth = 300;
constexpr int32_t kPaperTop = 140;
constexpr int32_t kPaperRows = 2;
constexpr light_pixels::SLightInk kPaper{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 180};

TEST(ExpeditionProgramGl, TheExpeditionsScreensReadFromTheDestinationToTheFinalSheet)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("expedition");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_PROMOTION_GOLDEN_DIR, "/../scripts/expedition_walk.txt") +
                      kSeed,
        .strLog = "run.log",
        .strErrorLog = "err.log"};
    ASSERT_EQ(work.nRun(run), 0);
    EXPECT_EQ(work.strErrors(), "");
    const plat::SGx2Frame destination = work.Shot("expedition_destination");
    ASSERT_EQ(destination.uiWidth, 1280u);
    ASSERT_EQ(destination.uiHeight, 720u);
    for (const int32_t y : kButtonY) {
        for (const int32_t x : kButtonX) {
            SCOPED_TRACE("button at " + std::to_string(x) + ", " + std::to_string(y));
            const CREGION paper(x + kCaptionLeft, y + kPaperTop, kCaptionWidth, kPaperRows);
            EXPECT_EQ(light_pixels::uiLightPixelsIn(destination, paper, kPaper),
                      static_cast<uint32_t>(kCaptionWidth * kPaperRows))
                << "the province's picture runs into its caption's letters";
        }
    }
    program_run::ExpectShotsMatch(work, QUOR_PROMOTION_GOLDEN_DIR,
                                  {{"expedition_destination", "expedition_destination_program_player"},
                                   {"expedition_event", "expedition_event_program_player"},
                                   {"expedition_review", "expedition_review_program_player"},
                                   {"expedition_arms", "expedition_arms_program_player"},
                                   {"expedition_final", "expedition_final_program_player"}},
                                  program_run::EShotSize::Whole);
#endif
}

}  // namespace expedition_program_gl_test
