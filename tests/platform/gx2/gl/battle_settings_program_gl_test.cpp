// The battle's settings as the program shows them on the gl backend: the sample's first battle run
// shown on the player's content with the script tests/battle/scripts/function_menu_settings.txt,
// which opens the settings from the battle's function menu, and turns their page with R. Both frames
// at half size against tests/battle/scene/golden/battle_settings_first.png and
// battle_settings_next.png: the page tabs over the panel, the rows of the page the tab names. The
// run, ended by its tick limit, ends with status 0 and nothing on standard error.
#include <gtest/gtest.h>

#include <string>

#include "support/long_program_run.h"
#include "support/program_run.h"

namespace battle_settings_program_gl_test {

// Past the settings' frames (the battle stands still while the function menu is open), so that the
// run ends soon after the script.
constexpr int32_t kTickLimit = 480;

TEST(BattleSettingsProgramGl, TheFunctionMenusSettingsShowTheirTabsOverTheirPanelAndTurnTheirPages)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("battle_settings");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --new=0 --seed=1 --battle=first --battle-shown" +
                      program_run::strOption("--battle-ticks", kTickLimit) +
                      program_run::strOption("--battle-input", QUOR_BATTLE_GOLDEN_DIR, "/../../scripts/function_menu_settings.txt") +
                      program_run::strOption("--battle-log", work.strFile("battle.txt")),
        .strErrorLog = "err.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strErrors();
    EXPECT_EQ(work.strErrors(), "");
    program_run::ExpectShotsMatch(work, QUOR_BATTLE_GOLDEN_DIR,
                                  {{"settings_first", "battle_settings_first"}, {"settings_next", "battle_settings_next"}},
                                  program_run::EShotSize::Half, "never came: the menu or its settings did not open");
#endif
}

}  // namespace battle_settings_program_gl_test
