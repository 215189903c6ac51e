// The country as the player's set draws it, read back from the loaded UI parts: on the force map
// (the country map 4943 and the territory pieces 4975 + city, at the 1280 x 720 display where the
// pieces stand 1:1 in their areas), on the middle map (its background 1130 and the areas 1131 +
// city) and on the event map (its masks 2611 + city), pointing at a city's place hits that city's
// piece, area or mask and no other's, and no two territories overlap; every link of the realm's city graph has its road (or sea route) drawn along
// it; every city's name is lettered near its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/full_realm.h"
#include "content_builder/land_map_pictures.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_event_map.h"
#include "events/event_map_layout.h"
#include "font_builder/text_lettering.h"
#include "sample_group_fixture.h"
#include "strategy/screen/force_map_layout.h"
#include "strategy/screen/middle_map_layout.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace land_map_parts_test {

using content_builder::EPartLook;
using content_builder::SPartColour;

constexpr int32_t kCities = 40;

// A map: the groups of its picture and of its territories, their first parts, and each city's area
// and place on it; the scale of its drawing (1 on the force map).
struct SMapCase {
    const char* pszName;
    int32_t nPictureGroup;
    int32_t nPicturePart;
    int32_t nTerritoryGroup;
    int32_t nFirstTerritory;
    double dScale;
};
constexpr SMapCase kMaps[] = {
    {"force map", 284, 4943, 285, 4975, 1.0},
    {"middle map", 84, 1130, 84, 1131, 0.62},
};
// The event map: its masks (2611 + city) over its picture, a resource of its own, not a part; each
// city's place the middle of its area.
constexpr SMapCase kEventMap = {"event map", 137, -1, 137, 2611, 1.0};

CREGION rgArea(const SMapCase& map, int32_t city)
{
    if (map.nPicturePart < 0) {
        return kEvMapCityArea[city];
    }
    if (map.nPicturePart == 4943) {
        const SForceMapCityLayout& l = kForceMapCityLayout[city];
        return CREGION(l.x, l.y, l.w, l.h);
    }
    return kMiddleMapCityLayout[city].rgArea;
}

CNPOINT ptCity(const SMapCase& map, int32_t city)
{
    if (map.nPicturePart < 0) {
        const CREGION& a = kEvMapCityArea[city];
        return CNPOINT(a.x + a.width / 2, a.y + a.height / 2);
    }
    if (map.nPicturePart == 4943) {
        return CNPOINT(kForceMapCityLayout[city].ax, kForceMapCityLayout[city].ay);
    }
    return kMiddleMapCityLayout[city].ptCity;
}

// A loaded part's pixels (R lowest, A highest) with its size.
struct SPixels {
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    std::vector<uint32_t> words;
    uint32_t dwAt(int32_t x, int32_t y) const
    {
        return x >= 0 && y >= 0 && x < nWidth && y < nHeight ? words[static_cast<size_t>(y) * nWidth + x] : 0;
    }
};

bool isNear(uint32_t word, const SPartColour& colour, int32_t tolerance)
{
    const int32_t r = static_cast<int32_t>(word & 0xFF);
    const int32_t g = static_cast<int32_t>((word >> 8) & 0xFF);
    const int32_t b = static_cast<int32_t>((word >> 16) & 0xFF);
    return std::abs(r - colour.r) <= tolerance && std::abs(g - colour.g) <= tolerance &&
           std::abs(b - colour.b) <= tolerance;
}

class LandMapParts : public scn_test::SampleGroupFixture {
protected:
    SPixels Pixels(int32_t part)
    {
        SPixels pixels;
        CREGION region;
        const CQuorSurface* surface = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &region);
        if (surface == nullptr) {
            return pixels;
        }
        pixels.nWidth = region.width;
        pixels.nHeight = region.height;
        for (int32_t y = 0; y < region.height; ++y) {
            for (int32_t x = 0; x < region.width; ++x) {
                pixels.words.push_back(surface->dwGetPixel(region.x + x, region.y + y));
            }
        }
        return pixels;
    }

    // The map's picture and its 40 territories in the player's look; the groups are left unloaded.
    void LoadMap(const SMapCase& map, SPixels& picture, std::vector<SPixels>& territories)
    {
        if (map.nPicturePart < 0) {
            // The event map's group is written with the map's picture, not with the UI groups.
            m_Archive = content_builder::BuildEventMapGroupArchive(EPartLook::PLAYER);
            ovra::CByteArrayInputStream stream;
            stream.Open(m_Archive.data(), 0, static_cast<uint32_t>(m_Archive.size()));
            ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(static_cast<EG1T>(map.nPictureGroup), &stream));
            picture.nWidth = kEvMapWidth;
            picture.nHeight = kEvMapHeight;
        } else {
            LoadSampleGroup(map.nPictureGroup, EPartLook::PLAYER);
            picture = Pixels(map.nPicturePart);
            if (map.nTerritoryGroup != map.nPictureGroup) {
                pGetPartsMgr()->UnLoad(static_cast<EG1T>(map.nPictureGroup), 0, nullptr);
                LoadSampleGroup(map.nTerritoryGroup, EPartLook::PLAYER);
            }
        }
        for (int32_t c = 0; c < kCities; ++c) {
            territories.push_back(Pixels(map.nFirstTerritory + c));
        }
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(map.nTerritoryGroup), 0, nullptr);
    }
};

// Hit by its pixels (a pixel of alpha 0 lets the pointer through): the territory of city c at a
// point of the map, each territory standing 1:1 in its area.
bool isHit(const SMapCase& map, const std::vector<SPixels>& territories, int32_t c, const CNPOINT& p)
{
    const CREGION area = rgArea(map, c);
    if (p.x < area.x || p.y < area.y || p.x >= area.x + area.width || p.y >= area.y + area.height) {
        return false;
    }
    return (territories[c].dwAt(p.x - area.x, p.y - area.y) >> 24) != 0;
}

TEST_F(LandMapParts, PointingAtACityOnEitherMapHitsThatCityAlone)
{
    for (const SMapCase& map : {kMaps[0], kMaps[1], kEventMap}) {
        SCOPED_TRACE(map.pszName);
        SPixels picture;
        std::vector<SPixels> territories;
        LoadMap(map, picture, territories);
        ASSERT_EQ(territories.size(), static_cast<size_t>(kCities));
        for (int32_t c = 0; c < kCities; ++c) {
            const CREGION area = rgArea(map, c);
            ASSERT_EQ(territories[c].nWidth, area.width) << "city " << c;
            ASSERT_EQ(territories[c].nHeight, area.height) << "city " << c;
        }
        // The city's place and the ring around it hit the city and no other.
        for (int32_t c = 0; c < kCities; ++c) {
            const CNPOINT place = ptCity(map, c);
            for (const CNPOINT offset : {CNPOINT(0, 0), CNPOINT(-4, 0), CNPOINT(4, 0), CNPOINT(0, -4), CNPOINT(0, 4)}) {
                const CNPOINT p = place + offset;
                EXPECT_TRUE(isHit(map, territories, c, p)) << "city " << c << " at " << p.x << ", " << p.y;
                for (int32_t d = 0; d < kCities; ++d) {
                    EXPECT_TRUE(d == c || !isHit(map, territories, d, p))
                        << "city " << d << " hit at city " << c << "'s place " << p.x << ", " << p.y;
                }
            }
        }
        // Nowhere do two territories overlap, and each is a good share of its area, not a dot.
        std::vector<int32_t> hits(kCities, 0);
        for (int32_t y = 0; y < picture.nHeight; y += 2) {
            for (int32_t x = 0; x < picture.nWidth; x += 2) {
                int32_t count = 0;
                for (int32_t c = 0; c < kCities; ++c) {
                    if (isHit(map, territories, c, CNPOINT(x, y))) {
                        ++count;
                        ++hits[c];
                    }
                }
                ASSERT_LE(count, 1) << x << ", " << y;
            }
        }
        for (int32_t c = 0; c < kCities; ++c) {
            const CREGION area = rgArea(map, c);
            EXPECT_GT(hits[c] * 4 * 8, area.width * area.height) << "city " << c << " holds under an eighth of its area";
        }
    }
}

TEST_F(LandMapParts, EveryLinkOfTheCityGraphHasItsRoadDrawnAlongIt)
{
    const content_builder::SCityMap& graph = content_builder::GetFullRealmMap();
    for (const SMapCase& map : kMaps) {
        SCOPED_TRACE(map.pszName);
        SPixels picture;
        std::vector<SPixels> territories;
        LoadMap(map, picture, territories);
        ASSERT_GT(picture.nWidth, 0);
        // A road pixel within two pixels of a point (a sea route's dashes leave gaps of three).
        const auto isRoadNear = [&](int32_t x, int32_t y) {
            for (int32_t dy = -2; dy <= 2; ++dy) {
                for (int32_t dx = -2; dx <= 2; ++dx) {
                    const uint32_t word = picture.dwAt(x + dx, y + dy);
                    if (isNear(word, content_builder::kLandRoadColour, 12) ||
                        isNear(word, content_builder::kLandSeaRouteColour, 12)) {
                        return true;
                    }
                }
            }
            return false;
        };
        int32_t links = 0;
        for (int32_t a = 0; a < kCities; ++a) {
            for (const int32_t b : graph.anNearby[a]) {
                if (b <= a || b >= kCities) {
                    continue;
                }
                ++links;
                const CNPOINT from = ptCity(map, a);
                const CNPOINT to = ptCity(map, b);
                const double length = std::hypot(to.x - from.x, to.y - from.y);
                // Away from the cities' marks at both ends; a name lettered over a road may hide a
                // little of it.
                const double margin = 22 * map.dScale;
                int32_t samples = 0;
                int32_t drawn = 0;
                for (double t = margin; t <= length - margin; t += 3) {
                    const int32_t x = static_cast<int32_t>(std::lround(from.x + (to.x - from.x) * t / length));
                    const int32_t y = static_cast<int32_t>(std::lround(from.y + (to.y - from.y) * t / length));
                    ++samples;
                    drawn += isRoadNear(x, y) ? 1 : 0;
                }
                EXPECT_GE(drawn * 10, samples * 9) << "the road from city " << a << " to city " << b << ": " << drawn
                                                   << " of " << samples << " points drawn";
            }
        }
        EXPECT_GT(links, kCities);
        // A control: across the open sea away from every link, no road.
        EXPECT_FALSE(isRoadNear(3, picture.nHeight - 3));
    }
}

TEST_F(LandMapParts, EveryCitysNameIsLetteredNearItsPlace)
{
    constexpr SPartColour kInk{34, 26, 18, 255};
    for (const SMapCase& map : kMaps) {
        SCOPED_TRACE(map.pszName);
        SPixels picture;
        std::vector<SPixels> territories;
        LoadMap(map, picture, territories);
        for (int32_t c = 0; c < kCities; ++c) {
            const CNPOINT place = ptCity(map, c);
            const int32_t reach = static_cast<int32_t>(std::lround(60 * map.dScale));
            int32_t ink = 0;
            for (int32_t y = place.y - reach; y <= place.y + reach; ++y) {
                for (int32_t x = place.x - reach; x <= place.x + reach; ++x) {
                    ink += isNear(picture.dwAt(x, y), kInk, 30) ? 1 : 0;
                }
            }
            EXPECT_GE(ink, 12) << "city " << c;
        }
    }
}

// Coverage of width x height drawn at two thirds of its size, as the small screen draws the force
// map's 1280 x 720 picture at 854 x 480: each pixel sampled linearly at 1.5 source pixels a step, from
// phase (0 to 1.5) in both directions.
std::vector<uint8_t> DrawnAtTwoThirds(const std::vector<uint8_t>& coverage, int32_t width, int32_t height, double phase,
                                      int32_t& outWidth, int32_t& outHeight)
{
    outWidth = static_cast<int32_t>((width - 1 - phase) / 1.5) + 1;
    outHeight = static_cast<int32_t>((height - 1 - phase) / 1.5) + 1;
    const auto at = [&](int32_t x, int32_t y) -> double {
        return x >= 0 && y >= 0 && x < width && y < height ? coverage[static_cast<size_t>(y) * width + x] : 0.0;
    };
    std::vector<uint8_t> out(static_cast<size_t>(outWidth) * outHeight, 0);
    for (int32_t y = 0; y < outHeight; ++y) {
        for (int32_t x = 0; x < outWidth; ++x) {
            const double sx = phase + 1.5 * x;
            const double sy = phase + 1.5 * y;
            const auto x0 = static_cast<int32_t>(sx);
            const auto y0 = static_cast<int32_t>(sy);
            const double fx = sx - x0;
            const double fy = sy - y0;
            const double v = (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
                             (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
            out[static_cast<size_t>(y) * outWidth + x] = static_cast<uint8_t>(std::lround(v));
        }
    }
    return out;
}

// The strokes across of a drawing: the runs of rows whose strongest pixel reaches level.
int32_t nStrokesAcross(const std::vector<uint8_t>& coverage, int32_t width, int32_t height, int32_t level)
{
    int32_t strokes = 0;
    bool inStroke = false;
    for (int32_t y = 0; y < height; ++y) {
        const auto row = coverage.begin() + static_cast<std::ptrdiff_t>(y) * width;
        const int32_t strongest = *std::max_element(row, row + width);
        const bool strong = strongest >= level;
        strokes += strong && !inStroke ? 1 : 0;
        inStroke = strong;
    }
    return strokes;
}

// The cities' names on the force map (14 dots, a capital's 16) and on the middle map (12), lettered by
// the player's painter, keep every stroke strong where the small screen draws them at two thirds of
// their size, wherever the strokes fall against its samples: three (Shift-JIS 0x8E4F) and two (0x93F1)
// keep their strokes across. Unfitted, a one-pixel stroke caught between two samples shows at a quarter
// of its ink.
TEST(LandMapNames, TheNamesKeepEveryStrokeDrawnAtTwoThirds)
{
    font_builder::IGlyphPainter* painter = content_builder::pcPlayerLetterPainter();
    ASSERT_NE(painter, nullptr);
    const struct {
        std::string_view sjis;
        int32_t nStrokes;
    } glyphs[] = {{"\x8e\x4f", 3}, {"\x93\xf1", 2}};
    for (const int32_t cell : {12, 14, 16}) {
        for (const auto& g : glyphs) {
            std::vector<uint8_t> ink(static_cast<size_t>(cell) * cell, 0);
            font_builder::LetterLine(*painter, g.sjis, cell, cell, cell, ink.data());
            for (const double phase : {0.0, 0.5, 1.0}) {
                SCOPED_TRACE("cell " + std::to_string(cell) + ", " + std::to_string(g.nStrokes) + " strokes, phase " +
                             std::to_string(phase));
                int32_t width = 0;
                int32_t height = 0;
                const std::vector<uint8_t> drawn = DrawnAtTwoThirds(ink, cell, cell, phase, width, height);
                // (About 0.7 of full ink: a stroke two pixels thick never shows less than three quarters.)
                EXPECT_EQ(nStrokesAcross(drawn, width, height, 176), g.nStrokes);
            }
        }
    }
}

}  // namespace land_map_parts_test
