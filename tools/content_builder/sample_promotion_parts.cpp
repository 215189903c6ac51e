// The promotion screens' UI-part groups in the sample content (see sample_promotion_parts.h), drawn by
// rule: gold-rimmed frames and plates, the five houses (under their kinds' colours in the id-coded set,
// each kind's building under its name in the player's), the radar's ground and grid, glowing bars and
// the troop arms' coloured badges.
#include "content_builder/sample_promotion_parts.h"

#include <algorithm>
#include <cstdlib>

#include "content_builder/archive_writer.h"
#include "content_builder/city_view_pictures.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_campaign_map_pictures.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

namespace {

constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kRuleGold{226, 188, 92, 255};

// The nine-part frames: their groups, tile sides and fields.
struct SPromotionFrame {
    int32_t nGroup;
    uint16_t uiTile;
    SPartColour field;
};
constexpr SPromotionFrame kFrames[] = {
    {52, 8, {34, 26, 20, 225}},      // the name plate (the council's cards, the lists' and the candidate
                                     // cards' plates), under light words
    {65, 16, {28, 20, 14, 255}},     // the panels and the selection dialogs' frame, an opaque body
    {245, 8, {238, 230, 208, 255}},  // the training card, under dark words
    {248, 8, {112, 32, 26, 255}},    // the training card's title bar, under light words
};

// The house pictures' sides and the colour of each offered kind (2, 7, 4, 0, 5 in button order).
constexpr int32_t kHouseWidth = 148;
constexpr int32_t kHouseHeight = 160;
constexpr SPartColour kHouseColours[5] = {
    {176, 52, 40, 255}, {196, 120, 36, 255}, {48, 92, 168, 255}, {52, 128, 80, 255}, {120, 64, 150, 255}};
// The player's set draws each button's kind (the recruiting office, the patrol station, the plot
// office, the market, the academy) as the construction window draws it, under the same name, so that
// one building reads one name wherever it is offered.
constexpr int32_t kOfferedHouseKinds[5] = {2, 7, 4, 0, 5};

// The radar's geometry: the ground's centre and the axis length of the value 100; the overlay lies
// at (40, 20) over the ground.
constexpr int32_t kRadarCentreX = 120;
constexpr int32_t kRadarCentreY = 99;
constexpr int32_t kRadarAxis = 78;
constexpr int32_t kOverlayX = 40;
constexpr int32_t kOverlayY = 20;

// The troop arms' badges: eighteen 20 x 20 icons side by side.
constexpr int32_t kIconSide = 20;
constexpr int32_t kIconCount = 18;

uint8_t Channel(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

SPartColour Shade(const SPartColour& c, int32_t percent)
{
    return SPartColour{Channel(c.r * percent / 100), Channel(c.g * percent / 100), Channel(c.b * percent / 100), c.a};
}

// A house of kind colour k: a pale sky, the ground, white walls under a roof of the kind's colour, a
// dark door, and a rim of the kind's colour around the picture.
SPartColour HousePixel(size_t k, int32_t x, int32_t y)
{
    const SPartColour kind = kHouseColours[k % 5];
    if (x < 3 || y < 3 || x >= kHouseWidth - 3 || y >= kHouseHeight - 3) {
        return Shade(kind, 70);
    }
    constexpr int32_t kMiddle = kHouseWidth / 2;
    constexpr int32_t kRoofTop = 40;
    constexpr int32_t kEaves = 78;
    constexpr int32_t kGround = 128;
    const int32_t half = (y - kRoofTop) * 58 / (kEaves - kRoofTop);
    if (y >= kRoofTop && y < kEaves && std::abs(x - kMiddle) <= half) {
        return std::abs(x - kMiddle) >= half - 2 ? Shade(kind, 60) : kind;
    }
    if (y >= kEaves && y < kGround && x >= kMiddle - 44 && x <= kMiddle + 44) {
        if (x >= kMiddle - 8 && x <= kMiddle + 8 && y >= kGround - 30) {
            return SPartColour{72, 44, 28, 255};
        }
        const bool window = y >= kEaves + 12 && y < kEaves + 26 &&
                            ((x >= kMiddle - 34 && x < kMiddle - 18) || (x > kMiddle + 18 && x <= kMiddle + 34));
        return window ? SPartColour{96, 74, 52, 255} : SPartColour{236, 228, 210, 255};
    }
    if (y >= kGround) {
        return SPartColour{Channel(150 - (y - kGround)), Channel(120 - (y - kGround)), 76, 255};
    }
    return SPartColour{Channel(196 + y / 4), Channel(214 + y / 8), 236, 255};
}

// Whether (x, y) lies on the diamond of the radar's value percent, a pixel wide.
bool isOnDiamond(int32_t x, int32_t y, int32_t percent)
{
    return std::abs(x - kRadarCentreX) + std::abs(y - kRadarCentreY) == kRadarAxis * percent / 100;
}

// The radar's ground: a dark field with a faint rim, the full diamond a little lighter inside.
SPartColour RadarGround(int32_t x, int32_t y)
{
    if (x == 0 || y == 0 || x == 239 || y == 199) {
        return SPartColour{120, 100, 64, 255};
    }
    const bool inside = std::abs(x - kRadarCentreX) + std::abs(y - kRadarCentreY) <= kRadarAxis;
    return inside ? SPartColour{44, 52, 74, 240} : SPartColour{24, 28, 44, 230};
}

// The radar's overlay over the polygons: the axes and the diamonds of 50 and 100, light lines over
// transparency.
SPartColour RadarOverlay(int32_t x, int32_t y)
{
    const int32_t gx = x + kOverlayX;
    const int32_t gy = y + kOverlayY;
    const bool diamond = isOnDiamond(gx, gy, 100) || isOnDiamond(gx, gy, 50);
    const bool axis = (gx == kRadarCentreX || gy == kRadarCentreY) &&
                      std::abs(gx - kRadarCentreX) + std::abs(gy - kRadarCentreY) <= kRadarAxis;
    if (diamond) {
        return SPartColour{236, 228, 200, 160};
    }
    return axis ? SPartColour{236, 228, 200, 96} : kClear;
}

// A glowing bar of colour c: brightest along its middle, fading to its ends and edges.
SPartColour BarPixel(const SPartColour& c, int32_t x, int32_t y, int32_t width, int32_t height)
{
    const int32_t across = std::abs(2 * x - (width - 1)) * 100 / width;
    const int32_t down = std::abs(2 * y - (height - 1)) * 100 / height;
    const int32_t alpha = 230 * (100 - across * across / 100) / 100 * (100 - down * down / 200) / 100;
    return SPartColour{c.r, c.g, c.b, Channel(alpha)};
}

SPartColour Group246Pixel(size_t index, int32_t x, int32_t y)
{
    switch (index) {
    case 0: return RadarGround(x, y);
    case 1: return RadarOverlay(x, y);
    case 2: return BarPixel(SPartColour{255, 232, 150, 255}, x, y, 228, 28);
    case 3: return BarPixel(SPartColour{206, 232, 255, 255}, x, y, 192, 28);
    case 4:
        // The success frame: a gold rim two pixels wide.
        return x < 2 || y < 2 || x >= 42 || y >= 22 ? kRuleGold : kClear;
    default:
        // The rule: two gold rows in the middle, fading at both ends.
        if (y < 3 || y > 4) {
            return kClear;
        }
        return SPartColour{kRuleGold.r, kRuleGold.g, kRuleGold.b, Channel(std::min(x, 223 - x) * 16)};
    }
}

// The troop arm badge of icon x / 20: a disc of its own hue with a light rim.
SPartColour IconPixel(int32_t x, int32_t y)
{
    const int32_t icon = x / kIconSide;
    const int32_t dx = x % kIconSide * 2 - (kIconSide - 1);
    const int32_t dy = y * 2 - (kIconSide - 1);
    const int32_t d = dx * dx + dy * dy;
    constexpr int32_t kRadius = kIconSide - 3;
    if (d > kRadius * kRadius) {
        return kClear;
    }
    if (d > (kRadius - 3) * (kRadius - 3)) {
        return SPartColour{240, 232, 214, 255};
    }
    // Hues around the wheel, in six steps of three shades.
    constexpr SPartColour kHues[6] = {{200, 60, 48, 255},  {212, 150, 40, 255}, {88, 160, 64, 255},
                                      {48, 140, 168, 255}, {64, 84, 180, 255},  {150, 72, 168, 255}};
    return Shade(kHues[icon % 6], 100 - 20 * (icon / 6));
}

std::vector<SIdCodedPartSize> PartSizes(const SG1TKnownRow& row, SIdCodedPartSize size)
{
    return std::vector<SIdCodedPartSize>(row.uiLastPart - row.uiFirstPart + 1, size);
}

}  // namespace

const char* pcOfferedHouseName(int32_t button)
{
    return button >= 0 && button < 5 ? pcFacilityKindName(kOfferedHouseKinds[button]) : nullptr;
}

SPartColour OfferedHousePixel(int32_t button, EPartLook look, int32_t x, int32_t y)
{
    const auto k = static_cast<size_t>(std::clamp(button, 0, 4));
    if (look == EPartLook::PLAYER) {
        return FacilityCardPixel(kOfferedHouseKinds[k], pcFacilityKindName(kOfferedHouseKinds[k]),
                                 {kHouseWidth, kHouseHeight}, x, y);
    }
    return HousePixel(k, x, y);
}

Bytes BuildPromotionPartArchive(int32_t group, EPartLook look)
{
    const SG1TKnownRow* row = pcNamedRow(group);
    if (row == nullptr) {
        return {};
    }
    for (const SPromotionFrame& frame : kFrames) {
        if (frame.nGroup == group) {
            return BuildPaintedPartArchive(PartSizes(*row, {frame.uiTile, frame.uiTile}), EIdCodedLayout::ROWS,
                                           [&frame](size_t index, int32_t x, int32_t y) {
                                               return FrameTile(index, x, y, frame.uiTile, frame.field);
                                           });
        }
    }
    switch (group) {
    case 246:
        return BuildPaintedPartArchive({{240, 200}, {160, 160}, {228, 28}, {192, 28}, {44, 24}, {224, 8}},
                                       EIdCodedLayout::SHELVES, &Group246Pixel);
    case 247:
        return BuildPaintedPartArchive(PartSizes(*row, {kHouseWidth, kHouseHeight}), EIdCodedLayout::ROWS,
                                       [look](size_t k, int32_t x, int32_t y) {
                                           return OfferedHousePixel(static_cast<int32_t>(k % 5), look, x, y);
                                       });
    case 335:
        return BuildPaintedPartArchive({{kIconSide * kIconCount, kIconSide}}, EIdCodedLayout::ROWS,
                                       [](size_t, int32_t x, int32_t y) { return IconPixel(x, y); });
    default:
        return {};
    }
}

const std::vector<SContentResource>& SamplePromotionPartResources(EPartLook look)
{
    const auto build = [](EPartLook l) {
        std::vector<SContentResource> out;
        for (const int32_t group : kPromotionPartGroups) {
            if (const SG1TKnownRow* row = pcNamedRow(group)) {
                out.push_back({row->uiArchiveId, BuildLzpArchive(BuildPromotionPartArchive(group, l))});
            }
        }
        return out;
    };
    if (look == EPartLook::PLAYER) {
        static const std::vector<SContentResource> player = build(EPartLook::PLAYER);
        return player;
    }
    static const std::vector<SContentResource> idCoded = build(EPartLook::ID_CODED);
    return idCoded;
}

}  // namespace content_builder
