// A new game made in the program from the main menu, played by tests/startup/scripts/new_game.txt on
// the gl backend (title, New game, the second scenario in date order, a sovereign picked on the map by
// stick and A, the difficulty one step on, the confirmation accepted): two presented frames of the
// chain against their goldens, the sovereign selection with the pointer on the picked force's city and
// its figures (tests/startup/golden/new_game_program_sovereign.png), and the confirmation naming the
// scenario, the player's force and the changed difficulty (new_game_program_confirm.png).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/gx2/gl/picture_golden.h"

namespace new_game_program_gl_test {

namespace fs = std::filesystem;

// The frames kept: the sovereign selection after the stick's move, and the confirmation faded in.
constexpr int32_t kSovereignFrame = 600;
constexpr int32_t kConfirmFrame = 820;

TEST(NewGameProgramGl, TheSovereignOnTheMapAndTheConfirmationOfTheChosenGame)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    const fs::path work = fs::temp_directory_path() / ("quor_new_game_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "save"));
    ASSERT_TRUE(fs::create_directories(work / "dump"));
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='") + (work / "dump").string() +
                                "' QUOR_GPU_DUMP_FRAMES=" + std::to_string(kSovereignFrame) + "," +
                                std::to_string(kConfirmFrame) + " '" + QUOR_PROGRAM +
                                "' --headless --clock=stepped --gpu=gl --exit-after-frames=" +
                                std::to_string(kConfirmFrame + 1) + " '--input=" + QUOR_STARTUP_GOLDEN_DIR +
                                "/../scripts/new_game.txt' '--content=" + QUOR_CONTENT_DIR + "' '--save=" +
                                (work / "save").string() + "' > '" + (work / "run.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const struct {
        int32_t nFrame;
        const char* pszGolden;
    } kFrames[] = {{kSovereignFrame, "new_game_program_sovereign"}, {kConfirmFrame, "new_game_program_confirm"}};
    for (const auto& f : kFrames) {
        char file[32];
        std::snprintf(file, sizeof(file), "tv_%06d.png", f.nFrame);
        plat::SGx2Frame frame = {};
        ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / file).string(), &frame)) << file;
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, f.pszGolden, frame)) << f.pszGolden;
    }
    fs::remove_all(work, ignored);
#endif
}

}  // namespace new_game_program_gl_test
