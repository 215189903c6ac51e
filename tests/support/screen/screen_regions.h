// Areas on the screen for the picture tests that check what lies over what: a view's or a sprite's
// area, whether two areas meet, and an area as text for a failure's message.
#pragma once

#include <string>

#include "core/lowlib/geometry.h"

namespace screen_regions {

// The area a view or a sprite covers on the screen.
template <class T>
CREGION rgOnScreen(const T& shown)
{
    const CNPOINT at = shown.ptGetAreaPosAbs();
    return CREGION(at.x, at.y, shown.rcGetArea().width, shown.rcGetArea().height);
}

// Whether a and b share a pixel.
inline bool bMeet(const CREGION& a, const CREGION& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline std::string strRegion(const CREGION& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

}  // namespace screen_regions
