// The one window system: windows and the active window, focus, modal and capture views, the per-frame
// view update, the timers and the pointer search.
#include "ui/framework/window_system.h"

#include <algorithm>

#include "core/lowlib/census.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/text_area.h"
#include "ui/framework/view.h"
#include "ui/framework/window.h"

// Keeps the open windows in a gapless slot array and routes activation, focus, pointer lookup,
// frame time and timers to them and their views. EntryWindow and RemoveWindow change the slots,
// the sprite manager and the active window together, while ChangeActiveWindow only moves the
// activation. UpdateView passes the elapsed time to the windows in the slots, and TimerEventCheck
// calls the views whose timers are due. Views are held as plain pointers, so a view that goes away
// has to pass through ForgetView, which clears the places where this code stores it. Initialize
// has to run before input is dispatched, because it connects the event record to the root stop
// flag.
constinit CWindowSystem g_WindowSystem;

namespace window_system {

// Search in a view for the view under a screen point: the last (highest-priority) enabled child that
// holds the point wins, a deeper hit replaces the view itself unless its priority is lower.
CView* pcSearchInView(CView* view, const CNPOINT& point) {
    // The area test comes first and cuts off the whole subtree, so a child reaching outside its
    // parent's area is not found there. The enabled state of the view itself is not tested here:
    // pcGetMouseInView tests the root and the loop tests each child.
    const CREGION& area = view->rcGetArea();
    if (!(point <= CREGION(view->ptGetAreaPosAbs(), CNPOINT(area.width, area.height)))) {
        return nullptr;
    }
    CView* candidate = view->isInViewAbs(point) ? view : nullptr;
    for (CView* child = view->pcGetLastChild(); child != nullptr; child = child->pcGetPrevView()) {
        if (!child->isEnable()) {
            continue;
        }
        // A childless view that holds the point ends the search at once, without any priority
        // comparison. Only a hit from a deeper subtree is weighed against the candidate: with a
        // candidate of priority 5, a hit of 4 is dropped and a hit of 5 replaces it.
        if (child->pcGetFirstChild() == nullptr) {
            if (child->isInViewAbs(point)) {
                return child;
            }
            continue;
        }
        CView* hit = pcSearchInView(child, point);
        if (hit != nullptr && (candidate == nullptr || hit->uiGetPriority() >= candidate->uiGetPriority())) {
            candidate = hit;
        }
    }
    return candidate;
}

}  // namespace window_system

void CWindowSystem::Initialize(const char* name, const CNPOINT& size, ovra::IMemoryAllocator* allocator) {
    m_ptScreenSize = size;
    m_pcAllocator = allocator;
    (void)bCreate(name, size, allocator);  // the display's answer is not looked at
    CreateTextAreaSurface(allocator);
    flush_key_buffer();
    // send_widget compares the record's stop pointer with this address to recognise the outermost
    // dispatch.
    m_Event.pbStop = &m_bRootStop;
}

uint32_t CWindowSystem::uiGetClockMs() { return uiOSGetTimeMs32(); }

void CWindowSystem::SendActivation(CWindow* w, int32_t kind) {
    SEventRecord record{};
    record.nType = kind;
    record.uiTime = uiGetClockMs();
    w->CallEventHandle(record);
}

void CWindowSystem::EntryWindow(CWindow* w) {
    if (w == nullptr) {
        return;
    }
    // The old window gets its record while it is still stored as the active one. The new window
    // gets its own only after it has joined the sprite manager and the slots.
    if (m_pcActiveWindow != nullptr) {
        SendActivation(m_pcActiveWindow, SEventRecord::kTypeDeactivate);
    }
    m_pcActiveWindow = w;
    AddAllView(w);
    AddWindow(w);
    SendActivation(w, SEventRecord::kTypeActivate);
    w->DrawView();
}

void CWindowSystem::ChangeActiveWindow(CWindow* w) {
    if (w == m_pcActiveWindow) {
        return;
    }
    if (m_pcActiveWindow != nullptr) {
        SendActivation(m_pcActiveWindow, SEventRecord::kTypeDeactivate);
    }
    m_pcActiveWindow = w;
    // Null leaves no window active; the screen functions below use this to set the active window
    // aside.
    if (w != nullptr) {
        SendActivation(w, SEventRecord::kTypeActivate);
        w->DrawView();
    }
}

void CWindowSystem::RemoveWindow(CWindow* w) {
    if (w == nullptr) {
        return;
    }
    if (w == m_pcActiveWindow) {
        SendActivation(w, SEventRecord::kTypeDeactivate);
        m_pcActiveWindow = nullptr;
    }
    DelWindow(w);
    DelAllView(w);
    // The slots have already been closed up here, so slot 0 holds the earliest window still open.
    // With A, B and C open and C active, removing C activates A, not B.
    if (m_pcActiveWindow == nullptr && m_apcWindow[0] != nullptr) {
        m_pcActiveWindow = m_apcWindow[0];
        SendActivation(m_pcActiveWindow, SEventRecord::kTypeActivate);
    }
}

void CWindowSystem::AddWindow(CWindow* w) {
    if (w == nullptr) {
        return;
    }
    for (CWindow*& slot : m_apcWindow) {
        if (slot == nullptr) {
            slot = w;
            return;
        }
    }
}

void CWindowSystem::DelWindow(CWindow* w) {
    if (w == nullptr) {
        return;
    }
    // Later windows move up by one, which keeps the entry order and leaves no gap: A, B, C without
    // B becomes A, C, null. The last slot is cleared separately, as the shift would leave a copy
    // of its window there.
    for (uint32_t i = 0; i < kWindowMax; ++i) {
        if (m_apcWindow[i] == w) {
            for (uint32_t j = i + 1; j < kWindowMax; ++j) {
                m_apcWindow[j - 1] = m_apcWindow[j];
            }
            m_apcWindow[kWindowMax - 1] = nullptr;
            return;
        }
    }
}

void CWindowSystem::AddAllView(CWindow* w) {
    if (w != nullptr) {
        w->bAddToManager();
    }
}

void CWindowSystem::DelAllView(CWindow* w) {
    if (w != nullptr) {
        w->bRemoveFromManager();
    }
}

CView* CWindowSystem::SetFocusView(CView* view, int32_t clear) {
    CView* previous = m_pcFocusView;
    // With clear set, view is ignored and neither the old nor the new view is told.
    if (clear != 0) {
        m_pcFocusView = nullptr;
        return previous;
    }
    // During OnKillFocus the old view is still the stored focus, and during OnSetFocus the new one
    // already is. Setting the view that already has the focus runs both calls on it.
    if (previous != nullptr) {
        previous->OnKillFocus();
    }
    m_pcFocusView = view;
    if (view != nullptr) {
        view->OnSetFocus();
    }
    return previous;
}

CView* CWindowSystem::SetModalView(CView* view) {
    CView* previous = m_pcModalView;
    m_pcModalView = view;
    return previous;
}

// The pointer is only compared here, and no method of the view is called. Unlike RemoveWindow,
// clearing the active window does not activate another one.
void CWindowSystem::ForgetView(const CView* view) {
    if (view == nullptr) {
        return;
    }
    if (m_pcFocusView == view) {
        m_pcFocusView = nullptr;
    }
    if (m_pcModalView == view) {
        m_pcModalView = nullptr;
    }
    if (m_pcCaptureView == view) {
        m_pcCaptureView = nullptr;
    }
    if (static_cast<const CView*>(m_pcActiveWindow) == view) {
        m_pcActiveWindow = nullptr;
    }
    // The first empty slot ends the search, since the slots have no gaps. The loop must end after
    // DelWindow, which has moved the later windows up.
    for (uint32_t i = 0; i < kWindowMax && m_apcWindow[i] != nullptr; ++i) {
        if (static_cast<const CView*>(m_apcWindow[i]) == view) {
            DelWindow(m_apcWindow[i]);
            break;
        }
    }
    for (uint32_t i = 0; i < m_uiTimerSlotsInUse; ++i) {
        TIMER_DATA& timer = m_aTimer[i];
        if (!timer.isFree() && timer.pView == view) {
            timer.Initialize();
        }
    }
    TrimTimerSlots();
}

CView* CWindowSystem::FocusViewCheck(int32_t mode, EVENT_DATA* event) {
    CView* root = m_pcModalView != nullptr ? m_pcModalView : m_pcActiveWindow;
    if (root == nullptr || event == nullptr) {
        return nullptr;
    }
    // A captured pointer wins over the position and over the modal root, but only once there is a
    // root and an event.
    if (m_pcCaptureView != nullptr) {
        return m_pcCaptureView;
    }
    const CNPOINT cursor = m_ptCursor;
    // Mode 0 falls back to the root only while the cursor is within the screen. With the cursor
    // outside, both modes come down to the keep-focus test below.
    if (cursor <= CREGION(CNPOINT(0, 0), m_ptScreenSize)) {
        CView* hit = pcGetMouseInView(root, cursor);
        if (mode == 0) {
            return hit != nullptr ? hit : root;
        }
        if (hit != nullptr) {
            return hit;
        }
    }
    if (root->isWindow() && (root->dwGetFlag() & CWindow::kFlagKeepFocus) != 0) {
        return root;
    }
    return nullptr;
}

CView* pcGetMouseInView(CView* root, const CNPOINT& point) {
    // The root's enabled state has to be tested here, because pcSearchInView tests only the
    // children.
    if (root == nullptr || !root->isEnable() || !root->isInViewAbs(point)) {
        return nullptr;
    }
    if (root->pcGetFirstChild() == nullptr) {
        return root;
    }
    return window_system::pcSearchInView(root, point);
}

void CWindowSystem::UpdateView() {
    census::Updated("g_WindowSystem");
    ++m_uiUpdateViewCount;
    const uint32_t now = uiGetClockMs();
    // A stored time of 0 stands for no earlier update. The unsigned difference holds across the
    // clock's wrap: from 0xFFFFFFF0 to 0x10 it is 32 ms, or 0.032 seconds.
    const float seconds =
        m_uiLastUpdateMs == 0 ? 0.0f : static_cast<float>(now - m_uiLastUpdateMs) / 1000.0f;
    for (CWindow* w : m_apcWindow) {
        if (w != nullptr) {
            w->Update(seconds);
        }
    }
    if (m_pPointerCursor != nullptr) {
        m_pPointerCursor->Update(seconds);
    }
    m_uiLastUpdateMs = now;
}

void CWindowSystem::SetTimer(CView* view, uint32_t id, uint32_t periodMs) {
    if (view == nullptr || id == TIMER_DATA::kFree) {
        return;
    }
    // A running timer keeps its due time, and the new period counts only from there. A timer due
    // at 5000 that is changed from 1000 to 200 ms still fires for 5000 and is then due at 5200.
    if (TIMER_DATA* timer = GetTimer(view, id)) {
        timer->uiInterval = periodMs;
        return;
    }
    for (uint32_t i = 0; i < kTimerMax; ++i) {
        TIMER_DATA& timer = m_aTimer[i];
        if (timer.isFree()) {
            timer.uiID = id;
            timer.uiInterval = periodMs;
            timer.pView = view;
            timer.uiNext = uiGetClockMs() + periodMs;
            // The free slot may lie below the count, which must then not shrink: with slots 0 and
            // 2 taken and a count of 3, a new timer goes into slot 1 and the count stays 3.
            m_uiTimerSlotsInUse = std::max(m_uiTimerSlotsInUse, i + 1);
            return;
        }
    }
}

// Freed slots stay where they are and no timer is moved, so the slot reference TimerEventCheck
// holds across a handler call still means the same slot.
void CWindowSystem::KillTimer(CView* view, uint32_t id) {
    if (view == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < m_uiTimerSlotsInUse; ++i) {
        TIMER_DATA& timer = m_aTimer[i];
        if (!timer.isFree() && timer.pView == view && (id == kAllTimers || timer.uiID == id)) {
            timer.Initialize();
        }
    }
    TrimTimerSlots();
}

void CWindowSystem::TrimTimerSlots() {
    // Only free slots at the end are dropped. With slots 0 to 2 taken, freeing slot 1 leaves the
    // count at 3, and freeing slot 2 after that brings it down to 1.
    while (m_uiTimerSlotsInUse > 0 && m_aTimer[m_uiTimerSlotsInUse - 1].isFree()) {
        --m_uiTimerSlotsInUse;
    }
}

TIMER_DATA* CWindowSystem::GetTimer(CView* view, uint32_t id) {
    if (view == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; i < m_uiTimerSlotsInUse; ++i) {
        TIMER_DATA& timer = m_aTimer[i];
        if (!timer.isFree() && timer.pView == view && timer.uiID == id) {
            return &timer;
        }
    }
    return nullptr;
}

void CWindowSystem::TimerEventCheck() {
    ++m_uiTimerEventCheckCount;
    // A handler may start timers: the count is read again at each step.
    for (uint32_t i = 0; i < m_uiTimerSlotsInUse; ++i) {
        TIMER_DATA& timer = m_aTimer[i];
        if (timer.isFree()) {
            continue;
        }
        const uint32_t now = uiGetClockMs();
        // Due once the clock has passed the due time; the signed difference stays right across the
        // clock's wrap. A timer due exactly now waits one more frame.
        if (static_cast<int32_t>(now - timer.uiNext) <= 0) {
            continue;
        }
        // A period of 0, or one that is negative when read as signed, counts as 1 ms here, which
        // keeps the division below from dividing by zero.
        const int32_t signedPeriod = static_cast<int32_t>(timer.uiInterval);
        const uint32_t period = signedPeriod < 1 ? 1u : static_cast<uint32_t>(signedPeriod);
        // Missed periods are reported in one call. Due at 1000 with a period of 100 and the clock
        // at 1250, the count is 250 / 100 + 1 = 3, and the next due time becomes 1300.
        const uint32_t count = (now - timer.uiNext) / period + 1;
        // View and id are copied before the call, because the handler may empty or refill the
        // slot.
        CView* view = timer.pView;
        const uint32_t id = timer.uiID;
        view->TimerEventHandle(id, count);
        // The handler may have killed or reset its timer: only the same timer moves on, by whole
        // periods, so the schedule keeps its phase.
        if (!timer.isFree() && timer.pView == view && timer.uiID == id) {
            timer.uiNext += count * timer.uiInterval;
        }
    }
}

CNPOINT CWindowSystem::ptGetMousePos() const { return m_bCursorActive != 0 ? m_ptCursor : CNPOINT(-1, -1); }

void CWindowSystem::GetMousePos(CNPOINT& point) const {
    if (m_bCursorActive != 0) {
        point = m_ptCursor;
    }
}

void CWindowSystem::EnableIgnoreMessage(int32_t enable) {
    if (enable != 0) {
        m_dwFlags |= kFlagIgnoreMessage;
    } else {
        m_dwFlags &= ~kFlagIgnoreMessage;
    }
}

void CWindowSystem::SetPanEnable(int32_t enable) {
    if (enable != 0) {
        m_dwFlags |= kFlagPan;
    } else {
        m_dwFlags &= ~kFlagPan;
    }
}

void CWindowSystem::EnableFlick(int32_t enable) { g_StandInJournal.Record("CWindowSystem::EnableFlick", enable); }

bool CWindowSystem::bAddWindow(int32_t width, int32_t height) {
    if (m_uiScreenWindowCount >= kWindowMax || width <= 0 || height <= 0) {
        return false;
    }
    // Only the first accepted size takes effect; later calls check theirs and just count up. A
    // refused first call leaves the count at 0, so the next valid one still initializes.
    if (m_uiScreenWindowCount == 0) {
        Initialize(nullptr, CNPOINT(width, height), m_pcAllocator);
    }
    ++m_uiScreenWindowCount;
    return true;
}

// The window count goes back to 0 as well, so the next bAddWindow runs Initialize again.
void CWindowSystem::Reset() { *this = CWindowSystem(); }

int32_t CWindowSystem::GenerateScreen() {
    // Recorded so that scenes can be checked to pair their screens.
    g_StandInJournal.Record("CWindowSystem::GenerateScreen");
    ChangeActiveWindow(nullptr);
    return bManagedGenerateSpriteScreen() ? 1 : 0;
}

void CWindowSystem::DestructScreen() {
    g_StandInJournal.Record("CWindowSystem::DestructScreen");
    // With the active window set to null first, the last call sees a change even if the first
    // window was active before, so that window is activated and drawn after the second screen has
    // closed. With no window open, the last call does nothing.
    ChangeActiveWindow(nullptr);
    ManagedDestructSpriteScreen();
    ChangeActiveWindow(pcGetWindow());
}
