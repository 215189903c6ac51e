// Host file-system client: no path reaches a host file outside the volume folders, whatever dots,
// separators, control characters, unknown volumes or links inside the folder it tries.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/fs/fs_client.h"
#include "platform/fs/fs_client_test_support.h"

namespace {

using fstest::CTempDir;
using fstest::ReadHostFile;
using fstest::WriteHostFile;

class FsConfinement : public fstest::ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        ASSERT_FALSE(m_outside.str().empty());
        // Outside every volume: a secret file and a folder.
        WriteHostFile(Outside("secret"), "secret");
        ASSERT_EQ(mkdir(Outside("dir").c_str(), 0755), 0);
        WriteHostFile(Outside("dir/inner"), "inner");
        // Inside the save folder: links that lead out, and one ordinary file and folder.
        ASSERT_EQ(symlink(Outside("secret").c_str(), SavePath("file_link").c_str()), 0);
        ASSERT_EQ(symlink(Outside("dir").c_str(), SavePath("dir_link").c_str()), 0);
        ASSERT_EQ(symlink(Outside("created").c_str(), SavePath("dangling").c_str()), 0);
        ASSERT_EQ(symlink("../", SavePath("up").c_str()), 0);
        WriteHostFile(SavePath("plain"), "plain");
        ASSERT_EQ(mkdir(SavePath("sub").c_str(), 0755), 0);
        // The save folder's sibling, reachable only by climbing out of it.
        WriteHostFile(m_save.str() + "_sibling", "sibling");
    }
    void TearDown() override
    {
        unlink((m_save.str() + "_sibling").c_str());
        ClientFixture::TearDown();
    }

    std::string Outside(const std::string& rel) const { return m_outside.str() + "/" + rel; }

    // Nothing outside changed and nothing new appeared there.
    void ExpectOutsideUntouched()
    {
        EXPECT_EQ(ReadHostFile(Outside("secret")), "secret");
        EXPECT_EQ(ReadHostFile(Outside("dir/inner")), "inner");
        EXPECT_EQ(ReadHostFile(m_save.str() + "_sibling"), "sibling");
        EXPECT_NE(access(Outside("created").c_str(), F_OK), 0);
        EXPECT_NE(access(Outside("dir/new").c_str(), F_OK), 0);
        EXPECT_NE(access(Outside("made").c_str(), F_OK), 0);
    }

    CTempDir m_outside{"quor_fs"};
};

TEST_F(FsConfinement, EscapingPathsAreRefusedByEveryCall)
{
    const std::string sibling = m_save.str().substr(m_save.str().rfind('/') + 1) + "_sibling";
    struct Case {
        std::string path;
        FSStatus status;
        bool bLastIsLink = false;  // the name itself is a link: it exists, and is not followed
    };
    const Case cases[] = {
        {"/vol/save/../" + sibling, FS_STATUS_PERMISSION},
        {"/vol/save/..\\" + sibling, FS_STATUS_PERMISSION},
        {"/vol/save\\..\\" + sibling, FS_STATUS_PERMISSION},
        {"/vol/save/sub/../../" + sibling, FS_STATUS_PERMISSION},
        {"/vol/save/./plain", FS_STATUS_PERMISSION},
        {"/vol/save/sub/..", FS_STATUS_PERMISSION},
        {"/vol/save/file_link", FS_STATUS_PERMISSION, true},
        {"/vol/save/dir_link/inner", FS_STATUS_PERMISSION},
        {"/vol/save/dir_link/new", FS_STATUS_PERMISSION},
        {"/vol/save/dangling", FS_STATUS_PERMISSION, true},
        {"/vol/save/up/" + sibling, FS_STATUS_PERMISSION},
        {"/vol/save/a\x01" "b", FS_STATUS_PERMISSION},
        {"/vol/save/a\x7f", FS_STATUS_PERMISSION},
        {"/vol/save/sub\n/x", FS_STATUS_PERMISSION},
        {"/vol/../tmp/x", FS_STATUS_NOT_FOUND},
        {"/vol/savex/plain", FS_STATUS_NOT_FOUND},
        {"/vol/sav/plain", FS_STATUS_NOT_FOUND},
        {"/vol//save/plain", FS_STATUS_NOT_FOUND},
        {"/vol/", FS_STATUS_NOT_FOUND},
        {"/vol", FS_STATUS_NOT_FOUND},
        {m_save.str() + "/plain", FS_STATUS_NOT_FOUND},
        {"vol/save/plain", FS_STATUS_NOT_FOUND},
        {"", FS_STATUS_NOT_FOUND},
        {"/vol/save/" + std::string(300, 'a'), FS_STATUS_NOT_FOUND},
        {"/vol/save/" + std::string(3000, 'a'), FS_STATUS_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const char* p = c.path.c_str();
        FSFileHandle h = 0;
        for (const char* mode : {"r", "w", "r+", "a+"}) {
            EXPECT_EQ(Open(p, mode, &h), c.status) << mode;
        }
        FSStat st{};
        EXPECT_EQ(Stat(p, &st), c.status);
        FSDirHandle d = 0;
        EXPECT_EQ(FSOpenDir(&m_client, &m_block, p, &d, FS_ERROR_MASK_ALL), c.status);
        if (c.bLastIsLink) {
            // The link is a name that exists: making or renaming onto it is refused as such.
            EXPECT_EQ(FSMakeDir(&m_client, &m_block, p, FS_ERROR_MASK_ALL), FS_STATUS_EXISTS);
            EXPECT_EQ(FSRename(&m_client, &m_block, "/vol/save/plain", p, FS_ERROR_MASK_ALL), FS_STATUS_EXISTS);
        } else {
            EXPECT_EQ(FSMakeDir(&m_client, &m_block, p, FS_ERROR_MASK_ALL), c.status);
            EXPECT_EQ(FSRemove(&m_client, &m_block, p, FS_ERROR_MASK_ALL), c.status);
            EXPECT_EQ(FSRename(&m_client, &m_block, "/vol/save/plain", p, FS_ERROR_MASK_ALL), c.status);
        }
        EXPECT_EQ(FSRename(&m_client, &m_block, p, "/vol/save/moved", FS_ERROR_MASK_ALL), c.status);
        ExpectOutsideUntouched();
        EXPECT_EQ(ReadHostFile(SavePath("plain")), "plain");
    }
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(FsConfinement, LinksInsideTheFolderAreNeitherFollowedNorListed)
{
    // The links themselves stay in place; the names they point at are never reached.
    FSDirHandle d = 0;
    ASSERT_EQ(FSOpenDir(&m_client, &m_block, "/vol/save", &d, FS_ERROR_MASK_ALL), FS_STATUS_OK);
    FSDirEntry e{};
    std::string names;
    while (FSReadDir(&m_client, &m_block, d, &e, FS_ERROR_MASK_ALL) == FS_STATUS_OK) {
        names += std::string(e.szName) + ";";
    }
    EXPECT_EQ(FSCloseDir(&m_client, &m_block, d, FS_ERROR_MASK_ALL), FS_STATUS_OK);
    EXPECT_EQ(names, "plain;sub;");

    // Removing a link removes the link only.
    EXPECT_EQ(FSRemove(&m_client, &m_block, "/vol/save/file_link", FS_ERROR_MASK_ALL), FS_STATUS_OK);
    EXPECT_EQ(FSRemove(&m_client, &m_block, "/vol/save/dir_link", FS_ERROR_MASK_ALL), FS_STATUS_OK);
    ExpectOutsideUntouched();

    // A link swapped in where a folder was is refused on the next walk.
    ASSERT_EQ(rmdir(SavePath("sub").c_str()), 0);
    ASSERT_EQ(symlink(Outside("dir").c_str(), SavePath("sub").c_str()), 0);
    FSFileHandle h = 0;
    EXPECT_EQ(Open("/vol/save/sub/inner", "r", &h), FS_STATUS_PERMISSION);
    EXPECT_EQ(Open("/vol/save/sub/new", "w", &h), FS_STATUS_PERMISSION);
    ExpectOutsideUntouched();
}

TEST_F(FsConfinement, AnOpenRefusesALinkAtTheEndOfADeeperPath)
{
    // Opens resolve the whole path in one host call where they can: a link as the last name below
    // a folder is refused like one in the volume's folder, and the refusal opens and makes nothing.
    ASSERT_EQ(symlink(Outside("secret").c_str(), SavePath("sub/file_link").c_str()), 0);
    ASSERT_EQ(symlink(Outside("made").c_str(), SavePath("sub/dangling").c_str()), 0);
    WriteHostFile(SavePath("sub/plain"), "deep");
    for (const char* path : {"/vol/save/sub/file_link", "/vol/save/sub/dangling"}) {
        for (const char* mode : {"r", "w", "r+", "w+", "a", "a+"}) {
            SCOPED_TRACE(std::string(path) + " " + mode);
            FSFileHandle h = 0;
            EXPECT_EQ(Open(path, mode, &h), FS_STATUS_PERMISSION);
        }
    }
    ExpectOutsideUntouched();
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
    // The plain file beside them opens, and a new one is made beside them.
    FSFileHandle h = 0;
    ASSERT_EQ(Open("/vol/save/sub/plain", "r", &h), FS_STATUS_OK);
    EXPECT_EQ(Close(h), FS_STATUS_OK);
    ASSERT_EQ(Open("/vol/save/sub/fresh", "w", &h), FS_STATUS_OK);
    EXPECT_EQ(Close(h), FS_STATUS_OK);
    EXPECT_EQ(access(SavePath("sub/fresh").c_str(), F_OK), 0);
    EXPECT_EQ(ReadHostFile(SavePath("sub/plain")), "deep");
}

TEST_F(FsConfinement, OrdinaryPathsStillWork)
{
    // Doubled and backward separators inside a volume are plain separators; dots inside names are names.
    FSFileHandle h = 0;
    ASSERT_EQ(Open("/vol/save//sub\\\\a.b.c", "w", &h), FS_STATUS_OK);
    EXPECT_EQ(Close(h), FS_STATUS_OK);
    EXPECT_EQ(access(SavePath("sub/a.b.c").c_str(), F_OK), 0);
    ASSERT_EQ(Open("/vol/save/...", "w", &h), FS_STATUS_OK);
    EXPECT_EQ(Close(h), FS_STATUS_OK);
    EXPECT_EQ(access(SavePath("...").c_str(), F_OK), 0);
    ASSERT_EQ(Open("/vol/save/\xe3\x81\x82.txt", "w", &h), FS_STATUS_OK);
    EXPECT_EQ(Close(h), FS_STATUS_OK);
    EXPECT_EQ(access(SavePath("\xe3\x81\x82.txt").c_str(), F_OK), 0);
}

TEST_F(FsConfinement, VolumeFolderNamedThroughALinkServesDeepPathsAndStillRefusesLinksBelow)
{
    // The volume's own folder may be named through a link; the links inside it stay refused.
    ASSERT_EQ(mkdir(SavePath("sub/deeper").c_str(), 0755), 0);
    WriteHostFile(SavePath("sub/deeper/leaf"), "leaf");
    const std::string linkedRoot = Outside("linked_save");
    ASSERT_EQ(symlink(m_save.str().c_str(), linkedRoot.c_str()), 0);
    ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, linkedRoot.c_str()));

    FSStat stat{};
    EXPECT_EQ(Stat("/vol/save/sub/deeper/leaf", &stat), FS_STATUS_OK);
    EXPECT_EQ(stat.uiSize, 4u);
    FSFileHandle h = 0;
    ASSERT_EQ(Open("/vol/save/sub/deeper/leaf", "r", &h), FS_STATUS_OK);
    EXPECT_EQ(Close(h), FS_STATUS_OK);
    EXPECT_EQ(Open("/vol/save/dir_link/inner", "r", &h), FS_STATUS_PERMISSION);
    EXPECT_EQ(Stat("/vol/save/dir_link/inner", &stat), FS_STATUS_PERMISSION);
    ExpectOutsideUntouched();
    unlink(linkedRoot.c_str());
}

}  // namespace
