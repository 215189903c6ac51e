// The host output file: written in order and closed; its open, writes and close taking the client's
// injected faults, a short transfer finding the disk full, the host's own full device, and each
// failure noted under the file's name.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/fs/fs_client.h"
#include "platform/fs/fs_client_test_support.h"
#include "platform/fs/fs_host_out.h"
#include "platform/fs/fs_report.h"

namespace {

using fstest::ReadHostFile;

// Puts CFsHostOut through open, write and close against real files in a temporary folder, and
// compares each returned status with the bytes left on the host and with the fault noted. Armed
// faults, call counts and noted faults belong to the process and not to the output object, so the
// fixture resets them on both sides of a test. A test takes a mark before it provokes a failure
// and then asks for the fault noted since that mark.
class FsHostOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::FsFaultClear();
        plat::FsResetCallCounts();
        plat::FsResetFaults();
    }
    void TearDown() override
    {
        plat::FsFaultClear();
        plat::FsResetCallCounts();
        plat::FsResetFaults();
    }
    std::string Path(const char* name) const { return m_dir.str() + "/" + name; }

    fstest::CTempDir m_dir{"quor_host_out"};
};

TEST_F(FsHostOut, WritesInOrderAndCountsAsTheClientsCalls)
{
    plat::CFsHostOut out;
    EXPECT_EQ(out.nWrite("x", 1), FS_STATUS_ACCESS);
    ASSERT_EQ(out.nOpen(Path("c.txt").c_str()), FS_STATUS_OK);
    EXPECT_EQ(out.strName(), Path("c.txt"));
    EXPECT_EQ(out.nWrite("month 1\n", 8), FS_STATUS_OK);
    // An empty write to an open output succeeds and adds no bytes.
    EXPECT_EQ(out.nWrite("", 0), FS_STATUS_OK);
    EXPECT_EQ(out.nWrite("month 2\n", 8), FS_STATUS_OK);
    EXPECT_EQ(out.nClose(), FS_STATUS_OK);
    EXPECT_FALSE(out.bIsOpen());
    EXPECT_EQ(out.nClose(), FS_STATUS_ACCESS);
    EXPECT_EQ(ReadHostFile(Path("c.txt")), "month 1\nmonth 2\n");
    // Of the four nWrite calls above three are counted, and of the two nClose calls one, so the
    // counts are not simply the calls made on the object.
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_OPEN_FILE), 1u);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_WRITE), 3u);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_CLOSE_FILE), 1u);

    // Opened again, the file starts empty.
    ASSERT_EQ(out.nOpen(Path("c.txt").c_str()), FS_STATUS_OK);
    EXPECT_EQ(out.nWrite("again\n", 6), FS_STATUS_OK);
    EXPECT_EQ(out.nClose(), FS_STATUS_OK);
    EXPECT_EQ(ReadHostFile(Path("c.txt")), "again\n");
    // Mark 0 reaches back to the reset in SetUp: the write before the open and the second close
    // returned FS_STATUS_ACCESS without noting a fault.
    EXPECT_EQ(plat::strFsFaultSince(0), "");
}

// Each failure: the call's status, what reached the file, and the fault noted under the file's name.
TEST_F(FsHostOut, FailuresAreReportedAndNotedUnderTheFilesName)
{
    struct SCase {
        const char* pcName;
        void (*pfnArm)();
        FSStatus nOpen;
        FSStatus nWrite;  // of the second write
        FSStatus nClose;
        const char* pcKept;
        const char* pcFault;
    };
    // The number given when arming counts calls from there on, not from the start of the test: the
    // second case again hits its own second write. There 3 of the 7 bytes of "second\n" get
    // through, which leaves "first\nsec" and is reported as a full disk.
    const SCase kCases[] = {
        {"the disk fills", [] { plat::FsFaultFailCall(plat::FS_CALL_WRITE, 2, FS_STATUS_FULL); }, FS_STATUS_OK,
         FS_STATUS_FULL, FS_STATUS_OK, "first\n", "disk full"},
        {"a short transfer", [] { plat::FsFaultShortTransfer(plat::FS_CALL_WRITE, 2, 3); }, FS_STATUS_OK,
         FS_STATUS_FULL, FS_STATUS_OK, "first\nsec", "disk full"},
        {"the close fails", [] { plat::FsFaultFailCall(plat::FS_CALL_CLOSE_FILE, 1, FS_STATUS_MEDIA); }, FS_STATUS_OK,
         FS_STATUS_OK, FS_STATUS_MEDIA, "first\nsecond\n", "input/output error"},
        {"the open is refused", [] { plat::FsFaultFailCall(plat::FS_CALL_OPEN_FILE, 1, FS_STATUS_PERMISSION); },
         FS_STATUS_PERMISSION, FS_STATUS_ACCESS, FS_STATUS_ACCESS, "", "permission denied"},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pcName);
        plat::FsFaultClear();
        plat::FsResetFaults();
        const std::string path = Path("f.txt");
        // All cases share one path, so the file is emptied first; otherwise the refused open would
        // find the previous case's text instead of "".
        fstest::WriteHostFile(path, "");
        const uint32_t mark = plat::uiFsFaultMark();
        c.pfnArm();
        plat::CFsHostOut out;
        EXPECT_EQ(out.nOpen(path.c_str()), c.nOpen);
        EXPECT_EQ(out.nWrite("first\n", 6), c.nOpen == FS_STATUS_OK ? FS_STATUS_OK : FS_STATUS_ACCESS);
        EXPECT_EQ(out.nWrite("second\n", 7), c.nWrite);
        // After a failed write the close still succeeds, so its status alone does not tell that
        // bytes were lost.
        EXPECT_EQ(out.nClose(), c.nClose);
        EXPECT_FALSE(out.bIsOpen());
        EXPECT_EQ(ReadHostFile(path), c.pcKept);
        // In the refused open the later FS_STATUS_ACCESS answers leave the noted "permission
        // denied" in place.
        EXPECT_EQ(plat::strFsFaultSince(mark), path + ": " + c.pcFault);
    }

    // A folder that does not exist, and the host's always-full device.
    plat::FsFaultClear();
    plat::CFsHostOut out;
    const uint32_t mark = plat::uiFsFaultMark();
    EXPECT_EQ(out.nOpen(Path("no_such/c.txt").c_str()), FS_STATUS_NOT_FOUND);
    EXPECT_EQ(plat::strFsFaultSince(mark), Path("no_such/c.txt") + ": missing");
    ASSERT_EQ(out.nOpen("/dev/full"), FS_STATUS_OK);
    // The device opens normally and refuses the bytes; the failure comes from the write itself,
    // not from the close.
    EXPECT_EQ(out.nWrite("x", 1), FS_STATUS_FULL);
    EXPECT_EQ(plat::strFsFaultSince(mark), "/dev/full: disk full");
    EXPECT_EQ(out.nClose(), FS_STATUS_OK);
}

TEST_F(FsHostOut, StandardOutputIsNamedSoAndLeftOpenByTheClose)
{
    plat::CFsHostOut out;
    ASSERT_EQ(out.nOpenStandardOutput(), FS_STATUS_OK);
    EXPECT_EQ(out.strName(), "standard output");
    // Armed after the open, so call 1 is the write below.
    plat::FsFaultFailCall(plat::FS_CALL_WRITE, 1, FS_STATUS_FULL);
    const uint32_t mark = plat::uiFsFaultMark();
    EXPECT_EQ(out.nWrite("x", 1), FS_STATUS_FULL);
    EXPECT_EQ(plat::strFsFaultSince(mark), "standard output: disk full");
    EXPECT_EQ(out.nClose(), FS_STATUS_OK);
    EXPECT_FALSE(out.bIsOpen());
    // F_GETFD gives -1 for a closed descriptor; the test process itself still needs this one.
    EXPECT_NE(fcntl(STDOUT_FILENO, F_GETFD), -1) << "the close closed standard output";
}

}  // namespace
