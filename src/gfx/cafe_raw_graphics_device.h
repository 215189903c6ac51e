// The graphics device's foreground calls (least body until the graphics device exists): releasing
// the GPU's foreground resources before the process leaves the foreground, taking them back with the
// foreground memory, and restoring the context state; each call is recorded for tests.
#pragma once
#include <cstdint>

namespace ovra {

class CCafeRawGraphicsDevice {
public:
    static void ReleaseForeground();
    // block and size: the foreground memory the device may use until the next release.
    static void AcquireForeground(void* block, uint32_t size);
    static void SetGraphicsContextState();

    // ---- the least body's journal ----
    struct SJournal {
        uint32_t uiReleaseCount;
        uint32_t uiAcquireCount;
        uint32_t uiContextStateCount;
        void* pForeground;  // the block of the last acquire; null after a release
        uint32_t uiForegroundSize;
    };
    static SJournal GetJournal();
    static void ResetJournal();
};

}  // namespace ovra
