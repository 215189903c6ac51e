// The memory caches: copies of whole resources in rings of fixed buffers by size class, small pieces
// of resources in a ring of 32 slots, the officer faces and item images kept whole, the online mode's
// seven large resources and the controller explanation, so that repeated requests skip the disc.
#pragma once
#include <cstdint>
#include <memory>

#include "core/lowlib/core_hooks.h"

namespace ovra {
class IMemoryAllocator;
}

// The resource manager consults the whole-resource and piece caches through the core's cache hook.
class CCafeCacheManager final : public IResourceCache {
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
    // The officer faces and the item images, each one resource kept whole.
    static constexpr uint32_t kKaoMId = 556;
    static constexpr uint32_t kKaoMSize = 26214400;
    static constexpr uint32_t kKaoItemId = 557;
    static constexpr uint32_t kKaoItemSize = 6291456;
    // The online mode's resources, one slot each, laid out one after another in one buffer.
    static constexpr uint32_t kOnlineSlotCount = 7;
    static constexpr uint32_t kOnlineBufferSize = 51904512;
    // The controller explanation.
    static constexpr uint32_t kCtrlExpSize = 1049600;

    struct SOnlineSlot {
        uint32_t uiId;
        uint32_t uiCapacity;
        int32_t nKind;  // the graphics file of the online frame buffer it feeds
    };
    static constexpr SOnlineSlot kOnlineSlots[kOnlineSlotCount] = {
        {364, 10485760, 1}, {365, 8388608, 0}, {366, 409600, 2},     {367, 1355776, 3},
        {368, 512000, 4},   {614, 634880, 5},  {635, 29974528, 6},
    };

    // The one instance, made on first use.
    static CCafeCacheManager* pGetInstance();

    // Takes every buffer from the engine system's allocator (128-byte aligned): one block for the
    // whole-resource and piece caches, then the face, item and online buffers, then the controller
    // explanation's. A buffer that cannot be had (or every one, without an engine system) leaves its
    // cache empty. Buffers held before are released first.
    void Init() override;
    // Forgets every entry and gives every buffer back to the engine system it came from.
    void Term() override;

    // True when a copy of resource id of at most capacity bytes is held (the online slots first):
    // copies it to buffer and stores its size through size when given.
    bool bCopyFromCache(uint32_t id, void* buffer, uint32_t capacity, uint32_t* size) override;
    // Keeps a copy of a whole resource in the ring of the smallest class that holds it, over the
    // class's oldest entry; a resource above every class (or of size 0) is not kept.
    void EntryToCache(uint32_t id, const void* data, uint32_t size) override;

    // True when the piece (id, offset, size) can be answered and fits capacity: from the faces or the
    // item images when they hold it, else from a slot that keeps exactly that piece. Copies it and
    // stores its size through got when given.
    bool bCopyFromPartCache(uint32_t id, uint32_t offset, uint32_t size, void* buffer, uint32_t capacity,
                            uint32_t* got) override;
    // The answer bCopyFromPartCache gives, without the copy: where the piece's bytes lie (valid until
    // the next call that enters a piece or changes the buffers), or null.
    const uint8_t* pFindInPartCache(uint32_t id, uint32_t offset, uint32_t size, uint32_t capacity,
                                    uint32_t* got) override;
    // Keeps got bytes of the piece (id, offset, size) in the next slot of the ring; pieces above
    // 131,072 bytes (or empty) are not kept.
    void EntryToPartCache(uint32_t id, uint32_t offset, uint32_t size, const void* data, uint32_t got) override;
    // The same slot, answering the same, but referring to data inside block instead of a copy: the
    // slot keeps the block alive until it is overwritten or the cache ends, and the bytes are copied
    // only into a reader's buffer. A null block is copied as EntryToPartCache copies.
    void EntryToPartCacheHeld(uint32_t id, uint32_t offset, uint32_t size, std::shared_ptr<const uint8_t[]> block,
                              const uint8_t* data, uint32_t got) override;
    // Pieces of 1 to 131,072 bytes while the cache has its buffers.
    bool bKeepsPiece(uint32_t got) const override;
    // The ring's slots, for every id the faces' and item images' buffers do not answer.
    uint32_t uiLatestPiecesHeld(uint32_t id) const override;
    // Only the last ring's worth of the pieces is written: the ones before would each be overwritten
    // by one of those, and the ring moves on past them as their entries would move it.
    void EntryPiecesToPartCacheHeld(uint32_t id, uint32_t offset, uint32_t piece, uint32_t count, uint32_t last,
                                    const std::shared_ptr<const uint8_t[]>& block, const uint8_t* data) override;

    // Reads resource id whole into the face (item) buffer through the resource manager; true when it
    // was read. Until then, and after a failed read, the buffer answers nothing.
    bool EntryToKaoMCache(uint32_t id);
    bool EntryToKaoItemCache(uint32_t id);
    // A piece of the faces (resource 556) or item images (557) once loaded: true only when offset +
    // size lies inside the loaded resource and size fits capacity; anything else copies nothing.
    bool bCopyFromKaoMCache(uint32_t id, uint32_t offset, uint32_t size, void* buffer, uint32_t capacity,
                            uint32_t* got);
    bool bCopyFromKaoItemCache(uint32_t id, uint32_t offset, uint32_t size, void* buffer, uint32_t capacity,
                               uint32_t* got);

    // The online slot of resource id: its place in the online buffer, capacity and index; null, 0
    // and -1 for an id of no slot (the place is null also while there is no online buffer).
    void GetOnlineCacheBuf(void** buffer, uint32_t* capacity, int32_t* slot, uint32_t id);
    // Reads resource id into its online slot (at most the slot's capacity) once; a slot that holds
    // its resource keeps it.
    void EntryToOnlineCache(uint32_t id);
    // The bytes of resource id its online slot holds; 0 while the slot has not read it, and for an
    // id of no slot.
    uint32_t uiGetOnlineSize(uint32_t id) const;
    // True when the slot of resource id holds it and capacity can take it all: copies what is
    // stored and stores that size through size when given. A smaller destination copies nothing.
    bool bCopyFromOnlineCache(uint32_t id, void* buffer, uint32_t capacity, uint32_t* size);

    // The controller explanation: a buffer holding one resource, reloaded by id.
    void InitCtrlExpData();
    void TermCtrlExpData();
    // Reads resource id into the buffer; the resource manager's result. A failed read leaves nothing
    // loaded.
    bool ReloadCtrlExpData(uint32_t id);
    // The loaded data and its size when id is the resource loaded; null otherwise.
    const uint8_t* pGetCtrlExpData(uint32_t* size, uint32_t id) const;

    // True while the whole-resource and piece caches have their buffers.
    bool isReady() const { return m_pBlock != nullptr; }

private:
    struct SEntry {
        uint8_t* pBuffer;
        uint32_t uiId;
        uint32_t uiSize;  // 0: empty
    };
    struct SPartSlot {
        uint8_t* pBuffer;
        // Set while the piece is not in the buffer but at pHeld, inside the block this keeps alive.
        std::shared_ptr<const uint8_t[]> pBlock;
        const uint8_t* pHeld;
        uint32_t uiId;
        uint32_t uiOffset;
        uint32_t uiAsked;
        uint32_t uiSize;  // 0: empty
    };
    // A buffer that holds one resource whole.
    struct SWhole {
        uint8_t* pBuffer;
        uint32_t uiCapacity;
        uint32_t uiId;
        uint32_t uiSize;  // 0: nothing loaded
    };

    constexpr CCafeCacheManager() = default;
    void ClearEntries();
    uint8_t* pAllocate(uint32_t size);
    void Release(void* block);
    void ReleaseWhole(SWhole& whole);
    // Reads resource id whole into the buffer; false (nothing loaded) when it cannot.
    static bool bLoadWhole(SWhole& whole, uint32_t id);
    // Where a piece of the resource wholeId lies in its buffer once loaded, its size through got; null
    // for another id or a piece the buffer cannot answer (see bCopyFromKaoMCache).
    static const uint8_t* pPieceOf(const SWhole& whole, uint32_t wholeId, uint32_t id, uint32_t offset, uint32_t size,
                                   uint32_t capacity, uint32_t* got);
    // Copies the piece found (count bytes) to buffer, its size through got; false when none was.
    static bool bCopyFound(const uint8_t* piece, uint32_t count, void* buffer, uint32_t* got);
    // The next slot of the ring, its piece described and its bytes still to be placed; null when
    // the piece is not to be kept.
    SPartSlot* pNextPartSlot(uint32_t id, uint32_t offset, uint32_t size, const void* data, uint32_t got);
    // The index of the online slot of resource id, or -1.
    static int32_t nOnlineSlot(uint32_t id);
    // The piece ring's filter: a piece is looked for only in the slots in use that hold a piece of
    // its bucket, so that a miss (the most common answer) costs no walk over the ring.
    static constexpr uint32_t kPartBucketCount = 256;
    static_assert(kPartSlotCount <= 32, "a bucket's slots are the bits of one word");
    static uint32_t uiPartBucket(uint32_t id, uint32_t offset, uint32_t size);

    SEntry m_aEntries[kClassCount][kMaxClassEntries] = {};
    uint32_t m_auiRing[kClassCount] = {};
    SPartSlot m_aPartSlots[kPartSlotCount] = {};
    uint32_t m_uiNextPartSlot = 0;
    // The slots in use whose piece falls in each bucket: bit s for slot s.
    uint32_t m_auiPartBucketSlots[kPartBucketCount] = {};
    void* m_pBlock = nullptr;
    SWhole m_KaoM = {};
    SWhole m_KaoItem = {};
    uint8_t* m_pOnline = nullptr;
    uint32_t m_auiOnlineSizes[kOnlineSlotCount] = {};  // 0: not loaded
    SWhole m_CtrlExp = {};
    ovra::IMemoryAllocator* m_pAllocator = nullptr;  // the engine system's, that the buffers came from
};
