// The month after a battle of the player's, as a player meets it in the program on the player's content,
// played by tests/modes/promotion/scripts/battle_month_training.txt: the sortie of
// tests/battle/scripts/sortie_to_result.txt and its battle fought to the end (on the null backend), the
// result confirmed; the next month's promotion (house, candidate, edit page) and the training choice
// that follows it ("Choose a training"), its first card taken; the month after that, the first
// training's result sheet and the second training's choice. The run ends by itself once its script is
// played, with status 0 and nothing on standard error. Its chronicle holds the battle, then the
// promotion, then the training carried out. The three screens are held against
// tests/modes/promotion/golden/*_after_battle_program_player.png.
#include <gtest/gtest.h>

#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace battle_month_training_program_gl_test {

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
#endif
}

}  // namespace battle_month_training_program_gl_test
