// Tests of the file objects: request checks, reads and writes against a running device, seeks,
// reference windows, shared raw files, handles and the search of the mount-point list.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/fs/cafe_device.h"
#include "core/fs/file_object.h"
#include "core/fs/fs_time.h"
#include "core/fs/mount_point.h"
#include "core/fs/raw_file_object.h"
#include "core/fs/system_core.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_event.h"
#include "support/temp_dir.h"

namespace file_object_test {
namespace {

using namespace ovra;
using namespace ovra::fs;

// Sizes both the raw array and the pool. A blocker opened by HoldWorker stays open until TearDown,
// so each hold costs one raw slot and one pool slot. PendingTransfersCountInLengthAndPosition
// holds three times and opens one file, which takes four of the eight.
constexpr int32_t kCount = 8;
// Passed as an offset, this value means the current position. After a seek to 80, a write of 50
// bytes at kCur ends at 130.
constexpr uint64_t kCur = _CCafeFileObject::kAllOnes;

// The factor 13 is odd, so 256 neighbouring bytes all differ and a transfer from a wrong offset
// shows up in a compare. With salt 1 the run starts 1, 14, 27. The pattern repeats every 256
// bytes, so a shift by exactly that much would go unseen.
std::vector<uint8_t> Bytes(size_t size, uint8_t salt)
{
    std::vector<uint8_t> v(size);
    for (size_t i = 0; i < size; ++i) {
        v[i] = static_cast<uint8_t>((i * 13 + salt) & 0xFF);
    }
    return v;
}

// Holds the device worker inside the next platform call of one kind until released.
struct SHold {
    // Signalled from inside the platform call once the worker has arrived there. The test waits
    // for it before it relies on later requests staying queued.
    plat::SEvent held;
    plat::SEvent release;
    // Makes the hold a one-shot: the first matching call takes the flag, and later calls of the
    // same kind run through until a test arms it again.
    std::atomic<bool> armed{false};
    plat::EFsCall call = plat::FS_CALL_READ;
};

// Runs on the thread that makes the platform call, so blocking in here stops the device worker in
// the middle of a request.
void HoldHook(void* context, plat::EFsCall call, const char* /*path*/)
{
    SHold* hold = static_cast<SHold*>(context);
    // The kind is compared first, so a call of another kind does not use up the armed flag.
    if (call == hold->call && hold->armed.exchange(false)) {
        // Must come before the wait below. The test signals release only after it has seen held,
        // so the other order would leave both threads waiting.
        plat::EventSignal(&hold->held);
        plat::EventWait(&hold->release);
    }
}

// A running save device with one mount point, raw objects and a registered pool of file objects,
// over a temporary folder mapped as "/vol/save".
class FileObjectTest : public ::testing::Test {
protected:
    // Builds from the bottom up: file system, volume folder, events, core, device, mount point,
    // then the raw objects and the pool. Each step hands a finished object to the next. A failed
    // ASSERT returns early and leaves the later members null, which is why TearDown tests several
    // of them.
    void SetUp() override
    {
        FSInit();
        plat::FsFaultClear();
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, m_Root.str().c_str()));
        // With auto reset a signal is used up by the wait it ends, so the same pair of events
        // serves several holds within one test.
        plat::EventInit(&m_Hold.held, plat::EVENT_MODE_AUTO);
        plat::EventInit(&m_Hold.release, plat::EVENT_MODE_AUTO);

        m_pCore = std::make_unique<_CCafeSystemCore>(nullptr);
        m_pDevice = std::make_unique<_CCafeDevice>(*m_pCore, kDeviceSave);
        ASSERT_EQ(m_pDevice->Init(16, kDeviceStackSize, 4), OVRA_FS_OK);
        m_pMP = std::make_unique<_CMountPoint>(0);
        ASSERT_EQ(m_pMP->Init(m_pDevice.get(), "/vol/save", "/vol/save"), OVRA_FS_OK);

        m_pRaws.reset(new _CCafeRawFileObject[kCount]);
        // aligned_alloc wants a size that is a multiple of the alignment. An array of whole
        // objects meets that, since sizeof is a multiple of alignof. The memory holds no objects
        // until ConstructPool builds them, so it is given back with free after DestructPool and
        // not with delete.
        m_pPoolMemory = std::aligned_alloc(alignof(_CCafeFileObject), sizeof(_CCafeFileObject) * kCount);
        m_pPool = _CCafeFileObject::ConstructPool(m_pPoolMemory, kCount);
        ASSERT_NE(m_pPool, nullptr);
    }

    // Takes things down in the reverse order of use. The worker has to be let go first, because
    // Term of an object with a request in flight waits for that worker. File objects go before the
    // mount point and the device they are bound to, and the pool memory is freed after the objects
    // in it are destroyed.
    void TearDown() override
    {
        ReleaseWorker();
        plat::FsFaultClear();
        // Runs over the whole pool whatever a test left behind: Term closes an open file, and on a
        // free object it returns OK with nothing to do. The null test covers a SetUp that stopped
        // before the pool was built.
        for (int32_t i = 0; i < kCount && m_pPool != nullptr; ++i) {
            m_pPool[i].Term(0);
        }
        if (m_pMP) {
            EXPECT_EQ(m_pMP->Term(), OVRA_FS_OK);
        }
        if (m_pDevice) {
            EXPECT_EQ(m_pDevice->Term(), OVRA_FS_OK);
        }
        _CCafeFileObject::DestructPool(m_pPool, kCount);
        std::free(m_pPoolMemory);
        m_pRaws.reset();
        m_pMP.reset();
        m_pDevice.reset();
        m_pCore.reset();
        FSShutdown();
        plat::FsResetVolumes();
        plat::EventDestroy(&m_Hold.held);
        plat::EventDestroy(&m_Hold.release);
    }

    // The stream is closed when the function returns, so the bytes are with the host before a test
    // opens the file through the device. An existing file of that name is replaced.
    void WriteHostFile(const char* name, const std::vector<uint8_t>& data)
    {
        std::ofstream out(m_Root.Host(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }

    // Goes past the file objects straight to the host folder, so a compare proves what reached the
    // file and not what an object believes. A missing file gives an empty vector.
    std::vector<uint8_t> ReadHostFile(const char* name)
    {
        std::ifstream in(m_Root.Host(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Finds a slot but does not reserve it: two calls without a successful Init in between return
    // the same object. Null means that all eight are active.
    _CCafeRawFileObject* pFreeRaw()
    {
        for (int32_t i = 0; i < kCount; ++i) {
            if (!m_pRaws[i].IsActive()) {
                return &m_pRaws[i];
            }
        }
        return nullptr;
    }

    // A handle of 0 marks a free object. The search starts at slot 0, so the lowest free slot
    // wins, and the handle tests count on that when they expect m_pPool[0] and then m_pPool[1]. As
    // with raw objects, nothing is reserved.
    _CCafeFileObject* pFreeObject()
    {
        for (int32_t i = 0; i < kCount; ++i) {
            if (m_pPool[i].GetHandle() == 0) {
                return &m_pPool[i];
            }
        }
        return nullptr;
    }

    // Binds a raw object and a file object for path through mp, without opening.
    _CCafeFileObject* pBind(_CMountPoint* mp, const char* path, uint32_t flags,
                            OVRA_FS_PRIORITY prio = OVRA_FS_PRIORITY_2)
    {
        _CCafeRawFileObject* raw = pFreeRaw();
        _CCafeFileObject* object = pFreeObject();
        // The order of the conditions matters: the raw object is initialised last, after both
        // slots are known to exist, so a full pool does not leave an active raw object behind.
        if (raw == nullptr || object == nullptr || raw->InitNormal(mp, path, flags, nullptr) != OVRA_FS_OK) {
            return nullptr;
        }
        // The raw object is already active here. If the file object refuses it, no user will ever
        // close it, so it has to be released by hand or its slot stays taken. After success the
        // close of its last user frees it.
        if (object->InitNormal(raw, flags, prio) != OVRA_FS_OK) {
            raw->Release();
            return nullptr;
        }
        return object;
    }

    // Opens path on the save device and waits for the open.
    _CCafeFileObject* pOpen(const char* path, uint32_t flags, OVRA_FS_PRIORITY prio = OVRA_FS_PRIORITY_2)
    {
        _CCafeFileObject* object = pBind(m_pMP.get(), path, flags, prio);
        if (object == nullptr || object->OpenASync() != OVRA_FS_OK) {
            return nullptr;
        }
        // The open is done by the worker, so its result can be read only after the wait. A failed
        // open shows as a status other than READY, with the cause in err.
        object->Wait();
        OVRA_FS_ERRNO err = OVRA_FS_OK;
        if (object->GetStatus(&err) != OVRA_FS_STATUS_READY) {
            // ASSERT macros return without a value and cannot be used in a function that returns a
            // pointer. The failure is recorded here and null is returned for the caller to assert
            // on. The failed object keeps its slot until TearDown.
            ADD_FAILURE() << "open of " << path << " ended with " << err;
            return nullptr;
        }
        return object;
    }

    // Handles both ways a close can end. Pending stays nonzero when the close went to the device
    // and must be waited for; it becomes 0 when the close was done on the spot, as for one of
    // several users of a raw file. Either way the handle has to be 0 afterwards.
    void Close(_CCafeFileObject* object)
    {
        uint64_t pending = 1;
        ASSERT_EQ(object->CloseAsync(pending), OVRA_FS_OK);
        if (pending != 0) {
            object->Wait();
        }
        EXPECT_EQ(object->GetHandle(), 0u);
    }

    // Parks the worker inside a platform read of a blocker file, so that requests posted now stay queued.
    void HoldWorker()
    {
        // The blocker needs content. A read that would move no bytes ends without the device, the
        // hook would not be reached, and the wait at the end of this function would hang.
        WriteHostFile("blocker.bin", Bytes(16, 9));
        m_pBlocker = pOpen("/blocker.bin", OVRA_FS_OPEN_READ);
        ASSERT_NE(m_pBlocker, nullptr);
        m_Hold.call = plat::FS_CALL_READ;
        // Armed after the blocker has been opened and before its read is posted, so that this read
        // is the call that gets caught.
        m_Hold.armed = true;
        plat::FsFaultSetHook(&HoldHook, &m_Hold);
        // The target is a member of the fixture, because the read is still under way when this
        // function returns.
        ASSERT_EQ(m_pBlocker->ReadAsync(0, m_aBlockerBuffer, 16, nullptr, nullptr), OVRA_FS_OK);
        // Returns once the worker is inside the platform read. Before that moment a new request
        // could still be served, and tests that look at a queued state would be racing.
        plat::EventWait(&m_Hold.held);
    }

    // Can be called again without harm: a null m_pBlocker means that nothing is held. TearDown
    // relies on this after tests that have already released the worker.
    void ReleaseWorker()
    {
        if (m_pBlocker == nullptr) {
            return;
        }
        plat::EventSignal(&m_Hold.release);
        // Waits for the blocker's own read, not for requests queued behind it, so a test still has
        // to wait on its own object. The wait also makes sure the held call has ended before the
        // hook is removed.
        m_pBlocker->Wait();
        plat::FsFaultSetHook(nullptr, nullptr);
        m_pBlocker = nullptr;
    }

    // Declared first and therefore destroyed last, after the members that work on files in this
    // folder.
    testsupport::CTempDir m_Root{"quor_fsobject"};
    std::unique_ptr<_CCafeSystemCore> m_pCore;
    std::unique_ptr<_CCafeDevice> m_pDevice;
    std::unique_ptr<_CMountPoint> m_pMP;
    std::unique_ptr<_CCafeRawFileObject[]> m_pRaws;
    void* m_pPoolMemory = nullptr;
    _CCafeFileObject* m_pPool = nullptr;
    // Shared by the test thread and the worker. The events in it are destroyed at the end of
    // TearDown, after the device has been terminated.
    SHold m_Hold;
    _CCafeFileObject* m_pBlocker = nullptr;
    uint8_t m_aBlockerBuffer[16] = {};
};

// ---------------------------------------------------------------------------------------------------
// The request checks, in their order: status, then kind, then access.

enum EOp { OP_OPEN, OP_READ, OP_WRITE, OP_FLUSH, OP_SEEK, OP_ABORT, OP_PRIO, OP_FFIRST, OP_FNEXT, OP_CLOSE, OP_CLOSEF };
// Indexed by EOp, so the order of the names must follow the order of the enum.
const char* const kOpNames[] = {"Open", "Read", "Write", "Flush", "Seek", "Abort",
                                "SetPriority", "FindFirst", "FindNext", "Close", "CloseFind"};

// Sends one request with fixed, valid arguments, so that its result depends on the object's
// status, kind and flags alone. Run sets those three before each call.
int32_t RunOp(EOp op, _CCafeFileObject* object)
{
    // Static, so that the addresses handed to asynchronous requests stay valid after this function
    // returns.
    static uint8_t buffer[16];
    static S_FILE_INFO info;
    uint64_t size = 0;
    uint64_t pending = 99;
    switch (op) {
    case OP_OPEN: return object->OpenASync();
    // Four bytes from position 0 of a length of 100, as Run sets them, lie inside the file. A read
    // at the end would finish without asking the device and could not give the marker P.
    case OP_READ: return object->ReadAsync(kCur, buffer, 4, &size, nullptr);
    case OP_WRITE: return object->WriteAsync(kCur, buffer, 4, &size, 0);
    case OP_FLUSH: return object->FlushAsync();
    case OP_SEEK: return object->Seek(0, OVRA_FS_SEEK_SET, nullptr, 0);
    case OP_ABORT: return object->AbortAsync();
    case OP_PRIO: return object->SetPriority(OVRA_FS_PRIORITY_3);
    case OP_FFIRST: return object->FindFirstAsync(&info);
    case OP_FNEXT: return object->FindNextAsync(&info);
    case OP_CLOSE: return object->CloseAsync(pending);
    case OP_CLOSEF: return object->CloseFindAsync(pending);
    }
    // No table contains a 1: the expected results are 0, negative codes or P. An operation without
    // a case would therefore fail its row.
    return 1;
}

// Marker: every check passed and the request went to the device, which (stopped) refused it.
constexpr int32_t P = 1000;
constexpr int32_t E = -26;  // the stored error of a failed object
// These are the columns of the tables: 0 is not opened, 1 open and idle, 2 to 7 busy, 8 failed.
// Value 8 comes last on purpose for the teardown: Run leaves the object in no busy state, in which
// Term would wait for a completion that the stopped device cannot send.
constexpr uint32_t kStatuses[] = {0, 1, 2, 4, 6, 7, 8};

struct SRow {
    EOp op;
    int32_t results[7];  // per status of kStatuses
};

// A device that was started and stopped refuses every request (AddQueue false) but can write.
class FileObjectCheckTest : public FileObjectTest {
protected:
    void SetUp() override
    {
        FileObjectTest::SetUp();
        // A second device on the same core. Init followed by Term gives the stopped state in which
        // requests are refused, while the running device of the base fixture is left alone.
        m_pStopped = std::make_unique<_CCafeDevice>(*m_pCore, kDeviceContent);
        ASSERT_EQ(m_pStopped->Init(16, kDeviceStackSize, 4), OVRA_FS_OK);
        ASSERT_EQ(m_pStopped->Term(), OVRA_FS_OK);
        m_pStoppedMP = std::make_unique<_CMountPoint>(1);
        ASSERT_EQ(m_pStoppedMP->Init(m_pStopped.get(), "/vol/content", "/vol/content"), OVRA_FS_OK);
    }

    void TearDown() override
    {
        // The objects are bound to m_pStoppedMP, so they must be terminated before that mount
        // point is destroyed. The base TearDown runs the same loop later and finds free objects.
        for (int32_t i = 0; i < kCount; ++i) {
            m_pPool[i].Term(0);
        }
        m_pStoppedMP.reset();
        FileObjectTest::TearDown();
        m_pStopped.reset();
    }

    // Tries every operation of the table in each of the seven statuses. The fields are written
    // directly, because a stopped device cannot bring an object into states such as reading or
    // aborting.
    void Run(_CCafeFileObject* object, int32_t kind, uint32_t flags, const SRow* rows, size_t count)
    {
        for (size_t r = 0; r < count; ++r) {
            for (size_t s = 0; s < 7; ++s) {
                const uint32_t status = kStatuses[s];
                // The whole state is set again for each cell, since the call before may have
                // changed the status, the error or the priority.
                object->m_nKind = kind;
                object->m_uiOpenFlags = flags;
                object->m_uiStatus = status;
                object->m_nError = E;
                object->m_uiPriority = 2;
                object->m_ullLength = 100;
                object->m_ullPosition = 0;
                const int32_t want = rows[r].results[s];
                const int32_t got = RunOp(rows[r].op, object);
                SCOPED_TRACE(std::string(kOpNames[rows[r].op]) + " kind " + std::to_string(kind) + " flags " +
                             std::to_string(flags) + " status " + std::to_string(status));
                // Tells a refusal by the device from one by the checks. A request that passes the
                // checks ends with E_STATE and leaves the object in ERROR with that code stored. A
                // request stopped by a check leaves the status as it was: an open in status 1
                // returns -11 and the status is still 1.
                if (want == P) {
                    EXPECT_EQ(got, OVRA_FS_E_STATE);
                    EXPECT_EQ(object->m_uiStatus, static_cast<uint32_t>(OVRA_FS_STATUS_ERROR));
                    EXPECT_EQ(object->m_nError, OVRA_FS_E_STATE);
                } else {
                    EXPECT_EQ(got, want);
                    // An accepted abort moves a busy object to status 7, from 2, 4 or 6 alike, and
                    // keeps it at 7 if it was there already. A priority change or a repeated flush
                    // that returns 0 leaves the status alone.
                    const uint32_t after = (rows[r].op == OP_ABORT && got == OVRA_FS_OK) ? 7u : status;
                    EXPECT_EQ(object->m_uiStatus, after);
                }
                // Holds for the close rows too: a close that returns 0 in status 0, or one the
                // device refused, keeps the object bound. The next cell can therefore use the same
                // object.
                EXPECT_NE(object->GetHandle(), 0u);
            }
        }
    }

    std::unique_ptr<_CCafeDevice> m_pStopped;
    std::unique_ptr<_CMountPoint> m_pStoppedMP;
};

TEST_F(FileObjectCheckTest, MatrixOfANormalFile)
{
    // Flags 3 pass both the read and the write check, so in status 1 a read, a write and a flush
    // all reach the device and the table shows no access error.
    _CCafeFileObject* object = pBind(m_pStoppedMP.get(), "/a.bin", 3);
    ASSERT_NE(object, nullptr);
    //                  status:  0     1    2   4   6   7   8
    const SRow rows[] = {
        {OP_OPEN, {P, -11, -8, -8, -8, -8, -18}},
        {OP_READ, {-19, P, -8, -8, -8, -8, E}},
        {OP_WRITE, {-19, P, -8, -8, -8, -8, E}},
        {OP_FLUSH, {-19, P, -8, -8, 0, -8, E}},
        {OP_SEEK, {-19, 0, -8, -8, 0, -8, E}},
        {OP_ABORT, {-9, -9, 0, 0, 0, 0, -9}},
        {OP_PRIO, {-19, 0, 0, 0, 0, 0, 0}},
        {OP_FFIRST, {-18, -11, -8, -8, -8, -8, -18}},
        {OP_FNEXT, {-19, -18, -8, -8, -8, -8, E}},
        {OP_CLOSE, {0, P, -8, -8, -8, -8, P}},
        {OP_CLOSEF, {0, -18, -8, -8, -8, -8, -18}},
    };
    // The rows show the order of the checks. FindFirst on this normal file gives -18 for the wrong
    // kind in status 0, but -11 in status 1, because the status is looked at first. FindNext in
    // status 8 likewise returns the stored -26 and not -18.
    Run(object, FILE_KIND_NORMAL, 3, rows, std::size(rows));
}

TEST_F(FileObjectCheckTest, MatrixOfASearch)
{
    _CCafeRawFileObject* raw = pFreeRaw();
    _CCafeFileObject* object = pFreeObject();
    // The raw object is set up first, because InitFind of the file object accepts a raw object of
    // the search kind and refuses others.
    ASSERT_EQ(raw->InitFind(m_pStoppedMP.get(), "/dir/*"), OVRA_FS_OK);
    ASSERT_EQ(object->InitFind(raw, OVRA_FS_PRIORITY_2), OVRA_FS_OK);
    //                  status:  0     1    2   4   6   7   8
    const SRow rows[] = {
        {OP_OPEN, {-18, -11, -8, -8, -8, -8, -18}},
        {OP_READ, {-19, -18, -8, -8, -8, -8, E}},
        {OP_WRITE, {-19, -18, -8, -8, -8, -8, E}},
        {OP_FLUSH, {-19, -18, -8, -8, 0, -8, E}},
        {OP_SEEK, {-19, -18, -8, -8, -18, -8, E}},
        {OP_FFIRST, {P, -11, -8, -8, -8, -8, -18}},
        {OP_FNEXT, {-19, P, -8, -8, -8, -8, E}},
        {OP_CLOSE, {0, -18, -8, -8, -8, -8, -18}},
        {OP_CLOSEF, {0, P, -8, -8, -8, -8, P}},
    };
    // A search passes no access check, so it runs with flags 0 and FindFirst, FindNext and
    // CloseFind still reach the device. A flush in status 6 returns 0 even here, since that status
    // is answered before the kind is looked at.
    Run(object, FILE_KIND_FIND, 0, rows, std::size(rows));
}

TEST_F(FileObjectCheckTest, AccessModeIsCheckedLast)
{
    _CCafeFileObject* object = pBind(m_pStoppedMP.get(), "/a.bin", 3);
    ASSERT_NE(object, nullptr);
    //                  status:  0     1    2   4   6   7   8
    const SRow writeOnly[] = {{OP_READ, {-19, -22, -8, -8, -8, -8, E}}};
    // Against the full matrix only the column of status 1 changes, from P to -22. In the other
    // columns the status has already decided, so a missing access right does not show there.
    Run(object, FILE_KIND_NORMAL, OVRA_FS_OPEN_WRITE, writeOnly, 1);
    const SRow readOnly[] = {
        {OP_WRITE, {-19, -23, -8, -8, -8, -8, E}},
        {OP_FLUSH, {-19, -23, -8, -8, 0, -8, E}},
    };
    // The flush counts as a write: it needs write access in status 1 and gets -23, while in status
    // 6 it is accepted without a look at the flags.
    Run(object, FILE_KIND_NORMAL, OVRA_FS_OPEN_READ, readOnly, 2);
    const SRow noAccess[] = {{OP_OPEN, {-1, -11, -8, -8, -8, -8, -18}}};
    // Without any access flag the open is refused with -1 in status 0, where flags 3 would have
    // reached the device.
    Run(object, FILE_KIND_NORMAL, 0, noAccess, 1);

    // A free object (handle 0) cannot be opened or searched.
    _CCafeFileObject* free = pFreeObject();
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->OpenASync(), OVRA_FS_E_STATE);
    EXPECT_EQ(free->FindFirstAsync(nullptr), OVRA_FS_E_STATE);
    // The status is still 0 and not ERROR, so the refusal came from the checks and no request was
    // posted.
    EXPECT_EQ(free->m_uiStatus, 0u);
}

TEST_F(FileObjectCheckTest, SetPriorityRefusesLevelsBeyondTheEightQueues)
{
    _CCafeFileObject* object = pBind(m_pStoppedMP.get(), "/a.bin", 1);
    ASSERT_NE(object, nullptr);
    // Set by hand because the stopped device cannot open the file, and SetPriority refuses an
    // object in status 0.
    object->m_uiStatus = OVRA_FS_STATUS_READY;
    // 8 is the first level beyond the queues. 0xFFFFFFFF is -1 when taken as a signed number, so a
    // signed test for "less than 8" alone would let it through.
    for (uint32_t bad : {8u, 9u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        EXPECT_EQ(object->SetPriority(static_cast<OVRA_FS_PRIORITY>(bad)), OVRA_FS_E_PARAM) << bad;
        // A refused level must leave the old priority, the 2 given by pBind, in place.
        EXPECT_EQ(object->GetPriority(), OVRA_FS_PRIORITY_2);
    }
    EXPECT_EQ(object->SetPriority(OVRA_FS_PRIORITY_7), OVRA_FS_OK);
    EXPECT_EQ(object->GetPriority(), OVRA_FS_PRIORITY_7);
    EXPECT_EQ(object->SetPriority(OVRA_FS_PRIORITY_0), OVRA_FS_OK);
    EXPECT_EQ(object->GetPriority(), OVRA_FS_PRIORITY_0);

    // A stopped device refuses exclusive service.
    EXPECT_EQ(object->SetExclusiveMode(1), OVRA_FS_E_STATE);
    EXPECT_EQ(object->IsExclusiveMode(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Reads, writes and positions against the running device.

TEST_F(FileObjectTest, ReadStopsAtTheEndAndReportsItsSizeAtOnce)
{
    const std::vector<uint8_t> data = Bytes(200, 1);
    WriteHostFile("a.bin", data);
    _CCafeFileObject* file = pOpen("/a.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetLength(), 200u);

    // Keeps the read in the queue, so the state between posting and completion can be looked at
    // without a race.
    HoldWorker();
    std::vector<uint8_t> buffer(100, 0xEE);
    uint64_t size = 0;
    // Offset 190 in a file of 200 bytes leaves 10, so the request for 100 is cut to 10 when it is
    // posted.
    ASSERT_EQ(file->ReadAsync(190, buffer.data(), 100, &size, nullptr), OVRA_FS_OK);
    // Known before the device has moved a byte.
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(file->GetStatus(nullptr), OVRA_FS_STATUS_READING);
    EXPECT_EQ(file->GetPosition(), 10u);  // position + bytes still to move
    EXPECT_EQ(buffer[0], 0xEE);
    // An object carries one transfer at a time, so a second read is refused while the first is
    // queued.
    EXPECT_EQ(file->ReadAsync(0, buffer.data(), 1, &size, nullptr), OVRA_FS_E_BUSY);
    ReleaseWorker();

    file->Wait();
    EXPECT_EQ(file->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 10, data.begin() + 190));
    // The byte after the tenth keeps its filler, which proves that the cut size was also used for
    // the transfer itself.
    EXPECT_EQ(buffer[10], 0xEE);

    // At or beyond the end nothing moves.
    for (uint64_t offset : {200ull, 250ull}) {
        // A value that no correct result gives, so the 0 below must have been written by
        // ReadAsync.
        size = 77;
        ASSERT_EQ(file->ReadAsync(offset, buffer.data(), 100, &size, nullptr), OVRA_FS_OK);
        EXPECT_EQ(size, 0u);
        file->Wait();
        EXPECT_EQ(file->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    }

    // Such a read ends at once, without a turn of the device (held here), and the file reads on.
    const uint64_t position = file->GetPosition();
    HoldWorker();
    ASSERT_EQ(file->ReadAsync(200, buffer.data(), 100, &size, nullptr), OVRA_FS_OK);
    EXPECT_EQ(size, 0u);
    // The worker is still parked, so READY here can only mean that the read was finished on the
    // calling thread.
    EXPECT_EQ(file->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    EXPECT_EQ(file->GetPosition(), position);
    ReleaseWorker();
    // No request of this file is in flight, so this wait has to return without a new completion
    // from the device.
    file->Wait();
    ASSERT_EQ(file->ReadAsync(0, buffer.data(), 4, &size, nullptr), OVRA_FS_OK);
    EXPECT_EQ(size, 4u);
    file->Wait();
    EXPECT_EQ(file->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 4, data.begin()));
    Close(file);
}

TEST_F(FileObjectTest, WriteBeyondTheEndAppendsUnlessAskedNotTo)
{
    WriteHostFile("w.bin", Bytes(100, 2));
    _CCafeFileObject* file = pOpen("/w.bin", OVRA_FS_OPEN_READ | OVRA_FS_OPEN_WRITE);
    ASSERT_NE(file, nullptr);

    const std::vector<uint8_t> tail = Bytes(10, 3);
    uint64_t size = 0;
    // With a last argument of 0 the offset 500 is pulled back to the end at 100, and the file
    // grows to 110 bytes.
    ASSERT_EQ(file->WriteAsync(500, tail.data(), tail.size(), &size, 0), OVRA_FS_OK);
    EXPECT_EQ(size, 10u);
    file->Wait();
    ASSERT_EQ(file->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    // The file is still open for the device, so the compare shows that a finished write reaches
    // the host without a close.
    std::vector<uint8_t> host = ReadHostFile("w.bin");
    ASSERT_EQ(host.size(), 110u);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), host.begin() + 100));

    // With a last argument of 1 the offset is kept: 500 plus 10 bytes gives 510. The gap from 110
    // to 499 is not examined.
    ASSERT_EQ(file->WriteAsync(500, tail.data(), tail.size(), &size, 1), OVRA_FS_OK);
    file->Wait();
    ASSERT_EQ(file->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    host = ReadHostFile("w.bin");
    ASSERT_EQ(host.size(), 510u);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), host.begin() + 500));
    Close(file);
}

TEST_F(FileObjectTest, AWaitWokenWhileARequestIsInFlightGoesOnWaitingForIt)
{
    // The worker signals a completion after it has let go of the object, so a caller that polled
    // the status may have posted its next request before that signal comes. A wait that the late
    // signal wakes must go on until the request in flight ends.
    const std::vector<uint8_t> data = Bytes(16, 6);
    WriteHostFile("w.bin", data);
    _CCafeFileObject* file = pOpen("/w.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(file, nullptr);
    HoldWorker();
    uint8_t buffer[16] = {};
    ASSERT_EQ(file->ReadAsync(0, buffer, sizeof(buffer), nullptr, nullptr), OVRA_FS_OK);
    // Leaves the event signalled while the read is still queued, so the waiter is woken at least
    // once with its request unfinished.
    file->m_Event.Signal();  // the late signal of the request before
    std::atomic<bool> bStarted{false};
    std::atomic<uint32_t> seen{0};
    std::thread waiter([&] {
        bStarted.store(true);
        file->Wait();
        // Read directly after Wait on the same thread. A wait that returned on the early signal
        // would record READING here.
        seen.store(file->GetStatus(nullptr));
    });
    // Shows that the thread runs, not that it is already inside Wait. The test must pass in either
    // case, so no closer timing is needed.
    while (!bStarted.load()) {
        std::this_thread::yield();
    }
    ReleaseWorker();
    waiter.join();
    EXPECT_EQ(seen.load(), static_cast<uint32_t>(OVRA_FS_STATUS_READY));
    EXPECT_TRUE(std::equal(data.begin(), data.end(), buffer));
    Close(file);
}

// Follows one file through an aborted write, a double flush and a read. The worker is held each
// time, so that length, position and status can be read while the request is still pending.
TEST_F(FileObjectTest, PendingTransfersCountInLengthAndPosition)
{
    WriteHostFile("p.bin", Bytes(100, 4));
    _CCafeFileObject* file = pOpen("/p.bin", OVRA_FS_OPEN_READ | OVRA_FS_OPEN_WRITE);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->Seek(80, OVRA_FS_SEEK_SET, nullptr, 0), OVRA_FS_OK);

    HoldWorker();
    const std::vector<uint8_t> data = Bytes(50, 5);
    ASSERT_EQ(file->WriteAsync(kCur, data.data(), data.size(), nullptr, 0), OVRA_FS_OK);
    // The write of 50 bytes from position 80 would end at 130, beyond the present end of 100, so
    // the length already counts the growth.
    EXPECT_EQ(file->GetLength(), 130u);
    EXPECT_EQ(file->GetPosition(), 130u);
    EXPECT_EQ(file->FlushAsync(), OVRA_FS_E_BUSY);
    // Abort of the queued write: it ends with -20 and moves nothing.
    EXPECT_EQ(file->AbortAsync(), OVRA_FS_OK);
    EXPECT_EQ(file->GetStatus(nullptr), OVRA_FS_STATUS_ABORTING);
    ReleaseWorker();
    file->Wait();
    OVRA_FS_ERRNO err = OVRA_FS_OK;
    EXPECT_EQ(file->GetStatus(&err), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(err, OVRA_FS_E_CANCELED);
    // The growth counted for the pending write is gone again, because the canceled request moved
    // nothing.
    EXPECT_EQ(file->GetLength(), 100u);
    EXPECT_EQ(file->AbortAsync(), OVRA_FS_E_NOTHING_TO_DO);
    // A failed object answers requests with its stored error until ResetError brings it back to
    // READY, so this seek returns the cancel code.
    EXPECT_EQ(file->Seek(0, OVRA_FS_SEEK_SET, nullptr, 0), OVRA_FS_E_CANCELED);
    EXPECT_EQ(file->ResetError(), OVRA_FS_OK);
    EXPECT_EQ(file->GetStatus(nullptr), OVRA_FS_STATUS_READY);

    // A flush posted while one is pending is accepted as that one.
    HoldWorker();
    ASSERT_EQ(file->FlushAsync(), OVRA_FS_OK);
    EXPECT_EQ(file->FlushAsync(), OVRA_FS_OK);
    // A pending read counts in the position only.
    ReleaseWorker();
    // The flush has to end before the read below is posted, or the read would be refused as busy.
    file->Wait();
    HoldWorker();
    uint8_t buffer[30];
    ASSERT_EQ(file->ReadAsync(kCur, buffer, sizeof(buffer), nullptr, nullptr), OVRA_FS_OK);
    // The 80 also shows that the aborted write left the position where the seek had put it.
    EXPECT_EQ(file->GetPosition(), 80u + 20u);  // 20 bytes remain before the end
    EXPECT_EQ(file->GetLength(), 100u);
    ReleaseWorker();
    file->Wait();
    EXPECT_EQ(file->GetPosition(), 100u);
    Close(file);
}

TEST_F(FileObjectTest, SeekClampsToTheFile)
{
    WriteHostFile("s.bin", Bytes(100, 6));
    _CCafeFileObject* file = pOpen("/s.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(file, nullptr);
    // One seek: the position it starts from, its arguments and the expected result. A nonzero
    // beyond lifts the upper limit, the file length of 100. The lower limit of 0 stays, as the
    // case with INT64_MIN shows.
    struct SCase {
        uint64_t from;
        int64_t offset;
        OVRA_FS_SEEK_MODE mode;
        char beyond;
        uint64_t want;
    };
    const SCase cases[] = {
        {50, -5, OVRA_FS_SEEK_SET, 0, 0},
        {50, 30, OVRA_FS_SEEK_SET, 0, 30},
        {50, 100, OVRA_FS_SEEK_END, 0, 100},
        {50, 100, OVRA_FS_SEEK_END, 1, 200},
        {50, -10, OVRA_FS_SEEK_END, 0, 90},
        {50, 20, OVRA_FS_SEEK_CUR, 0, 70},
        {50, -60, OVRA_FS_SEEK_CUR, 0, 0},
        {50, 60, OVRA_FS_SEEK_CUR, 0, 100},
        {50, INT64_MIN, OVRA_FS_SEEK_CUR, 1, 0},
        {50, INT64_MAX, OVRA_FS_SEEK_END, 1, 100ull + static_cast<uint64_t>(INT64_MAX)},
    };
    // Traced through: from 50, -60 gives -10 and is raised to 0, and +60 gives 110 and is cut to
    // 100. The last case adds INT64_MAX to 100, which no longer fits a signed 64-bit number, so
    // its result must be held as unsigned.
    for (const SCase& c : cases) {
        // Written directly, so that a case does not depend on the seek before it.
        file->m_ullPosition = c.from;
        uint64_t got = 12345;
        ASSERT_EQ(file->Seek(c.offset, c.mode, &got, c.beyond), OVRA_FS_OK) << c.offset;
        EXPECT_EQ(got, c.want) << c.offset << " mode " << c.mode;
        EXPECT_EQ(file->GetPosition(), c.want);
    }
    file->m_ullPosition = 40;
    EXPECT_EQ(file->Seek(1, static_cast<OVRA_FS_SEEK_MODE>(3), nullptr, 0), OVRA_FS_E_PARAM);
    // An unknown mode is refused before the position is touched.
    EXPECT_EQ(file->GetPosition(), 40u);
    Close(file);
}

// ---------------------------------------------------------------------------------------------------
// Reference windows and the shared raw file.

TEST_F(FileObjectTest, ReferenceWindowsNestAndRefuseWhatLeavesThem)
{
    const std::vector<uint8_t> data = Bytes(200, 7);
    WriteHostFile("r.bin", data);
    _CCafeFileObject* base = pOpen("/r.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(base, nullptr);

    _CCafeFileObject* outer = pFreeObject();
    ASSERT_EQ(outer->InitRef(base, 100, 50, OVRA_FS_OPEN_READ | OVRA_FS_OPEN_CREATE | OVRA_FS_OPEN_RAM_CACHE,
                             OVRA_FS_PRIORITY_2),
              OVRA_FS_OK);
    EXPECT_EQ(outer->GetStatus(nullptr), OVRA_FS_STATUS_READY);  // open at once
    // A window keeps the cache flag but drops the create flag, since it refers to a file that is
    // already open.
    EXPECT_EQ(outer->GetOpenFlag(), OVRA_FS_OPEN_READ | OVRA_FS_OPEN_RAM_CACHE);
    EXPECT_EQ(outer->GetLength(), 50u);
    // A window takes no raw object of its own. It becomes one more user of the base's raw file,
    // and the count decides which close reaches the platform.
    EXPECT_EQ(base->m_pRaw->m_nRefCount, 2);

    _CCafeFileObject* inner = pFreeObject();
    ASSERT_EQ(inner->InitRef(outer, 10, 20, OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2), OVRA_FS_OK);
    // The offset is kept from the start of the file, 100 + 10, and not from the outer window. A
    // nested window can thus be read without going through the one it was made from.
    EXPECT_EQ(inner->m_ullWindowOffset, 110u);
    EXPECT_EQ(inner->GetLength(), 20u);
    EXPECT_EQ(base->m_pRaw->m_nRefCount, 3);

    std::vector<uint8_t> buffer(40, 0xEE);
    uint64_t size = 0;
    ASSERT_EQ(inner->ReadAsync(0, buffer.data(), 40, &size, nullptr), OVRA_FS_OK);
    // The request for 40 bytes is cut at the end of the inner window, not at that of the outer
    // window or the file. The 20 bytes come from file offsets 110 to 129.
    EXPECT_EQ(size, 20u);
    inner->Wait();
    ASSERT_EQ(inner->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 20, data.begin() + 110));

    S_FILE_INFO info;
    ASSERT_EQ(inner->GetInfo(info), OVRA_FS_OK);
    EXPECT_EQ(info.ullSize, 20u);
    EXPECT_EQ(info.szPath[0], '\0');  // a window has no name
    ASSERT_EQ(base->GetInfo(info), OVRA_FS_OK);
    EXPECT_STREQ(info.szPath, "/vol/save/r.bin");
    EXPECT_EQ(info.ullSize, 200u);
    EXPECT_EQ(info.uiKind, OVRA_FS_ENTRY_FILE);

    // Refusals, with the range checked before the access mode.
    struct SCase {
        _CCafeFileObject* src;
        uint64_t offset;
        uint64_t size;
        uint32_t flags;
        int32_t want;
    };
    const SCase cases[] = {
        {outer, 40, 20, OVRA_FS_OPEN_READ, OVRA_FS_E_PARAM},   // leaves the outer window
        {base, 190, 20, OVRA_FS_OPEN_READ, OVRA_FS_E_PARAM},   // leaves the file
        {base, 200, 0, OVRA_FS_OPEN_READ, OVRA_FS_E_PARAM},    // empty window at the very end
        {base, ~0ull, 2, OVRA_FS_OPEN_READ, OVRA_FS_E_PARAM},  // offset + size wraps
        {outer, 10, ~0ull, OVRA_FS_OPEN_READ, OVRA_FS_E_PARAM},
        {base, 190, 20, OVRA_FS_OPEN_WRITE, OVRA_FS_E_PARAM},
        {base, 0, 10, 0, OVRA_FS_E_PARAM},
        {base, 0, 10, OVRA_FS_OPEN_WRITE, OVRA_FS_E_NOT_WRITABLE},
        {base, 0, 10, OVRA_FS_OPEN_READ | OVRA_FS_OPEN_WRITE, OVRA_FS_E_NOT_WRITABLE},
        {nullptr, 0, 10, OVRA_FS_OPEN_READ, OVRA_FS_E_PARAM},
    };
    // One target serves every case, so each refusal has to leave it free or the next case would
    // fail for the wrong reason.
    _CCafeFileObject* target = pFreeObject();
    for (const SCase& c : cases) {
        // Offset 40 plus 20 is 60, beyond the outer window's 50. The offset of all ones plus 2
        // wraps round to 1, so a plain compare of the sum would let it in. The case 190+20 with
        // the write flag returns E_PARAM and not E_NOT_WRITABLE, which shows that the range is
        // checked first.
        EXPECT_EQ(target->InitRef(c.src, c.offset, c.size, c.flags, OVRA_FS_PRIORITY_2), c.want)
            << c.offset << "+" << c.size << " flags " << c.flags;
        EXPECT_EQ(target->GetHandle(), 0u);
    }
    // A live target is refused; so is a source that is not really open.
    EXPECT_EQ(outer->InitRef(base, 0, 10, OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2), OVRA_FS_E_STATE);
    _CCafeFileObject* unopened = pBind(m_pMP.get(), "/r.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(unopened, nullptr);
    EXPECT_EQ(pFreeObject()->InitRef(unopened, 0, 10, OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2), OVRA_FS_E_PARAM);
    // Still base, outer and inner: none of the refused calls has left a count behind on the shared
    // raw file.
    EXPECT_EQ(base->m_pRaw->m_nRefCount, 3);
}

TEST_F(FileObjectTest, AWindowOnAFileOpenForWritingIsRefused)
{
    WriteHostFile("rw.bin", Bytes(50, 8));
    _CCafeFileObject* base = pOpen("/rw.bin", OVRA_FS_OPEN_READ | OVRA_FS_OPEN_WRITE);
    ASSERT_NE(base, nullptr);
    _CCafeFileObject* target = pFreeObject();
    // The base itself may read, yet a window for reading is refused because the base can also
    // write. Without any access flag the answer is E_PARAM, before the base's mode matters.
    EXPECT_EQ(target->InitRef(base, 0, 10, OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2), OVRA_FS_E_NOT_READABLE);
    EXPECT_EQ(target->InitRef(base, 0, 10, OVRA_FS_OPEN_WRITE, OVRA_FS_PRIORITY_2), OVRA_FS_E_NOT_WRITABLE);
    EXPECT_EQ(target->InitRef(base, 0, 10, 0, OVRA_FS_PRIORITY_2), OVRA_FS_E_PARAM);
    Close(base);
}

TEST_F(FileObjectTest, ClosingOneOfSeveralUsersClosesNothingAtThePlatform)
{
    const std::vector<uint8_t> data = Bytes(64, 10);
    WriteHostFile("shared.bin", data);
    _CCafeFileObject* base = pOpen("/shared.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(base, nullptr);
    _CCafeRawFileObject* raw = base->m_pRaw;
    _CCafeFileObject* window = pFreeObject();
    ASSERT_EQ(window->InitRef(base, 16, 32, OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2), OVRA_FS_OK);

    // Reset after the open, so that the counts below belong to the closes alone.
    plat::FsResetCallCounts();
    const int32_t openHandles = plat::nFsGetOpenHandleCount();
    uint64_t pending = 1;
    ASSERT_EQ(base->CloseAsync(pending), OVRA_FS_OK);
    EXPECT_EQ(pending, 0u);  // done at once
    EXPECT_EQ(base->GetHandle(), 0u);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_CLOSE_FILE), 0u);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), openHandles);
    // The base was one of two users, so its close lowers the count from 2 to 1 and leaves the
    // physical file open for the window.
    EXPECT_EQ(raw->m_nRefCount, 1);
    EXPECT_TRUE(raw->IsActive());

    // The window still reads through the physical file.
    std::vector<uint8_t> buffer(32);
    ASSERT_EQ(window->ReadAsync(0, buffer.data(), 32, nullptr, nullptr), OVRA_FS_OK);
    window->Wait();
    ASSERT_EQ(window->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), data.begin() + 16));

    // The last user's close goes to the device and closes the platform file.
    ASSERT_EQ(window->CloseAsync(pending), OVRA_FS_OK);
    // A nonzero value tells the caller that the close is with the device, so the handle may be
    // looked at only after the wait.
    EXPECT_NE(pending, 0u);
    window->Wait();
    EXPECT_EQ(window->GetHandle(), 0u);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_CLOSE_FILE), 1u);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), openHandles - 1);
    EXPECT_FALSE(raw->IsActive());
    EXPECT_EQ(raw->m_nKind, RAW_KIND_FREE);
}

TEST_F(FileObjectTest, TermOfAnOpenFileClosesIt)
{
    WriteHostFile("t.bin", Bytes(20, 11));
    _CCafeFileObject* file = pOpen("/t.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(file, nullptr);
    _CCafeRawFileObject* raw = file->m_pRaw;
    const uint64_t handle = file->GetHandle();
    plat::FsResetCallCounts();
    // Term returns when the file is really closed: the close is counted and the handle is 0 on the
    // next lines without a wait in between.
    EXPECT_EQ(file->Term(0), OVRA_FS_OK);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_CLOSE_FILE), 1u);
    EXPECT_EQ(file->GetHandle(), 0u);
    EXPECT_EQ(file->GetOwnerMP(), nullptr);
    // The mount point keeps a list of its open files, and Term must take the object out of it, or
    // the list would lead to an object that is free or in use for another file.
    EXPECT_EQ(m_pMP->pGetOpenFiles(), nullptr);
    EXPECT_FALSE(raw->IsActive());
    EXPECT_EQ(_CCafeFileObject::GetFromHandle(handle), nullptr);
    EXPECT_EQ(file->Term(0), OVRA_FS_OK);  // a free object: nothing to do
}

TEST_F(FileObjectTest, TermOfAQueuedOpenAbortsItWithoutAPlatformCall)
{
    WriteHostFile("q.bin", Bytes(20, 14));
    HoldWorker();
    // Reset after HoldWorker, which opens the blocker through the platform. The zero counts at the
    // end therefore speak of q.bin alone.
    plat::FsResetCallCounts();
    _CCafeFileObject* opening = pBind(m_pMP.get(), "/q.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(opening, nullptr);
    _CCafeRawFileObject* raw = opening->m_pRaw;
    ASSERT_EQ(opening->OpenASync(), OVRA_FS_OK);

    // Term waits for the worker, and this test is holding that worker, so a call on the test's own
    // thread would not return.
    std::thread closer([&] { EXPECT_EQ(opening->Term(0), OVRA_FS_OK); });
    // Term marks the request aborted before it waits for the worker.
    OVRA_FS_STATUS seen = OVRA_FS_STATUS_OPENING;
    while ((seen = opening->GetStatus(nullptr)) == OVRA_FS_STATUS_OPENING) {
        std::this_thread::yield();
    }
    EXPECT_EQ(seen, OVRA_FS_STATUS_ABORTING);
    ReleaseWorker();
    closer.join();
    EXPECT_EQ(opening->GetHandle(), 0u);
    EXPECT_EQ(opening->GetStatus(nullptr), OVRA_FS_STATUS_NONE);
    EXPECT_FALSE(raw->IsActive());
    // The worker drops an aborted open without asking the platform. With nothing opened there is
    // nothing to close either, hence the second zero.
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_OPEN_FILE), 0u);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_CLOSE_FILE), 0u);
}

TEST_F(FileObjectTest, TermWaitsForATransferInThePlatformsHands)
{
    const std::vector<uint8_t> data = Bytes(4096, 15);
    WriteHostFile("busy.bin", data);
    _CCafeFileObject* file = pOpen("/busy.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(file, nullptr);
    _CCafeRawFileObject* raw = file->m_pRaw;
    const uint64_t handle = file->GetHandle();
    // Taken with the file open, so that one less at the end proves that its platform handle was
    // closed.
    const int32_t openHandles = plat::nFsGetOpenHandleCount();

    // The worker enters the platform read of this very file and stays there.
    m_Hold.call = plat::FS_CALL_READ;
    m_Hold.armed = true;
    // Set here and not through HoldWorker, because the read that is held must be one of this file.
    // m_pBlocker stays null, so TearDown would not release the worker and the test has to do it
    // itself.
    plat::FsFaultSetHook(&HoldHook, &m_Hold);
    // Must outlive the read in the platform's hands, so it stays in scope until the closer thread
    // has been joined.
    std::vector<uint8_t> buffer(4096);
    ASSERT_EQ(file->ReadAsync(0, buffer.data(), buffer.size(), nullptr, nullptr), OVRA_FS_OK);
    plat::EventWait(&m_Hold.held);

    std::thread closer([&] { EXPECT_EQ(file->Term(0), OVRA_FS_OK); });
    OVRA_FS_STATUS seen = OVRA_FS_STATUS_READING;
    // Leaves the loop when Term has marked the read as aborted. The worker is still inside the
    // platform call, so Term cannot have finished and a free object cannot be seen here.
    while ((seen = file->GetStatus(nullptr)) == OVRA_FS_STATUS_READING) {
        std::this_thread::yield();
    }
    EXPECT_EQ(seen, OVRA_FS_STATUS_ABORTING);
    plat::EventSignal(&m_Hold.release);
    closer.join();
    // Removed after the join, when the held read has ended and the worker is no longer inside the
    // hook.
    plat::FsFaultSetHook(nullptr, nullptr);

    EXPECT_EQ(file->GetHandle(), 0u);
    EXPECT_EQ(_CCafeFileObject::GetFromHandle(handle), nullptr);
    EXPECT_FALSE(raw->IsActive());
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), openHandles - 1);
    EXPECT_EQ(m_pMP->pGetOpenFiles(), nullptr);
}

TEST_F(FileObjectTest, InitialisationRefusesBusyObjectsAndMismatchedRawFiles)
{
    _CCafeRawFileObject* normal = pFreeRaw();
    ASSERT_EQ(normal->InitNormal(m_pMP.get(), "/n.bin", OVRA_FS_OPEN_READ, nullptr), OVRA_FS_OK);
    _CCafeRawFileObject* user = pFreeRaw();
    S_FILE_USER_OPEN_PARAM param{};
    ASSERT_EQ(user->InitUser(m_pMP.get(), "/u.bin", OVRA_FS_OPEN_READ, param, nullptr), OVRA_FS_OK);
    _CCafeRawFileObject* orphan = pFreeRaw();
    // A raw object accepts a missing mount point, as the root search needs. The refusal comes
    // later, when a normal file object is bound to it.
    ASSERT_EQ(orphan->InitNormal(nullptr, "/o.bin", OVRA_FS_OPEN_READ, nullptr), OVRA_FS_OK);

    _CCafeFileObject* object = pFreeObject();
    // The raw object's kind must match the Init that takes it: a user file is refused as normal, a
    // normal one as user or as search.
    EXPECT_EQ(object->InitNormal(user, 1, OVRA_FS_PRIORITY_2), OVRA_FS_E_STATE);
    EXPECT_EQ(object->InitUser(normal, 1, OVRA_FS_PRIORITY_2), OVRA_FS_E_STATE);
    EXPECT_EQ(object->InitFind(normal, OVRA_FS_PRIORITY_2), OVRA_FS_E_STATE);
    EXPECT_EQ(object->InitNormal(orphan, 1, OVRA_FS_PRIORITY_2), OVRA_FS_E_STATE);  // no mount point
    EXPECT_EQ(object->InitNormal(nullptr, 1, OVRA_FS_PRIORITY_2), OVRA_FS_E_STATE);
    EXPECT_EQ(object->GetHandle(), 0u);
    // The refused calls must not have linked the object into the mount point's list.
    EXPECT_EQ(m_pMP->pGetOpenFiles(), nullptr);

    ASSERT_EQ(object->InitUser(user, 1, OVRA_FS_PRIORITY_5), OVRA_FS_OK);
    EXPECT_EQ(object->m_nKind, FILE_KIND_USER);
    EXPECT_EQ(object->GetPriority(), OVRA_FS_PRIORITY_5);
    EXPECT_EQ(object->GetStatus(nullptr), OVRA_FS_STATUS_NONE);
    EXPECT_EQ(object->GetOwnerMP(), m_pMP.get());
    EXPECT_EQ(object->InitUser(user, 1, OVRA_FS_PRIORITY_2), OVRA_FS_E_STATE);  // not free

    // A raw file already shared by two objects takes no third through InitNormal.
    normal->m_nRefCount = 2;
    // InitNormal accepts a raw file that has no second user; further users join through InitRef,
    // which does the counting. The count of 2 is set by hand to stand for such sharing and is put
    // back afterwards.
    EXPECT_EQ(pFreeObject()->InitNormal(normal, 1, OVRA_FS_PRIORITY_2), OVRA_FS_E_STATE);
    normal->m_nRefCount = 1;
    orphan->Release();
}

TEST_F(FileObjectTest, ExclusiveModeIsLeftOnTearDown)
{
    WriteHostFile("x.bin", Bytes(10, 13));
    _CCafeFileObject* file = pOpen("/x.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(file, nullptr);
    // Switched on, off and on again, so that entering works after leaving. The last call leaves it
    // on for Term to undo.
    EXPECT_EQ(file->SetExclusiveMode(1), OVRA_FS_OK);
    EXPECT_EQ(file->IsExclusiveMode(), 1);
    EXPECT_EQ(file->SetExclusiveMode(0), OVRA_FS_OK);
    EXPECT_EQ(file->IsExclusiveMode(), 0);
    EXPECT_EQ(file->SetExclusiveMode(1), OVRA_FS_OK);

    // While it is open, a file of a higher priority is still served.
    _CCafeFileObject* other = pOpen("/x.bin", OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_3);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    file->Term(0);
    EXPECT_EQ(file->IsExclusiveMode(), 0);
    // Objects in exclusive mode are linked to one another. Term has to clear both links, or the
    // list would go on leading to a free object.
    EXPECT_EQ(file->m_pExclNext, nullptr);
    EXPECT_EQ(file->m_pExclPrev, nullptr);
    // Torn down, it holds back no priority.
    ASSERT_EQ(other->SetPriority(OVRA_FS_PRIORITY_1), OVRA_FS_OK);
    uint8_t buffer[10];
    // Priority 1 ranks below the 2 of the torn-down file. If that file still counted as exclusive,
    // this read would be held back and the wait below would not end.
    ASSERT_EQ(other->ReadAsync(0, buffer, sizeof(buffer), nullptr, nullptr), OVRA_FS_OK);
    other->Wait();
    EXPECT_EQ(other->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    Close(other);
}

// ---------------------------------------------------------------------------------------------------
// Handles.

TEST_F(FileObjectTest, HandlesCarryAGenerationAndStaleOrForgedOnesAreRefused)
{
    WriteHostFile("h.bin", Bytes(8, 12));
    // Fixes the counter, so that the handles below can be worked out exactly.
    _CCafeFileObject::SetHandleGeneration(1);
    _CCafeFileObject* first = pBind(m_pMP.get(), "/h.bin", OVRA_FS_OPEN_READ);
    ASSERT_EQ(first, &m_pPool[0]);
    const uint64_t h1 = first->GetHandle();
    // A handle is the object's address shifted left by three, with the generation modulo 32 in the
    // low five bits. The shift frees three of them and the address's alignment the other two. An
    // object at 0x1000 with generation 1 would get 0x8001.
    EXPECT_EQ(h1, (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&m_pPool[0])) << 3) + 1);
    EXPECT_EQ(_CCafeFileObject::GetFromHandle(h1), first);
    EXPECT_EQ(_CCafeFileObject::GetHandleGeneration(), 2u);

    _CCafeFileObject* second = pBind(m_pMP.get(), "/h.bin", OVRA_FS_OPEN_READ);
    ASSERT_EQ(second, &m_pPool[1]);
    EXPECT_EQ(second->GetHandle() & 31, 2u);

    // Closed: stale. Reused: another generation.
    first->Term(0);
    EXPECT_EQ(_CCafeFileObject::GetFromHandle(h1), nullptr);
    _CCafeFileObject* again = pBind(m_pMP.get(), "/h.bin", OVRA_FS_OPEN_READ);
    ASSERT_EQ(again, first);
    // Same slot, same address, but generation 3, since first took 1 and second took 2. This
    // difference is what makes the old handle detectable after reuse.
    EXPECT_NE(again->GetHandle(), h1);
    EXPECT_EQ(_CCafeFileObject::GetFromHandle(h1), nullptr);
    EXPECT_EQ(_CCafeFileObject::GetFromHandle(again->GetHandle()), again);

    // Forged handles never lead to memory outside the pool's objects.
    const uint64_t base = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(m_pPool));
    const uint64_t h2 = second->GetHandle();
    int onStack = 0;
    // Each entry breaks one condition: a zero handle, an address outside the pool or between two
    // objects, or bits that differ from the stored handle. The generation of h2 is 2, so h2 ^ 1
    // names the right object with generation 3.
    const uint64_t forged[] = {
        0,
        1,
        0x10ull << 3 | 1,                                                  // a wild low address
        static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&onStack)) << 3,  // outside the pool
        (base + 8) << 3 | (h2 & 31),                                       // inside an object
        (base + sizeof(_CCafeFileObject) * kCount) << 3 | 1,               // one past the end
        (base - sizeof(_CCafeFileObject)) << 3 | 1,                        // one before the start
        h2 ^ 1,                                                            // wrong generation
        h2 | (1ull << 63),                                                 // stray high bit
        ~0ull,
    };
    // An address such as 0x10 would fault if it were read, so the lookup has to compare it with
    // the pool's range before it looks into an object.
    for (uint64_t h : forged) {
        EXPECT_EQ(_CCafeFileObject::GetFromHandle(h), nullptr) << std::hex << h;
    }
    EXPECT_EQ(_CCafeFileObject::GetFromHandle(h2), second);

    // A handle made past the wrap of the counter still names its object.
    _CCafeFileObject::SetHandleGeneration(0xFFFFFFFFu);
    second->Term(0);
    _CCafeFileObject* wrapped = pBind(m_pMP.get(), "/h.bin", OVRA_FS_OPEN_READ);
    ASSERT_NE(wrapped, nullptr);
    // The generation 0xFFFFFFFF leaves 31 in the low five bits, and the unsigned counter then goes
    // on at 0. Slot 1 is used again, because it was just freed and slot 0 is taken.
    EXPECT_EQ(wrapped->GetHandle() & 31, 31u);
    EXPECT_EQ(_CCafeFileObject::GetFromHandle(wrapped->GetHandle()), wrapped);
    EXPECT_EQ(_CCafeFileObject::GetHandleGeneration(), 0u);
}

TEST(FileObjectPool, HandlesOfAnUnregisteredPoolAreRefused)
{
    // Static memory stays readable after DestructPool, so the later refusal has to come from the
    // pool no longer being registered.
    alignas(_CCafeFileObject) static uint8_t memory[sizeof(_CCafeFileObject) * 2];
    _CCafeFileObject* pool = _CCafeFileObject::ConstructPool(memory, 2);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool[1].m_uiSlot, 1u);
    EXPECT_EQ(pool[1].GetPriority(), OVRA_FS_PRIORITY_2);
    EXPECT_EQ(pool[1].m_nKind, FILE_KIND_NONE);
    // Writes a handle by hand, without binding a file: the address shifted by three and a
    // generation of 5. The lookup accepts it because it equals the handle stored in the object.
    pool[1].m_ullHandle = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&pool[1])) << 3 | 5;
    const uint64_t handle = pool[1].m_ullHandle;
    EXPECT_EQ(_CCafeFileObject::GetFromHandle(handle), &pool[1]);
    _CCafeFileObject::DestructPool(pool, 2);
    EXPECT_EQ(_CCafeFileObject::GetFromHandle(handle), nullptr);
    EXPECT_EQ(_CCafeFileObject::ConstructPool(memory + 1, 1), nullptr);  // misaligned
}

// ---------------------------------------------------------------------------------------------------
// Search of the mount-point list.

TEST_F(FileObjectTest, RootSearchListsMatchingMountPointsInListOrder)
{
    // Both extra mount points live on the stack, so before the test ends the searches must be
    // closed and the two must be detached and terminated.
    _CMountPoint content(1);
    ASSERT_EQ(content.Init(m_pDevice.get(), "/vol/save/c", "/vol/content"), OVRA_FS_OK);
    _CMountPoint extra(2);
    ASSERT_EQ(extra.Init(m_pDevice.get(), "/vol/save/e", "/data"), OVRA_FS_OK);
    // List: content, save, extra.
    extra.AttachFront(nullptr);
    // AttachFront puts a mount point before the one it is given, so the list is built from its
    // tail to its head.
    m_pMP->AttachFront(&extra);
    content.AttachFront(m_pMP.get());

    // A search bound to no mount point is what makes it a root search. Each call takes a new raw
    // object and file object, which stay in use until they are closed or terminated further down.
    auto search = [&](const char* pattern) {
        _CCafeRawFileObject* raw = pFreeRaw();
        _CCafeFileObject* object = pFreeObject();
        EXPECT_EQ(raw->InitFind(nullptr, pattern), OVRA_FS_OK);
        EXPECT_EQ(object->InitFind(raw, OVRA_FS_PRIORITY_2), OVRA_FS_OK);
        return object;
    };

    _CCafeFileObject* all = search("/*");
    S_FILE_INFO info;
    // Fills the record with a nonzero pattern, so that the zeros expected below must have been
    // written by the search.
    std::memset(&info, 0x5A, sizeof(info));
    EXPECT_EQ(all->FindNextRoot(&info, &content), OVRA_FS_E_NOT_OPEN);
    ASSERT_EQ(all->FindFirstRoot(&info, &content), OVRA_FS_OK);
    EXPECT_EQ(info.uiKind, OVRA_FS_ENTRY_MOUNT_POINT);
    EXPECT_EQ(info.uiDeviceType, 0u);
    EXPECT_EQ(info.ullSize, 0u);
    EXPECT_STREQ(info.szPath, "/vol/content");
    // READY without a wait: a root search runs on the calling thread and does not go through the
    // device queue.
    EXPECT_EQ(all->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    EXPECT_EQ(all->FindFirstRoot(&info, &content), OVRA_FS_E_ALREADY_OPEN);
    ASSERT_EQ(all->FindNextRoot(&info, &content), OVRA_FS_OK);
    EXPECT_STREQ(info.szPath, "/vol/save");
    ASSERT_EQ(all->FindNextRoot(&info, &content), OVRA_FS_OK);
    EXPECT_STREQ(info.szPath, "/data");
    EXPECT_EQ(all->FindNextRoot(&info, &content), OVRA_FS_E_END);

    _CCafeFileObject* some = search("/d*");
    // The pattern is matched against the mount point's name. The first two entries of the list are
    // passed over and "/data" is found by the first call.
    ASSERT_EQ(some->FindFirstRoot(&info, &content), OVRA_FS_OK);
    EXPECT_STREQ(info.szPath, "/data");
    // No match at all is reported by the first call as the end of the search.
    EXPECT_EQ(search("/x*")->FindFirstRoot(&info, &content), OVRA_FS_E_END);

    // The remembered mount point leaves the list: the search ends.
    _CCafeFileObject* gone = search("/*");
    ASSERT_EQ(gone->FindFirstRoot(&info, &content), OVRA_FS_OK);
    ASSERT_EQ(gone->FindNextRoot(&info, &content), OVRA_FS_OK);  // at "/vol/save"
    m_pMP->Detach();  // content, extra
    // The search resumes from the mount point it remembers. That one is no longer in the list, so
    // the search ends, although "/data" is still there.
    EXPECT_EQ(gone->FindNextRoot(&info, &content), OVRA_FS_E_END);

    // A search with a mount point is not a root search; a close of a root search is immediate.
    _CCafeRawFileObject* raw = pFreeRaw();
    _CCafeFileObject* dir = pFreeObject();
    ASSERT_EQ(raw->InitFind(m_pMP.get(), "/*"), OVRA_FS_OK);
    ASSERT_EQ(dir->InitFind(raw, OVRA_FS_PRIORITY_2), OVRA_FS_OK);
    EXPECT_EQ(dir->FindFirstRoot(&info, &content), OVRA_FS_E_STATE);
    dir->Term(0);

    _CCafeRawFileObject* allRaw = all->m_pRaw;
    uint64_t pending = 1;
    // The close works although the last step of this search returned E_END, and pending is 0
    // because no device is involved.
    ASSERT_EQ(all->CloseFindAsync(pending), OVRA_FS_OK);
    EXPECT_EQ(pending, 0u);
    EXPECT_EQ(all->GetHandle(), 0u);
    EXPECT_FALSE(allRaw->IsActive());

    // Several searches are still open. They are terminated before the local mount points go, and
    // the same loop in TearDown then finds free objects.
    for (int32_t i = 0; i < kCount; ++i) {
        m_pPool[i].Term(0);
    }
    content.Detach();
    extra.Detach();
    EXPECT_EQ(content.Term(), OVRA_FS_OK);
    EXPECT_EQ(extra.Term(), OVRA_FS_OK);
}

// ---------------------------------------------------------------------------------------------------
// The raw file object alone.

TEST(RawFileObject, InitialisationStatesAndRelease)
{
    _CCafeRawFileObject raw;
    EXPECT_FALSE(raw.IsActive());
    // A fresh object has a count of -1 and a released one has 0, so code that looks for a free
    // slot should ask IsActive and not compare the count with one value.
    EXPECT_EQ(raw.m_nRefCount, -1);
    EXPECT_EQ(raw.InitFind(nullptr, "/*"), OVRA_FS_OK);
    EXPECT_TRUE(raw.IsActive());
    EXPECT_EQ(raw.m_nKind, RAW_KIND_FIND);
    // An active raw object cannot be bound again until it has been released.
    EXPECT_EQ(raw.InitNormal(nullptr, "/a", 1, nullptr), OVRA_FS_E_STATE);
    raw.Release();
    EXPECT_FALSE(raw.IsActive());
    EXPECT_EQ(raw.m_nKind, RAW_KIND_FREE);
    EXPECT_EQ(raw.m_nRefCount, 0);
    raw.Release();  // already free: stays free
    EXPECT_EQ(raw.m_nRefCount, 0);

    S_FILE_USER_OPEN_PARAM param{};
    param.uiKind = OVRA_FS_USER_KIND_SD;
    param.ullRandomReadChunk = 4096;
    int user = 0;
    ASSERT_EQ(raw.InitUser(nullptr, "/u", 3, param, &user), OVRA_FS_OK);
    EXPECT_EQ(raw.m_nKind, RAW_KIND_USER);
    // The user parameters are stored in the raw object's open record, while the user data is kept
    // as the plain pointer it was given.
    EXPECT_EQ(raw.m_OpenRecord.UserParam.ullRandomReadChunk, 4096u);
    EXPECT_EQ(raw.m_pUserData, &user);
    raw.Release();
    // Release clears what the user open has set, so the next file in this slot inherits neither
    // the pointer nor the parameters.
    EXPECT_EQ(raw.m_pUserData, nullptr);
    EXPECT_EQ(raw.m_OpenRecord.UserParam.ullRandomReadChunk, 0u);

    // Paths that do not fit the path field are refused, not cut.
    const std::string tooLong(_CCafeRawFileObject::kPathSize, 'a');
    // kPathSize characters leave no room for the terminating zero. One character less, tried
    // below, is the longest path that fits.
    EXPECT_EQ(raw.InitNormal(nullptr, tooLong.c_str(), 1, nullptr), OVRA_FS_E_TOO_LONG);
    EXPECT_EQ(raw.InitNormal(nullptr, nullptr, 1, nullptr), OVRA_FS_E_PARAM);
    EXPECT_FALSE(raw.IsActive());
    const std::string fits(_CCafeRawFileObject::kPathSize - 1, 'a');
    EXPECT_EQ(raw.InitNormal(nullptr, fits.c_str(), 1, nullptr), OVRA_FS_OK);
    raw.Release();
}

// A normal file's host times are converted only when read; a later write's time replaces the write
// and access records but leaves the creation the open noted.
TEST(RawFileHostTimes, AreConvertedWhenReadAndAWriteKeepsTheCreation)
{
    // The factors are microseconds in a second, seconds in a day, days and years. The ull suffix
    // on the first factor keeps the product in 64 bits; it is near 788 million million and far
    // beyond 32 bits.
    const FSTime created = 1000000ull * 86400 * 365 * 25;   // some 2005
    const FSTime opened = created + 1000000ull * 86400 * 40;
    // The three times lie 40 days and then 5 hours apart, so their records differ and a mix-up
    // between them shows.
    const FSTime written = opened + 1000000ull * 3600 * 5;
    S_FILE_TIME createdRecord{};
    S_FILE_TIME openedRecord{};
    S_FILE_TIME writtenRecord{};
    ASSERT_TRUE(_GetTime(&createdRecord, &created));
    ASSERT_TRUE(_GetTime(&openedRecord, &opened));
    ASSERT_TRUE(_GetTime(&writtenRecord, &written));
    // Compares whole records byte by byte, so every field of the time has to match.
    const auto same = [](const S_FILE_TIME& a, const S_FILE_TIME& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };

    _CCafeRawFileObject raw;
    // A creation time is passed for an open. A null pointer in its place, as further down, stands
    // for a write and leaves the creation alone. One thread uses the object here, so the test
    // takes no lock.
    raw.NoteHostTimesLocked(&created, opened);
    raw.ResolveHostTimesLocked();
    EXPECT_TRUE(same(raw.m_CreateTime, createdRecord));
    EXPECT_TRUE(same(raw.m_WriteTime, openedRecord));
    EXPECT_TRUE(same(raw.m_AccessTime, openedRecord));

    raw.NoteHostTimesLocked(nullptr, written);
    raw.ResolveHostTimesLocked();
    EXPECT_TRUE(same(raw.m_CreateTime, createdRecord));
    EXPECT_TRUE(same(raw.m_WriteTime, writtenRecord));
    EXPECT_TRUE(same(raw.m_AccessTime, writtenRecord));

    // An open and a write before anything is read: the creation is the open's, the rest the write's.
    _CCafeRawFileObject unread;
    unread.NoteHostTimesLocked(&created, opened);
    // The second note arrives while the first has not been converted yet. It must replace the
    // pending write time without losing the pending creation time.
    unread.NoteHostTimesLocked(nullptr, written);
    unread.ResolveHostTimesLocked();
    EXPECT_TRUE(same(unread.m_CreateTime, createdRecord));
    EXPECT_TRUE(same(unread.m_WriteTime, writtenRecord));
    EXPECT_TRUE(same(unread.m_AccessTime, writtenRecord));

    // Equal times of the open: both records from the one conversion.
    raw.NoteHostTimesLocked(&written, written);
    raw.ResolveHostTimesLocked();
    // The creation changes this time, because the note carried a creation pointer and so counts as
    // a new open.
    EXPECT_TRUE(same(raw.m_CreateTime, writtenRecord));
    EXPECT_TRUE(same(raw.m_WriteTime, writtenRecord));
}

}  // namespace
}  // namespace file_object_test
