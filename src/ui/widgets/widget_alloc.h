// Objects the widgets make from an allocator: the allocator a widget uses (the engine system's
// default one for null), and an object allocated with the game's tag and constructed in place, then
// destroyed and given back.
#pragma once

#include <new>

#include "core/memory/memory_allocator_if.h"

// The allocator given, or the engine system's default allocator for null (null without a system).
ovra::IMemoryAllocator* pWidgetAllocator(ovra::IMemoryAllocator* allocator);

// A T constructed (from args) in a block of allocator (tag 40); null without allocator or memory.
template <class T, class... Args>
T* pNewWidgetObject(ovra::IMemoryAllocator* allocator, Args&&... args)
{
    void* block = allocator != nullptr ? allocator->Alloc(sizeof(T), ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    return block != nullptr ? new (block) T(static_cast<Args&&>(args)...) : nullptr;
}

// Destroys object and gives its block back to allocator; object becomes null. Nothing for null.
template <class T>
void DeleteWidgetObject(T*& object, ovra::IMemoryAllocator* allocator)
{
    if (object == nullptr) {
        return;
    }
    object->~T();
    if (allocator != nullptr) {
        allocator->Free(object);
    }
    object = nullptr;
}
