// The player's set's pictures of the campaign's card acquisition: its four direction tiles and its
// centre picture (parts 5841 to 5845 of the campaign's group), drawn as framed compass tiles that a
// person reads without lettering: each tile an arrow pointing its way, the centre a compass star. The
// id-coded set draws them id-coded, at the same size.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

inline constexpr int32_t kCardDirectionFirst = 5841;
inline constexpr int32_t kCardDirectionLast = 5845;
inline constexpr int32_t kCardDirectionCentre = 5843;
// The tiles' size in the archive; the dialog stretches them to twice that.
inline constexpr SIdCodedPartSize kCardDirectionSize{100, 130};

// The way a part's arrow points, as a step on the screen (x to the right, y downwards): east
// (5841), west (5842), south (5844) and north (5845); the centre picture points nowhere (0, 0).
struct SCardDirection {
    int32_t nX;
    int32_t nY;
};
SCardDirection CardDirectionOf(int32_t part);

bool bIsCardDirectionPart(int32_t part);
// The pixel at (x, y) of one of those parts (within kCardDirectionSize).
SPartColour CardDirectionPixel(int32_t part, int32_t x, int32_t y);

}  // namespace content_builder
