// The line source's default answers and its drawing of lines and cells through text areas.
#include "ui/widgets/draw_list_line.h"

#include <algorithm>
#include <cstring>

#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"

namespace draw_list_line_cpp {

// The check box's parts: selected, selectable, not selectable.
constexpr int32_t kBoxSelected = 822;
constexpr int32_t kBoxSelectable = 821;
constexpr int32_t kBoxOff = 823;

// Counts bytes, not characters: at 10 pixels a byte, a two-byte Shift-JIS character takes 20
// pixels.
int32_t nBytes(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

// The corner of the area. Cell positions are kept relative to it, and it is added back whenever
// the pen or the check box is placed on the surface.
CNPOINT ptOrigin(const CTextArea& area) { return CNPOINT(area.GetArea().x, area.GetArea().y); }

// A text area over surface whose origin and clip are region, in the line's colours, font 0.
void SetUpArea(CTextArea& area, const CDrawListLine& source, CQuorSurface* surface, const CREGION& region)
{
    area.SetTextSurface(surface);
    area.SetArea(region);
    source.SetTextAreaColor(area);
    area.SetFontType(FONT_TYPE_20);
}

}  // namespace draw_list_line_cpp

const char* CDrawListLine::strGetItemName(uint32_t column, uint32_t tab) const
{
    const LIST_PARAM* param = pGetItemData(column, tab, 0);
    return param != nullptr ? param->strTitle : nullptr;
}

uint32_t CDrawListLine::uiGetItemLen(uint32_t column, uint32_t tab) const
{
    const LIST_PARAM* param = pGetItemData(column, tab, 0);
    // A negative cell count becomes 0 here, because cast to unsigned it would turn into a huge
    // column width.
    return param != nullptr ? static_cast<uint32_t>(std::max(0, nGetListColumnCells(param->nWidth))) : 0;
}

const char* CDrawListLine::strGetItemStr(uint32_t /*line*/, uint32_t /*column*/, EFontColor& /*colour*/,
                                         uint32_t /*tab*/, uint32_t /*sub*/)
{
    // The answer is not null, so DrawItemCore still runs its alignment and check box steps for the
    // sub-row; a null would skip both. The colour is left as the caller set it, which means the
    // line's own.
    return "";
}

void CDrawListLine::SetDrawLineColor(uint32_t /*line*/, int32_t /*cursor*/, uint32_t /*pressed*/)
{
    m_dwTextColor = kLineTextColour;
}

uint32_t CDrawListLine::uiGetWidth(uint32_t tab) const
{
    uint32_t width = 0;
    for (uint32_t column = 0; column < uiGetItemTotal(tab); ++column) {
        const LIST_PARAM* param = pGetItemData(column, tab, 0);
        // A missing descriptor or a width of 0 or less adds nothing, so a negative width cannot
        // wrap the unsigned sum.
        width += param != nullptr && param->nWidth > 0 ? static_cast<uint32_t>(param->nWidth) : 0;
    }
    return width;
}

void CDrawListLine::SetTextAreaColor(CTextArea& area) const
{
    if (m_eFontColor == kListColourOfLine) {
        area.SetTextColor(m_dwTextColor, 0);
    } else {
        area.SetFontColor(m_eFontColor);
    }
}

void CDrawListLine::DrawListLine(uint32_t line, uint32_t first, uint32_t count, CQuorSurface* nameSurface,
                                 CQuorSurface* itemSurface, const CREGION& region, uint32_t tab)
{
    using namespace draw_list_line_cpp;
    const uint32_t subRows = uiSubRows(region.height);
    // Centres the block of sub-rows, then lowers it by 2 pixels. A height of 32 has one sub-row
    // and gives (32 - 20) / 2 + 2 = 8; a height of 64 has two and gives (64 - 40) / 2 + 2 = 14.
    const int32_t y = (region.height - kSubRowHeight * static_cast<int32_t>(subRows)) / 2 + 2;
    if (nameSurface != nullptr) {
        CTextArea area;
        SetUpArea(area, *this, nameSurface, region);
        area.SetPos(CNPOINT(region.x + 2, region.y + y));
        DrawLineCore(line, 0, 1, area, tab, subRows);
    }
    // The count includes the name column, so count - 1 item columns follow. Testing for 0 first
    // keeps that unsigned subtraction from wrapping.
    if (itemSurface != nullptr && count > 0) {
        CTextArea area;
        SetUpArea(area, *this, itemSurface, region);
        area.SetPos(CNPOINT(region.x + 26, region.y + y));
        DrawLineCore(line, first + 1, count - 1, area, tab, subRows);
    }
}

void CDrawListLine::ChangeListLine(uint32_t line, uint32_t first, uint32_t count, CQuorSurface* surface,
                                   const CREGION& region, ELISTCUR kind)
{
    using namespace draw_list_line_cpp;
    if (surface == nullptr) {
        return;
    }
    CTextArea area;
    area.SetTextSurface(surface);
    area.SetArea(region);
    area.SetFontType(FONT_TYPE_20);
    // Must run before the next line reads m_dwTextColor, since an override may choose another
    // colour for this line. The member keeps that colour afterwards.
    SetDrawLineColor(line, 0, 0);
    area.SetTextColor(kind == LISTCUR_HIGHLIGHT ? kListHighlightColour : m_dwTextColor, 0);
    area.SetPos(CNPOINT(region.x, region.y + (region.height - kSubRowHeight) / 2));
    DrawLineCore(line, first, count, area, 0, 1);
}

void CDrawListLine::DrawLineCore(uint32_t line, uint32_t first, uint32_t count, CTextArea& area, uint32_t tab,
                                 uint32_t subRows)
{
    using namespace draw_list_line_cpp;
    const CNPOINT origin = ptOrigin(area);
    // The pen is absolute on the surface, while DrawItemCore expects a position relative to the
    // area, so the origin is taken off here.
    CNPOINT position(area.ptGetPos().x - origin.x, area.ptGetPos().y - origin.y);
    for (uint32_t offset = 0; offset < count; ++offset) {
        DrawItemCore(line, first, offset, area, position, tab, subRows);
        // The step depends on the column's length and not on the text drawn, so columns line up
        // from line to line even where a cell is blank. A length of 8 moves the next cell 8 * 10 +
        // 20 = 100 pixels right.
        position.x += static_cast<int32_t>(uiGetItemLen(first + offset, tab)) * kByteWidth + kColumnGap;
        area.SetPos(CNPOINT(origin.x + position.x, origin.y + position.y));
    }
}

void CDrawListLine::DrawItemCore(uint32_t line, uint32_t first, uint32_t offset, CTextArea& area, CNPOINT position,
                                 uint32_t tab, uint32_t subRows)
{
    using namespace draw_list_line_cpp;
    const uint32_t column = first + offset;
    const int32_t room = static_cast<int32_t>(uiGetItemLen(column, tab)) * kByteWidth;
    const LIST_PARAM* param = pGetItemData(column, tab, 0);
    const CNPOINT origin = ptOrigin(area);
    uint32_t valid = 0;
    for (uint32_t sub = 0; sub < subRows; ++sub) {
        // The valid sub-rows are counted before anything is drawn, because the starting height
        // depends on how many there are.
        valid += IsValidItem(line, column, tab, sub) ? 1 : 0;
    }
    CNPOINT point = position;
    if (valid < subRows) {
        // Each sub-row without content lowers the start by half a row, which centres the rest.
        // With one valid sub-row out of two, the text starts 10 pixels lower.
        point.y += static_cast<int32_t>(subRows - valid) * (kSubRowHeight / 2);
    }
    for (uint32_t sub = 0; sub < subRows; ++sub) {
        if (!IsValidItem(line, column, tab, sub)) {
            continue;
        }
        // Set afresh for each sub-row, so a colour chosen for one text does not carry over to the
        // next.
        EFontColor colour = kListColourOfLine;
        const char* text = strGetItemStr(line, column, colour, tab, sub);
        if (text == nullptr) {
            // A valid sub-row with null text still takes up its 20 pixels, whereas an invalid one
            // above takes none.
            point.y += kSubRowHeight;
            continue;
        }
        const int32_t bytes = nBytes(text);
        // Alignment 0 is left, 1 centred and 2 right; a column without a descriptor is drawn as
        // left-aligned.
        switch (param != nullptr ? param->uiAlign : 0u) {
        case 0:
            point.x = position.x;
            break;
        case 1:
            point.x = nListCentredX(position.x, room, bytes);
            break;
        case 2:
            // Right-aligned: 5 bytes in a room of 80 pixels start 80 - 50 = 30 pixels into the
            // cell.
            point.x = position.x + room - bytes * kByteWidth;
            break;
        default:
            break;
        }
        if (IsCheckBox() && column == 0) {
            if (sub == 0) {
                // Being selected is tested first, so a selected line shows the selected box even
                // if it is not selectable.
                const int32_t part = IsSelected(line) ? kBoxSelected : (IsSelectable(line) ? kBoxSelectable : kBoxOff);
                CQuorSurface* surface = area.pGetTextSurface();
                if (surface != nullptr) {
                    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(part), static_cast<ESurfaceParts>(part),
                                                   surface,
                                                   CREGION(origin.x + point.x, origin.y + point.y, kCheckBoxSize,
                                                           kCheckBoxSize),
                                                   1, nullptr, static_cast<DRAW_TYPE>(2), 0);
                }
            }
            // Outside the test for sub-row 0, so the texts of lower sub-rows are indented by the
            // same 30 pixels although the box is drawn only once.
            point.x += kCheckBoxRoom;
        }
        if (colour != kListColourOfLine) {
            area.SetFontColor(colour);
        }
        area.SetPos(CNPOINT(origin.x + point.x, origin.y + point.y));
        area.strDrawText(text);
        if (colour != kListColourOfLine) {
            // Puts the line's colour back after a text with its own, since the caller goes on to
            // draw the next cells with the same area.
            SetTextAreaColor(area);
        }
        point.y += kSubRowHeight;
    }
}
