// The key-table steps the online presentations share: a curve's value at a frame, a percentage as an
// alpha, and the frame of an elapsed time (30 frames a second).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "ui/widgets/layout_helper.h"

namespace online_anime_keys {

template <size_t N>
int32_t nKey(const LayoutHelper::S_ANIME_PARAM (&keys)[N], int32_t frame)
{
    return LayoutHelper::CalcLinearAnimeParam(frame, keys, static_cast<int32_t>(N));
}

template <size_t N>
CNPOINT ptKey(const LayoutHelper::S_ANIME_POINT (&keys)[N], int32_t frame)
{
    CNPOINT at = keys[0].ptValue;
    LayoutHelper::CalcLinearAnimePoint(at, frame, keys, static_cast<int32_t>(N));
    return at;
}

inline uint8_t byPercentAlpha(int32_t percent) { return static_cast<uint8_t>(std::clamp(percent, 0, 100) * 255 / 100); }

inline uint8_t byClampedAlpha(int32_t alpha) { return static_cast<uint8_t>(std::clamp(alpha, 0, 255)); }

inline int32_t nFrame(int32_t ms) { return ms * 30 / 1000; }

}  // namespace online_anime_keys
