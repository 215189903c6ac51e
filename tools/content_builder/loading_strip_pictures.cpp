// The now-loading strip's pictures in the player's set, drawn from the outline font's lettering and
// simple shapes, and the title's blinking prompt lettered the same way.
#include "content_builder/loading_strip_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "content_builder/player_parts.h"
#include "content_builder/shape_distance.h"
#include "font_builder/text_lettering.h"

namespace content_builder {

namespace loading_strip_pictures_cpp {

constexpr SPartColour kSeeThrough{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kLetter{250, 242, 220, 255};
// How far the glow reaches round the letters, in pixels.
constexpr int32_t kGlowReach = 5;
// The prompt's letters, white in a dark outline two pixels wide, its strokes a pixel heavier than the
// font's, and the margin its cell leaves for them.
constexpr SPartColour kPromptLetter{255, 255, 248, 255};
constexpr SPartColour kPromptOutline{16, 12, 8, 255};
constexpr int32_t kPromptOutlineWidth = 2;
constexpr int32_t kPromptMargin = kPromptOutlineWidth + 1;
// The title draws its prompt at half alpha at most over a light sky: the letters stand on a dark band
// with round ends, reaching this far past them at either side, so that they read light on dark at any
// point of the blink, whatever the sky behind.
constexpr SPartColour kPromptBand{14, 18, 40, 255};
constexpr int32_t kPromptBandReach = 16;

// The label's coverage over a part of this size, lettered once per label and size.
struct SCoverage {
    const char* pcLabel = nullptr;
    uint16_t uiWidth = 0;
    uint16_t uiHeight = 0;
    int32_t nMargin = 0;
    std::vector<uint8_t> bytes;
    // The columns of the first and the last inked pixel (-1 with none).
    int32_t nInkLeft = -1;
    int32_t nInkRight = -1;
    uint8_t at(int32_t x, int32_t y) const
    {
        if (x < 0 || y < 0 || x >= uiWidth || y >= uiHeight || bytes.empty()) {
            return 0;
        }
        return bytes[static_cast<size_t>(y) * uiWidth + x];
    }
};

// margin: the pixels left free round the letters on every side.
const SCoverage& Lettering(const char* label, const SIdCodedPartSize& size, int32_t margin = kGlowReach)
{
    thread_local SCoverage s_Cache;
    if (s_Cache.pcLabel != label || s_Cache.uiWidth != size.uiWidth || s_Cache.uiHeight != size.uiHeight ||
        s_Cache.nMargin != margin) {
        s_Cache = SCoverage{label, size.uiWidth, size.uiHeight, margin,
                            std::vector<uint8_t>(static_cast<size_t>(size.uiWidth) * size.uiHeight, 0)};
        font_builder::IGlyphPainter* painter = pcPlayerLetterPainter();
        const int32_t chars = label != nullptr ? static_cast<int32_t>(std::strlen(label)) : 0;
        if (painter != nullptr && chars > 0 && size.uiWidth > 2 * margin && size.uiHeight > 2 * margin) {
            // Half-width letters: a cell as high as the area inside the margin allows, no wider.
            const int32_t cell = std::min<int32_t>(size.uiHeight - 2 * margin, (size.uiWidth - 2 * margin) * 2 / chars);
            font_builder::LetterLine(*painter, label, std::max(cell, 8), size.uiWidth, size.uiHeight,
                                     s_Cache.bytes.data());
        }
        for (int32_t y = 0; y < size.uiHeight; ++y) {
            for (int32_t x = 0; x < size.uiWidth; ++x) {
                if (s_Cache.at(x, y) >= 96) {
                    s_Cache.nInkLeft = s_Cache.nInkLeft < 0 ? x : std::min(s_Cache.nInkLeft, x);
                    s_Cache.nInkRight = std::max(s_Cache.nInkRight, x);
                }
            }
        }
    }
    return s_Cache;
}

}  // namespace loading_strip_pictures_cpp

SPartColour LoadingLetteringPixel(const char* label, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace loading_strip_pictures_cpp;
    const SCoverage& letters = Lettering(label, size);
    const uint8_t ink = letters.at(x, y);
    if (ink >= 96) {
        return kLetter;
    }
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            if (letters.at(x + dx, y + dy) >= 96) {
                return kOutline;
            }
        }
    }
    return kSeeThrough;
}

SPartColour PromptLetteringPixel(const char* label, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace loading_strip_pictures_cpp;
    const SCoverage& letters = Lettering(label, size, kPromptMargin);
    // The strokes made a pixel heavier toward the right.
    const auto inked = [&](int32_t px, int32_t py) {
        return letters.at(px, py) >= 96 || letters.at(px - 1, py) >= 96;
    };
    if (inked(x, y)) {
        return kPromptLetter;
    }
    for (int32_t dy = -kPromptOutlineWidth; dy <= kPromptOutlineWidth; ++dy) {
        for (int32_t dx = -kPromptOutlineWidth; dx <= kPromptOutlineWidth; ++dx) {
            const bool corner = std::abs(dx) == kPromptOutlineWidth && std::abs(dy) == kPromptOutlineWidth;
            if (!corner && inked(x + dx, y + dy)) {
                return kPromptOutline;
            }
        }
    }
    if (letters.nInkLeft < 0) {
        return kSeeThrough;
    }
    // The band: as high as the part, its ends half discs; its edge a pixel of half cover.
    const float radius = static_cast<float>(size.uiHeight) / 2.0f;
    const float left = static_cast<float>(letters.nInkLeft - kPromptBandReach) + radius;
    const float right = static_cast<float>(letters.nInkRight + 1 + kPromptBandReach) - radius;
    const float px = static_cast<float>(x) + 0.5f;
    const float dx = px < left ? left - px : (px > right ? px - right : 0.0f);
    const float dy = static_cast<float>(y) + 0.5f - radius;
    const float cover = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
    if (cover <= 0.0f) {
        return kSeeThrough;
    }
    return SPartColour{kPromptBand.r, kPromptBand.g, kPromptBand.b, static_cast<uint8_t>(255.0f * cover)};
}

SPartColour LoadingGlowPixel(const char* label, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace loading_strip_pictures_cpp;
    const SCoverage& letters = Lettering(label, size);
    // The nearest inked pixel within reach.
    float nearest = static_cast<float>(kGlowReach) + 1.0f;
    for (int32_t dy = -kGlowReach; dy <= kGlowReach; ++dy) {
        for (int32_t dx = -kGlowReach; dx <= kGlowReach; ++dx) {
            if (letters.at(x + dx, y + dy) >= 96) {
                nearest = std::min(nearest, std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
            }
        }
    }
    const float strength = std::clamp(1.0f - nearest / (static_cast<float>(kGlowReach) + 1.0f), 0.0f, 1.0f);
    if (strength <= 0.0f) {
        return kSeeThrough;
    }
    return SPartColour{255, 255, 255, static_cast<uint8_t>(255.0f * strength)};
}

SPartColour FlarePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace loading_strip_pictures_cpp;
    const float rx = static_cast<float>(size.uiWidth) / 2.0f;
    const float ry = static_cast<float>(size.uiHeight) / 2.0f;
    const float u = (static_cast<float>(x) + 0.5f - rx) / std::max(rx, 1.0f);
    const float v = (static_cast<float>(y) + 0.5f - ry) / std::max(ry, 1.0f);
    const float r = std::sqrt(u * u + v * v);
    if (r >= 1.0f) {
        return kSeeThrough;
    }
    const float fade = (1.0f - r) * (1.0f - r);
    return SPartColour{255, 255, 255, static_cast<uint8_t>(std::min(255.0f, 255.0f * fade * 1.6f))};
}

SPartColour ReliefPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace loading_strip_pictures_cpp;
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    // The rails: a tenth of the height each, a pixel in from the top and the bottom.
    const float rail = std::max(h * 0.1f, 2.0f);
    const bool topRail = py >= 1.0f && py < 1.0f + rail;
    const bool bottomRail = py > h - 1.0f - rail && py <= h - 1.0f;
    // The diamonds: one for each stretch as long as the band is high between the rails.
    const float inner = h - 2.0f * (1.0f + rail);
    // As many whole stretches as fit the band, so that no diamond is cut at its ends.
    const float step = w / std::max(std::round(w / std::max(inner, 4.0f)), 1.0f);
    const float cx = (std::floor(px / step) + 0.5f) * step;
    const float half = inner * 0.42f;
    const float diamond = std::fabs(px - cx) + std::fabs(py - h / 2.0f) - half;
    const bool inside = topRail || bottomRail || diamond <= 0.0f;
    if (!inside || px > w - 1.0f) {
        return kSeeThrough;
    }
    // Lit from above left: the upper edges light, the lower ones dark.
    const bool upperEdge = topRail ? py < 2.0f : (bottomRail ? py < h - rail : diamond > -1.5f && py < h / 2.0f);
    const bool lowerEdge = topRail ? py >= rail : (bottomRail ? py > h - 2.0f : diamond > -1.5f && py >= h / 2.0f);
    const uint8_t level = upperEdge ? 250 : (lowerEdge ? 110 : 190);
    return SPartColour{level, level, level, 255};
}

}  // namespace content_builder
