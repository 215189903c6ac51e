// The memory caches' buffers, and the caches of whole resources by size class and of pieces of
// resources.
#include "shell/cafe_cache_manager.h"

#include <bit>
#include <cstring>
#include <utility>

#include "core/lowlib/census.h"
#include "core/system/cafe_system.h"

namespace {

constexpr uint32_t kBufferAlign = 128;

// Sums the class buffers and the part slots that Init cuts from the one block. The two must count
// the same buffers, or Init's walk would run past the end of the block.
constexpr uint32_t uiBlockSize()
{
    uint32_t total = 0;
    for (uint32_t c = 0; c < CCafeCacheManager::kClassCount; ++c) {
        total += CCafeCacheManager::kClassBufferSizes[c] * CCafeCacheManager::kClassEntryCounts[c];
    }
    return total + CCafeCacheManager::kPartSlotCount * CCafeCacheManager::kPartSlotSize;
}

}  // namespace

// The instance is constant-initialized, so it exists before any code runs, but it has no buffers
// until Init.
CCafeCacheManager* CCafeCacheManager::pGetInstance()
{
    static constinit CCafeCacheManager s_Instance;
    return &s_Instance;
}

uint8_t* CCafeCacheManager::pAllocate(uint32_t size)
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return nullptr;
    }
    ovra::IMemoryAllocator* allocator = system->pGetAllocator();
    // Every buffer comes from one allocator, so that Term knows where each goes back.
    if (m_pAllocator != nullptr && m_pAllocator != allocator) {
        // A second allocator is refused until Term has forgotten the first.
        return nullptr;
    }
    void* block = allocator->Align(size, kBufferAlign, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block != nullptr) {
        m_pAllocator = allocator;
    }
    return static_cast<uint8_t*>(block);
}

// Leaves the caller's pointer as it is, so Term sets its own pointers to null afterwards.
void CCafeCacheManager::Release(void* block)
{
    // A buffer goes back only to the engine system it came from, if that one still runs.
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (block != nullptr && system != nullptr && system->pGetAllocator() == m_pAllocator) {
        m_pAllocator->Free(block);
    }
}

// Also forgets the buffer addresses inside the entries and slots, so nothing can be stored again
// until Init has handed out new ones.
void CCafeCacheManager::ClearEntries()
{
    for (auto& entries : m_aEntries) {
        for (SEntry& entry : entries) {
            entry = SEntry{};
        }
    }
    for (uint32_t& ring : m_auiRing) {
        ring = 0;
    }
    for (SPartSlot& slot : m_aPartSlots) {
        // Assigning an empty slot drops its share of a held block, which is freed if no one else
        // holds it.
        slot = SPartSlot{};
    }
    m_uiNextPartSlot = 0;
    for (uint32_t& slots : m_auiPartBucketSlots) {
        slots = 0;
    }
}

// Mixes the key with wrapping 32-bit products and folds the high bits down before the remainder is
// taken. Different pieces can land in one bucket, so a lookup still compares the whole key.
uint32_t CCafeCacheManager::uiPartBucket(uint32_t id, uint32_t offset, uint32_t size)
{
    const uint32_t mixed = id * 0x9E3779B1u ^ offset * 0x85EBCA77u ^ size * 0xC2B2AE3Du;
    return (mixed ^ (mixed >> 15)) % kPartBucketCount;
}

void CCafeCacheManager::Init()
{
    census::Made("CCafeCacheManager");
    // Gives back the buffers of an earlier Init, so a repeated call neither leaks them nor keeps
    // old entries.
    Term();
    uint8_t* next = pAllocate(uiBlockSize());
    if (next != nullptr) {
        m_pBlock = next;
        // Hands out the block from front to back, class by class and then the part slots. If the
        // block could not be had, this is skipped and m_pBlock stays null, which turns off the
        // class entries and the part slots; the buffers below are still asked for.
        for (uint32_t c = 0; c < kClassCount; ++c) {
            for (uint32_t e = 0; e < kClassEntryCounts[c]; ++e) {
                m_aEntries[c][e].pBuffer = next;
                next += kClassBufferSizes[c];
            }
        }
        for (SPartSlot& slot : m_aPartSlots) {
            slot.pBuffer = next;
            next += kPartSlotSize;
        }
    }
    m_KaoM = SWhole{pAllocate(kKaoMSize), kKaoMSize, 0, 0};
    m_KaoItem = SWhole{pAllocate(kKaoItemSize), kKaoItemSize, 0, 0};
    m_pOnline = pAllocate(kOnlineBufferSize);
    for (uint32_t& size : m_auiOnlineSizes) {
        size = 0;
    }
    InitCtrlExpData();
}

void CCafeCacheManager::Term()
{
    TermCtrlExpData();
    Release(m_pOnline);
    m_pOnline = nullptr;
    for (uint32_t& size : m_auiOnlineSizes) {
        size = 0;
    }
    ReleaseWhole(m_KaoM);
    ReleaseWhole(m_KaoItem);
    ClearEntries();
    Release(m_pBlock);
    m_pBlock = nullptr;
    // Cleared last, because Release compares against it for each buffer given back above.
    m_pAllocator = nullptr;
}

bool CCafeCacheManager::bCopyFromCache(uint32_t id, void* buffer, uint32_t capacity, uint32_t* size)
{
    census::Updated("CCafeCacheManager");
    if (buffer == nullptr) {
        return false;
    }
    // Asked first and before the block is checked, so the online cache can answer even when the
    // block could not be had.
    if (bCopyFromOnlineCache(id, buffer, capacity, size)) {
        return true;
    }
    if (m_pBlock == nullptr) {
        return false;
    }
    for (uint32_t c = 0; c < kClassCount; ++c) {
        for (uint32_t e = 0; e < kClassEntryCounts[c]; ++e) {
            const SEntry& entry = m_aEntries[c][e];
            // A size of 0 marks an empty entry. One too large for the caller is passed over and
            // the search goes on: 300 bytes are not cut to fit a capacity of 256.
            if (entry.uiSize != 0 && entry.uiId == id && entry.uiSize <= capacity) {
                std::memcpy(buffer, entry.pBuffer, entry.uiSize);
                if (size != nullptr) {
                    *size = entry.uiSize;
                }
                return true;
            }
        }
    }
    return false;
}

// Takes the first class, in index order, whose buffers are large enough and overwrites that
// class's oldest entry. Data larger than every class is not kept. The id is not looked up first,
// so entering it again takes another entry.
void CCafeCacheManager::EntryToCache(uint32_t id, const void* data, uint32_t size)
{
    if (m_pBlock == nullptr || data == nullptr || size == 0) {
        return;
    }
    for (uint32_t c = 0; c < kClassCount; ++c) {
        if (size <= kClassBufferSizes[c]) {
            const uint32_t e = m_auiRing[c];
            m_auiRing[c] = (e + 1) % kClassEntryCounts[c];
            SEntry& entry = m_aEntries[c][e];
            std::memcpy(entry.pBuffer, data, size);
            entry.uiId = id;
            entry.uiSize = size;
            return;
        }
    }
}

bool CCafeCacheManager::bCopyFromPartCache(uint32_t id, uint32_t offset, uint32_t size, void* buffer,
                                           uint32_t capacity, uint32_t* got)
{
    if (buffer == nullptr) {
        return false;
    }
    uint32_t count = 0;
    const uint8_t* piece = pFindInPartCache(id, offset, size, capacity, &count);
    return bCopyFound(piece, count, buffer, got);
}

// Gives a pointer into the cache without passing ownership: it holds only until the slot or buffer
// behind it is reused or Term runs. A face or item-image id that its own buffer cannot answer is
// still looked for in the slots.
const uint8_t* CCafeCacheManager::pFindInPartCache(uint32_t id, uint32_t offset, uint32_t size, uint32_t capacity,
                                                   uint32_t* got)
{
    uint32_t count = 0;
    // Only the faces' and the item images' own ids are answered by their buffers.
    const uint8_t* piece = id == kKaoMId      ? pPieceOf(m_KaoM, kKaoMId, id, offset, size, capacity, &count)
                           : id == kKaoItemId ? pPieceOf(m_KaoItem, kKaoItemId, id, offset, size, capacity, &count)
                                              : nullptr;
    // A slot that keeps the piece holds a piece of its bucket: the bucket's slots are looked at, in
    // the ring's order.
    uint32_t slots = piece == nullptr && m_pBlock != nullptr ? m_auiPartBucketSlots[uiPartBucket(id, offset, size)] : 0;
    // Each set bit is a slot number and the lowest is taken first: for binary 1010, slot 1 is
    // tried, the bit is cleared, then slot 3.
    for (; slots != 0 && piece == nullptr; slots &= slots - 1) {
        const SPartSlot& slot = m_aPartSlots[std::countr_zero(slots)];
        // The key holds the size asked for, while the capacity is checked against the size
        // obtained. A request for 4096 bytes that gave 1000 is found again by asking for 4096, and
        // needs room for only 1000.
        if (slot.uiSize != 0 && slot.uiId == id && slot.uiOffset == offset && slot.uiAsked == size &&
            slot.uiSize <= capacity) {
            // A held block marks where the current bytes are; without one they are in the slot's
            // own buffer.
            piece = slot.pBlock != nullptr ? slot.pHeld : slot.pBuffer;
            count = slot.uiSize;
        }
    }
    if (piece != nullptr && got != nullptr) {
        *got = count;
    }
    return piece;
}

// Claims the ring's next slot and files it under the new key, but leaves the bytes to the caller,
// which must set them before the next lookup. A refused piece does not move the ring on.
CCafeCacheManager::SPartSlot* CCafeCacheManager::pNextPartSlot(uint32_t id, uint32_t offset, uint32_t size,
                                                               const void* data, uint32_t got)
{
    if (data == nullptr || !bKeepsPiece(got)) {
        return nullptr;
    }
    // One bit per slot in a 32-bit mask, so kPartSlotCount may not exceed 32.
    const uint32_t bit = 1u << m_uiNextPartSlot;
    SPartSlot& slot = m_aPartSlots[m_uiNextPartSlot];
    m_uiNextPartSlot = (m_uiNextPartSlot + 1) % kPartSlotCount;
    // The old key's bit is cleared while the slot still has that key, and before the new bit is
    // set. In the other order, a new piece of the same bucket would lose its bit and never be
    // found.
    if (slot.uiSize != 0) {
        m_auiPartBucketSlots[uiPartBucket(slot.uiId, slot.uiOffset, slot.uiAsked)] &= ~bit;
    }
    m_auiPartBucketSlots[uiPartBucket(id, offset, size)] |= bit;
    slot.uiId = id;
    slot.uiOffset = offset;
    slot.uiAsked = size;
    slot.uiSize = got;
    return &slot;
}

// The slot size limits held pieces too, although their bytes are not copied into the slot.
bool CCafeCacheManager::bKeepsPiece(uint32_t got) const { return m_pBlock != nullptr && got != 0 && got <= kPartSlotSize; }

uint32_t CCafeCacheManager::uiLatestPiecesHeld(uint32_t id) const
{
    return id == kKaoMId || id == kKaoItemId ? 0 : kPartSlotCount;
}

void CCafeCacheManager::EntryPiecesToPartCacheHeld(uint32_t id, uint32_t offset, uint32_t piece, uint32_t count,
                                                   uint32_t last, const std::shared_ptr<const uint8_t[]>& block,
                                                   const uint8_t* data)
{
    // Every piece of the run enters a slot when the whole pieces and the last are kept; then the last
    // kPartSlotCount entries overwrite every slot, those before them included.
    uint32_t first = 0;
    if (block != nullptr && data != nullptr && count > kPartSlotCount && bKeepsPiece(piece) && bKeepsPiece(last) &&
        last <= piece) {
        // Skips pieces that would be overwritten within this run and moves the ring on as if they
        // had been entered. With 8 slots, the ring at 5 and 20 pieces, first is 12 and the ring
        // goes to (5 + 12) % 8 = 1, the slot piece 12 would have reached anyway. A refused piece
        // would not move the ring, hence the checks above.
        first = count - kPartSlotCount;
        m_uiNextPartSlot = (m_uiNextPartSlot + first) % kPartSlotCount;
    }
    for (uint32_t n = first; n < count; ++n) {
        // With pieces of 1000, a count of 3 and a last of 200, the entries are 1000 bytes at 0 and
        // 1000, and 200 at 2000, counted from offset.
        const uint32_t size = n + 1 < count ? piece : last;
        EntryToPartCacheHeld(id, offset + n * piece, size, block, data + n * piece, size);
    }
}

void CCafeCacheManager::EntryToPartCache(uint32_t id, uint32_t offset, uint32_t size, const void* data, uint32_t got)
{
    if (SPartSlot* slot = pNextPartSlot(id, offset, size, data, got)) {
        // The block the slot held goes only after the copy: the bytes may come from it.
        std::memcpy(slot->pBuffer, data, got);
        slot->pBlock.reset();
        slot->pHeld = nullptr;
    }
}

void CCafeCacheManager::EntryToPartCacheHeld(uint32_t id, uint32_t offset, uint32_t size,
                                             std::shared_ptr<const uint8_t[]> block, const uint8_t* data,
                                             uint32_t got)
{
    // Without a block to share, nothing would keep the caller's bytes alive, so they are copied
    // instead.
    if (block == nullptr) {
        EntryToPartCache(id, offset, size, data, got);
        return;
    }
    if (SPartSlot* slot = pNextPartSlot(id, offset, size, data, got)) {
        // Nothing is copied: data must point into block, and the slot's share keeps it alive until
        // the slot is reused or cleared. Taking the new block drops the one held before.
        slot->pHeld = data;
        slot->pBlock = std::move(block);
    }
}
