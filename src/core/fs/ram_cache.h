// The file system's RAM read cache: blocks of recently read or written file data, keyed by full path.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/kernel/os_mutex.h"

namespace ovra::fs {

class _CRamCache {
public:
    // Longest key kept (the NUL follows); longer keys are never cached.
    static constexpr int kPathMax = 640;
    // The core reserves this many bytes for the cache object in front of the cache's data area.
    static constexpr uint32_t kObjectBytes = 128;
    // Block size the core uses.
    static constexpr int kDefaultBlockSize = 0x8000;

    // One block of the data area and the contiguous byte range of one file cached in it.
    struct SEntry {
        uint8_t* pData;     // the entry's block (block size bytes)
        int32_t nLength;    // bytes cached; 0 when free
        uint64_t ullOffset; // absolute file offset of the first cached byte
        int32_t nHitCount;  // usage score
        char szPath[kPathMax];
        uint32_t uiHash;    // MakeHash of szPath
        SEntry* pPrev;      // links of the used list or the free list
        SEntry* pNext;
    };

    _CRamCache();
    ~_CRamCache();
    _CRamCache(const _CRamCache&) = delete;
    _CRamCache& operator=(const _CRamCache&) = delete;

    // Lays the entries and their 64-byte-aligned blocks out in buffer and enables the cache. False
    // when already enabled or when not even one entry and its block fit.
    bool Init(void* buffer, int size, int blockSize);
    // Disables the cache and hands back the buffer given to Init (null when disabled).
    void* Term();
    bool IsEnabled();
    int64_t GetBlockSize();
    // Frees every used entry.
    void Clear();

    // The key hash: the XOR of the 32-bit words made of groups of four characters.
    static uint32_t MakeHash(const char* path);

    // Copies size bytes of the file at offset to dst when every one of them is cached: size, else 0.
    int Get(const char* path, uint64_t offset, void* dst, int size);
    // Stores size bytes of the file at offset; overwrite replaces bytes already cached.
    void Add(const char* path, uint64_t offset, const void* src, int size, char overwrite);
    // Drops every entry of path.
    void Remove(const char* path);
    // Drops every entry whose path begins with folder followed by "/".
    void RemoveFolder(const char* folder);

    // For tests and diagnostics: the most recently used entry and the head of the free list.
    const SEntry* pGetUsedHead() const { return m_pUsedHead; }
    const SEntry* pGetFreeHead() const { return m_pFreeHead; }
    int32_t nGetScanDepth() const { return m_nScanDepth; }

private:
    bool bSameKey(const SEntry* entry, uint32_t hash, const char* path) const;
    void UnlinkUsed(SEntry* entry);
    void PushFrontUsed(SEntry* entry);
    void PushFree(SEntry* entry);
    void MoveToFront(SEntry* entry);
    static void ClearEntry(SEntry* entry);
    SEntry* pTakeEntry();
    // Absorbs into grown the bytes of less recently used entries of the same block that touch it.
    void Coalesce(SEntry* grown, uint32_t hash, const char* path);

    uint8_t* m_pBuffer;   // the memory handed to Init; not null = enabled
    SEntry* m_pUsedHead;  // most recently used
    SEntry* m_pUsedTail;  // least recently used
    SEntry* m_pFreeHead;
    int32_t m_nBlockSize;
    int32_t m_nScanDepth; // entries an eviction inspects from the least recently used end
    plat::SMutex m_Lock;
};

static_assert(sizeof(_CRamCache) <= _CRamCache::kObjectBytes);

}  // namespace ovra::fs
