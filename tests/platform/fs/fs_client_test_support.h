// Shared fixture of the host file-system client's tests: temporary volume folders, a registered
// client and a prepared command block, and a clean client layer after every test.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/fs/fs_client.h"
#include "support/temp_dir.h"

namespace fstest {

// A folder of the test's own, removed with its contents at the end.
using CTempDir = testsupport::CTempDir;

inline void WriteHostFile(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

inline std::string ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Content and save volumes over temporary folders (content writable unless a test says otherwise),
// one registered client, one prepared block.
class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_content.str().empty());
        ASSERT_FALSE(m_save.str().empty());
        plat::FsFaultClear();
        plat::FsResetCallCounts();
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, m_content.str().c_str()));
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, m_save.str().c_str()));
        plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, false);
        FSInit();
        ASSERT_EQ(FSAddClient(&m_client, FS_ERROR_MASK_ALL), FS_STATUS_OK);
        FSInitCmdBlock(&m_block);
    }

    void TearDown() override
    {
        FSShutdown();
        plat::FsFaultClear();
        plat::FsResetCallCounts();
        plat::FsResetVolumes();
        plat::FsSetErrorCodesForViewer(0, 0);
    }

    std::string SavePath(const std::string& rel) const { return m_save.str() + "/" + rel; }
    std::string ContentPath(const std::string& rel) const { return m_content.str() + "/" + rel; }

    FSStatus Open(const char* path, const char* mode, FSFileHandle* handle)
    {
        return FSOpenFile(&m_client, &m_block, path, mode, handle, FS_ERROR_MASK_ALL);
    }
    FSStatus Close(FSFileHandle handle) { return FSCloseFile(&m_client, &m_block, handle, FS_ERROR_MASK_ALL); }
    int32_t Read(FSFileHandle handle, void* buf, uint32_t size, uint32_t count, uint32_t pos)
    {
        return FSReadFileWithPos(&m_client, &m_block, buf, size, count, pos, handle, 0, FS_ERROR_MASK_ALL);
    }
    int32_t Write(FSFileHandle handle, const void* buf, uint32_t size, uint32_t count, uint32_t pos)
    {
        return FSWriteFileWithPos(&m_client, &m_block, buf, size, count, pos, handle, 0, FS_ERROR_MASK_ALL);
    }
    FSStatus Stat(const char* path, FSStat* stat)
    {
        return FSGetStat(&m_client, &m_block, path, stat, FS_ERROR_MASK_ALL);
    }

    CTempDir m_content{"quor_fs"};
    CTempDir m_save{"quor_fs"};
    FSClient m_client{};
    FSCmdBlock m_block{};
};

}  // namespace fstest
