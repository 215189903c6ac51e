// The load dialog as the program shows it on the gl backend: a computer game of three months saved
// into slot 7, then the program from the title played by tests/shell/scripts/title_load_dialog.txt
// (the title pressed, Load, the focused line pushed): the dialog opens on its second page with slot
// 7's line focused and its pane filled, and the line's push asks whether to load it. The frame that
// shows the question on its yes/no box (the headless run's reader answers it on that frame), at half
// size, against tests/shell/golden/load_dialog.png. The slot file's time is set first, so that the
// line's date is the same on every run.
// And the focus from the title, in the player's content: with games in slots 1 and 3, the newest one's
// line is lit over a whole pulse of its highlight, frame by frame lighter than the other saved game's.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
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

// The load dialog's lines on the 1280 x 720 frame: a patch of each line's plate clear of its text (the
// slot number stands left of it, the date right of it; a computer game's line names no ruler), and the
// plate's rows one line below the next.
constexpr uint32_t kPatchX = 300;
constexpr uint32_t kPatchWidth = 90;
constexpr uint32_t kFirstLineY = 214;
constexpr uint32_t kLineStep = 70;
constexpr uint32_t kPatchHeight = 30;
// The frames of one whole pulse of the highlight, and how much lighter, channel by channel, the lit
// line's plate must read than the unlit one's on each of them.
constexpr int32_t kPulseFrames = 60;
constexpr int32_t kLighter = 16;

// The mean colour of a line's patch (line 0 the first of the page).
std::array<int32_t, 3> LinePatch(const plat::SGx2Frame& frame, uint32_t line)
{
    std::array<int64_t, 3> sum = {};
    const uint32_t top = kFirstLineY + line * kLineStep;
    for (uint32_t y = top; y < top + kPatchHeight; ++y) {
        for (uint32_t x = kPatchX; x < kPatchX + kPatchWidth; ++x) {
            const uint8_t* p = picture_golden::pcPixel(frame, x, y);
            for (size_t c = 0; c < sum.size(); ++c) {
                sum[c] += p[c];
            }
        }
    }
    std::array<int32_t, 3> mean = {};
    for (size_t c = 0; c < mean.size(); ++c) {
        mean[c] = static_cast<int32_t>(sum[c] / (kPatchWidth * kPatchHeight));
    }
    return mean;
}

TEST(LoadDialogGl, TheTitlesLoadDialogLightsItsFocusedLineOverAWholePulse)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("load_dialog_focus");
    ASSERT_TRUE(work.bMade());
    // Slot 3's game the newer: its line takes the focus, slot 1's stays a pushable line beside it.
    struct SSaved {
        int32_t nSlot;
        int32_t nMinute;
    };
    constexpr SSaved kSaved[] = {{0, 4}, {2, 5}};
    for (const SSaved& saved : kSaved) {
        ASSERT_EQ(work.nRun({.strContent = QUOR_PLAYER_CONTENT_DIR,
                             .strOptions = " --new=0 --seed=1 --months=1 --save-at=1" +
                                           program_run::strOption("--slot", saved.nSlot),
                             .strGpu = "",
                             .strLog = "save.log",
                             .bDump = false}),
                  0);
        const fs::path slot = work / "save" / "01" / "QuorUx" / ("SaveDatUx_0" + std::to_string(saved.nSlot) + ".vqx");
        ASSERT_TRUE(fs::exists(slot));
        const std::chrono::sys_seconds when = std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} +
                                              std::chrono::hours{3} + std::chrono::minutes{saved.nMinute};
        fs::last_write_time(slot, fs::file_time_type::clock::from_sys(when));
    }
    // The title pressed, Load, and once the focus has come, every frame of a pulse dumped.
    {
        std::ofstream script(work / "pulse.txt");
        script << "await title\npress A\nawait menu\npress A\nawait slots\n";
        for (int32_t n = 0; n < kPulseFrames; ++n) {
            script << "dump pulse_" << n << "\nwait 1\n";
        }
        ASSERT_TRUE(script.good());
    }
    ASSERT_EQ(work.nRun({.strContent = QUOR_PLAYER_CONTENT_DIR,
                         .strOptions = program_run::strOption("--exit-after-frames", 2000) +
                                       program_run::strOption("--input", work.strFile("pulse.txt")),
                         .strLog = "pulse.log"}),
              0);
    for (int32_t n = 0; n < kPulseFrames; ++n) {
        plat::SGx2Frame frame = {};
        const std::string name = "pulse_" + std::to_string(n);
        ASSERT_TRUE(work.bReadShot(name, &frame)) << name << " was not dumped (kept in " << work.Path() << ")";
        ASSERT_EQ(frame.uiWidth, 1280u);
        ASSERT_EQ(frame.uiHeight, 720u);
        const std::array<int32_t, 3> lit = LinePatch(frame, 2);
        const std::array<int32_t, 3> unlit = LinePatch(frame, 0);
        for (size_t c = 0; c < lit.size(); ++c) {
            EXPECT_GE(lit[c], unlit[c] + kLighter)
                << name << ", channel " << c << ": the focused line " << lit[c] << ", the other saved line "
                << unlit[c] << " (kept in " << work.Path() << ")";
        }
    }
#endif
}

}  // namespace load_dialog_gl_test
