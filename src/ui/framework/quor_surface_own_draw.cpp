// Own-scene surface draws through the graphics device: a scene on this surface's device texture (the
// device's render pass opened for the time of the draw when none is open), the picture, triangle or
// line queued into the 2-D batch, the scene ended, the GPU waited for unless asked not to; the picture
// is read back from the texture before the processor next touches it.
#include <functional>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/display/quor_surface_blend.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/quor_surface_gpu.h"

namespace quor_surface_own_draw {

constexpr uint32_t kEndColour = 1u;

// Runs queue inside a scene and 2-D batch on target's device texture; false (nothing drawn) without a
// device, a render-target texture or when the scene or batch cannot begin.
bool bOwnScene(CQuorSurface* target, int32_t noWait, const std::function<void(ovra::CCafeGraphicsDevice*)>& queue)
{
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    ovra::CCafeTexture* texture = device != nullptr ? target->pGetDeviceTexture() : nullptr;
    ovra::CCafeSurface* colour = texture != nullptr ? texture->pGetSurfaces() : nullptr;
    if (colour == nullptr) {
        return false;
    }
    // Outside a frame the draw opens the device's pass for itself (nothing cleared) and closes it.
    const bool opened = !device->isRendering() && ovra::CCafeRawGraphicsDevice(device).BeginRendering(0, 0, 1.0f, 0);
    if (!device->isRendering()) {
        return false;
    }
    CCafeSurfaceUtil::PrepareDraw();
    ovra::CCafeSurface* colours[] = {colour};
    bool drawn = false;
    if (device->BeginScene(colours, 1, true, 0, 0)) {
        if (device->Begin2D()) {
            queue(device);
            device->End2D();
            drawn = true;
        }
        device->EndScene(kEndColour);
    }
    target->MarkDeviceDrawn();
    if (noWait == 0) {
        CCafeSurfaceUtil::WaitDrawDone();
    }
    if (opened) {
        device->EndRendering(kEndColour);
    }
    return drawn;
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
    ovra::CCafeTexture* sourceTexture = source->pGetDeviceTexture();
    if (sourceTexture == nullptr) {
        return false;
    }
    return quor_surface_own_draw::bOwnScene(this, param.isNoWait, [&](ovra::CCafeGraphicsDevice* device) {
        // The picture's own depth is not drawn into here: no depth set-up.
        const SSurfaceZEnv env = SetupSurfaceZEnv(device, 0, false, false, false);
        SetupDrawTypeBlend(device, param.eDrawType);
        CCafeSurfaceUtil::SetDrawTexture(0, sourceTexture);
        quor_surface_gpu::SelectPixelOperation(device, param, env, nullptr);
        ovra::S_FLOAT_RECT uv = {};
        ovra::S_FLOAT_RECT position = {};
        SurfaceDrawRect(param.rcSource, source->nGetWidth(), source->nGetHeight(), param.rcDestination, &uv,
                        &position);
        quor_surface_gpu::QueueRecord(device, param, uv, position,
                                      SurfaceVertexColour(param.dwColour, param.byAlpha, param.eDrawType), env.fZ);
    });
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
