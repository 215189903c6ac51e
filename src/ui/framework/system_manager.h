// The system manager: pumps input into the view tree (least body: counts the pumps).
#pragma once

#include <cstdint>

class CWindowSystem;

class CSystemManager {
public:
    // Called after each pump with the number of pumps so far; tests use it to move the stepped
    // clock or script input while a wait loops.
    using SystemEventHook = void (*)(void* context, uint32_t pumpCount);

    constexpr CSystemManager() = default;

    // Processes pending input; the result is the event result (always 0 here).
    int32_t SystemEvent();

    CWindowSystem* pGetWindowSystem() const;

    // The pump journal: how many times SystemEvent ran since the last reset.
    uint32_t uiGetSystemEventCount() const { return m_uiSystemEventCount; }
    void SetSystemEventHook(SystemEventHook hook, void* context);
    // Clears the count and the hook.
    void ResetSystemEventJournal();

private:
    uint32_t m_uiSystemEventCount = 0;
    SystemEventHook m_pHook = nullptr;
    void* m_pHookContext = nullptr;
};

// The one system manager.
extern CSystemManager g_SystemManager;
