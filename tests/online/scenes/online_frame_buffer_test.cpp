// The online frame buffer over the seven image sets as the sample content writes them: every set's
// range found through its size class (identifiers are not compared with their class's count), one
// surface per set shared by its images until released, the memory image used without reading the
// resource, a damaged entry leaving its one image absent and a malformed set refused, one frame
// buffer initialised at a time, and the one instance with the lender's hooks.
#include "online/scenes/online_frame_buffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_builder/sample_online_images.h"
#include "core/file/err_log_file.h"
#include "core/resource/resource_fixture.h"
#include "shell/cafe_cache_manager.h"
#include "ui/framework/quor_surface.h"

namespace online_frame_buffer_test {

using ofb::onlineFramebuffer;

std::vector<std::string> g_Log;
void TakeLog(void* /*context*/, const char* text) { g_Log.emplace_back(text); }

class OnlineFrameBufferTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        for (const FILE_INIT& f : onlineFramebuffer::kFileInits) {
            m_Resources[f.uiFileId] = content_builder::BuildOnlineImageSet(f.uiFirstId, f.uiLastId);
        }
        g_Log.clear();
        CErrLogFile::SetTap(&TakeLog, nullptr);
    }
    void TearDown() override
    {
        CErrLogFile::SetTap(nullptr, nullptr);
        m_pBuffer.reset();
        ResourceFixture::TearDown();
    }
    COnlineFrameBuffer& Buffer()
    {
        if (m_pBuffer == nullptr) {
            m_pBuffer = std::make_unique<COnlineFrameBuffer>();
        }
        return *m_pBuffer;
    }
    std::unique_ptr<COnlineFrameBuffer> m_pBuffer;
};

// Each class's identifiers reach their set: the boundaries of every set, and the identifiers past a
// class's count that run on into the next set.
TEST_F(OnlineFrameBufferTest, EverySetIsFoundThroughItsSizeClass)
{
    StartResources();
    ASSERT_TRUE(Buffer().Initialize(&m_Heap));
    struct SCase {
        int32_t nIdentifier;
        enOnlineDiffSize eClass;
        uint32_t uiImage;
        int32_t nSet;
    };
    const SCase cases[] = {
        {0, ONLINE_DIFF_DECORATION, 0, 0},    {62, ONLINE_DIFF_DECORATION, 62, 0},
        {63, ONLINE_DIFF_DECORATION, 276, 6}, {119, ONLINE_DIFF_DECORATION, 332, 6},
        {0, ONLINE_DIFF_BASE, 63, 1},         {151, ONLINE_DIFF_BASE, 214, 1},
        {2, ONLINE_DIFF_FRAME, 217, 2},       {0, ONLINE_DIFF_PLATE, 218, 3},
        {9, ONLINE_DIFF_PLATE, 227, 4},       {29, ONLINE_DIFF_TITLE, 256, 4},
        {0, ONLINE_DIFF_CARD_GET, 257, 5},    {18, ONLINE_DIFF_CARD_GET, 275, 5},
        {120, ONLINE_DIFF_DECORATION, 333, -1},
    };
    for (const SCase& c : cases) {
        const uint32_t image = eGetImgIndex(c.nIdentifier, c.eClass);
        EXPECT_EQ(image, c.uiImage) << c.nIdentifier << " of class " << c.eClass;
        EXPECT_EQ(Buffer().eGetFile(image), c.nSet) << image;
        CQuorSurface* surface = nullptr;
        int value = 7;
        tagRECT rect{-1, -1, -1, -1};
        const int result = Buffer().create(c.nIdentifier, c.eClass, surface, value, rect);
        if (c.nSet < 0) {
            EXPECT_EQ(result, onlineFramebuffer::kCreateFail) << image;
            EXPECT_EQ(surface, nullptr);
            EXPECT_EQ(value, 7) << "an unknown image leaves the value alone";
            EXPECT_EQ(rect.left, -1);
            continue;
        }
        ASSERT_EQ(result, 0) << image;
        ASSERT_NE(surface, nullptr) << image;
        EXPECT_EQ(surface->nGetWidth(), 256) << image;
        EXPECT_EQ(value, -1) << image;
        EXPECT_EQ(rect.right - rect.left, content_builder::kOnlineImageWidth) << image;
        EXPECT_EQ(rect.bottom - rect.top, content_builder::kOnlineImageHeight) << image;
        tagRECT same{};
        ASSERT_TRUE(Buffer().get_image_srcrect(image, same));
        EXPECT_EQ(same.left, rect.left);
        EXPECT_EQ(same.bottom, rect.bottom);
        Buffer().release(c.nIdentifier, c.eClass);
        EXPECT_EQ(Buffer().pGetFileInfo(c.nSet)->isLoaded, 0) << image;
    }
}

// One surface serves the set: a second image of the class gets it with its own rectangle, without a
// read; any identifier of the class releases it. With a memory image nothing is read at all.
TEST_F(OnlineFrameBufferTest, ASetsSurfaceServesAllItsImagesUntilReleased)
{
    StartResources();
    ASSERT_TRUE(Buffer().Initialize(&m_Heap));
    const uint32_t before = m_Heap.GetUsedSize();
    CQuorSurface* first = nullptr;
    CQuorSurface* second = nullptr;
    int value = 0;
    tagRECT a{};
    tagRECT b{};
    ASSERT_EQ(Buffer().create(3, ONLINE_DIFF_BASE, first, value, a), 0);
    ASSERT_NE(first, nullptr);
    {
        restest::CReadCounter reads;
        ASSERT_EQ(Buffer().create(4, ONLINE_DIFF_BASE, second, value, b), 0);
        EXPECT_EQ(reads.uiReads(), 0u);
    }
    EXPECT_EQ(second, first);
    EXPECT_NE(a.left, b.left);
    EXPECT_GT(m_Heap.GetUsedSize(), before);
    Buffer().release(100, ONLINE_DIFF_BASE);
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
    Buffer().release(100, ONLINE_DIFF_BASE);  // nothing left to release

    ASSERT_TRUE(Buffer().ReadFileToBufferAll(&m_Heap));
    EXPECT_NE(Buffer().pGetMemoryImage(onlineFramebuffer::GRP_BASE), nullptr);
    EXPECT_EQ(Buffer().pGetMemoryImage(onlineFramebuffer::GRP_CARD_GET), nullptr) << "not read by the all-call";
    {
        restest::CReadCounter reads;
        ASSERT_EQ(Buffer().create(5, ONLINE_DIFF_BASE, first, value, a), 0);
        EXPECT_NE(first, nullptr);
        EXPECT_EQ(reads.uiReads(), 0u);
    }
    Buffer().Terminate();
    EXPECT_EQ(Buffer().pGetFileInfo(onlineFramebuffer::GRP_BASE)->isLoaded, 0);
    ASSERT_TRUE(Buffer().CleareBufferAll(&m_Heap));
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
}

// An entry whose data lie outside the resource leaves that image absent (an error-log line); the
// set's other images stay. A set whose tables cannot be read is refused and keeps what it had.
TEST_F(OnlineFrameBufferTest, ADamagedEntryLeavesItsImageAbsent)
{
    restest::Bytes& file = m_Resources[367];
    const uint32_t size = static_cast<uint32_t>(file.size());
    // Entry 1: data from four bytes before the end, 100 bytes long; entry 2: an offset that wraps.
    restest::PutBe32(file, 32 + 8 * 1, size - 4);
    restest::PutBe32(file, 32 + 8 * 1 + 4, 100);
    restest::PutBe32(file, 32 + 8 * 2, 0xFFFFFFF0u);
    restest::PutBe32(file, 32 + 8 * 2 + 4, 0x20);
    restest::Bytes unknownMagic = m_Resources[368];
    unknownMagic[0] = 'K';
    m_Resources[368] = unknownMagic;
    StartResources();
    EXPECT_FALSE(Buffer().Initialize(&m_Heap)) << "set 4 cannot be read";
    EXPECT_EQ(Buffer().eGetFile(227), -1);
    EXPECT_EQ(Buffer().eGetFile(226), 3);
    ASSERT_EQ(g_Log.size(), 2u);
    EXPECT_EQ(g_Log[0], "online frame buffer: resource 367 entry 1 lies outside it; image 219 absent\n");
    EXPECT_EQ(g_Log[1], "online frame buffer: resource 367 entry 2 lies outside it; image 220 absent\n");
    for (const uint32_t absent : {219u, 220u}) {
        CQuorSurface* surface = nullptr;
        int value = 0;
        tagRECT rect{};
        EXPECT_EQ(Buffer().create(absent, surface, value, rect), onlineFramebuffer::kCreateFail) << absent;
        EXPECT_EQ(surface, nullptr);
        CNPOINT extent;
        EXPECT_FALSE(Buffer().get_image_size(absent, extent)) << absent;
    }
    CQuorSurface* surface = nullptr;
    int value = 0;
    tagRECT rect{};
    EXPECT_EQ(Buffer().create(221, surface, value, rect, &m_Heap), 0);
    EXPECT_NE(surface, nullptr);
    Buffer().release(221);

    // A later good reading of set 4 replaces nothing when it fails again, and fills it when it works.
    const FILE_INIT& titles = onlineFramebuffer::kFileInits[onlineFramebuffer::GRP_TITLE];
    EXPECT_FALSE(Buffer().add_fileinfo(titles.uiFileId, titles.uiFirstId, titles.uiLastId, 0,
                                       onlineFramebuffer::GRP_TITLE));
    EXPECT_EQ(Buffer().pGetFileInfo(onlineFramebuffer::GRP_TITLE)->nFileId, -1);
    EXPECT_TRUE(Buffer().add_fileinfo(367, titles.uiFirstId, titles.uiLastId, 0, onlineFramebuffer::GRP_TITLE));
    EXPECT_EQ(Buffer().eGetFile(227), 4);
    EXPECT_FALSE(Buffer().add_fileinfo(367, 0, 1, 0, static_cast<onlineFramebuffer::eGRPFILE>(7)));
}

// One frame buffer is initialised at a time; the one instance lends and unlends through the hooks.
std::vector<std::string> g_Hooks;
TEST_F(OnlineFrameBufferTest, OneFrameBufferAtATime)
{
    StartResources();
    ASSERT_TRUE(Buffer().Initialize(&m_Heap));
    {
        COnlineFrameBuffer other;
        EXPECT_FALSE(other.Initialize(&m_Heap));
    }
    COnlineFrameBuffer third;
    EXPECT_FALSE(third.Initialize(&m_Heap)) << "the refused one's end left the allocator with the first";
    Buffer().Terminate();
    EXPECT_TRUE(third.Initialize(&m_Heap));
    third.Terminate();

    g_Hooks.clear();
    online_frame_buffer::SetLenderHooks([] { g_Hooks.emplace_back("lend"); }, [] { g_Hooks.emplace_back("unlend"); });
    EXPECT_EQ(GetOnlineFrameBuffer(), nullptr);
    COnlineFrameBuffer* made = InitOnlineFrameBuffer(&m_Heap);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(GetOnlineFrameBuffer(), made);
    EXPECT_EQ(InitOnlineFrameBuffer(&m_Heap), nullptr) << "only one";
    CQuorSurface* surface = nullptr;
    int value = 0;
    tagRECT rect{};
    EXPECT_EQ(made->create(1, ONLINE_DIFF_TITLE, surface, value, rect), 0);
    EXPECT_NE(surface, nullptr);
    TermOnlineFrameBuffer();
    TermOnlineFrameBuffer();
    online_frame_buffer::SetLenderHooks(nullptr, nullptr);
    EXPECT_EQ(GetOnlineFrameBuffer(), nullptr);
    EXPECT_EQ(g_Hooks, (std::vector<std::string>{"lend", "unlend"}));
}

// The player's sets, as the player's content writes them: every image of a class at the size the
// record card, its title or the card get scene's button shows it at, inside its set's one texture;
// and each set within the room the online cache gives its resource, so that the mode cuts every
// image out of memory.
TEST_F(OnlineFrameBufferTest, ThePlayersSetsHoldEachPictureAtTheSizeItIsShownAt)
{
    for (const content_builder::SContentResource& r :
         content_builder::SampleOnlineImageSetResources(content_builder::EPartLook::PLAYER)) {
        m_Resources[r.uiId] = r.data;
    }
    for (const CCafeCacheManager::SOnlineSlot& slot : CCafeCacheManager::kOnlineSlots) {
        EXPECT_LE(m_Resources[slot.uiId].size(), size_t{slot.uiCapacity}) << "resource " << slot.uiId;
    }
    StartResources();
    ASSERT_TRUE(Buffer().Initialize(&m_Heap));
    struct SCase {
        enOnlineDiffSize eClass;
        int32_t nCount;
        int32_t nWidth;
        int32_t nHeight;
    };
    // The record card's parts over its 224 x 312, its title over (43, 201, 168, 48), the card get
    // scene's buttons 154 x 154.
    const SCase cases[] = {
        {ONLINE_DIFF_DECORATION, 120, 224, 312}, {ONLINE_DIFF_BASE, 152, 224, 312}, {ONLINE_DIFF_FRAME, 3, 224, 312},
        {ONLINE_DIFF_PLATE, 9, 224, 312},        {ONLINE_DIFF_TITLE, 30, 168, 48},  {ONLINE_DIFF_CARD_GET, 19, 154, 154},
    };
    for (const SCase& c : cases) {
        for (int32_t id = 0; id < c.nCount; ++id) {
            SCOPED_TRACE(std::to_string(id) + " of class " + std::to_string(c.eClass));
            CQuorSurface* surface = nullptr;
            int value = 0;
            tagRECT rect{};
            ASSERT_EQ(Buffer().create(id, c.eClass, surface, value, rect), 0);
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(rect.right - rect.left, c.nWidth);
            EXPECT_EQ(rect.bottom - rect.top, c.nHeight);
            EXPECT_GE(rect.left, 0);
            EXPECT_GE(rect.top, 0);
            EXPECT_LE(rect.right, surface->nGetWidth());
            EXPECT_LE(rect.bottom, surface->nGetHeight());
            Buffer().release(id, c.eClass);
        }
    }
}

}  // namespace online_frame_buffer_test
