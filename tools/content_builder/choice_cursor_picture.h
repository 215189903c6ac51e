// The player's picture of the choice rows' cursor: the frame round the chosen one of a row's choices.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The cursor's three pieces (the left end, the middle the row stretches to the choice's length, the
// right end).
inline constexpr int32_t kChoiceCursorFirst = 787;
inline constexpr int32_t kChoiceCursorLast = 789;

// A piece's pixel (piece 'l', 'm' or 'r'): a bright gold band between dark lines along the frame's
// top, bottom and the ends the piece has, and inside it a faint warm light over the row, see-through
// enough that the row's plate and the choice's lettering show as they are, only lit.
SPartColour ChoiceCursorPixel(char piece, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
