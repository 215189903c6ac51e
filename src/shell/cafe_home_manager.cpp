// The process and HOME-button service: start and end, the process callbacks, the per-frame
// handling of the foreground cycle and the exit, and the HOME-button menu lock.
#include "shell/cafe_home_manager.h"

#include <atomic>

#include "core/lowlib/census.h"
#include "core/system/cafe_system.h"
#include "for_cafe/video/movie_manager.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "platform/kernel/os_thread.h"
#include "platform/proc/os_process.h"
#include "platform/proc/proc_memory.h"
#include "platform/proc/proc_ui.h"
#include "shell/app_end.h"
#include "shell/cafe_error_manager.h"
#include "sound/sound_manager.h"

namespace {

// Ties the program to the platform's process service. Set-up registers the callbacks and hands
// over storage for MEM1; after that the per-frame update pumps the process messages and acts on
// the status they return. Leaving and regaining the foreground run as a pair around the graphics
// device, the movie and the sound, while an exit status starts the program's end. The HOME-button
// menu is re-evaluated in the same update, from the lock count and the error manager's sign.
CCafeHomeManager* s_pCafeHomeInstance = nullptr;
// The MEM1 storage handed to the process service, and the allocator it came from.
void* s_pForegroundStorage = nullptr;
// Set and cleared together with the storage pointer, so the block goes back to the allocator that
// gave it.
ovra::IMemoryAllocator* s_pStorageAllocator = nullptr;

constexpr uint32_t kForegroundAlign = 4;

void MemoryBarrier() { std::atomic_thread_fence(std::memory_order_seq_cst); }

int32_t AquiredForeGroundCallBack(void* /*context*/)
{
    ovra::CCafeRawGraphicsDevice().SetGraphicsContextState();
    return 0;
}

int32_t ReleaseForeGroundCallBack(void* /*context*/)
{
    // The host graphics device keeps no GPU work queued, so nothing is left to flush or wait for.
    MemoryBarrier();
    return 0;
}

int32_t DispHomeNixSignCallBack(void* /*context*/)
{
    // Only posts the request; the error manager's own update opens the sign later. While the sign
    // is up, further presses post nothing.
    CCafeErrorManager* errors = CCafeErrorManager::pGetInstance();
    if (errors != nullptr && errors->IsDisplayHomeNixSign() == 0) {
        errors->bRequestOpenHomeNixSign();
    }
    return 0;
}

int32_t ExitCallBack(void* /*context*/)
{
    MemoryBarrier();
    OSBlockThreadsOnExit();
    return 0;
}

int32_t ProcUISaveCallback(void* /*context*/)
{
    // Nothing is saved here, so the callback just reports saving as done, which lets the process
    // service go on with the release.
    OSSavesDone_ReadyToRelease();
    return 0;
}

void ReleaseStorage()
{
    // Clearing both pointers afterwards makes a second call harmless: bInit calls this before
    // allocating, and Term calls it again at the end.
    if (s_pForegroundStorage != nullptr && s_pStorageAllocator != nullptr) {
        s_pStorageAllocator->Free(s_pForegroundStorage);
    }
    s_pForegroundStorage = nullptr;
    s_pStorageAllocator = nullptr;
}

// Leaving the foreground: sound silenced (once it has started: the service runs from the first
// pumped frame of start-up, before the sound manager), an open movie closed, the device's foreground
// resources given up, the drawing declared done.
void ReleaseForeground()
{
    if (CSoundManager* sound = pSNDMGR(); sound != nullptr) {
        sound->SuspendForProcBG();
    }
    CMovieManager* movie = CMovieManager::GetInstance();
    if (movie != nullptr && movie->nGetState() >= CMovieManager::kStateOpen) {
        movie->Close();
    }
    ovra::CCafeRawGraphicsDevice().ReleaseForeground();
    // Comes last: it tells the system that the foreground resources are no longer in use, so the
    // device must have given them up before.
    ProcUIDrawDoneRelease();
}

// Back in the foreground: the device takes the whole foreground heap again, sound resumes.
void AcquireForeground()
{
    MEMHeapHandle heap = MEMGetBaseHeapHandle(MEM_BASE_HEAP_FOREGROUND);
    // The size is asked with the same alignment as the allocation below, so that the one block can
    // take all that the heap has left.
    const uint32_t size = MEMGetAllocatableSizeForFrmHeapEx(heap, kForegroundAlign);
    void* block = MEMAllocFromFrmHeapEx(heap, size, kForegroundAlign);
    ovra::CCafeRawGraphicsDevice().AcquireForeground(block, size);
    if (CSoundManager* sound = pSNDMGR(); sound != nullptr) {
        sound->ResumeFromProcBG();
    }
}

}  // namespace

int32_t CCafeHomeManager::bInitInstance()
{
    static CCafeHomeManager s_Instance;
    // The static object is built once and reused: after TermInstance a new call initialises the
    // same object again, and its update count runs on.
    if (s_pCafeHomeInstance != nullptr) {
        return 0;
    }
    s_pCafeHomeInstance = &s_Instance;
    return s_Instance.bInit();
}

void CCafeHomeManager::TermInstance()
{
    if (s_pCafeHomeInstance != nullptr) {
        s_pCafeHomeInstance->Term();
        s_pCafeHomeInstance = nullptr;
    }
}

CCafeHomeManager* CCafeHomeManager::pGetInstance() { return s_pCafeHomeInstance; }

void CCafeHomeManager::SetInstance(CCafeHomeManager* instance) { s_pCafeHomeInstance = instance; }

int32_t CCafeHomeManager::bInit()
{
    m_uiCoreId = OSGetCoreId();
    ProcUIInitEx(&ProcUISaveCallback, nullptr);

    ReleaseStorage();
    uint32_t start = 0;
    uint32_t size = 0;
    OSGetMemBound(OS_MEM_1, &start, &size);
    if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem(); system != nullptr && size != 0) {
        s_pStorageAllocator = system->pGetAllocator();
        s_pForegroundStorage = s_pStorageAllocator->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame));
        // A failed allocation leaves both pointers null, so ReleaseStorage has nothing to free.
        if (s_pForegroundStorage == nullptr) {
            s_pStorageAllocator = nullptr;
        }
    }
    ProcUISetMEM1Storage(s_pForegroundStorage, size);

    ProcUIRegisterCallback(PROCUI_CALLBACK_ACQUIRE, &AquiredForeGroundCallBack, nullptr, kCallbackPriority);
    ProcUIRegisterCallback(PROCUI_CALLBACK_RELEASE, &ReleaseForeGroundCallBack, nullptr, kCallbackPriority);
    ProcUIRegisterCallback(PROCUI_CALLBACK_HOME_BUTTON_DENIED, &DispHomeNixSignCallBack, nullptr, kCallbackPriority);
    ProcUIRegisterCallback(PROCUI_CALLBACK_EXIT, &ExitCallBack, nullptr, kCallbackPriority);

    m_nExitRequested.store(0);
    m_uiLockCount = 0;
    // Any value but the release status will do: the first foreground status then isn't taken for a
    // return, and AcquireForeground doesn't run at start-up.
    m_nLastStatus = PROCUI_STATUS_EXITING;
    return 1;
}

void CCafeHomeManager::Term()
{
    ReleaseStorage();
    ProcUIShutdown();
    m_nExitRequested.store(1);
}

void CCafeHomeManager::Update()
{
    census::Updated("CCafeHomeManager");
    ++m_uiUpdateCount;
    // Once the program is ending no more process messages are handled; only the counts above still
    // rise.
    if (isExitingGame() != 0) {
        return;
    }
    // On another core only the exit is watched for. The foreground work, the menu and the last
    // status are left to the core recorded by bInit.
    if (OSGetCoreId() != m_uiCoreId) {
        if (ProcUISubProcessMessages(true) == PROCUI_STATUS_EXITING) {
            AppNormalEnd();
            m_nExitRequested.store(1);
        }
        return;
    }
    const ProcUIStatus status = ProcUIProcessMessages(true);
    switch (status) {
    case PROCUI_STATUS_EXITING:
        AppNormalEnd();
        m_nExitRequested.store(1);
        break;
    case PROCUI_STATUS_RELEASE_FOREGROUND:
        ReleaseForeground();
        break;
    case PROCUI_STATUS_IN_FOREGROUND:
        // The foreground status comes back frame after frame, so the memory is taken only on the
        // change: release, foreground, foreground acquires once, at the second status.
        if (m_nLastStatus == PROCUI_STATUS_RELEASE_FOREGROUND) {
            AcquireForeground();
        }
        break;
    case PROCUI_STATUS_IN_BACKGROUND:
        break;
    }
    CCafeErrorManager* errors = CCafeErrorManager::pGetInstance();
    // The sign overrides the lock count. The first update after it closes takes the other branch,
    // which enables the menu again if no lock is held.
    if (errors != nullptr && errors->IsDisplayHomeNixSign() != 0) {
        OSEnableHomeButtonMenu(false);
    } else {
        UpdateHomeButtonMenu();
    }
    // Stored after the switch, which needs the previous frame's status for its comparison.
    m_nLastStatus = status;
}

void CCafeHomeManager::IncRefLock()
{
    ++m_uiLockCount;
    UpdateHomeButtonMenu();
}

void CCafeHomeManager::DecRefLock()
{
    // An unmatched release stays at 0; wrapping to 4294967295 would keep the menu disabled. With
    // two nested locks the count runs 1, 2, 1, 0 and the menu returns only at 0.
    if (m_uiLockCount != 0) {
        --m_uiLockCount;
    }
    UpdateHomeButtonMenu();
}

void CCafeHomeManager::UpdateHomeButtonMenu() { OSEnableHomeButtonMenu(m_uiLockCount == 0); }

int32_t CCafeHomeManager::IsEnableHomeButtonMenu() const { return OSIsHomeButtonMenuEnabled() ? 1 : 0; }
