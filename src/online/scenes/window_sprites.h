// The sprites a window of the online scenes puts on the screen with itself and takes off with itself.
#pragma once

#include <cstddef>

namespace window_sprites {

// Every sprite of the set (nulls skipped) into the sprite manager (on) or out of it.
template <class TSprite, size_t N>
void SetInManager(TSprite* const (&sprites)[N], bool on)
{
    for (TSprite* sprite : sprites) {
        if (sprite == nullptr) {
            continue;
        }
        if (on) {
            sprite->bAddToManager();
        } else {
            sprite->bRemoveFromManager();
        }
    }
}

}  // namespace window_sprites
