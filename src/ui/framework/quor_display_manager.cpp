// The display manager's frame: the sprite screen is not drawn yet, so a frame is opened, closed,
// counted and presented through the graphics device when one exists; the rendering hold suspends it.
#include "ui/framework/quor_display_manager.h"

#include "core/lowlib/geometry.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "platform/kernel/os_time.h"

namespace quor_display_manager {

// Colour targets and depth cleared; the frame ends with colour slots 0 and 4 named as rendered
// (the back buffer has slot 0 only).
constexpr uint32_t kFrameClearFlags = 0x1F;
constexpr uint32_t kFrameClearColour = 0x000000FF;
constexpr uint32_t kFrameEndFlags = 0x11;

}  // namespace quor_display_manager

void CQuorDisplayManager::ManagedUpdateOffScreen() {
    ++m_uiUpdateCount;
    if (isRenderHeld()) {
        ++m_uiHeldFrameCount;
        return;
    }
    if (ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice()) {
        // The frame: the back buffer cleared to opaque black and its depth to 1.0, closed, then
        // shown. A frame that cannot open is still presented.
        if (ovra::CCafeRawGraphicsDevice(device).BeginRendering(quor_display_manager::kFrameClearFlags,
                                                              quor_display_manager::kFrameClearColour, 1.0f, 0)) {
            device->EndRendering(quor_display_manager::kFrameEndFlags);
        }
        device->Present(nullptr);
    }
    ++m_uiPresentCount;
}

bool CQuorDisplayManager::bCreate(const char* /*name*/, const CNPOINT& size, ovra::IMemoryAllocator* /*allocator*/) {
    SetScreenSize(size.x, size.y);
    m_uiStartTime = uiOSGetTimeMs32();
    return true;
}

uint32_t CQuorDisplayManager::dwGetElapseTime() const { return uiOSGetTimeMs32() - m_uiStartTime; }

void CQuorDisplayManager::RenderHold() {
    g_StandInJournal.Record("CQuorDisplayManager::RenderHold");
    ++m_nHoldCount;
}

void CQuorDisplayManager::RenderRelease() {
    g_StandInJournal.Record("CQuorDisplayManager::RenderRelease");
    if (m_nHoldCount > 0) {
        --m_nHoldCount;
    }
}
