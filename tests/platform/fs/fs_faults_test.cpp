// Host file-system client: fault injection (failing the nth call, short transfers, delays on the
// platform clock, the call hook), volume-state changes, error masks and the error viewer's codes.
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/fs/fs_client.h"
#include "platform/kernel/os_time.h"
#include "platform/fs/fs_client_test_support.h"

namespace {

using fstest::ReadHostFile;
using fstest::WriteHostFile;

using FsFaults = fstest::ClientFixture;

// Each fault is armed with a call kind, a count and a status. The count runs from the moment of
// arming, not from the start of the test, and the fault is spent once it fires.
TEST_F(FsFaults, FailsTheNthCallOfAKindWithoutTouchingTheHost)
{
    WriteHostFile(SavePath("a"), "abcdef");
    // Two faults of different kinds are pending together, and each counts only its own kind: the
    // reads below don't bring the MAKE_DIR fault any closer.
    plat::FsFaultFailCall(plat::FS_CALL_READ, 2, FS_STATUS_MEDIA);
    plat::FsFaultFailCall(plat::FS_CALL_MAKE_DIR, 1, FS_STATUS_FULL);
    FSFileHandle h = 0;
    ASSERT_EQ(Open("/vol/save/a", "r", &h), FS_STATUS_OK);
    char buf[6];
    EXPECT_EQ(Read(h, buf, 1, 2, 0), 2);
    EXPECT_EQ(Read(h, buf, 1, 2, 0), FS_STATUS_MEDIA);
    EXPECT_EQ(Read(h, buf, 1, 2, 0), 2);  // fired once only
    // The successful read just before this didn't clear the last error, so it still holds the
    // injected status.
    EXPECT_EQ(FSGetLastError(&m_client), FS_STATUS_MEDIA);
    EXPECT_EQ(FSMakeDir(&m_client, &m_block, "/vol/save/d", FS_ERROR_MASK_ALL), FS_STATUS_FULL);
    // Success here also shows that the failed attempt left no folder behind, since making an
    // existing one gives FS_STATUS_EXISTS.
    EXPECT_EQ(FSMakeDir(&m_client, &m_block, "/vol/save/d", FS_ERROR_MASK_ALL), FS_STATUS_OK);

    // FS_CALL_ANY counts every kind of call.
    plat::FsFaultFailCall(plat::FS_CALL_ANY, 2, FS_STATUS_NOT_READY);
    // Six counted calls came before the arming, yet the fault waits for two more: Stat is the
    // first, the close is the second and fails.
    FSStat st{};
    EXPECT_EQ(Stat("/vol/save/a", &st), FS_STATUS_OK);
    EXPECT_EQ(FSCloseFile(&m_client, &m_block, h, FS_ERROR_MASK_ALL), FS_STATUS_NOT_READY);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 1);  // the failed close closed nothing
    // The handle outlived the failed close, so it has to be closed again for the count of open
    // handles to reach 0 below.
    EXPECT_EQ(Close(h), FS_STATUS_OK);

    // An injected failure of an open creates nothing.
    plat::FsFaultFailCall(plat::FS_CALL_OPEN_FILE, 1, FS_STATUS_PERMISSION);
    EXPECT_EQ(Open("/vol/save/new", "w", &h), FS_STATUS_PERMISSION);
    EXPECT_NE(access(SavePath("new").c_str(), F_OK), 0);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);

    // Calls that an injected fault failed are counted too. The total of 10 is 2 opens, 3 reads, 2
    // folder creations, 1 stat and 2 closes; FSGetLastError adds nothing.
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_READ), 3u);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_OPEN_FILE), 2u);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_ANY), 10u);
    plat::FsResetCallCounts();
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_ANY), 0u);
}

// The arguments are the call kind, which call from now on is cut short, and the bytes it may move.
// Transfers return whole elements, so the result can be lower than the bytes moved suggest.
TEST_F(FsFaults, ShortTransfersMoveOnlyPartOfTheBytes)
{
    WriteHostFile(SavePath("a"), "0123456789");
    FSFileHandle h = 0;
    ASSERT_EQ(Open("/vol/save/a", "r+", &h), FS_STATUS_OK);
    char buf[10] = {};

    plat::FsFaultShortTransfer(plat::FS_CALL_READ, 1, 4);
    EXPECT_EQ(Read(h, buf, 10, 1, 0), 0);  // one element of 10 bytes, 4 moved: no whole element
    EXPECT_EQ(std::string(buf, 4), "0123");
    plat::FsFaultShortTransfer(plat::FS_CALL_READ, 1, 5);
    EXPECT_EQ(Read(h, buf, 2, 5, 0), 2);  // 5 bytes: two whole elements of 2
    // The limit applied to one call only, so this read gets all 10 bytes.
    EXPECT_EQ(Read(h, buf, 10, 1, 0), 1);

    plat::FsFaultShortTransfer(plat::FS_CALL_WRITE, 2, 3);
    EXPECT_EQ(Write(h, "abcdef", 6, 1, 0), 1);
    EXPECT_EQ(Write(h, "ABCDEF", 6, 1, 0), 0);
    // The first write gives "abcdef6789"; the second moves only "ABC" over its start, though it
    // returned 0. The host sees the bytes before the handle is closed.
    EXPECT_EQ(ReadHostFile(SavePath("a")), "ABCdef6789");
    EXPECT_EQ(Close(h), FS_STATUS_OK);
}

// The three vectors grow together, so one index describes one call.
struct SHookLog {
    std::vector<plat::EFsCall> calls;
    std::vector<std::string> paths;
    std::vector<int64_t> times;
};

void LogCall(void* context, plat::EFsCall call, const char* path)
{
    SHookLog* log = static_cast<SHookLog*>(context);
    log->calls.push_back(call);
    // Calls made on a handle arrive with a null path, which must not reach the std::string
    // constructor; "-" stands for it.
    log->paths.emplace_back(path != nullptr ? path : "-");
    log->times.push_back(OSGetTime());
}

TEST_F(FsFaults, DelaysRunOnThePlatformClockAndTheHookSeesEveryCall)
{
    WriteHostFile(SavePath("a"), "abc");
    // With the stepped clock running, a delay shows as an exact advance of OSGetTime: 1000 + 2 *
    // 500 = 2000 at the end.
    plat::SteppedClockStart(1000);
    SHookLog log;
    // The hook keeps a pointer to this local, so it must be removed before the test body returns.
    plat::FsFaultSetHook(LogCall, &log);
    plat::FsFaultSetDelay(plat::FS_CALL_READ, 500);

    FSFileHandle h = 0;
    ASSERT_EQ(Open("/vol/save/a", "r", &h), FS_STATUS_OK);
    char buf[3];
    EXPECT_EQ(Read(h, buf, 3, 1, 0), 1);
    EXPECT_EQ(Read(h, buf, 3, 1, 0), 1);
    EXPECT_EQ(Close(h), FS_STATUS_OK);
    // Taken before the stepped clock stops, while OSGetTime still reports its time.
    const int64_t end = OSGetTime();
    plat::SteppedClockStop();

    EXPECT_EQ(end, 2000);  // two delayed reads, nothing else
    ASSERT_EQ(log.calls.size(), 4u);
    EXPECT_EQ(log.calls[0], plat::FS_CALL_OPEN_FILE);
    EXPECT_EQ(log.paths[0], "/vol/save/a");
    EXPECT_EQ(log.calls[1], plat::FS_CALL_READ);
    EXPECT_EQ(log.paths[1], "-");
    EXPECT_EQ(log.times[1], 1000);  // the hook runs before the delay
    // The first read's delay has already moved the clock from 1000 to 1500 when the second read
    // reaches the hook.
    EXPECT_EQ(log.times[2], 1500);
    EXPECT_EQ(log.calls[3], plat::FS_CALL_CLOSE_FILE);

    // Clearing removes the hook and the delay.
    plat::FsFaultClear();
    plat::SteppedClockStart(0);
    EXPECT_EQ(Open("/vol/save/a", "r", &h), FS_STATUS_OK);
    EXPECT_EQ(Read(h, buf, 3, 1, 0), 1);
    EXPECT_EQ(Close(h), FS_STATUS_OK);
    // The clock began at 0 and a read has run, so any delay left over would show here.
    EXPECT_EQ(OSGetTime(), 0);
    plat::SteppedClockStop();
    EXPECT_EQ(log.calls.size(), 4u);
}

struct SStateLog {
    std::vector<FSClient*> clients;
    std::vector<FSVolumeState> states;
    std::vector<FSStatus> lastErrors;
    void* context = nullptr;
};

void OnStateChange(FSClient* client, FSVolumeState state, void* context)
{
    SStateLog* log = static_cast<SStateLog*>(context);
    log->clients.push_back(client);
    log->states.push_back(state);
    // Reading the error inside the callback checks that the client's last error is already set
    // when the notification arrives.
    log->lastErrors.push_back(FSGetLastError(client));
}

TEST_F(FsFaults, VolumeStateChangesReachEveryRegisteredCallback)
{
    SStateLog log;
    FSClient quiet{};
    // This client registers no callback: it adds nothing to the log, yet its last error changes
    // with the volume state.
    ASSERT_EQ(FSAddClient(&quiet, FS_ERROR_MASK_NONE), FS_STATUS_OK);
    const FSStateChangeInfo info{OnStateChange, &log, nullptr};
    FSSetStateChangeNotification(&m_client, &info);

    plat::FsTriggerVolumeStateChange(FS_VOLUME_STATE_NO_MEDIA, FS_STATUS_NOT_READY);
    ASSERT_EQ(log.clients.size(), 1u);
    EXPECT_EQ(log.clients[0], &m_client);
    EXPECT_EQ(log.states[0], FS_VOLUME_STATE_NO_MEDIA);
    EXPECT_EQ(log.lastErrors[0], FS_STATUS_NOT_READY);
    EXPECT_EQ(FSGetLastError(&quiet), FS_STATUS_NOT_READY);

    // A null info removes the callback, so the next state change leaves the log at one entry.
    FSSetStateChangeNotification(&m_client, nullptr);
    plat::FsTriggerVolumeStateChange(FS_VOLUME_STATE_READY, FS_STATUS_OK);
    EXPECT_EQ(log.clients.size(), 1u);
}

TEST_F(FsFaults, FailuresOutsideTheMaskAreCountedAndStillReturned)
{
    FSFileHandle h = 0;
    EXPECT_EQ(FSOpenFile(&m_client, &m_block, "/vol/save/none", "r", &h, FS_ERROR_MASK_NOT_FOUND), FS_STATUS_NOT_FOUND);
    EXPECT_EQ(plat::uiFsGetUnmaskedFailureCount(), 0u);
    EXPECT_EQ(FSMakeDir(&m_client, &m_block, "/vol/save", FS_ERROR_MASK_EXISTS), FS_STATUS_EXISTS);
    EXPECT_EQ(plat::uiFsGetUnmaskedFailureCount(), 0u);
    // The same failure as the first open, but its status is now outside the mask: the caller gets
    // the same result and the count rises to 1.
    EXPECT_EQ(FSOpenFile(&m_client, &m_block, "/vol/save/none", "r", &h, FS_ERROR_MASK_EXISTS), FS_STATUS_NOT_FOUND);
    EXPECT_EQ(plat::uiFsGetUnmaskedFailureCount(), 1u);
    // No directory was opened under this handle value, and with an empty mask the refusal is
    // counted.
    EXPECT_EQ(FSCloseDir(&m_client, &m_block, 12345, FS_ERROR_MASK_NONE), FS_STATUS_ACCESS);
    EXPECT_EQ(plat::uiFsGetUnmaskedFailureCount(), 2u);
    // The end of a directory is not a failure.
    FSDirHandle d = 0;
    ASSERT_EQ(FSOpenDir(&m_client, &m_block, "/vol/save", &d, FS_ERROR_MASK_NONE), FS_STATUS_OK);
    FSDirEntry e{};
    // The save folder is still empty, so the very first read reports the end.
    EXPECT_EQ(FSReadDir(&m_client, &m_block, d, &e, FS_ERROR_MASK_NONE), FS_STATUS_END);
    EXPECT_EQ(FSCloseDir(&m_client, &m_block, d, FS_ERROR_MASK_NONE), FS_STATUS_OK);
    EXPECT_EQ(plat::uiFsGetUnmaskedFailureCount(), 2u);
}

TEST_F(FsFaults, ErrorViewerCodesAreTheStoredOnes)
{
    EXPECT_EQ(FSGetLastErrorCodeForViewer(&m_client), 0);
    EXPECT_EQ(FSGetErrorCodeForViewer(&m_client, &m_block), 0);
    // The first value is returned for the client's last error and the second for the command
    // block. TearDown sets both back to 0, which the zero checks above rely on in a shared
    // process.
    plat::FsSetErrorCodesForViewer(1501234, 1509999);
    EXPECT_EQ(FSGetLastErrorCodeForViewer(&m_client), 1501234);
    EXPECT_EQ(FSGetErrorCodeForViewer(&m_client, &m_block), 1509999);
}

}  // namespace
