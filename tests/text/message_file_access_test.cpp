// The game's message-file reader over the content volume: whole files, the 262,144-byte cut, and
// the failures a message file sees through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/kernel/os_heap.h"
#include "text/message_file_access.h"
#include "text/msg_test_manager.h"

namespace message_file_access_test {

// The system is created in one block that the fixture owns, and the current directory is
// /vol/content, so a test writes a host file and opens it by the same relative name.
class MessageFileAccess : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 16u << 20;

    void SetUp() override
    {
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 24, 0, 16, 0, 4));
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        ASSERT_EQ(ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);
    }
    void TearDown() override
    {
        // The system was created in the block, so it has to be dropped before the block is freed.
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }
    void WriteContent(const std::string& name, const std::string& data)
    {
        fstest::WriteHostFile(m_Folders.Content() / name, data);
    }

    fstest::CVolumeFolders m_Folders;
    void* m_pBlock = nullptr;
    msg_test::CTestHeap m_Heap;
};

TEST_F(MessageFileAccess, ReadsWholeFilesUpToTheLimit)
{
    WriteContent("Ux/Msg/small.vqx", "abc");
    // One hundred bytes over the limit of 262,144 makes 262,244, so the cut has to drop exactly
    // the last hundred.
    WriteContent("Ux/Msg/long.vqx", fstest::Pattern(kMessageFileMaxSize + 100));
    CQuorMessageFileAccess access;
    ASSERT_TRUE(access.bInitialize(m_Heap.pGet()));
    ASSERT_TRUE(access.Open("Ux/Msg/small.vqx"));
    EXPECT_EQ(access.GetSize(), 3u);
    // The text fills three bytes; the zeroed fourth ends the string for EXPECT_STREQ.
    char small[4] = {};
    ASSERT_TRUE(access.Read(small));
    EXPECT_STREQ(small, "abc");
    // The file is still open here, so the null destination alone makes Read fail.
    EXPECT_FALSE(access.Read(nullptr));
    access.Close();
    EXPECT_EQ(access.GetSize(), 0u);

    ASSERT_TRUE(access.Open("Ux/Msg/long.vqx"));
    EXPECT_EQ(access.GetSize(), kMessageFileMaxSize);
    std::vector<char> data(kMessageFileMaxSize);
    ASSERT_TRUE(access.Read(data.data()));
    EXPECT_EQ(std::string(data.begin(), data.end()), fstest::Pattern(kMessageFileMaxSize + 100).substr(0, kMessageFileMaxSize));
    // The long file has not been closed at this point; a missing name must still be reported as a
    // failure.
    EXPECT_FALSE(access.Open("Ux/Msg/missing.vqx"));
    access.Terminate();
}

TEST_F(MessageFileAccess, WithoutItsBufferNothingOpens)
{
    WriteContent("Ux/Msg/small.vqx", "abc");
    CQuorMessageFileAccess access;
    // Without a heap bInitialize still returns true; the lack of a buffer shows only when Open and
    // Read return false.
    EXPECT_TRUE(access.bInitialize(nullptr));
    EXPECT_FALSE(access.Open("Ux/Msg/small.vqx"));
    EXPECT_FALSE(access.Read(std::vector<char>(4).data()));
}

// A message file loads through the reader; one that cannot be read stays out of the list.
TEST_F(MessageFileAccess, MessageFilesLoadThroughIt)
{
    const std::vector<uint8_t> image = msg_test::ImageOf({msg_test::Bytes("from the disc\x05\x05\x05")});
    WriteContent("Ux/Msg/VQXMSG00.vqx", std::string(image.begin(), image.end()));
    CQuorMessageFileAccess access;
    ASSERT_TRUE(access.bInitialize(m_Heap.pGet()));
    CMessageFile file;
    ASSERT_TRUE(file.bInitialize("Ux/Msg/VQXMSG00.vqx", 0, &access, m_Heap.pGet()));
    EXPECT_EQ(file.dwGetEntryCount(), 1u);
    CMessageFile missing;
    // This name was not written to the content folder, so the load fails and only the first file
    // is added to the manager.
    EXPECT_FALSE(missing.bInitialize("Ux/Msg/VQXMSG01.vqx", 1, &access, m_Heap.pGet()));
    msg_test::CTestMessageManager manager;
    ASSERT_TRUE(manager.bInitialize());
    manager.AddMsgFile(&file);
    // Message 0 is entry 0 of section 0; the three 05 bytes that end the entry are not part of the
    // text.
    EXPECT_STREQ(manager.strDoMessage(0), "from the disc");
    manager.Terminate();
    access.Terminate();
}

}  // namespace message_file_access_test
