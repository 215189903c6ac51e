// The picture comparison itself: the tolerance per channel and the share of pixels it needs, the
// diff image's marks, and a missing golden reported as a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"

namespace picture_golden_test {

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
    const char* updating = std::getenv("QUOR_UPDATE_GOLDEN");
    if (updating != nullptr && std::string(updating) == "1") {
        GTEST_SKIP() << "goldens are being written";
    }
    const ::testing::AssertionResult result = picture_golden::MatchesGolden("no_such_golden", Grey(4, 4));
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("QUOR_UPDATE_GOLDEN=1"), std::string::npos);
}

}  // namespace picture_golden_test
