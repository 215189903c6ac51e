// The event frame's per-frame task and its input window.
#include "events/event_frame.h"

#include "events/event_manager.h"
#include "platform/kernel/os_time.h"
#include "text/mes_win.h"
#include "ui/framework/quor_screen_effect.h"

namespace {

// Advances the event's pictures each frame, dims the screen while some of them fade out, and
// passes input on to the message window or the skip control. Update runs the three picture
// managers first and sums their fade-out counts, then starts or ends the dimming only when m_nDim
// shows that a change is due. Exit lifts a dimming still in force. The input handlers share one
// lock test, and those that feed the message window also need it open.
constexpr uint32_t kDimEffect = 0;

bool isInputLocked() { return EventSceneManager()->isFlag(EV_SCENE_FLAG_INPUT_LOCK); }

}  // namespace

// ======== the per-frame task ========

CEventCallback::~CEventCallback() = default;

void CEventCallback::Enter() {
    m_uiPrevious = uiOSGetTimeMs32();
    m_uiPaused = 0;
    m_nPausedFlag = 0;
    m_nDim = 0;
}

void CEventCallback::Update() {
    const uint32_t now = uiOSGetTimeMs32();
    if (m_nPausedFlag != 0) {
        m_uiPaused += now - m_uiPrevious;
    }
    m_uiPrevious = now;
    const CEventManager* manager = Event();
    int32_t fading = 0;
    if (CEventStillManager* stills = manager->pGetStillManager(); stills != nullptr) {
        stills->Update();
        fading += stills->nGetFadeOutActiveNum();
    }
    if (CEventPersonStillManager* persons = manager->pGetPersonStillManager(); persons != nullptr) {
        persons->Update();
        fading += persons->nGetFadeOutActiveNum();
    }
    if (CEventBGManager* bg = manager->pGetBGManager(); bg != nullptr) {
        bg->Update();
        fading += bg->nGetFadeOutActiveNum();
    }
    CQuorScreenEffect* effect = pGetActiveScreenEffect(kDimEffect);
    // Leaving without touching m_nDim means a start or end that found no effect is tried again on
    // the next frame.
    if (effect == nullptr || fading < 0) {
        return;
    }
    // m_nDim limits this to one start per dimming: for counts of 0, 2, 1, 0 over four frames, the
    // effect begins at the 2 and ends at the last 0.
    if (fading > 0 && m_nDim == 0) {
        effect->bBeginEffect(kDimPriority, kDimLevel, EFFECT_TYPE_BLACK, 1, kDimMs, 0);
        m_nDim = 1;
    } else if (fading == 0 && m_nDim != 0) {
        effect->bEndEffect(kDimMs, 0, 0);
        m_nDim = 0;
    }
}

void CEventCallback::Exit() {
    if (m_nDim == 0) {
        return;
    }
    if (CQuorScreenEffect* effect = pGetActiveScreenEffect(kDimEffect); effect != nullptr) {
        effect->bEndEffect(kDimMs, 0, 0);
    }
    // Cleared even when there is no effect to end, so isDimmed does not stay true after the task
    // has left.
    m_nDim = 0;
}

bool CEventCallback::IsStillMoving() const {
    const CEventManager* manager = Event();
    const CEventStillManager* stills = manager->pGetStillManager();
    const CEventPersonStillManager* persons = manager->pGetPersonStillManager();
    const CEventBGManager* bg = manager->pGetBGManager();
    return (stills != nullptr && stills->IsMoving()) || (persons != nullptr && persons->IsMoving()) ||
           (bg != nullptr && bg->IsMoving());
}

uint32_t CEventCallback::dwGetEvTimer() const { return uiOSGetTimeMs32() - m_uiPaused; }

// ======== the input window ========

CEventSoleWindow::~CEventSoleWindow() = default;

void CEventSoleWindow::Update(float seconds) {
    CMesWin* window = pGetMesWin();
    for (CView* child = pcGetFirstChild(); child != nullptr;) {
        // Fetched before the child's Update, so the walk does not depend on the child still being
        // linked afterwards.
        CView* next = child->pcGetNextView();
        if (child != window) {
            child->Update(seconds);
        }
        child = next;
    }
}

void CEventSoleWindow::OnMouseMove(EVENT_DATA* event) {
    if (!isInputLocked() && pGetMesWin()->IsOpen()) {
        pGetMesWin()->OnMouseMove(event);
    }
}

void CEventSoleWindow::OnGestureBegin(EVENT_DATA* event) {
    if (!isInputLocked() && pGetMesWin()->IsOpen()) {
        pGetMesWin()->OnGestureBegin(event);
    }
}

void CEventSoleWindow::EventHandle(SEventRecord& record) {
    if (isInputLocked() || !pGetMesWin()->IsOpen()) {
        return;
    }
    // Only pushes, right-button releases and key presses go on to the message window; other record
    // types are dropped.
    if (record.nType != SEventRecord::kTypePush && record.nType != SEventRecord::kTypeRightUp &&
        record.nType != SEventRecord::kTypeKeyDown) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush && record.uiId == CEventManager::kSkipViewId) {
        return;  // the skip control handles its own pushes
    }
    pGetMesWin()->EventHandle(record);
}

int32_t CEventSoleWindow::on_l2_up(EVENT_DATA* /*event*/) {
    if (isInputLocked()) {
        return 0;
    }
    CEventManager* manager = Event();
    manager->ToggleFastForward();
    // Drawn after the toggle, so the new fast-forward state is already in place.
    manager->DrawKeyGuide();
    return 0;
}

int32_t CEventSoleWindow::on_st_up(EVENT_DATA* /*event*/) {
    if (isInputLocked()) {
        return 0;
    }
    CEvSkipView* skip = Event()->pGetSkipView();
    // Unlike the message handlers, this does not ask for an open message window; a skip control
    // that is absent or not shown gives 0.
    return skip != nullptr && skip->nGetShown() != 0 ? skip->on_st_up() : 0;
}
