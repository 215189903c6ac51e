// The small enumerations the list windows share: the line cursor kinds, the tab-change states and the
// per-line drawing status.
#pragma once

#include <cstdint>

// A line cursor's kind: its frame and, for the pressed kind, the chosen line's band. 3 and above: none.
enum ELISTCUR : int32_t {
    LISTCUR_NORMAL = 0,     // frame parts 396 to 404
    LISTCUR_PUSH = 1,       // frame parts 414 to 422, also the chosen line's band
    LISTCUR_HIGHLIGHT = 2,  // frame parts 405 to 413; the line's text in kListHighlightColour
    LISTCUR_NONE = 3,
};

// The text colour of a line drawn in the highlighted cursor kind.
inline constexpr uint32_t kListHighlightColour = 0xFF0818A0u;

// A tab change: none, to a higher tab (the new columns come in from the right), to a lower one (from
// the left).
enum E_LISTSTATE : int32_t {
    LISTSTATE_NONE = 0,
    LISTSTATE_HIGHER = 1,
    LISTSTATE_LOWER = 2,
};

// How a line was last drawn: not the cursor line, the cursor line, the cursor line while pressed.
enum E_LINESTATUS : int32_t {
    LINESTATUS_NORMAL = 0,
    LINESTATUS_CURSOR = 1,
    LINESTATUS_PUSH = 2,
};

constexpr E_LINESTATUS eCalcLineStatus(int32_t cursor, int32_t pressed)
{
    return cursor == 0 ? LINESTATUS_NORMAL : (pressed == 0 ? LINESTATUS_CURSOR : LINESTATUS_PUSH);
}
