// The image cache by file id over image files in the resource bundles: the fifteen files and their
// fallbacks, files refused for bad tables, whole-file textures loaded on the first request and shared
// by the file's images, texture indices checked against the file's textures, use counts, release,
// textrue_release and Terminate, and allocation failures.
#include "ui/framework/frame_buffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/sample_startup.h"
#include "core/resource/resource_fixture.h"
#include "ui/framework/quor_surface.h"

namespace frame_buffer_test {

using content_builder::SLinkImage;
using content_builder::SUiPartRecord;
using restest::Bytes;

// One texture container of textures 8 x 8 pixels each.
Bytes Textures(uint32_t count)
{
    std::vector<restest::STextureSpec> specs;
    for (uint32_t i = 0; i < count; ++i) {
        specs.push_back({3, 3, i + 1});
    }
    return restest::BuildTextures(specs);
}

// An image file of images (rectangle (i, 2i, 4, 5+i) on texture i % textures) over one container of
// that many textures.
Bytes ImageFile(uint32_t images, uint32_t textures)
{
    std::vector<SLinkImage> list;
    for (uint32_t i = 0; i < images; ++i) {
        list.push_back(SLinkImage{SUiPartRecord{static_cast<uint16_t>(i), static_cast<uint16_t>(2 * i), 4,
                                                static_cast<uint16_t>(5 + i), i % textures},
                                  0});
    }
    return content_builder::BuildLinkImageFile(list, {Textures(textures)});
}

class FrameBufferTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        for (uint32_t id : {553u, 554u, 555u, 556u, 557u, 799u, 800u, 801u, 802u, 1848u}) {
            m_Resources[id] = ImageFile(4, 2);
        }
    }
    void TearDown() override
    {
        m_pCache.reset();
        ResourceFixture::TearDown();
    }

    framebuffer& Cache()
    {
        if (m_pCache == nullptr) {
            m_pCache = std::make_unique<framebuffer>();
        }
        return *m_pCache;
    }

    std::unique_ptr<framebuffer> m_pCache;
};

TEST_F(FrameBufferTest, InitializeReadsTheFifteenFilesAndFindsIdsInRecordSetZero)
{
    m_Resources[1850] = ImageFile(3, 1);
    StartResources();
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    // Ranges of set 0 end inclusively: 8219 is file 557's last id, 8220 no file's.
    const struct {
        uint32_t uiId;
        int32_t nFileId;
    } found[] = {{0, 555}, {1999, 555}, {2000, 556}, {4001, 553}, {7999, 554}, {8000, 557}, {8219, 557}, {8220, -1}};
    for (const auto& c : found) {
        FILE_INFO* info = Cache().get_fileinfo(c.uiId);
        EXPECT_EQ(info != nullptr ? info->nFileId : -1, c.nFileId) << c.uiId;
    }
    // Set 3 falls back on the set-0 record of its slot where its own file is missing; set 4 on
    // the item-still file; file 1850 (slot 3) is present and read as itself.
    const struct {
        int32_t nSet;
        uint32_t uiSlot;
        int32_t nFileId;
    } records[] = {{1, 0, 801}, {1, 3, 800}, {2, 0, 1848}, {3, 0, 555}, {3, 2, 553}, {3, 3, 1850}, {4, 0, 557}};
    for (const auto& c : records) {
        EXPECT_EQ(Cache().pGetRecord(c.nSet, c.uiSlot)->nFileId, c.nFileId) << c.nSet << "/" << c.uiSlot;
    }
    EXPECT_EQ(Cache().pGetRecord(3, 3)->uiFirstId, 1160u);
    // The portrait and still lookups reach the other sets.
    S_KAODATA where{1, 0, 0, 0};
    EXPECT_EQ(Cache().get_fileinfo(2, 4000, where), Cache().pGetRecord(1, 2));
    where = S_KAODATA{2, 0, 0, 0};
    EXPECT_EQ(Cache().get_fileinfo(3, 6000, where), Cache().pGetRecord(3, 3));
    where = S_KAODATA{0, 0, 0, 2};
    EXPECT_EQ(Cache().get_fileinfo(4, 8000, where), Cache().pGetRecord(4, 0));
    where = S_KAODATA{0, 0, 0, 0};
    EXPECT_EQ(Cache().get_fileinfo(4, 8003, where), Cache().pGetRecord(0, 4));
    // Initialised once per run: a second start is refused, also after Terminate.
    EXPECT_EQ(Cache().Initialize(&m_Heap), 0);
    Cache().Terminate();
    EXPECT_EQ(Cache().Initialize(&m_Heap), 0);
}

TEST_F(FrameBufferTest, AMissingFileOfTheFirstThreeSetsFailsInitialize)
{
    for (uint32_t missing : {557u, 802u, 1848u}) {
        m_pCache.reset();
        m_Resources.erase(missing);
        TermResManager();
        StartResources();
        EXPECT_EQ(Cache().Initialize(&m_Heap), 0) << missing;
        m_Resources[missing] = ImageFile(4, 2);
    }
}

// A file broken one way, and whether add_fileinfo reads it.
struct SBrokenFile {
    const char* pcWhat;
    std::function<Bytes()> make;
    bool bRead;
};

TEST_F(FrameBufferTest, BadTablesRefuseTheFileAndLeaveItsRecordEmpty)
{
    auto patched = [](uint32_t at, uint32_t value) {
        Bytes file = ImageFile(4, 2);
        restest::PutBe32(file, at, value);
        return file;
    };
    const uint32_t size = static_cast<uint32_t>(ImageFile(4, 2).size());
    const SBrokenFile cases[] = {
        {"sound", [] { return ImageFile(4, 2); }, true},
        {"2000 images fit", [] { return ImageFile(2000, 1); }, true},
        {"2001 images do not", [] { return ImageFile(2001, 1); }, false},
        {"short header",
         [] {
             Bytes file = ImageFile(4, 2);
             file.resize(31);
             return file;
         },
         false},
        {"not LINK", [&] { return patched(0, 0x4B4E494Cu); }, false},
        {"image table past the end", [&] { return patched(8, size - 31); }, false},
        {"rectangle table past the end", [&] { return patched(16, size - 47); }, false},
        {"image data past the end", [&] { return patched(32 + 8 * 3 + 4, size); }, false},
        {"image offset past the end", [&] { return patched(32 + 8 * 2, 0xFFFFFFF0u); }, false},
        {"no images", [] { return ImageFile(0, 1); }, true},
    };
    for (const SBrokenFile& c : cases) {
        m_pCache.reset();
        m_Resources[553] = c.make();
        TermResManager();
        StartResources();
        EXPECT_EQ(Cache().add_fileinfo(553, 4000, 5999, 0, 2) != 0, c.bRead) << c.pcWhat;
        const FILE_INFO& info = *Cache().pGetRecord(0, 2);
        EXPECT_EQ(info.nFileId, c.bRead ? 553 : -1) << c.pcWhat;
        if (!c.bRead) {
            EXPECT_EQ(info.aRect[0].nTexture, -1) << c.pcWhat;
            EXPECT_EQ(Cache().get_fileinfo(4000), nullptr) << c.pcWhat;
        }
    }
}

TEST_F(FrameBufferTest, SlotsOutsideTheirSetOrUnknownFilesFail)
{
    StartResources();
    EXPECT_EQ(Cache().add_fileinfo(553, 4000, 5999, 0, 5), 0);
    EXPECT_EQ(Cache().add_fileinfo(799, 1900, 1935, 0, 4), 0);  // set 1 has four slots
    EXPECT_EQ(Cache().add_fileinfo(600, 0, 10, 0, 0), 0);
    EXPECT_EQ(Cache().add_fileinfo(1848, 179, 199, 0, 3), 1);  // one-record sets take any slot
    EXPECT_EQ(Cache().pGetRecord(2, 0)->nFileId, 1848);
}

TEST_F(FrameBufferTest, CreateLoadsTheWholeFileOnceAndSharesItsTextures)
{
    StartResources();
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    const uint32_t before = m_Heap.GetUsedSize();
    CQuorSurface* surfaces = nullptr;
    int texture = -2;
    tagRECT rect{};
    ASSERT_EQ(Cache().create(4001, surfaces, texture, rect, &m_Heap), 0);
    ASSERT_NE(surfaces, nullptr);
    EXPECT_EQ(texture, 1);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.top, 2);
    EXPECT_EQ(rect.right, 5);
    EXPECT_EQ(rect.bottom, 8);
    const FILE_INFO& info = *Cache().get_fileinfo(4001);
    EXPECT_EQ(info.isLoaded, 1);
    EXPECT_EQ(info.uiSurfaceCount, 2u);
    EXPECT_EQ(surfaces[1].nGetWidth(), 8);
    EXPECT_GT(m_Heap.GetUsedSize(), before);

    // Another id of the loaded file: the same array, no file read.
    CQuorSurface* again = nullptr;
    {
        restest::CReadCounter reads;
        ASSERT_EQ(Cache().create(4002, again, texture, rect, &m_Heap), 0);
        EXPECT_EQ(reads.uiReads(), 0u);
    }
    EXPECT_EQ(again, surfaces);
    EXPECT_EQ(texture, 0);

    CNPOINT size;
    ASSERT_EQ(Cache().get_image_size(4003, size), 1);
    EXPECT_EQ(size, CNPOINT(4, 8));
    EXPECT_EQ(Cache().get_image_size(8220, size), 0);

    // Release gives the textures back; the next create reads the file again.
    Cache().release(4001);
    EXPECT_EQ(info.isLoaded, 0);
    EXPECT_EQ(info.pSurfaces, nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
    ASSERT_EQ(Cache().create(4000, surfaces, texture, rect, &m_Heap), 0);
    EXPECT_EQ(info.isLoaded, 1);
    // Reading the file's tables again gives its textures back.
    ASSERT_EQ(Cache().add_fileinfo(553, 4000, 5999, 0, 2), 1);
    EXPECT_EQ(info.isLoaded, 0);
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
}

TEST_F(FrameBufferTest, CreateFailsWithoutAPictureAndHandsOutNoSurfaces)
{
    // File 553: rectangle 1 names texture 5 of two, rectangle 2 a negative one; images past the
    // file's four were never read.
    std::vector<SLinkImage> list = {{{0, 0, 4, 4, 0}, 0}, {{0, 0, 4, 4, 5}, 0}, {{0, 0, 4, 4, 0xFFFFFFFEu}, 0},
                                    {{0, 0, 4, 4, 1}, 0}};
    m_Resources[553] = content_builder::BuildLinkImageFile(list, {Textures(2)});
    StartResources();
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    const struct {
        uint32_t uiId;
        bool bMade;
    } cases[] = {{4001, false}, {4002, false}, {4004, false}, {8230, false}, {4000, true}, {4003, true}, {4001, false}};
    for (const auto& c : cases) {
        CQuorSurface* surfaces = reinterpret_cast<CQuorSurface*>(&list);
        int texture = 0;
        tagRECT rect{};
        const int answer = Cache().create(c.uiId, surfaces, texture, rect, &m_Heap);
        EXPECT_EQ(answer, c.bMade ? 0 : framebuffer::kCreateFail) << c.uiId;
        EXPECT_EQ(surfaces != nullptr, c.bMade) << c.uiId;
    }
}

TEST_F(FrameBufferTest, AllocationFailuresFailTheOperation)
{
    StartResources();
    uint8_t small[1024];
    ovra::CMemoryAllocator tiny;
    ASSERT_TRUE(tiny.Init(small, sizeof(small), 4, 4, 16));
    // No room for the use-count table: not initialised, and a later start may still succeed.
    EXPECT_EQ(Cache().Initialize(&tiny), 0);
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    // No room for the textures: nothing loaded, nothing left allocated.
    CQuorSurface* surfaces = nullptr;
    int texture = 0;
    tagRECT rect{};
    EXPECT_EQ(Cache().create(4000, surfaces, texture, rect, &tiny), framebuffer::kCreateFail);
    EXPECT_EQ(surfaces, nullptr);
    EXPECT_EQ(Cache().get_fileinfo(4000)->isLoaded, 0);
    EXPECT_EQ(tiny.GetUsedSize(), 0u);
}

TEST_F(FrameBufferTest, UseCountsKeepReleasableFilesThroughTextrueRelease)
{
    StartResources();
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    // Ids from 8230 up are ignored; counts are 16-bit and wrap below 0.
    Cache().change_sprite(8230, 5);
    EXPECT_EQ(Cache().wGetUseCount(5), 0xFFFFu);
    Cache().change_sprite(5, 8230);
    EXPECT_EQ(Cache().wGetUseCount(5), 0u);

    // File 553 re-read as releasable; 554 stays as the table says (never released).
    ASSERT_EQ(Cache().add_fileinfo(553, 4000, 5999, 1, 2), 1);
    CQuorSurface* surfaces = nullptr;
    int texture = 0;
    tagRECT rect{};
    ASSERT_EQ(Cache().create(4003, surfaces, texture, rect, &m_Heap), 0);
    ASSERT_EQ(Cache().create(6000, surfaces, texture, rect, &m_Heap), 0);
    const FILE_INFO& releasable = *Cache().get_fileinfo(4000);
    const FILE_INFO& kept = *Cache().get_fileinfo(6000);

    Cache().change_sprite(5999, 8230);  // an id of the file in use
    Cache().textrue_release();
    EXPECT_EQ(releasable.isLoaded, 1);
    Cache().change_sprite(8230, 5999);
    Cache().set_texture_no_release(1);
    Cache().textrue_release();
    EXPECT_EQ(releasable.isLoaded, 1);
    Cache().set_texture_no_release(0);
    Cache().textrue_release();
    EXPECT_EQ(releasable.isLoaded, 0);
    EXPECT_EQ(kept.isLoaded, 1);

    // Terminate drops every loaded file, the flag and the table.
    Cache().set_texture_no_release(1);
    Cache().Terminate();
    EXPECT_EQ(kept.isLoaded, 0);
    EXPECT_EQ(Cache().is_texture_no_release(), 0);
    Cache().change_sprite(7, 8230);
    EXPECT_EQ(Cache().wGetUseCount(7), 0u);
}

TEST_F(FrameBufferTest, ReleaseLowersTheUseCountOfTheIdOnlyWhenLoaded)
{
    StartResources();
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    Cache().change_sprite(4001, 8230);
    Cache().release(4001);  // not loaded: nothing
    EXPECT_EQ(Cache().wGetUseCount(4001), 1u);
    CQuorSurface* surfaces = nullptr;
    int texture = 0;
    tagRECT rect{};
    ASSERT_EQ(Cache().create(4001, surfaces, texture, rect, &m_Heap), 0);
    Cache().release(4001);
    EXPECT_EQ(Cache().wGetUseCount(4001), 0u);
}

// The sample content's image files read as they are: the cache starts over them and hands out the
// pictures of each portrait size and the item stills, each the top-left corner of its own texture.
TEST_F(FrameBufferTest, TheSampleContentsImageFilesLoad)
{
    for (const content_builder::SContentFile& file : content_builder::BuildSampleBundles({})) {
        fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
    }
    ASSERT_TRUE(InitResManager(&m_Heap));
    ASSERT_EQ(Cache().Initialize(&m_Heap), 1);
    const struct {
        uint32_t uiId;
        int32_t nSide;
        int32_t nWidth;
        int32_t nHeight;
    } pictures[] = {{0, 512, 360, 512}, {2001, 256, 135, 192}, {4002, 64, 48, 60}, {6003, 32, 32, 32},
                    {8000, 256, 246, 246}};
    for (const auto& p : pictures) {
        CQuorSurface* surfaces = nullptr;
        int texture = -1;
        tagRECT rect{};
        ASSERT_EQ(Cache().create(p.uiId, surfaces, texture, rect, &m_Heap), 0) << p.uiId;
        EXPECT_EQ(texture, 0);
        EXPECT_EQ(rect.left, 0) << p.uiId;
        EXPECT_EQ(rect.right, p.nWidth) << p.uiId;
        EXPECT_EQ(rect.bottom, p.nHeight) << p.uiId;
        EXPECT_EQ(surfaces[0].nGetWidth(), p.nSide);
    }
}

}  // namespace frame_buffer_test
