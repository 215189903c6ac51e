// The list control window: its ring of line slots and their redraws, the header, column paging, the
// line statuses, the command buttons, click selection, select all and clear all, sorting by a title,
// and the list callback's tab slide and drag scrolling.
#include "ui/widgets/list_ctrl_win.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/kernel/os_time.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_base.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/draw_list_line.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/list_header_view.h"
#include "ui/widgets/list_util.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/widget_alloc.h"

namespace list_ctrl_win_cpp {

// The separators' bar and its group.
constexpr int32_t kSeparatorGroup = 56;
// Three consecutive parts, 607 to 609, make up the bar. bCreateSlots builds them into two surfaces
// once, and the lines then only copy those.
constexpr int32_t kSeparatorFirst = 607;
// A separator is copied at line height minus 4, so it straddles the border between two lines. With
// 32-pixel lines it covers rows 28 to 35 of a slot surface that is 38 rows high.
constexpr int32_t kSeparatorHeight = 8;
// Where the item separator stands in an item surface, and how much shorter than the items it is.
constexpr int32_t kItemSeparatorX = 14;
// Taken off the item width when bCreateSlots makes the surface. With items 400 wide the bar is 346
// wide and runs from x 14 to 360.
constexpr int32_t kItemSeparatorShort = 54;
// Extra room of a slot's surfaces: 2 pixels across, 6 down.
constexpr int32_t kSlotExtraW = 2;
// The slot pictures overlap the next line by these rows, which is where the lower half of a
// separator lands. The clipping in DrawListForSprite has to count them too, hence its clip height
// of line height plus 6.
constexpr int32_t kSlotExtraH = 6;
// The selectable mask keeps its bits within a 32-bit word: bits 1 to 31.
constexpr int32_t kMaskSlots = 31;
// The column fit counts 8 pixels per character.
constexpr int32_t kFitPixels = 8;
// The column box reaches this far left of a title cell.
constexpr int32_t kColumnBoxLeft = 67;

// Callers bracket their drawing with load 1 before and load 0 after, so a group is held only while
// its parts are being copied into a surface.
void LoadGroup(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }

// Fills with zero, which empties the region before something new is drawn there. A null surface is
// passed over.
void FillRegion(CQuorSurface* surface, const CREGION& region)
{
    if (surface != nullptr) {
        surface->DrawFill(region, 0, static_cast<DRAW_TYPE>(0), 0);
    }
}

// Copies at the separator's own size without scaling. Either surface may be null, because
// bCreateSlots carries on when one can't be made.
void CopySeparator(CQuorSurface* target, CQuorSurface* separator, int32_t x, int32_t y)
{
    if (target != nullptr && separator != nullptr) {
        LayoutHelper::DrawSurface(target, separator, rcListSurface(separator),
                                  CREGION(x, y, separator->nGetWidth(), separator->nGetHeight()), 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
    }
}

}  // namespace list_ctrl_win_cpp

// ======== list callback ========

void CListCallback::Enter()
{
    m_pcOwner = nullptr;
    m_eState = LISTSTATE_NONE;
    m_nNewTab = -1;
    m_nOldTab = 0;
    m_uiLastTime = uiOSGetTimeMs32();
    m_uiElapsed = 0;
    m_uiDuration = kDurationMs;
    m_fProgress = 0.0f;
    ClearEdge();
}

// Zeroing the elapsed time is what starts a slide: TabChange takes 0 as the sign to prepare the
// header and have the incoming columns drawn. The time stamp is renewed so that idle time before
// the slide isn't counted.
void CListCallback::SetState(E_LISTSTATE state)
{
    m_uiLastTime = uiOSGetTimeMs32();
    m_eState = state;
    m_uiElapsed = 0;
}

void CListCallback::Update()
{
    DragScroll();
    TabChange();
}

// Scrolls the list while the button is held and the mouse is outside its top or bottom edge. The
// distance past the edge is added to a pressure on each update, so the further out the mouse is,
// the sooner the next line step comes.
void CListCallback::DragScroll()
{
    CListCtrlWin* pressed = CListManager::pGetPressedListWin();
    if (pressed == nullptr) {
        return;
    }
    // Ends the drag here as well as in OnMouseLeftUp, so a button that is no longer held stops the
    // scrolling even when this window got no release event.
    if (!g_WindowSystem.isDecideHeld()) {
        ClearEdge();
        CListManager::SetPressedListWin(nullptr);
        return;
    }
    // Each list window has its own callback, but the pressed window is shared. Only the callback
    // whose owner was pressed goes on; the others drop their pressure.
    if (pressed != m_pcOwner || m_pcOwner == nullptr) {
        ClearEdge();
        return;
    }
    CVScrollBar* bar = m_pcOwner->pcGetScrollBar();
    const CListArea* area = m_pcOwner->pcGetListArea();
    const CREGION list = m_pcOwner->pcGetListArea() != nullptr ? m_pcOwner->pcGetListArea()->rcGetAreaRegion()
                                                                : CREGION();
    const CNPOINT at = m_pcOwner->ptGetAreaPosAbs();
    const int32_t top = at.y + list.y;
    const int32_t y = g_WindowSystem.ptGetMousePos().y;
    // The slack only decides whether the mouse counts as outside. Once it does, the pressure grows
    // by the full distance from the edge, not by the part beyond the slack.
    const bool above = top > y + kEdgeSlack;
    const bool below = top + list.height + kEdgeSlack < y;
    if (above) {
        m_uiEdgePressure += static_cast<uint32_t>(top - y);
    } else if (below) {
        m_uiEdgePressure += static_cast<uint32_t>(y - top - list.height);
    } else {
        ClearEdge();
        return;
    }
    bool step = false;
    // Below a full step's pressure only the first step of a drag is taken, so the list reacts as
    // soon as the mouse leaves it and then waits for pressure to build up.
    if (m_uiEdgePressure < kStepPressure) {
        step = m_uiEdgeSteps == 0;
    } else {
        // One step's worth is used up and the rest is held below another full step. However far
        // out the mouse is, one update makes at most one step and no backlog is left for later
        // updates.
        m_uiEdgePressure = std::min(m_uiEdgePressure - kStepPressure, kStepPressure - 1);
        step = true;
    }
    if (!step) {
        return;
    }
    // The first step only calls UpdateDrag, with 1 for the top edge and 0 for the bottom, and
    // doesn't scroll. Scrolling begins with the second step.
    if (m_uiEdgeSteps == 0) {
        m_pcOwner->UpdateDrag(above ? 1 : 0);
        ++m_uiEdgeSteps;
        return;
    }
    if (bar == nullptr || area == nullptr) {
        return;
    }
    // With 100 lines and 10 visible, position 89 still has room below (99 < 100) and position 90
    // has none.
    const bool room = above ? bar->uiGetPos() > 0 : bar->uiGetPos() + area->uiGetVisibleLines() < bar->uiGetTotal();
    if (!room) {
        return;
    }
    // Poses as a push on the scroll bar's back or forward button. The same record goes to the bar
    // and then to the list, and UpdateDrag follows once both have handled it.
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = bar->uiGetId() + (above ? SCROLLER_ID_BACK : SCROLLER_ID_FORWARD);
    bar->EventHandle(record);
    m_pcOwner->EventHandle(record);
    m_pcOwner->UpdateDrag(above ? 1 : 0);
    ++m_uiEdgeSteps;
}

// Runs one update of a tab slide: preparation while no time has elapsed, then the progress and a
// redraw, and at the end the switch to the new tab. DrawListForSprite reads the state and progress
// from here, so both must be set before DrawList is called.
void CListCallback::TabChange()
{
    if (m_eState == LISTSTATE_NONE || m_pcOwner == nullptr) {
        return;
    }
    CListHeaderView* header = m_pcOwner->pcGetHeader();
    CDrawListLine* source = m_pcOwner->pcGetSource();
    // The incoming tab is put in slot 1 and the start flag makes the next DrawList paint that
    // tab's columns into the third surface of each line slot. Without the flag the slide would
    // move whatever those surfaces held before.
    if (m_uiElapsed == 0) {
        m_pcOwner->UpdateHeader(m_nOldTab, m_nNewTab);
        m_pcOwner->SetIncomingTabSlot(1);
        m_pcOwner->SetTabChangeStart(1);
    }
    if (header != nullptr) {
        header->SetSliding(1);
        m_pcOwner->HideTateLineCursor();
        // Stores the column cursor under the tab the source has now. The end of the slide reads
        // the column back for the tab that is current by then.
        m_pcOwner->SetChooseTab(source != nullptr ? source->nGetChoose(0) : 0,
                                static_cast<int32_t>(m_pcOwner->uiGetColumnCursor()));
        header->UpdateCursor(0, UINT32_MAX, nullptr, 0);
    }
    const uint32_t now = uiOSGetTimeMs32();
    // The subtraction is unsigned, so it stays right when the millisecond clock wraps: from
    // 4294967290 to 10 gives 16.
    m_uiElapsed += now - m_uiLastTime;
    m_uiLastTime = now;
    bool done = false;
    if (m_uiElapsed >= m_uiDuration) {
        m_uiElapsed = m_uiDuration;
        done = true;
    }
    // The elapsed time was capped just above, so progress ends at exactly 1. A duration of zero
    // counts as finished instead of dividing by zero.
    m_fProgress = m_uiDuration != 0 ? static_cast<float>(m_uiElapsed) / static_cast<float>(m_uiDuration) : 1.0f;
    m_pcOwner->DrawList(0);
    if (!done) {
        return;
    }
    if (m_eState == LISTSTATE_HIGHER || m_eState == LISTSTATE_LOWER) {
        // The state must be cleared before the DrawList below, which would otherwise place the
        // sprites for a slide once more.
        m_eState = LISTSTATE_NONE;
        if (header != nullptr) {
            header->SetSliding(0);
        }
        m_pcOwner->ExitScroll();
        // Asks for a full redraw and gives the header the new tab with no incoming one. It doesn't
        // draw, which is why DrawList follows.
        m_pcOwner->ChooseProc(m_nNewTab);
        // The lines drawn in the new tab at once, the slide's clips gone.
        m_pcOwner->DrawList(0);
        const int32_t column = m_pcOwner->nGetChooseTab(source != nullptr ? source->nGetChoose(0) : 0);
        CREGION cell;
        if (header != nullptr && header->bGetClickItemArea(source, static_cast<uint32_t>(column), cell)) {
            header->UpdateCursor(1, static_cast<uint32_t>(column), &cell, 0);
            m_pcOwner->ShowTateLineCursor(cell);
        }
        m_pcOwner->SetColumnCursor(static_cast<uint32_t>(column));
    }
    m_uiElapsed = 0;
}

// ======== list control window ========

CListCtrlWin::CListCtrlWin(CDrawListLine* source) : m_pcSource(source) {}

// The class name is spelled out because virtual dispatch no longer reaches a derived class at this
// point. Destroy returns at once when it has already run, so an earlier explicit call does no
// harm.
CListCtrlWin::~CListCtrlWin() { CListCtrlWin::Destroy(); }

CNPOINT CListCtrlWin::ptScreen() const { return ptGetAreaPosAbs(); }

// Builds the window in a fixed order: line statuses and callbacks, then the header, whose name
// width splits the list into name and item columns, then the base window with that split, and last
// the slots, which need the visible line count. What was made before a false return stays until
// Destroy.
bool CListCtrlWin::Create(ovra::IMemoryAllocator* allocator, uint32_t priority, const CREGION& region,
                          const CREGION& listRegion, uint32_t lineCount, uint32_t lineHeight, CWindow* parent,
                          int32_t header, int32_t clickChooses, CREGION* /*unused*/)
{
    m_pcCtrlAllocator = pWidgetAllocator(allocator);
    // A height of 0 becomes 32 here, and later code reads the member, not the argument, so
    // positions and surface sizes agree.
    m_uiLineHeight = lineHeight != 0 ? lineHeight : 32;
    if (lineCount != 0 && m_pcCtrlAllocator != nullptr) {
        m_peLineStatus = static_cast<E_LINESTATUS*>(
            m_pcCtrlAllocator->Alloc(sizeof(E_LINESTATUS) * lineCount, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
        // The count stays 0 when there is no array, and the status methods rely on that for their
        // range checks.
        m_uiStatusCount = m_peLineStatus != nullptr ? lineCount : 0;
    }
    ResetLineStatus();
    m_pcListCallback = pNewWidgetObject<CListCallback>(m_pcCtrlAllocator);
    m_pcPanCallback = pNewWidgetObject<CPanCallback>(m_pcCtrlAllocator);
    if (CCallbackManager* callbacks = GetCallbackManager()) {
        if (m_pcListCallback != nullptr) {
            callbacks->AddCallback(m_pcListCallback);
            // The owner is set after the callback is registered, since Enter clears it. Until it
            // is set, Update does nothing for this window.
            m_pcListCallback->SetOwner(this);
        }
        if (m_pcPanCallback != nullptr) {
            callbacks->AddCallback(m_pcPanCallback);
        }
    } else if (m_pcListCallback != nullptr) {
        m_pcListCallback->Enter();
        m_pcListCallback->SetOwner(this);
    }
    m_rgListRegion = listRegion;
    m_rgWindowRegion = region;
    m_uiPriority = priority;

    // Without a header the name column has width 0 and the items take the whole list width.
    CREGION nameRegion(0, 0, 0, listRegion.height);
    CREGION itemRegion(0, 0, listRegion.width, listRegion.height);
    if (header != 0 && m_pcSource != nullptr) {
        m_pcHeader = pNewWidgetObject<CListHeaderView>(m_pcCtrlAllocator);
        if (m_pcHeader != nullptr) {
            m_pcHeader->Create(m_pcSource, priority + kHeaderPriority,
                               CREGION(listRegion.x + m_nHeaderOffset - kHeaderLeft, listRegion.y - 32,
                                       listRegion.width - m_nHeaderOffset + kHeaderLeft, 32),
                               m_pcCtrlAllocator, this);
            CREGION cell;
            if (m_pcHeader->bGetClickItemArea(m_pcSource, uiGetColumnCursor(), cell)) {
                m_pcHeader->UpdateCursor(1, uiGetColumnCursor(), &cell, 0);
            }
            nameRegion.width = static_cast<int32_t>(m_pcHeader->uiGetNameWidth());
            itemRegion.width = listRegion.width - nameRegion.width;
        }
    }
    if (!CListWindow::Create(priority, region, listRegion, nameRegion, itemRegion, lineCount, m_pcCtrlAllocator,
                             m_uiLineHeight, parent)) {
        return false;
    }
    SetClickChooses(clickChooses);
    // The widths are read back from the list area, not taken from the regions passed in. The slots
    // and the slide use these two values.
    m_nNameWidth = pcGetListArea() != nullptr ? pcGetListArea()->rcGetNameRegion().width : 0;
    m_nItemWidth = pcGetListArea() != nullptr ? pcGetListArea()->rcGetItemRegion().width : listRegion.width;
    if (CListManager::IsListCtrlNotDrawBG() == 0) {
        DrawBackground();
    }
    const int32_t visible = pcGetListArea() != nullptr ? static_cast<int32_t>(pcGetListArea()->uiGetVisibleLines()) : 0;
    // The reuse limit is how many lines the top may move before a scroll becomes a full redraw.
    // With 10 visible lines and 100 in the list it is 12; with 5 lines in the list it is 5. The
    // lower bound of 1 covers an empty list.
    m_nReuseLimit = std::max(1, std::min(visible + 2, static_cast<int32_t>(lineCount)));
    // Two slots more than the visible lines: one holds the line above the top and one the line
    // below the last, and these come into sight during pixel scrolling.
    m_nSlotCount = std::max(m_nReuseLimit, visible + 2);
    if (!bCreateSlots()) {
        return false;
    }
    SetVisible(1);
    if (m_pcHeader != nullptr) {
        AddView(m_pcHeader);
    }
    // The stored top line and cursor from the list's last opening, kept inside the list.
    const int64_t lastTop = std::max<int64_t>(0, int64_t{lineCount} - visible);
    const int64_t storedTop = std::clamp<int64_t>(CListManager::nGetListCtrlNowScrollH(), 0, lastTop);
    SetTopLine(static_cast<uint32_t>(storedTop));
    if (pcGetScrollBar() != nullptr) {
        pcGetScrollBar()->SetPos(static_cast<uint32_t>(storedTop));
    }
    int64_t cursor = lineCount != 0 ? std::clamp<int64_t>(CListManager::nGetListCtrlNowCursorPos(), 0,
                                                           int64_t{lineCount} - 1)
                                    : 0;
    if (cursor < storedTop || cursor >= storedTop + visible) {
        cursor = storedTop;
    }
    SetCursorLineIndex(static_cast<uint32_t>(cursor));
    if (cursor != 0) {
        SetCursor(static_cast<uint32_t>(cursor));
        if (pcGetImageList() != nullptr) {
            pcGetImageList()->SetFocus(static_cast<uint32_t>(cursor), 0);
        }
    }
    DrawList(0);
    return true;
}

// Copies the part of the group chosen in CListManager over the whole window surface. A group
// outside the table, such as a negative one, leaves the surface as it was.
void CListCtrlWin::DrawBackground()
{
    CQuorSurface* main = pcGetMainSurface();
    CPartsMgr* parts = pGetPartsMgr();
    const int32_t group = CListManager::nGetListCtrlBGResID();
    if (main == nullptr || parts == nullptr || group < 0 || group >= static_cast<int32_t>(EG1T_COUNT)) {
        return;
    }
    main->DrawFillClear(0);
    list_ctrl_win_cpp::LoadGroup(group, 1);
    const SG1TGroup& row = parts->GetGroup(static_cast<EG1T>(group));
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(row.uiFirstPart), main,
                                        CREGION(0, 0, rcGetArea().width, rcGetArea().height),
                                        static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(0));
    list_ctrl_win_cpp::LoadGroup(group, 0);
}

// Makes the slots and the two shared separator surfaces. A failed slot block gives false, but a
// surface or sprite that can't be made is left null and its part isn't shown; the drawing code
// checks for null for this reason.
bool CListCtrlWin::bCreateSlots()
{
    using namespace list_ctrl_win_cpp;
    ovra::IMemoryAllocator* memory = m_pcCtrlAllocator;
    if (memory == nullptr || m_nSlotCount <= 0) {
        return false;
    }
    void* block = memory->Alloc(sizeof(SSlot) * static_cast<uint32_t>(m_nSlotCount),
                                ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return false;
    }
    m_pSlots = static_cast<SSlot*>(block);
    const int32_t lh = static_cast<int32_t>(m_uiLineHeight);
    // Item and incoming surfaces have the same width because they trade places during a tab slide.
    const int32_t widths[PART_COUNT] = {m_nNameWidth + kSlotExtraW, m_nItemWidth + kSlotExtraW,
                                        m_nItemWidth + kSlotExtraW};
    for (int32_t k = 0; k < m_nSlotCount; ++k) {
        // The block is raw memory, so each slot is constructed in place before its fields are
        // used.
        SSlot& slot = *new (&m_pSlots[k]) SSlot{};
        slot.nLine = kSlotEmpty;
        for (int32_t part = 0; part < PART_COUNT; ++part) {
            slot.apSurface[part] = pMakeListSurface(widths[part], lh + kSlotExtraH, memory, 1);
            slot.apSprite[part] = pNewWidgetObject<CQuorSprite>(memory);
            const int32_t x = part == PART_NAME ? -2 : m_nNameWidth - 2;
            // This position is provisional. PlaceSlot sets the real screen position of the name
            // and item parts at the first draw, and the start of a tab slide sets that of the
            // incoming part.
            slot.arArea[part] = CREGION(x, k * lh, widths[part], lh + kSlotExtraH);
            if (slot.apSprite[part] == nullptr || slot.apSurface[part] == nullptr) {
                continue;
            }
            slot.apSprite[part]->bCreate(slot.apSurface[part], m_uiPriority + 3, nullptr, static_cast<DRAW_TYPE>(3));
            slot.apSprite[part]->SetSrcRegion(rcListSurface(slot.apSurface[part]));
            slot.apSprite[part]->SetArea(slot.arArea[part]);
            // Sprites start hidden. The last loop of DrawListForSprite shows them once they hold a
            // line.
            slot.apSprite[part]->SetVisible(0);
            slot.apSprite[part]->bAddToManager();
        }
    }
    LoadGroup(kSeparatorGroup, 1);
    const int32_t sepWidths[2] = {m_nNameWidth + 4, m_nItemWidth - kItemSeparatorShort};
    for (int32_t i = 0; i < 2; ++i) {
        m_apSeparator[i] = pMakeListSurface(sepWidths[i], kSeparatorHeight, memory, 0);
        if (m_apSeparator[i] != nullptr) {
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kSeparatorFirst),
                                           static_cast<ESurfaceParts>(kSeparatorFirst + 2), m_apSeparator[i],
                                           rcListSurface(m_apSeparator[i]), 1, memory, static_cast<DRAW_TYPE>(0), 0);
        }
    }
    LoadGroup(kSeparatorGroup, 0);
    return true;
}

// Lets go of the separators and each slot's surfaces first, then destroys the sprites in a second
// pass. The slots are freed without running their destructors, so a member whose destructor
// matters would need an explicit call here.
void CListCtrlWin::DestroySlots()
{
    for (CQuorSurface*& separator : m_apSeparator) {
        if (separator != nullptr) {
            separator->Clear();
            separator = nullptr;
        }
    }
    if (m_pSlots == nullptr) {
        return;
    }
    for (int32_t k = 0; k < m_nSlotCount; ++k) {
        SSlot& slot = m_pSlots[k];
        for (int32_t part = 0; part < PART_COUNT; ++part) {
            if (slot.apSurface[part] != nullptr) {
                slot.apSurface[part]->Clear();
                slot.apSurface[part] = nullptr;
            }
        }
    }
    for (int32_t k = 0; k < m_nSlotCount; ++k) {
        SSlot& slot = m_pSlots[k];
        for (CQuorSprite*& sprite : slot.apSprite) {
            if (sprite != nullptr) {
                sprite->Destroy();
                DeleteWidgetObject(sprite, m_pcCtrlAllocator);
            }
        }
    }
    m_pcCtrlAllocator->Free(m_pSlots);
    m_pSlots = nullptr;
}

// Takes the window apart. The allocator doubles as the mark that there is something to destroy, so
// it is cleared last: the steps before it free their memory through it.
void CListCtrlWin::Destroy()
{
    if (m_pcCtrlAllocator == nullptr) {
        return;
    }
    if (m_peLineStatus != nullptr) {
        m_pcCtrlAllocator->Free(m_peLineStatus);
        m_peLineStatus = nullptr;
        m_uiStatusCount = 0;
    }
    // The pressed window is a shared pointer that other windows' callbacks read on their updates,
    // so it must not go on naming a window that is gone.
    if (CListManager::pGetPressedListWin() == this) {
        CListManager::SetPressedListWin(nullptr);
    }
    CCallbackManager* callbacks = GetCallbackManager();
    if (m_pcPanCallback != nullptr) {
        if (callbacks != nullptr) {
            // The manager has to forget a callback before the object is deleted, or it would keep
            // a pointer to freed memory. The list callback below follows the same order.
            callbacks->DeleteCallback(m_pcPanCallback);
        }
        DeleteWidgetObject(m_pcPanCallback, m_pcCtrlAllocator);
    }
    if (m_pcListCallback != nullptr) {
        if (callbacks != nullptr) {
            callbacks->DeleteCallback(m_pcListCallback);
        }
        DeleteWidgetObject(m_pcListCallback, m_pcCtrlAllocator);
    }
    DestroySlots();
    CListWindow::Destroy();
    if (m_pcHeader != nullptr) {
        DelView(m_pcHeader);
        m_pcHeader->Destroy();
        DeleteWidgetObject(m_pcHeader, m_pcCtrlAllocator);
    }
    m_pcCtrlAllocator = nullptr;
}

void CListCtrlWin::SetVisible(int32_t visible)
{
    if (m_pcHeader != nullptr) {
        m_pcHeader->SetVisible(visible);
    }
    CListWindow::SetVisible(visible);
}

// ---- drawing ----

void CListCtrlWin::DrawList(int32_t full)
{
    if (full != 0) {
        m_nFullRedraw = 1;
    }
    if (m_pcSource == nullptr || pcGetListArea() == nullptr || m_pSlots == nullptr) {
        return;
    }
    const uint32_t visible = pcGetListArea()->uiGetVisibleLines();
    CVScrollBar* bar = pcGetScrollBar();
    // A pixel offset brings one more line into sight at the bottom. With 100 lines and 10 visible,
    // top 89 still has that line (89 + 11 = 100), but top 90 gives 101, so the offset is cleared.
    if (uiGetTopLine() + std::min(visible + 1, uiGetLineCount()) > uiGetLineCount() && bar != nullptr &&
        bar->nGetPixelOffset() > 0) {
        bar->ClearPixelOffset();
    }
    int32_t offset = 0;
    DrawListForSprite(offset);
    if (m_pcListCallback != nullptr && m_pcListCallback->eGetState() != LISTSTATE_NONE && m_pcHeader != nullptr) {
        m_pcHeader->ScrollListHeader(m_pcListCallback->eGetState(), offset, m_nItemWidth);
    }
}

// Gives the list line to draw as the cursor, from the pending row while a row change waits and
// from the drawn row otherwise. A negative row gives -1, meaning no cursor.
int32_t CListCtrlWin::nCursorDrawLine() const
{
    const int32_t row = isRowChanged() != 0 ? nGetNewCursorRow() : nGetDrawnCursorRow();
    return row < 0 ? -1 : static_cast<int32_t>(uiGetTopLine()) + row;
}

// Empties the name and item surfaces only; the incoming one is cleared when a tab slide starts. A
// slot left at kSlotEmpty is hidden by the clipping loop.
void CListCtrlWin::ClearSlot(SSlot& slot)
{
    for (int32_t part = PART_NAME; part <= PART_ITEM; ++part) {
        if (slot.apSurface[part] != nullptr) {
            slot.apSurface[part]->DrawFillClear(0);
        }
    }
    slot.nLine = kSlotEmpty;
}

// Draws one line into a slot that the caller has cleared. The line must lie within the list, as it
// is cast to unsigned for the source. Separators come last so that they lie over the line's own
// picture.
void CListCtrlWin::RedrawSlot(SSlot& slot, int32_t line, uint32_t columns)
{
    using namespace list_ctrl_win_cpp;
    const int32_t cursor = line == nCursorDrawLine() ? 1 : 0;
    // The status is recorded together with the drawing, so IsChangeLineStatus later compares
    // against what the slot really shows.
    SetLineStatus(line, eCalcLineStatus(cursor, static_cast<int32_t>(uiGetPressed())));
    m_pcSource->SetDrawLineColor(static_cast<uint32_t>(line), cursor, uiGetPressed());
    CQuorSurface* name = slot.apSurface[PART_NAME];
    CQuorSurface* item = slot.apSurface[PART_ITEM];
    const int32_t width = (name != nullptr ? name->nGetWidth() : 0) + (item != nullptr ? item->nGetWidth() : 0);
    const int32_t lh = static_cast<int32_t>(m_uiLineHeight);
    m_pcSource->DrawListLine(static_cast<uint32_t>(line), m_uiFirstItem, columns, name, item, CREGION(0, 0, width, lh),
                             0);
    CopySeparator(name, m_apSeparator[0], 0, lh - 4);
    CopySeparator(item, m_apSeparator[1], kItemSeparatorX, lh - 4);
    slot.nLine = line;
    ++m_uiSlotDraws;
}

// Sets the unclipped screen position of the name and item parts. Slot 1 holds the top line and
// slot 0 the one above: with 32-pixel lines and an offset of 10, slot 1 stands 10 pixels above the
// list's top edge and slot 0 stands 42 above it.
void CListCtrlWin::PlaceSlot(SSlot& slot, int32_t k, int32_t offset)
{
    const CNPOINT at = ptScreen();
    const int32_t nameX = at.x + m_rgListRegion.x - 2;
    const int32_t itemX = at.x + m_rgListRegion.x + m_nNameWidth - 2;
    const int32_t y = at.y + m_rgListRegion.y + (k - 1) * static_cast<int32_t>(m_uiLineHeight) - offset;
    slot.arArea[PART_NAME].x = nameX;
    slot.arArea[PART_NAME].y = y;
    slot.arArea[PART_ITEM].x = itemX;
    slot.arArea[PART_ITEM].y = y;
}

// Brings the slots up to date with as little drawing as it can, in this order: scroll or full
// redraw, row change, incoming tab, pixel offset, slide offset. If one of them changed something,
// the sprites are clipped and placed again. The caller has checked the source, list area and
// slots.
void CListCtrlWin::DrawListForSprite(int32_t& slideOffset)
{
    using namespace list_ctrl_win_cpp;
    slideOffset = 0;
    const int32_t top = static_cast<int32_t>(uiGetTopLine());
    const int32_t count = static_cast<int32_t>(uiGetLineCount());
    const int32_t visible = static_cast<int32_t>(pcGetListArea()->uiGetVisibleLines());
    const int32_t shown = std::min(visible, count);
    const int32_t pressed = static_cast<int32_t>(uiGetPressed());
    const int32_t lh = static_cast<int32_t>(m_uiLineHeight);
    bool changed = false;
    bool rowStep = false;
    // Paging the columns or sorting changes none of these by itself, which is why those paths have
    // to ask for a full redraw.
    const bool dirty = m_nDrawnTop != top || m_nFullRedraw != 0 || m_nTabChangeStart != 0 || isRowChanged() != 0;
    if (dirty) {
        const uint32_t columns = uiGetItemDspTotal(m_uiFirstItem, 0);
        const int32_t cursorLine = nCursorDrawLine();
        const bool moved = m_nDrawnTop != top || m_nFullRedraw != 0 || m_nRingStart < 0;
        // Reuse needs a ring that has been drawn, no full request and a move shorter than the
        // limit. A longer jump takes the full redraw below.
        if (moved && m_nRingStart >= 0 && std::abs(top - m_nDrawnTop) < m_nReuseLimit && m_nFullRedraw == 0) {
            const int32_t d = top - m_nDrawnTop;
            // Turning the ring's start keeps each picture with its line. The second modulo handles
            // upward moves, where C++ gives a negative remainder: with 12 slots, start 1 and d -3,
            // the remainder is -2 and the result 10.
            m_nRingStart = ((m_nRingStart + d) % m_nSlotCount + m_nSlotCount) % m_nSlotCount;
            m_nDrawnTop = top;
            for (int32_t k = 0; k < m_nSlotCount; ++k) {
                SSlot& slot = rSlot(k);
                const int32_t line = top + k - 1;
                const int32_t cursor = line == cursorLine ? 1 : 0;
                // The slot now at k stood at k + d before, and only one that was in the ring there
                // can hold the right line. With 12 slots and d 3, slots 0 to 8 can be kept while 9
                // to 11 have wrapped round and are redrawn. A changed status forces a redraw as
                // well.
                const bool kept = k + d >= 0 && k + d < m_nSlotCount && slot.nLine == line &&
                                  !IsChangeLineStatus(line, cursor, pressed);
                if (!kept) {
                    ClearSlot(slot);
                    if (line >= 0 && line < count && line < m_nDrawnTop + shown + 2) {
                        RedrawSlot(slot, line, columns);
                    } else if (line >= 0) {
                        // Past the end of the list a slot shows just its separators, so the ruling
                        // continues down to the bottom of the window. A line before the first
                        // stays empty.
                        slot.nLine = kSlotSeparators;
                        CopySeparator(slot.apSurface[PART_NAME], m_apSeparator[0], 0, lh - 4);
                        CopySeparator(slot.apSurface[PART_ITEM], m_apSeparator[1], kItemSeparatorX, lh - 4);
                    }
                }
                PlaceSlot(slot, k, 0);
            }
            // The slots were just placed with offset 0, so the applied offset must say so. The
            // pixel step further down then adds the current scroll once.
            m_nAppliedOffset = 0;
            changed = true;
        } else if (moved) {
            m_nDrawnTop = top;
            m_nRingStart = 0;
            // Old statuses describe pictures that are about to be cleared. RedrawSlot records the
            // new ones line by line.
            ResetLineStatus();
            for (int32_t k = 0; k < m_nSlotCount; ++k) {
                SSlot& slot = rSlot(k);
                const int32_t line = top + k - 1;
                ClearSlot(slot);
                if (line < 0) {
                    continue;
                }
                if (line >= m_nDrawnTop + shown + 2 || line >= count) {
                    slot.nLine = kSlotSeparators;
                    CopySeparator(slot.apSurface[PART_NAME], m_apSeparator[0], 0, lh - 4);
                    CopySeparator(slot.apSurface[PART_ITEM], m_apSeparator[1], kItemSeparatorX, lh - 4);
                } else {
                    RedrawSlot(slot, line, columns);
                }
                PlaceSlot(slot, k, m_nAppliedOffset);
            }
            m_nFullRedraw = 0;
            changed = true;
        }
        if (isRowChanged() != 0) {
            // The line that was drawn as the cursor must be repainted without it, so it is redrawn
            // next to the new cursor line and those whose status differs.
            const int32_t drawnLine = nGetDrawnCursorRow() >= 0 ? top + nGetDrawnCursorRow() : -1;
            for (int32_t k = 0; k < m_nSlotCount; ++k) {
                SSlot& slot = rSlot(k);
                const int32_t line = top + k - 1;
                if (line < 0 || line >= count || line >= m_nDrawnTop + shown + 2) {
                    continue;
                }
                const int32_t cursor = line == cursorLine ? 1 : 0;
                if (line == cursorLine || line == drawnLine || IsChangeLineStatus(line, cursor, pressed)) {
                    ClearSlot(slot);
                    RedrawSlot(slot, line, columns);
                    PlaceSlot(slot, k, m_nAppliedOffset);
                }
            }
            // These two come after the loop, since RedrawSlot asks nCursorDrawLine, which reads
            // the pending row only while the flag is set. Clearing it earlier would paint the old
            // line as the cursor.
            SetDrawnCursorRow(nGetNewCursorRow());
            SetRowChanged(0);
            rowStep = true;
            changed = true;
        }
        // Runs once per slide start: the incoming tab's columns go into the third surfaces, and
        // the following updates only move them. The name surface is passed as null because the
        // name column stands still.
        if (m_nTabChangeStart != 0) {
            const uint32_t incoming = uiGetItemDspTotal(m_uiFirstItem, m_uiIncomingTabSlot);
            const CNPOINT at = ptScreen();
            for (int32_t k = 0; k < m_nSlotCount; ++k) {
                SSlot& slot = rSlot(k);
                const int32_t line = top + k - 1;
                CQuorSurface* third = slot.apSurface[PART_INCOMING];
                if (third != nullptr) {
                    // Cleared before the range check, so a slot without a line doesn't bring in a
                    // picture from an earlier slide.
                    third->DrawFillClear(0);
                }
                slot.arArea[PART_INCOMING].x = at.x + m_rgListRegion.x + m_nNameWidth - 2;
                slot.arArea[PART_INCOMING].y = at.y + m_rgListRegion.y + (k - 1) * lh - m_nAppliedOffset;
                if (line < 0 || line >= count || third == nullptr) {
                    continue;
                }
                m_pcSource->SetDrawLineColor(static_cast<uint32_t>(line), line == cursorLine ? 1 : 0, uiGetPressed());
                m_pcSource->DrawListLine(static_cast<uint32_t>(line), m_uiFirstItem, incoming, nullptr, third,
                                         CREGION(0, 0, third->nGetWidth(), lh), m_uiIncomingTabSlot);
                CopySeparator(third, m_apSeparator[1], kItemSeparatorX, lh - 4);
            }
            m_nTabChangeStart = 0;
            changed = true;
        }
    }
    const int32_t pixel = nGetScroll();
    if (pixel != m_nAppliedOffset || rowStep) {
        // The positions already include the applied offset, so they move by the difference only.
        // From 10 to 14 pixels, the areas go up by 4. All three parts move together.
        const int32_t delta = pixel - m_nAppliedOffset;
        for (int32_t k = 0; k < m_nSlotCount; ++k) {
            for (CREGION& area : m_pSlots[k].arArea) {
                area.y -= delta;
            }
        }
        m_nAppliedOffset = pixel;
        changed = true;
    }
    const E_LISTSTATE state = m_pcListCallback != nullptr ? m_pcListCallback->eGetState() : LISTSTATE_NONE;
    int32_t o = 0;
    if (state != LISTSTATE_NONE) {
        // Pixels of the item column already taken by the new tab: with an item width of 400 and
        // progress 0.25 it is 100.
        o = static_cast<int32_t>(m_pcListCallback->fGetProgress() * static_cast<float>(m_nItemWidth));
        m_nSlideOffset = o;
        slideOffset = o;
        // One more pass is needed after a slide ends, to put the item parts back to their full
        // width and hide the incoming ones.
        changed = true;
    } else if (m_nSlideOffset != 0) {
        m_nSlideOffset = 0;
        changed = true;
    }
    if (!changed) {
        return;
    }
    const CNPOINT at = ptScreen();
    const int32_t baseY = at.y + m_rgListRegion.y;
    const int32_t bottom = baseY + m_rgListRegion.height;
    const int32_t clipH = lh + kSlotExtraH;
    for (int32_t k = 0; k < m_nSlotCount; ++k) {
        SSlot& slot = rSlot(k);
        for (int32_t part = 0; part < PART_COUNT; ++part) {
            CQuorSprite* sprite = slot.apSprite[part];
            if (sprite == nullptr) {
                continue;
            }
            CREGION area = slot.arArea[part];
            CREGION clip(0, 0, part == PART_NAME ? m_nNameWidth : m_nItemWidth, clipH);
            bool show = slot.nLine != kSlotEmpty;
            // In the higher direction the tabs move left. With width 400 and 100 pixels done, the
            // old columns show their pixels 100 to 400 at the left and the new ones their first
            // 100 at x 300.
            if (part == PART_ITEM && state == LISTSTATE_HIGHER) {
                clip = CREGION(o, 0, m_nItemWidth - o, clipH);
            } else if (part == PART_ITEM && state == LISTSTATE_LOWER) {
                // In the lower direction the tabs move right. With the same numbers the old
                // columns start at x 100 and lose their last 100 pixels, while the new ones show
                // their last 100 at the left edge.
                area.x += o;
                clip = CREGION(0, 0, m_nItemWidth - o, clipH);
            } else if (part == PART_INCOMING) {
                show = show && slot.nLine >= 0 && state != LISTSTATE_NONE;
                if (state == LISTSTATE_HIGHER) {
                    area.x += m_nItemWidth - o;
                    clip = CREGION(0, 0, o, clipH);
                } else {
                    clip = CREGION(m_nItemWidth - o, 0, o, clipH);
                }
            }
            // Hides parts wholly outside the list and those the slide leaves no width, such as the
            // incoming part at progress 0.
            if (clip.width <= 0 || clip.height <= 0 || area.y + clip.height <= baseY || area.y >= bottom) {
                show = false;
            }
            if (!show) {
                sprite->SetVisible(0);
                continue;
            }
            // Source and screen position are cut by the same amount, so the picture stays in
            // place. With the list at y 200 and a 38-pixel part at 190, the part moves to 200 and
            // shows its rows from 10 on, 28 of them.
            if (area.y < baseY) {
                const int32_t cut = baseY - area.y;
                area.y += cut;
                clip.y += cut;
                clip.height -= cut;
            }
            if (area.y + clip.height > bottom) {
                clip.height = bottom - area.y;
            }
            sprite->SetArea(CREGION(area.x, area.y, clip.width, clip.height));
            sprite->SetSrcRegion(clip);
            sprite->SetVisible(1);
        }
    }
}

// Draws on the list area's own surface instead of the ring of slots, clearing the row before
// painting it. A line outside the visible lines plus one more is ignored.
void CListCtrlWin::ChangeListLine(uint32_t line, ELISTCUR kind)
{
    if (m_pcSource == nullptr || pcGetListArea() == nullptr) {
        return;
    }
    const uint32_t top = uiGetTopLine();
    const uint32_t shown = std::min(pcGetListArea()->uiGetVisibleLines() + 1, uiGetLineCount());
    if (line < top || line >= top + shown) {
        return;
    }
    const int32_t chosen = nGetChosenLine();
    const uint32_t row = chosen < static_cast<int32_t>(top) ? 0 : static_cast<uint32_t>(chosen) - top;
    const int32_t lh = static_cast<int32_t>(m_uiLineHeight);
    CQuorSurface* surface = pcGetListArea()->pcGetSurface();
    if (surface == nullptr) {
        return;
    }
    const CREGION rowRegion(0, static_cast<int32_t>(row) * lh, surface->nGetWidth(), lh);
    list_ctrl_win_cpp::FillRegion(surface, rowRegion);
    m_pcSource->ChangeListLine(top + row, m_uiFirstItem, uiGetItemDspTotal(m_uiFirstItem, 0), surface, rowRegion, kind);
    if (kind == LISTCUR_NORMAL && isClickChooses() != 0 && isSelectLine(line) && pcGetSelArea() != nullptr) {
        CQuorSurface* band = pcGetSelArea()->pcGetSurface();
        list_ctrl_win_cpp::FillRegion(band, rowRegion);
        if (band != nullptr) {
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(414), static_cast<ESurfaceParts>(422), band,
                                           rowRegion, 1, pcGetListAllocator(), static_cast<DRAW_TYPE>(0), 0);
        }
    }
}

void CListCtrlWin::UpdateHeader(int32_t shownTab, int32_t incomingTab)
{
    if (m_pcHeader != nullptr) {
        m_pcHeader->SetShownTab(shownTab);
        m_pcHeader->SetIncomingTab(incomingTab);
        m_pcHeader->SetListHeader(m_pcSource);
    }
}

void CListCtrlWin::SetListHeader(CDrawListLine* source)
{
    if (m_pcHeader != nullptr) {
        m_pcHeader->SetListHeader(source);
    }
}

// Only marks the need for a full redraw and refreshes the header; -1 stands for no incoming tab.
// The caller has to call DrawList afterwards.
void CListCtrlWin::ChooseProc(int32_t tab)
{
    m_nFullRedraw = 1;
    if (m_pcHeader != nullptr) {
        m_pcHeader->SetShownTab(tab);
        m_pcHeader->SetIncomingTab(-1);
        m_pcHeader->SetListHeader(m_pcSource);
    }
}

// Counts from the start of the ring, so 0 is the slot above the top line. Before the first draw
// the ring start is negative, and the answer is kSlotEmpty, as it is for a k out of range.
int32_t CListCtrlWin::nGetSlotLine(int32_t k) const
{
    return m_pSlots != nullptr && k >= 0 && k < m_nSlotCount && m_nRingStart >= 0 ? rSlot(k).nLine : kSlotEmpty;
}

CQuorSprite* CListCtrlWin::pcGetSlotSprite(int32_t k, ESlotPart part) const
{
    return m_pSlots != nullptr && k >= 0 && k < m_nSlotCount && m_nRingStart >= 0 ? rSlot(k).apSprite[part] : nullptr;
}

// ---- columns ----

uint32_t CListCtrlWin::uiGetItemDspTotal(uint32_t first, uint32_t tab) const
{
    if (m_pcSource == nullptr || first >= m_pcSource->uiGetItemTotal(tab)) {
        return 0;
    }
    const int32_t room = pcGetListArea() != nullptr ? pcGetListArea()->rcGetAreaRegion().width : 0;
    int32_t running = m_nHeaderOffset;
    uint32_t fit = 0;
    for (uint32_t column = first; column < m_pcSource->uiGetItemTotal(tab); ++column) {
        running += static_cast<int32_t>(m_pcSource->uiGetItemLen(column, tab)) * list_ctrl_win_cpp::kFitPixels;
        if (running > room) {
            break;
        }
        ++fit;
    }
    return fit;
}

// Goes back by the number of columns that fit from the present first one, stopping at 0: from 5
// with 3 fitting to 2, then to 0. Neither paging method draws; EventHandle asks for the full
// redraw.
void CListCtrlWin::ScrollLeftPage()
{
    const uint32_t fit = uiGetItemDspTotal(m_uiFirstItem, 0);
    m_uiFirstItem = m_uiFirstItem > fit ? m_uiFirstItem - fit : 0;
}

// Goes no further than the first column SetLastItem found, so the last page stays filled: from 2
// with 3 fitting it would be 5, but a limit of 4 gives 4.
void CListCtrlWin::ScrollRightPage()
{
    const uint32_t next = m_uiFirstItem + uiGetItemDspTotal(m_uiFirstItem, 0);
    m_uiFirstItem = next < m_uiLastFirstItem ? next : m_uiLastFirstItem;
}

// Walks back from the second last column to the first start from which not all the rest fit; the
// limit is the column after it. With 6 columns, if 3 to 5 fit together but 2 to 5 don't, the limit
// is 3. If they all fit it is 0. The index is signed so that the loop can end below zero.
void CListCtrlWin::SetLastItem()
{
    const uint32_t total = m_pcSource != nullptr ? m_pcSource->uiGetItemTotal(0) : 0;
    if (total == 0) {
        return;
    }
    m_uiLastFirstItem = 0;
    for (int64_t column = int64_t{total} - 2; column >= 0; --column) {
        const auto first = static_cast<uint32_t>(column);
        if (first + uiGetItemDspTotal(first, 0) < total) {
            m_uiLastFirstItem = first + 1;
            return;
        }
    }
}

// ---- line status ----

E_LINESTATUS CListCtrlWin::SetLineStatus(int32_t line, E_LINESTATUS status)
{
    if (m_peLineStatus == nullptr || line < 0 || static_cast<uint32_t>(line) >= m_uiStatusCount) {
        return static_cast<E_LINESTATUS>(-1);
    }
    const E_LINESTATUS previous = m_peLineStatus[line];
    m_peLineStatus[line] = status;
    return previous;
}

E_LINESTATUS CListCtrlWin::eGetLineStatus(int32_t line) const
{
    if (m_peLineStatus == nullptr || line < 0 || static_cast<uint32_t>(line) >= m_uiStatusCount) {
        return static_cast<E_LINESTATUS>(-1);
    }
    return m_peLineStatus[line];
}

// Tells whether the line would now be drawn in a different status from the recorded one. Lines
// without a record count as unchanged, so this alone doesn't cause them to be redrawn.
bool CListCtrlWin::IsChangeLineStatus(int32_t line, int32_t cursor, int32_t pressed) const
{
    if (m_peLineStatus == nullptr || line < 0 || static_cast<uint32_t>(line) >= m_uiStatusCount) {
        return false;
    }
    return m_peLineStatus[line] != eCalcLineStatus(cursor, pressed);
}

void CListCtrlWin::ResetLineStatus()
{
    for (uint32_t i = 0; i < m_uiStatusCount; ++i) {
        m_peLineStatus[i] = LINESTATUS_NORMAL;
    }
}

// Frames the column over the visible lines. A cell at x 200 that is 100 wide, with ten 32-pixel
// lines, gives a box at x 133, 120 wide and 328 high.
void CListCtrlWin::ShowTateLineCursor(CREGION cell)
{
    if (pcGetListArea() == nullptr) {
        return;
    }
    LayoutHelper::SLayout layout{cell.x - list_ctrl_win_cpp::kColumnBoxLeft, cell.y, cell.width + 20,
                                 static_cast<int32_t>(m_uiLineHeight * pcGetListArea()->uiGetVisibleLines()) + 8};
    pcGetListArea()->ShowTateLineBox(layout);
}

void CListCtrlWin::HideTateLineCursor()
{
    if (pcGetListArea() != nullptr) {
        pcGetListArea()->HideTateLineBox();
    }
}

// ---- input ----

uint32_t CListCtrlWin::dwGetDisplaySelectableFlag() const
{
    if (m_pcSource == nullptr || pcGetListArea() == nullptr) {
        return 0;
    }
    const int32_t visible = static_cast<int32_t>(pcGetListArea()->uiGetVisibleLines());
    const int32_t count = static_cast<int32_t>(uiGetLineCount());
    const int32_t shown = std::min(visible, count);
    const int32_t slots = std::min(m_nSlotCount + (m_nSlotCount < visible ? 1 : 0), list_ctrl_win_cpp::kMaskSlots);
    uint32_t mask = 0;
    for (int32_t k = 0; k < slots; ++k) {
        const int32_t line = m_nDrawnTop + k - 1;
        if (line >= 0 && line < m_nDrawnTop + shown + 2 && line < count &&
            m_pcSource->IsSelectable(static_cast<uint32_t>(line))) {
            mask |= 1u << static_cast<uint32_t>(k + 1);
        }
    }
    return mask;
}

// Posts the outcome in the window, in the shared input event and as a list command. The cancel
// flag is only ever raised here, not lowered. Once the window is marked finished, EventHandle and
// bLeftMouseHandle ignore further input.
void CListCtrlWin::EndList(int32_t value, int32_t cancel, int32_t command)
{
    SetChosenLine(value);
    CInpEvent::s_dwValue = value;
    if (cancel != 0) {
        CInpEvent::s_bCancel = 1;
    }
    CListManager::bSetListCtrlCmd(static_cast<E_LISTCMD>(command));
    SetFinished(1);
}

void CListCtrlWin::EventHandle(SEventRecord& record)
{
    // The base class sees each record first, before the checks on type and finished state.
    CListWindow::EventHandle(record);
    if (record.nType != SEventRecord::kTypePush || isFinished() != 0) {
        return;
    }
    const int32_t chosen = nGetChosenLine();
    switch (record.uiId) {
    case CMD_DECIDE:
        if (chosen < 0) {
            // Nothing chosen: a decide would post no line and no cancel, which ends no wait.
            PlayListSE(5);
            return;
        }
        PlayListSE(1);
        EndList(chosen, 0, LISTCMD_DECIDE);
        break;
    case CMD_CANCEL:
    case CMD_CANCEL_2:
        PlayListSE(3);
        EndList(-1, 1, LISTCMD_CANCEL);
        break;
    case CMD_DECIDE_REPORT:
        PlayListSE(1);
        EndList(chosen, 0, LISTCMD_DECIDE_REPORT);
        break;
    case CMD_SHOW_MAP:
        EndList(-1, 1, LISTCMD_SHOW_MAP);
        break;
    case CMD_BACK:
        PlayListSE(3);
        // Unlike the plain cancel, going back posts the chosen line together with the cancel flag.
        EndList(chosen, 1, LISTCMD_BACK);
        break;
    case CMD_CITY_TECH:
        EndList(-1, 1, LISTCMD_CITY_TECH);
        break;
    case CMD_SELECT_ALL:
        SelectAll();
        break;
    case CMD_CLEAR_ALL:
        ClearAll();
        break;
    case CMD_HEADER:
        if (m_pcHeader != nullptr && m_pcSource != nullptr) {
            // The record's region carries the click point. UINT32_MAX means the point is on no
            // title, and then nothing is sorted.
            const uint32_t column = m_pcHeader->uiGetClickItem(m_pcSource, CNPOINT(record.rgRegion.x, record.rgRegion.y));
            if (column != UINT32_MAX) {
                SortItem(column);
            }
        }
        break;
    case SCROLLER_ID_PAGE_LEFT:
        ScrollLeftPage();
        DrawList(1);
        break;
    case SCROLLER_ID_PAGE_RIGHT:
        ScrollRightPage();
        DrawList(1);
        break;
    default:
        break;
    }
}

// Takes lines from the top until the source's maximum is reached. With a maximum of 5 and 3
// already selected, it ends as soon as two more are taken.
void CListCtrlWin::SelectAll()
{
    if (m_pcSource == nullptr) {
        return;
    }
    PlayListSE(1);
    bool any = false;
    for (uint32_t line = 0; line < uiGetLineCount() && m_pcSource->uiGetSelectNum() < m_pcSource->uiGetMaxSelect();
         ++line) {
        if (m_pcSource->IsEnabledContinueAllCheck(line)) {
            m_pcSource->SetSelect(line, 1);
            // The selection is read back because only a line that really ended up selected becomes
            // the chosen one. After the loop the chosen line is the last of these.
            if (m_pcSource->IsSelected(line)) {
                SetChosenLine(static_cast<int32_t>(line));
                any = true;
            }
        }
    }
    AfterSelectAll(any);
}

void CListCtrlWin::ClearAll()
{
    if (m_pcSource == nullptr) {
        return;
    }
    bool any = false;
    for (uint32_t line = 0; line < uiGetLineCount() && m_pcSource->uiGetSelectNum() > 0; ++line) {
        // Has to be read before the next line unselects it, or the flag would miss the change.
        any = any || m_pcSource->IsSelected(line);
        m_pcSource->SetSelect(line, 0);
    }
    SetChosenLine(0);
    AfterSelectAll(any);
}

void CListCtrlWin::AfterSelectAll(bool any)
{
    // Set because selections can change anywhere in the list, while the cursor row and the top
    // line stay the same and would cause no redraw.
    m_nFullRedraw = 1;
    DrawList(0);
    UpdateButton();
    if (any) {
        UpdateSelect();
    }
    DrawNarration("");
    if (pcGetImageList() != nullptr) {
        pcGetImageList()->RefreshBtn();
    }
}

// A second click on the same title in the same tab turns the order round. The clicks give 0, 1, 0
// for ascending, or 1, 0, 1 for a column that is ascending by default.
void CListCtrlWin::SortItem(uint32_t column)
{
    if (m_pcSource == nullptr) {
        return;
    }
    const int32_t tab = m_pcSource->nGetChoose(0);
    const bool again = static_cast<int32_t>(column) == m_nLastSortColumn && tab == m_nLastSortTab;
    // After a repeat the memory is cleared to -1, so a third click counts as a first one and the
    // two orders alternate.
    m_nLastSortColumn = again ? -1 : static_cast<int32_t>(column);
    m_nLastSortTab = tab;
    int32_t ascending = again ? 1 : 0;
    if (column < m_pcSource->uiGetItemTotal(0) && m_pcSource->IsDefaultAcend(column, 0)) {
        ascending = 1 - ascending;
    }
    WaitButtonRelease();
    PlayListSE(1);
    int32_t chosen = nGetChosenLine();
    // The chosen line goes in by address, so the sort can replace it with the line's new index.
    // The window takes it over only when the sort succeeded.
    if (!m_pcSource->bSortItem(column, ascending, &chosen, 0)) {
        return;
    }
    SetChosenLine(chosen);
    if (pcGetImageList() != nullptr) {
        SetImage();
        pcGetImageList()->AdjustImageArea();
    }
    if (m_pcHeader != nullptr) {
        m_pcHeader->SetSort(m_pcHeader->nGetShownTab(), static_cast<int32_t>(column), ascending);
        m_pcHeader->SetListHeader(m_pcSource);
    }
    m_nFullRedraw = 1;
    DrawList(0);
}

// Handles a click on a line and filters clicks on the header. False means the click isn't taken:
// the window is hidden or finished, or there is no line under the cursor.
bool CListCtrlWin::bLeftMouseHandle(SEventRecord& record)
{
    if (!isVisible() || isFinished() != 0) {
        return false;
    }
    if (record.uiId == CListArea::kViewId) {
        const uint32_t row = uiGetCursorLine();
        if (row == UINT32_MAX || m_pcSource == nullptr) {
            return false;
        }
        const uint32_t line = row + uiGetTopLine();
        if (line >= uiGetLineCount()) {
            return false;
        }
        if (isClickChooses() == 0) {
            return true;
        }
        // Must be taken before the selection changes, as the comparison further down depends on
        // it.
        const uint32_t before = dwGetDisplaySelectableFlag();
        bool changed = false;
        if (m_pcSource->IsSelected(line) && !m_pcSource->IsMinMaxOnceSelect()) {
            PlayListSE(1);
            m_pcSource->SetSelect(line, 0);
            changed = true;
        } else if (m_pcSource->IsSelectable(line)) {
            PlayListSE(1);
            m_pcSource->SetSelect(line, 1);
            changed = true;
        } else {
            PlayListSE(5);
        }
        // The line becomes the chosen one even when it can't be selected.
        SetChosenLine(static_cast<int32_t>(line));
        if (changed) {
            // Reaching or leaving a selection limit can change which other lines are selectable,
            // and those need repainting too. If the mask is the same, a row change is enough,
            // which redraws only the cursor lines and those whose status differs.
            if (dwGetDisplaySelectableFlag() != before) {
                m_nFullRedraw = 1;
            } else {
                SetRowChanged(1);
            }
            // With a single selection shown as check boxes, another line may lose its mark, so the
            // whole ring is redrawn.
            if (m_pcSource->IsOnceSelect() && m_pcSource->IsCheckBox()) {
                m_nFullRedraw = 1;
            }
            DrawList(0);
            UpdateSelect();
            UpdateButton();
        }
    }
    if (record.uiId == CMD_HEADER && m_pcHeader != nullptr && m_pcSource != nullptr &&
        !m_pcHeader->isPushItem(m_pcSource, CNPOINT(record.rgRegion.x, record.rgRegion.y))) {
        // The header was clicked beside its titles. Changing the id keeps the record from reaching
        // the sort case in EventHandle.
        record.uiId = UINT32_MAX;
    }
    return true;
}

bool CListCtrlWin::bRightMouseHandle(SEventRecord& record)
{
    PlayListSE(3);
    return CListWindow::bRightMouseHandle(record);
}

// Only a press inside the list region, edges included, makes this the pressed window and so allows
// DragScroll to work for it. The mouse state is updated for a press anywhere, even without event
// data.
void CListCtrlWin::OnMouseLeftDown(EVENT_DATA* event)
{
    if (event != nullptr) {
        const CNPOINT at = ptScreen();
        const CREGION list(at.x + m_rgListRegion.x, at.y + m_rgListRegion.y, m_rgListRegion.width,
                           m_rgListRegion.height);
        if (event->ptPos.x >= list.x && event->ptPos.x <= list.x + list.width && event->ptPos.y >= list.y &&
            event->ptPos.y <= list.y + list.height) {
            CListManager::SetPressedListWin(this);
        }
    }
    UpdateMouseDown(1, 1);
}

void CListCtrlWin::OnMouseLeftUp(EVENT_DATA* /*event*/)
{
    CListManager::SetPressedListWin(nullptr);
    UpdateMouseDown(0, 1);
}
