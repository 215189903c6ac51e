// Reader of an LW2 pack held in memory: open and copy, directory look-ups, plain and decoded reads.
#include "core/file/lw2_mem_file.h"

#include <cstring>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"

CLw2MemFile::CLw2MemFile()
    : m_abyHeader{}, m_nEntryCount(0), m_pBuffer(nullptr), m_nBufferSize(0), m_nOwnsBuffer(0), m_nReadPosition(0),
      m_pAllocator(nullptr)
{
}

CLw2MemFile::~CLw2MemFile() { Close(); }

bool CLw2MemFile::bOpen(uint8_t* data, int32_t size, int32_t copy, ovra::IMemoryAllocator* allocator)
{
    Close();
    // The minimum is 272 + 12 = 284 bytes. The comparison is signed, so a negative size fails too,
    // and the two reads below cannot come up short.
    if (data == nullptr || size < static_cast<int32_t>(kLw2HeaderSize + kLw2EntrySize)) {
        return false;
    }
    if (copy != 0) {
        if (allocator == nullptr) {
            ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
            allocator = system != nullptr ? system->pGetAllocator() : nullptr;
        }
        if (allocator == nullptr) {
            return false;
        }
        auto* block = static_cast<uint8_t*>(allocator->Alloc(static_cast<uint32_t>(size),
                                                             ovra::MakeAllocInfo(ovra::kAllocTagGame)));
        if (block == nullptr) {
            return false;
        }
        std::memcpy(block, data, static_cast<size_t>(size));
        m_pBuffer = block;
        // The flag and the allocator are set together because Close needs both to free the block
        // where it was allocated.
        m_nOwnsBuffer = 1;
        m_pAllocator = allocator;
    } else {
        // The borrowed bytes must stay valid until Close, as each later look-up and read goes back
        // to them.
        m_pBuffer = data;
    }
    m_nBufferSize = size;
    m_nReadPosition = 0;

    uint32_t got = 0;
    bReadMem(m_abyHeader, static_cast<int32_t>(kLw2HeaderSize), &got);
    uint8_t first[kLw2EntrySize];
    nSeekMem(static_cast<int32_t>(kLw2HeaderSize));
    bReadMem(first, static_cast<int32_t>(kLw2EntrySize), &got);
    m_nEntryCount = nLw2EntryCount(Lw2ParseEntry(first).uiOffset, static_cast<uint32_t>(size));
    if (m_nEntryCount < 0) {
        // The buffer fields are already set here, so Close is needed to free a copy and make
        // IsEnable false again.
        Close();
        return false;
    }
    return true;
}

void CLw2MemFile::Close()
{
    // The fields are cleared below, so a second Close, such as the destructor's, frees nothing
    // twice.
    if (m_nOwnsBuffer != 0 && m_pAllocator != nullptr) {
        m_pAllocator->Free(m_pBuffer);
    }
    m_pBuffer = nullptr;
    m_nBufferSize = 0;
    m_nOwnsBuffer = 0;
    m_nReadPosition = 0;
    m_nEntryCount = 0;
    m_pAllocator = nullptr;
}

bool CLw2MemFile::IsEnable() const { return m_nBufferSize >= 1 && m_pBuffer != nullptr; }

bool CLw2MemFile::IsAvail(int32_t i) const { return IsEnable() && i >= 0 && i < m_nEntryCount; }

uint32_t CLw2MemFile::unGetSize(int32_t i) const
{
    // The record lies inside the buffer because the count comes from a data offset no larger than
    // the pack: offset 300 gives 28 / 12 = 2 entries, and entry 1 ends at 296. Parsing in place
    // leaves the read position alone.
    return IsAvail(i) ? Lw2ParseEntry(m_pBuffer + uiLw2EntryPosition(i)).uiDecodedSize : 0;
}

bool CLw2MemFile::bReadEntry(int32_t i, SLw2Entry* entry)
{
    uint8_t record[kLw2EntrySize];
    uint32_t got = 0;
    nSeekMem(static_cast<int32_t>(uiLw2EntryPosition(i)));
    bReadMem(record, static_cast<int32_t>(kLw2EntrySize), &got);
    if (got != kLw2EntrySize) {
        return false;
    }
    *entry = Lw2ParseEntry(record);
    // Bounds are part of the result here, so nRead can use the offset and stored size without
    // another check.
    return bLw2EntryFits(*entry, static_cast<uint32_t>(m_nBufferSize));
}

int32_t CLw2MemFile::nRead(int32_t i, void* output, uint32_t capacity)
{
    if (!IsAvail(i)) {
        return 0;
    }
    SLw2Entry entry;
    if (!bReadEntry(i, &entry) || entry.uiDecodedSize > capacity || (output == nullptr && entry.uiDecodedSize != 0)) {
        return -1;
    }
    if (bLw2IsPlain(entry)) {
        uint32_t got = 0;
        // An empty entry at the very end has its seek clamped to the last byte, but then 0 bytes
        // are copied and got matches.
        nSeekMem(static_cast<int32_t>(entry.uiOffset));
        bReadMem(output, static_cast<int32_t>(entry.uiDecodedSize), &got);
        return got == entry.uiDecodedSize ? static_cast<int32_t>(got) : -1;
    }
    // Decodes straight from the buffer, without using or moving the read position.
    const bool ok = m_Engine.ReadDecodeMain(m_pBuffer + entry.uiOffset, entry.uiStoredSize,
                                            m_abyHeader + kLw2TableOffset, static_cast<uint8_t*>(output),
                                            entry.uiDecodedSize);
    return ok ? static_cast<int32_t>(entry.uiDecodedSize) : -1;
}

bool CLw2MemFile::bReadMem(void* output, int32_t n, uint32_t* got)
{
    int32_t count = n < 0 ? 0 : n;
    const int32_t left = m_nBufferSize - m_nReadPosition;
    // With 300 bytes and the position at 296, a request for 12 copies 4 and leaves the position at
    // 300.
    if (count > left) {
        count = left;
    }
    if (count > 0) {
        std::memmove(output, m_pBuffer + m_nReadPosition, static_cast<size_t>(count));
        m_nReadPosition += count;
    }
    if (got != nullptr) {
        *got = static_cast<uint32_t>(count);
    }
    // The result is true even for a short copy; callers detect that through got.
    return true;
}

int32_t CLw2MemFile::nSeekMem(int32_t p)
{
    // A seek stops at the last byte, so 500 in a 300-byte buffer gives 299; only a read can move
    // the position to the end itself.
    const int32_t last = m_nBufferSize > 0 ? m_nBufferSize - 1 : 0;
    m_nReadPosition = p < 0 ? 0 : (p > last ? last : p);
    return m_nReadPosition;
}
