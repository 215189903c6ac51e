// The list header: its work surfaces, the column geometry shared by drawing and hit tests, the titles
// with their colours and sort symbol, the slide of a tab change and the cursor frame.
#include "ui/widgets/list_header_view.h"

#include <cstring>

#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/draw_list_line.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/list_util.h"
#include "ui/widgets/widget_alloc.h"

namespace list_header_view_cpp {

// Group loaded only while Create builds the two sort symbol surfaces; the symbols are kept as
// finished surfaces, so later redraws do not need the group.
constexpr int32_t kPartGroup = 82;
// These groups stay loaded from Create to Destroy, unlike kPartGroup and the background groups,
// which are loaded just around the drawing that needs them.
constexpr int32_t kKeptGroups[] = {31, 32};
constexpr int32_t kAscendPart = 854;
constexpr int32_t kDescendPart = 852;
constexpr int32_t kSymbolSize = 12;
constexpr int32_t kSymbolY = 13;
constexpr int32_t kTitleY = 6;
constexpr int32_t kBoxPart = 1129;
constexpr int32_t kCursorPart = 432;
constexpr int32_t kCursorPushPart = 435;
// The name base: the name column's characters x 10 plus this.
constexpr int32_t kNameBaseExtra = 69;

ESurfaceParts HeaderPart(int32_t part) { return static_cast<ESurfaceParts>(part); }
void HeaderLoad(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }
DRAW_TYPE HeaderType(int32_t type) { return static_cast<DRAW_TYPE>(type); }

// A sort symbol's surface: the part drawn at its own size (12 x 12 when the part is not loaded).
CQuorSurface* pMakeSymbol(int32_t part, ovra::IMemoryAllocator* allocator)
{
    // Fallback size, used when there is no parts manager, the part is not found or its size is not
    // positive. The surface otherwise takes the part's own size, while SetListHeader gives the
    // symbol a 12 x 12 destination in either case.
    CREGION size(0, 0, kSymbolSize, kSymbolSize);
    CPartsMgr* parts = pGetPartsMgr();
    CREGION found;
    if (parts != nullptr && parts->pGetParts(HeaderPart(part), &found) != nullptr && found.width > 0 && found.height > 0) {
        size = CREGION(0, 0, found.width, found.height);
    }
    CQuorSurface* surface = pMakeListSurface(size.width, size.height, allocator, 1);
    if (surface != nullptr) {
        LayoutHelper::CreateFromSingleParts(HeaderPart(part), surface, size, HeaderType(2), static_cast<DRAW_ACCESS_MODE>(0));
    }
    return surface;
}

// Draws one layer onto another. Missing surfaces and empty source areas are skipped, which lets
// ScrollListHeader pass the zero-width strips that occur at the start and end of a slide.
void HeaderCompose(CQuorSurface* base, CQuorSurface* surface, const CREGION& from, const CREGION& to)
{
    if (base != nullptr && surface != nullptr && from.width > 0 && from.height > 0) {
        LayoutHelper::DrawSurface(base, surface, from, to, 255, static_cast<DRAW_ACCESS_MODE>(0), HeaderType(3));
    }
}

// Fills a region with the background made from the parts first to first + 2, for instance 601 to
// 603 for the name column. A null region means the whole surface, and an empty region draws
// nothing. The part group is loaded for this draw alone, so both early returns must stay ahead of
// the load to keep loads and unloads paired.
void DrawBase(CQuorSurface* surface, const CREGION* region, ovra::IMemoryAllocator* allocator, int32_t first,
              int32_t group)
{
    if (surface == nullptr) {
        return;
    }
    const CREGION area = region != nullptr ? *region : rcListSurface(surface);
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    HeaderLoad(group, 1);
    LayoutHelper::bCreateFromParts(HeaderPart(first), HeaderPart(first + 2), surface, area, 1, allocator, HeaderType(3), 0);
    HeaderLoad(group, 0);
}

}  // namespace list_header_view_cpp

EFontColor eGetHeaderTextColor(EHeaderMode mode)
{
    using namespace list_header_view_cpp;
    switch (mode) {
    case HEADER_MODE_PUSH:
        return static_cast<EFontColor>(36);
    case HEADER_MODE_CURSOR:
        return static_cast<EFontColor>(35);
    case HEADER_MODE_3:
        return static_cast<EFontColor>(33);
    // HEADER_MODE_NORMAL and any mode without a case of its own get this colour.
    default:
        return static_cast<EFontColor>(34);
    }
}

void LayoutHelper::DrawNameHeaderBase(CQuorSurface* surface, const CREGION* region, ovra::IMemoryAllocator* allocator)
{
    using namespace list_header_view_cpp;
    DrawBase(surface, region, allocator, 601, 54);
}

void LayoutHelper::DrawHeaderBase(CQuorSurface* surface, const CREGION* region, ovra::IMemoryAllocator* allocator)
{
    using namespace list_header_view_cpp;
    DrawBase(surface, region, allocator, 604, 55);
}

CListHeaderView::~CListHeaderView() { CListHeaderView::Destroy(); }

// Builds the view, its visible surface, the work layers and the symbols, then draws the header for
// the first time through SetListHeader. A null source leaves everything untouched, so the view is
// not created at all.
void CListHeaderView::Create(CDrawListLine* source, uint32_t priority, const CREGION& region,
                             ovra::IMemoryAllocator* allocator, CView* parent)
{
    using namespace list_header_view_cpp;
    if (source == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* memory = pWidgetAllocator(allocator);
    m_pcSource = source;
    m_ptPos = CNPOINT(region.x, region.y);
    // The sizes are kept unsigned, so a negative width or height is clamped to 0 here rather than
    // wrapping to a huge value.
    m_uiWidth = static_cast<uint32_t>(region.width > 0 ? region.width : 0);
    m_uiHeight = static_cast<uint32_t>(region.height > 0 ? region.height : 0);
    CView::Create(kViewId, priority, region, parent, memory);
    m_pcBase = pMakeListSurface(region.width, region.height, memory, 1);
    if (m_pcBase != nullptr) {
        CreateBaseSprite(CREGION(0, 0, region.width, region.height));
        SetBaseSpriteSurface(m_pcBase);
        SetBaseSpriteSurfaceRegion(rcListSurface(m_pcBase));
        if (pcGetBaseSprite() != nullptr) {
            pcGetBaseSprite()->rGetDrawParameter().eDrawType = HeaderType(3);
        }
    }
    HeaderLoad(kPartGroup, 1);
    // The work layers are addressed as a consecutive run of indices; the loops here and in
    // SetListHeader depend on SURF_BASE to SURF_TAB1 staying contiguous and in this order.
    for (int32_t i = SURF_BASE; i <= SURF_TAB1; ++i) {
        m_apSurface[i] = pMakeListSurface(region.width, region.height, memory, 1);
    }
    m_apSurface[SURF_ASCEND] = pMakeSymbol(kAscendPart, memory);
    m_apSurface[SURF_DESCEND] = pMakeSymbol(kDescendPart, memory);
    HeaderLoad(kPartGroup, 0);
    for (int32_t group : kKeptGroups) {
        HeaderLoad(group, 1);
    }
    // Remembers that the kept groups were loaded, so that Destroy unloads them once and a repeated
    // Destroy does not unload them again.
    m_nGroupsLoaded = 1;
    // SetListHeader reads all of this state, so it has to be reset before the first draw below:
    // tab 0 shown, no incoming tab, no sort symbol and no cursor.
    m_nShownTab = 0;
    m_nIncomingTab = -1;
    m_nSortTab = -1;
    m_nSortColumn = -1;
    m_nSortAscending = 1;
    m_nCursorColumn = -1;
    m_nCursorPressed = 0;
    SetListHeader(source);
}

void CListHeaderView::Destroy()
{
    using namespace list_header_view_cpp;
    for (CQuorSurface*& surface : m_apSurface) {
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    }
    if (m_pcBase != nullptr) {
        m_pcBase->Clear();
        m_pcBase = nullptr;
    }
    if (m_nGroupsLoaded != 0) {
        for (int32_t group : kKeptGroups) {
            HeaderLoad(group, 0);
        }
        m_nGroupsLoaded = 0;
    }
    DestroyBaseSprite();
    m_pcSource = nullptr;
}

// The one place where column positions are worked out; drawing and hit tests both use it, so a
// changed gap or width moves titles and click areas together. The cell is relative to the header's
// left edge. The check box has no column of its own in the source and is addressed by the index
// one past the last column. Returns false for a null source or an index beyond that, leaving the
// cell unchanged.
bool CListHeaderView::bCell(const CDrawListLine* source, uint32_t tab, uint32_t column, CREGION& cell) const
{
    using namespace list_header_view_cpp;
    if (source == nullptr) {
        return false;
    }
    const uint32_t count = source->uiGetItemTotal(tab);
    const bool box = source->IsCheckBox();
    if (box && column == count) {
        cell = CREGION(kNameX, 0, 20, kHeight);
        return true;
    }
    int32_t x = kNameX + (box ? kBoxRoom : 0);
    for (uint32_t c = 0; c < count; ++c) {
        const int32_t width = static_cast<int32_t>(source->uiGetItemLen(c, tab)) * CDrawListLine::kByteWidth;
        if (c == column) {
            cell = CREGION(x, 0, width, kHeight);
            return true;
        }
        // The gap after the name column differs from the gap between item columns. With widths of
        // 160 and 80, column 2 starts 240 + kNameGap + kItemGap to the right of column 0.
        x += width + (c == 0 ? kNameGap : kItemGap);
    }
    return false;
}

// Turns an absolute point into a column index of tab 0, or UINT32_MAX when the point is outside
// the view or in a gap between columns. The cell is written only on a hit and may be null when the
// caller needs just the index.
uint32_t CListHeaderView::uiGetClickItem(const CDrawListLine* source, const CNPOINT& point, CREGION* cell) const
{
    using namespace list_header_view_cpp;
    const CNPOINT at = ptGetAreaPosAbs();
    const CNPOINT rel(point.x - at.x, point.y - at.y);
    if (source == nullptr || rel.x < 0 || rel.y < 0 || rel.x >= rcGetArea().width || rel.y >= rcGetArea().height) {
        return UINT32_MAX;
    }
    const uint32_t count = source->uiGetItemTotal(0);
    // The loop runs to count inclusive because bCell answers that index with the check box;
    // without a check box it returns false there and nothing is hit.
    for (uint32_t c = 0; c <= count; ++c) {
        CREGION found;
        if (bCell(source, 0, c, found) && rel.x >= found.x && rel.x < found.x + found.width && rel.y < found.height) {
            if (cell != nullptr) {
                *cell = found;
            }
            return c;
        }
    }
    return UINT32_MAX;
}

bool CListHeaderView::bGetClickItemArea(const CDrawListLine* source, uint32_t column, CREGION& cell) const
{
    using namespace list_header_view_cpp;
    return bCell(source, 0, column, cell);
}

bool CListHeaderView::isPushItem(const CDrawListLine* source, const CNPOINT& point) const
{
    using namespace list_header_view_cpp;
    return uiGetClickItem(source, point, nullptr) != UINT32_MAX;
}

// Draws the titles of columns first up to but not including last onto one layer, and reports where
// the sort symbol belongs. The symbol itself is not drawn here: the caller composes it onto the
// same layer once it knows which layer holds the sorted title. The point is written only when the
// result is true.
bool CListHeaderView::bDrawTitles(CQuorSurface* surface, uint32_t tab, uint32_t first, uint32_t last,
                                  int32_t symbolTab, bool useCursor, CNPOINT& symbol)
{
    using namespace list_header_view_cpp;
    if (surface == nullptr) {
        return false;
    }
    CTextArea area(surface);
    area.SetFontType(FONT_TYPE_20);
    bool found = false;
    for (uint32_t c = first; c < last; ++c) {
        CREGION cell;
        const char* title = m_pcSource->strGetItemName(c, tab);
        if (!bCell(m_pcSource, tab, c, cell) || title == nullptr) {
            continue;
        }
        const int32_t bytes = static_cast<int32_t>(std::strlen(title));
        const int32_t x = nListCentredX(cell.x, cell.width, bytes);
        EHeaderMode mode = HEADER_MODE_NORMAL;
        // The cursor colour is left out during a slide. The incoming tab passes useCursor as false
        // because m_nCursorColumn comes from a hit test on tab 0's columns.
        if (useCursor && m_nSliding == 0 && static_cast<int32_t>(c) == m_nCursorColumn) {
            mode = m_nCursorPressed != 0 ? HEADER_MODE_PUSH : HEADER_MODE_CURSOR;
        }
        area.SetFontColor(eGetHeaderTextColor(mode));
        area.SetPos(CNPOINT(x, kTitleY));
        area.strDrawText(title);
        // A sort by an item column is marked only on the tab it was made in. The name column is
        // common to the tabs, so a sort by column 0 is marked whichever tab is shown.
        const bool sorted = (symbolTab == m_nSortTab && static_cast<int32_t>(c) == m_nSortColumn) ||
                            (c == 0 && m_nSortColumn == 0);
        if (sorted && !found) {
            // The symbol follows the title's last character: at 10 pixels a byte, an 8-byte title
            // drawn at x = 100 puts it at x = 180.
            symbol = CNPOINT(x + bytes * CDrawListLine::kByteWidth, kSymbolY);
            found = true;
        }
    }
    return found;
}

// Redraws the whole header from the source and the current sort, cursor and tab state. Background,
// name title and the item titles of each tab go to separate layers, so that ScrollListHeader can
// later move the item titles while the rest stays still. Any change to that state becomes visible
// only through this call. Does nothing without a source or before the visible surface exists.
void CListHeaderView::SetListHeader(CDrawListLine* source)
{
    using namespace list_header_view_cpp;
    if (source == nullptr || m_pcBase == nullptr) {
        return;
    }
    m_pcSource = source;
    const int32_t width = static_cast<int32_t>(m_uiWidth);
    // The visible surface is as wide as the view or tab 0's columns, whichever is larger. The
    // sprite's region is set again right after, since it has to match the new size.
    m_pcBase->bResize(CNPOINT(width > static_cast<int32_t>(source->uiGetWidth(0)) ? width
                                                                                  : static_cast<int32_t>(source->uiGetWidth(0)),
                              kHeight));
    SetBaseSpriteSurfaceRegion(rcListSurface(m_pcBase));
    for (int32_t i = SURF_BASE; i <= SURF_TAB1; ++i) {
        if (m_apSurface[i] != nullptr) {
            m_apSurface[i]->DrawFillClear(0);
        }
    }
    m_pcBase->DrawFillClear(0);
    ovra::IMemoryAllocator* memory = pGetAllocator();
    const bool box = source->IsCheckBox();
    // A name column of 16 characters without a check box gives 160 + 69 = 229 pixels of name
    // background; in a header 800 wide the item background then takes the remaining 571. A
    // remainder of zero or less is skipped by DrawBase.
    const int32_t nameBase = static_cast<int32_t>(source->uiGetItemLen(0, 0)) * CDrawListLine::kByteWidth +
                             kNameBaseExtra + (box ? kBoxRoom : 0);
    const CREGION nameRegion(0, 0, nameBase, kHeight);
    const CREGION itemRegion(nameBase, 0, width - nameBase, kHeight);
    LayoutHelper::DrawNameHeaderBase(m_apSurface[SURF_BASE], &nameRegion, memory);
    LayoutHelper::DrawHeaderBase(m_apSurface[SURF_BASE], &itemRegion, memory);
    m_uiNameWidth = static_cast<uint32_t>(nameBase - kNameX);
    // The cursor frame goes onto the background layer, so the titles composed later lie on top of
    // it. It disappears with the next redraw because the layer is cleared first.
    if (m_nCursorColumn != -1 && m_apSurface[SURF_BASE] != nullptr) {
        const int32_t first = m_nCursorPressed != 0 ? kCursorPushPart : kCursorPart;
        LayoutHelper::bCreateFromParts(HeaderPart(first), HeaderPart(first + 2), m_apSurface[SURF_BASE], m_rgCursor, 1, memory,
                                       HeaderType(3), 0);
    }
    if (box && m_apSurface[SURF_NAME] != nullptr) {
        LayoutHelper::bCreateFromParts(HeaderPart(kBoxPart), HeaderPart(kBoxPart), m_apSurface[SURF_NAME],
                                       CREGION(kNameX, kTitleY, 20, 20), 1, memory, HeaderType(2), 0);
    }
    const uint32_t count = source->uiGetItemTotal(0);
    CNPOINT symbol;
    int32_t symbolOn = -1;
    if (bDrawTitles(m_apSurface[SURF_NAME], 0, 0, count > 0 ? 1 : 0, m_nShownTab, true, symbol)) {
        symbolOn = SURF_NAME;
    }
    // When the name title already carries the symbol, the item titles still have to be drawn; the
    // second branch does so with a throwaway point, so the position found for the name is kept.
    if (symbolOn < 0 && bDrawTitles(m_apSurface[SURF_TAB0], 0, 1, count, m_nShownTab, true, symbol)) {
        symbolOn = SURF_TAB0;
    } else if (symbolOn >= 0) {
        CNPOINT unused;
        bDrawTitles(m_apSurface[SURF_TAB0], 0, 1, count, m_nShownTab, true, unused);
    }
    // The incoming layer takes its titles from the source's tab 1, while m_nIncomingTab only
    // decides whether the sort symbol belongs there. A symbol already placed on another layer
    // takes precedence.
    if (m_nIncomingTab >= 0) {
        CNPOINT incoming;
        const bool found = bDrawTitles(m_apSurface[SURF_TAB1], 1, 1, source->uiGetItemTotal(1), m_nIncomingTab,
                                       false, incoming);
        if (symbolOn < 0 && found) {
            symbol = incoming;
            symbolOn = SURF_TAB1;
        }
    }
    if (symbolOn >= 0) {
        CQuorSurface* mark = m_apSurface[m_nSortAscending != 0 ? SURF_ASCEND : SURF_DESCEND];
        // Composing the symbol onto the title's own layer makes it slide along with that title
        // during a tab change.
        HeaderCompose(m_apSurface[symbolOn], mark, rcListSurface(mark), CREGION(symbol.x, symbol.y, kSymbolSize, kSymbolSize));
    }
    // During a slide only the layers are refreshed and the visible surface stays cleared;
    // ScrollListHeader composes it for the current offset.
    if (m_nSliding == 0) {
        for (int32_t i = SURF_BASE; i <= SURF_TAB0; ++i) {
            HeaderCompose(m_pcBase, m_apSurface[i], rcListSurface(m_apSurface[i]), rcListSurface(m_apSurface[i]));
        }
    }
    // The area follows the resized surface, and uiGetClickItem checks points against this area.
    SetArea(CREGION(m_ptPos.x, m_ptPos.y, m_pcBase->nGetWidth(), m_pcBase->nGetHeight()));
}

// Composes one frame of a tab change from the prepared layers. The background and name stay in
// place, while the item strip, itemWidth wide at the right end of the header, is shared by the
// outgoing and incoming tabs. The offset is the width already taken by the incoming tab, from 0 to
// itemWidth. Any other state shows no item titles.
void CListHeaderView::ScrollListHeader(E_LISTSTATE state, int32_t offset, int32_t itemWidth)
{
    using namespace list_header_view_cpp;
    if (m_pcBase == nullptr) {
        return;
    }
    const int32_t x0 = static_cast<int32_t>(m_uiWidth) - itemWidth;
    const int32_t h = static_cast<int32_t>(m_uiHeight);
    const int32_t o = offset;
    const int32_t w = itemWidth;
    m_pcBase->DrawFillClear(0);
    HeaderCompose(m_pcBase, m_apSurface[SURF_BASE], rcListSurface(m_apSurface[SURF_BASE]), rcListSurface(m_apSurface[SURF_BASE]));
    HeaderCompose(m_pcBase, m_apSurface[SURF_NAME], rcListSurface(m_apSurface[SURF_NAME]), rcListSurface(m_apSurface[SURF_NAME]));
    if (state == LISTSTATE_HIGHER) {
        // With a header 800 wide, itemWidth 500 and offset 100, x0 is 300: the outgoing titles
        // from 400 to 800 are drawn at 300, and the first 100 pixels of the incoming ones appear
        // at 700, so the movement is to the left.
        HeaderCompose(m_pcBase, m_apSurface[SURF_TAB0], CREGION(x0 + o, 0, w - o, h), CREGION(x0, 0, w - o, h));
        HeaderCompose(m_pcBase, m_apSurface[SURF_TAB1], CREGION(x0, 0, o, h), CREGION(x0 + w - o, 0, o, h));
    } else if (state == LISTSTATE_LOWER) {
        // The mirror case, moving right: with the same numbers the outgoing titles from 300 to 700
        // are drawn at 400, and the last 100 pixels of the incoming strip, from 700, appear at
        // 300.
        HeaderCompose(m_pcBase, m_apSurface[SURF_TAB0], CREGION(x0, 0, w - o, h), CREGION(x0 + o, 0, w - o, h));
        HeaderCompose(m_pcBase, m_apSurface[SURF_TAB1], CREGION(x0 + w - o, 0, o, h), CREGION(x0, 0, o, h));
    }
}

// Shows, moves or removes the column cursor, redrawing the whole header only on a change. Showing
// needs both a valid column and its cell.
void CListHeaderView::UpdateCursor(int32_t show, uint32_t column, const CREGION* cell, int32_t pressed)
{
    using namespace list_header_view_cpp;
    // Pointer moves within one column end here without a redraw. UINT32_MAX casts to -1, the value
    // for no cursor, so removing an absent cursor also stops here.
    if (static_cast<int32_t>(column) == m_nCursorColumn && pressed == m_nCursorPressed) {
        return;
    }
    if (show == 0) {
        if (m_nCursorColumn != -1) {
            m_nCursorPressed = 0;
            m_nCursorColumn = -1;
            SetListHeader(m_pcSource);
        }
        return;
    }
    if (column != UINT32_MAX && cell != nullptr) {
        // The frame reaches 10 pixels beyond the cell on both sides: a cell at x = 100 with width
        // 80 gives a frame at 90 with width 100.
        m_rgCursor = CREGION(cell->x - 10, cell->y, cell->width + 20, cell->height);
        m_nCursorColumn = static_cast<int32_t>(column);
        m_nCursorPressed = pressed;
        SetListHeader(m_pcSource);
    }
}

// Common to the three mouse handlers: the column under the pointer gets the cursor, and a point on
// no column removes it. Pointer input is ignored during a slide, since a cursor change would run
// SetListHeader and clear the surface the slide is drawn on.
void CListHeaderView::PointerCursor(EVENT_DATA* event, int32_t pressed)
{
    using namespace list_header_view_cpp;
    if (event == nullptr || m_nSliding != 0) {
        return;
    }
    CREGION cell;
    const uint32_t column = uiGetClickItem(m_pcSource, event->ptPos, &cell);
    if (column != UINT32_MAX) {
        UpdateCursor(1, column, &cell, pressed);
    } else {
        UpdateCursor(0, UINT32_MAX, nullptr, 0);
    }
}

void CListHeaderView::OnKillFocus()
{
    using namespace list_header_view_cpp;
    // The cursor is left alone during a slide for the same reason as in PointerCursor; the base
    // class is told of the lost focus in either case.
    if (m_nSliding == 0) {
        UpdateCursor(0, UINT32_MAX, nullptr, 0);
    }
    CView::OnKillFocus();
}

void CListHeaderView::OnMouseMove(EVENT_DATA* event)
{
    using namespace list_header_view_cpp;
    PointerCursor(event, 0);
    CView::OnMouseMove(event);
}

void CListHeaderView::OnMouseLeftDown(EVENT_DATA* event)
{
    using namespace list_header_view_cpp;
    PointerCursor(event, 1);
    CView::OnMouseLeftDown(event);
}

void CListHeaderView::OnMouseLeftUp(EVENT_DATA* event)
{
    using namespace list_header_view_cpp;
    PointerCursor(event, 0);
    CView::OnMouseLeftUp(event);
}
