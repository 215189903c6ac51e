// The title's logo in the player's set: the game's name in heavy gold letters, bevelled and outlined,
// over a soft shadow, a gold rule with a lozenge under it, see-through round them so that the sky and
// the flare turning behind the logo show between the letters.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// A pixel of the logo lettered with name (ASCII) over a part of this size.
SPartColour TitleLogoPixel(const char* name, const SIdCodedPartSize& size, int32_t x, int32_t y);

// The rows the logo's name stands in (its band over the rule), in the part's pixels: what the tests
// read the lettering from.
struct STitleLogoBand {
    int32_t nTop;
    int32_t nBottom;  // excluded
};
STitleLogoBand TitleLogoNameBand(const SIdCodedPartSize& size);

}  // namespace content_builder
