// Host stand-in for the console's GPU, its start-up and presentation calls (the rest are in
// gx2_calls.h): they go to the call layer and the current backend, and a journal keeps what the
// device was asked. Presenting a frame (swapping the scan
// buffers) advances the platform's stepped clock by one frame, 1/60 s, while that clock runs, so
// fades and pauses cost no wall time in headless runs. Main thread only, as the GPU's calls are.
#pragma once
#include <cstdint>

// The TV output modes a display reset may ask for.
enum GX2TVRenderMode : int32_t {
    GX2_TV_RENDER_MODE_DISABLED = 0,
    GX2_TV_RENDER_MODE_STANDARD_480P = 1,
    GX2_TV_RENDER_MODE_WIDE_480P = 2,
    GX2_TV_RENDER_MODE_WIDE_720P = 3,
    GX2_TV_RENDER_MODE_WIDE_1080P = 4,
    GX2_TV_RENDER_MODE_WIDE_1080I = 6,
};

// The screens a scan buffer belongs to.
enum GX2ScanTarget : int32_t {
    GX2_SCAN_TARGET_TV = 1,
    GX2_SCAN_TARGET_DRC = 4,
    GX2_SCAN_TARGET_DRC_SECOND = 8,
};

// A display reset: the output size, the colour buffers and the TV mode asked for.
struct SGX2DisplayParams {
    uint32_t uiWidth;
    uint32_t uiHeight;
    uint32_t uiColourBufferCount;
    int32_t nDepthFormat;
    int32_t nColourFormat;
    int32_t nValue;  // the caller's value, positive
    int32_t nTVMode;
    int32_t nMultisampleMode;
    uint32_t uiRenderTargetWidth;
    uint32_t uiRenderTargetHeight;
};

// Starts the device over the command buffer. Always succeeds.
void GX2Init(void* commandBuffer, uint32_t size);
void GX2Shutdown();
// Sets the TV and colour buffers up for the parameters; false when the TV mode is refused (a test
// can refuse given modes, plat::Gx2FailTVModes).
bool GX2ResetDisplay(const SGX2DisplayParams* params);
// Starts and stops the GamePad's scan buffer.
void GX2InitDRC();
void GX2TermDRC();
// Output on and off.
void GX2SetTVEnable(int32_t enable);
void GX2SetDRCEnable(int32_t enable);
// Presents: the scan buffers change places (one frame).
void GX2SwapScanBuffers();
// Puts the GPU in the platform's default state.
void GX2SetDefaultState();
// Restores a saved context state (null: none).
void GX2SetContextState(const void* state);
void GX2Flush();
void GX2DrawDone();

namespace plat {

// What the device was asked, for tests. Mode attempts past kGx2ModeLogSize are counted, not kept.
constexpr uint32_t kGx2ModeLogSize = 16;

struct SGx2Journal {
    uint32_t uiInitCount;
    uint32_t uiShutdownCount;
    uint32_t uiCommandBufferSize;  // of the last GX2Init
    uint32_t uiResetCount;         // display resets tried, successful or not
    int32_t anResetModes[kGx2ModeLogSize];
    SGX2DisplayParams lastReset;   // the parameters of the last reset tried
    bool bLastResetSucceeded;
    uint32_t uiDRCInitCount;
    uint32_t uiDRCTermCount;
    bool bDRCStarted;
    uint32_t uiPresentCount;       // scan-buffer swaps
    uint32_t uiDefaultStateCount;
    uint32_t uiContextStateCount;
    const void* pLastContextState;
    uint32_t uiFlushCount;
    uint32_t uiDrawDoneCount;
    uint32_t uiTVEnableCount;
    uint32_t uiDRCEnableCount;
    int32_t nTVEnabled;
    int32_t nDRCEnabled;
    uint32_t uiTVCopyCount;        // copies to the TV's scan buffer
    const void* pLastTVCopyBuffer; // the colour buffer of the last copy to the TV
    uint32_t uiDRCCopyCount;       // copies to the GamePad's scan buffer
    const void* pLastDRCCopyBuffer;
};

SGx2Journal Gx2GetJournal();
// Clears the journal, the refused modes and the call hook.
void Gx2Reset();
// Display resets with a TV mode whose bit is set in mask (bit n: mode n) fail from now on.
void Gx2FailTVModes(uint32_t mask);

// Every call, in order, for tests that check the order of the GPU's calls among other events.
enum EGx2Call : int32_t {
    GX2_CALL_INIT = 0,
    GX2_CALL_SHUTDOWN,
    GX2_CALL_RESET_DISPLAY,
    GX2_CALL_INIT_DRC,
    GX2_CALL_TERM_DRC,
    GX2_CALL_TV_ENABLE,
    GX2_CALL_DRC_ENABLE,
    GX2_CALL_COPY_TO_TV,   // a colour buffer to the TV's scan buffer
    GX2_CALL_COPY_TO_DRC,  // a colour buffer to the GamePad's scan buffer
    GX2_CALL_SWAP_SCAN_BUFFERS,
    GX2_CALL_DEFAULT_STATE,
    GX2_CALL_CONTEXT_STATE,
    GX2_CALL_FLUSH,
    GX2_CALL_DRAW_DONE,
};
using Gx2CallHook = void (*)(void* context, EGx2Call call);
// The call layer's note of a colour buffer copied to a scan target (GX2CopyColorBufferToScanBuffer
// of gx2_calls.h): journaled and passed to the hook.
void Gx2NoteScanCopy(const void* buffer, GX2ScanTarget target);
// Called after each call (null: none). Main thread only.
void Gx2SetCallHook(Gx2CallHook hook, void* context);

}  // namespace plat
