// Tests of the device's worker: start and stop, queue order by priority, the burst limit, preemption
// after a chunk, aborts, priority changes, exclusive mode, the state-change reports, and the callers
// that serve their own turns while they wait.
#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/fs/cafe_device.h"
#include "device_test_support.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_time.h"

using namespace ovra;
using namespace ovra::fs;
using devtest::CCallWatch;

namespace {

constexpr uint64_t kChunk = 262144;

class DeviceQueueTest : public devtest::DeviceFixture {
protected:
    // A file of chunks * 256 KiB on the save volume, opened for reading at priority prio.
    _CCafeFileObject* OpenChunks(int32_t slot, const std::string& name, uint32_t chunks, OVRA_FS_PRIORITY prio)
    {
        if (!devtest::WriteHostFile(m_Dir.Host(name), devtest::Pattern(chunks * kChunk, static_cast<uint8_t>(slot)))) {
            return nullptr;
        }
        _CCafeFileObject* object = Open(slot, SavePath(name).c_str(), OVRA_FS_OPEN_READ, prio);
        if (object != nullptr) {
            m_Opened.emplace_back(object, name);
        }
        return object;
    }

    // A file of priority 3 in exclusive mode (x.bin) and files of one chunk below, at and above its
    // priority (low.bin 1, same.bin 3, high.bin 4); bOpen false when any could not be opened.
    struct SExclusiveSet {
        _CCafeFileObject* pExclusive;
        _CCafeFileObject* pLow;
        _CCafeFileObject* pSame;
        _CCafeFileObject* pHigh;
        bool bOpen;
    };
    SExclusiveSet OpenExclusiveSet()
    {
        SExclusiveSet set{OpenChunks(0, "x.bin", 1, OVRA_FS_PRIORITY_3), OpenChunks(1, "low.bin", 1, OVRA_FS_PRIORITY_1),
                          OpenChunks(2, "same.bin", 1, OVRA_FS_PRIORITY_3),
                          OpenChunks(3, "high.bin", 1, OVRA_FS_PRIORITY_4), false};
        set.bOpen = set.pExclusive != nullptr && set.pLow != nullptr && set.pSame != nullptr && set.pHigh != nullptr &&
                    set.pExclusive->SetExclusiveMode(1) == 0;
        return set;
    }

    // The watch tells the turns of every file OpenChunks opened apart.
    void WatchTurns(CCallWatch& watch) const { watch.WatchTurns(m_Opened); }

    // The turn order as the names of the files that took each turn, merged into runs:
    // {"a", 10}, {"b", 10}, ...
    static std::vector<std::pair<std::string, int>> TurnRuns(const std::vector<std::string>& names)
    {
        std::vector<std::pair<std::string, int>> runs;
        for (const std::string& name : names) {
            if (!runs.empty() && runs.back().first == name) {
                ++runs.back().second;
            } else {
                runs.emplace_back(name, 1);
            }
        }
        return runs;
    }

private:
    std::vector<std::pair<_CCafeFileObject*, std::string>> m_Opened;
};

using RunList = std::vector<std::pair<std::string, int>>;

TEST_F(DeviceQueueTest, InitTwiceIsRefusedAndTheSharedClientIsCounted)
{
    EXPECT_EQ(m_pDevice->Init(16, 0x60000, 4), OVRA_FS_E_IN_USE);
    EXPECT_TRUE(m_pDevice->IsRunning());
    EXPECT_EQ(_CCafeDevice::nGetSharedClientUsers(), 1);

    _CCafeDevice second(m_Core, kDeviceContent);
    EXPECT_EQ(second.GetType(), static_cast<uint32_t>(OVRA_FS_DEVICE_TYPE_TITLE));
    ASSERT_EQ(second.Init(16, 0x60000, 4), OVRA_FS_OK);
    EXPECT_EQ(_CCafeDevice::nGetSharedClientUsers(), 2);
    EXPECT_EQ(second.Term(), OVRA_FS_OK);
    EXPECT_FALSE(second.IsRunning());
    // A second stop gives nothing back twice: the first device still holds the shared client.
    EXPECT_EQ(second.Term(), OVRA_FS_OK);
    EXPECT_EQ(_CCafeDevice::nGetSharedClientUsers(), 1);

    // The first device still serves requests.
    _CCafeFileObject* file = OpenChunks(0, "a.bin", 1, OVRA_FS_PRIORITY_2);
    ASSERT_NE(file, nullptr);
    std::vector<uint8_t> buffer(kChunk);
    ASSERT_EQ(file->ReadAsync(0, buffer.data(), kChunk, nullptr, nullptr), 0);
    EXPECT_EQ(Finish(file), OVRA_FS_STATUS_READY);
}

TEST_F(DeviceQueueTest, TypesAndThreadNamesFollowTheDeviceTable)
{
    const uint32_t types[] = {0, 0, 3, 4, 1, 2, 1, 0, 2};
    for (uint32_t i = 0; i < 9; ++i) {
        EXPECT_EQ(_CCafeDevice::GetTypeOfIndex(i), types[i]) << i;
        EXPECT_NE(_CCafeDevice::pcGetThreadName(i), nullptr);
    }
    EXPECT_EQ(_CCafeDevice::GetTypeOfIndex(9), 0u);
    EXPECT_EQ(_CCafeDevice::pcGetThreadName(9), nullptr);
    EXPECT_STREQ(_CCafeDevice::pcGetThreadName(6), "OvraFsThread_RM");
}

TEST_F(DeviceQueueTest, TermIsRefusedWhileARequestIsQueued)
{
    _CCafeFileObject* a = OpenChunks(0, "a.bin", 2, OVRA_FS_PRIORITY_2);
    ASSERT_NE(a, nullptr);
    std::vector<uint8_t> buffer(2 * kChunk);
    CCallWatch watch;
    watch.HoldAt(plat::FS_CALL_READ, 1);
    ASSERT_EQ(a->ReadAsync(0, buffer.data(), buffer.size(), nullptr, nullptr), 0);
    watch.WaitHeld();

    EXPECT_EQ(m_pDevice->Term(), OVRA_FS_E_BUSY);
    EXPECT_TRUE(m_pDevice->IsRunning());
    watch.Release();
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
    EXPECT_EQ(buffer, devtest::Pattern(2 * kChunk, 0));
}

TEST_F(DeviceQueueTest, ARefusedPostFailsTheRequest)
{
    _CCafeFileObject* a = OpenChunks(0, "a.bin", 1, OVRA_FS_PRIORITY_2);
    ASSERT_NE(a, nullptr);
    // A priority of 8 cannot be queued (SetPriority refuses it; the field is set by hand here).
    a->Lock();
    a->m_uiPriority = 8;
    a->Unlock();
    std::vector<uint8_t> buffer(16);
    EXPECT_EQ(a->ReadAsync(0, buffer.data(), buffer.size(), nullptr, nullptr), OVRA_FS_E_STATE);
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Finish(a, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_STATE);
    EXPECT_FALSE(m_pDevice->AttachExclusive(a));
    a->Lock();
    a->m_uiPriority = OVRA_FS_PRIORITY_2;
    a->Unlock();
}

TEST_F(DeviceQueueTest, StatusesWithoutARequestEndWithoutAPlatformCall)
{
    _CCafeFileObject* a = OpenChunks(0, "a.bin", 1, OVRA_FS_PRIORITY_2);
    ASSERT_NE(a, nullptr);
    struct SCase {
        uint32_t uiStatus;
        OVRA_FS_ERRNO eError;
    };
    const SCase cases[] = {
        {OVRA_FS_STATUS_ABORTING, OVRA_FS_E_CANCELED},
        {OVRA_FS_STATUS_READY, OVRA_FS_E_STATE},
        {OVRA_FS_STATUS_NONE, OVRA_FS_E_STATE},
        {OVRA_FS_STATUS_ERROR, OVRA_FS_E_STATE},
        {9, OVRA_FS_E_STATE},
    };
    for (const SCase& c : cases) {
        plat::FsResetCallCounts();
        a->Lock();
        a->m_uiStatus = c.uiStatus;
        a->m_Event.Reset();
        a->Unlock();
        ASSERT_TRUE(m_pDevice->AddQueue(a));
        OVRA_FS_ERRNO error = OVRA_FS_OK;
        EXPECT_EQ(Finish(a, &error), OVRA_FS_STATUS_ERROR) << c.uiStatus;
        EXPECT_EQ(error, c.eError) << c.uiStatus;
        EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_ANY), 0u) << c.uiStatus;
    }
    // Queued twice at once would loop the list: the second post is refused.
    a->Lock();
    a->m_uiStatus = OVRA_FS_STATUS_READY;
    a->Unlock();
    CCallWatch watch;
    std::vector<uint8_t> buffer(kChunk);
    watch.HoldAt(plat::FS_CALL_READ, 1);
    ASSERT_EQ(a->ReadAsync(0, buffer.data(), kChunk, nullptr, nullptr), 0);
    watch.WaitHeld();
    EXPECT_FALSE(m_pDevice->AddQueue(a));
    watch.Release();
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
}

// Two long reads of one priority take turns every ten chunks; the stand-in's per-call delay runs on the
// stepped clock, so every chunk costs the same stepped time.
TEST_F(DeviceQueueTest, BurstLimitLetsEqualPrioritiesTakeTurns)
{
    _CCafeFileObject* a = OpenChunks(0, "a.bin", 12, OVRA_FS_PRIORITY_2);
    _CCafeFileObject* b = OpenChunks(1, "b.bin", 12, OVRA_FS_PRIORITY_2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    std::vector<uint8_t> bufA(12 * kChunk);
    std::vector<uint8_t> bufB(12 * kChunk);

    const int64_t kDelay = OSMillisecondsToTicks(2);
    plat::SteppedClockStart(0);
    plat::FsFaultSetDelay(plat::FS_CALL_READ, kDelay);
    {
        CCallWatch watch;
        WatchTurns(watch);
        watch.HoldAt(plat::FS_CALL_READ, 1);
        uint64_t sizeA = 0;
        ASSERT_EQ(a->ReadAsync(0, bufA.data(), bufA.size(), &sizeA, nullptr), 0);
        EXPECT_EQ(sizeA, bufA.size());
        watch.WaitHeld();  // a's first chunk is under way
        ASSERT_EQ(b->ReadAsync(0, bufB.data(), bufB.size(), nullptr, nullptr), 0);
        watch.Release();
        EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
        EXPECT_EQ(Finish(b), OVRA_FS_STATUS_READY);
        EXPECT_EQ(TurnRuns(watch.TurnNames()), (RunList{{"a.bin", 10}, {"b.bin", 10}, {"a.bin", 2}, {"b.bin", 2}}));
    }
    EXPECT_EQ(OSGetTime(), 24 * kDelay);
    plat::SteppedClockStop();
    EXPECT_EQ(bufA, devtest::Pattern(12 * kChunk, 0));
    EXPECT_EQ(bufB, devtest::Pattern(12 * kChunk, 1));
    EXPECT_EQ(a->GetPosition(), 12 * kChunk);
}

TEST_F(DeviceQueueTest, AloneAtTheLimitAReadKeepsGoing)
{
    _CCafeFileObject* a = OpenChunks(0, "a.bin", 23, OVRA_FS_PRIORITY_2);
    ASSERT_NE(a, nullptr);
    std::vector<uint8_t> buf(23 * kChunk);
    CCallWatch watch;
    WatchTurns(watch);
    ASSERT_EQ(a->ReadAsync(0, buf.data(), buf.size(), nullptr, nullptr), 0);
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
    EXPECT_EQ(TurnRuns(watch.TurnNames()), (RunList{{"a.bin", 23}}));
    EXPECT_EQ(buf, devtest::Pattern(23 * kChunk, 0));
}

TEST_F(DeviceQueueTest, HigherPriorityIsServedAfterTheCurrentChunk)
{
    _CCafeFileObject* a = OpenChunks(0, "a.bin", 6, OVRA_FS_PRIORITY_2);
    _CCafeFileObject* c = OpenChunks(1, "c.bin", 2, OVRA_FS_PRIORITY_5);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    std::vector<uint8_t> bufA(6 * kChunk);
    std::vector<uint8_t> bufC(2 * kChunk);
    CCallWatch watch;
    WatchTurns(watch);
    watch.HoldAt(plat::FS_CALL_READ, 2);
    ASSERT_EQ(a->ReadAsync(0, bufA.data(), bufA.size(), nullptr, nullptr), 0);
    watch.WaitHeld();  // inside a's second chunk
    ASSERT_EQ(c->ReadAsync(0, bufC.data(), bufC.size(), nullptr, nullptr), 0);
    watch.Release();
    EXPECT_EQ(Finish(c), OVRA_FS_STATUS_READY);
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
    EXPECT_EQ(TurnRuns(watch.TurnNames()), (RunList{{"a.bin", 2}, {"c.bin", 2}, {"a.bin", 4}}));
    EXPECT_EQ(bufA, devtest::Pattern(6 * kChunk, 0));
    EXPECT_EQ(bufC, devtest::Pattern(2 * kChunk, 1));
}

TEST_F(DeviceQueueTest, AChangedPriorityIsServedByItsNewLevel)
{
    _CCafeFileObject* d = OpenChunks(0, "d.bin", 1, OVRA_FS_PRIORITY_1);
    _CCafeFileObject* a = OpenChunks(1, "a.bin", 1, OVRA_FS_PRIORITY_1);
    _CCafeFileObject* b = OpenChunks(2, "b.bin", 1, OVRA_FS_PRIORITY_1);
    _CCafeFileObject* c = OpenChunks(3, "c.bin", 1, OVRA_FS_PRIORITY_1);
    ASSERT_TRUE(d != nullptr && a != nullptr && b != nullptr && c != nullptr);
    std::vector<uint8_t> buffers[4];
    for (auto& buffer : buffers) {
        buffer.resize(kChunk);
    }
    CCallWatch watch;
    WatchTurns(watch);
    watch.HoldAt(plat::FS_CALL_READ, 1);
    ASSERT_EQ(d->ReadAsync(0, buffers[0].data(), kChunk, nullptr, nullptr), 0);
    watch.WaitHeld();
    ASSERT_EQ(a->ReadAsync(0, buffers[1].data(), kChunk, nullptr, nullptr), 0);
    ASSERT_EQ(b->ReadAsync(0, buffers[2].data(), kChunk, nullptr, nullptr), 0);
    ASSERT_EQ(c->ReadAsync(0, buffers[3].data(), kChunk, nullptr, nullptr), 0);
    ASSERT_EQ(c->SetPriority(OVRA_FS_PRIORITY_6), 0);
    watch.Release();
    for (_CCafeFileObject* f : {d, a, b, c}) {
        EXPECT_EQ(Finish(f), OVRA_FS_STATUS_READY);
    }
    EXPECT_EQ(TurnRuns(watch.TurnNames()), (RunList{{"d.bin", 1}, {"c.bin", 1}, {"a.bin", 1}, {"b.bin", 1}}));
}

struct SAbortTarget {
    _CCafeFileObject* pObject;
};

void AbortNow(void* context) { EXPECT_EQ(static_cast<SAbortTarget*>(context)->pObject->AbortAsync(), 0); }

TEST_F(DeviceQueueTest, AnAbortEndsAReadBetweenChunksKeepingWhatMoved)
{
    _CCafeFileObject* a = OpenChunks(0, "a.bin", 6, OVRA_FS_PRIORITY_2);
    ASSERT_NE(a, nullptr);
    std::vector<uint8_t> buf(6 * kChunk, 0xEE);
    SAbortTarget target{a};
    CCallWatch watch;
    watch.ActAt(plat::FS_CALL_READ, 3, &AbortNow, &target);  // during the third chunk
    ASSERT_EQ(a->ReadAsync(0, buf.data(), buf.size(), nullptr, nullptr), 0);
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Finish(a, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_CANCELED);
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_READ), 3u);
    EXPECT_EQ(a->GetPosition(), 3 * kChunk);
    const std::vector<uint8_t> expected = devtest::Pattern(6 * kChunk, 0);
    EXPECT_TRUE(std::equal(buf.begin(), buf.begin() + 3 * kChunk, expected.begin()));
    EXPECT_EQ(buf[3 * kChunk], 0xEE);
}

TEST_F(DeviceQueueTest, AnAbortOfAQueuedReadMovesNothing)
{
    _CCafeFileObject* a = OpenChunks(0, "a.bin", 2, OVRA_FS_PRIORITY_2);
    _CCafeFileObject* b = OpenChunks(1, "b.bin", 1, OVRA_FS_PRIORITY_2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    std::vector<uint8_t> bufA(2 * kChunk);
    std::vector<uint8_t> bufB(kChunk, 0xEE);
    CCallWatch watch;
    watch.HoldAt(plat::FS_CALL_READ, 1);
    ASSERT_EQ(a->ReadAsync(0, bufA.data(), bufA.size(), nullptr, nullptr), 0);
    watch.WaitHeld();
    ASSERT_EQ(b->ReadAsync(0, bufB.data(), bufB.size(), nullptr, nullptr), 0);
    ASSERT_EQ(b->AbortAsync(), 0);
    watch.Release();
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    EXPECT_EQ(Finish(b, &error), OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, OVRA_FS_E_CANCELED);
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
    EXPECT_EQ(b->GetPosition(), 0u);
    EXPECT_EQ(bufB, std::vector<uint8_t>(kChunk, 0xEE));
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_READ), 2u);
}

TEST_F(DeviceQueueTest, ExclusiveModeHoldsLowerAndEqualPriorities)
{
    const SExclusiveSet set = OpenExclusiveSet();
    ASSERT_TRUE(set.bOpen);
    _CCafeFileObject* const x = set.pExclusive;
    _CCafeFileObject* const low = set.pLow;
    _CCafeFileObject* const same = set.pSame;
    _CCafeFileObject* const high = set.pHigh;
    EXPECT_EQ(x->IsExclusiveMode(), 1);

    std::vector<uint8_t> buffers[4];
    for (auto& buffer : buffers) {
        buffer.resize(kChunk);
    }
    CCallWatch watch;
    WatchTurns(watch);
    ASSERT_EQ(low->ReadAsync(0, buffers[1].data(), kChunk, nullptr, nullptr), 0);
    ASSERT_EQ(same->ReadAsync(0, buffers[2].data(), kChunk, nullptr, nullptr), 0);
    ASSERT_EQ(high->ReadAsync(0, buffers[3].data(), kChunk, nullptr, nullptr), 0);
    EXPECT_EQ(Finish(high), OVRA_FS_STATUS_READY);
    // The exclusive file's own request passes the non-exclusive one of its priority.
    ASSERT_EQ(x->ReadAsync(0, buffers[0].data(), kChunk, nullptr, nullptr), 0);
    EXPECT_EQ(Finish(x), OVRA_FS_STATUS_READY);
    EXPECT_EQ(low->GetStatus(nullptr), OVRA_FS_STATUS_READING);
    EXPECT_EQ(same->GetStatus(nullptr), OVRA_FS_STATUS_READING);
    EXPECT_EQ(TurnRuns(watch.TurnNames()), (RunList{{"high.bin", 1}, {"x.bin", 1}}));

    ASSERT_EQ(x->SetExclusiveMode(0), 0);
    EXPECT_EQ(Finish(same), OVRA_FS_STATUS_READY);
    EXPECT_EQ(Finish(low), OVRA_FS_STATUS_READY);
    EXPECT_EQ(TurnRuns(watch.TurnNames()), (RunList{{"high.bin", 1}, {"x.bin", 1}, {"same.bin", 1}, {"low.bin", 1}}));
}

TEST_F(DeviceQueueTest, ClosingAnExclusiveFileReleasesTheDevice)
{
    _CCafeFileObject* x = OpenChunks(0, "x.bin", 1, OVRA_FS_PRIORITY_3);
    _CCafeFileObject* low = OpenChunks(1, "low.bin", 1, OVRA_FS_PRIORITY_1);
    ASSERT_TRUE(x != nullptr && low != nullptr);
    ASSERT_EQ(x->SetExclusiveMode(1), 0);
    std::vector<uint8_t> buffer(kChunk);
    ASSERT_EQ(low->ReadAsync(0, buffer.data(), kChunk, nullptr, nullptr), 0);
    Close(x);
    EXPECT_EQ(Finish(low), OVRA_FS_STATUS_READY);
    EXPECT_EQ(buffer, devtest::Pattern(kChunk, 1));
}

struct SCapture {
    std::mutex Mutex;
    std::string Text;
};

void CaptureSink(void* context, const char* text)
{
    auto* capture = static_cast<SCapture*>(context);
    std::lock_guard<std::mutex> guard(capture->Mutex);
    capture->Text += text;
}

TEST_F(DeviceQueueTest, AVolumeStateChangeIsOnlyReported)
{
    SCapture capture;
    plat::DebugOutputSetSink(&CaptureSink, &capture);
    plat::FsTriggerVolumeStateChange(FS_VOLUME_STATE_NO_MEDIA, FS_STATUS_NOT_READY);
    plat::DebugOutputSetSink(nullptr, nullptr);

    FSClient* client = nullptr;
    m_pDevice->GetCafeFSParam(&client, nullptr);
    char expected[128];
    std::snprintf(expected, sizeof(expected), "Volume state of client 0x%08x changed to 2\nLast error: -15\n",
                  static_cast<uint32_t>(reinterpret_cast<uintptr_t>(client)));
    EXPECT_NE(capture.Text.find(expected), std::string::npos) << capture.Text;

    // Nothing else changed: the device still serves requests.
    _CCafeFileObject* a = OpenChunks(0, "a.bin", 1, OVRA_FS_PRIORITY_2);
    ASSERT_NE(a, nullptr);
    std::vector<uint8_t> buffer(kChunk);
    ASSERT_EQ(a->ReadAsync(0, buffer.data(), kChunk, nullptr, nullptr), 0);
    EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
}

// The threads that made the platform calls, by kind, for as long as the object lives.
class CCallThreads {
public:
    CCallThreads() { plat::FsFaultSetHook(&CCallThreads::Hook, this); }
    ~CCallThreads() { plat::FsFaultSetHook(nullptr, nullptr); }
    CCallThreads(const CCallThreads&) = delete;
    CCallThreads& operator=(const CCallThreads&) = delete;

    // Calls of the kind (FS_CALL_ANY: of every kind) made on thread, or (bOn false) on other threads.
    int32_t nCount(plat::EFsCall call, std::thread::id thread, bool bOn = true)
    {
        std::lock_guard<std::mutex> guard(m_Mutex);
        int32_t n = 0;
        for (const auto& c : m_Calls) {
            n += (call == plat::FS_CALL_ANY || c.first == call) && (c.second == thread) == bOn ? 1 : 0;
        }
        return n;
    }

private:
    static void Hook(void* context, plat::EFsCall call, const char* /*path*/)
    {
        CCallThreads* self = static_cast<CCallThreads*>(context);
        std::lock_guard<std::mutex> guard(self->m_Mutex);
        self->m_Calls.emplace_back(call, std::this_thread::get_id());
    }

    std::mutex m_Mutex;
    std::vector<std::pair<plat::EFsCall, std::thread::id>> m_Calls;
};

// A caller that waits for its own request without limit serves the request's turns on its own thread:
// posted without waking the worker (which sleeps throughout), the open, every chunk of the read and the
// close make their platform calls here. A read waited for with a time limit is left to the worker.
TEST_F(DeviceQueueTest, AWaitingCallerServesItsOwnTurns)
{
    ASSERT_TRUE(devtest::WriteHostFile(m_Dir.Host("a.bin"), devtest::Pattern(3 * kChunk, 4)));
    _CCafeFileObject* a = Bind(0, SavePath("a.bin").c_str(), OVRA_FS_OPEN_READ);
    ASSERT_NE(a, nullptr);
    const std::thread::id self = std::this_thread::get_id();
    {
        CCallThreads calls;
        ASSERT_EQ(a->OpenASync(true), 0);
        EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
        std::vector<uint8_t> buffer(3 * kChunk);
        ASSERT_EQ(a->ReadAsync(0, buffer.data(), buffer.size(), nullptr, nullptr, true), 0);
        EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
        EXPECT_EQ(buffer, devtest::Pattern(3 * kChunk, 4));
        uint64_t pending = 0;
        ASSERT_EQ(a->CloseAsync(pending, true), 0);
        EXPECT_NE(pending, 0u);
        EXPECT_EQ(a->Wait(), OVRA_FS_OK);
        EXPECT_EQ(a->GetHandle(), 0u);
        EXPECT_EQ(calls.nCount(plat::FS_CALL_OPEN_FILE, self), 1);
        EXPECT_EQ(calls.nCount(plat::FS_CALL_READ, self), 3);
        EXPECT_EQ(calls.nCount(plat::FS_CALL_CLOSE_FILE, self), 1);
        EXPECT_EQ(calls.nCount(plat::FS_CALL_ANY, self, false), 0);
    }
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);

    _CCafeFileObject* b = OpenChunks(1, "b.bin", 1, OVRA_FS_PRIORITY_2);
    ASSERT_NE(b, nullptr);
    CCallThreads calls;
    std::vector<uint8_t> buffer(kChunk);
    ASSERT_EQ(b->ReadAsync(0, buffer.data(), buffer.size(), nullptr, nullptr), 0);
    EXPECT_TRUE(b->bWaitFor(0, OSMillisecondsToTicks(3600 * 1000)));
    EXPECT_EQ(b->GetStatus(nullptr), OVRA_FS_STATUS_READY);
    EXPECT_EQ(calls.nCount(plat::FS_CALL_READ, self), 0);
    EXPECT_EQ(calls.nCount(plat::FS_CALL_READ, self, false), 1);
    EXPECT_EQ(buffer, devtest::Pattern(kChunk, 1));
}

// A waiting caller serves only the turn that comes next: a read of a higher priority queued before its
// own is served first, by the worker, which the caller wakes; so too when the caller's read is queued
// by its wait instead of its post.
TEST_F(DeviceQueueTest, AWaitingCallerLeavesWhatComesFirstToTheWorker)
{
    struct SCase {
        const char* pcName;
        bool bQueuedByWait;
        bool bHigherFirst;
    };
    const SCase cases[] = {
        {"queued by the post, behind a higher priority", false, true},
        {"queued by the wait, behind a higher priority", true, true},
        {"queued by the wait, alone", true, false},
    };
    int32_t slot = 0;
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.pcName);
        const std::string nameA = "a" + std::to_string(slot) + ".bin";
        const std::string nameC = "c" + std::to_string(slot) + ".bin";
        const uint8_t patternA = static_cast<uint8_t>(slot);
        _CCafeFileObject* a = OpenChunks(slot++, nameA, 1, OVRA_FS_PRIORITY_2);
        const uint8_t patternC = static_cast<uint8_t>(slot);
        _CCafeFileObject* c = OpenChunks(slot++, nameC, 2, OVRA_FS_PRIORITY_5);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(c, nullptr);
        std::vector<uint8_t> bufA(kChunk);
        std::vector<uint8_t> bufC(2 * kChunk);
        CCallWatch watch;
        WatchTurns(watch);
        // Queued without waking the worker, as callers that wait post them.
        if (test.bHigherFirst) {
            ASSERT_EQ(c->ReadAsync(0, bufC.data(), bufC.size(), nullptr, nullptr, true), 0);
        }
        _CCafeDevice* postedTo = nullptr;
        ASSERT_EQ(a->ReadAsync(0, bufA.data(), bufA.size(), nullptr, nullptr, true,
                               test.bQueuedByWait ? &postedTo : nullptr),
                  0);
        if (test.bQueuedByWait) {
            // The wait that queues the read is its one wait: its completion signal is taken there.
            ASSERT_EQ(postedTo, m_pDevice);
            OVRA_FS_STATUS status = OVRA_FS_STATUS_NONE;
            EXPECT_TRUE(a->bWaitForOn(postedTo, 1, 0, &status, nullptr, true));
            EXPECT_EQ(status, OVRA_FS_STATUS_READY);
            EXPECT_EQ(a->GetStatus(nullptr), OVRA_FS_STATUS_READY);
        } else {
            EXPECT_EQ(Finish(a), OVRA_FS_STATUS_READY);
        }
        if (test.bHigherFirst) {
            EXPECT_EQ(Finish(c), OVRA_FS_STATUS_READY);
            EXPECT_EQ(bufC, devtest::Pattern(2 * kChunk, patternC));
            EXPECT_EQ(TurnRuns(watch.TurnNames()), (RunList{{nameC, 2}, {nameA, 1}}));
        } else {
            EXPECT_EQ(TurnRuns(watch.TurnNames()), (RunList{{nameA, 1}}));
        }
        EXPECT_EQ(bufA, devtest::Pattern(kChunk, patternA));
        Close(a);
        Close(c);
    }
}

// A waiting caller keeps the exclusive rule: behind a file in exclusive mode of a higher or the same
// priority its read is not served on its own thread (nor by the worker), one above that priority
// serves its turn at once, and the held ones are served once the file leaves exclusive mode.
TEST_F(DeviceQueueTest, AWaitingCallerWaitsBehindAnExclusiveFile)
{
    const SExclusiveSet set = OpenExclusiveSet();
    ASSERT_TRUE(set.bOpen);
    plat::FsResetCallCounts();
    const std::thread::id self = std::this_thread::get_id();
    CCallThreads calls;
    struct SCase {
        _CCafeFileObject* pObject;
        uint8_t byPattern;
        bool bServedAtOnce;
    };
    const SCase cases[] = {{set.pLow, 1, false}, {set.pSame, 2, false}, {set.pHigh, 3, true}};
    std::vector<uint8_t> buffers[3];
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        buffers[i].assign(kChunk, 0xEE);
        ASSERT_EQ(cases[i].pObject->ReadAsync(0, buffers[i].data(), kChunk, nullptr, nullptr, true), 0);
        EXPECT_EQ(m_pDevice->bServeWaitingTurn(cases[i].pObject), cases[i].bServedAtOnce);
        EXPECT_EQ(cases[i].pObject->GetStatus(nullptr),
                  cases[i].bServedAtOnce ? OVRA_FS_STATUS_READY : OVRA_FS_STATUS_READING);
    }
    EXPECT_EQ(calls.nCount(plat::FS_CALL_READ, self), 1);
    EXPECT_EQ(calls.nCount(plat::FS_CALL_READ, self, false), 0);

    ASSERT_EQ(set.pExclusive->SetExclusiveMode(0), 0);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Finish(cases[i].pObject), OVRA_FS_STATUS_READY);
        EXPECT_EQ(buffers[i], devtest::Pattern(kChunk, cases[i].byPattern));
    }
    EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_READ), 3u);
}

// A waiting caller's request that is aborted ends with -20 as the worker's would: aborted while
// queued it moves nothing, aborted during a chunk that the caller serves itself (posted without
// waking the worker) it keeps the chunks already read.
TEST_F(DeviceQueueTest, AWaitingCallersAbortedRequestEndsAsTheWorkersWould)
{
    struct SCase {
        const char* pcName;
        uint32_t uiAbortAtRead;  // 0: before the wait
        uint64_t ullMoved;
    };
    const SCase cases[] = {{"queued", 0, 0}, {"during the second chunk", 2, 2 * kChunk}};
    int32_t slot = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        _CCafeFileObject* a = OpenChunks(slot, "a" + std::to_string(slot) + ".bin", 4, OVRA_FS_PRIORITY_2);
        ASSERT_NE(a, nullptr);
        plat::FsResetCallCounts();
        std::vector<uint8_t> buf(4 * kChunk, 0xEE);
        SAbortTarget target{a};
        CCallWatch watch;
        if (c.uiAbortAtRead != 0) {
            watch.ActAt(plat::FS_CALL_READ, c.uiAbortAtRead, &AbortNow, &target);
        }
        ASSERT_EQ(a->ReadAsync(0, buf.data(), buf.size(), nullptr, nullptr, true), 0);
        if (c.uiAbortAtRead == 0) {
            ASSERT_EQ(a->AbortAsync(), 0);
        }
        OVRA_FS_ERRNO error = OVRA_FS_OK;
        EXPECT_EQ(Finish(a, &error), OVRA_FS_STATUS_ERROR);
        EXPECT_EQ(error, OVRA_FS_E_CANCELED);
        EXPECT_EQ(plat::uiFsGetCallCount(plat::FS_CALL_READ), c.uiAbortAtRead);
        EXPECT_EQ(a->GetPosition(), c.ullMoved);
        const std::vector<uint8_t> expected = devtest::Pattern(4 * kChunk, static_cast<uint8_t>(slot));
        EXPECT_TRUE(std::equal(buf.begin(), buf.begin() + static_cast<ptrdiff_t>(c.ullMoved), expected.begin()));
        EXPECT_EQ(buf[c.ullMoved], 0xEE);
        ++slot;
    }
}

// Callers on several threads, each reading its own file over and over at its own priority, some
// serving their turns while they wait and some leaving them to the worker: every read gives its
// file's bytes, and the device is left with nothing queued.
TEST_F(DeviceQueueTest, CallersOnSeveralThreadsServeAndWaitSideBySide)
{
    constexpr int32_t kThreads = 4;
    constexpr int32_t kRounds = 20;
    _CCafeFileObject* files[kThreads];
    for (int32_t i = 0; i < kThreads; ++i) {
        files[i] = OpenChunks(i, "t" + std::to_string(i) + ".bin", 2, static_cast<OVRA_FS_PRIORITY>(1 + i));
        ASSERT_NE(files[i], nullptr);
    }
    int32_t good[kThreads] = {};
    std::vector<std::thread> threads;
    for (int32_t i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            const std::vector<uint8_t> expected = devtest::Pattern(2 * kChunk, static_cast<uint8_t>(i));
            std::vector<uint8_t> buf(2 * kChunk);
            for (int32_t round = 0; round < kRounds; ++round) {
                std::fill(buf.begin(), buf.end(), 0xEE);
                // Odd threads post as callers that wait, even ones as callers that do not.
                if (files[i]->ReadAsync(0, buf.data(), buf.size(), nullptr, nullptr, (i & 1) != 0) != 0) {
                    return;
                }
                files[i]->Wait();
                if (files[i]->GetStatus(nullptr) == OVRA_FS_STATUS_READY && buf == expected) {
                    ++good[i];
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (int32_t i = 0; i < kThreads; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(good[i], kRounds);
        Close(files[i]);
    }
    EXPECT_EQ(m_pDevice->Term(), OVRA_FS_OK);
    ASSERT_EQ(m_pDevice->Init(16, 0x60000, 4), OVRA_FS_OK);
}

}  // namespace
