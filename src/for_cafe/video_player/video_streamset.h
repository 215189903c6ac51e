// The video stream set: a "G1VS" container's header block (the 24-byte header and a table of
// {offset, size} per stream) kept with either its data part in memory (read whole, or an image the
// caller keeps) or the name of the file the movie is streamed from. The header, its table and the
// payload lie in the object's one allocation. Every size and offset from the file is checked: the
// sums are taken in 64 bits, a header size below 24 or a header block past the file is refused, and
// a stream whose range leaves the data part is not handed out.
#pragma once
#include <cstdint>

#include "core/system/resource.h"

namespace ovra {

class IInputStream;
class IMemoryAllocator;

class CVideoStreamset : public CResource {
public:
    static constexpr uint32_t kHeaderBytes = 24;
    static constexpr uint32_t kEntryBytes = 8;
    static constexpr uint16_t kAllocTag = 19;

    // The loading form: the whole file read into memory. Null for a short or wrong header, a header
    // block or data part that does not fit the sizes, a short read or no memory; nothing is left
    // allocated then. The set comes with one reference.
    static CVideoStreamset* CreateVideoStreamset(IInputStream* stream, IMemoryAllocator* allocator);
    // The image form: the header block read from the stream, the data part the caller's image.
    static CVideoStreamset* CreateVideoStreamset(IInputStream* stream, const void* image, IMemoryAllocator* allocator);
    // The file-name form: the movie is streamed from the named file (a null name is refused).
    static CVideoStreamset* CreateVideoStreamset(IInputStream* stream, const char* fileName,
                                                 IMemoryAllocator* allocator);
    static void DeleteVideoStreamset(CVideoStreamset* set);
    void InterRelease() override;

    bool isInMemory() const { return m_byInMemory != 0; }
    // The file to stream from (null for a set held in memory).
    const char* pszGetFileName() const { return m_byInMemory != 0 ? nullptr : static_cast<const char*>(m_pData); }
    uint32_t uiGetStreamCount() const;
    // Stream index's bytes in a set held in memory: false for a set streamed from a file, an index at
    // or past the count, or a range that leaves the data part.
    bool bGetStream(uint32_t index, const void** data, uint32_t* size) const;

private:
    CVideoStreamset() = default;
    ~CVideoStreamset() override = default;
    // The shared reader: the header block into a new set with extraSize bytes of payload after it (with
    // withData, extraSize receives the data part's size first).
    static CVideoStreamset* CreateVideoStreamsetInternal(IInputStream* stream, IMemoryAllocator* allocator,
                                                         uint32_t* extraSize, bool withData);

    IMemoryAllocator* m_pAllocator = nullptr;
    uint8_t* m_pHeader = nullptr;  // the header block's copy
    void* m_pData = nullptr;       // the data part, or the file name
    uint8_t m_byInMemory = 0;
    uint32_t m_uiHeaderBlockBytes = 0;
    uint32_t m_uiDataBytes = 0;  // the data part's size (the file's total less the header block)
};

}  // namespace ovra
