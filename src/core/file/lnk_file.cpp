// Link-file reader: header and offset table checks, member look-ups and member reads.
#include "core/file/lnk_file.h"

#include <cstdint>

#include "core/file/content_fault.h"
#include "core/lowlib/big_endian.h"
#include "core/lowlib/core_hooks.h"
#include "core/memory/memory_allocator_if.h"

namespace {

constexpr uint32_t kHeaderSize = 8;  // header word and member count

}  // namespace

CLnkFile::CLnkFile() : m_ulLinkTotal(0), m_pulOffsets(nullptr), m_pTableAllocator(nullptr) {}

CLnkFile::~CLnkFile() { ReleaseTable(); }

bool CLnkFile::bHasTable() const { return m_pulOffsets != nullptr && m_pTableAllocator == g_pFileLayerAllocator; }

void CLnkFile::ReleaseTable()
{
    // A table whose heap went with the program's end is forgotten, not given back to it.
    if (bHasTable()) {
        m_pTableAllocator->Free(m_pulOffsets);
    }
    m_ulLinkTotal = 0;
    m_pulOffsets = nullptr;
    m_pTableAllocator = nullptr;
}

bool CLnkFile::bOpen(const char* name, int32_t a, int32_t /*b*/)
{
    Close();
    if (!CFile::bOpenToRead(name, a, FILE_DIR_CONTENT, 0, 0)) {
        return false;
    }
    uint8_t header[kHeaderSize] = {};
    uint32_t got = 0;
    if (!CFile::bRead(header, kHeaderSize, &got) || got != kHeaderSize) {
        NoteContentFault(name, plat::FS_FAULT_SHORT);
        Close();
        return false;
    }
    const uint32_t count = uiReadBe32(header + 4);
    const uint32_t fileSize = dwGetSize();
    // The table of count + 1 offsets must fit in the file behind the header.
    const uint64_t tableBytes = (static_cast<uint64_t>(count) + 1) * 4;
    ovra::IMemoryAllocator* allocator = g_pFileLayerAllocator;
    if (kHeaderSize + tableBytes > fileSize || allocator == nullptr) {
        if (allocator != nullptr) {
            NoteContentFault(name, plat::FS_FAULT_SHORT);
        }
        Close();
        return false;
    }
    auto* table = static_cast<uint32_t*>(
        allocator->Alloc(static_cast<uint32_t>(tableBytes), ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (table == nullptr) {
        Close();
        return false;
    }
    m_pulOffsets = table;
    m_pTableAllocator = allocator;
    m_ulLinkTotal = count;
    if (!CFile::bRead(table, static_cast<uint32_t>(tableBytes), &got) || got != tableBytes) {
        NoteContentFault(name, plat::FS_FAULT_SHORT);
        Close();
        return false;
    }
    // Offsets in host order; they never decrease and the last one is inside the file.
    uint32_t previous = 0;
    for (uint32_t i = 0; i <= count; ++i) {
        const uint32_t offset = uiReadBe32(reinterpret_cast<const uint8_t*>(&table[i]));
        if (offset < previous || offset > fileSize) {
            NoteContentFault(name, offset > fileSize ? plat::FS_FAULT_SHORT : plat::FS_FAULT_DAMAGED);
            Close();
            return false;
        }
        table[i] = offset;
        previous = offset;
    }
    return true;
}

uint32_t CLnkFile::ulGetLinkTotal() const { return bHasTable() ? m_ulLinkTotal : 0; }

bool CLnkFile::isAvail(int32_t i) const { return static_cast<uint32_t>(i) < ulGetLinkTotal(); }

bool CLnkFile::isReadable() const { return bHasTable() && isEnable() && pGetFileSystem() != nullptr; }

uint32_t CLnkFile::ulGetOffset(int32_t i) const
{
    if (!bHasTable() || static_cast<uint32_t>(i) > m_ulLinkTotal) {
        return 0;
    }
    return m_pulOffsets[i];
}

uint32_t CLnkFile::ulGetSize(int32_t i) const
{
    if (!isAvail(i)) {
        return 0;
    }
    return m_pulOffsets[i + 1] - m_pulOffsets[i];
}

bool CLnkFile::bRead(void* buffer, int32_t i, uint32_t capacity)
{
    if (!isAvail(i)) {
        return false;
    }
    const uint32_t size = ulGetSize(i);
    const uint32_t offset = ulGetOffset(i);
    if (size > capacity || (buffer == nullptr && size != 0) || offset > static_cast<uint32_t>(INT32_MAX)) {
        return false;
    }
    // The offset is inside the file (checked at open), so the seek lands; its result is not needed.
    lSeek(static_cast<int32_t>(offset), ovra::OVRA_FS_SEEK_SET);
    if (size == 0) {
        return true;
    }
    uint32_t got = 0;
    return CFile::bRead(buffer, size, &got) && got == size;
}

bool CLnkFile::Close()
{
    ReleaseTable();
    return bClose();
}
