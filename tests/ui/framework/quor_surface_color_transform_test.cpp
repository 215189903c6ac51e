// Colour transforms of a surface's pixels: gray and sepia by strength, alpha premultiplication, the
// hue range change (with its wrap and the hue of gray pixels), the byte swap, and the formats left
// alone.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "ui/framework/quor_surface.h"

namespace quor_surface_color_transform_test {

using SRgba = std::array<uint8_t, 4>;

// A 1 x 1 surface holding one pixel, and its pixel after a transform.
class OnePixel {
public:
    // The four bytes are copied in memory order R, G, B, A, so the expected values in the tables
    // read the same way whatever the byte order of a uint32_t. With a block format they are simply
    // the first four bytes of the block.
    explicit OnePixel(const SRgba& rgba, ovra::OVRA_PIXEL_FORMAT format = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8)
    {
        EXPECT_TRUE(m_Surface.bCreateImage(1, 1, 0, nullptr, format, 0));
        uint32_t* pixels = nullptr;
        m_Surface.pdwGetPixelDataAndLock(&pixels);
        std::memcpy(pixels, rgba.data(), 4);
        m_Surface.UnlockPixelData();
    }
    // The arrow reaches the surface to run a transform, while the dot reaches Pixel() to read the
    // result, as in p->SwapRGBA() and then p.Pixel().
    CQuorSurface* operator->() { return &m_Surface; }
    SRgba Pixel()
    {
        SRgba out = {};
        uint32_t* pixels = nullptr;
        m_Surface.pdwGetPixelDataAndLock(&pixels);
        std::memcpy(out.data(), pixels, 4);
        m_Surface.UnlockPixelData();
        return out;
    }

private:
    CQuorSurface m_Surface;
};

TEST(QuorSurfaceColorTransform, GrayAndSepiaMoveTowardTheirTonesByStrength)
{
    enum EKind { GRAY, SEPIA };
    struct SCase {
        EKind eKind;
        int32_t nStrength;
        SRgba from;
        SRgba to;
    };
    // Strength 0 must give back the exact pixel: in c * 256 + L * 1 the tone adds less than 256,
    // which the shift by 8 drops. At strength 255 white becomes (255 * 1 + 254 * 256) >> 8 = 254.
    // Alpha is kept in each case.
    const SCase cases[] = {
        {GRAY, 0, {200, 100, 50, 77}, {200, 100, 50, 77}},
        // The weights add up to 65535: full gray of white is 254.
        {GRAY, 255, {255, 255, 255, 255}, {254, 254, 254, 255}},
        // L = (19595*200 + 38469*100 + 7471*50) >> 16 = 124; strength 127: (c * 129 + 124 * 128) >> 8.
        {GRAY, 127, {200, 100, 50, 9}, {162, 112, 87, 9}},
        {SEPIA, 255, {0, 0, 0, 255}, {20, 0, 0, 255}},
        {SEPIA, 255, {255, 255, 255, 0}, {255, 252, 213, 0}},
        {SEPIA, 0, {10, 20, 30, 40}, {10, 20, 30, 40}},
    };
    for (const SCase& c : cases) {
        OnePixel p(c.from);
        if (c.eKind == GRAY) {
            p->ChangeGray(c.nStrength);
        } else {
            p->ChangeSepia(c.nStrength);
        }
        EXPECT_EQ(p.Pixel(), c.to) << (c.eKind == GRAY ? "gray " : "sepia ") << c.nStrength;
    }
}

TEST(QuorSurfaceColorTransform, PremultiplicationDropsAlphaAndSwapReversesBytes)
{
    // The numbers fit c * (a + 1) >> 8: at alpha 127, 200 * 128 >> 8 = 100. Alpha ends as 0 even
    // where it was 255.
    const struct {
        SRgba from, to;
    } premultiplied[] = {
        {{255, 255, 255, 255}, {255, 255, 255, 0}},
        {{200, 100, 50, 0}, {0, 0, 0, 0}},
        {{200, 100, 50, 127}, {100, 50, 25, 0}},
    };
    for (const auto& c : premultiplied) {
        OnePixel p(c.from);
        p->MultipleAlpha();
        EXPECT_EQ(p.Pixel(), c.to);
    }
    OnePixel p({1, 2, 3, 4});
    p->SwapRGBA();
    EXPECT_EQ(p.Pixel(), (SRgba{4, 3, 2, 1}));
    p->SwapRGBA();
    EXPECT_EQ(p.Pixel(), (SRgba{1, 2, 3, 4}));
}

TEST(QuorSurfaceColorTransform, HueRangeWrapsAndGrayTakesTheShiftAsItsHue)
{
    struct SCase {
        const char* pszWhat;
        SRgba from;
        int32_t nFrom, nTo, nShift, nSaturation, nValue;
        SRgba to;
    };
    // A range whose start is above its end runs through 0, so 350..10 takes in hues 356 and 0 but
    // not 20. In the second case blue ends at 14, where scaling 21 by 200 / 255 would give 16, so
    // the table pins the rounding of the hue conversion too. A saturation change of -300 stops at
    // zero, which turns full red into white.
    const SCase cases[] = {
        {"red (hue 0) in 350..10, turned by 120", {255, 0, 0, 9}, 350, 10, 120, 0, 0, {0, 255, 0, 9}},
        {"hue 356 in the wrapped range, value down", {255, 0, 21, 9}, 350, 10, 0, 0, -55, {200, 0, 14, 9}},
        {"hue 20 out of the range", {255, 85, 0, 9}, 350, 10, 120, 0, 0, {255, 85, 0, 9}},
        {"green out of a plain range", {0, 255, 0, 9}, 0, 60, 120, 0, 0, {0, 255, 0, 9}},
        {"gray: shift 5 puts it in range", {100, 100, 100, 9}, 350, 10, 5, 0, 20, {120, 120, 120, 9}},
        {"gray: shift 30 leaves it out", {100, 100, 100, 9}, 350, 10, 30, 0, 20, {100, 100, 100, 9}},
        {"saturation to nothing", {255, 0, 0, 9}, 0, 10, 0, -300, 0, {255, 255, 255, 9}},
    };
    for (const SCase& c : cases) {
        OnePixel p(c.from);
        p->ChangeHSVColorWithRange(c.nFrom, c.nTo, c.nShift, c.nSaturation, c.nValue);
        EXPECT_EQ(p.Pixel(), c.to) << c.pszWhat;
    }
}

TEST(QuorSurfaceColorTransform, FormatsWithoutCpuAccessAndEmptySurfacesAreLeftAlone)
{
    OnePixel block({10, 20, 30, 40}, ovra::OVRA_PIXEL_FORMAT_BC1);
    const SRgba before = block.Pixel();
    block->ChangeGray(255);
    block->ChangeSepia(255);
    block->MultipleAlpha();
    // The range covers the whole circle and the shift is half a turn, so an unchanged pixel here
    // comes from the format and not from a hue that fell outside.
    block->ChangeHSVColorWithRange(0, 359, 180, 0, 0);
    block->SwapRGBA();
    EXPECT_EQ(block.Pixel(), before);
    CQuorSurface empty;
    // Without an image the calls return 0 and must not touch any pixel memory.
    EXPECT_EQ(empty.ChangeGray(255), 0u);
    EXPECT_EQ(empty.ChangeBlack(128), 0u);
}

}  // namespace quor_surface_color_transform_test
