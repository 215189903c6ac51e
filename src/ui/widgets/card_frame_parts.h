// The online cards' rarity frames: the UI part that frames a card of each size (ECARD_SIZE 0 to 3) by
// its rarity (C, UC, R, SR). Shared with the content builder, which paints each frame for its size
// and rarity.
#pragma once

#include <cstdint>

namespace card_frame_parts {

inline constexpr int32_t kSizes = 4;
inline constexpr int32_t kRarities = 4;
inline constexpr int32_t kFramePart[kSizes][kRarities] = {
    {1732, 1735, 1733, 1734}, {1723, 1729, 1725, 1727}, {1724, 1730, 1726, 1728}, {1719, 1722, 1720, 1721}};

// The size each card size draws its frame at (the whole card but the small one's margin).
struct SFrameSize {
    int32_t nWidth;
    int32_t nHeight;
};
inline constexpr SFrameSize kFrameSize[kSizes] = {{90, 128}, {144, 200}, {144, 220}, {256, 360}};

// The card size and rarity part frames; false for a part that frames no card.
constexpr bool bFrameOfPart(int32_t part, int32_t* size, int32_t* rarity)
{
    for (int32_t s = 0; s < kSizes; ++s) {
        for (int32_t r = 0; r < kRarities; ++r) {
            if (kFramePart[s][r] == part) {
                *size = s;
                *rarity = r;
                return true;
            }
        }
    }
    return false;
}

}  // namespace card_frame_parts
