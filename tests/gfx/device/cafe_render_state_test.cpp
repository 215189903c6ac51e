// The device's render state: defaults after a reset, compare-and-set setters that flush the 2-D
// batch once per real change, the order in which UpdateRenderState hands dirty state to the GPU,
// and what each apply step makes of the record (depth range, scissor kept inside the target,
// stencil faces, channel masks, polygon control, blend).
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <vector>

#include "gfx/device/cafe_render_state.h"
#include "gfx/device/device_fixture.h"
#include "shader_packer/gfx2_writer.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_cube_texture.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_command.h"

namespace cafe_render_state_test {

using ovra::CCafeGraphicsDevice;
using ovra::CCafeSurface;

// A reset device drawing on one 256x128 colour surface.
class RenderStateTest : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it prepares the heap and the start-up values that
        // pCreate hands to the device.
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
        ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
        // The tests take their numbers from this size: the scissor cases clip at 256 and 128, and
        // the render target test expects a viewport 256 wide.
        m_pTarget = m_pDevice->CreateSurface(256, 128, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, ovra::OVRA_GD_MULTISAMPLE_NONE,
                                             ovra::OVRA_GD_OUTPUT_LINEAR);
        ASSERT_NE(m_pTarget, nullptr);
        CCafeSurface* colours[] = {m_pTarget};
        // A shelf is a set of render targets pushed and popped together. This one has a single
        // colour surface and no depth surface.
        CCafeGraphicsDevice::S_SCENE_SHELF shelf = {};
        shelf.SetAndAddRef(colours, nullptr, 1);
        ASSERT_TRUE(m_pDevice->bPushShelf(shelf));
        // Reset and the push above may have issued operations of their own. Clearing the log last
        // means a test's Executed() starts from an empty list.
        plat::Gx2LogClear();
    }

    void TearDown() override
    {
        // SetUp can stop at a failed assertion before the device or the surface exists, so both
        // pointers are checked. The shelf is popped before its surface is deleted, and both happen
        // before the base class deletes the device.
        if (m_pDevice != nullptr && m_pTarget != nullptr) {
            m_pDevice->PopRenderTarget();
            m_pDevice->DeleteSurface(m_pTarget);
        }
        GraphicsDeviceFixture::TearDown();
    }

    // The operations the GPU ran, in order, since the log was cleared.
    static std::vector<plat::EGx2Op> Executed()
    {
        std::vector<plat::EGx2Op> ops;
        for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
            // The log holds other kinds of entry as well. Keeping only the executed ones makes the
            // comparison show what reached the GPU, in the order it got there.
            if (e.eKind == plat::GX2_LOG_EXECUTED) {
                ops.push_back(e.eOp);
            }
        }
        return ops;
    }

    // Gives the state as the GPU has executed it, not what the device's record asks for, so a
    // setter's value shows up here only after the step that applies it.
    static const GX2ContextState& Gpu() { return plat::Gx2ExecutingState(); }

    ovra::S_CAFE_RT_DATA& Rt() { return *m_pTarget->surface.rtData; }

    CCafeGraphicsDevice* m_pDevice = nullptr;
    CCafeSurface* m_pTarget = nullptr;
};

TEST_F(RenderStateTest, ResetGivesDefaultsAndTheFirstUpdateAppliesOnlyTheBitsItMarks)
{
    const ovra::S_GD_RENDER_STATE& rs = m_pDevice->GetRenderState();
    EXPECT_EQ(rs.nCullMode, ovra::OVRA_GD_CULL_NONE);
    EXPECT_EQ(rs.nFillMode, ovra::OVRA_GD_FILLMODE_SOLID);
    EXPECT_EQ(rs.uiBlendWord, 0x14510400u);
    EXPECT_EQ(rs.front.nCompare, ovra::OVRA_GD_CMP_ALWAYS);
    EXPECT_EQ(rs.back.nReadMask, 0xFF);
    EXPECT_EQ(rs.back.nWriteMask, 0xFF);
    EXPECT_EQ(rs.nDepthCompare, ovra::OVRA_GD_CMP_ALWAYS);
    EXPECT_FALSE(rs.bDepthTest);
    EXPECT_TRUE(rs.bDepthWrite);
    EXPECT_FALSE(rs.abBlend[0]);
    EXPECT_TRUE(rs.abColourWrite[7]);
    EXPECT_TRUE(rs.abAlphaWrite[7]);
    EXPECT_EQ(rs.uiRestartIndex, 0xFFFFu);
    EXPECT_EQ(rs.n2DTexOp, 1);
    EXPECT_FLOAT_EQ(rs.fMaxZ, 1.0f);
    EXPECT_FLOAT_EQ(rs.fPointSize, 1.0f);
    // Bits 0, 8, 16 and 24 are set. The low half therefore has two bits set, and the update below
    // issues two operations, although many more states were given defaults.
    EXPECT_EQ(m_pDevice->uiGetDirty(), 0x01010101u);
    EXPECT_EQ(m_pDevice->uiGetDirty2(), 0x01010101u);

    m_pDevice->UpdateRenderState();
    EXPECT_EQ(Executed(),
              (std::vector<plat::EGx2Op>{plat::GX2_OP_SET_DEPTH_STENCIL_CONTROL, plat::GX2_OP_SET_POINT_SIZE}));
    // Depth testing is off, but depth writing is on with an ALWAYS compare. After the stencil and
    // two-sided switches, each face has four words: its compare and three stencil operations,
    // which are zero at reset.
    const uint32_t depthStencil[13] = {0, 1, GX2_COMPARE_FUNCTION_ALWAYS, 0, 0, GX2_COMPARE_FUNCTION_ALWAYS, 0, 0, 0,
                                       GX2_COMPARE_FUNCTION_ALWAYS, 0, 0, 0};
    for (uint32_t i = 0; i < 13; ++i) {
        EXPECT_EQ(Gpu().auiDepthStencil[i], depthStencil[i]) << i;
    }
    EXPECT_FLOAT_EQ(Gpu().afPointSize[0], 1.0f);
    // The texture slots stay marked for the binding step; the applied state bits are clear.
    EXPECT_EQ(m_pDevice->uiGetDirty() & 0xFFFFu, 0u);
}

// Each setter: a new value flushes the 2-D batch once and marks its bit; the same value again does
// nothing; the next update clears the bit.
TEST_F(RenderStateTest, SettersFlushAndMarkOnlyOnARealChange)
{
    CCafeGraphicsDevice* d = m_pDevice;
    // One setter call with the dirty bit it has to mark. A uiBit of zero means that the mark is in
    // the second dirty word instead of the first.
    struct SCase {
        const char* pcName;
        std::function<void()> set;
        uint32_t uiBit;
    };
    // The clip plane case captures this array by reference and its lambda runs twice in the loop,
    // so the array has to outlive the table.
    const float plane[4] = {1.0f, 0.0f, 0.0f, 2.0f};
    // A value here must differ from what the device holds when its case runs, or the setter
    // rightly does nothing. The blend word, for example, differs from the reset value 0x14510400
    // in one bit. State is not reset between cases, so an earlier case's setting is still in force
    // for the later ones.
    const SCase cases[] = {
        {"blend word", [d] { d->SetAlphaBlendWord(0x04510400u); }, ovra::kGdDirtyBlend},
        {"blend enable", [d] { d->SetAlphaBlendEnable(3, true); }, ovra::kGdDirtyBlend},
        {"cull", [d] { d->SetCullMode(ovra::OVRA_GD_CULL_CW_FRONT); }, ovra::kGdDirtyPolygonControl},
        {"fill", [d] { d->SetFillMode(ovra::OVRA_GD_FILLMODE_WIREFRAME); }, ovra::kGdDirtyPolygonControl},
        {"alpha test", [d] { d->SetAlphaTestEnable(true); }, ovra::kGdDirtyAlphaTest},
        {"depth compare", [d] { d->SetDepthTestFunc(ovra::OVRA_GD_CMP_LESS); }, ovra::kGdDirtyDepthStencil},
        {"stencil enable", [d] { d->EnableStencilTest(1, 0); }, ovra::kGdDirtyDepthStencil},
        {"stencil write mask", [d] { d->SetStencilWriteMask(0x0F, 0xFF); }, ovra::kGdDirtyStencilMask},
        {"channel masks", [d] { d->SetColourWriteEnable(0, true, false); }, ovra::kGdDirtyTargetMask},
        {"polygon offset", [d] { d->SetPolygonOffset(1.0f, 0.0f); }, ovra::kGdDirtyPolygonOffset},
        {"point size", [d] { d->SetPointSize(4.0f); }, ovra::kGdDirtyPointSize},
        {"scissor", [d] { d->SetScissorTestRect({1, 2, 3, 4}); }, ovra::kGdDirtyScissor},
        {"clip plane", [d, &plane] { d->SetClipPlane(2, plane); }, 0},
    };
    for (const SCase& c : cases) {
        // Applies whatever the reset or the previous case left marked, so that a bit found after
        // c.set() was put there by that call.
        m_pDevice->UpdateRenderState();
        // Only the difference from this count matters, as the counter keeps running across the
        // cases.
        const uint32_t flushes = m_pDevice->uiGet2DFlushRequests();
        c.set();
        EXPECT_EQ(m_pDevice->uiGet2DFlushRequests(), flushes + 1) << c.pcName;
        if (c.uiBit != 0) {
            EXPECT_NE(m_pDevice->uiGetDirty() & c.uiBit, 0u) << c.pcName;
        } else {
            EXPECT_NE(m_pDevice->uiGetDirty2() & ovra::kGdDirty2ClipPlanes, 0u) << c.pcName;
        }
        m_pDevice->UpdateRenderState();
        EXPECT_EQ(m_pDevice->uiGetDirty() & c.uiBit, 0u) << c.pcName;
        // The same value now equals the record, so the counter must stay at flushes + 1 and the
        // bit must stay clear. A setter that marked without comparing would fail here.
        c.set();
        EXPECT_EQ(m_pDevice->uiGet2DFlushRequests(), flushes + 1) << c.pcName;
        EXPECT_EQ(m_pDevice->uiGetDirty() & c.uiBit, 0u) << c.pcName;
    }
}

TEST_F(RenderStateTest, UpdateAppliesEveryDirtyStateInItsFixedOrder)
{
    // Uses up the bits the reset marked, so the list expected further down comes from the setters
    // called in this test.
    m_pDevice->UpdateRenderState();
    // The setters run in a different order from the one expected below, point size first here and
    // last there. This shows that the order belongs to UpdateRenderState and not to the callers.
    m_pDevice->SetPointSize(2.0f);
    m_pDevice->SetColourWriteEnable(0, false, true);
    m_pDevice->SetAlphaTestEnable(true);
    m_pDevice->SetAlphaBlendEnable(0, true);
    m_pDevice->SetPolygonOffset(0.5f, 0.25f);
    m_pDevice->SetCullMode(ovra::OVRA_GD_CULL_CCW_FRONT);
    m_pDevice->SetStencilWriteMask(1, 2);
    m_pDevice->SetDepthTestEnable(true);
    m_pDevice->SetViewport({128, 64, 0, 0, 0.0f, 1.0f});
    plat::Gx2LogClear();
    // Setting the viewport outside a render-target change applies it (and the scissor) at once.
    m_pDevice->SetViewport({128, 64, 8, 8, 0.0f, 1.0f});
    EXPECT_EQ(Executed(), (std::vector<plat::EGx2Op>{plat::GX2_OP_SET_VIEWPORT, plat::GX2_OP_SET_SCISSOR}));

    plat::Gx2LogClear();
    // With the render targets marked, a viewport has to wait, which is why the next call leaves
    // the log empty. UpdateRenderState then applies it, but the expected list has no buffer
    // operation: binding the buffers is the work of SetRenderTargetInternal.
    m_pDevice->SetRenderTargetDirty();
    m_pDevice->SetViewport({100, 50, 0, 0, 0.0f, 1.0f});  // waits for the render targets
    EXPECT_TRUE(Executed().empty());
    m_pDevice->UpdateRenderState();
    std::vector<plat::EGx2Op> expected = {
        plat::GX2_OP_SET_VIEWPORT,       plat::GX2_OP_SET_SCISSOR,         plat::GX2_OP_SET_DEPTH_STENCIL_CONTROL,
        plat::GX2_OP_SET_STENCIL_MASK,   plat::GX2_OP_SET_POLYGON_CONTROL, plat::GX2_OP_SET_POLYGON_OFFSET,
    };
    // Only target 0 had its blending switched on, yet eight blend controls go out, one per target,
    // because one dirty bit stands for the blend state of all the targets.
    expected.insert(expected.end(), 8, plat::GX2_OP_SET_BLEND_CONTROL);
    expected.insert(expected.end(), {plat::GX2_OP_SET_COLOR_CONTROL, plat::GX2_OP_SET_ALPHA_TEST,
                                     plat::GX2_OP_SET_TARGET_CHANNEL_MASKS, plat::GX2_OP_SET_POINT_SIZE});
    EXPECT_EQ(Executed(), expected);
    // The polygon offset goes as bias, scale for both faces and no clamp.
    EXPECT_FLOAT_EQ(Gpu().afPolygonOffset[0], 0.25f);
    // SetPolygonOffset(0.5, 0.25) takes the scale first and the GPU takes the bias first, so 0.5
    // lands in words 1 and 3 and 0.25 in words 0 and 2.
    EXPECT_FLOAT_EQ(Gpu().afPolygonOffset[1], 0.5f);
    EXPECT_FLOAT_EQ(Gpu().afPolygonOffset[2], 0.25f);
    EXPECT_FLOAT_EQ(Gpu().afPolygonOffset[3], 0.5f);

    plat::Gx2LogClear();
    // The previous update cleared the bits it applied, so a second one with no setter in between
    // must issue nothing.
    m_pDevice->UpdateRenderState();
    EXPECT_TRUE(Executed().empty());
}

TEST_F(RenderStateTest, ViewportDepthRangeReachesTheGpuAsMinusOneToOneWhicheverWayRound)
{
    struct SCase {
        float fMin, fMax, fNear, fFar;
    };
    // The expected pairs follow near = 2 * min - max and far = max, once the two are in ascending
    // order. For 0.25 to 0.75 that gives near 0.5 - 0.75 = -0.25 and far 0.75, so the minimum sits
    // midway between near and far. The reversed pair 1, 0 gives the same -1 and 1 as 0, 1.
    for (const SCase& c : {SCase{0.0f, 1.0f, -1.0f, 1.0f}, SCase{1.0f, 0.0f, -1.0f, 1.0f},
                           SCase{0.25f, 0.75f, -0.25f, 0.75f}}) {
        // No update call is needed before the checks, as no render target change is pending and
        // the viewport is applied at once.
        m_pDevice->SetViewport({200, 100, 10, 20, c.fMin, c.fMax});
        EXPECT_FLOAT_EQ(Gpu().afViewport[0], 10.0f);
        EXPECT_FLOAT_EQ(Gpu().afViewport[1], 20.0f);
        EXPECT_FLOAT_EQ(Gpu().afViewport[2], 200.0f);
        EXPECT_FLOAT_EQ(Gpu().afViewport[3], 100.0f);
        EXPECT_FLOAT_EQ(Gpu().afViewport[4], c.fNear) << c.fMin << "-" << c.fMax;
        EXPECT_FLOAT_EQ(Gpu().afViewport[5], c.fFar) << c.fMin << "-" << c.fMax;
        // The record keeps the values as the caller gave them. For the reversed pair fMinZ reads
        // back as 1, so the ordering is done only on the way to the GPU.
        const ovra::S_GD_VIEWPORT back = m_pDevice->GetViewport();
        EXPECT_EQ(back.nWidth, 200);
        EXPECT_EQ(back.nY, 20);
        EXPECT_FLOAT_EQ(back.fMinZ, c.fMin);
    }
}

// The target is 256x128. The scissor starts no further up or left than the viewport and never
// reaches past the target's right and bottom edges.
TEST_F(RenderStateTest, ScissorStaysInsideTheViewportStartAndTheTarget)
{
    // Viewports are written as width, height, x, y and depth range, but scissor rectangles and the
    // expected words as x, y, width, height.
    struct SCase {
        const char* pcName;
        bool bTest;
        ovra::S_GD_VIEWPORT viewport;
        ovra::S_INT_RECT2 scissor;
        uint32_t auiExpected[4];
    };
    // Moving the start leaves the far edge where it was. The rectangle at 10, 10 of size 60 ends
    // at 70, so with a viewport starting at 40, 30 it becomes 30 wide and 40 high. At the target's
    // edge 256 - 200 leaves 56 and 128 - 100 leaves 28. A rectangle starting beyond the target is
    // pulled back to 256, 128 with no size, and a negative width becomes zero.
    const SCase cases[] = {
        {"test off: the viewport", false, {100, 50, 10, 20, 0, 1}, {0, 0, 5, 5}, {10, 20, 100, 50}},
        {"inside", true, {256, 128, 0, 0, 0, 1}, {16, 8, 32, 24}, {16, 8, 32, 24}},
        {"left of the viewport", true, {200, 100, 40, 30, 0, 1}, {10, 10, 60, 60}, {40, 30, 30, 40}},
        {"past the target", true, {256, 128, 0, 0, 0, 1}, {200, 100, 500, 500}, {200, 100, 56, 28}},
        {"beyond the target", true, {256, 128, 0, 0, 0, 1}, {300, 200, 10, 10}, {256, 128, 0, 0}},
        {"viewport past the target", false, {1000, 1000, -8, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 256, 128}},
        {"negative size", true, {256, 128, 0, 0, 0, 1}, {50, 50, -10, 5}, {50, 50, 0, 5}},
    };
    for (const SCase& c : cases) {
        // SetViewport goes last because it is the call that applies the scissor at once. Two
        // neighbouring cases use the same viewport, so the scissor has to be applied even when
        // only the rectangle has changed.
        m_pDevice->SetScissorTestEnable(c.bTest);
        m_pDevice->SetScissorTestRect(c.scissor);
        m_pDevice->SetViewport(c.viewport);
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Gpu().auiScissor[i], c.auiExpected[i]) << c.pcName << " " << i;
        }
    }
}

TEST_F(RenderStateTest, NormalStateIsAlphaBlendingWithLessEqualDepthAndAGreaterAlphaTestWhenEnabled)
{
    // Both switches are turned on first so the test can tell them apart afterwards: the normal
    // state turns the stencil test off and leaves the two-sided flag alone.
    m_pDevice->EnableStencilTest(1, 1);
    m_pDevice->SetNormalRenderState();
    EXPECT_EQ(m_pDevice->GetRenderState().n2DTexOp, 4);
    EXPECT_FALSE(m_pDevice->GetRenderState().bStencil);
    EXPECT_TRUE(m_pDevice->GetRenderState().bTwoSidedStencil);  // kept
    // The enable is set separately, after the normal state has chosen the compare function and the
    // reference. The update then sends all three together.
    m_pDevice->SetAlphaTestEnable(true);
    m_pDevice->UpdateRenderState();

    EXPECT_EQ(Gpu().uiAlphaTest, 1u);
    EXPECT_EQ(Gpu().uiAlphaFunc, static_cast<uint32_t>(GX2_COMPARE_FUNCTION_GREATER));
    // The reference corresponds to 100 on a 0 to 255 scale, about 0.392. With GREATER, an alpha of
    // exactly 100 fails and 101 passes.
    EXPECT_FLOAT_EQ(Gpu().fAlphaRef, 100.0f / 255.0f);
    EXPECT_EQ(Gpu().auiDepthStencil[0], 1u);
    EXPECT_EQ(Gpu().auiDepthStencil[1], 1u);
    EXPECT_EQ(Gpu().auiDepthStencil[2], static_cast<uint32_t>(GX2_COMPARE_FUNCTION_LEQUAL));
    EXPECT_EQ(Gpu().auiDepthStencil[3], 0u);
    // Blending is on for target 0 alone, so bit 0 is the only one set.
    EXPECT_EQ(Gpu().uiBlendEnableMask, 1u);
    EXPECT_EQ(Gpu().uiLogicOp, 0xCCu);
    const SGx2BlendControl& on = Gpu().aBlend[0];
    EXPECT_EQ(on.uiColorSrc, static_cast<uint32_t>(GX2_BLEND_MODE_SRC_ALPHA));
    EXPECT_EQ(on.uiColorDst, static_cast<uint32_t>(GX2_BLEND_MODE_INV_SRC_ALPHA));
    EXPECT_EQ(on.uiSeparateAlpha, 1u);
    EXPECT_EQ(on.uiAlphaSrc, static_cast<uint32_t>(GX2_BLEND_MODE_SRC_ALPHA));
    // A target with blending off still gets a control, and it is a neutral one: source times ONE
    // plus destination times ZERO, with no separate alpha factors.
    const SGx2BlendControl& off = Gpu().aBlend[1];
    EXPECT_EQ(off.uiColorSrc, static_cast<uint32_t>(GX2_BLEND_MODE_ONE));
    EXPECT_EQ(off.uiColorDst, static_cast<uint32_t>(GX2_BLEND_MODE_ZERO));
    EXPECT_EQ(off.uiSeparateAlpha, 0u);
}

TEST_F(RenderStateTest, BlendWordFieldsGoToTheirOwnFactors)
{
    using B = ovra::S_GD_BLEND;
    // The target must be enabled for the word to matter, since a disabled one is sent ONE and ZERO
    // whatever the word holds.
    m_pDevice->SetAlphaBlendEnable(0, true);
    // The arguments are the colour and alpha operations, the colour and alpha source factors, then
    // the colour and alpha destination factors. The two operations differ from each other and so
    // do the four factors, so two swapped fields would show up below.
    m_pDevice->SetAlphaBlendWord(B::uiPack(ovra::OVRA_GD_BLENDOP_REVSUBTRACT, ovra::OVRA_GD_BLENDOP_MAX,
                                           ovra::OVRA_GD_BLEND_ONE, ovra::OVRA_GD_BLEND_DESTALPHA,
                                           ovra::OVRA_GD_BLEND_INVSRCCOLOR, ovra::OVRA_GD_BLEND_ZERO));
    m_pDevice->UpdateRenderState();
    const SGx2BlendControl& b = Gpu().aBlend[0];
    EXPECT_EQ(b.uiColorCombine, static_cast<uint32_t>(GX2_BLEND_COMBINE_MODE_REV_SUB));
    EXPECT_EQ(b.uiAlphaCombine, static_cast<uint32_t>(GX2_BLEND_COMBINE_MODE_MAX));
    EXPECT_EQ(b.uiColorSrc, static_cast<uint32_t>(GX2_BLEND_MODE_ONE));
    EXPECT_EQ(b.uiAlphaSrc, static_cast<uint32_t>(GX2_BLEND_MODE_DST_ALPHA));
    EXPECT_EQ(b.uiColorDst, static_cast<uint32_t>(GX2_BLEND_MODE_INV_SRC_COLOR));
    EXPECT_EQ(b.uiAlphaDst, static_cast<uint32_t>(GX2_BLEND_MODE_ZERO));
}

TEST_F(RenderStateTest, EachStencilFaceTakesItsOwnFieldsAndMasksTheirLowBytes)
{
    m_pDevice->EnableStencilTest(1, 1);
    // Each face takes a compare, a reference and a read mask. The front reference 0x1A5 and read
    // mask 0x10F have a bit above the low byte, which must be gone by the time they reach the GPU.
    m_pDevice->SetStencilTestFunc(ovra::OVRA_GD_CMP_EQUAL, 0x1A5, 0x10F, ovra::OVRA_GD_CMP_NOTEQUAL, 0x22, 0x33);
    // Operations are given per face as fail, depth-fail, pass, while the GPU words run pass,
    // depth-fail, fail. The front's ZERO, REPLACE, INCR is therefore expected back as INCR,
    // REPLACE, ZERO, with INCR and DECR as their clamping forms.
    m_pDevice->SetStencilTestOp(ovra::OVRA_GD_STENCIL_OP_ZERO, ovra::OVRA_GD_STENCIL_OP_REPLACE,
                                ovra::OVRA_GD_STENCIL_OP_INCR, ovra::OVRA_GD_STENCIL_OP_DECR,
                                ovra::OVRA_GD_STENCIL_OP_INVERT, ovra::OVRA_GD_STENCIL_OP_KEEP);
    m_pDevice->SetStencilWriteMask(0x1F0, 0x0E);
    m_pDevice->UpdateRenderState();
    // depth test, write, compare, stencil, two-sided, then compare, pass, depth-fail, fail per face.
    const uint32_t expected[13] = {0,
                                   1,
                                   GX2_COMPARE_FUNCTION_ALWAYS,
                                   1,
                                   1,
                                   GX2_COMPARE_FUNCTION_EQUAL,
                                   GX2_STENCIL_FUNCTION_INCR_CLAMP,
                                   GX2_STENCIL_FUNCTION_REPLACE,
                                   GX2_STENCIL_FUNCTION_ZERO,
                                   GX2_COMPARE_FUNCTION_NOT_EQUAL,
                                   GX2_STENCIL_FUNCTION_KEEP,
                                   GX2_STENCIL_FUNCTION_INVERT,
                                   GX2_STENCIL_FUNCTION_DECR_CLAMP};
    for (uint32_t i = 0; i < 13; ++i) {
        EXPECT_EQ(Gpu().auiDepthStencil[i], expected[i]) << i;
    }
    // The order is read mask, write mask, reference for the front and then for the back. Only low
    // bytes remain: 0x10F becomes 0x0F, 0x1F0 becomes 0xF0 and 0x1A5 becomes 0xA5.
    const uint32_t masks[6] = {0x0F, 0xF0, 0xA5, 0x33, 0x0E, 0x22};
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Gpu().auiStencilMask[i], masks[i]) << i;
    }
}

TEST_F(RenderStateTest, PolygonControlFollowsCullAndFillModes)
{
    // The nine words are the front face winding, cull front, cull back, the polygon mode switch,
    // the front and back modes, and three polygon offset switches.
    struct SCase {
        int32_t nCull;
        int32_t nFill;
        bool bOffset;
        uint32_t auiExpected[9];
    };
    // Both culling modes remove back faces and differ only in which winding counts as front. The
    // fill modes arrive as 0 for points, 1 for lines and 2 for solid, and the mode switch stays 1
    // even for solid. The last three words all follow the offset setting.
    const SCase cases[] = {
        {ovra::OVRA_GD_CULL_CCW_FRONT, ovra::OVRA_GD_FILLMODE_WIREFRAME, true, {0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {ovra::OVRA_GD_CULL_CW_FRONT, ovra::OVRA_GD_FILLMODE_POINT, false, {1, 0, 1, 1, 0, 0, 0, 0, 0}},
        {ovra::OVRA_GD_CULL_NONE, ovra::OVRA_GD_FILLMODE_SOLID, false, {0, 0, 0, 1, 2, 2, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        m_pDevice->SetCullMode(c.nCull);
        m_pDevice->SetFillMode(c.nFill);
        m_pDevice->SetPolygonOffsetEnable(c.bOffset);
        m_pDevice->UpdateRenderState();
        for (uint32_t i = 0; i < 9; ++i) {
            EXPECT_EQ(Gpu().auiPolygonControl[i], c.auiExpected[i]) << c.nCull << " " << i;
        }
    }
}

TEST_F(RenderStateTest, RenderTargetsBindTheShelfWithItsViewportAndChannelMasks)
{
    CCafeSurface* depth = m_pDevice->CreateSurface(256, 128, ovra::OVRA_PIXEL_FORMAT_D24S8,
                                                   ovra::OVRA_GD_MULTISAMPLE_NONE, ovra::OVRA_GD_OUTPUT_LINEAR);
    ASSERT_NE(depth, nullptr);
    depth->surface.rtData->depthClear[0] = 0.5f;
    depth->surface.rtData->stencilClear[0] = 7;
    // Slot 0 is left empty on purpose, to show that a gap is skipped and that the surface in slot
    // 1 keeps its own index on the GPU.
    CCafeSurface* colours[] = {nullptr, m_pTarget};
    CCafeGraphicsDevice::S_SCENE_SHELF shelf = {};
    shelf.SetAndAddRef(colours, depth, 2);
    ASSERT_TRUE(m_pDevice->bPushShelf(shelf));
    // Target 1 writes alpha but not colour, which should give the mask 0x8, the alpha bit alone.
    m_pDevice->SetColourWriteEnable(1, false, true);
    m_pDevice->SetRenderTargetDirty();
    plat::Gx2LogClear();
    m_pDevice->SetRenderTargetInternal();

    // The clear values come from the depth surface and go out before its buffer. One colour buffer
    // is bound, not two, because slot 0 is empty. The viewport, scissor and channel masks follow
    // once the targets are in place.
    EXPECT_EQ(Executed(), (std::vector<plat::EGx2Op>{
                              plat::GX2_OP_SET_CLEAR_DEPTH_STENCIL, plat::GX2_OP_SET_DEPTH_BUFFER,
                              plat::GX2_OP_SET_COLOR_BUFFER, plat::GX2_OP_SET_VIEWPORT, plat::GX2_OP_SET_SCISSOR,
                              plat::GX2_OP_SET_TARGET_CHANNEL_MASKS}));
    EXPECT_EQ(Gpu().pDepthBuffer, &depth->surface.rtData->depthBuffer);
    EXPECT_EQ(Gpu().apColorBuffer[1], &Rt().colorBuffer);
    EXPECT_FLOAT_EQ(Gpu().fClearDepth, 0.5f);
    EXPECT_EQ(Gpu().uiClearStencil, 7u);
    EXPECT_FLOAT_EQ(Gpu().afViewport[2], 256.0f);  // the depth surface is the primary one
    // Target 0 has its writes enabled since the reset but no surface, so its mask is zero. A mask
    // therefore depends on the shelf as well as on the write switches.
    const uint32_t masks[8] = {0, 0x8, 0, 0, 0, 0, 0, 0};
    for (uint32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Gpu().auiTargetChannelMask[i], masks[i]) << i;
    }
    EXPECT_EQ(m_pDevice->uiGetDirty() & (ovra::kGdDirtyRenderTarget | ovra::kGdDirtyViewport), 0u);

    // Removes the shelf that names the depth surface before that surface is deleted, and leaves
    // the fixture's own shelf on top for TearDown to pop.
    m_pDevice->PopRenderTarget();
    m_pDevice->DeleteSurface(depth);
}

// Binding: shaders built from compiled-shader files, textures as plane elements over the target.
class RenderBindingTest : public RenderStateTest {
protected:
    void TearDown() override
    {
        // The shaders are released while the device and the allocator they were made from still
        // exist. The base tear-down deletes the device.
        for (ovra::CCafeShaderConstTable* shader : m_Shaders) {
            shader->InterRelease();
        }
        RenderStateTest::TearDown();
    }

    // Reads the first shader of the given stage from the newest file, so the file must already
    // have been pushed to m_Files.
    ovra::S_GFX2_SHADER Record(ovra::E_GFX2_STAGE stage)
    {
        ovra::S_GFX2_SHADER record = {};
        // EXPECT is used because an ASSERT macro returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(shader_packer::bLoad(m_Files.back().bytes, stage, 0, &record));
        return record;
    }
    ovra::CCafeHLPixelShader* pPixel(const shader_packer::SShader& shader)
    {
        // Build takes the vertex shaders first and the pixel shaders second, so this file has a
        // single pixel shader and pVertex fills the other list.
        m_Files.push_back(shader_packer::Build({}, {shader}));
        ovra::CCafeHLPixelShader* made =
            ovra::CCafeHLPixelShader::Create(Record(ovra::E_GFX2_STAGE_PIXEL), &m_Allocator);
        EXPECT_NE(made, nullptr);
        m_Shaders.push_back(made);
        return made;
    }
    ovra::CCafeHLVertexShader* pVertex(const shader_packer::SShader& shader)
    {
        m_Files.push_back(shader_packer::Build({shader}, {}));
        ovra::CCafeHLVertexShader* made =
            ovra::CCafeHLVertexShader::Create(Record(ovra::E_GFX2_STAGE_VERTEX), &m_Allocator);
        EXPECT_NE(made, nullptr);
        m_Shaders.push_back(made);
        return made;
    }
    // Sets the element up over the fixture's colour surface, which gives a test something to bind
    // without creating a texture.
    void PlaneElement(ovra::S_CAFE_TEXCTX_ELEM* element) { m_pDevice->SetupPlaneTexElement(element, m_pTarget); }

    // Counts binds that reached the GPU since the log was last cleared. The tests do not clear it
    // between steps, so the expected figures add up.
    static uint32_t uiTextureBinds()
    {
        return plat::uiGx2LogCount(plat::GX2_OP_SET_PIXEL_TEXTURE, plat::GX2_LOG_EXECUTED);
    }

    // A deque leaves earlier files where they are when another is added, so a record that refers
    // to its file stays valid for the rest of the test.
    std::deque<shader_packer::SFile> m_Files;
    std::vector<ovra::CCafeShaderConstTable*> m_Shaders;
};

TEST_F(RenderBindingTest, AnElementIsBoundOnceAndAgainOnlyWhenItNeedsReloading)
{
    ovra::S_CAFE_TEXCTX_ELEM element;
    PlaneElement(&element);
    m_pDevice->SetTexture(0, &element);
    m_pDevice->SetTextureInternal();
    EXPECT_EQ(uiTextureBinds(), 0u);  // no pixel shader: nothing is bound yet

    // The request made before the shader existed was kept, so binding the shader is enough for the
    // next step to apply it, with no second SetTexture.
    m_pDevice->SetHLPixelShader(pPixel({}));
    m_pDevice->SetTextureInternal();
    EXPECT_EQ(uiTextureBinds(), 1u);
    EXPECT_EQ(Gpu().apPixelTexture[0], &element.texture);
    EXPECT_EQ(Gpu().apPixelSampler[0], &element.sampler);
    EXPECT_EQ(m_pDevice->uiGetDirty() & ovra::kGdDirtyTextures, 0u);

    // The element is already the one applied to this slot, so asking for it again must not cause
    // another bind.
    m_pDevice->SetTexture(0, &element);
    m_pDevice->SetTextureInternal();
    EXPECT_EQ(uiTextureBinds(), 1u);

    // No setter is called after this, so SetTextureInternal has to notice the flag on the element
    // itself. Binding clears the flag, or the element would be bound again at every update.
    element.SetNeedReload();
    m_pDevice->SetTextureInternal();
    EXPECT_EQ(uiTextureBinds(), 2u);
    EXPECT_FALSE(element.isNeedReload());
}

TEST_F(RenderBindingTest, ARemappingPixelShaderBindsEachSlotOnItsSamplerLocation)
{
    shader_packer::SShader s;
    // The shader samples ovraBase at location 3 and ovraMask at location 0. With the names given
    // below, slot 0 goes to unit 3 and slot 2 to unit 0, while slot 1 names a sampler the shader
    // lacks.
    s.samplers = {{"ovraBase", 3}, {"ovraMask", 0}};
    ovra::CCafeHLPixelShader* shader = pPixel(s);
    shader->SetSamplerInfo(0, "ovraBase");
    shader->SetSamplerInfo(1, "ovraMissing");
    shader->SetSamplerInfo(2, "ovraMask");
    ovra::S_CAFE_TEXCTX_ELEM elements[3];
    for (uint32_t i = 0; i < 3; ++i) {
        PlaneElement(&elements[i]);
        m_pDevice->SetTexture(static_cast<int32_t>(i), &elements[i]);
    }
    m_pDevice->SetHLPixelShader(shader);
    m_pDevice->SetTextureInternal();
    EXPECT_EQ(uiTextureBinds(), 2u);  // slot 1 has no location
    EXPECT_EQ(Gpu().apPixelTexture[3], &elements[0].texture);
    EXPECT_EQ(Gpu().apPixelTexture[0], &elements[2].texture);
    // Slot 1 must not fall back on the unit with its own number, so unit 1 stays empty.
    EXPECT_EQ(Gpu().apPixelTexture[1], nullptr);
}

TEST_F(RenderBindingTest, VertexShaderBindingUploadsOnlyTheEnabledClipPlanesItsUniformHolds)
{
    shader_packer::SShader s;
    s.uiRegisters = 16;
    // The uniform starts at register 4 and holds two elements. With four floats to a register, its
    // data begins at float 16 and ends before float 24.
    s.uniforms = {{"ovraClipPlane[0]", 4, 2, 1}};
    ovra::CCafeHLVertexShader* shader = pVertex(s);
    const float planes[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    for (uint32_t i = 0; i < 3; ++i) {
        m_pDevice->SetClipPlane(i, planes[i]);
    }
    // Planes 0 and 2 on: plane 2 is past the uniform's two elements.
    m_pDevice->SetClipPlaneEnable(0xF0F00000u);
    const uint32_t flushes = m_pDevice->uiGet2DFlushRequests();
    // The second call passes the shader that is already set, so the pair together counts as one
    // flush.
    m_pDevice->SetHLVertexShader(shader);
    m_pDevice->SetHLVertexShader(shader);
    EXPECT_EQ(m_pDevice->uiGet2DFlushRequests(), flushes + 1);
    plat::Gx2LogClear();
    m_pDevice->SetShadersInternal();

    EXPECT_EQ(Executed(),
              (std::vector<plat::EGx2Op>{plat::GX2_OP_SET_VERTEX_SHADER, plat::GX2_OP_SET_VERTEX_UNIFORM_REG}));
    EXPECT_EQ(Gpu().pVertexShader, shader->pGetShader());
    // Plane 0 is uploaded as given. Plane 1 is inside the uniform but disabled, so zeros take its
    // place and its values 5 to 8 must not appear.
    const float expected[8] = {1, 2, 3, 4, 0, 0, 0, 0};
    for (uint32_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(Gpu().afVertexUniform[16 + i], expected[i]) << i;
    }
    // Plane 2 would have started here. It is enabled, but the upload stops at the uniform's two
    // elements.
    EXPECT_FLOAT_EQ(Gpu().afVertexUniform[24], 0.0f);
    // A fetch shader has to match the vertex shader it feeds, so binding a new vertex shader marks
    // it to be set again.
    EXPECT_NE(m_pDevice->uiGetDirty() & ovra::kGdDirtyFetchShader, 0u);
}

TEST_F(RenderBindingTest, TermForgetsEveryBoundResource)
{
    ovra::S_CAFE_TEXCTX_ELEM element;
    PlaneElement(&element);
    m_pDevice->SetHLPixelShader(pPixel({}));
    // After the bind below, slot 4 holds the element both as requested and as applied, and the
    // pixel shader is set too, so Term has three pointers to clear.
    m_pDevice->SetTexture(4, &element);
    m_pDevice->SetTextureInternal();
    m_pDevice->Term();
    const ovra::S_GD_RENDER_STATE& rs = m_pDevice->GetRenderState();
    EXPECT_EQ(rs.pPixelShader, nullptr);
    EXPECT_EQ(rs.apTexture[4], nullptr);
    EXPECT_EQ(rs.apAppliedTexture[4], nullptr);
}

// Deleting a texture, a cube or a context's elements leaves no slot requesting them and no unit
// holding them: slots fall back on the default texture and are bound again at the next update.
TEST_F(RenderBindingTest, DeletedTexturesLeaveNoSlotOrUnitHoldingThem)
{
    m_pDevice->SetHLPixelShader(pPixel({}));
    ovra::S_CAFE_TEXCTX_ELEM* fallback = m_pDevice->pGetDefaultTexture();
    ASSERT_NE(fallback, nullptr);
    ovra::CCafeTexture* texture =
        m_pDevice->CreateTexture(8, 8, 1, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT);
    ovra::CCafeCubeTexture* cube =
        m_pDevice->CreateCubeTexture(8, 1, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT);
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(cube, nullptr);
    ovra::S_CAFE_TEXCTX_ELEM other;
    PlaneElement(&other);
    // The same texture sits in two slots, so deleting it has to go through all the slots and not
    // stop at the first match. Slot 7 holds an unrelated element that must survive both deletions.
    m_pDevice->SetTexture(2, &texture->GetElem());
    m_pDevice->SetTexture(5, &texture->GetElem());
    m_pDevice->SetTexture(6, &cube->GetElem());
    m_pDevice->SetTexture(7, &other);
    m_pDevice->SetTextureInternal();
    // This is a reference to the device's live record, so the checks after each deletion see the
    // changed slots without fetching it again.
    const ovra::S_GD_RENDER_STATE& rs = m_pDevice->GetRenderState();
    ASSERT_EQ(rs.apAppliedTexture[5], &texture->GetElem());

    m_pDevice->DeleteTexture(texture);
    m_pDevice->DeleteCubeTexture(cube);
    // Three things must change together: the request moves to the default texture, the applied
    // entry is emptied, and the slot's bit is marked. Without the mark, the next update would not
    // know that the unit needs a new texture.
    for (uint32_t slot : {2u, 5u, 6u}) {
        EXPECT_EQ(rs.apTexture[slot], fallback) << slot;
        EXPECT_EQ(rs.apAppliedTexture[slot], nullptr) << slot;
        EXPECT_NE(m_pDevice->uiGetDirty() & (1u << (ovra::kGdDirtyTextureShift + slot)), 0u) << slot;
    }
    EXPECT_EQ(rs.apTexture[7], &other);  // untouched
    EXPECT_EQ(rs.apAppliedTexture[7], &other);
    m_pDevice->SetTextureInternal();
    EXPECT_EQ(Gpu().apPixelTexture[5], &fallback->texture);

    // The default texture itself, once deleted, leaves its slots empty.
    m_pDevice->UnbindTextureElement(fallback);
    // The default texture cannot stand in for itself, so slots that requested it are left with
    // null.
    EXPECT_EQ(rs.apTexture[5], nullptr);
    EXPECT_EQ(rs.apAppliedTexture[5], nullptr);
}

// An element named in a depth-with-stencil format is never sampled: its slot takes the default
// texture; every other format, depth without stencil among them, binds the element itself.
TEST_F(RenderBindingTest, DepthStencilFormatsBindTheDefaultTextureInsteadOfTheElement)
{
    m_pDevice->SetHLPixelShader(pPixel({}));
    ovra::S_CAFE_TEXCTX_ELEM* fallback = m_pDevice->pGetDefaultTexture();
    ASSERT_NE(fallback, nullptr);
    ovra::S_CAFE_TEXCTX_ELEM element;
    PlaneElement(&element);
    struct SCase {
        ovra::OVRA_PIXEL_FORMAT eFormat;
        bool bDefault;
    };
    // The format comes from the SetTextureEx argument, not from the element, which lies over an
    // RGBA8 surface in every case. The choice therefore depends on the name given at the call.
    const SCase cases[] = {
        {ovra::OVRA_PIXEL_FORMAT_D24S8, true},     {ovra::OVRA_PIXEL_FORMAT_LINEAR_D24S8, true},
        {ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, false}, {ovra::OVRA_PIXEL_FORMAT_D32F, false},
        {ovra::OVRA_PIXEL_FORMAT_D16, false},      {ovra::OVRA_PIXEL_FORMAT_BC1, false},
    };
    const ovra::S_GD_RENDER_STATE& rs = m_pDevice->GetRenderState();
    for (uint32_t slot = 0; slot < std::size(cases); ++slot) {
        const SCase& c = cases[slot];
        m_pDevice->SetTextureEx(static_cast<int32_t>(slot), &element, c.eFormat);
        EXPECT_EQ(rs.apTexture[slot], c.bDefault ? fallback : &element) << c.eFormat;
    }
    // The six slots are bound in one step. The shader names no samplers, so each slot goes to the
    // unit with its own number and can be checked by index.
    m_pDevice->SetTextureInternal();
    for (uint32_t slot = 0; slot < std::size(cases); ++slot) {
        EXPECT_EQ(Gpu().apPixelTexture[slot], cases[slot].bDefault ? &fallback->texture : &element.texture)
            << cases[slot].eFormat;
    }
}

TEST_F(RenderBindingTest, UniformUploadsStopAtTheEndOfTheRegisterFile)
{
    // The uniform sits on the last register, which leaves room for just four floats.
    const ovra::S_GFX2_UNIFORM last = {"ovraLast", ovra::kGfx2Registers - 1, 1, 1};
    const float data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Eight floats are offered but only the first four fit, so the upload is cut to that length
    // instead of being dropped.
    m_pDevice->SetPixelShaderParamsInternal(last, 0, 8, data);
    m_pDevice->SetVertexShaderParamsInternal(last, 1, 4, data);  // wholly outside: nothing
    const std::vector<plat::SGx2LogEntry> log = plat::Gx2LogEntries();
    uint32_t uploads = 0;
    for (const plat::SGx2LogEntry& e : log) {
        if (e.eKind == plat::GX2_LOG_EXECUTED &&
            (e.eOp == plat::GX2_OP_SET_PIXEL_UNIFORM_REG || e.eOp == plat::GX2_OP_SET_VERTEX_UNIFORM_REG)) {
            ++uploads;
            // The vertex call started one register past the end, so an upload of the vertex kind
            // would be an error.
            EXPECT_EQ(e.eOp, plat::GX2_OP_SET_PIXEL_UNIFORM_REG);
            EXPECT_EQ(e.aullArg[1], 4u);
        }
    }
    EXPECT_EQ(uploads, 1u);
    // The last float of the register file is the fourth one supplied, 4. The values 5 to 8 were
    // left out.
    EXPECT_FLOAT_EQ(Gpu().afPixelUniform[ovra::kGfx2Registers * 4 - 1], 4.0f);
}

}  // namespace cafe_render_state_test
