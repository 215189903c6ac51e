// Surface draws on the gl backend: every draw type with a non-neutral colour word and alpha folded
// into the vertex colour, a four-corner quad turned a quarter, fills and fill triangles whose blend
// does not follow the draw before them, and depth-value draws where the nearer picture stays;
// compared with a golden and at pixels worked out from the vertex colours and equations.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/gx2/gl/device_picture_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "ui/framework/display/quor_surface_blend.h"
#include "ui/framework/display/quor_surface_vertex.h"

namespace surface_draw_picture_gl_test {

using ovra::S_RGBA8;

constexpr int32_t kCell = 16;
constexpr int32_t kColumns = 6;
constexpr int32_t kDrawTypes = 17;
constexpr int32_t kSide = 12;  // the texture and its sprites

// The texture's quadrants.
constexpr S_RGBA8 kTopLeft = {240, 120, 30, 128};
constexpr S_RGBA8 kTopRight = {30, 200, 160, 192};
constexpr S_RGBA8 kBottomLeft = {20, 40, 250, 255};
constexpr S_RGBA8 kBottomRight = {250, 250, 250, 255};
// The picture's background (cleared), 0xRRGGBBAA.
constexpr uint32_t kBackground = 0x203040FFu;
// Every draw type's colour word and alpha: colour 0x20406080 doubles to (128, 192, 255, 64).
constexpr uint32_t kColour = 0x20406080u;
constexpr uint8_t kAlpha = 160;

class SurfaceDrawPictureGl : public device_picture_fixture::DevicePictureFixture {
protected:
    SurfaceDrawPictureGl() : DevicePictureFixture(kColumns * kCell, 4 * kCell) {}

    std::array<uint8_t, 4> At(const plat::SGx2Frame& picture, int32_t x, int32_t y)
    {
        const uint8_t* p = picture_golden::pcPixel(picture, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
        return {p[0], p[1], p[2], p[3]};
    }
    void ExpectNear(const plat::SGx2Frame& picture, int32_t x, int32_t y, const std::array<uint8_t, 4>& expected,
                    const char* what)
    {
        const std::array<uint8_t, 4> got = At(picture, x, y);
        for (int32_t c = 0; c < 4; ++c) {
            EXPECT_NEAR(got[c], expected[c], 2) << what << " channel " << c;
        }
    }
};

TEST_F(SurfaceDrawPictureGl, DrawTypesWithColoursTurnedQuadsFillsAndDepth)
{
    ovra::CCafeTexture* texture = pTexture(kSide, kSide, [](int32_t x, int32_t y, uint8_t* out) {
        const S_RGBA8& t = y < kSide / 2 ? (x < kSide / 2 ? kTopLeft : kTopRight)
                                         : (x < kSide / 2 ? kBottomLeft : kBottomRight);
        out[0] = t.r;
        out[1] = t.g;
        out[2] = t.b;
        out[3] = t.a;
    });
    ASSERT_NE(texture, nullptr);
    Begin(kBackground);
    ovra::S_FLOAT_RECT uv = {};
    ovra::S_FLOAT_RECT position = {};

    // Cells 0-16: the texture 1:1 under each draw type, the vertex colour from the colour word.
    m_pDevice->SetTexture(0, &texture->GetElem());
    m_pDevice->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_2X, nullptr);
    for (int32_t type = 0; type < kDrawTypes; ++type) {
        const int32_t x = type % kColumns * kCell + 2;
        const int32_t y = type / kColumns * kCell + 2;
        SurfaceDrawRect(CREGION(0, 0, kSide, kSide), kSide, kSide, CREGION(x, y, kSide, kSide), &uv, &position);
        SetupSurfaceZEnv(m_pDevice, 0, false, false, false);
        SetupDrawTypeBlend(m_pDevice, type);
        ASSERT_TRUE(bQueueSurfaceQuad(m_pDevice, position, uv, SurfaceVertexColour(kColour, kAlpha, type), 0.0f));
    }

    // Cell 17: the texture turned a quarter clockwise through its four corners.
    const float l = 5 * kCell + 2;
    const float t = 2 * kCell + 2;
    const SSurfacePoint corners[4] = {{l + kSide, t}, {l + kSide, t + kSide}, {l, t}, {l, t + kSide}};
    SSurfaceTriangle uv1 = {}, uv2 = {}, p1 = {}, p2 = {};
    SurfaceDrawRect(CREGION(0, 0, kSide, kSide), kSide, kSide, CREGION(0, 0, kSide, kSide), &uv, &position);
    SurfaceDrawRotateRect(uv, corners, &uv1, &uv2, &p1, &p2);
    SetupDrawTypeBlend(m_pDevice, 0);
    const S_RGBA8 neutral = SurfaceVertexColour(kSurfaceNeutralColour, 255, 0);
    ASSERT_TRUE(bQueueSurfaceTriangle(m_pDevice, p1, uv1, neutral, 0.0f));
    ASSERT_TRUE(bQueueSurfaceTriangle(m_pDevice, p2, uv2, neutral, 0.0f));

    // Row 3: fills through the flat operation.
    m_pDevice->SetTexture(0, nullptr);
    m_pDevice->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_COLOUR, nullptr);
    const int32_t row = 3 * kCell;
    // A type-0 fill triangle after an additive draw type: written as it comes.
    SetupDrawTypeBlend(m_pDevice, 4);
    SetupSurfaceFillBlend(m_pDevice, 0);
    const SSurfaceTriangle zero = {{{0, 0}, {0, 0}, {0, 0}}};
    const SSurfaceTriangle triangle = {{{2, row + 2.0f}, {14, row + 2.0f}, {2, row + 14.0f}}};
    ASSERT_TRUE(bQueueSurfaceTriangle(m_pDevice, triangle, zero, SurfacePlainColour(0x80FF0000u), 0.0f));
    // A type-2 fill rectangle: standard alpha blending over the background.
    SetupDrawTypeBlend(m_pDevice, 8);
    SetupSurfaceFillBlend(m_pDevice, 2);
    ASSERT_TRUE(bQueueSurfaceQuad(m_pDevice, {18, row + 2.0f, 30, row + 14.0f}, {0, 0, 1, 1},
                                  SurfacePlainColour(0x80FF0000u), 0.0f));
    // Depth values: the near square (z 0.25) written first, the far one (0.75) after it over the
    // same place and beyond; the far one shows only where the near one is not.
    SetupSurfaceFillBlend(m_pDevice, 0);
    SSurfaceZEnv env = SetupSurfaceZEnv(m_pDevice, 0x400000, false, true, true);
    ASSERT_TRUE(bQueueSurfaceQuad(m_pDevice, {34, row + 2.0f, 42, row + 14.0f}, {0, 0, 1, 1},
                                  SurfacePlainColour(0xFF00FF00u), env.fZ));
    env = SetupSurfaceZEnv(m_pDevice, 0xC00000, false, true, true);
    ASSERT_TRUE(bQueueSurfaceQuad(m_pDevice, {38, row + 2.0f, 50, row + 14.0f}, {0, 0, 1, 1},
                                  SurfacePlainColour(0xFFFF00FFu), env.fZ));
    SetupSurfaceZEnv(m_pDevice, 0, false, false, false);
    const plat::SGx2Frame picture = End();
    ASSERT_EQ(picture.uiWidth, static_cast<uint32_t>(m_nWidth));

    // Type 0: texel x vertex colour / 128, written as it is: top-left (240, 120, 30, 128) x (128,
    // 192, 255, 64) / 128.
    ExpectNear(picture, 4, 4, {240, 180, 60, 64}, "type 0 top-left");
    // Type 5: blending off as well; bottom-right (250, 250, 250, 255) saturates but for alpha.
    ExpectNear(picture, 5 * kCell + 11, 11, {250, 255, 255, 128}, "type 5 bottom-right");
    // The turned quad: the texture's top-left quadrant is now at the top right.
    ExpectNear(picture, 5 * kCell + 11, 2 * kCell + 4, {240, 120, 30, 128}, "turned: top-left texels at top right");
    ExpectNear(picture, 5 * kCell + 4, 2 * kCell + 4, {20, 40, 250, 255}, "turned: bottom-left texels at top left");
    // The fill triangle did not add onto the background.
    ExpectNear(picture, 4, row + 4, {255, 0, 0, 128}, "type-0 triangle after an additive draw");
    ExpectNear(picture, 13, row + 13, {0x20, 0x30, 0x40, 0xFF}, "outside the triangle");
    // Type-2 fill: red at alpha 128/255 over (32, 48, 64, 255).
    ExpectNear(picture, 24, row + 8, {144, 24, 32, 191}, "type-2 fill");
    // Depth: the near square stays where both lie; the far one beyond it.
    ExpectNear(picture, 40, row + 8, {0, 255, 0, 255}, "near over far");
    ExpectNear(picture, 46, row + 8, {255, 0, 255, 255}, "far alone");
    EXPECT_TRUE(picture_golden::MatchesGolden("surface_vertex_draws", picture));
}

}  // namespace surface_draw_picture_gl_test
