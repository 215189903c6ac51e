// Tests of the device's requests: the platform open modes, chunked reads and writes, what a failed or
// short transfer does to the platform file, searches, closes of shared files and user files.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/fs/cafe_device.h"
#include "core/fs/mount_point.h"
#include "device_test_support.h"

using namespace ovra;
using namespace ovra::fs;
using devtest::CCallWatch;

namespace {

// The tests pass this to OnRead as the most bytes one turn may move. It also sizes the two-chunk
// file in the close test, so a read of that file needs a second turn after the first.
constexpr uint64_t kRequestChunk = 262144;

class DeviceRequestTest : public devtest::DeviceFixture {
protected:
    // The host file is written before the open, so a read-only open finds it with the wanted
    // contents. A failed write gives null just as a failed open does, so the caller's one null
    // check covers both.
    _CCafeFileObject* OpenWith(int32_t slot, const std::string& name, const std::vector<uint8_t>& bytes,
                               uint32_t flags)
    {
        if (!devtest::WriteHostFile(m_Dir.Host(name), bytes)) {
            return nullptr;
        }
        return Open(slot, SavePath(name).c_str(), flags);
    }
    // The handle is copied out under the raw file's lock, so the lock is no longer held while a
    // test compares it. The tests read 0 as "no platform file is open".
    uint32_t PlatformHandle(int32_t slot)
    {
        m_pRaws[slot].Lock();
        const uint32_t handle = m_pRaws[slot].m_uiPlatformHandle;
        m_pRaws[slot].Unlock();
        return handle;
    }
};

// ---- the platform open ----

TEST_F(DeviceRequestTest, OpenFilePDMapsFlagsToModesAndCreates)
{
    FSClient* client = nullptr;
    m_pDevice->GetCafeFSParam(&client, nullptr);
    FSCmdBlock block;
    FSInitCmdBlock(&block);
    const std::vector<uint8_t> content = devtest::Pattern(10, 3);

    struct SCase {
        unsigned int uiFlags;
        bool bExists;
        // The status decides what else is checked: an open that succeeds must give a nonzero
        // handle and the size in stat, and one that fails must leave the handle at 0.
        int32_t nStatus;
        int32_t nSizeAfter;  // -1: the file does not exist afterwards
        // Counts open calls whether they succeed or not: opening a missing file with 0x1 still
        // counts as one.
        uint32_t uiOpens;
        uint32_t uiCloses;
    };
    // The counts separate rows that end in the same status. With 0x7 on an existing file the first
    // open succeeds and must be closed before the second, giving 2 opens and 1 close. On a missing
    // file that first open fails, so there is nothing to close and the counts are 2 and 0. The
    // last three rows must be refused before any platform call, which is why both counts are 0 and
    // the 10 bytes remain.
    const SCase cases[] = {
        {0x1, true, FS_STATUS_OK, 10, 1, 0},       // "r"
        {0x1, false, FS_STATUS_NOT_FOUND, -1, 1, 0},
        {0x3, true, FS_STATUS_OK, 10, 1, 0},       // "r+"
        {0x6, true, FS_STATUS_OK, 0, 2, 1},        // "w", closed, "w+"
        {0x7, true, FS_STATUS_OK, 0, 2, 1},        // "r+", closed, "w+"
        {0x7, false, FS_STATUS_OK, 0, 2, 0},       // "r+" fails, "w+" creates
        {0xF, true, FS_STATUS_OK, 10, 2, 1},       // "r+", closed, "a+" keeps the contents
        {0x101, true, FS_STATUS_CANCELLED, 10, 0, 0},
        {0x0, true, FS_STATUS_ACCESS, 10, 0, 0},
        {0x4, true, FS_STATUS_ACCESS, 10, 0, 0},
    };
    int n = 0;
    for (const SCase& c : cases) {
        // A new name for each row keeps the rows apart. With a shared name, the rows that need a
        // missing file would find the one left by the row before.
        const std::string name = "open" + std::to_string(n++) + ".bin";
        if (c.bExists) {
            ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host(name), content));
        }
        std::string path = SavePath(name);
        // Reset after the host file is prepared and just before the open. The test's own
        // FSCloseFile comes after both counts are compared, so it does not disturb them.
        plat::FsResetCallCounts();
        int handle = 0;
        FSStat stat{};
        EXPECT_EQ(OpenFilePD(client, &block, path.data(), c.uiFlags, handle, &stat, nullptr), c.nStatus) << c.uiFlags;
        EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_OPEN_FILE), c.uiOpens) << c.uiFlags;
        EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_CLOSE_FILE), c.uiCloses) << c.uiFlags;
        if (c.nStatus == FS_STATUS_OK) {
            EXPECT_NE(handle, 0);
            EXPECT_EQ(static_cast<int32_t>(stat.uiSize), c.nSizeAfter);
            EXPECT_EQ(FSCloseFile(client, &block, handle, FS_ERROR_MASK_ALL), FS_STATUS_OK);
        } else {
            EXPECT_EQ(handle, 0);
        }
        const std::vector<uint8_t> after = devtest::ReadHostFile(m_Dir.Host(name));
        if (c.nSizeAfter < 0) {
            // Asks the host directly, because an empty vector from ReadHostFile would not tell a
            // missing file from an empty one.
            EXPECT_FALSE(::access(m_Dir.Host(name).c_str(), F_OK) == 0) << c.uiFlags;
        } else {
            EXPECT_EQ(static_cast<int32_t>(after.size()), c.nSizeAfter) << c.uiFlags;
        }
    }
    // Catches a handle left over from the two-step opens, where the first handle has to be closed
    // before the second open replaces it.
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(DeviceRequestTest, OpenFillsLengthAndTimesAndMapsFailures)
{
    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("a.bin"), devtest::Pattern(1234, 1)));
    _CCafeFileObject* a = Open(0, "/vol/save/a.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetLength(), 1234u);
    EXPECT_EQ(m_pRaws[0].m_ullLength, 1234u);
    EXPECT_NE(PlatformHandle(0), 0u);
    m_pRaws[0].Lock();
    // Called with the raw file's lock held and before the checks below, which read the time
    // fields.
    m_pRaws[0].ResolveHostTimesLocked();
    m_pRaws[0].Unlock();
    EXPECT_GE(m_pRaws[0].m_CreateTime.sYear, 2000);
    EXPECT_GE(m_pRaws[0].m_WriteTime.sYear, 2000);
    // The last write time also serves as the access time, so the two structures must agree byte
    // for byte and one year check covers both.
    EXPECT_EQ(std::memcmp(&m_pRaws[0].m_WriteTime, &m_pRaws[0].m_AccessTime, sizeof(S_FILE_TIME)), 0);

    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Open(1, "/vol/save/missing.bin", OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2, &error), nullptr);
    EXPECT_EQ(error, OVRA_FS_E_NOT_FOUND);

    // The refused bit ends the open as cancelled without a platform call.
    plat::FsResetCallCounts();
    EXPECT_EQ(Open(1, "/vol/save/a.bin", OVRA_FS_OPEN_READ | 0x100, OVRA_FS_PRIORITY_2, &error), nullptr);
    EXPECT_EQ(error, OVRA_FS_E_CANCELED);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_OPEN_FILE), 0u);

    // Access mode 0 (which the file object refuses before posting) gives -21 at the device.
    _CCafeFileObject* none = Bind(1, "/vol/save/a.bin", 0);
    ASSERT_NE(none, nullptr);
    none->Lock();
    // OnOpen is called directly here instead of through the queue, so the test sets the status
    // that a posted open would have.
    none->m_uiStatus = OVRA_FS_STATUS_OPENING;
    none->Unlock();
    EXPECT_EQ(m_pDevice->OnOpen(none), OVRA_FS_E_ACCESS);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_OPEN_FILE), 0u);
    // And an open that is being aborted does nothing.
    none->Lock();
    none->m_uiStatus = OVRA_FS_STATUS_ABORTING;
    // The flags now hold a valid mode, so the cancelled result can come only from the aborting
    // status and not from mode 0 again.
    none->m_uiOpenFlags = OVRA_FS_OPEN_READ;
    none->Unlock();
    EXPECT_EQ(m_pDevice->OnOpen(none), OVRA_FS_E_CANCELED);
    none->Lock();
    // No worker finishes these direct calls, so the test puts the status back itself before the
    // fixture is torn down.
    none->m_uiStatus = OVRA_FS_STATUS_NONE;
    none->Unlock();
}

// ---- reads and writes ----

TEST_F(DeviceRequestTest, AReadMovesOneChunkPerTurn)
{
    const std::vector<uint8_t> content = devtest::Pattern(700000, 5);
    _CCafeFileObject* a = OpenWith(0, "a.bin", content, OVRA_FS_OPEN_READ);
    ASSERT_NE(a, nullptr);
    std::vector<uint8_t> buffer(600000);
    // The request is staged on the object without being run, so the test can drive the turns
    // itself and look at the result of each one.
    StageRead(a, buffer.data(), 0, 600000);
    plat::FsResetCallCounts();
    // OnRead returns the bytes still to move: 600,000 - 262,144 = 337,856, then 337,856 - 262,144
    // = 75,712. The third turn moves that remainder and returns 0, which means done. Negative
    // values are errors, so one return value carries both meanings.
    EXPECT_EQ(m_pDevice->OnRead(a, kRequestChunk), 337856);
    EXPECT_EQ(m_pDevice->OnRead(a, kRequestChunk), 75712);
    EXPECT_EQ(m_pDevice->OnRead(a, kRequestChunk), 0);
    // One host call a turn: the read, with no status query after it.
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_READ), 3u);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_ANY), 3u);
    a->Lock();
    // The position ends just past the last byte read, and the cleared buffer pointer shows that
    // the request is finished with the caller's memory.
    EXPECT_EQ(a->m_ullPosition, 600000u);
    EXPECT_EQ(a->m_pReqBuffer, nullptr);
    // The turns were run by hand, so the object is also made ready by hand. Without this the
    // ReadAsync below would meet an object that still looks busy.
    a->m_uiStatus = OVRA_FS_STATUS_READY;
    a->Unlock();
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), content.begin()));

    // Through the queue, at an offset.
    std::vector<uint8_t> tail(200);
    uint64_t size = 0;
    // Asks for 200 bytes at 699,900 in a file of 700,000. The request is cut to the 100 bytes that
    // exist and the cut size is reported when the read is posted, before Finish waits for it.
    // Reading over the end is therefore not an error.
    ASSERT_EQ(a->ReadAsync(699900, tail.data(), tail.size(), &size, nullptr), 0);
    EXPECT_EQ(size, 100u);
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
    EXPECT_TRUE(std::equal(tail.begin(), tail.begin() + 100, content.begin() + 699900));
}

TEST_F(DeviceRequestTest, AShortReadClosesThePlatformFile)
{
    _CCafeFileObject* a = OpenWith(0, "a.bin", devtest::Pattern(4096, 1), OVRA_FS_OPEN_READ);
    ASSERT_NE(a, nullptr);
    const int32_t openBefore = plat::nFsGetOpenHandleCount();
    // Only the next platform read is cut short. The request lies wholly inside the file, so the
    // missing bytes cannot be explained by its end and count as a failure.
    plat::FsFaultShortTransfer(plat::FS_CALL_READ, 1, 100);
    std::vector<uint8_t> buffer(4096);
    ASSERT_EQ(a->ReadAsync(0, buffer.data(), buffer.size(), nullptr, nullptr), 0);
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Finish(a, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_ACCESS);
    // The handle must be cleared as well as closed, or a later request would use a handle that the
    // platform has already given up.
    EXPECT_EQ(PlatformHandle(0), 0u);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), openBefore - 1);

    ASSERT_EQ(a->ResetError(), 0);
    // ResetError makes the object accept requests again but does not reopen the file. The read is
    // posted and then fails with a different error, because there is no platform file behind it.
    ASSERT_EQ(a->ReadAsync(0, buffer.data(), buffer.size(), nullptr, nullptr), 0);
    EXPECT_EQ(Finish(a, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_UNKNOWN);
    ASSERT_EQ(a->ResetError(), 0);
    ASSERT_EQ(a->FlushAsync(), OVRA_FS_E_NOT_WRITABLE);  // read-only: refused before the device
}

TEST_F(DeviceRequestTest, AFailedReadClosesAndMapsItsStatus)
{
    struct SCase {
        FSStatus nStatus;
        OVRA_FS_ERRNO eError;
    };
    // The first row is a status with no error of its own, which falls back to the unknown error.
    // The others keep their meaning on the way to the caller.
    const SCase cases[] = {
        {-13, OVRA_FS_E_UNKNOWN},
        {FS_STATUS_MEDIA, OVRA_FS_E_NO_MEDIA},
        {FS_STATUS_CANCELLED, OVRA_FS_E_CANCELED},
        {FS_STATUS_PERMISSION, OVRA_FS_E_PERMISSION},
    };
    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("a.bin"), devtest::Pattern(100, 1)));
    for (const SCase& c : cases) {
        // The file is opened again for each row, because the failed read of the row before closed
        // it. The Close at the end of the row frees slot 0 for that.
        _CCafeFileObject* a = Open(0, "/vol/save/a.bin", OVRA_FS_OPEN_READ);
        ASSERT_NE(a, nullptr);
        plat::FsFaultFailCall(plat::FS_CALL_READ, 1, c.nStatus);
        std::vector<uint8_t> buffer(100);
        ASSERT_EQ(a->ReadAsync(0, buffer.data(), buffer.size(), nullptr, nullptr), 0);
        OVRA_FS_ERRNO error = OVRA_FS_OK;
        EXPECT_EQ(Finish(a, &error), OVRA_FS_STATUS_ERROR) << c.nStatus;
        EXPECT_EQ(error, c.eError) << c.nStatus;
        EXPECT_EQ(PlatformHandle(0), 0u) << c.nStatus;
        Close(a);
    }
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

// Writes differ from reads here: a short read closes the platform file, while a short write
// reports the same access error and leaves the file open. Only a write that returns a failure
// status closes it.
TEST_F(DeviceRequestTest, AShortWriteKeepsTheFileOpenAFailedWriteClosesIt)
{
    _CCafeFileObject* a = OpenWith(0, "a.bin", devtest::Pattern(1000, 1), OVRA_FS_OPEN_READ | OVRA_FS_OPEN_WRITE);
    ASSERT_NE(a, nullptr);
    const std::vector<uint8_t> data = devtest::Pattern(300, 9);

    plat::FsFaultShortTransfer(plat::FS_CALL_WRITE, 1, 100);
    ASSERT_EQ(a->WriteAsync(0, data.data(), data.size(), nullptr, 0), 0);
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Finish(a, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_ACCESS);
    EXPECT_NE(PlatformHandle(0), 0u);

    ASSERT_EQ(a->ResetError(), 0);
    // The same write is repeated without a new open and succeeds, which shows that the kept handle
    // still works. It covers bytes 0 to 299, so the host file stays at 1,000 bytes.
    ASSERT_EQ(a->WriteAsync(0, data.data(), data.size(), nullptr, 0), 0);
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
    std::vector<uint8_t> host = devtest::ReadHostFile(m_Dir.Host("a.bin"));
    ASSERT_EQ(host.size(), 1000u);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), host.begin()));

    plat::FsFaultFailCall(plat::FS_CALL_WRITE, 1, FS_STATUS_FULL);
    ASSERT_EQ(a->WriteAsync(0, data.data(), data.size(), nullptr, 0), 0);
    EXPECT_EQ(Finish(a, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_STORAGE_FULL);
    EXPECT_EQ(PlatformHandle(0), 0u);
    ASSERT_EQ(a->ResetError(), 0);
    // The flush is accepted because the object is still open for writing. It fails only at the
    // device, where the platform handle is gone, so the error comes from Finish and not from the
    // call.
    ASSERT_EQ(a->FlushAsync(), 0);
    EXPECT_EQ(Finish(a, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_UNKNOWN);
}

TEST_F(DeviceRequestTest, WritesGrowTheLengthOnlyAtTheEnd)
{
    const std::vector<uint8_t> content = devtest::Pattern(1000, 1);
    _CCafeFileObject* a = OpenWith(0, "a.bin", content, OVRA_FS_OPEN_READ | OVRA_FS_OPEN_WRITE);
    ASSERT_NE(a, nullptr);
    const std::vector<uint8_t> big = devtest::Pattern(600000, 7);
    // Starts 50 bytes before the end, so one request both overwrites and extends: 950 + 600,000 =
    // 600,950. It takes three platform writes, of 262,144, 262,144 and 75,712 bytes.
    ASSERT_EQ(a->WriteAsync(950, big.data(), big.size(), nullptr, 0), 0);
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
    EXPECT_EQ(a->GetLength(), 600950u);
    // The length is kept in the object and in the raw file, and a write that grows the file must
    // update both.
    EXPECT_EQ(m_pRaws[0].m_ullLength, 600950u);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_WRITE), 3u);

    const uint8_t small[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Ends at byte 10, far below the current length. The length must not be set to the end of the
    // latest write, or it would shrink to 10.
    ASSERT_EQ(a->WriteAsync(0, small, sizeof(small), nullptr, 0), 0);
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
    EXPECT_EQ(a->GetLength(), 600950u);
    ASSERT_EQ(a->FlushAsync(), 0);
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);

    const std::vector<uint8_t> host = devtest::ReadHostFile(m_Dir.Host("a.bin"));
    ASSERT_EQ(host.size(), 600950u);
    EXPECT_TRUE(std::equal(small, small + 10, host.begin()));
    // Bytes 10 to 949 lie between the two writes and must still hold the first contents.
    EXPECT_TRUE(std::equal(content.begin() + 10, content.begin() + 950, host.begin() + 10));
    EXPECT_TRUE(std::equal(big.begin(), big.end(), host.begin() + 950));
}

// ---- closes ----

TEST_F(DeviceRequestTest, OnlyTheLastUserClosesThePlatformFile)
{
    _CCafeFileObject* a = OpenWith(0, "a.bin", devtest::Pattern(200, 1), OVRA_FS_OPEN_READ);
    ASSERT_NE(a, nullptr);
    _CCafeFileObject* ref = &m_pPool[1];
    // The second object uses the raw file of the first instead of opening its own, which takes the
    // raw file's reference count to 2.
    ASSERT_EQ(ref->InitRef(a, 100, 50, OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2), 0);
    ASSERT_EQ(m_pRaws[0].m_nRefCount, 2);

    plat::FsResetCallCounts();
    EXPECT_EQ(m_pDevice->OnClose(ref), OVRA_FS_OK);  // one of two users: nothing at the platform
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_CLOSE_FILE), 0u);
    EXPECT_NE(PlatformHandle(0), 0u);
    ref->Lock();
    // OnClose clears the closing object's own length even when it leaves the shared platform file
    // alone.
    EXPECT_EQ(ref->m_ullLength, 0u);
    // The direct OnClose skipped the normal completion, so the status is set by hand to let the
    // regular Close below run.
    ref->m_uiStatus = OVRA_FS_STATUS_READY;
    ref->Unlock();

    // The order shows the rule: the first close gives up one use and makes no platform call, and
    // the second, by the last user, makes exactly one. Closing earlier would pull the file away
    // from the object still using it.
    Close(ref);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_CLOSE_FILE), 0u);
    Close(a);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_CLOSE_FILE), 1u);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(DeviceRequestTest, ACloseOnAnotherThreadDoesNotShareTheWorkersCommandBlock)
{
    _CCafeFileObject* a = OpenWith(0, "a.bin", devtest::Pattern(2 * kRequestChunk, 1), OVRA_FS_OPEN_READ);
    _CCafeFileObject* b = OpenWith(1, "b.bin", devtest::Pattern(10, 2), OVRA_FS_OPEN_READ);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    std::vector<uint8_t> buffer(2 * kRequestChunk);
    CCallWatch watch;
    // Stops the first platform read part way, which keeps the worker busy for as long as the test
    // needs.
    watch.HoldAt(plat::FS_CALL_READ, 1);
    ASSERT_EQ(a->ReadAsync(0, buffer.data(), buffer.size(), nullptr, nullptr), 0);
    watch.WaitHeld();  // the worker is inside a platform call on its command block

    const int32_t openBefore = plat::nFsGetOpenHandleCount();
    plat::FsResetCallCounts();
    // The worker stays held until after these checks, so this close has to finish without waiting
    // for the read. A close that needed the worker or its command block could not get through
    // here.
    ASSERT_EQ(b->Term(0), 0);  // a tear-down on this thread closes at the device
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_CLOSE_FILE), 1u);
    EXPECT_EQ(plat::uiFsGetUnmaskedFailureCount(), 0u);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), openBefore - 1);

    // The hold must end before Finish waits for the read, or that wait would never return. The
    // buffer check afterwards shows that the close left the running read undisturbed.
    watch.Release();
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
    EXPECT_EQ(buffer, devtest::Pattern(2 * kRequestChunk, 1));
}

// ---- searches ----

class DeviceSearchTest : public DeviceRequestTest {
protected:
    // The base set-up runs first, since the directory and the device used here come from it. The
    // tree puts a matching directory before c.dat and another between c.dat and d.DAT, so both the
    // first and the next search have one to skip. The upper-case extension checks that matching
    // ignores case.
    void SetUp() override
    {
        DeviceRequestTest::SetUp();
        ASSERT_EQ(::mkdir(m_Dir.Host("dir").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(m_Dir.Host("dir/a.dat").c_str(), 0755), 0);  // a directory that matches
        ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("dir/b.txt"), devtest::Pattern(5, 1)));
        ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("dir/c.dat"), devtest::Pattern(7, 1)));
        ASSERT_EQ(::mkdir(m_Dir.Host("dir/cc.dat").c_str(), 0755), 0);
        ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("dir/d.DAT"), devtest::Pattern(9, 1)));
        // The two strings differ on purpose: the search runs on the platform path /vol/save, while
        // results must carry the mount point's name, as in /save/dir/c.dat.
        ASSERT_EQ(m_MountPoint.Init(m_pDevice, "/vol/save", "/save"), 0);
    }
    // Objects go before the mount point they were bound to, and the base fixture with the device
    // goes last. Slots with handle 0 were not bound or are already closed, so they are passed
    // over.
    void TearDown() override
    {
        for (int32_t i = 0; i < kObjects; ++i) {
            if (m_pPool[i].GetHandle() != 0) {
                m_pPool[i].Term(0);
            }
        }
        EXPECT_EQ(m_MountPoint.Term(), 0);
        DeviceRequestTest::TearDown();
    }
    _CCafeFileObject* BindFind(int32_t slot, _CMountPoint* mp, const char* pattern)
    {
        if (m_pRaws[slot].InitFind(mp, pattern) != 0) {
            return nullptr;
        }
        if (m_pPool[slot].InitFind(&m_pRaws[slot], OVRA_FS_PRIORITY_2) != 0) {
            // The raw file is set up first and has no object to release it if the second step
            // fails, so it is released here. When the first step fails there is nothing to undo.
            m_pRaws[slot].Release();
            return nullptr;
        }
        return &m_pPool[slot];
    }

    _CMountPoint m_MountPoint{0};
};

TEST_F(DeviceSearchTest, ASearchSkipsDirectoriesAndNamesTheEntry)
{
    _CCafeFileObject* find = BindFind(0, &m_MountPoint, "/dir/*.dat");
    ASSERT_NE(find, nullptr);
    S_FILE_INFO info;
    // Filled with a pattern so that a field the search forgets to write cannot pass as a correct
    // zero.
    std::memset(&info, 0x55, sizeof(info));
    ASSERT_EQ(find->FindFirstAsync(&info), 0);
    EXPECT_EQ(Finish(find), OVRA_FS_STATUS_READY);
    EXPECT_STREQ(info.szPath, "/save/dir/c.dat");
    EXPECT_EQ(info.uiKind, OVRA_FS_ENTRY_FILE);
    EXPECT_EQ(info.uiDeviceType, static_cast<uint32_t>(OVRA_FS_DEVICE_TYPE_TITLE));
    EXPECT_EQ(info.ullSize, 7u);
    EXPECT_GE(info.WriteTime.sYear, 2000);

    ASSERT_EQ(find->FindNextAsync(&info), 0);
    EXPECT_EQ(Finish(find), OVRA_FS_STATUS_READY);
    EXPECT_STREQ(info.szPath, "/save/dir/d.DAT");
    EXPECT_EQ(info.ullSize, 9u);

    // Only two files match, so the third step finds nothing. Running out of entries is reported as
    // an error status with the end code, not as a success with an empty record.
    ASSERT_EQ(find->FindNextAsync(&info), 0);
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Finish(find, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_END);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 1);  // the directory stays open until the search closes

    uint64_t pending = 0;
    ASSERT_EQ(find->CloseFindAsync(pending), 0);
    // A nonzero value means that the close is still under way, and it has to be waited for before
    // the open handles are counted.
    if (pending != 0) {
        find->Wait();
    }
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(DeviceSearchTest, ASearchWithoutMatchOrSlashFails)
{
    _CCafeFileObject* none = BindFind(0, &m_MountPoint, "/dir/*.xyz");
    ASSERT_NE(none, nullptr);
    S_FILE_INFO info{};
    ASSERT_EQ(none->FindFirstAsync(&info), 0);
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Finish(none, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_END);
    // A first search without a match closes its directory at once. This differs from a search that
    // runs out later, which keeps the directory open until it is closed.
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);

    // On the device's own mount point (empty path and name) the pattern is the platform path; a
    // pattern with no '/' at all names no directory.
    _CCafeFileObject* bare = BindFind(1, m_pDevice->pGetOwnMountPoint(), "*.dat");
    ASSERT_NE(bare, nullptr);
    ASSERT_EQ(bare->FindFirstAsync(&info), 0);
    EXPECT_EQ(Finish(bare, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_PATH);

    // The question mark stands for exactly one character, so cc.dat does not match, and a.dat
    // matches but is a directory. With the device's own mount point the record shows the full
    // platform path, as there is no mount name to put in front.
    _CCafeFileObject* pd = BindFind(2, m_pDevice->pGetOwnMountPoint(), "/vol/save/dir/?.dat");
    ASSERT_NE(pd, nullptr);
    ASSERT_EQ(pd->FindFirstAsync(&info), 0);
    EXPECT_EQ(Finish(pd), OVRA_FS_STATUS_READY);
    EXPECT_STREQ(info.szPath, "/vol/save/dir/c.dat");
}

// A record name that would not fit the record's 1,024 bytes fails the search instead of spilling over.
TEST_F(DeviceSearchTest, AnEntryNameTooLongForTheRecordIsRefused)
{
    std::string rel;
    std::string host = "dir";
    // The length is built from several directories because a host file system limits each single
    // name, commonly to 255 bytes. The six levels add 6 x 101 = 606 characters.
    for (int i = 0; i < 6; ++i) {
        const std::string part(100, static_cast<char>('a' + i));
        rel += "/" + part;
        host += "/" + part;
        ASSERT_EQ(::mkdir(m_Dir.Host(host).c_str(), 0755), 0);
    }
    const std::string longName(240, 'f');
    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host(host + "/" + longName), {1}));
    _CMountPoint named(1);
    // The full name would be 255 characters of mount name, 606 of directories, then a slash and
    // 240 of file name: 1,102 in all. The part up to the directory is 861 and still fits, so it is
    // the entry found that breaks the limit and not the pattern.
    const std::string mpName = "/" + std::string(254, 'm');
    ASSERT_EQ(named.Init(m_pDevice, "/vol/save/dir", mpName.c_str()), 0);

    _CCafeFileObject* find = BindFind(0, &named, (rel + "/*").c_str());
    ASSERT_NE(find, nullptr);
    S_FILE_INFO info;
    std::memset(&info, 0x55, sizeof(info));
    ASSERT_EQ(find->FindFirstAsync(&info), 0);
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Finish(find, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_TOO_LONG);
    // The record still holds the fill pattern, so the refusal left this field unwritten instead of
    // half filling the record.
    EXPECT_EQ(info.uiKind, 0x55555555u);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
    // The mount point is a local of this test, so the search bound to it has to end here. TearDown
    // runs only after that local is gone.
    find->Term(0);
    EXPECT_EQ(named.Term(), 0);
}

// ---- user files ----

struct SRequestUserFile {
    std::vector<uint8_t> Data;
    // Reads, writes and seeks move this as a real file position would, so the device has to seek
    // whenever a request does not start where the last one ended.
    uint64_t ullCursor = 0;
    int32_t nOpens = 0;
    int32_t nCloses = 0;
    int32_t nSeeks = 0;
    // The size asked for in each read call, in order, recorded even when the call then fails.
    std::vector<uint64_t> ReadSizes;
    int32_t nReadResult = 0;     // returned by the next read when not 0
    int64_t llShortBy = 0;       // the next read or write moves this many bytes fewer
    int64_t llSeekMiss = 0;      // the next seek lands this far away
    // Stays set until a test changes it, unlike the one-shot faults above, which clear themselves
    // when used.
    int32_t nFlushResult = 0;
};

// The handle is a fixed nonzero number that the other callbacks ignore. They find their state
// through the user pointer, so a test can keep its file on the stack as long as it outlives the
// object's use of it.
int32_t UserOpen(const char*, uint32_t, uint32_t* handle, void* user)
{
    ++static_cast<SRequestUserFile*>(user)->nOpens;
    *handle = 77;
    return 0;
}
void UserClose(uint32_t, void* user) { ++static_cast<SRequestUserFile*>(user)->nCloses; }
int32_t UserRead(uint32_t, void* buffer, uint64_t size, uint64_t* done, void* user)
{
    SRequestUserFile* f = static_cast<SRequestUserFile*>(user);
    f->ReadSizes.push_back(size);
    // A failure returns before the cursor or the done count is touched, and clears itself so that
    // only one read fails.
    if (f->nReadResult != 0) {
        const int32_t r = f->nReadResult;
        f->nReadResult = 0;
        return r;
    }
    uint64_t n = size - static_cast<uint64_t>(f->llShortBy);
    f->llShortBy = 0;
    // Copies straight from the cursor, so the tests keep their requests inside Data.
    std::memcpy(buffer, f->Data.data() + f->ullCursor, n);
    f->ullCursor += n;
    *done = n;
    return 0;
}
int32_t UserWrite(uint32_t, const void* buffer, uint64_t size, uint64_t* done, void* user)
{
    SRequestUserFile* f = static_cast<SRequestUserFile*>(user);
    uint64_t n = size - static_cast<uint64_t>(f->llShortBy);
    f->llShortBy = 0;
    // Grows Data only when the write ends past it: 50 bytes at 80 in a file of 100 make it 130. A
    // write inside the file leaves the size alone.
    if (f->ullCursor + n > f->Data.size()) {
        f->Data.resize(f->ullCursor + n);
    }
    std::memcpy(f->Data.data() + f->ullCursor, buffer, n);
    f->ullCursor += n;
    *done = n;
    return 0;
}
int32_t UserSeek(uint32_t, uint64_t position, int32_t origin, uint64_t* newPosition, void* user)
{
    SRequestUserFile* f = static_cast<SRequestUserFile*>(user);
    ++f->nSeeks;
    // The device must give absolute positions, counted from the start of the file.
    EXPECT_EQ(origin, 0);
    // A missed seek still returns success and reports the place where it really landed. The device
    // can notice the miss only by comparing that position with the one it asked for.
    f->ullCursor = position + static_cast<uint64_t>(f->llSeekMiss);
    f->llSeekMiss = 0;
    *newPosition = f->ullCursor;
    return 0;
}
int32_t UserSize(uint32_t, uint64_t* size, void* user)
{
    *size = static_cast<SRequestUserFile*>(user)->Data.size();
    return 0;
}
int32_t UserTimes(uint32_t, S_FILE_TIME* creation, S_FILE_TIME* second, S_FILE_TIME* third, void*)
{
    const S_FILE_TIME t = {2015, 3, 4, 5, 6, 7, 0};
    for (S_FILE_TIME* out : {creation, second, third}) {
        // An output pointer may be null when the caller does not want that time.
        if (out != nullptr) {
            *out = t;
        }
    }
    return 0;
}
int32_t UserFlush(uint32_t, void* user) { return static_cast<SRequestUserFile*>(user)->nFlushResult; }

class DeviceUserFileTest : public DeviceRequestTest {
protected:
    _CCafeFileObject* OpenUser(int32_t slot, SRequestUserFile* file, uint64_t readChunk)
    {
        S_FILE_USER_OPEN_PARAM param{};
        param.uiKind = OVRA_FS_USER_KIND_HOST;
        param.ullRandomReadChunk = readChunk;
        // Both chunk sizes get the same value, so the expected read sizes do not depend on whether
        // the device sees an access as random or sequential.
        param.ullSequentialReadChunk = readChunk;
        param.pOpen = &UserOpen;
        param.pClose = &UserClose;
        param.pRead = &UserRead;
        param.pWrite = &UserWrite;
        param.pSeek = &UserSeek;
        param.pGetSize = &UserSize;
        param.pGetTimes = &UserTimes;
        param.pFlush = &UserFlush;
        const uint32_t flags = OVRA_FS_OPEN_READ | OVRA_FS_OPEN_WRITE;
        if (m_pRaws[slot].InitUser(m_pDevice->pGetOwnMountPoint(), "user.bin", flags, param, file) != 0) {
            return nullptr;
        }
        _CCafeFileObject* object = &m_pPool[slot];
        // The three steps run in this order and stop at the first that fails. The object is
        // returned only once the open has completed and it is ready.
        if (object->InitUser(&m_pRaws[slot], flags, OVRA_FS_PRIORITY_2) != 0 || object->OpenASync() != 0 ||
            Finish(object) != OVRA_FS_STATUS_READY) {
            return nullptr;
        }
        return object;
    }
    static OVRA_FS_ERRNO Read(_CCafeFileObject* object, uint64_t offset, void* buffer, uint64_t size)
    {
        if (object->ReadAsync(offset, buffer, size, nullptr, nullptr) != 0) {
            return OVRA_FS_E_STATE;
        }
        OVRA_FS_ERRNO error = OVRA_FS_OK;
        Finish(object, &error);
        // The error is cleared after every posted read, so the next call can be posted even after
        // a failure. A later error therefore comes from the device and not from a stale error
        // state.
        object->ResetError();
        return error;
    }
};

TEST_F(DeviceUserFileTest, UserReadsUseTheFilesOwnChunkAndSeekWhenNeeded)
{
    SRequestUserFile file;
    file.Data = devtest::Pattern(5000, 4);
    _CCafeFileObject* u = OpenUser(0, &file, 1000);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->GetLength(), 5000u);
    EXPECT_EQ(m_pRaws[0].m_WriteTime.sYear, 2015);

    std::vector<uint8_t> buffer(2500);
    EXPECT_EQ(Read(u, 0, buffer.data(), 2500), OVRA_FS_OK);
    // 2,500 bytes in chunks of 1,000 give 1,000, 1,000 and 500. The reads follow each other from
    // the opening position 0, so no seek is made.
    EXPECT_EQ(file.ReadSizes, (std::vector<uint64_t>{1000, 1000, 500}));
    EXPECT_EQ(file.nSeeks, 0);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), file.Data.begin()));

    EXPECT_EQ(Read(u, 100, buffer.data(), 10), OVRA_FS_OK);  // the cursor stands at 2500
    EXPECT_EQ(file.nSeeks, 1);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 10, file.Data.begin() + 100));

    // A failing callback passes its own (negative) code and closes the user file.
    file.nReadResult = -77;
    // The callback's own code reaches the caller unchanged, as it is negative and cannot be
    // mistaken for a count of bytes left.
    EXPECT_EQ(Read(u, 0, buffer.data(), 10), static_cast<OVRA_FS_ERRNO>(-77));
    EXPECT_EQ(file.nCloses, 1);
    EXPECT_EQ(Read(u, 0, buffer.data(), 10), OVRA_FS_E_UNKNOWN);
}

TEST_F(DeviceUserFileTest, UserFailuresCloseTheFile)
{
    struct SCase {
        int32_t nReadResult;
        int64_t llShortBy;
        int64_t llSeekMiss;
        OVRA_FS_ERRNO eError;
    };
    const SCase cases[] = {
        {5, 0, 0, OVRA_FS_E_UNKNOWN},  // a positive failure would read as "bytes still to move"
        {0, 3, 0, OVRA_FS_E_ACCESS},   // short read
        {0, 0, 4, OVRA_FS_E_ACCESS},   // a seek that lands elsewhere
    };
    for (const SCase& c : cases) {
        SRequestUserFile file;
        file.Data = devtest::Pattern(100, 1);
        _CCafeFileObject* u = OpenUser(0, &file, 0);
        ASSERT_NE(u, nullptr);
        std::vector<uint8_t> buffer(50);
        // Each fault below is then met by a read at 0 with the cursor at 20, which forces a seek.
        // Without that seek the third row's miss would never take effect.
        ASSERT_EQ(Read(u, 10, buffer.data(), 10), OVRA_FS_OK);  // leaves the cursor at 20
        file.nReadResult = c.nReadResult;
        file.llShortBy = c.llShortBy;
        file.llSeekMiss = c.llSeekMiss;
        EXPECT_EQ(Read(u, 0, buffer.data(), 20), c.eError) << c.nReadResult << " " << c.llShortBy;
        EXPECT_EQ(file.nCloses, 1);
        EXPECT_EQ(Read(u, 0, buffer.data(), 20), OVRA_FS_E_UNKNOWN);
        Close(u);
        EXPECT_EQ(file.nCloses, 1);  // a user file closed after a failure is not closed again
    }
}

TEST_F(DeviceUserFileTest, UserWritesAndFlush)
{
    SRequestUserFile file;
    file.Data = devtest::Pattern(100, 1);
    _CCafeFileObject* u = OpenUser(0, &file, 0);
    ASSERT_NE(u, nullptr);
    const std::vector<uint8_t> data = devtest::Pattern(50, 9);
    ASSERT_EQ(u->WriteAsync(80, data.data(), data.size(), nullptr, 0), 0);
    EXPECT_EQ(Finish(u), OVRA_FS_STATUS_READY);
    EXPECT_EQ(u->GetLength(), 130u);
    EXPECT_EQ(m_pRaws[0].m_ullLength, 130u);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), file.Data.begin() + 80));

    file.llShortBy = 10;
    ASSERT_EQ(u->WriteAsync(0, data.data(), data.size(), nullptr, 0), 0);
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Finish(u, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_ACCESS);
    EXPECT_EQ(file.nCloses, 0);  // a short write leaves the user file usable
    ASSERT_EQ(u->ResetError(), 0);
    // Ten bytes fewer than the 50 asked for leaves the first 40 written. The error does not undo
    // what was already moved.
    EXPECT_TRUE(std::equal(data.begin(), data.begin() + 40, file.Data.begin()));

    file.nFlushResult = -5;
    ASSERT_EQ(u->FlushAsync(), 0);
    EXPECT_EQ(Finish(u, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, static_cast<OVRA_FS_ERRNO>(-5));
    ASSERT_EQ(u->ResetError(), 0);
    // The flush works again once the callback does, with no new open in between, so a failed flush
    // does not close the user file. The single open and close counted at the end confirm it.
    file.nFlushResult = 0;
    ASSERT_EQ(u->FlushAsync(), 0);
    EXPECT_EQ(Finish(u), OVRA_FS_STATUS_READY);

    Close(u);
    EXPECT_EQ(file.nOpens, 1);
    EXPECT_EQ(file.nCloses, 1);
}

TEST_F(DeviceUserFileTest, MissingCallbacksFailInsteadOfBeingCalled)
{
    SRequestUserFile file;
    file.Data = devtest::Pattern(10, 1);
    S_FILE_USER_OPEN_PARAM param{};
    param.pOpen = &UserOpen;
    param.pClose = &UserClose;
    param.pGetSize = &UserSize;  // no times, no read
    // Binding accepts the incomplete callback set. The lack shows only when the open runs.
    ASSERT_EQ(m_pRaws[0].InitUser(m_pDevice->pGetOwnMountPoint(), "user.bin", OVRA_FS_OPEN_READ, param, &file), 0);
    _CCafeFileObject* u = &m_pPool[0];
    ASSERT_EQ(u->InitUser(&m_pRaws[0], OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2), 0);
    ASSERT_EQ(u->OpenASync(), 0);
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Finish(u, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_UNKNOWN);
    // The open is refused before the open callback is reached, so no user file is left that would
    // need closing.
    EXPECT_EQ(file.nOpens, 0);
}

}  // namespace
