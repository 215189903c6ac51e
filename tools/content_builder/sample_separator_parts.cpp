// The separator strip's parts: the id-coded middle and the two ends fading out of its edge colour.
#include "content_builder/sample_separator_parts.h"

#include <vector>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

Bytes BuildSeparatorGroupArchive(uint32_t firstPart, uint32_t lastPart)
{
    std::vector<SIdCodedPartSize> sizes;
    for (uint32_t part = firstPart; part <= lastPart; ++part) {
        sizes.push_back(IdCodedPartSize(static_cast<int32_t>(part)));
    }
    const int32_t middle = static_cast<int32_t>(firstPart) + 1;
    return BuildPaintedPartArchive(sizes, EIdCodedLayout::ROWS, [&](size_t i, int32_t x, int32_t y) {
        const SIdCodedPartSize& size = sizes[i];
        const int32_t part = static_cast<int32_t>(firstPart + i);
        if (part != static_cast<int32_t>(firstPart) && part != static_cast<int32_t>(lastPart)) {
            const bool rim = x == 0 || y == 0 || x + 1 == size.uiWidth || y + 1 == size.uiHeight;
            return IdCodedPartColour(part, rim);
        }
        // The middle's edge colour, opaque where an end meets the middle and clear at the outside.
        SPartColour end = IdCodedPartColour(middle, true);
        const int32_t inward = part == static_cast<int32_t>(firstPart) ? x + 1 : size.uiWidth - x;
        end.a = static_cast<uint8_t>(255 * inward / size.uiWidth);
        static_cast<void>(y);
        return end;
    });
}

}  // namespace content_builder
