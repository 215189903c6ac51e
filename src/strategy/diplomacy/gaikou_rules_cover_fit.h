// Where a negotiation's 1,280 x 720 background picture lies on a screen of any shape: it covers the
// whole screen, keeps its 16:9 shape and is centred, overflowing the long side equally.
#pragma once

#include <cstdint>

struct SGaikouBgArea {
    int32_t nX;
    int32_t nY;
    int32_t nWidth;
    int32_t nHeight;
};

inline constexpr int32_t kGaikouBgWidth = 1280;
inline constexpr int32_t kGaikouBgHeight = 720;

// The picture's area on a screen of width x height pixels.
SGaikouBgArea CalcGaikouBgCoverFit(int32_t width, int32_t height);
