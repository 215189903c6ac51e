// The display manager, base of the window system: the off-screen picture every frame is composed
// into, the per-frame 2-D update that presents the frame, the rendering hold, the screen size and
// the scale at which the picture is shown, and the display clock. The sprite screens are not drawn
// into the picture yet: each update counts the frame and presents it through the graphics device.
#pragma once

#include <cstdint>

#include "gfx/device/cafe_2d_types.h"

struct CNPOINT;
class CFontMgr;
class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

class CQuorDisplayManager {
public:
    static constexpr int32_t kDefaultScreenWidth = 1280;
    static constexpr int32_t kDefaultScreenHeight = 720;

    // The off-screen picture's size and the scale at which it is shown at construction (percent).
    static constexpr int32_t kOffScreenWidth = 1280;
    static constexpr int32_t kOffScreenHeight = 720;
    static constexpr int32_t kFullScale = 100;

    constexpr CQuorDisplayManager() = default;
    virtual ~CQuorDisplayManager();
    CQuorDisplayManager(const CQuorDisplayManager&) = delete;
    CQuorDisplayManager& operator=(const CQuorDisplayManager&) = delete;
    // Takes over the other's state and picture (a reset assigns a fresh display); the picture held
    // before is destroyed.
    CQuorDisplayManager& operator=(CQuorDisplayManager&& other) noexcept;

    // Brings the display up at the given screen size: releases the rendering, makes the 1,280 x 720
    // off-screen picture (format 9, cleared), makes and loads the font manager and starts the clock.
    // The sprite screens are not made here yet, so it cannot fail.
    bool bCreate(const char* name, const CNPOINT& size, ovra::IMemoryAllocator* allocator);
    // Destroys the off-screen picture and the font manager.
    void Destroy();
    // The picture every frame is composed into; null before bCreate and after Destroy.
    CQuorSurface* pcGetOffScreenSurface() const { return m_pOffScreen; }
    // The font manager the text areas draw with (the one CFontMgr::pGetInstance answers); made and
    // loaded by bCreate, null before it and after Destroy.
    CFontMgr* pcGetFontMgr() const { return m_pFontMgr; }

    // Percent at which the picture is shown, around the screen's centre.
    int32_t nGetScreenScale() const { return m_nScreenScale; }
    void SetScreenScale(int32_t scale) { m_nScreenScale = scale; }
    // Where the picture goes on the screen at scale percent: with m = (100 - scale) / 200, from
    // (1280 m, 720 m) to (1280 (1 - m), 720 (1 - m)).
    static ovra::S_FLOAT_RECT ScreenQuad(int32_t scale);
    // Milliseconds since bCreate (32-bit, wrapping).
    uint32_t dwGetElapseTime() const;

    // One frame: draws the active sprite screen off-screen and then to the display and presents the
    // frame. While the rendering is held the frame is counted as held and neither drawn nor presented.
    void ManagedUpdateOffScreen();
    // Holds the display's rendering and releases it. Both are idempotent: a second hold (release)
    // without a release (hold) between does nothing.
    void RenderHold();
    void RenderRelease();
    bool isRenderHeld() const { return m_bHeld; }
    // Holds in effect: 0 or 1.
    int32_t nGetRenderHoldCount() const { return m_bHeld ? 1 : 0; }

    int32_t nGetScreenWidth() const { return m_nScreenWidth; }
    int32_t nGetScreenHeight() const { return m_nScreenHeight; }

    // ---- the frame journal, for tests ----
    // Updates asked for, updates that presented, and updates skipped while held.
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount; }
    uint32_t uiGetPresentCount() const { return m_uiPresentCount; }
    uint32_t uiGetHeldFrameCount() const { return m_uiHeldFrameCount; }

protected:
    void SetScreenSize(int32_t width, int32_t height) {
        m_nScreenWidth = width;
        m_nScreenHeight = height;
    }

private:
    int32_t m_nScreenWidth = kDefaultScreenWidth;
    int32_t m_nScreenHeight = kDefaultScreenHeight;
    bool m_bHeld = false;
    int32_t m_nScreenScale = kFullScale;
    CQuorSurface* m_pOffScreen = nullptr;
    CFontMgr* m_pFontMgr = nullptr;
    uint32_t m_uiStartTime = 0;
    uint32_t m_uiUpdateCount = 0;
    uint32_t m_uiPresentCount = 0;
    uint32_t m_uiHeldFrameCount = 0;
};
