// The image cache by file id: table reading of the image files, whole-file texture loading, use
// counts and the dropping of textures.
#include "ui/framework/frame_buffer.h"

#include <cstring>

#include "core/file/file_res_man_stream.h"
#include "core/fs/bounded_input_stream.h"
#include "core/lowlib/big_endian.h"
#include "core/memory/memory_allocator_if.h"
#include "ui/framework/quor_surface.h"

namespace frame_buffer {

// The allocator of the cache, kept for the whole run once Initialize took it, and the cache that
// took it (whose destruction lets a new cache start).
ovra::IMemoryAllocator* s_pAllocator = nullptr;
const framebuffer* s_pAllocatorOwner = nullptr;

// Lies above kUseCountNum, so change_sprite skips the side it is passed for; release uses it to
// lower one count without raising another.
constexpr uint32_t kNoId = 0xFFFFFFFFu;

// The skip answers the position it reached, so an offset past the end shows up as a mismatch. A
// size of 0 succeeds without reading, which lets a file with no images pass its two table reads.
bool bReadResourceAt(void* context, uint32_t offset, void* buffer, uint32_t size)
{
    CResManFileInputStream* stream = static_cast<CResManFileInputStream*>(context);
    if (stream->SkipFromStart(offset) != static_cast<int32_t>(offset)) {
        return false;
    }
    return size == 0 || stream->Read(static_cast<char*>(buffer), 0, size) == size;
}

// The sum is taken in 64 bits so that it cannot wrap: offset 0xFFFFFFFF with size 1 gives
// 0x100000000 and is refused, where 32 bits would give 0 and pass. Data ending exactly at the file
// size fits.
bool bFits(uint64_t offset, uint64_t size, uint32_t fileSize) { return offset + size <= fileSize; }

}  // namespace frame_buffer

// The order matters: Initialize walks the rows with one running index, so rows 0-4 fill set 0, 5-8
// set 1, 9 set 2, 10-13 set 3 and 14 set 4. A row's place in its group becomes its slot. The set-0
// ranges do not overlap each other, but 1900-1935 also lies inside 0-1999; a lookup by id alone
// searches set 0 only.
const FILE_INIT framebuffer::kFileInits[kFileInitNum] = {
    {555, 0, 1999, 0},       {556, 2000, 3999, 0},    {553, 4000, 5999, 0},    {554, 6000, 7999, 0},
    {557, 8000, 8219, 0},    {801, 1900, 1935, 0},    {802, 1900, 1935, 0},    {799, 1900, 1935, 0},
    {800, 1900, 1935, 0},    {1848, 179, 199, 0},     {1851, 1160, 1184, 0},   {1852, 1160, 1184, 0},
    {1849, 1160, 1184, 0},   {1850, 1160, 1184, 0},   {1854, 200, 219, 0},
};

// Overwrites pSurfaces without destroying anything, so a record that holds surfaces must go
// through DropSurfaces first. The empty range 0-0 still matches id 0 in find_info; the texture
// index -1 is what makes create refuse such a record.
void FILE_INFO::Clear()
{
    nFileId = -1;
    std::memset(abyHeader, 0, sizeof(abyHeader));
    uiFirstId = 0;
    uiLastId = 0;
    std::memset(aImage, 0, sizeof(aImage));
    pSurfaces = nullptr;
    uiSurfaceCount = 0;
    for (FB_SRECT& r : aRect) {
        r = FB_SRECT{0, 0, 0, 0, -1};
    }
    isLoaded = 0;
    isReleasable = 0;
}

int find_info(const FILE_INFO& info, uint32_t id) { return info.uiFirstId <= id && id <= info.uiLastId ? 1 : 0; }

bool bReadResManStreamAt(void* context, uint32_t offset, void* buffer, uint32_t size)
{
    return frame_buffer::bReadResourceAt(context, offset, buffer, size);
}

bool bReadLinkImageTables(PFN_LINK_READ_AT read, void* context, uint32_t fileSize, FILE_INFO& info,
                          bool keepBadImages)
{
    using namespace link_image;
    if (fileSize < kLinkHeaderSize || !read(context, 0, info.abyHeader, kLinkHeaderSize) ||
        uiReadBe32(info.abyHeader) != kLinkMagic) {
        return false;
    }
    const uint32_t count = uiReadBe32(info.abyHeader + kCountOffset);
    const uint32_t imageTable = uiReadBe32(info.abyHeader + kImageTableOffset);
    const uint32_t rectTable = uiReadBe32(info.abyHeader + kRectTableOffset);
    // The tables are fixed arrays: a larger file does not fit them.
    if (count > kImageMax || !frame_buffer::bFits(imageTable, uint64_t{count} * kImageEntrySize, fileSize) ||
        !frame_buffer::bFits(rectTable, uint64_t{count} * kLinkRecordSize, fileSize)) {
        return false;
    }
    // One buffer serves both tables in turn, so the image entries must be decoded before the
    // rectangle read overwrites them. It is sized by the rectangle record, of which 12 bytes are
    // decoded, against 8 for an image entry; the limit on count keeps both reads inside it.
    uint8_t table[kImageMax * kLinkRecordSize];
    if (!read(context, imageTable, table, count * kImageEntrySize)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = table + i * kImageEntrySize;
        info.aImage[i] = FILE_INFO::SImage{uiReadBe32(e), uiReadBe32(e + 4)};
        if (!frame_buffer::bFits(info.aImage[i].uiOffset, info.aImage[i].uiSize, fileSize)) {
            if (!keepBadImages) {
                return false;
            }
            // The entry keeps its place in the table, so image i and rectangle i still belong to
            // the same id.
            info.aImage[i] = FILE_INFO::SImage{FILE_INFO::SImage::kAbsent, 0};
        }
    }
    if (!read(context, rectTable, table, count * kLinkRecordSize)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = table + i * kLinkRecordSize;
        // The texture word is taken as signed: 0xFFFFFFFF becomes -1, which create answers with a
        // failure.
        info.aRect[i] = FB_SRECT{wReadBe16(e), wReadBe16(e + 2), wReadBe16(e + 4), wReadBe16(e + 6),
                                 static_cast<int32_t>(uiReadBe32(e + 8))};
    }
    return true;
}

// FILE_INFO has no initialisers of its own, so without this pass DropSurfaces and the destructor
// would work on indeterminate pointers.
framebuffer::framebuffer()
{
    for (int32_t set = 0; set < kSetNum; ++set) {
        for (uint32_t slot = 0; slot < kSetSize[set]; ++slot) {
            pGetRecord(set, slot)->Clear();
        }
    }
}

// Terminate must run while the static allocator is still set, because it frees the use counts
// through it. The second pass covers surfaces of records whose isLoaded is 0, which Terminate
// passes over. A cache that never took the allocator leaves the statics to their owner.
framebuffer::~framebuffer()
{
    Terminate();
    for (int32_t set = 0; set < kSetNum; ++set) {
        for (uint32_t slot = 0; slot < kSetSize[set]; ++slot) {
            FILE_INFO* info = pGetRecord(set, slot);
            CQuorSurface::DestroyFromStream(info->pSurfaces, info->uiSurfaceCount);
        }
    }
    if (frame_buffer::s_pAllocatorOwner == this) {
        frame_buffer::s_pAllocator = nullptr;
        frame_buffer::s_pAllocatorOwner = nullptr;
    }
}

FILE_INFO* framebuffer::pGetRecord(int32_t set, uint32_t slot)
{
    FILE_INFO* const sets[kSetNum] = {m_aSet0, m_aSet1, m_aSet2, m_aSet3, m_aSet4};
    if (set < 0 || set >= kSetNum || slot >= kSetSize[set]) {
        return nullptr;
    }
    return &sets[set][slot];
}

uint16_t framebuffer::wGetUseCount(uint32_t id) const
{
    return m_pUseCounts != nullptr && id < kUseCountNum ? m_pUseCounts[id] : 0;
}

// Terminate does not reset the static allocator, so a second call answers 0 until the owning cache
// is destroyed. When the use-count allocation fails the statics are still unset and the call can
// be repeated; when a file fails, the allocator and the records already read are kept.
int framebuffer::Initialize(ovra::IMemoryAllocator* allocator)
{
    if (frame_buffer::s_pAllocator != nullptr || allocator == nullptr) {
        return 0;
    }
    m_pUseCounts = static_cast<uint16_t*>(
        allocator->Alloc(kUseCountNum * sizeof(uint16_t), ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (m_pUseCounts == nullptr) {
        return 0;
    }
    std::memset(m_pUseCounts, 0, kUseCountNum * sizeof(uint16_t));
    frame_buffer::s_pAllocator = allocator;
    frame_buffer::s_pAllocatorOwner = this;
    // Record sets 0 to 2 must all be read; sets 3 and 4 fall back on copies of set-0 records.
    bool ok = true;
    uint32_t i = 0;
    for (int32_t set = 0; set < kSetNum; ++set) {
        for (uint32_t slot = 0; slot < kSetSize[set]; ++slot, ++i) {
            const FILE_INIT& f = kFileInits[i];
            const bool read = add_fileinfo(f.uiFileId, f.uiFirstId, f.uiLastId, f.isReleasable, slot) != 0;
            // The read is done before this test, so one failed file does not stop the later ones
            // from being tried.
            ok = ok && (read || set > 2);
        }
    }
    return ok ? 1 : 0;
}

int framebuffer::add_fileinfo(uint32_t fileId, uint32_t firstId, uint32_t lastId, int releasable, uint32_t slot)
{
    if (slot >= 5) {
        return 0;
    }
    // The record the file id belongs to; a slot past its set's size does not fit either.
    int32_t set = -1;
    // The slot comes from the caller's order, not from the file id: 555 goes to slot 0 and 553 to
    // slot 2. Sets 2 and 4 hold one record each, so their branches ignore the slot.
    uint32_t at = slot;
    if (fileId >= 553 && fileId <= 557) {
        set = 0;
    } else if (fileId >= 799 && fileId <= 802) {
        set = 1;
    } else if (fileId == 1848) {
        set = 2;
        at = 0;
    } else if (fileId >= 1849 && fileId <= 1852) {
        set = 3;
    } else if (fileId == 1854) {
        set = 4;
        at = 0;
    }
    CResManFileInputStream stream;
    const bool opened = stream.Open(fileId, 0);
    // A bundle member left empty is a file the content does not have.
    if (!opened || stream.GetFileSize() == 0) {
        if (opened) {
            stream.Close();
        }
        // The extra still file and the alternative portraits of set 3 fall back on set 0's files.
        FILE_INFO* copy = set == 3 || set == 4 ? pGetRecord(set, at) : nullptr;
        // Set 0 must have been read before this point. A missing file of set 3 takes the set-0
        // record of the same slot, and the one of set 4 takes slot 4, file 557. The file id is
        // copied too, and the answer stays 0, which Initialize tolerates for these sets.
        if (copy != nullptr) {
            // The copy shares the tables only: textures belong to the record that loaded them.
            DropSurfaces(*copy);
            *copy = *pGetRecord(0, set == 3 ? slot : 4);
            // The assignment also copied the pointer; left in place, the same surfaces would be
            // destroyed through both records.
            copy->pSurfaces = nullptr;
            copy->uiSurfaceCount = 0;
            copy->isLoaded = 0;
        }
        return 0;
    }
    // A file id outside the known groups leaves set at -1, which gives null here, as does slot 4
    // with a set of four records.
    FILE_INFO* target = pGetRecord(set, at);
    if (target == nullptr) {
        stream.Close();
        return 0;
    }
    FILE_INFO& info = *target;
    // A record read again gives back the textures of its earlier reading.
    DropSurfaces(info);
    info.Clear();
    const bool read = bReadLinkImageTables(&frame_buffer::bReadResourceAt, &stream, stream.GetFileSize(), info);
    stream.Close();
    if (!read) {
        // Wipes tables that may be half written, so no rectangle of a failed file can be used.
        info.Clear();
        return 0;
    }
    info.nFileId = static_cast<int32_t>(fileId);
    info.uiFirstId = firstId;
    info.uiLastId = lastId;
    info.isReleasable = releasable != 0 ? 1 : 0;
    return 1;
}

FILE_INFO* framebuffer::get_fileinfo(uint32_t id)
{
    for (FILE_INFO& info : m_aSet0) {
        if (find_info(info, id) != 0) {
            return &info;
        }
    }
    return nullptr;
}

// The still file is tested first and outranks the source, but only for size 4. With sources 1 and
// 2 the size is the slot, so 4 or a negative size falls outside the set and gives null; id counts
// only for source 0.
FILE_INFO* framebuffer::get_fileinfo(int size, uint32_t id, S_KAODATA& where)
{
    if (size == 4 && where.uiStillFile == 1) {
        return &m_aSet2[0];
    }
    if (size == 4 && where.uiStillFile == 2) {
        return &m_aSet4[0];
    }
    switch (where.uiSource) {
    case 0:
        return get_fileinfo(id);
    case 1:
        return pGetRecord(1, static_cast<uint32_t>(size));
    case 2:
        return pGetRecord(3, static_cast<uint32_t>(size));
    default:
        return nullptr;
    }
}

// The use counts are not touched here; change_sprite keeps them. The texture index and rectangle
// are already written when a later step fails, so surfaces or the return value must be checked
// before using them.
int framebuffer::create(uint32_t id, CQuorSurface*& surfaces, int& textureIndex, tagRECT& rect,
                        ovra::IMemoryAllocator* allocator)
{
    surfaces = nullptr;
    FILE_INFO* info = nullptr;
    const FB_SRECT* found = pFindRect(id, info);
    if (found == nullptr) {
        return kCreateFail;
    }
    const FB_SRECT& r = *found;
    const uint32_t k = id - info->uiFirstId;
    textureIndex = r.nTexture;
    rect = MakeSrcRect(r);
    // A rectangle that was never read, or names no texture, has no picture to hand out.
    if (r.nTexture < 0) {
        return kCreateFail;
    }
    if (info->isLoaded == 0) {
        CResManFileInputStream stream;
        if (!stream.Open(static_cast<uint32_t>(info->nFileId), 0)) {
            return kCreateFail;
        }
        // Only the data of the image asked for is read, through a window that ends at its size.
        // The surfaces made from it then answer later requests for other ids of the file.
        const FILE_INFO::SImage& image = info->aImage[k];
        bool made = false;
        if (stream.SkipFromStart(image.uiOffset) == static_cast<int32_t>(image.uiOffset)) {
            ovra::CBoundedInputStream window(&stream, image.uiSize);
            made = CQuorSurface::bCreateFromStream(&window, info->pSurfaces, info->uiSurfaceCount, allocator);
        }
        stream.Close();
        if (!made) {
            return kCreateFail;
        }
        info->isLoaded = 1;
    }
    // The number of textures is known only after loading, so this test comes last; a failure here
    // leaves the file loaded.
    if (static_cast<uint32_t>(r.nTexture) >= info->uiSurfaceCount) {
        return kCreateFail;
    }
    surfaces = info->pSurfaces;
    return 0;
}

void framebuffer::DropSurfaces(FILE_INFO& info)
{
    CQuorSurface::DestroyFromStream(info.pSurfaces, info.uiSurfaceCount);
    info.isLoaded = 0;
}

// The surfaces are shared by the whole file, so pointers that create gave out for its other ids
// end here too, whatever their use counts. If the file is not loaded, the count of id stays as it
// is.
void framebuffer::release(uint32_t id)
{
    FILE_INFO* info = get_fileinfo(id);
    if (info == nullptr || info->isLoaded == 0) {
        return;
    }
    DropSurfaces(*info);
    change_sprite(frame_buffer::kNoId, id);
}

// The table limit guards against a range wider than the arrays; 0-1999 just fits, with 1999 as the
// last index.
const FB_SRECT* framebuffer::pFindRect(uint32_t id, FILE_INFO*& info)
{
    info = get_fileinfo(id);
    if (info == nullptr || id - info->uiFirstId >= link_image::kImageMax) {
        return nullptr;
    }
    return &info->aRect[id - info->uiFirstId];
}

// Right and bottom are exclusive: x 10 with width 20 gives right 30.
tagRECT framebuffer::MakeSrcRect(const FB_SRECT& r) { return tagRECT{r.x, r.y, r.x + r.width, r.y + r.height}; }

// An id inside the range but past the images the file holds still answers 1, with size 0 x 0,
// since its rectangle was never filled.
int framebuffer::get_image_size(uint32_t id, CNPOINT& size)
{
    FILE_INFO* info = nullptr;
    const FB_SRECT* r = pFindRect(id, info);
    if (r == nullptr) {
        return 0;
    }
    size = CNPOINT(r->width, r->height);
    return 1;
}

int framebuffer::get_image_srcrect(uint32_t id, tagRECT& rect)
{
    FILE_INFO* info = nullptr;
    const FB_SRECT* r = pFindRect(id, info);
    if (r == nullptr) {
        return 0;
    }
    rect = MakeSrcRect(*r);
    return 1;
}

// Either id may lie outside the table to change one side only, and equal ids leave the count as it
// was. Without a table, as after Terminate, nothing happens.
void framebuffer::change_sprite(uint32_t newId, uint32_t oldId)
{
    if (m_pUseCounts == nullptr) {
        return;
    }
    if (newId < kUseCountNum) {
        ++m_pUseCounts[newId];
    }
    if (oldId < kUseCountNum) {
        --m_pUseCounts[oldId];
    }
}

void framebuffer::textrue_release()
{
    if (m_nNoRelease != 0) {
        return;
    }
    for (int32_t set = 0; set < kSetNum; ++set) {
        for (uint32_t slot = 0; slot < kSetSize[set]; ++slot) {
            FILE_INFO& info = *pGetRecord(set, slot);
            if (info.isReleasable == 0 || info.isLoaded == 0) {
                continue;
            }
            bool inUse = false;
            // Counts are kept by id alone, so id 1900 in use holds back each releasable file whose
            // range covers it, in whichever set. The scan stops at the first id in use.
            for (uint32_t id = info.uiFirstId; id <= info.uiLastId && id < kUseCountNum && !inUse; ++id) {
                inUse = wGetUseCount(id) != 0;
            }
            if (!inUse) {
                DropSurfaces(info);
            }
        }
    }
}

// The tables of the records stay as read; only textures and use counts go. Clearing the pointer
// lets this run again from the destructor without freeing twice.
void framebuffer::Terminate()
{
    for (int32_t set = 0; set < kSetNum; ++set) {
        for (uint32_t slot = 0; slot < kSetSize[set]; ++slot) {
            FILE_INFO& info = *pGetRecord(set, slot);
            if (info.isLoaded != 0) {
                DropSurfaces(info);
            }
        }
    }
    m_nNoRelease = 0;
    if (frame_buffer::s_pAllocator != nullptr && m_pUseCounts != nullptr) {
        frame_buffer::s_pAllocator->Free(m_pUseCounts);
        m_pUseCounts = nullptr;
    }
}
