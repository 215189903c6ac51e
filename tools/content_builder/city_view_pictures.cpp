// The city view's pin pieces and the construction window's design pictures, drawn pixel by pixel in
// the part's own size; the lettered sheets are lettered once a size and kept.
#include "content_builder/city_view_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "content_builder/city_house_pictures.h"
#include "content_builder/colour_mix.h"
#include "content_builder/player_parts.h"
#include "font_builder/text_lettering.h"

namespace content_builder {

// Named, not anonymous: the builder's sources are compiled in batches.
namespace city_view_pictures_cpp {

constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kInk{28, 20, 12, 255};
constexpr SPartColour kGold{214, 176, 92, 255};
constexpr SPartColour kGoldLight{248, 226, 150, 255};
constexpr SPartColour kLetter{250, 242, 220, 255};

// The windows' title pictures (the house selection's by its type, the construction window's, the
// assignment window's), at the title plate's picture place.
constexpr int32_t kTitleFirst = 1519;
constexpr int32_t kTitleLast = 1523;
// The windows' level pips and the panels behind their values (the assignment window's, the
// construction window's, the house selection's), at the places the windows draw them.
// The face's place of a house without a worker.
constexpr int32_t kNoWorkerPart = 1518;
constexpr int32_t kPipFirst = 4912;
constexpr int32_t kPipLast = 4918;
constexpr int32_t kPanelFirst = 4919;
constexpr int32_t kPanelLast = 4921;
constexpr SIdCodedPartSize kPanelSizes[3] = {{188, 396}, {188, 364}, {188, 460}};

SPartColour Lit(const SPartColour& c, int32_t delta)
{
    auto ch = [delta](uint8_t v) { return static_cast<uint8_t>(std::clamp<int32_t>(v + delta, 0, 255)); };
    return SPartColour{ch(c.r), ch(c.g), ch(c.b), c.a};
}

SPartColour FromArgb(uint32_t c)
{
    return SPartColour{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c),
                       static_cast<uint8_t>(c >> 24)};
}

// The coverage of label lettered centred in a box of this size, cells as high as the box allows (at
// most largest) and narrow enough for the label to fit.
std::vector<uint8_t> Lettered(const char* label, int32_t width, int32_t height, int32_t largest)
{
    std::vector<uint8_t> coverage(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
    font_builder::IGlyphPainter* painter = pcPlayerLetterPainter();
    const int32_t chars = label != nullptr ? static_cast<int32_t>(std::strlen(label)) : 0;
    if (painter == nullptr || chars == 0 || width < 4 || height < 4) {
        return coverage;
    }
    const int32_t cell = std::max(8, std::min({largest, height, (width - 2) * 2 / chars}));
    font_builder::LetterLine(*painter, label, cell, width, height, coverage.data());
    return coverage;
}

// Ink at (x, y) of coverage (width wide): the lettering light (or gold), a dark outline a pixel round
// it, nothing elsewhere (a = 0).
SPartColour Ink(const std::vector<uint8_t>& coverage, int32_t width, int32_t height, int32_t x, int32_t y,
                const SPartColour& ink)
{
    const auto at = [&](int32_t px, int32_t py) -> uint8_t {
        return px < 0 || py < 0 || px >= width || py >= height ? 0 : coverage[static_cast<size_t>(py) * width + px];
    };
    const uint8_t v = at(x, y);
    if (v >= 96) {
        return BlendColour(kInk, ink, v, 255);
    }
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            if (at(x + dx, y + dy) >= 96) {
                return kInk;
            }
        }
    }
    return kClear;
}

// A sheet of lettered rows (one a label, each rowHeight high), kept by part and size.
const std::vector<uint8_t>& SheetLettering(int32_t part, const SIdCodedPartSize& size, int32_t rowHeight,
                                           const char* (*label)(int32_t row))
{
    thread_local std::map<std::pair<int32_t, uint32_t>, std::vector<uint8_t>> s_Sheets;
    const auto key = std::make_pair(part, static_cast<uint32_t>(size.uiWidth) << 16 | size.uiHeight);
    auto found = s_Sheets.find(key);
    if (found != s_Sheets.end()) {
        return found->second;
    }
    std::vector<uint8_t> sheet(static_cast<size_t>(size.uiWidth) * size.uiHeight, 0);
    for (int32_t row = 0; row * rowHeight < size.uiHeight; ++row) {
        const int32_t height = std::min<int32_t>(rowHeight, size.uiHeight - row * rowHeight);
        // A pixel clear of the row's top and bottom for the outline.
        const std::vector<uint8_t> line = Lettered(label(row), size.uiWidth, height - 2, height - 2);
        for (int32_t y = 0; y < height - 2; ++y) {
            std::copy_n(line.begin() + static_cast<std::ptrdiff_t>(y) * size.uiWidth, size.uiWidth,
                        sheet.begin() + static_cast<std::ptrdiff_t>(row * rowHeight + y + 1) * size.uiWidth);
        }
    }
    return s_Sheets.emplace(key, std::move(sheet)).first->second;
}

// The design names' rows: the kinds at their rows (0, 18, 36, 54, 72, 108, 126, 162), none at the
// two rows no kind takes, the vacant plot's last.
const char* pcNameRow(int32_t row)
{
    constexpr int32_t kKindOfRow[kPinNameRows] = {0, 1, 2, 3, 4, -2, 5, 6, -2, 7, -1};
    if (row < 0 || row >= kPinNameRows || kKindOfRow[row] == -2) {
        return nullptr;
    }
    return pcFacilityKindName(kKindOfRow[row]);
}

const char* pcLevelRow(int32_t row)
{
    constexpr const char* kLevels[5] = {"Lv1", "Lv2", "Lv3", "Lv4", "Lv5"};
    return row >= 0 && row < 5 ? kLevels[row] : nullptr;
}

// A rounded plate over the whole part: a dark outline, a rim (gold, or two gold bands for a gilded
// look), a bevel and a fill shaded from top to bottom.
SPartColour PlatePixel(const SIdCodedPartSize& size, int32_t x, int32_t y, const SPartColour& top,
                       const SPartColour& bottom, bool gilded)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t dx = std::min(x, w - 1 - x);
    const int32_t dy = std::min(y, h - 1 - y);
    if (dx + dy < 2) {
        return kClear;
    }
    const int32_t edge = std::min(dx, dy);
    if (edge == 0 || dx + dy == 2) {
        return kInk;
    }
    if (edge == 1) {
        return gilded ? kGoldLight : kGold;
    }
    if (gilded && edge == 2) {
        return kGold;
    }
    if (gilded && edge == 3) {
        return kGoldLight;
    }
    const SPartColour fill = BlendColour(top, bottom, y, h - 1);
    return edge == (gilded ? 4 : 2) ? Lit(fill, y < h / 2 ? 40 : -30) : fill;
}

// The base plates: dark wood for the houses, slate blue for those whose worker produces or researches;
// the highest level's gilded.
SPartColour PinPlatePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const bool worker = part >= 163;
    const bool top = part == 162 || part == 164;
    const SPartColour high = worker ? SPartColour{66, 84, 118, 255} : SPartColour{104, 70, 40, 255};
    const SPartColour low = worker ? SPartColour{30, 40, 62, 255} : SPartColour{52, 32, 18, 255};
    return PlatePixel(size, x, y, high, low, top);
}

// The officer's medallion under his face: a dark disc in a gold ring, two rings when gilded.
SPartColour MedallionPixel(bool gilded, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const double cx = size.uiWidth / 2.0;
    const double cy = size.uiHeight / 2.0;
    const double r = std::min(cx, cy) - 0.5;
    const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
    if (d > r) {
        return kClear;
    }
    if (d > r - 1.2) {
        return kInk;
    }
    if (d > r - 3.2) {
        return gilded ? (d > r - 2.2 ? kGoldLight : kGold) : kGold;
    }
    if (gilded && d > r - 4.4) {
        return kGoldLight;
    }
    return BlendColour(SPartColour{70, 56, 44, 255}, SPartColour{34, 26, 20, 255}, y, size.uiHeight - 1);
}

// The face's mask: opaque black inside a disc as large as the part (the face's colour is kept there by
// the draw that lays it over the mask), see-through at the corners.
SPartColour FaceMaskPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const double cx = size.uiWidth / 2.0;
    const double cy = size.uiHeight / 2.0;
    const double r = std::min(cx, cy);
    return std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r ? SPartColour{0, 0, 0, 255} : kClear;
}

// A counter's icon: a dark capsule over the part, the symbol in its left square (an anvil under a
// hammer's head for weapon production, an open book for the other work, a mallet for construction),
// the digits' place to its right left plain.
SPartColour CounterIconPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    // The house selection's state icons are the same symbols on their own (square) capsules.
    part = part == kHouseIconWeapons ? kPinWeaponIcon : part == kHouseIconResearch ? kPinWorkIcon
           : part == kHouseIconUnderWay ? kPinBuildIcon : part;
    const int32_t h = size.uiHeight;
    const SPartColour capsule = PlatePixel(size, x, y, SPartColour{58, 50, 44, 255}, SPartColour{26, 22, 20, 255}, false);
    if (capsule.a == 0 || x >= h) {
        return capsule;
    }
    // The symbol's square: u, v from 0 to 1 across its inner 2..h-3.
    const double u = (x + 0.5 - 2.0) / std::max(h - 4, 1);
    const double v = (y + 0.5 - 2.0) / std::max(h - 4, 1);
    const SPartColour metal{210, 214, 222, 255};
    const SPartColour wood{196, 146, 84, 255};
    bool on = false;
    SPartColour c = metal;
    if (part == kPinWeaponIcon) {
        // The anvil's body and foot, a hammer's head above it.
        on = (v > 0.55 && v < 0.72 && u > 0.1 && u < 0.9) || (v >= 0.72 && v < 0.95 && u > 0.32 && u < 0.68) ||
             (v > 0.08 && v < 0.3 && u > 0.45 && u < 0.9);
        if (v > 0.08 && v < 0.45 && u > 0.6 && u < 0.72) {
            on = true;
            c = wood;
        }
    } else if (part == kPinWorkIcon) {
        // Two pages open from the spine, lines of writing on them.
        const double spine = std::abs(u - 0.5);
        on = v > 0.2 + spine * 0.2 && v < 0.85 + spine * 0.05 && u > 0.05 && u < 0.95;
        c = spine < 0.04 ? SPartColour{120, 90, 60, 255}
            : (static_cast<int32_t>(v * 10) % 2 == 0 && spine > 0.12 && spine < 0.4) ? SPartColour{90, 96, 110, 255}
                                                                                  : SPartColour{240, 234, 214, 255};
    } else {
        // A mallet: its head across the top, its handle slanting down.
        on = v > 0.1 && v < 0.42 && u > 0.12 && u < 0.88;
        c = wood;
        if (!on) {
            const double along = u + v;
            on = std::abs(u - v) < 0.14 && along > 0.6 && along < 1.85;
            c = SPartColour{150, 104, 60, 255};
        }
    }
    return on ? c : capsule;
}

// A building card: the city map's picture of a house (picture, a part of the city view's colour
// group), larger, between a sky and the ground, on a card with a rim; with a name, the name lettered
// across a band at its foot.
SPartColour BuildingCardPixel(int32_t part, uint32_t picture, const char* name, const SIdCodedPartSize& size,
                              int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
    if (edge == 0) {
        return kInk;
    }
    if (edge == 1) {
        return kGold;
    }
    // The name's band at the foot.
    const int32_t band = name != nullptr ? std::max(h / 5, 12) : 0;
    if (name != nullptr && y >= h - 2 - band) {
        struct SCache {
            int32_t nPart = -1;
            const char* pcName = nullptr;
            int32_t nWidth = 0;
            int32_t nHeight = 0;
            std::vector<uint8_t> coverage;
        };
        thread_local SCache s_Cache;
        if (s_Cache.nPart != part || s_Cache.pcName != name || s_Cache.nWidth != w - 4 || s_Cache.nHeight != band) {
            s_Cache = SCache{part, name, w - 4, band, Lettered(name, w - 4, band - 2, 18)};
            s_Cache.coverage.resize(static_cast<size_t>(w - 4) * band, 0);
        }
        const SPartColour ground = BlendColour(SPartColour{70, 48, 28, 255}, SPartColour{44, 28, 16, 255}, y - (h - 2 - band), band);
        const SPartColour ink = Ink(s_Cache.coverage, w - 4, band, x - 2, y - (h - 2 - band) - 1, kLetter);
        return ink.a != 0 ? ink : ground;
    }
    // A card without a name keeps a dark band across its top for the name, level and sign its button
    // writes there; one of a building a worker may hold, a light plate across its lower two fifths for
    // his face and his ability with its value, dark letters (the button's lines at 74 to 94 of its 118
    // rows): the building stands between them, as large as the room there allows.
    const int32_t head = name != nullptr ? 0 : h / 4;
    if (y < head) {
        return BlendColour(SPartColour{70, 48, 28, 255}, SPartColour{44, 28, 16, 255}, y, head);
    }
    // The vacant plot's picture (the one after the eight kinds') has no worker: its name stands lower, on
    // the picture, and it keeps the building's whole height.
    const bool plate = name == nullptr && part != kHousePictureFirst + 8;
    const int32_t foot = plate ? h * 3 / 5 : h * 4 / 5;
    if (plate && y >= foot) {
        return y == foot ? SPartColour{120, 92, 56, 255}
                         : BlendColour(SPartColour{236, 226, 196, 255}, SPartColour{214, 200, 162, 255}, y - foot,
                                       h - foot);
    }
    // The building, scaled to the card's width (or, without a name, to the room between the bands),
    // standing on the ground line.
    const int32_t picW = plate ? std::min(w - 8, (foot - head) * kCityHouseWidth / kCityHouseHeight) : w - 8;
    const int32_t picH = picW * kCityHouseHeight / kCityHouseWidth;
    const int32_t left = (w - picW) / 2;
    const int32_t ground = name != nullptr ? h - 2 - band - 6 : foot;
    const int32_t topY = plate ? ground - picH : ground - picH + 4;
    if (x >= left && x < left + picW && y >= topY && y < topY + picH) {
        thread_local uint32_t s_uiPicture = UINT32_MAX;
        thread_local std::vector<uint32_t> s_Picture;
        if (s_uiPicture != picture) {
            s_uiPicture = picture;
            s_Picture = CityHousePicture(picture);
        }
        const int32_t sx = (x - left) * kCityHouseWidth / picW;
        const int32_t sy = (y - topY) * kCityHouseHeight / picH;
        const uint32_t c = s_Picture[static_cast<size_t>(sy) * kCityHouseWidth + sx];
        if ((c >> 24) != 0) {
            return FromArgb(c);
        }
    }
    // The sky above the ground line, the grass below it.
    if (y < ground) {
        return BlendColour(SPartColour{150, 196, 232, 255}, SPartColour{222, 236, 240, 255}, y - head, ground - head);
    }
    return BlendColour(SPartColour{112, 160, 78, 255}, SPartColour{76, 120, 52, 255}, y - ground, h - 2 - band - ground);
}

// The city map's picture a house selection picture shows: a kind's building, the vacant plot, the
// building site, the producing and the researching kinds' buildings.
uint32_t uiHousePicture(int32_t part)
{
    const int32_t index = part - kHousePictureFirst;
    if (index >= 0 && index < 8) {
        return kCityHouseKindPart[index];
    }
    constexpr uint32_t kOthers[4] = {kCityVacantPart, kCitySitePart, kCityHouseKindPart[3], kCityHouseKindPart[5]};
    return kOthers[std::clamp(index - 8, 0, 3)];
}

// A level figure: "Lv" and the level, gold for a house that can be chosen, grey for one that cannot.
SPartColour HouseLevelPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t index = part - kHouseLevelFirst;
    thread_local std::map<int32_t, std::vector<uint8_t>> s_Levels;
    auto found = s_Levels.find(part);
    if (found == s_Levels.end()) {
        std::vector<uint8_t> coverage(static_cast<size_t>(size.uiWidth) * size.uiHeight, 0);
        const std::vector<uint8_t> line =
            Lettered(pcLevelRow(index % 5), size.uiWidth, size.uiHeight - 2, size.uiHeight - 2);
        std::copy(line.begin(), line.end(), coverage.begin() + size.uiWidth);
        found = s_Levels.emplace(part, std::move(coverage)).first;
    }
    return Ink(found->second, size.uiWidth, size.uiHeight, x, y,
               index >= 5 ? SPartColour{150, 150, 150, 255} : kGoldLight);
}

}  // namespace city_view_pictures_cpp

const char* pcFacilityKindName(int32_t kind)
{
    constexpr const char* kNames[8] = {"Market", "Fields", "Recruit", "Works", "Plots", "Academy", "Search", "Patrol"};
    return kind >= 0 && kind < 8 ? kNames[kind] : "Vacant";
}

SPartColour FacilityCardPixel(int32_t kind, const char* name, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace city_view_pictures_cpp;
    if (kind < 0 || kind >= 8 || x < 0 || y < 0 || x >= size.uiWidth || y >= size.uiHeight) {
        return kClear;
    }
    return BuildingCardPixel(kDesignPictureFirst + kind, kCityHouseKindPart[kind], name, size, x, y);
}

SIdCodedPartSize CityWindowPartSize(int32_t part)
{
    using namespace city_view_pictures_cpp;
    if (part >= kDesignPictureFirst && part <= kDesignPictureLast) {
        return {96, 112};
    }
    if (part >= kTitleFirst && part <= kTitleLast) {
        return {204, 36};
    }
    if (part >= kHousePictureFirst && part <= kHousePictureLast) {
        return {120, 112};
    }
    if (part >= kHouseLevelFirst && part <= kHouseLevelLast) {
        return {28, 20};
    }
    if (part == kNoWorkerPart) {
        return {36, 36};
    }
    if (part >= kPipFirst && part <= kPipLast) {
        return {24, 16};
    }
    if (part >= kPanelFirst && part <= kPanelLast) {
        return kPanelSizes[part - kPanelFirst];
    }
    return {0, 0};
}

bool bIsCityViewPicture(int32_t part)
{
    return (part >= kPinPlateFirst && part <= kPinPlateLast) || part == kPinMedallion || part == kPinMedallionTop ||
           part == kFaceMask || part == kPinDesignNames || part == kPinLevels || part == kPinWeaponIcon ||
           part == kPinWorkIcon || part == kPinBuildIcon || (part >= kDesignPictureFirst && part <= kDesignPictureLast) ||
           (part >= kHousePictureFirst && part <= kHousePictureLast) || (part >= kHouseLevelFirst && part <= kHouseLevelLast) ||
           part == kHouseIconUnderWay || part == kHouseIconWeapons || part == kHouseIconResearch;
}

SPartColour CityViewPicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace city_view_pictures_cpp;
    if (x < 0 || y < 0 || x >= size.uiWidth || y >= size.uiHeight) {
        return kClear;
    }
    if (part >= kPinPlateFirst && part <= kPinPlateLast) {
        return PinPlatePixel(part, size, x, y);
    }
    if (part == kPinMedallion || part == kPinMedallionTop) {
        return MedallionPixel(part == kPinMedallionTop, size, x, y);
    }
    if (part == kFaceMask) {
        return FaceMaskPixel(size, x, y);
    }
    if (part == kPinDesignNames) {
        return Ink(SheetLettering(part, size, kPinNameRow, &pcNameRow), size.uiWidth, size.uiHeight, x, y, kLetter);
    }
    if (part == kPinLevels) {
        return Ink(SheetLettering(part, size, kPinLevelRow, &pcLevelRow), size.uiWidth, size.uiHeight, x, y, kGoldLight);
    }
    if (part == kPinWeaponIcon || part == kPinWorkIcon || part == kPinBuildIcon) {
        return CounterIconPixel(part, size, x, y);
    }
    if (part >= kDesignPictureFirst && part <= kDesignPictureLast) {
        const int32_t kind = part - kDesignPictureFirst;
        return FacilityCardPixel(kind, pcFacilityKindName(kind), size, x, y);
    }
    if (part >= kHousePictureFirst && part <= kHousePictureLast) {
        return BuildingCardPixel(part, uiHousePicture(part), nullptr, size, x, y);
    }
    if (part >= kHouseLevelFirst && part <= kHouseLevelLast) {
        return HouseLevelPixel(part, size, x, y);
    }
    if (part == kHouseIconUnderWay || part == kHouseIconWeapons || part == kHouseIconResearch) {
        return CounterIconPixel(part, size, x, y);
    }
    return kClear;
}

}  // namespace content_builder
