// The program's orderly end: the exit and terminated flags, the teardown in its fixed order, and the
// end of the process once every host thread is joined and the logs are flushed.
#include "shell/app_end.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "battle/field/btl_map_manager.h"
#include "core/file/err_log_file.h"
#include "core/fs/cafe_file_system.h"
#include "core/resource/archives_mgr.h"
#include "core/system/cafe_system.h"
#include "events/event_manager.h"
#include "for_cafe/video/movie_manager.h"
#include "modes/promotion/batteki_bg.h"
#include "gfx/shader_manager.h"
#include "online/core/online_main.h"
#include "online/core/quor_net.h"
#include "platform/fs/fs_report.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_thread.h"
#include "platform/proc/proc_exit.h"
#include "shell/census_file.h"
#include "shell/game_system.h"
#include "shell/headless/headless_game.h"
#include "shell/platform_startup.h"
#include "shell/save_load.h"
#include "shell/show_title.h"
#include "shell/startup_memory.h"
#include "shell/system_startup.h"
#include "shell/view_loading.h"
#include "sound/sound_manager.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/tacs_parts.h"
#include "text/mes_win.h"
#include "text/one_narration_view_manager.h"
#include "text/vqx_msg_mgr.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"

namespace {

std::atomic<int32_t> s_nExiting{0};
std::atomic<int32_t> s_nTerminated{0};
std::atomic<int32_t> s_nEndStatus{0};
std::atomic<uint32_t> s_uiEndCalls{0};
std::atomic<uint32_t> s_uiProcessEnds{0};
std::atomic<AppProcessEnd> s_pProcessEnd{nullptr};

// threadsLeft: host threads still run (the teardown did not stop them all).
void EndProcess(int32_t status, bool threadsLeft)
{
    plat::ProcNoteOrderlyEnd();
    ++s_uiProcessEnds;
    AppProcessEnd end = s_pProcessEnd.load();
    if (end != nullptr) {
        end(status);
        return;
    }
    if (threadsLeft) {
        // The C library's exit would destroy the program's static objects under the threads still
        // running (the online layer's, left in a session: their queues and lists freed as they use
        // them, which aborted the process in the allocator). Every output stream is flushed and the
        // process ends without those destructors.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    std::exit(status);
}

// True when start-up began the step: what it never reached is not torn down.
bool bReached(int32_t step) { return nGetStartupStepReached() >= step; }

// Start-up carves the heaps in step 3.
void FreeHeap(EGlobalHeap heap)
{
    if (bReached(3)) {
        FreeGlobalHeap(heap);
    }
}

// A save job under way finishes first, so that its file is either written whole or left as it was;
// a job that does not finish in time is cut off by what follows, which removes its temporary file.
void WaitForTheSaveJob()
{
    if (!CSaveLoad::bWaitWhileBusy(CSaveLoad::kExitWaitMs)) {
        g_ErrLogFile.Write("a save job was still busy at the end\n");
    }
}

// The movie manager, whose player holds the sound device.
void EndMovies()
{
    if (bReached(13)) {
        if (CMovieManager* movies = CMovieManager::GetInstance()) {
            movies->Term();
        }
        CMovieManager::ReleaseMovieManager();
    }
}

// The loading strip's drawing thread (when one was started) reads the strip's parts, so it ends and
// is joined before they go: the exit flag may be set, so its own end would not be waited for.
void EndLoadingStripThread()
{
    if (bReached(11)) {
        GetUpdateLoadingThread()->StopAndJoin();
    }
}

// The sound manager and its device live in the sound heap: they go before the heap does, and the
// audio output is quit once nothing plays on it. Their threads are joined on the way.
void EndSound()
{
    if (bReached(12)) {
        DiscardSNDMGR();
        TermSNDMGR(pGetGlobalHeap(GLOBAL_HEAP_SOUND));
        WaitAudioTermThread();
    }
}

// The save-and-load service, and with it the save worker.
void DeleteSaveLoad()
{
    if (bReached(6)) {
        if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem()) {
            CSaveLoad::DeleteInstance(system->pGetAllocator());
        }
    }
}

// On the backstop's thread: the main thread did not end the program in time.
void EndByBackstop()
{
    const bool bClaimed = s_nTerminated.exchange(1) == 0;
    s_nExiting.store(1);
    if (!bClaimed) {
        // The orderly end is under way on the main thread: it may still finish (and end the process).
        std::this_thread::sleep_for(std::chrono::milliseconds(kAppExitGraceMs));
    } else {
        headless_game::RunStopped();
    }
    const char* signal = plat::pcProcExitSignalName();
    const std::string line = std::string("quor: ") + (signal != nullptr ? signal : "the exit request")
                             + ": the program did not end in order within "
                             + std::to_string(bClaimed ? kAppExitBackstopMs : kAppExitBackstopMs + kAppExitGraceMs)
                             + " ms (" + (bClaimed ? "its main thread never came to the end" : "its teardown did not finish")
                             + "); it ends now\n";
    std::fflush(stdout);
    std::fflush(stderr);
    // Straight to the descriptor: the main thread may hold the stream's lock.
    ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    static_cast<void>(written);
    _exit(1);
}

}  // namespace

void InstallAppExitBackstop()
{
    if (s_pProcessEnd.load() == nullptr) {
        plat::ProcSetExitBackstop(&EndByBackstop, kAppExitBackstopMs);
    }
}

bool AppNormalEnd()
{
    s_nExiting.store(1);
    ++s_uiEndCalls;
    if (s_nTerminated.exchange(1) != 0) {
        return true;
    }
    // A computer-only run cut short writes its chronicle's last line (a failure to write it sets the
    // end status through a nested AppErrorEnd, which returns at once).
    headless_game::RunStopped();
    WaitForTheSaveJob();
    // The census a test asked for (QUOR_CENSUS) goes out before the teardown, which notes nothing of it.
    if (!census_file::bWrite()) {
        plat::FsReportLine("the census file cannot be written");
        int32_t none = 0;
        s_nEndStatus.compare_exchange_strong(none, 1);
    }
    TerminateSystem();

    // Every host thread (the file system's device workers, the loading strip's thread) has been
    // stopped and joined by the teardown; one still running would be cut off mid-work.
    int32_t status = s_nEndStatus.load();
    const uint32_t running = plat::uiThreadRunningCount();
    if (running != 0) {
        plat::FsReportLine(std::to_string(running) + " host threads still running at the end");
        status = status != 0 ? status : 1;
    }
    g_ErrLogFile.Close();
    std::fflush(stdout);
    std::fflush(stderr);
    EndProcess(status, running != 0);
    return true;
}

bool AppErrorEnd(int32_t status)
{
    int32_t none = 0;
    s_nEndStatus.compare_exchange_strong(none, status);
    return AppNormalEnd();
}

int32_t isExitingGame() { return s_nExiting.load(); }

bool CheckExitGame() { return s_nExiting.load() != 0; }

void TerminateSystem()
{
    // 1. The movie manager.
    BeginTeardownStep(1);
    EndMovies();
    // 2. The strategy screens a run ended within a turn left up (their pictures, the balloon, the
    // city animations and the static force map, while the managers they live in still exist), the
    // one-line narration bar and the message window; the title's backdrop when the run ended on the
    // title (its picture's texture would otherwise be given back after the device has gone) and the
    // promotion screens' backgrounds when it ended inside them (their sprites would otherwise be
    // dropped by their static objects' destructors, after the engine system had gone).
    BeginTeardownStep(2);
    ReleaseTurnScreensLeftUp();
    ReleaseStaticForceMap();
    batteki::CBattekiBg::TakeDownAll();
    if (CShowTitle::nGetOpenFlag() != 0) {
        CShowTitle::Close();
    }
    if (isTacsPartsLoaded()) {
        UnloadTacsParts();
    }
    if (bReached(29)) {
        if (COneNarrationViewManager* narration = pGetOneNarrationViewManager()) {
            narration->Destroy();
        }
    }
    if (bReached(14)) {
        if (CMesWin* mesWin = pGetMesWin()) {
            mesWin->Destroy();
        }
    }
    // 3. The event manager and its heap.
    BeginTeardownStep(3);
    if (bReached(17)) {
        if (CEventManager* events = Event()) {
            events->Terminate();
        }
    }
    FreeHeap(GLOBAL_HEAP_EVENT);
    // 4. Heaps whose users are gone already.
    BeginTeardownStep(4);
    // The movie heap goes: a movie manager made later takes its memory from the engine again.
    CMovieManager::SetMemoryHeap(nullptr);
    FreeHeap(GLOBAL_HEAP_MOVIE);
    FreeHeap(GLOBAL_HEAP_RESERVED_B);
    FreeHeap(GLOBAL_HEAP_FONT);
    // 5. The message manager.
    BeginTeardownStep(5);
    if (bReached(15)) {
        TermVQXMSGMGR();
    }
    FreeHeap(GLOBAL_HEAP_MESSAGE);
    // 6. The battle map and the effects.
    BeginTeardownStep(6);
    if (bReached(20) && g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->Term();
    }
    if (bReached(20) && g_pEffectManager != nullptr) {
        g_pEffectManager->Destroy();
    }
    FreeHeap(GLOBAL_HEAP_EFFECT);
    // 7. The loading strip's parts and the archives. The strip's drawing thread (when one was
    // started) reads those parts, so it ends and is joined first: the exit flag is set, so its own
    // end would not be waited for.
    BeginTeardownStep(7);
    EndLoadingStripThread();
    if (bReached(23)) {
        UnloadLoadingParts();
    }
    if (bReached(8)) {
        TermArchivesMgr();
    }
    FreeHeap(GLOBAL_HEAP_ARCHIVE);
    // 8. Sound.
    BeginTeardownStep(8);
    EndSound();
    FreeHeap(GLOBAL_HEAP_SOUND);
    // 9. The loading screen (its drawing thread was joined at step 7).
    BeginTeardownStep(9);
    if (bReached(11)) {
        TermViewLoading();
    }
    FreeHeap(GLOBAL_HEAP_LOADING_SCREEN);
    // 10. The background loader and the image cache.
    BeginTeardownStep(10);
    if (bReached(11)) {
        CBgLoader::Term();
    }
    if (bReached(16)) {
        TermQuorFrameBuffer();
    }
    FreeHeap(GLOBAL_HEAP_FRAME_BUFFER);
    // 11. The resident UI-part groups.
    BeginTeardownStep(11);
    if (bReached(28)) {
        if (CPartsMgr* parts = pGetPartsMgr()) {
            for (int32_t group : kStartupResidentGroups) {
                parts->UnLoad(static_cast<EG1T>(group), -1, nullptr);
            }
        }
    }
    // 12. The card mode's requests, the online layer and the per-frame callbacks. An end that comes
    // inside an online session (SIGTERM while matching) logs the service out and stops the layer's
    // host threads (the device's connect thread, the adapter's worker) here: left running, they
    // would outlive the process's static objects.
    BeginTeardownStep(12);
    if (bReached(19)) {
        g_QuorNet.Destroy();
    }
    if (bReached(10)) {
        Online_Term();
    }
    if (bReached(16)) {
        TermCallbackManager();
    }
    FreeHeap(GLOBAL_HEAP_RESERVED_A);
    // 13. The game object, the shaders and the platform.
    BeginTeardownStep(13);
    pGetGame()->Terminate();
    if (bReached(20)) {
        TermShaderManager();
    }
    if (bReached(4)) {
        TermOVRA();
    }
    ReleaseGraphicsDeviceBeforeHeapEnd();
    FreeHeap(GLOBAL_HEAP_GRAPHICS);
    // 14. The work heap.
    BeginTeardownStep(14);
    FreeHeap(GLOBAL_HEAP_WORK);
    // 15. The network heap, after its statistics.
    BeginTeardownStep(15);
    if (bReached(3) && pGetGlobalHeapBlock(GLOBAL_HEAP_NETWORK) != nullptr) {
        pGetGlobalHeap(GLOBAL_HEAP_NETWORK)->Dump();
    }
    FreeHeap(GLOBAL_HEAP_NETWORK);
    // 16. The save-and-load service.
    BeginTeardownStep(16);
    DeleteSaveLoad();
    FreeHeap(GLOBAL_HEAP_MESSAGE_WINDOW);

    // 17. The engine system; its file system stops and joins its device workers. What the program
    // leaves to the end of the process goes first when a test asked for it.
    BeginTeardownStep(17);
    ReleaseKeptBeforeSystemEnd();
    if (bReached(2)) {
        TermOVRASystemForCafe();
    }
    ReleaseKeptAfterSystemEnd();
}

void EndHostThreadsWithoutTeardown()
{
    WaitForTheSaveJob();
    EndMovies();
    EndLoadingStripThread();
    EndSound();
    // The platform libraries' end (the teardown's TermOVRA) ends the keyboard's workers.
    CCafeSwkbdManager::TermInstance();
    DeleteSaveLoad();
    if (bReached(2)) {
        if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem()) {
            if (ovra::CCafeFileSystem* files = system->pGetFileSystem()) {
                files->StopDevices();
            }
        }
    }
}

void SetAppProcessEnd(AppProcessEnd end) { s_pProcessEnd.store(end); }

uint32_t uiGetAppNormalEndCount() { return s_uiEndCalls.load(); }

uint32_t uiGetAppProcessEndCount() { return s_uiProcessEnds.load(); }

int32_t isSystemTerminated() { return s_nTerminated.load(); }

void ResetAppEnd()
{
    s_nExiting.store(0);
    s_nTerminated.store(0);
    s_nEndStatus.store(0);
    s_uiEndCalls.store(0);
    s_uiProcessEnds.store(0);
}
