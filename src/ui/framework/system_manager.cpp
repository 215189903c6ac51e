// The one system manager: its start, the window system it owns, the file-wait flag and the per-frame
// input pump.
#include "ui/framework/system_manager.h"

#include "core/file/game_file.h"
#include "core/lowlib/census.h"
#include "core/lowlib/core_hooks.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/window_system.h"

constinit CSystemManager g_SystemManager;

namespace {

// The core's waits pump the input and ask for it through these from the manager's first start on; once
// it has ended a wait still pumps, and sees no input.
void PumpInput() { g_SystemManager.SystemEvent(); }

bool bInputDown()
{
    const CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    return windows != nullptr && (windows->isMouseDown() || windows->isKeyDown());
}

void InstallWaitHooks()
{
    g_CoreHooks.pfnPumpInput = PumpInput;
    g_CoreHooks.pfnIsInputDown = bInputDown;
}

}  // namespace

bool CSystemManager::bInit(ovra::CCafeSystem* system) {
    g_StandInJournal.Record("CSystemManager::bInit");
    if (m_bStarted) {
        InstallWaitHooks();
        return true;
    }
    if (g_StandInJournal.bTakeFailure("CSystemManager::bInit")) {
        return false;
    }
    m_pSystem = system;
    AddWindow(nullptr, kWindowWidth, kWindowHeight);
    if (!m_bStarted) {
        return false;
    }
    m_bRunning = 1;
    InstallWaitHooks();
    return true;
}

void CSystemManager::Term() {
    g_StandInJournal.Record("CSystemManager::Term");
    bDelWindow();
    g_WindowSystem.Reset();
    m_pSystem = nullptr;
    m_bRunning = 0;
}

void CSystemManager::AddWindow(const char* /*name*/, int32_t width, int32_t height) {
    if (m_bStarted) {
        return;
    }
    g_WindowSystem.Reset();
    m_bStarted = g_WindowSystem.bAddWindow(width, height);
}

int32_t CSystemManager::bDelWindow() {
    if (!m_bStarted) {
        return 0;
    }
    g_WindowSystem.Reset();
    m_bStarted = false;
    return 1;
}

void CSystemManager::Exit(int32_t /*code*/) { m_bRunning = 0; }

void CSystemManager::GetMACData(uint8_t* mac) const {
    if (mac != nullptr) {
        for (uint32_t i = 0; i < sizeof(m_abyMAC); ++i) {
            mac[i] = m_abyMAC[i];
        }
    }
}

int32_t CSystemManager::SystemEvent() {
    census::Updated("g_SystemManager");
    ++m_uiSystemEventCount;
    if (CWindowSystem* windows = pGetWindowSystem(); windows != nullptr) {
        // While the pointer cursor checks focus, before the pad step only a view under the pointer
        // (or a window keeping the focus) takes the focus; after it a pointer over nothing gives it
        // to the root for the touch step. A cursor shown without focus checking, hidden or parked by
        // a modal window leaves the focus where the pad put it.
        CView* target = windows->pGetFocusView();
        if (windows->isPointerFocusCheck()) {
            target = windows->FocusViewCheck(1, windows->pGetEvent());
            if (target != windows->pGetFocusView()) {
                windows->SetFocusView(target, 0);
            }
        }
        CWindowSystem::set_pad_systemevent(1);
        windows->update_padinfo(target);
        target = windows->pGetFocusView();
        if (windows->isPointerFocusCheck()) {
            target = windows->FocusViewCheck(0, windows->pGetEvent());
            if (target != windows->pGetFocusView()) {
                windows->SetFocusView(target, 0);
            }
        }
        windows->update_touch(target);
        // The view the pointer cursor names to hear every pad dispatch (the battle, which holds no
        // window of its own) hears the touch as well.
        const IPointerCursor* cursor = windows->pGetPointerCursorManager();
        if (CView* forced = cursor != nullptr ? cursor->pcGetForceSendMsgView() : nullptr;
            forced != nullptr && forced != target) {
            windows->update_tap(forced);
            windows->update_drag(forced);
        }
    }
    if (m_pHook != nullptr) {
        m_pHook(m_pHookContext, m_uiSystemEventCount);
    }
    return 0;
}

CWindowSystem* CSystemManager::pGetWindowSystem() const { return m_bStarted ? &g_WindowSystem : nullptr; }

int32_t CSystemManager::nGetReadWaitFlag() const { return g_nReadWaitFlag; }

void CSystemManager::SetSystemEventHook(SystemEventHook hook, void* context) {
    m_pHook = hook;
    m_pHookContext = context;
}

void CSystemManager::ResetSystemEventJournal() {
    m_uiSystemEventCount = 0;
    m_pHook = nullptr;
    m_pHookContext = nullptr;
}
