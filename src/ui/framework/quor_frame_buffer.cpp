// The portrait cache: the picture pools and their use order, loading single pictures, the face and
// still sets, the placeholders and the global cache.
#include "ui/framework/quor_frame_buffer.h"

#include <array>
#include <cstring>
#include <new>

#include "core/file/content_fault.h"
#include "core/file/file_res_man_stream.h"
#include "core/file/game_file.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "core/resource/res_manager.h"
#include "ui/framework/kao_face_table.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/widgets/layout_helper.h"

namespace quor_frame_buffer {

constexpr const char kKaoFlagsName[] = "KaoData/KAODATA.VQX";
// Covers the whole open, read and parse sequence: the second try reopens the file from the start,
// and the warning is given once, after the last try.
constexpr int32_t kKaoFlagsAttempts = 2;
// The face lists that add faces, and the placeholders' UI part and its group.
constexpr int kAddFaceLists[] = {803, 1853};
constexpr int32_t kPlaceholderPart = 1290;
constexpr int32_t kPlaceholderGroup = 86;
// Stills: the first of each still file (0 the set-0 file, 1 record set 2, 2 record set 4).
constexpr uint32_t kStillFileFirst[3] = {0, 184, 200};
constexpr uint32_t kStillsOfSetZero = 184;
// Both ends of each range are included. The first range starts inside the stills already covered
// by kStillsOfSetZero (179 to 183), and together the three cover 0 to 219 without a gap.
constexpr uint32_t kStillRanges[2][2] = {{179, 199}, {200, 219}};

// Where each face's pictures lie, by face number.
constexpr std::array<S_KAODATA, kao_face::kFaceNum> MakeFaceTable()
{
    // The braces zero every record, so uiStillFile stays 0 for faces, and so does any field the
    // loop does not write.
    std::array<S_KAODATA, kao_face::kFaceNum> table{};
    for (uint32_t face = 0; face + 1 < kao_face::kFaceNum; ++face) {
        S_KAODATA& r = table[face];
        r.uiSource = kao_face::eSource(face);
        if (r.uiSource == kao_face::SOURCE_SPECIAL) {
            // Special faces are counted from the first of them: the face numbered kSpecialFirst is
            // picture 0 of its source, the next is picture 1.
            r.wIndex = static_cast<uint16_t>(face - kao_face::kSpecialFirst);
        } else if (r.uiSource == kao_face::SOURCE_ALTERNATIVE) {
            r.wIndex = static_cast<uint16_t>(kao_face::nAltIndex(face));
        } else {
            r.wIndex = static_cast<uint16_t>(face);
        }
    }
    // The last face's record stays all zero: picture 0 of its size's file.
    return table;
}
// Built at compile time and indexed by face number alone. The size is not part of the record;
// callers strip it from the picture id first.
constexpr std::array<S_KAODATA, kao_face::kFaceNum> kFaceTable = MakeFaceTable();

// Non-null from construction until TermQuorFrameBuffer, whether or not Initialize succeeded.
quorframebuffer* s_pCache = nullptr;
// The heap the cache object itself came from. It is kept outside the object because Terminate
// clears the object's own allocator pointer before the block is freed.
ovra::IMemoryAllocator* s_pCacheHeap = nullptr;

// Guards every index into the per-size arrays. The -1 that GetDiffImageSize gives for an unknown
// id is refused here too.
bool isPictureSize(int32_t size) { return size >= 0 && size < kDiffSizeNum; }

// The portrait files of the four sizes and the first still file: their pictures stand by id.
bool isSizeFile(int32_t fileId) { return fileId >= 553 && fileId <= 557; }

// The face of a face picture id, or -1 for stills and ids that are no picture.
int32_t nFaceOf(uint32_t id)
{
    const int size = GetDiffImageSize(id);
    // The test against kDiffStillFirstId is needed beside the size test: the ids past the stills
    // also report small sizes (8223 gives 1), and the subtraction below would turn them into a
    // false face number.
    if (size < 0 || size > 3 || id >= kDiffStillFirstId) {
        return -1;
    }
    return static_cast<int32_t>(id - static_cast<uint32_t>(size) * kDiffFacesPerSize);
}

// Clears a pool texture to transparent pixels: zero bytes for RGBA8 and BC3 (alpha 0), BC1 blocks in
// their three-colour mode with every pixel on the transparent entry.
void ClearTransparent(CQuorSurface* surface)
{
    uint32_t* pixels = nullptr;
    // A lock that yields no pixels returns early, without the unlock at the end.
    surface->pdwGetPixelDataAndLock(&pixels);
    if (pixels == nullptr) {
        return;
    }
    uint8_t* bytes = reinterpret_cast<uint8_t*>(pixels);
    const uint32_t count = surface->uiGetImageBytes();
    std::memset(bytes, 0, count);
    if (surface->eGetFormat() == static_cast<ovra::OVRA_PIXEL_FORMAT>(96)) {
        constexpr uint32_t kBlock = 8;
        // An 8-byte block holds two 16-bit colours, then 4 bytes of 2-bit selectors. Two equal
        // colours (both 0 here) choose the three-colour mode, and 0xFF makes each selector 3, its
        // transparent entry. So only the second half of every block is overwritten.
        for (uint32_t at = 0; at + kBlock <= count; at += kBlock) {
            std::memset(bytes + at + 4, 0xFF, 4);
        }
    }
    surface->UnlockPixelData();
}

// Reads size bytes at offset of resource fileId into a pool texture: false when the part does not
// lie inside the resource or cannot be read, or the data is no picture of the texture's size and
// format. Sets failed when the read buffer cannot be had.
bool bReadPicture(uint32_t fileId, uint32_t offset, uint32_t size, CQuorSurface* surface, bool& failed)
{
    CResManager* resources = pGetResManager();
    // The sum is made in 64 bits so that it cannot wrap: offset 0xFFFFFFF0 plus size 0x20 would be
    // 0x10 in 32 bits and pass the check.
    if (resources == nullptr || size == 0 || uint64_t{offset} + size > resources->unGetSize(fileId)) {
        return false;
    }
    uint8_t* buffer = new (std::nothrow) uint8_t[size];
    if (buffer == nullptr) {
        // Told apart from a bad picture because the caller reacts differently: with no buffer the
        // texture has not been touched and keeps its old picture, while a bad picture is blanked.
        failed = true;
        return false;
    }
    uint32_t got = 0;
    bool loaded = false;
    // A read that succeeds but delivers fewer bytes than asked counts as a failure, so a partly
    // filled buffer is never parsed.
    if (resources->RequirePart(fileId, offset, size, buffer, &got, 1) && got == size) {
        ovra::CByteArrayInputStream stream;
        loaded = stream.Open(buffer, 0, size) && CQuorSurface::bLoadFromStream(&stream, surface, 1);
        stream.Close();
    }
    delete[] buffer;
    return loaded;
}

}  // namespace quor_frame_buffer

using namespace quor_frame_buffer;

// Empties the pool without freeing it: the surfaces, nPoolSize and uiPriorityId stay, so the pool
// can be filled again at once. The old pixels remain in the surfaces until the next load.
void DIFF_CACHE::ClearCache()
{
    for (int32_t i = 0; pTextures != nullptr && i < nPoolSize; ++i) {
        DIFF_TEXTURE& t = pTextures[i];
        // Both tests are needed: a picture that could not be read has isLoaded 0 but still carries
        // its id. A slot with neither keeps the mark it has.
        if (t.isLoaded != 0 || t.uiImageId < kDiffImageIdEnd) {
            t.uiImageId = DIFF_TEXTURE::kDiffReleased;
            t.isLoaded = 0;
            t.rect = tagRECT{0, 0, 0, 0};
        }
    }
    // Nodes, list ends and count must be reset together. MoveBackNode searches the first
    // nNodeCount nodes and follows their links, so a leftover of one would contradict the others.
    if (pNodes != nullptr) {
        std::memset(pNodes, 0, sizeof(SNode) * static_cast<size_t>(nPoolSize));
    }
    pFirst = nullptr;
    pLast = nullptr;
    nNodeCount = 0;
    uiReserved = 0;
}

// ---- ids ----

int IsDiffImageId(uint32_t id) { return id < kDiffImageIdEnd ? 1 : 0; }

// Gives the pool a picture id belongs to, or -1 past the last id. Face ids are laid out size after
// size, so dividing by the faces per size gives the size; stills have pool 4.
int GetDiffImageSize(uint32_t id)
{
    if (id >= kDiffImageIdEnd) {
        return -1;
    }
    if (id < kDiffStillFirstId) {
        return static_cast<int>(id / kDiffFacesPerSize);
    }
    if (id < kDiffStillFirstId + kDiffStillNum) {
        return 4;
    }
    // 8220-8229: two ids per size that no file holds.
    return static_cast<int>((id - kDiffStillFirstId - kDiffStillNum) / 2);
}

// Splits a picture id into its size, which is returned, and the place of its picture, which goes
// to where. The record is zeroed first, so it is defined on every return, -1 included.
int GetDiffImageStartId(uint32_t id, S_KAODATA& where)
{
    where = S_KAODATA{0, 0, 0, 0};
    const int size = GetDiffImageSize(id);
    if (size < 0) {
        return -1;
    }
    // The ids past the stills name no picture: no record holds them.
    if (id >= kDiffStillFirstId + kDiffStillNum) {
        return size;
    }
    if (id >= kDiffStillFirstId) {
        const uint32_t still = id - kDiffStillFirstId;
        uint32_t file = 0;
        // Finds the last file whose first still is not above this one. Still 190 passes 184 but
        // not 200, so it is in file 1 at index 190 - 184 = 6; still 205 is in file 2 at index 5.
        while (file + 1 < 3 && still >= kStillFileFirst[file + 1]) {
            ++file;
        }
        where.uiStillFile = file;
        where.wIndex = static_cast<uint16_t>(still - kStillFileFirst[file]);
        return size;
    }
    where = kFaceTable[id - static_cast<uint32_t>(size) * kDiffFacesPerSize];
    return size;
}

// Hands the id back and changes no state. The picture a pool protects is set by
// SetPriorityDiffImg.
uint32_t SetPriorityKaoImg(uint32_t id) { return id; }

// ---- the cache ----

quorframebuffer::quorframebuffer()
{
    // Terminate and the pool functions test these pointers for null, so they must be zero before
    // anything can use the object.
    std::memset(m_aCache, 0, sizeof(m_aCache));
    std::memset(m_abyValidFace, 0, sizeof(m_abyValidFace));
    std::memset(m_abyValidStill, 0, sizeof(m_abyValidStill));
    std::memset(m_apInvalidFace, 0, sizeof(m_apInvalidFace));
}

// After an explicit Terminate, as in TermQuorFrameBuffer, the pool pointers and m_pAllocator are
// null, so this second pass frees no pool memory twice.
quorframebuffer::~quorframebuffer() { Terminate(); }

DIFF_CACHE* quorframebuffer::pGetCache(int32_t size) { return isPictureSize(size) ? &m_aCache[size] : nullptr; }

int quorframebuffer::GetDiffTextureCacheNum(enDiffSize size) { return isPictureSize(size) ? kPoolSize[size] : 0; }

// Makes the textures and use-order nodes of one size. Needs m_pAllocator set and a size in range.
// On failure it leaves what was made in place, for Terminate to release.
bool quorframebuffer::bCreatePool(int32_t size)
{
    DIFF_CACHE& cache = m_aCache[size];
    const int32_t n = kPoolSize[size];
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    cache.pTextures = static_cast<DIFF_TEXTURE*>(m_pAllocator->Alloc(sizeof(DIFF_TEXTURE) * n, info));
    cache.pNodes = static_cast<DIFF_CACHE::SNode*>(m_pAllocator->Alloc(sizeof(DIFF_CACHE::SNode) * n, info));
    if (cache.pTextures == nullptr || cache.pNodes == nullptr) {
        return false;
    }
    std::memset(cache.pNodes, 0, sizeof(DIFF_CACHE::SNode) * n);
    // The pool counts only the textures made, so a failure leaves nothing to skip later.
    for (int32_t i = 0; i < n; ++i) {
        CQuorSurface* surface = CQuorSurface::pNewFromAllocator(m_pAllocator);
        if (surface == nullptr) {
            return false;
        }
        cache.pTextures[i] = DIFF_TEXTURE{DIFF_TEXTURE::kDiffUnused, surface, 0, tagRECT{0, 0, 0, 0}};
        // Raised before the image is created, so a surface whose image fails is still within the
        // count and Terminate clears it. Entries past the count are raw memory and must not be
        // read.
        cache.nPoolSize = i + 1;
        if (!surface->bCreateEmptyImage(kTextureSide[size], kTextureSide[size], m_pAllocator,
                                        static_cast<ovra::OVRA_PIXEL_FORMAT>(kTextureFormat[size]), 0)) {
            return false;
        }
        ClearTransparent(surface);
    }
    return true;
}

void quorframebuffer::CreatePlaceholders()
{
    CPartsMgr* parts = pGetPartsMgr();
    const EG1T group = static_cast<EG1T>(kPlaceholderGroup);
    // The part group is only needed while the placeholders are copied out of it. A group that did
    // not load is not unloaded, and the placeholders then stay null.
    if (parts == nullptr || !parts->Load(group, 0, nullptr)) {
        return;
    }
    const ESurfaceParts part = static_cast<ESurfaceParts>(kPlaceholderPart);
    for (int32_t size = 0; size < 2; ++size) {
        const CREGION region(0, 0, kPlaceholderWidth[size], kPlaceholderHeight[size]);
        if (!LayoutHelper::bCreateFromParts(part, part, m_apInvalidFace[size], region, 1, m_pAllocator,
                                            static_cast<DRAW_TYPE>(0), 0)) {
            // Whatever a failed call left in the slot is dropped, so pcGetInvalidFace returns
            // either a finished placeholder or null.
            m_apInvalidFace[size] = nullptr;
        }
    }
    parts->UnLoad(group, 0, nullptr);
}

int quorframebuffer::Initialize(ovra::IMemoryAllocator* allocator)
{
    if (framebuffer::Initialize(allocator) == 0) {
        return 0;
    }
    // Must come before the pools and placeholders, which allocate from it.
    m_pAllocator = allocator;
    for (int32_t size = 0; size < kDiffSizeNum; ++size) {
        if (!bCreatePool(size)) {
            // The pools made so far stay allocated; they are released by Terminate, not here.
            return 0;
        }
    }
    CreatePlaceholders();
    // The results of the flag file and the face lists are ignored on purpose of the flow: missing
    // ones leave fewer valid faces but do not fail Initialize. Only the base class and the pools
    // can.
    bLoadKaoFlags();
    for (int list : kAddFaceLists) {
        bLoadAddKaoFlags(list);
    }
    for (uint32_t still = 0; still < kStillsOfSetZero; ++still) {
        SetValidItemStillID(static_cast<int>(still));
    }
    for (const auto& range : kStillRanges) {
        for (uint32_t still = range[0]; still <= range[1]; ++still) {
            SetValidItemStillID(static_cast<int>(still));
        }
    }
    return 1;
}

void quorframebuffer::Terminate()
{
    for (int32_t size = 0; size < kDiffSizeNum; ++size) {
        DIFF_CACHE& cache = m_aCache[size];
        for (int32_t i = 0; cache.pTextures != nullptr && i < cache.nPoolSize; ++i) {
            if (cache.pTextures[i].pSurface != nullptr) {
                // The surfaces are cleared while the array that points to them still exists; the
                // array is freed right after.
                cache.pTextures[i].pSurface->Clear();
                cache.pTextures[i].pSurface = nullptr;
            }
        }
        if (m_pAllocator != nullptr) {
            m_pAllocator->Free(cache.pNodes);
            m_pAllocator->Free(cache.pTextures);
        }
        // Also zeroes nPoolSize and the list, so a repeated call finds nothing to release and
        // GetDiffTexture returns null.
        std::memset(&cache, 0, sizeof(cache));
        if (m_apInvalidFace[size] != nullptr) {
            m_apInvalidFace[size]->Clear();
            m_apInvalidFace[size] = nullptr;
        }
    }
    m_pAllocator = nullptr;
    framebuffer::Terminate();
}

int quorframebuffer::create(int id, enDiffSize size, CQuorSurface*& surface, int& textureIndex, tagRECT& rect)
{
    SDrawCall call{};
    call.eCall = EDrawCall::FRAME_BUFFER;
    call.nValue = id;
    call.nX = size;
    // Recorded before the lookup, so a request that then fails is in the journal as well.
    RecordDrawCall(call);
    uint32_t picture = static_cast<uint32_t>(id);
    // Turns a face and a size into one picture id: face 10 at size 2 becomes 10 + 2 *
    // kDiffFacesPerSize, which GetDiffImageSize divides back to 2. With a size out of range the id
    // is used as it is.
    if (isPictureSize(size)) {
        picture += static_cast<uint32_t>(size) * kDiffFacesPerSize;
    }
    return create(picture, surface, textureIndex, rect);
}

int quorframebuffer::create(uint32_t id, CQuorSurface*& surface, int& textureIndex, tagRECT& rect)
{
    surface = nullptr;
    // Ids outside the portrait range belong to the base class. For portraits a failure returns
    // kCreateFail with surface null and leaves textureIndex and rect as the caller had them.
    if (IsDiffImageId(id) == 0) {
        return framebuffer::create(id, surface, textureIndex, rect, m_pAllocator);
    }
    if (create_diff(id, surface, rect, 0, nullptr) == 0) {
        surface = nullptr;
        return kCreateFail;
    }
    textureIndex = 0;
    return 0;
}

int quorframebuffer::create_diff(uint32_t id, CQuorSurface*& surface, tagRECT& rect, int, ovra::IMemoryAllocator*)
{
    surface = nullptr;
    S_KAODATA where{};
    const int size = GetDiffImageStartId(id, where);
    // Gives either the texture that already holds this id or one to be overwritten; comparing the
    // ids below tells which. Either way it has already become the pool's most recent, even if the
    // load then fails.
    DIFF_TEXTURE* texture = GetDiffTexture(id, 0);
    if (size < 0 || texture == nullptr) {
        return 0;
    }
    if (texture->uiImageId != id) {
        FILE_INFO* info = get_fileinfo(size, id, where);
        // Returning 0 here, or at the range check below, leaves the chosen texture with its former
        // id and picture, so it still serves that picture.
        if (info == nullptr || info->nFileId < 0) {
            return 0;
        }
        // A special face or still file that stands in for a missing one with the size's own file is
        // read as that file: by the picture's place in its range.
        uint32_t k = where.wIndex;
        if (isSizeFile(info->nFileId)) {
            // For example, id 4012 in a file whose first id is 4000 is picture 12, whatever index
            // its face record gave.
            k = id - info->uiFirstId;
        }
        // The same index is used for aImage and aRect, so this one check covers both.
        if (k >= link_image::kImageMax) {
            return 0;
        }
        const FILE_INFO::SImage& image = info->aImage[k];
        bool failed = false;
        const bool loaded = bReadPicture(static_cast<uint32_t>(info->nFileId), image.uiOffset, image.uiSize,
                                         texture->pSurface, failed);
        if (failed) {
            return 0;
        }
        // A picture that cannot be read shows nothing rather than the texture's previous face.
        if (!loaded) {
            ClearTransparent(texture->pSurface);
        }
        // An unreadable picture keeps its id with isLoaded 0. Asking for it again finds the
        // texture and returns the blank without reading the file, yet the texture is among the
        // first to be reused for another picture.
        texture->isLoaded = loaded ? 1 : 0;
        const FB_SRECT& r = info->aRect[k];
        // The file gives position and extent, the caller gets edges: x 10 with width 64 becomes
        // left 10, right 74.
        texture->rect = tagRECT{r.x, r.y, r.x + r.width, r.y + r.height};
        texture->uiImageId = id;
    }
    surface = texture->pSurface;
    rect = texture->rect;
    return 1;
}

void quorframebuffer::release(uint32_t id)
{
    if (IsDiffImageId(id) != 0) {
        release_diff(id);
    } else {
        framebuffer::release(id);
    }
}

// Frees the texture for reuse but keeps its surface and its node in the use order. With isLoaded 0
// it is taken before any loaded picture is evicted. An id that is not in the pool changes nothing.
void quorframebuffer::release_diff(uint32_t id)
{
    DIFF_CACHE* cache = pGetCache(GetDiffImageSize(id));
    for (int32_t i = 0; cache != nullptr && i < cache->nPoolSize; ++i) {
        DIFF_TEXTURE& t = cache->pTextures[i];
        if (t.uiImageId == id) {
            t.uiImageId = DIFF_TEXTURE::kDiffReleased;
            t.isLoaded = 0;
            t.rect = tagRECT{0, 0, 0, 0};
        }
    }
}

// Each pool has one priority picture, and a new one replaces the last. Nothing is loaded here; the
// id only counts when GetDiffTexture next has to choose a texture.
void quorframebuffer::SetPriorityDiffImg(uint32_t id)
{
    if (DIFF_CACHE* cache = pGetCache(GetDiffImageSize(id))) {
        cache->uiPriorityId = id;
    }
}

// Picks a texture for id in three steps: the one already holding it, then the first one not
// loaded, then the least recently used. It does not change the texture's id; the caller does that
// after loading. With force 1 the first step is skipped.
DIFF_TEXTURE* quorframebuffer::GetDiffTexture(uint32_t id, int force)
{
    const int size = GetDiffImageSize(id);
    DIFF_CACHE* cache = pGetCache(size);
    if (cache == nullptr || cache->pTextures == nullptr || cache->nPoolSize == 0) {
        return nullptr;
    }
    const enDiffSize diffSize = static_cast<enDiffSize>(size);
    DIFF_TEXTURE* const begin = cache->pTextures;
    DIFF_TEXTURE* const end = begin + cache->nPoolSize;
    if (force != 1) {
        for (DIFF_TEXTURE* t = begin; t != end; ++t) {
            if (t->uiImageId == id) {
                MoveBackNode(t, diffSize);
                return t;
            }
        }
    }
    // Protected pictures become recent: faces their owners keep, then the priority picture.
    for (DIFF_TEXTURE* t = begin; t != end; ++t) {
        const int32_t face = nFaceOf(t->uiImageId);
        // The priority picture is left out because the next loop moves it last, behind all kept
        // faces. With use order A, B, C, where A is kept and C has priority, the order becomes B,
        // C, A and then B, A, C, so B is evicted.
        if (t->uiImageId != cache->uiPriorityId && face >= 0 && IsFaceLeave(face) != 0) {
            MoveBackNode(t, diffSize);
        }
    }
    for (DIFF_TEXTURE* t = begin; t != end; ++t) {
        if (t->uiImageId == cache->uiPriorityId) {
            MoveBackNode(t, diffSize);
            break;
        }
    }
    for (DIFF_TEXTURE* t = begin; t != end; ++t) {
        if (t->isLoaded == 0) {
            MoveBackNode(t, diffSize);
            return t;
        }
    }
    // Protection only postpones eviction: when every texture is protected, the front of the list
    // is still taken.
    DIFF_TEXTURE* oldest = cache->pFirst != nullptr ? cache->pFirst->pTexture : begin;
    MoveBackNode(oldest, diffSize);
    return oldest;
}

// Moves a texture to the recent end of its pool's use order, adding it on first use. The list runs
// from pFirst, the oldest, to pLast, the newest. A node stays tied to its texture until the pool
// is cleared.
void quorframebuffer::MoveBackNode(DIFF_TEXTURE* texture, enDiffSize size)
{
    DIFF_CACHE* cache = pGetCache(size);
    if (cache == nullptr || cache->pNodes == nullptr || texture == nullptr) {
        return;
    }
    DIFF_CACHE::SNode* node = nullptr;
    for (int32_t i = 0; i < cache->nNodeCount; ++i) {
        if (cache->pNodes[i].pTexture == texture) {
            node = &cache->pNodes[i];
            break;
        }
    }
    if (node == nullptr) {
        // There is one node per texture, so this limit keeps a new node inside the array.
        if (cache->nNodeCount >= cache->nPoolSize) {
            return;
        }
        node = &cache->pNodes[cache->nNodeCount++];
        node->pTexture = texture;
    } else {
        // Besides saving work, this return guarantees that the node has a successor, which the
        // unlinking below relies on when it writes through pNext without a test.
        if (node == cache->pLast) {
            return;
        }
        // Unlink: its neighbours join.
        if (node->pPrev != nullptr) {
            node->pPrev->pNext = node->pNext;
        } else {
            cache->pFirst = node->pNext;
        }
        node->pNext->pPrev = node->pPrev;
    }
    // The node joins behind the current last one; in an empty list it becomes the first as well.
    node->pPrev = cache->pLast;
    node->pNext = nullptr;
    if (cache->pLast != nullptr) {
        cache->pLast->pNext = node;
    } else {
        cache->pFirst = node;
    }
    cache->pLast = node;
}

void quorframebuffer::ClearKaoCach(enDiffSize size)
{
    for (int32_t s = 0; s < kDiffSizeNum; ++s) {
        // kClearAll matches every pool. Any other value clears the pool of that size, or none when
        // no size matches.
        if (static_cast<uint32_t>(size) == kClearAll || s == size) {
            m_aCache[s].ClearCache();
        }
    }
}

// Only sizes 0 and 1 have a placeholder, and it is null when its UI part could not be had.
CQuorSurface* quorframebuffer::pcGetInvalidFace(enDiffSize size)
{
    return size == 0 || size == 1 ? m_apInvalidFace[size] : nullptr;
}

int quorframebuffer::bLoadKaoFlags()
{
    // The last attempt's fault; none: the file did not open (the host noted why).
    plat::EFsFault fault = plat::FS_FAULT_NONE;
    for (int32_t attempt = 0; attempt < kKaoFlagsAttempts; ++attempt) {
        CFile file;
        if (!file.bOpenToRead(kKaoFlagsName, 0, FILE_DIR_CONTENT, 0, 0)) {
            // Resets what an earlier attempt may have noted, since the warning reports the last
            // attempt only.
            fault = plat::FS_FAULT_NONE;
            continue;
        }
        uint8_t bytes[kao_flags::kFileBytes];
        uint32_t got = 0;
        const uint32_t fileSize = file.dwGetSize();
        const bool read = file.bRead(bytes, sizeof(bytes), &got);
        file.bClose();
        if (read && kao_flags::bParseKaoFlags(bytes, got, fileSize, m_abyValidFace)) {
            return 1;
        }
        // Fewer bytes than the buffer holds means a short file; a full buffer that was still
        // refused means damaged content.
        fault = got < sizeof(bytes) ? plat::FS_FAULT_SHORT : plat::FS_FAULT_DAMAGED;
    }
    // The game goes on with the faces the lists and the attempts gave.
    WarnContentFile(kKaoFlagsName, fault);
    return 0;
}

int quorframebuffer::bLoadAddKaoFlags(int resourceId)
{
    CResManFileInputStream stream;
    // The sign is tested before the cast, which would turn -1 into resource 4294967295.
    if (resourceId < 0 || !stream.Open(static_cast<uint32_t>(resourceId), 0)) {
        return 0;
    }
    // A list holds at most 1,999 faces after its count: more bytes are never read.
    constexpr uint32_t kMaxBytes = 4 * kao_flags::kFaceNum;
    uint8_t bytes[kMaxBytes];
    const uint32_t size = stream.GetFileSize() < kMaxBytes ? stream.GetFileSize() : kMaxBytes;
    // An empty list is not a read failure: nothing is read and the parser decides on zero bytes.
    // Otherwise every requested byte must arrive, because the rest of the array is uninitialised.
    const bool read = size == 0 || stream.Read(reinterpret_cast<char*>(bytes), 0, size) == size;
    stream.Close();
    return read && kao_flags::bParseFaceList(bytes, size, m_abyValidFace) ? 1 : 0;
}

void quorframebuffer::SetValidFaceID(int face)
{
    // A negative face becomes a very large unsigned number here, far above the kFaceNum passed
    // along as the limit.
    kao_flags::SetBit(m_abyValidFace, kao_flags::kFaceNum, static_cast<uint32_t>(face));
}

int quorframebuffer::IsValidFaceID(int face) const
{
    return kao_flags::isBit(m_abyValidFace, kao_flags::kFaceNum, static_cast<uint32_t>(face)) ? 1 : 0;
}

void quorframebuffer::SetValidItemStillID(int still)
{
    kao_flags::SetBit(m_abyValidStill, kDiffStillNum, static_cast<uint32_t>(still));
}

int quorframebuffer::IsValidItemStillID(int still) const
{
    return kao_flags::isBit(m_abyValidStill, kDiffStillNum, static_cast<uint32_t>(still)) ? 1 : 0;
}

// ---- the global cache ----

quorframebuffer* InitQuorFrameBuffer(ovra::IMemoryAllocator* heap)
{
    // A second call returns null, not the existing cache, which GetQuorFrameBuffer gives.
    if (heap == nullptr || s_pCache != nullptr) {
        return nullptr;
    }
    void* block = heap->Alloc(sizeof(quorframebuffer), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return nullptr;
    }
    // Stored before Initialize runs, so that TermQuorFrameBuffer can also release a cache whose
    // Initialize returned 0.
    s_pCache = new (block) quorframebuffer();
    s_pCacheHeap = heap;
    return s_pCache->Initialize(heap) != 0 ? s_pCache : nullptr;
}

quorframebuffer* GetQuorFrameBuffer() { return s_pCache; }

void TermQuorFrameBuffer()
{
    if (s_pCache == nullptr) {
        return;
    }
    s_pCache->Terminate();
    // The object was built in place on heap memory, so it is destroyed by an explicit destructor
    // call and its block then goes back to the heap it came from.
    s_pCache->~quorframebuffer();
    s_pCacheHeap->Free(s_pCache);
    s_pCache = nullptr;
    s_pCacheHeap = nullptr;
}
