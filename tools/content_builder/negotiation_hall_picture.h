// The player's picture of the audience hall a negotiation with a counterpart of the first rank is held
// in, shown over the whole screen behind the negotiation's dialogs.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The hall's part (stretched over the whole screen from its half size).
inline constexpr int32_t kNegotiationHallPart = 3047;

// A pixel of the hall at size: a back wall of red lacquer under a gold frieze and a valance, lacquered
// pillars with gold bands before it, a throne on a stepped dais in front of a gold screen in the
// middle, crimson drapes at the sides and a floor of stone tiles running toward the back; darkened
// toward the edges and held to middling light, so that the dialogs over it read.
SPartColour NegotiationHallPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
