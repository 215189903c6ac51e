// Arrays of objects in a block of an allocator: made with every element constructed, and destroyed
// with every element destroyed before the block goes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/memory/memory_allocator_if.h"

namespace ovra {

// count T from allocator (the game's tag), each constructed; null for no allocator, no count or no
// memory.
template <class T>
T* pNewArray(IMemoryAllocator* allocator, int32_t count)
{
    if (allocator == nullptr || count <= 0) {
        return nullptr;
    }
    void* block = allocator->Alloc(static_cast<uint32_t>(sizeof(T) * static_cast<size_t>(count)),
                                   MakeAllocInfo(kAllocTagGame));
    if (block == nullptr) {
        return nullptr;
    }
    T* items = static_cast<T*>(block);
    for (int32_t i = 0; i < count; ++i) {
        new (&items[i]) T();
    }
    return items;
}

// Destroys the count elements of items, gives the block back to allocator and nulls items; nothing
// for no array or no allocator.
template <class T>
void DeleteArray(IMemoryAllocator* allocator, T*& items, int32_t count)
{
    if (items == nullptr || allocator == nullptr) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        items[i].~T();
    }
    allocator->Free(items);
    items = nullptr;
}

}  // namespace ovra
