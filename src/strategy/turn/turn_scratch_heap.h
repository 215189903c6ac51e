// The scratch heap of a modal dialog that the month's processing opens (the stipend dialog, and the
// dialogs of the marches, subjugations and petitions): a plain 2 MiB block of the game allocator,
// checked, with a heap of its own built on it, so the dialog's memory stays apart from the rest.
#pragma once

#include <cstdint>

#include "core/memory/memory_allocator.h"

class CTurnScratchHeap {
public:
    static constexpr uint32_t kScratchHeapSize = 0x200000;

    CTurnScratchHeap() = default;
    ~CTurnScratchHeap() { Destroy(); }
    CTurnScratchHeap(const CTurnScratchHeap&) = delete;
    CTurnScratchHeap& operator=(const CTurnScratchHeap&) = delete;

    // Takes the block from the engine system's allocator and builds the heap over it. False, with
    // nothing held and a line naming user written to the error log, when there is no engine system,
    // the allocator cannot give the block whole, or no heap can be built on it. True at once while a
    // heap is held.
    bool bCreate(const char* user);
    // Forgets the heap and gives the block back; nothing when none is held.
    void Destroy();
    // The heap while one is held, else null.
    ovra::IMemoryAllocator* pGetAllocator() { return m_pBlock != nullptr ? &m_Heap : nullptr; }

private:
    void* m_pBlock = nullptr;
    ovra::IMemoryAllocator* m_pSource = nullptr;  // the allocator the block came from
    ovra::CMemoryAllocator m_Heap;
};
