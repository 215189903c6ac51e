// The player's pictures of the now-loading strip: its lettering, the glow over the lettering, the
// flare that sweeps along the strip and the relief band the flares light; and the title's prompt.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The lettering of label (ASCII) as large as the part allows: light letters in a dark outline,
// see-through round them.
SPartColour LoadingLetteringPixel(const char* label, const SIdCodedPartSize& size, int32_t x, int32_t y);
// A line of lettering shown at half alpha at most (the title's blinking prompt): label as large as the
// part allows, heavy white letters in a dark outline two pixels wide, see-through round them.
SPartColour PromptLetteringPixel(const char* label, const SIdCodedPartSize& size, int32_t x, int32_t y);
// The glow over that lettering: white, strongest on the letters and fading over a few pixels round
// them, see-through beyond.
SPartColour LoadingGlowPixel(const char* label, const SIdCodedPartSize& size, int32_t x, int32_t y);
// The flare: a white spot, opaque in its middle and fading to see-through at its rim.
SPartColour FlarePixel(const SIdCodedPartSize& size, int32_t x, int32_t y);
// The relief: a band between two rails with a row of bevelled diamonds along it, in light grey (the
// strip tints it), see-through round it.
SPartColour ReliefPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
