// The animation table and effect archive writers and the sample's animation and effect resources.
#include "content_builder/effect_content.h"

#include <bit>

#include "battle/field/btl_route_pictures.h"
#include "content_builder/archive_writer.h"
#include "content_builder/battle_figure_content.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/route_arrow_pictures.h"
#include "content_builder/sample_map_anime_pictures.h"
#include "content_builder/startup_effect_pictures.h"

namespace content_builder {

namespace {

void AppendBeFloat(Bytes& out, float value) { AppendBe32(out, std::bit_cast<uint32_t>(value)); }

// A picture of 2^log2Width x 2^log2Height pixels, each pixel's colour (0xAARRGGBB) from paint(x, y); an
// empty container when the layout refuses it.
template <class TPaint>
Bytes PaintedPicture(uint32_t log2Width, uint32_t log2Height, TPaint paint)
{
    SG1TTexture texture;
    texture.uiLog2Width = log2Width;
    texture.uiLog2Height = log2Height;
    texture.levels.emplace_back();
    const uint32_t width = 1u << log2Width;
    const uint32_t height = 1u << log2Height;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t colour = paint(x, y);
            for (uint32_t shift : {16u, 8u, 0u, 24u}) {
                texture.levels.back().push_back(static_cast<uint8_t>(colour >> shift));
            }
        }
    }
    Bytes file;
    return bBuildG1T({texture}, &file) ? file : Bytes{};
}

// A picture whose left and right halves have their own colours.
Bytes TwoCellPicture(uint32_t log2Width, uint32_t log2Height, uint32_t left, uint32_t right)
{
    const uint32_t half = (1u << log2Width) / 2;
    return PaintedPicture(log2Width, log2Height, [&](uint32_t x, uint32_t) { return x < half ? left : right; });
}

uint32_t dwKindColour(uint32_t seed);

// A kind's picture: the start-up screens' effects and the battle's route arrows drawn for a person,
// the others in the kind's colours.
Bytes KindPicture(int32_t kind)
{
    uint32_t log2Width = 0;
    uint32_t log2Height = 0;
    if (bStartupEffectPictureSize(kind, &log2Width, &log2Height)) {
        return PaintedPicture(log2Width, log2Height, [kind](uint32_t x, uint32_t y) { return dwStartupEffectPixel(kind, x, y); });
    }
    if (bRouteArrowPictureSize(kind, &log2Width, &log2Height)) {
        return PaintedPicture(log2Width, log2Height, [kind](uint32_t x, uint32_t y) { return dwRouteArrowPixel(kind, x, y); });
    }
    const uint32_t seed = static_cast<uint32_t>(kind);
    return TwoCellPicture(4, 3, dwKindColour(seed), dwKindColour(seed + 500));
}

uint32_t dwKindColour(uint32_t seed)
{
    return 0xFF000000u | ((seed * 73u + 40u) & 0xFFu) << 16 | ((seed * 151u + 90u) & 0xFFu) << 8 | ((seed * 29u + 200u) & 0xFFu);
}

// The sample's battle motion sets (entries 0, 2 and 5: picture resource, animation resource, the
// set's drawn height; the pictures follow their entries from 752 on).
constexpr uint32_t kFirstBattlePicture = 752;
struct SSampleAnime {
    uint32_t uiPicture;
    uint32_t uiAnime;
    uint32_t uiHeight;
};
constexpr SSampleAnime kSampleAnimes[] = {{752, 39, 392}, {754, 40, 1416}, {757, 44, 912}};
// The force map's figure sets, on the pictures, animations and drawn heights of the animation
// manager's city entries 0 and 10 to 15: the marching army's soldier (picture archive 29) and the six
// foreign tribes' figures (tribe t's entry 10 + t); tribe 0's shares the soldier's animation.
struct SFigureSet {
    uint32_t uiPicture;
    uint32_t uiAnime;
    uint32_t uiDrawnHeight;
    int32_t nTribe;  // -1: the marching army's soldier
};
constexpr SFigureSet kFigureSets[] = {{29, 45, 1880, -1},  {1697, 45, 1880, 0}, {1701, 678, 1012, 1}, {1698, 680, 504, 2},
                                      {1699, 681, 508, 3}, {1702, 682, 448, 4}, {1700, 679, 968, 5}};
constexpr uint32_t kFlareArchive = 517;
// The town walkers' figure sets (city entries 1-9: picture archives 30-38 on animation resources
// 46-51, entries 1 and 2, 6 and 7, 8 and 9 sharing theirs) and the bird sheet.
constexpr uint32_t kWalkerArchiveFirst = 30;
constexpr uint32_t kBirdSheet = 1671;

// A figure set's table over its picture of four 16 x 16 cells: three motions (0 standing, 1 the
// same from the lower cells, 2 walking) of twelve facings, anchored at the figure's feet; standing
// holds the first cell, walking steps between the two cells of the top row every 150 ms. Heights are
// fractions of the set's drawn height.
Bytes FigureGmia(uint32_t drawnHeight)
{
    constexpr float kCell = 16.0f;
    const float tall = kCell / static_cast<float>(drawnHeight);
    std::vector<std::vector<SGmiaFrame>> cells;
    for (uint32_t row = 0; row < 3; ++row) {
        const float top = row == 1 ? tall : 0.0f;
        for (uint32_t column = 0; column < 12; ++column) {
            if (row == 2) {
                cells.push_back({SGmiaFrame{150, 0.0f, top, 0.5f, tall, 0.25f, top + tall},
                                 SGmiaFrame{300, 0.5f, top, 0.5f, tall, 0.75f, top + tall}});
            } else {
                cells.push_back({SGmiaFrame{300, 0.0f, top, 0.5f, tall, 0.25f, top + tall}});
            }
        }
    }
    return BuildGmiaFile(3, 12, cells);
}

// A walker's sheet: 4 motions (rows) of 12 facings (columns), each cell two frames of 120 ms, the
// picture's halves, anchored at their feet; heights are fractions of the set's drawn height.
Bytes WalkerGmia(uint32_t drawnHeight)
{
    const float tall = static_cast<float>(kWalkerFrameHeight) / static_cast<float>(drawnHeight);
    std::vector<std::vector<SGmiaFrame>> cells;
    for (uint32_t c = 0; c < 4 * 12; ++c) {
        cells.push_back({SGmiaFrame{120, 0.0f, 0.0f, 0.5f, tall, 0.25f, tall},
                         SGmiaFrame{240, 0.5f, 0.0f, 0.5f, tall, 0.25f, tall}});
    }
    return BuildGmiaFile(4, 12, cells);
}
// The walker sets' animations and the drawn heights the game gives their sets.
struct SWalkerAnime {
    uint32_t uiAnime;
    uint32_t uiDrawnHeight;
};
constexpr SWalkerAnime kWalkerAnimes[] = {{46, 164}, {47, 128}, {48, 284}, {49, 208}, {50, 212}, {51, 228}};

}  // namespace

Bytes BuildGmiaFile(uint32_t rows, uint32_t columns, const std::vector<std::vector<SGmiaFrame>>& cells)
{
    Bytes out;
    AppendBe32(out, 0x474D4941u);  // "GMIA"
    AppendBe32(out, 0x31303030u);  // "1000"
    AppendBe32(out, rows);
    AppendBe32(out, columns);
    uint32_t offset = 16 + 8 * static_cast<uint32_t>(cells.size());
    for (const std::vector<SGmiaFrame>& cell : cells) {
        AppendBe32(out, offset);
        AppendBe32(out, static_cast<uint32_t>(cell.size()));
        offset += 28 * static_cast<uint32_t>(cell.size());
    }
    for (const std::vector<SGmiaFrame>& cell : cells) {
        for (const SGmiaFrame& f : cell) {
            AppendBe32(out, f.uiEndTime);
            for (float v : {f.fLeft, f.fTop, f.fWidth, f.fHeight, f.fAnchorX, f.fAnchorY}) {
                AppendBeFloat(out, v);
            }
        }
    }
    return out;
}

Bytes BuildBattleGmia(uint32_t height)
{
    const float tall = height > 24 ? 24.0f / static_cast<float>(height) : 1.0f;
    std::vector<std::vector<SGmiaFrame>> cells;
    for (uint32_t c = 0; c < 8 * 12; ++c) {
        cells.push_back({SGmiaFrame{200, 0.0f, 0.0f, 0.5f, tall, 0.25f, tall},
                         SGmiaFrame{400, 0.5f, 0.0f, 0.5f, tall, 0.25f, tall}});
    }
    return BuildGmiaFile(8, 12, cells);
}

Bytes BuildEffectArchive(uint32_t keyCount, float frameRate, float scale, uint32_t flags,
                         const std::vector<SEffectKey>& keys, const Bytes& picture)
{
    Bytes out;
    AppendBe32(out, keyCount);
    AppendBeFloat(out, frameRate);
    AppendBeFloat(out, scale);
    AppendBe32(out, flags);
    for (const SEffectKey& k : keys) {
        for (float v : {k.fU, k.fV, k.fW, k.fH, k.fAnchorX, k.fAnchorY}) {
            AppendBeFloat(out, v);
        }
    }
    out.insert(out.end(), picture.begin(), picture.end());
    return out;
}

uint32_t uiSampleEffectFlags(int32_t kind)
{
    if (kind >= 100 && kind <= 104) {
        return 0x02 | 0x04;  // start-up screens: above the views, fixed on the screen
    }
    if (kind == 53 || (kind >= 97 && kind <= 99)) {
        return 0x01 | 0x08;  // mini-map flare and city view: middle priority, draw type 4
    }
    if (btl_route_pictures::pcPictureOfKind(kind) != nullptr) {
        return 0x01;  // the route arrows: over the map without its depth, as painted
    }
    return kind % 3 == 0 ? 0x10 : 0;
}

std::vector<SContentResource> BuildSampleEffectResources()
{
    std::vector<SContentResource> resources;
    // Two keys, the picture's halves, each anchored at its own centre.
    const std::vector<SEffectKey> keys = {{0.0f, 0.0f, 0.5f, 1.0f, 0.25f, 0.5f},
                                                 {0.5f, 0.0f, 0.5f, 1.0f, 0.25f, 0.5f}};
    for (int32_t kind = 0; kind < effect_kinds::kKindNum; ++kind) {
        const Bytes picture = KindPicture(kind);
        resources.push_back({effect_kinds::uiArchiveOf(kind),
                             BuildLzpArchive(BuildEffectArchive(2, 10.0f, 1.0f, uiSampleEffectFlags(kind), keys, picture))});
    }
    resources.push_back({kFlareArchive, BuildLzpArchive(PaintedPicture(kTitleFlareLog2Side, kTitleFlareLog2Side, dwTitleFlarePixel))});
    for (const SSampleAnime& a : kSampleAnimes) {
        resources.push_back({a.uiPicture, BuildBattleFigurePicture(a.uiPicture - kFirstBattlePicture)});
        resources.push_back({a.uiAnime, BuildBattleGmia(a.uiHeight)});
    }
    for (const SFigureSet& f : kFigureSets) {
        const Bytes picture = f.nTribe < 0 ? BuildArmyFigurePicture() : BuildTribeFigurePicture(f.nTribe);
        resources.push_back({f.uiPicture, BuildLzpArchive(picture)});
        if (f.nTribe != 0) {  // tribe 0's animation is the soldier's
            resources.push_back({f.uiAnime, FigureGmia(f.uiDrawnHeight)});
        }
    }
    // Each walker a person of his kind, 32 x 64 a frame.
    for (uint32_t k = 0; k < 9; ++k) {
        resources.push_back({kWalkerArchiveFirst + k, BuildLzpArchive(BuildWalkerPicture(static_cast<int32_t>(k) + 1))});
    }
    for (const SWalkerAnime& a : kWalkerAnimes) {
        resources.push_back({a.uiAnime, WalkerGmia(a.uiDrawnHeight)});
    }
    resources.push_back({kBirdSheet, BuildBirdSheet()});
    return resources;
}

}  // namespace content_builder
