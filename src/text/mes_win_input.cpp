// The message window's waits and input: the talking animation, the wait for the player or the message
// speed's time, the decide and cancel events, the choice buttons, the drag test of a touch, the two
// timers and the fast-forward switch; the headless reader that answers the waits of a run without
// a player through the window's own input; and the question whether anyone watches the window.
#include "platform/kernel/os_time.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "ui/framework/input_script.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/link_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/yn_window.h"

namespace mes_win_input_cpp {

void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }


// The message speed setting, clamped to the table.
int32_t nSpeed()
{
    const CGame* game = pGetGame();
    const int32_t speed = game != nullptr ? game->nGetSpeedMessagel() : 0;
    return speed < 0 ? 0 : (speed >= CMesWin::kSpeedCount ? CMesWin::kSpeedCount - 1 : speed);
}

// Whether the clock has passed since + wait (a signed difference, right across the wrap).
bool isPast(uint32_t now, uint32_t since, uint32_t wait) { return static_cast<int32_t>(now - (since + wait)) > 0; }

// ---- the headless reader ----

class CReader : public CCallbackBase {
public:
    // One answer per armed wait, given on the first frame of the wait: a push on the modal view with
    // the id its answer takes.
    void Update() override
    {
        if (m_nArmed == 0) {
            return;
        }
        CView* modal = g_WindowSystem.pGetModalView();
        if (modal == nullptr) {
            return;
        }
        m_nArmed = 0;
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        CMesWin* window = pGetMesWin();
        if (modal->uiGetId() == CYNWindow::kViewId) {
            record.uiId = m_nYes != 0 ? CYNWindow::kYesId : CYNWindow::kNoId;
        } else if (modal == window && window->isSelectMode() != 0) {
            record.uiId = window->uiGetId() + 1;
        } else {
            record.uiId = modal->uiGetId();
        }
        modal->EventHandle(record);
        // A message whose wait flag is down takes no decide; the reader reads on all the same.
        if (CInpEvent::s_dwValue == CInpEvent::kNoValue && CInpEvent::s_bCancel == 0 && modal == window) {
            CInpEvent::s_dwValue = 1;
        }
    }

    int32_t m_nActive = 0;
    int32_t m_nArmed = 0;
    int32_t m_nYes = 0;
    int32_t m_nListed = 0;
};

CReader s_Reader;

// The question whether anyone watches, installed by the shell.
mes_win_watch::PFN_UNSEEN s_pfnUnseen = nullptr;

// Answers the armed wait at once, as the wait's first frame would: the ignore-message switch set,
// the enclosing wait's words saved and cleared, the reader's answer taken, the words given back.
// False when the answer posted nothing (no modal view yet, or one that took no value): the wait then
// runs its frames.
bool bAnswerNow(int32_t& value)
{
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    windows->EnableIgnoreMessage(1);
    CInpEvent::PushValue();
    CInpEvent::s_bCancel = 0;
    CInpEvent::s_dwValue = CInpEvent::kNoValue;
    s_Reader.Update();
    const bool answered = CInpEvent::s_bCancel != 0 || CInpEvent::s_dwValue != CInpEvent::kNoValue;
    value = CInpEvent::s_dwValue;
    CInpEvent::PopValue();
    windows->EnableIgnoreMessage(1);
    return answered;
}

}  // namespace mes_win_input_cpp

// ======== the talking animation and the wait ========

void CMesWin::StartAnime()
{
    if (m_pcAnime != nullptr) {
        m_pcAnime->SetVisible(1);
    }
    if (m_nCreated != 0) {
        g_WindowSystem.SetTimer(this, kTimerAnime, kAnimePeriodMs);
        SetViewFlag(kFlagTalking, true);
    }
}

void CMesWin::StopAnime()
{
    if (m_pcAnime != nullptr) {
        m_pcAnime->SetVisible(0);
    }
    if (m_nCreated != 0) {
        g_WindowSystem.KillTimer(this, kTimerAnime);
        SetViewFlag(kFlagTalking, false);
    }
}

bool CMesWin::bCanWait() const
{
    return m_nCreated != 0 && isOpen() && g_SystemManager.pGetWindowSystem() != nullptr;
}

int32_t CMesWin::nWaitValue()
{
    if (!bCanWait()) {
        return 0;
    }
    const bool reader = mes_win_reader::isActive();
    if (reader && !mes_win_reader::bArm(true)) {
        return 0;
    }
    // With nobody watching, the reader's answer needs no frame to carry it.
    int32_t value = 0;
    if (!reader || !mes_win_watch::isUnseen() || !mes_win_input_cpp::bAnswerNow(value)) {
        // Shown: the page waits for the press from the next frame on.
        input_script::ReachPoint(input_script::kPointMessages);
        value = g_InpEvent.dwInpEvent(1);
    }
    mes_win_reader::Disarm();
    return value;
}

bool CMesWin::bInpWait()
{
    using namespace mes_win_input_cpp;
    m_nAutoAdvanced = 0;
    const int32_t speed = nSpeed();
    if (speed == 0) {
        nWaitValue();
        return true;
    }
    m_uiAutoWait = kSpeedWaitMs[speed];
    m_uiAutoStart = uiOSGetTimeMs32();
    if (m_nCreated != 0) {
        g_WindowSystem.SetTimer(this, kTimerAdvance, kAdvancePeriodMs);
    }
    nWaitValue();
    if (m_nCreated != 0) {
        g_WindowSystem.KillTimer(this, kTimerAdvance);
    }
    return true;
}

void CMesWin::Post(int32_t value, bool sound)
{
    if (sound) {
        mes_win_input_cpp::PlaySE(kDecideSe);
    }
    CInpEvent::s_dwValue = value;
}

// ======== input ========

void CMesWin::EventHandle(SEventRecord& record)
{
    if (m_nInputSuspended != 0) {
        return;
    }
    const bool push = record.nType == SEventRecord::kTypePush;
    if (m_nSelect != 0) {
        for (int32_t i = 0; i < 2 && push; ++i) {
            if (m_apcChoice[i] != nullptr && record.uiId == m_apcChoice[i]->uiGetId()) {
                Post(i, false);
            }
        }
        return;
    }
    if (push && m_nDrag != 0) {
        m_nDrag = 0;
        return;
    }
    if (push && m_nFastEnabled != 0) {
        const bool fromFast = m_pcFast != nullptr && m_pcFast->isEnable() && record.uiId == m_pcFast->uiGetId();
        if (!fromFast) {
            Post(1, true);
        } else if (m_pcFast->isPush()) {
            const uint32_t now = uiOSGetTimeMs32();
            m_uiFastTime = now > kFastBackMs ? now - kFastBackMs : 0;
        }
        return;
    }
    if ((push || record.nType == SEventRecord::kTypeRightUp) && m_nWait != 0) {
        Post(1, true);
    }
}

int32_t CMesWin::on_rr_up(EVENT_DATA* /*event*/)
{
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    EventHandle(record);
    return 0;
}

int32_t CMesWin::on_rd_up(EVENT_DATA* /*event*/)
{
    SEventRecord record{};
    record.nType = SEventRecord::kTypeRightUp;
    EventHandle(record);
    return 0;
}

void CMesWin::OnGestureBegin(EVENT_DATA* event)
{
    m_nDrag = 0;
    if (event != nullptr) {
        m_ptGesture = event->ptPos;
    }
    CDialog::OnGestureBegin(event);
}

void CMesWin::NoteMove(const CNPOINT& point)
{
    const CREGION square(m_ptGesture.x - kDragHalf, m_ptGesture.y - kDragHalf, kDragHalf * 2, kDragHalf * 2);
    if (point > square) {
        m_nDrag = 1;
    }
}

void CMesWin::Release()
{
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = uiGetId();
    EventHandle(record);
}

void CMesWin::OnMouseMove(EVENT_DATA* event)
{
    if (event != nullptr && event->dwParam == 1) {
        NoteMove(event->ptPos);
    }
    CDialog::OnMouseMove(event);
}

int32_t CMesWin::on_drag_start(EVENT_DATA* event)
{
    m_nDrag = 0;
    if (event != nullptr) {
        m_ptGesture = CNPOINT(event->touch.x, event->touch.y);
    }
    return 0;
}

int32_t CMesWin::on_drag(EVENT_DATA* event)
{
    if (event != nullptr) {
        NoteMove(CNPOINT(event->touch.x, event->touch.y));
    }
    return 0;
}

int32_t CMesWin::on_drag_end(EVENT_DATA* /*event*/)
{
    Release();
    return 0;
}

int32_t CMesWin::on_tap(EVENT_DATA* /*event*/)
{
    Release();
    return 0;
}

void CMesWin::TimerEventHandle(uint32_t id, uint32_t /*count*/)
{
    using namespace mes_win_input_cpp;
    if (m_nInputSuspended != 0) {
        return;
    }
    const uint32_t now = uiOSGetTimeMs32();
    if (id == kTimerAnime) {
        if (m_pcAnime != nullptr && m_pcAnime->isVisible()) {
            m_pcAnime->StepAnime();
        }
        if (m_nSelect == 0 && m_nAutoHeld == 0 && m_nAutoAdvanced == 0 && m_nEventSkip != 0 &&
            isPast(now, m_uiFastTime, kSkipWaitMs)) {
            Post(1, true);
            m_nAutoAdvanced = 1;
        }
    } else if (id == kTimerAdvance) {
        if (isPast(now, m_uiAutoStart, m_uiAutoWait) && m_nSelect == 0 && m_nAutoHeld == 0 &&
            (m_nFastEnabled == 0 || !sndmgrIsPlaying2DVoice())) {
            Post(1, true);
        }
    }
}

void CMesWin::EnterFastButton()
{
    if (m_pcFast != nullptr && m_pcFast->isEnable()) {
        m_nEventSkip = m_nEventSkip != 0 ? 0 : 1;
        mes_win_input_cpp::PlaySE(kFastSe);
    }
}

// ======== the headless reader ========

namespace mes_win_reader {

void SetActive(bool on) { mes_win_input_cpp::s_Reader.m_nActive = on ? 1 : 0; }

bool isActive() { return mes_win_input_cpp::s_Reader.m_nActive != 0; }

namespace {
// A player's input script plays the GamePad beside the reader.
bool s_bPlayerScripted = false;
}  // namespace

void SetPlayerScripted(bool on) { s_bPlayerScripted = on; }

bool isPlayerless() { return isActive() && !s_bPlayerScripted; }

bool bArm(bool yes)
{
    using mes_win_input_cpp::s_Reader;
    CCallbackManager* manager = GetCallbackManager();
    if (manager == nullptr) {
        return false;
    }
    if (s_Reader.m_nListed == 0) {
        manager->AddCallback(&s_Reader);
        s_Reader.m_nListed = 1;
    }
    s_Reader.m_nArmed = 1;
    s_Reader.m_nYes = yes ? 1 : 0;
    return true;
}

void Disarm()
{
    using mes_win_input_cpp::s_Reader;
    s_Reader.m_nArmed = 0;
    if (s_Reader.m_nListed != 0) {
        if (CCallbackManager* manager = GetCallbackManager(); manager != nullptr) {
            manager->DeleteCallback(&s_Reader);
        }
        s_Reader.m_nListed = 0;
    }
}

}  // namespace mes_win_reader

// ======== whether anyone watches ========

namespace mes_win_watch {

void SetUnseenQuery(PFN_UNSEEN query) { mes_win_input_cpp::s_pfnUnseen = query; }

bool isUnseen()
{
    return mes_win_input_cpp::s_pfnUnseen != nullptr && !mes_win_reader::s_bPlayerScripted &&
           mes_win_input_cpp::s_pfnUnseen();
}

}  // namespace mes_win_watch
