// The player's marks of the small controls: the number entry's calculator mark and the symbols of its
// switch and cancel buttons (a key pad, a slider, a cross), and the slash the parameter rows stand
// between a value and the value appended to it.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The symbols a small push button carries instead of a word.
enum class EControlSymbol {
    KEY_PAD,  // three rows of three keys: switch to the key pad
    SLIDER,   // a track with its thumb: switch to the slider
    CROSS,    // two crossed strokes: cancel
};

// The symbol's coverage (0..255) at x, y of a face width x height; 0 outside the symbol.
uint8_t ControlSymbolCoverage(EControlSymbol symbol, int32_t x, int32_t y, int32_t width, int32_t height);

// The calculator mark a number button carries (it opens the number entry): a grey body in a dark
// outline, a green display across its top and three rows of three light keys under it.
SPartColour CalculatorMarkPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

// The slash between a value and the value appended to it: a light stroke rising to the right in a dark
// outline, see-through round it; the alternative plate's in gold. A row draws the part kSlashLead
// pixels (its width) before the appended column: the part's width is the gap between the column before
// and the appended one, and the stroke, outline and all, stands kSlashReach columns wide in its middle,
// kSlashClear see-through columns on each side, so that it meets neither column's text.
constexpr int32_t kSlashLead = 20;
constexpr int32_t kSlashReach = 6;
constexpr int32_t kSlashClear = (kSlashLead - kSlashReach) / 2;
constexpr SIdCodedPartSize kSlashSize{kSlashLead, 36};
SPartColour SlashPixel(bool alternative, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
