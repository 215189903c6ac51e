// The memory caches that hold resources whole: the officer faces and item images (answering pieces),
// the online mode's slots and the controller explanation, each filled through the resource manager.
#include <cstring>

#include "core/resource/res_manager.h"
#include "shell/cafe_cache_manager.h"

namespace {

// What the online slots take of the online buffer.
constexpr uint32_t uiOnlineSlotsSize()
{
    // Adds up the capacities at compile time: the seven slots take 51,761,152 bytes of the
    // 51,904,512 in the buffer, which leaves 143,360 spare. GetOnlineCacheBuf places slots by the
    // same running sum, so this total is also where the last slot ends.
    uint32_t total = 0;
    for (const CCafeCacheManager::SOnlineSlot& slot : CCafeCacheManager::kOnlineSlots) {
        total += slot.uiCapacity;
    }
    return total;
}
static_assert(uiOnlineSlotsSize() <= CCafeCacheManager::kOnlineBufferSize);

}  // namespace

// The size is cleared before the read, since the read may overwrite the old contents even when it
// fails. Id and size are set only after success, so a size other than 0 means that the buffer
// holds resource uiId whole.
bool CCafeCacheManager::bLoadWhole(SWhole& whole, uint32_t id)
{
    whole.uiSize = 0;
    CResManager* resources = pGetResManager();
    uint32_t size = 0;
    if (whole.pBuffer == nullptr || resources == nullptr ||
        !resources->Require(id, whole.pBuffer, whole.uiCapacity, &size, 0) || size == 0 || size > whole.uiCapacity) {
        return false;
    }
    whole.uiId = id;
    whole.uiSize = size;
    return true;
}

// The reset clears the capacity as well as the pointer, so whoever allocates the buffer again must
// set both.
void CCafeCacheManager::ReleaseWhole(SWhole& whole)
{
    Release(whole.pBuffer);
    whole = SWhole{};
}

// The caller may load any id into the buffer, so the id asked for and the id loaded are both
// compared with wholeId. The sum is made in 64 bits because offset 4,294,967,295 with size 2 would
// wrap to 1 in 32 bits and pass. With 1,000 bytes loaded, offset 900 and size 100 is answered,
// size 101 is not. got must not be null here.
const uint8_t* CCafeCacheManager::pPieceOf(const SWhole& whole, uint32_t wholeId, uint32_t id, uint32_t offset,
                                          uint32_t size, uint32_t capacity, uint32_t* got)
{
    // The piece must lie inside what was loaded and fit the caller's buffer.
    if (id != wholeId || whole.uiId != wholeId || whole.pBuffer == nullptr || whole.uiSize == 0 || size > capacity ||
        uint64_t{offset} + size > whole.uiSize) {
        return nullptr;
    }
    *got = size;
    return whole.pBuffer + offset;
}

// A null piece is a miss and leaves buffer and got untouched. On a hit buffer must not be null,
// which both callers check before they look for the piece.
bool CCafeCacheManager::bCopyFound(const uint8_t* piece, uint32_t count, void* buffer, uint32_t* got)
{
    if (piece == nullptr) {
        return false;
    }
    std::memcpy(buffer, piece, count);
    if (got != nullptr) {
        *got = count;
    }
    return true;
}

bool CCafeCacheManager::EntryToKaoMCache(uint32_t id) { return bLoadWhole(m_KaoM, id); }

bool CCafeCacheManager::EntryToKaoItemCache(uint32_t id) { return bLoadWhole(m_KaoItem, id); }

bool CCafeCacheManager::bCopyFromKaoMCache(uint32_t id, uint32_t offset, uint32_t size, void* buffer,
                                           uint32_t capacity, uint32_t* got)
{
    uint32_t count = 0;
    const uint8_t* piece = buffer != nullptr ? pPieceOf(m_KaoM, kKaoMId, id, offset, size, capacity, &count) : nullptr;
    return bCopyFound(piece, count, buffer, got);
}

bool CCafeCacheManager::bCopyFromKaoItemCache(uint32_t id, uint32_t offset, uint32_t size, void* buffer,
                                              uint32_t capacity, uint32_t* got)
{
    uint32_t count = 0;
    const uint8_t* piece =
        buffer != nullptr ? pPieceOf(m_KaoItem, kKaoItemId, id, offset, size, capacity, &count) : nullptr;
    return bCopyFound(piece, count, buffer, got);
}

int32_t CCafeCacheManager::nOnlineSlot(uint32_t id)
{
    for (uint32_t s = 0; s < kOnlineSlotCount; ++s) {
        if (kOnlineSlots[s].uiId == id) {
            return static_cast<int32_t>(s);
        }
    }
    return -1;
}

void CCafeCacheManager::GetOnlineCacheBuf(void** buffer, uint32_t* capacity, int32_t* slot, uint32_t id)
{
    const int32_t s = nOnlineSlot(id);
    uint32_t start = 0;
    // For slot 2 (resource 366) the start is 10,485,760 + 8,388,608 = 18,874,368. With s at -1 the
    // loop does not run.
    for (int32_t earlier = 0; earlier < s; ++earlier) {
        start += kOnlineSlots[earlier].uiCapacity;
    }
    if (buffer != nullptr) {
        *buffer = s >= 0 && m_pOnline != nullptr ? m_pOnline + start : nullptr;
    }
    if (capacity != nullptr) {
        *capacity = s >= 0 ? kOnlineSlots[s].uiCapacity : 0;
    }
    if (slot != nullptr) {
        *slot = s;
    }
}

void CCafeCacheManager::EntryToOnlineCache(uint32_t id)
{
    void* buffer = nullptr;
    uint32_t capacity = 0;
    int32_t s = -1;
    GetOnlineCacheBuf(&buffer, &capacity, &s, id);
    // A slot that holds its resource already would only be copied onto itself.
    if (buffer == nullptr || capacity == 0 || m_auiOnlineSizes[s] != 0) {
        return;
    }
    CResManager* resources = pGetResManager();
    uint32_t size = 0;
    // After a failed read the slot's size stays 0, so the next call for this id tries again.
    if (resources != nullptr && resources->Require(id, static_cast<uint8_t*>(buffer), capacity, &size, 0) &&
        size <= capacity) {
        m_auiOnlineSizes[s] = size;
    }
}

uint32_t CCafeCacheManager::uiGetOnlineSize(uint32_t id) const
{
    const int32_t s = nOnlineSlot(id);
    return s >= 0 ? m_auiOnlineSizes[s] : 0;
}

bool CCafeCacheManager::bCopyFromOnlineCache(uint32_t id, void* buffer, uint32_t capacity, uint32_t* size)
{
    void* slotBuffer = nullptr;
    int32_t s = -1;
    GetOnlineCacheBuf(&slotBuffer, nullptr, &s, id);
    // Only what the slot holds is copied, and only into a destination that takes all of it.
    if (slotBuffer == nullptr || buffer == nullptr || m_auiOnlineSizes[s] == 0 || m_auiOnlineSizes[s] > capacity) {
        return false;
    }
    std::memcpy(buffer, slotBuffer, m_auiOnlineSizes[s]);
    if (size != nullptr) {
        *size = m_auiOnlineSizes[s];
    }
    return true;
}

void CCafeCacheManager::InitCtrlExpData()
{
    TermCtrlExpData();
    // The allocation may fail; the capacity is set all the same, and bLoadWhole and
    // pGetCtrlExpData go by the null pointer.
    m_CtrlExp.pBuffer = pAllocate(kCtrlExpSize);
    m_CtrlExp.uiCapacity = kCtrlExpSize;
}

void CCafeCacheManager::TermCtrlExpData()
{
    ReleaseWhole(m_CtrlExp);
    // ReleaseWhole leaves the id at 0; kResIdCount takes its place as the mark for nothing loaded.
    m_CtrlExp.uiId = kResIdCount;
}

bool CCafeCacheManager::ReloadCtrlExpData(uint32_t id)
{
    if (bLoadWhole(m_CtrlExp, id)) {
        return true;
    }
    // bLoadWhole clears only the size when it fails, so the id of the resource loaded before is
    // replaced here.
    m_CtrlExp.uiId = kResIdCount;
    return false;
}

const uint8_t* CCafeCacheManager::pGetCtrlExpData(uint32_t* size, uint32_t id) const
{
    // On a null answer size is not written, so the caller must test the pointer first.
    if (m_CtrlExp.pBuffer == nullptr || m_CtrlExp.uiSize == 0 || id != m_CtrlExp.uiId) {
        return nullptr;
    }
    if (size != nullptr) {
        *size = m_CtrlExp.uiSize;
    }
    return m_CtrlExp.pBuffer;
}
