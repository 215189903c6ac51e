// The window system: the one object through which every screen receives time and input. It keeps up
// to eight open windows with the active one, the modal, focus and pointer-capture views, eight view
// timers, the per-frame update of the windows, the choice of the view under the pointer, the pointer
// queries, and the event record handed to every input handler.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/event_record.h"
#include "ui/framework/quor_display_manager.h"

class CView;
class CWindow;

namespace ovra {
class IMemoryAllocator;
}

// The pointer cursor as the window system drives it: the widget layer's cursor manager registers
// itself, and every frame's UpdateView moves it on by the frame time.
class IPointerCursor {
public:
    virtual void Update(float seconds) = 0;
    // Whether the focus follows the pointer: the screen asks for it and the cursor is shown. A cursor
    // that is hidden, or parked by a modal window, takes no focus however it was left.
    virtual int32_t IsFocusCheck() const = 0;
    // The view that gets every pad dispatch besides the target while the cursor is active (null:
    // none); the pad step clears it around its own dispatch to that view and sets it back after.
    virtual CView* pcGetForceSendMsgView() const = 0;
    virtual void SetForceSendMsgView(CView* view) = 0;

protected:
    ~IPointerCursor() = default;
};

class CWindowSystem : public CQuorDisplayManager {
public:
    static constexpr uint32_t kWindowMax = 8;
    static constexpr uint32_t kTimerMax = 8;
    // Switch bits: touch enabled (read by the help to save and restore it), pan enabled (read by the
    // views), ignore messages (written only).
    static constexpr uint32_t kFlagTouch = 0x1;
    static constexpr uint32_t kFlagPan = 0x2;
    static constexpr uint32_t kFlagIgnoreMessage = 0x20;
    // Kill every timer of a view.
    static constexpr uint32_t kAllTimers = 0xFFFFFFFFu;

    constexpr CWindowSystem() = default;

    // Stores the screen size and the allocator and points the event record's stop flag at the
    // dispatch's stop flag.
    void Initialize(const char* name, const CNPOINT& size, ovra::IMemoryAllocator* allocator);

    // The milliseconds of the window-system clock (wraps after 2^32).
    static uint32_t uiGetClockMs();

    // ---- windows ----

    // Enters a newly opened window: the active window is deactivated, w becomes active, joins the
    // sprite manager and the first free slot (not stored when all eight are used), is activated and
    // drawn. Nothing for null.
    void EntryWindow(CWindow* w);
    // Takes a closing window out: deactivated if active, out of the slots (later ones move up) and the
    // sprite manager; with no active window left, the first slot's window is activated (not drawn).
    void RemoveWindow(CWindow* w);
    // Makes w (or null) the active window: nothing when it is already; else the old one is
    // deactivated and w activated and drawn.
    void ChangeActiveWindow(CWindow* w);
    void AddWindow(CWindow* w);
    void DelWindow(CWindow* w);
    void AddAllView(CWindow* w);
    void DelAllView(CWindow* w);
    // The earliest entered window still open, or null.
    CWindow* pcGetWindow() const { return m_apcWindow[0]; }
    CWindow* pcGetWindow(uint32_t slot) const { return slot < kWindowMax ? m_apcWindow[slot] : nullptr; }
    CWindow* pcGetActiveWindow() const { return m_pcActiveWindow; }

    // ---- focus, modal and capture views ----

    // Returns the previous focus view. clear non-zero: the focus becomes null without any call. Else
    // the previous focus view (if any) loses the focus and view (if not null) gains it.
    CView* SetFocusView(CView* view, int32_t clear);
    CView* pGetFocusView() const { return m_pcFocusView; }
    // Stores the modal view (null: none) and returns the previous one.
    CView* SetModalView(CView* view);
    CView* pGetModalView() const { return m_pcModalView; }
    // The view that has captured the pointer (pressing widgets save, set and restore it).
    CView* pcGetCaptureView() const { return m_pcCaptureView; }
    void SetCaptureView(CView* view) { m_pcCaptureView = view; }
    // A view that goes away stops being the focus, modal, capture or active view, leaves the window
    // slots and loses its timers (it is not told).
    void ForgetView(const CView* view);

    // The view that should have the focus under the pointer. mode 0: the view hit, else the root;
    // mode 1: the view hit, else the root when it is a window that keeps the focus, else null.
    CView* FocusViewCheck(int32_t mode, EVENT_DATA* event);

    // ---- per frame ----

    // Updates every window in the slots, then the pointer cursor, with the seconds since the last call
    // (0.0 the first time).
    void UpdateView();
    // Fires due timers, one call per timer with the number of periods that have passed.
    void TimerEventCheck();

    // ---- timers ----

    // Starts a timer of view with id and period (ms), due one period from now; a timer of the view
    // with that id only takes the new period. Nothing for null, the id kAllTimers, or all slots used.
    void SetTimer(CView* view, uint32_t id, uint32_t periodMs);
    // Frees the view's timer with id (kAllTimers: all of the view's timers).
    void KillTimer(CView* view, uint32_t id);
    TIMER_DATA* GetTimer(CView* view, uint32_t id);
    const TIMER_DATA& rGetTimerSlot(uint32_t slot) const { return m_aTimer[slot < kTimerMax ? slot : 0]; }

    // ---- screens ----

    // Opens the display's second sprite screen over the current picture for a scene played over the
    // map (1; 0 when it cannot be opened) / closes it; the active window is set aside meanwhile and
    // the first window activated afterwards.
    int32_t GenerateScreen();
    void DestructScreen();

    // ---- pointer and input state ----

    // The pointer-cursor position while the pointer cursor is active, else (-1, -1) / left unchanged.
    CNPOINT ptGetMousePos() const;
    void GetMousePos(CNPOINT& point) const;
    // The pointer cursor's state as the cursor manager reports it: active or not, and its position.
    void SetPointerCursor(int32_t active, const CNPOINT& position) {
        m_bCursorActive = active;
        m_ptCursor = position;
    }
    // The pointer-cursor manager UpdateView moves on each frame (null: none).
    void SetPointerCursorManager(IPointerCursor* cursor) { m_pPointerCursor = cursor; }
    IPointerCursor* pGetPointerCursorManager() const { return m_pPointerCursor; }
    // Whether the pointer cursor is active (shown; it reports where it points).
    bool isPointerCursorActive() const { return m_bCursorActive != 0; }
    // Whether the focus follows the pointer cursor this frame: its manager checks focus.
    bool isPointerFocusCheck() const { return m_pPointerCursor != nullptr && m_pPointerCursor->IsFocusCheck() != 0; }
    // The decide button (left) / the cancel button (right) / either is held in the pad snapshot. A
    // press scripted with SetMouseDown counts as held too (waits and pressing widgets are tested so).
    int32_t isLeftMouseDown() const { return is_pad_decide(); }
    int32_t isRightMouseDown() const { return is_pad_cancel(); }
    bool isMouseDown() const { return isDecideHeld() || isRightMouseDown() != 0; }
    // The decide input alone: the decide button or a scripted press, not the cancel button (a held
    // button's drag and focus follow it).
    bool isDecideHeld() const { return m_bMouseDown || isLeftMouseDown() != 0; }
    void SetMouseDown(bool down) { m_bMouseDown = down; }
    // Keys never count as held.
    int32_t isKeyDown() const { return 0; }
    int32_t isKeyDown(uint16_t /*key*/) const { return 0; }
    // The event record handed to every input handler.
    EVENT_DATA* pGetEvent() { return &m_Event; }

    // ---- pad and touch dispatch ----

    // Pad ports; only port 0 ever takes part.
    static constexpr int32_t kPortMax = 7;
    // Held frames before the first automatic repeat, and frames between later repeats.
    static constexpr uint32_t kRepeatFirstMask = 0x3FFFFF;
    static constexpr uint32_t kRepeatNextMask = 0x7;

    // The per-frame pad step towards target (null: the focus view): reads the controllers, turns the
    // held buttons into press, repeat and release masks and dispatches them. 1 when a button was
    // held or a stick off rest in a served port.
    uint8_t update_padinfo(CView* target);
    // Reads the controllers (port 0 enabled, no decide/cancel swap).
    void update_pad();
    void update_decide_cross() { m_bSwapDecideCancel = 0; }
    // Copies the touch state into the event record, then sends tap and drag to target.
    void update_touch(CView* target);
    void update_tap(CView* target);
    void update_drag(CView* target);
    // One dispatch: the down mask, then the up mask through view and its parents.
    void send_widget(CView* view, uint32_t down, uint32_t up);
    // Walks view and its enabled parents that receive passed events.
    void send_widget_sub(CView* view, uint32_t mask, bool down, uint8_t* stop);
    // Serves port p to target t (the release only under the parent that saw the press); true when
    // the port counts as served.
    bool bServePort(CView* target, int32_t p, bool stickMoved);
    // Calls one view's handlers for the buttons of mask, then (down pass) its stick handlers.
    void sender_msg(CView* view, uint32_t mask, bool down, uint8_t* stop);
    // Clears the event record (but its stop flag and repeat pointer), the per-port masks and the
    // parent that saw the last press; the histories stay.
    void flush_key_buffer();
    // The code of a logical button; physical with the decide/cancel swap exchanges rd and rr.
    uint32_t CHECK2PAD(int32_t index, bool physical) const;
    // Injects buttons (WIDGET_PADFLAG) that the next pad step treats as held in the current port;
    // the stick emulation of the views uses it.
    void set_pad_push(uint32_t mask);
    void pad_block(int32_t block);
    uint32_t get_pad_block() const { return m_uiPadBlock; }
    CView* get_widget_down() const { return m_pcWidgetDownParent; }
    uint32_t get_pad_push() const;
    static int32_t get_port_priority(int32_t i) { return i >= 0 && i < kPortMax ? i : -1; }
    // Asks the pad manager for a snapshot at its next read.
    static void set_pad_systemevent(int32_t request);
    // Held / newly pressed in the pad manager's snapshot.
    int32_t is_pad_down(uint32_t mask) const;
    int32_t is_pad_trigger(uint32_t mask) const;
    int32_t is_pad_decide() const;
    int32_t is_pad_cancel() const;
    // How many logical buttons are held; 1 when one other than mask is held.
    int32_t get_multi_pad_down() const;
    int32_t is_pad_down_exclusion(uint32_t mask) const;
    // The sticks of the controller in use; 0 while no controller answers.
    static void get_left_stick(int32_t* x, int32_t* y);
    static void get_left_stick(float* x, float* y);
    static void get_right_stick(int32_t* x, int32_t* y);
    static void get_right_stick(float* x, float* y);
    // A pan mostly along one axis becomes a pan along that axis only.
    static void AdjustPanValue(CNPOINT& point);
    static int32_t eGetTouchType() { return 1; }
    static int32_t get_standard_pad(int32_t /*pad*/) { return 0; }

    // The pad step's state, for tests.
    int32_t nGetCurrentPort() const { return m_nCurrentPort; }
    uint32_t dwGetPortDown(int32_t port) const { return m_adwDown[nPortIndex(port)]; }
    uint32_t dwGetPortUp(int32_t port) const { return m_adwUp[nPortIndex(port)]; }
    uint32_t dwGetPortRepeat(int32_t port) const { return m_adwRepeat[nPortIndex(port)]; }
    // Whether the button is held in automatic repeat (a held key, not a fresh press): from the event's
    // repeat word when it carries one, else from the current port's.
    bool isButtonRepeating(const EVENT_DATA* event, uint32_t button) const
    {
        const uint32_t repeat = event != nullptr && event->pdwRepeat != nullptr ? *event->pdwRepeat
                                                                                 : dwGetPortRepeat(m_nCurrentPort);
        return (repeat & button) != 0;
    }
    // Buttons injected for the next pad step (set_pad_push) and not taken yet.
    uint32_t dwGetPadPush() const { return m_adwPush[nPortIndex(m_nCurrentPort)]; }
    void ClearPadPush() { m_adwPush[nPortIndex(m_nCurrentPort)] = 0; }

    void EnableIgnoreMessage(int32_t enable);
    void EnableTouch(int32_t /*enable*/) {}
    // No effect (the call is recorded).
    void EnableFlick(int32_t enable);
    void EnablePressAndHold(int32_t /*enable*/) {}
    uint32_t dwGetFlags() const { return m_dwFlags; }
    void SetFlags(uint32_t flags) { m_dwFlags = flags; }

    // The pan-enabled switch (start-up clears it).
    int32_t isPanEnable() const { return (m_dwFlags & kFlagPan) != 0 ? 1 : 0; }
    void SetPanEnable(int32_t enable);

    // The output-ratio value (saved with and loaded from the system data).
    int32_t nGetOutputRatio() const { return m_nOutputRatio; }
    void SetOutputRatio(int32_t ratio) { m_nOutputRatio = ratio; }

    // The TV screen the windows cover.
    CNPOINT ptGetScreenSize() const { return CNPOINT{nGetScreenWidth(), nGetScreenHeight()}; }
    ovra::IMemoryAllocator* pcGetAllocator() const { return m_pcAllocator; }

    // The system manager's start: the first call sets the screen size; counts up to eight (false
    // beyond, or for a size that is not positive).
    bool bAddWindow(int32_t width, int32_t height);
    uint32_t uiGetWindowCount() const { return m_uiScreenWindowCount; }
    // Back to the state after construction (the system manager's Term; tests).
    void Reset();

    // ---- the call journal, for tests ----
    uint32_t uiGetUpdateViewCount() const { return m_uiUpdateViewCount; }
    uint32_t uiGetTimerEventCheckCount() const { return m_uiTimerEventCheckCount; }

private:
    // Sends the window an activation record (kind 8) or deactivation record (kind 9).
    static void SendActivation(CWindow* w, int32_t kind);

    CWindow* m_pcActiveWindow = nullptr;
    CView* m_pcModalView = nullptr;
    CView* m_pcFocusView = nullptr;
    CView* m_pcCaptureView = nullptr;
    GESTURE_DATA m_Gesture{};
    // The windows in the slots stand first, without gaps (a window leaving moves the later ones up).
    CWindow* m_apcWindow[kWindowMax] = {};
    TIMER_DATA m_aTimer[kTimerMax] = {};
    // The timer slots in use lie below this count (only SetTimer takes a slot, the first free one):
    // the walks over the timers stop there, so that a view going away looks at no free slots.
    uint32_t m_uiTimerSlotsInUse = 0;
    // The count taken down past the free slots at its end, after timers were freed.
    void TrimTimerSlots();
    EVENT_DATA m_Event{};
    uint32_t m_uiLastUpdateMs = 0;
    uint32_t m_dwFlags = 0;
    CNPOINT m_ptScreenSize{kDefaultScreenWidth, kDefaultScreenHeight};
    ovra::IMemoryAllocator* m_pcAllocator = nullptr;

    int32_t m_bCursorActive = 0;
    IPointerCursor* m_pPointerCursor = nullptr;
    CNPOINT m_ptCursor;
    bool m_bMouseDown = false;
    // The pad step's state.
    static int32_t nPortIndex(int32_t port) { return port >= 0 && port < kPortMax ? port : 0; }
    uint8_t m_bRootStop = 0;
    uint8_t m_bSwapDecideCancel = 0;
    int32_t m_nCurrentPort = 0;
    uint32_t m_uiPadBlock = 0;
    CView* m_pcWidgetDownParent = nullptr;
    uint8_t m_abPortEnable[kPortMax] = {};
    uint32_t m_adwDown[kPortMax] = {};
    uint32_t m_adwUp[kPortMax] = {};
    uint32_t m_adwPush[kPortMax] = {};
    uint32_t m_adwPrevPush[kPortMax] = {};
    uint32_t m_adwRepeat[kPortMax] = {};
    uint32_t m_adwHistory[kPortMax][PAD_BUTTON_NUM] = {};
    int32_t m_nOutputRatio = 0;
    uint32_t m_uiScreenWindowCount = 0;
    uint32_t m_uiUpdateViewCount = 0;
    uint32_t m_uiTimerEventCheckCount = 0;
};

// The view under a screen point within root (null when none).
CView* pcGetMouseInView(CView* root, const CNPOINT& point);

// The one window system, reached through the system manager once it has started.
extern CWindowSystem g_WindowSystem;
