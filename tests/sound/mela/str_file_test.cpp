// The stream file: reads bounded by the file in its memory and platform forms, opening and closing,
// and the attach count with its edge hooks under two threads.
#include "platform/fs/fs_client.h"
#include "sound/mela/mela_str_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

// A stream file that counts its edge hooks.
class CCountingFile : public CMelaStrFile {
public:
    // The hooks only count, so a test can compare how often the attach count left 0 with how often
    // it came back to 0.
    void OnAttach() override { ++m_uiAttaches; }
    void OnDetach() override { ++m_uiDetaches; }
    // Atomic because DriverAttach and DriverDetach are called from two threads at once below, and
    // a hook runs inside those calls.
    std::atomic<uint32_t> m_uiAttaches{0};
    std::atomic<uint32_t> m_uiDetaches{0};
};

// Gives each test a directory of its own standing in for the save volume, with a 100-byte file in
// it and the same bytes in m_bytes, so a read can be checked against memory.
class CStrFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        m_dir = ::testing::TempDir() + "str_file_test_" + std::to_string(::getpid());
        std::string command = "mkdir -p " + m_dir;
        ASSERT_EQ(std::system(command.c_str()), 0);
        // From here a path under /vol/save names a file in m_dir, so stream.bin below is opened as
        // /vol/save/stream.bin.
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, m_dir.c_str()));
        FSInit();
        for (uint32_t i = 0; i < 100; ++i) {
            // The product is cut to a byte (i = 37 gives 259, stored as 3). As 7 is odd, all 100
            // values differ, so a read from a wrong offset can't match by chance.
            m_bytes.push_back(static_cast<uint8_t>(i * 7));
        }
        std::FILE* f = std::fopen((m_dir + "/stream.bin").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(m_bytes.data(), 1, m_bytes.size(), f), m_bytes.size());
        // Closing flushes the buffered bytes; before that, a reader could find the file short.
        std::fclose(f);
    }
    void TearDown() override
    {
        FSShutdown();
        plat::FsResetVolumes();
        std::string command = "rm -rf " + m_dir;
        std::system(command.c_str());
    }

    std::string m_dir;
    std::vector<uint8_t> m_bytes;
};

TEST_F(CStrFileTest, ReadsLieInsideTheFileInBothForms)
{
    CMelaStrFile memory;
    CMelaStrFile platform;
    ASSERT_EQ(memory.Open(m_bytes.data(), 100, nullptr), 0);
    // Starts at a value other than 0, so the check after Open proves that success writes the error
    // word.
    int32_t error = 77;
    ASSERT_EQ(platform.Open("/vol/save/stream.bin", &error), 0);
    EXPECT_EQ(error, 0);
    struct SCase {
        uint32_t uiSize;
        uint64_t position;
        int32_t nResult;
    };
    // In the last case position + size wraps to 0 in 64 bits, so a bounds check on the plain sum
    // would let it through.
    const SCase cases[] = {
        {0, 0, 0},       {0, 1000, 0},  // nothing to read succeeds anywhere
        {1, 99, 0},      {100, 0, 0},   // the last byte; the whole file
        {2, 99, -5},     {1, 100, -5},  // one byte past; at the end
        {101, 0, -5},    {1, 0xFFFFFFFFFFFFFFFFull, -5},
    };
    for (CMelaStrFile* file : {&memory, &platform}) {
        EXPECT_TRUE(file->IsValid());
        EXPECT_EQ(file->GetFileSize(), 100u);
        for (const SCase& c : cases) {
            // One byte more than is asked for, as a guard; it also gives the zero-size reads a
            // buffer that is not null.
            std::vector<uint8_t> buffer(c.uiSize + 1, 0xEE);
            EXPECT_EQ(file->Read(buffer.data(), c.uiSize, c.position, &error), c.nResult)
                << file->IsMemoryFile() << " " << c.uiSize << "@" << c.position;
            // Zero-size reads are left out because position 1000 would form an iterator far past
            // the end of m_bytes.
            if (c.nResult == 0 && c.uiSize > 0) {
                EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + c.uiSize),
                          std::vector<uint8_t>(m_bytes.begin() + static_cast<long>(c.position),
                                               m_bytes.begin() + static_cast<long>(c.position + c.uiSize)));
            }
            EXPECT_EQ(buffer[c.uiSize], 0xEE);  // nothing beyond the bytes asked for
        }
        EXPECT_EQ(file->Read(nullptr, 1, 0, nullptr), -5);
    }
    EXPECT_TRUE(memory.IsMemoryFile());
    // The memory form hands out a pointer into the caller's array, not a copy, so that array has
    // to outlive the use of the file.
    EXPECT_EQ(memory.GetData(10), m_bytes.data() + 10);
    EXPECT_FALSE(platform.IsMemoryFile());
    EXPECT_EQ(platform.GetData(10), nullptr);
    char name[CMelaStrFile::kNameBytes];
    EXPECT_EQ(platform.GetFileName(name), 0);
    EXPECT_STREQ(name, "/vol/save/stream.bin");
    // name still holds the platform path here, so the empty string shows that the call wrote it.
    EXPECT_EQ(memory.GetFileName(name), 0);
    EXPECT_STREQ(name, "");
}

TEST_F(CStrFileTest, OpeningTwiceFailingAndClosing)
{
    CMelaStrFile file;
    EXPECT_FALSE(file.IsValid());
    EXPECT_EQ(file.Open(static_cast<const void*>(nullptr), 10, nullptr), -5);
    EXPECT_FALSE(file.IsValid());
    int32_t error = 0;
    EXPECT_EQ(file.Open("/vol/save/missing.bin", &error), -9);
    EXPECT_NE(error, 0);
    EXPECT_FALSE(file.IsValid());
    // The two failed opens left the object closed and usable, so this one succeeds.
    ASSERT_EQ(file.Open("/vol/save/stream.bin", &error), 0);
    // While a file is open, either form of Open is refused with -8; Close has to come first.
    EXPECT_EQ(file.Open(m_bytes.data(), 100, nullptr), -8);
    EXPECT_EQ(file.Open("/vol/save/stream.bin", nullptr), -8);
    EXPECT_EQ(file.Close(&error), 0);
    EXPECT_FALSE(file.IsValid());
    EXPECT_EQ(file.GetFileSize(), 0u);
    uint8_t byte = 0;
    EXPECT_EQ(file.Read(&byte, 1, 0, nullptr), -5);
    ASSERT_EQ(file.Open(m_bytes.data(), 100, nullptr), 0);
    EXPECT_EQ(file.Open("/vol/save/stream.bin", nullptr), -8);
    // This file supports neither I/O priorities nor the exclusive mode.
    EXPECT_EQ(file.GetCurrentIoPriority(), CMelaStrFile::PRIORITY_2);
    EXPECT_EQ(file.OnChangeIoPriority(CMelaStrFile::PRIORITY_4), -11);
    EXPECT_EQ(file.OnSetIoExclusiveMode(1), -11);
    EXPECT_FALSE(file.IsIoExclusiveMode());
}

TEST_F(CStrFileTest, AttachCountRunsTheHooksAtItsEdges)
{
    CCountingFile file;
    file.DriverAttach();
    file.DriverAttach();
    file.DriverDetach();
    // Two attaches and one detach leave the count at 1, so only the first attach has reached a
    // hook.
    EXPECT_TRUE(file.IsBusy());
    EXPECT_EQ(file.m_uiAttaches.load(), 1u);
    EXPECT_EQ(file.m_uiDetaches.load(), 0u);
    file.DriverDetach();
    EXPECT_FALSE(file.IsBusy());
    EXPECT_EQ(file.m_uiDetaches.load(), 1u);
    // A detach without an attach leaves the count at 0 (it never wraps to "busy for ever").
    file.DriverDetach();
    EXPECT_FALSE(file.IsBusy());
    EXPECT_EQ(file.uiGetAttachCount(), 0u);
    EXPECT_EQ(file.m_uiDetaches.load(), 1u);
    // Two threads attaching and detaching: the count ends exact and the edges pair up.
    auto churn = [&file] {
        for (int i = 0; i < 20000; ++i) {
            file.DriverAttach();
            file.DriverDetach();
        }
    };
    // This attach is held while the threads run, so the count moves between 1 and 3 and never
    // touches 0. The edges are then this call and the last detach, which brings both hook counts
    // to 2.
    file.DriverAttach();
    std::thread a(churn);
    std::thread b(churn);
    a.join();
    b.join();
    EXPECT_EQ(file.uiGetAttachCount(), 1u);
    file.DriverDetach();
    EXPECT_EQ(file.m_uiAttaches.load(), file.m_uiDetaches.load());
}

}  // namespace
