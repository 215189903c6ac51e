// The device's render state: the record's defaults, the compare-and-set setters, the binding of
// shaders, streams and textures, and the apply steps that turn dirty entries into GPU state calls
// just before something is drawn or cleared.
#include "gfx/device/cafe_render_state.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/device/gfx2_shader_file.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_stream.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/kernel/os_mutex.h"

namespace ovra {

namespace cafe_render_state {

// The GPU's logic operation that writes the source unchanged.
constexpr uint32_t kLogicOpCopy = 0xCC;
// The device draws on context 0 of its surfaces' viewports and scissors.
constexpr uint32_t kDeviceContext = 0;

// The values follow the field order of S_GD_STENCIL_FACE: compare, reference, read mask, fail,
// depth fail, pass, write mask. The comparison passes for every pixel and all three operations
// keep the stored value, so switching the stencil test on with these settings leaves the picture
// and the stencil buffer as they were.
constexpr S_GD_STENCIL_FACE kDefaultStencilFace = {OVRA_GD_CMP_ALWAYS, 0, 0xFF, OVRA_GD_STENCIL_OP_KEEP,
                                                   OVRA_GD_STENCIL_OP_KEEP, OVRA_GD_STENCIL_OP_KEEP, 0xFF};

// A platform table value as the GPU call takes it.
uint32_t uiPlatform(int32_t value) { return static_cast<uint32_t>(value); }

// Uploads count floats of data into the uniform's registers from element firstVector on, as much
// of it as the register file holds.
void UploadUniform(void (*upload)(uint32_t, uint32_t, const void*), const S_GFX2_UNIFORM& uniform,
                   uint32_t firstVector, uint32_t count, const float* data)
{
    // firstVector is checked before it is multiplied: 0x40000000 times 4 is 0 in 32 bits, which
    // would overwrite the uniform's first register.
    if (uniform.uiRegister >= kGfx2Registers || firstVector >= kGfx2Registers) {
        return;  // past the register file (and kept from wrapping round into it)
    }
    // Registers and elements hold four floats each, while the upload counts in floats: register 3
    // with firstVector 2 starts at float 20.
    const uint32_t first = uniform.uiRegister * 4u + firstVector * 4u;
    const uint32_t floats = uiGfx2ClampUniformUpload(first, count);
    if (floats != 0 && data != nullptr) {
        upload(first, floats, data);
    }
}

}  // namespace cafe_render_state

// Fields without an assignment below keep the zero of the memset: alpha, depth, stencil and
// scissor tests off, blending off for every target, no polygon offset, no clip planes. The shader,
// stream and texture pointers live in the same record, so they are cleared too.
void S_GD_RENDER_STATE::SetDefaults()
{
    // Clearing the raw bytes relies on the record holding nothing but plain numbers, flags and
    // pointers; a member with a constructor of its own would be overwritten.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    nCullMode = OVRA_GD_CULL_NONE;
    nFillMode = OVRA_GD_FILLMODE_SOLID;
    uiBlendWord = kGdDefaultBlendWord;
    front = cafe_render_state::kDefaultStencilFace;
    back = cafe_render_state::kDefaultStencilFace;
    nAlphaCompare = OVRA_GD_CMP_ALWAYS;
    nDepthCompare = OVRA_GD_CMP_ALWAYS;
    // With fMinZ left at zero this gives the depth range 0 to 1.
    fMaxZ = 1.0f;
    for (uint32_t i = 0; i < kGdRenderTargets; ++i) {
        abColourWrite[i] = true;
        abAlphaWrite[i] = true;
    }
    bDepthWrite = true;
    uiRestartIndex = 0xFFFF;
    n2DTexOp = 1;
    fPointSize = 1.0f;
}

// ---- setters ----

void CCafeGraphicsDevice::Flush2DForStateChange()
{
    // Counted so the number of state changes that reach the batch can be checked.
    ++m_ui2DFlushRequests;
    // Setters that call this do so before they store the new value, so the vertices already queued
    // are drawn with the state they were queued under. Storing first would change the look of
    // sprites requested earlier.
    FlushDL();
}

// Null when there is no current shelf or it has no primary surface; callers check for both. The
// viewport and scissor rectangles are kept in this surface's render-target data, not in the state
// record, so they change with the target.
CCafeSurface* CCafeGraphicsDevice::pGetPrimarySurface() const
{
    return m_pCurrentShelf != nullptr ? m_pCurrentShelf->pPrimary : nullptr;
}

// Both dirty words are assigned, not or-ed: marks left from before are dropped and just the groups
// in kGdDirtyAfterReset remain marked.
void CCafeGraphicsDevice::ResetRenderStates()
{
    m_RenderState.SetDefaults();
    m_uiDirty = kGdDirtyAfterReset;
    m_uiDirty2 = kGdDirtyAfterReset;
}

// Writes the record directly and sets no dirty bit, so this call alone sends nothing to the GPU.
void CCafeGraphicsDevice::ClearResourceBindings()
{
    S_GD_RENDER_STATE& rs = m_RenderState;
    rs.pIndexStream = nullptr;
    rs.pVertexDecl = nullptr;
    rs.pVertexShader = nullptr;
    rs.p2DVertexShader = nullptr;
    rs.pPixelShader = nullptr;
    rs.p2DPixelShader = nullptr;
    rs.pFetchShader = nullptr;
    std::fill(std::begin(rs.apTexture), std::end(rs.apTexture), nullptr);
    // With the applied table empty, the comparison in SetTextureInternal cannot match, so the next
    // texture requested for a unit is bound again even if it is the one that was there before.
    std::fill(std::begin(rs.apAppliedTexture), std::end(rs.apAppliedTexture), nullptr);
    std::fill(std::begin(rs.aStream), std::end(rs.aStream), S_GD_VERTEX_STREAM_BINDING{});
}

// Goes through the setters, so the fields are marked dirty in the usual way. Blending and colour
// writes are set for target 0 alone; targets 1 to 7 keep what they had, although the blend word is
// shared by all of them.
void CCafeGraphicsDevice::SetNormalRenderState()
{
    SetAlphaBlendEnable(0, true);
    SetAlphaBlendWord(kGdDefaultBlendWord);
    SetAlphaTestEnable(false);
    // Stored although the test has just been switched off: a later SetAlphaTestEnable(true) takes
    // up this comparison and reference unless they are set again.
    SetAlphaTestFunc(OVRA_GD_CMP_GREATER, 100);
    SetDepthTestEnable(true);
    SetDepthTestFunc(OVRA_GD_CMP_LESSEQUAL);
    // The two-sided flag stays as it is.
    EnableStencilTest(0, static_cast<char>(m_RenderState.bTwoSidedStencil));
    SetFillMode(OVRA_GD_FILLMODE_SOLID);
    SetCullMode(OVRA_GD_CULL_NONE);
    SetColourWriteEnable(0, true, true);
    SetDepthWriteEnable(true);
    // Written without a dirty bit, as none of the apply steps below reads this field.
    m_RenderState.n2DTexOp = 4;
}

// Each simple setter passes the dirty bit of the apply step that reads its field. Cull mode, fill
// mode and the polygon offset switch go out in the same GPU call, so they share one bit, and
// changing any of them sends all three.
void CCafeGraphicsDevice::SetCullMode(int32_t cullMode)
{
    bChangeState(&m_RenderState.nCullMode, cullMode, kGdDirtyPolygonControl);
}

void CCafeGraphicsDevice::SetFillMode(int32_t fillMode)
{
    bChangeState(&m_RenderState.nFillMode, fillMode, kGdDirtyPolygonControl);
}

// A target past the last one is ignored, which keeps the write inside abBlend. Just the switch is
// kept per target; the operations and factors come from the one blend word.
void CCafeGraphicsDevice::SetAlphaBlendEnable(uint32_t target, bool enable)
{
    if (target < kGdRenderTargets) {
        bChangeState(&m_RenderState.abBlend[target], enable, kGdDirtyBlend);
    }
}

// The word is stored packed and taken apart in SetBlendSettingInternal, so one comparison covers
// both operations and all four factors.
void CCafeGraphicsDevice::SetAlphaBlendWord(uint32_t blendWord)
{
    bChangeState(&m_RenderState.uiBlendWord, blendWord, kGdDirtyBlend);
}

void CCafeGraphicsDevice::SetAlphaTestEnable(bool enable)
{
    bChangeState(&m_RenderState.bAlphaTest, enable, kGdDirtyAlphaTest);
}

// The reference is on the 0 to 255 scale and is converted when it is applied.
void CCafeGraphicsDevice::SetAlphaTestFunc(int32_t compare, int32_t reference)
{
    bChangeState(&m_RenderState.nAlphaCompare, compare, kGdDirtyAlphaTest);
    bChangeState(&m_RenderState.nAlphaRef, reference, kGdDirtyAlphaTest);
}

void CCafeGraphicsDevice::SetDepthTestEnable(bool enable)
{
    bChangeState(&m_RenderState.bDepthTest, enable, kGdDirtyDepthStencil);
}

void CCafeGraphicsDevice::SetDepthWriteEnable(bool enable)
{
    bChangeState(&m_RenderState.bDepthWrite, enable, kGdDirtyDepthStencil);
}

void CCafeGraphicsDevice::SetDepthTestFunc(int32_t compare)
{
    bChangeState(&m_RenderState.nDepthCompare, compare, kGdDirtyDepthStencil);
}

// colour stands for the three channels red, green and blue together. The flags are kept even if
// the current shelf has no surface for the target; SetTargetMaskInternal combines the two.
void CCafeGraphicsDevice::SetColourWriteEnable(uint32_t target, bool colour, bool alpha)
{
    if (target < kGdRenderTargets) {
        bChangeState(&m_RenderState.abColourWrite[target], colour, kGdDirtyTargetMask);
        bChangeState(&m_RenderState.abAlphaWrite[target], alpha, kGdDirtyTargetMask);
    }
}

// The switch makes SetScissorInternal work out the rectangle again: with the test off, the GPU is
// given the viewport's rectangle in place of the scissor's.
void CCafeGraphicsDevice::SetScissorTestEnable(bool enable)
{
    bChangeState(&m_RenderState.bScissorTest, enable, kGdDirtyScissor);
}

void CCafeGraphicsDevice::SetPolygonOffsetEnable(bool enable)
{
    bChangeState(&m_RenderState.bPolygonOffset, enable, kGdDirtyPolygonControl);
}

// The amounts have a dirty bit apart from the switch's, so they can be set while the offset is off
// and are in place once it is turned on.
void CCafeGraphicsDevice::SetPolygonOffset(float scale, float bias)
{
    bChangeState(&m_RenderState.fPolygonOffsetScale, scale, kGdDirtyPolygonOffset);
    bChangeState(&m_RenderState.fPolygonOffsetBias, bias, kGdDirtyPolygonOffset);
}

void CCafeGraphicsDevice::SetPointSize(float size)
{
    bChangeState(&m_RenderState.fPointSize, size, kGdDirtyPointSize);
}

// The first argument switches the stencil test as a whole and the second the separate back-face
// settings; any nonzero value counts as on.
void CCafeGraphicsDevice::EnableStencilTest(char front, char back)
{
    bChangeState(&m_RenderState.bStencil, front != 0, kGdDirtyDepthStencil);
    bChangeState(&m_RenderState.bTwoSidedStencil, back != 0, kGdDirtyDepthStencil);
}

// The settings of one face are split over two GPU calls: the comparison goes out with the
// depth/stencil control, the reference and read mask with the stencil masks. Each field must mark
// the bit of its own call, so a new reference alone does not resend the depth settings.
void CCafeGraphicsDevice::SetStencilTestFunc(int32_t frontCompare, int32_t frontRef, int32_t frontReadMask,
                                             int32_t backCompare, int32_t backRef, int32_t backReadMask)
{
    S_GD_RENDER_STATE& rs = m_RenderState;
    bChangeState(&rs.front.nCompare, frontCompare, kGdDirtyDepthStencil);
    bChangeState(&rs.front.nReference, frontRef, kGdDirtyStencilMask);
    bChangeState(&rs.front.nReadMask, frontReadMask, kGdDirtyStencilMask);
    bChangeState(&rs.back.nCompare, backCompare, kGdDirtyDepthStencil);
    bChangeState(&rs.back.nReference, backRef, kGdDirtyStencilMask);
    bChangeState(&rs.back.nReadMask, backReadMask, kGdDirtyStencilMask);
}

// All six operations belong to the depth/stencil control call, so they mark that bit and not the
// mask bit.
void CCafeGraphicsDevice::SetStencilTestOp(int32_t frontFail, int32_t frontDepthFail, int32_t frontPass,
                                           int32_t backFail, int32_t backDepthFail, int32_t backPass)
{
    S_GD_RENDER_STATE& rs = m_RenderState;
    bChangeState(&rs.front.nFail, frontFail, kGdDirtyDepthStencil);
    bChangeState(&rs.front.nDepthFail, frontDepthFail, kGdDirtyDepthStencil);
    bChangeState(&rs.front.nPass, frontPass, kGdDirtyDepthStencil);
    bChangeState(&rs.back.nFail, backFail, kGdDirtyDepthStencil);
    bChangeState(&rs.back.nDepthFail, backDepthFail, kGdDirtyDepthStencil);
    bChangeState(&rs.back.nPass, backPass, kGdDirtyDepthStencil);
}

void CCafeGraphicsDevice::SetStencilWriteMask(int32_t front, int32_t back)
{
    bChangeState(&m_RenderState.front.nWriteMask, front, kGdDirtyStencilMask);
    bChangeState(&m_RenderState.back.nWriteMask, back, kGdDirtyStencilMask);
}

void CCafeGraphicsDevice::SetClipPlane(uint32_t plane, const float* coefficients)
{
    if (plane >= kGdClipPlanes || coefficients == nullptr) {
        return;
    }
    float* stored = m_RenderState.aafClipPlane[plane];
    // Compared by value, so a plane with a NaN coefficient never matches and is stored and marked
    // at every call.
    if (std::equal(coefficients, coefficients + 4, stored)) {
        return;
    }
    Flush2DForStateChange();
    std::copy(coefficients, coefficients + 4, stored);
    // Clip planes use the second word because the first is full: bits 0 to 15 are state groups and
    // bits 16 to 31 texture slots.
    m_uiDirty2 |= kGdDirty2ClipPlanes;
}

void CCafeGraphicsDevice::SetClipPlaneEnable(uint32_t mask)
{
    if (mask != m_RenderState.uiClipPlaneEnable) {
        Flush2DForStateChange();
        m_RenderState.uiClipPlaneEnable = mask;
        m_uiDirty2 |= kGdDirty2ClipPlanes;
    }
}

// The rectangle goes into the primary surface and the depth range into the record. Without a
// primary surface neither is stored, so a target must be current before this is called.
void CCafeGraphicsDevice::SetViewport(const S_GD_VIEWPORT& viewport)
{
    CCafeSurface* primary = pGetPrimarySurface();
    if (primary == nullptr || primary->surface.rtData == nullptr) {
        return;
    }
    S_CAFE_RT_RECT& stored = primary->surface.rtData->viewport[cafe_render_state::kDeviceContext];
    stored = S_CAFE_RT_RECT{viewport.nX, viewport.nY, viewport.nWidth, viewport.nHeight};
    m_RenderState.fMinZ = viewport.fMinZ;
    m_RenderState.fMaxZ = viewport.fMaxZ;
    m_uiDirty |= kGdDirtyViewport;
    // With a target change pending, the GPU call is left to SetRenderTargetInternal, which marks
    // and applies the viewport itself after binding the new buffers.
    if ((m_uiDirty & kGdDirtyRenderTarget) == 0) {
        SetViewportInternal();
    }
}

// Without a primary surface the rectangle is all zeros, but the depth range is still the stored
// one.
S_GD_VIEWPORT CCafeGraphicsDevice::GetViewport() const
{
    S_GD_VIEWPORT result = {0, 0, 0, 0, m_RenderState.fMinZ, m_RenderState.fMaxZ};
    const CCafeSurface* primary = pGetPrimarySurface();
    if (primary != nullptr && primary->surface.rtData != nullptr) {
        const S_CAFE_RT_RECT& stored = primary->surface.rtData->viewport[cafe_render_state::kDeviceContext];
        result.nWidth = stored.width;
        result.nHeight = stored.height;
        result.nX = stored.x;
        result.nY = stored.y;
    }
    return result;
}

// Like the viewport, the rectangle is kept in the primary surface and the call does nothing
// without one. It is stored even while the scissor test is off and reaches the GPU at the next
// apply step, not at once.
void CCafeGraphicsDevice::SetScissorTestRect(const S_INT_RECT2& rect)
{
    CCafeSurface* primary = pGetPrimarySurface();
    if (primary == nullptr || primary->surface.rtData == nullptr) {
        return;
    }
    S_CAFE_RT_RECT& stored = primary->surface.rtData->scissor[cafe_render_state::kDeviceContext];
    if (stored.x == rect.x && stored.y == rect.y && stored.width == rect.width && stored.height == rect.height) {
        return;
    }
    Flush2DForStateChange();
    stored = S_CAFE_RT_RECT{rect.x, rect.y, rect.width, rect.height};
    m_uiDirty |= kGdDirtyScissor;
}

void CCafeGraphicsDevice::SetTexture(int32_t slot, S_CAFE_TEXCTX_ELEM* element)
{
    if (slot < 0 || static_cast<uint32_t>(slot) >= kGdTextureSlots) {
        return;
    }
    if (element == nullptr) {
        element = pGetDefaultTexture();  // unbinding binds the default texture
    }
    S_CAFE_TEXCTX_ELEM*& stored = m_RenderState.apTexture[slot];
    if (stored != element) {
        // Only a change ends the run of pending 2-D vertices: sprites of one texture share a draw.
        Flush2DForStateChange();
        stored = element;
        // Texture slots take the upper half of the word: slot 3 sets bit 19, 0x80000.
        m_uiDirty |= 1u << (kGdDirtyTextureShift + static_cast<uint32_t>(slot));
    }
}

// The format decides whether the element is bound: for the two combined depth-stencil formats null
// is passed on, which SetTexture turns into the default texture. The slot therefore never keeps
// its earlier texture.
void CCafeGraphicsDevice::SetTextureEx(int32_t slot, S_CAFE_TEXCTX_ELEM* element, OVRA_PIXEL_FORMAT format)
{
    const uint32_t raw = uiPixelFormatRawFormat(format);
    const bool depthStencil =
        raw == GX2_SURFACE_FORMAT_D_D24_S8_UNORM || raw == GX2_SURFACE_FORMAT_D_D32_FLOAT_S8_UINT_X24;
    SetTexture(slot, depthStencil ? nullptr : element);
}

// Removes every reference the device's texture tables hold to the element, both requested and
// applied, so that it can go away without leaving a dangling pointer.
void CCafeGraphicsDevice::UnbindTextureElement(const S_CAFE_TEXCTX_ELEM* element)
{
    if (element == nullptr) {
        return;
    }
    // If the default texture is itself the one being unbound, the slots become null; falling back
    // to it would put the pointer straight back.
    S_CAFE_TEXCTX_ELEM* fallback = pGetDefaultTexture();
    if (fallback == element) {
        fallback = nullptr;
    }
    for (uint32_t slot = 0; slot < kGdTextureSlots; ++slot) {
        S_CAFE_TEXCTX_ELEM*& requested = m_RenderState.apTexture[slot];
        if (requested == element) {
            // Pending 2-D vertices that sample it are drawn while it still exists.
            Flush2DForStateChange();
            requested = fallback;
            m_uiDirty |= 1u << (kGdDirtyTextureShift + slot);
        }
        // The applied table is indexed by GPU unit, not by slot, but both tables have 16 entries,
        // so one loop covers both. Clearing it matters when a new element is later created at the
        // same address: SetTextureInternal would otherwise take it for already bound.
        if (m_RenderState.apAppliedTexture[slot] == element) {
            m_RenderState.apAppliedTexture[slot] = nullptr;
        }
    }
}

void CCafeGraphicsDevice::SetHLVertexShader(CCafeHLVertexShader* shader)
{
    // The clip planes are a uniform whose registers depend on the vertex shader, so a new shader
    // needs them uploaded again even though the planes have not changed.
    if (bChangeState(&m_RenderState.pVertexShader, shader, kGdDirtyVertexShader)) {
        m_uiDirty2 |= kGdDirty2ClipPlanes;
    }
}

void CCafeGraphicsDevice::SetHLPixelShader(CCafeHLPixelShader* shader)
{
    // A pixel shader may map slots to other GPU units, so a new one marks all 16 slots for
    // binding. For null no slots are marked, as SetTextureInternal binds nothing without a pixel
    // shader.
    if (bChangeState(&m_RenderState.pPixelShader, shader, kGdDirtyPixelShader) && shader != nullptr) {
        m_uiDirty |= kGdDirtyTextures;
    }
}

// Marks the fetch shader, the same bit a change of vertex shader raises in SetShadersInternal,
// since it depends on both.
void CCafeGraphicsDevice::SetVertexDeclaration(CCafeVertexDeclaration* declaration)
{
    bChangeState(&m_RenderState.pVertexDecl, declaration, kGdDirtyFetchShader);
}

// Stored without comparison, flush or dirty bit.
void CCafeGraphicsDevice::SetIndexStreamSource(CCafeIndexStream* stream) { m_RenderState.pIndexStream = stream; }

void CCafeGraphicsDevice::SetVertexStreamSource(int32_t slot, CCafeVertexStream* stream, uint32_t stride,
                                                uint32_t offset)
{
    if (slot < 0 || static_cast<uint32_t>(slot) >= kGdStreamSlots) {
        return;
    }
    // No dirty bit is set here either. The binding keeps the full 32-bit stride while the stream
    // receives its low 16 bits, so the two agree for strides up to 65535.
    m_RenderState.aStream[slot] = S_GD_VERTEX_STREAM_BINDING{stream, stride, offset};
    if (stream != nullptr) {
        stream->SetStride(static_cast<uint16_t>(stride));
    }
}

void CCafeGraphicsDevice::SetVertexShaderParamsInternal(const S_GFX2_UNIFORM& uniform, uint32_t firstVector,
                                                        uint32_t count, const float* data)
{
    // A pending shader change is applied before the upload, so the registers are written with the
    // shader that reads them in place. That step may upload the clip planes as well; the caller's
    // data goes after them and wins if the registers overlap.
    SetShadersInternal();
    cafe_render_state::UploadUniform(GX2SetVertexUniformReg, uniform, firstVector, count, data);
}

void CCafeGraphicsDevice::SetPixelShaderParamsInternal(const S_GFX2_UNIFORM& uniform, uint32_t firstVector,
                                                       uint32_t count, const float* data)
{
    SetShadersInternal();
    cafe_render_state::UploadUniform(GX2SetPixelUniformReg, uniform, firstVector, count, data);
}

// ---- apply steps ----

void CCafeGraphicsDevice::UpdateRenderState()
{
    // Each step tests its own dirty bit and returns when it is clear, so running them all costs
    // little when nothing changed. The viewport comes first because applying it also marks and
    // applies the scissor.
    SetViewportInternal();
    // Needed for a change of the scissor alone; after a viewport change the bit is already clear
    // and this does nothing.
    if (CCafeSurface* primary = pGetPrimarySurface()) {
        SetScissorInternal(primary);
    }
    SetZStencilStateInternal();
    SetStencilMaskSettingInternal();
    SetPolygonModeInternal();
    SetPolygonOffsetInternal();
    SetBlendSettingInternal();
    SetAlphaTestSettingInternal();
    SetTargetMaskInternal();
    SetPointSizeInternal();
    SetClipPlaneInternal();
}

void CCafeGraphicsDevice::SetRenderTargetInternal()
{
    if ((m_uiDirty & kGdDirtyRenderTarget) == 0) {
        return;
    }
    // Cleared before the shelf is tested, so a call without a current shelf uses up the mark.
    m_uiDirty &= ~kGdDirtyRenderTarget;
    const S_SCENE_SHELF* shelf = m_pCurrentShelf;
    if (shelf == nullptr) {
        return;
    }
    CCafeSurface* depth = shelf->pDepth;
    if (depth != nullptr && depth->surface.rtData != nullptr) {
        S_CAFE_RT_DATA* rt = depth->surface.rtData;
        plat::CMutexLock lock(&m_ClearMutex);
        GX2SetClearDepthStencil(&rt->depthBuffer, rt->depthClear[cafe_render_state::kDeviceContext],
                                rt->stencilClear[cafe_render_state::kDeviceContext]);
        GX2SetDepthBuffer(&rt->depthBuffer);
    }
    // An empty entry leaves the buffer bound earlier in place. Draws do not reach it, because the
    // target mask applied at the end is 0 for entries without a surface.
    for (uint32_t i = 0; i < kGdRenderTargets; ++i) {
        CCafeSurface* colour = shelf->apColour[i];
        if (colour != nullptr && colour->surface.rtData != nullptr) {
            GX2SetColorBuffer(&colour->surface.rtData->colorBuffer, i);
        }
    }
    // Marked whether or not a setter ran: the viewport and scissor belong to the surface, the
    // scissor is limited to its size, and the target mask depends on which colour entries are
    // filled. The buffers are bound by then, so all three follow the new targets.
    m_uiDirty |= kGdDirtyViewport;
    SetViewportInternal();
    m_uiDirty |= kGdDirtyTargetMask;
    SetTargetMaskInternal();
}

void CCafeGraphicsDevice::SetViewportInternal()
{
    if ((m_uiDirty & kGdDirtyViewport) == 0) {
        return;
    }
    CCafeSurface* primary = pGetPrimarySurface();
    // Returns with the dirty bit still set, so the viewport is applied once there is a primary
    // surface.
    if (primary == nullptr || primary->surface.rtData == nullptr) {
        return;
    }
    m_uiDirty &= ~kGdDirtyViewport;
    const S_CAFE_RT_RECT& vp = primary->surface.rtData->viewport[cafe_render_state::kDeviceContext];
    // A reversed range is accepted: 1 to 0 gives the same result as 0 to 1. The first depth value
    // passed lies as far below lo as hi lies above it: a range of 0 to 1 is sent as -1 and 1, a
    // range of 0.5 to 1 as 0 and 1.
    const float lo = std::min(m_RenderState.fMinZ, m_RenderState.fMaxZ);
    const float hi = std::max(m_RenderState.fMinZ, m_RenderState.fMaxZ);
    // The GPU maps depth -1..1 onto the range; lo must land at -1.
    GX2SetViewport(static_cast<float>(vp.x), static_cast<float>(vp.y), static_cast<float>(vp.width),
                   static_cast<float>(vp.height), 2.0f * lo - hi, hi);
    // The scissor rectangle starts from the viewport's edges, so it has to be worked out again
    // whenever the viewport is sent.
    m_uiDirty |= kGdDirtyScissor;
    SetScissorInternal(primary);
}

void CCafeGraphicsDevice::SetScissorInternal(CCafeSurface* surface)
{
    // The surface is tested before the bit is cleared, so the mark survives a call without a
    // usable surface.
    if ((m_uiDirty & kGdDirtyScissor) == 0 || surface == nullptr || surface->surface.rtData == nullptr) {
        return;
    }
    m_uiDirty &= ~kGdDirtyScissor;
    const S_CAFE_RT_DATA* rt = surface->surface.rtData;
    const S_CAFE_RT_RECT& vp = rt->viewport[cafe_render_state::kDeviceContext];
    const S_CAFE_RT_RECT& sc = rt->scissor[cafe_render_state::kDeviceContext];
    // Edges as 64-bit values so that no sum of stored rectangles wraps.
    int64_t left = vp.x;
    int64_t top = vp.y;
    // Right and bottom are exclusive edges: x 100 with width 200 ends at 300.
    int64_t right = static_cast<int64_t>(vp.x) + vp.width;
    int64_t bottom = static_cast<int64_t>(vp.y) + vp.height;
    if (m_RenderState.bScissorTest) {
        left = std::max<int64_t>(left, sc.x);
        top = std::max<int64_t>(top, sc.y);
        right = static_cast<int64_t>(sc.x) + sc.width;
        bottom = static_cast<int64_t>(sc.y) + sc.height;
    }
    // The GPU takes the rectangle as given: keep it inside the target.
    const int64_t width = surface->surface.width;
    const int64_t height = surface->surface.height;
    // Left and top are clamped first because they are the lower limits for right and bottom, which
    // keeps the final width and height from going negative. On a target 1280 wide, edges 1400 and
    // 1500 both become 1280 and the width is 0.
    left = std::clamp<int64_t>(left, 0, width);
    top = std::clamp<int64_t>(top, 0, height);
    right = std::clamp<int64_t>(right, left, width);
    bottom = std::clamp<int64_t>(bottom, top, height);
    GX2SetScissor(static_cast<uint32_t>(left), static_cast<uint32_t>(top), static_cast<uint32_t>(right - left),
                  static_cast<uint32_t>(bottom - top));
}

void CCafeGraphicsDevice::SetTargetMaskInternal()
{
    if ((m_uiDirty & kGdDirtyTargetMask) == 0) {
        return;
    }
    m_uiDirty &= ~kGdDirtyTargetMask;
    // Starts at zero, so without a current shelf nothing is written to any target.
    uint32_t masks[kGdRenderTargets] = {};
    for (uint32_t i = 0; i < kGdRenderTargets; ++i) {
        if (m_pCurrentShelf != nullptr && m_pCurrentShelf->apColour[i] != nullptr) {
            // Bits 0 to 2 are red, green and blue, bit 3 is alpha: 0xF writes everything, 0x7
            // leaves alpha alone.
            masks[i] = (m_RenderState.abColourWrite[i] ? 0x7u : 0u) | (m_RenderState.abAlphaWrite[i] ? 0x8u : 0u);
        }
    }
    GX2SetTargetChannelMasks(masks[0], masks[1], masks[2], masks[3], masks[4], masks[5], masks[6], masks[7]);
}

void CCafeGraphicsDevice::SetZStencilStateInternal()
{
    if ((m_uiDirty & kGdDirtyDepthStencil) == 0) {
        return;
    }
    m_uiDirty &= ~kGdDirtyDepthStencil;
    using cafe_render_state::uiPlatform;
    using Raw = CCafeRawGraphicsDevice;
    const S_GD_RENDER_STATE& rs = m_RenderState;
    // The GPU call takes the operations as pass, depth fail, fail, the reverse of
    // SetStencilTestOp's order. The record holds the engine's enum values, which the raw device's
    // tables turn into the GPU's.
    GX2SetDepthStencilControl(rs.bDepthTest, rs.bDepthWrite, uiPlatform(Raw::GetCompareFunction(rs.nDepthCompare)),
                              rs.bStencil, rs.bTwoSidedStencil, uiPlatform(Raw::GetCompareFunction(rs.front.nCompare)),
                              uiPlatform(Raw::GetStencilFunction(rs.front.nPass)),
                              uiPlatform(Raw::GetStencilFunction(rs.front.nDepthFail)),
                              uiPlatform(Raw::GetStencilFunction(rs.front.nFail)),
                              uiPlatform(Raw::GetCompareFunction(rs.back.nCompare)),
                              uiPlatform(Raw::GetStencilFunction(rs.back.nPass)),
                              uiPlatform(Raw::GetStencilFunction(rs.back.nDepthFail)),
                              uiPlatform(Raw::GetStencilFunction(rs.back.nFail)));
}

void CCafeGraphicsDevice::SetStencilMaskSettingInternal()
{
    if ((m_uiDirty & kGdDirtyStencilMask) == 0) {
        return;
    }
    m_uiDirty &= ~kGdDirtyStencilMask;
    const S_GD_STENCIL_FACE& f = m_RenderState.front;
    const S_GD_STENCIL_FACE& b = m_RenderState.back;
    // The stencil buffer has eight bits, so the settings are cut to their low byte: -1 becomes
    // 0xFF and 256 becomes 0.
    auto low = [](int32_t v) { return static_cast<uint32_t>(v) & 0xFFu; };
    GX2SetStencilMask(low(f.nReadMask), low(f.nWriteMask), low(f.nReference), low(b.nReadMask), low(b.nWriteMask),
                      low(b.nReference));
}

void CCafeGraphicsDevice::SetPolygonModeInternal()
{
    if ((m_uiDirty & kGdDirtyPolygonControl) == 0) {
        return;
    }
    m_uiDirty &= ~kGdDirtyPolygonControl;
    const S_GD_RENDER_STATE& rs = m_RenderState;
    const uint32_t mode = cafe_render_state::uiPlatform(CCafeRawGraphicsDevice::GetPolygonMode(rs.nFillMode));
    const int32_t offset = rs.bPolygonOffset ? 1 : 0;
    // Front faces are never culled. The cull mode chooses which winding counts as front, and any
    // mode but OVRA_GD_CULL_NONE drops the back faces. Fill mode and offset switch are the same
    // for both sides.
    GX2SetPolygonControl(rs.nCullMode == OVRA_GD_CULL_CW_FRONT ? 1u : 0u, 0, rs.nCullMode != OVRA_GD_CULL_NONE, 1,
                         mode, mode, offset, offset, offset);
}

void CCafeGraphicsDevice::SetPolygonOffsetInternal()
{
    if ((m_uiDirty & kGdDirtyPolygonOffset) == 0) {
        return;
    }
    m_uiDirty &= ~kGdDirtyPolygonOffset;
    // The GPU call takes the bias before the scale, the other way round from SetPolygonOffset, and
    // gets the same pair for front and back faces.
    const float bias = m_RenderState.fPolygonOffsetBias;
    const float scale = m_RenderState.fPolygonOffsetScale;
    GX2SetPolygonOffset(bias, scale, bias, scale, 0.0f);
}

void CCafeGraphicsDevice::SetBlendSettingInternal()
{
    if ((m_uiDirty & kGdDirtyBlend) == 0) {
        return;
    }
    m_uiDirty &= ~kGdDirtyBlend;
    using B = S_GD_BLEND;
    using cafe_render_state::uiPlatform;
    using Raw = CCafeRawGraphicsDevice;
    // In the default word 0x14510400, shifting by 8 and masking with 0x3F gives 4, source alpha,
    // and shifting by 20 gives 5, inverse source alpha. The raw device then maps these to GPU
    // values.
    const uint32_t word = m_RenderState.uiBlendWord;
    const uint32_t colourOp = uiPlatform(Raw::GetBlendCombine(B::nField(word, B::kColourOpShift, B::kOpMask)));
    const uint32_t alphaOp = uiPlatform(Raw::GetBlendCombine(B::nField(word, B::kAlphaOpShift, B::kOpMask)));
    const uint32_t colourSrc = uiPlatform(Raw::GetBlendFunction(B::nField(word, B::kColourSrcShift, B::kFuncMask)));
    const uint32_t alphaSrc = uiPlatform(Raw::GetBlendFunction(B::nField(word, B::kAlphaSrcShift, B::kFuncMask)));
    const uint32_t colourDst = uiPlatform(Raw::GetBlendFunction(B::nField(word, B::kColourDstShift, B::kFuncMask)));
    const uint32_t alphaDst = uiPlatform(Raw::GetBlendFunction(B::nField(word, B::kAlphaDstShift, B::kFuncMask)));
    // One dirty bit covers all targets, so all eight are sent again. The mask gathers the
    // switches: blending on targets 0 and 2 gives 0x5.
    uint32_t enableMask = 0;
    for (uint32_t target = 0; target < kGdRenderTargets; ++target) {
        if (m_RenderState.abBlend[target]) {
            GX2SetBlendControl(target, colourSrc, colourDst, colourOp, 1, alphaSrc, alphaDst, alphaOp);
            enableMask |= 1u << target;
        } else {
            // One times the source plus zero times the destination writes the source unchanged,
            // and the target's bit in the mask stays 0.
            GX2SetBlendControl(target, GX2_BLEND_MODE_ONE, GX2_BLEND_MODE_ZERO, GX2_BLEND_COMBINE_MODE_ADD, 0,
                               GX2_BLEND_MODE_ONE, GX2_BLEND_MODE_ZERO, GX2_BLEND_COMBINE_MODE_ADD);
        }
    }
    // Sent after the loop, when the mask is complete; this call is what switches blending on or
    // off per target.
    GX2SetColorControl(cafe_render_state::kLogicOpCopy, enableMask, 0, 1);
}

void CCafeGraphicsDevice::SetAlphaTestSettingInternal()
{
    if ((m_uiDirty & kGdDirtyAlphaTest) == 0) {
        return;
    }
    m_uiDirty &= ~kGdDirtyAlphaTest;
    const S_GD_RENDER_STATE& rs = m_RenderState;
    const int32_t compare = CCafeRawGraphicsDevice::GetCompareFunction(rs.nAlphaCompare);
    // The GPU compares against alpha from 0 to 1: a reference of 100 becomes about 0.392.
    GX2SetAlphaTest(rs.bAlphaTest, cafe_render_state::uiPlatform(compare), static_cast<float>(rs.nAlphaRef) / 255.0f);
}

void CCafeGraphicsDevice::SetPointSizeInternal()
{
    if ((m_uiDirty & kGdDirtyPointSize) == 0) {
        return;
    }
    m_uiDirty &= ~kGdDirtyPointSize;
    // The same size goes in for width and height, so points are square.
    GX2SetPointSize(m_RenderState.fPointSize, m_RenderState.fPointSize);
}

void CCafeGraphicsDevice::SetClipPlaneInternal()
{
    if ((m_uiDirty2 & kGdDirty2ClipPlanes) == 0) {
        return;
    }
    // Cleared even if the shader turns out to have no clip-plane uniform. Nothing is lost, because
    // a change of vertex shader sets the bit again.
    m_uiDirty2 &= ~kGdDirty2ClipPlanes;
    const CCafeHLVertexShader* shader = m_RenderState.pVertexShader;
    S_GFX2_UNIFORM uniform = {};
    if (shader == nullptr || !shader->bGetUniform(shader->pGetClipPlane(), &uniform)) {
        return;
    }
    // The uniform's registers, four floats each, hold at most the six planes.
    const uint32_t floats = std::min(uniform.uiArrayCount * uniform.uiRegistersPerElement * 4u, kGdClipPlanes * 4u);
    // Planes that are off are sent as four zeros instead of being left out, so that no
    // coefficients from an earlier upload stay in the registers.
    float block[kGdClipPlanes][4] = {};
    for (uint32_t plane = 0; plane < kGdClipPlanes && plane * 4u < floats; ++plane) {
        // Plane 0 is shifted by 28 and plane 5 by 8. A mask of 0x0F000000 gives 0xF for plane 1
        // and 0 for the others; any of the four bits turns the plane on.
        const uint32_t enableBits = m_RenderState.uiClipPlaneEnable >> (28u - 4u * plane) & 0xFu;
        if (enableBits != 0) {
            std::copy(m_RenderState.aafClipPlane[plane], m_RenderState.aafClipPlane[plane] + 4, block[plane]);
        }
    }
    // Uploaded directly and not through SetVertexShaderParamsInternal, because that calls
    // SetShadersInternal, which calls this step in turn.
    const uint32_t first = uniform.uiRegister * 4u;
    const uint32_t allowed = uiGfx2ClampUniformUpload(first, floats);
    if (allowed != 0) {
        GX2SetVertexUniformReg(first, allowed, block);
    }
}

void CCafeGraphicsDevice::SetShadersInternal()
{
    if ((m_uiDirty & kGdDirtyVertexShader) != 0) {
        m_uiDirty &= ~kGdDirtyVertexShader;
        if (const CCafeHLVertexShader* shader = m_RenderState.pVertexShader) {
            GX2SetVertexShader(shader->pGetShader());
        }
        // Raised before SetFetchShaderInternal runs at the end, so the fetch shader follows the
        // new vertex shader in the same call.
        m_uiDirty |= kGdDirtyFetchShader;
        m_uiDirty2 |= kGdDirty2ClipPlanes;
        // Runs after the vertex shader is bound, as the planes go into that shader's registers.
        SetClipPlaneInternal();
    }
    if ((m_uiDirty & kGdDirtyPixelShader) != 0) {
        m_uiDirty &= ~kGdDirtyPixelShader;
        if (const CCafeHLPixelShader* shader = m_RenderState.pPixelShader) {
            GX2SetPixelShader(shader->pGetShader());
        }
    }
    SetFetchShaderInternal();
}

void CCafeGraphicsDevice::SetTextureInternal()
{
    S_CAFE_TEXCTX_ELEM* const* requested = m_RenderState.apTexture;
    bool anyReload = false;
    for (uint32_t slot = 0; slot < kGdTextureSlots; ++slot) {
        // The reload flag belongs to the element, so a texture can need binding again without any
        // slot being marked dirty.
        anyReload = anyReload || (requested[slot] != nullptr && requested[slot]->isNeedReload());
    }
    if ((m_uiDirty & kGdDirtyTextures) == 0 && !anyReload) {
        return;
    }
    const CCafeHLPixelShader* shader = m_RenderState.pPixelShader;
    // The marks are kept, so the textures are bound once a pixel shader is set.
    if (shader == nullptr) {
        return;
    }
    S_CAFE_TEXCTX_ELEM* bound[kGdTextureSlots] = {};
    for (uint32_t slot = 0; slot < kGdTextureSlots; ++slot) {
        S_CAFE_TEXCTX_ELEM* element = requested[slot];
        const bool marked = (m_uiDirty >> (kGdDirtyTextureShift + slot) & 1u) != 0;
        const bool reload = element != nullptr && element->isNeedReload();
        // A slot holding null is skipped, which leaves its GPU unit with the texture it had.
        if (element == nullptr || (!marked && !reload)) {
            continue;
        }
        // Slots are the engine's numbering and units the GPU's; they are equal unless the shader
        // remaps its samplers. A location outside 0 to 15 binds nothing for this slot.
        const int32_t unit = shader->isSamplerRemapped() ? shader->nGetSamplerLocation(slot)
                                                         : static_cast<int32_t>(slot);
        if (unit < 0 || static_cast<uint32_t>(unit) >= kGdTextureSlots) {
            continue;
        }
        // The applied table is looked up by unit, so a texture already bound there is not sent
        // twice; a reload forces it, since the pointer is the same but the contents are not.
        if (m_RenderState.apAppliedTexture[unit] != element || reload) {
            element->updater.InvalidateResource();
            GX2SetPixelTexture(&element->texture, static_cast<uint32_t>(unit));
            GX2SetPixelSampler(&element->sampler, static_cast<uint32_t>(unit));
            m_RenderState.apAppliedTexture[unit] = element;
        }
        bound[slot] = element;
    }
    // Reload flags are cleared after all slots are done, because one element may sit in several
    // slots. Clearing it at the first would make the later ones look up to date and skip their
    // binding. An element skipped for lack of a unit keeps its flag.
    for (S_CAFE_TEXCTX_ELEM* element : bound) {
        if (element != nullptr) {
            element->ClearNeedReload();
        }
    }
    // Clears all 16 texture marks, including those of slots the shader has no unit for;
    // SetHLPixelShader marks them again when another shader is set.
    m_uiDirty &= ~kGdDirtyTextures;
}

}  // namespace ovra
