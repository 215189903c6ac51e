// The shadow mapper's render target and caster pass: the format category of the map, the pending
// clear and render masks, and the scene on the map with the caster states saved and restored.
#include <algorithm>

#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shaderlib/shader_state_manager.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "gfx/shadow/shadow_mapper.h"

namespace ovra {

namespace shadow_mapper_target {

// Texture slots unbound while a map is written.
constexpr int32_t kTextureSlots = 16;
constexpr uint32_t kColourClearBits = 0xFu;
constexpr uint32_t kColourClearValue = 0xFFFFFF00u;
constexpr int32_t kAlphaCompareGreater = 4;

// 255 * fraction truncated toward zero, held to 0-255 (a value outside, or not a number, cannot
// make a reference).
int32_t nAlphaReference(float fraction)
{
    const float v = 255.0f * fraction;
    // The negated test also catches a NaN, for which every comparison is false; v <= 0 would let
    // it through to the cast.
    if (!(v > 0.0f)) {
        return 0;
    }
    // The upper limit is tested before the cast because converting a float beyond the integer's
    // range is undefined. A fraction of 0.5 gives 127.5 and so 127; 1.0 gives 255.
    return v >= 255.0f ? 255 : static_cast<int32_t>(v);
}

}  // namespace shadow_mapper_target

namespace smt = shadow_mapper_target;

// Sorts formats by their raw number. Only the depth category changes how the map is bound and
// drawn; an unlisted format gets kShadowFormatNone and takes the same colour path as categories 0
// to 3.
uint32_t CShadowMapper::GetShadowMapFormat(OVRA_PIXEL_FORMAT format)
{
    switch (static_cast<uint32_t>(format)) {
    case 0: case 1: case 9: case 10: case 33: case 34:
        return 0;
    case 25: case 28: case 52: case 59:
        return 1;
    case 26: case 29: case 53: case 60:
        return 2;
    case 2: case 3: case 4: case 11: case 12: case 13: case 14: case 22: case 23: case 35: case 36: case 42:
    case 70: case 76: case 77:
        return 3;
    case 5: case 19: case 20: case 21: case 31: case 32: case 78: case 79:
        return kShadowFormatDepth;
    default:
        return kShadowFormatNone;
    }
}

// Reads the first parameter of the shadow table, or the default settings when there is no table or
// it is empty. In use, x is half the slope bias, y the bias offset and w the alpha reference as a
// fraction.
S_FLOAT_VECTOR4 CShadowMapper::GetCasterSettings() const
{
    if (m_pShadowTable == nullptr || m_pShadowTable->uiGetParameterCount() == 0) {
        return kShadowCasterSettings;
    }
    const float* v = m_pShadowTable->GetStates()[0].value.af;
    return {v[0], v[1], v[2], v[3]};
}

bool CShadowMapper::SetShadowMapTexture(CCafeTexture* texture)
{
    m_pShadowMapElem = texture != nullptr ? &texture->GetElem() : nullptr;
    // The new texture is referenced before the old one is released, so setting the same texture
    // again cannot drop its last reference in between.
    AddRefResource(texture);
    bReleaseResource(m_pShadowMap);
    m_pShadowMap = texture;
    return true;
}

// Takes a reference on both resources and resets the pending masks. A null texture leaves the
// format category and any pending bias as they were, so the bias waits for the next real target.
void CShadowMapper::SetTargets(CCafeTexture* texture, CCafeSurface* surface)
{
    if (texture != nullptr) {
        S_CAFE_TEXCTX_ELEM& element = texture->GetElem();
        m_uiFormatCategory = GetShadowMapFormat(element.eGetFormat());
        m_byDepthFormat = m_uiFormatCategory == kShadowFormatDepth ? 1 : 0;
        if (m_byBiasPending != 0) {
            m_byBiasPending = 0;
            if (m_pShadowTable != nullptr) {
                S_FLOAT_VECTOR4 settings = GetCasterSettings();
                // The slope is stored halved, and BeginShadowMapRenderingBody doubles it again: a
                // slope of 3 is kept as 1.5 and set on the device as 3. Change both places
                // together. The z and w settings are carried over.
                settings.x = 0.5f * m_fBiasSlope;
                settings.y = m_fBiasOffset;
                m_pShadowTable->SetParameter(0, OVRA_SHLIB_PARAM_FLOAT4, &settings, nullptr);
            }
        }
        const OVRA_GD_TEXFILTER filter = m_byDepthFormat != 0 ? OVRA_GD_TEXFILTER_LINEAR : OVRA_GD_TEXFILTER_POINT;
        element.SetTexFilterMode(filter, filter, OVRA_GD_MIPFILTER_NONE);
        element.SetTexAddrMode(OVRA_GD_TEXADDRESS_CLAMP, OVRA_GD_TEXADDRESS_CLAMP);
        // This reference belongs to m_pRenderTarget; SetShadowMapTexture takes its own for
        // m_pShadowMap, so a texture in both roles is held twice.
        AddRefResource(texture);
    }
    AddRefResource(surface);
    bReleaseResource(m_pRenderTarget);
    bReleaseResource(m_pExtraSurface);
    m_pExtraSurface = surface;
    m_pRenderTarget = texture;
    m_uiPendingRender = 0;
    // The new target's contents are unknown, so every map is due a clear, and none has casters to
    // render yet.
    m_uiPendingClear = uiAllMaps();
}

bool CShadowMapper::SetRenderTargetTexture(CCafeTexture* texture, CCafeSurface* surface, char)
{
    SetTargets(texture, surface);
    return SetShadowMapTexture(texture);
}

// Swaps the target but puts both pending masks back, so maps already marked for clearing or
// rendering stay marked.
bool CShadowMapper::SetRenderTargetTextureForVARN(CCafeTexture* texture, CCafeSurface* surface, char)
{
    const uint32_t clear = m_uiPendingClear;
    const uint32_t render = m_uiPendingRender;
    SetTargets(texture, surface);
    m_uiPendingClear = clear;
    m_uiPendingRender = render;
    return SetShadowMapTexture(texture);
}

void CShadowMapper::SetWorldToProjection(CShaderStateManager* manager, const S_FLOAT_MATRIX44& m)
{
    manager->pGetStateTable(OVRA_SHLIB_STATE_TABLE_TRANSFORM)
        ->SetParameter(shlib_param::mW2P, OVRA_SHLIB_PARAM_FLOAT4X4, &m, manager->pGetDevice());
}

// Binds the map by its format: a colour map goes in the colour slot with the extra surface as its
// depth, while a depth map goes in the depth slot with the extra surface, if there is one, as
// colour. Depth is cleared to the device's fMaxZ, and without clear the flags are 0.
bool CShadowMapper::bBeginMapScene(CCafeGraphicsDevice* device, bool clear)
{
    CCafeSurface* map = m_pRenderTarget->pGetSurfaces();
    const float depth = device->GetRenderState().fMaxZ;
    const uint32_t flags = clear ? m_uiClearFlags : 0u;
    if (m_byDepthFormat == 0) {
        CCafeSurface* colours[1] = {map};
        return device->BeginScene(colours, m_pExtraSurface, 1, true, flags, smt::kColourClearValue, depth, 0);
    }
    if (m_pExtraSurface != nullptr) {
        CCafeSurface* colours[1] = {m_pExtraSurface};
        return device->BeginScene(colours, map, 1, true, flags, 0, depth, 0);
    }
    // No colour surface is bound here, so the colour bits are taken out of the clear flags.
    return device->BeginScene(map, true, flags & ~smt::kColourClearBits, depth, 0);
}

// Returns true only with the scene left open for casters, which EndShadowMapRenderingBody must
// then close. On false there is nothing to draw and no End call is due, even if the map was just
// cleared.
bool CShadowMapper::BeginShadowMapRenderingBody(CCafeGraphicsDevice* device, uint32_t index)
{
    if (device == nullptr || index >= m_uiMapCount || m_pRenderTarget == nullptr ||
        device->pGetShaderStateManager() == nullptr || m_pRenderTarget->pGetSurfaces() == nullptr) {
        return false;
    }
    auto* manager = static_cast<CShaderStateManager*>(device->pGetShaderStateManager());
    // The shift needs an index below 32, so m_uiMapCount must not exceed the 32 bits of the masks.
    const uint32_t m = 1u << index;
    const bool clear = (m_uiPendingClear & m) != 0;
    const bool render = (m_uiPendingRender & m) != 0;
    // A map rendered now is cleared at its next pass; one left empty stays clean.
    m_uiPendingClear = (m_uiPendingClear & ~m) | (m_uiPendingRender & m);
    if (!clear && !render) {
        return false;
    }
    // The map may still be bound from a receiver pass, and a texture must not be read while it is
    // being rendered to.
    for (int32_t slot = 0; slot < smt::kTextureSlots; ++slot) {
        device->SetTexture(slot, nullptr);
    }
    if (!bBeginMapScene(device, clear)) {
        return false;
    }
    // Only a clear was due: opening and closing the scene performs it without any caster.
    if (!render) {
        device->EndScene(uiEndSceneFlags());
        return false;
    }
    if (m_byDepthFormat != 0) {
        const S_GD_RENDER_STATE& state = device->GetRenderState();
        // The caster states are copied before the first setter below changes them.
        // EndShadowMapRenderingBody restores them under the same m_byDepthFormat test, so the
        // target must not change between the two calls.
        m_Saved.fPolygonOffsetScale = state.fPolygonOffsetScale;
        m_Saved.fPolygonOffsetBias = state.fPolygonOffsetBias;
        m_Saved.nAlphaRef = state.nAlphaRef;
        m_Saved.nAlphaCompare = state.nAlphaCompare;
        m_Saved.byPolygonOffset = state.bPolygonOffset ? 1 : 0;
        m_Saved.byColourWrite = state.abColourWrite[0] ? 1 : 0;
        m_Saved.byAlphaWrite = state.abAlphaWrite[0] ? 1 : 0;
        const S_FLOAT_VECTOR4 settings = GetCasterSettings();
        device->SetPolygonOffsetEnable(true);
        device->SetPolygonOffset(2.0f * settings.x, settings.y);
        device->SetAlphaTestFunc(smt::kAlphaCompareGreater, smt::nAlphaReference(settings.w));
        if (state.abColourWrite[0] || state.abAlphaWrite[0]) {
            device->SetColourWriteEnable(0, false, false);
        }
    }
    // A one-texel border is never written: clamped lookups outside the fitted area read the
    // cleared value.
    device->SetScissorTestEnable(true);
    const S_CAFE_TEXCTX_ELEM& element = m_pRenderTarget->GetElem();
    // For a 1024 x 1024 map this is 1022 x 1022 from texel 1; the limit at 0 keeps a map narrower
    // than two texels from giving a negative size.
    device->SetScissorTestRect({1, 1, std::max(static_cast<int32_t>(element.width) - 2, 0),
                                std::max(static_cast<int32_t>(element.height) - 2, 0)});
    // Casters are drawn through the light's matrix; EndShadowMapRenderingBody puts the camera's
    // back.
    SetWorldToProjection(manager, m_mLightViewProj);
    return true;
}

// Undoes a Begin call that returned true. The scissor test is switched off rather than restored,
// as its earlier state is not saved.
bool CShadowMapper::EndShadowMapRenderingBody(CCafeGraphicsDevice* device)
{
    if (device == nullptr) {
        return false;
    }
    if (CResource* manager = device->pGetShaderStateManager()) {
        SetWorldToProjection(static_cast<CShaderStateManager*>(manager), m_SceneInfo.mCameraW2P);
    }
    if (m_byDepthFormat != 0) {
        device->SetColourWriteEnable(0, m_Saved.byColourWrite != 0, m_Saved.byAlphaWrite != 0);
        device->SetPolygonOffset(m_Saved.fPolygonOffsetScale, m_Saved.fPolygonOffsetBias);
        device->SetPolygonOffsetEnable(m_Saved.byPolygonOffset != 0);
        device->SetAlphaTestFunc(m_Saved.nAlphaCompare, m_Saved.nAlphaRef);
    }
    device->SetScissorTestEnable(false);
    device->EndScene(uiEndSceneFlags());
    return true;
}

}  // namespace ovra
