// The deployment scene's parts in the player's set: every part the scene shows drawn as what it is
// (no plain panel), the signs in their sides' colours and told apart, the places' grounds opaque with
// the map showing round them, the place cursors glowing round a place without covering it, the rows'
// plates and the panels told apart with the officers' light names readable on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/battle_deployment_pictures.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_battle_parts.h"
#include "ui/framework/font_color.h"

namespace player_deployment_parts_test {

namespace cb = content_builder;

// A part of the player's set as the builder paints it, at the size the sample gives it.
struct SPicture {
    int32_t nPart;
    cb::SIdCodedPartSize size;
    std::vector<cb::SPartColour> pixels;
    const cb::SPartColour& at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * size.uiWidth + x]; }
};

SPicture Paint(int32_t part)
{
    SPicture picture{part, cb::BattlePartSize(part), {}};
    if (picture.size.uiWidth == 0) {
        picture.size = cb::IdCodedPartSize(part);
    }
    for (int32_t y = 0; y < picture.size.uiHeight; ++y) {
        for (int32_t x = 0; x < picture.size.uiWidth; ++x) {
            picture.pixels.push_back(cb::PlayerPartPixel(0, part, picture.size, x, y, false));
        }
    }
    return picture;
}

double fLuminance(int32_t r, int32_t g, int32_t b)
{
    const auto linear = [](int32_t c) {
        const double v = static_cast<double>(c) / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The contrast of the light names (font colour 0) over a pixel.
double fNameContrast(const cb::SPartColour& c)
{
    const SFontColorEntry* entry = pGetFontColorEntry(static_cast<EFontColor>(0));
    EXPECT_NE(entry, nullptr);
    const uint32_t ink = entry != nullptr ? entry->dwText : 0xFFFFFFFFu;
    const double inkLight = fLuminance(ink >> 16 & 0xFF, ink >> 8 & 0xFF, ink & 0xFF);
    const double light = fLuminance(c.r, c.g, c.b);
    return (std::max(light, inkLight) + 0.05) / (std::min(light, inkLight) + 0.05);
}

// The same, a failure unless the part has the size the scene lays it out at.
SPicture PaintOfSize(int32_t part, int32_t width, int32_t height)
{
    SPicture picture = Paint(part);
    EXPECT_EQ(picture.size.uiWidth, width) << "part " << part;
    EXPECT_EQ(picture.size.uiHeight, height) << "part " << part;
    return picture;
}

int32_t nSum(const cb::SPartColour& c) { return c.r + c.g + c.b; }

// Every part the scene shows, by what shows it: the legend's and the places' signs, the place
// cursor, the places' grounds and cursors, the seen-through label, the place panels (normal and
// focused), the officer rows' plates and the mask their faces are laid through, the background, and
// the key guide's plate of its pages.
TEST(DeploymentParts, EveryPartTheSceneShowsIsDrawnAsWhatItIs)
{
    std::vector<int32_t> parts = {4584, 4585, 4591, 6005, cb::kDeploymentBackdrop, 2386};
    const auto range = [&parts](int32_t first, int32_t last) {
        for (int32_t part = first; part <= last; ++part) {
            parts.push_back(part);
        }
    };
    range(5957, 5970);
    range(5973, 5983);
    range(5986, 6029);
    range(5252, 5260);
    for (const int32_t part : parts) {
        EXPECT_FALSE(cb::bIsPlainPlayerPart(part)) << "part " << part << " is a plain panel";
    }
}

// A sign stands in its side's colour (blue the player's, red the other's, grey a fort of neither) on
// a see-through field; the two looks of a pair, and the three camps' signs, differ.
TEST(DeploymentParts, TheSignsStandInTheirSidesColoursAndAreToldApart)
{
    enum class ESide { BLUE, RED, GREY };
    struct SCase {
        int32_t nPart;
        ESide eSide;
    };
    const SCase cases[] = {
        {4584, ESide::BLUE}, {4585, ESide::RED}, {5957, ESide::BLUE}, {5958, ESide::RED}, {5959, ESide::BLUE},
        {5960, ESide::RED},  {5961, ESide::BLUE}, {5962, ESide::RED}, {5963, ESide::BLUE}, {5964, ESide::RED},
        {5965, ESide::BLUE}, {5966, ESide::RED}, {5967, ESide::BLUE}, {5968, ESide::RED}, {5969, ESide::BLUE},
        {5970, ESide::RED},  {5973, ESide::BLUE}, {5974, ESide::RED}, {5975, ESide::GREY},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        const SPicture sign = PaintOfSize(c.nPart, 32, 32);
        if (sign.pixels.empty()) {
            continue;
        }
        EXPECT_EQ(sign.at(0, 0).a, 0) << "the field round the sign is covered";
        int32_t blue = 0;
        int32_t red = 0;
        int32_t opaque = 0;
        for (const cb::SPartColour& p : sign.pixels) {
            opaque += p.a == 255 ? 1 : 0;
            blue += p.a == 255 && p.b > p.r + 60 ? 1 : 0;
            red += p.a == 255 && p.r > p.b + 60 ? 1 : 0;
        }
        EXPECT_GT(opaque, 150) << "no sign";
        switch (c.eSide) {
        case ESide::BLUE:
            EXPECT_GT(blue, 3 * red + 40);
            break;
        case ESide::RED:
            EXPECT_GT(red, 3 * blue + 40);
            break;
        case ESide::GREY:
            EXPECT_LT(blue + red, 20);
            break;
        }
    }
    const auto differ = [](int32_t a, int32_t b) {
        const SPicture pa = Paint(a);
        const SPicture pb = Paint(b);
        int32_t n = 0;
        for (size_t i = 0; i < pa.pixels.size() && i < pb.pixels.size(); ++i) {
            n += std::abs(nSum(pa.pixels[i]) - nSum(pb.pixels[i])) > 60 || pa.pixels[i].a != pb.pixels[i].a ? 1 : 0;
        }
        return n;
    };
    for (const auto& [a, b] : {std::pair{5957, 5961}, {5957, 5965}, {5961, 5965}, {4584, 5957}, {5973, 5975}}) {
        EXPECT_GT(differ(a, b), 20) << "parts " << a << " and " << b << " look alike";
    }
}

// A place's ground is opaque in its middle with the map showing at its corners; its cursor glows round
// it in gold (in grey over a place that cannot take the army) and covers no pixel of the ground; a
// headquarters' two ways run their roads along the two diagonals.
TEST(DeploymentParts, ThePlacesCursorsGlowRoundThemWithoutCoveringThem)
{
    struct SCase {
        int32_t nGround;
        int32_t nCursor;   // -1: the ground is its own cursor
        int32_t nRefused;  // the cursor over it when it cannot take the army; -1 for none
    };
    const SCase cases[] = {
        {5977, 5976, 5978}, {5981, 5980, 5982}, {5994, 5993, 5995}, {5998, 5997, 5999}, {6002, 6001, 6003},
        {5979, -1, -1},     {5983, -1, -1},     {5996, -1, -1},     {6000, -1, -1},     {6004, -1, -1},
        {5986, -1, -1},     {5987, -1, -1},     {5988, -1, -1},     {5989, -1, -1},     {5990, -1, -1},
        {5991, -1, -1},     {5992, -1, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE("ground " + std::to_string(c.nGround));
        const SPicture ground = PaintOfSize(c.nGround, 72, 64);
        if (ground.pixels.size() != 72u * 64u) {
            continue;
        }
        EXPECT_EQ(ground.at(36, 32).a, 255) << "the ground is open in its middle";
        EXPECT_EQ(ground.at(1, 1).a, 0) << "the ground covers the map at its corner";
        for (const int32_t cursorPart : {c.nCursor, c.nRefused}) {
            if (cursorPart < 0) {
                continue;
            }
            SCOPED_TRACE("cursor " + std::to_string(cursorPart));
            const SPicture cursor = PaintOfSize(cursorPart, 72, 64);
            int32_t covered = 0;
            int32_t glow = 0;
            int32_t gold = 0;
            for (size_t i = 0; i < cursor.pixels.size() && i < ground.pixels.size(); ++i) {
                const cb::SPartColour& p = cursor.pixels[i];
                covered += p.a != 0 && ground.pixels[i].a == 255 ? 1 : 0;
                glow += p.a >= 128 ? 1 : 0;
                gold += p.a >= 128 && p.r > p.b + 60 ? 1 : 0;
            }
            EXPECT_EQ(covered, 0) << "the cursor hides the place";
            EXPECT_GT(glow, 150) << "no glow round the place";
            if (cursorPart == c.nRefused) {
                EXPECT_EQ(gold, 0) << "the refused cursor is gold";
            } else {
                EXPECT_GT(gold, glow / 2) << "the cursor is not gold";
            }
        }
    }
    // The road rises from the bottom left in 5977 (and the other side's 5979) and falls in 5981 (5983).
    for (const auto& [part, rising] : {std::pair{5977, true}, {5979, true}, {5981, false}, {5983, false}}) {
        const SPicture hq = Paint(part);
        const int32_t onRising = nSum(hq.at(36 + 16, 32 - 14));
        const int32_t onFalling = nSum(hq.at(36 + 16, 32 + 14));
        EXPECT_GT(rising ? onRising : onFalling, (rising ? onFalling : onRising) + 60) << "part " << part << "'s road";
    }
}

// The rows of a place's own army and of a further army are told apart, and the names read on both;
// the focused place's panel is lighter than the others'; the key guide's plate keeps its light words
// readable; the scene's background is not the standard dialogs' grey.
TEST(DeploymentParts, TheRowsPanelsAndGroundsAreToldApartAndKeepTheNamesReadable)
{
    const SPicture own = Paint(6025);
    const SPicture further = Paint(6028);
    ASSERT_EQ(own.size.uiHeight, 36);
    for (const SPicture* row : {&own, &further}) {
        for (int32_t y = 8; y < 28; ++y) {
            EXPECT_GE(fNameContrast(row->at(row->size.uiWidth / 2, y)), 4.5) << "part " << row->nPart << " row " << y;
        }
    }
    const cb::SPartColour a = own.at(6, 18);
    const cb::SPartColour b = further.at(6, 18);
    EXPECT_GE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 60) << "the two armies' rows look alike";
    // The nine pieces' middles: the normal panel's, the focused one's.
    const cb::SPartColour normal = Paint(6010).at(4, 4);
    const cb::SPartColour focused = Paint(6019).at(4, 4);
    EXPECT_GT(nSum(focused), nSum(normal) + 36) << "the focused place's panel is not lit";
    EXPECT_GE(fNameContrast(Paint(5256).at(4, 4)), 4.5) << "the key guide's words do not read";
    const SPicture backdrop = Paint(cb::kDeploymentBackdrop);
    const SPicture standard = Paint(3044);
    const int32_t x = backdrop.size.uiWidth / 2 + 7;
    const int32_t y = backdrop.size.uiHeight / 2 + 7;
    EXPECT_GE(std::abs(nSum(backdrop.at(x, y)) - nSum(standard.at(x, y))) +
                  std::abs(backdrop.at(x, y).b - standard.at(x, y).b) * 2,
              36)
        << "the scene's background is the standard dialogs'";
}

}  // namespace player_deployment_parts_test
