// The messenger's report as the program shows it on the gl backend: the sample's first battle shown on
// the player's content with the player commanding the defender, played by the script
// tests/battle/scripts/messenger_report.txt; a fort of his falls and the messenger's banner comes to
// rest beneath the overall-information window. The frame at half size against
// tests/battle/scene/golden/battle_messenger_report_player.png: the banner's face and text at the
// banner's anchor, clear of the window above (but for the rim the face overlaps), not at the screen's
// corner. The run, ended by its tick limit, ends with status 0 and nothing on standard error.
#include <gtest/gtest.h>

#include <string>

#include "support/long_program_run.h"
#include "support/program_run.h"

namespace battle_messenger_program_gl_test {

// Past the fort's fall (tick 325) and the frame the script names (near tick 340).
constexpr int32_t kTickLimit = 400;

TEST(BattleMessengerProgramGl, ALostFortsReportRestsBeneathTheOverallInformationWindow)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("battle_messenger");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --new=0 --seed=1 --battle=first --battle-shown --battle-player=1" +
                      program_run::strOption("--battle-ticks", kTickLimit) +
                      program_run::strOption("--battle-input", QUOR_BATTLE_GOLDEN_DIR, "/../../scripts/messenger_report.txt") +
                      program_run::strOption("--battle-log", work.strFile("battle.txt")),
        .strErrorLog = "err.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strErrors();
    EXPECT_EQ(work.strErrors(), "");
    program_run::ExpectShotsMatch(work, QUOR_BATTLE_GOLDEN_DIR, {{"messenger_report", "battle_messenger_report_player"}},
                                  program_run::EShotSize::Half, "never came: the battle did not reach the frame");
#endif
}

}  // namespace battle_messenger_program_gl_test
