// Bytes kept across reads: lookup, copy out or shared, keeping with least-recently-used room.
#include "core/resource/kept_bytes.h"

#include <cstring>

#include "platform/kernel/os_host_memory.h"

// Blocks sit in a fixed entry table, and lookups scan a parallel key array that must change
// together with it. Callers reach a block through a copy, a share or a peek, while keeping evicts
// entries by comparing use stamps drawn from one rising counter. Public calls that touch the table
// take the lock themselves, and the helpers that find and drop entries rely on it being held.
CKeptBytes::CKeptBytes(uint32_t limitBytes)
    : m_uiLimitBytes(limitBytes), m_uiKeptBytes(0), m_uiKeptCount(0), m_ullUseClock(0)
{
}

CKeptBytes::~CKeptBytes() { Clear(); }

int32_t CKeptBytes::nFindLocked(uint32_t id, uint32_t opening) const
{
    // Key 0 marks free entries, so id 0 with opening 0 would otherwise match one.
    if (opening == 0) {
        return -1;
    }
    const uint64_t key = ullKey(id, opening);
    // A stale hint is harmless: its entry's key no longer matches, and the full scan below
    // corrects it.
    if (id < kHintedIds && m_aullKeys[m_aucHints[id]] == key) {
        return m_aucHints[id];
    }
    for (int32_t e = 0; e < kEntryNum; ++e) {
        if (m_aullKeys[e] == key) {
            if (id < kHintedIds) {
                m_aucHints[id] = static_cast<uint8_t>(e);
            }
            return e;
        }
    }
    return -1;
}

void CKeptBytes::DropLocked(int32_t entry)
{
    SEntry& e = m_aEntries[entry];
    // Dropping a free entry must leave the totals alone, or the unsigned counters would wrap below
    // zero.
    if (e.pData == nullptr) {
        return;
    }
    m_uiKeptBytes -= e.uiSize;
    --m_uiKeptCount;
    e = SEntry{};
    m_aullKeys[entry] = 0;
}

bool CKeptBytes::bCopy(uint32_t id, uint32_t opening, uint32_t offset, uint32_t size, uint8_t* output)
{
    CHold hold(&m_Lock);
    const int32_t e = nFindLocked(id, opening);
    // The offset is tested first so that the subtraction cannot wrap: in a 100-byte block, offset
    // 90 leaves 10, and a request for 20 fails.
    if (e < 0 || output == nullptr || offset > m_aEntries[e].uiSize || size > m_aEntries[e].uiSize - offset) {
        return false;
    }
    SEntry& entry = m_aEntries[e];
    std::memcpy(output, entry.pData.get() + offset, size);
    entry.ullLastUse = ++m_ullUseClock;
    return true;
}

// On a miss, size is left unwritten.
std::shared_ptr<const uint8_t[]> CKeptBytes::pShare(uint32_t id, uint32_t opening, uint32_t* size)
{
    CHold hold(&m_Lock);
    const int32_t e = nFindLocked(id, opening);
    if (e < 0) {
        return nullptr;
    }
    if (size != nullptr) {
        *size = m_aEntries[e].uiSize;
    }
    m_aEntries[e].ullLastUse = ++m_ullUseClock;
    return m_aEntries[e].pData;
}

// The use stamp stays as it was, so peeking does not protect a block from eviction.
std::shared_ptr<const uint8_t[]> CKeptBytes::pPeek(uint32_t id, uint32_t opening, uint32_t size) const
{
    CHold hold(&m_Lock);
    const int32_t e = nFindLocked(id, opening);
    return e >= 0 && m_aEntries[e].uiSize == size ? m_aEntries[e].pData : nullptr;
}

bool CKeptBytes::bNoteUse(uint32_t id, uint32_t opening, uint32_t size) { return bNoteUses(id, opening, size, 1); }

bool CKeptBytes::bNoteUses(uint32_t id, uint32_t opening, uint32_t size, uint32_t uses)
{
    CHold hold(&m_Lock);
    const int32_t e = nFindLocked(id, opening);
    if (e < 0 || m_aEntries[e].uiSize != size || uses == 0) {
        return false;
    }
    // Each use steps the clock; the block's last use is the last of them.
    m_ullUseClock += uses;
    m_aEntries[e].ullLastUse = m_ullUseClock;
    return true;
}

bool CKeptBytes::bKeepable(uint32_t opening, uint32_t size) const
{
    // With a limit of 96 MiB, blocks up to 24 MiB pass.
    return size != 0 && opening != 0 && size <= m_uiLimitBytes / 4;
}

void CKeptBytes::Keep(uint32_t id, uint32_t opening, const uint8_t* bytes, uint32_t size)
{
    if (bytes == nullptr || !bKeepable(opening, size)) {
        return;
    }
    std::shared_ptr<uint8_t[]> copy = plat::pHostShareBytes(size);
    if (copy == nullptr) {
        return;
    }
    std::memcpy(copy.get(), bytes, size);
    // KeepShared takes the lock itself, so it must not be held here.
    KeepShared(id, opening, std::move(copy), size);
}

void CKeptBytes::KeepShared(uint32_t id, uint32_t opening, std::shared_ptr<uint8_t[]> block, uint32_t size)
{
    if (block == nullptr || !bKeepable(opening, size)) {
        return;
    }
    CHold hold(&m_Lock);
    const int32_t existing = nFindLocked(id, opening);
    // The old block goes first, so one key never has two entries and its bytes do not count
    // against the new one.
    if (existing >= 0) {
        DropLocked(existing);
    }
    // Room: drop what belongs to another opening, then the least recently used, until the block fits
    // and an entry is free.
    for (int32_t e = 0; e < kEntryNum; ++e) {
        if (m_aEntries[e].pData != nullptr && m_aEntries[e].uiOpening != opening) {
            DropLocked(e);
        }
    }
    int32_t free = -1;
    for (;;) {
        free = -1;
        int32_t oldest = -1;
        for (int32_t e = 0; e < kEntryNum; ++e) {
            if (m_aEntries[e].pData == nullptr) {
                free = free < 0 ? e : free;
            } else if (oldest < 0 || m_aEntries[e].ullLastUse < m_aEntries[oldest].ullLastUse) {
                oldest = e;
            }
        }
        // With a limit of 100, 90 kept and 20 wanted, dropping an oldest block of 15 leaves 75,
        // and 95 fits.
        if (free >= 0 && m_uiKeptBytes + size <= m_uiLimitBytes) {
            break;
        }
        if (oldest < 0) {
            return;
        }
        DropLocked(oldest);
    }
    SEntry& entry = m_aEntries[free];
    entry.pData = std::move(block);
    entry.uiId = id;
    entry.uiOpening = opening;
    entry.uiSize = size;
    entry.ullLastUse = ++m_ullUseClock;
    m_aullKeys[free] = ullKey(id, opening);
    if (id < kHintedIds) {
        m_aucHints[id] = static_cast<uint8_t>(free);
    }
    m_uiKeptBytes += size;
    ++m_uiKeptCount;
}

// Blocks still shared with callers survive this; only the store's references go.
void CKeptBytes::Clear()
{
    CHold hold(&m_Lock);
    for (int32_t e = 0; e < kEntryNum; ++e) {
        DropLocked(e);
    }
}

// Dropped blocks that callers still hold are not counted.
uint32_t CKeptBytes::uiGetKeptBytes() const
{
    CHold hold(&m_Lock);
    return m_uiKeptBytes;
}

uint32_t CKeptBytes::uiGetKeptCount() const
{
    CHold hold(&m_Lock);
    return m_uiKeptCount;
}

