// Host file-system client: files, modes, element transfers, directories, path operations, statuses
// of the host's failures, volume defaults and file times.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/fs_client.h"
#include "platform/kernel/os_time.h"
#include "platform/fs/fs_client_test_support.h"

namespace {

using fstest::ClientFixture;
using fstest::ReadHostFile;
using fstest::WriteHostFile;

using FsClient = ClientFixture;

TEST_F(FsClient, WritesReadsAndStatsAFile)
{
    FSFileHandle h = 0;
    ASSERT_EQ(Open("/vol/save/a.bin", "w+", &h), FS_STATUS_OK);
    EXPECT_NE(h, 0);
    const char data[] = "0123456789";
    // The numbers after the buffer are element size, element count and byte position, and the
    // result counts whole elements. Ten bytes written as one element give 1, while "AB" written as
    // two elements of one byte gives 2.
    EXPECT_EQ(Write(h, data, 10, 1, 0), 1);
    EXPECT_EQ(Write(h, "AB", 1, 2, 12), 2);  // past the end: the gap reads as zeros

    FSStat st{};
    ASSERT_EQ(FSGetStatFile(&m_client, &m_block, h, &st, FS_ERROR_MASK_ALL), FS_STATUS_OK);
    // The second write starts at 12 and is 2 bytes long, so the file ends at 14 although only 12
    // bytes were written.
    EXPECT_EQ(st.uiSize, 14u);
    EXPECT_EQ(st.uiFlags & FS_STAT_DIRECTORY, 0u);
    EXPECT_EQ(FSFlushFile(&m_client, &m_block, h, FS_ERROR_MASK_ALL), FS_STATUS_OK);

    char buf[16] = {};
    EXPECT_EQ(Read(h, buf, 1, 16, 0), 14);  // whole elements moved
    EXPECT_EQ(std::memcmp(buf, "0123456789\0\0AB", 14), 0);
    EXPECT_EQ(Read(h, buf, 16, 1, 0), 0);  // one element of 16 bytes, 14 there: none whole
    EXPECT_EQ(Read(h, buf, 4, 3, 4), 2);   // 10 bytes from 4: two whole elements of 4
    EXPECT_EQ(Read(h, buf, 1, 4, 100), 0); // past the end
    EXPECT_EQ(Close(h), FS_STATUS_OK);
    // The length is given explicitly because the expected contents hold two zero bytes, at which a
    // plain C string would end.
    EXPECT_EQ(ReadHostFile(SavePath("a.bin")), std::string("0123456789\0\0AB", 14));

    // A closed handle names nothing, and a later open never gets the same value back.
    EXPECT_EQ(Read(h, buf, 1, 1, 0), FS_STATUS_ACCESS);
    EXPECT_EQ(Close(h), FS_STATUS_ACCESS);
    FSFileHandle h2 = 0;
    ASSERT_EQ(Open("/vol/save/a.bin", "r", &h2), FS_STATUS_OK);
    EXPECT_NE(h2, h);
    EXPECT_EQ(Close(h2), FS_STATUS_OK);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(FsClient, OpenModesCreateKeepOrEmptyTheFile)
{
    // One row for each mode and starting state. The access flags matter only for rows whose open
    // succeeds, since the loop leaves the others before it reads or writes.
    struct Case {
        const char* mode;
        bool exists;
        FSStatus open;
        const char* after;  // the file's contents after the open (null: missing)
        bool canRead;
        bool canWrite;
    };
    const Case cases[] = {
        {"r", true, FS_STATUS_OK, "old", true, false},
        {"r", false, FS_STATUS_NOT_FOUND, nullptr, false, false},
        {"r+", true, FS_STATUS_OK, "old", true, true},
        {"r+", false, FS_STATUS_NOT_FOUND, nullptr, false, false},
        {"w", true, FS_STATUS_OK, "", false, true},
        {"w", false, FS_STATUS_OK, "", false, true},
        {"w+", true, FS_STATUS_OK, "", true, true},
        {"a", true, FS_STATUS_OK, "old", false, true},
        {"a+", true, FS_STATUS_OK, "old", true, true},
        {"a+", false, FS_STATUS_OK, "", true, true},
        {"x", true, FS_STATUS_ACCESS, "old", false, false},
        {"", true, FS_STATUS_ACCESS, "old", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.exists ? " existing" : " missing"));
        const std::string host = SavePath("m.bin");
        // Each row starts without the file, so one left or created by the row before cannot turn a
        // "missing" case into an "existing" one.
        unlink(host.c_str());
        if (c.exists) {
            WriteHostFile(host, "old");
        }
        FSFileHandle h = 0;
        ASSERT_EQ(Open("/vol/save/m.bin", c.mode, &h), c.open);
        if (c.after == nullptr) {
            EXPECT_NE(access(host.c_str(), F_OK), 0);
        } else {
            // The contents are compared before the write test below changes them, so this shows
            // what the open alone did: "old" kept, or an empty file.
            EXPECT_EQ(ReadHostFile(host), c.after);
        }
        if (c.open != FS_STATUS_OK) {
            continue;
        }
        char b = 0;
        // A read of an empty file returns 0 and still counts as allowed, as with "w+". Only a
        // negative status means that the mode forbids reading.
        EXPECT_EQ(Read(h, &b, 1, 1, 0) >= 0, c.canRead);
        EXPECT_EQ(Write(h, "Z", 1, 1, 0) == 1, c.canWrite);
        EXPECT_EQ(Close(h), FS_STATUS_OK);
    }
}

// The host descriptors this process holds.
size_t nOpenDescriptors()
{
    // The iterator's own descriptor on /proc/self/fd is part of the count. Since every call
    // includes it, differences between two results are still exact.
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

TEST_F(FsClient, AFullHandleTableRefusesEveryOpenWithTheFileUntouchedAndNoDescriptorLeft)
{
    WriteHostFile(SavePath("held.bin"), "held");
    std::vector<FSFileHandle> held;
    // Finds the table's capacity by filling it, so the test does not depend on a particular size.
    // The bound of 4096 ends the loop if no open is ever refused.
    for (;;) {
        FSFileHandle h = 0;
        const FSStatus status = Open("/vol/save/held.bin", "r", &h);
        if (status != FS_STATUS_OK) {
            ASSERT_EQ(status, FS_STATUS_TOO_MANY_OPEN);
            break;
        }
        held.push_back(h);
        ASSERT_LE(held.size(), 4096u);
    }
    const int32_t full = plat::nFsGetOpenHandleCount();
    EXPECT_EQ(full, static_cast<int32_t>(held.size()));
    // The baseline is taken with the table full. A refused open that left a host descriptor behind
    // would raise the count above it.
    const size_t descriptors = nOpenDescriptors();

    WriteHostFile(SavePath("kept.bin"), "old");
    WriteHostFile(ContentPath("kept.bin"), "old");
    struct Case {
        const char* path;
        const char* host;  // relative to the save folder, or to the content folder when content
        bool content;
        const char* mode;
    };
    // The modes that create or empty a file are the critical rows: a free slot has to be secured
    // before the host file is touched, or a refused "w" would already have destroyed "old" or
    // created new.bin.
    const Case cases[] = {
        {"/vol/save/kept.bin", "kept.bin", false, "r"},    {"/vol/save/kept.bin", "kept.bin", false, "r+"},
        {"/vol/save/kept.bin", "kept.bin", false, "w"},    {"/vol/save/kept.bin", "kept.bin", false, "w+"},
        {"/vol/save/kept.bin", "kept.bin", false, "a"},    {"/vol/save/new.bin", "new.bin", false, "w"},
        {"/vol/content/kept.bin", "kept.bin", true, "r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.mode);
        FSFileHandle h = 0;
        EXPECT_EQ(Open(c.path, c.mode, &h), FS_STATUS_TOO_MANY_OPEN);
        EXPECT_EQ(h, 0);
        const std::string host = c.content ? ContentPath(c.host) : SavePath(c.host);
        if (std::strcmp(c.host, "new.bin") == 0) {
            EXPECT_NE(access(host.c_str(), F_OK), 0);  // not created
        } else {
            EXPECT_EQ(ReadHostFile(host), "old");  // not emptied
        }
        EXPECT_EQ(plat::nFsGetOpenHandleCount(), full);
        EXPECT_EQ(nOpenDescriptors(), descriptors);
    }
    // A missing file is still told as missing when the table has room again.
    ASSERT_EQ(Close(held.back()), FS_STATUS_OK);
    held.pop_back();
    FSFileHandle h = 0;
    EXPECT_EQ(Open("/vol/save/none.bin", "r", &h), FS_STATUS_NOT_FOUND);
    ASSERT_EQ(Open("/vol/save/kept.bin", "r", &h), FS_STATUS_OK);
    char buf[4] = {};
    EXPECT_EQ(Read(h, buf, 1, 4, 0), 3);
    EXPECT_EQ(std::memcmp(buf, "old", 3), 0);
    // The new handle takes the place of the one closed above, so the list is back at its full
    // length and the loop below closes everything that is open.
    held.push_back(h);
    for (const FSFileHandle each : held) {
        EXPECT_EQ(Close(each), FS_STATUS_OK);
    }
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
    // Each handle held one host descriptor. The baseline was counted with all of them open, so
    // closing the whole list must lower it by exactly the length of the list.
    EXPECT_EQ(nOpenDescriptors(), descriptors - held.size());
}

TEST_F(FsClient, DirectoriesAndFilesAreNotMistakenForEachOther)
{
    ASSERT_EQ(mkdir(SavePath("d").c_str(), 0755), 0);
    WriteHostFile(SavePath("f"), "x");
    FSFileHandle h = 0;
    EXPECT_EQ(Open("/vol/save/d", "r", &h), FS_STATUS_NOT_FILE);
    EXPECT_EQ(Open("/vol/save/d", "w", &h), FS_STATUS_NOT_FILE);
    EXPECT_EQ(Open("/vol/save", "r", &h), FS_STATUS_NOT_FILE);
    FSDirHandle d = 0;
    EXPECT_EQ(FSOpenDir(&m_client, &m_block, "/vol/save/f", &d, FS_ERROR_MASK_ALL), FS_STATUS_NOT_DIR);
    // Here a file stands where a folder is needed, which is told apart from a folder that is
    // missing. The "w" open below also shows that missing parent folders are not created.
    EXPECT_EQ(Open("/vol/save/f/g", "r", &h), FS_STATUS_NOT_DIR);
    EXPECT_EQ(Open("/vol/save/missing/g", "w", &h), FS_STATUS_NOT_FOUND);

    // On POSIX a plain open of a FIFO waits until the other end is opened. With no peer here, a
    // client that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(SavePath("pipe").c_str(), 0644), 0);
    EXPECT_EQ(Open("/vol/save/pipe", "r", &h), FS_STATUS_NOT_FILE);  // and does not block
    EXPECT_EQ(Open("/vol/save/pipe", "w", &h), FS_STATUS_NOT_FILE);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(FsClient, AStatusByPathIsTheSameRightInTheVolumeFolderAndBelowIt)
{
    // An entry right in a volume's folder is looked up in one host call, one further down through
    // the walk of its folders: a file, a folder, a link, a special file and a missing name give the
    // same status and record either way.
    ASSERT_EQ(mkdir(SavePath("below").c_str(), 0755), 0);
    for (const char* folder : {"", "below/"}) {
        // The names below are appended to this string as it stands, so it has to end in a slash:
        // "below/" leads to below/file.
        const std::string host = SavePath(folder);
        WriteHostFile(host + "file", "12345");
        ASSERT_EQ(mkdir((host + "folder").c_str(), 0755), 0);
        // The link points to an ordinary file in the same folder, yet its expected status is a
        // permission failure. Links are refused as such, wherever they lead.
        ASSERT_EQ(symlink((host + "file").c_str(), (host + "link").c_str()), 0);
        ASSERT_EQ(mkfifo((host + "pipe").c_str(), 0644), 0);
    }
    struct SCase {
        const char* name;
        FSStatus status;
        bool bDirectory;
        uint32_t size;
    };
    const SCase cases[] = {
        {"file", FS_STATUS_OK, false, 5},           {"folder", FS_STATUS_OK, true, 0},
        {"link", FS_STATUS_PERMISSION, false, 0},   {"pipe", FS_STATUS_NOT_FILE, false, 0},
        {"missing", FS_STATUS_NOT_FOUND, false, 0},
    };
    for (const SCase& c : cases) {
        for (const char* folder : {"/vol/save/", "/vol/save/below/"}) {
            const std::string path = std::string(folder) + c.name;
            SCOPED_TRACE(path);
            FSStat st{};
            // A marker that no expected size equals, so a failing call that cleared or filled the
            // record would be noticed.
            st.uiSize = 77;
            EXPECT_EQ(FSGetStat(&m_client, &m_block, path.c_str(), &st, FS_ERROR_MASK_ALL), c.status);
            if (c.status == FS_STATUS_OK) {
                EXPECT_EQ((st.uiFlags & FS_STAT_DIRECTORY) != 0, c.bDirectory);
                // The size of a folder is left unchecked, so the 0 in its row promises nothing.
                if (!c.bDirectory) {
                    EXPECT_EQ(st.uiSize, c.size);
                }
            } else {
                EXPECT_EQ(st.uiSize, 77u);  // a failure leaves the record alone
            }
        }
    }
    // A volume folder that does not exist is a missing medium either way.
    ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, ContentPath("nowhere").c_str()));
    FSStat st{};
    EXPECT_EQ(FSGetStat(&m_client, &m_block, "/vol/content/file", &st, FS_ERROR_MASK_ALL), FS_STATUS_NOT_READY);
    EXPECT_EQ(FSGetStat(&m_client, &m_block, "/vol/content/a/file", &st, FS_ERROR_MASK_ALL), FS_STATUS_NOT_READY);
}

TEST_F(FsClient, ListsADirectoryInNameOrderWithoutLinksOrSpecialFiles)
{
    ASSERT_EQ(mkdir(SavePath("dir").c_str(), 0755), 0);
    // b.dat is created before a.dat, so that a listing in order of creation would not match the
    // expected names.
    WriteHostFile(SavePath("dir/b.dat"), "bb");
    WriteHostFile(SavePath("dir/a.dat"), "a");
    ASSERT_EQ(mkdir(SavePath("dir/sub").c_str(), 0755), 0);
    ASSERT_EQ(symlink(SavePath("dir/a.dat").c_str(), SavePath("dir/link").c_str()), 0);
    ASSERT_EQ(mkfifo(SavePath("dir/pipe").c_str(), 0644), 0);
    // A name with a control character in it is left out of the listing as well: of the six entries
    // made here, three are expected back.
    WriteHostFile(SavePath("dir/bad\nname"), "z");

    FSDirHandle d = 0;
    ASSERT_EQ(FSOpenDir(&m_client, &m_block, "/vol/save/dir/", &d, FS_ERROR_MASK_ALL), FS_STATUS_OK);
    FSDirEntry e{};
    std::vector<std::string> names;
    FSStatus s = FS_STATUS_OK;
    while ((s = FSReadDir(&m_client, &m_block, d, &e, FS_ERROR_MASK_ALL)) == FS_STATUS_OK) {
        names.emplace_back(e.szName);
        if (names.back() == "b.dat") {
            EXPECT_EQ(e.stat.uiSize, 2u);
            EXPECT_EQ(e.stat.uiFlags & FS_STAT_DIRECTORY, 0u);
        }
        if (names.back() == "sub") {
            EXPECT_NE(e.stat.uiFlags & FS_STAT_DIRECTORY, 0u);
        }
    }
    EXPECT_EQ(s, FS_STATUS_END);
    // The end is a lasting state: reading again gives the same status and does not start the
    // listing over.
    EXPECT_EQ(FSReadDir(&m_client, &m_block, d, &e, FS_ERROR_MASK_ALL), FS_STATUS_END);
    EXPECT_EQ(names, (std::vector<std::string>{"a.dat", "b.dat", "sub"}));
    // A directory handle is not a file handle, and the reverse.
    char buf[4];
    EXPECT_EQ(Read(d, buf, 1, 1, 0), FS_STATUS_ACCESS);
    EXPECT_EQ(Close(d), FS_STATUS_ACCESS);
    // The refused Close above must not have released the directory handle, or this call would
    // fail.
    EXPECT_EQ(FSCloseDir(&m_client, &m_block, d, FS_ERROR_MASK_ALL), FS_STATUS_OK);
    EXPECT_EQ(FSReadDir(&m_client, &m_block, d, &e, FS_ERROR_MASK_ALL), FS_STATUS_ACCESS);

    // The volume's own folder can be listed too.
    ASSERT_EQ(FSOpenDir(&m_client, &m_block, "/vol/save", &d, FS_ERROR_MASK_ALL), FS_STATUS_OK);
    ASSERT_EQ(FSReadDir(&m_client, &m_block, d, &e, FS_ERROR_MASK_ALL), FS_STATUS_OK);
    EXPECT_STREQ(e.szName, "dir");
    EXPECT_EQ(FSCloseDir(&m_client, &m_block, d, FS_ERROR_MASK_ALL), FS_STATUS_OK);
}

TEST_F(FsClient, PathOperationsMakeRenameAndRemove)
{
    // Each helper passes the full error mask, so that failures come back as statuses the test can
    // compare.
    const auto mk = [&](const char* p) { return FSMakeDir(&m_client, &m_block, p, FS_ERROR_MASK_ALL); };
    const auto rm = [&](const char* p) { return FSRemove(&m_client, &m_block, p, FS_ERROR_MASK_ALL); };
    const auto mv = [&](const char* a, const char* b) {
        return FSRename(&m_client, &m_block, a, b, FS_ERROR_MASK_ALL);
    };

    EXPECT_EQ(mk("/vol/save/d"), FS_STATUS_OK);
    EXPECT_EQ(mk("/vol/save/d"), FS_STATUS_EXISTS);
    EXPECT_EQ(mk("/vol/save"), FS_STATUS_EXISTS);
    // Only the last part of a path is created. The parent x is missing, so the call fails and does
    // not make both.
    EXPECT_EQ(mk("/vol/save/x/y"), FS_STATUS_NOT_FOUND);
    WriteHostFile(SavePath("d/old.dat"), "data");
    WriteHostFile(SavePath("d/other.dat"), "keep");

    EXPECT_EQ(mv("/vol/save/d/old.dat", "/vol/save/d/new.dat"), FS_STATUS_OK);
    EXPECT_EQ(ReadHostFile(SavePath("d/new.dat")), "data");
    EXPECT_EQ(mv("/vol/save/d/old.dat", "/vol/save/d/x.dat"), FS_STATUS_NOT_FOUND);
    // An existing target is never replaced.
    EXPECT_EQ(mv("/vol/save/d/new.dat", "/vol/save/d/other.dat"), FS_STATUS_EXISTS);
    // A host rename() silently replaces an existing file, so the status alone is not enough: the
    // target's contents show that the check came before the move.
    EXPECT_EQ(ReadHostFile(SavePath("d/other.dat")), "keep");
    EXPECT_EQ(mv("/vol/save/d/new.dat", "/vol/content/new.dat"), FS_STATUS_PERMISSION);
    EXPECT_EQ(mv("/vol/save", "/vol/save2"), FS_STATUS_NOT_FOUND);

    FSStat st{};
    EXPECT_EQ(Stat("/vol/save/d", &st), FS_STATUS_OK);
    EXPECT_NE(st.uiFlags & FS_STAT_DIRECTORY, 0u);
    EXPECT_EQ(Stat("/vol/save/d/new.dat", &st), FS_STATUS_OK);
    EXPECT_EQ(st.uiSize, 4u);
    EXPECT_EQ(Stat("/vol/save/d/none", &st), FS_STATUS_NOT_FOUND);

    // A folder has to be emptied first, which is why the same call succeeds only after both files
    // in it are gone.
    EXPECT_EQ(rm("/vol/save/d"), FS_STATUS_ACCESS);  // not empty
    EXPECT_EQ(rm("/vol/save/d/new.dat"), FS_STATUS_OK);
    EXPECT_EQ(rm("/vol/save/d/new.dat"), FS_STATUS_NOT_FOUND);
    EXPECT_EQ(rm("/vol/save/d/other.dat"), FS_STATUS_OK);
    EXPECT_EQ(rm("/vol/save/d"), FS_STATUS_OK);
    // By now the save folder is empty, so a host rmdir() could succeed. The refusal has to come
    // from the rule that a volume's own folder cannot be removed.
    EXPECT_EQ(rm("/vol/save"), FS_STATUS_PERMISSION);
    EXPECT_EQ(access(m_save.str().c_str(), F_OK), 0);
}

TEST_F(FsClient, ReadOnlyContentRefusesEveryChange)
{
    // Test data is written straight to the host folder, past the client, so the volume's read-only
    // flag plays no part in it.
    WriteHostFile(ContentPath("data.bin"), "abc");
    plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, true);
    FSFileHandle h = 0;
    // "r+" and the append modes would not empty the file, but they ask for write access, and that
    // alone is enough for the refusal at open.
    for (const char* mode : {"w", "w+", "r+", "a", "a+"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Open("/vol/content/data.bin", mode, &h), FS_STATUS_NOT_WRITABLE);
    }
    EXPECT_EQ(FSMakeDir(&m_client, &m_block, "/vol/content/d", FS_ERROR_MASK_ALL), FS_STATUS_NOT_WRITABLE);
    EXPECT_EQ(FSRemove(&m_client, &m_block, "/vol/content/data.bin", FS_ERROR_MASK_ALL), FS_STATUS_NOT_WRITABLE);
    EXPECT_EQ(FSRename(&m_client, &m_block, "/vol/content/data.bin", "/vol/content/b.bin", FS_ERROR_MASK_ALL),
              FS_STATUS_NOT_WRITABLE);
    EXPECT_EQ(ReadHostFile(ContentPath("data.bin")), "abc");

    ASSERT_EQ(Open("/vol/content/data.bin", "r", &h), FS_STATUS_OK);
    char buf[3];
    // The three bytes are asked for as a single element, hence the result 1 and not 3.
    EXPECT_EQ(Read(h, buf, 3, 1, 0), 1);
    EXPECT_EQ(Close(h), FS_STATUS_OK);
}

TEST_F(FsClient, AStatusByPathOfAnOpenContentFileFollowsTheGamesOwnChanges)
{
    // A file of the read-only volume that is open is asked after by its path (as a reader asks
    // after every read): the answer is the file's, by any spelling of the path, and follows every
    // change the game itself can make to what the path names.
    ASSERT_EQ(mkdir(ContentPath("below").c_str(), 0755), 0);
    // This folder lies inside the content folder and later serves as a volume root of its own. It
    // has a data.bin of 7 bytes but no below folder, which gives the two names different results
    // after the switch.
    const std::string other = ContentPath("other");
    ASSERT_EQ(mkdir(other.c_str(), 0755), 0);
    WriteHostFile(other + "/data.bin", "1234567");
    // Folds size and status into one number. The two cannot be confused, because failure statuses
    // are negative and sizes are not.
    const auto size = [this](const char* path) {
        FSStat st{};
        const FSStatus status = FSGetStat(&m_client, &m_block, path, &st, FS_ERROR_MASK_ALL);
        return status == FS_STATUS_OK ? static_cast<int64_t>(st.uiSize) : static_cast<int64_t>(status);
    };
    for (const char* name : {"data.bin", "below/data.bin"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string("/vol/content/") + name;
        // The doubled slash spells the same file differently, so an answer kept for an open file
        // has to be found by what the path means and not by its exact text.
        const std::string spelt = std::string("/vol/content//") + name;
        WriteHostFile(ContentPath(name), "abc");
        plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, true);
        FSFileHandle h = 0;
        ASSERT_EQ(Open(path.c_str(), "r", &h), FS_STATUS_OK);
        FSStat byHandle{};
        FSStat byPath{};
        ASSERT_EQ(FSGetStatFile(&m_client, &m_block, h, &byHandle, FS_ERROR_MASK_ALL), FS_STATUS_OK);
        ASSERT_EQ(FSGetStat(&m_client, &m_block, spelt.c_str(), &byPath, FS_ERROR_MASK_ALL), FS_STATUS_OK);
        // Compares whole records, so flags and times have to agree as well as the size.
        EXPECT_EQ(std::memcmp(&byHandle, &byPath, sizeof(FSStat)), 0);

        // Made writable, another file put at the path, read-only again: the new file's status.
        plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, false);
        const std::string fresh = std::string("/vol/content/") + name + ".new";
        WriteHostFile(ContentPath(name) + ".new", "12345");
        // On POSIX a removed file lives on while a descriptor is open. From here the handle means
        // the old 3-byte file, while the path names first nothing and then the new 5-byte one, so
        // an answer remembered for the path has to be dropped.
        ASSERT_EQ(FSRemove(&m_client, &m_block, path.c_str(), FS_ERROR_MASK_ALL), FS_STATUS_OK);
        ASSERT_EQ(FSRename(&m_client, &m_block, fresh.c_str(), path.c_str(), FS_ERROR_MASK_ALL), FS_STATUS_OK);
        plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, true);
        EXPECT_EQ(size(path.c_str()), 5);
        ASSERT_EQ(FSGetStatFile(&m_client, &m_block, h, &byHandle, FS_ERROR_MASK_ALL), FS_STATUS_OK);
        EXPECT_EQ(byHandle.uiSize, 3u);  // the open file is still the old one

        // The volume moved to another folder: the file there.
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, other.c_str()));
        // name is a C string pointer, so one side is made a std::string to compare characters and
        // not addresses. data.bin gives 7 bytes; below/data.bin does not exist under the new root.
        EXPECT_EQ(size(path.c_str()), name == std::string("data.bin") ? 7 : FS_STATUS_NOT_FOUND);
        // The root has to go back before the next name, whose files are created under the original
        // content folder.
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, m_content.str().c_str()));
        EXPECT_EQ(Close(h), FS_STATUS_OK);
        EXPECT_EQ(size(path.c_str()), 5);
        plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, false);
    }
}

TEST_F(FsClient, UnmappedVolumesAreNotReadyAndTheSaveFolderIsMadeWhenFirstUsed)
{
    FSFileHandle h = 0;
    EXPECT_EQ(Open("/vol/sd/a", "r", &h), FS_STATUS_NOT_READY);
    // A null folder unmaps the volume. Opens then report it as not ready, and its root can no
    // longer be queried.
    ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, nullptr));
    EXPECT_EQ(Open("/vol/content/a", "r", &h), FS_STATUS_NOT_READY);
    char root[256];
    EXPECT_FALSE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_CONTENT, root, sizeof(root)));

    // A content folder that does not exist is a missing medium, not something to create.
    const std::string missing = ContentPath("nowhere");
    ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, missing.c_str()));
    EXPECT_EQ(FSMakeDir(&m_client, &m_block, "/vol/content/x", FS_ERROR_MASK_ALL), FS_STATUS_NOT_READY);
    EXPECT_NE(access(missing.c_str(), F_OK), 0);

    // None of these three levels exists yet. The save volume creates its whole root on first use,
    // and only then can slot be made in it, unlike the content volume above.
    const std::string nested = SavePath("deep/er/save");
    ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, nested.c_str()));
    EXPECT_EQ(FSMakeDir(&m_client, &m_block, "/vol/save/slot", FS_ERROR_MASK_ALL), FS_STATUS_OK);
    struct stat st {};
    EXPECT_EQ(stat((nested + "/slot").c_str(), &st), 0);
    ASSERT_TRUE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_SAVE, root, sizeof(root)));
    EXPECT_EQ(nested, root);
    // A buffer too small for the path makes the call fail; a path cut short is not reported as
    // success.
    EXPECT_FALSE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_SAVE, root, 4));
    EXPECT_FALSE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_COUNT, m_save.str().c_str()));
    EXPECT_FALSE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, std::string(1024, 'a').c_str()));
}

// Sets an environment variable for the life of the object and restores it after.
class CEnvVar {
public:
    // A null value removes the variable for the object's lifetime, which lets a test reach the
    // fallbacks that apply when it is unset.
    CEnvVar(const char* name, const char* value) : m_name(name)
    {
        const char* old = std::getenv(name);
        // Kept apart from the text because a variable that was set but empty has to come back as
        // empty, not be removed.
        m_bHad = old != nullptr;
        if (m_bHad) {
            // The value has to be copied before setenv runs, since the pointer from getenv may no
            // longer be valid once the environment changes.
            m_old = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~CEnvVar()
    {
        if (m_bHad) {
            setenv(m_name.c_str(), m_old.c_str(), 1);
        } else {
            unsetenv(m_name.c_str());
        }
    }

private:
    std::string m_name;
    std::string m_old;
    bool m_bHad = false;
};

TEST(FsClientVolumes, DefaultsFollowTheEnvironment)
{
    // The folders named are the test's own, in case anything should make them.
    const fstest::CTempDir dir("quor_fs");
    const std::string contentDir = dir.Host("content");
    const std::string saveDir = dir.Host("save");
    char root[1024];
    {
        CEnvVar content("QUOR_CONTENT_DIR", contentDir.c_str());
        CEnvVar save("QUOR_SAVE_DIR", saveDir.c_str());
        // The defaults are worked out from the environment during this call, so it has to come
        // after the variables are set and while their objects are still alive.
        plat::FsResetVolumes();
        ASSERT_TRUE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_CONTENT, root, sizeof(root)));
        EXPECT_EQ(root, contentDir);
        ASSERT_TRUE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_SAVE, root, sizeof(root)));
        EXPECT_EQ(root, saveDir);
        // The SD volume has no default folder and stays unmapped until a test or the host gives it
        // one.
        EXPECT_FALSE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_SD, root, sizeof(root)));
    }
    {
        CEnvVar content("QUOR_CONTENT_DIR", nullptr);
        CEnvVar save("QUOR_SAVE_DIR", nullptr);
        // Without its own variable the save folder falls back to quor below XDG_DATA_HOME.
        CEnvVar xdg("XDG_DATA_HOME", dir.Host("xdg").c_str());
        plat::FsResetVolumes();
        ASSERT_TRUE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_CONTENT, root, sizeof(root)));
        EXPECT_STREQ(root, QUOR_DEFAULT_CONTENT_DIR);
        ASSERT_TRUE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_SAVE, root, sizeof(root)));
        EXPECT_EQ(root, dir.Host("xdg/quor"));
    }
    {
        CEnvVar save("QUOR_SAVE_DIR", nullptr);
        CEnvVar xdg("XDG_DATA_HOME", nullptr);
        // The last fallback: with XDG_DATA_HOME unset too, the folder is .local/share/quor below
        // HOME, the usual place for user data on Linux.
        CEnvVar home("HOME", dir.Host("home").c_str());
        plat::FsResetVolumes();
        ASSERT_TRUE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_SAVE, root, sizeof(root)));
        EXPECT_EQ(root, dir.Host("home/.local/share/quor"));
    }
    // The blocks above have ended and restored the variables, so this reset leaves later tests
    // with the defaults of the real environment and not with the temporary folders.
    plat::FsResetVolumes();
    EXPECT_STREQ(plat::pcFsVolumeName(plat::FS_VOLUME_USB), "/vol/strage_usb");
    EXPECT_EQ(plat::pcFsVolumeName(plat::FS_VOLUME_COUNT), nullptr);
}

TEST_F(FsClient, FileTimesAreMicrosecondsSince1980)
{
    WriteHostFile(SavePath("t.bin"), "t");
    // 2001-02-03 04:05:06.789012 UTC.
    const timespec times[2] = {{981173106, 789012000}, {981173106, 789012000}};
    ASSERT_EQ(utimensat(AT_FDCWD, SavePath("t.bin").c_str(), times, 0), 0);
    FSStat st{};
    ASSERT_EQ(Stat("/vol/save/t.bin", &st), FS_STATUS_OK);
    // 315532800 is the number of seconds from 1970 to 1980 (3652 days). The difference is
    // 665640306 seconds, and with the 789012 microseconds added the expected value is
    // 665640306789012.
    const FSTime expected = (981173106ull - 315532800ull) * 1000000ull + 789012ull;
    EXPECT_EQ(st.mtime, expected);

    SOSCalendarTime ct{};
    FSTimeToCalendarTime(st.mtime, &ct);
    EXPECT_EQ(ct.year, 2001);
    EXPECT_EQ(ct.mon, 1);  // February, months from 0
    EXPECT_EQ(ct.mday, 3);
    EXPECT_EQ(ct.hour, 4);
    EXPECT_EQ(ct.min, 5);
    EXPECT_EQ(ct.sec, 6);
    // The fraction is split in two: 789012 microseconds become 789 milliseconds and a remainder of
    // 12 microseconds.
    EXPECT_EQ(ct.msec, 789);
    EXPECT_EQ(ct.usec, 12);
    // Zero is the start of the scale, 1 January 1980, and not an error value.
    FSTimeToCalendarTime(0, &ct);
    EXPECT_EQ(ct.year, 1980);
    EXPECT_EQ(ct.mon, 0);
    EXPECT_EQ(ct.mday, 1);
}

TEST_F(FsClient, ClientsAndCommandBlocksAreChecked)
{
    // Both objects are only zeroed: the client was not added and the block not initialised. Each
    // is paired with a valid partner below, so that one fault at a time causes the refusal.
    FSClient stranger{};
    FSCmdBlock raw{};
    FSFileHandle h = 0;
    EXPECT_EQ(FSOpenFile(&stranger, &m_block, "/vol/save/a", "w", &h, FS_ERROR_MASK_ALL), FS_STATUS_ACCESS);
    EXPECT_EQ(FSOpenFile(&m_client, &raw, "/vol/save/a", "w", &h, FS_ERROR_MASK_ALL), FS_STATUS_ACCESS);
    EXPECT_EQ(FSOpenFile(nullptr, &m_block, "/vol/save/a", "w", &h, FS_ERROR_MASK_ALL), FS_STATUS_ACCESS);
    EXPECT_NE(access(SavePath("a").c_str(), F_OK), 0);
    // The refusals come before a call is counted, so the counter covers only calls that passed
    // these checks.
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_ANY), 0u);

    // Registering twice is harmless; after removal the client is refused.
    EXPECT_EQ(FSAddClient(&m_client, FS_ERROR_MASK_NONE), FS_STATUS_OK);
    // Registrations are not counted: a single removal undoes both additions, so the second removal
    // is refused.
    EXPECT_EQ(FSDelClient(&m_client, FS_ERROR_MASK_NONE), FS_STATUS_OK);
    EXPECT_EQ(FSDelClient(&m_client, FS_ERROR_MASK_NONE), FS_STATUS_ACCESS);
    EXPECT_EQ(Open("/vol/save/a", "w", &h), FS_STATUS_ACCESS);
    ASSERT_EQ(FSAddClient(&m_client, FS_ERROR_MASK_NONE), FS_STATUS_OK);
    EXPECT_EQ(Open("/vol/save/a", "w", &h), FS_STATUS_OK);
    EXPECT_EQ(Close(h), FS_STATUS_OK);

    // The last failure of a client is kept per client.
    EXPECT_EQ(FSGetLastError(&m_client), FS_STATUS_OK);
    EXPECT_EQ(Open("/vol/save/none", "r", &h), FS_STATUS_NOT_FOUND);
    EXPECT_EQ(FSGetLastError(&m_client), FS_STATUS_NOT_FOUND);
    // The new client starts without an error although the first one has just failed, which a
    // single shared value could not give.
    FSClient other{};
    ASSERT_EQ(FSAddClient(&other, FS_ERROR_MASK_NONE), FS_STATUS_OK);
    EXPECT_EQ(FSGetLastError(&other), FS_STATUS_OK);

    // FSShutdown forgets every client and closes every handle.
    ASSERT_EQ(Open("/vol/save/a", "r", &h), FS_STATUS_OK);
    // The handle is deliberately left open here, so that the count of 0 afterwards is the work of
    // the shutdown.
    FSShutdown();
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
    EXPECT_EQ(Open("/vol/save/a", "r", &h), FS_STATUS_ACCESS);
}

// A block used by a second call while the first still runs: the hook makes the nested call.
struct SNested {
    FSClient* pClient;
    FSCmdBlock* pBlock;
    // The status of the inner call. The tests start it at the opposite of what they expect, so a
    // hook that never ran cannot look like a pass.
    FSStatus nNested;
    bool bDone;
};

void NestedCall(void* context, plat::EFsCall call, const char* /*path*/)
{
    SNested* n = static_cast<SNested*>(context);
    if (call != plat::FS_CALL_GET_STAT || n->bDone) {
        return;
    }
    // Set before the inner call, because that call is a status request too and can enter this hook
    // again. Setting it afterwards could recurse without end.
    n->bDone = true;
    FSStat st{};
    n->nNested = FSGetStat(n->pClient, n->pBlock, "/vol/save", &st, FS_ERROR_MASK_ALL);
}

TEST_F(FsClient, ACommandBlockServesOneCallAtATime)
{
    SNested nested{&m_client, &m_block, FS_STATUS_OK, false};
    plat::FsFaultSetHook(NestedCall, &nested);
    FSStat st{};
    EXPECT_EQ(Stat("/vol/save", &st), FS_STATUS_OK);
    EXPECT_TRUE(nested.bDone);
    EXPECT_EQ(nested.nNested, FS_STATUS_ACCESS);

    // With a block of its own the nested call goes through.
    FSCmdBlock second{};
    FSInitCmdBlock(&second);
    // The hook still holds the address of this same object, so assigning new contents is enough
    // and it need not be set again.
    nested = SNested{&m_client, &second, FS_STATUS_ACCESS, false};
    EXPECT_EQ(Stat("/vol/save", &st), FS_STATUS_OK);
    EXPECT_EQ(nested.nNested, FS_STATUS_OK);
}

TEST_F(FsClient, ThreadsWorkOnTheirOwnFilesAtOnce)
{
    // Even threads have clients of their own; odd ones share the fixture's client, each with a block
    // of its own (as a device's worker and a file's tear-down do).
    constexpr int kThreads = 6;
    std::vector<std::thread> threads;
    // Sized up front with one element per thread, so the threads need no lock: each writes only
    // its own element, and the main thread reads them after the joins.
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop variable changes while the threads run. failures
        // is captured by reference and outlives them, since all are joined before the test ends.
        threads.emplace_back([this, t, &failures] {
            FSClient own{};
            FSClient& client = t % 2 == 0 ? own : m_client;
            FSCmdBlock block{};
            if (t % 2 == 0) {
                FSAddClient(&own, FS_ERROR_MASK_ALL);
            }
            FSInitCmdBlock(&block);
            FSStat st{};
            failures[t] += FSGetStat(&client, &block, "/vol/save/none", &st, FS_ERROR_MASK_ALL) != FS_STATUS_NOT_FOUND;
            // The odd threads share this value with each other. It holds for all of them because a
            // missing file is the only failure expected from any call on that client here.
            failures[t] += FSGetLastError(&client) != FS_STATUS_NOT_FOUND;
            const std::string path = "/vol/save/t" + std::to_string(t);
            for (int i = 0; i < 50; ++i) {
                FSFileHandle h = 0;
                // "w+" empties the file each round and allows both directions, so the value read
                // back can only be the one written in this round.
                if (FSOpenFile(&client, &block, path.c_str(), "w+", &h, FS_ERROR_MASK_ALL) != FS_STATUS_OK) {
                    ++failures[t];
                    continue;
                }
                // Differs for every thread and round: thread 2 in round 7 writes 2007. With 50
                // rounds the ranges of two threads never meet, so data that reached the wrong file
                // would show.
                const uint32_t value = static_cast<uint32_t>(t * 1000 + i);
                uint32_t back = 0;
                failures[t] += FSWriteFileWithPos(&client, &block, &value, 4, 1, 0, h, 0, FS_ERROR_MASK_ALL) != 1;
                failures[t] += FSReadFileWithPos(&client, &block, &back, 4, 1, 0, h, 0, FS_ERROR_MASK_ALL) != 1;
                failures[t] += back != value;
                failures[t] += FSCloseFile(&client, &block, h, FS_ERROR_MASK_ALL) != FS_STATUS_OK;
            }
            if (t % 2 == 0) {
                // The client lives on this thread's stack, so it has to be removed before the
                // function returns and its memory is reused.
                FSDelClient(&own, FS_ERROR_MASK_NONE);
            }
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(failures[t], 0) << t;
    }
    // 300 opens were made across the six threads, and none may leave a slot taken.
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

}  // namespace
