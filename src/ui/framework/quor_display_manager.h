// The display manager, base of the window system: the per-frame 2-D update that draws the active
// sprite screen and presents the frame, the rendering hold, and the screen size. Headless least form:
// nothing is drawn; each update counts the frame and presents it through the graphics device.
#pragma once

#include <cstdint>

struct CNPOINT;
namespace ovra {
class IMemoryAllocator;
}

class CQuorDisplayManager {
public:
    static constexpr int32_t kDefaultScreenWidth = 1280;
    static constexpr int32_t kDefaultScreenHeight = 720;

    constexpr CQuorDisplayManager() = default;

    // Brings the display up at the given screen size and starts its clock. Least form until sprite
    // screens are drawn: no screen or off-screen picture is made, so it cannot fail.
    bool bCreate(const char* name, const CNPOINT& size, ovra::IMemoryAllocator* allocator);
    // Milliseconds since bCreate (32-bit, wrapping).
    uint32_t dwGetElapseTime() const;

    // One frame: draws the active sprite screen off-screen and then to the display and presents the
    // frame. While the rendering is held the frame is counted as held and neither drawn nor presented.
    void ManagedUpdateOffScreen();
    // Holds the display's rendering (nested holds count) and releases one hold; a release without a
    // hold does nothing.
    void RenderHold();
    void RenderRelease();
    bool isRenderHeld() const { return m_nHoldCount > 0; }
    int32_t nGetRenderHoldCount() const { return m_nHoldCount; }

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
    int32_t m_nHoldCount = 0;
    uint32_t m_uiStartTime = 0;
    uint32_t m_uiUpdateCount = 0;
    uint32_t m_uiPresentCount = 0;
    uint32_t m_uiHeldFrameCount = 0;
};
