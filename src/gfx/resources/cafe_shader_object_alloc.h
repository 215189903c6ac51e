// Blocks of the device's shader, stream and declaration objects: each is placed in a block of the
// allocator it is created from (graphics tag) with one reference, and destroyed and freed through
// that same allocator when its last reference goes.
#pragma once
#include <new>
#include <utility>

#include "core/memory/memory_allocator_if.h"
#include "gfx/device/cafe_graphics_device.h"

namespace ovra {

// A T built from args in a block of allocator, with one reference; null without an allocator or
// when the block cannot be had.
template <typename T, typename... A>
T* pNewDeviceObject(IMemoryAllocator* allocator, A&&... args)
{
    if (allocator == nullptr) {
        return nullptr;
    }
    void* block = allocator->Align(sizeof(T), alignof(T) < 4 ? 4 : alignof(T), MakeAllocInfo(kAllocTagGraphics));
    if (block == nullptr) {
        return nullptr;
    }
    T* object = new (block) T(std::forward<A>(args)...);
    object->SetRefCount(1);
    return object;
}

// Destroys object and frees its block through allocator (nothing for null).
template <typename T>
void DeleteDeviceObject(T* object, IMemoryAllocator* allocator)
{
    if (object != nullptr) {
        object->~T();
        allocator->Free(object);
    }
}

}  // namespace ovra
