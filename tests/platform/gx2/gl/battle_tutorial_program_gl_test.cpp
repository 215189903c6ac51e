// The defence tutorial as the program shows it on the gl backend: run shown with the defending
// player's script at its screens (tests/battle/scripts/tutorial_defence_pages.txt) on the player's
// content, as the player's force reaches it from its command screen. The war council opens with the
// tutorial's pages, each waiting for the player: the first, the adviser addressing the player's ruler
// over the council; after the council and the deployment's pages, the deployment with the rows of the
// player's units, each named by its officer. Both at half size against
// tests/battle/scene/golden/tutorial_council_page.png and tutorial_deployment_rows.png. The run, left
// by the frame limit, ends with status 0 and nothing on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace battle_tutorial_program_gl_test {

// Past the deployment's dump (some 1,250 frames in: the logos, the title and the new game's set-up
// take some 750).
constexpr int32_t kFrameLimit = 1400;

TEST(BattleTutorialProgramGl, ThePagesWaitForThePlayerAndTheDeploymentNamesHisUnits)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("tutorial_page");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --new=0 --seed=1" + program_run::strOption("--exit-after-frames", kFrameLimit) +
                      " --battle=tutorial:2 --battle-shown --battle-player=1" +
                      program_run::strOption("--battle-input", QUOR_BATTLE_GOLDEN_DIR, "/../../scripts/tutorial_defence_pages.txt") +
                      program_run::strOption("--battle-log", work.strFile("battle.txt")),
        .strErrorLog = "err.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strErrors();
    EXPECT_EQ(work.strErrors(), "");
    program_run::ExpectShotsMatch(work, QUOR_BATTLE_GOLDEN_DIR,
                                  {{"council_page", "tutorial_council_page"}, {"deployment_rows", "tutorial_deployment_rows"}},
                                  program_run::EShotSize::Half, "never came: a page did not wait, or waited for nobody");
#endif
}

}  // namespace battle_tutorial_program_gl_test
