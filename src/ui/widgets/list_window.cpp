// The list window, its list area and selection area: creation over a borrowed main surface, the
// cursor frames, the line and column boxes, hit tests, scrolling to a line, pointer tracking, the
// scroll bar's, wheel's and pan's events, clicks and the right-click cancel.
#include "ui/widgets/list_window.h"

#include <algorithm>

#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_base.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/list_util.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/widget_alloc.h"

namespace list_window_cpp {

constexpr int32_t kAreaGroups[] = {27, 28, 29, 30};
// The first part of each cursor kind's nine-part frame.
constexpr int32_t kaCursorFirstPart[] = {396, 414, 405};
// The column box's frame.
constexpr int32_t kColumnBoxGroup = 236;
constexpr int32_t kColumnBoxFirst = 778;
constexpr int32_t kColumnBoxLast = 786;
// The region heights of the two column regions grow by this.
constexpr int32_t kColumnRegionExtra = 64;

// Loads the four part groups in table order and unloads them in reverse. CListArea pairs the two
// calls through m_nGroupsLoaded, so a second Destroy does not unload groups it no longer holds.
void LoadAreaGroups(int32_t load)
{
    if (load != 0) {
        for (int32_t group : kAreaGroups) {
            LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
        }
    } else {
        for (int32_t i = 3; i >= 0; --i) {
            LayoutHelper::LoadParts(static_cast<EG1T>(kAreaGroups[i]), 0);
        }
    }
}

// A view's own surface shown whole by its base sprite; null when it cannot be made.
CQuorSurface* pBaseSurface(CView& view, int32_t width, int32_t height, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* surface = pMakeListSurface(width, height, allocator, 0);
    // The base sprite is made only once there is a surface to show, so a view whose surface failed
    // gets no sprite from here and its Create reports false.
    if (surface != nullptr) {
        view.CreateBaseSprite(CREGION(0, 0, width, height));
        view.SetBaseSpriteSurface(surface);
        view.SetBaseSpriteSurfaceRegion(rcListSurface(surface));
    }
    return surface;
}

// An area of the line height constructed in a block of allocator (tag 40); null without memory.
template <class T>
T* pNewArea(ovra::IMemoryAllocator* allocator, uint32_t lineHeight)
{
    void* block = allocator != nullptr ? allocator->Alloc(sizeof(T), ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    // The area is built in place in the allocator's block, so it must be released through
    // DeleteWidgetObject with the same allocator, as CListWindow::Destroy does, and not with a
    // plain delete.
    return block != nullptr ? new (block) T(lineHeight) : nullptr;
}

}  // namespace list_window_cpp

void DrawCursorSurface(CQuorSurface* surface, ELISTCUR kind, const CREGION& region, ovra::IMemoryAllocator* allocator)
{
    // LISTCUR_NONE and above have no entry in the three-entry part table, so the range check has
    // to come before the lookup.
    if (surface == nullptr || kind < LISTCUR_NORMAL || kind >= LISTCUR_NONE) {
        return;
    }
    // The table is indexed by cursor kind, which is why its numbers do not ascend. Each frame is
    // nine consecutive parts: LISTCUR_PUSH starts at 414 and ends at 414 + 8 = 422. Only the
    // region's size is used; the frame is drawn from the surface's origin.
    const int32_t first = list_window_cpp::kaCursorFirstPart[kind];
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(first + 8), surface,
                                   CREGION(0, 0, region.width, region.height), 1, allocator,
                                   static_cast<DRAW_TYPE>(0), 0);
}

// ======== list area ========

CListArea::~CListArea() { CListArea::Destroy(); }

// Builds the line surface, one ready-drawn frame surface per cursor kind, the sprite that shows
// one of them, and the line and column boxes that place the frames. Only a missing line surface
// makes it return false; a cursor sprite or box that could not be made stays null, and the methods
// using it check for that.
bool CListArea::Create(uint32_t priority, const CREGION& area, CREGION nameRegion, CREGION itemRegion,
                       CWindow* parent, ovra::IMemoryAllocator* allocator)
{
    using namespace list_window_cpp;
    m_pcAllocator = pWidgetAllocator(allocator);
    m_rgArea = area;
    // The groups must be loaded before DrawCursorSurface below builds the frames from their parts.
    // The flag records the load for Destroy.
    LoadAreaGroups(1);
    m_nGroupsLoaded = 1;
    // Three widths are in play: the view is kCursorMargin narrower than the area, the line surface
    // is exactly as wide, and the cursor frame is kCursorMargin wider because it overhangs the
    // lines.
    CView::Create(kViewId, priority + 1, CREGION(area.x, area.y, area.width - kCursorMargin, area.height), parent,
                  m_pcAllocator);
    m_pcSurface = pBaseSurface(*this, area.width, area.height, m_pcAllocator);
    m_rgName = CREGION(0, 0, nameRegion.width, nameRegion.height + kColumnRegionExtra);
    m_rgItem = CREGION(0, 0, itemRegion.width, itemRegion.height + kColumnRegionExtra);
    const CREGION cursor(0, 0, area.width + kCursorMargin, static_cast<int32_t>(m_uiLineHeight) + 11);
    // All three kinds are drawn once here, so that ChangeBox only has to swap the sprite's surface
    // when the button goes down or up.
    for (int32_t kind = LISTCUR_NORMAL; kind < LISTCUR_NONE; ++kind) {
        m_apCursor[kind] = pMakeListSurface(cursor.width, cursor.height, m_pcAllocator, 0);
        DrawCursorSurface(m_apCursor[kind], static_cast<ELISTCUR>(kind), cursor, m_pcAllocator);
    }
    m_pcCursorSprite = pNewWidgetObject<CQuorSprite>(m_pcAllocator);
    if (m_pcCursorSprite != nullptr) {
        if (m_apCursor[LISTCUR_NORMAL] != nullptr) {
            m_pcCursorSprite->bCreate(m_apCursor[LISTCUR_NORMAL], priority + 2, this, static_cast<DRAW_TYPE>(2));
        }
        m_pcCursorSprite->SetArea(cursor);
        m_pcCursorSprite->SetSrcRegion(cursor);
        // The sprite starts hidden, which makes the first ShowLineBox place it with SetFocus
        // instead of updating it from an earlier position.
        m_pcCursorSprite->SetVisible(0);
        m_pcCursorSprite->bAddToManager();
        m_eBoxKind = LISTCUR_NORMAL;
    }
    m_pcLineBox = pNewWidgetObject<CListLineBox>(m_pcAllocator);
    if (m_pcLineBox != nullptr) {
        m_pcLineBox->Attach(m_pcCursorSprite);
        m_pcLineBox->SetAnimationFlag(1);
    }
    m_pcColumnBox = pNewWidgetObject<CFocusCallback>(m_pcAllocator);
    if (m_pcColumnBox != nullptr) {
        m_pcColumnBox->InitializeFocus(this, CNPOINT(0, 0), CNPOINT(area.width, area.height), priority + 1,
                                       m_pcAllocator, static_cast<EG1T>(kColumnBoxGroup),
                                       static_cast<ESurfaceParts>(kColumnBoxFirst),
                                       static_cast<ESurfaceParts>(kColumnBoxLast));
    }
    // Both boxes are registered with the callback manager, so Destroy has to remove them there
    // before it deletes them.
    if (CCallbackManager* callbacks = GetCallbackManager()) {
        if (m_pcLineBox != nullptr) {
            callbacks->AddCallback(m_pcLineBox);
        }
        if (m_pcColumnBox != nullptr) {
            callbacks->AddCallback(m_pcColumnBox);
        }
    }
    // Counts whole lines only: a surface 300 pixels high with lines of 32 gives 9, and the 12
    // pixels left over show part of a tenth line that is not counted. The line height must not be
    // 0.
    m_uiVisible = m_pcSurface != nullptr ? static_cast<uint32_t>(m_pcSurface->nGetHeight()) / m_uiLineHeight : 0;
    return m_pcSurface != nullptr;
}

// Also runs from the destructor, so each release is guarded by a pointer or flag check. Users go
// before what they use: the boxes leave the callback manager before they are deleted, the line box
// goes before the sprite attached to it, and the sprite before the frame surfaces it shows.
void CListArea::Destroy()
{
    CCallbackManager* callbacks = GetCallbackManager();
    if (m_pcColumnBox != nullptr) {
        m_pcColumnBox->ReleaseFocus();
        if (callbacks != nullptr) {
            callbacks->DeleteCallback(m_pcColumnBox);
        }
        DeleteWidgetObject(m_pcColumnBox, m_pcAllocator);
    }
    if (m_pcLineBox != nullptr) {
        if (callbacks != nullptr) {
            callbacks->DeleteCallback(m_pcLineBox);
        }
        DeleteWidgetObject(m_pcLineBox, m_pcAllocator);
    }
    if (m_pcSurface != nullptr) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
    if (m_pcCursorSprite != nullptr) {
        m_pcCursorSprite->Terminate();
        DeleteWidgetObject(m_pcCursorSprite, m_pcAllocator);
    }
    for (CQuorSurface*& surface : m_apCursor) {
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    }
    DestroyBaseSprite();
    if (m_nGroupsLoaded != 0) {
        list_window_cpp::LoadAreaGroups(0);
        m_nGroupsLoaded = 0;
    }
    m_nBoxRow = -1;
    m_nBoxShown = 0;
}

// Swaps the frame's picture without moving it. The call is ignored while the box is not allowed,
// for the kind already shown and for LISTCUR_NONE, which has no surface in m_apCursor.
void CListArea::ChangeBox(ELISTCUR kind)
{
    if (m_pcCursorSprite == nullptr || m_nBoxAllowed == 0 || kind == m_eBoxKind || kind < LISTCUR_NORMAL ||
        kind >= LISTCUR_NONE) {
        return;
    }
    m_pcCursorSprite->SetSurface(m_apCursor[kind]);
    m_eBoxKind = kind;
}

// row counts from the top of the area, not from the start of the list, and pixelOffset is how far
// the lines are scrolled within a row.
void CListArea::ShowLineBox(uint32_t row, int32_t pixelOffset)
{
    if (m_pcCursorSprite == nullptr || m_nBoxAllowed == 0 || m_pcLineBox == nullptr) {
        return;
    }
    // The frame surrounds its row: it starts 33 pixels to the left and 6 above. With lines of 30,
    // row 3 and an offset of 10, the top is 90 - 6 - 10 = 74. uiGetFocusLine adds the same 33 and
    // 6 back, so the numbers must change together.
    LayoutHelper::SLayout layout{-33, static_cast<int32_t>(row * m_uiLineHeight) - 6 - pixelOffset,
                                 m_rgArea.width + kCursorMargin, static_cast<int32_t>(m_uiLineHeight) + 12};
    if (m_pcCursorSprite->isVisible()) {
        m_pcLineBox->UpdateFocus(&layout, 1);
    } else {
        m_pcLineBox->SetFocus(&layout, CFocusCallbackBase::FOCUS_REST);
    }
    m_nBoxShown = 1;
    m_nBoxRow = static_cast<int32_t>(row);
}

void CListArea::HideLineBox()
{
    if (m_pcCursorSprite != nullptr) {
        m_pcCursorSprite->SetVisible(0);
    }
    m_nBoxRow = -1;
    m_nBoxShown = 0;
}

// Turns an absolute point into a row of the area, or UINT32_MAX when it lies outside. slack shifts
// the point vertically before the division and also widens the accepted range above the top edge:
// with a slack of 10, a point 10 pixels above the area still gives row 0.
uint32_t CListArea::uiLineIndex(const CNPOINT& point, int32_t slack) const
{
    const CNPOINT at = ptGetAreaPosAbs();
    const int32_t dx = point.x - at.x;
    const int32_t dy = point.y - at.y;
    const int32_t room = slack < 0 ? -slack : slack;
    if (dx < 0 || dy < -room || dx >= m_rgArea.width - kCursorMargin || dy >= m_rgArea.height || m_uiLineHeight == 0) {
        return UINT32_MAX;
    }
    const uint32_t line = static_cast<uint32_t>(dy + slack) / m_uiLineHeight;
    // A row equal to m_uiVisible is accepted on purpose of the range check: it is the partly shown
    // line under the last whole one. With a negative slack the sum can wrap to a huge number,
    // which this test also rejects.
    return line > m_uiVisible ? UINT32_MAX : line;
}

// Reads the row back from where the cursor sprite stands. Callers pass the pixel scroll as
// direction: with lines of 30, row 3 scrolled by 10 has its frame's inner top at 80, which divides
// to row 2, and the positive direction adds the missing 1. UINT32_MAX is returned before the
// adjustment, so it cannot wrap.
uint32_t CListArea::uiGetFocusLine(int32_t direction) const
{
    if (m_pcCursorSprite == nullptr || m_nBoxAllowed == 0) {
        return UINT32_MAX;
    }
    const CNPOINT at = m_pcCursorSprite->ptGetAreaPosAbs();
    const uint32_t line = uiLineIndex(CNPOINT(at.x + 33, at.y + 6), 0);
    if (line == UINT32_MAX) {
        return line;
    }
    return direction > 0 ? line + 1 : (direction < 0 ? line - 1 : line);
}

void CListArea::ShowTateLineBox(LayoutHelper::SLayout& layout)
{
    if (m_pcColumnBox == nullptr) {
        return;
    }
    // As with the line box, a frame already on screen is updated, while a hidden one is placed
    // afresh at rest.
    if (m_pcColumnBox->pcGetSprite() != nullptr && m_pcColumnBox->pcGetSprite()->isVisible()) {
        m_pcColumnBox->UpdateFocus(&layout, 0);
    } else {
        m_pcColumnBox->SetFocus(&layout, CFocusCallbackBase::FOCUS_REST);
    }
}

void CListArea::HideTateLineBox()
{
    if (m_pcColumnBox != nullptr) {
        m_pcColumnBox->SetVisibleFocus(0);
    }
}

void CListArea::OnMouseMove(EVENT_DATA* event)
{
    if (CView* parent = pcGetParentView()) {
        parent->OnMouseMove(event);
    }
}

// Presses and releases go to the parent window first and then through the view's own handling;
// moves go to the parent alone.
void CListArea::OnMouseLeftDown(EVENT_DATA* event)
{
    if (CView* parent = pcGetParentView()) {
        parent->OnMouseLeftDown(event);
    }
    CView::OnMouseLeftDown(event);
}

void CListArea::OnMouseLeftUp(EVENT_DATA* event)
{
    if (CView* parent = pcGetParentView()) {
        parent->OnMouseLeftUp(event);
    }
    CView::OnMouseLeftUp(event);
}

// ======== selection area ========

CSelArea::~CSelArea() { CSelArea::Destroy(); }

bool CSelArea::Create(uint32_t priority, const CREGION& region, CWindow* parent, ovra::IMemoryAllocator* allocator)
{
    ovra::IMemoryAllocator* memory = pWidgetAllocator(allocator);
    // The selection area takes the list area's view id, so CListWindow::bLeftMouseHandle, which
    // tests that id, accepts events carrying it from either area. Unlike the list area, this view
    // keeps the full region width.
    CView::Create(CListArea::kViewId, priority, region, parent, memory);
    m_pcSurface = list_window_cpp::pBaseSurface(*this, region.width, region.height, memory);
    m_uiVisible = m_pcSurface != nullptr ? static_cast<uint32_t>(m_pcSurface->nGetHeight()) / m_uiLineHeight : 0;
    return m_pcSurface != nullptr;
}

void CSelArea::Destroy()
{
    if (m_pcSurface != nullptr) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
    DestroyBaseSprite();
}

// ======== list window ========

CListWindow::CListWindow() = default;

CListWindow::~CListWindow() { CListWindow::Destroy(); }

// Sets up the window in dependency order: the main surface first, then the two areas, then the
// scroll bar, whose page is the list area's visible line count. It returns false only when neither
// a shared nor an own main surface could be had.
bool CListWindow::Create(uint32_t priority, const CREGION& region, CREGION listRegion, CREGION nameRegion,
                         CREGION itemRegion, uint32_t lineCount, ovra::IMemoryAllocator* allocator,
                         uint32_t lineHeight, CWindow* parent)
{
    m_pcAllocator = pWidgetAllocator(allocator);
    m_uiLineCount = lineCount;
    m_nDrawnScroll = 0;
    CREGION window = region;
    const int32_t screenHeight = g_WindowSystem.ptGetScreenSize().y;
    // In this mode the window is stretched down to the bottom of the screen: at y 200 with height
    // 300 on a screen 720 high, the height becomes 520. A window already reaching the bottom is
    // left as it is.
    if (CListManager::IsListCtrlNotDrawBG() != 0 && window.y + window.height < screenHeight) {
        window.height = screenHeight - window.y;
    }
    CWindow::Create(kViewId, priority, window, parent, m_pcAllocator);
    SetViewFlag(kFlagKeepFocus, true);
    m_pcMainSurface = g_QuorDialogManager.pcGetMainSurface(m_nMainSurfaceIndex, 1);
    if (m_pcMainSurface == nullptr) {
        // Every shared surface is lent out (or the pool has none): the window draws on its own.
        g_QuorDialogManager.TurnMainSurface(m_nMainSurfaceIndex);
        m_pcOwnSurface = pMakeListSurface(window.width, window.height, m_pcAllocator, 0);
        m_pcMainSurface = m_pcOwnSurface;
    }
    if (m_pcMainSurface == nullptr) {
        return false;
    }
    // A shared surface may still hold what its last user drew, so it is cleared before the base
    // sprite shows it.
    m_pcMainSurface->DrawFillClear(0);
    SetBaseSpriteSurface(m_pcMainSurface);
    SetBaseSpriteSurfaceRegion(rcListSurface(m_pcMainSurface));

    // The lines give up kScrollColumn pixels on the right, and the scroll bar is placed in exactly
    // that strip.
    const CREGION lines(listRegion.x, listRegion.y, listRegion.width - kScrollColumn, listRegion.height);
    m_pcSelArea = list_window_cpp::pNewArea<CSelArea>(m_pcAllocator, lineHeight);
    if (m_pcSelArea != nullptr) {
        m_pcSelArea->Create(priority + 1, lines, this, m_pcAllocator);
        AddView(m_pcSelArea);
    }
    m_pcListArea = list_window_cpp::pNewArea<CListArea>(m_pcAllocator, lineHeight);
    if (m_pcListArea != nullptr) {
        m_pcListArea->Create(priority + 1, lines, nameRegion, itemRegion, this, m_pcAllocator);
        AddView(m_pcListArea);
    }
    const uint32_t visible = m_pcListArea != nullptr ? m_pcListArea->uiGetVisibleLines() : 0;
    m_pcScrollBar = pNewWidgetObject<CVScrollBar>(m_pcAllocator);
    if (m_pcScrollBar != nullptr) {
        m_pcScrollBar->Create(1, priority + 2,
                              CREGION(listRegion.x + listRegion.width - kScrollColumn, listRegion.y, 16,
                                      listRegion.height - 6),
                              this, m_pcAllocator);
        m_pcScrollBar->SetPos(0);
        m_pcScrollBar->SetPage(visible);
        m_pcScrollBar->SetMin(0);
        m_pcScrollBar->SetTotal(lineCount);
        // The step is the line height in pixels, raised to at least 1 so that the bar never gets a
        // step of 0.
        m_pcScrollBar->SetStep(static_cast<int32_t>(std::max(lineHeight, 1u)));
        AddView(m_pcScrollBar);
        // When all the lines fit there is nothing to scroll. The bar still exists and keeps its
        // page and position, which SetCursor and the event handlers read.
        if (visible >= lineCount) {
            m_pcScrollBar->SetActive(0);
            m_pcScrollBar->SetVisible(0);
        }
    }
    m_uiCursorLine = 0;
    m_uiColumnCursor = 0;
    return true;
}

// A shared surface is handed back by its index and not cleared here; only the window's own surface
// is cleared. The main pointer may refer to either, so it is dropped in both cases.
void CListWindow::ReleaseMainSurface()
{
    if (m_nMainSurfaceIndex >= 0) {
        g_QuorDialogManager.TurnMainSurface(m_nMainSurfaceIndex);
    }
    if (m_pcOwnSurface != nullptr) {
        m_pcOwnSurface->Clear();
        m_pcOwnSurface = nullptr;
    }
    m_pcMainSurface = nullptr;
}

void CListWindow::Destroy()
{
    Close();
    // The base sprite lets go of the surface before it is handed back, or it would go on showing a
    // surface the window no longer holds.
    if (m_pcMainSurface != nullptr) {
        SetBaseSpriteSurface(nullptr);
    }
    ReleaseMainSurface();
    if (m_pcListArea != nullptr) {
        DelView(m_pcListArea);
        m_pcListArea->Destroy();
        DeleteWidgetObject(m_pcListArea, m_pcAllocator);
    }
    if (m_pcSelArea != nullptr) {
        DelView(m_pcSelArea);
        m_pcSelArea->Destroy();
        DeleteWidgetObject(m_pcSelArea, m_pcAllocator);
    }
    if (m_pcScrollBar != nullptr) {
        DelView(m_pcScrollBar);
        DeleteWidgetObject(m_pcScrollBar, m_pcAllocator);
    }
}

// Takes a new line count and top line. The bar is switched on first and hidden again at the end if
// the lines fit, so a list that grows past the page gets its bar back: with 10 visible lines, 10
// lines hide it and 11 keep it.
void CListWindow::ChangeParam(uint32_t lineCount, uint32_t top)
{
    m_uiLineCount = lineCount;
    m_uiTopLine = top;
    if (m_pcScrollBar == nullptr) {
        return;
    }
    m_pcScrollBar->SetActive(1);
    m_pcScrollBar->SetVisible(1);
    m_pcScrollBar->SetTotal(lineCount);
    m_pcScrollBar->SetPos(top);
    m_pcScrollBar->DrawView();
    if (m_pcListArea != nullptr && m_pcListArea->uiGetVisibleLines() >= lineCount) {
        m_pcScrollBar->SetActive(0);
        m_pcScrollBar->SetVisible(0);
    }
}

// Moves the cursor to a line of the list, scrolling no further than needed to show it. Only the
// top line is clamped, so the caller must pass a line that exists. Nothing happens while the
// window is disabled or the page is 0.
void CListWindow::SetCursor(uint32_t line)
{
    if (m_pcScrollBar == nullptr || m_pcListArea == nullptr || !isEnable() || m_pcScrollBar->uiGetPage() == 0) {
        return;
    }
    const uint32_t top = m_pcScrollBar->uiGetPos();
    const uint32_t page = m_pcScrollBar->uiGetPage();
    const int64_t minimum = m_pcScrollBar->uiGetMin();
    const int64_t total = m_pcScrollBar->uiGetTotal();
    int64_t next = line < top ? line : (top + page <= line ? int64_t{line} - page + 1 : top);
    // The upper limit is applied before the lower one: 4 lines on a page of 10 give a limit of -6,
    // which the minimum then lifts again. This needs signed arithmetic, hence the 64-bit values.
    next = std::min<int64_t>(next, total - page);
    next = std::max<int64_t>(next, minimum);
    const auto newTop = static_cast<uint32_t>(next);
    if (newTop != top) {
        // The drawn cursor row counts from the top line, so it shifts against the scroll: when the
        // top goes from 5 to 6, a cursor drawn in row 9 is now in row 8.
        m_nDrawnCursorRow += static_cast<int32_t>(top) - static_cast<int32_t>(newTop);
        m_pcScrollBar->SetPos(newTop);
    }
    const int32_t row = static_cast<int32_t>(line) - static_cast<int32_t>(newTop);
    m_uiCursorLine = line;
    if (m_nPanning == 0) {
        m_pcListArea->ShowLineBox(static_cast<uint32_t>(row), m_pcScrollBar->nGetPixelOffset());
    }
    m_uiTopLine = newTop;
    // A row change already pending is kept and not overwritten by this one.
    if (m_nRowChanged == 0 && m_nDrawnCursorRow != row) {
        m_nNewCursorRow = row;
        m_nRowChanged = 1;
    }
    m_pcScrollBar->DrawView();
    DrawList(0);
}

void CListWindow::HideCursor()
{
    if (m_pcListArea != nullptr) {
        m_pcListArea->HideLineBox();
    }
}

int32_t CListWindow::nGetScroll() const { return m_pcScrollBar != nullptr ? m_pcScrollBar->nGetPixelOffset() : 0; }

// Gives the cursor's row below the top line, not its line in the list. It is UINT32_MAX when the
// cursor has been scrolled off above, but a cursor below the last visible row still gives a row
// number, so callers check the upper limit themselves.
uint32_t CListWindow::uiGetCursorLine() const
{
    if (m_pcScrollBar == nullptr) {
        return m_uiCursorLine;
    }
    const uint32_t top = m_pcScrollBar->uiGetPos();
    return m_uiCursorLine < top ? UINT32_MAX : m_uiCursorLine - top;
}

void CListWindow::UpdateMouseDown(int32_t state, int32_t redraw)
{
    // OnMouseMove calls this on each move outside a drag; without the early return each of those
    // moves would redraw the list.
    if (static_cast<uint32_t>(state) == m_uiPressed) {
        return;
    }
    m_uiPressed = static_cast<uint32_t>(state);
    if (m_pcListArea != nullptr) {
        m_pcListArea->ChangeBox(state != 0 ? LISTCUR_PUSH : LISTCUR_NORMAL);
    }
    if (redraw != 0) {
        // The cursor line's colours follow the press: its row is drawn again.
        if (m_nRowChanged == 0) {
            m_nNewCursorRow = m_nDrawnCursorRow;
            m_nRowChanged = 1;
        }
        DrawList(0);
    }
}

void CListWindow::SetVisible(int32_t visible)
{
    if (m_pcListArea != nullptr) {
        m_pcListArea->SetVisible(visible);
    }
    if (m_pcSelArea != nullptr) {
        m_pcSelArea->SetVisible(visible);
    }
    CMoveWindow::SetVisible(visible);
    if (m_pcScrollBar != nullptr) {
        // A bar that is not active (the lines fit) stays hidden.
        m_pcScrollBar->SetVisible(visible != 0 && m_pcScrollBar->isActive() ? 1 : 0);
    }
}

// Brings the cursor box, the image list's focus and the drawn cursor row into line with
// m_uiCursorLine. The list is redrawn only when the row differs from the one last drawn, so
// repeated calls with an unmoved cursor cost little.
void CListWindow::TimerEventHandle(int32_t noDrag)
{
    if (!isEnable() || m_pcListArea == nullptr) {
        return;
    }
    const uint32_t row = uiGetCursorLine();
    if (row == UINT32_MAX) {
        m_pcListArea->HideLineBox();
        // The drawn row is taken away once; after that it is -1 and further calls only hide the
        // box.
        if (m_nDrawnCursorRow != -1) {
            m_nNewCursorRow = -1;
            m_nRowChanged = 1;
            DrawList(0);
        }
        return;
    }
    // A row must be both wholly visible and within the list. With 9 visible rows, row 9, the
    // partly shown one, hides the box.
    const uint32_t limit = std::min(m_pcListArea->uiGetVisibleLines(), m_uiLineCount);
    if (row < limit) {
        if (m_nPanning == 0) {
            m_pcListArea->ShowLineBox(row, nGetScroll());
        }
        if (m_pcImageList != nullptr) {
            // The image list counts from the start of the list, so the scroll position is added to
            // the row.
            m_pcImageList->SetFocus(row + (m_pcScrollBar != nullptr ? m_pcScrollBar->uiGetPos() : 0), 1);
            if (m_nDrawnCursorRow == static_cast<int32_t>(row)) {
                return;
            }
        }
    } else {
        m_pcListArea->HideLineBox();
    }
    if (m_nDrawnCursorRow == static_cast<int32_t>(row)) {
        return;
    }
    m_nNewCursorRow = static_cast<int32_t>(row);
    m_nRowChanged = 1;
    if (noDrag == 0 && m_nDragMode != 0) {
        UpdateDrag();
    }
    DrawList(0);
}

void CListWindow::OnMouseMove(EVENT_DATA* event)
{
    // Moves count only between the focus and kill-focus events, which set and clear this flag in
    // EventHandle.
    if (s_nMouseOverList == 0 || event == nullptr) {
        return;
    }
    // The pointer's line becomes the cursor line, so that tracking and clicks follow it.
    if (m_pcListArea != nullptr) {
        const uint32_t row = m_pcListArea->uiLineIndex(event->ptPos, 0);
        const uint32_t top = m_pcScrollBar != nullptr ? m_pcScrollBar->uiGetPos() : 0;
        // Blank rows below the last line do not take the cursor; it stays on the line it had.
        if (row != UINT32_MAX && row + top < m_uiLineCount) {
            m_uiCursorLine = row + top;
        }
    }
    if (m_nDragMode == 0) {
        UpdateMouseDown(0, 1);
        TimerEventHandle(m_nIgnoreNextPush);
    } else {
        TimerEventHandle(event->dwParam == 1 ? 1 : m_nIgnoreNextPush);
    }
}

// Gathers what an event changes, namely the top line, the pixel scroll and the cursor row, and
// draws the list once at the end if any of them differs from what was last drawn.
void CListWindow::EventHandle(SEventRecord& record)
{
    const CNPOINT point(record.rgRegion.x, record.rgRegion.y);
    if (m_pcImageList != nullptr) {
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        // A point on the screen and inside the image list's view is left to the image list.
        if (point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y &&
            m_pcImageList->isInViewAbs(point)) {
            return;
        }
    }
    uint32_t newTop = m_uiTopLine;
    switch (record.nType) {
    case SEventRecord::kTypePush:
        switch (record.uiId) {
        case SCROLLER_ID_BACK:
        case SCROLLER_ID_FORWARD:
        case SCROLLER_ID_THUMB_V:
        case SCROLLER_ID_PAGE_UP:
        case SCROLLER_ID_PAGE_DOWN:
            if (m_pcScrollBar != nullptr) {
                newTop = m_pcScrollBar->uiGetPos();
            }
            break;
        default:
            break;
        }
        if (m_pcImageList != nullptr) {
            m_pcImageList->RefreshBtn();
        }
        m_nRowChanged = 1;
        break;
    case SEventRecord::kTypePan:
    case CScroller::kTypeWheel:
        if (m_pcScrollBar != nullptr) {
            m_pcScrollBar->EventHandle(record);
            newTop = m_pcScrollBar->uiGetPos();
        }
        if (record.nType == SEventRecord::kTypePan) {
            if ((record.uiId & CScroller::kPanEnd) != 0) {
                m_nPanning = 0;
                SetCursor(m_uiCursorLine);
                m_nRowChanged = 1;
            } else if (record.rgRegion.x < -kPanDeadZone || record.rgRegion.x > kPanDeadZone ||
                       record.rgRegion.y < -kPanDeadZone || record.rgRegion.y > kPanDeadZone) {
                // A small movement scrolls but does not count as panning.
                m_nPanning = 1;
            }
        } else {
            // The wheel moves the lines under an unchanged cursor line, so the drawn row follows:
            // with the top going from 10 to 13, row 4 becomes row 1.
            m_nDrawnCursorRow += static_cast<int32_t>(m_uiTopLine) - static_cast<int32_t>(newTop);
            m_nRowChanged = 1;
        }
        break;
    case SEventRecord::kTypeFocus:
        s_nMouseOverList = 1;
        TimerEventHandle(0);
        break;
    case SEventRecord::kTypeKillFocus:
        s_nMouseOverList = 0;
        break;
    default:
        break;
    }
    // If no branch reported a row change, the row is read back from the box itself, with -1 for a
    // hidden box, and compared with the drawn one.
    if (m_nRowChanged == 0 && m_pcListArea != nullptr) {
        const int32_t focus = m_pcListArea->isBoxShown() != 0
                                  ? static_cast<int32_t>(m_pcListArea->uiGetFocusLine(nGetScroll()))
                                  : -1;
        if (focus != m_nDrawnCursorRow) {
            m_nNewCursorRow = focus;
            m_nRowChanged = 1;
        }
    }
    if (newTop == m_uiTopLine && nGetScroll() == m_nDrawnScroll && m_nRowChanged == 0) {
        return;
    }
    // The new top and scroll are stored before drawing, so that the next event is compared with
    // this state.
    m_uiTopLine = newTop;
    m_nDrawnScroll = nGetScroll();
    if (m_pcImageList != nullptr && m_pcScrollBar != nullptr) {
        const uint32_t row = uiGetCursorLine();
        if (row != UINT32_MAX) {
            m_pcImageList->SetFocus(newTop + row, 0);
        }
    }
    DrawList(0);
}

// Blocks its caller until the button is up or a frame returns nonzero. Whole frames run inside the
// loop, so members read before the call may have changed after it.
void CListWindow::WaitButtonRelease()
{
    // Each turn runs the frame, so that the input the release comes from is read.
    while (g_WindowSystem.isMouseDown()) {
        if (CInpEvent::nRunFrame() != 0) {
            break;
        }
    }
}

// Records the clicked line, or -1 for a click off the lines. If clicks do not choose, a click on a
// line leaves m_nChosenLine as it was. Events from other views are passed over, and the result is
// true in each case.
bool CListWindow::bLeftMouseHandle(SEventRecord& record)
{
    if (record.uiId != CListArea::kViewId) {
        return true;
    }
    const uint32_t row = uiGetCursorLine();
    const bool onLine = row != UINT32_MAX && row + m_uiTopLine < m_uiLineCount;
    if (!onLine) {
        m_nChosenLine = -1;
    } else if (m_nClickChooses != 0) {
        PlayListSE(1);
        m_nChosenLine = static_cast<int32_t>(row + m_uiTopLine);
        if (m_nPanning == 0 && m_pcListArea != nullptr) {
            m_pcListArea->ShowLineBox(row, nGetScroll());
        }
    }
    WaitButtonRelease();
    // m_nPanning is tested again because the frames run during the wait can start a pan. Otherwise
    // the box goes back to the row that was clicked, even if the cursor moved meanwhile.
    if (onLine && m_nClickChooses != 0 && m_nPanning == 0 && m_pcListArea != nullptr) {
        m_pcListArea->ShowLineBox(row, nGetScroll());
    }
    return true;
}

bool CListWindow::bRightMouseHandle(SEventRecord& /*record*/)
{
    // The cancel is sent once: m_nFinished blocks repeated right clicks. The chosen line and the
    // input value both become -1, so neither still names a line when the command arrives.
    if (m_nFinished == 0) {
        m_nChosenLine = -1;
        CInpEvent::s_bCancel = 1;
        CInpEvent::s_dwValue = -1;
        CListManager::bSetListCtrlCmd(LISTCMD_CANCEL);
        m_nFinished = 1;
    }
    return true;
}

void CListWindow::MoveWindow(EVENT_DATA* event)
{
    // Dragging the window is passed on to the base class only while the window is marked movable.
    if (m_nMovable != 0) {
        CMoveWindow::MoveWindow(event);
    }
}
