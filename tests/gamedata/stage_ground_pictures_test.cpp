// The stages' ground as the pictures draw it: each kind a player must tell apart looks like what it
// is (grass green, water blue, walls grey stone, gates and forts wood, roads packed earth, woods dark
// green), a field of one kind shows no grid along its squares' edges, a wall is outlined where it
// meets the grass, and at the mid map's two or so pixels a square the camps' headquarters and the
// forts still read as tents and palisades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "content_builder/btl_stage_design.h"
#include "content_builder/stage_ground_pictures.h"

namespace stage_ground_pictures_test {

namespace kinds = content_builder::btl_stage_design;

constexpr int32_t kSide = 256;
constexpr double kPixelsPerSquare = 12;

struct SRgb {
    int32_t r, g, b;
};
SRgb Rgb(uint32_t word) { return {static_cast<int32_t>(word >> 16 & 0xFF), static_cast<int32_t>(word >> 8 & 0xFF), static_cast<int32_t>(word & 0xFF)}; }

// A terrain of grass with a block of 9 x 9 squares of one kind at (100, 100).
std::vector<uint8_t> Terrain(uint8_t kind)
{
    std::vector<uint8_t> terrain(static_cast<size_t>(kSide) * kSide, kinds::kPlain);
    for (int32_t x = 100; x < 109; ++x) {
        for (int32_t y = 100; y < 109; ++y) {
            terrain[static_cast<size_t>(x) * kSide + y] = kind;
        }
    }
    return terrain;
}

// The mean colour over the block's middle square, every picture pixel of it.
SRgb MeanInside(const std::vector<uint8_t>& terrain)
{
    int64_t r = 0, g = 0, b = 0, n = 0;
    for (int32_t py = 0; py < 12; ++py) {
        for (int32_t px = 0; px < 12; ++px) {
            const SRgb c = Rgb(content_builder::dwStageGroundPixel(terrain, 104 + (px + 0.5) / 12, 104 + (py + 0.5) / 12,
                                                                    kPixelsPerSquare));
            r += c.r, g += c.g, b += c.b, ++n;
        }
    }
    return {static_cast<int32_t>(r / n), static_cast<int32_t>(g / n), static_cast<int32_t>(b / n)};
}

TEST(StageGroundPictures, EachKindLooksLikeWhatItIs)
{
    enum class ELook { GREEN, BLUE, GREY, WOOD, EARTH, DARK_GREEN };
    const struct {
        uint8_t byKind;
        ELook eLook;
    } cases[] = {
        {kinds::kPlain, ELook::GREEN},      {kinds::kMeadow, ELook::GREEN},   {kinds::kWater, ELook::BLUE},
        {kinds::kDeepWater, ELook::BLUE},   {kinds::kWall, ELook::GREY},      {kinds::kTower, ELook::GREY},
        {kinds::kGate, ELook::WOOD},        {kinds::kFort, ELook::WOOD},      {kinds::kRoad, ELook::EARTH},
        {kinds::kPath, ELook::EARTH},       {kinds::kForest, ELook::DARK_GREEN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.byKind));
        const SRgb m = MeanInside(Terrain(c.byKind));
        switch (c.eLook) {
        case ELook::GREEN:
            EXPECT_GT(m.g, m.r + 20);
            EXPECT_GT(m.g, m.b + 40);
            break;
        case ELook::BLUE:
            EXPECT_GT(m.b, m.r + 40);
            EXPECT_GT(m.b, m.g + 20);
            break;
        case ELook::GREY:
            EXPECT_LT(std::abs(m.r - m.g), 16);
            EXPECT_LT(std::abs(m.g - m.b), 16);
            EXPECT_GT(m.r, 90);
            break;
        case ELook::WOOD:
            EXPECT_GT(m.r, m.g + 15);
            EXPECT_GT(m.g, m.b + 10);
            EXPECT_LT(m.r, 190);
            break;
        case ELook::EARTH:
            EXPECT_GT(m.r, 150);
            EXPECT_GT(m.r, m.b + 40);
            break;
        case ELook::DARK_GREEN:
            EXPECT_GT(m.g, m.r + 15);
            EXPECT_LT(m.g, 120);
            break;
        }
    }
}

TEST(StageGroundPictures, OneKindShowsNoGridAndAWallIsOutlinedAgainstTheGrass)
{
    // Across a field of grass, the picture's columns on the squares' edges are no darker than those
    // between them.
    const std::vector<uint8_t> grass = Terrain(kinds::kPlain);
    int64_t onEdge = 0;
    int64_t between = 0;
    for (int32_t row = 0; row < 240; ++row) {
        const double sy = 40 + row / 12.0;
        for (int32_t square = 40; square < 60; ++square) {
            const SRgb a = Rgb(content_builder::dwStageGroundPixel(grass, square + 0.5 / 12, sy, kPixelsPerSquare));
            const SRgb b = Rgb(content_builder::dwStageGroundPixel(grass, square + 6.5 / 12, sy, kPixelsPerSquare));
            onEdge += a.r + a.g + a.b;
            between += b.r + b.g + b.b;
        }
    }
    EXPECT_LT(std::llabs(onEdge - between) * 50, between) << "the squares' edges stand out";

    // The wall's outer pixel column against the grass is dark; its inside is not.
    const std::vector<uint8_t> wall = Terrain(kinds::kWall);
    const SRgb edge = Rgb(content_builder::dwStageGroundPixel(wall, 100 + 0.5 / 12, 104.5, kPixelsPerSquare));
    const SRgb inside = MeanInside(wall);
    EXPECT_LT(edge.r + edge.g + edge.b, (inside.r + inside.g + inside.b) / 2);
}

// The deployment's mid map (512 pixels across the battle's 2,508 of the 12-a-square map): a camp's
// headquarters of 8 squares and a fort of 6, as its picture draws them, pixel by pixel. The tent shows
// broad white stripes over its side's colour inside a dark outline; the fort a ring of stakes, dark
// and light by turns, round a deck whose boards' lines part its rows. (Drawn as one colour each, the
// two were flat squares a player could not tell from the map's other marks.)
TEST(StageGroundPictures, AtTheMidMapsScaleAHeadquartersIsAStripedTentAndAFortAPalisade)
{
    constexpr double kMidPps = 12.0 * 512 / 2508;
    const auto picture = [](uint8_t kind, int32_t squares) {
        std::vector<uint8_t> terrain(static_cast<size_t>(kSide) * kSide, kinds::kPlain);
        for (int32_t x = 100; x < 100 + squares; ++x) {
            for (int32_t y = 100; y < 100 + squares; ++y) {
                terrain[static_cast<size_t>(x) * kSide + y] = kind;
            }
        }
        const int32_t pixels = static_cast<int32_t>(squares * kMidPps);
        std::vector<SRgb> out;
        for (int32_t py = 0; py < pixels; ++py) {
            for (int32_t px = 0; px < pixels; ++px) {
                out.push_back(Rgb(content_builder::dwStageGroundPixel(terrain, 100 + (px + 0.5) / kMidPps,
                                                                      100 + (py + 0.5) / kMidPps, kMidPps)));
            }
        }
        return std::pair{out, pixels};
    };
    const auto sum = [](const SRgb& c) { return c.r + c.g + c.b; };
    for (const uint8_t camp : {kinds::kCampA, kinds::kCampB}) {
        SCOPED_TRACE("camp " + std::to_string(camp));
        const auto [pixels, side] = picture(camp, 8);
        int32_t white = 0;
        int32_t coloured = 0;
        for (int32_t y = 2; y < side - 2; ++y) {
            for (int32_t x = 2; x < side - 2; ++x) {
                const SRgb& c = pixels[static_cast<size_t>(y) * side + x];
                white += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
                coloured += std::abs(c.r - c.b) > 80 ? 1 : 0;
            }
        }
        const int32_t inside = (side - 4) * (side - 4);
        EXPECT_GT(white * 4, inside) << "no white stripes";
        EXPECT_GT(coloured * 4, inside) << "no side's colour";
        EXPECT_LT(sum(pixels[static_cast<size_t>(side / 2) * side]), 150) << "no outline";
    }
    const auto [fort, side] = picture(kinds::kFort, 6);
    int32_t turns = 0;
    for (int32_t x = 1; x < side; ++x) {
        turns += (sum(fort[x]) < 250) != (sum(fort[x - 1]) < 250) ? 1 : 0;
    }
    EXPECT_GE(turns, 4) << "no stakes along the palisade";
    std::vector<int32_t> rows;
    for (int32_t y = 3; y < side - 3; ++y) {
        rows.push_back(sum(fort[static_cast<size_t>(y) * side + side / 2]));
    }
    EXPECT_GT(*std::max_element(rows.begin(), rows.end()) - *std::min_element(rows.begin(), rows.end()), 90)
        << "no boards on the deck";
}

}  // namespace stage_ground_pictures_test
