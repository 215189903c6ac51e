// The start-up pictures of the player's set (group 290, parts 4692 on): the menus' sky backdrop and
// command strip, the title's sky, the gate that frames the main menu, the clouds, the rooms behind
// the main menu's buttons and the new game's four panels, drawn for a person. The id-coded set keeps
// its coloured rectangles; both have the sizes StartupPartSize gives.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// Whether the player's set paints part as a start-up picture of its own.
bool bIsPaintedStartupPicture(int32_t part);
// Pixel x, y of such a part of this size (the sizes of StartupPartSize).
SPartColour StartupPicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
