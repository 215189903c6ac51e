// The shell's services that the file layer calls while it waits on the main thread: the main-thread
// record, which hands the file layer its waits' services, and their journal. The read-wait flag and
// the file-layer allocator (the core's), the frame pump, the asynchronous-read test, the loading-screen
// update and the presentation of the platform applets come with their own headers, included here for
// the callers.
#pragma once
#include <cstdint>

#include "core/file/game_file.h"
#include "core/lowlib/core_hooks.h"
#include "shell/frame_pump.h"
#include "shell/platform_startup.h"
#include "shell/view_loading.h"

// Records the calling thread as the main thread and installs the file layer's hooks for its waits; the
// entry function calls it before anything else, tests call it on their own thread. Until it is called
// no thread is the main thread.
void RecordMainThread();
// Forgets the main thread and puts the file layer's defaults back (tests end with it, so later tests
// see no main thread).
void ForgetMainThread();
// The file layer's hooks for its waits: the main-thread test, the asynchronous-read test, the loading
// frame and the quiet pass (tests of the waits themselves install them without a main thread).
void InstallFileWaitHooks();
// True on the recorded main thread.
bool isMainThread();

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
