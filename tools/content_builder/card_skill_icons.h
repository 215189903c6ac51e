// The player's icons of the online cards' skills (parts 1742 + slot, group 107): a large card lays
// one for each skill it has, 32 x 24 apiece, a plate of the skill's family with its symbol in light
// ink: the hero's star, the duel's crossed blades, the swift's lightning, the swimmer's waves, the
// archer's arrow, the siege's tower, the engines' wheel, the calm's crescent, the strategist's fan and
// the schemer's eye.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

inline constexpr int32_t kCardSkillIconFirst = 1742;
inline constexpr int32_t kCardSkillIconLast = 1751;
inline constexpr SIdCodedPartSize kCardSkillIconSize{32, 24};

// Whether (u, v) lies inside the card skills' five-pointed star in the unit square (u across, v down,
// both 0 to 1 from the top left), centred at (0.5, 0.54) with one point straight down (v taken as
// 1.08 - v stands it on two points); shrink narrows it towards its middle (0 the whole star), so that
// the ring between two shrinks draws its outline.
bool bIsInStar(double u, double v, double shrink = 0.0);

// The icon of skill slot `slot` (0-9) at pixel x, y of a part of this size.
SPartColour CardSkillIconPixel(int32_t slot, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
