// The numeric input's two pop-ups: their window surfaces, keys and buttons, the key pad's typing
// rules, the slider's reports, the placement beside the input button and the modal run.
#include <algorithm>

#include "params/list_param.h"
#include "ui/dialogs/abacus_input.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/modal_state.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_alloc.h"

namespace abacus_win_cpp {

// Builds and runs the key pad and the slider pop-up, which share their frame, display, placement
// and modal run in CAbacusPopup. Create makes the surface, window and buttons, Initialize sets
// number and range, and DoModal opens the window and waits. Meanwhile EventHandle turns button
// events into changes of m_dwValue, or into one of the Post calls, which set the flags and the
// CInpEvent values. Buttons and their part groups are released in bRemoveFromManager, the surface
// in Destroy. These button groups are therefore loaded and unloaded as one set.
constexpr int32_t kButtonGroups[] = {82, 95, 2, 3, 4, 5};
// The frame, box and bar groups are needed only while CreateSurface draws, unlike the button
// groups, which stay loaded as long as the buttons exist.
constexpr int32_t kFrameGroup = 64;
constexpr int32_t kBoxGroup = 68;
constexpr int32_t kBarGroup = 50;
constexpr int32_t kCancelPart = 988;
constexpr int32_t kKeyPadSwitchPart = 886;
constexpr int32_t kSliderSwitchPart = 883;

// One key of the pad: caption, place in the window and first look part. The position in the table
// is the key's number, used for its id and in bButtonFunc, where entries 0 to 9 are also the digit
// typed. The order must therefore match EKey.
struct SKey {
    const char* pszCaption;
    CREGION rgArea;
    int32_t nLook;
};
// Full-width digits, "00", clear, back space, minimum, maximum and decide (Shift-JIS).
constexpr SKey kKeys[CAbacusWin::kKeyCount] = {
    {"\x82\x4f", {13, 214, 62, 36}, 291},
    {"\x82\x50", {13, 172, 42, 36}, 291},
    {"\x82\x51", {55, 172, 42, 36}, 291},
    {"\x82\x52", {97, 172, 42, 36}, 291},
    {"\x82\x53", {13, 130, 42, 36}, 291},
    {"\x82\x54", {55, 130, 42, 36}, 291},
    {"\x82\x55", {97, 130, 42, 36}, 291},
    {"\x82\x56", {13, 88, 42, 36}, 291},
    {"\x82\x57", {55, 88, 42, 36}, 291},
    {"\x82\x58", {97, 88, 42, 36}, 291},
    {"\x82\x4f\x82\x4f", {77, 214, 62, 36}, 291},
    {"\x83\x4e\x83\x8a\x83\x41", {12, 46, 94, 36}, 303},
    {"\x81\xa9\x82\x61\x82\x72", {107, 46, 94, 36}, 303},
    {"\x8d\xc5\x8f\xac", {139, 130, 62, 36}, 291},
    {"\x8d\xc5\x91\xe5", {139, 88, 62, 36}, 291},
    {"\x8c\x88\x92\xe8", {139, 172, 62, 78}, 879},
};
// Switch and cancel are keys 16 and 17 but stand outside the table, because they are picture
// buttons made by CreateSwitchAndCancel.
constexpr CREGION kKeyPadSwitchArea{148, 6, 28, 28};
constexpr CREGION kKeyPadCancelArea{180, 6, 28, 28};
constexpr char kDecide[] = "\x8c\x88\x92\xe8";

}  // namespace abacus_win_cpp

// ======== what both pop-ups share ========

CAbacusPopup::~CAbacusPopup() { CAbacusPopup::Destroy(); }

void CAbacusPopup::Destroy()
{
    if (m_pcSurface != nullptr) {
        // The sprite lets go of the surface before it is cleared. The null pointer afterwards
        // makes the second call, from the destructor, do nothing.
        SetBaseSpriteSurface(nullptr);
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
}

void CAbacusPopup::CreateSurface(const CREGION& box, int32_t boxType, const CREGION* bar)
{
    using namespace abacus_win_cpp;
    LoadDialogParts(kFrameGroup, 1);
    // The frame comes first: this call yields the surface that the box and the bar are then drawn
    // onto. If it yields none, the rest is skipped, with the frame group already unloaded.
    LayoutHelper::bCreateFromParts(DialogPart(631), DialogPart(639), m_pcSurface, CREGION(0, 0, m_ptSize.x, m_ptSize.y),
                                   1, m_pAllocator, static_cast<DRAW_TYPE>(2), 0);
    LoadDialogParts(kFrameGroup, 0);
    if (m_pcSurface == nullptr) {
        return;
    }
    LoadDialogParts(kBoxGroup, 1);
    LayoutHelper::bCreateFromParts(DialogPart(667), DialogPart(675), m_pcSurface, box, 1, m_pAllocator,
                                   static_cast<DRAW_TYPE>(boxType), 0);
    LoadDialogParts(kBoxGroup, 0);
    if (bar != nullptr) {
        LoadDialogParts(kBarGroup, 1);
        LayoutHelper::bCreateFromParts(DialogPart(577), DialogPart(579), m_pcSurface, *bar, 1, m_pAllocator,
                                       static_cast<DRAW_TYPE>(2), 0);
        LoadDialogParts(kBarGroup, 0);
    }
}

void CAbacusPopup::CreateWindow(uint32_t id, uint32_t priority)
{
    const CREGION whole(0, 0, m_ptSize.x, m_ptSize.y);
    CWindow::Create(id, priority, whole, nullptr, m_pAllocator);
    // Without a surface the window is still created, only with no background picture.
    if (m_pcSurface != nullptr && CreateBaseSprite(whole)) {
        SetBaseSpriteSurface(m_pcSurface);
        SetBaseSpriteSurfaceRegion(whole);
    }
}

void CAbacusPopup::LoadButtonGroups(int32_t load)
{
    for (int32_t group : abacus_win_cpp::kButtonGroups) {
        LoadDialogParts(group, load);
    }
    LayoutHelper::LoadHanyouBtnParts(load);
}

void CAbacusPopup::CreateSwitchAndCancel(uint32_t switchId, const CREGION& switchArea, int32_t switchPart,
                                         uint32_t cancelId, const CREGION& cancelArea)
{
    // Taken from the window, so CreateWindow must have run before; the children lie one priority
    // above it.
    const uint32_t priority = uiGetPriority() + 1;
    m_pcSwitch = pMakeChildButton<CQuorButton>(*this, m_pAllocator, switchId, priority, switchArea);
    if (m_pcSwitch != nullptr) {
        LayoutHelper::SetButtonSingleParts(m_pcSwitch, DialogPart(switchPart));
    }
    m_pcCancel = pMakeChildButton<CQuorButton>(*this, m_pAllocator, cancelId, priority, cancelArea);
    if (m_pcCancel != nullptr) {
        LayoutHelper::SetButtonSingleParts(m_pcCancel, DialogPart(abacus_win_cpp::kCancelPart));
    }
}

void CAbacusPopup::CreateDisplay(const CREGION& area)
{
    m_pcDisplay = pNewWidgetObject<CFontSprite>(m_pAllocator);
    if (m_pcDisplay == nullptr) {
        return;
    }
    m_pcDisplay->bInitialize(CNPOINT(area.x, area.y), uiGetPriority() + 1, CNPOINT(area.width, area.height), this,
                             m_pAllocator);
    // No text is set yet; the number first appears when Open calls UpdateValue.
    LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(0), 0};
    LayoutHelper::SetTextSpriteInfo(m_pcDisplay, info, FONT_TYPE_20);
}

void CAbacusPopup::ApplyNoSwitch()
{
    // Called from both Create and Initialize, so it works whichever comes first. It only hides: a
    // later Initialize with 0 does not bring back a button already hidden.
    if (m_nNoSwitch != 0 && m_pcSwitch != nullptr) {
        m_pcSwitch->SetEnable(0);
        m_pcSwitch->SetVisible(0);
    }
}

void CAbacusPopup::DeleteSprite()
{
    if (m_pcDisplay != nullptr) {
        m_pcDisplay->Terminate();
    }
    DeleteWidgetObject(m_pcDisplay, m_pAllocator);
}

void CAbacusPopup::UpdateValue()
{
    if (m_pcDisplay != nullptr) {
        LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_pcDisplay, info, SParam::ParamStr(static_cast<int32_t>(m_dwValue), 0),
                                        FONT_TYPE_20);
    }
    if (m_pcDecideButton != nullptr) {
        // With a range of 10 to 500, typing 50 passes through 5, where the button is off, and
        // reaches 50, where it is on. Both ends of the range can be decided.
        m_pcDecideButton->SetPushable(m_dwMin <= m_dwValue && m_dwValue <= m_dwMax ? 1 : 0);
    }
}

void CAbacusPopup::PostDecide()
{
    m_nDecided = 1;
    // The number is left in CInpEvent for the wait in DoModal; the window itself is closed there
    // and not here.
    CInpEvent::s_dwValue = static_cast<int32_t>(m_dwValue);
}

void CAbacusPopup::PostSwitch()
{
    m_nSwitch = 1;
    // Going through PostDecide hands over the number as a decision does. There is no range check,
    // so an unfinished number can be taken to the other pop-up.
    PostDecide();
}

void CAbacusPopup::PostCancel()
{
    // The flag is what DoModal returns, and a zero there tells the callers to disregard the
    // result.
    m_nDecided = 0;
    CInpEvent::s_bCancel = 1;
}

CNPOINT CAbacusPopup::ptGetSuitalePos(const CREGION& anchor, const CNPOINT& size)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Centred under the anchor. For a 214 by 264 pop-up and an anchor at (600, 500) of 100 by 36,
    // x is 600 - 57 = 543 and y is 536.
    int32_t x = anchor.x + (anchor.width - size.x) / 2;
    int32_t y = anchor.y + anchor.height;
    // On a 1280 by 720 screen the lowest y that fits is 720 - 264 = 456. The 536 of that example
    // is beyond it, so the pop-up goes above the anchor, at 500 - 264 = 236.
    if (y > screen.y - size.y) {
        y = anchor.y - size.y;
    }
    // An anchor at x 1200 would give 1143; it is pulled back to 1280 - 214 = 1066.
    if (x > screen.x - size.x) {
        x = screen.x - size.x;
    }
    // Tested last, so it also catches a y made negative by moving above the anchor. An anchor at x
    // 20 gives -37, and the pop-up is centred at (533, 228) instead.
    if (x < 0 || y < 0) {
        return CNPOINT((screen.x - size.x) / 2, (screen.y - size.y) / 2);
    }
    return CNPOINT(x, y);
}

void CAbacusPopup::SetPos(CNPOINT* pos)
{
    if (pos != nullptr) {
        SetAreaPos(*pos);
        return;
    }
    if (m_pcAnchor == nullptr) {
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        SetAreaPos((screen.x - m_ptSize.x) / 2, (screen.y - m_ptSize.y) / 2);
        return;
    }
    // The anchor's own area supplies only the size; the corner is taken in absolute coordinates,
    // because the result is compared with the screen size.
    const CNPOINT corner = m_pcAnchor->ptGetAreaPosAbs();
    const CREGION& area = m_pcAnchor->rcGetArea();
    SetAreaPos(ptGetSuitalePos(CREGION(corner.x, corner.y, area.width, area.height), m_ptSize));
}

int32_t CAbacusPopup::DoModal(CNPOINT* pos, CAbacusInput* anchor, uint32_t& result)
{
    // Set before SetPos, which reads it when no point is given.
    m_pcAnchor = anchor;
    SetPos(pos);
    CModalState state;
    // Saved before Open changes the modal state and restored only after Close has undone it.
    state.Save();
    Open();
    // Blocks until an event handler posts an answer. The value is written on a cancel too, and the
    // decided flag is reset by Initialize, not here.
    result = static_cast<uint32_t>(g_InpEvent.dwInpEvent(1));
    Close();
    state.Restore();
    return m_nDecided;
}

void CAbacusPopup::Open()
{
    // The previous modal view is kept for Close, which hands it back.
    m_pcPrevModal = pOpenModalWindow(*this);
    // Brings the display and the decide button in line with the number and range stored by
    // Initialize, which does not call UpdateValue itself.
    UpdateValue();
}

void CAbacusPopup::Close() { CloseModalWindow(*this, m_pcPrevModal); }

bool CAbacusPopup::bAddToManager()
{
    // The display is a sprite and not a child view, so it is added here by hand and deleted by
    // hand on removal.
    if (m_pcDisplay != nullptr) {
        m_pcDisplay->bAddToManager();
    }
    return CMoveWindow::bAddToManager();
}

bool CAbacusPopup::bRemoveFromManager()
{
    // The flag lets this run more than once, for instance again from the destructor. Buttons go
    // before their part groups are unloaded. Afterwards the pop-up has no buttons until Create is
    // called again.
    if (m_nButtonsMade != 0) {
        DropChildButton(*this, m_pcSwitch, m_pAllocator);
        DropChildButton(*this, m_pcCancel, m_pAllocator);
        DeleteOwnButtons();
        LoadButtonGroups(0);
        m_nButtonsMade = 0;
    }
    DeleteSprite();
    return CMoveWindow::bRemoveFromManager();
}

// ======== the key pad ========

CAbacusWin::~CAbacusWin()
{
    // Done here and not in the base destructor: bRemoveFromManager calls DeleteOwnButtons, which
    // is pure virtual in CAbacusPopup, and the key array would be gone by then.
    CAbacusWin::Close();
    CAbacusWin::bRemoveFromManager();
}

CREGION CAbacusWin::rcGetKeyArea(int32_t k)
{
    if (k >= 0 && k < kKeyCount) {
        return abacus_win_cpp::kKeys[k].rgArea;
    }
    // Any other number gives a default region.
    return k == KEY_SWITCH ? abacus_win_cpp::kKeyPadSwitchArea
                           : k == KEY_CANCEL ? abacus_win_cpp::kKeyPadCancelArea : CREGION();
}

void CAbacusWin::Create(uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator)
{
    using namespace abacus_win_cpp;
    m_pAllocator = pWidgetAllocator(allocator);
    // Nothing is built without an allocator, and a repeated Create does not replace buttons that
    // still exist.
    if (m_pAllocator == nullptr || m_nButtonsMade != 0) {
        return;
    }
    CreateSurface(CREGION(14, 2, 120, 36), 3, nullptr);
    CreateWindow(id, priority);
    LoadButtonGroups(1);
    // Set right after the groups are loaded, so that removal unloads them even if some of the
    // buttons could not be made.
    m_nButtonsMade = 1;
    for (int32_t k = 0; k < kKeyCount; ++k) {
        // Ids start at the window's id + 1: digit 0 is id + 1, decide id + 16, switch id + 17 and
        // cancel id + 18. EventHandle reverses this sum.
        CQuorStrButton* key = pMakeChildButton<CQuorStrButton>(*this, m_pAllocator, id + static_cast<uint32_t>(k) + 1,
                                                               priority + 1, kKeys[k].rgArea);
        m_apcKeys[k] = key;
        if (key != nullptr) {
            LayoutHelper::SetButtonMultiParts(key, DialogPart(kKeys[k].nLook));
            key->SetString(kKeys[k].pszCaption, nullptr, TEXT_LOCATE_CENTER);
        }
    }
    // A second pointer to a key in the array, for UpdateValue; the array remains the owner.
    m_pcDecideButton = m_apcKeys[KEY_DECIDE];
    CreateSwitchAndCancel(id + KEY_SWITCH + 1, kKeyPadSwitchArea, kKeyPadSwitchPart, id + KEY_CANCEL + 1,
                          kKeyPadCancelArea);
    ApplyNoSwitch();
    // Lies inside the value box drawn at (14, 2), 10 in from its sides and 8 from its top and
    // bottom.
    CreateDisplay(CREGION(24, 10, 100, 20));
}

void CAbacusWin::DeleteOwnButtons()
{
    for (CQuorStrButton*& key : m_apcKeys) {
        DropChildButton(*this, key, m_pAllocator);
    }
    // Its key was just deleted through the array, so the second pointer must not outlive it.
    m_pcDecideButton = nullptr;
}

void CAbacusWin::Initialize(uint32_t value, uint32_t minimum, uint32_t maximum, int32_t noSwitch)
{
    m_dwMin = minimum;
    m_dwValue = value;
    m_dwMax = maximum;
    // The next digit starts a new number: on 100, typing 2 and then 5 gives 2 and 25, not 10025.
    m_nReplace = 1;
    m_nDecided = 0;
    m_nSwitch = 0;
    m_nNoSwitch = noSwitch;
    ApplyNoSwitch();
}

bool CAbacusWin::bButtonFunc(int32_t k)
{
    if (k >= 0 && k <= 9) {
        // 9999999 still takes a digit and can reach 99999999; from 10000000 on, digits are
        // ignored, though the key still counts as handled.
        if (m_dwValue < kDigitLimit) {
            m_dwValue = m_nReplace != 0 ? static_cast<uint32_t>(k) : m_dwValue * 10 + static_cast<uint32_t>(k);
            m_nReplace = 0;
            UpdateValue();
        }
        return true;
    }
    switch (k) {
    case KEY_DOUBLE_ZERO:
        // The limit is ten times lower as two places are added: 999999 becomes 99999900, still
        // eight digits.
        if (m_dwValue < kDoubleZeroLimit) {
            // As the first key on a replaceable number it gives plain 0, as digit 0 would.
            m_dwValue = m_nReplace != 0 ? 0 : m_dwValue * 100;
            m_nReplace = 0;
            UpdateValue();
        }
        return true;
    case KEY_CLEAR:
    case KEY_BACK_SPACE:
        m_dwValue = k == KEY_CLEAR ? 0 : m_dwValue / 10;
        // The remaining number is now being edited, so digits are appended: 120, back space and 3
        // give 123.
        m_nReplace = 0;
        UpdateValue();
        return true;
    case KEY_MIN:
    case KEY_MAX:
        m_dwValue = k == KEY_MIN ? m_dwMin : m_dwMax;
        // Minimum and maximum behave like a fresh start value: a digit typed next replaces them.
        m_nReplace = 1;
        UpdateValue();
        return true;
    case KEY_DECIDE:
        // An out-of-range number is not posted, but the key still counts as handled.
        if (m_dwMin <= m_dwValue && m_dwValue <= m_dwMax) {
            PostDecide();
        }
        return true;
    case KEY_SWITCH:
        PostSwitch();
        return true;
    case KEY_CANCEL:
        PostCancel();
        return true;
    default:
        return false;
    }
}

void CAbacusWin::EventHandle(SEventRecord& record)
{
    switch (record.nType) {
    case SEventRecord::kTypePush:
        // Undoes the numbering from Create. An event carrying the window's own id comes out as -1,
        // which bButtonFunc rejects.
        bButtonFunc(static_cast<int32_t>(record.uiId - (uiGetId() + 1)));
        break;
    case SEventRecord::kTypeKeyDown:
        bButtonFunc(dwKey2ID(record.uiId));
        break;
    case SEventRecord::kTypeRightUp:
        // Has the same effect as the cancel button.
        PostCancel();
        break;
    default:
        break;
    }
}

// ======== the slider pop-up ========

CAbacusSliderWin::~CAbacusSliderWin()
{
    // As with the key pad, this must happen while DeleteOwnButtons of this class can still be
    // called.
    CAbacusSliderWin::Close();
    CAbacusSliderWin::bRemoveFromManager();
}

void CAbacusSliderWin::Create(uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator)
{
    using namespace abacus_win_cpp;
    m_pAllocator = pWidgetAllocator(allocator);
    if (m_pAllocator == nullptr || m_nButtonsMade != 0) {
        return;
    }
    const CREGION bar(12, 89, 450, 10);
    CreateSurface(CREGION(362, 45, 100, 36), 2, &bar);
    CreateWindow(id, priority);
    LoadButtonGroups(1);
    m_nButtonsMade = 1;
    // The ids differ from the key pad's: decide is id + 1, switch id + 2, cancel id + 3, and the
    // slider lies far above them at id + 0x1000.
    m_pcDecideButton = pMakeChildButton<CQuorStrButton>(*this, m_pAllocator, id + 1, priority + 1, kDecideArea);
    if (m_pcDecideButton != nullptr) {
        LayoutHelper::SetButtonMultiParts(m_pcDecideButton, DialogPart(303));
        m_pcDecideButton->SetString(kDecide, nullptr, TEXT_LOCATE_CENTER);
    }
    CreateSwitchAndCancel(id + 2, kSwitchArea, kSliderSwitchPart, id + 3, kCancelArea);
    m_pcSlider = pNewWidgetObject<CSliderView>(m_pAllocator);
    if (m_pcSlider != nullptr) {
        m_pcSlider->Create(id + kSliderIdOffset, priority + 1, kSliderArea, this, m_pAllocator);
        // The slider is not made through pMakeChildButton, so it is attached to the window
        // explicitly.
        AddView(m_pcSlider);
        // Uses whatever is stored so far, zeros on a new object; Initialize sets the slider again
        // with the real number.
        m_pcSlider->SetValue(m_dwValue, m_dwMin, m_dwMax, 1);
    }
    ApplyNoSwitch();
    CreateDisplay(CREGION(372, 53, 80, 20));
}

void CAbacusSliderWin::DeleteOwnButtons()
{
    DropChildButton(*this, m_pcDecideButton, m_pAllocator);
    if (m_pcSlider != nullptr) {
        // Detached only if it is still a child of the window, and in any case before it is
        // destroyed.
        if (isChildView(*this, m_pcSlider)) {
            DelView(m_pcSlider);
        }
        m_pcSlider->Destroy();
        DeleteWidgetObject(m_pcSlider, m_pAllocator);
    }
}

void CAbacusSliderWin::Initialize(uint32_t value, uint32_t minimum, uint32_t maximum, int32_t noSwitch)
{
    // The maximum is applied first, so the minimum wins if the two cross. In 1 to 10, a 25 becomes
    // 10 and a 0 becomes 1.
    const int32_t clamped = std::max(std::min(static_cast<int32_t>(value), static_cast<int32_t>(maximum)),
                                     static_cast<int32_t>(minimum));
    m_dwMin = minimum;
    m_dwValue = static_cast<uint32_t>(clamped);
    m_dwMax = maximum;
    m_nDecided = 0;
    m_nSwitch = 0;
    m_nNoSwitch = noSwitch;
    ApplyNoSwitch();
    // The slider exists only after Create; before that, the stored values wait for the SetValue
    // there.
    if (m_pcSlider != nullptr) {
        m_pcSlider->SetValue(m_dwValue, m_dwMin, m_dwMax, 1);
    }
}

void CAbacusSliderWin::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypeRightUp) {
        PostCancel();
        return;
    }
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    // Senders are recognised by id; a button that could not be made is null and never matches.
    const auto from = [&record](const CView* view) {
        return view != nullptr && view->uiGetId() == record.uiId;
    };
    if (from(m_pcDecideButton) && m_pcDecideButton->isPushable()) {
        if (m_dwMin <= m_dwValue && m_dwValue <= m_dwMax) {
            PostDecide();
        }
    } else if (from(m_pcSwitch) && m_pcSwitch->isPushable()) {
        PostSwitch();
    } else if (from(m_pcCancel) && m_pcCancel->isPushable()) {
        PostCancel();
    } else if (from(m_pcSlider) && m_pcSlider->dwGetValue() != m_dwValue) {
        // Only a changed slider value gets here, so the display is not redrawn for a report of the
        // same number.
        m_dwValue = m_pcSlider->dwGetValue();
        UpdateValue();
    }
}
