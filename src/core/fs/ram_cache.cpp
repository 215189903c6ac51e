// The file system's RAM read cache: entry layout, lookups, merging stores and ageing eviction.
#include "core/fs/ram_cache.h"

#include <cstring>
#include <new>

namespace ovra::fs {

namespace {

// Length of a key, or kPathMax when it does not fit an entry's path field.
size_t KeyLength(const char* path)
{
    // The search stops after kPathMax bytes, so a key with no terminator in that range is never
    // read further. A key of 639 characters returns 639 and fits an entry with its NUL; one of 640
    // or more returns 640, which Add rejects.
    const void* end = std::memchr(path, 0, _CRamCache::kPathMax);
    return end == nullptr ? static_cast<size_t>(_CRamCache::kPathMax)
                          : static_cast<size_t>(static_cast<const char*>(end) - path);
}

}  // namespace

// The cache starts disabled. A null m_pBuffer is the one sign of that, and the public methods that
// touch entries test it under the lock before they use a list or the block size.
_CRamCache::_CRamCache()
    : m_pBuffer(nullptr), m_pUsedHead(nullptr), m_pUsedTail(nullptr), m_pFreeHead(nullptr), m_nBlockSize(0),
      m_nScanDepth(0), m_Lock()
{
    plat::MutexInit(&m_Lock);
}

_CRamCache::~_CRamCache() { plat::MutexDestroy(&m_Lock); }

bool _CRamCache::Init(void* buffer, int size, int blockSize)
{
    plat::CMutexLock lock(&m_Lock);
    // A second Init is refused until Term has cleared m_pBuffer, because laying out new records
    // would destroy entries that are still linked.
    if (m_pBuffer != nullptr || buffer == nullptr || size <= 0 || blockSize <= 0) {
        return false;
    }
    // The block size is rounded up to a multiple of 64, so 100 becomes 128 and 0x8000 stays. The
    // sum is made in 64 bits because a size near INT32_MAX would overflow an int; the next test
    // rejects such a result.
    const int64_t block = (static_cast<int64_t>(blockSize) + 63) & ~int64_t{63};
    if (block > INT32_MAX) {
        return false;
    }

    // The entry records come first (on their own alignment, which a buffer from the core already has),
    // the 64-byte-aligned blocks after them.
    const uintptr_t start = reinterpret_cast<uintptr_t>(buffer);
    const uintptr_t end = start + static_cast<uintptr_t>(size);
    // The first record starts at the next address aligned for SEntry. Bytes skipped here are lost
    // to the cache, and a buffer that ends before that address holds nothing.
    const uintptr_t base = (start + alignof(SEntry) - 1) & ~uintptr_t{alignof(SEntry) - 1};
    if (base >= end) {
        return false;
    }
    // This count is an upper bound, as it ignores the padding of up to 63 bytes between the last
    // record and the first block. The loop lowers it until records, padding and blocks fit
    // together.
    int64_t n = static_cast<int64_t>(end - base) / (block + static_cast<int64_t>(sizeof(SEntry)));
    uintptr_t data = 0;
    for (; n > 0; --n) {
        data = (base + static_cast<uintptr_t>(n) * sizeof(SEntry) + 63) & ~uintptr_t{63};
        // data must be compared with end first: the subtraction is unsigned and would wrap to a
        // huge room if the aligned start lay past the end.
        if (data <= end && static_cast<uint64_t>(n) * static_cast<uint64_t>(block) <= end - data) {
            break;
        }
    }
    if (n <= 0) {
        return false;
    }

    m_nBlockSize = static_cast<int32_t>(block);
    SEntry* entries = reinterpret_cast<SEntry*>(base);
    m_pFreeHead = nullptr;
    // Each record gets its block once, here, and keeps it through every later reuse. Since
    // PushFree adds at the front, the entry with the highest index is the first one handed out.
    for (int64_t i = 0; i < n; ++i) {
        SEntry* entry = new (&entries[i]) SEntry{};
        entry->pData = reinterpret_cast<uint8_t*>(data + static_cast<uintptr_t>(i) * static_cast<uintptr_t>(block));
        ClearEntry(entry);
        PushFree(entry);
    }
    m_pUsedHead = nullptr;
    m_pUsedTail = nullptr;
    // An eviction looks at a fifth of the entries, held between 1 and 128: 4 entries give 0 and so
    // 1, 100 give 20, and 1000 give 200 and so 128. The minimum of 1 guarantees that pTakeEntry
    // finds a victim.
    int64_t depth = n / 5;
    depth = depth < 1 ? 1 : (depth > 128 ? 128 : depth);
    m_nScanDepth = static_cast<int32_t>(depth);
    // Setting m_pBuffer enables the cache, so it happens only after the lists and sizes are
    // complete. The failing returns above leave it null.
    m_pBuffer = static_cast<uint8_t*>(buffer);
    return true;
}

void* _CRamCache::Term()
{
    // The records live inside the buffer, so forgetting the pointers is enough and nothing is
    // freed. The memory goes back to the caller, and a second call returns null.
    plat::CMutexLock lock(&m_Lock);
    void* former = m_pBuffer;
    m_pBuffer = nullptr;
    m_pUsedHead = nullptr;
    m_pUsedTail = nullptr;
    m_pFreeHead = nullptr;
    m_nBlockSize = 0;
    m_nScanDepth = 0;
    return former;
}

bool _CRamCache::IsEnabled()
{
    plat::CMutexLock lock(&m_Lock);
    return m_pBuffer != nullptr;
}

int64_t _CRamCache::GetBlockSize()
{
    plat::CMutexLock lock(&m_Lock);
    // This is the size after rounding in Init, which can be larger than the one the caller passed.
    return m_pBuffer != nullptr ? static_cast<int64_t>(m_nBlockSize) : 0;
}

void _CRamCache::Clear()
{
    plat::CMutexLock lock(&m_Lock);
    if (m_pBuffer == nullptr) {
        return;
    }
    while (m_pUsedHead != nullptr) {
        SEntry* entry = m_pUsedHead;
        // Unlinking has to come before ClearEntry, which nulls the links that UnlinkUsed needs to
        // join the neighbours.
        UnlinkUsed(entry);
        ClearEntry(entry);
        PushFree(entry);
    }
}

// For "abcde" the groups are 0x64636261 and 0x00000065, and their XOR is 0x64636204. The order of
// whole groups does not change the result and two equal groups cancel out, so different paths can
// share a hash and bSameKey must still compare the strings.
uint32_t _CRamCache::MakeHash(const char* path)
{
    if (path == nullptr) {
        return 0;
    }
    uint32_t hash = 0;
    const char* p = path;
    while (*p != '\0') {
        uint32_t word = 0;
        for (int i = 0; i < 4 && *p != '\0'; ++i, ++p) {
            // The first three characters of a group are taken as signed bytes (sign-extended over the
            // bits above them), the fourth as an unsigned byte.
            const uint32_t value = i < 3 ? static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(*p)))
                                         : static_cast<uint32_t>(static_cast<uint8_t>(*p));
            // A sign-extended character also sets the bits of those after it: a first byte of 0x80
            // gives 0xFFFFFF80, and the rest of that group no longer matters. Lookups and stores
            // must share this exact behaviour.
            word |= value << (8 * i);
        }
        hash ^= word;
    }
    return hash;
}

// The request is served piece by piece, each from the entry that covers the current offset. With
// blocks of 0x8000, reading 0x200 bytes at 0x7F00 takes 0x100 from one entry and 0x100 from the
// entry of the next block. A gap returns 0, but dst may already be partly written and the entries
// used so far keep their new rank and count.
int _CRamCache::Get(const char* path, uint64_t offset, void* dst, int size)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_pBuffer == nullptr || path == nullptr || dst == nullptr || size <= 0) {
        return 0;
    }
    const uint32_t hash = MakeHash(path);
    const uint64_t block = static_cast<uint64_t>(m_nBlockSize);
    uint8_t* out = static_cast<uint8_t*>(dst);
    uint64_t remaining = static_cast<uint64_t>(size);
    while (remaining > 0) {
        SEntry* found = nullptr;
        for (SEntry* entry = m_pUsedHead; entry != nullptr; entry = entry->pNext) {
            // The offset comparison guards the unsigned subtraction from wrapping. The end is
            // exclusive, so an offset just past the last cached byte is a miss.
            if (bSameKey(entry, hash, path) && entry->ullOffset <= offset &&
                offset - entry->ullOffset < static_cast<uint64_t>(entry->nLength)) {
                found = entry;
                break;
            }
        }
        if (found == nullptr) {
            return 0;
        }
        // Reordering the list here is harmless to the search, because the next piece starts again
        // from the head.
        MoveToFront(found);
        ++found->nHitCount;
        const uint64_t skip = offset - found->ullOffset;
        uint64_t piece = static_cast<uint64_t>(found->nLength) - skip;
        if (piece > remaining) {
            piece = remaining;
        }
        // A byte always sits in the block at its file offset modulo the block size, wherever the
        // cached range begins. For a range starting at 0x8100, a read at 0x8180 copies from 0x100
        // + 0x80 = 0x180.
        std::memcpy(out, found->pData + (found->ullOffset % block) + skip, piece);
        out += piece;
        offset += piece;
        remaining -= piece;
    }
    return size;
}

// The data is cut at block boundaries, and each chunk either extends an entry of the same block
// that it touches or takes an entry of its own. With blocks of 0x8000, 0x200 bytes at 0x7F00
// become the chunks 0x7F00 to 0x8000 and 0x8000 to 0x8100.
void _CRamCache::Add(const char* path, uint64_t offset, const void* src, int size, char overwrite)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_pBuffer == nullptr || path == nullptr || src == nullptr || size <= 0) {
        return;
    }
    const size_t keyLength = KeyLength(path);
    if (keyLength >= static_cast<size_t>(kPathMax)) {
        // Longer keys than an entry holds are never cached; every lookup of them then misses.
        return;
    }
    const uint32_t hash = MakeHash(path);
    const uint64_t block = static_cast<uint64_t>(m_nBlockSize);
    const uint8_t* in = static_cast<const uint8_t*>(src);
    uint64_t remaining = static_cast<uint64_t>(size);

    while (remaining > 0) {
        const uint64_t inBlock = offset % block;
        const uint64_t blockStart = offset - inBlock;
        uint64_t chunk = block - inBlock;
        if (chunk > remaining) {
            chunk = remaining;
        }
        const uint64_t chunkEnd = offset + chunk;

        SEntry* found = nullptr;
        for (SEntry* entry = m_pUsedHead; entry != nullptr; entry = entry->pNext) {
            if (!bSameKey(entry, hash, path) || entry->ullOffset - (entry->ullOffset % block) != blockStart) {
                continue;
            }
            const uint64_t entryEnd = entry->ullOffset + static_cast<uint64_t>(entry->nLength);
            // Ranges that merely meet also match: a cached 0x100 to 0x200 accepts a chunk from
            // 0x200 to 0x300. A gap must not match, since an entry describes one contiguous range.
            if (offset <= entryEnd && entry->ullOffset <= chunkEnd) {
                found = entry;
                break;
            }
        }

        if (found != nullptr) {
            const uint64_t oldStart = found->ullOffset;
            const uint64_t oldEnd = oldStart + static_cast<uint64_t>(found->nLength);
            bool grown = false;
            if (overwrite != 0) {
                std::memcpy(found->pData + inBlock, in, chunk);
            } else {
                // Only bytes outside the cached range are copied. With 100 to 200 cached and a
                // chunk from 50 to 250, the first 50 and the last 50 bytes are stored and the
                // middle stays.
                if (offset < oldStart) {
                    std::memcpy(found->pData + inBlock, in, oldStart - offset);
                }
                if (chunkEnd > oldEnd) {
                    std::memcpy(found->pData + (oldEnd - blockStart), in + (oldEnd - offset), chunkEnd - oldEnd);
                }
            }
            if (offset < oldStart) {
                found->ullOffset = offset;
                grown = true;
            }
            const uint64_t newEnd = chunkEnd > oldEnd ? chunkEnd : oldEnd;
            grown = grown || chunkEnd > oldEnd;
            // The length is measured from the start as just updated, so this line must follow the
            // change of ullOffset.
            found->nLength = static_cast<int32_t>(newEnd - found->ullOffset);
            if (grown) {
                // Only a range that grew can reach another entry. Those nearer the head touched
                // neither the chunk nor the old range, so Coalesce needs to look only further down
                // the list.
                Coalesce(found, hash, path);
            }
            MoveToFront(found);
            ++found->nHitCount;
        } else {
            SEntry* entry = pTakeEntry();
            entry->ullOffset = offset;
            entry->nLength = static_cast<int32_t>(chunk);
            // The length was checked to be below kPathMax, so the copy with its NUL fits the
            // field.
            std::memcpy(entry->szPath, path, keyLength + 1);
            entry->uiHash = hash;
            std::memcpy(entry->pData + inBlock, in, chunk);
            entry->nHitCount = 1;
            PushFrontUsed(entry);
        }

        offset += chunk;
        in += chunk;
        remaining -= chunk;
    }
}

void _CRamCache::Remove(const char* path)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_pBuffer == nullptr || path == nullptr) {
        return;
    }
    const uint32_t hash = MakeHash(path);
    SEntry* entry = m_pUsedHead;
    while (entry != nullptr) {
        // The successor is read first because PushFree reuses pNext for the free list.
        SEntry* next = entry->pNext;
        if (bSameKey(entry, hash, path)) {
            UnlinkUsed(entry);
            ClearEntry(entry);
            PushFree(entry);
        }
        entry = next;
    }
}

void _CRamCache::RemoveFolder(const char* folder)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_pBuffer == nullptr || folder == nullptr) {
        return;
    }
    const size_t n = std::strlen(folder);
    if (n >= static_cast<size_t>(kPathMax)) {
        return;  // no stored key is long enough to lie below it
    }
    SEntry* entry = m_pUsedHead;
    while (entry != nullptr) {
        SEntry* next = entry->pNext;
        // For "/vol/save" this drops "/vol/save/a" but keeps "/vol/saved/a" and "/vol/save"
        // itself. An empty folder matches every key that begins with "/". The hash cannot help
        // here, as it covers the whole path.
        if (std::strncmp(entry->szPath, folder, n) == 0 && entry->szPath[n] == '/') {
            UnlinkUsed(entry);
            ClearEntry(entry);
            PushFree(entry);
        }
        entry = next;
    }
}

bool _CRamCache::bSameKey(const SEntry* entry, uint32_t hash, const char* path) const
{
    return entry->uiHash == hash && std::strcmp(entry->szPath, path) == 0;
}

// The entry must be in the used list. A null pPrev is taken to mean the head and a null pNext the
// tail, so passing a free entry would corrupt both ends.
void _CRamCache::UnlinkUsed(SEntry* entry)
{
    if (entry->pPrev != nullptr) {
        entry->pPrev->pNext = entry->pNext;
    } else {
        m_pUsedHead = entry->pNext;
    }
    if (entry->pNext != nullptr) {
        entry->pNext->pPrev = entry->pPrev;
    } else {
        m_pUsedTail = entry->pPrev;
    }
    entry->pPrev = nullptr;
    entry->pNext = nullptr;
}

void _CRamCache::PushFrontUsed(SEntry* entry)
{
    entry->pPrev = nullptr;
    entry->pNext = m_pUsedHead;
    if (m_pUsedHead != nullptr) {
        m_pUsedHead->pPrev = entry;
    } else {
        m_pUsedTail = entry;
    }
    m_pUsedHead = entry;
}

// The free list is a stack without a tail: the entry freed last is reused first.
void _CRamCache::PushFree(SEntry* entry)
{
    entry->pPrev = nullptr;
    entry->pNext = m_pFreeHead;
    if (m_pFreeHead != nullptr) {
        m_pFreeHead->pPrev = entry;
    }
    m_pFreeHead = entry;
}

void _CRamCache::MoveToFront(SEntry* entry)
{
    if (entry != m_pUsedHead) {
        UnlinkUsed(entry);
        PushFrontUsed(entry);
    }
}

// The links are only nulled, not repaired, so the entry must be out of both lists. pData stays, as
// it ties the record to its block for good.
void _CRamCache::ClearEntry(SEntry* entry)
{
    entry->nLength = 0;
    entry->ullOffset = 0;
    entry->nHitCount = 0;
    entry->uiHash = 0;
    entry->szPath[0] = '\0';
    entry->pPrev = nullptr;
    entry->pNext = nullptr;
}

// The returned entry is in neither list and has no key; the caller must link it again or its block
// is lost to the cache.
_CRamCache::SEntry* _CRamCache::pTakeEntry()
{
    if (m_pFreeHead != nullptr) {
        SEntry* entry = m_pFreeHead;
        m_pFreeHead = entry->pNext;
        if (m_pFreeHead != nullptr) {
            m_pFreeHead->pPrev = nullptr;
        }
        entry->pPrev = nullptr;
        entry->pNext = nullptr;
        return entry;
    }
    // Evict: age the scanned least recently used entries by one and take the lowest count, the one
    // nearest the least recently used end on a tie.
    SEntry* victim = nullptr;
    int32_t visited = 0;
    for (SEntry* entry = m_pUsedTail; entry != nullptr && visited < m_nScanDepth; entry = entry->pPrev, ++visited) {
        // With a depth of 3 and counts 2, 1, 1 from the tail, ageing gives 1, 0, 0 and the second
        // entry is taken. Counts are signed and may fall below zero for entries that are scanned
        // often and never hit.
        --entry->nHitCount;
        if (victim == nullptr || entry->nHitCount < victim->nHitCount) {
            victim = entry;
        }
    }
    // Every entry is in exactly one list and Init made at least one, so the used list is not empty.
    UnlinkUsed(victim);
    ClearEntry(victim);
    return victim;
}

// If grown covers 0x100 to 0x300 and another entry 0x300 to 0x400, grown ends as 0x100 to 0x400
// and the other is freed. The bounds are read anew for each entry because every absorbed range may
// have moved them.
void _CRamCache::Coalesce(SEntry* grown, uint32_t hash, const char* path)
{
    const uint64_t block = static_cast<uint64_t>(m_nBlockSize);
    const uint64_t blockStart = grown->ullOffset - (grown->ullOffset % block);
    SEntry* entry = grown->pNext;
    while (entry != nullptr) {
        SEntry* next = entry->pNext;
        const uint64_t start = grown->ullOffset;
        const uint64_t end = start + static_cast<uint64_t>(grown->nLength);
        const uint64_t otherStart = entry->ullOffset;
        const uint64_t otherEnd = otherStart + static_cast<uint64_t>(entry->nLength);
        if (bSameKey(entry, hash, path) && otherStart - (otherStart % block) == blockStart && otherStart <= end &&
            start <= otherEnd) {
            if (otherStart < start) {
                // Both blocks hold a byte at the same position, so only the part that grown lacks
                // is copied and nothing has to be shifted.
                std::memcpy(grown->pData + (otherStart - blockStart), entry->pData + (otherStart - blockStart),
                            start - otherStart);
                grown->ullOffset = otherStart;
            }
            if (otherEnd > end) {
                std::memcpy(grown->pData + (end - blockStart), entry->pData + (end - blockStart), otherEnd - end);
            }
            const uint64_t newEnd = otherEnd > end ? otherEnd : end;
            grown->nLength = static_cast<int32_t>(newEnd - grown->ullOffset);
            // The higher count survives, so a merge does not make often-read data easier to evict.
            if (entry->nHitCount > grown->nHitCount) {
                grown->nHitCount = entry->nHitCount;
            }
            UnlinkUsed(entry);
            ClearEntry(entry);
            PushFree(entry);
        }
        entry = next;
    }
}

}  // namespace ovra::fs
