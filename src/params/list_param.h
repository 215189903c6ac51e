// A column of the parameter catalogue: its descriptor as lists, headers, panes, editors and sorts read
// it, and the catalogue's shared number text.
#pragma once

#include <cstdint>

#include "ui/framework/font_color.h"
#include "ui/lists/sel_data.h"

// Compares two rows by the column: negative puts a first, positive b first, 0 keeps their order.
using PFN_LIST_COMPARE = int32_t (*)(const CSelData* a, const CSelData* b);
// The cell text of a record object: never null (constant text, the record's own text or a ring buffer).
using PFN_LIST_TEXT = const char* (*)(void* object);
// The column's value of a record object; -1 stands for no value.
using PFN_LIST_VALUE = int32_t (*)(void* object);
// The font colour of a record's cell text; kListColourOfLine keeps the line's own colour.
using PFN_LIST_COLOUR = EFontColor (*)(void* object);

inline constexpr EFontColor kListColourOfLine = static_cast<EFontColor>(0xFFFFFFFFu);

// One column, its ten fields in this order. The rows of a kind's table are numbered from 0 and the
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
};

// The catalogue's shared column functions.
struct SParam {
    // The value as text in the next buffer of the global ring (valid until 128 more are taken):
    // width 2, 3 and 5 pad on the left with spaces to that many characters ("%2d", "%3d", "%5d", never
    // cutting a longer number); any other width is plain "%d".
    static const char* ParamStr(int32_t value, int32_t width);
};
