// Surface draws into a scene and 2-D batch begun by the caller: the pixel operation of a draw (the
// texel modulated by the vertex colour, or one of the game's pixel shaders for depth sources, depth
// values and side colours), a sprite's record into the screen pass, its Z source into the stencil
// pass, and lines.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/gfx2_shader_file.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shader_manager.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/display/quor_surface_blend.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/quor_surface_gpu.h"
#include "ui/framework/window_system.h"

namespace quor_surface_screen_draw {

using SDrawParameter = CQuorSurface::SDrawParameter;

constexpr float kDepthSteps = 16777215.0f;

// The side colours of the unit-picture shader, R, G, B, A.
constexpr float kSideColours[4][4] = {
    {32.0f / 255.0f, 128.0f / 255.0f, 1.0f, 1.0f},
    {0.0f, 192.0f / 255.0f, 64.0f / 255.0f, 1.0f},
    {1.0f, 64.0f / 255.0f, 64.0f / 255.0f, 1.0f},
    {192.0f / 255.0f, 192.0f / 255.0f, 0.0f, 1.0f},
};

float f(int32_t value) { return static_cast<float>(value); }

// A game shader selected for the next primitives with its "params" block; false when the shader is
// not loaded (the caller falls back to the plain textured operation).
bool bUseGameShader(ovra::CCafeGraphicsDevice* device, E_PIXELSHADER_ID id, const float* params, uint32_t count)
{
    ovra::CCafeHLPixelShader* shader = g_pShaderManager != nullptr ? g_pShaderManager->pGetPixelShader(id) : nullptr;
    if (shader == nullptr) {
        return false;
    }
    device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_CUSTOM, shader);
    // The manager's handle names an entry of the shader's uniform table; the shader reads the
    // entry's register out of it.
    ovra::S_GFX2_UNIFORM uniform = {};
    if (shader->bGetUniform(g_pShaderManager->pGetParams(id), &uniform)) {
        // The vertices queued so far keep the parameters they were queued with.
        device->FlushDL();
        device->SetPixelShaderParamsInternal(uniform, 0, count, params);
    }
    return true;
}

// The Z source's region: its own, or the source region when its own has no area.
CREGION ZSourceRegion(const SDrawParameter& param)
{
    return param.rcZSource.width > 0 && param.rcZSource.height >= 1 ? param.rcZSource : param.rcSource;
}

// The width and height of the display's picture screen (1,280 x 720 while the display is not up).
void ScreenSize(int32_t /*screen*/, int32_t* width, int32_t* height)
{
    const CQuorSurface* picture = g_WindowSystem.pcGetOffScreenSurface();
    *width = picture != nullptr && picture->isImage() ? picture->nGetWidth() : CQuorDisplayManager::kOffScreenWidth;
    *height = picture != nullptr && picture->isImage() ? picture->nGetHeight() : CQuorDisplayManager::kOffScreenHeight;
}

bool isOutside(const ovra::S_FLOAT_RECT& position, int32_t width, int32_t height)
{
    return position.right < 0.0f || position.left > f(width) || position.bottom < 0.0f || position.top > f(height);
}

bool hasArea(const CREGION& region) { return region.width != 0 && region.height != 0; }

// Whether the draw is coloured by one of the four side colours (its shader reads no depth picture).
bool hasSideColour(const SDrawParameter& param) { return param.nSideColour >= 0 && param.nSideColour < 4; }

// Whether a screen draw of param puts anything on the picture (a source with pixels or a Z/alpha
// texture, areas on both sides, a quad not wholly beside the screen, a vertex alpha above 0), with
// its texture coordinates, quad and vertex colour.
bool bScreenDrawShows(const SDrawParameter& param, int32_t screen, ovra::S_FLOAT_RECT* uv, ovra::S_FLOAT_RECT* position,
                      ovra::S_RGBA8* colour)
{
    const CQuorSurface* source = param.pSource;
    if (source == nullptr || (!source->isImage() && !source->hasZAlpha()) || !hasArea(param.rcSource) ||
        !hasArea(param.rcDestination)) {
        return false;
    }
    SurfaceDrawRect(param.rcSource, source->nGetWidth(), source->nGetHeight(), param.rcDestination, uv, position);
    int32_t width = 0;
    int32_t height = 0;
    ScreenSize(screen, &width, &height);
    *colour = SurfaceVertexColour(param.dwColour, param.byAlpha, param.eDrawType);
    return !isOutside(*position, width, height) && colour->a != 0;
}

}  // namespace quor_surface_screen_draw

void quor_surface_gpu::SelectPixelOperation(ovra::CCafeGraphicsDevice* device, const CQuorSurface::SDrawParameter& param,
                                            const SSurfaceZEnv& env, ovra::CCafeTexture* zTexture)
{
    using namespace quor_surface_screen_draw;
    const CQuorSurface* source = param.pSource;
    const float sw = f(source->nGetWidth());
    const float sh = f(source->nGetHeight());
    if (env.bUseZSource && param.pZSource != nullptr) {
        CQuorSurface* zSource = param.pZSource;
        ovra::CCafeTexture* zTexture1 = zSource->pGetDeviceTextureToDraw();
        const CREGION r = ZSourceRegion(param);
        const float zw = f(zSource->nGetWidth());
        const float zh = f(zSource->nGetHeight());
        const float s = param.fZScale;
        const float params[8] = {f(r.x) / zw,           f(r.y) / zh,           sw / zw * s,
                                 sh / zh * s,           f(param.rcSource.x) / sw, f(param.rcSource.y) / sh,
                                 f(param.nZOffset) / kDepthSteps, 0.0f};
        if (zTexture1 != nullptr && zw > 0.0f && zh > 0.0f &&
            bUseGameShader(device, PIXELSHADER_DEPTH_SOURCE, params, 8)) {
            CCafeSurfaceUtil::SetDrawTexture(1, zTexture1);
            return;
        }
    } else if (env.bUseZValue) {
        if (hasSideColour(param)) {
            if (bUseGameShader(device, PIXELSHADER_SIDE_COLOUR, kSideColours[param.nSideColour], 4)) {
                return;
            }
        } else if (zTexture != nullptr) {
            const float tw = f(zTexture->GetElem().texture.surface.width);
            const float th = f(zTexture->GetElem().texture.surface.height);
            const float k = g_pShaderManager != nullptr ? g_pShaderManager->fGetScale() : 1.0f;
            const float params[12] = {f(param.rcDestination.x) / tw,
                                      f(param.rcDestination.y) / th,
                                      sw / tw,
                                      sh / th,
                                      f(param.rcSource.x) / sw,
                                      f(param.rcSource.y) / sh,
                                      env.fZ,
                                      0.0f,
                                      -(f(param.rcSource.width) * k / tw),
                                      -(f(param.rcSource.height) * k / th),
                                      0.0f,
                                      0.0f};
            if (tw > 0.0f && th > 0.0f && bUseGameShader(device, PIXELSHADER_Z_VALUE, params, 12)) {
                CCafeSurfaceUtil::SetDrawTexture(1, zTexture);
                return;
            }
        }
    }
    device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_2X, nullptr);
}

bool quor_surface_gpu::isStencilReader(const CQuorSurface::SDrawParameter& param, int32_t screen)
{
    using namespace quor_surface_screen_draw;
    // The Z value mode as the draw's set-up takes it; a side colour's shader reads no depth picture.
    const bool zValueMode = bSurfaceUsesZValue(param.dwZValue, param.isZTest != 0, param.isZWrite != 0);
    const bool sideColour = hasSideColour(param);
    ovra::S_FLOAT_RECT uv = {};
    ovra::S_FLOAT_RECT position = {};
    ovra::S_RGBA8 colour = {};
    return zValueMode && !sideColour && bScreenDrawShows(param, screen, &uv, &position, &colour);
}

void quor_surface_gpu::QueueRecord(ovra::CCafeGraphicsDevice* device, const CQuorSurface::SDrawParameter& param,
                                   const ovra::S_FLOAT_RECT& uv, const ovra::S_FLOAT_RECT& position, ovra::S_RGBA8 colour,
                        float z)
{
    if (param.eAccessMode != CQuorSurface::kAccessCorners) {
        bQueueSurfaceQuad(device, position, uv, colour, z);
        return;
    }
    SSurfaceTriangle uv1 = {}, uv2 = {}, position1 = {}, position2 = {};
    SurfaceDrawRotateRect(uv, param.aCorners, &uv1, &uv2, &position1, &position2);
    bQueueSurfaceTriangle(device, position1, uv1, colour, z);
    bQueueSurfaceTriangle(device, position2, uv2, colour, z);
}

void CQuorSurface::DrawToOffScreen(const SDrawParameter& param, int32_t screen)
{
    using namespace quor_surface_screen_draw;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    ovra::S_FLOAT_RECT uv = {};
    ovra::S_FLOAT_RECT position = {};
    ovra::S_RGBA8 colour = {};
    if (device == nullptr || !device->is2DOpen() || !bScreenDrawShows(param, screen, &uv, &position, &colour)) {
        return;
    }
    CQuorSurface* source = param.pSource;
    ovra::CCafeTexture* texture = source->pGetDeviceTextureToDraw();
    if (texture == nullptr) {
        return;
    }
    CCafeSurfaceUtil::PrepareDraw();
    const SSurfaceZEnv env = SetupSurfaceZEnv(device, param.dwZValue, param.pZSource != nullptr, param.isZTest != 0,
                                              param.isZWrite != 0);
    SetupDrawTypeBlend(device, param.eDrawType);
    CCafeSurfaceUtil::SetDrawTexture(0, texture);
    quor_surface_gpu::SelectPixelOperation(device, param, env, CCafeSurfaceUtil::pGetStencilTexture());
    quor_surface_gpu::QueueRecord(device, param, uv, position, colour, env.fZ);
}

bool quor_surface_gpu::operator==(const SStencilDraw& a, const SStencilDraw& b)
{
    const auto sameRect = [](const ovra::S_FLOAT_RECT& p, const ovra::S_FLOAT_RECT& q) {
        return p.left == q.left && p.top == q.top && p.right == q.right && p.bottom == q.bottom;
    };
    return a.pZSource == b.pZSource && a.uiZSerial == b.uiZSerial && a.pZTexture == b.pZTexture && a.uiZChanges == b.uiZChanges &&
           std::memcmp(&a.zSampler, &b.zSampler, sizeof(a.zSampler)) == 0 && sameRect(a.uv, b.uv) &&
           sameRect(a.position, b.position) &&
           std::equal(std::begin(a.afParams), std::end(a.afParams), std::begin(b.afParams));
}

bool quor_surface_gpu::bStencilDrawOf(const CQuorSurface::SDrawParameter& param, ovra::CCafeTexture* stencil,
                                      SStencilDraw* draw)
{
    using namespace quor_surface_screen_draw;
    CQuorSurface* zSource = param.pZSource;
    if (zSource == nullptr || (!zSource->isImage() && !zSource->hasZAlpha()) || stencil == nullptr ||
        g_pShaderManager == nullptr || g_pShaderManager->pGetPixelShader(PIXELSHADER_STENCIL_PASS) == nullptr) {
        return false;
    }
    const CREGION r = ZSourceRegion(param);
    *draw = SStencilDraw{};
    SurfaceDrawRect(param.rcZSource, zSource->nGetWidth(), zSource->nGetHeight(), param.rcDestination, &draw->uv,
                    &draw->position);
    int32_t width = 0;
    int32_t height = 0;
    ScreenSize(0, &width, &height);
    if (isOutside(draw->position, width, height)) {
        return false;
    }
    ovra::CCafeTexture* texture = zSource->pGetDeviceTextureToDraw();
    if (texture == nullptr) {
        return false;
    }
    draw->pZSource = zSource;
    draw->uiZSerial = zSource->uiGetSerial();
    draw->pZTexture = texture;
    // Read after the texture is brought up to date: whatever that made counts already.
    draw->uiZChanges = zSource->uiGetPictureChanges();
    draw->zSampler = texture->GetElem().sampler;
    const float tw = f(stencil->GetElem().texture.surface.width);
    const float th = f(stencil->GetElem().texture.surface.height);
    const float zw = f(zSource->nGetWidth());
    const float zh = f(zSource->nGetHeight());
    const float s = param.fZScale != 0.0f ? CCafeSurfaceUtil::GetBtlMapScale() / param.fZScale : 1.0f;
    const float params[8] = {draw->position.left / tw, draw->position.top / th, zw / tw * s, zh / th * s,
                             f(r.x) / zw,              f(r.y) / zh,             f(param.nZOffset), 0.0f};
    std::copy(std::begin(params), std::end(params), std::begin(draw->afParams));
    return true;
}

bool CQuorSurface::bPrepareDrawToOffScreenForCafe(const SDrawParameter& param, quor_surface_gpu::SStencilDraw* made)
{
    using namespace quor_surface_screen_draw;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    ovra::CCafeTexture* stencil = CCafeSurfaceUtil::pGetStencilTexture();
    quor_surface_gpu::SStencilDraw draw = {};
    if (device == nullptr || !device->is2DOpen() || !quor_surface_gpu::bStencilDrawOf(param, stencil, &draw)) {
        return false;
    }
    CCafeSurfaceUtil::PrepareDraw();
    device->SetDepthTestEnable(false);
    device->SetAlphaTestEnable(false);
    device->SetAlphaBlendEnable(0, false);
    device->SetDepthWriteEnable(false);
    device->SetColourWriteEnable(0, true, true);
    CCafeSurfaceUtil::SetDrawTexture(0, const_cast<ovra::CCafeTexture*>(draw.pZTexture));
    CCafeSurfaceUtil::InvalidateTextureInfo(1);
    CCafeSurfaceUtil::SetDrawTexture(1, stencil);
    if (!bUseGameShader(device, PIXELSHADER_STENCIL_PASS, draw.afParams, 8)) {
        // Without the shader the stencil target keeps its cleared picture (nothing in front).
        return false;
    }
    const ovra::S_RGBA8 white = {255, 255, 255, 255};
    bQueueSurfaceQuad(device, draw.position, draw.uv, white, 0.0f);
    if (made != nullptr) {
        *made = draw;
    }
    return true;
}

void CQuorSurface::DrawLineToOffScreen(const CNPOINT& from, const CNPOINT& to, uint32_t colour, DRAW_TYPE type)
{
    using namespace quor_surface_screen_draw;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    int32_t width = 0;
    int32_t height = 0;
    ScreenSize(0, &width, &height);
    const auto inside = [width, height](const CNPOINT& p) { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; };
    if (device == nullptr || !device->is2DOpen() || (from.x == to.x && from.y == to.y) || !inside(from) ||
        !inside(to)) {
        return;
    }
    CCafeSurfaceUtil::PrepareDraw();
    SetupSurfaceFillBlend(device, type);
    device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_COLOUR, nullptr);
    device->Draw2DLine(from.x, from.y, to.x, to.y, SurfacePlainColour(colour), 0.0f);
}
