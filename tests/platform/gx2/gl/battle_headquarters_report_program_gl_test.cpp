// The messenger's reports from a headquarters under siege as the program shows them on the gl backend:
// the battle the battle set-up editor composes, shown on the player's content and played by the script
// tests/battle/scripts/headquarters_reports.txt (the player holding the castle with a reserve the
// attackers take long to wear down), fought with the attacker's strategy 7. When the attackers first
// strike his headquarters the messenger reports it, and when they have kept at it for long he reports
// that it cannot hold long; each banner rests at the banner's anchor beneath the overall-information
// window. The two frames at half size against
// tests/battle/scene/golden/battle_headquarters_attacked_player.png and
// battle_headquarters_long_attack_player.png. The run, ended by its tick limit, ends with
// status 0 and nothing on standard error.
#include <gtest/gtest.h>

#include <string>

#include "support/long_program_run.h"
#include "support/program_run.h"

namespace battle_headquarters_report_program_gl_test {

// Past the second report's frame (tick 1470), short of the headquarters' fall.
constexpr int32_t kTickLimit = 1490;

TEST(BattleHeadquartersReportProgramGl, BothReportsOfASiegedHeadquartersRestBeneathTheOverallInformationWindow)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("battle_headquarters_report");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --new=0 --seed=1 --battle=setup --battle-shown --battle-algo=7:-" +
                      program_run::strOption("--battle-ticks", kTickLimit) +
                      program_run::strOption("--battle-input", QUOR_BATTLE_GOLDEN_DIR, "/../../scripts/headquarters_reports.txt") +
                      program_run::strOption("--battle-log", work.strFile("battle.txt")),
        .strErrorLog = "err.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strErrors();
    EXPECT_EQ(work.strErrors(), "");
    program_run::ExpectShotsMatch(work, QUOR_BATTLE_GOLDEN_DIR,
                                  {{"headquarters_attacked", "battle_headquarters_attacked_player"},
                                   {"headquarters_long_attack", "battle_headquarters_long_attack_player"}},
                                  program_run::EShotSize::Half, "never came: the battle did not reach the frame");
#endif
}

}  // namespace battle_headquarters_report_program_gl_test
