// Rings of glyphs outlined before: kept in a small set-associative table by the glyph's place in its
// font page and the draw's colour, each with the texels, draw, offsets and layer sizes it was raised
// for, all of which must match for the ring to be used again; a glyph enters the table only once
// it has been seen several times lately, so that the many glyphs drawn now and then do not push
// out those drawn again and again.
#include "ui/framework/glyph_ring_cache.h"

#include <algorithm>
#include <cstring>

namespace glyph_ring_cache {

constexpr int32_t kMaxSide = 32;  // the largest glyph kept: 24 x 24 full-width glyphs and smaller
constexpr size_t kMaxOffsets = 8;
constexpr uint32_t kSets = 32;
constexpr uint32_t kWays = 4;
constexpr uint32_t kSeenSlots = 1024;
constexpr uint32_t kAdmitCount = 4;

struct SKey {
    const CQuorSurface* pSource = nullptr;
    CREGION rcFrom;
    CREGION rcTo;
    CREGION rcClipped;
    uint32_t dwColour = 0;
    uint8_t byAlpha = 0;
    int32_t nType = 0;
    int32_t nLayerWidth = 0;
    int32_t nLayerHeight = 0;
    int32_t nRingWidth = 0;
    int32_t nRingHeight = 0;
    size_t uiOffsets = 0;
    CNPOINT aOffsets[kMaxOffsets] = {};
};

bool operator==(const SKey& a, const SKey& b)
{
    if (a.pSource != b.pSource || !(a.rcFrom == b.rcFrom) || !(a.rcTo == b.rcTo) || !(a.rcClipped == b.rcClipped) ||
        a.dwColour != b.dwColour || a.byAlpha != b.byAlpha || a.nType != b.nType || a.nLayerWidth != b.nLayerWidth ||
        a.nLayerHeight != b.nLayerHeight || a.nRingWidth != b.nRingWidth || a.nRingHeight != b.nRingHeight ||
        a.uiOffsets != b.uiOffsets) {
        return false;
    }
    for (size_t k = 0; k < a.uiOffsets; ++k) {
        if (a.aOffsets[k].x != b.aOffsets[k].x || a.aOffsets[k].y != b.aOffsets[k].y) {
            return false;
        }
    }
    return true;
}

}  // namespace glyph_ring_cache

struct SKeptRing {
    bool bValid = false;
    glyph_ring_cache::SKey Key;
    CREGION rcRing;  // the ring layer's pixels written, all kept
    uint32_t auiTexels[glyph_ring_cache::kMaxSide * glyph_ring_cache::kMaxSide] = {};
    uint32_t auiRing[(glyph_ring_cache::kMaxSide + 2) * (glyph_ring_cache::kMaxSide + 2)] = {};
};

namespace glyph_ring_cache {

SKeptRing g_aEntries[kSets][kWays];
uint8_t g_abyNextWay[kSets] = {};
struct SSeen {
    uint32_t uiHash;
    uint32_t uiCount;
};
SSeen g_aSeen[kSeenSlots] = {};
uint32_t g_uiSightings = 0;

// The key of a draw whose texels were gathered, and its hash; false when no ring of it is kept
// (texels not gathered for this very draw, too large a glyph, too many offsets).
bool bKeyOf(const CQuorSurface* ring, const CQuorSurface::SDrawParameter& stamp, int32_t layerWidth,
            int32_t layerHeight, const SGlyphGather& gather, const CNPOINT* offsets, size_t count, SKey* key,
            uint32_t* hash)
{
    if (ring == nullptr || !ring->isImage() || ring->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 ||
        !gather.bValid || gather.pSource != stamp.pSource || !(gather.rcFrom == stamp.rcSource) ||
        !(gather.rcTo == stamp.rcDestination) || gather.rcClipped.width <= 0 || gather.rcClipped.height <= 0 ||
        gather.rcClipped.width > kMaxSide || gather.rcClipped.height > kMaxSide || count > kMaxOffsets) {
        return false;
    }
    key->pSource = gather.pSource;
    key->rcFrom = gather.rcFrom;
    key->rcTo = gather.rcTo;
    key->rcClipped = gather.rcClipped;
    key->dwColour = stamp.dwColour;
    key->byAlpha = stamp.byAlpha;
    key->nType = static_cast<int32_t>(stamp.eDrawType);
    key->nLayerWidth = layerWidth;
    key->nLayerHeight = layerHeight;
    key->nRingWidth = ring->nGetWidth();
    key->nRingHeight = ring->nGetHeight();
    key->uiOffsets = count;
    std::copy(offsets, offsets + count, key->aOffsets);
    uint32_t h = 2166136261u;
    const auto mix = [&h](uint32_t v) { h = (h ^ v) * 16777619u; };
    const uintptr_t source = reinterpret_cast<uintptr_t>(key->pSource);
    mix(static_cast<uint32_t>(source));
    mix(static_cast<uint32_t>(source >> 16 >> 16));
    for (const int32_t v : {key->rcFrom.x, key->rcFrom.y, key->rcFrom.width, key->rcFrom.height, key->rcTo.width,
                            key->rcTo.height}) {
        mix(static_cast<uint32_t>(v));
    }
    mix(key->dwColour);
    mix(key->byAlpha);
    *hash = h;
    return true;
}

bool bSameTexels(const SKeptRing& e, const SGlyphGather& gather)
{
    const size_t bytes = 4u * static_cast<size_t>(gather.rcClipped.width) * static_cast<size_t>(gather.rcClipped.height);
    return std::memcmp(e.auiTexels, gather.auiTexels, bytes) == 0;
}

SKeptRing* pFind(const SKey& key, uint32_t hash, const SGlyphGather& gather)
{
    for (SKeptRing& e : g_aEntries[hash % kSets]) {
        if (e.bValid && e.Key == key && bSameTexels(e, gather)) {
            return &e;
        }
    }
    return nullptr;
}

// Copies height rows of width pixels between two pitched pixel blocks (pitches in pixels).
void CopyRows(uint32_t* to, size_t toPitch, const uint32_t* from, size_t fromPitch, int32_t width, int32_t height)
{
    for (int32_t j = 0; j < height; ++j) {
        std::memcpy(to + static_cast<size_t>(j) * toPitch, from + static_cast<size_t>(j) * fromPitch,
                    4u * static_cast<uint32_t>(width));
    }
}

// The ring layer's pixels that StampRingOfAlphas writes for a draw reaching clipped.
CREGION RingRegion(const CQuorSurface* ring, const CREGION& clipped)
{
    return CREGION(clipped.x, clipped.y, std::min(clipped.width + 2, ring->nGetWidth() - clipped.x),
                   std::min(clipped.height + 2, ring->nGetHeight() - clipped.y));
}

}  // namespace glyph_ring_cache

const SKeptRing* pFindKeptRing(const CQuorSurface* ring, const CQuorSurface::SDrawParameter& stamp,
                               int32_t layerWidth, int32_t layerHeight, const SGlyphGather& gather,
                               const CNPOINT* offsets, size_t count)
{
    using namespace glyph_ring_cache;
    SKey key;
    uint32_t hash = 0;
    if (!bKeyOf(ring, stamp, layerWidth, layerHeight, gather, offsets, count, &key, &hash)) {
        return nullptr;
    }
    return pFind(key, hash, gather);
}

CREGION rcKeptRingDraw(const SKeptRing& kept) { return kept.Key.rcClipped; }

void PutKeptRing(CQuorSurface* ring, const SKeptRing& kept)
{
    const CREGION& r = kept.rcRing;
    if (ring == nullptr || r.width <= 0 || r.height <= 0) {
        return;
    }
    uint32_t* pixels = nullptr;
    const uint32_t pitch = ring->pdwGetPixelDataAndLock(&pixels) / 4u;
    if (pixels != nullptr) {
        glyph_ring_cache::CopyRows(pixels + static_cast<size_t>(r.y) * pitch + r.x, pitch, kept.auiRing,
                                   static_cast<size_t>(r.width), r.width, r.height);
    }
    ring->UnlockPixelData();
}

void KeepRing(CQuorSurface* ring, const CQuorSurface::SDrawParameter& stamp, int32_t layerWidth, int32_t layerHeight,
              const SGlyphGather& gather, const CNPOINT* offsets, size_t count, const SGlyphAlphas& alphas)
{
    using namespace glyph_ring_cache;
    SKey key;
    uint32_t hash = 0;
    if (!bKeyOf(ring, stamp, layerWidth, layerHeight, gather, offsets, count, &key, &hash) ||
        !(alphas.rcClipped == gather.rcClipped) || pFind(key, hash, gather) != nullptr) {
        return;
    }
    // Sightings counted, and every count halved after each round of kSeenSlots: a glyph seen once
    // in a while never reaches the count, one seen again and again does.
    if (++g_uiSightings == kSeenSlots) {
        g_uiSightings = 0;
        for (SSeen& each : g_aSeen) {
            each.uiCount /= 2;
        }
    }
    SSeen& seen = g_aSeen[hash % kSeenSlots];
    if (seen.uiHash != hash) {
        seen = {hash, 1};
        return;
    }
    if (++seen.uiCount < kAdmitCount) {
        return;
    }
    const CREGION r = RingRegion(ring, gather.rcClipped);
    uint32_t* pixels = nullptr;
    const uint32_t pitch = ring->pdwGetPixelDataAndLock(&pixels) / 4u;
    if (pixels != nullptr) {
        const uint32_t set = hash % kSets;
        SKeptRing& e = g_aEntries[set][g_abyNextWay[set]];
        g_abyNextWay[set] = static_cast<uint8_t>((g_abyNextWay[set] + 1) % kWays);
        e.bValid = true;
        e.Key = key;
        e.rcRing = r.width > 0 && r.height > 0 ? r : CREGION();
        std::memcpy(e.auiTexels, gather.auiTexels,
                    4u * static_cast<size_t>(gather.rcClipped.width) * static_cast<size_t>(gather.rcClipped.height));
        CopyRows(e.auiRing, static_cast<size_t>(e.rcRing.width), pixels + static_cast<size_t>(r.y) * pitch + r.x, pitch,
                 e.rcRing.width, e.rcRing.height);
    }
    ring->UnlockPixelData();
}

void ForgetKeptRings()
{
    using namespace glyph_ring_cache;
    for (auto& set : g_aEntries) {
        for (SKeptRing& e : set) {
            e.bValid = false;
        }
    }
    std::fill(std::begin(g_aSeen), std::end(g_aSeen), SSeen{});
    std::fill(std::begin(g_abyNextWay), std::end(g_abyNextWay), uint8_t{0});
    g_uiSightings = 0;
}
