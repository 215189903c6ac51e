// The device's render pass a draw outside the frame opens for itself: begun with nothing cleared when
// no pass is open on the device's own thread, and ended keeping its colour, nothing presented, when
// the draw is done; inside the frame's pass (or off the device's thread) it leaves everything as is.
#pragma once

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"

class COwnRenderPass {
public:
    explicit COwnRenderPass(ovra::CCafeGraphicsDevice* device)
        : m_pDevice(device),
          m_bOpened(device != nullptr && !device->isRendering() && device->bIsCreatorThread() &&
                    ovra::CCafeRawGraphicsDevice(device).BeginRendering(0, 0, 1.0f, 0))
    {
    }
    ~COwnRenderPass()
    {
        if (m_bOpened) {
            m_pDevice->EndRendering(kEndColour);
        }
    }
    COwnRenderPass(const COwnRenderPass&) = delete;
    COwnRenderPass& operator=(const COwnRenderPass&) = delete;

private:
    static constexpr uint32_t kEndColour = 1u;
    ovra::CCafeGraphicsDevice* m_pDevice;
    bool m_bOpened;
};
