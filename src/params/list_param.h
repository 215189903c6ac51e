// A column of the parameter catalogue and a tab of a list: their descriptors as lists, headers, panes,
// editors and sorts read them, where a cell's text stands in its column, the texts for no value, and
// the catalogue's shared column functions with the two selection columns.
#pragma once

#include <cstdint>

#include "ui/framework/font_color.h"
#include "ui/lists/sel_data.h"

class CSelArea;
struct CNPOINT;

// Compares two rows by the column: negative puts a first, positive b first, 0 keeps their order.
using PFN_LIST_COMPARE = int32_t (*)(const CSelData* a, const CSelData* b);
// The cell text of a record object: never null (constant text, the record's own text or a ring buffer).
using PFN_LIST_TEXT = const char* (*)(void* object);
// The column's value of a record object; -1 stands for no value.
using PFN_LIST_VALUE = int32_t (*)(void* object);
// The font colour of a record's cell text; kListColourOfLine keeps the line's own colour.
using PFN_LIST_COLOUR = EFontColor (*)(void* object);
// An order of two rows' values: negative puts the first row first, positive the second.
using PFN_LIST_VALUE_ORDER = int32_t (*)(int32_t a, int32_t b);
// The text a row is ordered by (a ring buffer's will do: the sort copies it at once), null for a row
// without its record; and an order of two rows' texts.
using PFN_LIST_ROW_TEXT = const char* (*)(const CSelData* row);
using PFN_LIST_TEXT_ORDER = int32_t (*)(const char* a, const char* b);
// A tab's line hook: called with a null area, the line's object, two zeros, scratch point and value
// and the colour set to 0; it may set the colour of the line. Nobody reads its result.
using PFN_LIST_LINE_HOOK = int32_t (*)(CSelArea* area, void* object, int32_t, int32_t, CNPOINT& point,
                                       uint32_t& value, EFontColor& colour);

inline constexpr EFontColor kListColourOfLine = static_cast<EFontColor>(0xFFFFFFFFu);

// One column, its ten fields in this order, and the value orders its sort may read instead. The rows of a kind's table are numbered from 0 and the
// number is the column's identity; the end row has the width -1, an empty title and no functions.
struct LIST_PARAM {
    // Where the cell text stands: 0 left, 1 centred, 2 right.
    uint32_t uiAlign = 0;
    // A second alignment of the same coding that each table sets and nothing reads.
    uint32_t uiAlign2 = 0;
    // Pixels, used in whole steps of 10; -1 marks the end row.
    int32_t nWidth = 0;
    // The header title, also the caption of the value in panes and editors.
    const char* strTitle = "";
    // Null: the cell shows nothing.
    PFN_LIST_TEXT pfnText = nullptr;
    // The ascending order; the descending one (null: the ascending one, negated).
    PFN_LIST_COMPARE pfnCompare = nullptr;
    PFN_LIST_COMPARE pfnCompareDesc = nullptr;
    PFN_LIST_VALUE pfnValue = nullptr;
    // Null: the line's own colour.
    PFN_LIST_COLOUR pfnColour = nullptr;
    // 1: the first sort request on the column sorts ascending; 0: descending.
    int32_t isDefaultAscending = 0;
    // Set only where the ascending comparator is this order over the two rows' values (pfnValue), and
    // the descending comparator is pfnValueOrderDesc over them (or, both null, the ascending order
    // negated): the column sort then reads each row's value once instead of at every comparison.
    PFN_LIST_VALUE_ORDER pfnValueOrder = nullptr;
    PFN_LIST_VALUE_ORDER pfnValueOrderDesc = nullptr;
    // Likewise where the comparators are these orders over the rows' texts (pfnOrderText): the sort
    // then reads each row's text once.
    PFN_LIST_ROW_TEXT pfnOrderText = nullptr;
    PFN_LIST_TEXT_ORDER pfnTextOrder = nullptr;
    PFN_LIST_TEXT_ORDER pfnTextOrderDesc = nullptr;
};

// A column's length in the list's character cells of 10 pixels: its width / 10, so that a width that
// is no multiple of 10 draws as the next lower multiple and the end row's width -1 gives 0.
constexpr int32_t nGetListColumnCells(int32_t width)
{
    return width / 10;
}

// Where a cell's text starts: left at the column's start; centred or right-aligned within the
// column's cells, each byte of the Shift-JIS text 10 pixels wide. Titles are centred the same way. A
// centred text wider than its cell starts at the cell's left edge, as the lists draw it.
constexpr int32_t nGetListCellTextX(int32_t start, int32_t width, uint32_t align, int32_t bytes)
{
    const int32_t room = nGetListColumnCells(width) * 10 - bytes * 10;
    switch (align) {
    case 1:
        return room > 0 ? start + room / 2 : start;
    case 2:
        return start + room;
    default:
        return start;
    }
}

// A kind's column provider: the row of a column number.
using PFN_GET_LIST_PARAM = const LIST_PARAM* (*)(int32_t column);

// One tab of a list. A tab set is a run of tab records ended by {null, "", null}; a list opened on a
// record inside a set shows the tabs from there to the set's end. The records are writable: some
// screens copy a template tab over the first record of a set before they open a list.
struct LIST_TAB_PARAM {
    // The columns the tab shows, left to right, ended by -1 (a list counts them up to the first
    // negative entry).
    const int32_t* pnColumns = nullptr;
    const char* strTitle = "";
    // Null: the lines keep the list's colour.
    PFN_LIST_LINE_HOOK pfnLineHook = nullptr;
};

// The catalogue's two texts for no value, one shared object each: the empty text, for a record the
// column names that does not exist (and a flag shown as a circle that is not set), and the none text
// "－" (a full-width hyphen-minus), for an attribute that does not apply to a record that exists.
extern const char kParamEmptyText[];
extern const char kParamNoneText[];

// The catalogue's shared column functions and its own table: the two selection columns.
struct SParam {
    static constexpr int32_t kColumnSelected = 0;
    static constexpr int32_t kColumnSelectable = 1;
    static constexpr int32_t kColumnNum = 2;

    // The value as text in the next buffer of the global ring (valid until 128 more are taken):
    // width 2, 3 and 5 pad on the left with spaces to that many characters ("%2d", "%3d", "%5d", never
    // cutting a longer number); any other width is plain "%d".
    static const char* ParamStr(int32_t value, int32_t width);
    // -1, whatever the object: the value of the selection columns and every value function's none.
    static int32_t i_none(void* object);
    // The empty text for any object: the list draws the selection as a check box.
    static const char* str_selected(void* object);
    static const char* str_selectable(void* object);
    // 1 when only row a is selected (selectable), -1 when only row b is, else 0.
    static int32_t less_selected(const CSelData* a, const CSelData* b);
    static int32_t less_selectable(const CSelData* a, const CSelData* b);
    // The row of a column number: no bound test (callers pass 0, 1 or the end row's 2).
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..1.
    static const LIST_PARAM* GetListParamChecked(int32_t column);

    // What the rows of columns not built yet answer: the empty text, the value -1 (i_none), a tie
    // for every pair and the line's own colour.
    static const char* str_empty(void* object);
    static int32_t less_none(const CSelData* a, const CSelData* b);
    static EFontColor e_none(void* object);
};
