// The war council as the program shows it on the gl backend: the first battle of the sample's new game
// run shown on the stepped clock with frame dumps, the player (the attacker's first army, whose two
// officers fight together in a combo of the sample content) showing the information balloon of the
// focused officer's unit with PLUS (tests/battle/scripts/council_balloon.txt). The balloon of that
// frame, cut out at full size, against tests/battle/scene/golden/council_combo_balloon.png: the unit's
// partner's face framed under the heading "連携".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/gx2/gl/picture_golden.h"

namespace council_balloon_gl_test {

namespace fs = std::filesystem;

// The frame of the council with the balloon shown (the script's timing on the stepped clock), and the
// balloon's place on the screen: the council kind's 324 x 266 at the focused view's side.
constexpr int32_t kBalloonFrame = 850;
constexpr uint32_t kBalloonX = 64;
constexpr uint32_t kBalloonY = 36;
constexpr uint32_t kBalloonWidth = 324;
constexpr uint32_t kBalloonHeight = 266;

TEST(CouncilBalloonGl, TheCouncilShowsTheUnitsComboPartnerInItsBalloon)
{
#ifdef QUOR_PROGRAM
    const fs::path work = fs::temp_directory_path() / ("quor_council_balloon_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "dump") && fs::create_directories(work / "save"));
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='" + (work / "dump").string() + "' QUOR_GPU_DUMP_FRAMES=" +
        picture_golden::strFrameList(kBalloonFrame, kBalloonFrame) + " '" + QUOR_PROGRAM +
        "' --headless --clock=stepped --gpu=gl '--content=" + QUOR_CONTENT_DIR + "' '--save=" + (work / "save").string() +
        "' --new=0 --seed=1 --battle=first --battle-shown --battle-ticks=1 '--battle-input=" + QUOR_BATTLE_GOLDEN_DIR +
        "/../../scripts/council_balloon.txt' '--battle-log=" + (work / "log.txt").string() + "' > '" +
        (work / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<plat::SGx2Frame> frames =
        picture_golden::ReadDumpedFrames((work / "dump").string(), kBalloonFrame, kBalloonFrame);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].uiWidth, 1280u);
    const plat::SGx2Frame balloon =
        picture_golden::CropAt(frames[0], kBalloonX, kBalloonY, kBalloonWidth, kBalloonHeight);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "council_combo_balloon", balloon));
    fs::remove_all(work, ignored);
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

}  // namespace council_balloon_gl_test
