// Bytes kept across reads: a bounded store of blocks read from the resource bundles (or made from
// them), keyed by a resource id and the opening of the bundles they came from, the least recently
// used given back first. Screens read the same resources again and again (each battle, each return
// to the map); the bundles do not change while they stay open, so a kept copy answers as a fresh
// read would. The store's memory is the host's own, apart from the game's heaps.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/kernel/os_mutex.h"

class CKeptBytes {
public:
    // Up to limitBytes kept; a block above a quarter of the limit is not kept.
    explicit CKeptBytes(uint32_t limitBytes);
    ~CKeptBytes();
    CKeptBytes(const CKeptBytes&) = delete;
    CKeptBytes& operator=(const CKeptBytes&) = delete;

    // Copies size bytes from offset into the kept block of id into output and marks the block as
    // just used. False when no block is kept or the bytes run past its end.
    bool bCopy(uint32_t id, uint32_t opening, uint32_t offset, uint32_t size, uint8_t* output);
    // The kept block of id itself, shared: it stays alive for the holder when the store gives it
    // back; marked as just used, its size through size when given. Null when no block is kept.
    std::shared_ptr<const uint8_t[]> pShare(uint32_t id, uint32_t opening, uint32_t* size);
    // The kept block of id when it holds size bytes, not marked as used; null otherwise.
    std::shared_ptr<const uint8_t[]> pPeek(uint32_t id, uint32_t opening, uint32_t size) const;
    // Marks the kept block of id as just used, as pShare marks it, when it holds size bytes: true
    // then; false, nothing marked, otherwise.
    bool bNoteUse(uint32_t id, uint32_t opening, uint32_t size);
    // bNoteUse made uses times one after the other (at least once).
    bool bNoteUses(uint32_t id, uint32_t opening, uint32_t size, uint32_t uses);
    // Keeps a copy of the bytes, making room by giving back the least recently used. Nothing is kept
    // for an empty or too large block, an opening of 0, or when the copy cannot be had.
    void Keep(uint32_t id, uint32_t opening, const uint8_t* bytes, uint32_t size);
    // Keeps the block itself (size bytes), shared with the caller, as Keep keeps its copy; the
    // caller no longer writes to it.
    void KeepShared(uint32_t id, uint32_t opening, std::shared_ptr<uint8_t[]> block, uint32_t size);
    // Gives back every kept copy.
    void Clear();

    uint32_t uiGetKeptBytes() const;
    uint32_t uiGetKeptCount() const;

private:
    static constexpr int32_t kEntryNum = 256;  // at most 256: a hint is one byte
    struct SEntry {
        std::shared_ptr<uint8_t[]> pData;
        uint32_t uiId = 0;
        uint32_t uiOpening = 0;
        uint32_t uiSize = 0;
        uint64_t ullLastUse = 0;
    };

    // Whether a block of size bytes may be kept at all.
    bool bKeepable(uint32_t opening, uint32_t size) const;
    // The entry of id and opening, or -1; the caller holds the lock. The entry where id was last
    // found or kept is looked at first.
    int32_t nFindLocked(uint32_t id, uint32_t opening) const;
    // The key of an entry in m_aullKeys: the opening above the id; 0 marks a free entry, since
    // nothing is kept for opening 0.
    static uint64_t ullKey(uint32_t id, uint32_t opening) { return uint64_t{opening} << 32 | id; }
    void DropLocked(int32_t entry);

    // The store's lock, held for a lookup or a change of the entries, never across a copy of a
    // block's bytes. Readers take it for every piece they read, nearly always from one thread and
    // with nobody else waiting.
    using CHold = plat::CMutexLock;
    mutable plat::SMutex m_Lock{};
    SEntry m_aEntries[kEntryNum];
    uint64_t m_aullKeys[kEntryNum] = {};  // the entries' keys side by side, for a quick lookup
    // Where the ids below kHintedIds were last found or kept (only a first guess: the key decides).
    static constexpr uint32_t kHintedIds = 2048;
    mutable uint8_t m_aucHints[kHintedIds] = {};
    uint32_t m_uiLimitBytes;
    uint32_t m_uiKeptBytes;
    uint32_t m_uiKeptCount;
    uint64_t m_ullUseClock;
};
