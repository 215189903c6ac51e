// Input streams: the stream over a file of the engine system's file system, against temporary volumes.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/fs/input_stream.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"

namespace {

using ovra::CSimpleFileInputStream;
using ovra::OVRA_FS_PRIORITY_2;

constexpr uint32_t kBlockSize = 16u << 20;
// The digits sit at their own offsets and the letters follow from offset 10, so an expected string
// shows its position: g is at 16 and l, the last byte, at 21.
const char kData[] = "0123456789abcdefghijkl";  // 22 bytes

// Every test starts from a newly created system and a newly written s.bin, so handles and
// positions from one test do not reach the next.
class FsFileInputStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        systest::DropSystem();
        fstest::WriteHostFile(m_folders.Content() / "s.bin", kData);
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use m_pFs
        // without checking it.
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 24, 0, 16, 0, 4));
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        m_pFs = ovra::CCafeSystem::pGetSystem()->pGetFileSystem();
        ASSERT_NE(m_pFs, nullptr);
    }

    void TearDown() override
    {
        // The system was created inside m_pBlock, so it has to go before that memory is given
        // back.
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    // As a member it is constructed before SetUp writes into the content folder, and it is
    // destroyed only after TearDown has dropped the system.
    fstest::CVolumeFolders m_folders;
    void* m_pBlock = nullptr;
    // Borrowed from the system and not released here; it means nothing once DropSystem has run.
    ovra::CCafeFileSystem* m_pFs = nullptr;
};

TEST_F(FsFileInputStream, ReadsSkipsAndStopsAtTheEnd)
{
    CSimpleFileInputStream s;
    ASSERT_TRUE(s.Open("/vol/content/s.bin", 0, OVRA_FS_PRIORITY_2, nullptr));  // the read flag is added
    EXPECT_EQ(s.GetFileSize(), 22u);

    char buf[32];
    std::memset(buf, '.', sizeof(buf));
    EXPECT_EQ(s.Read(buf, 3, 4), 4u);  // into buf + 3
    // The dots on both sides show that neither the three bytes before the offset nor the byte
    // after the fourth was touched.
    EXPECT_EQ(std::string(buf, 8), "...0123.");
    EXPECT_EQ(s.Skip(2), 2u);
    EXPECT_EQ(s.GetFilePosition(), 6u);
    EXPECT_EQ(s.SkipFromStart(6), 6u);   // already there: no seek, the offset itself
    EXPECT_EQ(s.SkipFromStart(16), 10u); // the distance moved
    EXPECT_EQ(s.Read(buf, 0, 0), 0u);

    // Six bytes before the end.
    EXPECT_EQ(s.Read(buf, 0, 16), 6u);
    EXPECT_EQ(std::string(buf, 6), "ghijkl");
    char c = 0;
    EXPECT_EQ(s.Read(&c), 0u);
    // Moving from 22 back to 16 wraps to 2^64 - 6, so a caller cannot take a large result for a
    // forward distance.
    EXPECT_EQ(s.SkipFromStart(16), uint64_t{16} - uint64_t{22});  // back by 6: the 64-bit difference
    EXPECT_EQ(s.Skip(16), 6u);  // stops at the end of the file
    EXPECT_EQ(s.GetFilePosition(), 22u);
    EXPECT_EQ(s.SkipFromStart(1), uint64_t{1} - uint64_t{22});
    EXPECT_EQ(s.Read(&c), 1u);
    EXPECT_EQ(c, '1');
    s.Close();
    s.Close();
    EXPECT_EQ(s.GetHandle(), 0u);
    EXPECT_EQ(s.Read(&c), 0u);
    EXPECT_EQ(s.Read(buf, 0, 4), 0u);
    EXPECT_EQ(s.Skip(4), 0u);
}

TEST_F(FsFileInputStream, AFailedOpenLeavesTheStreamClosed)
{
    CSimpleFileInputStream s;
    ASSERT_TRUE(s.Open("/vol/content/s.bin", ovra::OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2, nullptr));
    // Kept aside because the stream zeroes its own handle, and the file system has to be asked
    // about the old one.
    const uint64_t first = s.GetHandle();
    EXPECT_FALSE(s.Open("/vol/content/missing.bin", 0, OVRA_FS_PRIORITY_2, nullptr));
    EXPECT_EQ(s.GetHandle(), 0u);
    ovra::OVRA_FS_ERRNO error = ovra::OVRA_FS_OK;
    EXPECT_EQ(m_pFs->GetFileStatus(first, &error), ovra::OVRA_FS_STATUS_NONE);  // the old file was closed
    char c = 0;
    EXPECT_EQ(s.Read(&c), 0u);

    // Opening again closes the previous file first.
    ASSERT_TRUE(s.Open("/vol/content/s.bin", 0, OVRA_FS_PRIORITY_2, nullptr));
    const uint64_t second = s.GetHandle();
    ASSERT_TRUE(s.Open("/vol/content/s.bin", 0, OVRA_FS_PRIORITY_2, nullptr));
    EXPECT_EQ(m_pFs->GetFileStatus(second, &error), ovra::OVRA_FS_STATUS_NONE);
    s.Close();
}

TEST_F(FsFileInputStream, AReferenceWindowReadsItsPartOnly)
{
    uint64_t parent = 0;
    ASSERT_EQ(m_pFs->OpenFile("/vol/content/s.bin", ovra::OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2, &parent, nullptr, 0),
              ovra::OVRA_FS_OK);
    CSimpleFileInputStream s;
    ASSERT_TRUE(s.OpenRef(parent, 4, 8, 0, OVRA_FS_PRIORITY_2));
    EXPECT_EQ(s.GetFileSize(), 8u);
    char buf[16] = {};
    // The window covers offsets 4 to 11 of the parent, so a request for 16 bytes ends after 8
    // although the parent goes on to 21.
    EXPECT_EQ(s.Read(buf, 0, 16), 8u);
    EXPECT_EQ(std::string(buf, 8), "456789ab");
    // Offset 30 lies beyond the 22 bytes of the parent. The failed call also leaves the stream
    // without its earlier window.
    EXPECT_FALSE(s.OpenRef(parent, 30, 8, 0, OVRA_FS_PRIORITY_2));
    EXPECT_EQ(s.GetHandle(), 0u);
    s.Close();
    // The parent handle is still open after the stream over it has closed; its opener has to close
    // it.
    EXPECT_EQ(m_pFs->CloseFile(parent, 0), ovra::OVRA_FS_OK);
}

TEST_F(FsFileInputStream, AFailedReadGivesZero)
{
    CSimpleFileInputStream s;
    ASSERT_TRUE(s.Open("/vol/content/s.bin", 0, OVRA_FS_PRIORITY_2, nullptr));
    // Armed after Open has succeeded, so the failure lands on the read under test. The caller sees
    // 0, the same count as at the end of the file.
    plat::FsFaultFailCall(plat::FS_CALL_READ, 1, FS_STATUS_MEDIA);
    char buf[8];
    EXPECT_EQ(s.Read(buf, 0, 8), 0u);
    s.Close();
}

// A plain TEST rather than the fixture, whose SetUp would create the system that has to be absent
// here.
TEST(FsFileInputStreamWithoutSystem, EveryCallFailsQuietly)
{
    systest::DropSystem();
    CSimpleFileInputStream s;
    EXPECT_FALSE(s.Open("/vol/content/s.bin", 0, OVRA_FS_PRIORITY_2, nullptr));
    EXPECT_FALSE(s.OpenRef(1, 0, 1, 0, OVRA_FS_PRIORITY_2));
    char c = 0;
    EXPECT_EQ(s.Read(&c), 0u);
    EXPECT_EQ(s.Skip(3), 0u);
    EXPECT_EQ(s.GetFileSize(), 0u);
    s.Close();
}

}  // namespace
