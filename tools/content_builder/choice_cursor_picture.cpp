// The player's picture of the choice rows' cursor.
#include "content_builder/choice_cursor_picture.h"

#include <algorithm>

namespace content_builder {

SPartColour ChoiceCursorPixel(char piece, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    // Larger than a part's height, so a side without an end never wins the minimum below and no
    // line is drawn where the pieces join.
    constexpr int32_t kFar = 1 << 20;
    const int32_t toEnd = piece == 'l' ? x : piece == 'r' ? size.uiWidth - 1 - x : kFar;
    // Nearest drawn side, 0 outermost: an 'l' piece 24 high at x 5, y 2 gives min(5, 2, 21) = 2,
    // the deeper gold.
    const int32_t edge = std::min({toEnd, y, size.uiHeight - 1 - y});
    switch (edge) {
    case 0:
        return SPartColour{28, 20, 12, 255};
    case 1:
        return SPartColour{255, 232, 150, 255};
    case 2:
        return SPartColour{236, 188, 80, 255};
    case 3:
        return SPartColour{28, 20, 12, 150};
    default:
        return SPartColour{255, 226, 150, 44};
    }
}

}  // namespace content_builder
