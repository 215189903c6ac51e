// The picture frame shape: nine opaque black pieces.
#include "content_builder/sample_frame_shape_parts.h"

#include <vector>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

Bytes BuildFrameShapeArchive(uint32_t firstPart, uint32_t lastPart)
{
    std::vector<SIdCodedPartSize> sizes;
    // Both ends are included, so 592 to 600 gives nine sizes, in part order; a first part above
    // the last gives none.
    for (uint32_t part = firstPart; part <= lastPart; ++part) {
        sizes.push_back(IdCodedPartSize(static_cast<int32_t>(part)));
    }
    // The painter ignores piece and position: alpha 0xFF everywhere lets a face show over the
    // whole shape, and zero colour adds nothing to it.
    return BuildPaintedPartArchive(sizes, EIdCodedLayout::ROWS,
                                   [](size_t, int32_t, int32_t) { return SPartColour{0x00, 0x00, 0x00, 0xFF}; });
}

}  // namespace content_builder
