// The month after a battle of the player's, as a player meets it in the program on the player's content,
// played by tests/modes/promotion/scripts/battle_month_training.txt: the sortie of
// tests/battle/scripts/sortie_to_result.txt and its battle (the duel its tactic brings played) fought to
// the end (on the null backend), the result confirmed; the next month's promotion (house, candidate,
// edit page) and the training choice that follows it ("Choose a training"), its first card taken; the
// month after that, the first training's result sheet and the second training's choice. The run ends by
// itself once its script is played, with status 0 and nothing on standard error. Its chronicle holds the
// battle, then the promotion, then the training carried out. The three screens are held against
// tests/modes/promotion/golden/*_after_battle_program_player.png. Over the second choice ZL opens the
// city information window and B closes it: the choice's darkening stays as it was around both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace battle_month_training_program_gl_test {

// The pixels of two frames of a size that differ by more than 2 in a colour, outside a rectangle (x,
// y, width, height); -1 for frames not dumped alike.
int64_t nDifferingOutside(const plat::SGx2Frame& one, const plat::SGx2Frame& two, const CREGION& skip)
{
    const size_t bytes = size_t{one.uiWidth} * one.uiHeight * 4;
    if (one.uiWidth != two.uiWidth || one.uiHeight != two.uiHeight || one.Pixels.size() < bytes || two.Pixels.size() < bytes) {
        return -1;
    }
    int64_t differing = 0;
    for (uint32_t y = 0; y < one.uiHeight; ++y) {
        for (uint32_t x = 0; x < one.uiWidth; ++x) {
            const auto inside = [&](int32_t v, int32_t from, int32_t size) { return v >= from && v < from + size; };
            if (inside(static_cast<int32_t>(x), skip.x, skip.width) && inside(static_cast<int32_t>(y), skip.y, skip.height)) {
                continue;
            }
            const size_t at = (size_t{y} * one.uiWidth + x) * 4;
            for (size_t c = 0; c < 3; ++c) {
                if (std::abs(one.Pixels[at + c] - two.Pixels[at + c]) > 2) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing;
}

// The seed the sortie's walk was written against (its months' events, the battle's line-up).
constexpr const char* kSeed = " --seed=2";

TEST(BattleMonthTrainingProgramGl, TheMonthAfterTheSortiesBattleOffersTheTrainingsAndCarriesOutTheFirst)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("battle_month_training");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_PROMOTION_GOLDEN_DIR, "/../scripts/battle_month_training.txt") +
                      kSeed + program_run::strOption("--chronicle", work.strFile("chronicle.txt")),
        .strLog = "run.log",
        .strErrorLog = "err.log"};
    ASSERT_EQ(work.nRun(run), 0);
    EXPECT_EQ(work.strErrors(), "");
    // The battle first, the promotion in the month after it, the first training carried out a month on.
    const std::string chronicle = work.strLogText("chronicle.txt");
    const size_t battle = program_run::uiLineWith(chronicle, "battle at city 35");
    ASSERT_NE(battle, std::string::npos) << chronicle;
    const size_t promotion = program_run::uiLineWith(chronicle, "promotion officer=", battle);
    ASSERT_NE(promotion, std::string::npos) << "no promotion after the battle";
    EXPECT_NE(program_run::uiLineWith(chronicle, "message 11139:", battle), std::string::npos) << "no training announced after the battle";
    EXPECT_NE(program_run::uiLineWith(chronicle, "batteki training 0 ", promotion), std::string::npos)
        << "the training chosen after the battle was not carried out";
    program_run::ExpectShotsMatch(work, QUOR_PROMOTION_GOLDEN_DIR,
                                  {{"training_after_battle", "training_after_battle_program_player"},
                                   {"training_result_after_battle", "training_result_after_battle_program_player"},
                                   {"second_training_after_battle", "second_training_after_battle_program_player"}},
                                  program_run::EShotSize::Half);
    // ZL over the second choice opens the city information window over it; B closes it, and the choice
    // stands as before, its narration, key guide and focus given back: every pixel as it was but the
    // focused card's frame, whose pulse runs on.
    const plat::SGx2Frame before = work.Shot("second_training_after_battle");
    const plat::SGx2Frame window = work.Shot("information_over_training");
    const plat::SGx2Frame after = work.Shot("training_after_information");
    const CREGION firstCard(212, 180, 248, 164);
    EXPECT_GT(nDifferingOutside(before, window, firstCard), 100000) << "no window over the choice";
    EXPECT_EQ(nDifferingOutside(before, after, firstCard), 0) << "the choice is not as it was before the window";
#endif
}

}  // namespace battle_month_training_program_gl_test
