// The picture comparison itself: the tolerance per channel and the share of pixels it needs, the
// diff image's marks, a missing golden reported as a failure, and a golden newer than the test program
// named as such in the failure.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_dump.h"
#include "support/temp_dir.h"

namespace picture_golden_test {

// Whether this run writes the goldens (QUOR_UPDATE_GOLDEN=1) instead of comparing with them.
bool bWritingGoldens()
{
    const char* updating = std::getenv("QUOR_UPDATE_GOLDEN");
    return updating != nullptr && std::string(updating) == "1";
}

plat::SGx2Frame Grey(uint32_t width, uint32_t height)
{
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 100)};
}

TEST(PictureGoldenTest, PixelsWithinTwoCountAndTheShareDecides)
{
    struct SCase {
        const char* pcName;
        uint32_t uiChangedPixels;
        int32_t nDelta;
        double dShare;
    };
    // 1000 pixels: one changed pixel is exactly the 0.1 % allowed.
    const SCase cases[] = {
        {"identical", 0, 0, 1.0},
        {"off by 2 everywhere", 1000, 2, 1.0},
        {"one pixel off by 3", 1, 3, 0.999},
        {"two pixels off by 3", 2, 3, 0.998},
        {"two pixels off by -3", 2, -3, 0.998},
    };
    const plat::SGx2Frame golden = Grey(100, 10);
    for (const SCase& c : cases) {
        plat::SGx2Frame actual = golden;
        for (uint32_t i = 0; i < c.uiChangedPixels; ++i) {
            actual.Pixels[i * 4 + 1] = static_cast<uint8_t>(100 + c.nDelta);
        }
        plat::SGx2Frame diff = {};
        EXPECT_DOUBLE_EQ(picture_golden::dMatchingShare(actual, golden, 2, &diff), c.dShare) << c.pcName;
        const uint8_t* first = picture_golden::pcPixel(diff, 0, 0);
        const bool marked = first[0] == 255 && first[1] == 0 && first[2] == 0;
        EXPECT_EQ(marked, c.dShare < 1.0) << c.pcName;
    }
    EXPECT_EQ(picture_golden::dMatchingShare(Grey(100, 10), Grey(10, 100), 2, nullptr), 0.0);
}

TEST(PictureGoldenTest, AMissingGoldenFails)
{
    if (bWritingGoldens()) {
        GTEST_SKIP() << "goldens are being written";
    }
    const ::testing::AssertionResult result = picture_golden::MatchesGolden("no_such_golden", Grey(4, 4));
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("QUOR_UPDATE_GOLDEN=1"), std::string::npos);
}

// A test program older than its goldens (the checkout moved on, the build did not) fails on every
// picture whose golden changed since: its failure says so, and one against a golden older than the
// program does not.
TEST(PictureGoldenTest, AGoldenNewerThanTheTestProgramIsNamedInItsFailure)
{
    if (bWritingGoldens()) {
        GTEST_SKIP() << "goldens are being written";
    }
    namespace fs = std::filesystem;
    const fs::file_time_type built = fs::last_write_time(fs::read_symlink("/proc/self/exe"));
    struct SCase {
        const char* pcName;
        fs::file_time_type written;
        bool bMatches;
        bool bNoted;
    };
    const SCase cases[] = {
        {"written after the build, not matching", built + std::chrono::hours(1), false, true},
        {"written before the build, not matching", built - std::chrono::hours(1), false, false},
        {"written after the build, matching", built + std::chrono::hours(1), true, false},
    };
    const testsupport::CTempDir folder("quor_golden_age");
    for (const SCase& c : cases) {
        const std::string golden = folder.Host("golden_age_test.png");
        ASSERT_TRUE(plat::bGx2WritePng(golden, Grey(4, 4))) << c.pcName;
        fs::last_write_time(golden, c.written);
        plat::SGx2Frame actual = Grey(4, 4);
        if (!c.bMatches) {
            actual.Pixels.assign(actual.Pixels.size(), 200);
        }
        const ::testing::AssertionResult result = picture_golden::MatchesGolden(folder.str(), "golden_age_test", actual);
        EXPECT_EQ(static_cast<bool>(result), c.bMatches) << c.pcName;
        EXPECT_EQ(std::string(result.message()).find("newer than this test program") != std::string::npos, c.bNoted)
            << c.pcName << ": " << result.message();
    }
}

}  // namespace picture_golden_test
