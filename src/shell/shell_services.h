// The shell's services that the file layer calls while it waits: the main-thread record, the read-wait
// flag and the file-layer allocator; the frame pump, the asynchronous-read test, the loading-screen
// update and the presentation of the platform applets come with their own headers, included here for
// the callers.
#pragma once
#include <cstdint>

#include "shell/frame_pump.h"
#include "shell/platform_startup.h"
#include "shell/view_loading.h"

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

// The read-wait flag: 1 while a resource file waits on the main thread; the frame pump skips its view
// updates while it is set.
extern int32_t g_nReadWaitFlag;

// The file layer's allocator: the shell installs the link-file heap here before it starts the game
// managers; link files take their offset tables from it. Null until installed.
extern ovra::IMemoryAllocator* g_pFileLayerAllocator;

// ---- journal of the frames, loading-screen updates and presents, for tests ----

struct SShellServiceJournal {
    uint32_t uiUpdateLoadingCount;
    uint32_t uiRenderSceneCount;
    uint32_t uiPresentCount;  // calls of PresentForCafeWithSetViewport
    uint32_t uiRenderWithReadWaitCount;  // frames pumped while the read-wait flag was set
};

SShellServiceJournal GetShellServiceJournal();
// Clears the counts, the frame hook, the asynchronous-read switch and the drawing-busy flag.
void ResetShellServices();
