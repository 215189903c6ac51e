// The player's pictures of the strategy screen's command marks: the sub-command cursors, the attention
// mark on a command button, the middle map's legend chips, the secret-plan box's dial and pin, and the
// force map's compass plate.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The sub-command cursors (group 0): one part drawn as a left cap, a stretched middle and a right cap
// two pixels round a 56 x 36 sub-command button (88 wide round the wide one), pushable and refused.
inline constexpr int32_t kSubCmdCursorPushable = 169;
inline constexpr int32_t kSubCmdCursorRefused = 170;
inline constexpr SIdCodedPartSize kSubCmdCursorSize{60, 36};
// The band's width inside the part's outline: the middle within it stays see-through.
inline constexpr int32_t kSubCmdCursorBand = 4;

// A cursor's pixel: a band of gold (grey for a refused command), brightest at its outer edge, which
// shows beyond the button's sides and foot, a dark line inside it, see-through in the middle so that
// the button shows; its corners rounded.
SPartColour SubCmdCursorPixel(bool pushable, const SIdCodedPartSize& size, int32_t x, int32_t y);

// The attention mark laid on a main command button (a petition waits, a search can be made): a red
// roundel with a dark rim and a white exclamation mark in the part's top-left corner, see-through round
// it. Laid 10 rows down the button, the roundel ends a row above the caption's first letters.
inline constexpr int32_t kAttentionMark = 171;
inline constexpr int32_t kAttentionRoundel = 12;
SPartColour AttentionMarkPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

// The middle map's legend chips (group 84), 24 x 16, each drawn over the same place twice: first its
// ground untinted, then the chip tinted by the legend entry's colour (the colour multiplies the
// chip's pixels, 64 of a byte keeping them). The ground is a dark well in a light rim; the chip a near-
// white fill inside the rim, lit at its top, that any entry colour tints to itself, see-through over
// the rim. The chips of the union's target and of its members (1121, 1117) carry a sign of their
// own: the target's a dark ring, the members' a dark dot.
inline constexpr int32_t kLegendMembersChip = 1117;
inline constexpr int32_t kLegendTargetChip = 1121;
inline constexpr int32_t kLegendChipRim = 2;
SPartColour LegendChipGroundPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);
SPartColour LegendChipPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

// The secret-plan box's dial picture: drawn over the box's 64 x 76 dial region, and cut by the box
// to the sector swept so far round (39, 38), the picture's middle. A gold ring (round once squeezed
// into the region) open over the right-hand side the sweep never reaches, with ticks along it.
inline constexpr int32_t kPlanDial = 130;
inline constexpr SIdCodedPartSize kPlanDialSize{78, 76};
// The region the box squeezes the dial into, and the ends of the sweep: it starts at 56 degrees and
// runs anticlockwise over 247 degrees to 303.
inline constexpr int32_t kPlanDialRegionWidth = 64;
inline constexpr float kPlanDialOpenFrom = -57.0f;
inline constexpr float kPlanDialOpenTo = 56.0f;
SPartColour PlanDialPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

// The box's pin over the dial's lower right (16 x 28): a gold round head over a steel needle.
inline constexpr int32_t kPlanPin = 160;
SPartColour PlanPinPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

// The force map's plate at the display's top right (laid at the reference frame's (1028, 2), over
// the territory pieces and under the city icons): a compass rose at the plate's right end, clear of
// the north-eastern city's piece under its left, see-through elsewhere.
inline constexpr int32_t kForceMapCompass = 241;
inline constexpr SIdCodedPartSize kForceMapCompassSize{248, 84};
SPartColour ForceMapCompassPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
