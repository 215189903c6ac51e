// The one system manager and its input pump.
#include "ui/framework/system_manager.h"

#include "ui/framework/window_system.h"

constinit CSystemManager g_SystemManager;

int32_t CSystemManager::SystemEvent() {
    ++m_uiSystemEventCount;
    if (m_pHook != nullptr) {
        m_pHook(m_pHookContext, m_uiSystemEventCount);
    }
    return 0;
}

CWindowSystem* CSystemManager::pGetWindowSystem() const { return &g_WindowSystem; }

void CSystemManager::SetSystemEventHook(SystemEventHook hook, void* context) {
    m_pHook = hook;
    m_pHookContext = context;
}

void CSystemManager::ResetSystemEventJournal() {
    m_uiSystemEventCount = 0;
    m_pHook = nullptr;
    m_pHookContext = nullptr;
}
