// The yes/no and notice boxes and the two free functions that run them modally, with the position
// both boxes share and the priority the notices stack on.
#include "ui/widgets/yn_window.h"

#include <algorithm>
#include <cstdio>

#include "shell/frame_pump.h"
#include "shell/startup_memory.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_confirm.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace yn_window_cpp {

// Asks the player a yes/no question or shows a notice, and holds the caller until it is answered.
// bInpYesNo and InpConfirm narrate the text in a message window, open a box one priority above it
// and wait in g_InpEvent.dwInpEvent. The box's handlers end that wait by writing CInpEvent's
// static value or its cancel flag. CBoxWindow supplies what both boxes need: the surface, the
// placing and dragging limits, and the saving and restoring of the modal and focused views. After
// closing, each function stores the box's place, which the next box of either kind opens at.
constexpr int32_t kButtonGroup = 82;
constexpr int32_t kGreenPart = 739;
constexpr int32_t kRedPart = 754;
constexpr int32_t kPartLimit = 6040;
constexpr CREGION kYesRegion{107, 7, 76, 56};
constexpr CREGION kNoRegion{177, 7, 76, 56};
// Centred under the same axis as the yes/no pair: the pair spans x 107 to 253, whose middle is
// 180, and this button's middle is 142 + 38 = 180.
constexpr CREGION kConfirmRegion{142, 7, 76, 56};
// A box opens this far from the message window's corner.
constexpr CNPOINT kBesideMesWin{306, 146};
// The window flags each box opens with.
constexpr uint32_t kYesNoFlags = 0x4 | 0x20000;
constexpr uint32_t kNoticeFlags = 0x20000;
constexpr char kYes[] = "\x89\xc2";
constexpr char kNo[] = "\x94\xdb";

// Both coordinates at -1 mean that no place is remembered.
CNPOINT s_ptRemembered{-1, -1};
// Raised by 10 while a notice is up and lowered again afterwards, so a notice opened during
// another one stacks above it.
uint32_t s_uiConfirmPriority = CMesWin::kPriorityFront;

uint32_t s_uiNoticeCount = 0;
char s_szNoticeText[inp_confirm_record::kTextMax + 1] = {};

void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

// The value and the flag are static members of CInpEvent, so a handler can answer without knowing
// which call is waiting.
void Post(int32_t value) { CInpEvent::s_dwValue = value; }
void Cancel() { CInpEvent::s_bCancel = 1; }

CNPOINT ptScreen() { return g_WindowSystem.ptGetScreenSize(); }

// Where a box opens: the remembered place, else beside the message window where it stands when it
// is shown, else centred.
CNPOINT ptOpening(const CMesWin& window)
{
    // One coordinate other than -1 is enough: a box left at (-1, 50) still counts as remembered.
    if (s_ptRemembered.x != -1 || s_ptRemembered.y != -1) {
        return s_ptRemembered;
    }
    if (window.IsOpen() && window.isVisible()) {
        const CNPOINT at = window.ptGetAreaPosAbs();
        return CNPOINT(at.x + kBesideMesWin.x, at.y + kBesideMesWin.y);
    }
    const CNPOINT screen = ptScreen();
    return CNPOINT((screen.x - CBoxWindow::kWidth) / 2, (screen.y - CBoxWindow::kHeight) / 2);
}

// The question's text narrated in window, opened for it when it is not open.
void Ask(CMesWin& window, const char* text)
{
    // A window that is already open keeps its priority, and the box takes its own from that.
    if (!window.IsOpen()) {
        window.Open(CMesWin::kPriorityFront, nullptr);
    }
    window.Narration(text, nullptr, 0, 0, 1);
}

ESurfaceParts Part(int32_t part) { return static_cast<ESurfaceParts>(part); }


}  // namespace yn_window_cpp

using yn_window_cpp::s_ptRemembered;

// ======== the free helpers ========

int32_t nCalcWinPos(int32_t position, int32_t size, int32_t limit, int32_t centre)
{
    // Only -1 asks for centring, and only with centre set: size 100 in limit 800 gives 350. With
    // centre 0, a -1 is raised to 0 like any other negative position.
    if (centre != 0 && position == -1) {
        position = (limit - size) / 2;
    }
    position = std::max(position, 0);
    // Pulls the far edge back inside the limit: position 750 with size 100 and limit 800 becomes
    // 700.
    return position + size > limit ? limit - size : position;
}

// The position that leaves a gap at the far edge, without clamping: a 20, b 100 and limit 600 give
// 480.
int32_t nCalcWinPosBottom(int32_t a, int32_t b, int32_t limit) { return limit - a - b; }

void ResetYNWinPos() { s_ptRemembered = CNPOINT(-1, -1); }

CNPOINT ptGetYNWinPos() { return s_ptRemembered; }

// While a notice runs this returns the raised value, so something placed relative to it lands
// relative to the topmost notice.
uint32_t uiGetConfirmPriority() { return yn_window_cpp::s_uiConfirmPriority; }

// Every part gets the same plain fill, as neither part nor the allocator is looked at; a null
// region fills the whole surface.
void SetWindowParts(CQuorSurface* surface, EWinParts /*part*/, const CREGION* region, int32_t /*unused*/,
                    ovra::IMemoryAllocator* /*allocator*/)
{
    if (surface == nullptr) {
        return;
    }
    const CREGION whole(0, 0, surface->nGetWidth(), surface->nGetHeight());
    surface->DrawFill(region != nullptr ? *region : whole, 0xFF000000u, static_cast<DRAW_TYPE>(0), 0);
}

// ======== the shared box ========

CBoxWindow::~CBoxWindow() { CView::Destroy(); }

// Each axis is centred on its own when it is -1. The overhang is taken off the size first, so that
// much of the box may pass the right and bottom screen edges.
CNPOINT CBoxWindow::ptPlace(const CNPOINT& position)
{
    const CNPOINT screen = yn_window_cpp::ptScreen();
    return CNPOINT(nCalcWinPos(position.x, kWidth - kOverhang.width, screen.x, 1),
                   nCalcWinPos(position.y, kHeight - kOverhang.height, screen.y, 1));
}

void CBoxWindow::OnMouseMove(EVENT_DATA* event)
{
    // A null event counts as outside the box here, and is still passed on to the base class.
    if (event != nullptr && isInViewAbs(event->ptPos)) {
        ChangeMouseCursorToMove();
    } else {
        ChangeMouseCursorToNormal();
    }
    CMoveWindow::OnMouseMove(event);
}

void CBoxWindow::MoveWindow(EVENT_DATA* event)
{
    const CNPOINT screen = yn_window_cpp::ptScreen();
    const CNPOINT p = m_Grab.ptPlace(event);
    // The upper limit is applied first and the lower one last, so the lower one wins if a small
    // screen makes them cross.
    const int32_t x = std::max(std::min(p.x, screen.x - kWidth + kOverhang.width), kOverhang.x);
    const int32_t y = std::max(std::min(p.y, screen.y - kHeight + kOverhang.height), 0);
    SetAreaPos(x, y);
}

// On failure m_pcSurface is left null, which OpenAt takes as a box without a base sprite; the
// window itself still opens. Must run before OpenAt.
void CBoxWindow::CreateSurface(int32_t part)
{
    m_pcSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pcSurface == nullptr) {
        return;
    }
    if (!m_pcSurface->bCreateEmptyImage(kWidth, kHeight, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
        return;
    }
    LayoutHelper::CreateFromSingleParts(yn_window_cpp::Part(part), m_pcSurface, CREGION(0, 0, kWidth, kHeight),
                                        static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
}

// Called after DestroyBaseSprite, since the sprite was given this surface to draw. The pointer is
// nulled, so a second call does nothing.
void CBoxWindow::DeleteSurface()
{
    if (m_pcSurface != nullptr) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
}

void CBoxWindow::OpenAt(uint32_t id, uint32_t priority, const CNPOINT& position)
{
    const CNPOINT at = ptPlace(position);
    Create(id, priority, CREGION(at.x, at.y, kWidth, kHeight), nullptr, m_pAllocator);
    if (m_pcSurface != nullptr) {
        CreateBaseSprite(CREGION(0, 0, kWidth, kHeight));
        SetBaseSpriteSurface(m_pcSurface);
        SetBaseSpriteSurfaceRegion(CREGION(0, 0, kWidth, kHeight));
    }
}

// Keeps the views that were modal and focused before, which CloseWindow needs to give control
// back. One pair is stored, so each call must be matched by a CloseWindow before the next.
void CBoxWindow::FocusOn(CView* view, uint32_t windowFlags)
{
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    CWindow::Open();
    SetFlagBits(windowFlags, true);
    m_pcPrevFocus = g_WindowSystem.SetFocusView(view, 0);
}

void CBoxWindow::CloseWindow()
{
    CWindow::Close();
    g_WindowSystem.SetModalView(m_pcPrevModal);
    g_WindowSystem.SetFocusView(m_pcPrevFocus, 0);
    m_pcPrevModal = nullptr;
    m_pcPrevFocus = nullptr;
}

// Takes the click less centre as the pointer position and hands it to MoveWindow, so the jump
// keeps to the same screen limits as a drag.
void CBoxWindow::MoveToClick(const SEventRecord& record, const CNPOINT& centre)
{
    EVENT_DATA event{};
    event.ptPos = CNPOINT(record.rgRegion.x - centre.x, record.rgRegion.y - centre.y);
    MoveWindow(&event);
}

// ======== yes/no ========

CYNWindow::~CYNWindow() { CYNWindow::Close(); }

void CYNWindow::Open(const CNPOINT& position, CMesWin* window)
{
    // This pointer also marks the box as open: Close does nothing while it is null, and nulls it
    // when done.
    m_pcMesWin = window != nullptr ? window : pGetMesWin();
    // These three loads are paired with the three releases in Close.
    LayoutHelper::LoadParts(static_cast<EG1T>(yn_window_cpp::kButtonGroup), 1);
    LayoutHelper::LoadGreenBtnParts(1);
    LayoutHelper::LoadRedBtnParts(1);
    CreateSurface(kPart);
    // The box sits one priority above its message window and the buttons one above the box: with
    // the message window at 100, they get 101 and 102.
    OpenAt(kViewId, m_pcMesWin->uiGetPriority() + 1, position);
    CreateButton();
    if (m_pcYes != nullptr) {
        // Has to be set before FocusOn, which gives this button the focus.
        m_pcYes->SetSkipNextFocusUpdate();
    }
    FocusOn(m_pcYes, yn_window_cpp::kYesNoFlags);
}

void CYNWindow::CreateButton()
{
    const uint32_t priority = uiGetPriority() + 1;
    m_pcYes = pMakeChildButton<CQuorStrNarButton>(*this, m_pAllocator, kYesId, priority, yn_window_cpp::kYesRegion);
    if (m_pcYes != nullptr) {
        LayoutHelper::SetButtonMultiParts(m_pcYes, yn_window_cpp::Part(yn_window_cpp::kGreenPart));
        m_pcYes->SetString(yn_window_cpp::kYes, nullptr, TEXT_LOCATE_CENTER);
    }
    m_pcNo = pMakeChildButton<CQuorStrNarButton>(*this, m_pAllocator, kNoId, priority, yn_window_cpp::kNoRegion);
    if (m_pcNo != nullptr) {
        LayoutHelper::SetButtonMultiParts(m_pcNo, yn_window_cpp::Part(yn_window_cpp::kRedPart));
        m_pcNo->SetString(yn_window_cpp::kNo, nullptr, TEXT_LOCATE_CENTER);
        // The push handler for this button cancels without playing anything itself; the button
        // carries sound 3, the one the other cancel paths play.
        m_pcNo->SetPushSE(3);
    }
    // Each entry names the other button as its neighbour, so the pad links are made only when both
    // exist.
    if (m_pcYes != nullptr && m_pcNo != nullptr) {
        AddPadInfo(m_pcYes, nullptr, nullptr, m_pcNo, m_pcNo, 0, 0, 1, 0, 1);
        AddPadInfo(m_pcNo, nullptr, nullptr, m_pcYes, m_pcYes, 0, 0, 0, 1, 1);
    }
}

void CYNWindow::DeleteButton()
{
    DropChildButton(*this, m_pcYes, m_pAllocator);
    DropChildButton(*this, m_pcNo, m_pAllocator);
}

void CYNWindow::Close()
{
    // Makes a second call harmless: bInpYesNo closes the box itself and the destructor closes it
    // again.
    if (m_pcMesWin == nullptr) {
        return;
    }
    // The modal and focused views are handed back first, while the buttons still exist; then the
    // box's contents go, and the shared parts last.
    CloseWindow();
    DeleteButton();
    AllDeletePadNode();
    DestroyBaseSprite();
    DeleteSurface();
    LayoutHelper::LoadRedBtnParts(0);
    LayoutHelper::LoadGreenBtnParts(0);
    LayoutHelper::LoadParts(static_cast<EG1T>(yn_window_cpp::kButtonGroup), 0);
    ChangeMouseCursorToNormal();
    m_pcMesWin = nullptr;
}

// Cancels just as the right-up record in EventHandle does; neither path depends on where the
// pointer is.
int32_t CYNWindow::on_rd_up(EVENT_DATA* /*event*/)
{
    yn_window_cpp::PlaySE(3);
    yn_window_cpp::Cancel();
    return 0;
}

void CYNWindow::EventHandle(SEventRecord& record)
{
    const CNPOINT point(record.rgRegion.x, record.rgRegion.y);
    switch (record.nType) {
    case SEventRecord::kTypeMouseMove:
        // OnMouseMove sets the move cursor over the box, so the buttons have to switch it back.
        if (record.uiId == kYesId || record.uiId == kNoId) {
            ChangeMouseCursorToNormal();
        }
        break;
    case SEventRecord::kTypePush:
        if (record.uiId == kYesId) {
            yn_window_cpp::Post(0);
        } else if (record.uiId == kNoId) {
            yn_window_cpp::Cancel();
        } else if (!isInViewAbs(point)) {
            MoveToClick(record, kCentre);
        }
        break;
    case SEventRecord::kTypeRightUp:
        yn_window_cpp::PlaySE(3);
        yn_window_cpp::Cancel();
        break;
    case SEventRecord::kTypeKeyDown:
        if (record.uiId == kKeyNo) {
            yn_window_cpp::PlaySE(3);
            yn_window_cpp::Cancel();
        } else if (record.uiId == kKeyYes) {
            yn_window_cpp::PlaySE(1);
            yn_window_cpp::Post(0);
        }
        break;
    default:
        break;
    }
}

bool bInpYesNo(const char* text, ovra::IMemoryAllocator* allocator, CMesWin* window)
{
    CMesWin& mesWin = window != nullptr ? *window : *pGetMesWin();
    CYNWindow box(pWidgetAllocator(allocator));
    if (text != nullptr) {
        // The text goes first because ptOpening looks at whether the message window is open and
        // visible to place the box beside it.
        yn_window_cpp::Ask(mesWin, text);
    }
    box.Open(yn_window_cpp::ptOpening(mesWin), &mesWin);
    // Asked: the question and its box wait for the answer from the next frame on.
    input_script::ReachPoint(input_script::kPointMessages);
    const int32_t answer = g_InpEvent.dwInpEvent(1);
    box.Close();
    if (text != nullptr) {
        // With a text given, the message window is closed even if the caller had it open before;
        // with a null text it is left as it was.
        mesWin.Close();
    }
    // Read from the closed box, so Close must leave the area's position intact. A place the player
    // dragged the box to is kept this way.
    s_ptRemembered = box.ptGetAreaPosAbs();
    // Compared with kNoValue rather than tested for zero, because yes posts 0.
    return answer != CInpEvent::kNoValue;
}

// ======== notice ========

CNoticeWindow::~CNoticeWindow() { CNoticeWindow::Close(); }

void CNoticeWindow::Open(const CNPOINT& position, const uint32_t* priority)
{
    // A second Open is ignored, so the parts are loaded once for the one release in Close and the
    // saved modal and focused views are not overwritten.
    if (isOpen()) {
        return;
    }
    // Without a priority the shared message window's is used; the box takes base + 1 and its
    // button base + 2.
    const uint32_t base = priority != nullptr ? *priority : pGetMesWin()->uiGetPriority();
    m_nConfirmed = 0;
    LayoutHelper::LoadParts(static_cast<EG1T>(yn_window_cpp::kButtonGroup), 1);
    CreateSurface(kPart);
    OpenAt(kViewId, base + 1, position);
    CreateButton(base + 2);
    // Without its button the box takes the pad itself, so that the decide reaches it.
    FocusOn(m_pcConfirm != nullptr ? static_cast<CView*>(m_pcConfirm) : this, yn_window_cpp::kNoticeFlags);
}

void CNoticeWindow::CreateButton(uint32_t priority)
{
    m_pcConfirm = pMakeChildButton<CQuorNarButton>(*this, m_pAllocator, kConfirmId, priority,
                                                             yn_window_cpp::kConfirmRegion);
    if (m_pcConfirm != nullptr) {
        const int32_t part =
            m_nButtonPart >= 0 && m_nButtonPart < yn_window_cpp::kPartLimit ? m_nButtonPart : kDefaultButtonPart;
        LayoutHelper::SetButtonSingleParts(m_pcConfirm, yn_window_cpp::Part(part));
    }
}

void CNoticeWindow::DeleteButton() { DropChildButton(*this, m_pcConfirm, m_pAllocator); }

void CNoticeWindow::Close()
{
    // Tested before CloseWindow ends the open state, so the destructor's call after an explicit
    // Close releases nothing twice.
    if (!isOpen()) {
        return;
    }
    ChangeMouseCursorToNormal();
    CloseWindow();
    DeleteButton();
    DestroyBaseSprite();
    DeleteSurface();
    LayoutHelper::LoadParts(static_cast<EG1T>(yn_window_cpp::kButtonGroup), 0);
}

// Posting the value ends the wait in InpConfirm; the member keeps the fact in the box until the
// next Open resets it.
void CNoticeWindow::Confirm()
{
    yn_window_cpp::Post(1);
    m_nConfirmed = 1;
}

void CNoticeWindow::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    // The id alone is not enough: a button that is not pushable does not confirm.
    if (record.uiId == kConfirmId && m_pcConfirm != nullptr && m_pcConfirm->isPushable()) {
        Confirm();
    } else if (!isInViewAbs(CNPOINT(record.rgRegion.x, record.rgRegion.y))) {
        MoveToClick(record, kCentre);
    }
}

int32_t CNoticeWindow::on_rr_up(EVENT_DATA* event)
{
    // With no button to press, the release itself confirms and is reported as handled by 1;
    // otherwise the base class decides.
    if (m_pcConfirm == nullptr) {
        Confirm();
        return 1;
    }
    return CMoveWindow::on_rr_up(event);
}

void InpConfirm(const char* text, ovra::IMemoryAllocator* allocator)
{
    // Counted and recorded before anything opens, so the record already shows this notice while it
    // waits.
    ++yn_window_cpp::s_uiNoticeCount;
    // Text longer than kTextMax bytes is cut to fit and still terminated; a null text is recorded
    // as an empty string.
    std::snprintf(yn_window_cpp::s_szNoticeText, sizeof(yn_window_cpp::s_szNoticeText), "%s",
                  text != nullptr ? text : "");
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    CNoticeWindow box(heap);
    uint32_t& priority = yn_window_cpp::s_uiConfirmPriority;
    // The step leaves room for the box and button above the message window: a first notice uses
    // front + 10, 11 and 12, and one nested in it front + 20, 21 and 22.
    priority += 10;
    // The temporary message window takes its room from the message window's global heap, not from
    // the caller's (the caller's when that heap was never given its memory).
    ovra::CSafeMemoryAllocator* global = pGetGlobalHeap(GLOBAL_HEAP_MESSAGE_WINDOW);
    CMesWin window;
    window.Create(global != nullptr && global->GetPoolSize() > 0 ? static_cast<ovra::IMemoryAllocator*>(global) : heap,
                  1);
    window.SetPriority(priority);
    if (text != nullptr) {
        yn_window_cpp::Ask(window, text);
    }
    // The raised priority is passed explicitly, because Open would otherwise take the shared
    // message window's instead of this temporary one's.
    box.Open(yn_window_cpp::ptOpening(window), &priority);
    // Shown: the notice waits for its press from the next frame on.
    input_script::ReachPoint(input_script::kPointMessages);
    g_InpEvent.dwInpEvent(1);
    box.Close();
    if (text != nullptr) {
        window.Close();
    }
    // The window is created even for a null text, so Destroy runs in both cases while Close runs
    // only after a narration.
    window.Destroy();
    // Must undo the step above on every way out, or later notices would keep climbing.
    priority -= 10;
    s_ptRemembered = box.ptGetAreaPosAbs();
}

uint32_t inp_confirm_record::uiGetCount() { return yn_window_cpp::s_uiNoticeCount; }

// Points into the static buffer, so the text changes with the next notice; a caller that wants to
// keep it has to copy it.
const char* inp_confirm_record::pcGetLastText() { return yn_window_cpp::s_szNoticeText; }

void inp_confirm_record::Clear()
{
    yn_window_cpp::s_uiNoticeCount = 0;
    yn_window_cpp::s_szNoticeText[0] = '\0';
}
