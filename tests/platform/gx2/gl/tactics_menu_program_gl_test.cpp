// The tactic menu reached in the program from the start-up menus, played by the input script
// tests/edit/scripts/tactics_menu.txt (title, Edit, Tactics, the list shown, its first row chosen for
// the tactic editor, back, Quit, yes) on the gl backend: the run ends by itself with status 0 and
// nothing on standard error. Its frame of the tactic list, at half size, against
// tests/edit/golden/tactics_menu_program.png; the chosen row shows pushed, the list comes back as it
// was once the editor gives it back, and without an applied edit no tactic file is saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/fs/core_fs_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"

namespace tactics_menu_program_gl_test {

namespace fs = std::filesystem;

// The list shown and waiting; its first row pushed (the choice falls on frame 1184 or a frame or two
// later: the title listens after the two logo movies); the tactic editor open over it; the list given
// back by the editor once it is left.
constexpr int32_t kListFrame = 1126;
constexpr int32_t kPushedFrame = 1190;
constexpr int32_t kEditorFrame = 1326;
constexpr int32_t kBackFrame = 1426;

TEST(TacticsMenuProgramGl, TheListIsShownARowReachesTheEditorAndNothingIsSaved)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const fs::path work = fs::temp_directory_path() / ("quor_tactics_menu_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "dump"));
    ASSERT_TRUE(fs::create_directories(work / "save"));
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='") + (work / "dump").string() +
                                "' QUOR_GPU_DUMP_FRAMES=" +
                                picture_golden::strFrameList(kListFrame - picture_golden::kFrameWindow,
                                                             kListFrame + picture_golden::kFrameWindow) +
                                "," + std::to_string(kPushedFrame) + "," +
                                std::to_string(kEditorFrame) + "," + std::to_string(kBackFrame) + " '" + QUOR_PROGRAM +
                                "' --headless --clock=stepped --gpu=gl '--input=" + QUOR_EDIT_GOLDEN_DIR +
                                "/../scripts/tactics_menu.txt' '--content=" + QUOR_CONTENT_DIR + "' '--save=" +
                                (work / "save").string() + "' > '" + (work / "out.log").string() + "' 2> '" +
                                (work / "err.log").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << fstest::ReadHostFile(work / "err.log");
    EXPECT_EQ(fstest::ReadHostFile(work / "err.log"), "");
    const auto frame = [&](int32_t n) {
        char file[32];
        std::snprintf(file, sizeof(file), "tv_%06d.png", n);
        plat::SGx2Frame picture = {};
        EXPECT_TRUE(picture_golden::bReadPng((work / "dump" / file).string(), &picture)) << file;
        return picture;
    };
    const plat::SGx2Frame list = frame(kListFrame);
    ASSERT_EQ(list.uiWidth, 1280u);
    ASSERT_EQ(list.uiHeight, 720u);
    std::vector<plat::SGx2Frame> window = picture_golden::ReadDumpedFrames(
        (work / "dump").string(), kListFrame - picture_golden::kFrameWindow, kListFrame + picture_golden::kFrameWindow);
    for (plat::SGx2Frame& shown : window) {
        shown = picture_golden::HalfSize(shown);
    }
    EXPECT_TRUE(picture_golden::AnyMatchesGolden(QUOR_EDIT_GOLDEN_DIR, "tactics_menu_program", window,
                                                 picture_golden::kFrameWindow));
    EXPECT_NE(frame(kPushedFrame).Pixels, list.Pixels) << "the chosen row shows pushed";
    EXPECT_NE(frame(kEditorFrame).Pixels, list.Pixels) << "the row opens the tactic editor";
    EXPECT_EQ(frame(kBackFrame).Pixels, list.Pixels) << "the editor gives the list back as it was";
    for (const auto& entry : fs::recursive_directory_iterator(work / "save")) {
        EXPECT_NE(entry.path().filename(), "TacticsDataUx.vqx") << "nothing was applied: nothing is saved";
    }
    fs::remove_all(work, ignored);
#endif
}

}  // namespace tactics_menu_program_gl_test
