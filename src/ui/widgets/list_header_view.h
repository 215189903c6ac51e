// The row of column titles above a list control's lines: the title backgrounds, the current tab's
// titles centred in their columns, the check-box symbol over a check-box list's names, the sort symbol
// beside the sorted title and a frame around the title under the pointer or the column cursor. It maps
// a point to the column under it and a column to its title cell, and slides the old tab's titles out
// and the new tab's in during a tab change.
//
// Column geometry in header coordinates (the header's left edge lies 57 pixels left of the lines):
// the name column's cell starts at 57, or at 87 after a 30-pixel check-box cell; each cell is (x, 0,
// length x 10, 32); the next cell starts 36 pixels after the name column's cell and 20 after any other.
#pragma once

#include <cstdint>

#include "ui/framework/font_color.h"
#include "ui/framework/view.h"
#include "ui/widgets/list_types.h"

class CDrawListLine;
class CQuorSurface;

// A title's state: normal, pressed, under the cursor, and a fourth.
enum EHeaderMode : int32_t {
    HEADER_MODE_NORMAL = 0,
    HEADER_MODE_PUSH = 1,
    HEADER_MODE_CURSOR = 2,
    HEADER_MODE_3 = 3,
};

// The title's font colour of a state: 34, 36, 35, 33.
EFontColor eGetHeaderTextColor(EHeaderMode mode);

namespace LayoutHelper {
// The name column's base (parts 601 to 603) or the item columns' base (604 to 606) over region of
// surface (null: the whole surface), its group loaded around the call.
void DrawNameHeaderBase(CQuorSurface* surface, const CREGION* region, ovra::IMemoryAllocator* allocator);
void DrawHeaderBase(CQuorSurface* surface, const CREGION* region, ovra::IMemoryAllocator* allocator);
}  // namespace LayoutHelper

class CListHeaderView : public CView {
public:
    static constexpr uint32_t kViewId = 0x10006;
    static constexpr int32_t kHeight = 32;
    // Where the name column's cell starts, the check-box cell's room, the gaps after the name column
    // and after the other columns.
    static constexpr int32_t kNameX = 57;
    static constexpr int32_t kBoxRoom = 30;
    static constexpr int32_t kNameGap = 36;
    static constexpr int32_t kItemGap = 20;
    // The work surfaces: backgrounds and cursor frame, the name title, the titles of tab slots 0 and 1,
    // the ascending and descending sort symbols.
    enum ESurface : int32_t { SURF_BASE, SURF_NAME, SURF_TAB0, SURF_TAB1, SURF_ASCEND, SURF_DESCEND, SURF_COUNT };

    CListHeaderView() = default;
    ~CListHeaderView() override;

    // Nothing for a null source.
    void Create(CDrawListLine* source, uint32_t priority, const CREGION& region, ovra::IMemoryAllocator* allocator,
                CView* parent);
    void Destroy() override;

    // Redraws every title and composes the header (nothing without a source or base surface).
    void SetListHeader(CDrawListLine* source);
    // One frame of a tab change: the old titles slid by offset, the new ones coming in beside them.
    void ScrollListHeader(E_LISTSTATE state, int32_t offset, int32_t itemWidth);

    // The column under an absolute point (the tab's column count for the check-box cell), or -1; cell
    // receives its title cell in header coordinates.
    uint32_t uiGetClickItem(const CDrawListLine* source, const CNPOINT& point, CREGION* cell = nullptr) const;
    // The title cell of a column (the column count: the check-box cell); false when there is none.
    bool bGetClickItemArea(const CDrawListLine* source, uint32_t column, CREGION& cell) const;
    bool isPushItem(const CDrawListLine* source, const CNPOINT& point) const;
    // Puts the cursor frame (pressed or not) around a column's cell, or hides it (show 0).
    void UpdateCursor(int32_t show, uint32_t column, const CREGION* cell, int32_t pressed);

    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;

    // ---- state the list control window sets ----
    void SetShownTab(int32_t tab) { m_nShownTab = tab; }
    void SetIncomingTab(int32_t tab) { m_nIncomingTab = tab; }
    void SetSliding(int32_t on) { m_nSliding = on; }
    void SetSort(int32_t tab, int32_t column, int32_t ascending)
    {
        m_nSortTab = tab;
        m_nSortColumn = column;
        m_nSortAscending = ascending;
    }
    int32_t nGetShownTab() const { return m_nShownTab; }
    int32_t nGetIncomingTab() const { return m_nIncomingTab; }
    int32_t isSliding() const { return m_nSliding; }
    int32_t nGetSortTab() const { return m_nSortTab; }
    int32_t nGetSortColumn() const { return m_nSortColumn; }
    int32_t isSortAscending() const { return m_nSortAscending; }
    int32_t nGetCursorColumn() const { return m_nCursorColumn; }
    int32_t isCursorPressed() const { return m_nCursorPressed; }
    const CREGION& rcGetCursor() const { return m_rgCursor; }
    uint32_t uiGetNameWidth() const { return m_uiNameWidth; }
    CQuorSurface* pcGetSurface(ESurface which) const { return m_apSurface[which]; }
    CQuorSurface* pcGetBaseSurface() const { return m_pcBase; }

private:
    // The cell of column of tab slot (the check-box cell for the column count); false past the columns.
    bool bCell(const CDrawListLine* source, uint32_t tab, uint32_t column, CREGION& cell) const;
    // Draws the titles of a tab slot from column first onto surface; the sort symbol's place when one
    // of them carries it.
    bool bDrawTitles(CQuorSurface* surface, uint32_t tab, uint32_t first, uint32_t last, int32_t symbolTab,
                     bool useCursor, CNPOINT& symbol);
    // The cursor onto the title under the event's point (hidden off the titles).
    void PointerCursor(EVENT_DATA* event, int32_t pressed);

    uint32_t m_uiNameWidth = 0;
    CQuorSurface* m_apSurface[SURF_COUNT] = {};
    CQuorSurface* m_pcBase = nullptr;
    CDrawListLine* m_pcSource = nullptr;
    CNPOINT m_ptPos{0, 0};
    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    int32_t m_nShownTab = 0;
    int32_t m_nIncomingTab = -1;
    int32_t m_nSliding = 0;
    int32_t m_nSortTab = -1;
    int32_t m_nSortColumn = -1;
    int32_t m_nSortAscending = 1;
    int32_t m_nCursorColumn = -1;
    int32_t m_nCursorPressed = 0;
    CREGION m_rgCursor;
    int32_t m_nGroupsLoaded = 0;
};
