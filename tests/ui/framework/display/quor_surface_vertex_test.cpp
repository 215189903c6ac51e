// Surface draws' vertices and states: the vertex colour each draw type makes of a colour word and
// alpha, the texture coordinates and corners of a quad and of a four-corner quad, the depth and
// alpha-test set-up, and the fill blend that does not depend on the state a previous draw left.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "ui/framework/display/quor_surface_blend.h"
#include "ui/framework/display/surface_device_fixture.h"
#include "ui/framework/display/quor_surface_vertex.h"

namespace quor_surface_vertex_test {

std::array<uint8_t, 4> Bytes(const ovra::S_RGBA8& c) { return {c.r, c.g, c.b, c.a}; }

TEST(SurfaceVertexColour, FoldingTypesScaleByAlphaOthersDoubleTheChannels)
{
    struct SCase {
        uint32_t uiColour;
        uint8_t byAlpha;
        int32_t nType;
        std::array<uint8_t, 4> expected;  // R, G, B, A
    };
    const SCase cases[] = {
        // The neutral colour: 128 everywhere, at full alpha for the folding types.
        {0x40404040u, 255, 2, {128, 128, 128, 128}},
        {0x40404040u, 255, 0, {128, 128, 128, 128}},
        {0x40404040u, 0, 0, {128, 128, 128, 128}},     // the alpha byte has no effect on type 0
        {0x40404040u, 0, 16, {128, 128, 128, 128}},    // nor on 16, which blends without folding
        // Folded: 2c * (a + 1) >> 8.
        {0x40404040u, 127, 2, {64, 64, 64, 64}},
        {0x40404040u, 0, 3, {0, 0, 0, 0}},
        {0x80FF2010u, 63, 11, {127, 16, 8, 64}},
        {0xFF102030u, 255, 6, {32, 64, 96, 255}},       // clamped alpha: 2 * 255 -> 255
        // Doubled and clamped.
        {0x80FFFFFFu, 0, 0, {255, 255, 255, 255}},
        {0x10203040u, 7, 4, {64, 96, 128, 32}},
        {0x10203040u, 7, 17, {64, 96, 128, 32}},        // no entry: as the non-folding types
        {0x00000000u, 255, 2, {0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Bytes(SurfaceVertexColour(c.uiColour, c.byAlpha, c.nType)), c.expected)
            << std::hex << c.uiColour << std::dec << " alpha " << int{c.byAlpha} << " type " << c.nType;
    }
    EXPECT_EQ(Bytes(SurfacePlainColour(0x80102030u)), (std::array<uint8_t, 4>{0x10, 0x20, 0x30, 0x80}));
}

TEST(SurfaceDrawRect, SourceRegionBecomesTextureCoordinatesAndTheCornersTurnWithTheirTexels)
{
    ovra::S_FLOAT_RECT uv = {};
    ovra::S_FLOAT_RECT position = {};
    SurfaceDrawRect(CREGION(8, 4, 16, 12), 64, 32, CREGION(-3, 5, 40, 20), &uv, &position);
    EXPECT_FLOAT_EQ(uv.left, 0.125f);
    EXPECT_FLOAT_EQ(uv.top, 0.125f);
    EXPECT_FLOAT_EQ(uv.right, 0.375f);
    EXPECT_FLOAT_EQ(uv.bottom, 0.5f);
    EXPECT_EQ((std::array<float, 4>{position.left, position.top, position.right, position.bottom}),
              (std::array<float, 4>{-3.0f, 5.0f, 37.0f, 25.0f}));

    // Corners top-left, top-right, bottom-left, bottom-right: each keeps its own texel corner in
    // both triangles, so a turned quad shows the picture turned, not sheared.
    const SSurfacePoint corners[4] = {{10, 0}, {20, 10}, {0, 10}, {10, 20}};
    SSurfaceTriangle uv1 = {}, uv2 = {}, p1 = {}, p2 = {};
    SurfaceDrawRotateRect(uv, corners, &uv1, &uv2, &p1, &p2);
    const auto texelOf = [&uv](int32_t corner) {
        return SSurfacePoint{corner % 2 == 0 ? uv.left : uv.right, corner < 2 ? uv.top : uv.bottom};
    };
    const SSurfaceTriangle* positions[2] = {&p1, &p2};
    const SSurfaceTriangle* texels[2] = {&uv1, &uv2};
    const int32_t order[2][3] = {{0, 1, 2}, {3, 2, 1}};
    for (int32_t t = 0; t < 2; ++t) {
        for (int32_t v = 0; v < 3; ++v) {
            const int32_t corner = order[t][v];
            EXPECT_EQ(positions[t]->p[v].x, corners[corner].x) << t << v;
            EXPECT_EQ(positions[t]->p[v].y, corners[corner].y) << t << v;
            EXPECT_EQ(texels[t]->p[v].x, texelOf(corner).x) << t << v;
            EXPECT_EQ(texels[t]->p[v].y, texelOf(corner).y) << t << v;
        }
    }
}

class SurfaceVertexDeviceTest : public surface_device_fixture::SurfaceDeviceFixture {};

TEST_F(SurfaceVertexDeviceTest, DepthSetUpFollowsTheDepthValueSourceAndFlags)
{
    struct SCase {
        const char* pszWhat;
        uint32_t uiZ;
        bool bZSource, bTest, bWrite;
        bool bAlphaTestBefore;  // the alpha test as a previous draw left it
        SSurfaceZEnv expected;
        bool bAlphaTest, bDepthTest, bDepthWrite;
    };
    const SCase cases[] = {
        {"no depth at all", 0, false, true, true, true, {0.0f, false, false}, false, false, false},
        {"depth without test or write keeps the alpha test", 0x800000, false, false, false, true,
         {0.0f, false, false}, true, false, false},
        {"depth value tested only", 0xFFFFFF, false, true, false, false, {1.0f, true, false}, true, true, false},
        {"depth value written, high byte ignored", 0x7F000000u | 0xFFFFFF, false, false, true, false,
         {1.0f, true, false}, true, true, true},
        {"depth source", 0, true, true, true, false, {0.0f, false, true}, true, true, true},
        {"a depth value wins over a source", 0x400000, true, true, true, false,
         {static_cast<float>(0x400000) / 16777215.0f, true, false}, true, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_pDevice->SetAlphaTestEnable(c.bAlphaTestBefore);
        m_pDevice->SetDepthTestEnable(!c.bDepthTest);
        m_pDevice->SetDepthWriteEnable(!c.bDepthWrite);
        const SSurfaceZEnv env = SetupSurfaceZEnv(m_pDevice, c.uiZ, c.bZSource, c.bTest, c.bWrite);
        EXPECT_FLOAT_EQ(env.fZ, c.expected.fZ);
        EXPECT_EQ(env.bUseZValue, c.expected.bUseZValue);
        EXPECT_EQ(env.bUseZSource, c.expected.bUseZSource);
        const ovra::S_GD_RENDER_STATE& rs = m_pDevice->GetRenderState();
        EXPECT_EQ(rs.bAlphaTest, c.bAlphaTest);
        EXPECT_EQ(rs.bDepthTest, c.bDepthTest);
        EXPECT_EQ(rs.bDepthWrite, c.bDepthWrite);
        if (c.bDepthTest) {
            EXPECT_EQ(rs.nDepthCompare, ovra::OVRA_GD_CMP_LESSEQUAL);
            EXPECT_EQ(rs.nAlphaCompare, ovra::OVRA_GD_CMP_GREATER);
            EXPECT_EQ(rs.nAlphaRef, 0);
        }
    }
}

TEST_F(SurfaceVertexDeviceTest, FillBlendIsOffForTypeZeroAndStandardAlphaOtherwiseWhateverCameBefore)
{
    const uint32_t standard = pcGetDrawTypeBlend(2)->uiBlendWord;
    // Each fill type after each draw type's state: the fill's blend never inherits the draw's.
    for (int32_t before : {0, 4, 5, 8, 16}) {
        for (int32_t fill : {0, 2, 4, 9, 17}) {
            SetupDrawTypeBlend(m_pDevice, before);
            SetupSurfaceFillBlend(m_pDevice, fill);
            EXPECT_EQ(m_pDevice->GetRenderState().abBlend[0], fill != 0) << before << " then " << fill;
            EXPECT_EQ(m_pDevice->GetRenderState().uiBlendWord, standard) << before << " then " << fill;
        }
    }
}

}  // namespace quor_surface_vertex_test
