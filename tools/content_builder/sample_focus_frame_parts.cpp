// The dialogs' focus frame: the band's edge along the frame's outside, nothing inside.
#include "content_builder/sample_focus_frame_parts.h"

#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_campaign_map_pictures.h"

namespace content_builder {

Bytes BuildDialogFocusFrameArchive(uint32_t firstPart, uint32_t lastPart)
{
    // The band a button's frame leaves along its outside (as the buttons' cursor frames do).
    constexpr int32_t kBand = 3;
    std::vector<SIdCodedPartSize> sizes;
    for (uint32_t part = firstPart; part <= lastPart; ++part) {
        sizes.push_back(IdCodedPartSize(static_cast<int32_t>(part)));
    }
    return BuildPaintedPartArchive(sizes, EIdCodedLayout::ROWS, [&](size_t i, int32_t x, int32_t y) {
        const int32_t side = sizes[i].uiWidth;
        const int32_t column = static_cast<int32_t>(i % 3);
        const int32_t row = static_cast<int32_t>(i / 3);
        const bool band = (column == 0 && x < kBand) || (column == 2 && x >= side - kBand) ||
                          (row == 0 && y < kBand) || (row == 2 && y >= side - kBand);
        return band ? FrameTile(i, x, y, side, SPartColour{0, 0, 0, 0}) : SPartColour{0, 0, 0, 0};
    });
}

}  // namespace content_builder
