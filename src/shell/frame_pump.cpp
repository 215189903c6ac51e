// The frame pump and the main-thread waits and switches that go with it.
#include "shell/frame_pump.h"

#include <atomic>

#include "online/core/online_main.h"
#include "online/scenes/connect_anime.h"
#include "platform/kernel/os_time.h"
#include "shell/app_end.h"
#include "shell/census_file.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/shell_services.h"
#include "shell/view_loading.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

constexpr uint32_t kInpWaitUnitMs = 10;

// The cursor image type of each battle cursor kind.
constexpr int32_t kBattleCursorImage[EBTL_CURSOR_COUNT] = {0, 2, 3, 4, 5, 1};

// Shared with the loading screen's drawing thread; everything else here is the main thread's.
std::atomic<int32_t> s_nDrawingBusy{0};
std::atomic<int32_t> s_nAsyncRead{0};

// Counted on the main thread, read by tests from any thread.
std::atomic<uint32_t> s_uiFrameCount{0};
std::atomic<uint32_t> s_uiReadWaitFrameCount{0};
ShellFrameHook s_pFrameHook = nullptr;
void* s_pFrameHookContext = nullptr;
ShellFrameHook s_pInputHook = nullptr;
void* s_pInputHookContext = nullptr;

// Ends a pumped frame, whichever step it ended at: counts it and runs the test hook. Returns the
// pump's result, 0.
int32_t nEndFrame(bool readWait)
{
    ++s_uiFrameCount;
    if (readWait) {
        ++s_uiReadWaitFrameCount;
    }
    if (s_pFrameHook != nullptr) {
        s_pFrameHook(s_pFrameHookContext);
    }
    return 0;
}

void SetCursorImage(int32_t type)
{
    if (CMouseCursorManager* cursor = pGetMouseCursorManager(); cursor != nullptr) {
        cursor->SetCursorType(type);
    }
}

}  // namespace

int32_t DefaultRenderScene()
{
    const bool readWait = g_nReadWaitFlag != 0;
    // Once the program is ending only the sound goes on, so that waits still running during the
    // teardown start no new work.
    if (isExitingGame() != 0) {
        UpdateSNDMGR();
        return nEndFrame(readWait);
    }
    // May start the orderly end when the platform asks the program to exit.
    if (CCafeHomeManager* home = CCafeHomeManager::pGetInstance(); home != nullptr) {
        home->Update();
    }
    UpdateLoading();
    UpdateConnectAnime(0);
    census_file::Look();

    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    if (windows == nullptr) {
        return nEndFrame(readWait);
    }
    // A nested call made from inside the drawing (a wait that pumps frames while drawing), or a frame
    // while the loading thread draws, skips the drawing but still takes input and runs the frame. A
    // frame nobody sees (the no-player mode with nothing drawn) is stepped and presented, not drawn.
    if (bHoldDrawingBusy()) {
        if (isExitingGame() == 0) {
            if (isZeroNinUnseen()) {
                windows->ManagedUpdateUndrawn();
            } else {
                windows->ManagedUpdateOffScreen();
            }
        }
        ReleaseDrawingBusy();
    }
    if (s_pInputHook != nullptr) {
        s_pInputHook(s_pInputHookContext);
    }
    g_SystemManager.SystemEvent();
    // No view or callback logic runs inside a pending main-thread file request.
    if (g_SystemManager.nGetReadWaitFlag() == 0) {
        windows->UpdateView();
        windows->TimerEventCheck();
        UpdateCallbackManager();
    }
    UpdateSNDMGR();
    if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance(); errors != nullptr) {
        errors->Update();
    }
    if (CCafeSwkbdManager* keyboard = CCafeSwkbdManager::pGetInstance(); keyboard != nullptr) {
        keyboard->Update();
    }
    Online_Update();
    if (CheckExitGame()) {
        AppNormalEnd();
    }
    return nEndFrame(readWait);
}

bool bInpWaitWithRender(int32_t n)
{
    const uint32_t start = uiOSGetTimeMs32();
    const uint32_t limit = static_cast<uint32_t>(n) * kInpWaitUnitMs;
    if (uiOSGetTimeMs32() - start > limit) {
        return true;
    }
    for (;;) {
        DefaultRenderScene();
        const CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
        if (windows != nullptr && (windows->isMouseDown() || windows->isKeyDown())) {
            return false;
        }
        if (uiOSGetTimeMs32() - start > limit) {
            return true;
        }
    }
}

void WaitTouchReleased()
{
    for (;;) {
        const CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
        if (windows == nullptr || !windows->isMouseDown()) {
            return;
        }
        DefaultRenderScene();
    }
}

bool isAsyncRead()
{
    return isMainThread() && (IsLoadingNow() != 0 || bOpenConnectAnime() || s_nAsyncRead.load() != 0);
}

void SetAsyncRead(int32_t value) { s_nAsyncRead.store(value); }

void ChangeMouseCursorToNormal() { SetCursorImage(0); }

void ChangeMouseCursorToMove() {}

int32_t nGetBattleCursorImage(EBTL_CURSOR kind)
{
    return kind >= 0 && kind < EBTL_CURSOR_COUNT ? kBattleCursorImage[kind] : -1;
}

void ChangeMouseCursorForBattle(EBTL_CURSOR kind)
{
    const int32_t image = nGetBattleCursorImage(kind);
    if (image >= 0) {
        SetCursorImage(image);
    }
}

bool bHoldDrawingBusy()
{
    int32_t expected = 0;
    return s_nDrawingBusy.compare_exchange_strong(expected, 1);
}

void ReleaseDrawingBusy() { s_nDrawingBusy.store(0); }

bool isDrawingBusy() { return s_nDrawingBusy.load() != 0; }

uint32_t uiGetRenderSceneCount() { return s_uiFrameCount.load(); }

uint32_t uiGetRenderWithReadWaitCount() { return s_uiReadWaitFrameCount.load(); }

void SetRenderSceneHook(ShellFrameHook hook, void* context)
{
    s_pFrameHook = hook;
    s_pFrameHookContext = context;
}

void SetFrameInputHook(ShellFrameHook hook, void* context)
{
    s_pInputHook = hook;
    s_pInputHookContext = context;
}

void ResetFramePump()
{
    s_uiFrameCount = 0;
    s_uiReadWaitFrameCount = 0;
    s_pFrameHook = nullptr;
    s_pFrameHookContext = nullptr;
    s_nAsyncRead = 0;
    s_nDrawingBusy = 0;
}
