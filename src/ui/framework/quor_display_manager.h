// The display manager, base of the window system: the off-screen picture every frame is composed
// into, the display heap, up to two sprite screens (the newer one starting with a snapshot of the
// picture), the per-frame update that draws the active sprite screen into the picture and shows the
// picture scaled around the centre, the rendering hold, the frame-skip counter and the display clock.
#pragma once

#include <cstdint>

#include "gfx/device/cafe_2d_types.h"

struct CNPOINT;
class CFontMgr;
class CQuorSurface;
class CQuorSpriteScreen;
namespace ovra {
class IMemoryAllocator;
class CMemoryAllocator;
}  // namespace ovra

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

    // Bytes of the display heap taken from the allocator given to bCreate.
    static constexpr uint32_t kDisplayHeapSize = 16878656;
    // Sprite screens the display opens at most.
    static constexpr uint32_t kSpriteScreenMax = 2;
    // The frame pump draws only while the frame-skip counter is below this.
    static constexpr uint32_t kFrameSkipLimit = 2;

    // Brings the display up at the given screen size: releases the rendering, takes the display heap
    // from allocator (without an allocator, or when it has no room, the screens and the picture come
    // from the system heap), opens the first sprite screen, makes the 1,280 x 720 off-screen picture
    // (format 9, cleared), the dummy surface and the font manager (made and loaded), and starts the
    // clock. False when the first sprite
    // screen cannot be made. A display brought up before is destroyed first.
    bool bCreate(const char* name, const CNPOINT& size, ovra::IMemoryAllocator* allocator);
    // Gives the dummy surface up, destroys the font manager and the off-screen picture, closes the
    // sprite screens and gives the display heap back.
    void Destroy();

    // Opens a sprite screen over the current picture; it becomes the active screen. The second one
    // starts with a snapshot of the off-screen picture as its background. False when two are open
    // already or the screen cannot be made.
    bool bManagedGenerateSpriteScreen();
    // Closes the newest sprite screen the display opened (nothing when none is open); the one before
    // becomes active again.
    void ManagedDestructSpriteScreen();
    // Sprite screens open: 0, 1 or 2; and each of them (0 the first), null past the count.
    uint32_t uiGetSpriteScreenCount() const { return m_uiSpriteScreenNum; }
    CQuorSpriteScreen* pcGetSpriteScreen(uint32_t index) const {
        return index < m_uiSpriteScreenNum ? m_apSpriteScreen[index] : nullptr;
    }
    // The heap the screens and the picture come from (null: the system heap).
    ovra::IMemoryAllocator* pGetDisplayAllocator() const;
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

    // One frame: ManagedDrawOffScreen, then ManagedDrawScreen. While the rendering is held the frame
    // is counted as held and neither drawn nor presented.
    void ManagedUpdateOffScreen();
    // One frame nobody sees: counted, held and presented as ManagedUpdateOffScreen, the active sprite
    // screen's sprites stepped (a screen effect's level moves) but nothing drawn, the device's frame
    // neither opened nor drawn. While a movie plays the frame is drawn as ManagedUpdateOffScreen.
    void ManagedUpdateUndrawn();
    // The active sprite screen's sprites into the off-screen picture; nothing without active screen.
    void ManagedDrawOffScreen();
    // The frame on the device: the screen quad at the screen scale is worked out, the device's frame
    // opened when it is not (the back buffer cleared to opaque black), the picture's device texture
    // drawn over the quad, the frame closed and presented through the shell's present step, which
    // shows it on the TV and copies it to the GamePad. Without a device the frame is only counted.
    void ManagedDrawScreen();
    // The screen quad of the last ManagedDrawScreen (all 0 before the first).
    const ovra::S_FLOAT_RECT& rcGetLastScreenQuad() const { return m_rcLastScreenQuad; }

    // The frame-skip counter: 0 at construction; the frame pump draws only while it is below 2.
    uint32_t dwGetFrameSkip() const { return m_dwFrameSkip; }
    void SetFrameSkip(uint32_t count) { m_dwFrameSkip = count; }
    // The frame pump's turn: below the limit the counter goes back to 0 and the frame is drawn
    // (true); otherwise the counter counts down one and the frame is not drawn (false).
    bool bTakeFrameDrawTurn();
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
    // Gives a sprite screen's memory back where it came from.
    void FreeSpriteScreen(CQuorSpriteScreen* screen);
    // Opens the device's frame for this display when a device exists and no frame of this display is
    // open, so that the sprite passes' scenes can begin; ManagedDrawScreen closes it.
    void OpenDeviceFrame();
    bool m_bFrameOpen = false;

    CQuorSurface* m_pOffScreen = nullptr;
    // The display heap: an allocator placed at the start of the block taken from the parent.
    ovra::CMemoryAllocator* m_pDisplayHeap = nullptr;
    ovra::IMemoryAllocator* m_pHeapParent = nullptr;
    CQuorSpriteScreen* m_apSpriteScreen[kSpriteScreenMax] = {};
    uint32_t m_uiSpriteScreenNum = 0;
    // Whether bCreate made the dummy surface (Destroy gives it up).
    bool m_bDummySurface = false;
    uint32_t m_dwFrameSkip = 0;
    ovra::S_FLOAT_RECT m_rcLastScreenQuad = {};
    CFontMgr* m_pFontMgr = nullptr;
    uint32_t m_uiStartTime = 0;
    uint32_t m_uiUpdateCount = 0;
    uint32_t m_uiPresentCount = 0;
    uint32_t m_uiHeldFrameCount = 0;
};
