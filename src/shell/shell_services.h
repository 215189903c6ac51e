// The shell's services that the file layer calls while it waits (least bodies until the shell's own
// frame pump, loading screen and system overlays exist): the main-thread record, the asynchronous-read
// switch, the loading-screen update, the frame pump, the overlay presentation, the read-wait flag and
// the file-layer allocator.
#pragma once
#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

// Records the calling thread as the main thread; the entry function calls it before anything else,
// tests call it on their own thread. Until it is called no thread is the main thread.
void RecordMainThread();
// Forgets the main thread (tests end with it, so later tests see no main thread).
void ForgetMainThread();
// True on the recorded main thread.
bool isMainThread();

// The shell's own asynchronous-read switch.
void SetAsyncRead(int32_t on);
// True only on the main thread while the switch is set (the loading screen and the connection
// animation, which also turn it on, do not exist yet): main-thread file waits then pump frames.
bool isAsyncRead();

// Advances the loading screen (none exists yet: counted only).
void UpdateLoading();
// One frame of the frame pump (counted, with the read-wait flag as it stood; the test hook runs);
// returns 0.
int32_t DefaultRenderScene();
// Presents the system overlays when one is showing and answers non-zero then; with none showing it
// presents nothing and answers 0. No overlay exists yet: it answers what SetSystemOverlayShowing set.
int32_t PresentForCafeWithSetViewport(int32_t present);

// The read-wait flag: 1 while a resource file waits on the main thread; the frame pump skips its view
// updates while it is set.
extern int32_t g_nReadWaitFlag;

// The file layer's allocator: the shell installs the link-file heap here before it starts the game
// managers; link files take their offset tables from it. Null until installed.
extern ovra::IMemoryAllocator* g_pFileLayerAllocator;

// ---- journal of the least bodies, for tests ----

using ShellFrameHook = void (*)(void* context);

struct SShellServiceJournal {
    uint32_t uiUpdateLoadingCount;
    uint32_t uiRenderSceneCount;
    uint32_t uiPresentCount;
    uint32_t uiRenderWithReadWaitCount;  // frames pumped while the read-wait flag was set
};

SShellServiceJournal GetShellServiceJournal();
// Clears the counts, the hook, the overlay answer and the asynchronous-read switch.
void ResetShellServices();
// Called at the end of every DefaultRenderScene (null: none).
void SetRenderSceneHook(ShellFrameHook hook, void* context);
// What PresentForCafeWithSetViewport answers from now on.
void SetSystemOverlayShowing(int32_t showing);
