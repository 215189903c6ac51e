// The cover fit of a negotiation's background picture to the screen.
#include "strategy/diplomacy/gaikou_rules_cover_fit.h"

// Scales the picture by the screen side that needs the larger factor and centres the overflow with
// a zero or negative offset; cross-multiplying compares the shapes without dividing by the height.
SGaikouBgArea CalcGaikouBgCoverFit(int32_t width, int32_t height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    SGaikouBgArea area{};
    if (static_cast<float>(kGaikouBgHeight) * w >= static_cast<float>(kGaikouBgWidth) * h) {
        area.nWidth = width;
        area.nHeight = static_cast<int32_t>(w / static_cast<float>(kGaikouBgWidth) * static_cast<float>(kGaikouBgHeight));
        area.nY = (height - area.nHeight) / 2;
    } else {
        area.nHeight = height;
        // A 1024 x 768 screen gives a width of 1365 and an nX of -170.
        area.nWidth = static_cast<int32_t>(h / static_cast<float>(kGaikouBgHeight) * static_cast<float>(kGaikouBgWidth));
        area.nX = (width - area.nWidth) / 2;
    }
    return area;
}
