// The title's flare as the content builder paints it: the flare's sprite turns the picture around the
// logo's centre at the flare's own size, so the picture must be a light (opaque at its middle, clear at
// its rim and corners, whatever way it has turned), not a plate whose square edges would show.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "content_builder/startup_effect_pictures.h"

namespace startup_effect_pictures_test {

uint32_t uiAlpha(uint32_t x, uint32_t y) { return content_builder::dwTitleFlarePixel(x, y) >> 24; }

TEST(TitleFlarePicture, ALightOpaqueAtItsMiddleClearAtItsRimWithRaysBrighterThanBetweenThem)
{
    constexpr uint32_t kSide = 1u << content_builder::kTitleFlareLog2Side;
    constexpr uint32_t kMiddle = kSide / 2;
    EXPECT_EQ(kSide, 256u);  // the flare's sprite turns a 256-pixel square around its centre
    EXPECT_GE(uiAlpha(kMiddle, kMiddle), 250u);
    // The rim and the corners: nothing, so that no edge shows as the square turns.
    for (const auto& [x, y] : {std::pair{0u, 0u}, std::pair{kSide - 1, 0u}, std::pair{0u, kSide - 1},
                               std::pair{kSide - 1, kSide - 1}, std::pair{kMiddle, 0u}, std::pair{0u, kMiddle},
                               std::pair{kMiddle, kSide - 1}, std::pair{kSide - 1, kMiddle}}) {
        EXPECT_EQ(uiAlpha(x, y), 0u) << x << ", " << y;
    }
    // Half way out: along a ray (straight right, or the diagonal) the light is stronger than between
    // two rays (22.5 degrees off), and it fades outward along the ray.
    const uint32_t onRay = uiAlpha(kMiddle + 64, kMiddle);
    const uint32_t onDiagonal = uiAlpha(kMiddle + 45, kMiddle + 45);
    const uint32_t between = uiAlpha(kMiddle + 59, kMiddle + 24);
    EXPECT_GT(onRay, between + 40);
    EXPECT_GT(onDiagonal, between + 40);
    EXPECT_GT(uiAlpha(kMiddle + 32, kMiddle), onRay);
    EXPECT_GT(onRay, uiAlpha(kMiddle + 110, kMiddle));
}

}  // namespace startup_effect_pictures_test
