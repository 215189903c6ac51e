// The city view as a player meets it in the program, on the player's content: a new game's seat city
// opened from the strategy screen, its house selection for building and the construction window,
// played by tests/shell/scripts/city_view_build.txt (seed 2, as the playthrough's new game). The run
// ends by itself with status 0; its three dumped frames are compared with
// tests/shell/golden/city_view_player.png (the town with a marker pin over every house: its plate,
// design name and level, the worker's face in its medallion), house_select_player.png (the window's
// title and header plates, its value panel and each house's card: its building, level and worker) and construction_window_player.png (the eight
// facility kinds' design cards, each its building, beside the value panel).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"

namespace city_view_program_gl_test {

namespace fs = std::filesystem;

constexpr const char* kDumps[] = {"city_view_player", "house_select_player", "construction_window_player"};

TEST(CityViewProgramGl, TheTownsPinsAndTheConstructionWindowAsThePlayerSeesThem)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const fs::path work = fs::temp_directory_path() / ("quor_city_view_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "save"));
    ASSERT_TRUE(fs::create_directories(work / "dump"));
    const std::string script = std::string(QUOR_SHELL_GOLDEN_DIR) + "/../scripts/city_view_build.txt";
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='") + (work / "dump").string() +
                                "' QUOR_GPU_DUMP_FRAMES=none '" + QUOR_PROGRAM +
                                "' --headless --clock=stepped --gpu=gl --seed=2 '--input=" + script + "' '--content=" +
                                QUOR_PLAYER_CONTENT_DIR + "' '--save=" + (work / "save").string() + "' > '" +
                                (work / "run.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* name : kDumps) {
        SCOPED_TRACE(name);
        plat::SGx2Frame frame = {};
        ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / (std::string(name) + ".png")).string(), &frame))
            << name << " was not dumped";
        ASSERT_EQ(frame.uiWidth, 1280u);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_SHELL_GOLDEN_DIR, name, frame));
    }
    fs::remove_all(work, ignored);
#endif
}

}  // namespace city_view_program_gl_test
