// Host content-delivery service: a task's turn states from registration to a done or failed run paced
// by the platform clock, no run without a source folder, the tasks kept in the store folder across
// starts (and bad records refused), the storage's listing confined to regular files of the task's
// folder, reads with the end of data and read flags, results and faults.
#include "platform/boss/boss_service.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/kernel/os_time.h"
#include "support/temp_dir.h"

namespace {

using namespace nn::boss;

// Makes the parent folders first, so a test can name a file in a task folder that does not exist
// yet. An existing file is replaced, not appended to.
void WriteFile(const std::filesystem::path& path, const std::string& data)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// Each test starts with a started service, an empty source folder and the task "Card" named but
// not yet registered. m_Task, m_Setting and m_Dir are destroyed after TearDown, so after the
// service has been reset.
class BossService : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock stands still until Pass moves it, so a run's state depends on the test's own
        // steps and not on how fast the test executes.
        plat::SteppedClockStart(kTicksPerSecond * 1000);
        // The reset comes before the source folder is set, because a reset puts the source back to
        // its default from the environment.
        plat::BossReset();
        ASSERT_TRUE(plat::bBossSetSourceDir(m_Dir.str().c_str()));
        ASSERT_TRUE(Initialize().IsSuccess());
        ASSERT_TRUE(m_Setting.Initialize("QuorCardDelivery", 0x502000, nullptr).IsSuccess());
        // Naming a task does not register it; tests call Register or Schedule themselves.
        ASSERT_TRUE(m_Task.Initialize("Card", 0).IsSuccess());
    }
    // gtest calls this even when an ASSERT in SetUp failed, so the next test does not inherit
    // tasks, folders or the stepped clock.
    void TearDown() override
    {
        plat::BossReset();
        plat::SteppedClockStop();
    }

    // Moves the platform clock on by ms.
    static void Pass(int64_t ms) { plat::SteppedClockAdvance(OSMillisecondsToTicks(ms)); }

    // A new start of the program: the service as a fresh process finds it, with the source and the
    // store folder given again.
    void Restart(const std::filesystem::path& store)
    {
        // m_Task is used again for the new start, so it lets go of its old name before the service
        // is reset under it.
        m_Task.Finalize();
        plat::BossReset();
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on with its
        // next line.
        ASSERT_TRUE(plat::bBossSetSourceDir(m_Dir.str().c_str()));
        ASSERT_TRUE(plat::bBossSetStoreDir(store.c_str()));
        ASSERT_TRUE(Initialize().IsSuccess());
        ASSERT_TRUE(m_Task.Initialize("Card", 0).IsSuccess());
    }

    // Opens the data through new objects, so the flag comes from what the service keeps and not
    // from an object the test already holds. The task folder must hold a regular file of this
    // name, or the EXPECTs fail.
    bool bReadFlag(const char* name)
    {
        Storage storage;
        NsData data;
        bool flag = false;
        EXPECT_TRUE(storage.Initialize("Card", 0, 0).IsSuccess());
        EXPECT_TRUE(data.Initialize(storage, name).IsSuccess());
        EXPECT_TRUE(data.GetReadFlag(&flag).IsSuccess());
        return flag;
    }

    // A task's data lies in a subfolder of the source folder that carries the task's name.
    std::filesystem::path Folder() const { return m_Dir.Path() / "Card"; }

    // Registers the task and starts its scheduling.
    void Schedule()
    {
        // Registration has to come first, as scheduling an unregistered task fails. It also fails
        // on a task already registered, so a test that calls Schedule again must unregister or
        // restart without a kept record before that.
        ASSERT_TRUE(m_Task.Register(m_Setting).IsSuccess());
        ASSERT_TRUE(m_Task.StartScheduling(true).IsSuccess());
    }

    // max may be at most 8, the size of names. The names come back in the order the service gives
    // them, so callers can check the order too.
    std::vector<std::string> List(uint32_t max = 8)
    {
        Storage storage;
        EXPECT_TRUE(storage.Initialize("Card", 0, 0).IsSuccess());
        DataName names[8] = {};
        uint32_t count = 99;
        EXPECT_TRUE(storage.GetDataList(names, max, &count).IsSuccess());
        std::vector<std::string> out;
        for (uint32_t i = 0; i < count; ++i) {
            out.emplace_back(names[i].szName);
        }
        return out;
    }

    // Declared first and therefore destroyed last, so the folder's object outlives m_Task.
    testsupport::CTempDir m_Dir{"quor_boss"};
    NbdlTaskSetting m_Setting;
    Task m_Task;
};

TEST_F(BossService, ATaskRunsThroughItsTurnStates)
{
    WriteFile(Folder() / "data", "abc");
    EXPECT_FALSE(m_Task.IsRegistered());
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_NOT_REGISTERED);
    ASSERT_TRUE(m_Task.Register(m_Setting).IsSuccess());
    EXPECT_TRUE(m_Task.IsRegistered());
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_WAITING) << "registered, not scheduled";
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_WAITING);
    ASSERT_TRUE(m_Task.StartScheduling(true).IsSuccess());
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_RUNNING) << "the run starts with the scheduling";
    // The end of the run is exact: one millisecond short of kRunMilliseconds it still runs, and at
    // kRunMilliseconds it is done.
    Pass(kRunMilliseconds - 1);
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_RUNNING) << "however often it is looked at";
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_RUNNING);
    Pass(1);
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_DONE);
    // The task is still scheduled here, yet a finished run does not start another one by itself.
    Pass(kRunMilliseconds);
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_DONE) << "stays done";
    // Both lengths are the size of the file's content, 3 bytes for "abc".
    EXPECT_EQ(m_Task.GetContentLength(), 3u);
    EXPECT_EQ(m_Task.GetProcessedLength(), 3u);

    // Another object of the same name is the same task.
    Task same;
    // The state belongs to the service under the task's name; a Task object only refers to it.
    ASSERT_TRUE(same.Initialize("Card", 0).IsSuccess());
    EXPECT_TRUE(same.IsRegistered());
    EXPECT_EQ(same.GetTurnState(), TASK_TURN_STATE_DONE);

    // A new scheduling starts a new run; a stop drops a run under way.
    ASSERT_TRUE(m_Task.StartScheduling(true).IsSuccess());
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_RUNNING);
    // This stop catches the run before its time is up, so the task goes back to waiting. A stop
    // after a finished run leaves it done, as the first case of the store test shows.
    ASSERT_TRUE(m_Task.StopScheduling().IsSuccess());
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_WAITING);
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_WAITING) << "not scheduled: no run";

    // The refused second registration leaves the task registered, which is why the Unregister
    // after it succeeds.
    EXPECT_EQ(m_Task.Register(m_Setting), kResultTaskAlreadyRegistered);
    ASSERT_TRUE(m_Task.Unregister().IsSuccess());
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_NOT_REGISTERED);
    EXPECT_EQ(m_Task.Unregister(), kResultTaskNotRegistered);
    EXPECT_EQ(m_Task.StopScheduling(), kResultTaskNotRegistered);
    EXPECT_EQ(m_Task.StartScheduling(true), kResultTaskNotRegistered);
    // Pins the whole result value: its low 20 bits, 0x1F900, are the description 129280 that the
    // error code test below uses.
    EXPECT_EQ(kResultTaskNotRegistered.uiValue, 0xA021F900u);
}

TEST_F(BossService, ARunFailsWithoutDataAndNeverStartsWithoutASource)
{
    struct SCase {
        const char* what;
        bool bFolder;
        bool bFile;
    };
    const SCase cases[] = {{"no folder for the task", false, false}, {"an empty folder", true, false}};
    for (const SCase& c : cases) {
        // Takes away what the case before left, so that "no folder for the task" really has none.
        std::filesystem::remove_all(Folder());
        if (c.bFolder) {
            std::filesystem::create_directories(Folder());
        }
        Schedule();
        // The missing data does not stop the run from starting; the failure shows only when the
        // run's time is up.
        EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_RUNNING) << c.what;
        Pass(kRunMilliseconds);
        EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_FAILED) << c.what;
        EXPECT_EQ(m_Task.GetProcessedLength(), 0u) << c.what;
        // Without this the next case's Register would be refused as already registered.
        ASSERT_TRUE(m_Task.Unregister().IsSuccess());
    }

    // Without a source folder a scheduled task waits for ever.
    WriteFile(Folder() / "data", "abc");
    ASSERT_TRUE(plat::bBossSetSourceDir(nullptr));
    char dir[8];
    EXPECT_FALSE(plat::bBossGetSourceDir(dir, sizeof(dir)));
    Schedule();
    // Four run lengths go by and the task neither runs nor fails, unlike a task whose source
    // folder is set but holds no data for it.
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_WAITING);
        Pass(kRunMilliseconds);
    }
    EXPECT_TRUE(List().empty()) << "no source, no data";
    // The source given back, the run starts at the next look and takes its time from there.
    ASSERT_TRUE(plat::bBossSetSourceDir(m_Dir.str().c_str()));
    // This look is what starts the run, so it must come before the Pass below. The time spent
    // waiting without a source does not count.
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_RUNNING);
    Pass(kRunMilliseconds - 1);
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_RUNNING);
    Pass(1);
    EXPECT_EQ(m_Task.GetTurnState(), TASK_TURN_STATE_DONE);
}

TEST_F(BossService, TasksAreKeptInTheStoreFolderAcrossStarts)
{
    // What the first start did with the task, and what the next start finds at its first look.
    struct SCase {
        const char* what;
        bool bData;        // the task's folder holds a data file
        bool bUnregister;  // the first start unregistered the task again
        int64_t llRunMs;   // how long the first start let the run go before it ended
        bool bStop;        // the first start stopped the scheduling at its end
        // What IsRegistered and GetTurnState must give after the restart.
        bool bRegistered;
        uint32_t uiTurnState;
    };
    const SCase cases[] = {
        {"run done, then stopped (the data received)", true, false, kRunMilliseconds, true, true, TASK_TURN_STATE_DONE},
        {"run under way at the end: it ran meanwhile", true, false, 0, false, true, TASK_TURN_STATE_DONE},
        {"run under way without data: it failed meanwhile", false, false, 0, false, true, TASK_TURN_STATE_FAILED},
        {"run dropped by a stop: no run", true, false, 0, true, true, TASK_TURN_STATE_WAITING},
        {"unregistered", true, true, kRunMilliseconds, false, false, TASK_TURN_STATE_NOT_REGISTERED},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A store of its own for each case, so no record of an earlier case is found.
        testsupport::CTempDir store{"quor_boss_store"};
        std::filesystem::remove_all(Folder());
        // The folder exists in every case; in the case without data the run fails because the
        // folder is empty.
        std::filesystem::create_directories(Folder());
        if (c.bData) {
            WriteFile(Folder() / "data", "abc");
        }
        // The subfolder "boss" does not exist yet, so the service has to make it before it can
        // keep a record.
        Restart(store.Path() / "boss");
        Schedule();
        Pass(c.llRunMs);
        // Called for the look alone. With a full run length passed the run is over before the stop
        // below; with 0 ms passed it is still under way, and the stop drops it.
        m_Task.GetTurnState();
        // The flag is set only where a run has finished with data. The run cut off at 0 ms leaves
        // it clear, so the check after the restart sees both values kept.
        if (c.bData && c.llRunMs >= kRunMilliseconds) {
            Storage storage;
            NsData data;
            ASSERT_TRUE(storage.Initialize("Card", 0, 0).IsSuccess());
            ASSERT_TRUE(data.Initialize(storage, "data").IsSuccess());
            ASSERT_TRUE(data.SetReadFlag(true).IsSuccess());
        }
        if (c.bStop) {
            ASSERT_TRUE(m_Task.StopScheduling().IsSuccess());
        }
        if (c.bUnregister) {
            ASSERT_TRUE(m_Task.Unregister().IsSuccess());
        }
        // The record is named after the task and is there in every case, even after Unregister.
        EXPECT_TRUE(std::filesystem::is_regular_file(store.Path() / "boss" / "Card.task"))
            << "the store folder is made with its parents";

        Restart(store.Path() / "boss");
        EXPECT_EQ(m_Task.IsRegistered(), c.bRegistered);
        // No time passes between the two starts, yet a run that was under way is over at this
        // first look: it is settled by whether there is data, not by the clock.
        EXPECT_EQ(m_Task.GetTurnState(), c.uiTurnState);
        if (c.uiTurnState == TASK_TURN_STATE_DONE) {
            EXPECT_EQ(m_Task.GetContentLength(), 3u);
            EXPECT_EQ(m_Task.GetProcessedLength(), 3u);
            EXPECT_EQ(bReadFlag("data"), c.llRunMs >= kRunMilliseconds) << "read flags are kept too";
        }
        // The service lets go of the store folder before store goes out of scope at the end of
        // this pass.
        m_Task.Finalize();
        plat::BossReset();
    }

    // Without a store folder a new start finds nothing; a path too long is no store folder.
    Restart("");
    Schedule();
    Restart("");
    EXPECT_FALSE(m_Task.IsRegistered());
    EXPECT_FALSE(plat::bBossSetStoreDir(std::string(1024, 'a').c_str()));

    // Another store folder holds other tasks; the first one's come back with it.
    testsupport::CTempDir first{"quor_boss_store"};
    testsupport::CTempDir second{"quor_boss_store"};
    Restart(first.Path());
    Schedule();
    // Changing the store folder takes effect on a running service and on an existing Task object;
    // no restart is needed.
    ASSERT_TRUE(plat::bBossSetStoreDir(second.str().c_str()));
    EXPECT_FALSE(m_Task.IsRegistered());
    ASSERT_TRUE(plat::bBossSetStoreDir(first.str().c_str()));
    EXPECT_TRUE(m_Task.IsRegistered());
}

TEST_F(BossService, ARecordThatIsNoRecordLeavesTheTaskUnregistered)
{
    // A heading, five lines in fixed order, then the names of the files already read. With
    // scheduled 0 no run starts at the first look, so turn 16 is reported as it stands, which is
    // the done state.
    const std::string good = "boss task 1\nregistered 1\nscheduled 0\nturn 16\ncontent 3\nprocessed 3\nread data\n";
    struct SCase {
        const char* what;
        std::string text;
        bool bRegistered;
    };
    const SCase cases[] = {
        {"a good record", good, true},
        {"empty", "", false},
        {"another heading", "boss task 2\nregistered 1\nscheduled 0\nturn 16\ncontent 3\nprocessed 3\n", false},
        {"a line missing", "boss task 1\nregistered 1\nscheduled 0\nturn 16\ncontent 3\n", false},
        {"lines out of order", "boss task 1\nscheduled 0\nregistered 1\nturn 16\ncontent 3\nprocessed 3\n", false},
        {"no such turn state", "boss task 1\nregistered 1\nscheduled 0\nturn 5\ncontent 3\nprocessed 3\n", false},
        {"a flag of 2", "boss task 1\nregistered 2\nscheduled 0\nturn 16\ncontent 3\nprocessed 3\n", false},
        {"a negative length", "boss task 1\nregistered 1\nscheduled 0\nturn 16\ncontent -3\nprocessed 3\n", false},
        {"a length past 64 bits",
         "boss task 1\nregistered 1\nscheduled 0\nturn 16\ncontent 99999999999999999999\nprocessed 3\n", false},
        {"a read name with a slash", good + "read ../x\n", false},
        {"a read name too long", good + "read " + std::string(32, 'a') + "\n", false},
        {"an unknown line", good + "source /tmp\n", false},
        {"too large", good + std::string(70 * 1024, '#'), false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::CTempDir store{"quor_boss_store"};
        WriteFile(store.Path() / "Card.task", c.text);
        Restart(store.Path());
        EXPECT_EQ(m_Task.IsRegistered(), c.bRegistered);
        // One bad line refuses the whole record: the good text followed by a bad read name leaves
        // the task unregistered, not registered with that name skipped.
        EXPECT_EQ(m_Task.GetTurnState(), c.bRegistered ? TASK_TURN_STATE_DONE : TASK_TURN_STATE_NOT_REGISTERED);
        // The task can be registered over a bad record, which a new start then finds.
        if (!c.bRegistered) {
            // Registering writes a new record in place of the bad one; the second restart proves
            // that it can be read back.
            Schedule();
            Restart(store.Path());
            EXPECT_TRUE(m_Task.IsRegistered());
        }
        m_Task.Finalize();
        plat::BossReset();
    }

    // A record that is a link is not followed.
    testsupport::CTempDir store{"quor_boss_store"};
    // The same text is accepted as a regular file in the first case above, so only the link can be
    // the reason for the refusal.
    WriteFile(store.Path() / "elsewhere", good);
    std::filesystem::create_symlink(store.Path() / "elsewhere", store.Path() / "Card.task");
    Restart(store.Path());
    EXPECT_FALSE(m_Task.IsRegistered());
}

TEST_F(BossService, TheSourceFolderComesFromTheEnvironmentByDefault)
{
    ASSERT_EQ(setenv("QUOR_BOSS_DIR", "/some/folder", 1), 0);
    // The reset drops the folder given in SetUp, which would otherwise hide the variable.
    plat::BossReset();
    char dir[64];
    ASSERT_TRUE(plat::bBossGetSourceDir(dir, sizeof(dir)));
    EXPECT_STREQ(dir, "/some/folder");
    // The path has 12 characters and needs 13 bytes with its terminator; a buffer too small gives
    // false instead of a shortened path.
    EXPECT_FALSE(plat::bBossGetSourceDir(dir, 5)) << "does not fit";
    // The variable is removed before the second reset, so neither the check below nor later tests
    // find it.
    ASSERT_EQ(unsetenv("QUOR_BOSS_DIR"), 0);
    plat::BossReset();
    EXPECT_FALSE(plat::bBossGetSourceDir(dir, sizeof(dir)));
    EXPECT_FALSE(plat::bBossSetSourceDir(std::string(1024, 'a').c_str()));
}

TEST_F(BossService, TheStorageListsOnlyRegularFilesWithUsableNamesInByteOrder)
{
    WriteFile(Folder() / "b", "2");
    WriteFile(Folder() / "a", "1");
    WriteFile(Folder() / "B", "3");
    // 31 characters is the longest usable name; the 32 of the next file are one too many, and it
    // is left out of the list, not shortened.
    WriteFile(Folder() / std::string(31, 'x'), "4");
    WriteFile(Folder() / std::string(32, 'y'), "too long a name");
    WriteFile(Folder() / "tab\tname", "control character");
    std::filesystem::create_directories(Folder() / "folder");
    WriteFile(m_Dir.Path() / "outside", "secret");
    ASSERT_EQ(symlink((m_Dir.Path() / "outside").c_str(), (Folder() / "link").c_str()), 0);
    // Opening a fifo for reading normally blocks until a writer comes, so code that opened it like
    // a file would hang here.
    ASSERT_EQ(mkfifo((Folder() / "fifo").c_str(), 0600), 0);

    // Byte order puts upper case first: "B" is 0x42, "a" 0x61 and "b" 0x62. It is not the order in
    // which the files were made.
    const std::vector<std::string> expected = {"B", "a", "b", std::string(31, 'x')};
    EXPECT_EQ(List(), expected);
    // The limit applies after sorting: "B" and "a" come back although "b" was written first.
    EXPECT_EQ(List(2), std::vector<std::string>(expected.begin(), expected.begin() + 2));

    Storage storage;
    ASSERT_TRUE(storage.Initialize("Card", 0, 0).IsSuccess());
    NsData data;
    // These names are well formed but lead to no regular file of the folder, so the answer is not
    // found.
    for (const char* name : {"link", "folder", "fifo", "missing"}) {
        EXPECT_EQ(data.Initialize(storage, name), kResultDataNotFound) << name;
    }
    // These are refused as names before any file matters; "../outside" does exist and is still an
    // invalid argument.
    for (const char* name : {"..", ".", "../outside", "", "tab\tname"}) {
        EXPECT_EQ(data.Initialize(storage, name), kResultInvalidArgument) << name;
    }
    // None of the failed calls above may leave a file open.
    EXPECT_EQ(plat::nBossGetOpenDataCount(), 0);

    // A task folder reached through a link is no folder of the source.
    std::filesystem::create_directories(m_Dir.Path() / "elsewhere");
    WriteFile(m_Dir.Path() / "elsewhere" / "data", "x");
    ASSERT_EQ(symlink((m_Dir.Path() / "elsewhere").c_str(), (m_Dir.Path() / "Other").c_str()), 0);
    Storage other;
    // Naming a storage succeeds without a usable folder behind it; the lack shows as an empty list
    // and as data not found.
    ASSERT_TRUE(other.Initialize("Other", 0, 0).IsSuccess());
    DataName names[1];
    // Starts away from 0, so the 0 expected below must have been written by the call.
    uint32_t count = 9;
    ASSERT_TRUE(other.GetDataList(names, 1, &count).IsSuccess());
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(data.Initialize(other, "data"), kResultDataNotFound);
}

TEST_F(BossService, ReadsRunToTheEndOfDataAndKeepTheReadFlag)
{
    WriteFile(Folder() / "data", "0123456789");
    Storage storage;
    ASSERT_TRUE(storage.Initialize("Card", 0, 0).IsSuccess());
    {
        NsData data;
        ASSERT_TRUE(data.Initialize(storage, "data").IsSuccess());
        EXPECT_EQ(plat::nBossGetOpenDataCount(), 1);
        EXPECT_EQ(data.GetSize(), 10u);
        bool flag = true;
        ASSERT_TRUE(data.GetReadFlag(&flag).IsSuccess());
        EXPECT_FALSE(flag);

        char buffer[16] = {};
        int64_t count = -1;
        ASSERT_TRUE(data.Read(&count, buffer, 4).IsSuccess());
        EXPECT_EQ(count, 4);
        EXPECT_EQ(std::string(buffer, 4), "0123");
        // Asks for 16 bytes with 6 left: a short read is a success. Only the next read, with
        // nothing left, gives the end of data, so a reader has to go on until that result.
        ASSERT_TRUE(data.Read(&count, buffer, sizeof(buffer)).IsSuccess());
        EXPECT_EQ(count, 6);
        EXPECT_EQ(std::string(buffer, 6), "456789");
        const nn::Result end = data.Read(&count, buffer, sizeof(buffer));
        EXPECT_EQ(end, kResultEndOfData);
        EXPECT_TRUE(bIsEndOfData(end));
        EXPECT_EQ(count, 0);
        ASSERT_TRUE(data.Read(&count, buffer, 0).IsSuccess()) << "nothing asked, nothing to miss";
        // The data is already at its end here, so the missing count pointer is reported ahead of
        // the end of data.
        EXPECT_EQ(data.Read(nullptr, buffer, 1), kResultInvalidArgument);

        ASSERT_TRUE(data.SetReadFlag(true).IsSuccess());
    }
    EXPECT_EQ(plat::nBossGetOpenDataCount(), 0) << "closed with its object";

    // The flag stays with the file for the process, across Finalize.
    ASSERT_TRUE(Finalize().IsSuccess());
    ASSERT_TRUE(Initialize().IsSuccess());
    NsData again;
    ASSERT_TRUE(again.Initialize(storage, "data").IsSuccess());
    bool flag = false;
    ASSERT_TRUE(again.GetReadFlag(&flag).IsSuccess());
    EXPECT_TRUE(flag);
    again.Finalize();
    EXPECT_EQ(again.GetSize(), 0u);
    int64_t count = 0;
    char c = 0;
    // Finalizing the object closes it for reading although the service itself is still started.
    EXPECT_EQ(again.Read(&count, &c, 1), kResultNotInitialized);

    // An empty file is at its end from the start.
    WriteFile(Folder() / "empty", "");
    NsData empty;
    ASSERT_TRUE(empty.Initialize(storage, "empty").IsSuccess());
    EXPECT_EQ(empty.Read(&count, &c, 1), kResultEndOfData);
}

TEST_F(BossService, ResultsCallsAndFaults)
{
    // The end-of-data range, and the codes shown for failures.
    struct SCase {
        uint32_t value;
        bool bEnd;
    };
    // The range is 128 descriptions wide, 320640 to 320767, with one value tested just outside
    // each end. The last two cases have the right description but the wrong module or no failure
    // bit.
    const SCase cases[] = {
        {MakeFailure(320639).uiValue, false}, {MakeFailure(320640).uiValue, true},
        {MakeFailure(320767).uiValue, true},  {MakeFailure(320768).uiValue, false},
        {0x80300000u | 320640u, false},  // another module
        {320640u, false},                // not a failure
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(bIsEndOfData(nn::Result(c.value)), c.bEnd) << std::hex << c.value;
    }
    EXPECT_EQ(TaskResult(kResultSuccess).ErrorCode(), 0);
    // The code shown is 1700000 plus the description: 1700000 + 129280 = 1829280.
    EXPECT_EQ(TaskResult(kResultTaskNotRegistered).ErrorCode(), 1829280) << "the description 129,280";

    // Every call fails while the service is not started.
    ASSERT_TRUE(Finalize().IsSuccess());
    // Starts are not nested from the state SetUp leaves: one Finalize ends the service and a
    // second one fails.
    EXPECT_EQ(Finalize(), kResultNotInitialized);
    EXPECT_FALSE(m_Task.IsRegistered());
    EXPECT_EQ(m_Task.Register(m_Setting), kResultNotInitialized);
    Storage storage;
    EXPECT_EQ(storage.Initialize("Card", 0, 0), kResultNotInitialized);
    Task task;
    EXPECT_EQ(task.Initialize("Card", 0), kResultNotInitialized);
    // m_Task needs no new Initialize after this; the calls below use it as it was named in SetUp.
    ASSERT_TRUE(Initialize().IsSuccess());

    // Bad names and settings.
    EXPECT_EQ(task.Initialize("TooLong!", 0), kResultInvalidArgument);
    EXPECT_EQ(task.Initialize("a/b", 0), kResultInvalidArgument);
    NbdlTaskSetting setting;
    // Both calls are refused, one for its text and one for its zero number, so setting is still
    // uninitialised when Register gets it below.
    EXPECT_EQ(setting.Initialize("short", 1, nullptr), kResultInvalidArgument);
    EXPECT_EQ(setting.Initialize("QuorCardDelivery", 0, nullptr), kResultInvalidArgument);
    EXPECT_EQ(m_Task.Register(setting), kResultInvalidArgument) << "setting not initialised";

    // Injected failures: the nth call on, times calls in a row, the state untouched.
    plat::BossResetCallCounts();
    // Fails 2 calls starting with the 2nd: call 1 succeeds, calls 2 and 3 fail, call 4 succeeds.
    // Failed calls are counted too, hence the total of 4.
    plat::BossFaultFailCall(plat::BOSS_CALL_REGISTER, 2, kResultAccessFailure, 2);
    ASSERT_TRUE(m_Task.Register(m_Setting).IsSuccess());
    // Without this, call 2 would meet a registered task, and the check that it stays unregistered
    // could not hold.
    ASSERT_TRUE(m_Task.Unregister().IsSuccess());
    EXPECT_EQ(m_Task.Register(m_Setting), kResultAccessFailure);
    EXPECT_FALSE(m_Task.IsRegistered());
    EXPECT_EQ(m_Task.Register(m_Setting), kResultAccessFailure);
    EXPECT_TRUE(m_Task.Register(m_Setting).IsSuccess());
    EXPECT_EQ(plat::uiBossGetCallCount(plat::BOSS_CALL_REGISTER), 4u);
    EXPECT_EQ(plat::uiBossGetCallCount(plat::BOSS_CALL_UNREGISTER), 1u);

    // A times of -1 sets no end: the call goes on failing until BossFaultClear.
    plat::BossFaultFailCall(plat::BOSS_CALL_STOP_SCHEDULING, 1, kResultAccessFailure, -1);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(m_Task.StopScheduling(), kResultAccessFailure);
    }
    plat::BossFaultClear();
    // The task is still registered from the fourth Register, so the stop succeeds, even though it
    // was not scheduled since.
    EXPECT_TRUE(m_Task.StopScheduling().IsSuccess());
}

}  // namespace
