// The program run headless on the gl backend with frame dumps: the first frame that shows anything is
// the loading strip of the start-up, drawn through the display (its sprite's surface composed on the
// device and the display's picture put on the back buffer), compared with its golden where it does
// not move with the time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/program_run.h"

namespace shell_frame_dump_gl_test {

// Whether any pixel of the frame is not black.
bool isDrawn(const plat::SGx2Frame& frame)
{
    for (size_t i = 0; i + 3 < frame.Pixels.size(); i += 4) {
        if ((frame.Pixels[i] | frame.Pixels[i + 1] | frame.Pixels[i + 2]) != 0) {
            return true;
        }
    }
    return false;
}

TEST(ShellFrameDumpGl, TheStartUpShowsTheLoadingStripDrawnThroughTheDisplay)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    const program_run::CProgramWork work("frame_dump");
    ASSERT_TRUE(work.bMade());
    // Every frame dumped.
    const program_run::SProgramRun run{
        .strContent = QUOR_CONTENT_DIR, .strOptions = " --exit-after-frames=60", .strFrames = "", .strLog = "log.txt"};
    ASSERT_EQ(work.nRun(run), 0) << work.strCommand(run);

    plat::SGx2Frame strip = {};
    std::string name;
    for (int32_t n = 1; n <= 60 && name.empty(); ++n) {
        plat::SGx2Frame frame = {};
        if (work.bReadFrame(n, &frame) && isDrawn(frame)) {
            strip = frame;
            name = "frame " + std::to_string(n);
        }
    }
    ASSERT_FALSE(name.empty()) << "no frame of the run showed anything";
    ASSERT_EQ(strip.uiWidth, 1280u);
    ASSERT_EQ(strip.uiHeight, 720u);
    // The strip lies at the screen's bottom right (its area starts 747 from the right and 164 from
    // the bottom): nothing is drawn outside it. Inside it the relief sweeps with the time the run
    // has reached, which a run's threads move on unevenly; its lettering (a full-alpha part at
    // (340, 55) of the strip, 280 x 80) is the same in every frame. The golden holds the frame with
    // the strip's moving part masked.
    const int32_t stripX = 1280 - 747;
    const int32_t stripY = 720 - 164;
    const int32_t letterX = stripX + 340;
    const int32_t letterY = stripY + 55;
    uint32_t outside = 0;
    for (uint32_t y = 0; y < strip.uiHeight; ++y) {
        for (uint32_t x = 0; x < strip.uiWidth; ++x) {
            uint8_t* p = strip.Pixels.data() + (static_cast<size_t>(y) * strip.uiWidth + x) * 4;
            const int32_t px = static_cast<int32_t>(x);
            const int32_t py = static_cast<int32_t>(y);
            const bool inStrip = px >= stripX && py >= stripY;
            const bool inLettering = px >= letterX && px < letterX + 280 && py >= letterY && py < letterY + 80;
            if (!inStrip && (p[0] | p[1] | p[2]) != 0) {
                ++outside;
            }
            if (inStrip && !inLettering) {
                p[0] = p[1] = p[2] = 0;
            }
        }
    }
    EXPECT_EQ(outside, 0u);
    const uint8_t* lettering = picture_golden::pcPixel(strip, letterX + 140, letterY + 40);
    EXPECT_NE(lettering[0] | lettering[1] | lettering[2], 0);
    EXPECT_TRUE(picture_golden::MatchesGolden("shell_loading_strip", strip)) << name;
#endif
}

}  // namespace shell_frame_dump_gl_test
