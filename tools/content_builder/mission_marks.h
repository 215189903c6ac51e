// The player's pictures of a campaign mission's marks: the badge's socket a mission row always shows,
// the cleared badge, and the three frames of the clear animation over it.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The parts, each laid over the row's 36 x 36 badge place.
inline constexpr int32_t kMissionSocket = 5917;
inline constexpr int32_t kMissionCleared = 5918;
inline constexpr int32_t kMissionStamp = 5919;
inline constexpr int32_t kMissionSparkSmall = 5920;
inline constexpr int32_t kMissionSparkLarge = 5921;
inline constexpr SIdCodedPartSize kMissionMarkSize{36, 36};
// The row's text begins right after the badge place, so every mark stands at the place's left: its
// round keeps the place's last kMissionMarkTextGap columns clear, and a pixel on its other sides.
inline constexpr int32_t kMissionMarkTextGap = 4;

// The marks' palette, which the campaign's other seals and badges share (campaign_clear_marks.h).
namespace mission_palette {
inline constexpr SPartColour kClear{0, 0, 0, 0};
inline constexpr SPartColour kDark{28, 20, 12, 255};
inline constexpr SPartColour kGold{214, 176, 92, 255};
inline constexpr SPartColour kGoldLight{248, 226, 150, 255};
inline constexpr SPartColour kWhite{250, 246, 236, 255};
inline constexpr SPartColour kSealRed{206, 48, 36, 255};
inline constexpr SPartColour kSealDeep{132, 20, 16, 255};
}  // namespace mission_palette

// A mark's pixel, by part: the socket, an empty dark well in a thin gold ring (a mission still to
// achieve); the cleared badge over it, a red seal in a gold rim with a white tick, as large as the
// socket so that it covers it; the animation's small and large gold sparks that burst from the middle
// before the badge lands; the stamp's white halo round the badge's rim, see-through in its middle so
// that the badge shows through while the halo flashes. See-through round every round mark.
SPartColour MissionMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
