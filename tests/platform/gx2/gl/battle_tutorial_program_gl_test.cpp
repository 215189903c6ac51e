// The battle tutorial's first page as the program shows it on the gl backend: the basic tutorial run
// shown with the player's script at its screens (tests/battle/scripts/tutorial_first_page.txt) on the
// player's content, as the player's force reaches it from its command screen. The war council opens
// with the tutorial's pages, each waiting for the player: the first, the adviser addressing the
// player's ruler over the council, at half size against
// tests/battle/scene/golden/tutorial_council_page.png. The run, left by the frame limit while the
// page waits, ends with status 0 and nothing on standard error.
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

// Past the page's dump (some 850 frames in, after the logos, the title and the new game's set-up).
constexpr int32_t kFrameLimit = 1100;

TEST(BattleTutorialProgramGl, TheFirstPageWaitsForThePlayerOverTheCouncil)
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
                                std::to_string(kFrameLimit) + " --battle=tutorial:0 --battle-shown '--battle-input=" +
                                QUOR_BATTLE_GOLDEN_DIR + "/../../scripts/tutorial_first_page.txt' '--battle-log=" +
                                (work / "battle.txt").string() + "' > '" + (work / "out.log").string() + "' 2> '" +
                                (work / "err.log").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << fstest::ReadHostFile(work / "err.log");
    EXPECT_EQ(fstest::ReadHostFile(work / "err.log"), "");

    plat::SGx2Frame page;
    ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / "page_first.png").string(), &page))
        << "the first page never waited for the player";
    ASSERT_EQ(page.uiWidth, 1280u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "tutorial_council_page", picture_golden::HalfSize(page)));
    fs::remove_all(work, ignored);
#endif
}

}  // namespace battle_tutorial_program_gl_test
