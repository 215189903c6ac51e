// The system manager: owns the window system once started, carries the file-wait flag and pumps input
// into the view tree once per frame (focus under the pointer, pad step, touch step).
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

    // Lines a mouse-wheel step scrolls.
    static constexpr uint32_t kWheelScrollLines = 3;

    constexpr CSystemManager() = default;

    // Starts the system manager over the engine system: the window system comes into use with one
    // window of 1280 x 720. False (nothing started) when the start is refused; a second call while
    // started answers true and adds nothing.
    bool bInit(ovra::CCafeSystem* system);
    // Takes the window system out of use again (pGetWindowSystem answers null afterwards).
    void Term();
    // Brings the window system into use with a screen of width x height; nothing while it is.
    void AddWindow(const char* name, int32_t width, int32_t height);
    // Takes the window system out of use: 1, or 0 when it was not in use.
    int32_t bDelWindow();
    // The program closes: the manager stops running (the argument is not used).
    void Exit(int32_t code);
    int32_t isRunning() const { return m_bRunning; }

    // One frame of input: the focus follows the pointer while the pointer cursor is active, then
    // the pad step and the touch step of the window system. Always 0.
    int32_t SystemEvent();

    uint32_t uiGetWheelScrollLines() const { return m_uiWheelScrollLines; }
    // The MAC address bytes (nothing fills them: zero).
    void GetMACData(uint8_t* mac) const;
    // Pointer capture belongs to the window system's capture view: these do nothing.
    void SetMouseCapture() {}
    void ReleaseMouseCapture() {}
    int32_t IsMouseCaptured() const { return 0; }
    int32_t IsCursorInAppWindow() const { return 1; }
    int32_t IsCursorInAppClient() const { return 1; }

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
    uint32_t m_uiWheelScrollLines = kWheelScrollLines;
    int32_t m_bRunning = 0;
    uint8_t m_abyMAC[6] = {};
    uint32_t m_uiSystemEventCount = 0;
    SystemEventHook m_pHook = nullptr;
    void* m_pHookContext = nullptr;
};

// The one system manager.
extern CSystemManager g_SystemManager;
