// Own-scene surface draws through the graphics device: a scene on this surface's device texture (the
// device's render pass opened for the time of the draw when none is open), with the surface's Z/alpha
// texture as the depth target of picture draws, the picture, triangle or line queued into the 2-D
// batch, the scene ended, the GPU waited for unless asked not to; the picture is read back from the
// texture before the processor next touches it.
#include <functional>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/display/quor_surface_blend.h"
#include "ui/framework/own_render_pass.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/quor_surface_gpu.h"

namespace quor_surface_own_draw {

constexpr uint32_t kEndColour = 1u;
constexpr uint32_t kEndColourAndDepth = 0x40000001u;
// The depth target's values: far depth and a full stencil, written only when it holds nothing yet.
constexpr float kFarDepth = 1.0f;
constexpr uint32_t kFullStencil = 255u;

// Runs queue inside a scene and 2-D batch on target's device texture, with depthTexture (may be null)
// as the depth target; false (nothing drawn) without a device, a render-target texture or when the
// scene or batch cannot begin. queue learns whether the depth target is bound. Only the thread that
// made the device submits work to it: a draw from any other thread draws nothing.
bool bOwnScene(CQuorSurface* target, ovra::CCafeTexture* depthTexture, bool depthUncleared, int32_t noWait,
               const std::function<void(ovra::CCafeGraphicsDevice*, bool)>& queue)
{
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (device != nullptr && !device->bIsCreatorThread()) {
        return false;
    }
    ovra::CCafeTexture* texture = device != nullptr ? target->pGetDeviceTextureToDraw() : nullptr;
    ovra::CCafeSurface* colour = texture != nullptr ? texture->pGetSurfaces() : nullptr;
    if (colour == nullptr) {
        return false;
    }
    // Outside a frame the draw opens the device's pass for itself (nothing cleared) and closes it.
    const COwnRenderPass pass(device);
    if (!device->isRendering()) {
        return false;
    }
    CCafeSurfaceUtil::PrepareDraw();
    ovra::CCafeSurface* colours[] = {colour};
    ovra::CCafeSurface* depth = depthTexture != nullptr ? depthTexture->pGetSurfaces() : nullptr;
    const uint32_t clear = depth != nullptr && depthUncleared ? ovra::kClearDepth | ovra::kClearStencil : 0u;
    bool drawn = false;
    // Without a depth target of its own the scene is colour-only (never the open pass's depth buffer).
    const bool begun = depth != nullptr ? device->BeginScene(colours, depth, 1, true, clear, 0, kFarDepth, kFullStencil)
                                        : device->BeginScene(colours, 1, true, 0, 0);
    if (begun) {
        if (clear != 0) {
            target->MarkDeviceZCleared();
        }
        if (device->Begin2D()) {
            queue(device, depth != nullptr);
            device->End2D();
            drawn = true;
        }
        device->EndScene(depth != nullptr ? kEndColourAndDepth : kEndColour);
    }
    target->MarkDeviceDrawn();
    if (noWait == 0) {
        CCafeSurfaceUtil::WaitDrawDone();
    }
    return drawn;
}

// A scene for a fill, triangle or line: no depth target.
bool bOwnScene(CQuorSurface* target, int32_t noWait, const std::function<void(ovra::CCafeGraphicsDevice*)>& queue)
{
    return bOwnScene(target, nullptr, false, noWait,
                     [&](ovra::CCafeGraphicsDevice* device, bool /*depthBound*/) { queue(device); });
}

// A fill's or line's state: no depth, no alpha test, the fill blend, the flat operation.
void FlatState(ovra::CCafeGraphicsDevice* device, int32_t drawType)
{
    SetupSurfaceZEnv(device, 0, false, false, false);
    SetupSurfaceFillBlend(device, drawType);
    device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_COLOUR, nullptr);
}

}  // namespace quor_surface_own_draw

bool CQuorSurface::bDrawOnDevice(const SDrawParameter& param)
{
    CQuorSurface* source = param.pSource;
    ovra::CCafeTexture* sourceTexture = source->pGetDeviceTextureToDraw();
    if (sourceTexture == nullptr) {
        return false;
    }
    bool depthUncleared = false;
    ovra::CCafeTexture* depthTexture = pGetDeviceZTexture(&depthUncleared);
    auto queue = [&](ovra::CCafeGraphicsDevice* device, bool depthBound) {
        // Depth is tested and written only against this surface's own Z/alpha texture.
        const SSurfaceZEnv env =
            depthBound ? SetupSurfaceZEnv(device, param.dwZValue, param.pZSource != nullptr, param.isZTest != 0,
                                          param.isZWrite != 0)
                       : SetupSurfaceZEnv(device, 0, false, false, false);
        SetupDrawTypeBlend(device, param.eDrawType);
        CCafeSurfaceUtil::SetDrawTexture(0, sourceTexture);
        quor_surface_gpu::SelectPixelOperation(device, param, env, depthTexture);
        ovra::S_FLOAT_RECT uv = {};
        ovra::S_FLOAT_RECT position = {};
        SurfaceDrawRect(param.rcSource, source->nGetWidth(), source->nGetHeight(), param.rcDestination, &uv,
                        &position);
        quor_surface_gpu::QueueRecord(device, param, uv, position,
                                      SurfaceVertexColour(param.dwColour, param.byAlpha, param.eDrawType), env.fZ);
    };
    return quor_surface_own_draw::bOwnScene(this, depthTexture, depthUncleared, param.isNoWait, queue);
}

bool CQuorSurface::bFillTriangleOnDevice(const SSurfaceTriangle& triangle, uint32_t colour, int32_t drawType,
                                         int32_t noWait)
{
    return quor_surface_own_draw::bOwnScene(this, noWait, [&](ovra::CCafeGraphicsDevice* device) {
        quor_surface_own_draw::FlatState(device, drawType);
        const SSurfaceTriangle uv = {{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}};
        bQueueSurfaceTriangle(device, triangle, uv, SurfacePlainColour(colour), 0.0f);
    });
}

bool CQuorSurface::bLineOnDevice(const CNPOINT& from, const CNPOINT& to, uint32_t colour, int32_t drawType,
                                 int32_t noWait)
{
    return quor_surface_own_draw::bOwnScene(this, noWait, [&](ovra::CCafeGraphicsDevice* device) {
        quor_surface_own_draw::FlatState(device, drawType);
        device->Draw2DLine(from.x, from.y, to.x, to.y, SurfacePlainColour(colour), 0.0f);
    });
}
