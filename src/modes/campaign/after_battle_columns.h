// The after-battle result dialog's column pictures: the places each side's banner and badge are
// stretched over, the player's column first; the sample content paints the pictures at these sizes.
#pragma once

#include "core/lowlib/geometry.h"

namespace after_battle_columns {

inline constexpr CREGION kBanner[2] = {{80, 14, 96, 36}, {912, 14, 96, 36}};
inline constexpr CREGION kBadge[2] = {{176, 6, 96, 52}, {1008, 6, 96, 52}};

}  // namespace after_battle_columns
