// The portrait cache over the sample content's portrait files: picture ids and where each is found,
// pictures loaded into the pool textures of their size, the use order with the priority picture and
// the faces kept in the basket, release and clearing, a failed read leaving a transparent picture,
// the face and still sets, the placeholders, allocation failures, the global cache, and a screen
// showing a portrait as its sprite list records it.
#include "ui/framework/quor_frame_buffer.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/sample_portraits.h"
#include "content_builder/sample_startup.h"
#include "core/resource/resource_fixture.h"
#include "platform/fs/fs_report.h"
#include "ui/framework/kao_face_table.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/sprite_list_dump.h"

namespace quor_frame_buffer_test {

using content_builder::Bytes;
using content_builder::SContentResource;
using content_builder::SLinkImage;

// A G1T file of one side x side RGBA8 texture of one colour (bytes R, G, B, A).
Bytes PlainPicture(uint32_t log2Side, uint8_t r, uint8_t g, uint8_t b)
{
    content_builder::SG1TTexture texture;
    texture.uiLog2Width = log2Side;
    texture.uiLog2Height = log2Side;
    Bytes pixels;
    for (uint32_t i = 0; i < (1u << log2Side) * (1u << log2Side); ++i) {
        pixels.insert(pixels.end(), {r, g, b, 255});
    }
    texture.levels.push_back(pixels);
    Bytes g1t;
    EXPECT_TRUE(content_builder::bBuildG1T({texture}, &g1t));
    return g1t;
}

// An image file of count images of 40 x 50; image i uses data block blocks[i] (past the blocks: none).
Bytes ImageFile(uint32_t count, const std::vector<Bytes>& data, const std::vector<uint32_t>& blocks)
{
    std::vector<SLinkImage> images;
    for (uint32_t i = 0; i < count; ++i) {
        images.push_back(SLinkImage{{0, 0, 40, 50, 0}, i < blocks.size() ? blocks[i] : 0xFFFFFFFFu});
    }
    return content_builder::BuildLinkImageFile(images, data);
}

class PortraitCacheTest : public restest::ResourceFixture {
protected:
    void TearDown() override
    {
        m_pCache.reset();
        TermPartsMgr();
        ResourceFixture::TearDown();
    }

    // Writes the sample bundles (with resources replacing members) and the face flags file, and starts
    // the resource, archive and UI-part managers.
    void Start(const std::vector<SContentResource>& resources = {}, const Bytes* flags = nullptr)
    {
        for (const content_builder::SContentFile& file : content_builder::BuildSampleBundles(resources)) {
            fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
        }
        const Bytes kao = flags != nullptr ? *flags : content_builder::BuildKaoFlagsFile();
        fstest::WriteHostFile(m_Folders.Content() / "KaoData" / "KAODATA.VQX", std::string(kao.begin(), kao.end()));
        ASSERT_TRUE(InitResManager(&m_Heap));
        ASSERT_TRUE(InitArchivesMgr(&m_Heap));
        ASSERT_TRUE(InitPartsMgr(&m_Heap));
    }

    quorframebuffer& Cache()
    {
        if (m_pCache == nullptr) {
            m_pCache = std::make_unique<quorframebuffer>();
        }
        return *m_pCache;
    }

    // Asks for picture id and answers the pool texture (index in its pool) that holds it, or -1.
    int32_t nCreate(uint32_t id)
    {
        CQuorSurface* surface = nullptr;
        int index = -1;
        tagRECT rect{};
        if (Cache().create(id, surface, index, rect) != 0) {
            return -1;
        }
        const DIFF_CACHE& pool = *Cache().pGetCache(GetDiffImageSize(id));
        for (int32_t i = 0; i < pool.nPoolSize; ++i) {
            if (pool.pTextures[i].pSurface == surface) {
                return i;
            }
        }
        return -2;
    }

    std::unique_ptr<quorframebuffer> m_pCache;
};

TEST(PortraitIdsTest, SizesAndWhereEachPictureIsFound)
{
    const struct {
        uint32_t uiId;
        int nSize;
        uint32_t uiSource;
        uint16_t wIndex;
        uint32_t uiStillFile;
    } cases[] = {
        {5, 0, 0, 5, 0},        {1999, 0, 0, 0, 0},      // the last face's record is all zero
        {2185, 1, 1, 0, 0},     {4188, 2, 1, 1, 0},      {6211, 3, 1, 92, 0},     {1566, 0, 1, 91, 0},
        {5160, 2, 2, 0, 0},     {7184, 3, 2, 24, 0},     {1159, 0, 0, 1159, 0},   {8183, 4, 0, 183, 0},
        {8184, 4, 0, 0, 1},     {8199, 4, 0, 15, 1},     {8200, 4, 0, 0, 2},      {8219, 4, 0, 19, 2},
        {8220, 0, 0, 0, 0},     {8223, 1, 0, 0, 0},      {8228, 4, 0, 0, 0},      {8229, 4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiId);
        S_KAODATA where{9, 9, 9, 9};
        EXPECT_EQ(GetDiffImageSize(c.uiId), c.nSize);
        EXPECT_EQ(GetDiffImageStartId(c.uiId, where), c.nSize);
        EXPECT_EQ(where.uiSource, c.uiSource);
        EXPECT_EQ(where.wIndex, c.wIndex);
        EXPECT_EQ(where.uiStillFile, c.uiStillFile);
        EXPECT_EQ(IsDiffImageId(c.uiId), 1);
    }
    S_KAODATA where{};
    EXPECT_EQ(GetDiffImageSize(8230), -1);
    EXPECT_EQ(GetDiffImageStartId(8230, where), -1);
    EXPECT_EQ(IsDiffImageId(8230), 0);
    EXPECT_EQ(SetPriorityKaoImg(77), 77u);
    // Every alternative index belongs to one face, none of them special.
    uint32_t alternatives = 0;
    for (uint32_t face = 0; face < kao_face::kFaceNum; ++face) {
        alternatives += kao_face::eSource(face) == kao_face::SOURCE_ALTERNATIVE ? 1 : 0;
    }
    EXPECT_EQ(alternatives, kao_face::kAltFaceNum);
    for (uint32_t i = 0; i < kao_face::kAltFaceNum; ++i) {
        EXPECT_EQ(kao_face::nAltIndex(kao_face::uiAltFace(i)), static_cast<int32_t>(i)) << i;
    }
}

TEST_F(PortraitCacheTest, PicturesLoadIntoThePoolsOfTheirSizeFromTheirFiles)
{
    Start();
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    for (int32_t size = 0; size < kDiffSizeNum; ++size) {
        const DIFF_CACHE& pool = *Cache().pGetCache(size);
        ASSERT_EQ(pool.nPoolSize, quorframebuffer::kPoolSize[size]);
        EXPECT_EQ(quorframebuffer::GetDiffTextureCacheNum(static_cast<enDiffSize>(size)), pool.nPoolSize);
        EXPECT_EQ(pool.pTextures[0].uiImageId, DIFF_TEXTURE::kDiffUnused);
        EXPECT_EQ(pool.pTextures[0].pSurface->nGetWidth(), quorframebuffer::kTextureSide[size]);
        EXPECT_EQ(pool.pTextures[0].pSurface->eGetFormat(), quorframebuffer::kTextureFormat[size]);
    }
    // Face number and size: face 5 medium is picture 2005, in a 256 x 256 texture, index 0.
    CQuorSurface* surface = nullptr;
    int index = -1;
    tagRECT rect{};
    ASSERT_EQ(Cache().create(5, static_cast<enDiffSize>(1), surface, index, rect), 0);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(surface->nGetWidth(), 256);
    EXPECT_EQ(rect.right, 135);
    EXPECT_EQ(rect.bottom, 192);
    EXPECT_EQ(Cache().pGetCache(1)->pTextures[0].uiImageId, 2005u);
    EXPECT_EQ(Cache().pGetCache(1)->pTextures[0].isLoaded, 1);
    // A size outside 0-4 leaves the id as it is (here the large face 5).
    ASSERT_EQ(Cache().create(5, static_cast<enDiffSize>(7), surface, index, rect), 0);
    EXPECT_EQ(Cache().pGetCache(0)->pTextures[0].uiImageId, 5u);

    // The small pictures hold the drawn faces: the head's colour is the face's own, from the plain,
    // alternative or special file the source table names; the ground outside is the same.
    const uint32_t faces[] = {0, 3, kao_face::uiAltFace(1), kao_face::kSpecialFirst + 1};
    for (uint32_t face : faces) {
        SCOPED_TRACE(face);
        ASSERT_EQ(Cache().create(static_cast<int>(face), static_cast<enDiffSize>(2), surface, index, rect), 0);
        EXPECT_EQ(rect.right, 48);
        EXPECT_EQ(rect.bottom, 60);
        const Bytes expected = content_builder::PortraitPixels(2, face);
        for (const auto& [x, y] : {std::pair{24, 21}, std::pair{1, 1}, std::pair{24, 57}}) {
            uint32_t want = 0;
            std::memcpy(&want, &expected[(static_cast<size_t>(y) * 64 + x) * 4], 4);
            EXPECT_EQ(surface->dwGetPixel(x, y), want) << x << "," << y;
        }
    }
    // A picture already held is handed out again without reading.
    {
        restest::CReadCounter reads;
        ASSERT_EQ(Cache().create(3, static_cast<enDiffSize>(2), surface, index, rect), 0);
        EXPECT_EQ(reads.uiReads(), 0u);
    }
    // Ids no file holds fail with no surface; ids past the pictures go to the whole-file path.
    for (uint32_t id : {8220u, 8229u, 8230u}) {
        surface = reinterpret_cast<CQuorSurface*>(&rect);
        EXPECT_EQ(Cache().create(id, surface, index, rect), framebuffer::kCreateFail) << id;
        EXPECT_EQ(surface, nullptr);
    }
}

TEST_F(PortraitCacheTest, TheLeastRecentlyUsedPictureGivesWayUnlessProtected)
{
    // File 553 (small faces): 40 images over one picture.
    Start({{553, ImageFile(40, {PlainPicture(6, 10, 20, 30)}, std::vector<uint32_t>(40, 0))}});
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    // Thirty pictures fill the thirty textures in pool order.
    for (uint32_t face = 0; face < 30; ++face) {
        ASSERT_EQ(nCreate(4000 + face), static_cast<int32_t>(face));
    }
    const DIFF_CACHE& pool = *Cache().pGetCache(2);
    EXPECT_EQ(pool.nNodeCount, 30);
    EXPECT_EQ(pool.pFirst->pTexture, &pool.pTextures[0]);
    EXPECT_EQ(pool.pLast->pTexture, &pool.pTextures[29]);
    // Face 0 used again: face 1 is now the oldest and gives way to face 30.
    EXPECT_EQ(nCreate(4000), 0);
    EXPECT_EQ(nCreate(4030), 1);
    // The priority picture (face 2) is passed over: face 3 gives way.
    Cache().SetPriorityDiffImg(4002);
    EXPECT_EQ(pool.uiPriorityId, 4002u);
    EXPECT_EQ(nCreate(4031), 3);
    // A face kept in the basket (face 4) is passed over too: face 5 gives way.
    int owner = 0;
    FaceLeaveSet(&owner, 4, 0);
    EXPECT_EQ(nCreate(4032), 5);
    FaceLeaveAllClear();
    // A released picture's texture is the first choice of the next new picture.
    Cache().release(4010);
    EXPECT_EQ(pool.pTextures[10].uiImageId, DIFF_TEXTURE::kDiffReleased);
    EXPECT_EQ(nCreate(4033), 10);
    // force 1 takes a texture even for a picture held.
    EXPECT_NE(Cache().GetDiffTexture(4033, 1), &pool.pTextures[10]);

    // Clearing another pool or an unknown size leaves this one; clearing it or all empties it.
    Cache().ClearKaoCach(static_cast<enDiffSize>(7));
    Cache().ClearKaoCach(static_cast<enDiffSize>(1));
    EXPECT_EQ(pool.pTextures[6].uiImageId, 4006u);
    for (uint32_t which : {2u, quorframebuffer::kClearAll}) {
        const int32_t held = nCreate(4006);
        ASSERT_GE(held, 0);
        Cache().ClearKaoCach(static_cast<enDiffSize>(which));
        EXPECT_EQ(pool.nNodeCount, 0);
        EXPECT_EQ(pool.pFirst, nullptr);
        EXPECT_EQ(pool.pTextures[held].isLoaded, 0);
        EXPECT_EQ(pool.pTextures[held].uiImageId, DIFF_TEXTURE::kDiffReleased);
        EXPECT_EQ(nCreate(4020), 0);  // the next picture goes to the first texture
    }
}

// A screen showing face 4's list-size portrait: the sprite draws the picture's rectangle of its pool
// texture, whose content is the face; when the cache gives the texture to another face the sprite
// shows that face instead, as callers who keep a portrait must expect.
TEST_F(PortraitCacheTest, AScreenShowsAPortraitFromItsPoolTexture)
{
    Start();
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    CQuorSpriteScreen screen;
    ASSERT_TRUE(screen.bCreate());
    CQuorSurface* face = nullptr;
    int index = -1;
    tagRECT rect{};
    ASSERT_EQ(Cache().create(4, static_cast<enDiffSize>(1), face, index, rect), 0);
    CQuorSprite sprite;
    ASSERT_TRUE(sprite.bCreate(face, 10, nullptr, static_cast<DRAW_TYPE>(0)));
    sprite.SetSrcRegion(CREGION(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    sprite.SetArea(CREGION(100, 80, 135, 192));
    sprite.SetVisible(1);
    ASSERT_TRUE(sprite.bAddToManager());

    auto portrait = [] {
        for (const SSpriteDumpRecord& r : SpriteListDump()) {
            if (r.uiPriority == 10) {
                return r;
            }
        }
        ADD_FAILURE() << "no portrait sprite";
        return SSpriteDumpRecord{};
    };
    const SSpriteDumpRecord shown = portrait();
    char hash[17];
    std::snprintf(hash, sizeof(hash), "%016" PRIx64, shown.ullSurfaceHash);
    const std::string line = strFormatSpriteListDump({shown});
    EXPECT_EQ(line.substr(0, line.find(" surface ")), "10 area(100,80,135,192) src(0,0,135,192)");
    EXPECT_NE(line.find(std::string(hash) + " alpha 255 colour 40404040 type 0 visible 1 outside 0"), std::string::npos)
        << line;
    EXPECT_NE(shown.ullSurfaceHash, 0u);

    // Released and taken by face 2: same texture, another picture.
    Cache().release(2004);
    CQuorSurface* other = nullptr;
    ASSERT_EQ(Cache().create(2, static_cast<enDiffSize>(1), other, index, rect), 0);
    ASSERT_EQ(other, face);
    EXPECT_NE(portrait().ullSurfaceHash, shown.ullSurfaceHash);
    // Face 4 again: the same picture as before, in the first texture without a picture.
    Cache().release(2002);
    ASSERT_EQ(Cache().create(4, static_cast<enDiffSize>(1), other, index, rect), 0);
    EXPECT_EQ(portrait().ullSurfaceHash, shown.ullSurfaceHash);
    sprite.bRemoveFromManager();
    screen.Destroy();
}

// Where a special face file or the last still file is missing, the size's own file stands in: its
// pictures are found by id there, not by the missing file's index (which would show another face).
TEST_F(PortraitCacheTest, AFileStandingInForAMissingOneIsReadById)
{
    std::vector<uint32_t> blocks(1200, 0xFFFFFFFFu);
    blocks[1] = 1;
    blocks[1161] = 0;
    Start({{553, ImageFile(1200, {PlainPicture(6, 200, 0, 0), PlainPicture(6, 0, 0, 200)}, blocks)},
           {1849, Bytes{}}, {1854, Bytes{}}});
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    ASSERT_EQ(Cache().pGetRecord(3, 2)->nFileId, 553);
    CQuorSurface* surface = nullptr;
    int index = -1;
    tagRECT rect{};
    ASSERT_EQ(Cache().create(1161, static_cast<enDiffSize>(2), surface, index, rect), 0);
    EXPECT_EQ(surface->dwGetPixel(3, 3), 0xFF0000C8u);  // bytes 200, 0, 0, 255: picture 1161
    EXPECT_EQ(rect.right, 40);
    // Still 202 from the first still file's picture 202 (the sample's has three: none there).
    ASSERT_EQ(Cache().pGetRecord(4, 0)->nFileId, 557);
    ASSERT_EQ(Cache().create(8202u, surface, index, rect), 0);
    EXPECT_EQ(rect.right, 0);
    ASSERT_EQ(Cache().create(8002u, surface, index, rect), 0);
    EXPECT_EQ(rect.right, 246);
}

TEST(FaceLeaveBasketTest, OwnersKeepTheirRowsAndTheFirstLeavesAFullBasket)
{
    CFaceLeaveBasket::AllClear();
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    FaceLeaveSet(&a, 100, 0);
    FaceLeaveSet(&a, 101, 10);  // the same owner keeps its slot
    FaceLeaveSet(&a, 102, 11);  // positions past the row are ignored
    FaceLeaveSet(nullptr, 103, 1);
    FaceLeaveSet(&b, 200, 3);
    FaceLeaveSet(&c, 300, 4);
    const struct {
        int nFace;
        int nLeft;
    } kept[] = {{100, 1}, {101, 1}, {102, 0}, {103, 0}, {200, 1}, {300, 1}};
    for (const auto& k : kept) {
        EXPECT_EQ(IsFaceLeave(k.nFace), k.nLeft) << k.nFace;
    }
    // A fourth owner: the first leaves with its row, the others move down with theirs.
    FaceLeaveSet(&d, 400, 2);
    EXPECT_EQ(CFaceLeaveBasket::pGetOwner(0), &b);
    EXPECT_EQ(CFaceLeaveBasket::uiGetFace(0, 3), 200u);
    EXPECT_EQ(CFaceLeaveBasket::pGetOwner(2), &d);
    EXPECT_EQ(CFaceLeaveBasket::uiGetFace(2, 4), 0u);
    EXPECT_EQ(IsFaceLeave(100), 0);
    EXPECT_EQ(IsFaceLeave(300), 1);
    EXPECT_EQ(IsFaceLeave(400), 1);
    FaceLeaveAllClear();
    EXPECT_EQ(IsFaceLeave(300), 0);
    EXPECT_EQ(CFaceLeaveBasket::pGetOwner(0), nullptr);
}

// A picture that cannot be read is shown transparent, not as the face its texture held before.
TEST_F(PortraitCacheTest, AFailedReadLeavesATransparentPicture)
{
    Bytes garbage(200, 0x5A);
    // Small faces: 0 good, 1 garbage bytes, 2 a picture of the wrong size, 3 no data; face 16 of the
    // second size is past every picture the sample draws.
    Start({{553, ImageFile(4, {PlainPicture(6, 200, 10, 10), garbage, PlainPicture(5, 1, 2, 3)}, {0, 1, 2})}});
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    for (uint32_t id : {4001u, 4002u, 4003u, 2016u}) {
        SCOPED_TRACE(id);
        const int size = GetDiffImageSize(id);
        // A good picture first takes the texture, then gives it up.
        ASSERT_EQ(nCreate(size == 2 ? 4000 : 2000), 0);
        Cache().release(size == 2 ? 4000 : 2000);
        CQuorSurface* surface = nullptr;
        int index = -1;
        tagRECT rect{};
        ASSERT_EQ(Cache().create(id, surface, index, rect), 0);
        ASSERT_EQ(surface, Cache().pGetCache(size)->pTextures[0].pSurface);
        EXPECT_EQ(Cache().pGetCache(size)->pTextures[0].uiImageId, id);
        EXPECT_EQ(Cache().pGetCache(size)->pTextures[0].isLoaded, 0);
        uint32_t* pixels = nullptr;
        surface->pdwGetPixelDataAndLock(&pixels);
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pixels);
        if (size == 2) {
            EXPECT_EQ(surface->dwGetPixel(5, 5), 0u);
            EXPECT_EQ(surface->dwGetPixel(47, 59), 0u);
        } else {
            // BC1: every block in its three-colour mode, every pixel on the transparent entry.
            const uint8_t transparent[8] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
            EXPECT_EQ(std::memcmp(bytes, transparent, 8), 0);
            EXPECT_EQ(std::memcmp(bytes + surface->uiGetImageBytes() - 8, transparent, 8), 0);
        }
        surface->UnlockPixelData();
        Cache().ClearKaoCach(static_cast<enDiffSize>(quorframebuffer::kClearAll));
    }
}

TEST(KaoFlagsTest, FlagsFilesAndFaceListsAreCheckedBeforeTheyCount)
{
    const Bytes good = content_builder::BuildKaoFlagsFile();
    auto with = [&](size_t at, uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    const struct {
        const char* pcName;
        Bytes data;
        uint32_t uiFileSize;
        bool bRead;
    } files[] = {
        {"good", good, static_cast<uint32_t>(good.size()), true},
        {"magic", with(3, '!'), static_cast<uint32_t>(good.size()), false},
        {"size word", with(4, 251), static_cast<uint32_t>(good.size()), false},
        {"file longer", good, static_cast<uint32_t>(good.size() + 1), false},
        {"1999 faces", with(8, 0xCF), static_cast<uint32_t>(good.size()), false},
        {"short", Bytes(good.begin(), good.begin() + 100), 100, false},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.pcName);
        uint8_t faces[kao_flags::kFaceSetBytes] = {};
        faces[249] = 0x01;
        EXPECT_EQ(kao_flags::bParseKaoFlags(f.data.data(), static_cast<uint32_t>(f.data.size()), f.uiFileSize, faces),
                  f.bRead);
        // Faces 0-5 and the companions 6-15, the first of a byte in its top bit; 16 is none.
        EXPECT_EQ(faces[0], f.bRead ? 0xFF : 0x00);
        EXPECT_EQ(faces[1], f.bRead ? 0xFF : 0x00);
        EXPECT_EQ(faces[2] & 0x80, 0x00);
        EXPECT_EQ(faces[249], f.bRead ? 0x00 : 0x01);
    }

    auto list = [](std::vector<uint32_t> words) {
        Bytes b;
        for (uint32_t w : words) {
            content_builder::AppendLe32(b, w);
        }
        return b;
    };
    const struct {
        const char* pcName;
        Bytes data;
        bool bRead;
        std::vector<int> valid;
    } lists[] = {
        {"two", list({2, 9, 1999}), true, {9, 1999}},
        {"count 0", list({0}), false, {}},
        {"count 2000", list({2000, 7}), false, {}},
        {"short", list({3, 9, 10}), false, {9, 10}},
        {"face 2000", list({3, 9, 2000, 11}), false, {9}},
        {"no count", Bytes{1, 0}, false, {}},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.pcName);
        uint8_t faces[kao_flags::kFaceSetBytes] = {};
        EXPECT_EQ(kao_flags::bParseFaceList(l.data.data(), static_cast<uint32_t>(l.data.size()), faces), l.bRead);
        int set = 0;
        for (uint32_t face = 0; face < kao_flags::kFaceNum; ++face) {
            set += kao_flags::isBit(faces, kao_flags::kFaceNum, face) ? 1 : 0;
        }
        EXPECT_EQ(set, static_cast<int>(l.valid.size()));
        for (int face : l.valid) {
            EXPECT_TRUE(kao_flags::isBit(faces, kao_flags::kFaceNum, static_cast<uint32_t>(face))) << face;
        }
    }
}

TEST_F(PortraitCacheTest, FacesAndStillsKnownAfterStartAndThePlaceholders)
{
    Start();
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    // The flags file's faces 0-5 and the campaign's companions 6-15, the lists' alternative and special
    // faces.
    const struct {
        int nFace;
        int nValid;
    } faces[] = {{0, 1}, {5, 1}, {6, 1}, {15, 1}, {16, 0}, {185, 1}, {188, 1}, {211, 0}, {1160, 1}, {1161, 1}, {1162, 0},
                 {1999, 0}, {2000, 0}, {-1, 0}};
    for (const auto& f : faces) {
        EXPECT_EQ(Cache().IsValidFaceID(f.nFace), f.nValid) << f.nFace;
    }
    Cache().SetValidFaceID(1999);
    Cache().SetValidFaceID(2000);
    EXPECT_EQ(Cache().IsValidFaceID(1999), 1);
    EXPECT_EQ(Cache().IsValidFaceID(2000), 0);
    for (int still = 0; still < 220; ++still) {
        ASSERT_EQ(Cache().IsValidItemStillID(still), 1) << still;
    }
    EXPECT_EQ(Cache().IsValidItemStillID(220), 0);
    // The placeholders of the two large sizes, composed from the UI part.
    for (int32_t size = 0; size < 2; ++size) {
        CQuorSurface* placeholder = Cache().pcGetInvalidFace(static_cast<enDiffSize>(size));
        ASSERT_NE(placeholder, nullptr) << size;
        EXPECT_EQ(placeholder->nGetWidth(), quorframebuffer::kPlaceholderWidth[size]);
        EXPECT_EQ(placeholder->nGetHeight(), quorframebuffer::kPlaceholderHeight[size]);
    }
    EXPECT_EQ(Cache().pcGetInvalidFace(static_cast<enDiffSize>(2)), nullptr);
    // The placeholders' group is not left loaded.
    EXPECT_EQ(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(86)), 0);
}

TEST_F(PortraitCacheTest, MissingOrBrokenFaceFilesLeaveOnlyTheListedFaces)
{
    Bytes broken = content_builder::BuildKaoFlagsFile();
    broken[0] = 'X';
    // Face list 803 claims 2000 faces: refused before any is read.
    Start({{803, content_builder::BuildFaceList(std::vector<uint32_t>(2000, 1))}}, &broken);
    plat::FsResetFaults();
    testing::internal::CaptureStderr();
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    EXPECT_EQ(Cache().bLoadKaoFlags(), 0);
    // The flags file is warned of once: the game goes on with the listed faces.
    const std::string flags = (m_Folders.Content() / "KaoData" / "KAODATA.VQX").string();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quor: warning: " + flags + ": damaged\n");
    EXPECT_EQ(Cache().bLoadAddKaoFlags(803), 0);
    EXPECT_EQ(Cache().bLoadAddKaoFlags(1853), 1);
    EXPECT_EQ(Cache().bLoadAddKaoFlags(-5), 0);
    EXPECT_EQ(Cache().IsValidFaceID(0), 0);
    EXPECT_EQ(Cache().IsValidFaceID(1), 0);
    EXPECT_EQ(Cache().IsValidFaceID(1160), 1);
}

TEST_F(PortraitCacheTest, AllocationFailuresFailTheStartAndEverythingGoesBack)
{
    Start();
    // Room for the image cache's use counts, not for every pool: the start fails.
    std::vector<uint8_t> small(40u << 10);
    ovra::CMemoryAllocator tiny;
    ASSERT_TRUE(tiny.Init(small.data(), static_cast<uint32_t>(small.size()), 4, 4, 16));
    EXPECT_EQ(Cache().Initialize(&tiny), 0);
    EXPECT_NE(Cache().pGetCache(0)->nPoolSize, 0);
    // What is missing is skipped: pictures of a size without a pool fail.
    CQuorSurface* surface = nullptr;
    int index = 0;
    tagRECT rect{};
    EXPECT_EQ(Cache().create(7000u, surface, index, rect), framebuffer::kCreateFail);
    EXPECT_EQ(surface, nullptr);
    Cache().Terminate();
    EXPECT_EQ(tiny.GetUsedSize(), 0u);
    m_pCache.reset();
    EXPECT_EQ(tiny.GetUsedSize(), 0u);
}

TEST_F(PortraitCacheTest, TheGlobalCacheComesFromItsHeapAndGoesBackToIt)
{
    Start();
    EXPECT_EQ(GetQuorFrameBuffer(), nullptr);
    // Twice: what the archives keep of the placeholders' group stays after the first round.
    uint32_t kept = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        quorframebuffer* cache = InitQuorFrameBuffer(&m_Heap);
        ASSERT_NE(cache, nullptr);
        EXPECT_EQ(GetQuorFrameBuffer(), cache);
        EXPECT_EQ(InitQuorFrameBuffer(&m_Heap), nullptr);  // one cache only
        CQuorSurface* surface = nullptr;
        int index = -1;
        tagRECT rect{};
        EXPECT_EQ(cache->create(1, static_cast<enDiffSize>(3), surface, index, rect), 0);
        EXPECT_EQ(rect.right, 32);
        TermQuorFrameBuffer();
        EXPECT_EQ(GetQuorFrameBuffer(), nullptr);
        TermQuorFrameBuffer();
        if (round == 0) {
            kept = m_Heap.GetUsedSize();
        }
        EXPECT_EQ(m_Heap.GetUsedSize(), kept);
    }
}

}  // namespace quor_frame_buffer_test
