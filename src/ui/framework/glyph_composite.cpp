// Processor composition of glyph draws: vertex colour, scaling (filtered between the four nearest
// texels), modulation and the blends of the draw types the text areas use, worked in runs of
// texels (two at a time for the alpha blends, transparent runs passed over), several stamps of one
// source in one pass, and an outline's ring raised from a glyph's alphas.
#include "ui/framework/glyph_composite.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ui/framework/display/quor_surface_vertex.h"

namespace glyph_composite {

// ALPHA_MAX_ON_CLEAR is ALPHA_MAX into pixels known to be 0: the same results without reading them.
enum class EBlend { WRITE, MAX, ALPHA, ALPHA_MAX, ALPHA_MAX_ON_CLEAR, NONE };

EBlend eBlendOf(int32_t type)
{
    switch (type) {
    case 0:
    case 5:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return EBlend::WRITE;
    case 1:
        return EBlend::MAX;
    case 2:
    case 16:
        return EBlend::ALPHA;
    case 3:
        return EBlend::ALPHA_MAX;
    default:
        return EBlend::NONE;
    }
}

// s over d at source alpha a (0-255), rounded: the sum is at most 255 * 255 + 127, where
// (x * 32897) >> 23 is x / 255 exactly.
inline uint32_t uiOver(uint32_t s, uint32_t d, uint32_t a) { return ((s * a + d * (255 - a) + 127) * 32897u) >> 23; }

// One texel modulated by the vertex colour (a byte of 128 is 1.0) and blended into d. A texel of
// all zeros, and for the alpha blends a modulated alpha of zero, leaves d as it is.
template <EBlend B>
inline void Blend(const uint8_t* s, uint8_t* d, const uint8_t (&v)[4])
{
    if constexpr (B != EBlend::WRITE) {
        if ((s[0] | s[1] | s[2] | s[3]) == 0) {
            return;
        }
    }
    uint32_t m[4];
    for (uint32_t i = 0; i < 4; ++i) {
        m[i] = std::min((static_cast<uint32_t>(s[i]) * v[i]) >> 7, 255u);
    }
    if constexpr (B == EBlend::WRITE) {
        for (uint32_t i = 0; i < 4; ++i) {
            d[i] = static_cast<uint8_t>(m[i]);
        }
    } else if constexpr (B == EBlend::MAX) {
        for (uint32_t i = 0; i < 4; ++i) {
            d[i] = static_cast<uint8_t>(std::max<uint32_t>(m[i], d[i]));
        }
    } else {
        const uint32_t a = m[3];
        if (a == 0) {
            return;
        }
        if (a == 255) {
            // (m * 255 + 127) / 255 is m, and either alpha blend gives 255.
            for (uint32_t i = 0; i < 4; ++i) {
                d[i] = static_cast<uint8_t>(m[i]);
            }
            return;
        }
        for (uint32_t i = 0; i < 3; ++i) {
            d[i] = static_cast<uint8_t>(uiOver(m[i], d[i], a));
        }
        d[3] = static_cast<uint8_t>(B == EBlend::ALPHA ? uiOver(a, d[3], a) : std::max<uint32_t>(a, d[3]));
        // (ALPHA_MAX_ON_CLEAR reads the 0 it finds: the same as ALPHA_MAX.)
    }
}

// Two texels in 16-bit lanes (R, G, B, A, R, G, B, A); four texels' bytes.
using U8x8 = uint8_t __attribute__((vector_size(8)));
using U16x8 = uint16_t __attribute__((vector_size(16)));
using U8x16 = uint8_t __attribute__((vector_size(16)));

// d = the larger of d and s in each of count bytes (the two do not overlap), sixteen at a time.
inline void MaxBytes(const uint8_t* s, uint8_t* d, int32_t count)
{
    int32_t i = 0;
    for (; count - i >= 16; i += 16) {
        U8x16 a;
        U8x16 b;
        std::memcpy(&a, d + i, 16);
        std::memcpy(&b, s + i, 16);
        a = a > b ? a : b;
        std::memcpy(d + i, &a, 16);
    }
    for (; i < count; ++i) {
        d[i] = std::max(d[i], s[i]);
    }
}

// The modulation by the vertex colour: CLAMP where some vertex byte is above 128, so that a
// modulated texel may pass 255 (at 128 or below none does, and the clamp is left out); NEUTRAL at
// every byte 128, where the modulated texel is the texel.
enum class EModulate { NEUTRAL, SCALE, CLAMP };

constexpr U16x8 kAlphaLanes = {0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};

// The alpha blends of a run, two texels at a time, with the arithmetic of Blend in 16-bit lanes:
// every intermediate stays below 65,536, and (x + 1 + (x >> 8)) >> 8 is x / 255 there. A texel of
// alpha 0 gives (d * 255 + 127) / 255 = d back, so none needs passing over; runs of eight
// transparent texels still are, and pairs of them, for speed.
// The pair of texels at s modulated.
// The eight bytes at s in 16-bit lanes.
inline U16x8 Widened(const uint8_t* s)
{
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
    return reinterpret_cast<U16x8>(_mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
#else
    U8x8 sb;
    std::memcpy(&sb, s, 8);
    return __builtin_convertvector(sb, U16x8);
#endif
}

// Lanes of at most 255 as bytes.
inline U8x8 Narrowed(const U16x8& lanes)
{
#if defined(__SSE2__)
    const __m128i packed = _mm_packus_epi16(reinterpret_cast<__m128i>(lanes), reinterpret_cast<__m128i>(lanes));
    U8x8 out;
    std::memcpy(&out, &packed, 8);
    return out;
#else
    return __builtin_convertvector(lanes, U8x8);
#endif
}

// x / 255 in every lane, for x at most 255 * 255 + 127: (x * 32897) >> 23, its high half taken by
// one multiply where the processor has it.
inline U16x8 Div255(const U16x8& x)
{
#if defined(__SSE2__)
    const __m128i high = _mm_mulhi_epu16(reinterpret_cast<__m128i>(x), _mm_set1_epi16(static_cast<int16_t>(0x8081)));
    return reinterpret_cast<U16x8>(_mm_srli_epi16(high, 7));
#else
    return (x + 1 + (x >> 8)) >> 8;
#endif
}

template <EModulate M>
inline U16x8 ModulatedPair(const uint8_t* s, const U16x8& vertex)
{
    const U16x8 src = Widened(s);
    U16x8 m = src;
    if constexpr (M != EModulate::NEUTRAL) {
        m = (src * vertex) >> 7;
    }
    if constexpr (M == EModulate::CLAMP) {
        m = m > 255 ? U16x8{} + 255 : m;
    }
    return m;
}

// The pixels dst (in lanes) after the blend by the modulated texels m, each at its own alpha: the
// alpha blend of every lane.
inline U16x8 OverLanes(const U16x8& dst, const U16x8& m)
{
    const U16x8 a = __builtin_shufflevector(m, m, 3, 3, 3, 3, 7, 7, 7, 7);
    return Div255(m * a + dst * (255 - a) + 127);
}

// The pixels dst (in lanes) after the blend B (ALPHA or ALPHA_MAX) of the pair at s.
template <EBlend B, EModulate M>
inline U16x8 BlendPairLanes(const U16x8& dst, const uint8_t* s, const U16x8& vertex)
{
    const U16x8 m = ModulatedPair<M>(s, vertex);
    U16x8 out = OverLanes(dst, m);
    if constexpr (B == EBlend::ALPHA_MAX) {
        const U16x8 larger = m > dst ? m : dst;
        out = (out & ~kAlphaLanes) | (larger & kAlphaLanes);
    }
    return out;
}

template <EBlend B, EModulate M>
inline void BlendPair(const uint8_t* s, uint8_t* d, const U16x8& vertex)
{
    if constexpr (B == EBlend::ALPHA_MAX_ON_CLEAR) {
        // Over 0: (m * a + 127) / 255 in colour, the larger alpha is a.
        const U16x8 m = ModulatedPair<M>(s, vertex);
        const U16x8 a = __builtin_shufflevector(m, m, 3, 3, 3, 3, 7, 7, 7, 7);
        const U16x8 x = m * a + 127;
        const U16x8 out = (Div255(x) & ~kAlphaLanes) | (m & kAlphaLanes);
        const U8x8 ob = Narrowed(out);
        std::memcpy(d, &ob, 8);
        return;
    }
    const U8x8 ob = Narrowed(BlendPairLanes<B, M>(Widened(d), s, vertex));
    std::memcpy(d, &ob, 8);
}

template <EBlend B, EModulate M>
void BlendPairsOf(const uint8_t* s, uint8_t* d, int32_t count, const uint8_t (&v)[4])
{
    const U16x8 vertex = {v[0], v[1], v[2], v[3], v[0], v[1], v[2], v[3]};
    constexpr int32_t kChunk = 8;
    int32_t i = 0;
    for (; count - i >= kChunk; i += kChunk, s += 4 * kChunk, d += 4 * kChunk) {
        uint64_t words[kChunk / 2];
        std::memcpy(words, s, sizeof(words));
        if ((words[0] | words[1] | words[2] | words[3]) == 0) {
            continue;
        }
        for (int32_t p = 0; p < kChunk; p += 2) {
            if (words[p / 2] != 0) {
                BlendPair<B, M>(s + 4 * p, d + 4 * p, vertex);
            }
        }
    }
    for (; count - i >= 2; i += 2, s += 8, d += 8) {
        uint64_t word;
        std::memcpy(&word, s, 8);
        if (word != 0) {
            BlendPair<B, M>(s, d, vertex);
        }
    }
    if (i < count) {
        Blend<B>(s, d, v);
    }
}

template <EBlend B>
void BlendPairs(const uint8_t* s, uint8_t* d, int32_t count, const uint8_t (&v)[4])
{
    if (std::max({v[0], v[1], v[2], v[3]}) > 128) {
        BlendPairsOf<B, EModulate::CLAMP>(s, d, count, v);
    } else if (v[0] == 128 && v[1] == 128 && v[2] == 128 && v[3] == 128) {
        BlendPairsOf<B, EModulate::NEUTRAL>(s, d, count, v);
    } else {
        BlendPairsOf<B, EModulate::SCALE>(s, d, count, v);
    }
}

// A run of texels read one after the other (no scaling across): runs of eight transparent texels
// are passed over at once where a transparent texel changes nothing.
template <EBlend B>
void BlendRun(const uint8_t* s, uint8_t* d, int32_t count, const uint8_t (&v)[4])
{
    if constexpr (B == EBlend::MAX) {
        // At the neutral colour the modulated texel is the texel: the larger of two bytes each
        // (byte by byte where the run may overlap itself, as in a draw within one image).
        if (v[0] == 128 && v[1] == 128 && v[2] == 128 && v[3] == 128) {
            if (s + 4 * count <= d || d + 4 * count <= s) {
                MaxBytes(s, d, 4 * count);
                return;
            }
            for (int32_t i = 0; i < 4 * count; ++i) {
                d[i] = std::max(d[i], s[i]);
            }
            return;
        }
    }
    if constexpr (B == EBlend::ALPHA || B == EBlend::ALPHA_MAX || B == EBlend::ALPHA_MAX_ON_CLEAR) {
        BlendPairs<B>(s, d, count, v);
        return;
    }
    constexpr int32_t kChunk = 8;
    for (int32_t i = 0; i < count;) {
        if constexpr (B != EBlend::WRITE) {
            if (count - i >= kChunk) {
                uint64_t words[kChunk / 2];
                std::memcpy(words, s, sizeof(words));
                if ((words[0] | words[1] | words[2] | words[3]) == 0) {
                    s += 4 * kChunk;
                    d += 4 * kChunk;
                    i += kChunk;
                    continue;
                }
            }
        }
        Blend<B>(s, d, v);
        s += 4;
        d += 4;
        ++i;
    }
}

// The pixels of a draw's source and target, locked for the draw (the source first) and unlocked
// when it ends (the target first).
class CLockedPixels {
public:
    CLockedPixels(CQuorSurface* source, CQuorSurface* target) : m_pSource(source), m_pTarget(target)
    {
        uint32_t* srcWords = nullptr;
        uint32_t* dstWords = nullptr;
        m_uiSourcePitch = source->pdwGetPixelDataAndLock(&srcWords);
        m_uiTargetPitch = target->pdwGetPixelDataAndLock(&dstWords);
        m_pbySource = reinterpret_cast<const uint8_t*>(srcWords);
        m_pbyTarget = reinterpret_cast<uint8_t*>(dstWords);
    }
    CLockedPixels(const CLockedPixels&) = delete;
    CLockedPixels& operator=(const CLockedPixels&) = delete;
    ~CLockedPixels()
    {
        m_pTarget->UnlockPixelData();
        m_pSource->UnlockPixelData();
    }
    const uint8_t* pbySourceRow(int64_t y) const { return m_pbySource + static_cast<uint32_t>(y) * m_uiSourcePitch; }
    uint8_t* pbyTargetRow(int32_t y) const { return m_pbyTarget + static_cast<uint32_t>(y) * m_uiTargetPitch; }

private:
    CQuorSurface* m_pSource;
    CQuorSurface* m_pTarget;
    const uint8_t* m_pbySource = nullptr;
    uint8_t* m_pbyTarget = nullptr;
    uint32_t m_uiSourcePitch = 0;
    uint32_t m_uiTargetPitch = 0;
};

// floor(k * num / den) for k = k0, k0 + 1, ... (k0 >= 0, num and den above 0), by steps where a
// division per value would cost more than the texel it finds.
class CScaleSteps {
public:
    CScaleSteps(int32_t k0, int32_t num, int32_t den)
        : m_llQ(num == den ? k0 : static_cast<int64_t>(k0) * num / den),
          m_llR(num == den ? 0 : static_cast<int64_t>(k0) * num % den), m_nStepQ(num == den ? 1 : num / den),
          m_nStepR(num == den ? 0 : num % den), m_nDen(den)
    {
    }
    int64_t llValue() const { return m_llQ; }
    void Next()
    {
        m_llQ += m_nStepQ;
        m_llR += m_nStepR;
        if (m_llR >= m_nDen) {
            m_llR -= m_nDen;
            ++m_llQ;
        }
    }

private:
    int64_t m_llQ;
    int64_t m_llR;
    int32_t m_nStepQ;
    int32_t m_nStepR;
    int32_t m_nDen;
};

// The two source texels (columns or rows) a linear sample of destination step k reads and the
// weight of the second in 256ths: the step's centre mapped into the source rectangle's span,
// half a texel back; a texel beyond the span reads the span's edge (no texel of a neighbouring
// glyph bleeds in), one outside the image none (-1).
struct STaps {
    int32_t nFirst;
    int32_t nSecond;
    uint32_t uiWeight;
};

STaps TapsOf(int32_t k, int32_t start, int32_t span, int32_t steps, int32_t limit)
{
    const int64_t position = ((2 * static_cast<int64_t>(k) + 1) * span * 256) / (2 * static_cast<int64_t>(steps)) - 128;
    const int64_t first = position >= 0 ? position / 256 : -((-position + 255) / 256);
    const auto inside = [&](int64_t i) {
        const int64_t at = start + std::clamp<int64_t>(i, 0, span - 1);
        return at >= 0 && at < limit ? static_cast<int32_t>(at) : -1;
    };
    return {inside(first), inside(first + 1), static_cast<uint32_t>(position - first * 256)};
}

// The texel of four weighted ones (weights summing to 65,536): the alpha is the weighted alpha,
// the colour the alpha-weighted colour, so that a glyph's transparent surround (all 0) fades the
// edge's alpha without darkening its colour. A result of alpha 0 is all 0.
uint32_t uiFiltered(const uint32_t (&texels)[4], const uint32_t (&weights)[4])
{
    uint64_t coverage = 0;
    uint64_t colour[3] = {0, 0, 0};
    for (uint32_t i = 0; i < 4; ++i) {
        uint8_t t[4];
        std::memcpy(t, &texels[i], 4);
        const uint64_t w = static_cast<uint64_t>(weights[i]) * t[3];
        coverage += w;
        for (uint32_t c = 0; c < 3; ++c) {
            colour[c] += w * t[c];
        }
    }
    const uint32_t alpha = static_cast<uint32_t>((coverage + 32768) >> 16);
    if (alpha == 0) {
        return 0;
    }
    uint8_t out[4];
    for (uint32_t c = 0; c < 3; ++c) {
        out[c] = static_cast<uint8_t>((colour[c] + coverage / 2) / coverage);
    }
    out[3] = static_cast<uint8_t>(alpha);
    uint32_t texel;
    std::memcpy(&texel, out, 4);
    return texel;
}

// The filtered texels of destination row y, columns x0 to x0 + count, into row.
void FilterRow(const CLockedPixels& pixels, const CREGION& from, const CREGION& to, int32_t sourceHeight,
               const STaps* columns, int32_t y, int32_t count, uint32_t* row)
{
    const STaps rows = TapsOf(y - to.y, from.y, from.height, to.height, sourceHeight);
    const uint8_t* lines[2] = {rows.nFirst >= 0 ? pixels.pbySourceRow(rows.nFirst) : nullptr,
                               rows.nSecond >= 0 ? pixels.pbySourceRow(rows.nSecond) : nullptr};
    const uint32_t down[2] = {256 - rows.uiWeight, rows.uiWeight};
    for (int32_t i = 0; i < count; ++i) {
        const STaps& c = columns[i];
        const int32_t at[2] = {c.nFirst, c.nSecond};
        const uint32_t across[2] = {256 - c.uiWeight, c.uiWeight};
        uint32_t texels[4] = {0, 0, 0, 0};
        uint32_t weights[4];
        for (uint32_t j = 0; j < 4; ++j) {
            const uint8_t* line = lines[j / 2];
            const int32_t x = at[j % 2];
            if (line != nullptr && x >= 0) {
                std::memcpy(&texels[j], line + 4u * static_cast<uint32_t>(x), 4);
            }
            weights[j] = down[j / 2] * across[j % 2];
        }
        row[i] = uiFiltered(texels, weights);
    }
}

template <EBlend B>
void CompositeRows(CQuorSurface* source, CQuorSurface* target, const CREGION& from, const CREGION& to, int32_t x0,
                   int32_t y0, int32_t x1, int32_t y1, const uint8_t (&v)[4], SGlyphGather* kept)
{
    const CLockedPixels pixels(source, target);
    const int32_t sourceWidth = source->nGetWidth();
    constexpr int32_t kMaxGathered = 1024;
    const CREGION clipped(x0, y0, x1 - x0, y1 - y0);
    if (source != target && x1 - x0 <= kMaxGathered && (from.width != to.width || from.height != to.height)) {
        // Scaled: the texels filtered as the device samples the font pages and pictures (textures
        // with its default sampler, linear both ways), each row's worked out (or taken from an
        // earlier draw of the same rectangles) and blended as a run.
        const bool keep = kept != nullptr && clipped.width * clipped.height <= SGlyphGather::kMaxTexels;
        const bool reuse = keep && kept->bValid && kept->pSource == source && kept->rcFrom == from &&
                           kept->rcTo == to && kept->rcClipped == clipped;
        if (keep && !reuse) {
            kept->bValid = true;
            kept->pSource = source;
            kept->rcFrom = from;
            kept->rcTo = to;
            kept->rcClipped = clipped;
        }
        STaps columns[kMaxGathered];
        uint32_t scratch[kMaxGathered];
        if (!reuse) {
            for (int32_t x = x0; x < x1; ++x) {
                columns[x - x0] = TapsOf(x - to.x, from.x, from.width, to.width, sourceWidth);
            }
        }
        for (int32_t y = y0; y < y1; ++y) {
            uint32_t* row = keep ? kept->auiTexels + static_cast<size_t>(y - y0) * clipped.width : scratch;
            if (!reuse) {
                FilterRow(pixels, from, to, source->nGetHeight(), columns, y, clipped.width, row);
            }
            BlendRun<B>(reinterpret_cast<const uint8_t*>(row), pixels.pbyTargetRow(y) + 4u * static_cast<uint32_t>(x0),
                        clipped.width, v);
        }
        return;
    }
    // Unscaled, or a picture drawn into itself or wider than the filtered rows take (each texel
    // then the nearest): unscaled across, destination column x reads source column x + shift,
    // inside the source from column xa to xb.
    const bool unscaled = from.width == to.width;
    const int32_t shift = from.x - to.x;
    const int32_t xa = std::max(x0, -shift);
    const int32_t xb = std::min(x1, sourceWidth - shift);
    CScaleSteps rows(y0 - to.y, from.height, to.height);
    for (int32_t y = y0; y < y1; ++y, rows.Next()) {
        const int64_t sy = from.y + rows.llValue();
        if (sy < 0 || sy >= source->nGetHeight()) {
            continue;
        }
        const uint8_t* srcRow = pixels.pbySourceRow(sy);
        uint8_t* dstRow = pixels.pbyTargetRow(y);
        if (unscaled) {
            if (xa < xb) {
                BlendRun<B>(srcRow + 4u * static_cast<uint32_t>(xa + shift), dstRow + 4u * static_cast<uint32_t>(xa),
                            xb - xa, v);
            }
            continue;
        }
        for (int32_t x = x0; x < x1; ++x) {
            const int32_t sx =
                from.x + static_cast<int32_t>((static_cast<int64_t>(x - to.x) * from.width) / to.width);
            if (sx >= 0 && sx < sourceWidth) {
                Blend<B>(srcRow + 4u * static_cast<uint32_t>(sx), dstRow + 4u * static_cast<uint32_t>(x), v);
            }
        }
    }
}

}  // namespace glyph_composite

bool bCompositeGlyphDraw(CQuorSurface* target, const CQuorSurface::SDrawParameter& param, bool clearTarget,
                         SGlyphGather* gather)
{
    using namespace glyph_composite;
    CQuorSurface* source = param.pSource;
    const EBlend blend = eBlendOf(param.eDrawType);
    const CREGION& from = param.rcSource;
    const CREGION& to = param.rcDestination;
    if (target == nullptr || source == nullptr || blend == EBlend::NONE || !target->isImage() || !source->isImage() ||
        target->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 ||
        source->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 || from.width <= 0 || from.height <= 0 ||
        to.width <= 0 || to.height <= 0) {
        return false;
    }
    const int32_t x0 = std::max(to.x, 0);
    const int32_t y0 = std::max(to.y, 0);
    const int32_t x1 = std::min(to.x + to.width, target->nGetWidth());
    const int32_t y1 = std::min(to.y + to.height, target->nGetHeight());
    if (x0 >= x1 || y0 >= y1) {
        return false;
    }
    const ovra::S_RGBA8 vertex = SurfaceVertexColour(param.dwColour, param.byAlpha, param.eDrawType);
    const uint8_t v[4] = {vertex.r, vertex.g, vertex.b, vertex.a};
    switch (blend) {
    case EBlend::WRITE:
        CompositeRows<EBlend::WRITE>(source, target, from, to, x0, y0, x1, y1, v, gather);
        break;
    case EBlend::MAX:
        CompositeRows<EBlend::MAX>(source, target, from, to, x0, y0, x1, y1, v, gather);
        break;
    case EBlend::ALPHA:
        CompositeRows<EBlend::ALPHA>(source, target, from, to, x0, y0, x1, y1, v, gather);
        break;
    default:
        if (clearTarget) {
            CompositeRows<EBlend::ALPHA_MAX_ON_CLEAR>(source, target, from, to, x0, y0, x1, y1, v, gather);
        } else {
            CompositeRows<EBlend::ALPHA_MAX>(source, target, from, to, x0, y0, x1, y1, v, gather);
        }
        break;
    }
    return true;
}

namespace glyph_composite {

// One unscaled draw of type 3 at the neutral colour as the pair pass takes it: the target columns
// and rows it reaches (clipped to both images) and where its source lies from them.
struct SUnscaledDraw {
    int32_t nShift = 0;     // source column = target column + this
    int32_t nRowShift = 0;  // source row = target row + this
    int32_t x0 = 0;
    int32_t x1 = 0;
    int32_t y0 = 0;
    int32_t y1 = 0;
};

bool bNeutralUnscaledAlphaMax(const CQuorSurface* target, const CQuorSurface::SDrawParameter& param,
                              SUnscaledDraw* draw)
{
    const CQuorSurface* source = param.pSource;
    const CREGION& from = param.rcSource;
    const CREGION& to = param.rcDestination;
    if (source == nullptr || source == target || eBlendOf(param.eDrawType) != EBlend::ALPHA_MAX ||
        !source->isImage() || source->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 || from.width != to.width ||
        from.height != to.height || to.width <= 0 || to.height <= 0) {
        return false;
    }
    const ovra::S_RGBA8 vertex = SurfaceVertexColour(param.dwColour, param.byAlpha, param.eDrawType);
    if (vertex.r != 128 || vertex.g != 128 || vertex.b != 128 || vertex.a != 128) {
        return false;
    }
    draw->nShift = from.x - to.x;
    draw->nRowShift = from.y - to.y;
    draw->x0 = std::max({to.x, 0, -draw->nShift});
    draw->x1 = std::min({to.x + to.width, target->nGetWidth(), source->nGetWidth() - draw->nShift});
    draw->y0 = std::max({to.y, 0, -draw->nRowShift});
    draw->y1 = std::min({to.y + to.height, target->nGetHeight(), source->nGetHeight() - draw->nRowShift});
    return true;
}

constexpr uint8_t kNeutral[4] = {128, 128, 128, 128};

// The texels at s blended into count pixels at d at the neutral colour: a few one by one, more as
// a run.
void BlendPiece(const uint8_t* s, uint8_t* d, int32_t count)
{
    if (count >= 4) {
        BlendPairsOf<EBlend::ALPHA_MAX, EModulate::NEUTRAL>(s, d, count, kNeutral);
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        uint32_t texel;
        std::memcpy(&texel, s + 4 * i, 4);
        if (texel != 0) {
            Blend<EBlend::ALPHA_MAX>(s + 4 * i, d + 4 * i, kNeutral);
        }
    }
}

#if defined(__SSE2__)
// Four pixels at d blended by the four texels at s and then by the four at t, as BlendTwoRuns
// blends them (a transparent texel gives the pixel back, so none is passed over but four at once).
inline void BlendFourTwice(const uint8_t* s, const uint8_t* t, uint8_t* d)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i sb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i tb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(sb, tb), zero)) == 0xFFFF) {
        return;
    }
    const __m128i db = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const auto lanes = [](__m128i v) { return reinterpret_cast<U16x8>(v); };
    U16x8 low = lanes(_mm_unpacklo_epi8(db, zero));
    U16x8 high = lanes(_mm_unpackhi_epi8(db, zero));
    low = OverLanes(low, lanes(_mm_unpacklo_epi8(sb, zero)));
    high = OverLanes(high, lanes(_mm_unpackhi_epi8(sb, zero)));
    low = OverLanes(low, lanes(_mm_unpacklo_epi8(tb, zero)));
    high = OverLanes(high, lanes(_mm_unpackhi_epi8(tb, zero)));
    const __m128i colour =
        _mm_packus_epi16(reinterpret_cast<__m128i>(low), reinterpret_cast<__m128i>(high));
    const __m128i larger = _mm_max_epu8(_mm_max_epu8(sb, tb), db);
    const __m128i alphas = _mm_set1_epi32(static_cast<int32_t>(0xFF000000u));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d),
                     _mm_or_si128(_mm_andnot_si128(alphas, colour), _mm_and_si128(alphas, larger)));
}
#endif

// count pixels at d, each blended by the texel at s and then by the texel at t, pairs of pixels
// read and written once. The colour of each blend is worked in the lanes; the alpha the two leave
// is the largest of the three, taken once in the bytes.
[[gnu::always_inline]] inline void BlendTwoRuns(const uint8_t* s, const uint8_t* t, uint8_t* d, int32_t count)
{
    const U16x8 vertex = U16x8{} + 128;
    constexpr U8x8 kAlphaBytes = {0, 0, 0, 0xFF, 0, 0, 0, 0xFF};
    int32_t i = 0;
#if defined(__SSE2__)
    for (; count - i >= 4; i += 4, s += 16, t += 16, d += 16) {
        BlendFourTwice(s, t, d);
    }
#endif
    for (; count - i >= 2; i += 2, s += 8, t += 8, d += 8) {
        U8x8 sb;
        U8x8 tb;
        uint64_t sWord;
        uint64_t tWord;
        std::memcpy(&sWord, s, 8);
        std::memcpy(&tWord, t, 8);
        if ((sWord | tWord) == 0) {
            continue;
        }
        std::memcpy(&sb, &sWord, 8);
        std::memcpy(&tb, &tWord, 8);
        U8x8 db;
        std::memcpy(&db, d, 8);
        U16x8 dst = Widened(d);
        if (sWord != 0) {
            dst = BlendPairLanes<EBlend::ALPHA, EModulate::NEUTRAL>(dst, s, vertex);
        }
        if (tWord != 0) {
            dst = BlendPairLanes<EBlend::ALPHA, EModulate::NEUTRAL>(dst, t, vertex);
        }
        const U8x8 edge = sb > tb ? sb : tb;
        const U8x8 larger = edge > db ? edge : db;
        const U8x8 ob = (Narrowed(dst) & ~kAlphaBytes) | (larger & kAlphaBytes);
        std::memcpy(d, &ob, 8);
    }
    if (i < count) {
        Blend<EBlend::ALPHA_MAX>(s, d, kNeutral);
        Blend<EBlend::ALPHA_MAX>(t, d, kNeutral);
    }
}

// The pair pass where the second draw lies within the first, rows and columns (a glyph within
// its ring): the first's rows above and below the second's alone, and on the others the first's
// columns left and right of the second's alone and the rest in one visit of both.
void CompositeNestedPair(const CLockedPixels& one, const CLockedPixels& two, const SUnscaledDraw& a,
                         const SUnscaledDraw& b)
{
    const int32_t width = a.x1 - a.x0;
    const int32_t left = b.x0 - a.x0;
    const int32_t both = b.x1 - b.x0;
    const int32_t right = a.x1 - b.x1;
    const uint32_t firstColumn = 4u * static_cast<uint32_t>(a.x0 + a.nShift);
    const uint32_t secondColumn = 4u * static_cast<uint32_t>(b.x0 + b.nShift);
    for (int32_t y = a.y0; y < a.y1; ++y) {
        const uint8_t* s = one.pbySourceRow(y + a.nRowShift) + firstColumn;
        uint8_t* d = one.pbyTargetRow(y) + 4u * static_cast<uint32_t>(a.x0);
        if (y < b.y0 || y >= b.y1) {
            BlendPiece(s, d, width);
            continue;
        }
        BlendTwoRuns(s + 4 * left, two.pbySourceRow(y + b.nRowShift) + secondColumn, d + 4 * left, both);
        if (left != 1 || right != 1) {
            BlendPiece(s, d, left);
            BlendPiece(s + 4 * (left + both), d + 4 * (left + both), right);
            continue;
        }
        // A ring's column on either side, the two pixels blended as one pair.
        const uint32_t last = 4u * static_cast<uint32_t>(width - 1);
        uint8_t sides[8];
        std::memcpy(sides, s, 4);
        std::memcpy(sides + 4, s + last, 4);
        uint64_t texels;
        std::memcpy(&texels, sides, 8);
        if (texels != 0) {
            uint8_t pixels[8];
            std::memcpy(pixels, d, 4);
            std::memcpy(pixels + 4, d + last, 4);
            const U8x8 out = Narrowed(BlendPairLanes<EBlend::ALPHA_MAX, EModulate::NEUTRAL>(Widened(pixels), sides,
                                                                                           U16x8{} + 128));
            std::memcpy(pixels, &out, 8);
            std::memcpy(d, pixels, 4);
            std::memcpy(d + last, pixels + 4, 4);
        }
    }
}

}  // namespace glyph_composite

bool bCompositeGlyphDrawPair(CQuorSurface* target, const CQuorSurface::SDrawParameter& first,
                             const CQuorSurface::SDrawParameter& second)
{
    using namespace glyph_composite;
    SUnscaledDraw a;
    SUnscaledDraw b;
    if (target == nullptr || !target->isImage() || target->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 ||
        !bNeutralUnscaledAlphaMax(target, first, &a) || !bNeutralUnscaledAlphaMax(target, second, &b)) {
        const bool wroteFirst = bCompositeGlyphDraw(target, first);
        const bool wroteSecond = bCompositeGlyphDraw(target, second);
        return wroteFirst || wroteSecond;
    }
    // Each draw's source locked with the target (the target twice over, which its lock allows).
    const CLockedPixels one(first.pSource, target);
    const CLockedPixels two(second.pSource, target);
    if (a.x0 <= b.x0 && b.x0 < b.x1 && b.x1 <= a.x1 && a.y0 <= b.y0 && b.y0 < b.y1 && b.y1 <= a.y1) {
        CompositeNestedPair(one, two, a, b);
        return true;
    }
    const auto piece = [](const SUnscaledDraw& draw, const CLockedPixels& pixels, int32_t y, int32_t x0, int32_t x1) {
        if (x0 < x1) {
            BlendPiece(pixels.pbySourceRow(y + draw.nRowShift) + 4u * static_cast<uint32_t>(x0 + draw.nShift),
                       pixels.pbyTargetRow(y) + 4u * static_cast<uint32_t>(x0), x1 - x0);
        }
    };
    bool wrote = false;
    for (int32_t y = std::min(a.y0, b.y0); y < std::max(a.y1, b.y1); ++y) {
        const bool inA = y >= a.y0 && y < a.y1 && a.x0 < a.x1;
        const bool inB = y >= b.y0 && y < b.y1 && b.x0 < b.x1;
        wrote = wrote || inA || inB;
        const int32_t o0 = std::max(a.x0, b.x0);
        const int32_t o1 = std::min(a.x1, b.x1);
        if (!inA || !inB || o0 >= o1) {
            if (inA) {
                piece(a, one, y, a.x0, a.x1);
            }
            if (inB) {
                piece(b, two, y, b.x0, b.x1);
            }
            continue;
        }
        // The pixels both reach take the two in one visit; the others (disjoint from those and
        // from each other) one draw each.
        piece(a, one, y, a.x0, o0);
        piece(a, one, y, o1, a.x1);
        piece(b, two, y, b.x0, o0);
        piece(b, two, y, o1, b.x1);
        BlendTwoRuns(one.pbySourceRow(y + a.nRowShift) + 4u * static_cast<uint32_t>(o0 + a.nShift),
                     two.pbySourceRow(y + b.nRowShift) + 4u * static_cast<uint32_t>(o0 + b.nShift),
                     one.pbyTargetRow(y) + 4u * static_cast<uint32_t>(o0), o1 - o0);
    }
    return wrote;
}

namespace glyph_composite {

// Several stamps of one source rectangle taken together, each target row once: the source rows are
// laid out first between zero texels (so that a stamp's columns outside the source read 0, which
// changes no byte under the larger-of-two), then every group of sixteen target bytes is read,
// raised to each stamp that reaches it and written once, where stamping one after another would
// read and write it once per stamp. False (nothing done) when the stamps spread too far across
// or are too many, or the source is too large for the scratch.
class CStampTogether {
public:
    static constexpr int32_t kMaxSpread = 8;  // columns the offsets spread over
    static constexpr size_t kMaxStamps = 32;
    static constexpr size_t kScratchBytes = 24 << 10;

    bool bDraw(const CLockedPixels& pixels, const CREGION& from, const CNPOINT* offsets, size_t count, int32_t width,
               int32_t height)
    {
        if (count == 0 || count > kMaxStamps) {
            return false;
        }
        int32_t dxMin = offsets[0].x;
        int32_t dxMax = offsets[0].x;
        int32_t dyMin = offsets[0].y;
        int32_t dyMax = offsets[0].y;
        for (size_t k = 1; k < count; ++k) {
            dxMin = std::min(dxMin, offsets[k].x);
            dxMax = std::max(dxMax, offsets[k].x);
            dyMin = std::min(dyMin, offsets[k].y);
            dyMax = std::max(dyMax, offsets[k].y);
        }
        const int32_t pad = dxMax - dxMin;
        // Each laid-out row: pad zero texels, the source's, pad zero texels, a group of slack.
        const uint32_t rowBytes = 4u * static_cast<uint32_t>(from.width + 2 * pad + 4);
        if (pad >= kMaxSpread || static_cast<size_t>(rowBytes) * static_cast<size_t>(from.height) > kScratchBytes) {
            return false;
        }
        for (int32_t r = 0; r < from.height; ++r) {
            uint8_t* row = m_abyRows + static_cast<size_t>(r) * rowBytes;
            std::memset(row, 0, 4u * static_cast<uint32_t>(pad));
            std::memcpy(row + 4u * static_cast<uint32_t>(pad), pixels.pbySourceRow(from.y + r) + 4u * from.x,
                        4u * static_cast<uint32_t>(from.width));
            std::memset(row + 4u * static_cast<uint32_t>(pad + from.width), 0, 4u * static_cast<uint32_t>(pad + 4));
        }
        // Target columns from left on take source column X - (o.x - dxMin) of a stamp at X.
        const int32_t left = from.x + dxMin;
        const int32_t x0 = std::max(left, 0);
        const int32_t x1 = std::min(from.x + from.width + dxMax, width);
        const int32_t y0 = std::max(from.y + dyMin, 0);
        const int32_t y1 = std::min(from.y + from.height + dyMax, height);
        if (x0 >= x1) {
            return true;
        }
        const uint32_t skip = 4u * static_cast<uint32_t>(x0 - left);
        const int32_t bytes = 4 * (x1 - x0);
        if (bRing(offsets, count, dxMin, dyMin) && 3u * rowBytes * static_cast<size_t>(from.height) <= kScratchBytes) {
            DrawRing(pixels, from, dyMin, rowBytes, y0, y1, x0, skip, bytes);
            return true;
        }
        for (int32_t y = y0; y < y1; ++y) {
            const uint8_t* reaching[kMaxStamps];
            size_t n = 0;
            for (size_t k = 0; k < count; ++k) {
                const int32_t r = y - from.y - offsets[k].y;
                if (r >= 0 && r < from.height) {
                    reaching[n++] = m_abyRows + static_cast<size_t>(r) * rowBytes +
                                    4u * static_cast<uint32_t>(pad - (offsets[k].x - dxMin)) + skip;
                }
            }
            if (n > 0) {
                RaiseRow(pixels.pbyTargetRow(y) + 4u * static_cast<uint32_t>(x0), bytes, reaching, n);
            }
        }
        return true;
    }

private:
    // Whether the offsets are the eight neighbours of a 3 x 3 square (an outline's ring), each once.
    static bool bRing(const CNPOINT* offsets, size_t count, int32_t dxMin, int32_t dyMin)
    {
        if (count != 8) {
            return false;
        }
        uint32_t seen = 0;
        for (size_t k = 0; k < count; ++k) {
            const int32_t x = offsets[k].x - dxMin;
            const int32_t y = offsets[k].y - dyMin;
            if (x < 0 || x > 2 || y < 0 || y > 2 || (x == 1 && y == 1)) {
                return false;
            }
            seen |= 1u << (3 * y + x);
        }
        return seen == 0x1EFu;
    }

    // The ring by its rows: a target row takes the larger of the three columns of the source row at
    // its own height and two rows above, and of the two outer columns of the row between. Those
    // two rows of larger texels are worked out once per source row (after the laid-out rows), and
    // each target row is raised to at most three of them.
    void DrawRing(const CLockedPixels& pixels, const CREGION& from, int32_t dyMin, uint32_t rowBytes, int32_t y0,
                  int32_t y1, int32_t x0, uint32_t skip, int32_t bytes)
    {
        const size_t rows = static_cast<size_t>(from.height);
        uint8_t* three = m_abyRows + rows * rowBytes;
        uint8_t* two = three + rows * rowBytes;
        // Column X of a ring row takes source columns X, X - 1 and X - 2: laid-out bytes 4X + 8,
        // 4X + 4 and 4X (two zero texels lead each laid-out row).
        const uint32_t width = 4u * static_cast<uint32_t>(from.width + 2);
        for (size_t r = 0; r < rows; ++r) {
            const uint8_t* in = m_abyRows + r * rowBytes;
            for (uint32_t i = 0; i < width; i += 16) {
                U8x16 at;
                U8x16 left;
                U8x16 farLeft;
                std::memcpy(&at, in + i + 8, 16);
                std::memcpy(&left, in + i + 4, 16);
                std::memcpy(&farLeft, in + i, 16);
                const U8x16 outer = at > farLeft ? at : farLeft;
                const U8x16 all = outer > left ? outer : left;
                std::memcpy(three + r * rowBytes + i, &all, 16);
                std::memcpy(two + r * rowBytes + i, &outer, 16);
            }
        }
        for (int32_t y = y0; y < y1; ++y) {
            const int32_t t = y - (from.y + dyMin);
            const uint8_t* reaching[3];
            size_t n = 0;
            if (t < from.height) {
                reaching[n++] = three + static_cast<size_t>(t) * rowBytes + skip;
            }
            if (t >= 1 && t - 1 < from.height) {
                reaching[n++] = two + static_cast<size_t>(t - 1) * rowBytes + skip;
            }
            if (t >= 2) {
                reaching[n++] = three + static_cast<size_t>(t - 2) * rowBytes + skip;
            }
            RaiseRow(pixels.pbyTargetRow(y) + 4u * static_cast<uint32_t>(x0), bytes, reaching, n);
        }
    }

    static void RaiseRow(uint8_t* d, int32_t bytes, const uint8_t* const* reaching, size_t n)
    {
        if (bytes < 16) {
            for (int32_t i = 0; i < bytes; ++i) {
                for (size_t k = 0; k < n; ++k) {
                    d[i] = std::max(d[i], reaching[k][i]);
                }
            }
            return;
        }
        // The last group ends at the row's end, over bytes already raised: raising a byte to the
        // same values again changes nothing.
        for (int32_t i = 0;; i = std::min(i + 16, bytes - 16)) {
            U8x16 larger;
            std::memcpy(&larger, d + i, 16);
            for (size_t k = 0; k < n; ++k) {
                U8x16 texels;
                std::memcpy(&texels, reaching[k] + i, 16);
                larger = larger > texels ? larger : texels;
            }
            std::memcpy(d + i, &larger, 16);
            if (i == bytes - 16) {
                return;
            }
        }
    }

    alignas(16) uint8_t m_abyRows[kScratchBytes];
};

}  // namespace glyph_composite

bool bStampMax(CQuorSurface* target, const CQuorSurface::SDrawParameter& param, const CNPOINT* offsets,
               size_t count)
{
    CQuorSurface* source = param.pSource;
    const CREGION& from = param.rcSource;
    if (target == nullptr || source == nullptr || source == target || param.eDrawType != 1 ||
        !target->isImage() || !source->isImage() || target->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 ||
        source->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 || from.width <= 0 || from.height <= 0 ||
        from.x < 0 || from.y < 0 || from.x + from.width > source->nGetWidth() ||
        from.y + from.height > source->nGetHeight()) {
        return false;
    }
    const ovra::S_RGBA8 vertex = SurfaceVertexColour(param.dwColour, param.byAlpha, param.eDrawType);
    if (vertex.r != 128 || vertex.g != 128 || vertex.b != 128 || vertex.a != 128) {
        return false;
    }
    const glyph_composite::CLockedPixels pixels(source, target);
    const int32_t width = target->nGetWidth();
    const int32_t height = target->nGetHeight();
    glyph_composite::CStampTogether together;
    if (together.bDraw(pixels, from, offsets, count, width, height)) {
        return true;
    }
    for (size_t k = 0; k < count; ++k) {
        const CNPOINT& o = offsets[k];
        const int32_t tx0 = std::max(from.x + o.x, 0);
        const int32_t tx1 = std::min(from.x + from.width + o.x, width);
        if (tx0 >= tx1) {
            continue;
        }
        for (int32_t sy = from.y; sy < from.y + from.height; ++sy) {
            const int32_t ty = sy + o.y;
            if (ty < 0 || ty >= height) {
                continue;
            }
            glyph_composite::MaxBytes(pixels.pbySourceRow(sy) + 4u * static_cast<uint32_t>(tx0 - o.x),
                                      pixels.pbyTargetRow(ty) + 4u * static_cast<uint32_t>(tx0), 4 * (tx1 - tx0));
        }
    }
    return true;
}

namespace glyph_composite {

// The drawn texels of an ON_CLEAR draw of the texels colour | alpha << 24 at the vertex colour v,
// by alpha: kept for the last colours asked for (a page of text asks for a few).
class CDrawnByAlpha {
public:
    const uint32_t* puiTable(uint32_t colour, const uint8_t (&v)[4])
    {
        for (SEntry& e : m_aEntries) {
            if (e.bValid && e.uiColour == colour && std::memcmp(e.abyVertex, v, 4) == 0) {
                return e.auiDrawn;
            }
        }
        SEntry& e = m_aEntries[m_uiNext];
        m_uiNext = (m_uiNext + 1) % kEntries;
        uint32_t texels[256];
        for (uint32_t a = 0; a < 256; ++a) {
            texels[a] = colour | a << 24;
        }
        // Worked by the blend the draw itself runs, into pixels all 0.
        std::memset(e.auiDrawn, 0, sizeof(e.auiDrawn));
        BlendRun<EBlend::ALPHA_MAX_ON_CLEAR>(reinterpret_cast<const uint8_t*>(texels),
                                             reinterpret_cast<uint8_t*>(e.auiDrawn), 256, v);
        e.bValid = true;
        e.uiColour = colour;
        std::memcpy(e.abyVertex, v, 4);
        return e.auiDrawn;
    }

private:
    static constexpr uint32_t kEntries = 4;
    struct SEntry {
        bool bValid = false;
        uint32_t uiColour = 0;
        uint8_t abyVertex[4] = {};
        uint32_t auiDrawn[256] = {};
    };
    SEntry m_aEntries[kEntries];
    uint32_t m_uiNext = 0;
};

CDrawnByAlpha g_DrawnByAlpha;

}  // namespace glyph_composite

bool bGatherGlyphAlphas(const CQuorSurface* ring, const CQuorSurface::SDrawParameter& stamp, int32_t layerWidth,
                        int32_t layerHeight, const SGlyphGather& gather, const CNPOINT* offsets, size_t count,
                        SGlyphAlphas* out)
{
    using namespace glyph_composite;
    const CQuorSurface* source = stamp.pSource;
    const CREGION& from = stamp.rcSource;
    const CREGION& to = stamp.rcDestination;
    if (ring == nullptr || source == nullptr || !ring->isImage() || !source->isImage() ||
        ring->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 ||
        source->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 || eBlendOf(stamp.eDrawType) != EBlend::ALPHA_MAX ||
        from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0 || from.y < 0 ||
        from.y + from.height > source->nGetHeight() || count != 8) {
        return false;
    }
    // The eight neighbours of the square from (0, 0) to (2, 2), each once.
    uint32_t seen = 0;
    for (size_t k = 0; k < count; ++k) {
        const CNPOINT& o = offsets[k];
        if (o.x < 0 || o.x > 2 || o.y < 0 || o.y > 2 || (o.x == 1 && o.y == 1)) {
            return false;
        }
        seen |= 1u << (3 * o.y + o.x);
    }
    // The texels gathered for this very draw into a layer of this size, every row of them.
    const int32_t x0 = std::max(to.x, 0);
    const int32_t y0 = std::max(to.y, 0);
    const CREGION clipped(x0, y0, std::min(to.x + to.width, layerWidth) - x0,
                          std::min(to.y + to.height, layerHeight) - y0);
    if (seen != 0x1EFu || !gather.bValid || gather.pSource != source || !(gather.rcFrom == from) ||
        !(gather.rcTo == to) || !(gather.rcClipped == clipped) || clipped.width <= 0 || clipped.height <= 0 ||
        clipped.width > SGlyphAlphas::kMaxSide || clipped.height > SGlyphAlphas::kMaxSide) {
        return false;
    }
    // Every texel that shows has one colour: its bytes, over the texels that show, the same in
    // every bit's larger and smaller. Laid out between two zero alphas on every side, four texels
    // at a time.
    const int32_t w = clipped.width;
    const int32_t h = clipped.height;
    constexpr int32_t kPitch = SGlyphAlphas::kPitch;
    using U32x4 = uint32_t __attribute__((vector_size(16)));
    std::memset(out->abyAlphas, 0, static_cast<size_t>(h + 4) * kPitch);
    U32x4 any = {};
    U32x4 every = U32x4{} + 0xFFFFFFFFu;
    uint32_t anyRest = 0;
    uint32_t everyRest = 0xFFFFFFFFu;
    for (int32_t y = 0; y < h; ++y) {
        const uint32_t* row = gather.auiTexels + static_cast<size_t>(y) * w;
        uint8_t* alphas = out->abyAlphas + static_cast<size_t>(y + 2) * kPitch + 2;
        int32_t x = 0;
#if defined(__SSE2__)
        for (; w - x >= 8; x += 8) {
            U32x4 four;
            U32x4 next;
            std::memcpy(&four, row + x, 16);
            std::memcpy(&next, row + x + 4, 16);
            const U32x4 alpha = four >> 24;
            const U32x4 nextAlpha = next >> 24;
            const U32x4 hidden = static_cast<U32x4>(alpha == 0);
            const U32x4 nextHidden = static_cast<U32x4>(nextAlpha == 0);
            any |= (four & ~hidden) | (next & ~nextHidden);
            every &= (four | hidden) & (next | nextHidden);
            // The eight alphas (each at most 255) packed down to bytes.
            const __m128i words =
                _mm_packs_epi32(reinterpret_cast<__m128i>(alpha), reinterpret_cast<__m128i>(nextAlpha));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(alphas + x), _mm_packus_epi16(words, words));
        }
#endif
        for (; w - x >= 4; x += 4) {
            U32x4 four;
            std::memcpy(&four, row + x, 16);
            const U32x4 alpha = four >> 24;
            const U32x4 hidden = static_cast<U32x4>(alpha == 0);
            any |= four & ~hidden;
            every &= four | hidden;
#if defined(__SSE2__)
            // The four alphas (each at most 255) packed down to bytes.
            const __m128i words = _mm_packs_epi32(reinterpret_cast<__m128i>(alpha), reinterpret_cast<__m128i>(alpha));
            const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
#else
            using U8x4 = uint8_t __attribute__((vector_size(4)));
            const U8x4 bytes = __builtin_convertvector(alpha, U8x4);
#endif
            std::memcpy(alphas + x, &bytes, 4);
        }
        for (; x < w; ++x) {
            const uint32_t texel = row[x];
            if ((texel >> 24) != 0) {
                anyRest |= texel;
                everyRest &= texel;
            }
            alphas[x] = static_cast<uint8_t>(texel >> 24);
        }
    }
    const uint32_t anyBits = (any[0] | any[1] | any[2] | any[3] | anyRest) & 0x00FFFFFFu;
    const uint32_t everyBits = every[0] & every[1] & every[2] & every[3] & everyRest & 0x00FFFFFFu;
    const bool bNoneShows = ((any[0] | any[1] | any[2] | any[3] | anyRest) >> 24) == 0;
    if (!bNoneShows && anyBits != everyBits) {
        return false;
    }
    const uint32_t colour = bNoneShows ? 0u : anyBits;
    const ovra::S_RGBA8 vertex = SurfaceVertexColour(stamp.dwColour, stamp.byAlpha, stamp.eDrawType);
    const uint8_t v[4] = {vertex.r, vertex.g, vertex.b, vertex.a};
    out->puiDrawn = g_DrawnByAlpha.puiTable(colour, v);
    out->rcClipped = clipped;
    return out->puiDrawn[0] == 0;  // a texel that does not show draws nothing
}

void StampRingOfAlphas(CQuorSurface* ring, const SGlyphAlphas& alphas)
{
    using glyph_composite::U8x16;
    constexpr int32_t kPitch = SGlyphAlphas::kPitch;
    const CREGION& clipped = alphas.rcClipped;
    const int32_t ringW = std::min(clipped.width + 2, ring->nGetWidth() - clipped.x);
    const int32_t ringH = std::min(clipped.height + 2, ring->nGetHeight() - clipped.y);
    if (ringW <= 0 || ringH <= 0) {
        return;
    }
    // Ring column i, row j (from the draw's corner) takes the alphas at (i - ox, j - oy) of every
    // offset: laid-out row j + 2 - oy, columns i + 2 - ox; the larger of three columns of a row and
    // of its two outer ones, sixteen columns at a time, each laid-out row's worked out once and kept
    // while the three ring rows it reaches are raised.
    const auto rowAt = [&alphas](int32_t r, int32_t g, U8x16* all, U8x16* outer) {
        const uint8_t* in = alphas.abyAlphas + static_cast<size_t>(r) * kPitch + 16 * g;
        U8x16 at;
        U8x16 left;
        U8x16 right;
        std::memcpy(&left, in, 16);
        std::memcpy(&at, in + 1, 16);
        std::memcpy(&right, in + 2, 16);
        *outer = left > right ? left : right;
        *all = *outer > at ? *outer : at;
    };
    const int32_t groups = (ringW + 15) / 16;
    uint32_t* pixels = nullptr;
    const uint32_t pitch = ring->pdwGetPixelDataAndLock(&pixels) / 4u;
    if (pixels != nullptr) {
        const uint32_t* drawn = alphas.puiDrawn;
        for (int32_t g = 0; g < groups; ++g) {
            const int32_t n = std::min(16, ringW - 16 * g);
            U8x16 above;
            U8x16 aboveOuter;
            U8x16 middle;
            U8x16 middleOuter;
            rowAt(0, g, &above, &aboveOuter);
            rowAt(1, g, &middle, &middleOuter);
            uint32_t* o = pixels + static_cast<size_t>(clipped.y) * pitch + clipped.x + 16 * g;
            for (int32_t j = 0; j < ringH; ++j, o += pitch) {
                U8x16 below;
                U8x16 belowOuter;
                rowAt(j + 2, g, &below, &belowOuter);
                U8x16 larger = above > middleOuter ? above : middleOuter;
                larger = larger > below ? larger : below;
                above = middle;
                middle = below;
                middleOuter = belowOuter;
                alignas(16) uint8_t top[16];
                std::memcpy(top, &larger, 16);
                uint64_t halves[2];
                std::memcpy(halves, top, 16);
                if ((halves[0] | halves[1]) == 0) {
                    std::memset(o, 0, 4u * static_cast<uint32_t>(n));  // drawn[0] is 0
                    continue;
                }
                for (int32_t i = 0; i < n; ++i) {
                    o[i] = drawn[top[i]];
                }
            }
        }
    }
    ring->UnlockPixelData();
}
