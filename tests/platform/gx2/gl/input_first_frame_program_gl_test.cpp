// A player's input script (--input) from the program's first frame on: the lines before its first
// frame apply from the start-up's first present, which comes before the frame pump takes the script's
// first sample. That present shows the scan buffer before anything was drawn into it (every pixel
// transparent), the next one the start-up's opaque black: a leading dump takes the first (before, it
// waited for the first sample and took the second).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/fs/core_fs_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/program_run.h"

namespace input_first_frame_program_gl_test {

// Pixels of a frame with any opacity.
int32_t nOpaque(const plat::SGx2Frame& frame)
{
    return picture_golden::nPixelsWhere(frame, 0, 0, frame.uiWidth, frame.uiHeight,
                                        [](const uint8_t* p) { return p[3] != 0; });
}

TEST(InputFirstFrameProgramGl, TheLinesBeforeTheFirstFrameApplyFromTheStartUpsFirstPresent)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    const program_run::CProgramWork work("input_first_frame");
    ASSERT_TRUE(work.bMade());
    const std::string script = work.strFile("leading_dump.txt");
    fstest::WriteHostFile(script, std::string("dump first\nwait 2\n"));
    const program_run::SProgramRun run{.strContent = QUOR_PLAYER_CONTENT_DIR,
                                       .strOptions = " --exit-after-frames=3" + program_run::strOption("--input", script),
                                       .strFrames = "1,2"};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText();
    const plat::SGx2Frame first = work.Shot("first");
    const plat::SGx2Frame one = work.Shot(program_run::CProgramWork::strFrameName(1));
    const plat::SGx2Frame two = work.Shot(program_run::CProgramWork::strFrameName(2));
    ASSERT_EQ(first.uiWidth, 1280u);
    ASSERT_EQ(one.uiWidth, 1280u);
    ASSERT_EQ(two.uiWidth, 1280u);
    EXPECT_EQ(nOpaque(one), 0) << "the first present shows nothing drawn";
    EXPECT_EQ(nOpaque(two), 1280 * 720) << "the second the start-up's black";
    EXPECT_TRUE(first.Pixels == one.Pixels) << "the leading dump took another frame than the first";
#else
    GTEST_SKIP() << "the program is not built with the tests and the player's content";
#endif
}

}  // namespace input_first_frame_program_gl_test
