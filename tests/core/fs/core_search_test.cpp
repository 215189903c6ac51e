// Directory searches, the listing of the root's mount points, the path operations, the HDD cache
// stubs and the error-viewer codes of the engine file system, end to end through the facade.
#include <string>
#include <vector>

#include "core_fs_fixture.h"

namespace {

using fstest::FileSystemFixture;
using fstest::ReadHostFile;
using fstest::WriteHostFile;

constexpr ovra::OVRA_FS_PRIORITY kSearchPrio = ovra::OVRA_FS_PRIORITY_2;

// The tree holds two names ending in .dat that differ in case, one .txt file and a directory whose
// name also ends in .dat. One listing therefore shows both how the filter treats case and whether
// directories are left out.
class Searches : public FileSystemFixture {
protected:
    void SetUp() override
    {
        WriteHostFile(m_Folders.Content() / "dir" / "a.dat", "aa");
        WriteHostFile(m_Folders.Content() / "dir" / "b.DAT", "bbb");
        WriteHostFile(m_Folders.Content() / "dir" / "c.txt", "c");
        // Matches *.dat by name, so only the entry's kind can keep it out of the results.
        fstest::stdfs::create_directories(m_Folders.Content() / "dir" / "sub.dat");
        FileSystemFixture::SetUp();
    }

    // Every name a search gives, synchronously or not; the search's last result in *end.
    std::vector<std::string> List(const char* pattern, char async, int32_t* end, uint32_t flags = 0)
    {
        std::vector<std::string> names;
        ovra::S_FILE_INFO info{};
        uint64_t handle = 0;
        // Synchronously, OK means info already holds the first entry. Asynchronously it only means
        // the request was accepted, and info may be read once Settle has returned.
        int32_t result = m_pFs->FindFirstFile(pattern, flags, kSearchPrio, &info, &handle, async);
        if (result == ovra::OVRA_FS_OK && async != 0) {
            result = Settle(handle);
        }
        // OK at this point means info holds an entry not yet recorded. It has to be copied before
        // FindNextFile, which is given the same info to fill again.
        while (result == ovra::OVRA_FS_OK) {
            names.push_back(info.szPath);
            m_LastKind = info.uiKind;
            result = m_pFs->FindNextFile(handle, &info, async);
            if (result == ovra::OVRA_FS_OK && async != 0) {
                result = Settle(handle);
            }
        }
        *end = result;
        // A search that never got a handle has nothing to close. CloseFileFind takes the variable
        // by reference and sets it to 0, which the second check relies on.
        if (handle != 0) {
            EXPECT_EQ(m_pFs->CloseFileFind(handle, 0), ovra::OVRA_FS_OK);
            EXPECT_EQ(handle, 0u);
        }
        return names;
    }

    // The result of an asynchronous request once it is done.
    int32_t Settle(uint64_t handle)
    {
        ovra::OVRA_FS_STATUS status = ovra::OVRA_FS_STATUS_NONE;
        // WaitFile's own result says only that the wait worked. The request's outcome comes from
        // GetFileStatus: READY becomes OK, and any other status hands back the stored error, so a
        // search that ends or fails asynchronously stops List's loop just as a synchronous one
        // does.
        EXPECT_EQ(m_pFs->WaitFile(handle, status), ovra::OVRA_FS_OK);
        ovra::OVRA_FS_ERRNO error = ovra::OVRA_FS_OK;
        return m_pFs->GetFileStatus(handle, &error) == ovra::OVRA_FS_STATUS_READY ? ovra::OVRA_FS_OK : error;
    }

    // Kind of the entry List recorded last. An empty listing leaves the earlier value in place, so
    // check it only after a listing that found something.
    uint32_t m_LastKind = 0;
};

TEST_F(Searches, ListFilesMatchingTheFilterAndSkipDirectories)
{
    for (const char async : {char{0}, char{1}}) {
        SCOPED_TRACE(async != 0 ? "async" : "sync");
        int32_t end = 0;
        // The comparison is exact, order included. b.DAT is found by *.dat because the filter
        // ignores case.
        EXPECT_EQ(List("/vol/content/dir/*.dat", async, &end),
                  (std::vector<std::string>{"/vol/content/dir/a.dat", "/vol/content/dir/b.DAT"}));
        EXPECT_EQ(end, ovra::OVRA_FS_E_END);
        EXPECT_EQ(m_LastKind, ovra::OVRA_FS_ENTRY_FILE);
        // The pattern is relative, yet the result is a full path: the current directory starts at
        // /vol/content. The ? stands for the one character c, and .t* rules out a.dat and b.DAT.
        EXPECT_EQ(List("dir/?.t*", async, &end), (std::vector<std::string>{"/vol/content/dir/c.txt"}));
        EXPECT_EQ(end, ovra::OVRA_FS_E_END);
    }
    // Searches that find nothing give their slot back: more of them than the pool holds.
    for (int i = 0; i < 30; ++i) {
        int32_t end = 0;
        ASSERT_TRUE(List("/vol/content/dir/*.none", 0, &end).empty());
        ASSERT_EQ(end, ovra::OVRA_FS_E_END);
    }
    int32_t end = 0;
    // A missing directory is an error of its own, unlike an existing directory without a match,
    // which ends with OVRA_FS_E_END.
    EXPECT_TRUE(List("/vol/content/nodir/*", 0, &end).empty());
    EXPECT_EQ(end, ovra::OVRA_FS_E_NOT_FOUND);
    // With nothing after the last separator there is no pattern to search for.
    EXPECT_TRUE(List("/vol/content/dir/", 0, &end).empty());
    EXPECT_EQ(end, ovra::OVRA_FS_E_PATH);
    // Platform path: the pattern goes to the device as it stands.
    EXPECT_EQ(List("/vol/content/dir/*.txt", 0, &end, ovra::OVRA_FS_OPEN_PD_PATH),
              (std::vector<std::string>{"/vol/content/dir/c.txt"}));

    ovra::S_FILE_INFO info{};
    uint64_t handle = 0;
    EXPECT_EQ(m_pFs->FindFirstFile("dir/*", 0, kSearchPrio, nullptr, &handle, 0), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(m_pFs->FindFirstFile("dir/*", 0, kSearchPrio, &info, nullptr, 0), ovra::OVRA_FS_E_PARAM);
    // A search handle is no file and the reverse.
    ASSERT_EQ(m_pFs->FindFirstFile("dir/*", 0, kSearchPrio, &info, &handle, 0), ovra::OVRA_FS_OK);
    char byte = 0;
    uint64_t done = 0;
    EXPECT_EQ(m_pFs->ReadFile(handle, &byte, 1, &done, 0), ovra::OVRA_FS_E_KIND);
    // CloseFile gets a copy, so handle keeps its value for the forced close whatever the refused
    // call does to its argument.
    uint64_t asFile = handle;
    EXPECT_EQ(m_pFs->CloseFile(asFile, 0), ovra::OVRA_FS_E_KIND);
    EXPECT_EQ(m_pFs->CloseFileFindForce(handle), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->GetFileStatus(handle, nullptr), ovra::OVRA_FS_STATUS_NONE);
    // The count covers the platform handles of the whole test, so an earlier search that left its
    // directory open would show up here too.
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(Searches, TheRootListsTheMountPointsAsDirectories)
{
    int32_t end = 0;
    EXPECT_EQ(List("/*", 0, &end), (std::vector<std::string>{"/vol/save", "/vol/content"}));
    EXPECT_EQ(end, ovra::OVRA_FS_E_END);
    EXPECT_EQ(m_LastKind, ovra::OVRA_FS_ENTRY_MOUNT_POINT);
    // The filter ignores case for mount points as well.
    EXPECT_EQ(List("/*SAVE", 1, &end), (std::vector<std::string>{"/vol/save"}));
    EXPECT_TRUE(List("/x*", 0, &end).empty());
    EXPECT_EQ(end, ovra::OVRA_FS_E_END);

    // The mount point remembered by a search disappears: the next step ends it.
    ASSERT_EQ(m_pFs->CreateMountPoint("/vol/save/x", "/extra"), ovra::OVRA_FS_OK);
    ovra::S_FILE_INFO info{};
    uint64_t handle = 0;
    ASSERT_EQ(m_pFs->FindFirstFile("/*", 0, kSearchPrio, &info, &handle, 0), ovra::OVRA_FS_OK);
    // The mount point created last is listed before those the fixture set up.
    EXPECT_STREQ(info.szPath, "/extra");
    EXPECT_EQ(info.uiKind, ovra::OVRA_FS_ENTRY_MOUNT_POINT);
    EXPECT_EQ(info.uiDeviceType, 0u);
    ASSERT_EQ(m_pFs->RemoveMountPoint("/extra"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->FindNextFile(handle, &info, 0), ovra::OVRA_FS_E_END);
    // The handle is zeroed by the time the call returns, even with the asynchronous flag set.
    EXPECT_EQ(m_pFs->CloseFileFind(handle, 1), ovra::OVRA_FS_OK);
    EXPECT_EQ(handle, 0u);
}

TEST_F(Searches, PathOperationsWorkOnResolvedPlatformPaths)
{
    ASSERT_EQ(m_pFs->MakeDirectory("/vol/save/d"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->MakeDirectory("/vol/save/d"), ovra::OVRA_FS_E_EXISTS);
    // The last part counts as a file name: a and a/b are created, c.dat is not.
    ASSERT_EQ(m_pFs->MakeSureDirectoryPathExists("/vol/save/a/b/c.dat"), ovra::OVRA_FS_OK);
    EXPECT_TRUE(fstest::stdfs::is_directory(m_Folders.Save() / "a" / "b"));
    EXPECT_FALSE(fstest::stdfs::exists(m_Folders.Save() / "a" / "b" / "c.dat"));

    WriteHostFile(m_Folders.Save() / "a" / "b" / "f.bin", "12345");
    // From here on relative names start at /vol/save/a, so b/f.bin means /vol/save/a/b/f.bin.
    ASSERT_EQ(m_pFs->SetCurrentDirectory("/vol/save/a"), ovra::OVRA_FS_OK);
    ovra::S_FILE_INFO info{};
    ASSERT_EQ(m_pFs->GetFileInfo("b/f.bin", &info), ovra::OVRA_FS_OK);
    EXPECT_EQ(info.uiKind, ovra::OVRA_FS_ENTRY_FILE);
    EXPECT_EQ(info.uiDeviceType, ovra::OVRA_FS_DEVICE_TYPE_TITLE);
    EXPECT_EQ(info.ullSize, 5u);
    EXPECT_STREQ(info.szPath, "/vol/save/a/b/f.bin");
    EXPECT_EQ(m_pFs->GetFileInfo("b/none.bin", &info), ovra::OVRA_FS_E_NOT_FOUND);
    EXPECT_EQ(m_pFs->GetFileInfo("b/f.bin", nullptr), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(m_pFs->SetFileTime("b/f.bin", nullptr, nullptr, nullptr), ovra::OVRA_FS_OK);

    // The new name stays in the directory of the old one: g.bin lands in a/b, not in the current
    // directory a.
    ASSERT_EQ(m_pFs->RenameFile("b/f.bin", "g.bin"), ovra::OVRA_FS_OK);
    EXPECT_EQ(ReadHostFile(m_Folders.Save() / "a" / "b" / "g.bin"), "12345");
    EXPECT_EQ(m_pFs->RenameFile("b/g.bin", nullptr), ovra::OVRA_FS_E_PARAM);
    // Takes the last file out of a/b, which is then removed while empty.
    ASSERT_EQ(m_pFs->RemoveFile("b/g.bin"), ovra::OVRA_FS_OK);
    EXPECT_FALSE(fstest::stdfs::exists(m_Folders.Save() / "a" / "b" / "g.bin"));
    ASSERT_EQ(m_pFs->RemoveDirectory("/vol/save/a/b"), ovra::OVRA_FS_OK);
    EXPECT_FALSE(fstest::stdfs::exists(m_Folders.Save() / "a" / "b"));

    char pd[64];
    // Resolving works on the text alone: x was never created, and x/.. simply drops out.
    ASSERT_EQ(m_pFs->GetPDPath("x/../y.bin", pd, sizeof(pd)), ovra::OVRA_FS_OK);
    EXPECT_STREQ(pd, "/vol/save/a/y.bin");
    // /vol/save/a/y.bin has 17 characters, so with its terminator it needs 18 bytes: 17 is one
    // short and 18 fits exactly.
    EXPECT_EQ(m_pFs->GetPDPath("y.bin", pd, 17), ovra::OVRA_FS_E_TOO_LONG);
    EXPECT_EQ(m_pFs->GetPDPath("y.bin", pd, 18), ovra::OVRA_FS_OK);

    // The root is no place for a path operation; a bad path fails before the platform sees it.
    uint64_t hdd = 0;
    // The second path becomes the root only after its .. is resolved, so the refusal has to look
    // at the resolved path.
    for (const char* path : {"/", "/vol/.."}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(m_pFs->GetFileInfo(path, &info), ovra::OVRA_FS_E_PATH);
        EXPECT_EQ(m_pFs->MakeDirectory(path), ovra::OVRA_FS_E_PATH);
        EXPECT_EQ(m_pFs->RemoveFile(path), ovra::OVRA_FS_E_PATH);
        EXPECT_EQ(m_pFs->SetFileTime(path, nullptr, nullptr, nullptr), ovra::OVRA_FS_E_PATH);
        EXPECT_EQ(m_pFs->GetPDPath(path, pd, sizeof(pd)), ovra::OVRA_FS_E_PATH);
        EXPECT_EQ(m_pFs->GetHddCacheInfo(path, &hdd, 0), ovra::OVRA_FS_E_PATH);
    }
    EXPECT_EQ(m_pFs->GetHddCacheInfo("/vol/save/a", &hdd, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(hdd, 0u);
    EXPECT_EQ(m_pFs->SetupHddCacheFile("/vol/save/cache", 1024), ovra::OVRA_FS_E_UNSUPPORTED);
    EXPECT_EQ(m_pFs->ReleaseHddCacheFile(), ovra::OVRA_FS_E_UNSUPPORTED);
}

TEST_F(Searches, TheErrorViewerPairComesFromTheDevicesClient)
{
    // Two different values, so a swapped pair would be noticed.
    plat::FsSetErrorCodesForViewer(1501, 1502);
    struct SCase {
        const char* path;
        int32_t last;
        int32_t code;
    } const cases[] = {
        {"/vol/content/x", 1501, 1502},
        {"/vol/save", 1501, 1502},
        {nullptr, 1501, 1502},            // the shared client
        {"/vol/hfio/x", 0, 0},            // device not created
        {"/elsewhere", 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.path != nullptr ? c.path : "(null)");
        const ovra::S_FS_VIEWER_ERROR_CODE codes = m_pFs->GetCafeFSErrorCodeForViewer(c.path);
        EXPECT_EQ(codes.nLastErrorCode, c.last);
        EXPECT_EQ(codes.nErrorCode, c.code);
    }
    ovra::S_FS_VIEWER_ERROR_CODE codes =
        m_pFs->GetCafeFSDeviceErrorCodeForViewer(ovra::CCafeFileSystem::ERROR_CHECK_DEVICE_CONTENT);
    EXPECT_EQ(codes.nLastErrorCode, 1501);
    EXPECT_EQ(codes.nErrorCode, 1502);
    // No codes come from this device, nor from the number 5 below: the fields are 0 instead of the
    // pair set above.
    codes = m_pFs->GetCafeFSDeviceErrorCodeForViewer(ovra::CCafeFileSystem::ERROR_CHECK_DEVICE_AOC);
    EXPECT_EQ(codes.nLastErrorCode, 0);
    codes = m_pFs->GetCafeFSDeviceErrorCodeForViewer(static_cast<ovra::CCafeFileSystem::ERROR_CHECK_DEVICE>(5));
    EXPECT_EQ(codes.nErrorCode, 0);
    // The codes are set in the platform, not in the fixture, so they are cleared for the tests
    // that follow in the same process.
    plat::FsSetErrorCodesForViewer(0, 0);
}

}  // namespace
