// The file-system client's calls for replacing a file safely: the owner-only create, the durable
// flush of a file and a folder, the rename over an existing file, one client's state change, and the
// local time of file times.
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fs/fs_client_test_support.h"

namespace fs_replace_test {

using FsReplaceFixture = fstest::ClientFixture;

// Replaces, links and flushes files through client paths under /vol/save, and checks the outcome
// on the host through SavePath. The full sequence is to write a temporary file, flush it, close
// it, rename it over the target and flush the folder; the refusals are then checked to leave the
// files as they were. The last two tests use settings shared by the whole process, the viewer
// codes and the UTC offset, next to state that belongs to a single client.
TEST_F(FsReplaceFixture, APrivateFileIsReplacedInOneStepAndMadeDurable)
{
    fstest::WriteHostFile(SavePath("slot"), "old");
    FSFileHandle handle = 0;
    ASSERT_EQ(plat::FsOpenFilePrivate(&m_client, &m_block, "/vol/save/slot.tmp", &handle, FS_ERROR_MASK_ALL),
              FS_STATUS_OK);
    // One element of nine bytes is written, so the result is 1, the number of elements, and not 9.
    ASSERT_EQ(Write(handle, "new bytes", 9, 1, 0), 1);
    // The data is flushed before the rename; otherwise a crash could leave the final name on a
    // file whose bytes never reached the disk.
    EXPECT_EQ(FSFlushFile(&m_client, &m_block, handle, FS_ERROR_MASK_ALL), FS_STATUS_OK);
    ASSERT_EQ(Close(handle), FS_STATUS_OK);
    struct stat st {};
    ASSERT_EQ(::stat(SavePath("slot.tmp").c_str(), &st), 0);
    // The mask drops the file type bits, leaving read and write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EXPECT_EQ(plat::FsReplaceFile(&m_client, &m_block, "/vol/save/slot.tmp", "/vol/save/slot", FS_ERROR_MASK_ALL),
              FS_STATUS_OK);
    EXPECT_EQ(fstest::ReadHostFile(SavePath("slot")), "new bytes");
    EXPECT_FALSE(std::filesystem::exists(SavePath("slot.tmp")));
    // A rename changes the folder and not the file's data, so the new name needs a flush of the
    // folder to be durable.
    EXPECT_EQ(plat::FsFlushDir(&m_client, &m_block, "/vol/save", FS_ERROR_MASK_ALL), FS_STATUS_OK);
    // A file replaces a missing target as well.
    fstest::WriteHostFile(SavePath("b.tmp"), "b");
    EXPECT_EQ(plat::FsReplaceFile(&m_client, &m_block, "/vol/save/b.tmp", "/vol/save/b", FS_ERROR_MASK_ALL),
              FS_STATUS_OK);
    EXPECT_EQ(fstest::ReadHostFile(SavePath("b")), "b");
}

TEST_F(FsReplaceFixture, OnlyAFileReplacesAndIsReplaced)
{
    std::filesystem::create_directory(SavePath("dir"));
    fstest::WriteHostFile(SavePath("file"), "f");
    fstest::WriteHostFile(SavePath("other"), "o");
    EXPECT_EQ(plat::FsReplaceFile(&m_client, &m_block, "/vol/save/file", "/vol/save/dir", FS_ERROR_MASK_ALL),
              FS_STATUS_NOT_FILE);
    EXPECT_EQ(plat::FsReplaceFile(&m_client, &m_block, "/vol/save/dir", "/vol/save/other", FS_ERROR_MASK_ALL),
              FS_STATUS_NOT_FILE);
    EXPECT_EQ(plat::FsReplaceFile(&m_client, &m_block, "/vol/save/missing", "/vol/save/other", FS_ERROR_MASK_ALL),
              FS_STATUS_NOT_FOUND);
    EXPECT_EQ(plat::FsReplaceFile(&m_client, &m_block, "/vol/save/file", "/vol/content/file", FS_ERROR_MASK_ALL),
              FS_STATUS_PERMISSION);
    // The link points to an ordinary file on the same volume, yet it is refused as a target: the
    // link itself is judged, not what it leads to.
    std::filesystem::create_symlink(SavePath("other"), SavePath("link"));
    EXPECT_EQ(plat::FsReplaceFile(&m_client, &m_block, "/vol/save/file", "/vol/save/link", FS_ERROR_MASK_ALL),
              FS_STATUS_PERMISSION);
    // No refused call moved or emptied a file, and nothing was written through the link into
    // "other".
    EXPECT_EQ(fstest::ReadHostFile(SavePath("file")), "f");
    EXPECT_EQ(fstest::ReadHostFile(SavePath("other")), "o");
    EXPECT_EQ(plat::FsFlushDir(&m_client, &m_block, "/vol/save/missing", FS_ERROR_MASK_ALL), FS_STATUS_NOT_FOUND);
}

// A second name keeps the old file reachable while a replacement is renamed over the first: the kept
// name still holds the old bytes and access bits, and renamed back it restores them.
TEST_F(FsReplaceFixture, ASecondNameKeepsTheOldFileThroughAReplacement)
{
    fstest::WriteHostFile(SavePath("slot"), "old");
    // These bits differ from the 0600 of a private file, so finding them again at the end shows
    // that the old file itself came back and not a copy of its bytes.
    ASSERT_EQ(::chmod(SavePath("slot").c_str(), 0640), 0);
    // Both names now stand for one file. The link has to come before the replacement, which takes
    // the first name away from the old bytes.
    ASSERT_EQ(plat::FsLinkFile(&m_client, &m_block, "/vol/save/slot", "/vol/save/slot.old", FS_ERROR_MASK_ALL),
              FS_STATUS_OK);
    // The new bytes go into a separate file; written straight into "slot" they would show under
    // both names.
    fstest::WriteHostFile(SavePath("slot.tmp"), "new");
    ASSERT_EQ(plat::FsReplaceFile(&m_client, &m_block, "/vol/save/slot.tmp", "/vol/save/slot", FS_ERROR_MASK_ALL),
              FS_STATUS_OK);
    EXPECT_EQ(fstest::ReadHostFile(SavePath("slot")), "new");
    EXPECT_EQ(fstest::ReadHostFile(SavePath("slot.old")), "old");
    // By now the two names stand for different files. Were they still one file, a POSIX rename
    // would do nothing and leave both names in place.
    ASSERT_EQ(plat::FsReplaceFile(&m_client, &m_block, "/vol/save/slot.old", "/vol/save/slot", FS_ERROR_MASK_ALL),
              FS_STATUS_OK);
    EXPECT_EQ(fstest::ReadHostFile(SavePath("slot")), "old");
    struct stat st {};
    ASSERT_EQ(::stat(SavePath("slot").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_FALSE(std::filesystem::exists(SavePath("slot.old")));

    // Refused: an existing second name, a missing file, a folder, a link, another volume.
    fstest::WriteHostFile(SavePath("taken"), "t");
    std::filesystem::create_directory(SavePath("dir"));
    std::filesystem::create_symlink(SavePath("slot"), SavePath("link"));
    struct SCase {
        const char* pcFrom;
        const char* pcTo;
        FSStatus nStatus;
    };
    // None of these calls makes a new name, so the cases do not affect each other. The link is
    // refused although "slot", to which it points, could be linked in the first test above.
    const SCase kCases[] = {
        {"/vol/save/slot", "/vol/save/taken", FS_STATUS_EXISTS},
        {"/vol/save/missing", "/vol/save/m.old", FS_STATUS_NOT_FOUND},
        {"/vol/save/dir", "/vol/save/dir.old", FS_STATUS_NOT_FILE},
        {"/vol/save/link", "/vol/save/link.old", FS_STATUS_PERMISSION},
        {"/vol/save/slot", "/vol/content/slot.old", FS_STATUS_PERMISSION},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pcFrom);
        EXPECT_EQ(plat::FsLinkFile(&m_client, &m_block, c.pcFrom, c.pcTo, FS_ERROR_MASK_ALL), c.nStatus);
    }
    EXPECT_EQ(fstest::ReadHostFile(SavePath("taken")), "t");
}

struct SStateLog {
    std::vector<FSVolumeState> states;
};

// The context registered with the callback comes back here as the log to append to, so that log
// must be alive whenever a state change is triggered.
void OnState(FSClient*, FSVolumeState state, void* context)
{
    static_cast<SStateLog*>(context)->states.push_back(state);
}

TEST_F(FsReplaceFixture, AStateChangeReachesOnlyTheClientItNames)
{
    FSClient other{};
    ASSERT_EQ(FSAddClient(&other, FS_ERROR_MASK_NONE), FS_STATUS_OK);
    SStateLog mine;
    SStateLog theirs;
    const FSStateChangeInfo mineInfo = {&OnState, &mine, nullptr};
    const FSStateChangeInfo theirInfo = {&OnState, &theirs, nullptr};
    FSSetStateChangeNotification(&m_client, &mineInfo);
    FSSetStateChangeNotification(&other, &theirInfo);
    // The first code, 7, is the one FSGetLastErrorCodeForViewer gives, and the second, 8, the one
    // FSGetErrorCodeForViewer gives. The trigger below overrides only the first, and only for
    // m_client.
    plat::FsSetErrorCodesForViewer(7, 8);
    plat::FsTriggerClientStateChange(&m_client, FS_VOLUME_STATE_FATAL, FS_STATUS_MEDIA, 1999999);
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(mine.states, std::vector<FSVolumeState>{FS_VOLUME_STATE_FATAL});
    EXPECT_TRUE(theirs.states.empty());
    EXPECT_EQ(FSGetLastError(&m_client), FS_STATUS_MEDIA);
    EXPECT_EQ(FSGetLastError(&other), FS_STATUS_OK);
    // The code is the client's own; the others keep reporting the shared one, which a change of every
    // client's volume state brings back for all.
    EXPECT_EQ(FSGetLastErrorCodeForViewer(&m_client), 1999999);
    EXPECT_EQ(FSGetLastErrorCodeForViewer(&other), 7);
    EXPECT_EQ(FSGetErrorCodeForViewer(&m_client, &m_block), 8);
    plat::FsTriggerVolumeStateChange(FS_VOLUME_STATE_READY, FS_STATUS_OK);
    EXPECT_EQ(FSGetLastErrorCodeForViewer(&m_client), 7);
    // The second client lives on this test's stack, so it is removed before its storage goes.
    FSDelClient(&other, FS_ERROR_MASK_NONE);
}

TEST_F(FsReplaceFixture, FileTimesAreShownInTheConfiguredLocalTime)
{
    // 2024-03-01 23:30:00 UTC in file-system time (microseconds since 1980-01-01).
    const FSTime time = static_cast<FSTime>(1709335800 - 315532800) * 1000000u + 1500;
    struct SCase {
        int32_t nOffset;
        int32_t nDay;
        int32_t nHour;
        int32_t nMin;
    };
    // From 23:30 on the 1st, 540 minutes ahead passes midnight to 08:30 on the 2nd, and 330
    // minutes back gives 18:00 on the same day.
    const SCase kCases[] = {{0, 1, 23, 30}, {9 * 60, 2, 8, 30}, {-5 * 60 - 30, 1, 18, 0}};
    for (const SCase& c : kCases) {
        ASSERT_TRUE(plat::bFsSetUtcOffsetMinutes(c.nOffset));
        SOSCalendarTime cal{};
        FSTimeToCalendarTime(time, &cal);
        EXPECT_EQ(cal.mday, c.nDay) << c.nOffset;
        EXPECT_EQ(cal.hour, c.nHour) << c.nOffset;
        EXPECT_EQ(cal.min, c.nMin) << c.nOffset;
        // The 1500 microseconds beyond the whole second split into 1 millisecond and 500
        // microseconds; an offset in whole minutes leaves them alone.
        EXPECT_EQ(cal.msec, 1);
        EXPECT_EQ(cal.usec, 500);
    }
    // One minute beyond 14 hours ahead or 12 hours behind is refused, and the offset of the last
    // case, -330, stays in force.
    EXPECT_FALSE(plat::bFsSetUtcOffsetMinutes(14 * 60 + 1));
    EXPECT_FALSE(plat::bFsSetUtcOffsetMinutes(-12 * 60 - 1));
    EXPECT_EQ(plat::nFsGetUtcOffsetMinutes(), -5 * 60 - 30);
    // The offset outlives the test, so it is put back to UTC for whatever runs next in this
    // process.
    ASSERT_TRUE(plat::bFsSetUtcOffsetMinutes(0));
}

}  // namespace fs_replace_test
