// The file system instance as the engine system creates and deletes it: working-memory contract,
// start-up parameter checks and the current directory.
#include "core/fs/cafe_file_system.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ovra::CCafeFileSystem;
using ovra::S_PD_FS_INIT_PARAMS;

// The size from GetContextSize must cover the instance and the padding that aligns it to 64 bytes,
// because the caller's block may start at any address. A refused block size leaves the output
// pointer as it was.
TEST(FileSystemInstance, NeedsTheContextSizeAndHandsBackTheExactWorkPointer)
{
    const S_PD_FS_INIT_PARAMS params(0x70016, 24, 0, 16, 0, 4);
    const uint32_t size = CCafeFileSystem::GetContextSize(params);
    // The 128 spare bytes only keep the shifted block inside the vector. CreateInstance is told
    // size, so it may not count on them.
    std::vector<uint8_t> memory(size + 128);
    uint8_t* work = memory.data() + 1;  // unaligned on purpose

    // A non-null marker that is compared but never dereferenced; it shows whether a refused call
    // wrote to fs.
    CCafeFileSystem* const untouched = reinterpret_cast<CCafeFileSystem*>(&memory);
    CCafeFileSystem* fs = untouched;
    EXPECT_EQ(CCafeFileSystem::CreateInstance(&fs, params, work, size - 1), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(fs, untouched);
    EXPECT_EQ(CCafeFileSystem::CreateInstance(&fs, params, nullptr, size), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(CCafeFileSystem::CreateInstance(nullptr, params, work, size), ovra::OVRA_FS_E_PARAM);

    ASSERT_EQ(CCafeFileSystem::CreateInstance(&fs, params, work, size), ovra::OVRA_FS_OK);
    ASSERT_NE(fs, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(fs) % 64, 0u);
    EXPECT_GE(reinterpret_cast<uint8_t*>(fs), work);
    EXPECT_LE(reinterpret_cast<uint8_t*>(fs) + sizeof(CCafeFileSystem), work + size);
    // The instance may sit some bytes into the block, so DeleteInstance returns the address first
    // passed in, which is the one a caller can free.
    EXPECT_EQ(CCafeFileSystem::DeleteInstance(fs), work);
    EXPECT_EQ(CCafeFileSystem::DeleteInstance(nullptr), nullptr);
}

TEST(FileSystemInstance, RefusesBadStartUpParameters)
{
    // Each row changes one argument of the accepted set 0x70016, 24, 0, 16, 0, 4, so a refusal
    // points at that argument.
    const S_PD_FS_INIT_PARAMS bad[] = {
        S_PD_FS_INIT_PARAMS(0x70000, 24, 0, 16, 0, 4),  // no device
        S_PD_FS_INIT_PARAMS(0x70016, 0, 0, 16, 0, 4),   // no file
        S_PD_FS_INIT_PARAMS(0x50016, 24, 0, 16, 0, 4),  // no mount point at all
        S_PD_FS_INIT_PARAMS(0x70016, 24, 0, 32, 0, 4),  // priority out of range
    };
    for (const S_PD_FS_INIT_PARAMS& params : bad) {
        const uint32_t size = CCafeFileSystem::GetContextSize(params);
        std::vector<uint8_t> memory(size);
        CCafeFileSystem* fs = reinterpret_cast<CCafeFileSystem*>(&memory);
        EXPECT_EQ(CCafeFileSystem::CreateInstance(&fs, params, memory.data(), size), ovra::OVRA_FS_E_PARAM);
        // Unlike a block that is too small, bad parameters set the output to null; the non-null
        // start value makes that visible.
        EXPECT_EQ(fs, nullptr);
    }
    // One explicit mount point is enough without the automatic ones.
    const S_PD_FS_INIT_PARAMS one(0x50016, 24, 1, 31, 0, 4);
    // Priority 31 is accepted here while 32 is refused above, which fixes the upper end of the
    // range.
    const uint32_t size = CCafeFileSystem::GetContextSize(one);
    std::vector<uint8_t> memory(size);
    CCafeFileSystem* fs = nullptr;
    ASSERT_EQ(CCafeFileSystem::CreateInstance(&fs, one, memory.data(), size), ovra::OVRA_FS_OK);
    CCafeFileSystem::DeleteInstance(fs);
}

TEST(FileSystemInstance, KeepsTheCurrentDirectory)
{
    const S_PD_FS_INIT_PARAMS params;
    const uint32_t size = CCafeFileSystem::GetContextSize(params);
    std::vector<uint8_t> memory(size);
    CCafeFileSystem* fs = nullptr;
    ASSERT_EQ(CCafeFileSystem::CreateInstance(&fs, params, memory.data(), size), ovra::OVRA_FS_OK);
    EXPECT_EQ(fs->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);
    // Twelve characters and the terminator. The call returns the length without the terminator, so
    // 13 bytes yield 12, and a 12-byte buffer is refused as too long.
    char dir[13] = {};
    EXPECT_EQ(fs->GetCurrentDirectory(dir, sizeof(dir)), 12);
    EXPECT_STREQ(dir, "/vol/content");
    EXPECT_EQ(fs->GetCurrentDirectory(dir, 12), ovra::OVRA_FS_E_TOO_LONG);
    CCafeFileSystem::DeleteInstance(fs);
}

}  // namespace
