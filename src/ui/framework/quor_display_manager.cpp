// The display manager's frame: the sprite screen is not drawn yet, so a frame is counted and presented
// through the graphics device when one exists; the rendering hold suspends both.
#include "ui/framework/quor_display_manager.h"

#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_graphics_device.h"

void CQuorDisplayManager::ManagedUpdateOffScreen() {
    ++m_uiUpdateCount;
    if (isRenderHeld()) {
        ++m_uiHeldFrameCount;
        return;
    }
    if (ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice()) {
        device->Present(nullptr);
    }
    ++m_uiPresentCount;
}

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
