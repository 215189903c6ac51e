// The loops the panes and their views run over the sprites they own: registering them with the sprite
// manager, taking them off it, and terminating them and giving them back to their allocator.
#pragma once

#include <cstddef>

#include "ui/widgets/widget_alloc.h"

// Each sprite of an array that exists registered with the sprite manager.
template <class T, size_t N>
void AddSprites(T* const (&sprites)[N])
{
    for (T* sprite : sprites) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
}

// Each sprite of an array that exists taken off the sprite manager.
template <class T, size_t N>
void RemoveSprites(T* const (&sprites)[N])
{
    for (T* sprite : sprites) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
}

// A sprite made from allocator, terminated and given back; the pointer cleared.
template <class T>
void DropTerminated(T*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

template <class T, size_t N>
void DropEachTerminated(T* (&sprites)[N], ovra::IMemoryAllocator* allocator)
{
    for (T*& sprite : sprites) {
        DropTerminated(sprite, allocator);
    }
}
