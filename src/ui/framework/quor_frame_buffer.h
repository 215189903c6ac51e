// The portrait cache: faces and item stills by picture id, each loaded on request into one texture of
// a fixed pool per picture size, the least recently used picture of the size giving way; which faces
// and stills exist, placeholders for missing faces, a priority picture per size and the faces kept by
// their owners' basket. Ids past the pictures go to the image cache's whole-file path.
#pragma once

#include <cstdint>

#include "ui/framework/face_leave_basket.h"
#include "ui/framework/frame_buffer.h"
#include "ui/framework/kao_flags.h"

class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}  // namespace ovra

// The picture size: 0 to 3 faces from large to smallest, 4 item stills.
enum enDiffSize : int32_t {};

// Picture ids below kDiffImageIdEnd: 2,000 faces per face size from 0, then the item stills.
inline constexpr uint32_t kDiffImageIdEnd = 8230;
inline constexpr int32_t kDiffSizeNum = 5;
inline constexpr uint32_t kDiffFacesPerSize = 2000;
inline constexpr uint32_t kDiffStillFirstId = 8000;
inline constexpr uint32_t kDiffStillNum = 220;

// One pool texture: the picture it holds (kDiffUnused before first use, kDiffReleased after a
// release), its surface, whether a picture was read into it, and the picture's rectangle in it.
struct DIFF_TEXTURE {
    static constexpr uint32_t kDiffUnused = 0x7FFFFFFFu;
    static constexpr uint32_t kDiffReleased = 0xFFFFFFFFu;
    uint32_t uiImageId;
    CQuorSurface* pSurface;
    int32_t isLoaded;
    tagRECT rect;
};

// The pool of one size: its textures, the priority picture and the use order as a list of nodes,
// least recently used first.
struct DIFF_CACHE {
    struct SNode {
        DIFF_TEXTURE* pTexture;
        SNode* pPrev;
        SNode* pNext;
    };
    DIFF_TEXTURE* pTextures;
    int32_t nPoolSize;
    uint32_t uiPriorityId;
    SNode* pNodes;
    SNode* pFirst;
    SNode* pLast;
    int32_t nNodeCount;
    uint32_t uiReserved;

    // Every texture holding a picture forgets it; the use order empties.
    void ClearCache();
};

class quorframebuffer : public framebuffer {
public:
    // Texture side, pixel format and pool size of each size; placeholders of sizes 0 and 1.
    static constexpr int32_t kTextureSide[kDiffSizeNum] = {512, 256, 64, 32, 256};
    static constexpr int32_t kTextureFormat[kDiffSizeNum] = {98, 96, 9, 9, 96};
    static constexpr int32_t kPoolSize[kDiffSizeNum] = {9, 13, 30, 30, 9};
    static constexpr int32_t kPlaceholderWidth[2] = {360, 135};
    static constexpr int32_t kPlaceholderHeight[2] = {512, 192};
    static constexpr uint32_t kClearAll = 0xFFFFFFFFu;

    quorframebuffer();
    ~quorframebuffer() override;

    // The image cache, the pools, the placeholders and the face and still sets; false when the image
    // cache does not start or a pool cannot be had (what was made is given back by Terminate).
    int Initialize(ovra::IMemoryAllocator* allocator);
    // Gives back the pools and placeholders, then ends the image cache.
    void Terminate();

    using framebuffer::create;
    // The picture of id at a size (id plus the size's first id for sizes 0 to 4).
    int create(int id, enDiffSize size, CQuorSurface*& surface, int& textureIndex, tagRECT& rect);
    // Picture ids: create_diff (texture index 0); other ids: the whole-file path with the cache's heap.
    // 0, or kCreateFail with a null surface.
    virtual int create(uint32_t id, CQuorSurface*& surface, int& textureIndex, tagRECT& rect);
    // Loads picture id into a pool texture of its size unless one holds it. A picture whose data
    // cannot be read leaves its texture transparent (still a success). False without a pool texture,
    // without the picture's file, or when the read buffer cannot be had.
    int create_diff(uint32_t id, CQuorSurface*& surface, tagRECT& rect, int, ovra::IMemoryAllocator*);
    void release(uint32_t id) override;
    // The pool texture holding id forgets it (its place in the use order stays).
    void release_diff(uint32_t id);
    virtual void SetPriorityDiffImg(uint32_t id);

    // The pool texture for id: the one holding it (unless force is 1), else the first without a
    // picture, else the least recently used; protected pictures are made recent first. Null for an id
    // that is no picture or a size without a pool.
    DIFF_TEXTURE* GetDiffTexture(uint32_t id, int force);
    void MoveBackNode(DIFF_TEXTURE* texture, enDiffSize size);
    static int GetDiffTextureCacheNum(enDiffSize size);
    // Empties the pool of a size, or every pool for kClearAll.
    void ClearKaoCach(enDiffSize size);
    // The placeholder of sizes 0 and 1 (null for others or when it could not be made).
    CQuorSurface* pcGetInvalidFace(enDiffSize size);

    int bLoadKaoFlags();
    int bLoadAddKaoFlags(int resourceId);
    void SetValidFaceID(int face);
    int IsValidFaceID(int face) const;
    void SetValidItemStillID(int still);
    int IsValidItemStillID(int still) const;
    int GetImageDiff(uint32_t) const { return 0; }
    void ReadEditKaoFlags(uint8_t*, int) {}

    // The pool of a size (null outside 0 to 4).
    DIFF_CACHE* pGetCache(int32_t size);

private:
    bool bCreatePool(int32_t size);
    void CreatePlaceholders();

    DIFF_CACHE m_aCache[kDiffSizeNum];
    uint8_t m_abyValidFace[kao_flags::kFaceSetBytes];
    uint8_t m_abyValidStill[(kDiffStillNum + 7) / 8];
    CQuorSurface* m_apInvalidFace[kDiffSizeNum];
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The cache made by InitQuorFrameBuffer from heap (also its allocator), or null when the object
// cannot be had or does not start (the global then keeps what was made until TermQuorFrameBuffer).
quorframebuffer* InitQuorFrameBuffer(ovra::IMemoryAllocator* heap);
quorframebuffer* GetQuorFrameBuffer();
// Ends and frees the global cache.
void TermQuorFrameBuffer();

int IsDiffImageId(uint32_t id);
// The size of a picture id, -1 for ids from kDiffImageIdEnd up.
int GetDiffImageSize(uint32_t id);
// Where picture id is found; the size, -1 for ids that are no picture.
int GetDiffImageStartId(uint32_t id, S_KAODATA& where);
uint32_t SetPriorityKaoImg(uint32_t id);
