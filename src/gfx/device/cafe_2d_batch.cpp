// The 2-D batch's drawing: opening and closing a batch over the current colour target with its
// projection and the wait for the ring section, texture operations, vertex allocation, sprites and
// lines, and the flush that turns the pending run of vertices into one draw call. On a backend that
// renders, sprites drawn texel for texel go in runs of their own, sampled by point: at texel centres
// that gives the texels bilinear sampling gives, for less work; such a sprite that lays its texture
// unchanged over the whole target goes as a copy of the texture's surface.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gfx/device/cafe_2d_streamset.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_surface_layout.h"

namespace ovra {

namespace cafe_2d_batch {

// The GPU's logic operation that writes the source unchanged.
constexpr uint32_t kLogicOpCopy = 0xCC;
// Elements of the projection: four registers of four floats.
constexpr uint32_t kProjectionFloats = 16;

bool bPointOrLine(int32_t type) { return type < OVRA_GD_PRIMITIVE_TRIANGLELIST; }

S_2D_VERTEX Vertex(float x, float y, float z, S_RGBA8 colour, float u, float v)
{
    return S_2D_VERTEX{x, y, z, colour, u, v};
}

// How far from a whole texel a source edge may be and still count as on it: what the float
// quotient of a texel by the texture's size leaves, with room to spare.
constexpr double kTexelSlack = 1.0 / 1024.0;

bool bWhole(float v) { return v == std::floor(v); }

bool bNearlyWhole(double v) { return std::fabs(v - std::nearbyint(v)) <= kTexelSlack; }

// Whether a sprite from l, t to r, b (pixels) over source (texture coordinates) of a width x height
// texture samples texel for texel: whole-pixel edges, the source on whole texels, as large as the
// destination and the same way round (neither flipped nor scaled).
bool bTexelForTexel(float l, float t, float r, float b, const S_FLOAT_RECT& source, uint32_t width,
                    uint32_t height)
{
    if (!bWhole(l) || !bWhole(t) || !bWhole(r) || !bWhole(b) || !(r > l) || !(b > t)) {
        return false;
    }
    const double w = static_cast<double>(width);
    const double h = static_cast<double>(height);
    const double sl = static_cast<double>(source.left) * w;
    const double st = static_cast<double>(source.top) * h;
    const double sr = static_cast<double>(source.right) * w;
    const double sb = static_cast<double>(source.bottom) * h;
    return bNearlyWhole(sl) && bNearlyWhole(st) && std::fabs(sr - sl - static_cast<double>(r - l)) <= kTexelSlack &&
           std::fabs(sb - st - static_cast<double>(b - t)) <= kTexelSlack;
}

}  // namespace cafe_2d_batch

int32_t CCafeGraphicsDevice::n2DDrawnTexOp() const
{
    if (cafe_2d_batch::bPointOrLine(m_n2DPendingType)) {
        return OVRA_GD_2D_TEXOP_COLOUR;
    }
    const int32_t op = m_RenderState.n2DTexOp;
    // A game shader that failed to load leaves operation 5 without a shader: draw as the default.
    if (op == OVRA_GD_2D_TEXOP_CUSTOM && m_RenderState.p2DPixelShader == nullptr) {
        return OVRA_GD_2D_TEXOP_MODULATE_2X;
    }
    if (op < 0 || op > OVRA_GD_2D_TEXOP_CUSTOM) {
        return OVRA_GD_2D_TEXOP_MODULATE_2X;
    }
    return op;
}

CCafeHLPixelShader* CCafeGraphicsDevice::pGet2DPixelShader(int32_t op) const
{
    return op >= 0 && static_cast<uint32_t>(op) < k2DBuiltInTexOps ? m_ap2DPixelShader[op] : nullptr;
}

void CCafeGraphicsDevice::Set2DTexOpInternal(int32_t op)
{
    if (op == OVRA_GD_2D_TEXOP_CUSTOM) {
        return;
    }
    m_RenderState.p2DVertexShader = m_p2DVertexShader;
    m_RenderState.p2DPixelShader = pGet2DPixelShader(op);
    m_uiDirty |= kGdDirty2DVertexShader | kGdDirty2DPixelShader;
}

void CCafeGraphicsDevice::Set2DHLVertexShader(CCafeHLVertexShader* shader)
{
    CCafeHLVertexShader* requested = shader != nullptr ? shader : m_p2DVertexShader;
    m_RenderState.p2DVertexShader = requested;
    if (m_b2DOpen) {
        SetHLVertexShader(requested);
    } else {
        m_uiDirty |= kGdDirty2DVertexShader;
    }
}

void CCafeGraphicsDevice::Apply2DShaders()
{
    const int32_t op = n2DDrawnTexOp();
    if (op != OVRA_GD_2D_TEXOP_CUSTOM) {
        Set2DTexOpInternal(op);
    }
    S_GD_RENDER_STATE& rs = m_RenderState;
    if ((m_uiDirty & kGdDirty2DVertexShader) != 0) {
        m_uiDirty &= ~kGdDirty2DVertexShader;
        if (rs.p2DVertexShader != nullptr && rs.pVertexShader != rs.p2DVertexShader) {
            rs.pVertexShader = rs.p2DVertexShader;
            m_uiDirty |= kGdDirtyVertexShader;
            m_uiDirty2 |= kGdDirty2ClipPlanes;
        }
    }
    if ((m_uiDirty & kGdDirty2DPixelShader) != 0) {
        m_uiDirty &= ~kGdDirty2DPixelShader;
        if (rs.p2DPixelShader != nullptr && rs.pPixelShader != rs.p2DPixelShader) {
            rs.pPixelShader = rs.p2DPixelShader;
            m_uiDirty |= kGdDirtyPixelShader | kGdDirtyTextures;
        }
    }
}

bool CCafeGraphicsDevice::Begin2D()
{
    const S_SCENE_SHELF* shelf = m_pCurrentShelf;
    if (shelf == nullptr || m_b2DOpen || m_p2DStreamset == nullptr) {
        return false;
    }
    Store3DResource();
    S_GD_RENDER_STATE& rs = m_RenderState;
    SetHLVertexShader(rs.p2DVertexShader != nullptr ? rs.p2DVertexShader : m_p2DVertexShader);
    m_uiDirty &= ~kGdDirtyFetchShader;
    SetVertexDeclaration(m_p2DDeclaration);
    SetIndexStreamSource(nullptr);

    if (rs.p2DPixelShader != nullptr) {
        SetHLPixelShader(rs.p2DPixelShader);
    } else {
        if (rs.n2DTexOp == OVRA_GD_2D_TEXOP_CUSTOM) {
            rs.n2DTexOp = OVRA_GD_2D_TEXOP_MODULATE_2X;
        }
        Set2DTexOpInternal(rs.n2DTexOp);
        SetHLPixelShader(rs.p2DPixelShader);
    }
    SetShadersInternal();

    const CCafeSurface* target = shelf->apColour[0];
    S_GFX2_UNIFORM projection = {};
    if (rs.pVertexShader == m_p2DVertexShader && m_p2DVertexShader != nullptr && target != nullptr &&
        m_p2DVertexShader->bGetUniform(m_p2DProjection, &projection)) {
        const float w = static_cast<float>(target->surface.width);
        const float h = static_cast<float>(target->surface.height);
        // Row vector (x, y, z, 1) times these rows: x -> 2x/w - 1, y -> 1 - 2y/h, so pixel edges
        // fall on integers and pixel centres on half-integers.
        const float rows[cafe_2d_batch::kProjectionFloats] = {
            2.0f / w, 0.0f, 0.0f, 0.0f, 0.0f, -2.0f / h, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, -1.0f, 1.0f, 0.0f, 1.0f,
        };
        SetVertexShaderParamsInternal(projection, 0, cafe_2d_batch::kProjectionFloats, rows);
        m_p2DProjected = target;
    } else {
        m_p2DProjected = nullptr;
    }
    m_b2DTexelRuns = m_p2DProjected != nullptr && plat::bGx2BackendRenders();

    if (m_b2DWait) {
        // The GPU writes the section's counter once it has read the section's previous vertices.
        const uint32_t section = m_ui2DSection;
        uint32_t polls = 0;
        for (;;) {
            GX2Invalidate(GX2_INVALIDATE_MODE_CPU, &m_a2DStamp[section], sizeof(S_2D_TIME_STAMP));
            if (*static_cast<volatile uint64_t*>(&m_a2DStamp[section].ullValue) == m_aull2DCounter[section]) {
                break;
            }
            plat::Gx2CountWaitPoll(&polls);
        }
        m_b2DWait = false;
    }

    m_b2DSavedDepthTest = rs.bDepthTest;
    m_b2DSavedDepthWrite = rs.bDepthWrite;
    m_n2DSavedCullMode = rs.nCullMode;
    m_ui2DSavedClipPlanes = rs.uiClipPlaneEnable;
    SetDepthTestEnable(false);
    SetDepthWriteEnable(false);
    SetCullMode(OVRA_GD_CULL_NONE);
    SetClipPlaneEnable(0);
    m_b2DOpen = true;
    return true;
}

void CCafeGraphicsDevice::End2D()
{
    if (!m_b2DOpen) {
        return;
    }
    FlushDL();
    m_b2DOpen = false;
    Restore3DResource();
    SetHLVertexShader(nullptr);
    SetHLPixelShader(nullptr);
    SetDepthTestEnable(m_b2DSavedDepthTest);
    SetDepthWriteEnable(m_b2DSavedDepthWrite);
    SetCullMode(m_n2DSavedCullMode);
    SetClipPlaneEnable(m_ui2DSavedClipPlanes);
}

void CCafeGraphicsDevice::Set2DTexOp(OVRA_GD_2D_TEXOP op, CCafeHLPixelShader* shader)
{
    S_GD_RENDER_STATE& rs = m_RenderState;
    if (op == OVRA_GD_2D_TEXOP_CUSTOM) {
        if (rs.n2DTexOp == OVRA_GD_2D_TEXOP_CUSTOM && shader == rs.p2DPixelShader) {
            return;
        }
        FlushDL();
        rs.p2DPixelShader = shader;
        rs.n2DTexOp = OVRA_GD_2D_TEXOP_CUSTOM;
        if (shader != nullptr && shader != rs.pPixelShader) {
            m_uiDirty |= kGdDirty2DPixelShader;
        }
        return;
    }
    if (op == rs.n2DTexOp) {
        return;
    }
    FlushDL();
    rs.n2DTexOp = op;
}

bool CCafeGraphicsDevice::Alloc2DVertices(OVRA_GD_PRIMITIVE_TYPE type, int32_t count)
{
    return bAlloc2DRun(type, count, false);
}

bool CCafeGraphicsDevice::bAlloc2DRun(OVRA_GD_PRIMITIVE_TYPE type, int32_t count, bool texelForTexel)
{
    if (count < 0 || m_p2DStreamset == nullptr) {
        return false;
    }
    const uint64_t end = static_cast<uint64_t>(m_ui2DWrite) + m_ui2DPending + static_cast<uint32_t>(count);
    if (end > m_ui2DSectionEnd) {
        return false;  // the section is full: these vertices are dropped
    }
    if (type != m_n2DPendingType || texelForTexel != m_b2DPendingTexel) {
        FlushDL();
        m_n2DPendingType = type;
        m_b2DPendingTexel = texelForTexel;
    }
    if (!m_p2DStreamset->isOpen() && !m_p2DStreamset->BeginVertices(m_ui2DWrite + m_ui2DPending)) {
        return false;
    }
    m_ui2DPending += static_cast<uint32_t>(count);
    return true;
}

template <typename TRect>
bool CCafeGraphicsDevice::Draw2DSpriteInternal(const TRect& destination, const S_FLOAT_RECT& source, S_RGBA8 colour,
                                               float z)
{
    using cafe_2d_batch::Vertex;
    const float l = static_cast<float>(destination.left);
    const float t = static_cast<float>(destination.top);
    const float r = static_cast<float>(destination.right);
    const float b = static_cast<float>(destination.bottom);
    const S_CAFE_TEXCTX_ELEM* texture = m_RenderState.apTexture[0];
    const bool texel = m_b2DTexelRuns && texture != nullptr &&
                       cafe_2d_batch::bTexelForTexel(l, t, r, b, source, texture->texture.surface.width,
                                                     texture->texture.surface.height);
    if (!bAlloc2DRun(OVRA_GD_PRIMITIVE_TRIANGLELIST, 6, texel)) {
        return false;
    }
    S_2D_VERTEX* out = m_p2DStreamset->pGetCursor();
    out[0] = Vertex(l, t, z, colour, source.left, source.top);
    out[1] = Vertex(l, b, z, colour, source.left, source.bottom);
    out[2] = Vertex(r, t, z, colour, source.right, source.top);
    out[3] = Vertex(r, t, z, colour, source.right, source.top);
    out[4] = Vertex(l, b, z, colour, source.left, source.bottom);
    out[5] = Vertex(r, b, z, colour, source.right, source.bottom);
    m_p2DStreamset->Advance(6);
    return true;
}

template bool CCafeGraphicsDevice::Draw2DSpriteInternal<S_INT_RECT>(const S_INT_RECT&, const S_FLOAT_RECT&, S_RGBA8,
                                                                     float);
template bool CCafeGraphicsDevice::Draw2DSpriteInternal<S_FLOAT_RECT>(const S_FLOAT_RECT&, const S_FLOAT_RECT&,
                                                                       S_RGBA8, float);

bool CCafeGraphicsDevice::Draw2DLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const S_RGBA8& colour, float z)
{
    if (!Alloc2DVertices(OVRA_GD_PRIMITIVE_LINELIST, 2)) {
        return false;
    }
    S_2D_VERTEX* out = m_p2DStreamset->pGetCursor();
    out[0] = cafe_2d_batch::Vertex(static_cast<float>(x0), static_cast<float>(y0), z, colour, 0.0f, 0.0f);
    out[1] = cafe_2d_batch::Vertex(static_cast<float>(x1), static_cast<float>(y1), z, colour, 0.0f, 0.0f);
    m_p2DStreamset->Advance(2);
    return true;
}

void CCafeGraphicsDevice::Set2DTargetControl()
{
    const S_SCENE_SHELF* shelf = m_pCurrentShelf;
    if (shelf == nullptr) {
        return;
    }
    if (shelf->nColourCount != 0 && shelf->nDepthCount == 0) {
        GX2SetDepthOnlyControl(0, 0, GX2_COMPARE_FUNCTION_NEVER);
        m_uiDirty |= kGdDirtyDepthStencil;
    } else if (shelf->nColourCount == 0 && shelf->nDepthCount != 0) {
        GX2SetColorControl(cafe_2d_batch::kLogicOpCopy, 0, 0, 0);
        m_uiDirty |= kGdDirtyBlend;
    }
}

void CCafeGraphicsDevice::Restore2DTargetControl()
{
    SetZStencilStateInternal();
    SetBlendSettingInternal();
}

S_CAFE_TEXCTX_ELEM* CCafeGraphicsDevice::p2DPlainSampled(uint32_t* unit) const
{
    const S_GD_RENDER_STATE& rs = m_RenderState;
    const S_SCENE_SHELF* shelf = m_pCurrentShelf;
    if (!m_b2DTexelRuns || shelf == nullptr || shelf->apColour[0] != m_p2DProjected ||
        rs.pVertexShader != m_p2DVertexShader) {
        return nullptr;
    }
    const int32_t op = n2DDrawnTexOp();
    const CCafeHLPixelShader* shader = rs.pPixelShader;
    if (op == OVRA_GD_2D_TEXOP_CUSTOM || shader == nullptr || shader != pGet2DPixelShader(op)) {
        return nullptr;
    }
    const S_GD_VIEWPORT viewport = GetViewport();
    if (viewport.nX != 0 || viewport.nY != 0 ||
        viewport.nWidth != static_cast<int32_t>(m_p2DProjected->surface.width) ||
        viewport.nHeight != static_cast<int32_t>(m_p2DProjected->surface.height)) {
        return nullptr;
    }
    S_CAFE_TEXCTX_ELEM* element = rs.apTexture[0];
    if (element == nullptr) {
        return nullptr;
    }
    const int32_t at = shader->isSamplerRemapped() ? shader->nGetSamplerLocation(0) : 0;
    if (at < 0 || static_cast<uint32_t>(at) >= kGdTextureSlots || rs.apAppliedTexture[at] != element) {
        return nullptr;
    }
    *unit = static_cast<uint32_t>(at);
    return element;
}

S_CAFE_TEXCTX_ELEM* CCafeGraphicsDevice::p2DPointSampled(uint32_t* unit) const
{
    S_CAFE_TEXCTX_ELEM* element = p2DPlainSampled(unit);
    if (element == nullptr) {
        return nullptr;
    }
    const GX2Texture& texture = element->texture;
    const GX2Sampler& sampler = element->sampler;
    // Only a filtering sampler over one level of a plain 2-D texture gains by point.
    if (texture.surface.dim != GX2_SURFACE_DIM_2D || texture.viewFirstMip != 0 || texture.viewNumMips > 1 ||
        (sampler.magFilter == GX2_TEX_XY_FILTER_MODE_POINT && sampler.minFilter == GX2_TEX_XY_FILTER_MODE_POINT)) {
        return nullptr;
    }
    return element;
}

const GX2Surface* CCafeGraphicsDevice::p2DCopiedWhole() const
{
    const S_GD_RENDER_STATE& rs = m_RenderState;
    uint32_t unit = 0;
    const S_CAFE_TEXCTX_ELEM* element =
        m_b2DPendingTexel && m_ui2DPending == 6 && m_n2DPendingType == OVRA_GD_PRIMITIVE_TRIANGLELIST
            ? p2DPlainSampled(&unit)
            : nullptr;
    if (element == nullptr || m_pCurrentShelf->nColourCount != 1 || m_p2DProjected->surface.rtData == nullptr) {
        return nullptr;
    }
    // Nothing of the target is read, tested or kept: no blend (or one that writes the source as it
    // is), every channel written, no alpha, depth or stencil test, no depth write, no scissor.
    constexpr uint32_t kSourceAsItIs = S_GD_BLEND::uiPack(OVRA_GD_BLENDOP_ADD, OVRA_GD_BLENDOP_ADD, OVRA_GD_BLEND_ONE,
                                                          OVRA_GD_BLEND_ONE, OVRA_GD_BLEND_ZERO, OVRA_GD_BLEND_ZERO);
    if ((rs.abBlend[0] && rs.uiBlendWord != kSourceAsItIs) || !rs.abColourWrite[0] || !rs.abAlphaWrite[0] ||
        rs.bAlphaTest || rs.bDepthTest || rs.bDepthWrite || rs.bStencil || rs.bScissorTest ||
        rs.nCullMode != OVRA_GD_CULL_NONE || rs.nFillMode != OVRA_GD_FILLMODE_SOLID || rs.uiClipPlaneEnable != 0) {
        return nullptr;
    }
    // The texture as it is: one plain level of the target's own shape and 8-bit format.
    const GX2Texture& texture = element->texture;
    const GX2Surface& from = texture.surface;
    const GX2Surface& to = m_p2DProjected->surface.rtData->colorBuffer.surface;
    if (from.dim != GX2_SURFACE_DIM_2D || to.dim != GX2_SURFACE_DIM_2D || from.depth > 1 || to.depth > 1 ||
        to.mipLevels > 1 || texture.viewFirstMip != 0 || texture.viewFirstSlice != 0 ||
        texture.compSel != GX2_COMP_SEL_RGBA || from.format != GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM ||
        to.format != from.format || from.aa != to.aa || from.width != to.width || from.height != to.height ||
        from.image == nullptr || to.image == nullptr || from.image == to.image) {
        return nullptr;
    }
    // The sprite covers the target from its corner, from the texture's corner, at the depth
    // range's inside (nothing clipped), all six vertices at the colour that leaves a texel as it is.
    const S_GD_VIEWPORT viewport = GetViewport();
    const S_2D_VERTEX* v = m_p2DStreamset->pGetVertices() + m_ui2DWrite;
    const S_RGBA8 neutral = n2DDrawnTexOp() == OVRA_GD_2D_TEXOP_MODULATE_2X ? S_RGBA8{128, 128, 128, 128}
                            : n2DDrawnTexOp() == OVRA_GD_2D_TEXOP_MODULATE  ? S_RGBA8{255, 255, 255, 255}
                                                                             : S_RGBA8{0, 0, 0, 0};
    if (neutral.a == 0 || viewport.fMinZ != 0.0f || viewport.fMaxZ != 1.0f || v[0].x != 0.0f || v[0].y != 0.0f ||
        v[5].x != static_cast<float>(to.width) || v[5].y != static_cast<float>(to.height) ||
        std::nearbyint(static_cast<double>(v[0].u) * from.width) != 0.0 ||
        std::nearbyint(static_cast<double>(v[0].v) * from.height) != 0.0) {
        return nullptr;
    }
    for (uint32_t i = 0; i < 6; ++i) {
        const S_RGBA8 c = v[i].colour;
        if (c.r != neutral.r || c.g != neutral.g || c.b != neutral.b || c.a != neutral.a || !(v[i].z >= 0.0f) ||
            !(v[i].z <= 1.0f)) {
            return nullptr;
        }
    }
    return &from;
}

void CCafeGraphicsDevice::Flush2DDL()
{
    SetRenderTargetInternal();
    UpdateRenderState();
    if (m_ui2DPending == 0 || m_p2DStreamset == nullptr) {
        return;
    }
    Apply2DShaders();
    SetShadersInternal();
    SetTextureInternal();
    m_p2DStreamset->EndVertices();
    const uint32_t capacity = m_p2DStreamset->uiGetCapacity();
    GX2SetAttribBuffer(0, capacity * static_cast<uint32_t>(sizeof(S_2D_VERTEX)),
                       static_cast<uint32_t>(sizeof(S_2D_VERTEX)), m_p2DStreamset->pGetVertices());
    // A sprite that lays a texture on its whole target unchanged is a copy: the renderer then
    // neither shades every pixel nor clears the target first.
    if (const GX2Surface* copied = p2DCopiedWhole()) {
        GX2CopySurface(copied, 0, 0, &m_p2DProjected->surface.rtData->colorBuffer.surface, 0, 0);
        m_ui2DWrite += m_ui2DPending;
        m_ui2DPending = 0;
        return;
    }
    Set2DTargetControl();
    uint32_t unit = 0;
    S_CAFE_TEXCTX_ELEM* pointed = m_b2DPendingTexel ? p2DPointSampled(&unit) : nullptr;
    if (pointed != nullptr) {
        pointed->pointSampler = pointed->sampler;
        pointed->pointSampler.magFilter = GX2_TEX_XY_FILTER_MODE_POINT;
        pointed->pointSampler.minFilter = GX2_TEX_XY_FILTER_MODE_POINT;
        GX2SetPixelSampler(&pointed->pointSampler, unit);
    }
    const int32_t mode = CCafeRawGraphicsDevice::GetPrimitiveType(m_n2DPendingType);
    if (mode >= 0) {
        GX2DrawEx(static_cast<uint32_t>(mode), m_ui2DPending, m_ui2DWrite, 1);
        ++m_ui2DDrawCalls;
    }
    if (pointed != nullptr) {
        GX2SetPixelSampler(&pointed->sampler, unit);
    }
    Restore2DTargetControl();
    m_ui2DWrite += m_ui2DPending;
    m_ui2DPending = 0;
}

void CCafeGraphicsDevice::FlushDL()
{
    if (m_ui2DPending != 0) {
        Flush2DDL();
    }
}

uint32_t CCafeGraphicsDevice::GetCurrent2DVertexNum() const
{
    return m_ui2DWrite - m_ui2DSectionStart + m_ui2DPending;
}

}  // namespace ovra
