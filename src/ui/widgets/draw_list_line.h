// The line source of the list windows: the interface through which a list control, its header and the
// list box ask for each tab's columns, each line's cell texts and the selection rules, and through
// which a line's cells are drawn into the line surfaces. Every question has an empty answer here; a
// concrete list supplies the answers. Column 0 of every tab is the name column; a cell holds one text
// row per 32 pixels of line height (its sub-rows).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "params/list_param.h"
#include "ui/widgets/list_types.h"

class CQuorSurface;
class CSelData;
class CTextArea;

// Where a text of bytes (10 pixels each) centred in room pixels from x starts: never left of x, so a
// text wider than its room starts at the room's left edge.
constexpr int32_t nListCentredX(int32_t x, int32_t room, int32_t bytes)
{
    return room > bytes * 10 ? x + (room - bytes * 10) / 2 : x;
}

class CDrawListLine {
public:
    // The default text colour of a line.
    static constexpr uint32_t kLineTextColour = 0xFF202020u;
    // Pixels per byte of a cell's Shift-JIS text, the gap after a column and the height of a sub-row.
    static constexpr int32_t kByteWidth = 10;
    static constexpr int32_t kColumnGap = 20;
    static constexpr int32_t kSubRowHeight = 20;
    // The check box before a name: its size and the room it takes.
    static constexpr int32_t kCheckBoxSize = 20;
    static constexpr int32_t kCheckBoxRoom = 30;

    CDrawListLine() = default;
    virtual ~CDrawListLine() = default;
    CDrawListLine(const CDrawListLine&) = delete;
    CDrawListLine& operator=(const CDrawListLine&) = delete;

    // ---- columns ----
    // The tab's columns, the name column included.
    virtual uint32_t uiGetItemTotal(uint32_t /*tab*/) const { return 0; }
    // The column's descriptor; null for a column that does not exist.
    virtual const LIST_PARAM* pGetItemData(uint32_t /*column*/, uint32_t /*tab*/, int32_t /*unused*/) const
    {
        return nullptr;
    }
    // The title; null without a descriptor.
    virtual const char* strGetItemName(uint32_t column, uint32_t tab) const;
    // The length in characters of 10 pixels; 0 without a descriptor.
    virtual uint32_t uiGetItemLen(uint32_t column, uint32_t tab) const;
    // One sub-row's text of a cell, or null for none; may set colour for that text (the caller sets
    // it to kListColourOfLine first).
    virtual const char* strGetItemStr(uint32_t line, uint32_t column, EFontColor& colour, uint32_t tab, uint32_t sub);
    // Reorders the lines by the column (chosen: the window's chosen line, kept on its record); true
    // when it did.
    virtual bool bSortItem(uint32_t /*column*/, int32_t /*ascending*/, int32_t* /*chosen*/, uint32_t /*tab*/)
    {
        return false;
    }

    // ---- selection ----
    virtual CSelData* pcGetSelData(uint32_t /*line*/) { return nullptr; }
    virtual uint32_t uiGetMinSelect() const { return 0; }
    virtual uint32_t uiGetMaxSelect() const { return 0; }
    virtual uint32_t uiGetSelectNum() const { return 0; }
    virtual bool IsCheckBox() const { return false; }
    virtual bool IsOnceSelect() const { return false; }
    // A click on a selected line may not deselect it.
    virtual bool IsMinMaxOnceSelect() const { return false; }
    virtual bool IsSelectable(uint32_t /*line*/) const { return false; }
    virtual bool IsSelected(uint32_t /*line*/) const { return false; }
    virtual void SetSelect(uint32_t /*line*/, int32_t /*on*/) {}
    // Whether that sub-row of the cell has something to draw.
    virtual bool IsValidItem(uint32_t /*line*/, uint32_t /*column*/, uint32_t /*tab*/, uint32_t /*sub*/) const
    {
        return false;
    }
    // The first sort by the column is ascending.
    virtual bool IsDefaultAcend(uint32_t /*column*/, uint32_t /*tab*/) const { return false; }
    // The current tab.
    virtual int32_t nGetChoose(uint32_t /*unused*/) const { return 0; }
    // Whether select-all may select the line.
    virtual bool IsEnabledContinueAllCheck(uint32_t /*line*/) const { return true; }

    // ---- drawing ----
    // The colours for drawing a line (cursor: it is the cursor line; pressed: the window's pressed
    // state): here the text colour becomes kLineTextColour.
    virtual void SetDrawLineColor(uint32_t line, int32_t cursor, uint32_t pressed);
    // A whole line: column 0 into the name surface (text at (2, y)), the item columns first + 1
    // onwards, count - 1 of them, into the item surface (text at (26, y)); either surface may be null.
    virtual void DrawListLine(uint32_t line, uint32_t first, uint32_t count, CQuorSurface* nameSurface,
                              CQuorSurface* itemSurface, const CREGION& region, uint32_t tab);
    // A line's columns first.. (count of them) in a cursor kind into one surface (tab 0, one sub-row).
    virtual void ChangeListLine(uint32_t line, uint32_t first, uint32_t count, CQuorSurface* surface,
                                const CREGION& region, ELISTCUR kind);
    // The cell of column first + offset at position (relative to the text area's origin).
    virtual void DrawItemCore(uint32_t line, uint32_t first, uint32_t offset, CTextArea& area, CNPOINT position,
                              uint32_t tab, uint32_t subRows);

    // The sum of the tab's column widths.
    uint32_t uiGetWidth(uint32_t tab) const;
    // The text area takes the line's font colour, or its text colour when no font colour is set.
    void SetTextAreaColor(CTextArea& area) const;
    // The cells of count columns from first, from the text area's pen onwards, each (length x 10) + 20
    // pixels right of the one before.
    void DrawLineCore(uint32_t line, uint32_t first, uint32_t count, CTextArea& area, uint32_t tab, uint32_t subRows);

    uint32_t dwGetTextColor() const { return m_dwTextColor; }
    EFontColor eGetFontColor() const { return m_eFontColor; }
    void SetFontColor(EFontColor colour) { m_eFontColor = colour; }

    // The sub-rows of a line of the height: 1 below 32 pixels, else one per 32.
    static uint32_t uiSubRows(int32_t height) { return height < 32 ? 1u : static_cast<uint32_t>(height / 32); }

protected:
    uint32_t m_dwTextColor = kLineTextColour;
    EFontColor m_eFontColor = kListColourOfLine;
};
