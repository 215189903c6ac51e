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
    case EOwnDesign::RING:
        return r <= 0.40 && r >= 0.28;
    case EOwnDesign::FRAMED_DOT: {
        const double edge = std::fmax(std::fabs(dx), std::fabs(dy));
        return (edge <= 0.38 && edge >= 0.30) || r <= 0.12;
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
