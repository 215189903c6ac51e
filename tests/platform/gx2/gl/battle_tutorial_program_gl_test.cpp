// The defence tutorial as the program shows it on the gl backend: run shown with the defending
// player's script at its screens (tests/battle/scripts/tutorial_defence_pages.txt) on the player's
// content, as the player's force reaches it from its command screen. The war council opens with the
// tutorial's pages, each waiting for the player: the first, the adviser addressing the player's ruler
// over the council; after the council and the deployment's pages, the deployment with the rows of the
// player's units, each named by its officer. Both at half size against
// tests/battle/scene/golden/tutorial_council_page.png and tutorial_deployment_rows.png. The run, left
// by the frame limit, ends with status 0 and nothing on standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/fs/core_fs_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"

namespace battle_tutorial_program_gl_test {

namespace fs = std::filesystem;

// Past the deployment's dump (some 1,250 frames in: the logos, the title and the new game's set-up
// take some 750).
constexpr int32_t kFrameLimit = 1400;

TEST(BattleTutorialProgramGl, ThePagesWaitForThePlayerAndTheDeploymentNamesHisUnits)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const fs::path work = fs::temp_directory_path() / ("quor_tutorial_page_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "dump"));
    ASSERT_TRUE(fs::create_directories(work / "save"));
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='") + (work / "dump").string() +
                                "' QUOR_GPU_DUMP_FRAMES=none '" + QUOR_PROGRAM +
                                "' --headless --clock=stepped --gpu=gl '--content=" + QUOR_PLAYER_CONTENT_DIR +
                                "' '--save=" + (work / "save").string() + "' --new=0 --seed=1 --exit-after-frames=" +
                                std::to_string(kFrameLimit) + " --battle=tutorial:2 --battle-shown --battle-player=1 '--battle-input=" +
                                QUOR_BATTLE_GOLDEN_DIR + "/../../scripts/tutorial_defence_pages.txt' '--battle-log=" +
                                (work / "battle.txt").string() + "' > '" + (work / "out.log").string() + "' 2> '" +
                                (work / "err.log").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << fstest::ReadHostFile(work / "err.log");
    EXPECT_EQ(fstest::ReadHostFile(work / "err.log"), "");

    const struct {
        const char* pszDump;
        const char* pszGolden;
    } shots[] = {{"council_page", "tutorial_council_page"}, {"deployment_rows", "tutorial_deployment_rows"}};
    for (const auto& shot : shots) {
        plat::SGx2Frame picture;
        ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / (std::string(shot.pszDump) + ".png")).string(), &picture))
            << shot.pszDump << " never came: a page did not wait, or waited for nobody";
        ASSERT_EQ(picture.uiWidth, 1280u);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, shot.pszGolden, picture_golden::HalfSize(picture)));
    }
    fs::remove_all(work, ignored);
#endif
}

}  // namespace battle_tutorial_program_gl_test
