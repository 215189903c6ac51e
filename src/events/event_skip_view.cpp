// The skip control of a playing event script and its question.
#include "events/event_skip_view.h"

#include "events/event_manager.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_alloc.h"

// Puts a skip control over a playing event script and asks its question on the spot, inside the
// button handler. Create loads the UI-part group and Destroy gives it back; m_nPartsLoaded links
// the two, so Destroy may run by hand and again from the destructor without a second unload. The
// handler locks the scene's input, dims the screen and hides the conversation window, then undoes
// these steps after the answer. A yes ends nothing by itself: it raises the scene's exit flag and
// the manager's skip request for the script's side to act on.
CEvSkipView::~CEvSkipView() { Destroy(); }

void CEvSkipView::Create(uint32_t id, uint32_t style, const CREGION& region, CView* parent,
                         ovra::IMemoryAllocator* allocator) {
    m_pAllocator = pWidgetAllocator(allocator);
    m_rgRegion = region;
    m_uiStyle = style;
    CView::Create(id, style, region, parent, m_pAllocator);
    // The flag keeps a second Create from loading the group again, and it takes Load's own result,
    // so a failed load is neither unloaded later nor barred from another try.
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr && m_nPartsLoaded == 0) {
        m_nPartsLoaded = parts->Load(static_cast<EG1T>(kPartGroup), -1, nullptr) ? 1 : 0;
    }
}

void CEvSkipView::Destroy() {
    if (m_nPartsLoaded != 0) {
        if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr) {
            parts->UnLoad(static_cast<EG1T>(kPartGroup), -1, nullptr);
        }
        m_nPartsLoaded = 0;
    }
    CView::Destroy();
}

int32_t CEvSkipView::on_st_up(EVENT_DATA* /*event*/) {
    // Stays set until the single return at the end, so nGetBusy covers the closing steps as well
    // as the question.
    m_nBusy = 1;
    sndmgrPlaySE(static_cast<eSE_ID>(kQuestionSe), false, static_cast<eSE_CANCEL_TYPE>(3));
    CEventSceneManager* scene = EventSceneManager();
    scene->SetFlag(EV_SCENE_FLAG_INPUT_LOCK, 1);
    CQuorScreenEffect* dim = pGetActiveScreenEffect(kDimEffect);
    if (dim != nullptr) {
        dim->bBeginEffect(kDimPriority, kDimLevel, EFFECT_TYPE_BLACK, 1, kDimMs, 0);
    }
    CMesWin* window = pGetMesWin();
    // Remembered because a yes closes this window below: the restoring steps need to know how it
    // stood before the question.
    const bool open = window->IsOpen();
    if (open) {
        window->SetAutoAdvanceHeld(1);
        window->SetEventVisible(0);
    }

    CMesWin question;
    question.Create(pWidgetAllocator(nullptr), 0);
    question.SetAutoAdvanceHeld(1);
    question.Open(kQuestionPriority, nullptr);
    const EEventTriggerKind kind = EventEnvironment()->eGetTriggerKind();
    const uint32_t number = kind == EVENT_TRIGGER_TURN_START ? kQuestionTurn
                            : kind == EVENT_TRIGGER_DIRECT   ? kQuestionDirect
                                                             : kQuestionOther;
    CMsgArgs args(number);
    // Only the texts for turn events and other kinds get bases 0 and 1; the one for events started
    // by number goes without.
    if (number != kQuestionDirect) {
        args.SetBase(0, nullptr);
        args.SetBase(1, nullptr);
    }
    if (question.bYesNoNarration(CreateMessage(args), nullptr)) {
        scene->SetFlag(EV_SCENE_FLAG_EXIT, 1);
        Event()->SetSkipRequest(1);
        if (open) {
            CInpEvent::s_dwValue = 0;
            scene->CloseMesWin();
        }
    }
    // Closing the question window gives the pointer cursor back as it found it; an event started by
    // number keeps the cursor's mode as it stands now.
    const bool cursor = g_WindowSystem.isPointerCursorActive();
    const CNPOINT cursorAt = g_WindowSystem.ptGetMousePos();
    question.Close();
    question.Destroy();

    if (dim != nullptr) {
        dim->bEndEffect(kDimMs, 0, 0);
    }
    scene->SetFlag(EV_SCENE_FLAG_INPUT_LOCK, 0);
    // After a yes the window may be gone, so it is shown again only if still open, while the
    // auto-advance hold is lifted whenever it was taken.
    if (open && window->IsOpen()) {
        window->SetEventVisible(1);
    }
    if (open) {
        window->SetAutoAdvanceHeld(0);
    }
    if (kind == EVENT_TRIGGER_DIRECT) {
        g_WindowSystem.SetPointerCursor(cursor ? 1 : 0, cursorAt);
    }
    m_nBusy = 0;
    return 0;
}
