// The graphics device's platform calls: the GamePad screen (started, stopped, fed a copy of the TV's
// colour buffer), the start of a frame's rendering, the engine's context state, and releasing the
// GPU's foreground resources before the process leaves the foreground and taking them back with the
// foreground memory. Each foreground call is recorded for tests.
#pragma once
#include <cstdint>

namespace ovra {

struct S_GD_PARAMS;

class CCafeRawGraphicsDevice {
public:
    // Starts the GamePad screen (params: its own reset parameters, null for none).
    static void InitDRC(const S_GD_PARAMS* params);
    static void TermDRC();
    // Copies the TV's colour buffer number buffer into the GamePad's scan buffer (flags: 0).
    static void CopyColoBufferToDRCScanBuffer(uint32_t buffer, uint32_t flags);
    // Begins the TV frame, clearing what clearFlags name (kClearColour...) to colour, depth and
    // stencil; CCafeGraphicsDevice::EndRendering finishes it.
    static void BeginRendering(uint32_t clearFlags, uint32_t colour, float depth, uint32_t stencil);

    static void ReleaseForeground();
    // block and size: the foreground memory the device may use until the next release.
    static void AcquireForeground(void* block, uint32_t size);
    // Restores the engine's GPU context state (after drawing that used the platform's default).
    static void SetGraphicsContextState();

    // ---- the foreground calls' journal ----
    struct SJournal {
        uint32_t uiReleaseCount;
        uint32_t uiAcquireCount;
        uint32_t uiContextStateCount;
        void* pForeground;  // the block of the last acquire; null after a release
        uint32_t uiForegroundSize;
        uint32_t uiBeginRenderingCount;
        uint32_t uiLastClearFlags;
        uint32_t uiLastClearColour;
        float fLastClearDepth;
    };
    static SJournal GetJournal();
    static void ResetJournal();
};

}  // namespace ovra
