// The load dialog as the program shows it on the gl backend: a computer game of three months saved
// into slot 2, then the program from the title played by tests/shell/scripts/title_load_slot2.txt
// (the title pressed, Load) up to the dialog on its first page, the newest slot's line focused and
// its pane filled; that frame, at half size, against tests/shell/golden/load_dialog.png. The slot
// file's time is set first, so that the line's date is the same on every run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/gx2/gl/picture_golden.h"

namespace load_dialog_gl_test {

namespace fs = std::filesystem;

// The dialog opened and its pane drawn, before the line is pushed.
constexpr int32_t kDialogFrame = 410;

TEST(LoadDialogGl, TheTitlesLoadRoomShowsTheSavedSlotAndItsPane)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    const fs::path work = fs::temp_directory_path() / ("quor_load_dialog_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "dump"));
    const std::string program = std::string("ASAN_OPTIONS=detect_leaks=0 '") + QUOR_PROGRAM + "' --headless --clock=stepped '--content=" +
                                QUOR_CONTENT_DIR + "' '--save=" + (work / "save").string() + "'";
    ASSERT_EQ(std::system((program + " --new=0 --seed=1 --months=3 --save-at=3 --slot=2 > '" +
                           (work / "save.log").string() + "' 2>&1")
                              .c_str()),
              0);
    const fs::path slot = work / "save" / "01" / "QuorUx" / "SaveDatUx_02.vqx";
    ASSERT_TRUE(fs::exists(slot));
    const std::chrono::sys_seconds when =
        std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + std::chrono::hours{3} + std::chrono::minutes{4};
    fs::last_write_time(slot, fs::file_time_type::clock::from_sys(when));
    ASSERT_EQ(std::system(("QUOR_GPU_DUMP='" + (work / "dump").string() + "' QUOR_GPU_DUMP_FRAMES=" +
                           std::to_string(kDialogFrame) + " " + program + " --gpu=gl --exit-after-frames=" +
                           std::to_string(kDialogFrame + 1) + " '--input=" + QUOR_SHELL_GOLDEN_DIR +
                           "/../scripts/title_load_slot2.txt' > '" + (work / "dump.log").string() + "' 2>&1")
                              .c_str()),
              0);
    char file[32];
    std::snprintf(file, sizeof(file), "tv_%06d.png", kDialogFrame);
    plat::SGx2Frame picture = {};
    ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / file).string(), &picture));
    ASSERT_EQ(picture.uiWidth, 1280u);
    ASSERT_EQ(picture.uiHeight, 720u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_SHELL_GOLDEN_DIR, "load_dialog", picture_golden::HalfSize(picture)));
    fs::remove_all(work, ignored);
#endif
}

}  // namespace load_dialog_gl_test
