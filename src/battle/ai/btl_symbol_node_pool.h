// The pool of expression nodes the battle AI takes for every battle. Least form until the AI's
// expression trees exist (their issue replaces it): it keeps its allocator and holds no nodes.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class CBtlSymbolNodePool {
public:
    CBtlSymbolNodePool() = default;

    // Keeps the allocator; false for a null one.
    bool bCreate(ovra::IMemoryAllocator* allocator)
    {
        m_pAllocator = allocator;
        return allocator != nullptr;
    }
    void Destroy() { m_pAllocator = nullptr; }
    bool isCreated() const { return m_pAllocator != nullptr; }

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};
