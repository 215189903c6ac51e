// A host folder mapped as the game's content volume, with the engine system, its file system and the
// file layer's heap, so that the game's own readers read the event files from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/memory/memory_allocator.h"

namespace evb {

class CContentMount {
public:
    CContentMount() = default;
    ~CContentMount() { Unmount(); }
    CContentMount(const CContentMount&) = delete;
    CContentMount& operator=(const CContentMount&) = delete;

    // Maps folder as the content volume and starts the engine system; false when it cannot.
    bool bMount(const std::string& folder);
    void Unmount();

private:
    static constexpr uint32_t kSystemBlockBytes = 16u << 20;
    static constexpr uint32_t kHeapBytes = 4u << 20;

    void* m_pBlock = nullptr;
    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    ovra::CMemoryAllocator m_Heap;
    bool m_bHeap = false;
    bool m_bMounted = false;
};

}  // namespace evb
