// Least bodies of the shell's services used by the file layer's waits, with their call journal.
#include "shell/shell_services.h"

#include <atomic>

#include "platform/kernel/os_thread.h"

int32_t g_nReadWaitFlag = 0;
ovra::IMemoryAllocator* g_pFileLayerAllocator = nullptr;

namespace {

// The main thread's identifier; valid while s_bMainThreadRecorded is set.
std::atomic<uint64_t> s_ullMainThread{0};
std::atomic<bool> s_bMainThreadRecorded{false};

int32_t s_nAsyncRead = 0;
int32_t s_nOverlayShowing = 0;
// Counted on the main thread, read by tests from any thread.
std::atomic<uint32_t> s_uiUpdateLoadingCount{0};
std::atomic<uint32_t> s_uiRenderSceneCount{0};
std::atomic<uint32_t> s_uiPresentCount{0};
std::atomic<uint32_t> s_uiRenderWithReadWaitCount{0};
ShellFrameHook s_pRenderHook = nullptr;
void* s_pRenderHookContext = nullptr;

}  // namespace

void RecordMainThread()
{
    s_ullMainThread.store(plat::ThreadCurrentId());
    s_bMainThreadRecorded.store(true);
}

void ForgetMainThread() { s_bMainThreadRecorded.store(false); }

bool isMainThread() { return s_bMainThreadRecorded.load() && s_ullMainThread.load() == plat::ThreadCurrentId(); }

void SetAsyncRead(int32_t on) { s_nAsyncRead = on; }

bool isAsyncRead() { return isMainThread() && s_nAsyncRead != 0; }

void UpdateLoading() { ++s_uiUpdateLoadingCount; }

int32_t DefaultRenderScene()
{
    if (g_nReadWaitFlag != 0) {
        ++s_uiRenderWithReadWaitCount;
    }
    ++s_uiRenderSceneCount;
    if (s_pRenderHook != nullptr) {
        s_pRenderHook(s_pRenderHookContext);
    }
    return 0;
}

int32_t PresentForCafeWithSetViewport(int32_t /*present*/)
{
    ++s_uiPresentCount;
    return s_nOverlayShowing;
}

SShellServiceJournal GetShellServiceJournal()
{
    return SShellServiceJournal{s_uiUpdateLoadingCount.load(), s_uiRenderSceneCount.load(), s_uiPresentCount.load(),
                                s_uiRenderWithReadWaitCount.load()};
}

void ResetShellServices()
{
    s_uiUpdateLoadingCount = 0;
    s_uiRenderSceneCount = 0;
    s_uiPresentCount = 0;
    s_uiRenderWithReadWaitCount = 0;
    s_pRenderHook = nullptr;
    s_pRenderHookContext = nullptr;
    s_nOverlayShowing = 0;
    s_nAsyncRead = 0;
}

void SetRenderSceneHook(ShellFrameHook hook, void* context)
{
    s_pRenderHook = hook;
    s_pRenderHookContext = context;
}

void SetSystemOverlayShowing(int32_t showing) { s_nOverlayShowing = showing; }
