// What the online presentations share for their timelines: a key table's value at a frame, a point
// table's, an opacity key in percent as an alpha, the frame of an elapsed time (30 frames a second),
// the screen effect that darkens the screen behind them, giving their sprites back, and running one to
// its end over the frame pump.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "shell/frame_pump.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace online_anime {

// The table's value at frame, interpolated linearly between its keys.
template <size_t N>
int32_t nKey(const LayoutHelper::S_ANIME_PARAM (&keys)[N], int32_t frame)
{
    return LayoutHelper::CalcLinearAnimeParam(frame, keys, static_cast<int32_t>(N));
}

// The point table's point at frame.
template <size_t N>
CNPOINT ptKey(const LayoutHelper::S_ANIME_POINT (&keys)[N], int32_t frame)
{
    CNPOINT at = keys[0].ptValue;
    LayoutHelper::CalcLinearAnimePoint(at, frame, keys, static_cast<int32_t>(N));
    return at;
}

// An opacity key in percent (held to 0..100) as an alpha.
inline uint8_t byAlpha(int32_t percent) { return static_cast<uint8_t>(std::clamp(percent, 0, 100) * 255 / 100); }

// An alpha held to 0..255.
inline uint8_t byClampedAlpha(int32_t alpha) { return static_cast<uint8_t>(std::clamp(alpha, 0, 255)); }

// The frame of an elapsed time in milliseconds.
inline int32_t nFrame(int32_t ms) { return ms * 30 / 1000; }

// The active sprite screen's screen effect; null without one.
inline CQuorScreenEffect* pActiveEffect()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect() : nullptr;
}

// Each sprite's surface released and the sprite given back; the entries left null.
template <size_t N>
void DropSprites(CImageSprite* (&sprites)[N], ovra::IMemoryAllocator* allocator)
{
    for (CImageSprite*& sprite : sprites) {
        if (sprite != nullptr) {
            sprite->Terminate();
            DeleteWidgetObject(sprite, allocator);
            sprite = nullptr;
        }
    }
}

// A presentation made from the param's allocator, initialised, opened and updated with a frame
// rendered after each update until it ends (one frame more when lastFrame is set), then closed and
// given back.
template <class TAnime, class TParam>
void RunToEnd(const TParam& param, bool lastFrame)
{
    TAnime* view = pNewWidgetObject<TAnime>(param.pAllocator);
    if (view == nullptr) {
        return;
    }
    view->Initialize(param);
    view->Open();
    while (view->bUpdate()) {
        DefaultRenderScene();
    }
    if (lastFrame) {
        DefaultRenderScene();
    }
    view->Close();
    DeleteWidgetObject(view, param.pAllocator);
}

}  // namespace online_anime
