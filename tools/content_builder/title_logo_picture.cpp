// The title's logo in the player's set, painted at twice the part's size and averaged down, so that its
// outlines come out smooth where the title stretches the part over twice its size.
#include "content_builder/title_logo_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "content_builder/colour_mix.h"
#include "content_builder/player_parts.h"
#include "content_builder/shape_distance.h"
#include "font_builder/text_lettering.h"

namespace content_builder {

namespace title_logo_picture_cpp {

// Painted at this many pixels a part's pixel each way.
constexpr int32_t kFine = 2;
// In fine pixels: how much heavier the strokes are than the font's, the dark outline round them, the
// light gold keyline round that and the dark line closing it; the shadow's offset, its reach past the
// last line and how dark it is.
constexpr float kBolden = 4.0f;
constexpr float kOutlineTo = 5.0f;
constexpr float kKeylineTo = 8.0f;
constexpr float kCloseTo = 10.0f;
constexpr int32_t kShadowDx = 8;
constexpr int32_t kShadowDy = 10;
constexpr float kShadowSoft = 6.0f;
constexpr int32_t kShadowAlpha = 150;
// The farthest distance from the font's strokes the field is measured to (the shadow's soft edge ends
// there); pixels farther away are far.
constexpr int32_t kReach = static_cast<int32_t>(kBolden + kCloseTo + kShadowSoft) + 1;
constexpr float kFar = 1000.0f;
// The letters are widened up to this much over the font's half-width cells, as a title's are.
constexpr float kWiden = 1.3f;

constexpr SPartColour kLine{30, 18, 8, 255};
constexpr SPartColour kKeyline{255, 226, 140, 255};
constexpr SPartColour kShadow{8, 6, 16, 255};
// The letters' gold, lit above their middle and darker below it, lighter again toward their feet.
constexpr SPartColour kGoldTop{255, 248, 206, 255};
constexpr SPartColour kGoldUpper{244, 204, 96, 255};
constexpr SPartColour kGoldLower{178, 104, 26, 255};
constexpr SPartColour kGoldFoot{248, 196, 86, 255};
constexpr SPartColour kRuleGold{226, 172, 64, 255};

// The name's band and the rule's row, as shares of the part's height in hundredths.
constexpr int32_t kBandTop = 3;
constexpr int32_t kBandBottom = 76;
constexpr int32_t kRuleRow = 86;

struct SLogo {
    std::string strName;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    std::vector<SPartColour> pixels;
};

// The coverage of the name over a fine picture of width x height, lettered in the band and widened.
std::vector<uint8_t> NameCoverage(const char* name, int32_t width, int32_t height, int32_t bandTop, int32_t bandBottom)
{
    std::vector<uint8_t> out(static_cast<size_t>(width) * height, 0);
    font_builder::IGlyphPainter* painter = pcPlayerLetterPainter();
    const auto chars = static_cast<int32_t>(std::strlen(name));
    if (painter == nullptr || chars == 0) {
        return out;
    }
    const int32_t margin = kReach;
    const int32_t bandHeight = bandBottom - bandTop;
    int32_t cell = std::min(bandHeight - 2 * margin, (width - 2 * margin) * 2 / chars);
    cell = std::max(cell, 8);
    const int32_t lettered = font_builder::nLetteredWidth(name, cell);
    const float widen = std::clamp(static_cast<float>(width - 2 * margin) / static_cast<float>(std::max(lettered, 1)),
                                   1.0f, kWiden);
    const int32_t lw = lettered + 4;
    std::vector<uint8_t> line(static_cast<size_t>(lw) * bandHeight, 0);
    font_builder::LetterLine(*painter, name, cell, lw, bandHeight, line.data());
    // Sampled across at the widened scale, linearly between the lettering's columns.
    const float left = (static_cast<float>(width) - static_cast<float>(lw) * widen) / 2.0f;
    for (int32_t y = 0; y < bandHeight; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const float sx = (static_cast<float>(x) + 0.5f - left) / widen - 0.5f;
            const auto x0 = static_cast<int32_t>(std::floor(sx));
            const float f = sx - static_cast<float>(x0);
            const auto at = [&](int32_t cx) -> float {
                return cx < 0 || cx >= lw ? 0.0f : static_cast<float>(line[static_cast<size_t>(y) * lw + cx]);
            };
            const float v = at(x0) * (1.0f - f) + at(x0 + 1) * f;
            out[static_cast<size_t>(y + bandTop) * width + x] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
        }
    }
    return out;
}

// The distance from each fine pixel to the letters' edge, negative inside them, measured up to kReach.
std::vector<float> LetterField(const std::vector<uint8_t>& coverage, int32_t width, int32_t height)
{
    std::vector<float> field(coverage.size(), kFar);
    std::vector<uint8_t> inked(coverage.size());
    std::transform(coverage.begin(), coverage.end(), inked.begin(), [](uint8_t c) { return c >= 128 ? 1 : 0; });
    const float none = static_cast<float>(kReach * kReach + 1);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t in = inked[static_cast<size_t>(y) * width + x];
            // Beyond the picture's sides lies no ink.
            float best = in != 0 ? static_cast<float>(std::min({x + 1, y + 1, width - x, height - y})) : none;
            best = best * best;
            for (int32_t dy = std::max(-kReach, -y); dy <= std::min(kReach, height - 1 - y); ++dy) {
                const uint8_t* row = &inked[static_cast<size_t>(y + dy) * width];
                for (int32_t dx = std::max(-kReach, -x); dx <= std::min(kReach, width - 1 - x); ++dx) {
                    const auto d2 = static_cast<float>(dx * dx + dy * dy);
                    if (d2 < best && row[x + dx] != in) {
                        best = d2;
                    }
                }
            }
            const float d = best >= none ? kFar : std::sqrt(best) - 0.5f;
            field[static_cast<size_t>(y) * width + x] = in != 0 ? -d : d;
        }
    }
    return field;
}

// The rule under the name: a gold bar thinning toward its ends, a lozenge at its middle and a small
// one at each end; its distance in fine pixels.
float RuleDistance(float x, float y, float width, float row)
{
    const float left = width * 0.14f;
    const float right = width * 0.86f;
    const float mid = width / 2.0f;
    const float u = std::clamp(std::fabs(x - mid) / (right - mid), 0.0f, 1.0f);
    const float half = 3.5f * (1.0f - 0.6f * u);
    const float bar = shape::Box(x, y, mid, row, (right - left) / 2.0f, half, 0.0f);
    const auto lozenge = [&](float cx, float r) { return (std::fabs(x - cx) + std::fabs(y - row) - r) * 0.7071f; };
    return std::min({bar, lozenge(mid, 16.0f), lozenge(left, 8.0f), lozenge(right, 8.0f)});
}

SPartColour Over(const SPartColour& under, const SPartColour& over, float cover)
{
    const float a = std::clamp(cover, 0.0f, 1.0f) * static_cast<float>(over.a) / 255.0f;
    const float ua = static_cast<float>(under.a) / 255.0f;
    const float oa = a + ua * (1.0f - a);
    if (oa <= 0.0f) {
        return SPartColour{0, 0, 0, 0};
    }
    const auto mix = [&](uint8_t u, uint8_t o) {
        return static_cast<uint8_t>(std::clamp((o * a + u * ua * (1.0f - a)) / oa, 0.0f, 255.0f));
    };
    return SPartColour{mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b),
                       static_cast<uint8_t>(std::clamp(oa * 255.0f, 0.0f, 255.0f))};
}

SPartColour LetterGold(float t)
{
    constexpr float kHorizon = 0.5f;
    if (t < kHorizon) {
        return BlendColour(kGoldTop, kGoldUpper, static_cast<int32_t>(t / kHorizon * 100.0f), 100);
    }
    return BlendColour(kGoldLower, kGoldFoot, static_cast<int32_t>((t - kHorizon) / (1.0f - kHorizon) * 100.0f), 100);
}

SLogo PaintLogo(const char* name, const SIdCodedPartSize& size)
{
    SLogo logo{name, size.uiWidth, size.uiHeight, {}};
    const int32_t fw = size.uiWidth * kFine;
    const int32_t fh = size.uiHeight * kFine;
    const STitleLogoBand band = TitleLogoNameBand(size);
    const std::vector<uint8_t> coverage = NameCoverage(name, fw, fh, band.nTop * kFine, band.nBottom * kFine);
    const std::vector<float> letters = LetterField(coverage, fw, fh);
    int32_t inkTop = fh;
    int32_t inkBottom = 0;
    for (int32_t y = 0; y < fh; ++y) {
        for (int32_t x = 0; x < fw; ++x) {
            if (letters[static_cast<size_t>(y) * fw + x] < 0.0f) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    const float rule = static_cast<float>(fh * kRuleRow / 100);
    // The shape's distance at a fine pixel: the heavier letters and the rule; which of them is nearer.
    const auto field = [&](int32_t x, int32_t y, bool* onRule) {
        const float l = x < 0 || y < 0 || x >= fw || y >= fh ? kFar
                                                             : letters[static_cast<size_t>(y) * fw + x] - kBolden;
        const float r = RuleDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                     static_cast<float>(fw), rule);
        if (onRule != nullptr) {
            *onRule = r < l;
        }
        return std::min(l, r);
    };
    std::vector<SPartColour> fine(static_cast<size_t>(fw) * fh);
    for (int32_t y = 0; y < fh; ++y) {
        for (int32_t x = 0; x < fw; ++x) {
            bool onRule = false;
            const float d = field(x, y, &onRule);
            const float shadowD = field(x - kShadowDx, y - kShadowDy, nullptr);
            SPartColour c{0, 0, 0, 0};
            const float shade = (kCloseTo + kShadowSoft - shadowD) / kShadowSoft;
            if (shade > 0.0f) {
                c = WithAlpha(kShadow, static_cast<int32_t>(static_cast<float>(kShadowAlpha) * std::min(shade, 1.0f)));
            }
            c = Over(c, kLine, kCloseTo + 0.5f - d);
            c = Over(c, kKeyline, std::min(kKeylineTo + 0.5f - d, d - kOutlineTo + 0.5f));
            if (d < 0.5f) {
                // The face: the letters' gold by height, the rule's flat; lit along its edges facing the
                // top left, shaded along those facing the bottom right.
                SPartColour face =
                    onRule ? kRuleGold
                           : LetterGold(std::clamp(static_cast<float>(y - inkTop) /
                                                       static_cast<float>(std::max(inkBottom - inkTop, 1)),
                                                   0.0f, 1.0f));
                const float depth = -d;
                if (depth < 6.0f) {
                    const float slope = field(x + 3, y + 3, nullptr) - field(x - 3, y - 3, nullptr);
                    const float light = std::clamp(-slope / 8.5f, -1.0f, 1.0f) * (1.0f - depth / 6.0f);
                    face = ShadeColour(face, static_cast<int32_t>(light * 70.0f));
                }
                c = Over(c, face, 0.5f - d);
            }
            fine[static_cast<size_t>(y) * fw + x] = c;
        }
    }
    // Averaged down, each channel weighted by its alpha.
    logo.pixels.resize(static_cast<size_t>(size.uiWidth) * size.uiHeight);
    for (int32_t y = 0; y < size.uiHeight; ++y) {
        for (int32_t x = 0; x < size.uiWidth; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int32_t sy = 0; sy < kFine; ++sy) {
                for (int32_t sx = 0; sx < kFine; ++sx) {
                    const SPartColour& p = fine[static_cast<size_t>(y * kFine + sy) * fw + x * kFine + sx];
                    r += static_cast<float>(p.r) * p.a;
                    g += static_cast<float>(p.g) * p.a;
                    b += static_cast<float>(p.b) * p.a;
                    a += static_cast<float>(p.a);
                }
            }
            SPartColour out{0, 0, 0, 0};
            if (a > 0.0f) {
                out = SPartColour{static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a),
                                  static_cast<uint8_t>(a / (kFine * kFine))};
            }
            logo.pixels[static_cast<size_t>(y) * size.uiWidth + x] = out;
        }
    }
    return logo;
}

}  // namespace title_logo_picture_cpp

STitleLogoBand TitleLogoNameBand(const SIdCodedPartSize& size)
{
    using namespace title_logo_picture_cpp;
    return STitleLogoBand{size.uiHeight * kBandTop / 100, size.uiHeight * kBandBottom / 100};
}

SPartColour TitleLogoPixel(const char* name, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace title_logo_picture_cpp;
    if (name == nullptr || x < 0 || y < 0 || x >= size.uiWidth || y >= size.uiHeight) {
        return SPartColour{0, 0, 0, 0};
    }
    // One logo is painted (a second of another name or size replaces it); the builder's threads share it.
    static std::mutex s_Lock;
    static SLogo s_Logo;
    const std::lock_guard<std::mutex> hold(s_Lock);
    if (s_Logo.strName != name || s_Logo.nWidth != size.uiWidth || s_Logo.nHeight != size.uiHeight) {
        s_Logo = PaintLogo(name, size);
    }
    return s_Logo.pixels[static_cast<size_t>(y) * size.uiWidth + x];
}

}  // namespace content_builder
