// The file-system instance: its working-memory contract, one instance per engine system, the
// platform library's start and shutdown, the automatic mount points and the RAM read cache's place.
#include <cstring>
#include <memory>
#include <string>

#include "core_fs_fixture.h"
#include "core/fs/ram_cache.h"
#include "core/system/cafe_system.h"
#include "platform/kernel/os_heap.h"

namespace {

using ovra::CCafeFileSystem;
using ovra::S_PD_FS_INIT_PARAMS;
using fstest::CVolumeFolders;
using fstest::FileSystemFixture;
using fstest::WriteHostFile;

// Fills the bytes just past the working memory, so a stray write there shows unless it happens to
// store this same value.
constexpr uint8_t kCanary = 0xAB;

TEST(Facade, StaysInsideItsWorkingMemoryAtTheWorstAlignment)
{
    CVolumeFolders folders;
    // The third argument leaves room for three mount points on top of the two that are there right
    // after creation, which is why the fourth CreateMountPoint below is refused.
    const S_PD_FS_INIT_PARAMS params(fstest::kProgramFlags | 0x80000, 24, 3, 16, 100000, 4);
    const uint32_t size = CCafeFileSystem::GetContextSize(params);
    const uint32_t tail = 4096;
    // The 64 spare bytes cover the worst shift of work: a block at 1 past a boundary moves up 63
    // to the next one, then 1 more.
    std::unique_ptr<uint8_t[]> block(new uint8_t[size + 64 + tail]);
    // One byte past a 64-byte boundary: the instance moves up by 63 bytes.
    uint8_t* work = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(block.get()) + 63) & ~uintptr_t{63}) + 1;
    std::memset(work + size, kCanary, tail);

    // Only a non-null marker that is compared and never dereferenced: a refusal for too little
    // memory must leave the caller's pointer as it was.
    CCafeFileSystem* untouched = reinterpret_cast<CCafeFileSystem*>(&folders);
    CCafeFileSystem* fs = untouched;
    // One byte less than GetContextSize is refused, so the reported size is the exact minimum and
    // already includes the alignment loss.
    EXPECT_EQ(CCafeFileSystem::CreateInstance(&fs, params, work, size - 1), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(fs, untouched);
    ASSERT_EQ(CCafeFileSystem::CreateInstance(&fs, params, work, size), ovra::OVRA_FS_OK);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(fs) % 64, 0u);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(fs), work + 63);
    EXPECT_EQ(fs->GetMountPointCount(), 2);
    for (int32_t i = 0; i < 3; ++i) {
        const std::string name = "/m" + std::to_string(i);
        EXPECT_EQ(fs->CreateMountPoint("/vol/save", name.c_str()), ovra::OVRA_FS_OK);
    }
    EXPECT_EQ(fs->CreateMountPoint("/vol/save", "/m3"), ovra::OVRA_FS_E_NO_MOUNT_SLOT);
    // The caller gets back the address it passed in, not the aligned instance address 63 bytes
    // further on.
    EXPECT_EQ(CCafeFileSystem::DeleteInstance(fs), work);

    // Checked after deletion, so writes made by creation, mounting and teardown are all covered.
    for (uint32_t i = 0; i < tail; ++i) {
        ASSERT_EQ(work[size + i], kCanary) << "byte " << i << " past the working memory";
    }
}

TEST(Facade, WithoutTheAutomaticMountPointsNothingIsMounted)
{
    CVolumeFolders folders;
    const S_PD_FS_INIT_PARAMS params(0x50016, 4, 1, 16, 0, 4);
    fstest::CWork work(CCafeFileSystem::GetContextSize(params));
    CCafeFileSystem* fs = nullptr;
    ASSERT_EQ(CCafeFileSystem::CreateInstance(&fs, params, work.pGet(), work.uiSize()), ovra::OVRA_FS_OK);
    EXPECT_EQ(fs->GetMountPointCount(), 0);
    EXPECT_NE(fs->IsUnixPathMode(), 0);
    ASSERT_EQ(fs->CreateMountPoint("/vol/content", "/game"), ovra::OVRA_FS_OK);
    // The current directory must lie under a mount point's name: /vol/content is only the target
    // of /game and is refused, while /game itself is accepted.
    EXPECT_EQ(fs->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_E_PATH);
    EXPECT_EQ(fs->SetCurrentDirectory("/game"), ovra::OVRA_FS_OK);
    char dir[16];
    // The result is the length without the terminator: 5 for "/game".
    EXPECT_EQ(fs->GetCurrentDirectory(dir, sizeof(dir)), 5);
    EXPECT_STREQ(dir, "/game");
    EXPECT_EQ(CCafeFileSystem::DeleteInstance(fs), work.pGet());
}

TEST(Facade, DeletingEvenNothingShutsThePlatformLibraryDown)
{
    CVolumeFolders folders;
    WriteHostFile(folders.Save() / "x.bin", "x");
    FSInit();
    FSClient client{};
    FSCmdBlock block{};
    ASSERT_EQ(FSAddClient(&client, FS_ERROR_MASK_ALL), FS_STATUS_OK);
    FSInitCmdBlock(&block);
    FSFileHandle handle = 0;
    ASSERT_EQ(FSOpenFile(&client, &block, "/vol/save/x.bin", "r", &handle, FS_ERROR_MASK_ALL), FS_STATUS_OK);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 1);
    // Nothing here closes the handle or removes the client, so the open count can fall from 1 to 0
    // only through the shutdown inside DeleteInstance.
    EXPECT_EQ(CCafeFileSystem::DeleteInstance(nullptr), nullptr);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST(Facade, TheEngineSystemHoldsOneInstanceOnly)
{
    CVolumeFolders folders;
    const S_PD_FS_INIT_PARAMS params(fstest::kProgramFlags, 4, 0, 16, 0, 4);
    const uint32_t blockSize = 8u << 20;
    void* block = plat::pHeapAllocAligned(blockSize, 64);
    ASSERT_NE(block, nullptr);
    const ovra::S_PD_SYS_INIT_PARAMS sysParams(params, nullptr);
    ovra::CCafeSystem* system = ovra::CCafeSystem::CreateSystem(block, blockSize, &sysParams);
    ASSERT_NE(system, nullptr);
    CCafeFileSystem* held = system->pGetFileSystem();
    ASSERT_NE(held, nullptr);

    fstest::CWork work(CCafeFileSystem::GetContextSize(params));
    // Starts non-null so that the null afterwards proves the refused call wrote it, unlike the
    // refusal for too little memory, which leaves the pointer alone.
    CCafeFileSystem* second = held;
    EXPECT_EQ(CCafeFileSystem::CreateInstance(&second, params, work.pGet(), work.uiSize()),
              ovra::OVRA_FS_E_INSTANCE_EXISTS);
    EXPECT_EQ(second, nullptr);

    // The held instance still works after the refused one was undone.
    WriteHostFile(folders.Save() / "still.bin", "here");
    uint64_t handle = 0;
    ASSERT_EQ(held->OpenFile("/vol/save/still.bin", ovra::OVRA_FS_OPEN_READ, ovra::OVRA_FS_PRIORITY_2, &handle,
                             nullptr, 0),
              ovra::OVRA_FS_OK);
    EXPECT_EQ(held->GetFileSize(handle), 4u);
    EXPECT_EQ(held->CloseFile(handle, 0), ovra::OVRA_FS_OK);

    EXPECT_TRUE(ovra::bReleaseResource(system));
    EXPECT_EQ(ovra::CCafeSystem::pGetSystem(), nullptr);
    // The system was built inside this block, so the block may be freed only once the system is
    // released.
    plat::HeapFree(block);
}

class RamCacheStart : public FileSystemFixture {
protected:
    // The 1 << 20 is 1048576, far more than the 50000 bytes of each test file.
    void SetUp() override { Create(S_PD_FS_INIT_PARAMS(fstest::kProgramFlags | 0x80000, 8, 1, 16, 1 << 20, 4)); }
};

TEST_F(RamCacheStart, CachedReadsSkipThePlatformAndPathOperationsDropStaleData)
{
    const std::string first = fstest::Pattern(50000, 21);
    WriteHostFile(m_Folders.Save() / "c.bin", first);
    const uint32_t flags = ovra::OVRA_FS_OPEN_READ | ovra::OVRA_FS_OPEN_RAM_CACHE;
    EXPECT_EQ(ReadAll("/vol/save/c.bin", flags), first);
    // Reset after the first read has filled the cache, so the zero below counts the second read
    // alone.
    plat::FsResetCallCounts();
    EXPECT_EQ(ReadAll("/vol/save/c.bin", flags), first);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_READ), 0u);

    // Removed and made again behind the engine's back: the removal dropped the cached bytes.
    ASSERT_EQ(m_pFs->RemoveFile("/vol/save/c.bin"), ovra::OVRA_FS_OK);
    // Same length as the first pattern, so only the content can reveal stale bytes.
    const std::string second = fstest::Pattern(50000, 22);
    WriteHostFile(m_Folders.Save() / "c.bin", second);
    EXPECT_EQ(ReadAll("/vol/save/c.bin", flags), second);

    // Likewise a mount point that goes away takes its cached files with it.
    ASSERT_EQ(m_pFs->CreateMountPoint("/vol/save/sub", "/sub"), ovra::OVRA_FS_OK);
    WriteHostFile(m_Folders.Save() / "sub" / "d.bin", first);
    EXPECT_EQ(ReadAll("/sub/d.bin", flags), first);
    ASSERT_EQ(m_pFs->RemoveMountPoint("/sub"), ovra::OVRA_FS_OK);
    // Overwritten directly on the host with no engine call, so only the RemoveMountPoint before it
    // can have dropped the old bytes. The read then goes through /vol/save, another name for the
    // same file, and would return the first pattern if they had survived.
    WriteHostFile(m_Folders.Save() / "sub" / "d.bin", second);
    EXPECT_EQ(ReadAll("/vol/save/sub/d.bin", flags), second);
}

}  // namespace
