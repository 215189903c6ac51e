// The video stream set: the loading, image and file-name forms over one two-stream file and the
// movie manager's one-stream header; every damaged header refused with nothing left allocated
// (wrong magic or version, short header or header block, header size below 24, sums that wrap in 32
// bits, a header block past the file, a short data part); and stream ranges outside the data part
// never handed out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video_player/video_streamset.h"
#include "platform/kernel/os_byte_order.h"
#include "support/refusing_heap.h"

namespace {

using ovra::CVideoStreamset;

struct SEntry {
    uint32_t offset;
    uint32_t size;
};

// A stream set file: the header (total size, header size and count as given, or as they come out),
// the table and the data part.
std::vector<uint8_t> SetFile(const std::vector<SEntry>& entries, const std::string& data, uint32_t headerSize = 24,
                             int64_t total = -1, int64_t count = -1)
{
    std::vector<uint8_t> f(headerSize + 8 * entries.size());
    std::memcpy(f.data(), "G1VS0000", 8);
    const uint32_t size = static_cast<uint32_t>(f.size() + data.size());
    StoreBigEndian(f.data() + 8, 4, total < 0 ? size : static_cast<uint32_t>(total));
    StoreBigEndian(f.data() + 12, 4, headerSize);
    StoreBigEndian(f.data() + 20, 4, count < 0 ? static_cast<uint32_t>(entries.size()) : static_cast<uint32_t>(count));
    for (size_t i = 0; i < entries.size(); ++i) {
        StoreBigEndian(f.data() + headerSize + 8 * i, 4, entries[i].offset);
        StoreBigEndian(f.data() + headerSize + 8 * i + 4, 4, entries[i].size);
    }
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

class VideoStreamset : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Heap.Init(m_Memory.data(), static_cast<uint32_t>(m_Memory.size()), 4, 4, 16)); }
    void TearDown() override { EXPECT_EQ(m_Heap.GetUsedSize(), 0u) << "stream set memory left allocated"; }

    enum EForm { kLoad, kImage, kName };
    CVideoStreamset* Create(const std::vector<uint8_t>& file, EForm form, const void* image = nullptr)
    {
        m_Stream.Open(file.data(), 0, static_cast<uint32_t>(file.size()));
        switch (form) {
        case kLoad:
            return CVideoStreamset::CreateVideoStreamset(&m_Stream, &m_Heap);
        case kImage:
            return CVideoStreamset::CreateVideoStreamset(&m_Stream, image, &m_Heap);
        default:
            return CVideoStreamset::CreateVideoStreamset(&m_Stream, "Movie/LOGO_company.mp4", &m_Heap);
        }
    }
    static std::string Stream(const CVideoStreamset* set, uint32_t index)
    {
        const void* data = nullptr;
        uint32_t size = 0;
        return set->bGetStream(index, &data, &size) ? std::string(static_cast<const char*>(data), size) : "(none)";
    }

    std::vector<uint8_t> m_Memory = std::vector<uint8_t>(256 * 1024);
    ovra::CMemoryAllocator m_Heap;
    ovra::CByteArrayInputStream m_Stream;
};

TEST_F(VideoStreamset, TheThreeFormsHandOutTheirStreams)
{
    const std::string data = "first movie!second";
    const std::vector<uint8_t> file = SetFile({{0, 12}, {12, 6}}, data);

    CVideoStreamset* loaded = Create(file, kLoad);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isInMemory());
    EXPECT_EQ(loaded->pszGetFileName(), nullptr);
    EXPECT_EQ(loaded->uiGetStreamCount(), 2u);
    EXPECT_EQ(loaded->uiGetRefCount(), 1u);
    EXPECT_EQ(Stream(loaded, 0), "first movie!");
    EXPECT_EQ(Stream(loaded, 1), "second");
    EXPECT_EQ(Stream(loaded, 2), "(none)") << "an index past the count";
    loaded->InterRelease();

    // The image form reads the header block only; the streams lie in the caller's image.
    const std::vector<uint8_t> header(file.begin(), file.end() - static_cast<std::ptrdiff_t>(data.size()));
    CVideoStreamset* image = Create(header, kImage, data.data());
    ASSERT_NE(image, nullptr);
    const void* at = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(image->bGetStream(1, &at, &size));
    EXPECT_EQ(at, data.data() + 12);
    EXPECT_EQ(size, 6u);
    image->InterRelease();

    CVideoStreamset* named = Create(header, kName);
    ASSERT_NE(named, nullptr);
    EXPECT_FALSE(named->isInMemory());
    EXPECT_STREQ(named->pszGetFileName(), "Movie/LOGO_company.mp4");
    EXPECT_EQ(Stream(named, 0), "(none)") << "a named set streams its file whole";
    named->InterRelease();

    // The movie manager's header: one stream, the movie a plain file of its own.
    uint8_t manager[32];
    CMovieManager::BuildStreamsetHeader(manager);
    CVideoStreamset* movie = Create(std::vector<uint8_t>(manager, manager + 32), kName);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->uiGetStreamCount(), 1u);
    CVideoStreamset::DeleteVideoStreamset(movie);
}

TEST_F(VideoStreamset, DamagedHeadersAreRefusedWithNothingLeftAllocated)
{
    const std::string data(64, 'x');
    const std::vector<uint8_t> good = SetFile({{0, 64}}, data);
    auto with = [&good](uint32_t offset, const char* bytes) {
        std::vector<uint8_t> f = good;
        std::memcpy(f.data() + offset, bytes, 4);
        return f;
    };
    struct SCase {
        const char* name;
        std::vector<uint8_t> file;
    };
    const SCase cases[] = {
        {"wrong magic", with(0, "G1VT")},
        {"version 0001", with(4, "0001")},
        {"short header", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"header size below 24", SetFile({{0, 64}}, data, 16)},
        // 24 + 8 x 0x1FFFFFFF wraps to 16 in 32 bits, and 0xFFFFFFF8 + 8 x 1 to 0.
        {"header block sum wrapping", SetFile({}, data, 24, -1, 0x1FFFFFFFll)},
        {"header size wrapping with its table", [&] {
             std::vector<uint8_t> f = good;
             StoreBigEndian(f.data() + 12, 4, 0xFFFFFFF8u);
             return f;
         }()},
        {"header block past the file", SetFile({{0, 64}}, data, 24, 30)},
        {"short header block", std::vector<uint8_t>(good.begin(), good.begin() + 28)},
    };
    for (const SCase& c : cases) {
        for (EForm form : {kLoad, kImage, kName}) {
            SCOPED_TRACE(testing::Message() << c.name << ", form " << form);
            EXPECT_EQ(Create(c.file, form, data.data()), nullptr);
            EXPECT_EQ(m_Heap.GetUsedSize(), 0u);
        }
    }
    // A data part shorter than the header says: only the loading form reads it.
    EXPECT_EQ(Create(std::vector<uint8_t>(good.begin(), good.end() - 1), kLoad), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), 0u);
    // No memory: nothing made.
    CRefusingHeap refusing(m_Heap);
    refusing.m_bRefuseAll = true;
    m_Stream.Open(good.data(), 0, static_cast<uint32_t>(good.size()));
    EXPECT_EQ(CVideoStreamset::CreateVideoStreamset(&m_Stream, &refusing), nullptr);
}

TEST_F(VideoStreamset, StreamsOutsideTheDataPartAreNotHandedOut)
{
    const std::string data(32, 'm');
    // Stream 0 fits; 1 ends one byte past the data; 2 wraps in 32 bits; 3 starts past the end.
    const std::vector<uint8_t> file = SetFile({{0, 32}, {16, 17}, {0xFFFFFFF0u, 0x20}, {33, 0}}, data);
    CVideoStreamset* set = Create(file, kLoad);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(Stream(set, 0), data);
    for (uint32_t index : {1u, 2u, 3u}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Stream(set, index), "(none)");
    }
    set->InterRelease();
}

}  // namespace
