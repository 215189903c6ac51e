// A picture painted in RGBA for the player's content: colours blended by coverage, rounded boxes,
// discs, thick lines and lines of text lettered in the outline font.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_content.h"
#include "font_builder/glyph_painter.h"
#include "font_builder/text_lettering.h"

namespace content_builder {

// A picture being drawn: RGBA pixels, rows top first.
class CLetteredCanvas {
public:
    CLetteredCanvas(int32_t width, int32_t height)
        : m_nWidth(width), m_nHeight(height), m_Pixels(static_cast<size_t>(width) * height * 4, 0) {}

    // Colour c over pixel (x, y) with coverage alpha (0..255); pixels off the canvas are left.
    void Blend(int32_t x, int32_t y, const SPartColour& c, int32_t alpha = 255)
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight || alpha <= 0) {
            return;
        }
        uint8_t* p = m_Pixels.data() + (static_cast<size_t>(y) * m_nWidth + x) * 4;
        const int32_t a = std::min(alpha, 255);
        p[0] = static_cast<uint8_t>((c.r * a + p[0] * (255 - a)) / 255);
        p[1] = static_cast<uint8_t>((c.g * a + p[1] * (255 - a)) / 255);
        p[2] = static_cast<uint8_t>((c.b * a + p[2] * (255 - a)) / 255);
        p[3] = 255;
    }
    // A rectangle with its corners rounded by radius.
    void RoundRect(int32_t left, int32_t top, int32_t width, int32_t height, int32_t radius, const SPartColour& c)
    {
        for (int32_t y = top; y < top + height; ++y) {
            for (int32_t x = left; x < left + width; ++x) {
                const int32_t dx = std::max({left + radius - x, x - (left + width - 1 - radius), 0});
                const int32_t dy = std::max({top + radius - y, y - (top + height - 1 - radius), 0});
                if (dx * dx + dy * dy <= radius * radius) {
                    Blend(x, y, c);
                }
            }
        }
    }
    // A disc of radius r round (cx, cy).
    void Disc(int32_t cx, int32_t cy, int32_t r, const SPartColour& c)
    {
        RoundRect(cx - r, cy - r, 2 * r + 1, 2 * r + 1, r, c);
    }
    // A line of the thickness from (x0, y0) to (x1, y1).
    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float thickness, const SPartColour& c)
    {
        const float dx = static_cast<float>(x1 - x0);
        const float dy = static_cast<float>(y1 - y0);
        const float length2 = std::max(dx * dx + dy * dy, 1.0f);
        const int32_t reach = static_cast<int32_t>(thickness) + 1;
        for (int32_t y = std::min(y0, y1) - reach; y <= std::max(y0, y1) + reach; ++y) {
            for (int32_t x = std::min(x0, x1) - reach; x <= std::max(x0, x1) + reach; ++x) {
                const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0f, 1.0f);
                const float ex = x - (x0 + t * dx);
                const float ey = y - (y0 + t * dy);
                if (ex * ex + ey * ey <= thickness * thickness / 4.0f) {
                    Blend(x, y, c);
                }
            }
        }
    }
    // The text (ASCII) in letters cell pixels high from (x, y) (its left end, or its right end where
    // right is set, or its middle where centred); the width it took.
    int32_t Text(int32_t x, int32_t y, int32_t cell, const char* text, const SPartColour& c, int32_t anchor = 0)
    {
        font_builder::IGlyphPainter* painter = pcPlayerLetterPainter();
        const int32_t width = font_builder::nLetteredWidth(text, cell);
        if (painter == nullptr || width <= 0) {
            return width;
        }
        std::vector<uint8_t> coverage(static_cast<size_t>(width) * cell, 0);
        font_builder::LetterLine(*painter, text, cell, width, cell, coverage.data());
        const int32_t left = anchor < 0 ? x - width : anchor > 0 ? x - width / 2 : x;
        for (int32_t row = 0; row < cell; ++row) {
            for (int32_t column = 0; column < width; ++column) {
                Blend(left + column, y + row, c, coverage[static_cast<size_t>(row) * width + column]);
            }
        }
        return width;
    }
    // The whole canvas shaded from top (the first row) to bottom (the last).
    void FillTopToBottom(const SPartColour& top, const SPartColour& bottom)
    {
        for (int32_t y = 0; y < m_nHeight; ++y) {
            const int32_t t = y * 255 / (m_nHeight - 1);
            const SPartColour c{static_cast<uint8_t>(top.r + (bottom.r - top.r) * t / 255),
                                static_cast<uint8_t>(top.g + (bottom.g - top.g) * t / 255),
                                static_cast<uint8_t>(top.b + (bottom.b - top.b) * t / 255), 255};
            for (int32_t x = 0; x < m_nWidth; ++x) {
                Blend(x, y, c);
            }
        }
    }
    // A rim three pixels wide, inset pixels in from every edge.
    void Rim(int32_t inset, const SPartColour& c)
    {
        const int32_t right = m_nWidth - 1 - inset;
        const int32_t bottom = m_nHeight - 1 - inset;
        for (int32_t i = 0; i < 3; ++i) {
            Line(inset + i, inset, inset + i, bottom, 1.0f, c);
            Line(right - i, inset, right - i, bottom, 1.0f, c);
            Line(inset, inset + i, right, inset + i, 1.0f, c);
            Line(inset, bottom - i, right, bottom - i, 1.0f, c);
        }
    }
    Bytes& Pixels() { return m_Pixels; }

private:
    int32_t m_nWidth;
    int32_t m_nHeight;
    Bytes m_Pixels;
};

// A picture (width x height RGBA, rows top first) at the top left of a texture of 2^log2Width x
// 2^log2Height pixels, the rest of it filled with fill.
inline Bytes PictureInTexture(const Bytes& picture, int32_t width, int32_t height, uint32_t log2Width,
                              uint32_t log2Height, const SPartColour& fill)
{
    const int32_t textureWidth = 1 << log2Width;
    const int32_t textureHeight = 1 << log2Height;
    Bytes pixels(static_cast<size_t>(textureWidth) * textureHeight * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = 255;
    }
    for (int32_t y = 0; y < height; ++y) {
        std::copy_n(picture.begin() + static_cast<ptrdiff_t>(y) * width * 4, width * 4,
                    pixels.begin() + static_cast<ptrdiff_t>(y) * textureWidth * 4);
    }
    return pixels;
}

}  // namespace content_builder
