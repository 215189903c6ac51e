// The resource cache: copies of whole resources in rings of fixed buffers by size class, and of
// small pieces of resources in a ring of 32 slots, so that repeated requests skip the disc.
#pragma once
#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class CCafeCacheManager {
public:
    // Size classes of the whole-resource cache: a resource goes into the first class whose buffer
    // holds it.
    static constexpr uint32_t kClassCount = 4;
    static constexpr uint32_t kClassBufferSizes[kClassCount] = {132096, 525312, 1049600, 1573888};
    static constexpr uint32_t kClassEntryCounts[kClassCount] = {16, 16, 8, 4};
    static constexpr uint32_t kMaxClassEntries = 32;
    // The piece cache.
    static constexpr uint32_t kPartSlotCount = 32;
    static constexpr uint32_t kPartSlotSize = 131072;

    // The one instance, made on first use.
    static CCafeCacheManager* pGetInstance();

    // Takes one block for every buffer from the engine system's allocator (128-byte aligned); without
    // it (or without an engine system) both caches stay empty. A block it already held is released
    // first.
    void Init();
    // Forgets every entry and gives the block back to the engine system it came from.
    void Term();

    // True when a copy of resource id of at most capacity bytes is held: copies it to buffer and
    // stores its size through size when given.
    bool bCopyFromCache(uint32_t id, void* buffer, uint32_t capacity, uint32_t* size);
    // Keeps a copy of a whole resource in the ring of the smallest class that holds it, over the
    // class's oldest entry; a resource above every class (or of size 0) is not kept.
    void EntryToCache(uint32_t id, const void* data, uint32_t size);

    // True when the piece (id, offset, size) is held and fits capacity: copies it and stores its size
    // through got when given.
    bool bCopyFromPartCache(uint32_t id, uint32_t offset, uint32_t size, void* buffer, uint32_t capacity,
                            uint32_t* got);
    // Keeps got bytes of the piece (id, offset, size) in the next slot of the ring; pieces above
    // 131,072 bytes (or empty) are not kept.
    void EntryToPartCache(uint32_t id, uint32_t offset, uint32_t size, const void* data, uint32_t got);

    // True while the buffers exist.
    bool isReady() const { return m_pBlock != nullptr; }

private:
    struct SEntry {
        uint8_t* pBuffer;
        uint32_t uiId;
        uint32_t uiSize;  // 0: empty
    };
    struct SPartSlot {
        uint8_t* pBuffer;
        uint32_t uiId;
        uint32_t uiOffset;
        uint32_t uiAsked;
        uint32_t uiSize;  // 0: empty
    };

    constexpr CCafeCacheManager() = default;
    void ClearEntries();

    SEntry m_aEntries[kClassCount][kMaxClassEntries] = {};
    uint32_t m_auiRing[kClassCount] = {};
    SPartSlot m_aPartSlots[kPartSlotCount] = {};
    uint32_t m_uiNextPartSlot = 0;
    void* m_pBlock = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;  // the engine system's, that the block came from
};
