// The battle's UI-part sizes and the cut-ins' stills in the sample content.
#include "content_builder/sample_battle_parts.h"

#include <algorithm>

#include "content_builder/archive_writer.h"
#include "content_builder/duel_page_picture.h"
#include "content_builder/event_still_painter.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/sample_banner_parts.h"
#include "content_builder/sample_focus_window_parts.h"
#include "content_builder/sample_unit_icon_parts.h"

namespace content_builder {

namespace {

struct SPartSize {
    int32_t nFirst;
    int32_t nLast;
    SIdCodedPartSize size;
};

// The parts in the sizes the battle lays them out: the bars' backgrounds (player's 456 x 128, other
// 440 x 100; the player's bar shows its 19 rows down from its place at 523, so that it ends at 670,
// where the narration bar across the foot of the screen begins), the plan frames and label, the other bar's plan-name sheet (forty rows of the 44 x 22
// its name shows), the group badge's seven frames, the face buttons'
// cursor frames, plates, arms frame, signs, tactic plate, key-guide sign and status icons, the field's
// gauges, the Resumption picture, the end reasons, the tactic-name sheet (four columns of 32 cells of 40 x 32),
// the cut-ins' captions, the win's 24 strokes, the death's spear, smoke and frame, the retreat's
// caption halves and frame, the name plates (the whole plate, the army's name over the officer's);
// then the frames, the map war's, the secret plan's, the town's, the title's and the duel screen's
// pictures.
constexpr SPartSize kSizes[] = {
    {0x907, 0x907, {112, 16}},  {0x932, 0x932, {456, 128}}, {0x933, 0x933, {440, 100}},
    {0x934, 0x934, {456, 128}}, {0x935, 0x935, {440, 100}}, {0x948, 0x948, {80, 80}},
    {0x949, 0x949, {72, 72}},   {0x94D, 0x94D, {64, 16}},   {2319, 2319, {62, 116}},
    {2320, 2320, {64, 88}},     {2324, 2324, {36, 16}},     {2327, 2327, {20, 12}},
    {2360, 2360, {62, 116}},    {2361, 2361, {60, 88}},     {2362, 2362, {24, 24}},
    {2413, 2413, {320, 64}},    {2456, 2456, {54, 34}},     {2464, 2470, {480, 96}},
    {2481, 2481, {16, 16}},     {2536, 2552, {20, 20}},     {5057, 5057, {44, 880}},
    {5058, 5058, {160, 1024}},  {5108, 5108, {36, 16}},
    // The field's gauges: the bar pictures of the player's side and the other (96 long at full, drawn
    // 8 and 5 pixels into the gauge) and the two base plates, which fill the whole 112 x 20 gauge from
    // their corner.
    {2396, 2397, {96, 10}},     {2398, 2399, {112, 20}},
    // The command-point gauge's base plate under its twelve pips, as wide as they reach (its number
    // stands right of it).
    {2312, 2312, {300, 12}},
    // A unit's destination flag and way-point sign, standing on their point 27 pixels from their left
    // and 74 from their top.
    {2458, 2459, {54, 80}},
    // Cut-ins.
    {2271, 2271, {560, 280}},   {2272, 2272, {48, 144}},    {2273, 2273, {72, 248}},
    {2274, 2274, {32, 40}},     {2275, 2275, {76, 84}},     {2276, 2276, {40, 32}},
    {2277, 2277, {116, 72}},    {2278, 2278, {92, 76}},     {2279, 2279, {156, 72}},
    {2280, 2280, {108, 192}},   {2281, 2281, {108, 152}},   {2282, 2282, {108, 124}},
    {2283, 2283, {92, 124}},    {2284, 2284, {124, 140}},   {2285, 2285, {116, 96}},
    {2286, 2286, {40, 216}},    {2287, 2287, {84, 104}},    {2288, 2288, {112, 112}},
    {2289, 2289, {36, 104}},    {2290, 2290, {92, 252}},    {2291, 2291, {32, 36}},
    {2292, 2292, {46, 30}},     {2293, 2293, {42, 246}},    {2294, 2294, {88, 143}},
    {2295, 2295, {46, 252}},    {2296, 2296, {480, 160}},   {2301, 2301, {360, 100}},
    {2302, 2302, {60, 300}},    {2303, 2303, {128, 64}},    {2304, 2304, {640, 450}},
    {2305, 2306, {360, 100}},   {2307, 2308, {180, 90}},    {2309, 2309, {600, 448}},
    {2655, 2655, {480, 160}},   {2656, 2657, {380, 74}},
    // Nine-part frames: the plates (68), panels (69), group 78's frame, the map war's band (80), the
    // duel's centre panel (81) and the secret-plan panel (323).
    {667, 684, {8, 8}},         {715, 723, {8, 8}},         {799, 816, {8, 8}},
    {5793, 5801, {8, 8}},
    // The nine pieces of the banners' plate (317), the messengers', combos' and duels' lines.
    {5602, 5610, {8, 8}},
    // The map war: the name plate, the "VS" emblem and the battle-name plate.
    {2651, 2651, {364, 60}},    {2652, 2652, {131, 127}},   {2654, 2654, {304, 76}},
    // The secret-plan animation's pictures, stretched into their places, and its banner sheet of two
    // rows of 624 x 120.
    {5768, 5791, {32, 32}},     {5792, 5792, {624, 240}},
    // The town's cloud and its shadow; the title's bottom line at the 740 x 40 the title lays it at, so that
    // its small letters are drawn at the size they are read.
    {2998, 2999, {384, 192}},     {5187, 5187, {740, 40}},
    // The duel screen: minor, quarter and centre ticks, the opening picture, the panel, the covers of
    // the special slots, the value and full bars and the indicator.
    {5525, 5525, {4, 12}},      {5526, 5526, {8, 20}},      {5537, 5537, {640, 200}},
    {5538, 5538, {960, 420}},  {5556, 5556, {40, 40}},     {5558, 5559, {700, 16}},
    {5584, 5584, {40, 40}},     {5592, 5592, {96, 96}},     {5598, 5598, {12, 16}},
    // The duel screen's parts it shows at their own size: the top bar, the kind lamps and their glows
    // (plain, glow, complete, a kind each), the band (its two 36-row edges around the 4-row strip that
    // is stretched over the band's middle, as wide as the screen), the hands' panels (the other side's,
    // the player's and the player's online), the outcome signs (as wide as a card and the 4 pixels
    // either side they stand out by), the round's caption and its numbers 1 to 5, and the choice
    // timer's bar at its gauge's length.
    {5527, 5527, {692, 92}},    {5528, 5536, {24, 24}},     {5561, 5561, {1280, 76}},
    {5562, 5562, {468, 88}},    {5564, 5565, {476, 92}},    {5587, 5590, {68, 24}},
    {5591, 5591, {52, 24}},     {5593, 5597, {28, 24}},     {5560, 5560, {358, 4}},
    // The deployment scene: legend icons, place cursor, the gauge's fill pieces, frame and digit strip,
    // the place pictures (32 x 32) and the drawn places and cursor pictures (72 x 64), the seen-through
    // label, the panels' frames and the rows' plate strips.
    {4584, 4585, {32, 32}},     {4591, 4591, {72, 64}},     {5951, 5952, {8, 10}},      {5955, 5955, {60, 20}},
    {5956, 5956, {80, 14}},     {5957, 5975, {32, 32}},     {5976, 6004, {72, 64}},
    {6005, 6005, {160, 32}},    {6006, 6023, {8, 8}},       {6024, 6029, {12, 36}},
};

// The stills: archive, size, and the colour of the field.
struct SStill {
    uint32_t uiArchive;
    uint32_t uiWidth;
    uint32_t uiHeight;
    uint8_t aRgb[3];
};
constexpr SStill kStills[] = {
    {415, 1280, 448, {0x70, 0x40, 0x90}},  // arrest: violet
    {416, 1280, 900, {0x90, 0x20, 0x20}},  // death: dark red
    {417, 1280, 448, {0x20, 0x30, 0x80}},  // lose: deep blue
    {418, 1280, 448, {0x70, 0x70, 0x70}},  // draw: grey
    {419, 1280, 448, {0xD0, 0xA0, 0x20}},  // win: gold
    {420, 1500, 448, {0x80, 0x60, 0x30}},  // retreat: brown
    {kOpeningStill, 1280, 448, {0x30, 0x80, 0x40}},  // opening: green
    {751, 780, 572, {0x20, 0x70, 0x70}},   // the duel's tutorial page: teal
};

// A still's texture: the picture's rows (R, G, B, A bytes, width x height) at the top left of a BC1
// texture of the next powers of two, clear beyond.
Bytes BuildStillTexture(uint32_t width, uint32_t height, const Bytes& rgba)
{
    SG1TTexture t;
    t.uiFormat = kG1TFormatBC1;
    t.uiLog2Width = uiLog2Ceil(width);
    t.uiLog2Height = uiLog2Ceil(height);
    const uint32_t side = 1u << t.uiLog2Width;
    Bytes pixels(static_cast<size_t>(side) << t.uiLog2Height << 2, 0);
    for (uint32_t y = 0; y < height; ++y) {
        std::copy_n(&rgba[static_cast<size_t>(y) * width * 4], static_cast<size_t>(width) * 4,
                    &pixels[static_cast<size_t>(y) * side * 4]);
    }
    t.levels.push_back(std::move(pixels));
    Bytes file;
    bBuildG1T({t}, &file);
    return file;
}

// A still: a field of its colour with a rim four pixels wide, and a lighter band across its middle
// third whose brightness rises from left to right, so that a slide or a scaled copy shows plainly.
Bytes BuildStill(const SStill& s)
{
    Bytes rgba(static_cast<size_t>(s.uiWidth) * s.uiHeight * 4, 0);
    for (uint32_t y = 0; y < s.uiHeight; ++y) {
        for (uint32_t x = 0; x < s.uiWidth; ++x) {
            const bool rim = x < 4 || y < 4 || x + 4 >= s.uiWidth || y + 4 >= s.uiHeight;
            const bool band = y >= s.uiHeight / 3 && y < s.uiHeight * 2 / 3;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * s.uiWidth + x) * 4];
            for (int32_t c = 0; c < 3; ++c) {
                const uint32_t base = s.aRgb[c];
                const uint32_t lit = base + (255 - base) * x / s.uiWidth;
                p[c] = static_cast<uint8_t>(rim ? 0xF0 : (band ? lit : base));
            }
            p[3] = 0xFF;
        }
    }
    return BuildStillTexture(s.uiWidth, s.uiHeight, rgba);
}

// The opening cut-in's still as a player sees it: the army drawn up under its banners on the field of
// battle, behind the commander's face and name.
Bytes BuildOpeningStill(const SStill& s)
{
    return BuildStillTexture(s.uiWidth, s.uiHeight, EventScenePixels(EEventScene::BANNERS, s.uiArchive, s.uiWidth, s.uiHeight));
}

}  // namespace

SIdCodedPartSize BattlePartSize(int32_t part)
{
    if (const SIdCodedPartSize banner = BannerPartSize(part); banner.uiWidth != 0) {
        return banner;
    }
    if (const SIdCodedPartSize focus = FocusWindowPartSize(part); focus.uiWidth != 0) {
        return focus;
    }
    if (const SIdCodedPartSize icon = UnitIconPartSize(part); icon.uiWidth != 0) {
        return icon;
    }
    for (const SPartSize& s : kSizes) {
        if (part >= s.nFirst && part <= s.nLast) {
            return s.size;
        }
    }
    return {0, 0};
}

std::vector<SContentResource> SampleBattleStillResources(EPartLook look)
{
    std::vector<SContentResource> resources;
    for (const SStill& s : kStills) {
        // The tutorial duel's page a player reads in words (the id-coded set keeps its plain field).
        if (look == EPartLook::PLAYER && s.uiArchive == kDuelPagePicture) {
            resources.push_back(DuelPageResource());
        } else if (look == EPartLook::PLAYER && s.uiArchive == kOpeningStill) {
            resources.push_back(SContentResource{s.uiArchive, BuildLzpArchive(BuildOpeningStill(s))});
        } else {
            resources.push_back(SContentResource{s.uiArchive, BuildLzpArchive(BuildStill(s))});
        }
    }
    return resources;
}

SContentResource SampleStillResource(uint32_t archive, uint32_t width, uint32_t height, const uint8_t (&rgb)[3])
{
    return SContentResource{archive, BuildLzpArchive(BuildStill(SStill{archive, width, height, {rgb[0], rgb[1], rgb[2]}}))};
}

}  // namespace content_builder
