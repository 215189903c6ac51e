// The one system manager: its start, the window system it owns, the file-wait flag and the input pump.
#include "ui/framework/system_manager.h"

#include "gamedata/stand_in_journal.h"
#include "shell/shell_services.h"
#include "ui/framework/window_system.h"

constinit CSystemManager g_SystemManager;

bool CSystemManager::bInit(ovra::CCafeSystem* system) {
    g_StandInJournal.Record("CSystemManager::bInit");
    if (m_bStarted) {
        return true;
    }
    if (g_StandInJournal.bTakeFailure("CSystemManager::bInit")) {
        return false;
    }
    g_WindowSystem.Reset();
    if (!g_WindowSystem.bAddWindow(kWindowWidth, kWindowHeight)) {
        return false;
    }
    m_pSystem = system;
    m_bStarted = true;
    return true;
}

void CSystemManager::Term() {
    g_StandInJournal.Record("CSystemManager::Term");
    g_WindowSystem.Reset();
    m_pSystem = nullptr;
    m_bStarted = false;
}

int32_t CSystemManager::SystemEvent() {
    ++m_uiSystemEventCount;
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
