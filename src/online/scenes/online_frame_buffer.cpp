// The online mode's frame buffer: the seven image sets' tables, one surface per set loaded on demand
// from the set's memory image or from the entry's bytes of the resource, and the one instance.
#include "online/scenes/online_frame_buffer.h"

#include <cstdio>
#include <new>

#include "core/file/err_log_file.h"
#include "core/file/file_res_man_stream.h"
#include "core/fs/bounded_input_stream.h"
#include "core/fs/input_stream.h"
#include "core/lowlib/big_endian.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "core/resource/res_manager.h"
#include "ui/framework/quor_surface.h"

namespace {

// Serves images out of seven image sets, each a contiguous range of image numbers whose tables are
// read once by Initialize and whose surfaces are loaded on the first create. A request goes from
// identifier and size class through eGetImgIndex to an image number, then through eGetFile and
// pFindImage to a set's record and an index in its tables, and create fills that record's surfaces
// from a memory image or from the resource stream. Loading state is kept per set, without a count
// of users, so one release affects every image of the set. InitOnlineFrameBuffer must come before
// use and TermOnlineFrameBuffer pairs with it; both work on the file-wide pointers below.
constexpr uint32_t kNoResource = 0xFFFFFFFFu;

// The allocator of the initialised frame buffer (null: none is initialised), and the one instance
// with the allocator its memory came from.
constinit ovra::IMemoryAllocator* s_pAllocator = nullptr;
constinit const ofb::onlineFramebuffer* s_pAllocatorOwner = nullptr;
constinit COnlineFrameBuffer* s_pFrameBuffer = nullptr;
// Kept apart from s_pAllocator because Terminate clears that one before TermOnlineFrameBuffer
// frees the instance's memory.
constinit ovra::IMemoryAllocator* s_pFrameBufferHeap = nullptr;
// Both hooks may stay null; they are then skipped.
constinit online_frame_buffer::PFN_LEND s_pfnLend = nullptr;
constinit online_frame_buffer::PFN_LEND s_pfnUnlend = nullptr;

bool bKindInRange(int32_t kind) { return kind >= 0 && kind < ofb::onlineFramebuffer::kGrpFileNum; }

void ClearRecord(FILE_INFO& info)
{
    info.Clear();
    // As unsigned this id is far above kResourceIdLimit, so eGetFile skips a record whose tables
    // were not read.
    info.nFileId = static_cast<int32_t>(kNoResource);
}

// Turns position and size into edges: x 10, y 20, width 30, height 40 gives {10, 20, 40, 60}.
tagRECT MakeRect(const FB_SRECT& r) { return tagRECT{r.x, r.y, r.x + r.width, r.y + r.height}; }

}  // namespace

namespace ofb {

onlineFramebuffer::onlineFramebuffer()
{
    for (FILE_INFO& info : m_aInfo) {
        ClearRecord(info);
    }
}

onlineFramebuffer::~onlineFramebuffer()
{
    Terminate();
    for (FILE_INFO& info : m_aInfo) {
        DropSurface(info);
    }
}

ovra::IMemoryAllocator* onlineFramebuffer::pGetAllocator() const { return s_pAllocator; }

bool onlineFramebuffer::Initialize(ovra::IMemoryAllocator* allocator)
{
    census::Made("onlineFramebuffer");
    if (s_pAllocator != nullptr) {
        return false;
    }
    s_pAllocator = allocator;
    s_pAllocatorOwner = this;
    bool ok = true;
    for (int32_t kind = 0; kind < kGrpFileNum; ++kind) {
        const FILE_INIT& f = kFileInits[kind];
        // The call stands before "&& ok" so that it runs even after an earlier failure; one
        // unreadable set makes the result false but does not keep the later sets from being read.
        ok = add_fileinfo(f.uiFileId, f.uiFirstId, f.uiLastId, f.isReleasable, static_cast<eGRPFILE>(kind)) && ok;
    }
    return ok;
}

bool onlineFramebuffer::add_fileinfo(uint32_t resourceId, uint32_t first, uint32_t last, int releasable,
                                     eGRPFILE kind)
{
    if (!bKindInRange(kind)) {
        return false;
    }
    CResManager* resources = pGetResManager();
    CResManFileInputStream stream;
    if (resources == nullptr || !stream.Open(resourceId, 0)) {
        return false;
    }
    // The tables are read into a record of their own: a set that fails keeps what it had.
    static FILE_INFO s_Read;
    // The record is static and so still holds the previous set's tables; it is cleared before each
    // read.
    ClearRecord(s_Read);
    const bool read = bReadLinkImageTables(&bReadResManStreamAt, &stream, resources->unGetSize(resourceId), s_Read,
                                           true);
    stream.Close();
    if (!read) {
        return false;
    }
    // The count is stored big-endian in the header and bounds the entries that the table
    // describes; the loops below split the image array at it.
    const uint32_t count = uiReadBe32(s_Read.abyHeader + link_image::kCountOffset);
    for (uint32_t i = 0; i < count; ++i) {
        if (s_Read.aImage[i].isAbsent()) {
            char line[128];
            std::snprintf(line, sizeof(line), "online frame buffer: resource %u entry %u lies outside it; image %u absent\n",
                          static_cast<unsigned>(resourceId), static_cast<unsigned>(i), static_cast<unsigned>(first + i));
            g_ErrLogFile.Write(line);
        }
    }
    // Images past the table's end are absent too (the range may name more than the set holds).
    for (uint32_t i = count; i < link_image::kImageMax; ++i) {
        s_Read.aImage[i] = FILE_INFO::SImage{FILE_INFO::SImage::kAbsent, 0};
    }
    FILE_INFO& info = m_aInfo[kind];
    // The old surfaces must go before the record is overwritten, since the assignment would lose
    // the only pointer to them.
    DropSurface(info);
    info = s_Read;
    info.nFileId = static_cast<int32_t>(resourceId);
    info.uiFirstId = first;
    info.uiLastId = last;
    // The set starts without surfaces, so the next create loads it afresh.
    info.pSurfaces = nullptr;
    info.uiSurfaceCount = 0;
    info.isLoaded = 0;
    info.isReleasable = releasable != 0 ? 1 : 0;
    return true;
}

int32_t onlineFramebuffer::eGetFile(unsigned image) const
{
    for (int32_t kind = 0; kind < kGrpFileNum; ++kind) {
        const FILE_INFO& info = m_aInfo[kind];
        // The id test comes first, so the range of an unread record is not consulted. Sets are
        // tried in kind order, so the lower kind wins if ranges overlap.
        if (static_cast<uint32_t>(info.nFileId) < kResourceIdLimit && find_info(info, image) != 0) {
            return kind;
        }
    }
    return -1;
}

FILE_INFO* onlineFramebuffer::get_fileinfo(unsigned image)
{
    const int32_t kind = eGetFile(image);
    return kind >= 0 ? &m_aInfo[kind] : nullptr;
}

const FILE_INFO* onlineFramebuffer::pGetFileInfo(int32_t kind) const
{
    return bKindInRange(kind) ? &m_aInfo[kind] : nullptr;
}

const FILE_INFO* onlineFramebuffer::pFindImage(unsigned image, uint32_t* index) const
{
    const int32_t kind = eGetFile(image);
    if (kind < 0) {
        return nullptr;
    }
    const FILE_INFO& info = m_aInfo[kind];
    // The index counts from the set's first image: image 70 lies in the set that starts at 63, so
    // k is 7.
    const uint32_t k = image - info.uiFirstId;
    // A number inside the set's range can still have no data, either because its entry is marked
    // absent or because the range is longer than the table. In both cases index is left unwritten.
    if (k >= link_image::kImageMax || info.aImage[k].isAbsent()) {
        return nullptr;
    }
    *index = k;
    return &info;
}

FILE_INFO* onlineFramebuffer::pFindImage(unsigned image, uint32_t* index)
{
    // Casting const away is sound because this object is itself not const here; the search is
    // written once, in the const overload.
    return const_cast<FILE_INFO*>(static_cast<const onlineFramebuffer*>(this)->pFindImage(image, index));
}

bool onlineFramebuffer::get_image_size(unsigned image, CNPOINT& size) const
{
    uint32_t k = 0;
    const FILE_INFO* info = pFindImage(image, &k);
    if (info == nullptr) {
        return false;
    }
    size = CNPOINT(info->aRect[k].width, info->aRect[k].height);
    return true;
}

bool onlineFramebuffer::get_image_srcrect(unsigned image, tagRECT& rect) const
{
    uint32_t k = 0;
    const FILE_INFO* info = pFindImage(image, &k);
    if (info == nullptr) {
        return false;
    }
    rect = MakeRect(info->aRect[k]);
    return true;
}

int onlineFramebuffer::create(unsigned image, CQuorSurface*& surface, int& value, tagRECT& rect,
                              ovra::IMemoryAllocator* allocator)
{
    census::Updated("onlineFramebuffer");
    surface = nullptr;
    uint32_t k = 0;
    FILE_INFO* info = pFindImage(image, &k);
    if (info == nullptr) {
        return kCreateFail;
    }
    // Value and rectangle are filled before any loading, so they come from this image's own table
    // row even when the surface was loaded through another image of the set.
    value = info->aRect[k].nTexture;
    rect = MakeRect(info->aRect[k]);
    if (info->isLoaded != 0) {
        surface = info->pSurfaces;
        return 0;
    }
    // The record's position in m_aInfo is its kind, which also indexes the memory image arrays.
    const int32_t kind = static_cast<int32_t>(info - m_aInfo);
    const FILE_INFO::SImage& entry = info->aImage[k];
    if (m_apImage[kind] != nullptr) {
        // The memory image may be a cache slot larger than the resource: the entry must lie in both.
        if (uint64_t{entry.uiOffset} + entry.uiSize > m_auiImageSize[kind]) {
            return kCreateFail;
        }
        ovra::CByteArrayInputStream memory;
        if (!memory.Open(m_apImage[kind], entry.uiOffset, entry.uiSize)) {
            return kCreateFail;
        }
        CQuorSurface::bCreateFromStream(&memory, info->pSurfaces, info->uiSurfaceCount, allocator);
        memory.Close();
    } else {
        CResManFileInputStream stream;
        if (!stream.Open(static_cast<uint32_t>(info->nFileId), 0)) {
            return kCreateFail;
        }
        // A result other than the offset asked for means the entry's start was not reached, so the
        // stream is closed and the set stays unloaded; a later create tries again.
        if (stream.SkipFromStart(entry.uiOffset) != static_cast<int32_t>(entry.uiOffset)) {
            stream.Close();
            return kCreateFail;
        }
        // The window limits reading to this entry's bytes, so the surface loader cannot run on
        // into the data of the next entry.
        ovra::CBoundedInputStream window(&stream, entry.uiSize);
        CQuorSurface::bCreateFromStream(&window, info->pSurfaces, info->uiSurfaceCount, allocator);
        stream.Close();
    }
    // Set whatever the surface loader made, so a caller that gets 0 must still check the surface
    // for null. Repeated calls do not read the entry again until the set is released.
    info->isLoaded = 1;
    surface = info->pSurfaces;
    return 0;
}

void onlineFramebuffer::DropSurface(FILE_INFO& info)
{
    CQuorSurface::DestroyFromStream(info.pSurfaces, info.uiSurfaceCount);
    // Clearing the flag makes the next create load the set again.
    info.isLoaded = 0;
}

void onlineFramebuffer::release(unsigned image)
{
    FILE_INFO* info = get_fileinfo(image);
    if (info != nullptr && info->isLoaded != 0) {
        // This takes the surface from the whole set: releasing image 70 also ends the surface used
        // for images 63 to 214. Pointers handed out earlier for that set must no longer be used.
        DropSurface(*info);
    }
}

bool onlineFramebuffer::ReadMemoryToBuffer(int32_t kind, const void* data, uint32_t size)
{
    if (bKindInRange(kind)) {
        m_apImage[kind] = data;
        // A null image always gets size 0, so pointer and size agree.
        m_auiImageSize[kind] = data != nullptr ? size : 0;
        // A lent block is marked as not owned, which keeps CleareBuffer with an allocator from
        // freeing it.
        m_abOwnImage[kind] = false;
    }
    return true;
}

bool onlineFramebuffer::CleareBuffer(int32_t kind)
{
    if (bKindInRange(kind)) {
        m_apImage[kind] = nullptr;
        m_auiImageSize[kind] = 0;
        m_abOwnImage[kind] = false;
    }
    return true;
}

bool onlineFramebuffer::ReadFileToBuffer(int32_t kind, ovra::IMemoryAllocator* allocator)
{
    CResManager* resources = pGetResManager();
    if (!bKindInRange(kind) || allocator == nullptr || resources == nullptr) {
        return false;
    }
    // Uses the id recorded when the tables were read, or the built-in one if they were not; kind 1
    // with an unread record still gives 364.
    const uint32_t id = static_cast<uint32_t>(m_aInfo[kind].nFileId) < kResourceIdLimit
                            ? static_cast<uint32_t>(m_aInfo[kind].nFileId)
                            : kFileInits[kind].uiFileId;
    const uint32_t size = resources->unGetSize(id);
    if (size == 0) {
        return false;
    }
    auto* block = static_cast<uint8_t*>(allocator->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (block == nullptr) {
        return false;
    }
    uint32_t got = 0;
    // A short read counts as a failure, and the block is freed here because nothing else refers to
    // it yet.
    if (!resources->Require(id, block, size, &got, 0) || got != size) {
        allocator->Free(block);
        return false;
    }
    // The previous image is given up only now that the new one is complete, so a failed read
    // leaves it in place. An owned earlier block is freed through this allocator, which must
    // therefore be the one it came from.
    CleareBuffer(kind, allocator);
    m_apImage[kind] = block;
    m_auiImageSize[kind] = size;
    m_abOwnImage[kind] = true;
    return true;
}

bool onlineFramebuffer::CleareBuffer(int32_t kind, ovra::IMemoryAllocator* allocator)
{
    // Only blocks made by ReadFileToBuffer are freed; a lent image is merely forgotten by the call
    // below.
    if (bKindInRange(kind) && m_abOwnImage[kind] && allocator != nullptr) {
        allocator->Free(const_cast<void*>(m_apImage[kind]));
    }
    return CleareBuffer(kind);
}

bool onlineFramebuffer::ReadFileToBufferAll(ovra::IMemoryAllocator* allocator)
{
    // Kind 5 is left out, so its images are read from the resource stream unless a memory image is
    // set for it separately.
    for (const int32_t kind : {0, 1, 2, 3, 4, 6}) {
        ReadFileToBuffer(kind, allocator);
    }
    return true;
}

bool onlineFramebuffer::CleareBufferAll(ovra::IMemoryAllocator* allocator)
{
    for (const int32_t kind : {0, 1, 2, 3, 4, 6}) {
        CleareBuffer(kind, allocator);
    }
    return true;
}

void onlineFramebuffer::textrue_release()
{
    for (FILE_INFO& info : m_aInfo) {
        // The flag comes from add_fileinfo. The built-in table gives 0 for all seven sets, so sets
        // registered by Initialize keep their surfaces here.
        if (info.isReleasable != 0 && info.isLoaded != 0) {
            DropSurface(info);
        }
    }
}

void onlineFramebuffer::Terminate()
{
    for (FILE_INFO& info : m_aInfo) {
        if (info.isLoaded != 0) {
            DropSurface(info);
        }
    }
    // Only the frame buffer that took the allocator lets it go.
    if (s_pAllocatorOwner == this) {
        s_pAllocator = nullptr;
        s_pAllocatorOwner = nullptr;
    }
}

const void* onlineFramebuffer::pGetMemoryImage(int32_t kind) const
{
    return bKindInRange(kind) ? m_apImage[kind] : nullptr;
}

uint32_t onlineFramebuffer::uiGetMemoryImageSize(int32_t kind) const
{
    return bKindInRange(kind) ? m_auiImageSize[kind] : 0;
}

}  // namespace ofb

uint32_t eGetImgIndex(int32_t identifier, enOnlineDiffSize size)
{
    const auto id = static_cast<uint32_t>(identifier);
    switch (size) {
    case ONLINE_DIFF_DECORATION:
        // Decorations lie in two separate ranges: identifier 62 gives image 62, while 63 gives
        // 276, the first image of the second decoration set.
        return identifier < 63 ? id : id + 213;
    case ONLINE_DIFF_BASE:
        // The offsets equal each set's first image number, and the identifier is not bounded: base
        // 151 gives 214, the last base, but 152 gives 215, which belongs to the frames.
        return id + 63;
    case ONLINE_DIFF_FRAME:
        return id + 215;
    case ONLINE_DIFF_PLATE:
        return id + 218;
    case ONLINE_DIFF_TITLE:
        return id + 227;
    case ONLINE_DIFF_CARD_GET:
        return id + 257;
    default:
        return id;
    }
}

int COnlineFrameBuffer::create(unsigned image, CQuorSurface*& surface, int& value, tagRECT& rect)
{
    // The qualified name calls the base version directly, passing the allocator taken by
    // Initialize; after Terminate by its owner that allocator is null.
    return ofb::onlineFramebuffer::create(image, surface, value, rect, pGetAllocator());
}

int COnlineFrameBuffer::create(int identifier, enOnlineDiffSize size, CQuorSurface*& surface, int& value,
                               tagRECT& rect)
{
    return create(static_cast<unsigned>(eGetImgIndex(identifier, size)), surface, value, rect);
}

void COnlineFrameBuffer::release(int identifier, enOnlineDiffSize size)
{
    ofb::onlineFramebuffer::release(static_cast<unsigned>(eGetImgIndex(identifier, size)));
}

COnlineFrameBuffer* InitOnlineFrameBuffer(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr || s_pFrameBuffer != nullptr) {
        return nullptr;
    }
    void* block = allocator->Alloc(sizeof(COnlineFrameBuffer), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return nullptr;
    }
    // The object is built in the allocator's block, so it must be ended by an explicit destructor
    // call and Free, not by delete. The pointer is set before Initialize, so GetOnlineFrameBuffer
    // returns the object even if that step fails.
    s_pFrameBuffer = new (block) COnlineFrameBuffer();
    s_pFrameBufferHeap = allocator;
    if (!s_pFrameBuffer->Initialize(allocator)) {
        return nullptr;
    }
    if (s_pfnLend != nullptr) {
        // Runs last, when the tables are read and GetOnlineFrameBuffer already returns the
        // instance.
        s_pfnLend();
    }
    return s_pFrameBuffer;
}

void TermOnlineFrameBuffer()
{
    if (s_pFrameBuffer == nullptr) {
        return;
    }
    if (s_pfnUnlend != nullptr) {
        // Runs while the instance still exists, so the hook can reach it to withdraw its images.
        // It also runs after a failed initialisation, when no lending took place, and must cope
        // with that.
        s_pfnUnlend();
    }
    s_pFrameBuffer->Terminate();
    s_pFrameBuffer->~COnlineFrameBuffer();
    s_pFrameBufferHeap->Free(s_pFrameBuffer);
    s_pFrameBuffer = nullptr;
    s_pFrameBufferHeap = nullptr;
}

COnlineFrameBuffer* GetOnlineFrameBuffer() { return s_pFrameBuffer; }

namespace online_frame_buffer {

void SetLenderHooks(PFN_LEND lend, PFN_LEND unlend)
{
    // Only stores the hooks: a frame buffer that already exists is not lent anything by this call.
    s_pfnLend = lend;
    s_pfnUnlend = unlend;
}

}  // namespace online_frame_buffer
