// The main menu as the program shows it on the gl backend: the program run headless on the stepped
// clock with frame dumps, played by the room-walk input script (tests/startup/scripts/room_walk.txt:
// the title pressed, the cursor on New game, then on to Options, then Quit and yes). It ends with
// status 0; its frames after the menu's fade-in with the New game button focused, and with the
// Options button focused, at half size, against the goldens tests/startup/golden/main_menu.png and
// main_menu_options.png. The sample content holds the menu's plates, its focus and cloud effects and
// the campaign room's frame; the start-up pictures of the rooms, gates and clouds are not in it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/gx2/gl/picture_golden.h"

namespace main_menu_gl_test {

namespace fs = std::filesystem;

// The presented frames the goldens hold: the New game button focused for 56 frames, the Options
// button focused for 53 (the script's timing, counted from the first frame; the title listens from the
// 44th).
constexpr int32_t kNewGameFrame = 223;
constexpr int32_t kOptionsFrame = 328;

TEST(MainMenuGl, TheRoomWalkShowsTheMenuWithNewGameAndOptionsFocused)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    const fs::path work = fs::temp_directory_path() / ("quor_main_menu_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "dump"));
    ASSERT_TRUE(fs::create_directories(work / "save"));
    const std::string script = std::string(QUOR_STARTUP_GOLDEN_DIR) + "/../scripts/room_walk.txt";
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='" + (work / "dump").string() + "' '" +
                                QUOR_PROGRAM + "' --headless --clock=stepped --gpu=gl '--input=" + script +
                                "' '--content=" + QUOR_CONTENT_DIR + "' '--save=" + (work / "save").string() +
                                "' > '" + (work / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const struct {
        int32_t nFrame;
        const char* pszGolden;
    } shots[] = {{kNewGameFrame, "main_menu"}, {kOptionsFrame, "main_menu_options"}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.pszGolden);
        char file[32];
        std::snprintf(file, sizeof(file), "tv_%06d.png", shot.nFrame);
        plat::SGx2Frame frame = {};
        ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / file).string(), &frame)) << file;
        ASSERT_EQ(frame.uiWidth, 1280u);
        ASSERT_EQ(frame.uiHeight, 720u);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, shot.pszGolden, picture_golden::HalfSize(frame)));
    }
    fs::remove_all(work, ignored);
#endif
}

}  // namespace main_menu_gl_test
