// The seventeen draw types' blends on the gl backend: one picture of seventeen cells over a checker
// of an opaque and a mostly transparent colour, each cell a half-transparent textured sprite drawn
// through the 2-D batch under one draw type's blend set-up, compared with its golden and at a few
// pixels with values worked out from the blend equations.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/gx2/gl/device_picture_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "ui/framework/display/quor_surface_blend.h"

namespace surface_blend_picture_gl_test {

using ovra::S_RGBA8;

constexpr int32_t kCell = 16;
constexpr int32_t kColumns = 6;
constexpr int32_t kSquare = 4;  // checker squares
constexpr int32_t kDrawTypes = 17;

// The checker: square (x / 4 + y / 4) even is A, odd is B.
constexpr S_RGBA8 kCheckerA = {40, 60, 200, 255};
constexpr S_RGBA8 kCheckerB = {230, 210, 60, 64};
// The sprite's texels: left half L, right half R, both partly transparent.
constexpr S_RGBA8 kLeft = {240, 120, 30, 128};
constexpr S_RGBA8 kRight = {30, 200, 160, 192};

class SurfaceBlendPictureGl : public device_picture_fixture::DevicePictureFixture {
protected:
    SurfaceBlendPictureGl() : DevicePictureFixture(kColumns * kCell, 3 * kCell) {}
};

// Where a cell's sprite shows one texel half over one checker colour: pixels 5 and 9 of the cell
// in each direction lie inside the sprite (cell pixels 2-13; texel halves split at 8) on squares of
// the parity named.
struct SProbe {
    int32_t nType;
    bool bRightHalf;
    bool bOverB;
    S_RGBA8 expected;
};

// Worked from the equations with factors in 0-1 (a = alpha / 255), results clamped and rounded.
const SProbe kProbes[] = {
    // 1: colour max(L, B); alpha max(128, 64).
    {1, false, true, {240, 210, 60, 128}},
    // 2: L * 128/255 + A * 127/255: 240*.502 + 40*.498 = 140; alpha 128*.502 + 255*.498 = 191.
    {2, false, false, {140, 90, 115, 191}},
    // 3: colour as type 2 (R over B); alpha max(192, 64).
    {3, true, true, {79, 202, 135, 192}},
    // 4: L + A, each channel clamped at 255.
    {4, false, false, {255, 180, 230, 255}},
    // 5: blending off, the texel as it is.
    {5, true, true, {30, 200, 160, 192}},
    // 6: L * 64/255 + B: 240*.251 + 230 -> 255, 120*.251 + 210 = 240, 30*.251 + 60 = 68, 128*.251 + 64 = 96.
    {6, false, true, {255, 240, 68, 96}},
    // 7: colour as type 6 (R over B: 30*.251 + 230 = 238); alpha max(192, 64).
    {7, true, true, {238, 255, 100, 192}},
    // 8: A - R, clamped at 0: 40 - 30, 60 - 200, 200 - 160, 255 - 192.
    {8, true, false, {10, 0, 40, 63}},
    // 9: L - A: 240 - 40, 120 - 60, 30 - 200 -> 0; alpha max(128, 255).
    {9, false, false, {200, 60, 0, 255}},
    // 10: B - R * 64/255: 230 - 8, 210 - 50, 60 - 40, 64 - 48.
    {10, true, true, {222, 160, 20, 16}},
    // 12: blending off.
    {12, false, true, {240, 120, 30, 128}},
    // 16: as type 2 (R over A): 30*.753 + 40*.247 = 32, alpha 192*.753 + 255*.247 = 208.
    {16, true, false, {32, 165, 170, 208}},
};

TEST_F(SurfaceBlendPictureGl, EachDrawTypeBlendsAHalfTransparentSpriteOverAChecker)
{
    ovra::CCafeTexture* sprite = pTexture(12, 12, [](int32_t x, int32_t, uint8_t* out) {
        const S_RGBA8& texel = x < 6 ? kLeft : kRight;
        out[0] = texel.r;
        out[1] = texel.g;
        out[2] = texel.b;
        out[3] = texel.a;
    });
    ASSERT_NE(sprite, nullptr);
    Begin();
    // The checker, written as it comes.
    m_pDevice->SetAlphaBlendEnable(0, false);
    m_pDevice->SetDepthTestEnable(false);
    for (int32_t y = 0; y < m_nHeight; y += kSquare) {
        for (int32_t x = 0; x < m_nWidth; x += kSquare) {
            const bool a = (x / kSquare + y / kSquare) % 2 == 0;
            Sprite(nullptr, 0, {x, y, x + kSquare, y + kSquare}, a ? kCheckerA : kCheckerB);
        }
    }
    // Cell t: the sprite 1:1 under draw type t, the neutral vertex colour passing the texels on.
    for (int32_t type = 0; type < kDrawTypes; ++type) {
        const int32_t x = type % kColumns * kCell;
        const int32_t y = type / kColumns * kCell;
        SetupDrawTypeBlend(m_pDevice, type);
        Sprite(sprite, 4, {x + 2, y + 2, x + 14, y + 14}, device_picture_fixture::kNeutral);
    }
    const plat::SGx2Frame picture = End();
    ASSERT_EQ(picture.uiWidth, static_cast<uint32_t>(m_nWidth));

    for (const SProbe& probe : kProbes) {
        const int32_t x = probe.nType % kColumns * kCell + (probe.bRightHalf ? 9 : 5);
        const int32_t y = probe.nType / kColumns * kCell + (probe.bRightHalf == probe.bOverB ? 5 : 9);
        const uint8_t* p = picture_golden::pcPixel(picture, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
        const uint8_t expected[4] = {probe.expected.r, probe.expected.g, probe.expected.b, probe.expected.a};
        for (int32_t c = 0; c < 4; ++c) {
            EXPECT_NEAR(p[c], expected[c], 1) << "draw type " << probe.nType << " channel " << c;
        }
    }
    // The last cell has no sprite: the checker stays.
    const uint8_t* untouched = picture_golden::pcPixel(picture, 5 * kCell, 2 * kCell);
    EXPECT_EQ((std::array<uint8_t, 4>{untouched[0], untouched[1], untouched[2], untouched[3]}),
              (std::array<uint8_t, 4>{kCheckerA.r, kCheckerA.g, kCheckerA.b, kCheckerA.a}));
    EXPECT_TRUE(picture_golden::MatchesGolden("surface_draw_types", picture));
}

}  // namespace surface_blend_picture_gl_test
