// The player's small pictures of the information panes and the city and officer views: the small city
// map with the land under every city's dot and the dot the view tints; the city technologies' icons,
// each kind's symbol of its own and each status told apart; the house selection's skill marks, held
// and lacking; and the face mask the unit icons and the deployment's rows add a face over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content_builder/face_mask_picture.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/land_map_pictures.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_startup.h"
#include "content_builder/skill_tech_marks.h"
#include "ui/panes/di_minimap_layout.h"

namespace player_view_marks_test {

namespace cb = content_builder;

// A part of the player's set at the size its group gives it in both sets.
struct SPicture {
    cb::SIdCodedPartSize size;
    std::vector<cb::SPartColour> pixels;
    const cb::SPartColour& at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * size.uiWidth + x]; }
};

SPicture Paint(int32_t part, cb::SIdCodedPartSize size)
{
    SPicture picture{size, {}};
    for (int32_t y = 0; y < size.uiHeight; ++y) {
        for (int32_t x = 0; x < size.uiWidth; ++x) {
            picture.pixels.push_back(cb::PlayerPartPixel(0, part, size, x, y, false));
        }
    }
    return picture;
}

SPicture Paint(int32_t part)
{
    const cb::SIdCodedPartSize middle = cb::MiddleMapPartSize(part);
    return Paint(part, middle.uiWidth != 0 ? middle : cb::IdCodedPartSize(part));
}

bool isSea(const cb::SPartColour& c) { return c.b > c.g + 10 && c.b > c.r + 20; }
bool isLand(const cb::SPartColour& c) { return c.a == 255 && !isSea(c); }

// The small city map shows the realm's land, with sea round it, under every city's dot: each dot's
// middle and the pixels round it are land; the dot is a white disc the view tints with the owner's
// colour, in a dark ring, its corners see-through so that the land shows between the dots.
TEST(PlayerViewMarks, TheSmallCityMapHasLandUnderEveryCitysDot)
{
    const SPicture map = Paint(1171);
    ASSERT_EQ(map.size.uiWidth, kMinimapWidth);
    ASSERT_EQ(map.size.uiHeight, kMinimapHeight);
    EXPECT_FALSE(cb::bIsPlainPlayerPart(1171));
    for (int32_t c = 0; c < kMinimapCityNum; ++c) {
        SCOPED_TRACE("city " + std::to_string(c));
        const int32_t cx = kaMinimapDot[c].x + kMinimapDotSide / 2;
        const int32_t cy = kaMinimapDot[c].y + kMinimapDotSide / 2;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-3, 0}, {3, 0}, {0, -3}, {0, 3}}) {
            EXPECT_TRUE(isLand(map.at(cx + dx, cy + dy))) << "sea at " << dx << ", " << dy << " from the dot";
        }
    }
    int32_t sea = 0;
    std::set<uint32_t> colours;
    for (const cb::SPartColour& p : map.pixels) {
        sea += isSea(p) ? 1 : 0;
        colours.insert(static_cast<uint32_t>(p.r) << 16 | p.g << 8 | p.b);
    }
    EXPECT_GT(sea, static_cast<int32_t>(map.pixels.size()) / 6) << "no sea round the land";
    EXPECT_LT(sea, static_cast<int32_t>(map.pixels.size()) * 2 / 3) << "hardly any land";
    EXPECT_GT(colours.size(), 40u) << "a flat field, not a map";

    const SPicture dot = Paint(1172);
    ASSERT_EQ(dot.size.uiWidth, kMinimapDotSide);
    ASSERT_EQ(dot.size.uiHeight, kMinimapDotSide);
    for (const int32_t i : {3, 4}) {
        const cb::SPartColour& middle = dot.at(i, i);
        EXPECT_TRUE(middle.r == 255 && middle.g == 255 && middle.b == 255 && middle.a == 255)
            << "the dot's middle is not white: the owner's tint would not read as his colour";
    }
    EXPECT_EQ(dot.at(0, 0).a, 0) << "a square, not a dot";
    EXPECT_EQ(dot.at(7, 7).a, 0) << "a square, not a dot";
    const cb::SPartColour& ring = dot.at(0, 4);
    EXPECT_GT(ring.a, 128);
    EXPECT_LT(ring.r + ring.g + ring.b, 200) << "no dark ring round the dot";
}

// The pixels a mark lights (its symbol's light colour, brighter than any plate or rim), as a set of
// places.
std::vector<bool> LitPixels(const SPicture& mark)
{
    std::vector<bool> lit;
    for (const cb::SPartColour& p : mark.pixels) {
        lit.push_back(p.a == 255 && p.r + p.g + p.b > 480 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) < 110);
    }
    return lit;
}

int32_t nCount(const std::vector<bool>& set) { return static_cast<int32_t>(std::count(set.begin(), set.end(), true)); }

// The technology icons, three a kind (not in effect, in effect, hindered), eight kinds: every icon
// of the range has a look of its own (no plain panel); in effect an icon is lit in the kind's own
// symbol, different from every other kind's; not in effect it is grey and darker; hindered red.
TEST(PlayerViewMarks, EachTechnologysIconShowsItsKindAndItsStatus)
{
    for (int32_t part = cb::kTechIconRangeFirst; part <= cb::kTechIconRangeLast; ++part) {
        EXPECT_FALSE(cb::bIsPlainPlayerPart(part)) << "part " << part;
    }
    std::vector<std::vector<bool>> symbols;
    for (int32_t kind = 0; kind < cb::kTechIconKindNum; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const int32_t base = cb::kTechIconFirst + 3 * kind;
        const SPicture idle = Paint(base + cb::kTechIconIdle);
        const SPicture active = Paint(base + cb::kTechIconActive);
        const SPicture hindered = Paint(base + cb::kTechIconHindered);
        const auto sums = [](const SPicture& p) {
            int64_t r = 0, g = 0, b = 0, chroma = 0;
            for (const cb::SPartColour& c : p.pixels) {
                r += c.r;
                g += c.g;
                b += c.b;
                chroma += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
            }
            return std::vector<int64_t>{r, g, b, chroma};
        };
        const std::vector<int64_t> i = sums(idle);
        const std::vector<int64_t> a = sums(active);
        const std::vector<int64_t> h = sums(hindered);
        EXPECT_GT(a[3], 2 * i[3]) << "in effect it is no more coloured than out of it";
        EXPECT_GT(h[0], h[1] + h[2]) << "hindered, it is not red";
        const std::vector<bool> lit = LitPixels(active);
        EXPECT_GE(nCount(lit), 6) << "no symbol";
        for (size_t other = 0; other < symbols.size(); ++other) {
            EXPECT_NE(lit, symbols[other]) << "the same symbol as kind " << other;
        }
        symbols.push_back(lit);
    }
}

// The flash the city view lays over a technology marker that has just gone out of effect covers the
// marker's plate (opaque but at its rounded corners) and is pale, its rim white, so that the view's
// falling grey dims it as a whole.
TEST(PlayerViewMarks, TheTechnologyHighlightIsAPalePlateOverTheMarker)
{
    EXPECT_FALSE(cb::bIsPlainPlayerPart(cb::kTechHighlight));
    const SPicture flash = Paint(cb::kTechHighlight);
    ASSERT_EQ(flash.size.uiWidth, 84);
    ASSERT_EQ(flash.size.uiHeight, 28);
    EXPECT_EQ(flash.at(0, 0).a, 0);
    EXPECT_EQ(flash.at(83, 27).a, 0);
    for (int32_t y = 1; y < 27; ++y) {
        for (int32_t x = 8; x < 76; ++x) {
            const cb::SPartColour& c = flash.at(x, y);
            ASSERT_EQ(c.a, 255) << "at " << x << ", " << y;
            ASSERT_GT(c.r + c.g + c.b, 3 * 190) << "at " << x << ", " << y;
        }
    }
    const cb::SPartColour& rim = flash.at(42, 0);
    EXPECT_EQ(rim.r + rim.g + rim.b, 3 * 255);
}

// A skill mark held is lit (the skill's name in pale letters on a coloured plate in a gold rim), one
// lacking is a grey plate, darker, its letters grey; the special skill's held mark is lit in a colour
// of its own; each skill's mark is lettered apart from every other's, held or lacking.
TEST(PlayerViewMarks, ASkillHeldIsLitAndOneLackingGrey)
{
    for (int32_t skill = 0; skill < cb::kSkillNum; ++skill) {
        EXPECT_FALSE(cb::bIsPlainPlayerPart(cb::kSkillMarkHeldFirst + skill)) << "skill " << skill;
        EXPECT_FALSE(cb::bIsPlainPlayerPart(cb::kSkillMarkLackingFirst + skill)) << "skill " << skill;
    }
    EXPECT_FALSE(cb::bIsPlainPlayerPart(cb::kSpecialSkillMark));
    const auto goldPixels = [](const SPicture& p) {
        int32_t n = 0;
        for (const cb::SPartColour& c : p.pixels) {
            n += c.a == 255 && c.r > 200 && c.g > 150 && c.b < 170 ? 1 : 0;
        }
        return n;
    };
    const auto brightness = [](const SPicture& p) {
        int64_t sum = 0;
        for (const cb::SPartColour& c : p.pixels) {
            sum += c.r + c.g + c.b;
        }
        return sum;
    };
    const SPicture held = Paint(cb::kSkillMarkHeldFirst);
    const SPicture lacking = Paint(cb::kSkillMarkLackingFirst);
    const SPicture special = Paint(cb::kSpecialSkillMark);
    EXPECT_GE(goldPixels(held), 6) << "no gold star or rim on the held mark";
    EXPECT_EQ(goldPixels(lacking), 0) << "the lacking mark looks held";
    EXPECT_GT(brightness(held), brightness(lacking));
    EXPECT_GE(goldPixels(special), 6);
    EXPECT_NE(held.pixels[static_cast<size_t>(held.size.uiWidth) * 4 + 2].r,
              special.pixels[static_cast<size_t>(special.size.uiWidth) * 4 + 2].r)
        << "the special skill's plate is the other skills'";
    // The pale letters stand out of the held plate: more than a few of its pixels are near white.
    int32_t pale = 0;
    for (const cb::SPartColour& c : held.pixels) {
        pale += c.a == 255 && c.r > 220 && c.g > 210 && c.b > 160 ? 1 : 0;
    }
    EXPECT_GE(pale, 20) << "the held mark is not lettered";
    for (const int32_t first : {cb::kSkillMarkHeldFirst, cb::kSkillMarkLackingFirst}) {
        std::set<std::vector<uint8_t>> looks;
        for (int32_t skill = 0; skill < cb::kSkillNum; ++skill) {
            const SPicture mark = Paint(first + skill);
            std::vector<uint8_t> bytes;
            for (const cb::SPartColour& c : mark.pixels) {
                bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
            }
            looks.insert(bytes);
        }
        EXPECT_EQ(looks.size(), static_cast<size_t>(cb::kSkillNum)) << "two skills' marks look alike, from " << first;
    }
}

// The face mask: the screens copy it into the face's image and add the face over it weighted by the
// image's alpha, so it is black and opaque through its middle (the face shows in its own colours, no
// panel's fill washed into it) and see-through at its corners (they do not show square).
TEST(PlayerViewMarks, TheFaceMaskLetsTheFaceShowInItsOwnColours)
{
    EXPECT_FALSE(cb::bIsPlainPlayerPart(cb::kFaceMaskPart));
    const SPicture mask = Paint(cb::kFaceMaskPart);
    ASSERT_EQ(mask.size.uiWidth, 32);
    ASSERT_EQ(mask.size.uiHeight, 32);
    for (int32_t y = 2; y < 30; ++y) {
        for (int32_t x = 8; x < 24; ++x) {
            const cb::SPartColour& c = mask.at(x, y);
            ASSERT_TRUE(c.r == 0 && c.g == 0 && c.b == 0 && c.a == 255) << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(mask.at(0, 0).a, 0);
    EXPECT_EQ(mask.at(31, 31).a, 0);
}

}  // namespace player_view_marks_test
