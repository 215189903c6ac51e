// The window system: its windows, the focus and modal views, the per-frame view update and timers,
// the input state the views read, and the screen's settings (least body: no view tree is walked yet;
// pointer state is scripted, pad triggers never come).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_display_manager.h"

class CView;

// Pad buttons a view asks about (bit 0 the minus button, bit 1 the plus button).
enum WIDGET_PADFLAG : uint32_t {
    WIDGET_PADFLAG_MINUS = 0x1,
    WIDGET_PADFLAG_PLUS = 0x2,
};

class CWindowSystem : public CQuorDisplayManager {
public:
    static constexpr uint32_t kWindowMax = 8;

    constexpr CWindowSystem() = default;

    // Adds a window of the size (the screen takes its size from the first); false when all eight
    // windows are in use or the size is not positive.
    bool bAddWindow(int32_t width, int32_t height);
    uint32_t uiGetWindowCount() const { return m_uiWindowCount; }
    // Removes every window and clears the focus, modal view, flags and counts (the system manager's
    // Term; tests).
    void Reset();

    // Updates the windows' views with the frame time.
    void UpdateView();
    // Runs the windows' timers.
    void TimerEventCheck();

    // Gives view the focus and returns the view that had it; a null view clears the focus (callers
    // pass 1 with a view, 0 with null). The view losing the focus drops its focused bit, the new one
    // gains it.
    CView* SetFocusView(CView* view, int32_t focus);
    CView* pGetFocusView() const { return m_pFocusView; }
    // Makes view the modal view (null: none) and returns the previous one.
    CView* SetModalView(CView* view);
    CView* pGetModalView() const { return m_pModalView; }
    // A view that goes away stops being the focus or the modal view (it is not told).
    void ForgetView(const CView* view);

    // True while the pointer (touch) is held.
    bool isMouseDown() const { return m_bMouseDown; }
    // Buttons never count as held here.
    bool isKeyDown() const { return false; }
    // Whether a button of the mask was pressed this frame: no pad is read, never.
    bool is_pad_trigger(uint32_t /*mask*/) const { return false; }
    // Flick input is not supported: does nothing (the call is recorded).
    void EnableFlick(int32_t enable);
    // Makes a new sprite screen above the current ones for a scene played over the map, and destroys
    // the newest. Least form until sprite screens are layered: each call is recorded
    // ("CWindowSystem::GenerateScreen", "CWindowSystem::DestructScreen").
    void GenerateScreen();
    void DestructScreen();

    // The pan-enable flag (start-up clears it).
    int32_t isPanEnable() const { return m_isPanEnable; }
    void SetPanEnable(int32_t enable) { m_isPanEnable = enable; }
    // The output-ratio value (saved with and loaded from the system data).
    int32_t nGetOutputRatio() const { return m_nOutputRatio; }
    void SetOutputRatio(int32_t ratio) { m_nOutputRatio = ratio; }

    // The TV screen the windows cover.
    CNPOINT ptGetScreenSize() const { return CNPOINT{nGetScreenWidth(), nGetScreenHeight()}; }

    // Sets the pointer state isMouseDown answers until input reading replaces it; tests script
    // touches through it.
    void SetMouseDown(bool down) { m_bMouseDown = down; }

    // ---- the call journal, for tests ----
    uint32_t uiGetUpdateViewCount() const { return m_uiUpdateViewCount; }
    uint32_t uiGetTimerEventCheckCount() const { return m_uiTimerEventCheckCount; }

private:
    uint32_t m_uiWindowCount = 0;
    CView* m_pFocusView = nullptr;
    CView* m_pModalView = nullptr;
    bool m_bMouseDown = false;
    int32_t m_isPanEnable = 1;
    int32_t m_nOutputRatio = 0;
    uint32_t m_uiUpdateViewCount = 0;
    uint32_t m_uiTimerEventCheckCount = 0;
};

// The one window system, reached through the system manager once it has started.
extern CWindowSystem g_WindowSystem;
