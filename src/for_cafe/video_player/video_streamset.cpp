// The video stream set: its header block read and checked through the field toolkit, its three
// forms (loaded whole, over the caller's image, streamed from a named file) and the stream ranges
// handed out only inside the data part.
#include "for_cafe/video_player/video_streamset.h"

#include <cstring>
#include <new>

#include "core/fs/input_stream.h"
#include "core/lowlib/raw_field.h"
#include "core/memory/memory_allocator_if.h"

namespace ovra {

namespace {

// The stream set's header and its table entries.
struct SVideoStreamsetHeader : TRawRecord<CVideoStreamset::kHeaderBytes> {
    // Bytes 16 to 19 have no field here, but the set's copy of the header block keeps them with
    // the rest.
    static constexpr SRawBytes kMagic = RawBytes(0, 4);
    static constexpr SRawBytes kVersion = RawBytes(4, 4);
    static constexpr SRawField kTotalSize = RawU32(8);
    static constexpr SRawField kHeaderSize = RawU32(12);
    static constexpr SRawField kStreamCount = RawU32(20);
};
constexpr SRawField kEntryOffset = RawU32(0);
constexpr SRawField kEntrySize = RawU32(4);

// The set, its header block and the payload in one block: the object first.
constexpr uint64_t kObjectBytes = (sizeof(CVideoStreamset) + 7u) & ~uint64_t{7};

}  // namespace

// Reads in file order and leaves the stream at the first byte after the table, where the loading
// form goes on to read the data part. On success m_pData points at the extraSize bytes reserved
// behind the header block and m_byInMemory is still 0; the calling form fills or replaces the
// payload and sets the flag.
CVideoStreamset* CVideoStreamset::CreateVideoStreamsetInternal(IInputStream* stream, IMemoryAllocator* allocator,
                                                               uint32_t* extraSize, bool withData)
{
    if (stream == nullptr || allocator == nullptr || extraSize == nullptr) {
        return nullptr;
    }
    SVideoStreamsetHeader head;
    if (stream->Read(reinterpret_cast<char*>(head.aby), 0, kHeaderBytes) != kHeaderBytes
        || std::memcmp(head.aby + SVideoStreamsetHeader::kMagic.uiOffset, "G1VS", 4) != 0
        || std::memcmp(head.aby + SVideoStreamsetHeader::kVersion.uiOffset, "0000", 4) != 0) {
        return nullptr;
    }
    // The three fields are widened before any arithmetic, so 8 * count cannot wrap. With a header
    // size of 24, 3 streams and a total of 1048, the header block is 24 + 24 = 48 bytes and the
    // data part 1000.
    const uint64_t total = head.uiGet<SVideoStreamsetHeader::kTotalSize>();
    const uint64_t headerSize = head.uiGet<SVideoStreamsetHeader::kHeaderSize>();
    const uint64_t count = head.uiGet<SVideoStreamsetHeader::kStreamCount>();
    // The table follows the 24-byte header, and the header block lies within the file.
    const uint64_t headerBlock = headerSize + kEntryBytes * count;
    // The two subtractions below rely on this check: total - headerBlock and headerBlock -
    // kHeaderBytes would wrap to huge values without it.
    if (headerSize < kHeaderBytes || headerBlock > total) {
        return nullptr;
    }
    if (withData) {
        *extraSize = static_cast<uint32_t>(total - headerBlock);
    }
    // What is still to be read must be there, when the stream knows how much it holds.
    const uint64_t toRead = headerBlock - kHeaderBytes + (withData ? uint64_t{*extraSize} : 0);
    // Checked before allocating, so a file that declares far more than the stream holds fails
    // without a large allocation. The sum must also fit 32 bits, because the size is cast to
    // uint32_t for Alloc.
    const uint64_t left = stream->ullBytesLeft();
    const uint64_t bytes = kObjectBytes + headerBlock + *extraSize;
    if ((left != IInputStream::kBytesLeftUnknown && toRead > left) || bytes > 0xFFFFFFFFu) {
        return nullptr;
    }
    void* block = allocator->Alloc(static_cast<uint32_t>(bytes), MakeAllocInfo(kAllocTag));
    if (block == nullptr) {
        return nullptr;
    }
    // The object sits at the very start of the block, so freeing the set's pointer later frees the
    // header copy and payload too.
    CVideoStreamset* set = new (block) CVideoStreamset();
    uint8_t* const base = static_cast<uint8_t*>(block);
    set->m_pAllocator = allocator;
    set->m_pHeader = base + kObjectBytes;
    set->m_pData = base + kObjectBytes + headerBlock;
    set->m_uiHeaderBlockBytes = static_cast<uint32_t>(headerBlock);
    // Taken from the file's own total in all three forms. In the image form it is therefore the
    // size the caller's image must have, since bGetStream checks ranges against it.
    set->m_uiDataBytes = static_cast<uint32_t>(total - headerBlock);
    std::memcpy(set->m_pHeader, head.aby, kHeaderBytes);
    if (headerBlock > kHeaderBytes) {
        const uint32_t rest = static_cast<uint32_t>(headerBlock - kHeaderBytes);
        if (stream->Read(reinterpret_cast<char*>(set->m_pHeader), kHeaderBytes, rest) != rest) {
            // The object was built by placement new, so it is destroyed by hand before its block
            // goes back to the allocator.
            set->~CVideoStreamset();
            allocator->Free(block);
            return nullptr;
        }
    }
    set->SetRefCount(1);
    return set;
}

CVideoStreamset* CVideoStreamset::CreateVideoStreamset(IInputStream* stream, IMemoryAllocator* allocator)
{
    uint32_t extra = 0;
    CVideoStreamset* set = CreateVideoStreamsetInternal(stream, allocator, &extra, true);
    if (set == nullptr) {
        return nullptr;
    }
    // This continues where the header block ended; the 0 is the offset in the destination, not in
    // the stream.
    if (stream->Read(static_cast<char*>(set->m_pData), 0, extra) != extra) {
        set->InterRelease();
        return nullptr;
    }
    // Set only once the whole data part has arrived, as bGetStream hands out ranges as soon as
    // this flag is up.
    set->m_byInMemory = 1;
    return set;
}

CVideoStreamset* CVideoStreamset::CreateVideoStreamset(IInputStream* stream, const void* image,
                                                       IMemoryAllocator* allocator)
{
    uint32_t extra = 0;
    // With extra at 0 no payload is reserved, and the stream needs to hold no more than the header
    // block.
    CVideoStreamset* set = image != nullptr ? CreateVideoStreamsetInternal(stream, allocator, &extra, false) : nullptr;
    if (set == nullptr) {
        return nullptr;
    }
    // The caller keeps ownership: the set never frees the image, which must outlive every pointer
    // taken from bGetStream. The const_cast is only for the member shared with the file name.
    set->m_pData = const_cast<void*>(image);
    set->m_byInMemory = 1;
    return set;
}

CVideoStreamset* CVideoStreamset::CreateVideoStreamset(IInputStream* stream, const char* fileName,
                                                       IMemoryAllocator* allocator)
{
    if (fileName == nullptr) {
        return nullptr;
    }
    const size_t length = std::strlen(fileName);
    if (length >= 0xFFFF) {
        return nullptr;
    }
    // Here extra is an input: the name's length and its terminating zero.
    uint32_t extra = static_cast<uint32_t>(length + 1);
    CVideoStreamset* set = CreateVideoStreamsetInternal(stream, allocator, &extra, false);
    if (set == nullptr) {
        return nullptr;
    }
    // The name is copied into the set, so the caller's string may go away. m_byInMemory stays 0,
    // which makes pszGetFileName return this copy.
    std::memcpy(set->m_pData, fileName, length + 1);
    return set;
}

void CVideoStreamset::DeleteVideoStreamset(CVideoStreamset* set)
{
    if (set == nullptr) {
        return;
    }
    // Read before the destructor runs, because the member may not be used afterwards.
    IMemoryAllocator* allocator = set->m_pAllocator;
    set->~CVideoStreamset();
    allocator->Free(set);
}

void CVideoStreamset::InterRelease() { DeleteVideoStreamset(this); }

uint32_t CVideoStreamset::uiGetStreamCount() const
{
    return static_cast<uint32_t>(nGetRawField(m_pHeader, SVideoStreamsetHeader::kStreamCount));
}

bool CVideoStreamset::bGetStream(uint32_t index, const void** data, uint32_t* size) const
{
    if (m_byInMemory == 0 || index >= uiGetStreamCount()) {
        return false;
    }
    // Each field is cut to uint32_t before it is widened, so a value with the top bit set stays
    // positive.
    const uint64_t headerSize = static_cast<uint32_t>(nGetRawField(m_pHeader, SVideoStreamsetHeader::kHeaderSize));
    const uint8_t* entry = m_pHeader + headerSize + uint64_t{kEntryBytes} * index;
    const uint64_t offset = static_cast<uint32_t>(nGetRawField(entry, kEntryOffset));
    const uint64_t bytes = static_cast<uint32_t>(nGetRawField(entry, kEntrySize));
    // The range may end exactly at the data part's end: with 1000 bytes of data, offset 900 and
    // size 100 pass, size 101 does not. On false, data and size are left untouched.
    if (offset + bytes > m_uiDataBytes) {
        return false;
    }
    *data = static_cast<const uint8_t*>(m_pData) + offset;
    *size = static_cast<uint32_t>(bytes);
    return true;
}

}  // namespace ovra
