// The separator strip's parts: id-coded, the middle coded and the two ends fading out of its edge
// colour; for a person, a thin gold line through the strip's middle rows, its ends tapering away.
#include "content_builder/sample_separator_parts.h"

#include <vector>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

namespace sample_separator_parts_cpp {

// The player's line, by row of the strip's eight: a light top, a darker gold under it, a soft shadow;
// the rows above and below are clear, so that the letters over and under the strip stand off it.
constexpr SPartColour kaLineRows[kSeparatorLineRowNum] = {
    {236, 206, 128, 255},
    {176, 134, 62, 255},
    {40, 28, 16, 110},
};

// The alpha of an end's column x of width: nothing at the strip's outside, whole where it meets the
// middle.
uint8_t byEndAlpha(bool left, int32_t x, int32_t width)
{
    const int32_t inward = left ? x + 1 : width - x;
    return static_cast<uint8_t>(255 * inward / width);
}

}  // namespace sample_separator_parts_cpp

using namespace sample_separator_parts_cpp;

Bytes BuildSeparatorGroupArchive(uint32_t firstPart, uint32_t lastPart, EPartLook look)
{
    std::vector<SIdCodedPartSize> sizes;
    for (uint32_t part = firstPart; part <= lastPart; ++part) {
        sizes.push_back(IdCodedPartSize(static_cast<int32_t>(part)));
    }
    const int32_t first = static_cast<int32_t>(firstPart);
    const int32_t last = static_cast<int32_t>(lastPart);
    const int32_t middle = first + 1;
    return BuildPaintedPartArchive(sizes, EIdCodedLayout::ROWS, [&](size_t i, int32_t x, int32_t y) {
        const SIdCodedPartSize& size = sizes[i];
        const int32_t part = first + static_cast<int32_t>(i);
        const bool end = part == first || part == last;
        if (look == EPartLook::PLAYER) {
            const int32_t row = y - nSeparatorLineTop(size.uiHeight);
            if (row < 0 || row >= kSeparatorLineRowNum) {
                return SPartColour{0, 0, 0, 0};
            }
            SPartColour c = kaLineRows[row];
            if (end) {
                c.a = static_cast<uint8_t>(c.a * byEndAlpha(part == first, x, size.uiWidth) / 255);
            }
            return c;
        }
        if (!end) {
            const bool rim = x == 0 || y == 0 || x + 1 == size.uiWidth || y + 1 == size.uiHeight;
            return IdCodedPartColour(part, rim);
        }
        // The middle's edge colour, opaque where an end meets the middle and clear at the outside.
        SPartColour colour = IdCodedPartColour(middle, true);
        colour.a = byEndAlpha(part == first, x, size.uiWidth);
        return colour;
    });
}

}  // namespace content_builder
