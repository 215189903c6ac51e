// Colour transforms of a whole surface: darkening and brightening as alpha fills, and on the CPU the
// gray and sepia tones, alpha premultiplication, the hue/saturation/value change of a hue range and
// the byte-order swap. Pixels are bytes R, G, B, A; the blends work on two channels at once in
// 16-bit lanes of a 32-bit word.
#include <algorithm>
#include <cstring>

#include "ui/framework/quor_surface.h"

namespace quor_surface_color_transform {

// Luma weights (BT.601 x 65536; they add up to 65535).
constexpr uint32_t kWeightR = 19595;
constexpr uint32_t kWeightG = 38469;
constexpr uint32_t kWeightB = 7471;
// Sepia tone: offsets of the red, green and blue targets from the weighted sum.
constexpr uint32_t kSepiaRed = 1311375;
constexpr uint32_t kSepiaGreen = 161218;
constexpr uint32_t kSepiaBlue = 2705326;

struct SPixel {
    uint32_t r, g, b, a;
};

SPixel Unpack(uint32_t stored)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &stored, 4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

uint32_t Pack(const SPixel& p)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(p.r), static_cast<uint8_t>(p.g), static_cast<uint8_t>(p.b),
                              static_cast<uint8_t>(p.a)};
    uint32_t stored = 0;
    std::memcpy(&stored, bytes, 4);
    return stored;
}

// Moves (r, g, b) toward target (tr, tg, tb) by strength k: (c * (256 - k) + t * (k + 1)) >> 8,
// red and blue in the two lanes of one word, green in the other.
SPixel BlendToward(const SPixel& p, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t k)
{
    const uint32_t rb = ((p.r << 16 | p.b) * (256 - k) + (tr << 16 | tb) * (k + 1)) >> 8;
    const uint32_t g = (p.g * (256 - k) + tg * (k + 1)) >> 8;
    return {rb >> 16 & 0xFFu, g & 0xFFu, rb & 0xFFu, p.a};
}

// Runs op on every pixel of a CPU-writable surface (rows a pitch apart).
template <typename TOp>
uint32_t ForEachPixel(CQuorSurface* surface, TOp op)
{
    if (!surface->isImage() || !CQuorSurface::isCpuAccessFormat(surface->eGetFormat())) {
        return 0;
    }
    uint32_t* pixels = nullptr;
    const uint32_t pitch = surface->pdwGetPixelDataAndLock(&pixels) / 4u;
    if (pixels == nullptr) {
        return surface->UnlockPixelData();
    }
    for (int32_t y = 0; y < surface->nGetHeight(); ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
        for (int32_t x = 0; x < surface->nGetWidth(); ++x) {
            row[x] = op(row[x]);
        }
    }
    return surface->UnlockPixelData();
}

uint32_t WeightedSum(const SPixel& p) { return kWeightR * p.r + kWeightG * p.g + kWeightB * p.b; }

uint32_t Strength(int32_t strength)
{
    return strength < 0 ? 0u : (strength > 255 ? 255u : static_cast<uint32_t>(strength));
}

// The hue/saturation/value change of one pixel, or the pixel as it was when its hue is out of range.
struct SHsvChange {
    int32_t nFrom;
    int32_t nTo;
    int32_t nShift;  // hueShift % 360 + 360
    int32_t nSaturation;
    int32_t nValue;

    bool isInRange(int32_t hue) const
    {
        return nTo < nFrom ? (hue >= nFrom || hue <= nTo) : (hue >= nFrom && hue <= nTo);
    }

    uint32_t operator()(uint32_t stored) const
    {
        SPixel p = Unpack(stored);
        const int32_t c[3] = {static_cast<int32_t>(p.r), static_cast<int32_t>(p.g), static_cast<int32_t>(p.b)};
        // The sextant from three comparisons.
        static constexpr int32_t kSextant[8] = {0, 2, 4, 3, 0, 1, 5, 0};
        const int32_t k = kSextant[2 * (c[1] < c[2]) + (c[0] < c[1]) + 4 * (c[2] < c[0])];
        static constexpr int32_t kMaxIndex[6] = {0, 1, 1, 2, 2, 0};
        const int32_t m = kMaxIndex[k];
        const int32_t hi = c[m];
        const int32_t lo = std::min(c[0], std::min(c[1], c[2]));
        int32_t hue = 0;
        if (hi == lo) {
            hue = nShift % 360;
        } else {
            // (c1, c2): (G, B) for sextants 0 and 5, (B, R) for 1 and 2, (R, G) for 3 and 4.
            static constexpr int32_t kFirst[6] = {1, 2, 2, 0, 0, 1};
            static constexpr int32_t kSecond[6] = {2, 0, 0, 1, 1, 2};
            hue = ((c[kFirst[k]] - c[kSecond[k]]) * 60 / (hi - lo) + 120 * m + 360) % 360;
        }
        if (!isInRange(hue)) {
            return stored;
        }
        const int32_t h = hi == lo ? nShift % 360 : (hue + nShift) % 360;
        const int32_t x = hi == 0 ? 0 : (hi - lo) * 256 / hi;
        const int32_t s = std::clamp(x + nSaturation, 0, 256);
        const int32_t v = std::clamp(hi + nValue, 0, 255);
        const int32_t i = h / 60;
        const int32_t f = ((h * 256 / 60 - 256 * i) * s) / 256;
        const int32_t pp = v * (256 - s) / 256;
        const int32_t q = v * (256 - f) / 256;
        const int32_t t = v * (256 - s + f) / 256;
        const int32_t table[6][3] = {{v, t, pp}, {q, v, pp}, {pp, v, t}, {pp, q, v}, {t, pp, v}, {v, pp, q}};
        p.r = static_cast<uint32_t>(table[i][0]) & 0xFFu;
        p.g = static_cast<uint32_t>(table[i][1]) & 0xFFu;
        p.b = static_cast<uint32_t>(table[i][2]) & 0xFFu;
        return Pack(p);
    }
};

}  // namespace quor_surface_color_transform

uint32_t CQuorSurface::ChangeBlack(int32_t strength)
{
    const uint32_t colour = static_cast<uint32_t>(strength) << 24;
    return DrawFill(CREGION(0, 0, m_nWidth, m_nHeight), colour, static_cast<DRAW_TYPE>(2), 1);
}

uint32_t CQuorSurface::ChangeWhite(int32_t strength)
{
    const uint32_t colour = (static_cast<uint32_t>(strength) << 24) + 0xFFFFFFu;
    return DrawFill(CREGION(0, 0, m_nWidth, m_nHeight), colour, static_cast<DRAW_TYPE>(2), 1);
}

uint32_t CQuorSurface::ChangeGray(int32_t strength)
{
    using namespace quor_surface_color_transform;
    const uint32_t k = Strength(strength);
    return ForEachPixel(this, [k](uint32_t stored) {
        const SPixel p = Unpack(stored);
        const uint32_t l = WeightedSum(p) >> 16;
        return Pack(BlendToward(p, l, l, l, k));
    });
}

uint32_t CQuorSurface::ChangeSepia(int32_t strength)
{
    using namespace quor_surface_color_transform;
    const uint32_t k = Strength(strength);
    return ForEachPixel(this, [k](uint32_t stored) {
        const SPixel p = Unpack(stored);
        const uint32_t y = WeightedSum(p);
        const uint32_t r = std::min(255u, (y + kSepiaRed) >> 16);
        const uint32_t g = y > kSepiaGreen ? (y - kSepiaGreen) >> 16 : 0u;
        const uint32_t b = y > kSepiaBlue ? (y - kSepiaBlue) >> 16 : 0u;
        return Pack(BlendToward(p, r, g, b, k));
    });
}

void CQuorSurface::MultipleAlpha()
{
    using namespace quor_surface_color_transform;
    ForEachPixel(this, [](uint32_t stored) {
        const SPixel p = Unpack(stored);
        const uint32_t a = p.a + 1;
        return Pack({(p.r * a) >> 8, (p.g * a) >> 8, (p.b * a) >> 8, 0});
    });
}

void CQuorSurface::ChangeHSVColorWithRange(int32_t hueFrom, int32_t hueTo, int32_t hueShift, int32_t saturationDelta,
                                           int32_t valueDelta)
{
    using namespace quor_surface_color_transform;
    const SHsvChange change = {hueFrom, hueTo, hueShift % 360 + 360, std::clamp(saturationDelta, -256, 256),
                               std::clamp(valueDelta, -255, 255)};
    ForEachPixel(this, change);
}

uint32_t CQuorSurface::SwapRGBA()
{
    return quor_surface_color_transform::ForEachPixel(this, [](uint32_t stored) { return __builtin_bswap32(stored); });
}
