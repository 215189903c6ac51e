// The battle's settings as the program shows them on the gl backend: the sample's first battle run
// shown on the player's content with the script tests/battle/scripts/function_menu_settings.txt,
// which opens the settings from the battle's function menu, and turns their page with R. Both frames
// at half size against tests/battle/scene/golden/battle_settings_first.png and
// battle_settings_next.png: the page tabs over the panel, the rows of the page the tab names. The
// run, ended by its tick limit, ends with status 0 and nothing on standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/fs/core_fs_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"

namespace battle_settings_program_gl_test {

namespace fs = std::filesystem;

// Past the settings' frames (the battle stands still while the function menu is open), so that the
// run ends soon after the script.
constexpr int32_t kTickLimit = 480;

TEST(BattleSettingsProgramGl, TheFunctionMenusSettingsShowTheirTabsOverTheirPanelAndTurnTheirPages)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const fs::path work = fs::temp_directory_path() / ("quor_battle_settings_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "dump"));
    ASSERT_TRUE(fs::create_directories(work / "save"));
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='") + (work / "dump").string() +
                                "' QUOR_GPU_DUMP_FRAMES=none '" + QUOR_PROGRAM +
                                "' --headless --clock=stepped --gpu=gl '--content=" + QUOR_PLAYER_CONTENT_DIR +
                                "' '--save=" + (work / "save").string() + "' --new=0 --seed=1 --battle=first --battle-shown" +
                                " --battle-ticks=" + std::to_string(kTickLimit) + " '--battle-input=" +
                                QUOR_BATTLE_GOLDEN_DIR + "/../../scripts/function_menu_settings.txt' '--battle-log=" +
                                (work / "battle.txt").string() + "' > '" + (work / "out.log").string() + "' 2> '" +
                                (work / "err.log").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << fstest::ReadHostFile(work / "err.log");
    EXPECT_EQ(fstest::ReadHostFile(work / "err.log"), "");

    const struct {
        const char* pszDump;
        const char* pszGolden;
    } shots[] = {{"settings_first", "battle_settings_first"}, {"settings_next", "battle_settings_next"}};
    for (const auto& shot : shots) {
        plat::SGx2Frame picture;
        ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / (std::string(shot.pszDump) + ".png")).string(), &picture))
            << shot.pszDump << " never came: the menu or its settings did not open";
        ASSERT_EQ(picture.uiWidth, 1280u);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, shot.pszGolden, picture_golden::HalfSize(picture)));
    }
    fs::remove_all(work, ignored);
#endif
}

}  // namespace battle_settings_program_gl_test
