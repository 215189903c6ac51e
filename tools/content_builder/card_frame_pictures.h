// The player's rarity frames of the online cards (card_frame_parts.h): a bevelled band round the
// card's face in its rarity's metal (C bronze, UC silver, R gold, SR a gold band shot with the
// colours of a rainbow), the plain cards' corners studded from R up; the two cards that letter a name, soldiers and
// values over the face (sizes 2 and 3) carry a dark plate at the top and at the bottom for them. The
// inside is see-through, so the face shows. The id-coded set keeps its rims.
// Also the card acquisition's pictures (card_get_parts.h): the card back, a navy field under a
// lattice with a steel rim and a lozenge in the middle; the same back in a rarity's metal, with one gem
// under the lozenge for each step of rarity, as the revealed card shows before it turns; a soft
// light glow; the bond plate, a crimson plate with two gold rings linked for a bond held, grey for one
// not held; and the shine, a light band near its foot that the card's sweep runs down the face.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

bool bIsCardFramePart(int32_t part);
// The size the player's set paints such a part at: the size its card draws it at.
SIdCodedPartSize CardFramePartSize(int32_t part);
SPartColour CardFramePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

bool bIsCardRevealPart(int32_t part);
// The size a card draws such a part at (the same in both sets).
SIdCodedPartSize CardRevealPartSize(int32_t part);
SPartColour CardRevealPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
