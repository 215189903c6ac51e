// The file failures told to the user: statuses in words, host names of client paths, the content
// opens the client notes itself, the last fault after a mark, and the warnings given once a file.
#include <gtest/gtest.h>

#include <string>

#include "platform/fs/fs_client.h"
#include "platform/fs/fs_client_test_support.h"
#include "platform/fs/fs_report.h"

namespace {

using fstest::WriteHostFile;

class FsReport : public fstest::ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        plat::FsResetFaults();
    }
    void TearDown() override
    {
        plat::FsResetFaults();
        ClientFixture::TearDown();
    }
};

TEST(FsReportWords, EveryFailureHasTheWordsTheUserIsGiven)
{
    struct SCase {
        FSStatus nStatus;
        const char* pcWords;
    };
    const SCase kCases[] = {
        {FS_STATUS_NOT_FOUND, "missing"},         {FS_STATUS_NOT_READY, "missing"},
        {FS_STATUS_PERMISSION, "permission denied"}, {FS_STATUS_NOT_WRITABLE, "permission denied"},
        {FS_STATUS_FULL, "disk full"},            {FS_STATUS_MEDIA, "input/output error"},
        {FS_STATUS_NOT_FILE, "not usable"},       {FS_STATUS_ACCESS, "not usable"},
        {FS_STATUS_OK, ""},                       {FS_STATUS_END, ""},
        {12, ""},  // a count of elements moved
    };
    for (const SCase& c : kCases) {
        EXPECT_STREQ(plat::pcFsFaultName(plat::eFsFaultOfStatus(c.nStatus)), c.pcWords) << c.nStatus;
    }
    EXPECT_STREQ(plat::pcFsFaultName(plat::FS_FAULT_SHORT), "too short");
    EXPECT_STREQ(plat::pcFsFaultName(plat::FS_FAULT_DAMAGED), "damaged");
    EXPECT_STREQ(plat::pcFsFaultName(plat::FS_FAULT_COUNT), "");
}

TEST_F(FsReport, AClientPathIsNamedByItsHostFile)
{
    EXPECT_EQ(plat::strFsHostPath("/vol/content/Ux\\Msg//VQXMSG00.vqx"), ContentPath("Ux/Msg/VQXMSG00.vqx"));
    EXPECT_EQ(plat::strFsHostPath("/vol/save"), m_save.str());
    // Another volume's name is not a prefix of a longer one; unmapped volumes and host paths stay.
    EXPECT_EQ(plat::strFsHostPath("/vol/saved/a"), "/vol/saved/a");
    EXPECT_EQ(plat::strFsHostPath("/vol/sd/a"), "/vol/sd/a");
    EXPECT_EQ(plat::strFsHostPath("standard output"), "standard output");
    EXPECT_TRUE(plat::bFsOnVolume("\\vol\\content\\a", plat::FS_VOLUME_CONTENT));
    EXPECT_FALSE(plat::bFsOnVolume("/vol/contents/a", plat::FS_VOLUME_CONTENT));
}

// A content file that does not open is noted with why (injected or the host's own answer); a save
// file that does not open is not (the save library notes what matters there); the line takes only a
// fault noted after its mark.
TEST_F(FsReport, ContentOpensThatFailAreNotedForTheLineARunEndsWith)
{
    FSFileHandle h = 0;
    const uint32_t before = plat::uiFsFaultMark();
    EXPECT_EQ(Open("/vol/content/no_such.bin", "r", &h), FS_STATUS_NOT_FOUND);
    EXPECT_EQ(plat::strFsFaultSince(before), ContentPath("no_such.bin") + ": missing");
    EXPECT_EQ(plat::eFsLastFaultOf("/vol/content\\no_such.bin"), plat::FS_FAULT_MISSING);

    const uint32_t mark = plat::uiFsFaultMark();
    EXPECT_EQ(plat::strFsFaultSince(mark), "");
    EXPECT_EQ(Open("/vol/save/no_such.bin", "r", &h), FS_STATUS_NOT_FOUND);
    WriteHostFile(ContentPath("there.bin"), "x");
    ASSERT_EQ(Open("/vol/content/there.bin", "r", &h), FS_STATUS_OK);
    EXPECT_EQ(Close(h), FS_STATUS_OK);
    EXPECT_EQ(plat::strFsFaultSince(mark), "");

    plat::FsFaultFailCall(plat::FS_CALL_OPEN_FILE, 1, FS_STATUS_PERMISSION);
    EXPECT_EQ(Open("/vol/content/there.bin", "r", &h), FS_STATUS_PERMISSION);
    EXPECT_EQ(plat::strFsFaultSince(mark), ContentPath("there.bin") + ": permission denied");
    EXPECT_EQ(plat::eFsLastFaultOf("/vol/content/no_such.bin"), plat::FS_FAULT_NONE);

    // Readers note what only they can judge, under any name.
    plat::FsNoteFault("/vol/save/01/x.vqx", plat::FS_FAULT_FULL);
    EXPECT_EQ(plat::strFsFaultSince(mark), SavePath("01/x.vqx") + ": disk full");
    plat::FsNoteFault("standard output", plat::FS_FAULT_NONE);  // nothing to note
    EXPECT_EQ(plat::strFsFaultSince(mark), SavePath("01/x.vqx") + ": disk full");

    testing::internal::CaptureStderr();
    plat::FsReportFailure("cannot save", mark);
    plat::FsReportFailure("cannot save", plat::uiFsFaultMark());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quor: cannot save: " + SavePath("01/x.vqx") + ": disk full\nquor: cannot save\n");
}

// A warning names the file once a run, with the fault it was given or the one noted for it, and the
// noted fault is then no reason a later failure is given.
TEST_F(FsReport, ContentTheGameGoesOnWithoutIsWarnedOfOnce)
{
    FSFileHandle h = 0;
    const uint32_t mark = plat::uiFsFaultMark();
    EXPECT_EQ(Open("/vol/content/Ux/a.dat", "r", &h), FS_STATUS_NOT_FOUND);
    testing::internal::CaptureStderr();
    plat::FsWarnContent("/vol/content/Ux\\a.dat", plat::FS_FAULT_NONE);
    plat::FsWarnContent("/vol/content/Ux/a.dat", plat::FS_FAULT_SHORT);
    plat::FsWarnContent("/vol/content/b.dat", plat::FS_FAULT_SHORT);
    plat::FsWarnContent("/vol/content/c.dat", plat::FS_FAULT_NONE);  // nothing noted for it
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quor: warning: " + ContentPath("Ux/a.dat") + ": missing\n" + "quor: warning: " +
                  ContentPath("b.dat") + ": too short\n" + "quor: warning: " + ContentPath("c.dat") +
                  ": not usable\n");
    EXPECT_EQ(plat::strFsFaultSince(mark), "");

    plat::FsResetFaults();
    testing::internal::CaptureStderr();
    plat::FsWarnContent("/vol/content/b.dat", plat::FS_FAULT_DAMAGED);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quor: warning: " + ContentPath("b.dat") + ": damaged\n");
}

}  // namespace
