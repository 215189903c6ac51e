// Message files: loading a file image, its entry count and offsets, and the event message image.
#include "text/message_file.h"

#include <cstring>

#include "core/file/content_fault.h"
#include "core/lowlib/big_endian.h"
#include "core/memory/memory_allocator_if.h"

// Holds message text as one allocated block and answers lookups as bounded offsets into it.
// CMessageFile opens the reader, sizes the block from GetSize, copies the bytes in and closes the
// reader, then limits the entry count to what the image can hold. CEventMessageFile writes the
// same layout by hand, so both are read through pbyGetOffset. The object owns the block until
// Terminate, which the destructor also runs.
bool CMessageFileAccess::bInitialize(ovra::IMemoryAllocator* /*allocator*/) { return true; }

CMessageFile::~CMessageFile() { CMessageFile::Terminate(); }

bool CMessageFile::bAllocateBuffer(uint32_t size)
{
    m_pbyData = nullptr;
    if (m_pAllocator != nullptr && size > 0) {
        m_pbyData = static_cast<uint8_t*>(m_pAllocator->Alloc(size, ovra::MakeAllocInfo(kMessageAllocTag)));
    }
    m_dwDataSize = (m_pbyData != nullptr) ? size : 0;
    return m_pbyData != nullptr;
}

bool CMessageFile::bInitialize(const char* path, uint32_t section, CMessageFileAccess* access,
                               ovra::IMemoryAllocator* allocator)
{
    if (path == nullptr || access == nullptr || allocator == nullptr) {
        return false;
    }
    m_pAllocator = allocator;
    m_dwSection = section;
    if (section == kNoMessageSection) {
        return false;
    }
    if (!access->Open(path)) {
        WarnContentFile(path);
        return false;
    }
    // The reader hands over all it read; only the first 262,144 bytes of it are the file.
    if (!bAllocateBuffer(access->GetSize())) {
        // No block means an empty file or a failed allocation; only the empty file is warned of as
        // a content fault.
        if (access->GetSize() == 0) {
            WarnContentFile(path, plat::FS_FAULT_SHORT);
        }
        access->Close();
        return false;
    }
    if (!access->Read(m_pbyData)) {
        access->Close();
        return false;
    }
    access->Close();
    // The cut waits until after Read, which copies GetSize() bytes and so needs the block at full
    // size.
    if (m_dwDataSize > kMessageFileMaxSize) {
        m_dwDataSize = kMessageFileMaxSize;
    }
    // The count is the file's, but no larger than the offset table that fits in the image.
    uint32_t count = (m_dwDataSize >= kMessageFileHeaderSize) ? wReadBe16(m_pbyData) : 0;
    const uint32_t fitting =
        (m_dwDataSize >= kMessageFileHeaderSize) ? (m_dwDataSize - kMessageFileHeaderSize) / kMessageOffsetSize : 0;
    // A 10-byte image has room for (10 - 2) / 4 = 2 offsets, so a count of 5 becomes 2 and is
    // warned of below.
    m_dwEntryCount = (count < fitting) ? count : fitting;
    if (m_dwDataSize < kMessageFileHeaderSize || count > fitting || !bEntriesInside()) {
        // The messages the file cannot hold are shown empty.
        WarnContentFile(path, plat::FS_FAULT_SHORT);
    }
    return true;
}

bool CMessageFile::bEntriesInside() const
{
    for (uint32_t entry = 0; entry < m_dwEntryCount; ++entry) {
        // The table read stays inside the image because the count was limited first. An offset
        // equal to the size is already outside; only an entry's start is tested, not its end.
        if (uiReadBe32(m_pbyData + kMessageFileHeaderSize + kMessageOffsetSize * entry) >= m_dwDataSize) {
            return false;
        }
    }
    return true;
}

void CMessageFile::Terminate()
{
    m_dwEntryCount = 0;
    m_dwSection = kNoMessageSection;
    m_pNext = nullptr;
    if (m_pAllocator != nullptr && m_pbyData != nullptr) {
        m_pAllocator->Free(m_pbyData);
    }
    m_pbyData = nullptr;
    m_pAllocator = nullptr;
}

const uint8_t* CMessageFile::pbyGetOffset(uint32_t offset) const
{
    // The pointer test also covers a terminated file, whose data size is left standing.
    return (m_pbyData != nullptr && offset < m_dwDataSize) ? m_pbyData + offset : nullptr;
}

CEventMessageFile::CEventMessageFile()
{
    m_dwSection = kSection;
    m_dwEntryCount = 1;
}

bool CEventMessageFile::bInitialize(ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = allocator;
    if (!bAllocateBuffer(kImageSize)) {
        return false;
    }
    std::memset(m_pbyData, 0, kImageSize);
    // The count reads 0 and the first offset 0x00040000, far past the 1,250 bytes, so pbyGetOffset
    // gives null for it until a text is set.
    const uint8_t header[] = {0x00, 0x00, 0x00, 0x04};
    std::memcpy(m_pbyData, header, sizeof(header));
    m_dwSection = kSection;
    m_dwEntryCount = 1;
    return true;
}

bool CEventMessageFile::SetMessageSource(const char* text)
{
    if (text == nullptr || m_pbyData == nullptr || m_dwDataSize < kImageSize) {
        return false;
    }
    const uint8_t header[] = {0x00, 0x01, 0x00, 0x00, 0x00, static_cast<uint8_t>(kEntryOffset)};
    std::memcpy(m_pbyData, header, sizeof(header));
    uint32_t i = 0;
    for (; i < kTextMax && text[i] != '\0'; ++i) {
        m_pbyData[kEntryOffset + i] = static_cast<uint8_t>(text[i]);
    }
    // i is at most 1,243, so the terminator lands no later than 6 + 1,243 = 1,249, the image's
    // last byte.
    m_pbyData[kEntryOffset + i] = 0;
    m_pbyData[kImageSize - 1] = 0;
    return true;
}

bool CQuorMessageFile::bInitialize(uint32_t /*section*/, CMessageFileAccess* /*access*/) { return false; }
