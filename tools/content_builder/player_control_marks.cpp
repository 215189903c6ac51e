// The player's marks of the small controls: the calculator mark, the switch and cancel symbols and the
// parameter rows' slash, drawn from simple shapes.
#include "content_builder/player_control_marks.h"

#include <algorithm>
#include <cmath>

#include "content_builder/shape_distance.h"

namespace content_builder {

namespace player_control_marks_cpp {

constexpr SPartColour kSeeThrough{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};

}  // namespace player_control_marks_cpp

// Yields only a coverage, so the colour is the caller's choice. Each symbol is reduced to one
// distance d, the smallest to any of its shapes, which joins overlapping strokes without a seam.
uint8_t ControlSymbolCoverage(EControlSymbol symbol, int32_t x, int32_t y, int32_t width, int32_t height)
{
    using namespace player_control_marks_cpp;
    // In pixels from the face's middle, the symbol fitted to the face's smaller side.
    const float side = static_cast<float>(std::min(width, height));
    const float u = static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2.0f;
    const float v = static_cast<float>(y) + 0.5f - static_cast<float>(height) / 2.0f;
    // Half the symbol's extent before stroke thickness: a face 50 x 36 has side 36 and s about 10,
    // so the symbol spans some 20 pixels.
    const float s = side * 0.28f;
    // Larger than any distance on a face, so the first key's distance replaces it.
    float d = 1e6f;
    switch (symbol) {
    case EControlSymbol::KEY_PAD:
        for (int32_t row = -1; row <= 1; ++row) {
            for (int32_t column = -1; column <= 1; ++column) {
                // With s = 10 the keys stand 7.5 apart and are 5.2 wide, leaving gaps of 2.3.
                d = std::min(d, shape::Box(u, v, column * s * 0.75f, row * s * 0.75f, s * 0.26f, s * 0.26f, 0.5f));
            }
        }
        break;
    case EControlSymbol::SLIDER:
        // The floor of 0.6 keeps the track from thinning away on faces under 12 pixels.
        d = std::min(shape::Capsule(u, v, -s, 0.0f, s, 0.0f, std::max(side * 0.05f, 0.6f)),
                     shape::Box(u, v, s * 0.25f, 0.0f, s * 0.22f, s * 0.55f, 0.5f));
        break;
    case EControlSymbol::CROSS:
        d = std::min(shape::Capsule(u, v, -s, -s, s, s, std::max(side * 0.07f, 0.8f)),
                     shape::Capsule(u, v, -s, s, s, -s, std::max(side * 0.07f, 0.8f)));
        break;
    }
    return shape::Coverage(d);
}

// Tests run from the outside inwards and each returns one flat colour, so their order matters and
// no edge is smoothed.
SPartColour CalculatorMarkPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_control_marks_cpp;
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const float body = shape::Box(px, py, w / 2.0f, h / 2.0f, w / 2.0f - 1.0f, h / 2.0f - 1.0f, 2.0f);
    // The box ends one pixel inside the part: the outermost ring of pixels stays see-through and
    // the next one is the outline.
    if (body > 0.0f) {
        return kSeeThrough;
    }
    if (body > -1.0f) {
        return kOutline;
    }
    // The display: the top quarter inside a pixel's margin.
    const float inner = w - 6.0f;
    if (py < h * 0.32f) {
        const bool display = px > 3.0f && px < w - 3.0f && py > 3.0f;
        return display ? SPartColour{120, 196, 132, 255} : SPartColour{112, 116, 128, 255};
    }
    // Three columns and three rows of keys under it.
    const float keyW = inner / 3.0f;
    const float keyTop = h * 0.38f;
    const float keyH = (h - 3.0f - keyTop) / 3.0f;
    const int32_t column = static_cast<int32_t>((px - 3.0f) / keyW);
    const int32_t row = static_cast<int32_t>((py - keyTop) / keyH);
    // The casts truncate towards zero, so a pixel just left of or above the keys also gets index
    // 0; the lower bounds keep it grey.
    if (px >= 3.0f && column < 3 && py >= keyTop && row < 3) {
        const float kx = px - 3.0f - static_cast<float>(column) * keyW;
        const float ky = py - keyTop - static_cast<float>(row) * keyH;
        // The last pixel of each cell is the gap: at width 24 keyW is 6, so five columns are light
        // and one grey.
        if (kx < keyW - 1.0f && ky < keyH - 1.0f) {
            return SPartColour{236, 232, 220, 255};
        }
    }
    return SPartColour{112, 116, 128, 255};
}

// Only the height scales the stroke; its columns come from the constants, so the part must be
// kSlashLead wide for it to stand in the middle.
SPartColour SlashPixel(bool alternative, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_control_marks_cpp;
    const float h = static_cast<float>(size.uiHeight);
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    // The stroke, its outline included, in the kSlashReach columns after kSlashClear: steep, rising to
    // the right.
    constexpr float kOutlineWidth = 1.0f;
    constexpr float kRadius = 0.75f;
    constexpr float kReach = static_cast<float>(kSlashReach);
    constexpr float kEnd = static_cast<float>(kSlashClear + kSlashReach);
    constexpr float kInset = kOutlineWidth + kRadius;
    // The inset makes room for radius and outline: the ends lie at x 8.75 and 11.25, and 1.75 more
    // on each side fills exactly columns 7 to 12.
    const float d = shape::Capsule(px, py, kEnd - kReach + kInset, h * 0.82f, kEnd - kInset, h * 0.18f, kRadius);
    if (d > kOutlineWidth) {
        return kSeeThrough;
    }
    if (d > 0.0f) {
        return kOutline;
    }
    return alternative ? SPartColour{240, 206, 120, 255} : SPartColour{244, 238, 222, 255};
}

}  // namespace content_builder
