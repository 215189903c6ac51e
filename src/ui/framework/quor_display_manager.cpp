// The display manager: its off-screen picture, the screen quad at a scale, and the frame: the sprite
// screen is not drawn yet, so a frame is opened, closed, counted and presented through the graphics
// device when one exists; the rendering hold suspends it.
#include "ui/framework/quor_display_manager.h"

#include <new>

#include "core/lowlib/geometry.h"
#include "core/system/cafe_system.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/quor_surface.h"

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

CQuorDisplayManager::~CQuorDisplayManager() { Destroy(); }

bool CQuorDisplayManager::bCreate(const char* /*name*/, const CNPOINT& size, ovra::IMemoryAllocator* /*allocator*/) {
    // The rendering starts released.
    m_bHeld = false;
    SetScreenSize(size.x, size.y);
    Destroy();
    m_pOffScreen = new (std::nothrow) CQuorSurface();
    if (m_pOffScreen != nullptr &&
        !m_pOffScreen->bCreateEmptyImage(kOffScreenWidth, kOffScreenHeight, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        Destroy();
    }
    // The fonts load as far as their files allow; a missing file leaves glyphs out, not the display.
    m_pFontMgr = new (std::nothrow) CFontMgr();
    if (m_pFontMgr != nullptr) {
        (void)m_pFontMgr->bInitialize();
        CFontMgr::SetInstance(m_pFontMgr);
    }
    m_uiStartTime = uiOSGetTimeMs32();
    return true;
}

CQuorDisplayManager& CQuorDisplayManager::operator=(CQuorDisplayManager&& other) noexcept {
    if (this != &other) {
        Destroy();
        m_nScreenWidth = other.m_nScreenWidth;
        m_nScreenHeight = other.m_nScreenHeight;
        m_bHeld = other.m_bHeld;
        m_nScreenScale = other.m_nScreenScale;
        m_uiStartTime = other.m_uiStartTime;
        m_uiUpdateCount = other.m_uiUpdateCount;
        m_uiPresentCount = other.m_uiPresentCount;
        m_uiHeldFrameCount = other.m_uiHeldFrameCount;
        m_pOffScreen = other.m_pOffScreen;
        other.m_pOffScreen = nullptr;
        m_pFontMgr = other.m_pFontMgr;
        other.m_pFontMgr = nullptr;
    }
    return *this;
}

void CQuorDisplayManager::Destroy() {
    delete m_pOffScreen;
    m_pOffScreen = nullptr;
    // The font manager stops being the instance as it goes. Its pages come from the engine
    // system's allocator: once the system has ended (a display outliving it to the end of the
    // process), that memory went with the system and the font manager is let go without giving it
    // back.
    if (ovra::CCafeSystem::pGetSystem() != nullptr) {
        delete m_pFontMgr;
    } else if (m_pFontMgr != nullptr && CFontMgr::pGetInstance() == m_pFontMgr) {
        CFontMgr::SetInstance(nullptr);
    }
    m_pFontMgr = nullptr;
}

ovra::S_FLOAT_RECT CQuorDisplayManager::ScreenQuad(int32_t scale) {
    const float m = static_cast<float>(kFullScale - scale) / 200.0f;
    const auto w = static_cast<float>(kOffScreenWidth);
    const auto h = static_cast<float>(kOffScreenHeight);
    return {w * m, h * m, w * (1.0f - m), h * (1.0f - m)};
}

uint32_t CQuorDisplayManager::dwGetElapseTime() const { return uiOSGetTimeMs32() - m_uiStartTime; }

void CQuorDisplayManager::RenderHold() {
    g_StandInJournal.Record("CQuorDisplayManager::RenderHold");
    m_bHeld = true;
}

void CQuorDisplayManager::RenderRelease() {
    g_StandInJournal.Record("CQuorDisplayManager::RenderRelease");
    m_bHeld = false;
}
