// The stages' ground as the pictures draw it: each kind a player must tell apart looks like what it
// is (grass green, water blue, walls grey stone, gates and forts wood, roads packed earth, woods dark
// green), a field of one kind shows no grid along its squares' edges, and a wall is outlined where
// it meets the grass.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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

}  // namespace stage_ground_pictures_test
