// The sample content's event map: its picture drawn from the cities' areas and its group's parts.
#include "content_builder/sample_event_map.h"

#include <algorithm>
#include <iterator>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/land_map_pictures.h"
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
    // The country drawn as the country map draws it: sea, coast, plains, hills, mountains, rivers and
    // the roads between the cities.
    const SLandPicture& land = EventMapLand();
    for (int32_t y = 0; y < kEvMapHeight; ++y) {
        for (int32_t x = 0; x < kEvMapWidth; ++x) {
            const SPartColour& c = land.pixels[static_cast<size_t>(y) * land.nWidth + x];
            const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            pixels[at] = c.r;
            pixels[at + 1] = c.g;
            pixels[at + 2] = c.b;
            pixels[at + 3] = 0xFF;
        }
    }
    return BuildBc1PictureFile(std::move(pixels), kPictureLog2Width, kPictureLog2Height);
}

static const SG1TKnownRow* pcEventMapRow()
{
    const SG1TKnownRow* row = std::find_if(std::begin(kG1TNamedRows), std::end(kG1TNamedRows),
                                           [](const SG1TKnownRow& r) { return r.uiGroup == kMapGroup; });
    return row == std::end(kG1TNamedRows) || row->uiArchiveId >= kResIdCount ? nullptr : row;
}

Bytes BuildEventMapGroupArchive(EPartLook look)
{
    const SG1TKnownRow* row = pcEventMapRow();
    if (row == nullptr) {
        return {};
    }
    std::vector<SIdCodedPartSize> sizes = {kPlateSize, kPointStripSize, kUnusedSize, kUnusedSize, kUnusedSize};
    // The masks at their cities' areas, each the city's territory (in the player's set).
    while (sizes.size() < row->uiLastPart - row->uiFirstPart + 1) {
        const SIdCodedPartSize land = LandPartSize(static_cast<int32_t>(row->uiFirstPart + sizes.size()));
        sizes.push_back(land.uiWidth != 0 ? land : kMaskSize);
    }
    return BuildPartArchive(look, static_cast<int32_t>(kMapGroup), static_cast<int32_t>(row->uiFirstPart), sizes,
                            EIdCodedLayout::ROWS);
}

std::vector<SContentResource> SampleEventMapResources(EPartLook look)
{
    std::vector<SContentResource> resources;
    resources.push_back({kEvMapPicture, BuildLzpArchive(BuildEventMapPicture())});
    if (const SG1TKnownRow* row = pcEventMapRow()) {
        resources.push_back({row->uiArchiveId, BuildLzpArchive(BuildEventMapGroupArchive(look))});
    }
    return resources;
}

}  // namespace content_builder
