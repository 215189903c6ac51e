// The unit icons' part sizes and the face frame's window in the sample content.
#include "content_builder/sample_unit_icon_parts.h"

namespace content_builder {

namespace {

struct SIconPartSize {
    int32_t nFirst;
    int32_t nLast;
    SIdCodedPartSize size;
};

// The parts in the sizes the icon lays them out: the lock-on sign, the frames of the four colours, the
// target sign, the face frame, the rout sign's strip (its sign is the last 20 x 16), the tactic-range
// sign, the defenders' signs and the fort-effect plates (which stay white, as their group's other
// parts).
constexpr SIconPartSize kIconSizes[] = {
    {2323, 2323, {32, 32}},  {2310, 2310, {106, 40}}, {2461, 2463, {106, 40}}, {2363, 2363, {32, 32}},
    {2386, 2386, {32, 32}},  {2388, 2388, {120, 16}}, {2460, 2460, {112, 40}}, {2471, 2478, {16, 16}},
    {5051, 5051, {224, 20}},
};

constexpr int32_t kFaceFrame = 2386;
constexpr int32_t kFaceFrameRim = 2;

}  // namespace

SIdCodedPartSize UnitIconPartSize(int32_t part)
{
    for (const SIconPartSize& s : kIconSizes) {
        if (part >= s.nFirst && part <= s.nLast) {
            return s.size;
        }
    }
    return {0, 0};
}

bool bIsUnitIconFaceWindow(int32_t part, SIdCodedPartSize size, int32_t x, int32_t y)
{
    return part == kFaceFrame && x >= kFaceFrameRim && y >= kFaceFrameRim && x + kFaceFrameRim < size.uiWidth &&
           y + kFaceFrameRim < size.uiHeight;
}

}  // namespace content_builder
