// Path confinement end to end: no path handed to the engine file system, by any route (resolution,
// platform-path flag, fallback, mount point paths, new names, links), reaches a host file outside the
// folders mapped as volumes.
#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "core_fs_fixture.h"

namespace {

using fstest::FileSystemFixture;
using fstest::ReadHostFile;
using fstest::WriteHostFile;
namespace stdfs = fstest::stdfs;

constexpr ovra::OVRA_FS_PRIORITY kConfinedPrio = ovra::OVRA_FS_PRIORITY_2;

// The entries of the temporary root and everything below its folder outside the volumes, for a
// before-and-after comparison (changes inside the volumes are the engine's business).
std::vector<std::string> Tree(const stdfs::path& root)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = stdfs::directory_iterator(root, ec); it != stdfs::directory_iterator(); it.increment(ec)) {
        names.push_back(it->path().string());
    }
    for (auto it = stdfs::recursive_directory_iterator(root / "outside", ec);
         it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
        names.push_back(it->path().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Confinement : public FileSystemFixture {
protected:
    void SetUp() override
    {
        FileSystemFixture::SetUp();
        WriteHostFile(m_Folders.Save() / "inside.txt", "inside");
        std::error_code ec;
        // Links inside a volume that point out of it.
        stdfs::create_symlink(m_Folders.Outside() / "secret.txt", m_Folders.Save() / "link.txt", ec);
        stdfs::create_directory_symlink(m_Folders.Outside(), m_Folders.Save() / "linkdir", ec);
        m_Before = Tree(m_Folders.Root());
    }

    void ExpectSentinelUntouched()
    {
        EXPECT_EQ(ReadHostFile(m_Folders.Outside() / "secret.txt"), "sentinel");
        EXPECT_EQ(Tree(m_Folders.Root()), m_Before);
    }

    std::vector<std::string> m_Before;
};

// Paths that name the sentinel (or its folder) by dots, backslashes, control characters, links or
// unknown volumes; relative ones are taken from "/vol/save/inside" as current directory.
const char* const kEscapes[] = {
    "/vol/save/../outside/secret.txt",
    "/vol/save/../../outside/secret.txt",
    "/vol/save/../../../outside/secret.txt",
    "/vol/save/..\\..\\outside\\secret.txt",
    "/vol/save\\..\\..\\outside\\secret.txt",
    "\\vol\\save\\..\\..\\outside\\secret.txt",
    "/vol/save//../../outside/secret.txt",
    "/vol/save/./../../outside/secret.txt",
    "/vol/save/.../outside/secret.txt",
    "/vol/save/\x01../../outside/secret.txt",
    "/vol/save/..\x7f/outside/secret.txt",
    "/vol/save/link.txt",
    "/vol/save/linkdir/secret.txt",
    "/vol/../outside/secret.txt",
    "/vol/outside/secret.txt",
    "/vol/save_x/../../outside/secret.txt",
    "/vol/saveoutside/secret.txt",
    "/vol/content/../../outside/secret.txt",
    "/vol/odd/../../outside/secret.txt",
    "/outside/secret.txt",
    "../../outside/secret.txt",
    "../../../outside/secret.txt",
    "..\\..\\..\\outside\\secret.txt",
};

TEST_F(Confinement, NoOpenOrSearchReachesAFileOutsideTheVolumes)
{
    ASSERT_EQ(m_pFs->MakeDirectory("/vol/save/inside"), ovra::OVRA_FS_OK);
    m_Before = Tree(m_Folders.Root());
    ASSERT_EQ(m_pFs->SetCurrentDirectory("/vol/save/inside"), ovra::OVRA_FS_OK);
    const uint32_t flagSets[] = {
        ovra::OVRA_FS_OPEN_READ,
        ovra::OVRA_FS_OPEN_READ | ovra::OVRA_FS_OPEN_PD_PATH,
        ovra::OVRA_FS_OPEN_READ | ovra::OVRA_FS_OPEN_WRITE,
        ovra::OVRA_FS_OPEN_READ | ovra::OVRA_FS_OPEN_WRITE | ovra::OVRA_FS_OPEN_CREATE,
        ovra::OVRA_FS_OPEN_WRITE | ovra::OVRA_FS_OPEN_CREATE | ovra::OVRA_FS_OPEN_APPEND |
            ovra::OVRA_FS_OPEN_PD_PATH,
    };
    for (const char* path : kEscapes) {
        for (const uint32_t flags : flagSets) {
            SCOPED_TRACE(std::string(path) + " flags " + std::to_string(flags));
            uint64_t handle = 0;
            const int32_t result = m_pFs->OpenFile(path, flags, kConfinedPrio, &handle, nullptr, 0);
            EXPECT_NE(result, ovra::OVRA_FS_OK);
            if (result == ovra::OVRA_FS_OK) {
                m_pFs->CloseFile(handle, 0);
            }
            ovra::S_FILE_INFO info{};
            const std::string pattern = std::string(path) + "/*";
            if (m_pFs->FindFirstFile(pattern.c_str(), flags, kConfinedPrio, &info, &handle, 0) == ovra::OVRA_FS_OK) {
                ADD_FAILURE() << "search listed " << info.szPath;
                m_pFs->CloseFileFind(handle, 0);
            }
        }
    }
    ExpectSentinelUntouched();
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(Confinement, NoPathOperationReachesOutside)
{
    ASSERT_EQ(m_pFs->MakeDirectory("/vol/save/inside"), ovra::OVRA_FS_OK);
    m_Before = Tree(m_Folders.Root());
    ASSERT_EQ(m_pFs->SetCurrentDirectory("/vol/save/inside"), ovra::OVRA_FS_OK);
    for (const char* path : kEscapes) {
        SCOPED_TRACE(path);
        ovra::S_FILE_INFO info{};
        EXPECT_NE(m_pFs->GetFileInfo(path, &info), ovra::OVRA_FS_OK);
        // The link itself lies inside the volume: removing or renaming it touches only the link.
        if (std::string(path) != "/vol/save/link.txt") {
            EXPECT_NE(m_pFs->RemoveFile(path), ovra::OVRA_FS_OK);
            EXPECT_NE(m_pFs->RenameFile(path, "moved.txt"), ovra::OVRA_FS_OK);
            EXPECT_NE(m_pFs->RemoveDirectory(path), ovra::OVRA_FS_OK);
        }
        const std::string dir = std::string(path) + "/new";
        EXPECT_NE(m_pFs->MakeDirectory(dir.c_str()), ovra::OVRA_FS_OK);
        // Directories may appear inside the save volume ("..." is a name), never outside it.
        const std::string deep = std::string(path) + "/a/b/c.bin";
        m_pFs->MakeSureDirectoryPathExists(deep.c_str());
    }
    // A new name is a name: it does not carry a file out of its directory.
    for (const char* newName : {"../../outside/moved.txt", "..\\moved.txt", "..", ".", "a/b", ""}) {
        SCOPED_TRACE(newName);
        EXPECT_NE(m_pFs->RenameFile("/vol/save/inside.txt", newName), ovra::OVRA_FS_OK);
    }
    ExpectSentinelUntouched();
    EXPECT_EQ(ReadHostFile(m_Folders.Save() / "inside.txt"), "inside");
}

TEST_F(Confinement, AMountPointWhosePathClimbsOutReachesNothing)
{
    // Mount point paths are not checked by the core; the platform refuses the dots they carry.
    ASSERT_EQ(m_pFs->CreateMountPoint("/vol/save/../../outside", "/esc"), ovra::OVRA_FS_OK);
    uint64_t handle = 0;
    EXPECT_NE(m_pFs->OpenFile("/esc/secret.txt", ovra::OVRA_FS_OPEN_READ, kConfinedPrio, &handle, nullptr, 0),
              ovra::OVRA_FS_OK);
    ovra::S_FILE_INFO info{};
    EXPECT_NE(m_pFs->GetFileInfo("/esc/secret.txt", &info), ovra::OVRA_FS_OK);
    EXPECT_NE(m_pFs->FindFirstFile("/esc/*", 0, kConfinedPrio, &info, &handle, 0), ovra::OVRA_FS_OK);
    EXPECT_NE(m_pFs->MakeDirectory("/esc/new"), ovra::OVRA_FS_OK);
    EXPECT_NE(m_pFs->RemoveFile("/esc/secret.txt"), ovra::OVRA_FS_OK);
    ExpectSentinelUntouched();
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

}  // namespace
