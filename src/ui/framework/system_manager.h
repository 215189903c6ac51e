// The system manager: owns the window system once started, carries the file-wait flag and pumps input
// into the view tree (least body: counts the pumps).
#pragma once

#include <cstdint>

class CWindowSystem;

namespace ovra {
class CCafeSystem;
}

class CSystemManager {
public:
    // Called after each pump with the number of pumps so far; tests use it to move the stepped
    // clock or script input while a wait loops.
    using SystemEventHook = void (*)(void* context, uint32_t pumpCount);

    // The one window the system manager adds when it starts.
    static constexpr int32_t kWindowWidth = 1280;
    static constexpr int32_t kWindowHeight = 720;

    constexpr CSystemManager() = default;

    // Starts the system manager over the engine system: the window system comes into use with one
    // window of 1280 x 720. False (nothing started) when the start is refused; a second call while
    // started answers true and adds nothing.
    bool bInit(ovra::CCafeSystem* system);
    // Takes the window system out of use again (pGetWindowSystem answers null afterwards).
    void Term();

    // Processes pending input; the result is the event result (always 0 here).
    int32_t SystemEvent();

    // The window system; null until bInit has succeeded.
    CWindowSystem* pGetWindowSystem() const;
    // The engine system handed to bInit; null before.
    ovra::CCafeSystem* pGetSystem() const { return m_pSystem; }
    // The file-wait flag: 1 while a file open or read on the main thread waits for the file system
    // (the file layer sets and clears it; the frame pump then skips the view updates).
    int32_t nGetReadWaitFlag() const;

    // The pump journal: how many times SystemEvent ran since the last reset.
    uint32_t uiGetSystemEventCount() const { return m_uiSystemEventCount; }
    void SetSystemEventHook(SystemEventHook hook, void* context);
    // Clears the count and the hook.
    void ResetSystemEventJournal();

private:
    bool m_bStarted = false;
    ovra::CCafeSystem* m_pSystem = nullptr;
    uint32_t m_uiSystemEventCount = 0;
    SystemEventHook m_pHook = nullptr;
    void* m_pHookContext = nullptr;
};

// The one system manager.
extern CSystemManager g_SystemManager;
