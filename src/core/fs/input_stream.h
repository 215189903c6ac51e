// The engine's input streams: the reading interface, a stream over a block of memory and a stream
// over a file of the engine file system.
#pragma once
#include <cstdint>

#include "core/fs/fs_types.h"

namespace ovra {

// Reads a sequence of bytes from front to back, whatever holds them.
class IInputStream {
public:
    // Does not close the stream.
    virtual ~IInputStream() = default;
    // Ends the reading; the stream holds no source afterwards. The default does nothing.
    virtual void Close() {}
    // Moves forward by up to n bytes. The default reads byte by byte and returns the calls made,
    // the failed one included.
    virtual uint32_t Skip(uint32_t n);
    // Reads up to size bytes into buf + offset (offset is into the destination); the bytes stored.
    virtual uint32_t Read(char* buf, uint32_t offset, uint32_t size);
    // Reads one byte: 1, or 0 at the end with nothing stored.
    virtual uint32_t Read(char* c) = 0;
    // The bytes left to read when the stream knows them, else kBytesLeftUnknown (the default):
    // readers check a size taken from the data against it before they allocate for it.
    static constexpr uint64_t kBytesLeftUnknown = ~uint64_t{0};
    virtual uint64_t ullBytesLeft() { return kBytesLeftUnknown; }
};

// A stream over a block of memory the caller keeps alive until Close.
class CByteArrayInputStream : public IInputStream {
public:
    CByteArrayInputStream() = default;
    // Does not touch the block.
    ~CByteArrayInputStream() override = default;

    // A null block is refused and the stream left as it was; otherwise the stream starts over
    // size bytes at block + offset.
    bool Open(const void* block, uint32_t offset, uint32_t size);
    void Close() override;
    // Moves by min(n, bytes left) and returns that.
    uint32_t Skip(uint32_t n) override;
    uint32_t Read(char* buf, uint32_t offset, uint32_t size) override;
    uint32_t Read(char* c) override;
    uint64_t ullBytesLeft() override { return m_uiSize - m_uiPosition; }

    uint32_t GetCurrentOffset() const { return m_uiPosition; }
    // Position = min(offset, size); the new position.
    uint32_t SkipFromStart(uint32_t offset);

protected:
    const uint8_t* m_pData = nullptr;  // first byte of the stream; null when closed
    uint32_t m_uiSize = 0;
    uint32_t m_uiPosition = 0;  // 0 <= position <= size
};

// A stream over a file of the engine system's file system; every call blocks until done.
class CSimpleFileInputStream : public IInputStream {
public:
    CSimpleFileInputStream() = default;
    // Does not close the file.
    ~CSimpleFileInputStream() override = default;

    // Closes the previous file, then opens path with the read flag added. False (and closed) on failure.
    bool Open(const char* path, uint32_t flags, OVRA_FS_PRIORITY prio, const void* option);
    // Closes the previous file, then opens a window of size bytes from offset of an open file.
    bool OpenRef(uint64_t source, uint64_t offset, uint64_t size, uint32_t flags, OVRA_FS_PRIORITY prio);
    void Close() override;
    // Moves forward by up to n bytes, stopping at the end of the file; the distance moved.
    uint32_t Skip(uint32_t n) override;
    uint32_t Read(char* buf, uint32_t offset, uint32_t size) override;
    uint32_t Read(char* c) override;

    // Seeks to offset from the start (stopping at the end); offset itself when no seek was needed,
    // else the distance moved (new - old position), 0 on failure.
    uint64_t SkipFromStart(uint64_t offset);
    uint64_t GetFilePosition();
    uint64_t GetFileSize();
    uint64_t GetHandle() const { return m_ullFile; }

private:
    uint64_t m_ullFile = 0;  // engine file handle; 0 when closed
};

}  // namespace ovra
