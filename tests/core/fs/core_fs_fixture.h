// Shared fixture of the file-system core tests: temporary host folders mapped as the volumes, and an
// engine file system (or a bare core) created over heap memory and deleted afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/fs/cafe_file_system.h"
#include "core/fs/system_core.h"
#include "core/system/cafe_system.h"
#include "platform/fs/fs_client.h"
#include "support/temp_dir.h"

namespace fstest {

namespace stdfs = std::filesystem;

// The program's own start-up flags: content, save, disc, SD, USB; Unix paths, auto mounts, fallback.
constexpr uint32_t kProgramFlags = 0x70016;

inline std::string ReadHostFile(const stdfs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteHostFile(const stdfs::path& path, const void* data, size_t size)
{
    stdfs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void WriteHostFile(const stdfs::path& path, const std::string& data)
{
    WriteHostFile(path, data.data(), data.size());
}

// A byte pattern that differs at every offset within a few MiB.
inline std::string Pattern(size_t size, uint32_t seed = 1)
{
    std::string data(size, '\0');
    uint32_t x = seed;
    for (size_t i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        data[i] = static_cast<char>(x >> 24);
    }
    return data;
}

// Temporary host folders: <root>/content, <root>/save and <root>/sd mapped as the volumes, and a
// sentinel file <root>/outside/secret.txt that no engine path may reach.
class CVolumeFolders {
public:
    CVolumeFolders() : m_Dir("quor_fscore"), m_Root(m_Dir.Path())
    {
        stdfs::create_directories(Content());
        stdfs::create_directories(Save());
        stdfs::create_directories(Sd());
        WriteHostFile(Outside() / "secret.txt", "sentinel");
        plat::FsFaultClear();
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, Content().c_str());
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, Save().c_str());
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_SD, Sd().c_str());
        plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, true);
    }
    // The volumes are unmapped before the folder (a member) goes.
    ~CVolumeFolders()
    {
        plat::FsFaultClear();
        plat::FsResetVolumes();
    }
    CVolumeFolders(const CVolumeFolders&) = delete;
    CVolumeFolders& operator=(const CVolumeFolders&) = delete;

    const stdfs::path& Root() const { return m_Root; }
    stdfs::path Content() const { return m_Root / "content"; }
    stdfs::path Save() const { return m_Root / "save"; }
    stdfs::path Sd() const { return m_Root / "sd"; }
    stdfs::path Outside() const { return m_Root / "outside"; }

private:
    testsupport::CTempDir m_Dir;
    stdfs::path m_Root;
};

// Working memory of one file system, aligned to nothing in particular on purpose.
class CWork {
public:
    explicit CWork(uint32_t size) : m_pMemory(new uint8_t[size + 1]), m_uiSize(size) {}
    void* pGet() const { return m_pMemory.get() + 1; }
    uint32_t uiSize() const { return m_uiSize; }

private:
    std::unique_ptr<uint8_t[]> m_pMemory;
    uint32_t m_uiSize;
};

// Volumes plus an engine file system created through the facade with the given parameters.
class FileSystemFixture : public ::testing::Test {
protected:
    void SetUp() override { Create(ovra::S_PD_FS_INIT_PARAMS(kProgramFlags, 24, 2, 16, 0, 4)); }
    void TearDown() override { Delete(); }

    void Create(const ovra::S_PD_FS_INIT_PARAMS& params)
    {
        Delete();
        const uint32_t size = ovra::CCafeFileSystem::GetContextSize(params);
        m_pWork = std::make_unique<CWork>(size);
        ASSERT_EQ(ovra::CCafeFileSystem::CreateInstance(&m_pFs, params, m_pWork->pGet(), size), ovra::OVRA_FS_OK);
        ASSERT_EQ(m_pFs->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);
    }

    void Delete()
    {
        if (m_pFs != nullptr) {
            EXPECT_EQ(ovra::CCafeFileSystem::DeleteInstance(m_pFs), m_pWork->pGet());
            m_pFs = nullptr;
        }
        m_pWork.reset();
    }

    // Reads the whole file through the engine (synchronously); empty on any failure.
    std::string ReadAll(const char* path, uint32_t flags = ovra::OVRA_FS_OPEN_READ)
    {
        uint64_t handle = 0;
        if (m_pFs->OpenFile(path, flags, ovra::OVRA_FS_PRIORITY_2, &handle, nullptr, 0) != ovra::OVRA_FS_OK) {
            return std::string();
        }
        std::string data(m_pFs->GetFileSize(handle), '\0');
        uint64_t done = 0;
        const int32_t result = m_pFs->ReadFile(handle, data.data(), data.size(), &done, 0);
        m_pFs->CloseFile(handle, 0);
        return result == ovra::OVRA_FS_OK ? data : std::string();
    }

    CVolumeFolders m_Folders;
    std::unique_ptr<CWork> m_pWork;
    ovra::CCafeFileSystem* m_pFs = nullptr;
};

// Volumes plus a bare core, initialised in its own context, for the operations the facade does
// not show (path resolution, exclusive mode) and for drive mode.
class CoreFixture : public ::testing::Test {
protected:
    void TearDown() override { Destroy(); }

    int32_t Init(const ovra::S_PD_FS_INIT_PARAMS& params)
    {
        Destroy();
        const uint32_t size = ovra::fs::_CCafeSystemCore::GetContextSize(params);
        m_pContext = std::make_unique<CWork>(size);
        m_pCore = std::make_unique<ovra::fs::_CCafeSystemCore>(nullptr);
        return m_pCore->Init(params, m_pContext->pGet());
    }

    void Destroy()
    {
        m_pCore.reset();
        m_pContext.reset();
        FSShutdown();
    }

    CVolumeFolders m_Folders;
    std::unique_ptr<CWork> m_pContext;
    std::unique_ptr<ovra::fs::_CCafeSystemCore> m_pCore;
};

// An engine system over block with the program's file system, its current directory the content
// volume; false when it cannot be made.
inline bool bCreateContentSystem(void* block, uint32_t size)
{
    const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(kProgramFlags, 24, 0, 16, 0, 4));
    return block != nullptr && ovra::CCafeSystem::CreateSystem(block, size, &params) != nullptr
           && ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content") == ovra::OVRA_FS_OK;
}

}  // namespace fstest
