// The tactic menu reached in the program from the start-up menus, played by the input script
// tests/edit/scripts/tactics_menu.txt (title, Edit, Tactics, the list shown, the cursor moved down two
// rows, that row chosen for the tactic editor, back, Quit, yes) on the gl backend: the run ends by
// itself with status 0 and nothing on standard error. Its frame of the tactic list, at half size,
// against tests/edit/golden/tactics_menu_program.png; the cursor moves, the chosen row shows pushed, the
// list itself opens the tactic editor, and once the editor is left it gives the list back where the
// choice left it (the chosen row at its top, under the cursor): at half size against
// tests/edit/golden/tactics_menu_back.png. Without an applied edit no tactic file is saved.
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
    // The pictures are the script's named dumps: the list shown and waiting, the cursor moved, the row
    // pushed, the tactic editor open over it, and the list given back by the editor once it is left.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='") + (work / "dump").string() +
                                "' QUOR_GPU_DUMP_FRAMES=none '" + QUOR_PROGRAM +
                                "' --headless --clock=stepped --gpu=gl '--input=" + QUOR_EDIT_GOLDEN_DIR +
                                "/../scripts/tactics_menu.txt' '--content=" + QUOR_CONTENT_DIR + "' '--save=" +
                                (work / "save").string() + "' > '" + (work / "out.log").string() + "' 2> '" +
                                (work / "err.log").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << fstest::ReadHostFile(work / "err.log");
    EXPECT_EQ(fstest::ReadHostFile(work / "err.log"), "");
    const auto frame = [&](const char* name) {
        plat::SGx2Frame picture = {};
        EXPECT_TRUE(picture_golden::bReadPng((work / "dump" / (std::string(name) + ".png")).string(), &picture))
            << name << " was not dumped";
        return picture;
    };
    const plat::SGx2Frame list = frame("tactics_menu_program");
    ASSERT_EQ(list.uiWidth, 1280u);
    ASSERT_EQ(list.uiHeight, 720u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "tactics_menu_program", picture_golden::HalfSize(list)));
    const plat::SGx2Frame moved = frame("tactics_menu_moved");
    const plat::SGx2Frame pushed = frame("tactics_menu_pushed");
    EXPECT_NE(moved.Pixels, list.Pixels) << "the cursor moves down";
    EXPECT_NE(pushed.Pixels, moved.Pixels) << "the chosen row shows pushed";
    EXPECT_NE(frame("tactics_menu_editor").Pixels, pushed.Pixels) << "the row opens the tactic editor";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "tactics_menu_back",
                                              picture_golden::HalfSize(frame("tactics_menu_back"))))
        << "the editor gives the list back at the chosen row";
    for (const auto& entry : fs::recursive_directory_iterator(work / "save")) {
        EXPECT_NE(entry.path().filename(), "TacticsDataUx.vqx") << "nothing was applied: nothing is saved";
    }
    fs::remove_all(work, ignored);
#endif
}

}  // namespace tactics_menu_program_gl_test
