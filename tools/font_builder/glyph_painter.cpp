// The synthetic glyph pattern and the game's own user-defined designs.
#include "font_builder/glyph_painter.h"

#include <cmath>
#include <cstring>

namespace font_builder {

void CSyntheticPainter::Paint(const SGlyph& glyph, int32_t width, int32_t height, uint8_t* coverage)
{
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            coverage[y * width + x] = static_cast<uint8_t>(bySyntheticLevel(glyph.uiIndex, x, y) * 17);
        }
    }
}

namespace glyph_painter {

// The return sign's shaft: its middle line and half its stroke.
constexpr double kReturnShaftV = 0.62;
constexpr double kReturnStroke = 0.06;

// Whether the point (u, v) of the unit square (0 top left, 1 bottom right) is inside the design.
bool isInside(EOwnDesign design, double u, double v)
{
    const double dx = u - 0.5;
    const double dy = v - 0.5;
    const double r = std::sqrt(dx * dx + dy * dy);
    switch (design) {
    case EOwnDesign::DISC:
        return r <= 0.38;
    case EOwnDesign::TRIANGLE_UP:
        return v >= 0.15 && v <= 0.85 && std::fabs(dx) <= (v - 0.15) * 0.5;
    case EOwnDesign::TRIANGLE_DOWN:
        return v >= 0.15 && v <= 0.85 && std::fabs(dx) <= (0.85 - v) * 0.5;
    case EOwnDesign::DIAMOND:
        return std::fabs(dx) + std::fabs(dy) <= 0.38;
    case EOwnDesign::RETURN_HEAD: {
        // The arrowhead, its point at the cell's left, and the shaft running on into the next cell.
        const bool head = u >= 0.12 && u <= 0.52 && std::fabs(v - kReturnShaftV) <= (u - 0.12) * 0.6;
        const bool shaft = u >= 0.45 && std::fabs(v - kReturnShaftV) <= kReturnStroke;
        return head || shaft;
    }
    case EOwnDesign::RETURN_TAIL: {
        // The shaft from the cell's left, turning up at its end.
        const bool shaft = u <= 0.66 && std::fabs(v - kReturnShaftV) <= kReturnStroke;
        const bool riser = u >= 0.66 - 2 * kReturnStroke && u <= 0.66 && v >= 0.18 && v <= kReturnShaftV + kReturnStroke;
        return shaft || riser;
    }
    case EOwnDesign::NONE:
        break;
    }
    return false;
}

}  // namespace glyph_painter

void PaintOwnDesign(EOwnDesign design, int32_t width, int32_t height, uint8_t* coverage)
{
    constexpr int32_t kSamples = 4;
    std::memset(coverage, 0, static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            int32_t hits = 0;
            for (int32_t sy = 0; sy < kSamples; ++sy) {
                for (int32_t sx = 0; sx < kSamples; ++sx) {
                    const double u = (x + (sx + 0.5) / kSamples) / width;
                    const double v = (y + (sy + 0.5) / kSamples) / height;
                    hits += glyph_painter::isInside(design, u, v) ? 1 : 0;
                }
            }
            coverage[y * width + x] = static_cast<uint8_t>(hits * 255 / (kSamples * kSamples));
        }
    }
}

}  // namespace font_builder
