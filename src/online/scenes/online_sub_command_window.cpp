// The home scene's sub-command bar: its frame, its buttons with pad wrap-around, the pulsing cursor
// and the modal loop that answers the sub-command chosen.
#include "online/scenes/online_sub_command_window.h"

#include <cstring>

#include "gfx/resources/pixel_format.h"
#include "platform/kernel/os_time.h"
#include "sound/sound_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Builds a strip of up to five buttons on one frame surface and runs input until one is chosen or
// the player cancels. m_nFocus is the switch the drawing shares: SetFocusSubCommand raises it, a
// choice or a cancel lowers it, and the frame colour, button alpha and cursor follow it. DoModal
// hands control to the g_InpEvent loop; EventHandle and on_rd_up leave the outcome in m_nChosen
// and in CInpEvent's static members. Button ids run on from the bar's own id, and both the cursor
// and the choice rely on that.
constexpr uint32_t kFocusColour = 0x40404040u;
constexpr uint32_t kUnfocusColour = 0x36404040u;
constexpr uint8_t kFocusAlpha = 255;
constexpr uint8_t kUnfocusAlpha = 217;
constexpr int32_t kSeCancel = 3;

ESurfaceParts eBarPart(int32_t part) { return static_cast<ESurfaceParts>(part); }

}  // namespace

COnlineSubCommandWindow::~COnlineSubCommandWindow() { COnlineSubCommandWindow::Destroy(); }

int32_t COnlineSubCommandWindow::CalcTotalW(const _SOnlineSubCommandData* data, int32_t n)
{
    if (data == nullptr) {
        return 0;
    }
    if (n <= 0) {
        return 2 * kMargin;
    }
    // Widths of 100, 120 and 80 give 16 + 26 * 2 + 300 = 368. CreateButton steps by the same
    // margin and gap, so the two must change together.
    int32_t width = 2 * kMargin + kGap * (n - 1);
    for (int32_t i = 0; i < n; ++i) {
        width += data[i].nWidth;
    }
    return width;
}

uint32_t COnlineSubCommandWindow::dwCursorColour(uint32_t ms)
{
    const int32_t t = static_cast<int32_t>(ms % 1000u);
    int32_t grey = 0;
    int32_t alpha = 0;
    // The first half second rises from grey 51, alpha 32 to grey 77, alpha 64, and the second half
    // falls back. At t = 250 the result is 64 and 48, at t = 500 it is 77 and 64, and at t = 999
    // it is 52 and 33, so the pulse restarts without a visible jump.
    if (t < 500) {
        grey = 51 + t * 26 / 500;
        alpha = 32 + t * 32 / 500;
    } else {
        grey = 77 - (t * 26 - 13000) / 500;
        alpha = 64 - (t * 32 - 16000) / 500;
    }
    const uint32_t g = static_cast<uint32_t>(grey) & 0xFFu;
    // Alpha takes the top byte and the same grey fills the other three: t = 0 gives 0x20333333.
    return (static_cast<uint32_t>(alpha) & 0xFFu) << 24 | g << 16 | g << 8 | g;
}

void COnlineSubCommandWindow::Create(const _SOnlineSubCommandData* data, int32_t count, CREGION region, uint32_t id,
                                     uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator)
{
    // 1. The allocator, the count (at most five) and the width.
    m_pAllocator = pWidgetAllocator(allocator);
    // Null data or a negative count gives an empty bar. Later loops run to m_nCount, so this clamp
    // also keeps them inside the button array.
    m_nCount = data == nullptr ? 0 : (count < 0 ? 0 : (count > kMaxCommands ? kMaxCommands : count));
    m_nTotalW = CalcTotalW(data, m_nCount);
    // 2. The window and the bar surface.
    CWindow::Create(id, priority, region, parent, m_pAllocator);
    // The bar hands its narration, Select and R on to its button itself (below); the pad's other
    // presses stop here: passed on, they would press the button under the bar too, whose capture
    // then swallows the sub-command's release.
    SetViewFlag(kFlagPassEvent, false);
    m_pcSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    // The width is raised to 1 because CalcTotalW answers 0 without data. When the image cannot be
    // made the pointer goes back to null, and DrawSubCommandBase then draws nothing.
    if (m_pcSurface != nullptr &&
        !m_pcSurface->bCreateEmptyImage(m_nTotalW > 0 ? m_nTotalW : 1, kHeight, m_pAllocator,
                                        ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
    // 3. The background button over the bar, showing the bar surface in every state, hidden.
    m_pcBackground = pNewWidgetObject<CQuorButton>(m_pAllocator);
    if (m_pcBackground != nullptr) {
        m_pcBackground->Create(id + kBackgroundIdOffset, priority, CREGION(0, 0, m_nTotalW, region.height), this,
                               m_pAllocator);
        const CREGION whole(0, 0, m_nTotalW, kHeight);
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            m_pcBackground->SetImageSurface(static_cast<EButtonState>(s), m_pcSurface, &whole);
        }
        m_pcBackground->SetAlpha(kFocusAlpha);
        m_pcBackground->SetVisible(0);
    }
    // 4. The frame; 5. the cursor; 6. the sub-command buttons.
    DrawSubCommandBase();
    DrawCursor();
    CreateSprite();
    CreateButton(data);
}

void COnlineSubCommandWindow::DrawSubCommandBase()
{
    if (m_pcSurface == nullptr) {
        return;
    }
    m_pcSurface->DrawFillClear(0);
    // The colour depends on m_nFocus, so a change of that flag shows in the frame only after
    // another call, which UpdateUI makes.
    LayoutHelper::DrawSubCmdPieces(m_pcSurface, kFramePart, m_nTotalW, kFrameHeight,
                                   m_nFocus != 0 ? kFocusColour : kUnfocusColour);
}

void COnlineSubCommandWindow::CreateSprite()
{
    m_pcCursor = pNewWidgetObject<CImageSprite>(m_pAllocator);
    if (m_pcCursor == nullptr) {
        return;
    }
    m_pcCursor->bInitialize(CNPOINT(0, 0), uiGetPriority() + 2, eBarPart(kCursorPart), this, 0, m_pAllocator);
    m_pcCursor->SetAlpha(255);
    m_pcCursor->SetVisible(0);
}

void COnlineSubCommandWindow::CreateButton(const _SOnlineSubCommandData* data)
{
    int32_t x = kMargin;
    for (int32_t i = 0; i < m_nCount; ++i) {
        const _SOnlineSubCommandData& d = data[i];
        CQuorNarButton* button = pNewWidgetObject<CQuorNarButton>(m_pAllocator);
        if (button != nullptr) {
            // Sub-command i gets the bar's id + 1 + i. DrawCursor turns the focused view's id back
            // into an index by the same rule.
            button->Create(uiGetId() + static_cast<uint32_t>(i) + 1, uiGetPriority() + 1, CREGION(x, 0, d.nWidth, kHeight),
                           this, m_pAllocator);
            button->SetImageID(eBarPart(d.anImage[0]), eBarPart(d.anImage[1]), eBarPart(d.anImage[2]), eBarPart(d.anImage[3]),
                               eBarPart(d.anImage[4]), eBarPart(d.anImage[5]));
            button->SetEnable(1);
            // A sub-command that cannot be pushed is still enabled; only its pushable state
            // differs, and DrawCursor picks the other cursor picture for it.
            button->SetPushable(d.nEnable != 0 ? 1 : 0);
            button->SetViewFlag(kFlagPassEvent, true);
            // The texts are the data's own, cut to their fields.
            char narration[_SOnlineSubCommandData::kTextBytes];
            char disabled[_SOnlineSubCommandData::kTextBytes];
            // All 81 bytes are copied and the last is then overwritten, so a field filled without
            // a terminator still ends after 80 characters.
            std::memcpy(narration, d.szNarration, sizeof(narration));
            std::memcpy(disabled, d.szDisable, sizeof(disabled));
            narration[sizeof(narration) - 1] = '\0';
            disabled[sizeof(disabled) - 1] = '\0';
            button->SetNarrationMsg(narration, disabled);
            button->SetVisible(1);
            AddView(button);
        }
        // A button that could not be allocated is kept as null and still takes up its width, so
        // the others hold their places. This is why the loops over the array test each pointer.
        m_apcButton[i] = button;
        x += d.nWidth + kGap;
    }
    // The pad links need a finished row, so they are made in a second pass once every button
    // exists.
    CView* row[kMaxCommands] = {};
    for (int32_t i = 0; i < m_nCount; ++i) {
        row[i] = m_apcButton[i];
    }
    for (int32_t i = 0; i < m_nCount; ++i) {
        AddPadInfoLoopArray(m_apcButton[i], i, row, m_nCount, 0);
    }
}

void COnlineSubCommandWindow::DrawCursor()
{
    if (m_pcCursor == nullptr || m_nFocus == 0 || m_nCount <= 0) {
        return;
    }
    CView* focus = g_WindowSystem.pGetFocusView();
    // With a bar id of 100, focus on id 103 gives index 2. An id of 100 gives -1, which the next
    // line raises to 0, and an unrelated id of 900 gives 799, which is lowered to the last button.
    int32_t index = focus != nullptr ? static_cast<int32_t>(focus->uiGetId() - (uiGetId() + 1)) : 0;
    index = index < 0 ? 0 : (index >= m_nCount ? m_nCount - 1 : index);
    CQuorNarButton* button = m_apcButton[index];
    if (button == nullptr) {
        return;
    }
    m_pcCursor->SetImageID(eBarPart(button->isPushable() ? kCursorPart : kCursorOffPart));
    const CREGION& area = button->rcGetArea();
    const int32_t height = m_pcCursor->rcGetSrcRegion().height;
    // The cursor sprite hangs on the bar: the button's place in it, moved by (-2, +2).
    m_pcCursor->SetArea(CREGION(area.x - 2, area.y + 2, area.width + 4, height));
    m_pcCursor->SetVisible(isVisible() ? 1 : 0);
}

void COnlineSubCommandWindow::UpdatCursorColor()
{
    if (m_pcCursor == nullptr || m_nFocus == 0) {
        return;
    }
    // The colour comes from the clock and not from a step per frame, so the pulse keeps its speed
    // at any frame rate.
    m_pcCursor->SetColour(dwCursorColour(uiOSGetTimeMs32()));
}

void COnlineSubCommandWindow::UpdateUI()
{
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (CQuorNarButton* button = m_apcButton[i]; button != nullptr) {
            button->SetEnable(1);
            button->SetVisible(1);
            button->SetAlpha(m_nFocus != 0 ? kFocusAlpha : kUnfocusAlpha);
        }
    }
    DrawSubCommandBase();
    // DrawCursor returns early without the focus and hides nothing, so the cursor has to be hidden
    // here.
    if (m_pcCursor != nullptr && m_nFocus == 0) {
        m_pcCursor->SetVisible(0);
    }
    DrawCursor();
}

void COnlineSubCommandWindow::SetFocusSubCommand(int32_t i)
{
    if (i < 0 || i >= m_nCount || m_apcButton[i] == nullptr) {
        return;
    }
    // The flag and the focused view are both set before UpdateUI, because DrawCursor reads the one
    // and finds its button through the other.
    m_nFocus = 1;
    g_WindowSystem.SetFocusView(m_apcButton[i], 0);
    UpdateUI();
}

bool COnlineSubCommandWindow::DoModal(uint32_t& result)
{
    if (!isOpen()) {
        Open();
    }
    // Cleared first so that an earlier choice cannot be taken for this run's answer.
    m_nChosen = 0;
    m_nInModal = 1;
    result = static_cast<uint32_t>(g_InpEvent.dwInpEvent(1));
    m_nInModal = 0;
    // The return value tells a choice from a cancel; the caller should read result only when it is
    // true.
    return m_nChosen != 0;
}

void COnlineSubCommandWindow::SelectCancel()
{
    m_nChosen = 0;
    CInpEvent::s_bCancel = 1;
    // Lowered before UpdateUI so that the bar is redrawn dim and without its cursor.
    m_nFocus = 0;
    UpdateUI();
    sndmgrPlaySE(static_cast<eSE_ID>(kSeCancel), false, static_cast<eSE_CANCEL_TYPE>(3));
}

void COnlineSubCommandWindow::EventHandle(SEventRecord& record)
{
    if (m_nInModal == 0) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t i = 0; i < m_nCount; ++i) {
            CQuorNarButton* button = m_apcButton[i];
            // The push must come from an enabled, pushable button of this bar. A push with any
            // other id falls out of the loop and counts as a cancel.
            if (button != nullptr && button->isEnable() && button->isPushable() && button->uiGetId() == record.uiId) {
                m_nChosen = 1;
                CInpEvent::s_dwValue = i;
                m_nFocus = 0;
                return;
            }
        }
        SelectCancel();
        return;
    }
    if (record.nType == SEventRecord::kTypeRightUp) {
        SelectCancel();
        return;
    }
    if (record.nType == SEventRecord::kTypeFocus) {
        DrawCursor();
    }
}

int32_t COnlineSubCommandWindow::on_rd_up(EVENT_DATA* /*event*/)
{
    if (m_nInModal != 0) {
        SelectCancel();
    }
    return 1;
}

CView* COnlineSubCommandWindow::pcForwardTarget() const { return pcGetParentView(); }

int32_t COnlineSubCommandWindow::on_r2_up(EVENT_DATA* event)
{
    // Passing events on is switched off for this view, so this press reaches the button only
    // through this explicit call.
    CView* parent = pcForwardTarget();
    return parent != nullptr ? parent->on_r2_up(event) : 0;
}

int32_t COnlineSubCommandWindow::on_se_up(EVENT_DATA* event)
{
    CView* parent = pcForwardTarget();
    return parent != nullptr ? parent->on_se_up(event) : 0;
}

void COnlineSubCommandWindow::DrawNarration(const char* text)
{
    if (CView* parent = pcForwardTarget(); parent != nullptr) {
        parent->DrawNarration(text);
    }
}

void COnlineSubCommandWindow::SetVisible(int32_t visible)
{
    if (m_pcBackground != nullptr) {
        m_pcBackground->SetVisible(visible);
    }
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_apcButton[i] != nullptr) {
            m_apcButton[i]->SetVisible(visible);
        }
    }
    if (m_pcCursor != nullptr) {
        // The cursor needs both the bar shown and the focus in it; showing the bar alone leaves it
        // hidden.
        m_pcCursor->SetVisible(visible != 0 && m_nFocus != 0 ? 1 : 0);
    }
    CWindow::SetVisible(visible);
}

void COnlineSubCommandWindow::Update(float seconds)
{
    UpdatCursorColor();
    CWindow::Update(seconds);
}

bool COnlineSubCommandWindow::bAddToManager()
{
    // bRemoveFromManager takes the background out of the bar, so it is put back here, unless the
    // bar is already its parent.
    if (m_pcBackground != nullptr && m_pcBackground->pGetParent() != this) {
        AddView(m_pcBackground);
    }
    if (m_pcCursor != nullptr) {
        m_pcCursor->bAddToManager();
    }
    return CWindow::bAddToManager();
}

bool COnlineSubCommandWindow::bRemoveFromManager()
{
    if (m_pcCursor != nullptr) {
        m_pcCursor->bRemoveFromManager();
    }
    const bool ok = CWindow::bRemoveFromManager();
    if (m_pcBackground != nullptr) {
        m_pcBackground->bRemoveFromManager();
        DelView(m_pcBackground);
    }
    return ok;
}

void COnlineSubCommandWindow::Open()
{
    CWindow::Open();
    UpdateAll();
}

void COnlineSubCommandWindow::Close()
{
    CWindow::Close();
    UpdateAll();
}

void COnlineSubCommandWindow::Destroy()
{
    // Close comes first because it redraws through UpdateAll, which still uses the buttons, the
    // cursor and the surface.
    if (isOpen()) {
        Close();
    }
    for (CQuorNarButton*& button : m_apcButton) {
        if (button != nullptr) {
            button->Destroy();
            // The view is taken off the bar's list before its memory is freed.
            DelView(button);
            DeleteWidgetObject(button, m_pAllocator);
        }
        button = nullptr;
    }
    if (m_pcCursor != nullptr) {
        m_pcCursor->Terminate();
        DeleteWidgetObject(m_pcCursor, m_pAllocator);
    }
    if (m_pcBackground != nullptr) {
        m_pcBackground->Destroy();
        DelView(m_pcBackground);
        DeleteWidgetObject(m_pcBackground, m_pAllocator);
    }
    // Released after the background button, whose state images show this surface.
    if (m_pcSurface != nullptr) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
    m_nCount = 0;
    CWindow::Destroy();
}
