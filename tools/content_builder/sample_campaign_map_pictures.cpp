// The sample content's drawn pictures of the campaign's stage map: the backdrop (the country as the
// country map draws it, without its cities), clouds and the information band's frame, separator and
// plate.
#include "content_builder/sample_campaign_map_pictures.h"

#include <algorithm>
#include <cmath>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/land_map_pictures.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

namespace {

constexpr uint32_t kLog2Width = 8;
constexpr uint32_t kLog2Height = 7;
constexpr int32_t kWidth = 1 << kLog2Width;
constexpr int32_t kHeight = 1 << kLog2Height;
// The backdrop's picture, larger than the clouds': it shows the country's coasts, rivers and heights.
constexpr uint32_t kBackdropLog2Width = 10;
constexpr uint32_t kBackdropLog2Height = 9;

// The band's groups, their first parts and the sides of their tiles.
constexpr int32_t kBandGroup = 44;
constexpr int32_t kSeparatorGroup = 51;
constexpr int32_t kPlateGroup = 68;
constexpr uint16_t kBandTile = 16;
constexpr uint16_t kPlateTile = 8;
constexpr uint16_t kSeparatorWidth = 10;
constexpr uint16_t kSeparatorTile = 8;

constexpr SPartColour kGold{216, 176, 72, 255};
constexpr SPartColour kOutline{48, 32, 16, 255};

SPartColour Mix(const SPartColour& a, const SPartColour& b, float t)
{
    const auto c = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return SPartColour{c(a.r, b.r), c(a.g, b.g), c(a.b, b.b), c(a.a, b.a)};
}

// A soft bump of radius r around (cx, cy): 1 at the centre, 0 from r on.
float Bump(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    const float d = dx * dx + dy * dy;
    return d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
}

// Clouds: white puffs over transparency, the second layer's puffs elsewhere than the first's.
SPartColour Clouds(uint32_t resource, int32_t x, int32_t y)
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    constexpr float kFirst[][4] = {{36, 26, 34, 12}, {60, 22, 22, 10}, {150, 70, 44, 14}, {182, 64, 24, 10},
                                   {92, 108, 30, 10}, {230, 20, 26, 9}};
    constexpr float kSecond[][4] = {{20, 84, 30, 11}, {118, 34, 38, 12}, {140, 28, 20, 9}, {206, 102, 36, 12},
                                    {236, 56, 18, 8}};
    float cover = 0.0f;
    if (resource == kCampaignCloudsFirst) {
        for (const auto& c : kFirst) {
            cover = std::max(cover, Bump(fx, fy, c[0], c[1], c[2], c[3]));
        }
    } else {
        for (const auto& c : kSecond) {
            cover = std::max(cover, Bump(fx, fy, c[0], c[1], c[2], c[3]));
        }
    }
    return SPartColour{250, 250, 246, static_cast<uint8_t>(std::lround(200.0f * std::min(1.0f, cover * 1.6f)))};
}

}  // namespace

// A tile of a nine-part frame whose tiles are side x side: the outline at its outer edge, the gold
// rim inside it, then the field.
SPartColour FrameTile(size_t index, int32_t x, int32_t y, int32_t side, const SPartColour& field)
{
    const int32_t column = static_cast<int32_t>(index % 3);
    const int32_t row = static_cast<int32_t>(index / 3);
    int32_t edge = side;
    edge = column == 0 ? std::min(edge, x) : edge;
    edge = column == 2 ? std::min(edge, side - 1 - x) : edge;
    edge = row == 0 ? std::min(edge, y) : edge;
    edge = row == 2 ? std::min(edge, side - 1 - y) : edge;
    if (edge == 0) {
        return kOutline;
    }
    if (edge <= 2) {
        return kGold;
    }
    // The field darkens a little towards the rim.
    return edge >= side ? field : Mix(field, kOutline, 0.25f * static_cast<float>(side - edge) / static_cast<float>(side));
}

const SG1TKnownRow* pcNamedRow(int32_t group)
{
    const SG1TKnownRow* row = std::find_if(std::begin(kG1TNamedRows), std::end(kG1TNamedRows),
                                           [group](const SG1TKnownRow& r) { return r.uiGroup == static_cast<uint32_t>(group); });
    return row != std::end(kG1TNamedRows) && row->uiArchiveId < kResIdCount ? row : nullptr;
}


Bytes BuildCampaignMapPicture(uint32_t resource)
{
    SG1TTexture texture;
    texture.uiLog2Width = kLog2Width;
    texture.uiLog2Height = kLog2Height;
    Bytes& pixels = texture.levels.emplace_back();
    if (resource == kCampaignBackdrop) {
        // The country as the country map draws it, without its cities: the screen stretches the
        // picture over the whole screen and lays the stages and their roads over it.
        const SLandPicture& land = BareCountryLand();
        texture.uiLog2Width = kBackdropLog2Width;
        texture.uiLog2Height = kBackdropLog2Height;
        for (int32_t y = 0; y < 1 << kBackdropLog2Height; ++y) {
            for (int32_t x = 0; x < 1 << kBackdropLog2Width; ++x) {
                const int32_t lx = x * land.nWidth >> kBackdropLog2Width;
                const int32_t ly = y * land.nHeight >> kBackdropLog2Height;
                const SPartColour& p = land.pixels[static_cast<size_t>(ly) * land.nWidth + lx];
                pixels.insert(pixels.end(), {p.r, p.g, p.b, 255});
            }
        }
        Bytes file;
        return bBuildG1T({texture}, &file) ? file : Bytes{};
    }
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            const SPartColour p = Clouds(resource, x, y);
            pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
        }
    }
    Bytes file;
    return bBuildG1T({texture}, &file) ? file : Bytes{};
}

Bytes BuildCampaignBandGroupArchive(int32_t group)
{
    switch (group) {
    case kBandGroup:
        return BuildPaintedPartArchive(std::vector<SIdCodedPartSize>(9, {kBandTile, kBandTile}), EIdCodedLayout::ROWS,
                                       [](size_t index, int32_t x, int32_t y) {
                                           return FrameTile(index, x, y, kBandTile, SPartColour{18, 30, 58, 255});
                                       });
    case kPlateGroup:
        return BuildPaintedPartArchive(std::vector<SIdCodedPartSize>(9, {kPlateTile, kPlateTile}), EIdCodedLayout::ROWS,
                                       [](size_t index, int32_t x, int32_t y) {
                                           return FrameTile(index, x, y, kPlateTile, SPartColour{96, 28, 24, 240});
                                       });
    case kSeparatorGroup:
        // Top cap, rule, bottom cap, one below the other so that the rule is laid downwards; the caps
        // fade the rule in and out.
        return BuildPaintedPartArchive(std::vector<SIdCodedPartSize>(3, {kSeparatorWidth, kSeparatorTile}),
                                       EIdCodedLayout::COLUMN, [](size_t index, int32_t x, int32_t y) {
                                           if (x < 4 || x > 5) {
                                               return SPartColour{0, 0, 0, 0};
                                           }
                                           SPartColour rule = kGold;
                                           if (index != 1) {
                                               const int32_t from = index == 0 ? y : kSeparatorTile - 1 - y;
                                               rule.a = static_cast<uint8_t>(255 * (from + 1) / kSeparatorTile);
                                           }
                                           return rule;
                                       });
    default:
        return {};
    }
}

const std::vector<SContentResource>& SampleCampaignMapResources()
{
    static const std::vector<SContentResource> resources = [] {
        std::vector<SContentResource> out;
        for (uint32_t id = kCampaignBackdrop; id <= kCampaignCloudsLast; ++id) {
            out.push_back({id, BuildCampaignMapPicture(id)});
        }
        for (const int32_t group : {kBandGroup, kSeparatorGroup, kPlateGroup}) {
            if (const SG1TKnownRow* row = pcNamedRow(group)) {
                out.push_back({row->uiArchiveId, BuildLzpArchive(BuildCampaignBandGroupArchive(group))});
            }
        }
        return out;
    }();
    return resources;
}

}  // namespace content_builder
