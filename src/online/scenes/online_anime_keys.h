// What the online presentations share for their timelines: a key table's value at a frame, an
// opacity key in percent as an alpha, and the screen effect that darkens the screen behind them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/layout_helper.h"

namespace online_anime {

// The table's value at frame, interpolated linearly between its keys.
template <size_t N>
int32_t nKey(const LayoutHelper::S_ANIME_PARAM (&keys)[N], int32_t frame)
{
    return LayoutHelper::CalcLinearAnimeParam(frame, keys, static_cast<int32_t>(N));
}

// An opacity key in percent (held to 0..100) as an alpha.
inline uint8_t byAlpha(int32_t percent) { return static_cast<uint8_t>(std::clamp(percent, 0, 100) * 255 / 100); }

// The active sprite screen's screen effect; null without one.
inline CQuorScreenEffect* pActiveEffect()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect() : nullptr;
}

}  // namespace online_anime
