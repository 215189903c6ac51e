// Tests of the device's path operations on the shared client: information, rename within the
// directory, remove, directory creation and the creation of every missing directory of a path.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/fs/cafe_device.h"
#include "device_test_support.h"

using namespace ovra;
using namespace ovra::fs;
using devtest::CCallWatch;
using Paths = std::vector<std::string>;

namespace {

class DevicePathTest : public devtest::DeviceFixture {
protected:
    bool IsDir(const std::string& name) const
    {
        struct stat st {};
        return ::stat(m_Dir.Host(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    bool Exists(const std::string& name) const { return ::access(m_Dir.Host(name).c_str(), F_OK) == 0; }
};

TEST_F(DevicePathTest, MakeSureDirectoryPathExistsCreatesAllButTheLastPart)
{
    CCallWatch watch;
    EXPECT_EQ(_CCafeDevice::MakeSureDirectoryPathExists("/vol/save/a/b/c.dat"), OVRA_FS_OK);
    EXPECT_TRUE(IsDir("a"));
    EXPECT_TRUE(IsDir("a/b"));
    EXPECT_FALSE(Exists("a/b/c.dat"));
    // The /vol part is never tested; the volume is tested and exists.
    EXPECT_EQ(watch.Paths(plat::FS_CALL_OPEN_DIR), (Paths{"/vol/save", "/vol/save/a", "/vol/save/a/b"}));
    EXPECT_EQ(watch.Paths(plat::FS_CALL_MAKE_DIR), (Paths{"/vol/save/a", "/vol/save/a/b"}));

    // Again: everything exists, nothing is made.
    EXPECT_EQ(_CCafeDevice::MakeSureDirectoryPathExists("/vol/save/a/b/c.dat"), OVRA_FS_OK);
    EXPECT_EQ(watch.Paths(plat::FS_CALL_MAKE_DIR).size(), 2u);

    // A trailing separator makes the last part a directory too; "\" separators are built with "/".
    EXPECT_EQ(_CCafeDevice::MakeSureDirectoryPathExists("/vol/save/x/y/"), OVRA_FS_OK);
    EXPECT_TRUE(IsDir("x/y"));
    EXPECT_EQ(_CCafeDevice::MakeSureDirectoryPathExists("/vol/save/p\\q\\r.dat"), OVRA_FS_OK);
    EXPECT_TRUE(IsDir("p/q"));
    const Paths made = watch.Paths(plat::FS_CALL_MAKE_DIR);
    EXPECT_EQ(Paths(made.end() - 2, made.end()), (Paths{"/vol/save/p", "/vol/save/p/q"}));

    // A multi-byte name is taken whole.
    EXPECT_EQ(_CCafeDevice::MakeSureDirectoryPathExists("/vol/save/\xE3\x81\x82/f"), OVRA_FS_OK);
    EXPECT_TRUE(IsDir("\xE3\x81\x82"));
}

TEST_F(DevicePathTest, MakeSureDirectoryPathExistsRefusesAndStops)
{
    struct SCase {
        const char* pcPath;
        int32_t nResult;
    };
    const SCase cases[] = {
        {"vol", OVRA_FS_E_PATH},          // no '/' after the first character
        {"/vol", OVRA_FS_E_PATH},
        {"/vol/", OVRA_FS_OK},            // nothing after the first part
        {"/vol/save", OVRA_FS_OK},        // only a file name
        {"/vol/save//z/f", OVRA_FS_E_PATH},
        {"/vol/save/k//z/f", OVRA_FS_E_PATH},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(_CCafeDevice::MakeSureDirectoryPathExists(c.pcPath), c.nResult) << c.pcPath;
    }
    EXPECT_FALSE(Exists("z"));
    EXPECT_TRUE(IsDir("k"));  // made before the empty part was found
    EXPECT_FALSE(Exists("k/z"));

    // A part that exists as a file cannot be tested as a directory.
    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("m"), {1}));
    EXPECT_EQ(_CCafeDevice::MakeSureDirectoryPathExists("/vol/save/m/n/f"), OVRA_FS_E_PATH);
    EXPECT_FALSE(Exists("m/n"));

    // The first failure to create ends the walk; what was made stays.
    plat::FsFaultFailCall(plat::FS_CALL_MAKE_DIR, 2, FS_STATUS_FULL);
    EXPECT_EQ(_CCafeDevice::MakeSureDirectoryPathExists("/vol/save/s/t/u/f"), OVRA_FS_E_STORAGE_FULL);
    EXPECT_TRUE(IsDir("s"));
    EXPECT_FALSE(Exists("s/t"));
}

TEST_F(DevicePathTest, MakeAndRemoveDirectories)
{
    EXPECT_EQ(_CCafeDevice::MakeDirectory("/vol/save/d"), OVRA_FS_OK);
    EXPECT_TRUE(IsDir("d"));
    EXPECT_EQ(_CCafeDevice::MakeDirectory("/vol/save/d"), OVRA_FS_E_EXISTS);
    EXPECT_EQ(_CCafeDevice::MakeDirectory("/vol/save/none/d"), OVRA_FS_E_NOT_FOUND);
    EXPECT_EQ(_CCafeDevice::RemoveDirectory("/vol/save/d"), OVRA_FS_OK);
    EXPECT_FALSE(Exists("d"));

    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("f.bin"), {1, 2}));
    EXPECT_EQ(_CCafeDevice::RemoveFile("/vol/save/f.bin"), OVRA_FS_OK);
    EXPECT_FALSE(Exists("f.bin"));
    EXPECT_EQ(_CCafeDevice::RemoveFile("/vol/save/f.bin"), OVRA_FS_E_NOT_FOUND);
}

TEST_F(DevicePathTest, RenameStaysInTheDirectory)
{
    ASSERT_EQ(::mkdir(m_Dir.Host("a").c_str(), 0755), 0);
    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("a/old.dat"), {1, 2, 3}));
    EXPECT_EQ(_CCafeDevice::RenameFile("/vol/save/a/old.dat", "new.dat"), OVRA_FS_OK);
    EXPECT_FALSE(Exists("a/old.dat"));
    EXPECT_EQ(devtest::ReadHostFile(m_Dir.Host("a/new.dat")), (std::vector<uint8_t>{1, 2, 3}));

    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("a/other.dat"), {4}));
    EXPECT_EQ(_CCafeDevice::RenameFile("/vol/save/a/new.dat", "other.dat"), OVRA_FS_E_EXISTS);
    EXPECT_EQ(_CCafeDevice::RenameFile("/vol/save/a/missing.dat", "x.dat"), OVRA_FS_E_NOT_FOUND);
}

// The new name is a name: anything that would make it a path, or step out of the directory, is
// refused before the platform sees it.
TEST_F(DevicePathTest, RenameRefusesNamesThatAreNotNames)
{
    ASSERT_EQ(::mkdir(m_Dir.Host("a").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(m_Dir.Host("a/sub").c_str(), 0755), 0);
    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("a/old.dat"), {1}));
    const char* names[] = {
        "sub/new.dat", "../new.dat", "..\\new.dat", "sub\\new.dat", ".", "..", "", "/new.dat",
        "a\001b", "\xC3/x",  // a '/' byte hidden behind a multi-byte lead is still a separator
    };
    plat::FsResetCallCounts();
    for (const char* name : names) {
        EXPECT_EQ(_CCafeDevice::RenameFile("/vol/save/a/old.dat", name), OVRA_FS_E_PATH) << name;
    }
    EXPECT_EQ(_CCafeDevice::RenameFile("/vol/save/a/old.dat", nullptr), OVRA_FS_E_PATH);
    EXPECT_EQ(_CCafeDevice::RenameFile("/vol/save/a/", "x.dat"), OVRA_FS_E_PATH);  // no file-name part
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_RENAME), 0u);
    EXPECT_TRUE(Exists("a/old.dat"));
    EXPECT_FALSE(Exists("new.dat"));
    EXPECT_FALSE(Exists("a/sub/new.dat"));
}

TEST_F(DevicePathTest, GetFileInfoDescribesFilesAndDirectories)
{
    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("f.bin"), devtest::Pattern(321, 1)));
    S_FILE_INFO info;
    std::memset(&info, 0x55, sizeof(info));
    ASSERT_EQ(_CCafeDevice::GetFileInfo("/vol/save/f.bin", info), OVRA_FS_OK);
    EXPECT_EQ(info.uiKind, OVRA_FS_ENTRY_FILE);
    EXPECT_EQ(info.uiDeviceType, static_cast<uint32_t>(OVRA_FS_DEVICE_TYPE_TITLE));
    EXPECT_EQ(info.ullSize, 321u);
    EXPECT_STREQ(info.szPath, "/vol/save/f.bin");
    EXPECT_GE(info.CreateTime.sYear, 2000);
    EXPECT_EQ(std::memcmp(&info.WriteTime, &info.AccessTime, sizeof(S_FILE_TIME)), 0);

    ASSERT_EQ(::mkdir(m_Dir.Host("d").c_str(), 0755), 0);
    ASSERT_EQ(_CCafeDevice::GetFileInfo("/vol/save/d", info), OVRA_FS_OK);
    EXPECT_EQ(info.uiKind, OVRA_FS_ENTRY_FILE);  // directories too

    std::memset(&info, 0x55, sizeof(info));
    EXPECT_EQ(_CCafeDevice::GetFileInfo("/vol/save/missing", info), OVRA_FS_E_NOT_FOUND);
    EXPECT_EQ(info.uiKind, 0x55555555u);  // untouched

    // The device kind comes from the volume the path names.
    devtest::CTempDir sd{"quor_fsdev"};
    ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_SD, sd.str().c_str()));
    ASSERT_TRUE(devtest::WriteHostFile(sd.Host("s.bin"), {1}));
    ASSERT_EQ(_CCafeDevice::GetFileInfo("/vol/sd/s.bin", info), OVRA_FS_OK);
    EXPECT_EQ(info.uiDeviceType, static_cast<uint32_t>(OVRA_FS_DEVICE_TYPE_REMOVABLE));
}

TEST_F(DevicePathTest, SetFileTimeChangesNothing)
{
    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("f.bin"), {1}));
    struct stat before {};
    ASSERT_EQ(::stat(m_Dir.Host("f.bin").c_str(), &before), 0);
    S_FILE_TIME t = {1999, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(_CCafeDevice::SetFileTime("/vol/save/f.bin", &t, &t, &t), OVRA_FS_OK);
    EXPECT_EQ(_CCafeDevice::SetFileTime("/vol/save/missing", nullptr, nullptr, nullptr), OVRA_FS_OK);
    struct stat after {};
    ASSERT_EQ(::stat(m_Dir.Host("f.bin").c_str(), &after), 0);
    EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

}  // namespace
