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
// player's force and the changed difficulty (new_game_program_confirm.png). The force's areas pulse
// on the program's clock in a phase that differs from run to run: the map is blanked in the comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
// button focused for 53 (the script's timing, counted from the first frame; the title listens from
// some 470th, after the two logo movies).
constexpr int32_t kNewGameFrame = 649;
constexpr int32_t kOptionsFrame = 754;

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

// The presented frames named against their goldens, at half size or at full size, each looked for
// in its window of frames. A rectangle of the frame (x, y, width, height; none when empty) is blanked
// before the comparison.
struct SShot {
    int32_t nFrame;
    const char* pszGolden;
    std::array<uint32_t, 4> blank = {};
};
std::string strShotFrames(const std::vector<SShot>& shots)
{
    std::string frames;
    for (const SShot& shot : shots) {
        frames += (frames.empty() ? "" : ",") + picture_golden::strFrameList(shot.nFrame - picture_golden::kFrameWindow,
                                                                             shot.nFrame + picture_golden::kFrameWindow);
    }
    return frames;
}
void ExpectShots(const fs::path& work, const std::vector<SShot>& shots, bool half)
{
    for (const SShot& shot : shots) {
        SCOPED_TRACE(shot.pszGolden);
        std::vector<plat::SGx2Frame> window = picture_golden::ReadDumpedFrames(
            (work / "dump").string(), shot.nFrame - picture_golden::kFrameWindow, shot.nFrame + picture_golden::kFrameWindow);
        const plat::SGx2Frame& nominal = window[picture_golden::kFrameWindow];
        ASSERT_EQ(nominal.uiWidth, 1280u);
        ASSERT_EQ(nominal.uiHeight, 720u);
        const auto [x0, y0, w, h] = shot.blank;
        for (plat::SGx2Frame& frame : window) {
            for (uint32_t y = y0; y < y0 + h && y < frame.uiHeight; ++y) {
                for (uint32_t x = x0; x < x0 + w && x < frame.uiWidth; ++x) {
                    std::fill_n(frame.Pixels.begin() + (static_cast<size_t>(y) * frame.uiWidth + x) * 4, 3, uint8_t{0});
                }
            }
            if (half) {
                frame = picture_golden::HalfSize(frame);
            }
        }
        EXPECT_TRUE(picture_golden::AnyMatchesGolden(QUOR_STARTUP_GOLDEN_DIR, shot.pszGolden, window,
                                                     picture_golden::kFrameWindow));
    }
}

TEST(MainMenuGl, TheRoomWalkShowsTheMenuWithNewGameAndOptionsFocused)
{
    const fs::path work = fs::temp_directory_path() / ("quor_main_menu_" + std::to_string(::getpid()));
    const std::vector<SShot> shots = {{kNewGameFrame, "main_menu"}, {kOptionsFrame, "main_menu_options"}};
    ASSERT_EQ(RunScript(work, "room_walk.txt", strShotFrames(shots), ""), 0);
    ExpectShots(work, shots, true);
    std::error_code ignored;
    fs::remove_all(work, ignored);
}

// The frame of the sovereign selection with the pointer on a city, its force's areas pulsing, and of
// the new game's confirmation, faded in.
constexpr int32_t kSovereignFrame = 1006;
constexpr int32_t kConfirmFrame = 1246;

TEST(MainMenuGl, TheNewGameShowsTheConfirmationOfTheChosenGame)
{
    const fs::path work = fs::temp_directory_path() / ("quor_new_game_" + std::to_string(::getpid()));
    const std::vector<SShot> shots = {{kSovereignFrame, "new_game_program_sovereign"},
                                      {kConfirmFrame, "new_game_program_confirm"}};
    ASSERT_EQ(RunScript(work, "new_game.txt", strShotFrames(shots),
                        " --exit-after-frames=" + std::to_string(kConfirmFrame + picture_golden::kFrameWindow + 1)),
              0);
    // At full size, where the confirmation's lines and the force's figures stay legible.
    // The picked force's areas pulse in a phase that differs from run to run (the window system's
    // frame time follows the stepped clock, which the main thread's waits move by amounts that depend
    // on the other threads): the map is blanked, the panel with the force's figures and the help bar
    // around it are compared.
    ExpectShots(work,
                {{kSovereignFrame, "new_game_program_sovereign", {312, 166, 660, 430}},
                 {kConfirmFrame, "new_game_program_confirm"}},
                false);
    std::error_code ignored;
    fs::remove_all(work, ignored);
}

#endif

}  // namespace main_menu_gl_test
