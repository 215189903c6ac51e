// The player's pictures of the battle result's column marks: the side badges (the winner's, the
// loser's and a plain one) and the side banners (the attacker's and the defender's); and the versus
// presentation's badges in their look, the rank-up battle's as the winner's, the rank-down battle's
// as the loser's, its emblem a purple badge in gold.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The columns a banner's swallow tail cuts into its right end at the middle row, which its lettering
// keeps clear of.
inline constexpr int32_t kSideBannerTail = 12;
// The pixels a mark's outline and double rim take at each side; its lettering keeps two more clear.
inline constexpr int32_t kMarkRimDepth = 6;

// A mark's pixel, by part, with the coverage (0..255) of its label's lettering at the pixel: a badge
// is a rounded plate in a double rim, the winner's red in gold, the loser's slate in silver, the plain
// one bronze; a banner is a pennant with a swallow-tailed right end, the attacker's red, the
// defender's blue, both in a gold rim. The lettering is light over the fill; see-through round the
// badges' corners and in the banners' tails.
SPartColour SideMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y, uint8_t letter);

}  // namespace content_builder
