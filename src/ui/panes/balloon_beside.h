// The information balloon shown beside a view: it opens to the right of the view while the view's
// left edge, its width and the balloon's width stay left of x = 869, else to its left, shifted so that
// it ends over the view's right edge.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CBalloonInfo;

namespace balloon_beside {

inline constexpr int32_t kRightLimit = 869;
// The sides of the balloon's anchor: to the left of the target, to its right.
inline constexpr int32_t kSideLeft = 2;
inline constexpr int32_t kSideRight = 3;

// Whether a balloon balloonWidth wide opens to the right of a view at left, width wide.
bool bOpensRight(int32_t left, int32_t width, int32_t balloonWidth);

// Anchors balloon (its contents already set) beside the view whose screen region is absolute and
// whose own left edge is left, redraws it and shows it.
void Show(CBalloonInfo& balloon, const CREGION& absolute, int32_t left);

}  // namespace balloon_beside
