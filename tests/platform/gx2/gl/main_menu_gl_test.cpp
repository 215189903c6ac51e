// The main menu and the new game as the program shows them on the gl backend: the program run headless
// on the stepped clock with frame dumps, played by input scripts. The room walk
// (tests/startup/scripts/room_walk.txt: the title pressed, the cursor on New game, then on to Options,
// then Quit and yes) ends with status 0; its frames after the menu's fade-in with the New game button
// focused, and with the Options button focused, at half size, against the goldens
// tests/startup/golden/main_menu.png and main_menu_options.png. The sample content holds the menu's
// plates, its focus and cloud effects and the campaign room's frame; the start-up pictures of the
// rooms, gates and clouds are not in it. The new game (new_game.txt: New game, the second scenario in
// date order, a sovereign picked on the map by stick and A, the difficulty one step on, the
// confirmation accepted): the sovereign selection's map with the pointer on a city and that city's
// force shown beside it (new_game_program_sovereign.png), and the confirmation naming the scenario, the
// player's force and the changed difficulty (new_game_program_confirm.png). The force's areas pulse on
// the program's stepped clock, so the sovereign frame shows the same phase of the pulse in every run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/gx2/gl/picture_golden.h"

namespace main_menu_gl_test {

#ifdef QUOR_PROGRAM

namespace fs = std::filesystem;

// The presented frames the goldens hold: the New game button focused for 56 frames, the Options
// button focused for 53 (the script's timing, counted from the first frame; the title listens from the
// 44th).
constexpr int32_t kNewGameFrame = 223;
constexpr int32_t kOptionsFrame = 328;

// The program played by the start-up script named, with the frames listed dumped under work/dump (every
// frame when none is listed); further options after the script's. Its exit status.
int32_t RunScript(const fs::path& work, const std::string& script, const std::string& frames, const std::string& extra)
{
    std::error_code ignored;
    fs::remove_all(work, ignored);
    if (!fs::create_directories(work / "dump") || !fs::create_directories(work / "save")) {
        return -1;
    }
    const std::string path = std::string(QUOR_STARTUP_GOLDEN_DIR) + "/../scripts/" + script;
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='" + (work / "dump").string() + "'" +
                                (frames.empty() ? std::string() : " QUOR_GPU_DUMP_FRAMES=" + frames) + " '" +
                                QUOR_PROGRAM + "' --headless --clock=stepped --gpu=gl '--input=" + path +
                                "' '--content=" + QUOR_CONTENT_DIR + "' '--save=" + (work / "save").string() + "'" +
                                extra + " > '" + (work / "log.txt").string() + "' 2>&1";
    return std::system(command.c_str());
}

// The presented frames named against their goldens, at half size or at full size.
struct SShot {
    int32_t nFrame;
    const char* pszGolden;
};
void ExpectShots(const fs::path& work, const std::vector<SShot>& shots, bool half)
{
    for (const SShot& shot : shots) {
        SCOPED_TRACE(shot.pszGolden);
        char file[32];
        std::snprintf(file, sizeof(file), "tv_%06d.png", shot.nFrame);
        plat::SGx2Frame frame = {};
        ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / file).string(), &frame)) << file;
        ASSERT_EQ(frame.uiWidth, 1280u);
        ASSERT_EQ(frame.uiHeight, 720u);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, shot.pszGolden,
                                                  half ? picture_golden::HalfSize(frame) : frame));
    }
}

TEST(MainMenuGl, TheRoomWalkShowsTheMenuWithNewGameAndOptionsFocused)
{
    const fs::path work = fs::temp_directory_path() / ("quor_main_menu_" + std::to_string(::getpid()));
    ASSERT_EQ(RunScript(work, "room_walk.txt", "", ""), 0);
    ExpectShots(work, {{kNewGameFrame, "main_menu"}, {kOptionsFrame, "main_menu_options"}}, true);
    std::error_code ignored;
    fs::remove_all(work, ignored);
}

// The frame of the sovereign selection with the pointer on a city, its force's areas pulsing, and of
// the new game's confirmation, faded in.
constexpr int32_t kSovereignFrame = 580;
constexpr int32_t kConfirmFrame = 820;

TEST(MainMenuGl, TheNewGameShowsTheConfirmationOfTheChosenGame)
{
    const fs::path work = fs::temp_directory_path() / ("quor_new_game_" + std::to_string(::getpid()));
    ASSERT_EQ(RunScript(work, "new_game.txt", std::to_string(kSovereignFrame) + "," + std::to_string(kConfirmFrame),
                        " --exit-after-frames=" + std::to_string(kConfirmFrame + 1)),
              0);
    // At full size, where the confirmation's lines and the force's figures stay legible.
    ExpectShots(work, {{kSovereignFrame, "new_game_program_sovereign"}, {kConfirmFrame, "new_game_program_confirm"}},
                false);
    std::error_code ignored;
    fs::remove_all(work, ignored);
}

#endif

}  // namespace main_menu_gl_test
