// The prefetching file reader over the engine file system: a small movie read directly, the cache's
// sizing, a large file through the ring (reads ahead, a short backward read, a backward jump, a header
// read outside the cache), reads at and past the end, and the forward shortfall's report.
#include "for_cafe/video/prefetch_file_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file/game_file_fixture.h"
#include "for_cafe/video/movie_driver.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_time.h"

namespace {

using ovra::video::for_cafe::CPrefetchFileReader;
using ovra::video::for_cafe::SBufferInfo;

class PrefetchFileReader : public filetest::GameFileFixture {
protected:
    void SetUp() override
    {
        filetest::GameFileFixture::SetUp();
        ASSERT_EQ(m_pFs->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);
        // The reader's diagnostic lines are kept for the tests that look at them.
        plat::DebugOutputSetSink(&CollectReport, &m_Report);
    }

    static void CollectReport(void* context, const char* text) { static_cast<std::string*>(context)->append(text); }

    void TearDown() override
    {
        m_Reader.Term();
        plat::DebugOutputSetSink(nullptr, nullptr);
        filetest::GameFileFixture::TearDown();
    }

    // A content file of size bytes of a pattern that differs at every offset.
    void Make(size_t size)
    {
        m_Data = fstest::Pattern(size, 7);
        WriteContent("movie.mp4", m_Data);
        ASSERT_TRUE(m_Reader.Open("movie.mp4", 0));
    }

    // Reads [offset, offset + size) and checks the bytes against the file.
    void ExpectRead(uint64_t offset, uint64_t size, bool header = false)
    {
        SCOPED_TRACE(testing::Message() << "offset " << offset << " size " << size);
        std::string out(size, '\0');
        uint64_t done = 99;
        const bool ok = header ? m_Reader.ReadForHeader(offset, out.data(), size, &done)
                               : m_Reader.Read(offset, out.data(), size, &done);
        ASSERT_TRUE(ok);
        ASSERT_EQ(done, size);
        EXPECT_TRUE(out == m_Data.substr(offset, size));
    }

    SBufferInfo Info() const
    {
        SBufferInfo info{};
        EXPECT_TRUE(m_Reader.GetBuffInfo(&info));
        return info;
    }

    std::string m_Data;
    std::string m_Report;
    CPrefetchFileReader m_Reader;
};

TEST_F(PrefetchFileReader, ReadsASmallMovieOnceWithoutACache)
{
    Make(5000);
    EXPECT_FALSE(m_Reader.Open("movie.mp4", 0)) << "a second open of an open reader";
    EXPECT_EQ(m_Reader.ullGetFileSize(), 5000u);
    ExpectRead(0, 5000);
    EXPECT_FALSE(m_Reader.bHasThread());
    char byte = 0;
    uint64_t done = 5;
    EXPECT_FALSE(m_Reader.ReadForHeader(0, &byte, 1, &done)) << "header reads need the cache's thread";
    m_Reader.Term();
    EXPECT_FALSE(m_Reader.Read(0, &byte, 1, &done));
    EXPECT_EQ(done, 0u);
    EXPECT_FALSE(m_Reader.Open("missing.mp4", 0));
    ASSERT_TRUE(m_Reader.Open("movie.mp4", 0)) << "open again after Term";
}

TEST_F(PrefetchFileReader, SizesTheCacheFromTheFileAndTheSettings)
{
    struct SCase {
        size_t fileSize;
        unsigned blockSize, blockCount, keepBehind, refill;
        uint32_t wantSize, wantCount, wantKeep, wantRefill;
        bool wantWholeFile;
    };
    const SCase cases[] = {
        {640, 64, 10, 0, 0, 64, 10, 4, 3, false},      // exactly the cache: streamed; 2/5 and 1/3
        {639, 64, 10, 0, 0, 64, 10, 10, 0, true},      // one byte less: the whole file, count rounded up
        {100, 64, 10, 0, 0, 64, 2, 2, 0, true},        // a short file takes ceil(size / block) blocks
        {640, 64, 10, 9, 0, 64, 10, 8, 1, false},      // keep-behind at most 4/5, refill below the rest
        {640, 64, 10, 2, 5, 64, 10, 2, 5, false},      // given values kept
        {6400, 100, 10, 0, 0, 64, 10, 4, 3, false},    // block size down to a multiple of 64
        {16u << 20, 0, 0, 0, 0, 131072, 128, 51, 42, false},  // the defaults
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "file " << c.fileSize << " block " << c.blockSize << " x " << c.blockCount
                                        << " keep " << c.keepBehind);
        Make(c.fileSize);
        ASSERT_TRUE(m_Reader.EnterPrefetchMode(nullptr, c.blockSize, c.blockCount, c.keepBehind, 1, c.refill));
        const SBufferInfo info = Info();
        EXPECT_EQ(info.uiBlockSize, c.wantSize);
        EXPECT_EQ(info.uiBlockCount, c.wantCount);
        EXPECT_EQ(m_Reader.uiGetKeepBehind(), c.wantKeep);
        EXPECT_EQ(m_Reader.uiGetRefillThreshold(), c.wantRefill);
        EXPECT_EQ(m_Reader.bIsWholeFileMode(), c.wantWholeFile);
        EXPECT_FALSE(m_Reader.EnterPrefetchMode(nullptr, 64, 10, 0, 1, 0)) << "a thread runs already";
        ExpectRead(0, c.fileSize);
        m_Reader.Term();
    }
    char byte = 0;
    EXPECT_FALSE(m_Reader.EnterPrefetchMode(nullptr, 64, 10, 0, 1, 0)) << "no file open";
    EXPECT_FALSE(m_Reader.Read(0, &byte, 1, nullptr));
}

TEST_F(PrefetchFileReader, StreamsALargeFileThroughTheRing)
{
    constexpr uint32_t kBlock = 4096;
    constexpr uint32_t kCount = 8;  // keep-behind 3 blocks, refill 2
    Make(41 * kBlock + 123);
    // On the stepped clock the initial prefetch waits for the reader's blocks however slow the host.
    plat::SteppedClockStart(0);
    ASSERT_TRUE(m_Reader.EnterPrefetchMode(nullptr, kBlock, kCount, 0, 4, 0));
    EXPECT_FALSE(m_Reader.bIsWholeFileMode());
    EXPECT_GE(Info().uiFilledBlocks, 4u) << "the initial prefetch";

    // Reads ahead in uneven pieces, across block and ring boundaries.
    uint64_t offset = 0;
    for (uint64_t piece : {1u, 4095u, 3u, 10000u, 777u, 20000u, 5000u, 32768u}) {
        ExpectRead(offset, piece);
        offset += piece;
    }
    ASSERT_EQ(offset, 72644u);
    const uint64_t head = m_Reader.ullGetHeadPosition();
    EXPECT_LE(head, offset - 2 * kBlock) << "blocks are kept behind the read position";
    EXPECT_GT(head, 0u) << "blocks further behind are given up";

    // A short backward read inside the kept blocks is served from the cache.
    ExpectRead(offset - kBlock - 10, 100);
    EXPECT_EQ(Info().uiBackwardShortfall, 0u);

    // A header read of a range outside the cache window comes through a second handle and leaves
    // the cache as it was.
    const uint64_t headBefore = m_Reader.ullGetHeadPosition();
    ExpectRead(150000, 6000, true);
    ExpectRead(10, 50, true);
    EXPECT_EQ(m_Reader.ullGetHeadPosition(), headBefore);

    // A backward jump out of the cache restarts it at the block holding the offset.
    ExpectRead(5000, 3000);
    EXPECT_EQ(Info().uiBackwardShortfall, headBefore - 5000);
    EXPECT_EQ(m_Reader.ullGetHeadPosition(), 4096u);

    // Up to and past the end: the bytes there are, then nothing, both answered true.
    const uint64_t size = m_Data.size();
    std::string out(9000, '\0');
    uint64_t done = 0;
    ASSERT_TRUE(m_Reader.Read(size - 500, out.data(), 9000, &done));
    EXPECT_EQ(done, 500u);
    EXPECT_TRUE(out.substr(0, 500) == m_Data.substr(size - 500));
    for (uint64_t past : {size, size + 1, size + 100000}) {
        EXPECT_TRUE(m_Reader.Read(past, out.data(), 10, &done));
        EXPECT_EQ(done, 0u);
    }
    // A header read must lie wholly inside the file.
    EXPECT_FALSE(m_Reader.ReadForHeader(size - 10, out.data(), 11, &done));
    EXPECT_FALSE(m_Reader.ReadForHeader(size, out.data(), 1, &done));
    EXPECT_FALSE(m_Reader.ReadForHeader(5, out.data(), UINT64_MAX - 2, &done));
    ExpectRead(size - 10, 10, true);
}

TEST_F(PrefetchFileReader, RecordsAndReportsTheWorstForwardShortfall)
{
    constexpr uint32_t kBlock = 1024;
    Make(64 * kBlock);
    ASSERT_TRUE(m_Reader.EnterPrefetchMode(nullptr, kBlock, 4, 1, 3, 1));
    std::string& report = m_Report;
    report.clear();
    // The window is [0, 4096): a read at 10000 falls 10000 - 4096 + 100 bytes short.
    ExpectRead(10000, 100);
    EXPECT_EQ(Info().uiForwardShortfall, 10000u - 4096u + 100u);
    EXPECT_NE(report.find("Offset=10000, BytesToRead=100, FullSizeShortage=6004\n"), std::string::npos) << report;
    // A smaller shortfall is neither recorded nor reported.
    report.clear();
    const uint64_t head = m_Reader.ullGetHeadPosition();
    ExpectRead(head + 4 * kBlock + 1, 10);
    EXPECT_EQ(Info().uiForwardShortfall, 6004u);
    EXPECT_EQ(report, "");
    EXPECT_TRUE(m_Reader.Reset());
    EXPECT_EQ(Info().uiForwardShortfall, 0u);
    EXPECT_EQ(m_Reader.ullGetHeadPosition(), 0u);
    ExpectRead(0, 64 * kBlock);
}

// A movie larger than the cache decoded with every read going through reader 0: its header reads
// and its samples' reads.
TEST_F(PrefetchFileReader, FeedsTheDecodingOfAMovieLargerThanItsCache)
{
    testsupport::CTempDir dir("quor_movie_reader");
    const std::string movie =
        moviedrv::EncodeToString(movie_builder::SMovieSpec{}, (dir.Path() / "movie.mp4").string());
    ASSERT_GT(movie.size(), 8u * 4096u);
    WriteContent("movie.mp4", movie);
    CPrefetchFileReader* reader = ovra::video::for_cafe::GetPrefetchFileReader(0);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(ovra::video::for_cafe::GetPrefetchFileReader(2), nullptr);
    ASSERT_TRUE(reader->Open("movie.mp4", 0));
    ASSERT_TRUE(reader->EnterPrefetchMode(nullptr, 4096, 8, 0, 4, 0));
    {
        moviedrv::CMovieDriver driver;
        driver.UseReader(static_cast<uint32_t>(movie.size()));
        EXPECT_EQ(driver.Open(), 0);
        EXPECT_EQ(driver.PlayToEnd(), 0);
        EXPECT_EQ(driver.End(), 0);
        EXPECT_EQ(driver.m_Pictures.size(), 60u);
        EXPECT_GT(driver.m_Blocks.size(), 80u);
    }
    reader->Term();
}

}  // namespace
