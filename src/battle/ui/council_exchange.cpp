// The war council's plan exchange with the other player of an online battle: each council sends its
// plan as one big-endian word over the battle socket and polls for the other's, under a decision limit
// shown as a countdown, an exchange limit and an automatic decide; the opponent's account id from the
// entry history.
#include <cstdio>

#include "battle/scene/net_entry_history.h"
#include "battle/ui/council_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "online/core/match_requests.h"
#include "online/core/online_error.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_manager.h"
#include "platform/kernel/os_byte_order.h"
#include "platform/kernel/os_time.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace council_exchange_cpp {

// The decision limit in seconds; the exchange limit is half of the second parameter.
constexpr int32_t kParamDecideSeconds = 408;
constexpr int32_t kParamExchangeSeconds = 409;
// This is both the period of the receive timer and the wait handed to PacePeerWait after each
// poll.
constexpr uint32_t kPollMs = 1000;
constexpr uint32_t kRetryMs = 100;
constexpr uint32_t kWordBytes = 4;
// The plan taken as the other player's when the card storage already holds a start-match result.
constexpr EHisaku kStoredResultPlan = static_cast<EHisaku>(17);
// The darkened screen while the council waits for the other player.
constexpr int32_t kDarkLevel = 178;
constexpr uint32_t kDarkMs = 1000;
constexpr uint32_t kLightMs = 500;
constexpr uint32_t kDarkPriority = 0x10000FFE;
constexpr uint32_t kMessageWaiting = 6535;
constexpr uint32_t kMessageTimedOut = 6525;
constexpr int32_t kSeTimedOut = 25;
// The countdown: its frame, ring and seconds, above the dialog's own items.
constexpr CREGION kFrame{80, -78, 84, 80};
constexpr CREGION kRing{94, -71, 56, 56};
constexpr CREGION kSeconds{112, -54, 20, 20};
constexpr int32_t kCountdownGroup = 107;
constexpr int32_t kFramePart = 1786;
constexpr int32_t kFirstRingPart = 1774;
// Parts 1774 to 1784 are the eleven ring pictures, one for each ring index from 0 to 10 that
// UpdateTimer can choose.
constexpr int32_t kRingParts = 11;
constexpr uint32_t kSpritePriorityFloor = 360548;
constexpr uint32_t kSecondsPriorityFloor = 360549;
// A second holds eleven full steps of 90 ms and a rest of 10 ms, so the step number reaches 11 at
// 990 ms and UpdateTimer has to clamp it to 10.
constexpr uint32_t kRingStepMs = 90;

// The online transcript's line of a plan word sent or received.
void TellPlan(const char* what, EHisaku plan)
{
    // The longest text, "received" with an eleven-character number, takes 33 characters, so 48
    // bytes hold it with its end mark.
    char line[48];
    std::snprintf(line, sizeof(line), "council plan %s %d", what, static_cast<int>(plan));
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
}

void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(0)); }

uint32_t uiMax(uint32_t a, uint32_t b) { return a > b ? a : b; }

// Builds an image sprite under the parent and draws one part over its own surface. A negative part
// leaves the sprite without a picture, and a failed allocation gives null, which the callers store
// and test for later.
CImageSprite* pNewPartSprite(const CREGION& region, uint32_t priority, CView* parent, int32_t part,
                             ovra::IMemoryAllocator* allocator)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent, nullptr,
                        nullptr, nullptr, 0, 0, allocator, 1);
    if (part >= 0 && sprite->pGetOwnSurface() != nullptr) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), sprite->pGetOwnSurface(),
                                            CREGION(0, 0, region.width, region.height), static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(0));
    }
    return sprite;
}

}  // namespace council_exchange_cpp

using namespace council_exchange_cpp;

// ======== the exchange ========

void CCouncilSceneManager::Open_Online()
{
    m_nExchangeState = kExchangeNoFailure;
    // Bytes of a word left half received by an earlier exchange would otherwise be joined to the
    // start of the new one.
    m_uiEnemyBytes = 0;
    m_eHisaku = eGetDefaultHisaku_Online();
    m_nTimerDisplay = 1;
    // The parameter is in seconds and the timer in milliseconds, so 60 becomes 60000. The timer
    // keeps running after the player decides, because its end is what starts the exchange limit.
    g_WindowSystem.SetTimer(this, kTimerDecide, static_cast<uint32_t>(nAdjustParam(kParamDecideSeconds)) * 1000u);
}

// Sends the chosen plan, then ends in one of three ways: a failed send cancels the council, a
// start-match result already stored closes it at once with a fixed plan, and otherwise the receive
// timer starts and the screen darkens until TimerEventHandle finishes the exchange.
void CCouncilSceneManager::EnterDecideBtn_OnlinePVP()
{
    if (!isPvP()) {
        CQuorDialog::EnterDecideButton();
        return;
    }
    // Set before sending, so that the end of the decision limit starts the exchange limit and does
    // not decide a second time.
    m_nDecided = 1;
    if (eTryToSendAndReceiveHisaku(m_eHisaku) != 0) {
        m_nExchangeState = kExchangeSendFailed;
        CInpEvent::s_bCancel = 1;
        return;
    }
    EHisaku stored = static_cast<EHisaku>(-1);
    // With a result already present there is nothing to wait for, so neither the receive timer nor
    // the dark screen is started.
    if (isSucceedReceiveHisaku(stored, 0)) {
        m_eEnemyHisaku = stored;
        CQuorDialog::EnterDecideButton();
        return;
    }
    // This timer also marks that the plan has gone out: AutoEnterDecideBtn looks for it before
    // deciding by itself. No exchange limit starts here; it follows when the decision limit runs
    // out.
    g_WindowSystem.SetTimer(this, kTimerReceive, kPollMs);
    if (CQuorScreenEffect* fog = pcGetFog()) {
        fog->bBeginEffect(kDarkPriority, kDarkLevel, EFFECT_TYPE_BLACK, 1, kDarkMs, 0);
    }
    if (CMesWin* window = pGetMesWin()) {
        window->Open(CMesWin::kPriorityFront, nullptr);
        window->Narration(CreateMessage(CMsgArgs(kMessageWaiting)), nullptr, 0, 0, 0);
    }
}

// Sends the plan as four big-endian bytes and then files the start-match request with the same
// plan. Plan 17 goes out as 00 00 00 11, and -1 as four FF bytes, which the receiver turns back
// into -1. It returns 0 when both steps succeed and 2 when either fails; m_nBusy is raised for the
// duration.
int32_t CCouncilSceneManager::eTryToSendAndReceiveHisaku(EHisaku plan)
{
    m_nBusy = 1;
    uint8_t word[kWordBytes];
    StoreBigEndian(word, kWordBytes, static_cast<uint32_t>(plan));
    const bool sent = online_battle_socket::NetSend(word, kWordBytes, 1) > 0;
    if (sent) {
        TellPlan("sent", plan);
    }
    _SNetStartUserMatch request;
    request.byHisaku = static_cast<uint8_t>(plan);
    // The request is made only after a successful send, because the left operand stops the
    // evaluation first.
    const bool recorded = sent && bRequestStartUserMatch(request, 1);
    m_nBusy = 0;
    return recorded ? 0 : 2;
}

// Reports whether a start-match result is present. The plan is left untouched when there is none,
// so the caller's -1 stays; otherwise it gets the fixed plan 17 and nothing is read out of the
// result.
bool CCouncilSceneManager::isSucceedReceiveHisaku(EHisaku& plan, int32_t /*unused*/) const
{
    CNetStartUserMatchResult& result = CNetStartUserMatchResult::rGetInstance();
    if (!result.isPresent()) {
        return false;
    }
    result.SetData(nullptr);
    plan = kStoredResultPlan;
    return true;
}

// Makes one attempt to complete the other player's word and returns true once four bytes are in.
// If three bytes come in one poll and one in the next, the first call returns false with the count
// at 3 and the second delivers the plan. The error is looked at only while the word is incomplete,
// so a finished word wins over an application error.
bool CCouncilSceneManager::bTryToRecieveHisakuEnemy(EHisaku& plan, int32_t& error)
{
    m_nBusy = 1;
    error = 0;
    // A word may come in parts; what arrived waits for the rest.
    const int32_t got = online_battle_socket::NetReceive(m_abyEnemyWord + m_uiEnemyBytes, kWordBytes - m_uiEnemyBytes);
    if (got > 0) {
        // The count is capped at the space that remains, which keeps the next write offset within
        // the four-byte buffer.
        m_uiEnemyBytes += static_cast<uint32_t>(got) < kWordBytes - m_uiEnemyBytes ? static_cast<uint32_t>(got)
                                                                                   : kWordBytes - m_uiEnemyBytes;
    }
    m_nBusy = 0;
    if (m_uiEnemyBytes == kWordBytes) {
        // The bytes 00 00 00 1E give plan 30. The cast through a signed 32-bit value lets FF FF FF
        // FF come back as -1, meaning no plan.
        plan = static_cast<EHisaku>(static_cast<int32_t>(uiLoadBigEndian(m_abyEnemyWord, kWordBytes)));
        // The next word has to start at the front of the buffer; with the count left at 4 the next
        // receive would ask for zero bytes.
        m_uiEnemyBytes = 0;
        TellPlan("received", plan);
        return true;
    }
    error = COnlineError::IsExistAppError() ? 1 : 0;
    return false;
}

// Decides for the player when the decision limit is over and then starts the exchange limit. It is
// reached from the decision timer or, if another window was in front at that moment, from the
// retry timer.
void CCouncilSceneManager::AutoEnterDecideBtn()
{
    // A running receive timer means the plan was already sent, and pressing the button again would
    // send it twice.
    if (g_WindowSystem.GetTimer(this, kTimerReceive) == nullptr) {
        EnterDecideButton();
    }
    // The halving is an integer division made before the conversion to milliseconds, so a
    // parameter of 61 gives 30 seconds, not 30.5.
    g_WindowSystem.SetTimer(this, kTimerExchange,
                            static_cast<uint32_t>(nAdjustParam(kParamExchangeSeconds) / 2) * 1000u);
}

void CCouncilSceneManager::EndWaitingScreen()
{
    if (CMesWin* window = pGetMesWin(); window != nullptr && window->isOpen()) {
        window->Close();
    }
    if (CQuorScreenEffect* fog = pcGetFog()) {
        fog->bEndEffect(kLightMs, 0, 0);
    }
}

// Drives the exchange through four timers: the decision limit fires once, the retry repeats until
// the council is in front, the receive timer polls each second, and the exchange limit gives up.
// Battles that are not PvP leave their timers to the base dialog.
void CCouncilSceneManager::TimerEventHandle(uint32_t id, uint32_t count)
{
    if (!isPvP()) {
        CQuorDialog::TimerEventHandle(id, count);
        return;
    }
    const bool modal = g_WindowSystem.pGetModalView() == this;
    switch (id) {
    case kTimerReceive: {
        EHisaku plan = static_cast<EHisaku>(-1);
        int32_t error = 0;
        if (bTryToRecieveHisakuEnemy(plan, error)) {
            // Both timers must stop before the council closes, or the exchange limit could still
            // fire and turn a finished exchange into a timed-out one.
            g_WindowSystem.KillTimer(this, kTimerReceive);
            g_WindowSystem.KillTimer(this, kTimerExchange);
            m_eEnemyHisaku = plan;
            EndWaitingScreen();
            // The base class version is called on purpose: the council's own online decide would
            // send the plan again.
            CQuorDialog::EnterDecideButton();
        } else if (error != 0) {
            g_WindowSystem.KillTimer(this, kTimerReceive);
            g_WindowSystem.KillTimer(this, kTimerExchange);
            if (CQuorScreenEffect* fog = pcGetFog()) {
                fog->bEndEffect(kLightMs, 0, 0);
            }
            // An application error during the wait ends in the same state as the exchange limit,
            // so the two cannot be told apart by m_nExchangeState.
            m_nExchangeState = kExchangeTimedOut;
            CInpEvent::s_bCancel = 1;
        }
        // Nothing yet: the poll stays and tries again a second later.
        plat::PacePeerWait(kPollMs);
        break;
    }
    case kTimerDecide:
        g_WindowSystem.KillTimer(this, kTimerDecide);
        if (m_nDecided != 0) {
            // A player who decides 20 seconds into a limit of 60 therefore waits the remaining 40
            // seconds and then the whole exchange limit.
            g_WindowSystem.SetTimer(this, kTimerExchange,
                                    static_cast<uint32_t>(nAdjustParam(kParamExchangeSeconds) / 2) * 1000u);
        } else if (modal) {
            AutoEnterDecideBtn();
        } else {
            // Another window lies over the council, so deciding is put off and tried again every
            // 100 ms until the council is the modal view.
            g_WindowSystem.SetTimer(this, kTimerRetry, kRetryMs);
        }
        break;
    case kTimerRetry:
        if (modal) {
            g_WindowSystem.KillTimer(this, kTimerRetry);
            AutoEnterDecideBtn();
        } else {
            // Closes the window open over the council; the retry comes again.
            CInpEvent::s_bCancel = 1;
        }
        break;
    case kTimerExchange:
        g_WindowSystem.KillTimer(this, kTimerExchange);
        g_WindowSystem.KillTimer(this, kTimerReceive);
        PlaySE(kSeTimedOut);
        if (CMesWin* window = pGetMesWin()) {
            window->Narration(CreateMessage(CMsgArgs(kMessageTimedOut)), nullptr, 1, 0, 0);
        }
        EndWaitingScreen();
        m_nExchangeState = kExchangeTimedOut;
        CInpEvent::s_bCancel = 1;
        break;
    default:
        break;
    }
}

// Finds the opponent by elimination: it reads the account of side 0 and, if that is the local
// player's, takes side 1. If side 0 is somebody else it is returned without looking at side 1.
// Without a history the result is a default-made id.
SceNpId CCouncilSceneManager::GetEnemyNpId() const
{
    SceNpId id;
    if (m_pHistory == nullptr) {
        return id;
    }
    const auto account = [this](int32_t side) {
        SceNpId entry;
        // The account is stored in the history as four big-endian bytes at a fixed offset in each
        // side's record, whatever the byte order of the machine.
        entry.uiPrincipalId = uiLoadBigEndian(m_pHistory->aSide[side].aby + _SNetHistorySide2::kAccount, 4);
        return entry;
    };
    const SceNpId first = account(0);
    return bSameNpId(first, COnlineManager::GetInstance()->rGetMyNpId()) ? account(1) : first;
}

// ======== the countdown ========

void CCouncilSceneManager::CreateCountdown()
{
    CView* base = pcGetDialogView();
    if (base == nullptr || !isOnlineBattle()) {
        return;
    }
    // Keeps the countdown above the dialog. A dialog at priority 1000 gives the floors 360548 and
    // 360549, one at 400000 gives 400001 and 400002, so the seconds lie one above the ring either
    // way.
    const uint32_t priority = uiMax(kSpritePriorityFloor, rGetParam().uiPriority + 1);
    LayoutHelper::LoadParts(static_cast<EG1T>(kCountdownGroup), 1);
    m_pCountdownFrame = pNewPartSprite(kFrame, priority, base, kFramePart, pAlloc());
    for (int32_t k = 0; k < kRingNum; ++k) {
        // A ring index beyond the eleven pictures passes -1 and gets a sprite with nothing drawn
        // in it.
        m_apRing[k] = pNewPartSprite(kRing, priority, base, k < kRingParts ? kFirstRingPart + k : -1, pAlloc());
    }
    // The part group is needed only while the sprites draw their own surfaces, so it is released
    // before the seconds are made.
    LayoutHelper::LoadParts(static_cast<EG1T>(kCountdownGroup), 0);
    m_pSeconds = pNewWidgetObject<CFontSprite>(pAlloc());
    if (m_pSeconds != nullptr) {
        m_pSeconds->bInitialize(CNPOINT(kSeconds.x, kSeconds.y), uiMax(kSecondsPriorityFloor, rGetParam().uiPriority + 2),
                                CNPOINT(kSeconds.width, kSeconds.height), base, pAlloc());
    }
    // No real count is negative, so the first UpdateTimer is sure to draw the digits.
    m_nShownSeconds = -1;
    m_nShownRing = -1;
}

// Each pointer is tested because creation is skipped outside online battles and a single
// allocation may have failed.
void CCouncilSceneManager::DeleteCountdown()
{
    if (m_pCountdownFrame != nullptr) {
        m_pCountdownFrame->Terminate();
        DeleteWidgetObject(m_pCountdownFrame, pAlloc());
    }
    for (CImageSprite*& ring : m_apRing) {
        if (ring != nullptr) {
            ring->Terminate();
            DeleteWidgetObject(ring, pAlloc());
        }
    }
    if (m_pSeconds != nullptr) {
        m_pSeconds->Terminate();
        DeleteWidgetObject(m_pSeconds, pAlloc());
    }
}

// Shows the frame, the seconds and the one ring sprite that matches m_nShownRing. The ring needs
// no test of m_nTimerDisplay, because UpdateTimer sets the index to -1 when the display is off and
// no sprite then matches.
void CCouncilSceneManager::SetVisibleCountdown(int32_t visible)
{
    if (m_pCountdownFrame != nullptr) {
        m_pCountdownFrame->SetVisible(visible != 0 && m_nTimerDisplay != 0 ? 1 : 0);
    }
    for (int32_t k = 0; k < kRingNum; ++k) {
        if (m_apRing[k] != nullptr) {
            m_apRing[k]->SetVisible(visible != 0 && k == m_nShownRing ? 1 : 0);
        }
    }
    if (m_pSeconds != nullptr) {
        m_pSeconds->SetVisible(visible != 0 && m_nTimerDisplay != 0 ? 1 : 0);
    }
}

// Turns the time left on the decision timer into whole seconds and a ring step. With 12345 ms left
// it shows 12, and 345 / 90 = 3 selects ring 7; the ring runs from 0 up to 10 within each second.
// Once the timer is gone it shows 0 and ring 10.
void CCouncilSceneManager::UpdateTimer()
{
    if (m_nTimerDisplay == 0) {
        m_nShownRing = -1;
        SetVisibleCountdown(0);
        return;
    }
    const uint32_t limitMs = static_cast<uint32_t>(nAdjustParam(kParamDecideSeconds)) * 1000u;
    uint32_t remaining = 0;
    if (const TIMER_DATA* timer = g_WindowSystem.GetTimer(this, kTimerDecide)) {
        // A due time already passed wraps past the limit and counts as none left.
        const uint32_t left = timer->uiNext - CWindowSystem::uiGetClockMs();
        // The subtraction is unsigned: a due time 100 ms in the past gives 4294967196, far above
        // the limit, and is taken as 0.
        remaining = left > limitMs ? 0 : left;
    }
    const int32_t seconds = static_cast<int32_t>(remaining / 1000u);
    int32_t k = static_cast<int32_t>((remaining % 1000u) / kRingStepMs);
    k = k < 0 ? 0 : (k > 10 ? 10 : k);
    m_nShownRing = 10 - k;
    // The digits are drawn again only when the second changes, while the ring is chosen anew on
    // each call.
    if (seconds != m_nShownSeconds) {
        m_nShownSeconds = seconds;
        if (CQuorSurface* surface = m_pSeconds != nullptr ? m_pSeconds->pGetOwnSurface() : nullptr) {
            // The surface still holds the previous number, and the new one would be drawn over it.
            surface->DrawFillClear(0);
            char text[16];
            std::snprintf(text, sizeof(text), "%d", static_cast<int>(seconds));
            CTextArea area(surface);
            area.SetFontType(static_cast<EFontType>(0));
            area.SetFontColor(static_cast<EFontColor>(0));
            area.SetArea(CREGION(0, 0, kSeconds.width, kSeconds.height));
            area.strDrawHCenter(text);
        }
    }
    SetVisibleCountdown(isVisible() ? 1 : 0);
}

// Gives the ring index really on screen, or -1. The test for a negative index has to come before
// the array is read.
int32_t CCouncilSceneManager::nGetShownRing() const
{
    return m_nTimerDisplay != 0 && m_nShownRing >= 0 && m_apRing[m_nShownRing] != nullptr &&
                   m_apRing[m_nShownRing]->isVisible()
               ? m_nShownRing
               : -1;
}

int32_t CCouncilSceneManager::nGetShownSeconds() const
{
    return m_nTimerDisplay != 0 && m_pSeconds != nullptr && m_pSeconds->isVisible() ? m_nShownSeconds : -1;
}
