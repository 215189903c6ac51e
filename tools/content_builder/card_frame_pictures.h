// The player's rarity frames of the online cards (card_frame_parts.h): a bevelled band round the
// card's face in its rarity's metal (C bronze, UC silver, R gold, SR a gold band shot with the
// colours of a rainbow), the plain cards' corners studded from R up; the two cards that letter a name, soldiers and
// values over the face (sizes 2 and 3) carry a dark plate at the top and at the bottom for them. The
// inside is see-through, so the face shows. The id-coded set keeps its rims.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

bool bIsCardFramePart(int32_t part);
// The size the player's set paints such a part at: the size its card draws it at.
SIdCodedPartSize CardFramePartSize(int32_t part);
SPartColour CardFramePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
