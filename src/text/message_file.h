// Message files: one loaded file of numbered byte-code entries, the in-memory event message and the
// reader interface the files are loaded through.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

// Layout of a message file (big-endian): the entry count N (u16), N entry offsets (u32, from the
// start of the file), then the entries' byte-code.
constexpr uint32_t kMessageFileMaxSize = 0x40000;  // a longer file is cut here
constexpr uint32_t kMessageFileHeaderSize = 2;
constexpr uint32_t kMessageOffsetSize = 4;
constexpr uint32_t kNoMessageSection = 0xFFFFFFFFu;
constexpr uint16_t kMessageAllocTag = 40;

// How a message file's bytes are read.
class CMessageFileAccess {
public:
    CMessageFileAccess() = default;
    virtual ~CMessageFileAccess() = default;
    CMessageFileAccess(const CMessageFileAccess&) = delete;
    CMessageFileAccess& operator=(const CMessageFileAccess&) = delete;

    virtual bool Open(const char* path) = 0;
    virtual void Close() = 0;
    virtual uint32_t GetSize() = 0;
    // Copies GetSize() bytes to dest.
    virtual bool Read(void* dest) = 0;
    virtual bool bInitialize(ovra::IMemoryAllocator* allocator);
    virtual void Terminate() = 0;
};

// One loaded message file: the whole image, kept for the life of the manager.
class CMessageFile {
public:
    CMessageFile() = default;
    virtual ~CMessageFile();
    CMessageFile(const CMessageFile&) = delete;
    CMessageFile& operator=(const CMessageFile&) = delete;

    // Loads path through access into a block of allocator as section `section`. The entry count is
    // the file's own count, but never more than its offset table can hold within the image. A file
    // that does not open, or holds fewer entries than it counts, is warned of (the game goes on).
    bool bInitialize(const char* path, uint32_t section, CMessageFileAccess* access,
                     ovra::IMemoryAllocator* allocator);
    virtual void Terminate();
    // data[offset], or null at or past the image's end.
    virtual const uint8_t* pbyGetOffset(uint32_t offset) const;

    void SetNextFile(CMessageFile* next) { m_pNext = next; }
    CMessageFile* pGetNextFile() const { return m_pNext; }
    uint32_t dwGetSection() const { return m_dwSection; }
    uint32_t dwGetEntryCount() const { return m_dwEntryCount; }
    uint32_t dwGetDataSize() const { return m_dwDataSize; }

protected:
    // Takes size bytes from the allocator; the data size becomes size, or 0 on failure.
    bool bAllocateBuffer(uint32_t size);
    // True when every entry's offset lies inside the image.
    bool bEntriesInside() const;

    uint32_t m_dwSection = kNoMessageSection;
    uint32_t m_dwEntryCount = 0;
    CMessageFile* m_pNext = nullptr;
    uint32_t m_dwDataSize = 0;
    uint8_t* m_pbyData = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The event message: a 1,250-byte image in memory holding one entry given at run time (section 99).
class CEventMessageFile : public CMessageFile {
public:
    static constexpr uint32_t kSection = 99;
    static constexpr uint32_t kImageSize = 1250;
    static constexpr uint32_t kEntryOffset = 6;
    static constexpr uint32_t kTextMax = kImageSize - kEntryOffset - 1;

    CEventMessageFile();

    // Allocates the zero-filled image with an empty offset table.
    bool bInitialize(ovra::IMemoryAllocator* allocator);
    // Makes text (at most 1,243 bytes of it) entry 0; false for null text or no image.
    virtual bool SetMessageSource(const char* text);
};

// A message file class that loads nothing (kept for the file table's shape).
class CQuorMessageFile {
public:
    static bool bInitialize(uint32_t section, CMessageFileAccess* access);
};
