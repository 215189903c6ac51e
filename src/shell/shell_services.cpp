// The main-thread record and the journal of the services file waits call.
#include "shell/shell_services.h"

#include <atomic>

#include "platform/kernel/os_thread.h"

int32_t g_nReadWaitFlag = 0;
ovra::IMemoryAllocator* g_pFileLayerAllocator = nullptr;

namespace {

// The main thread's identifier; valid while s_bMainThreadRecorded is set.
std::atomic<uint64_t> s_ullMainThread{0};
std::atomic<bool> s_bMainThreadRecorded{false};

}  // namespace

void RecordMainThread()
{
    s_ullMainThread.store(plat::ThreadCurrentId());
    s_bMainThreadRecorded.store(true);
}

void ForgetMainThread() { s_bMainThreadRecorded.store(false); }

bool isMainThread() { return s_bMainThreadRecorded.load() && s_ullMainThread.load() == plat::ThreadCurrentId(); }

SShellServiceJournal GetShellServiceJournal()
{
    return SShellServiceJournal{uiGetUpdateLoadingCount(), uiGetRenderSceneCount(), uiGetPresentWithViewportCount(),
                                uiGetRenderWithReadWaitCount()};
}

void ResetShellServices()
{
    ResetFramePump();
    ResetUpdateLoadingCount();
    ResetPresentWithViewportCount();
}
