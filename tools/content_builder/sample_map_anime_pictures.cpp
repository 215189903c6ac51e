// The sample's drawn map-animation and town pictures: a small painter (shapes with soft edges, stroke
// letters) and the pictures of groups 80, 138, 321, 322, 323 and 148 and of the army's figure.
#include "content_builder/sample_map_anime_pictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "content_builder/g1t_writer.h"
#include "content_builder/id_coded_parts.h"

namespace content_builder {

// A namespace of its own, since the builder's files may be compiled together.
namespace map_anime_paint {

struct SRgba {
    float r;
    float g;
    float b;
    float a;
};

constexpr SRgba Rgb(uint32_t rgb, float a = 1.0f)
{
    return SRgba{static_cast<float>(rgb >> 16 & 0xFF) / 255.0f, static_cast<float>(rgb >> 8 & 0xFF) / 255.0f,
                 static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

SRgba Mix(const SRgba& a, const SRgba& b, float t)
{
    return SRgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Straight-alpha pixels, transparent at first; shapes are laid over with a coverage from their
// distance to each pixel's centre.
class CCanvas {
public:
    CCanvas(int32_t w, int32_t h) : m_nWidth(w), m_nHeight(h), m_Pixels(static_cast<size_t>(w * h), SRgba{0, 0, 0, 0}) {}

    int32_t nWidth() const { return m_nWidth; }
    int32_t nHeight() const { return m_nHeight; }

    void Over(int32_t x, int32_t y, const SRgba& c, float coverage)
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight || coverage <= 0.0f) {
            return;
        }
        SRgba& d = m_Pixels[static_cast<size_t>(y * m_nWidth + x)];
        const float sa = c.a * std::min(coverage, 1.0f);
        const float oa = sa + d.a * (1.0f - sa);
        if (oa <= 0.0f) {
            return;
        }
        d.r = (c.r * sa + d.r * d.a * (1.0f - sa)) / oa;
        d.g = (c.g * sa + d.g * d.a * (1.0f - sa)) / oa;
        d.b = (c.b * sa + d.b * d.a * (1.0f - sa)) / oa;
        d.a = oa;
    }

    // Every pixel: colour(x, y) laid over.
    template <typename F>
    void Shade(F colour)
    {
        for (int32_t y = 0; y < m_nHeight; ++y) {
            for (int32_t x = 0; x < m_nWidth; ++x) {
                Over(x, y, colour(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 1.0f);
            }
        }
    }

    void Rect(float x, float y, float w, float h, const SRgba& c)
    {
        Shape([&](float px, float py) { return std::max(std::max(x - px, px - (x + w)), std::max(y - py, py - (y + h))); }, c);
    }

    void Ellipse(float cx, float cy, float rx, float ry, const SRgba& c)
    {
        const float r = std::min(rx, ry);
        Shape([&](float px, float py) { return (std::hypot((px - cx) / rx, (py - cy) / ry) - 1.0f) * r; }, c);
    }

    void Line(float x0, float y0, float x1, float y1, float width, const SRgba& c)
    {
        Shape([&](float px, float py) { return fSegmentDistance(px, py, x0, y0, x1, y1) - width / 2.0f; }, c);
    }

    // A letter of the stroke font in the box (x, y, w, h), its strokes width wide.
    void Letter(char letter, float x, float y, float w, float h, float width, const SRgba& c);

    SPartColour Pixel(int32_t x, int32_t y) const
    {
        const SRgba& p = m_Pixels[static_cast<size_t>(y * m_nWidth + x)];
        const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return SPartColour{byte(p.r), byte(p.g), byte(p.b), byte(p.a)};
    }

private:
    static float fSegmentDistance(float px, float py, float x0, float y0, float x1, float y1)
    {
        const float dx = x1 - x0;
        const float dy = y1 - y0;
        const float length2 = dx * dx + dy * dy;
        const float t = length2 > 0.0f ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
    }

    // A shape by its distance outside (negative inside), a pixel's coverage 0.5 - distance.
    template <typename F>
    void Shape(F distance, const SRgba& c)
    {
        for (int32_t y = 0; y < m_nHeight; ++y) {
            for (int32_t x = 0; x < m_nWidth; ++x) {
                Over(x, y, c, 0.5f - distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            }
        }
    }

    int32_t m_nWidth;
    int32_t m_nHeight;
    std::vector<SRgba> m_Pixels;
};

// The stroke font: each letter a few polylines in a unit box (y down), a point of x below 0 ending a
// line.
struct SStrokeLetter {
    char c;
    float afPoints[14][2];
};
constexpr float kBreak = -1.0f;
constexpr SStrokeLetter kStrokeLetters[] = {
    {'V', {{0, 0}, {0.5f, 1}, {1, 0}, {kBreak, 0}}},
    {'S', {{1, 0.12f}, {0.75f, 0}, {0.25f, 0}, {0, 0.2f}, {0.1f, 0.4f}, {0.9f, 0.6f}, {1, 0.8f}, {0.75f, 1}, {0.25f, 1}, {0, 0.88f}, {kBreak, 0}}},
    {'W', {{0, 0}, {0.25f, 1}, {0.5f, 0.35f}, {0.75f, 1}, {1, 0}, {kBreak, 0}}},
    {'A', {{0, 1}, {0.5f, 0}, {1, 1}, {kBreak, 0}, {0.22f, 0.6f}, {0.78f, 0.6f}, {kBreak, 0}}},
    {'R', {{0, 1}, {0, 0}, {0.7f, 0}, {1, 0.15f}, {1, 0.35f}, {0.7f, 0.5f}, {0, 0.5f}, {kBreak, 0}, {0.5f, 0.5f}, {1, 1}, {kBreak, 0}}},
    {'D', {{0, 0}, {0, 1}, {0.6f, 1}, {1, 0.72f}, {1, 0.28f}, {0.6f, 0}, {0, 0}, {kBreak, 0}}},
    {'I', {{0.5f, 0}, {0.5f, 1}, {kBreak, 0}}},
};

void CCanvas::Letter(char letter, float x, float y, float w, float h, float width, const SRgba& c)
{
    for (const SStrokeLetter& l : kStrokeLetters) {
        if (l.c != letter) {
            continue;
        }
        // Each stroke is drawn as one shape so that its joints are not doubled.
        for (size_t i = 0; i + 1 < std::size(l.afPoints) && l.afPoints[i][0] >= 0.0f; ++i) {
            size_t end = i;
            while (end + 1 < std::size(l.afPoints) && l.afPoints[end + 1][0] >= 0.0f) {
                ++end;
            }
            Shape(
                [&](float px, float py) {
                    float d = 1e9f;
                    for (size_t k = i; k < end; ++k) {
                        d = std::min(d, fSegmentDistance(px, py, x + l.afPoints[k][0] * w, y + l.afPoints[k][1] * h,
                                                         x + l.afPoints[k + 1][0] * w, y + l.afPoints[k + 1][1] * h));
                    }
                    return d - width / 2.0f;
                },
                c);
            i = end + 1;
        }
    }
}

// Colours of the pictures.
constexpr SRgba kGold = Rgb(0xE8C050);
constexpr SRgba kDarkGold = Rgb(0x8A6420);
constexpr SRgba kWhite = Rgb(0xFFFFFF);
constexpr SRgba kInk = Rgb(0x201010);
constexpr SRgba kNavy = Rgb(0x1C2850);
constexpr SRgba kCrimson = Rgb(0xA01828);

// Letters of text, each w wide with a gap of three tenths of it, centred on (cx, cy), in an outline of
// dark ink.
void Text(CCanvas& canvas, const char* text, float cx, float cy, float w, float h, float stroke, const SRgba& c)
{
    const size_t n = std::char_traits<char>::length(text);
    const float advance = w * 1.3f;
    const float left = cx - (advance * static_cast<float>(n) - w * 0.3f) / 2.0f;
    for (const float width : {stroke * 2.0f, stroke}) {
        for (size_t i = 0; i < n; ++i) {
            canvas.Letter(text[i], left + advance * static_cast<float>(i), cy - h / 2.0f, w, h, width,
                          width > stroke ? kInk : c);
        }
    }
}

// A plate: a body of its colour, lighter towards its top, in a gold border.
void Plate(CCanvas& canvas, const SRgba& body, float x0, float y0, float w, float h)
{
    canvas.Rect(x0, y0, w, h, kDarkGold);
    canvas.Rect(x0 + 1, y0 + 1, w - 2, h - 2, kGold);
    const SRgba light = Mix(body, kWhite, 0.35f);
    canvas.Shade([&](float x, float y) {
        const bool inside = x > x0 && x < x0 + w && y > y0 + 3 && y < y0 + h - 3;
        SRgba c = Mix(light, body, (y - y0) / h);
        c.a = inside ? 1.0f : 0.0f;
        return c;
    });
    canvas.Shade([&](float x, float y) {
        SRgba c = body;
        c.a = ((x > x0 && x < x0 + 3) || (x > x0 + w - 3 && x < x0 + w)) && y > y0 + 3 && y < y0 + h - 3 ? 1.0f : 0.0f;
        return c;
    });
}

void Plate(CCanvas& canvas, const SRgba& body)
{
    Plate(canvas, body, 0, 0, static_cast<float>(canvas.nWidth()), static_cast<float>(canvas.nHeight()));
}

// A cell of a nine-part frame (0-8: corners, edges and middle row by row), 8 x 8: a border of
// rim colours on its outer sides, the body inside.
CCanvas NinePartCell(int32_t cell, const SRgba& body, const SRgba& rim)
{
    CCanvas canvas(8, 8);
    canvas.Rect(0, 0, 8, 8, body);
    const int32_t column = cell % 3;
    const int32_t row = cell / 3;
    if (row == 0) {
        canvas.Rect(0, 0, 8, 3, rim);
        canvas.Rect(0, 3, 8, 1, kDarkGold);
    }
    if (row == 2) {
        canvas.Rect(0, 4, 8, 1, kDarkGold);
        canvas.Rect(0, 5, 8, 3, rim);
    }
    if (column == 0) {
        canvas.Rect(0, 0, 3, 8, rim);
        canvas.Rect(3, row == 0 ? 3 : 0, 1, row == 2 ? 5 : 8, kDarkGold);
    }
    if (column == 2) {
        canvas.Rect(5, 0, 3, 8, rim);
        canvas.Rect(4, row == 0 ? 3 : 0, 1, row == 2 ? 5 : 8, kDarkGold);
    }
    return canvas;
}

// The "VS" emblem: a fiery disc in a gold ring with the letters in white.
CCanvas VsEmblem()
{
    CCanvas canvas(131, 127);
    canvas.Ellipse(65.5f, 63.5f, 63, 61, kDarkGold);
    canvas.Ellipse(65.5f, 63.5f, 59, 57, kGold);
    canvas.Shade([](float x, float y) {
        const float d = std::hypot(x - 65.5f, y - 63.5f) / 54.0f;
        SRgba c = Mix(Rgb(0xFFD040), Rgb(0xC02010), std::min(d, 1.0f));
        c.a = d < 1.0f ? 1.0f : 0.0f;
        return c;
    });
    Text(canvas, "VS", 65.5f, 63.5f, 34, 52, 8, kWhite);
    return canvas;
}

// A burst: rays of light from a white core, fading to nothing at the edge.
CCanvas Burst(int32_t side)
{
    CCanvas canvas(side, side);
    const float c = static_cast<float>(side) / 2.0f;
    canvas.Shade([c](float x, float y) {
        const float r = std::hypot(x - c, y - c) / c;
        const float angle = std::atan2(y - c, x - c);
        const float ray = 0.55f + 0.45f * std::cos(angle * 12.0f);
        const float reach = 0.35f + 0.65f * ray;
        SRgba colour = Mix(Rgb(0xFFFFF0), Rgb(0xFF8010), std::min(r / reach, 1.0f));
        colour.a = r < reach ? 1.0f - (r / reach) * (r / reach) * 0.6f : 0.0f;
        return colour;
    });
    return canvas;
}

// A tall blade of light slanting across its picture, bright at its middle.
CCanvas Streak(int32_t w, int32_t h, float slant, const SRgba& glow)
{
    CCanvas canvas(w, h);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    canvas.Line(fw * (0.5f - slant), 2, fw * (0.5f + slant), fh - 2, fw * 0.45f, SRgba{glow.r, glow.g, glow.b, 0.4f});
    canvas.Line(fw * (0.5f - slant), 2, fw * (0.5f + slant), fh - 2, fw * 0.18f, kWhite);
    return canvas;
}

// A band of horizontal streaks of colour over a translucent ground, for the scrolling bands.
CCanvas Streaks(const SRgba& ground, const SRgba& streak, float groundAlpha)
{
    CCanvas canvas(64, 32);
    canvas.Shade([&](float, float) { return SRgba{ground.r, ground.g, ground.b, groundAlpha}; });
    constexpr float kRows[][3] = {{4, 0, 40}, {11, 20, 60}, {17, 6, 30}, {23, 30, 64}, {28, 2, 22}};
    for (const auto& row : kRows) {
        canvas.Line(row[1], row[0], row[2], row[0], 2.0f, streak);
    }
    return canvas;
}

// A result label: a plate with its mark, a red circle (the player's gain) or a blue cross (his loss),
// and for a guard's outcome a shield before it.
CCanvas ResultLabel(bool gain, bool guard)
{
    CCanvas canvas(208, 40);
    Plate(canvas, gain ? Rgb(0xF0E0C0) : Rgb(0x303848));
    const float mx = guard ? 124.0f : 104.0f;
    if (gain) {
        canvas.Ellipse(mx, 20, 15, 15, Rgb(0xD01818));
        canvas.Ellipse(mx, 20, 10, 10, Rgb(0xF0E0C0));
    } else {
        canvas.Line(mx - 13, 7, mx + 13, 33, 6, Rgb(0x4080FF));
        canvas.Line(mx - 13, 33, mx + 13, 7, 6, Rgb(0x4080FF));
    }
    if (guard) {
        // The shield: a square top and a pointed foot.
        canvas.Rect(70, 8, 20, 14, kGold);
        canvas.Line(70, 21, 80, 34, 3, kGold);
        canvas.Line(90, 21, 80, 34, 3, kGold);
        canvas.Ellipse(80, 23, 8, 9, kGold);
        canvas.Line(80, 10, 80, 30, 2, kDarkGold);
    }
    return canvas;
}

// The banner sheet: a row of 624 x 120 per plan, each a crimson cloth in gold borders with its
// row's numeral between two diamonds.
CCanvas BannerSheet()
{
    CCanvas canvas(624, 240);
    for (int32_t row = 0; row < 2; ++row) {
        const float top = static_cast<float>(row * 120);
        canvas.Rect(8, top + 8, 608, 104, kDarkGold);
        canvas.Rect(12, top + 12, 600, 96, kGold);
        canvas.Rect(18, top + 18, 588, 84, kCrimson);
        for (const float x : {150.0f, 474.0f}) {
            canvas.Line(x - 24, top + 60, x, top + 36, 6, kGold);
            canvas.Line(x, top + 36, x + 24, top + 60, 6, kGold);
            canvas.Line(x + 24, top + 60, x, top + 84, 6, kGold);
            canvas.Line(x, top + 84, x - 24, top + 60, 6, kGold);
        }
        Text(canvas, row == 0 ? "I" : "II", 312, top + 60, 20, 60, 9, kGold);
    }
    return canvas;
}

// A cloud (white and soft) or its shadow (a faint dark blot of the same shape), as large as the
// clouds that drift over a whole screen.
CCanvas Cloud(bool shadow)
{
    constexpr int32_t kWidth = 384;
    constexpr int32_t kHeight = 192;
    constexpr float kScale = kWidth / 96.0f;
    CCanvas canvas(kWidth, kHeight);
    const SRgba c = shadow ? SRgba{0.05f, 0.05f, 0.1f, 0.35f} : SRgba{1.0f, 1.0f, 1.0f, 0.9f};
    CCanvas shape(kWidth, kHeight);
    constexpr float kPuffs[][4] = {{30, 30, 20, 14}, {50, 22, 22, 17}, {68, 30, 20, 13}, {48, 34, 34, 10}};
    for (const auto& p : kPuffs) {
        shape.Ellipse(p[0] * kScale, p[1] * kScale, p[2] * kScale, p[3] * kScale, kWhite);
    }
    // One layer of the shape's coverage, so that overlapping puffs are not darker; a cloud's
    // underside a touch grey.
    canvas.Shade([&](float x, float y) {
        const SPartColour p = shape.Pixel(static_cast<int32_t>(x), static_cast<int32_t>(y));
        const float half = kHeight / 2.0f;
        SRgba out = shadow ? c : Mix(c, Rgb(0xC8D0E0, 0.9f), std::clamp((y - half) / half, 0.0f, 1.0f));
        out.a *= static_cast<float>(p.a) / 255.0f;
        return out;
    });
    return canvas;
}

CCanvas Picture(int32_t part)
{
    if (part >= 799 && part <= 807) {
        return NinePartCell(part - 799, Rgb(0x2A2F45), kGold);
    }
    if (part >= 5793 && part <= 5801) {
        return NinePartCell(part - 5793, Rgb(0xE8DCC0), Rgb(0x6A4020));
    }
    if (part >= 5769 && part <= 5773) {
        return Streak(48, 128, part % 2 == 0 ? 0.2f : -0.2f, Rgb(0x80C0FF));
    }
    if (part >= 5776 && part <= 5779) {
        CCanvas glyph(50, 60);
        const char letter[2] = {"WARD"[part - 5776], 0};
        Text(glyph, letter, 25, 30, 34, 46, 7, kWhite);
        return glyph;
    }
    switch (part) {
    case 2651:
    case 2653: {
        CCanvas plate(182, 30);
        Plate(plate, kNavy);
        return plate;
    }
    case 2652:
        return VsEmblem();
    case 2654: {
        // Copied unscaled into the battle name's 304 x 76 sprite, whose name is centred in the band
        // (92, 21, 120, 20): the plate stands round that band with room for a longer city name.
        CCanvas plate(304, 76);
        Plate(plate, Rgb(0x5A1A10), 52, 11, 200, 40);
        return plate;
    }
    case 5768:
        return Burst(128);
    case 5774: {
        CCanvas band(128, 16);
        band.Shade([](float x, float) {
            SRgba c = kCrimson;
            c.a = std::min(1.0f, std::min(x, 128.0f - x) / 24.0f);
            return c;
        });
        band.Line(0, 2, 128, 2, 2, kGold);
        band.Line(0, 14, 128, 14, 2, kGold);
        return band;
    }
    case 5775: {
        CCanvas hit(48, 100);
        for (const float x : {10.0f, 24.0f, 38.0f}) {
            hit.Line(x + 8, 6, x - 8, 94, 7, Rgb(0xFF3020, 0.6f));
            hit.Line(x + 8, 6, x - 8, 94, 3, kWhite);
        }
        return hit;
    }
    case 5780:
    case 5781:
    case 5782:
    case 5783:
        return ResultLabel(part == 5781 || part == 5783, part <= 5781);
    case 5784:
        return Streaks(Rgb(0x101840), Rgb(0x6080FF, 0.8f), 0.5f);
    case 5785:
    case 5786: {
        CCanvas plate(128, 24);
        Plate(plate, part == 5785 ? Rgb(0x204090) : kCrimson);
        return plate;
    }
    case 5787: {
        CCanvas back(64, 32);
        back.Shade([](float, float y) { return Mix(Rgb(0x101830), Rgb(0x303860), 1.0f - std::fabs(y - 16.0f) / 16.0f); });
        return back;
    }
    case 5788:
        return Streaks(kWhite, Rgb(0xFFFFFF, 0.7f), 0.0f);
    case 5789:
        return Streaks(Rgb(0x183070), Rgb(0x80B0FF, 0.8f), 0.55f);
    case 5790:
        return Streaks(Rgb(0x701818), Rgb(0xFFA080, 0.8f), 0.55f);
    case 5791: {
        CCanvas bar(64, 16);
        bar.Shade([](float, float y) {
            SRgba c = Rgb(0xFFFFE0);
            c.a = 1.0f - std::fabs(y - 8.0f) / 8.0f;
            return c;
        });
        return bar;
    }
    case 5792:
        return BannerSheet();
    case 2998:
    case 2999:
        return Cloud(part == 2999);
    default: {
        CCanvas plain(16, 8);
        plain.Rect(0, 0, 16, 8, kNavy);
        return plain;
    }
    }
}

}  // namespace map_anime_paint

using map_anime_paint::CCanvas;
using map_anime_paint::SRgba;

bool bIsDrawnMapAnimeGroup(int32_t group)
{
    return group == 80 || group == 138 || group == 321 || group == 322 || group == 323 || group == 148;
}

Bytes BuildDrawnMapAnimeGroupArchive(uint32_t firstPart, uint32_t lastPart)
{
    std::vector<CCanvas> pictures;
    std::vector<SIdCodedPartSize> sizes;
    for (uint32_t part = firstPart; part <= lastPart; ++part) {
        pictures.push_back(map_anime_paint::Picture(static_cast<int32_t>(part)));
        sizes.push_back({static_cast<uint16_t>(pictures.back().nWidth()), static_cast<uint16_t>(pictures.back().nHeight())});
    }
    return BuildPaintedPartArchive(sizes, EIdCodedLayout::ROWS,
                                   [&pictures](size_t i, int32_t x, int32_t y) { return pictures[i].Pixel(x, y); });
}

namespace map_anime_paint {

// A canvas as an undecoded texture file (its sides powers of two).
Bytes TextureFile(const CCanvas& canvas, uint32_t log2Width, uint32_t log2Height)
{
    SG1TTexture texture;
    texture.uiLog2Width = log2Width;
    texture.uiLog2Height = log2Height;
    Bytes& pixels = texture.levels.emplace_back();
    for (int32_t y = 0; y < canvas.nHeight(); ++y) {
        for (int32_t x = 0; x < canvas.nWidth(); ++x) {
            const SPartColour p = canvas.Pixel(x, y);
            pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
        }
    }
    Bytes file;
    return bBuildG1T({texture}, &file) ? file : Bytes{};
}

// One walker in the frame at (x, 0) of kWalkerFrameWidth x kWalkerFrameHeight, his legs in the
// stride's first or second half: a head, a tunic of his kind's colour, and what his kind carries.
void Walker(CCanvas& canvas, float x, int32_t entry, bool stride)
{
    constexpr uint32_t kTunic[10] = {0, 0x3060C0, 0x3090A0, 0x906030, 0x60A040, 0xA08050,
                                     0x808890, 0x707880, 0x7030A0, 0x803090};
    const float step = stride ? 4.0f : -4.0f;
    const SRgba skin = Rgb(0xF0C8A0);
    const SRgba dark = Rgb(0x302018);
    canvas.Line(x + 13, 40, x + 13 - step, 61, 4, dark);
    canvas.Line(x + 19, 40, x + 19 + step, 61, 4, dark);
    canvas.Line(x + 10, 22, x + 10 + step, 38, 3.5f, skin);
    canvas.Line(x + 22, 22, x + 22 - step, 38, 3.5f, skin);
    canvas.Rect(x + 9, 19, 14, 24, Rgb(kTunic[entry]));
    canvas.Rect(x + 9, 34, 14, 3, dark);
    canvas.Ellipse(x + 16, 13, 5.5f, 6, skin);
    canvas.Ellipse(x + 16, 9, 5.5f, 3, dark);
    switch (entry) {
    case 1:
    case 2:  // a merchant's pack on his back
        canvas.Rect(x + 4, 20, 7, 14, Rgb(0xC09060));
        break;
    case 3:  // a craftsman's hammer
        canvas.Line(x + 24, 36, x + 27, 24, 2, Rgb(0x806040));
        canvas.Rect(x + 23, 21, 8, 4, Rgb(0x909090));
        break;
    case 4:  // a farmer's straw hat
        canvas.Ellipse(x + 16, 8, 12, 3.5f, Rgb(0xE0C060));
        canvas.Ellipse(x + 16, 6, 5, 3, Rgb(0xE0C060));
        break;
    case 5:  // a traveller's staff
        canvas.Line(x + 27, 6, x + 27, 62, 2, Rgb(0x806040));
        break;
    case 6:
    case 7:  // a soldier's helmet and spear
        canvas.Ellipse(x + 16, 8, 7, 4, Rgb(0xA0A0A8));
        canvas.Line(x + 28, 2, x + 28, 62, 2, Rgb(0x806040));
        canvas.Line(x + 28, 1, x + 28, 7, 3, Rgb(0xE0E0E0));
        break;
    default:  // an official's tall black hat
        canvas.Rect(x + 11, 0, 10, 8, Rgb(0x181818));
        break;
    }
}

}  // namespace map_anime_paint

Bytes BuildWalkerPicture(int32_t entry)
{
    CCanvas canvas(2 * kWalkerFrameWidth, kWalkerFrameHeight);
    map_anime_paint::Walker(canvas, 0, std::clamp(entry, 1, 9), false);
    map_anime_paint::Walker(canvas, static_cast<float>(kWalkerFrameWidth), std::clamp(entry, 1, 9), true);
    return map_anime_paint::TextureFile(canvas, 6, 6);
}

Bytes BuildBirdSheet()
{
    using map_anime_paint::Rgb;
    // 512 x 64: eight frames of 36 x 36 in the top row, a white bird with dark wing tips whose wings
    // beat from raised to lowered and back.
    CCanvas canvas(512, 64);
    const SRgba body = Rgb(0xF4F4F0);
    const SRgba tip = Rgb(0x303038);
    for (int32_t f = 0; f < 8; ++f) {
        const float cx = static_cast<float>(f * 36) + 18.0f;
        const float lift = 10.0f * std::cos(static_cast<float>(f) * 3.14159265f / 4.0f);
        canvas.Ellipse(cx, 18, 6, 3, body);
        canvas.Ellipse(cx + 6, 17, 2.5f, 2.2f, body);
        for (const float side : {-1.0f, 1.0f}) {
            canvas.Line(cx + side * 2, 18, cx + side * 9, 18 - lift * 0.6f, 2.5f, body);
            canvas.Line(cx + side * 9, 18 - lift * 0.6f, cx + side * 16, 18 - lift, 2.2f, tip);
        }
    }
    return map_anime_paint::TextureFile(canvas, 9, 6);
}

namespace map_anime_paint {

// Four 16 x 16 cells of one soldier: legs in a stride (the right half's cells a step further), the
// tunic and its light, the head under its cap, and the spear.
Bytes FigurePicture(uint32_t tunic, uint32_t tunicLight, uint32_t cap)
{
    CCanvas canvas(32, 32);
    for (int32_t cell = 0; cell < 4; ++cell) {
        const float x = static_cast<float>(cell % 2 * 16);
        const float y = static_cast<float>(cell / 2 * 16);
        const float step = cell % 2 == 0 ? 1.5f : -1.5f;
        canvas.Line(x + 7, y + 10, x + 7 - step, y + 15, 2, Rgb(0x302010));
        canvas.Line(x + 9, y + 10, x + 9 + step, y + 15, 2, Rgb(0x302010));
        canvas.Rect(x + 5, y + 5, 6, 6, Rgb(tunic));
        canvas.Rect(x + 6, y + 6, 4, 2, Rgb(tunicLight));
        canvas.Ellipse(x + 8, y + 3, 2.2f, 2.2f, Rgb(0xF0C890));
        if (cap != 0) {
            canvas.Rect(x + 5.5f, y + 0.5f, 5, 2, Rgb(cap));
        }
        canvas.Line(x + 13, y + 0.5f, x + 13, y + 15, 1.2f, Rgb(0x806040));
        canvas.Line(x + 13, y + 0.5f, x + 13, y + 3, 1.6f, Rgb(0xD0D0D0));
    }
    return TextureFile(canvas, 5, 5);
}

// The tribes' tunics, their lights and fur caps, tribe 0 to 5: colours of hide, felt and dyes that
// stand out on the map's greens and browns.
struct STribeDress {
    uint32_t uiTunic;
    uint32_t uiLight;
    uint32_t uiCap;
};
constexpr STribeDress kTribeDress[] = {{0xB05020, 0xE08040, 0x4A3020}, {0x2060A0, 0x4090D0, 0x503828},
                                       {0xC09020, 0xF0C850, 0x3A2818}, {0x707070, 0xA8A8A8, 0x282020},
                                       {0x208070, 0x40B0A0, 0x5A4030}, {0x902040, 0xC04870, 0x302018}};

}  // namespace map_anime_paint

Bytes BuildArmyFigurePicture()
{
    return map_anime_paint::FigurePicture(0xE040E0, 0xF070F0, 0);
}

Bytes BuildTribeFigurePicture(int32_t tribe)
{
    const map_anime_paint::STribeDress& d =
        map_anime_paint::kTribeDress[static_cast<size_t>(tribe) % std::size(map_anime_paint::kTribeDress)];
    return map_anime_paint::FigurePicture(d.uiTunic, d.uiLight, d.uiCap);
}

}  // namespace content_builder
