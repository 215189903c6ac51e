// The start-up and presentation calls: every call succeeds (a display reset unless its TV mode is
// refused; scan-out and swaps unless the foreground is released), is journaled and goes to the call
// layer and the current backend; a scan-buffer swap steps the stepped clock by one frame and has the
// null audio sink render the frame's share of audio.
#include "platform/gx2/gx2.h"

#include "platform/ax/ax_sink.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_command.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_time.h"
#include "platform/proc/proc_exit.h"

namespace {

// One frame at 60 frames a second, in platform ticks (60,750,000 / 60).
constexpr int64_t kFrameTicks = kTicksPerSecond / 60;

plat::SGx2Journal s_Journal = {};
uint32_t s_uiFailingModes = 0;
plat::Gx2CallHook s_pHook = nullptr;
void* s_pHookContext = nullptr;

void Called(plat::EGx2Call call)
{
    if (s_pHook != nullptr) {
        s_pHook(s_pHookContext, call);
    }
}

bool bModeRefused(int32_t mode) { return mode >= 0 && mode < 32 && (s_uiFailingModes & (1u << mode)) != 0; }

}  // namespace

void GX2Init(void* commandBuffer, uint32_t size)
{
    plat::Gx2CallLayerInit();
    const uint64_t args[] = {reinterpret_cast<uintptr_t>(commandBuffer), size};
    plat::Gx2LogAppend(plat::GX2_OP_INIT, plat::GX2_LOG_CALLED, args, 2);
    ++s_Journal.uiInitCount;
    s_Journal.uiCommandBufferSize = size;
    Called(plat::GX2_CALL_INIT);
}

void GX2Shutdown()
{
    plat::Gx2CallLayerShutdown();
    plat::Gx2LogAppend(plat::GX2_OP_SHUTDOWN, plat::GX2_LOG_CALLED, nullptr, 0);
    ++s_Journal.uiShutdownCount;
    Called(plat::GX2_CALL_SHUTDOWN);
}

bool GX2ResetDisplay(const SGX2DisplayParams* params)
{
    bool succeeded = false;
    if (params != nullptr) {
        if (s_Journal.uiResetCount < plat::kGx2ModeLogSize) {
            s_Journal.anResetModes[s_Journal.uiResetCount] = params->nTVMode;
        }
        ++s_Journal.uiResetCount;
        s_Journal.lastReset = *params;
        succeeded = params->nValue > 0 && params->uiColourBufferCount > 0 && !bModeRefused(params->nTVMode);
    }
    s_Journal.bLastResetSucceeded = succeeded;
    Called(plat::GX2_CALL_RESET_DISPLAY);
    return succeeded;
}

void GX2InitDRC()
{
    ++s_Journal.uiDRCInitCount;
    s_Journal.bDRCStarted = true;
    Called(plat::GX2_CALL_INIT_DRC);
}

void GX2TermDRC()
{
    ++s_Journal.uiDRCTermCount;
    s_Journal.bDRCStarted = false;
    Called(plat::GX2_CALL_TERM_DRC);
}

void GX2SetTVEnable(int32_t enable)
{
    ++s_Journal.uiTVEnableCount;
    s_Journal.nTVEnabled = enable != 0 ? 1 : 0;
    Called(plat::GX2_CALL_TV_ENABLE);
}

void GX2SetDRCEnable(int32_t enable)
{
    ++s_Journal.uiDRCEnableCount;
    s_Journal.nDRCEnabled = enable != 0 ? 1 : 0;
    Called(plat::GX2_CALL_DRC_ENABLE);
}

void GX2SwapScanBuffers()
{
    if (plat::bGx2ForegroundReleased() || !plat::bGx2IsMainThread()) {
        plat::Gx2LogAppend(plat::GX2_OP_SWAP_SCAN_BUFFERS, plat::GX2_LOG_REFUSED, nullptr, 0);
        return;
    }
    plat::Gx2Backend().Swap();
    plat::Gx2NotePresent();
    plat::Gx2LogAppend(plat::GX2_OP_SWAP_SCAN_BUFFERS, plat::GX2_LOG_CALLED, nullptr, 0);
    ++s_Journal.uiPresentCount;
    if (plat::bSteppedClockDriven()) {
        // Only the test moves the clock (pacing other threads): the present waits for the frame's time.
        OSSleepTicks(kFrameTicks);
    } else if (plat::bSteppedClockActive()) {
        plat::SteppedClockPacedAdvance(kFrameTicks);
    }
    // The null audio sink renders a present's share of audio frames (nothing while no sound is up);
    // on the program's clock the paced threads then look at the sound's new time before the next frame.
    plat::AxPresent();
    if (!plat::bSteppedClockDriven() && plat::bSteppedClockActive()) {
        plat::bSteppedClockSettlePaced();
    }
    // A presented frame is what the host's exit script counts.
    plat::ProcCountFrame();
    Called(plat::GX2_CALL_SWAP_SCAN_BUFFERS);
}

void GX2SetDefaultState()
{
    plat::Gx2Issue(plat::SGx2Command{plat::GX2_OP_SET_DEFAULT_STATE, 0, {}, 0, nullptr});
    ++s_Journal.uiDefaultStateCount;
    Called(plat::GX2_CALL_DEFAULT_STATE);
}

void GX2SetContextState(const void* state)
{
    plat::Gx2CallLayerSetContextState(state);
    ++s_Journal.uiContextStateCount;
    s_Journal.pLastContextState = state;
    Called(plat::GX2_CALL_CONTEXT_STATE);
}

void GX2Flush()
{
    plat::bGx2CallLayerFlush();
    ++s_Journal.uiFlushCount;
    Called(plat::GX2_CALL_FLUSH);
}

void GX2DrawDone()
{
    if (plat::bGx2CallLayerFlush()) {
        plat::Gx2Backend().Finish();
        plat::Gx2LogAppend(plat::GX2_OP_DRAW_DONE, plat::GX2_LOG_CALLED, nullptr, 0);
    }
    ++s_Journal.uiDrawDoneCount;
    Called(plat::GX2_CALL_DRAW_DONE);
}

namespace plat {

SGx2Journal Gx2GetJournal() { return s_Journal; }

void Gx2Reset()
{
    s_Journal = SGx2Journal{};
    Gx2ResetCallLayer();
    s_uiFailingModes = 0;
    s_pHook = nullptr;
    s_pHookContext = nullptr;
}

void Gx2FailTVModes(uint32_t mask) { s_uiFailingModes = mask; }

void Gx2NoteScanCopy(const void* buffer, GX2ScanTarget target)
{
    if (target == GX2_SCAN_TARGET_DRC || target == GX2_SCAN_TARGET_DRC_SECOND) {
        ++s_Journal.uiDRCCopyCount;
        s_Journal.pLastDRCCopyBuffer = buffer;
        Called(GX2_CALL_COPY_TO_DRC);
    } else {
        ++s_Journal.uiTVCopyCount;
        s_Journal.pLastTVCopyBuffer = buffer;
        Called(GX2_CALL_COPY_TO_TV);
    }
}

void Gx2SetCallHook(Gx2CallHook hook, void* context)
{
    s_pHook = hook;
    s_pHookContext = context;
}

}  // namespace plat
