// The display manager's frame: the active sprite screen drawn into the off-screen picture, the screen
// quad at the screen scale worked out, and the device's frame opened, closed and presented. The
// rendering hold suspends the frame.
#include "ui/framework/quor_display_manager.h"

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"

namespace quor_display_manager_frame {

// Colour targets and depth cleared; the frame ends with colour slots 0 and 4 named as rendered
// (the back buffer has slot 0 only).
constexpr uint32_t kFrameClearFlags = 0x1F;
constexpr uint32_t kFrameClearColour = 0x000000FF;
constexpr uint32_t kFrameEndFlags = 0x11;

}  // namespace quor_display_manager_frame

void CQuorDisplayManager::ManagedUpdateOffScreen() {
    ++m_uiUpdateCount;
    if (isRenderHeld()) {
        ++m_uiHeldFrameCount;
        return;
    }
    ManagedDrawOffScreen();
    ManagedDrawScreen();
}

void CQuorDisplayManager::ManagedDrawScreen() {
    using namespace quor_display_manager_frame;
    // Where the picture goes: the whole screen at scale 100, shrunk around the centre below it.
    m_rcLastScreenQuad = ScreenQuad(m_nScreenScale);
    if (ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice()) {
        // The frame: the back buffer cleared to opaque black and its depth to 1.0, closed, then
        // shown. A frame that cannot open is still presented.
        if (ovra::CCafeRawGraphicsDevice(device).BeginRendering(kFrameClearFlags, kFrameClearColour, 1.0f, 0)) {
            device->EndRendering(kFrameEndFlags);
        }
        device->Present(nullptr);
    }
    ++m_uiPresentCount;
}
