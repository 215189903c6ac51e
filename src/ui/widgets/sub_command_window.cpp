// The pop-up command menu: its description helpers, its line buttons, the window with its scroll bar,
// cancel button, pad moves and cascading sub-menus, and the modal run.
#include "ui/widgets/sub_command_window.h"

#include <algorithm>
#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "sound/sound_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"
#include "ui/widgets/yn_window.h"

namespace sub_command_window_cpp {

constexpr int32_t kFrameGroup = 78;
constexpr int32_t kLinePart = 303;
constexpr int32_t kScrollWidth = 16;
constexpr uint32_t kModalFlag = 0x20000;
constexpr char kStop[] = "\x92\x86\x8e\x7e";
constexpr char kBack[] = "\x96\xdf\x82\xe9";
// Pad bits of the window system for the repeat tests.
constexpr uint32_t kPadUp = 0x4;
constexpr uint32_t kPadDown = 0x10;

void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

// An array of count T from allocator; null for none or without memory.
template <class T>
T* pNewArray(ovra::IMemoryAllocator* allocator, uint32_t count)
{
    if (allocator == nullptr || count == 0) {
        return nullptr;
    }
    void* block = allocator->Alloc(sizeof(T) * count, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return nullptr;
    }
    // The zero fill is the only initialisation, as no constructor runs; T must therefore be a
    // plain type such as the integers and pointers used here. A line whose button could not be
    // made stays a null pointer.
    std::memset(block, 0, sizeof(T) * count);
    return static_cast<T*>(block);
}

// Frees the block alone, without touching what its elements point to, so objects held in an array
// must be deleted before this. The pointer is taken by reference and set to null, which makes a
// second call harmless.
template <class T>
void FreeArray(ovra::IMemoryAllocator* allocator, T*& array)
{
    if (array != nullptr && allocator != nullptr) {
        allocator->Free(array);
    }
    array = nullptr;
}

}  // namespace sub_command_window_cpp

using sub_command_window_cpp::PlaySE;

// ======== the description ========

void MakeNormalGrpMenuData(CMenuData& menu, uint32_t count, uint32_t flags, const CNPOINT* position,
                           const int32_t* shown, const int32_t* enabled, const uint32_t* ids,
                           const uint32_t* textIndices, CMenuData* const* subMenus)
{
    // Init runs before the assignments so that it cannot wipe them. The arrays are not copied: the
    // menu only points at the caller's, which must stay alive as long as the menu is used.
    menu.Init();
    menu.uiCount = count;
    menu.dwFlags = flags;
    if (position != nullptr) {
        menu.nX = position->x;
        menu.nY = position->y;
    }
    menu.pnShown = shown;
    menu.pnEnabled = enabled;
    menu.puiIds = ids;
    menu.puiTextIndices = textIndices;
    menu.ppSubMenus = subMenus;
}

void MakeNormalMenuData(CMenuData& menu, const char* const* texts, uint32_t count, uint32_t flags,
                        const CNPOINT* position, const int32_t* shown, const int32_t* enabled, const uint32_t* ids,
                        const uint32_t* textIndices, CMenuData* const* subMenus, const void* /*unused*/,
                        uint32_t maxLines)
{
    // This call has to come first, since it runs Init on the menu; texts and line limit set before
    // it would be at risk.
    MakeNormalGrpMenuData(menu, count, flags, position, shown, enabled, ids, textIndices, subMenus);
    menu.ppszTexts = texts;
    menu.uiMaxLines = maxLines;
}

// ======== line buttons ========

CSubCmdBaseButton::~CSubCmdBaseButton() { CSubCmdBaseButton::Destroy(); }

// Runs twice for a string button, once from the derived Destroy and again from the base
// destructor, so it must cope with a mask that is already gone.
void CSubCmdBaseButton::Destroy()
{
    if (m_pcMask != nullptr) {
        m_pcMask->Terminate();
        DeleteWidgetObject(m_pcMask, pGetAllocator());
    }
}

// The inner button is enabled and disabled together with its visibility, so a line scrolled out of
// the window does not react to input.
void CSubCmdBaseButton::SetVisible(int32_t visible)
{
    if (m_pcButton != nullptr) {
        m_pcButton->SetVisible(visible);
        m_pcButton->SetEnable(visible);
    }
    CView::SetVisible(visible);
}

// A disabled line stays visible and its inner button stays an enabled view; it merely cannot be
// pushed. The button is redrawn at once because its look depends on that state.
void CSubCmdBaseButton::SetEnable(int32_t enable)
{
    CView::SetEnable(enable);
    if (m_pcButton != nullptr) {
        m_pcButton->SetPushable(enable);
        m_pcButton->DrawView();
    }
}

void CSubCmdBaseButton::SetMaskVisible(int32_t visible)
{
    if (m_pcMask != nullptr) {
        m_pcMask->SetVisible(visible);
    }
}

// The line itself does nothing with these events: they go to the inner button, and 0 is returned
// when that could not be made.
int32_t CSubCmdBaseButton::on_rr_down(EVENT_DATA* event)
{
    return m_pcButton != nullptr ? m_pcButton->on_rr_down(event) : 0;
}

int32_t CSubCmdBaseButton::on_rr_rdown(EVENT_DATA* event)
{
    return m_pcButton != nullptr ? m_pcButton->on_rr_rdown(event) : 0;
}

int32_t CSubCmdBaseButton::on_rr_up(EVENT_DATA* event)
{
    return m_pcButton != nullptr ? m_pcButton->on_rr_up(event) : 0;
}

CSubCmdStrButton::~CSubCmdStrButton() { CSubCmdStrButton::Destroy(); }

void CSubCmdStrButton::Destroy()
{
    CSubCmdBaseButton::Destroy();
    if (m_pcButton != nullptr) {
        // The button is taken out of this view before it is destroyed, so that the view does not
        // keep a pointer to a dead child.
        DelView(m_pcButton);
        m_pcButton->Destroy();
        DeleteWidgetObject(m_pcButton, pGetAllocator());
    }
}

void CSubCmdStrButton::Create(uint32_t id, uint32_t priority, const CREGION& region, const char* text, CField* parent,
                              ovra::IMemoryAllocator* allocator)
{
    // The line's own view gets id 0; the id given by the caller goes to the inner button, whose
    // pushes the window recognises by it.
    CView::Create(0, priority, region, parent, allocator);
    m_pcButton = pNewWidgetObject<CQuorStrButton>(allocator);
    // Without memory the line stays an empty view; the other methods test m_pcButton for that
    // reason.
    if (m_pcButton == nullptr) {
        return;
    }
    // The button fills the line, so its region starts at (0, 0) relative to this view and not at
    // region's own position.
    m_pcButton->Create(id, priority, CREGION(0, 0, region.width, region.height), this, allocator);
    LayoutHelper::SetButtonMultiParts(m_pcButton, static_cast<ESurfaceParts>(sub_command_window_cpp::kLinePart));
    m_pcButton->SetString(text, nullptr, TEXT_LOCATE_CENTER);
    AddView(m_pcButton);
}

// ======== the window ========

CSubCommandWindow::~CSubCommandWindow() { CSubCommandWindow::Close(); }

// Null for an index outside the shown lines. A caller may pass -1 cast to unsigned: it becomes a
// huge index and is refused as well.
CSubCmdStrButton* CSubCommandWindow::pcGetLine(uint32_t shownIndex) const
{
    return m_ppLines != nullptr && shownIndex < m_uiShown ? m_ppLines[shownIndex] : nullptr;
}

// Gives an empty string, not null, when there is no text. The text array is already in shown
// order, so it is indexed directly, while the text function gets the menu's text index followed by
// the shown index.
const char* CSubCommandWindow::strGetCommandStr(uint32_t shownIndex) const
{
    if (shownIndex >= m_uiShown) {
        return "";
    }
    if (m_ppszTexts != nullptr) {
        return m_ppszTexts[shownIndex] != nullptr ? m_ppszTexts[shownIndex] : "";
    }
    if (m_pfnText != nullptr) {
        const char* text = m_pfnText(m_puiTextIndices != nullptr ? m_puiTextIndices[shownIndex] : shownIndex, shownIndex);
        return text != nullptr ? text : "";
    }
    return "";
}

void CSubCommandWindow::Open(const CMenuData& menu, int32_t /*unused*/, uint32_t top, CSubCommandWindow* parent,
                             ovra::IMemoryAllocator* allocator)
{
    using namespace sub_command_window_cpp;
    // Each load is paired with a call with 0: here below when the opening is refused, otherwise in
    // Close.
    LayoutHelper::LoadHanyouBtnParts(1);
    m_pcParent = parent;
    m_pMenu = &menu;
    // A menu needs a text array or a text function, and a window that is open must be closed
    // before it can open again.
    if ((menu.ppszTexts == nullptr && menu.pfnText == nullptr) || m_nOpen != 0) {
        LayoutHelper::LoadHanyouBtnParts(0);
        return;
    }
    m_nOpen = 1;
    m_pAllocator = pWidgetAllocator(allocator);
    // Created at 1 by 1 because the size depends on the texts, which are measured further down;
    // the real area is set once it is known.
    CWindow::Create(kViewId, menu.uiPriority, CREGION(0, 0, 1, 1), nullptr, m_pAllocator);
    // The shown lines.
    uint32_t shown = 0;
    for (uint32_t i = 0; i < menu.uiCount; ++i) {
        shown += menu.pnShown == nullptr || menu.pnShown[i] != 0 ? 1 : 0;
    }
    // These arrays are indexed by shown line, with hidden entries left out. With four entries and
    // pnShown {1, 0, 1, 1}, three lines are made, and without puiIds their ids are 0, 2 and 3.
    m_puiIds = pNewArray<uint32_t>(m_pAllocator, shown);
    m_puiTextIndices = pNewArray<uint32_t>(m_pAllocator, shown);
    m_pnEnabled = pNewArray<int32_t>(m_pAllocator, shown);
    m_ppLines = pNewArray<CSubCmdStrButton*>(m_pAllocator, shown);
    if (menu.ppszTexts != nullptr) {
        m_ppszTexts = pNewArray<const char*>(m_pAllocator, shown);
    }
    // If one array is missing, the window opens without lines: a count of 0 keeps the loops below
    // from touching the null arrays.
    if (shown != 0 && (m_puiIds == nullptr || m_puiTextIndices == nullptr || m_pnEnabled == nullptr ||
                       m_ppLines == nullptr || (menu.ppszTexts != nullptr && m_ppszTexts == nullptr))) {
        shown = 0;
    }
    uint32_t k = 0;
    for (uint32_t i = 0; i < menu.uiCount && k < shown; ++i) {
        if (menu.pnShown != nullptr && menu.pnShown[i] == 0) {
            continue;
        }
        // Without an array of its own, an entry's id and text index are its position in the menu,
        // hidden entries counted, and it is enabled.
        m_puiIds[k] = menu.puiIds != nullptr ? menu.puiIds[i] : i;
        m_puiTextIndices[k] = menu.puiTextIndices != nullptr ? menu.puiTextIndices[i] : i;
        m_pnEnabled[k] = menu.pnEnabled != nullptr && menu.pnEnabled[i] == 0 ? 0 : 1;
        ++k;
    }
    // Must be set before the texts are measured, because strGetCommandStr returns an empty string
    // for an index not below m_uiShown.
    m_uiShown = shown;
    m_nChosen = -1;
    m_nCursor = static_cast<int32_t>(top);
    m_nCancelButton = (menu.dwFlags & CMenuData::kCancelButton) != 0 ? 1 : 0;
    // Both flags are needed: kCancelAnywhere without kCancelButton has no effect.
    m_nCancelAnywhere =
        (menu.dwFlags & (CMenuData::kCancelButton | CMenuData::kCancelAnywhere)) ==
                (CMenuData::kCancelButton | CMenuData::kCancelAnywhere)
            ? 1
            : 0;
    // At most 13 lines fit the window and its focus layouts.
    const int32_t n = static_cast<int32_t>(shown);
    const int32_t maxLines = static_cast<int32_t>(std::min(menu.uiMaxLines, CMenuData::kMaxVisibleLines));
    m_nVisible = std::min(n, maxLines);
    // Keeps the last page full. With 20 lines, 13 of them visible, a top of 10 would run past the
    // end and becomes 7, while a top of 3 stays 3.
    m_nFirst = static_cast<int32_t>(top) + m_nVisible > n ? n - m_nVisible : static_cast<int32_t>(top);
    // A top too large for int32_t turns negative in the cast; it is brought back to 0 here.
    m_nFirst = std::max(m_nFirst, 0);
    // Texts and width.
    m_pfnText = menu.pfnText;
    uint32_t longest = 0;
    for (uint32_t line = 0; line < shown; ++line) {
        if (m_ppszTexts != nullptr) {
            const uint32_t index = m_puiTextIndices[line];
            // A text index beyond the menu's count becomes a null entry, which strGetCommandStr
            // turns into an empty string.
            m_ppszTexts[line] = index < menu.uiCount ? menu.ppszTexts[index] : nullptr;
        }
        longest = std::max(longest, uiStrLen_2(strGetCommandStr(line)));
    }
    // Ten pixels for each unit of the longest text plus 70, but no less than the menu's minimum: a
    // longest of 8 gives 150.
    m_nContentWidth = std::max(menu.nMinWidth, static_cast<int32_t>(10 * longest + 70));
    if (m_nCancelButton != 0) {
        m_nContentWidth = std::max(m_nContentWidth, kMinCancelWidth);
    }
    m_nLeft = 8;
    m_nTop = 16;
    m_nRight = 8;
    m_nBottom = 16;
    const bool scroll = m_nVisible < n;
    // The 16 are the left and right margins of 8 each. A content width of 150 gives 166, or 182
    // with a scroll bar; the bar then starts at 182 - 24 = 158, just where the content ends.
    const int32_t width = m_nContentWidth + 16 + (scroll ? kScrollWidth : 0);
    // The 32 are the top and bottom margins of 16 each; the cancel button takes one line more, on
    // top of the visible ones.
    const int32_t height = m_nVisible * kLineHeight + 32 + (m_nCancelButton != 0 ? kLineHeight : 0);
    // The lines.
    const uint32_t priority = menu.uiPriority;
    for (uint32_t line = 0; line < shown; ++line) {
        CSubCmdStrButton* button = pNewWidgetObject<CSubCmdStrButton>(m_pAllocator);
        m_ppLines[line] = button;
        if (button == nullptr) {
            continue;
        }
        const int32_t y = nLineY(static_cast<int32_t>(line));
        button->Create(line, priority + 1, CREGION(m_nLeft, y, m_nContentWidth, kLineHeight),
                       strGetCommandStr(line), this, m_pAllocator);
        // Lines are made hidden; DispAllCommandButton later shows those in the visible range and
        // places them.
        button->SetVisible(0);
        AddView(button);
        if (static_cast<int32_t>(line) < m_nVisible) {
            m_aLayout[line] = LayoutHelper::SLayout{-8, y - 8, m_nContentWidth + 32, 52};
        }
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t x = nCalcWinPos(menu.nX, width, screen.x, 1);
    const int32_t yPos = nCalcWinPos(menu.nY, height, screen.y, 1);
    if (scroll) {
        m_pcScrollBar = pNewWidgetObject<CVScrollBar>(m_pAllocator);
        if (m_pcScrollBar != nullptr) {
            const int32_t down = m_nCancelButton != 0 ? kLineHeight : 0;
            // The bar runs beside the scrolling lines only, so with a cancel button it starts one
            // line lower and is one line shorter.
            m_pcScrollBar->Create(0, priority, CREGION(width - 24, 16 + down, 16, height - 32 - down), this,
                                  m_pAllocator);
            m_pcScrollBar->SetPos(static_cast<uint32_t>(m_nFirst));
            m_pcScrollBar->SetPage(static_cast<uint32_t>(m_nVisible));
            m_pcScrollBar->SetTotal(shown);
            m_pcScrollBar->SetStep(kLineHeight);
            AddView(m_pcScrollBar);
        }
    }
    if (m_nCancelButton != 0) {
        m_pcCancel = pNewWidgetObject<CSubCmdStrButton>(m_pAllocator);
        if (m_pcCancel != nullptr) {
            // The cancel button sits in the top row and does not scroll. Its id is kCancelId,
            // which EventHandle tests before it takes an id as a line index.
            m_pcCancel->Create(kCancelId, priority + 1, CREGION(m_nLeft, m_nTop, m_nContentWidth, kLineHeight),
                               (menu.dwFlags & CMenuData::kBackText) != 0 ? kBack : kStop, this, m_pAllocator);
            AddView(m_pcCancel);
        }
    }
    // Pad moves: up and down through the lines, round through the cancel button when there is one.
    for (uint32_t line = 0; line < shown; ++line) {
        CView* up = line > 0 ? m_ppLines[line - 1] : (m_pcCancel != nullptr ? m_pcCancel : m_ppLines[shown - 1]);
        CView* down = line + 1 < shown ? m_ppLines[line + 1] : (m_pcCancel != nullptr ? m_pcCancel : m_ppLines[0]);
        if (m_ppLines[line] != nullptr) {
            AddPadInfo(m_ppLines[line], up, down, nullptr, nullptr, 0, 0, 0, 0, 0);
            // A line outside the visible range borrows slot 0 for now; DispAllCommandButton points
            // it at its real slot when it is scrolled in.
            AddFocusList(m_ppLines[line], &m_aLayout[static_cast<int32_t>(line) < m_nVisible ? line : 0]);
        }
    }
    if (m_pcCancel != nullptr) {
        // The cancel button uses the slot after those of the visible lines. With 13 visible lines
        // that is index 13, so m_aLayout needs 14 entries.
        m_aLayout[m_nVisible] = LayoutHelper::SLayout{-8, 8, m_nContentWidth + 32, 52};
        AddPadInfo(m_pcCancel, shown > 0 ? m_ppLines[shown - 1] : nullptr, shown > 0 ? m_ppLines[0] : nullptr,
                   nullptr, nullptr, 0, 0, 0, 0, 0);
        AddFocusList(m_pcCancel, &m_aLayout[m_nVisible]);
    }
    // The frame.
    SetArea(CREGION(x, yPos, width, height));
    // The frame's parts are loaded just for the building of the frame and let go straight after
    // it.
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(715), static_cast<ESurfaceParts>(723), m_pcFrame,
                                   CREGION(0, 0, width, height), 1, m_pAllocator, static_cast<DRAW_TYPE>(2), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 0);
    if (m_pcFrame != nullptr) {
        CreateBaseSprite(CREGION(0, 0, width, height));
        SetBaseSpriteSurface(m_pcFrame);
        SetBaseSpriteSurfaceRegion(CREGION(0, 0, width, height));
    }
    if (menu.ppSubMenus != nullptr) {
        // Works from the window's position and width, so it has to wait until the area is set.
        AdjustSubMenuPos();
    }
    // The modal view and the pan setting found here are remembered so that Close can put them
    // back.
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    SetViewFlag(kModalFlag, true);
    m_nSavedPan = g_WindowSystem.isPanEnable();
    // Panning is of use only when there is something to scroll, so it follows the scroll bar.
    g_WindowSystem.SetPanEnable(m_pcScrollBar != nullptr ? 1 : 0);
    CWindow::Open();
    DispAllCommandButton();
    InitializeFocus(this, nullptr, 0);
    // The cancel button, else the cursor's line, takes the focus.
    CView* first = m_pcCancel != nullptr ? static_cast<CView*>(m_pcCancel)
                                         : pcGetLine(static_cast<uint32_t>(std::min(m_nCursor, n - 1)));
    // With neither cancel button nor lines, the smaller of cursor and n - 1 is -1, which pcGetLine
    // answers with null.
    g_WindowSystem.SetFocusView(first, 0);
    UpdateFocus(1);
}

// Brings the buttons in line with m_nFirst and has to run after each change of it. Lines outside
// the range from m_nFirst up to, but not including, m_nFirst + m_nVisible are hidden; the others
// are stacked from the top, below the cancel button if there is one.
void CSubCommandWindow::DispAllCommandButton()
{
    int32_t y = m_nTop + (m_nCancelButton != 0 ? kLineHeight : 0);
    for (uint32_t line = 0; line < m_uiShown; ++line) {
        CSubCmdStrButton* button = m_ppLines[line];
        if (button == nullptr) {
            continue;
        }
        const int32_t row = static_cast<int32_t>(line);
        if (row < m_nFirst || row >= m_nFirst + m_nVisible) {
            button->SetVisible(0);
            continue;
        }
        button->SetAreaPos(m_nLeft, y);
        button->SetVisible(1);
        button->SetEnable(m_pnEnabled[line]);
        m_aLayout[row - m_nFirst] = LayoutHelper::SLayout{-8, y - 8, m_nContentWidth + 32, 52};
        SetFocusList(button, &m_aLayout[row - m_nFirst]);
        y += kLineHeight;
    }
}

void CSubCommandWindow::DispAllMaskButton(int32_t masked)
{
    for (uint32_t line = 0; line < m_uiShown; ++line) {
        if (m_ppLines[line] != nullptr) {
            m_ppLines[line]->SetMaskVisible(masked);
        }
    }
}

// Turns an absolute point into a shown line: -1 when closed or outside the rows, m_uiShown for the
// cancel button, else the line's index with scrolling counted in.
int32_t CSubCommandWindow::dwCheckCommand(const CNPOINT& point) const
{
    if (m_nOpen == 0 || !isInViewAbs(point)) {
        return -1;
    }
    const CNPOINT at = ptGetAreaPosAbs();
    const int32_t px = point.x - at.x - m_nLeft;
    const int32_t py = point.y - at.y - m_nTop;
    const int32_t rows = m_nVisible + (m_nCancelButton != 0 ? 1 : 0);
    if (px < 0 || py < 0 || px >= m_nContentWidth || py >= rows * kLineHeight) {
        return -1;
    }
    const int32_t r = py / kLineHeight + m_nFirst;
    if (m_nCancelButton == 0) {
        return r;
    }
    return r == m_nFirst ? static_cast<int32_t>(m_uiShown) : r - 1;
}

void CSubCommandWindow::SetScroll(int32_t first)
{
    const int32_t n = static_cast<int32_t>(m_uiShown);
    // Holds first between 0 and the start of the last page: with 20 lines and 13 visible, 9
    // becomes 7 and -1 becomes 0. The key handlers rely on this and pass values outside the range.
    m_nFirst = std::max(std::min(first, n - m_nVisible), 0);
    if (m_pcScrollBar != nullptr) {
        m_pcScrollBar->SetPos(static_cast<uint32_t>(m_nFirst));
        m_pcScrollBar->DrawView();
    }
    DispAllCommandButton();
}

// The opposite way to SetScroll: the bar has already moved and the window follows it. The bar's
// position is not written back.
void CSubCommandWindow::SyncFromScrollBar()
{
    if (m_pcScrollBar == nullptr) {
        return;
    }
    const int32_t position = static_cast<int32_t>(m_pcScrollBar->uiGetPos());
    if (position != m_nFirst) {
        // The cursor moves along with the lines, so it keeps its row on the screen: when the first
        // line goes from 2 to 5, a cursor at 4 goes to 7.
        m_nCursor += position - m_nFirst;
        m_nFirst = position;
        DispAllCommandButton();
    }
}

// Only leaves the value for the input loop to find; the window stays open until its owner closes
// it.
void CSubCommandWindow::Post(uint32_t value) { CInpEvent::s_dwValue = static_cast<int32_t>(value); }

// Turns pushes, right-button releases and pans into a result in CInpEvent or into scrolling.
// Choosing or cancelling does not close the window from here, so the event is not handled inside a
// window being torn down.
void CSubCommandWindow::EventHandle(SEventRecord& record)
{
    if (m_nOpen == 0) {
        return;
    }
    const int32_t n = static_cast<int32_t>(m_uiShown);
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t id = record.uiId;
        if (id == kCancelId) {
            PlaySE(3);
            CInpEvent::s_bCancel = 1;
        } else if (id == SCROLLER_ID_BACK || id == SCROLLER_ID_FORWARD || id == SCROLLER_ID_THUMB_V ||
                   id == SCROLLER_ID_PAGE_UP || id == SCROLLER_ID_PAGE_DOWN) {
            SyncFromScrollBar();
        } else if (static_cast<int32_t>(id) >= 0 && static_cast<int32_t>(id) < n) {
            // The id is the shown index given to the button in Open, not the id the menu's maker
            // chose; that one is looked up in m_puiIds when the choice is posted.
            const int32_t line = static_cast<int32_t>(id);
            m_nCursor = line;
            m_nChosen = line;
            DispAllCommandButton();
            // A push on a disabled line moves the cursor but posts nothing. A line with a sub-menu
            // posts nothing either, as the choice is then made in the sub-menu.
            if (m_pnEnabled[line] != 0) {
                const bool sub = m_pMenu->ppSubMenus != nullptr && m_pMenu->ppSubMenus[line] != nullptr;
                if (!sub) {
                    PlaySE(6);
                    Post(m_puiIds[line]);
                }
            }
        }
    } else if (record.nType == SEventRecord::kTypeRightUp) {
        // With kCancelAnywhere set the place of the release does not matter; with just a cancel
        // button it must lie inside the window.
        if (m_nCancelAnywhere != 0 ||
            (m_nCancelButton != 0 && isInViewAbs(CNPOINT(record.rgRegion.x, record.rgRegion.y)))) {
            PlaySE(3);
            CInpEvent::s_bCancel = 1;
        }
    } else if (record.nType == SEventRecord::kTypePan && m_pcScrollBar != nullptr && m_nInScrollBar == 0) {
        // The flag is up while the bar handles the pan, so a pan that comes back here in the
        // meantime is not handed to the bar again.
        m_nInScrollBar = 1;
        m_pcScrollBar->EventHandle(record);
        m_nInScrollBar = 0;
        SyncFromScrollBar();
    }
}

// Cancels just as the cancel button does, and does nothing in a menu without one.
int32_t CSubCommandWindow::on_rd_up(EVENT_DATA* /*event*/)
{
    if (m_nCancelButton != 0) {
        PlaySE(3);
        CInpEvent::s_bCancel = 1;
    }
    return 0;
}

// Moves the cursor up one line and scrolls to suit before CDialog handles the key, so that the
// line moved to is already visible and enabled by then.
int32_t CSubCommandWindow::on_lu_rdown(EVENT_DATA* event)
{
    const int32_t n = static_cast<int32_t>(m_uiShown);
    if (m_nCursor == 0) {
        // A held key stops at the first line; going round to the end takes a fresh press.
        if (g_WindowSystem.isButtonRepeating(nullptr, sub_command_window_cpp::kPadUp)) {
            return 0;
        }
        // A cursor equal to the number of lines stands for the cancel button.
        m_nCursor = m_nCancelButton != 0 ? n : n - 1;
        SetScroll(n - m_nVisible);
    } else {
        --m_nCursor;
        if (m_nCursor == m_nFirst) {
            SetScroll(m_nFirst - 1);
        } else if (m_nCursor < m_nFirst) {
            SetScroll(m_nCursor);
        }
    }
    return CDialog::on_lu_rdown(event);
}

int32_t CSubCommandWindow::on_ld_rdown(EVENT_DATA* event)
{
    const int32_t n = static_cast<int32_t>(m_uiShown);
    const int32_t last = m_nCancelButton != 0 ? n : n - 1;
    if (m_nCursor >= last) {
        if (g_WindowSystem.isButtonRepeating(nullptr, sub_command_window_cpp::kPadDown)) {
            return 0;
        }
        m_nCursor = 0;
        SetScroll(0);
    } else {
        ++m_nCursor;
        const int32_t lastVisible = m_nFirst + m_nVisible - 1;
        if (m_nCursor == lastVisible && m_nCursor < n - 1) {
            SetScroll(m_nFirst + 1);
        } else if (m_nCursor > lastVisible && m_nCursor < n) {
            SetScroll(m_nCursor - m_nVisible + 1);
        }
    }
    return CDialog::on_ld_rdown(event);
}

// Close also closes the child's own child, so a whole chain of sub-menus goes with one call.
void CSubCommandWindow::CloseChild()
{
    if (m_pcChild != nullptr) {
        m_pcChild->Close();
        DeleteWidgetObject(m_pcChild, m_pAllocator);
    }
}

void CSubCommandWindow::Update(float seconds)
{
    if (m_nOpen == 0) {
        return;
    }
    const int32_t line = dwCheckCommand(g_WindowSystem.ptGetMousePos());
    // While the mouse is over the open sub-menu this window leaves its choice alone; otherwise a
    // line lying under the overlap could close the child.
    if (m_pcChild != nullptr && m_pcChild->isInViewAbs(g_WindowSystem.ptGetMousePos())) {
        return;
    }
    // Leaving the lines does not close the sub-menu, so the mouse may cross a border on its way to
    // it.
    if (line == -1) {
        CMoveWindow::Update(seconds);
        return;
    }
    // The menu under the mouse shows its lines unmasked, while its parent and its child are
    // masked.
    if (m_pcParent != nullptr) {
        m_pcParent->DispAllMaskButton(1);
    }
    DispAllMaskButton(0);
    // Acts only when the mouse reaches another line. The old child is closed before a new one is
    // made, so a window has at most one sub-menu open.
    if (line != m_nChosen) {
        CloseChild();
        m_nChosen = -1;
        // Over the cancel button the line equals m_uiShown, which must not index the sub-menus;
        // the choice then stays at -1.
        if (line < static_cast<int32_t>(m_uiShown)) {
            m_nChosen = line;
            CMenuData* const* subs = m_pMenu->ppSubMenus;
            if (subs != nullptr && subs[line] != nullptr) {
                m_pcChild = pNewWidgetObject<CSubCommandWindow>(m_pAllocator);
                if (m_pcChild != nullptr) {
                    m_pcChild->Open(*subs[line], 1, 0, this, m_pAllocator);
                    // Has to follow Open, as the child's width and final position are not known
                    // before it.
                    AdjustSubMenuWindowPos();
                }
            }
        }
    }
    if (m_pcChild != nullptr) {
        m_pcChild->DispAllMaskButton(1);
    }
    CView::Update(seconds);
}

// Writes priority and position into the sub-menus' own data, where the child's Open reads them. A
// sub-menu overlaps the right edge of this window by 6 pixels.
void CSubCommandWindow::AdjustSubMenuPos()
{
    CMenuData* const* subs = m_pMenu->ppSubMenus;
    const CNPOINT at = ptGetAreaPosAbs();
    for (uint32_t line = 0; line < m_uiShown; ++line) {
        if (subs[line] == nullptr) {
            continue;
        }
        subs[line]->uiPriority = m_pMenu->uiPriority + 10;
        subs[line]->nX = at.x + rcGetArea().width - 6;
        subs[line]->nY = at.y + static_cast<int32_t>(line) * kLineHeight + (m_nCancelButton != 0 ? kLineHeight : 0);
    }
}

void CSubCommandWindow::AdjustSubMenuWindowPos()
{
    if (m_pcChild == nullptr) {
        return;
    }
    const int32_t right = ptGetAreaPosAbs().x + rcGetArea().width - 6;
    const CNPOINT child = m_pcChild->ptGetAreaPosAbs();
    // A child that ended up further left than wanted would cover this window, so it goes to the
    // other side. With this window at 500 and both 166 wide, the wanted x is 660; a child found at
    // 634 moves to 500 - 166 + 6 = 340.
    if (child.x < right) {
        m_pcChild->SetAreaPos(ptGetAreaPosAbs().x - m_pcChild->rcGetArea().width + 6, child.y);
    }
}

void CSubCommandWindow::Close()
{
    using namespace sub_command_window_cpp;
    // Makes a second call do nothing; the destructor calls Close again after an explicit one.
    if (m_nOpen == 0) {
        return;
    }
    g_WindowSystem.SetModalView(m_pcPrevModal);
    m_pcPrevModal = nullptr;
    g_WindowSystem.SetPanEnable(m_nSavedPan);
    CWindow::Close();
    // Only the array of pointers is freed; the strings belong to the menu's maker.
    FreeArray(m_pAllocator, m_ppszTexts);
    if (m_pcScrollBar != nullptr) {
        DelView(m_pcScrollBar);
        DeleteWidgetObject(m_pcScrollBar, m_pAllocator);
    }
    if (m_pcCancel != nullptr) {
        DelView(m_pcCancel);
        DeleteWidgetObject(m_pcCancel, m_pAllocator);
    }
    // The base sprite shows the frame, so it goes before the frame is cleared.
    DestroyBaseSprite();
    if (m_pcFrame != nullptr) {
        m_pcFrame->Clear();
        m_pcFrame = nullptr;
    }
    // The line buttons are deleted while m_ppLines and m_uiShown are still valid; freeing the
    // array first would lose the pointers to them.
    for (uint32_t line = 0; line < m_uiShown && m_ppLines != nullptr; ++line) {
        if (m_ppLines[line] != nullptr) {
            DelView(m_ppLines[line]);
            DeleteWidgetObject(m_ppLines[line], m_pAllocator);
        }
    }
    FreeArray(m_pAllocator, m_ppLines);
    FreeArray(m_pAllocator, m_pnEnabled);
    FreeArray(m_pAllocator, m_puiIds);
    FreeArray(m_pAllocator, m_puiTextIndices);
    CloseChild();
    AllDeleteFocusList();
    AllDeletePadNode();
    m_uiShown = 0;
    m_nOpen = 0;
    LayoutHelper::LoadHanyouBtnParts(0);
    ReleaseFocus();
}

int32_t dwInpMenu(const CMenuData& menu, uint32_t top, CNPOINT* position, ovra::IMemoryAllocator* allocator)
{
    // The same test as in Open: without texts the window would not open, and the wait below would
    // have nothing to end it.
    if (menu.ppszTexts == nullptr && menu.pfnText == nullptr) {
        return -1;
    }
    CSubCommandWindow window;
    window.Open(menu, 1, top, nullptr, allocator);
    // The press that opened the menu cannot choose in it: frames run until it is released.
    while (g_WindowSystem.isMouseDown() || g_WindowSystem.isKeyDown() != 0) {
        if (CInpEvent::nRunFrame() != 0) {
            break;
        }
    }
    // Waits for what the window leaves in CInpEvent, a posted id or the cancel flag, and passes
    // its result on to the caller.
    const int32_t result = g_InpEvent.dwInpEvent(1);
    // Read before Close and after the wait, so the caller gets the place where the window last
    // stood, not the one it opened at.
    if (position != nullptr) {
        *position = window.ptGetAreaPosAbs();
    }
    window.Close();
    return result;
}
