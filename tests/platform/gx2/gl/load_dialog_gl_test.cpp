// The load dialog as the program shows it on the gl backend: a computer game of three months saved
// into slot 7, then the program from the title played by tests/shell/scripts/title_load_dialog.txt
// (the title pressed, Load, the focused line pushed): the dialog opens on its second page with slot
// 7's line focused and its pane filled, and the line's push asks whether to load it. The frame that
// shows the question on its yes/no box (the headless run's reader answers it on that frame), at half
// size, against tests/shell/golden/load_dialog.png. The slot file's time is set first, so that the
// line's date is the same on every run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace load_dialog_gl_test {

namespace fs = std::filesystem;

// The frames written: the script has the dialog open some 170 frames after the title listens (some
// 470 frames in, after the two logo movies; their length on the stepped clock moves with the movie
// threads' pace, so a few frames from run to run) and its question on screen a dozen frames later.
constexpr int32_t kFirstFrame = 500;
constexpr int32_t kLastFrame = 1100;

// Whether a frame shows the question: the message window's white band across the lower screen, and
// below it the foot of the yes/no box, which reaches past the band.
bool bShowsQuestion(const plat::SGx2Frame& frame)
{
    const auto white = [&frame](uint32_t x, uint32_t y) {
        const uint8_t* p = picture_golden::pcPixel(frame, x, y);
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    };
    return white(300, 560) && white(640, 680) && !white(300, 680);
}

TEST(LoadDialogGl, TheTitlesLoadRoomAsksToLoadTheNewestSlotOnItsSecondPage)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("load_dialog");
    ASSERT_TRUE(work.bMade());
    ASSERT_EQ(work.nRun({.strContent = QUOR_CONTENT_DIR,
                         .strOptions = " --new=0 --seed=1 --months=3 --save-at=3 --slot=7",
                         .strGpu = "",
                         .strLog = "save.log",
                         .bDump = false}),
              0);
    const fs::path slot = work / "save" / "01" / "QuorUx" / "SaveDatUx_07.vqx";
    ASSERT_TRUE(fs::exists(slot));
    const std::chrono::sys_seconds when =
        std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + std::chrono::hours{3} + std::chrono::minutes{4};
    fs::last_write_time(slot, fs::file_time_type::clock::from_sys(when));
    const program_run::SProgramRun loading{
        .strContent = QUOR_CONTENT_DIR,
        .strOptions = program_run::strOption("--exit-after-frames", kLastFrame + 1) +
                      program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/title_load_dialog.txt"),
        .strFrames = picture_golden::strFrameList(kFirstFrame, kLastFrame),
        .strLog = "dump.log"};
    ASSERT_EQ(work.nRun(loading), 0);
    plat::SGx2Frame picture = {};
    bool bFound = false;
    for (int32_t n = kFirstFrame; n <= kLastFrame && !bFound; ++n) {
        plat::SGx2Frame frame = {};
        if (work.bReadFrame(n, &frame) && frame.uiWidth == 1280u &&
            frame.uiHeight == 720u && bShowsQuestion(frame)) {
            picture = frame;
            bFound = true;
        }
    }
    ASSERT_TRUE(bFound) << "no frame shows the load's question (frames kept in " << work.Path() << ")";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_SHELL_GOLDEN_DIR, "load_dialog", picture_golden::HalfSize(picture)));
#endif
}

}  // namespace load_dialog_gl_test
