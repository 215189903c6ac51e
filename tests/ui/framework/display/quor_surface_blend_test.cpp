// The draw types' blend set-up on the graphics device: for every draw type, what render target 0's
// blend becomes in the device's state and at the GPU, whether the type folds its alpha into the
// vertex colour, and that only real changes flush the 2-D batch.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "gfx/device/cafe_render_state.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_command.h"
#include "ui/framework/display/quor_surface_blend.h"
#include "ui/framework/display/surface_device_fixture.h"

namespace quor_surface_blend_test {

class SurfaceBlendTest : public surface_device_fixture::SurfaceDeviceFixture {};

// A draw type's expected blend at the GPU, in the platform's factor and combine values.
struct SExpectedBlend {
    int32_t nType;
    bool bBlend;
    uint32_t uiColourSrc, uiColourDst, uiColourOp;
    uint32_t uiAlphaSrc, uiAlphaDst, uiAlphaOp;
    bool bFoldAlpha;
};

constexpr uint32_t ONE = GX2_BLEND_MODE_ONE;
constexpr uint32_t ZERO = GX2_BLEND_MODE_ZERO;
constexpr uint32_t SA = GX2_BLEND_MODE_SRC_ALPHA;
constexpr uint32_t ISA = GX2_BLEND_MODE_INV_SRC_ALPHA;
constexpr uint32_t DA = GX2_BLEND_MODE_DST_ALPHA;
constexpr uint32_t ADD = GX2_BLEND_COMBINE_MODE_ADD;
constexpr uint32_t SUB = GX2_BLEND_COMBINE_MODE_SUB;          // source minus destination
constexpr uint32_t REVSUB = GX2_BLEND_COMBINE_MODE_REV_SUB;   // destination minus source
constexpr uint32_t MAX = GX2_BLEND_COMBINE_MODE_MAX;

// Every draw type and three without an entry (blending off, no folding).
constexpr SExpectedBlend kExpected[] = {
    {0, true, ONE, ZERO, ADD, ONE, ZERO, ADD, false},
    {1, true, ONE, ZERO, MAX, SA, DA, MAX, false},
    {2, true, SA, ISA, ADD, SA, ISA, ADD, true},
    {3, true, SA, ISA, ADD, SA, DA, MAX, true},
    {4, true, ONE, ONE, ADD, ONE, ONE, ADD, false},
    {5, false, 0, 0, 0, 0, 0, 0, false},
    {6, true, DA, ONE, ADD, DA, ONE, ADD, true},
    {7, true, DA, ONE, ADD, SA, DA, MAX, true},
    {8, true, ONE, ONE, REVSUB, ONE, ONE, REVSUB, false},
    {9, true, ONE, ONE, SUB, SA, DA, MAX, false},
    {10, true, DA, ONE, REVSUB, DA, ONE, REVSUB, true},
    {11, false, 0, 0, 0, 0, 0, 0, true},
    {12, false, 0, 0, 0, 0, 0, 0, false},
    {13, false, 0, 0, 0, 0, 0, 0, false},
    {14, false, 0, 0, 0, 0, 0, 0, false},
    {15, false, 0, 0, 0, 0, 0, 0, false},
    {16, true, SA, ISA, ADD, SA, ISA, ADD, false},
    {17, false, 0, 0, 0, 0, 0, 0, false},
    {-1, false, 0, 0, 0, 0, 0, 0, false},
    {0x7FFFFFFF, false, 0, 0, 0, 0, 0, 0, false},
};

TEST_F(SurfaceBlendTest, EachDrawTypeGivesTargetZeroItsBlendAtTheGpu)
{
    for (const SExpectedBlend& e : kExpected) {
        // Start from a word no type uses, with blending off, so every field must be written.
        m_pDevice->SetAlphaBlendEnable(0, false);
        m_pDevice->SetAlphaBlendWord(ovra::S_GD_BLEND::uiPack(ovra::OVRA_GD_BLENDOP_MIN, ovra::OVRA_GD_BLENDOP_MIN,
                                                              ovra::OVRA_GD_BLEND_SRCCOLOR,
                                                              ovra::OVRA_GD_BLEND_SRCCOLOR,
                                                              ovra::OVRA_GD_BLEND_INVDESTALPHA,
                                                              ovra::OVRA_GD_BLEND_INVDESTALPHA));
        m_pDevice->UpdateRenderState();

        SetupDrawTypeBlend(m_pDevice, e.nType);
        EXPECT_EQ(m_pDevice->GetRenderState().abBlend[0], e.bBlend) << e.nType;
        EXPECT_EQ(pcGetDrawTypeBlend(e.nType)->bFoldAlpha, e.bFoldAlpha) << e.nType;
        m_pDevice->UpdateRenderState();
        const GX2ContextState& gpu = plat::Gx2ExecutingState();
        EXPECT_EQ(gpu.uiBlendEnableMask & 1u, e.bBlend ? 1u : 0u) << e.nType;
        if (!e.bBlend) {
            continue;
        }
        const SGx2BlendControl& b = gpu.aBlend[0];
        EXPECT_EQ(b.uiSeparateAlpha, 1u) << e.nType;
        EXPECT_EQ((std::array<uint32_t, 6>{b.uiColorSrc, b.uiColorDst, b.uiColorCombine, b.uiAlphaSrc, b.uiAlphaDst,
                                           b.uiAlphaCombine}),
                  (std::array<uint32_t, 6>{e.uiColourSrc, e.uiColourDst, e.uiColourOp, e.uiAlphaSrc, e.uiAlphaDst,
                                           e.uiAlphaOp}))
            << "draw type " << e.nType;
    }
}

// Each set-up changes only what differs, and each change flushes the batch queued before it; a
// blend-off type keeps the previous equation.
TEST_F(SurfaceBlendTest, OnlyRealChangesFlushAndBlendOffKeepsTheEquation)
{
    struct SStep {
        int32_t nType;
        uint32_t uiFlushes;  // flush requests the step adds
    };
    // 2 and 16 share their equation; 5 only switches blending off and 12 changes nothing more; 4
    // after them only switches it on again, its word having stayed.
    const SStep steps[] = {{2, 0}, {2, 0}, {16, 0}, {4, 1}, {5, 1}, {12, 0}, {4, 1}, {8, 1}};
    SetupDrawTypeBlend(m_pDevice, 2);
    m_pDevice->UpdateRenderState();
    for (const SStep& step : steps) {
        const uint32_t before = m_pDevice->uiGet2DFlushRequests();
        SetupDrawTypeBlend(m_pDevice, step.nType);
        EXPECT_EQ(m_pDevice->uiGet2DFlushRequests() - before, step.uiFlushes) << step.nType;
    }
    SetupDrawTypeBlend(m_pDevice, 12);
    EXPECT_FALSE(m_pDevice->GetRenderState().abBlend[0]);
    EXPECT_EQ(m_pDevice->GetRenderState().uiBlendWord, pcGetDrawTypeBlend(8)->uiBlendWord);
}

}  // namespace quor_surface_blend_test
