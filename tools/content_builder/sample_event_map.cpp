// The sample content's event map: its picture drawn from the cities' areas and its group's parts.
#include "content_builder/sample_event_map.h"

#include <algorithm>
#include <iterator>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/player_parts.h"
#include "events/event_map_layout.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

namespace {

constexpr uint32_t kPictureLog2Width = 11;
constexpr uint32_t kPictureLog2Height = 10;
constexpr uint32_t kMapGroup = 137;
// The parts of the group: the name plate, the point strip (nine frames of 44 x 36), three the map
// does not draw, and the 40 masks, stretched over their cities' areas.
constexpr SIdCodedPartSize kPlateSize = {84, 44};
constexpr SIdCodedPartSize kPointStripSize = {396, 36};
constexpr SIdCodedPartSize kUnusedSize = {4, 4};
constexpr SIdCodedPartSize kMaskSize = {16, 16};

}  // namespace

Bytes BuildEventMapPicture()
{
    constexpr uint32_t kWidth = 1u << kPictureLog2Width;
    constexpr uint32_t kHeight = 1u << kPictureLog2Height;
    Bytes pixels(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    auto fill = [&pixels](const CREGION& area, uint8_t r, uint8_t g, uint8_t b) {
        for (int32_t y = area.y; y < area.y + area.height; ++y) {
            for (int32_t x = area.x; x < area.x + area.width; ++x) {
                const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
                pixels[at] = r;
                pixels[at + 1] = g;
                pixels[at + 2] = b;
                pixels[at + 3] = 0xFF;
            }
        }
    };
    fill(CREGION(0, 0, kEvMapWidth, kEvMapHeight), 0x20, 0x40, 0x80);
    for (int32_t c = 0; c < kEvMapCityNum; ++c) {
        fill(kEvMapCityArea[c], static_cast<uint8_t>(0x90 + c), static_cast<uint8_t>(0x80 + c), 0x50);
    }
    SG1TTexture texture;
    texture.uiFormat = kG1TFormatBC1;
    texture.uiLog2Width = kPictureLog2Width;
    texture.uiLog2Height = kPictureLog2Height;
    texture.levels.push_back(std::move(pixels));
    Bytes file;
    return bBuildG1T({texture}, &file) ? file : Bytes{};
}

std::vector<SContentResource> SampleEventMapResources(EPartLook look)
{
    std::vector<SContentResource> resources;
    resources.push_back({kEvMapPicture, BuildLzpArchive(BuildEventMapPicture())});
    const SG1TKnownRow* row = std::find_if(std::begin(kG1TNamedRows), std::end(kG1TNamedRows),
                                           [](const SG1TKnownRow& r) { return r.uiGroup == kMapGroup; });
    if (row == std::end(kG1TNamedRows) || row->uiArchiveId >= kResIdCount) {
        return resources;
    }
    std::vector<SIdCodedPartSize> sizes = {kPlateSize, kPointStripSize, kUnusedSize, kUnusedSize, kUnusedSize};
    while (sizes.size() < row->uiLastPart - row->uiFirstPart + 1) {
        sizes.push_back(kMaskSize);
    }
    resources.push_back({row->uiArchiveId, BuildLzpArchive(BuildPartArchive(look, static_cast<int32_t>(kMapGroup),
                                                                             static_cast<int32_t>(row->uiFirstPart),
                                                                             sizes, EIdCodedLayout::ROWS))});
    return resources;
}

}  // namespace content_builder
