// The player's tactic pictures (tactic_pictures.h): name strips and banner pictures lettered in the
// outline font.
#include "content_builder/tactic_pictures.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "content_builder/colour_mix.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_records.h"
#include "font_builder/text_lettering.h"

namespace content_builder {

namespace tactic_pictures_cpp {

constexpr SPartColour kTpClear{0, 0, 0, 0};
constexpr SPartColour kTpOutline{28, 20, 12, 255};
constexpr SPartColour kTpGold{214, 176, 92, 255};
constexpr SPartColour kTpInk{252, 246, 226, 255};
constexpr SPartColour kTpShadow{20, 14, 10, 255};
// The banners' colours by the arms' equipment category (foot, horse, bow): light at the top, dark at
// the bottom.
constexpr SPartColour kTpBannerTop[3] = {{196, 70, 52, 255}, {74, 150, 70, 255}, {70, 112, 196, 255}};
constexpr SPartColour kTpBannerBottom[3] = {{104, 28, 22, 255}, {30, 76, 32, 255}, {28, 48, 110, 255}};

struct STactic {
    bool bNamed = false;
    const char* pszName = nullptr;
    int32_t nCategory = 0;
};

STactic TacticOf(int32_t part)
{
    const int32_t number = part - (part >= kFirstTacticPicturePart ? kFirstTacticPicturePart : kFirstTacticNamePart);
    STactic t;
    t.bNamed = bSampleTacticLook(static_cast<uint32_t>(number), &t.pszName, &t.nCategory);
    t.nCategory = std::clamp(t.nCategory, 0, 2);
    return t;
}

// The lettering of the last part asked, kept while its pixels are asked one by one.
const std::vector<uint8_t>& CachedLettering(int32_t part, const SIdCodedPartSize& size)
{
    struct SCache {
        int32_t nPart = -1;
        uint16_t uiWidth = 0;
        uint16_t uiHeight = 0;
        std::vector<uint8_t> coverage;
    };
    thread_local SCache s_Cache;
    if (s_Cache.nPart != part || s_Cache.uiWidth != size.uiWidth || s_Cache.uiHeight != size.uiHeight) {
        s_Cache = SCache{part, size.uiWidth, size.uiHeight, TacticPictureLettering(part, size)};
    }
    return s_Cache.coverage;
}

uint8_t byCoverage(const std::vector<uint8_t>& c, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    if (c.empty() || x < 0 || y < 0 || x >= size.uiWidth || y >= size.uiHeight) {
        return 0;
    }
    return c[static_cast<size_t>(y) * size.uiWidth + x];
}

}  // namespace tactic_pictures_cpp

bool bIsTacticPicturePart(int32_t part)
{
    return (part >= kFirstTacticNamePart && part < kFirstTacticNamePart + kTacticPictureCount) ||
           (part >= kFirstTacticPicturePart && part < kFirstTacticPicturePart + kTacticPictureCount);
}

std::vector<uint8_t> TacticPictureLettering(int32_t part, const SIdCodedPartSize& size)
{
    using namespace tactic_pictures_cpp;
    const STactic t = TacticOf(part);
    font_builder::IGlyphPainter* painter = pcPlayerLetterPainter();
    if (!t.bNamed || painter == nullptr || size.uiWidth < 8 || size.uiHeight < 8) {
        return {};
    }
    std::vector<uint8_t> coverage(static_cast<size_t>(size.uiWidth) * size.uiHeight, 0);
    // The letters as high as the strip allows, kept off a banner's swallow tail at the right.
    const int32_t width = part >= kFirstTacticPicturePart ? size.uiWidth - size.uiHeight / 2 : size.uiWidth;
    // (The glyphs stand a little inside their cells, and their fitted strokes a row below them: a cell
    // two rows lower than the strip keeps a name strip's gold lines and a banner's rims clear.)
    const int32_t cell = std::max<int32_t>(size.uiHeight - 2, 8);
    std::vector<uint8_t> inner(static_cast<size_t>(width) * size.uiHeight, 0);
    font_builder::LetterLine(*painter, t.pszName, cell, width, size.uiHeight, inner.data());
    for (int32_t y = 0; y < size.uiHeight; ++y) {
        std::copy_n(inner.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    coverage.begin() + static_cast<std::ptrdiff_t>(y) * size.uiWidth);
    }
    return coverage;
}

SPartColour TacticPicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace tactic_pictures_cpp;
    const STactic t = TacticOf(part);
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const std::vector<uint8_t>& letters = CachedLettering(part, size);
    const uint8_t letter = byCoverage(letters, size, x, y);
    const uint8_t shadow = std::max(byCoverage(letters, size, x - 1, y - 1), byCoverage(letters, size, x - 1, y));
    SPartColour field;
    if (part < kFirstTacticPicturePart) {
        // The name strip: a dark plate with cut corners and a gold line above and below.
        if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1)) {
            return kTpClear;
        }
        if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
            return kTpOutline;
        }
        if (y == 1 || y == h - 2) {
            return kTpGold;
        }
        field = MixColour(SPartColour{62, 48, 34, 255}, SPartColour{34, 26, 18, 255}, y, std::max(h - 1, 1),
                          EMixRounding::NEAREST);
    } else {
        // The banner: a pennant of the arms' colour, its end cut in a swallow tail half the height
        // deep, outlined dark, lit along its top.
        const int32_t fromMiddle = std::abs(2 * y + 1 - h) / 2;
        const int32_t right = w - 1 - (h / 2 - fromMiddle);
        if (x > right) {
            return kTpClear;
        }
        if (x == 0 || y == 0 || y == h - 1 || x == right) {
            return kTpOutline;
        }
        const SPartColour top = kTpBannerTop[t.nCategory];
        field = y == 1 ? MixColour(top, SPartColour{255, 255, 255, 255}, 1, 3, EMixRounding::NEAREST)
                       : MixColour(top, kTpBannerBottom[t.nCategory], y, std::max(h - 1, 1), EMixRounding::NEAREST);
    }
    if (letter != 0) {
        return MixColour(field, kTpInk, letter, 255, EMixRounding::NEAREST);
    }
    if (shadow != 0) {
        return MixColour(field, kTpShadow, shadow, 255, EMixRounding::NEAREST);
    }
    return field;
}

}  // namespace content_builder
