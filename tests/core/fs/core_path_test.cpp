// The file-system core's mount points, path resolution and current directory, in Unix path mode and
// in drive mode, and its start-up and not-initialised answers.
#include <cstring>
#include <string>

#include "core_fs_fixture.h"
#include "core/fs/system_core.h"

namespace {

using ovra::S_PD_FS_INIT_PARAMS;
using ovra::fs::_CCafeSystemCore;
using ovra::fs::_CMountPoint;
using fstest::CoreFixture;

// With the auto mounts on, Init itself creates mount points, and the tests below find
// "/vol/content" and "/vol/save" without having made them. The mount point count in the parameters
// then comes on top of these two, so 0 is a valid count in this mode.
constexpr uint32_t kUnixAuto = fstest::kProgramFlags;   // Unix paths, auto mounts, fallback
// Differs from the value above in 0x30000 alone, so the device bits stay the same and a difference
// in behaviour comes from the path mode and the mounts.
constexpr uint32_t kDriveMode = 0x40016;                  // no Unix paths, no auto mounts

// Outcome of one SplitRelativePath call, copied into strings so that it can be compared after the
// output buffer is gone. After a failure mount and path stay empty.
struct SResolved {
    int32_t result;
    std::string mount;  // the mount point's name, "(root)" for none
    std::string path;
};

// Runs SplitRelativePath with a buffer large enough for the ordinary cases. The name is copied
// from the mount point at once, so a result stays usable when that mount point is removed later in
// a test.
SResolved Resolve(const _CCafeSystemCore& core, const char* path)
{
    // A non-null marker, never to be dereferenced: the core has to write null itself for a path at
    // the root. Starting from null, a core that left the pointer alone would look the same as one
    // that answered "no mount point".
    _CMountPoint* mp = reinterpret_cast<_CMountPoint*>(1);
    char out[640] = "untouched";
    SResolved r;
    r.result = core.SplitRelativePath(path, &mp, out, sizeof(out));
    if (r.result != ovra::OVRA_FS_OK) {
        return r;
    }
    // Null together with success is a valid answer: the path lies above every mount point, as "/"
    // does.
    r.mount = mp == nullptr ? "(root)" : mp->pcGetName();
    r.path = out;
    return r;
}

using CorePaths = CoreFixture;

// Dot segments are worked out on the joined path before the mount point is looked up, so ".." can
// cross from one volume to another: "../save/x" from "/vol/content" becomes "/vol/save/x", which
// gives mount "/vol/save" and rest "/x". Climbing above the root is an error, not a stop at the
// root: from two levels down, the third ".." of "../../.." fails.
TEST_F(CorePaths, UnixModeResolvesAgainstTheMountPointsAndTheCurrentDirectory)
{
    ASSERT_EQ(Init(S_PD_FS_INIT_PARAMS(kUnixAuto, 4, 2, 16, 0, 4)), ovra::OVRA_FS_OK);
    ASSERT_EQ(m_pCore->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);

    // The rest keeps a trailing slash, so "/vol/save/" gives "/" but "/vol/content" gives an empty
    // string. A mount name has to end at a separator, which is why "/vol/contentx/a" finds none.
    // In the failing rows mount and out are fillers that are not compared.
    struct SCase {
        const char* path;
        int32_t result;
        const char* mount;
        const char* out;
    } const cases[] = {
        {"a/b.bin", 0, "/vol/content", "/a/b.bin"},
        {"/vol/content/a/b.bin", 0, "/vol/content", "/a/b.bin"},
        {"./a/x/../b.bin", 0, "/vol/content", "/a/b.bin"},
        {"a\\b.bin", 0, "/vol/content", "/a/b.bin"},
        {"/vol/content", 0, "/vol/content", ""},
        {"/vol/content/../save/x", 0, "/vol/save", "/x"},
        {"../save/x", 0, "/vol/save", "/x"},
        {"/vol/save/", 0, "/vol/save", "/"},
        {"/", 0, "(root)", "/"},
        {"/vol/..", 0, "(root)", ""},
        {"/..", ovra::OVRA_FS_E_PATH, "", ""},
        {"../../..", ovra::OVRA_FS_E_PATH, "", ""},
        {"/vol/contentx/a", ovra::OVRA_FS_E_PATH, "", ""},
        {"/vol/content//a", ovra::OVRA_FS_E_PATH, "", ""},
        {"/vol/content/a\tb", ovra::OVRA_FS_E_PATH, "", ""},
        {"/vol/other/a", ovra::OVRA_FS_E_PATH, "", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.path);
        const SResolved r = Resolve(*m_pCore, c.path);
        EXPECT_EQ(r.result, c.result);
        if (c.result == 0) {
            EXPECT_EQ(r.mount, c.mount);
            EXPECT_EQ(r.path, c.out);
        }
    }

    // A resolved path inside a mount point holds at most 638 characters.
    const std::string longPath = "/vol/content/" + std::string(700, 'a');
    // The rest here is a slash and 700 letters, 701 characters, so it is over the limit although
    // the mount point itself is found.
    EXPECT_EQ(Resolve(*m_pCore, longPath.c_str()).result, ovra::OVRA_FS_E_TOO_LONG);
}

// The part of a path after its mount point's name fills the caller's room exactly, and one byte
// more is too long; a multi-byte character in it comes through whole.
TEST_F(CorePaths, UnixModeRestFitsTheCallersRoomExactly)
{
    ASSERT_EQ(Init(S_PD_FS_INIT_PARAMS(kUnixAuto, 4, 2, 16, 0, 4)), ovra::OVRA_FS_OK);
    _CMountPoint* mp = nullptr;
    // Eight bytes hold "/abcdef", seven characters, and the terminator. "/abcdefg" would need
    // nine.
    char out[8];
    ASSERT_EQ(m_pCore->SplitRelativePath("/vol/content/abcdef", &mp, out, sizeof(out)), ovra::OVRA_FS_OK);
    EXPECT_STREQ(out, "/abcdef");
    EXPECT_STREQ(mp->pcGetName(), "/vol/content");
    EXPECT_EQ(m_pCore->SplitRelativePath("/vol/content/abcdefg", &mp, out, sizeof(out)), ovra::OVRA_FS_E_TOO_LONG);
    // A room of 0 cannot take even the terminator, and has to be refused without a write to the
    // buffer.
    EXPECT_EQ(m_pCore->SplitRelativePath("/vol/content/abcdef", &mp, out, 0), ovra::OVRA_FS_E_TOO_LONG);

    // The backslashes count as separators, so "x" and ".." cancel out and the three bytes of one
    // UTF-8 character remain after the slash. None of them may be taken for a separator or a
    // forbidden character.
    ASSERT_EQ(m_pCore->SplitRelativePath("/vol/content/x\\..\\\xE3\x81\x82", &mp, out, sizeof(out)),
              ovra::OVRA_FS_OK);
    EXPECT_STREQ(out, "/\xE3\x81\x82");
}

// The order of creation decides between two names that both fit. Whoever mounts a folder inside
// another mount point has to create the inner one last, or the outer one hides it.
TEST_F(CorePaths, MountPointLookupTakesTheMostRecentNotTheLongest)
{
    ASSERT_EQ(Init(S_PD_FS_INIT_PARAMS(kUnixAuto, 4, 2, 16, 0, 4)), ovra::OVRA_FS_OK);
    ASSERT_EQ(m_pCore->CreateMountPoint("/vol/content/sub", "/vol/content/sub"), ovra::OVRA_FS_OK);
    SResolved r = Resolve(*m_pCore, "/vol/content/sub/a");
    EXPECT_EQ(r.mount, "/vol/content/sub");
    EXPECT_EQ(r.path, "/a");

    // Created in the other order, the shorter name is found first.
    ASSERT_EQ(m_pCore->RemoveMountPoint("/vol/content/sub"), ovra::OVRA_FS_OK);
    // Both have to go before they are made again, since a name that still exists is refused and
    // would keep its old place in the order.
    ASSERT_EQ(m_pCore->RemoveMountPoint("/vol/content"), ovra::OVRA_FS_OK);
    ASSERT_EQ(m_pCore->CreateMountPoint("/vol/content/sub", "/vol/content/sub"), ovra::OVRA_FS_OK);
    ASSERT_EQ(m_pCore->CreateMountPoint("/vol/content", "/vol/content"), ovra::OVRA_FS_OK);
    r = Resolve(*m_pCore, "/vol/content/sub/a");
    EXPECT_EQ(r.mount, "/vol/content");
    EXPECT_EQ(r.path, "/sub/a");

    char name[64];
    // Left are the automatic "/vol/save" and the two just created. Index 0 is the newest, so
    // "/vol/save", untouched since Init, comes last at index 2.
    EXPECT_EQ(m_pCore->GetMountPointCount(), 3);
    ASSERT_EQ(m_pCore->GetMountPointName(0, name, sizeof(name)), ovra::OVRA_FS_OK);
    EXPECT_STREQ(name, "/vol/content");
    ASSERT_EQ(m_pCore->GetMountPointName(2, name, sizeof(name)), ovra::OVRA_FS_OK);
    EXPECT_STREQ(name, "/vol/save");
    EXPECT_EQ(m_pCore->GetMountPointName(3, name, sizeof(name)), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(m_pCore->GetMountPointName(-1, name, sizeof(name)), ovra::OVRA_FS_E_PARAM);
    // "/vol/content" has 12 characters, so 13 bytes with the terminator is the smallest room that
    // works.
    EXPECT_EQ(m_pCore->GetMountPointName(0, name, 12), ovra::OVRA_FS_E_TOO_LONG);
    EXPECT_EQ(m_pCore->GetMountPointName(0, name, 13), ovra::OVRA_FS_OK);
}

TEST_F(CorePaths, CreateMountPointChecksNamePathDeviceAndRoom)
{
    ASSERT_EQ(Init(S_PD_FS_INIT_PARAMS(kUnixAuto, 4, 1, 16, 0, 4)), ovra::OVRA_FS_OK);
    // Each row breaks one rule, and the code tells which argument was at fault: E_PARAM for the
    // name, E_PATH for the form of the path, and E_NO_MEDIA for a well-formed path with no device
    // behind it.
    struct SCase {
        const char* path;
        const char* name;
        int32_t result;
    } const cases[] = {
        {"/vol/save/x", "/vol//x", ovra::OVRA_FS_E_PARAM},
        {"/vol/save/x", "/vol/x/", ovra::OVRA_FS_E_PARAM},
        {"/vol/save/x", "vol", ovra::OVRA_FS_E_PARAM},
        {"/vol/save/x", "/", ovra::OVRA_FS_E_PARAM},
        {"/vol/save/x", "/a-b", ovra::OVRA_FS_E_PARAM},
        {"c:/x", "/x", ovra::OVRA_FS_E_PATH},
        {"/", "/x", ovra::OVRA_FS_E_PATH},
        {"/vol/save", "/vol/save", ovra::OVRA_FS_E_MOUNT_EXISTS},
        {"/vol/aoc", "/aoc", ovra::OVRA_FS_E_NO_MEDIA},       // known volume, device not created
        {"/vol/elsewhere", "/x", ovra::OVRA_FS_E_NO_MEDIA},  // no volume at all
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " as " + c.name);
        EXPECT_EQ(m_pCore->CreateMountPoint(c.path, c.name), c.result);
    }
    const std::string longName = "/" + std::string(255, 'a');
    // The name is 256 characters long with its slash, while the path is a valid one, so the
    // refusal comes from the length.
    EXPECT_EQ(m_pCore->CreateMountPoint("/vol/save", longName.c_str()), ovra::OVRA_FS_E_PARAM);
    // Still the two automatic mount points: a refused creation must not use up a record, or the
    // room check below would fail one step early.
    EXPECT_EQ(m_pCore->GetMountPointCount(), 2);

    // One record beyond the automatic ones: the next creation finds none.
    EXPECT_EQ(m_pCore->CreateMountPoint("/vol/save/a", "/a"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pCore->CreateMountPoint("/vol/save/b", "/b"), ovra::OVRA_FS_E_NO_MOUNT_SLOT);
    // Removing an unknown name counts as success and frees nothing. The removal of "/a" after it
    // is what gives the record back for "/b".
    EXPECT_EQ(m_pCore->RemoveMountPoint("/nothing"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pCore->RemoveMountPoint("/a"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pCore->CreateMountPoint("/vol/save/b", "/b"), ovra::OVRA_FS_OK);
}

TEST_F(CorePaths, CurrentDirectoryFollowsTheResolutionAndTheRootIsSlash)
{
    ASSERT_EQ(Init(S_PD_FS_INIT_PARAMS(kUnixAuto, 4, 0, 16, 0, 4)), ovra::OVRA_FS_OK);
    char dir[64];
    // Nothing set yet: the root.
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, sizeof(dir)), 1);
    EXPECT_STREQ(dir, "/");

    // The fixture creates no "data" folder, so the change succeeds on the path and its mount point
    // without the folder existing on the host. The trailing slash is dropped from the stored
    // directory.
    ASSERT_EQ(m_pCore->SetCurrentDirectory("/vol/content/data/"), ovra::OVRA_FS_OK);
    // The return value is the length without the terminator: 12 for "/vol/content" and 5 for
    // "/data". A room of 17 is therefore one byte short.
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, sizeof(dir)), 17);
    EXPECT_STREQ(dir, "/vol/content/data");
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, 17), ovra::OVRA_FS_E_TOO_LONG);
    EXPECT_EQ(Resolve(*m_pCore, "x.bin").path, "/data/x.bin");
    EXPECT_EQ(Resolve(*m_pCore, "../x.bin").path, "/x.bin");

    // A relative change is added to the current directory: 17 characters plus "/sub" makes 21.
    ASSERT_EQ(m_pCore->SetCurrentDirectory("sub"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, sizeof(dir)), 21);
    EXPECT_STREQ(dir, "/vol/content/data/sub");

    // A failed change leaves the directory as it was.
    EXPECT_EQ(m_pCore->SetCurrentDirectory("/vol/nowhere"), ovra::OVRA_FS_E_PATH);
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, sizeof(dir)), 21);

    ASSERT_EQ(m_pCore->SetCurrentDirectory("/"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, sizeof(dir)), 1);
    EXPECT_STREQ(dir, "/");
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, 1), ovra::OVRA_FS_E_TOO_LONG);
    // With the root as current directory, a path without a leading slash still reaches a volume.
    EXPECT_EQ(Resolve(*m_pCore, "vol/save/x").mount, "/vol/save");
    EXPECT_NE(m_pCore->IsUnixPathMode(), 0);
}

// Here a path belongs to a mount point by the name up to its colon, and without a colon to the
// current directory. Names are compared without regard to case, and ".." cannot leave the mount
// point.
TEST_F(CorePaths, DriveModeNamesEndInAColonAndTheFirstMountIsCurrent)
{
    ASSERT_EQ(Init(S_PD_FS_INIT_PARAMS(kDriveMode, 4, 3, 16, 0, 4)), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pCore->IsUnixPathMode(), 0);
    char dir[64];
    // No mount points exist after Init in this mode, so there is no current directory, and a
    // relative path has nothing to start from until the first creation.
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, sizeof(dir)), ovra::OVRA_FS_E_NO_CURRENT_DIR);
    EXPECT_EQ(Resolve(*m_pCore, "a.bin").result, ovra::OVRA_FS_E_PATH);

    // A leading slash is refused, and a colon is allowed at the end of a name but not inside it.
    // The name is stored as given, with or without its colon, which matters for the lookups below.
    EXPECT_EQ(m_pCore->CreateMountPoint("/vol/content", "/content"), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(m_pCore->CreateMountPoint("/vol/content", "da:ta"), ovra::OVRA_FS_E_PARAM);
    ASSERT_EQ(m_pCore->CreateMountPoint("/vol/content", "data"), ovra::OVRA_FS_OK);
    ASSERT_EQ(m_pCore->CreateMountPoint("/vol/save", "save:"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pCore->CreateMountPoint("/vol/save", "SAVE:"), ovra::OVRA_FS_E_MOUNT_EXISTS);

    // The first mount point became current; without a colon a path is relative to it.
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, sizeof(dir)), 5);
    EXPECT_STREQ(dir, "data/");
    SResolved r = Resolve(*m_pCore, "a/b.bin");
    EXPECT_EQ(r.mount, "data");
    EXPECT_EQ(r.path, "/a/b.bin");

    // "data:" names no mount point ("data" was created without its colon); "Save:" does.
    EXPECT_EQ(Resolve(*m_pCore, "data:x").result, ovra::OVRA_FS_E_PATH);
    r = Resolve(*m_pCore, "Save:dir\\x.bin");
    EXPECT_EQ(r.mount, "save:");
    EXPECT_EQ(r.path, "/dir/x.bin");
    // The slash after the colon is optional: "save:/x.bin" and "save:x.bin" both give a rest with
    // a single leading slash.
    r = Resolve(*m_pCore, "save:/x.bin");
    EXPECT_EQ(r.path, "/x.bin");

    ASSERT_EQ(m_pCore->SetCurrentDirectory("save:dir"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, sizeof(dir)), 9);
    EXPECT_STREQ(dir, "save:/dir");
    r = Resolve(*m_pCore, "x.bin");
    EXPECT_EQ(r.mount, "save:");
    EXPECT_EQ(r.path, "/dir/x.bin");
    // From "save:/dir" the first ".." reaches the top of the mount point and the second would go
    // above it.
    EXPECT_EQ(Resolve(*m_pCore, "../../x").result, ovra::OVRA_FS_E_PATH);

    // Removing the mount point that holds the current directory clears the directory. The
    // remaining "data" does not take its place.
    ASSERT_EQ(m_pCore->RemoveMountPoint("SAVE:"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pCore->GetCurrentDirectory(dir, sizeof(dir)), ovra::OVRA_FS_E_NO_CURRENT_DIR);
}

TEST_F(CorePaths, StartUpChecksItsParametersAndItsState)
{
    // Each row spoils one value of a set that is accepted below. 0x50016 lacks the auto mounts, so
    // a mount point count of 0 leaves no mount point at all, whereas the same 0 passes with
    // kUnixAuto.
    struct SCase {
        const char* name;
        S_PD_FS_INIT_PARAMS params;
    } const cases[] = {
        {"no device bit", S_PD_FS_INIT_PARAMS(0x70000, 4, 0, 16, 0, 4)},
        {"no file", S_PD_FS_INIT_PARAMS(kUnixAuto, 0, 0, 16, 0, 4)},
        {"no mount point", S_PD_FS_INIT_PARAMS(0x50016, 4, 0, 16, 0, 4)},
        {"priority 32", S_PD_FS_INIT_PARAMS(kUnixAuto, 4, 0, 32, 0, 4)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's Init builds a new core each time, so one refusal cannot affect the next
        // row, and m_pCore is there to be asked even after a failure.
        EXPECT_EQ(Init(c.params), ovra::OVRA_FS_E_PARAM);
        EXPECT_FALSE(m_pCore->bIsInitialised());
    }
    const S_PD_FS_INIT_PARAMS good(kUnixAuto, 4, 0, 16, 0, 4);
    ASSERT_EQ(Init(good), ovra::OVRA_FS_OK);
    // Called on the core directly, because the fixture's Init would first destroy the running core
    // and the second start would succeed.
    EXPECT_EQ(m_pCore->Init(good, m_pContext->pGet()), ovra::OVRA_FS_E_IN_USE);
    EXPECT_NE(m_pCore->pGetDevice(ovra::fs::kDeviceContent), nullptr);
    // The device exists because its flag is set, although the fixture maps no folder for USB. The
    // host device has no flag here and stays null.
    EXPECT_NE(m_pCore->pGetDevice(ovra::fs::kDeviceUsb), nullptr);
    EXPECT_EQ(m_pCore->pGetDevice(ovra::fs::kDeviceHost), nullptr);
    EXPECT_EQ(m_pCore->pGetRamCache(), nullptr);
    EXPECT_EQ(m_pCore->Term(), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pCore->Term(), ovra::OVRA_FS_E_NOT_INIT);
}

TEST_F(CorePaths, AnUninitialisedCoreAnswersWithItsDefaults)
{
    // A local core that never sees Init; the fixture's own m_pCore is null in this test.
    _CCafeSystemCore core(nullptr);
    uint64_t handle = 77;
    EXPECT_EQ(core.OpenFile("/vol/content/a", 1, ovra::OVRA_FS_PRIORITY_2, &handle, nullptr, 0),
              ovra::OVRA_FS_E_NOT_INIT);
    // A failed open leaves the caller's handle as it was, so callers have to go by the result and
    // not by the handle.
    EXPECT_EQ(handle, 77u);
    EXPECT_EQ(core.CreateMountPoint("/vol/save", "/vol/save"), ovra::OVRA_FS_E_NOT_INIT);
    EXPECT_EQ(core.SetCurrentDirectory("/"), ovra::OVRA_FS_E_NOT_INIT);
    EXPECT_EQ(core.GetFileStatus(handle, nullptr), ovra::OVRA_FS_STATUS_INVALID);
    EXPECT_EQ(core.GetFilePriority(handle), ovra::OVRA_FS_PRIORITY_2);
    EXPECT_EQ(core.GetFileSize(handle), 0u);
    EXPECT_EQ(core.GetFilePosition(handle), 0u);
    // The cache calls answer "unsupported" even before start-up, so this code says nothing about
    // the state of the core.
    EXPECT_EQ(core.SetupHddCacheFile("/vol/save/x", 10), ovra::OVRA_FS_E_UNSUPPORTED);
    EXPECT_EQ(core.ReleaseHddCacheFile(), ovra::OVRA_FS_E_UNSUPPORTED);
    const ovra::S_FS_VIEWER_ERROR_CODE codes = core.GetCafeFSErrorCodeForViewer(nullptr);
    EXPECT_EQ(codes.nLastErrorCode, 0);
    EXPECT_EQ(codes.nErrorCode, 0);
    ovra::S_FILE_INFO info;
    // The null output is checked before the state of the core: the same call with a valid pointer
    // gives E_NOT_INIT.
    EXPECT_EQ(core.GetFileInfo("/vol/save/x", nullptr), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(core.GetFileInfo("/vol/save/x", &info), ovra::OVRA_FS_E_NOT_INIT);
    EXPECT_EQ(core.Term(), ovra::OVRA_FS_E_NOT_INIT);
}

// Both lookups are static and need no core. They test the start of the string alone, so
// "/vol/contents" counts as the content device here, while path resolution asks for a separator
// after a mount name.
TEST_F(CorePaths, VolumePrefixesNameTheirDevices)
{
    struct SCase {
        const char* path;
        uint32_t device;
        uint32_t kind;
    } const cases[] = {
        {"/vol/content/a", ovra::fs::kDeviceContent, ovra::OVRA_FS_DEVICE_TYPE_TITLE},
        {"/vol/contents", ovra::fs::kDeviceContent, ovra::OVRA_FS_DEVICE_TYPE_TITLE},  // a plain prefix test
        {"/vol/save", ovra::fs::kDeviceSave, ovra::OVRA_FS_DEVICE_TYPE_TITLE},
        {"/vol/hfio/x", ovra::fs::kDeviceHost, ovra::OVRA_FS_DEVICE_TYPE_HOST},
        {"/vol/odd", ovra::fs::kDeviceDisc, ovra::OVRA_FS_DEVICE_TYPE_DISC},
        {"/vol/sd", ovra::fs::kDeviceSd, ovra::OVRA_FS_DEVICE_TYPE_REMOVABLE},
        {"/vol/mlc", ovra::fs::kDeviceMlc, ovra::OVRA_FS_DEVICE_TYPE_INTERNAL},
        {"/vol/strage_usb", ovra::fs::kDeviceUsb, ovra::OVRA_FS_DEVICE_TYPE_REMOVABLE},
        {"/vol/aoc", ovra::fs::kDeviceAoc, ovra::OVRA_FS_DEVICE_TYPE_TITLE},
        {"/vol/storage_hfiomlc", ovra::fs::kDeviceHfioMlc, ovra::OVRA_FS_DEVICE_TYPE_INTERNAL},
        {"/vol/usb", ovra::fs::kDeviceNone, ovra::OVRA_FS_DEVICE_TYPE_TITLE},
        {"vol/save", ovra::fs::kDeviceNone, ovra::OVRA_FS_DEVICE_TYPE_TITLE},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(_CCafeSystemCore::GetPDDeviceTypeFromName(c.path), c.device);
        EXPECT_EQ(_CCafeSystemCore::GetFSDeviceTypeFromName(c.path), c.kind);
    }
    EXPECT_EQ(_CCafeSystemCore::GetPDDeviceTypeFromName(nullptr), ovra::fs::kDeviceNone);
}

}  // namespace
