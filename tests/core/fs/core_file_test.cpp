// The engine file system's file operations end to end, through the facade against temporary
// folders: open, read, write, seek, flush and close, waiting and not, on two devices at once.
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core_fs_fixture.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"

namespace {

using fstest::FileSystemFixture;
using fstest::Pattern;
using fstest::ReadHostFile;
using fstest::WriteHostFile;

constexpr uint32_t kRead = ovra::OVRA_FS_OPEN_READ;
constexpr uint32_t kWrite = ovra::OVRA_FS_OPEN_WRITE;
constexpr uint32_t kCreate = ovra::OVRA_FS_OPEN_CREATE;
constexpr ovra::OVRA_FS_PRIORITY kPrio = ovra::OVRA_FS_PRIORITY_2;

// Holds the first platform read that starts after Arm() until Release().
struct SReadGate {
    plat::SEvent entered;
    plat::SEvent release;
    std::atomic<bool> bArmed{false};

    SReadGate()
    {
        plat::EventInit(&entered, plat::EVENT_MODE_AUTO);
        plat::EventInit(&release, plat::EVENT_MODE_AUTO);
    }
    ~SReadGate()
    {
        plat::FsFaultSetHook(nullptr, nullptr);
        plat::EventDestroy(&entered);
        plat::EventDestroy(&release);
    }
    void Arm()
    {
        bArmed = true;
        plat::FsFaultSetHook(&Hook, this);
    }
    static void Hook(void* context, plat::EFsCall call, const char* /*path*/)
    {
        SReadGate* gate = static_cast<SReadGate*>(context);
        bool bExpected = true;
        if (call == plat::FS_CALL_READ && gate->bArmed.compare_exchange_strong(bExpected, false)) {
            plat::EventSignal(&gate->entered);
            plat::EventWait(&gate->release);
        }
    }
};

class FileOps : public FileSystemFixture {
protected:
    void SetUp() override
    {
        m_Data = Pattern(300000);
        WriteHostFile(m_Folders.Content() / "data" / "a.bin", m_Data);
        FileSystemFixture::SetUp();
    }

    uint64_t Open(const char* path, uint32_t flags)
    {
        uint64_t handle = 0;
        EXPECT_EQ(m_pFs->OpenFile(path, flags, kPrio, &handle, nullptr, 0), ovra::OVRA_FS_OK) << path;
        return handle;
    }

    std::string m_Data;
};

TEST_F(FileOps, ReadsSeeksAndRefusesWritesOnAFileOpenedForReading)
{
    const uint64_t handle = Open("data/a.bin", kRead);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(m_pFs->GetFileSize(handle), m_Data.size());
    EXPECT_EQ(m_pFs->GetFileStatus(handle, nullptr), ovra::OVRA_FS_STATUS_READY);

    std::string buffer(100, '\0');
    uint64_t done = 0;
    ASSERT_EQ(m_pFs->ReadFile(handle, buffer.data(), 100, &done, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(done, 100u);
    EXPECT_EQ(buffer, m_Data.substr(0, 100));
    EXPECT_EQ(m_pFs->GetFilePosition(handle), 100u);

    uint64_t position = 1;
    EXPECT_EQ(m_pFs->SeekFile(handle, -5, ovra::OVRA_FS_SEEK_SET, &position, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(m_pFs->SeekFile(handle, 100, ovra::OVRA_FS_SEEK_END, &position, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(position, m_Data.size());
    EXPECT_EQ(m_pFs->SeekFile(handle, 0, static_cast<ovra::OVRA_FS_SEEK_MODE>(3), &position, 0),
              ovra::OVRA_FS_E_PARAM);

    // A read across the end moves what is there and says so at once.
    ASSERT_EQ(m_pFs->ReadFileWithOffset(handle, m_Data.size() - 10, buffer.data(), 100, &done, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(done, 10u);
    EXPECT_EQ(buffer.substr(0, 10), m_Data.substr(m_Data.size() - 10));
    ASSERT_EQ(m_pFs->ReadFile(handle, buffer.data(), 100, &done, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(done, 0u);

    EXPECT_EQ(m_pFs->WriteFile(handle, buffer.data(), 10, &done, 0), ovra::OVRA_FS_E_NOT_WRITABLE);
    EXPECT_EQ(m_pFs->FlushFile(handle, 0), ovra::OVRA_FS_E_NOT_WRITABLE);
    EXPECT_EQ(m_pFs->GetFilePriority(handle), kPrio);
    EXPECT_EQ(m_pFs->SetFilePriority(handle, ovra::OVRA_FS_PRIORITY_5), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->GetFilePriority(handle), ovra::OVRA_FS_PRIORITY_5);

    ovra::S_FILE_INFO info;
    ASSERT_EQ(m_pFs->GetFileInfo(handle, &info), ovra::OVRA_FS_OK);
    EXPECT_EQ(info.uiKind, ovra::OVRA_FS_ENTRY_FILE);
    EXPECT_EQ(info.ullSize, m_Data.size());
    EXPECT_STREQ(info.szPath, "/vol/content/data/a.bin");
    EXPECT_EQ(m_pFs->GetFileInfo(handle, nullptr), ovra::OVRA_FS_E_PARAM);

    uint64_t closing = handle;
    ASSERT_EQ(m_pFs->CloseFile(closing, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(closing, 0u);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(FileOps, AsynchronousRequestsAreFollowedThroughStatusAndWait)
{
    uint64_t handle = 0;
    ASSERT_EQ(m_pFs->OpenFile("/vol/content/data/a.bin", kRead, kPrio, &handle, nullptr, 1), ovra::OVRA_FS_OK);
    ASSERT_NE(handle, 0u);
    ovra::OVRA_FS_STATUS status = ovra::OVRA_FS_STATUS_NONE;
    ASSERT_EQ(m_pFs->WaitFile(handle, status), ovra::OVRA_FS_OK);
    EXPECT_EQ(status, ovra::OVRA_FS_STATUS_READY);
    // Nothing in flight: a second wait returns at once.
    ASSERT_EQ(m_pFs->WaitFile(handle, status), ovra::OVRA_FS_OK);
    EXPECT_EQ(status, ovra::OVRA_FS_STATUS_READY);

    std::string buffer(m_Data.size(), '\0');
    uint64_t done = 0;
    ASSERT_EQ(m_pFs->ReadFile(handle, buffer.data(), buffer.size(), &done, 1), ovra::OVRA_FS_OK);
    EXPECT_EQ(done, m_Data.size());
    ASSERT_EQ(m_pFs->WaitFile(handle, status), ovra::OVRA_FS_OK);
    EXPECT_EQ(status, ovra::OVRA_FS_STATUS_READY);
    EXPECT_EQ(buffer, m_Data);
    EXPECT_EQ(m_pFs->GetFilePosition(handle), m_Data.size());

    // A close that waits for nothing: the variable keeps the handle until the close is done.
    uint64_t closing = handle;
    ASSERT_EQ(m_pFs->CloseFile(closing, 1), ovra::OVRA_FS_OK);
    EXPECT_EQ(closing, handle);
    m_pFs->WaitFile(closing, status);  // -16 once the close finished before the wait
    EXPECT_EQ(m_pFs->GetFileStatus(handle, nullptr), ovra::OVRA_FS_STATUS_NONE);
    EXPECT_EQ(m_pFs->ReadFile(handle, buffer.data(), 1, &done, 0), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(m_pFs->CloseFile(closing, 0), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(closing, handle);
}

TEST_F(FileOps, AStatusWaitEndsWithTheRequestOrWhenItsTimeIsUp)
{
    const uint64_t handle = Open("data/a.bin", kRead);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(m_pFs->WaitFileStatus(0, OSMillisecondsToTicks(5), nullptr), ovra::OVRA_FS_STATUS_NONE);
    // Nothing in flight: the status at once, whatever the time allowed.
    EXPECT_EQ(m_pFs->WaitFileStatus(handle, int64_t{1} << 60, nullptr), ovra::OVRA_FS_STATUS_READY);

    plat::SteppedClockStart(0);
    SReadGate gate;
    gate.Arm();
    std::string buffer(100, '\0');
    uint64_t done = 0;
    ASSERT_EQ(m_pFs->ReadFile(handle, buffer.data(), buffer.size(), &done, 1), ovra::OVRA_FS_OK);
    plat::EventWait(&gate.entered);
    EXPECT_EQ(m_pFs->WaitFileStatus(handle, 0, nullptr), ovra::OVRA_FS_STATUS_READING);
    {
        // The read is held while the clock runs: the wait gives up once its 5 ms have passed.
        std::atomic<bool> bStop{false};
        std::thread clock([&bStop] {
            while (!bStop.load()) {
                plat::SteppedClockAdvance(OSMillisecondsToTicks(1));
                std::this_thread::yield();
            }
        });
        const int64_t start = OSGetTime();
        EXPECT_EQ(m_pFs->WaitFileStatus(handle, OSMillisecondsToTicks(5), nullptr), ovra::OVRA_FS_STATUS_READING);
        EXPECT_GE(OSGetTime() - start, OSMillisecondsToTicks(5));
        bStop = true;
        clock.join();
    }
    // The clock stands still from here: only the request's end can end a wait of years.
    const int64_t before = OSGetTime();
    plat::EventSignal(&gate.release);
    EXPECT_EQ(m_pFs->WaitFileStatus(handle, OSMillisecondsToTicks(1000LL * 3600 * 24 * 365), nullptr),
              ovra::OVRA_FS_STATUS_READY);
    EXPECT_EQ(OSGetTime(), before);
    plat::SteppedClockStop();
    EXPECT_EQ(done, 100u);
    EXPECT_EQ(buffer, m_Data.substr(0, 100));
}

TEST_F(FileOps, WritesGrowTheFileAndReachTheHost)
{
    const std::string payload = Pattern(600000, 7);
    const uint64_t handle = Open("/vol/save/out.bin", kRead | kWrite | kCreate);
    ASSERT_NE(handle, 0u);
    uint64_t done = 0;
    ASSERT_EQ(m_pFs->WriteFile(handle, payload.data(), payload.size(), &done, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(done, payload.size());
    EXPECT_EQ(m_pFs->GetFileSize(handle), payload.size());
    ASSERT_EQ(m_pFs->FlushFile(handle, 0), ovra::OVRA_FS_OK);

    // Past the end without beyond-end: appended at the end.
    ASSERT_EQ(m_pFs->WriteFileWithOffset(handle, 700000, "tail", 4, &done, 0, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->GetFileSize(handle), payload.size() + 4);
    // Asynchronous write, flush and close, each followed by a wait.
    ASSERT_EQ(m_pFs->WriteFileWithOffset(handle, 0, "HEAD", 4, &done, 0, 1), ovra::OVRA_FS_OK);
    ovra::OVRA_FS_STATUS status = ovra::OVRA_FS_STATUS_NONE;
    ASSERT_EQ(m_pFs->WaitFile(handle, status), ovra::OVRA_FS_OK);
    EXPECT_EQ(status, ovra::OVRA_FS_STATUS_READY);
    ASSERT_EQ(m_pFs->FlushFile(handle, 1), ovra::OVRA_FS_OK);
    ASSERT_EQ(m_pFs->WaitFile(handle, status), ovra::OVRA_FS_OK);
    EXPECT_EQ(status, ovra::OVRA_FS_STATUS_READY);
    uint64_t closing = handle;
    ASSERT_EQ(m_pFs->CloseFile(closing, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(closing, 0u);

    const std::string expected = "HEAD" + payload.substr(4) + "tail";
    EXPECT_EQ(ReadHostFile(m_Folders.Save() / "out.bin"), expected);
    EXPECT_EQ(ReadAll("/vol/save/out.bin"), expected);

    // The content volume is read-only: creating there fails with the mapped status.
    uint64_t refused = 5;
    EXPECT_EQ(m_pFs->OpenFile("/vol/content/new.bin", kRead | kWrite | kCreate, kPrio, &refused, nullptr, 0),
              ovra::OVRA_FS_E_NOT_WRITABLE);
    EXPECT_EQ(refused, 5u);
}

TEST_F(FileOps, TwoDevicesServeAtOnce)
{
    const std::string big = Pattern(2u << 20, 3);
    WriteHostFile(m_Folders.Content() / "big.bin", big);
    const uint64_t reader = Open("/vol/content/big.bin", kRead);
    const uint64_t writer = Open("/vol/save/copy.bin", kWrite | kCreate);
    ASSERT_NE(reader, 0u);
    ASSERT_NE(writer, 0u);

    std::string buffer(big.size(), '\0');
    const std::string payload = Pattern(big.size(), 9);
    uint64_t readDone = 0;
    uint64_t writeDone = 0;
    ASSERT_EQ(m_pFs->ReadFile(reader, buffer.data(), buffer.size(), &readDone, 1), ovra::OVRA_FS_OK);
    ASSERT_EQ(m_pFs->WriteFile(writer, payload.data(), payload.size(), &writeDone, 1), ovra::OVRA_FS_OK);
    ovra::OVRA_FS_STATUS status = ovra::OVRA_FS_STATUS_NONE;
    ASSERT_EQ(m_pFs->WaitFile(reader, status), ovra::OVRA_FS_OK);
    EXPECT_EQ(status, ovra::OVRA_FS_STATUS_READY);
    ASSERT_EQ(m_pFs->WaitFile(writer, status), ovra::OVRA_FS_OK);
    EXPECT_EQ(status, ovra::OVRA_FS_STATUS_READY);
    EXPECT_EQ(buffer, big);

    // The same again from two threads with waiting calls.
    std::string buffer2(big.size(), '\0');
    int32_t readResult = -1;
    int32_t writeResult = -1;
    std::thread a([&] {
        uint64_t done = 0;
        readResult = m_pFs->ReadFileWithOffset(reader, 0, buffer2.data(), buffer2.size(), &done, 0);
    });
    std::thread b([&] {
        uint64_t done = 0;
        writeResult = m_pFs->WriteFileWithOffset(writer, 0, big.data(), big.size(), &done, 0, 0);
    });
    a.join();
    b.join();
    EXPECT_EQ(readResult, ovra::OVRA_FS_OK);
    EXPECT_EQ(writeResult, ovra::OVRA_FS_OK);
    EXPECT_EQ(buffer2, big);

    uint64_t h = reader;
    EXPECT_EQ(m_pFs->CloseFile(h, 0), ovra::OVRA_FS_OK);
    h = writer;
    EXPECT_EQ(m_pFs->CloseFile(h, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(ReadHostFile(m_Folders.Save() / "copy.bin"), big);
}

TEST_F(FileOps, AWaitingCallLeavesTheCoreFreeForOtherThreads)
{
    SReadGate gate;
    const uint64_t handle = Open("/vol/content/data/a.bin", kRead);
    std::string buffer(m_Data.size(), '\0');
    gate.Arm();
    int32_t readResult = -1;
    std::thread reader([&] {
        uint64_t done = 0;
        readResult = m_pFs->ReadFile(handle, buffer.data(), buffer.size(), &done, 0);
    });
    plat::EventWait(&gate.entered);

    // The content worker is held inside the platform read and the reader waits: the core is free.
    const uint64_t other = Open("/vol/save/side.bin", kWrite | kCreate);
    uint64_t done = 0;
    EXPECT_EQ(m_pFs->WriteFile(other, "abc", 3, &done, 0), ovra::OVRA_FS_OK);
    uint64_t h = other;
    EXPECT_EQ(m_pFs->CloseFile(h, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->GetFileStatus(handle, nullptr), ovra::OVRA_FS_STATUS_READING);

    plat::EventSignal(&gate.release);
    reader.join();
    EXPECT_EQ(readResult, ovra::OVRA_FS_OK);
    EXPECT_EQ(buffer, m_Data);
    h = handle;
    EXPECT_EQ(m_pFs->CloseFile(h, 0), ovra::OVRA_FS_OK);
}

TEST_F(FileOps, AbortBetweenChunksAndForcedClose)
{
    const std::string big = Pattern(1u << 20, 5);
    WriteHostFile(m_Folders.Content() / "big.bin", big);
    const uint64_t handle = Open("/vol/content/big.bin", kRead);
    EXPECT_EQ(m_pFs->AbortFile(handle, 0), ovra::OVRA_FS_E_NOTHING_TO_DO);

    SReadGate gate;
    std::string buffer(big.size(), '\0');
    uint64_t done = 0;
    gate.Arm();
    ASSERT_EQ(m_pFs->ReadFile(handle, buffer.data(), buffer.size(), &done, 1), ovra::OVRA_FS_OK);
    plat::EventWait(&gate.entered);
    EXPECT_EQ(m_pFs->AbortFile(handle, 1), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->GetFileStatus(handle, nullptr), ovra::OVRA_FS_STATUS_ABORTING);
    plat::EventSignal(&gate.release);

    ovra::OVRA_FS_STATUS status = ovra::OVRA_FS_STATUS_NONE;
    ASSERT_EQ(m_pFs->WaitFile(handle, status), ovra::OVRA_FS_OK);
    EXPECT_EQ(status, ovra::OVRA_FS_STATUS_ERROR);
    ovra::OVRA_FS_ERRNO error = ovra::OVRA_FS_OK;
    EXPECT_EQ(m_pFs->GetFileStatus(handle, &error), ovra::OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, ovra::OVRA_FS_E_CANCELED);
    // The first chunk arrived before the abort was seen.
    EXPECT_EQ(m_pFs->GetFilePosition(handle), 262144u);
    EXPECT_EQ(buffer.substr(0, 262144), big.substr(0, 262144));
    // The failed state sticks until it is reset.
    EXPECT_EQ(m_pFs->ReadFile(handle, buffer.data(), 1, &done, 0), ovra::OVRA_FS_E_CANCELED);
    EXPECT_EQ(m_pFs->ResetFileError(handle), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->ReadFile(handle, buffer.data(), 1, &done, 0), ovra::OVRA_FS_OK);

    // A forced close abandons a request still held at the platform.
    gate.Arm();
    ASSERT_EQ(m_pFs->ReadFileWithOffset(handle, 0, buffer.data(), buffer.size(), &done, 1), ovra::OVRA_FS_OK);
    plat::EventWait(&gate.entered);
    int32_t forced = -1;
    std::thread closer([&] { forced = m_pFs->CloseFileForce(handle); });
    plat::EventSignal(&gate.release);
    closer.join();
    EXPECT_EQ(forced, ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->GetFileStatus(handle, nullptr), ovra::OVRA_FS_STATUS_NONE);
    EXPECT_EQ(m_pFs->CloseFileForce(handle), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(FileOps, DeletingTheInstanceWithARequestInFlightStopsEveryWorkerFirst)
{
    const std::string big = Pattern(1u << 20, 6);
    WriteHostFile(m_Folders.Content() / "big.bin", big);
    const uint64_t handle = Open("/vol/content/big.bin", kRead);
    std::vector<char> buffer(big.size());
    uint64_t done = 0;
    SReadGate gate;
    gate.Arm();
    ASSERT_EQ(m_pFs->ReadFile(handle, buffer.data(), buffer.size(), &done, 1), ovra::OVRA_FS_OK);
    plat::EventWait(&gate.entered);

    // The worker is inside the platform read; the deletion must not free its memory under it.
    void* returned = nullptr;
    ovra::CCafeFileSystem* fs = m_pFs;
    m_pFs = nullptr;
    std::thread deleter([&] { returned = ovra::CCafeFileSystem::DeleteInstance(fs); });
    plat::EventSignal(&gate.release);
    deleter.join();
    EXPECT_EQ(returned, m_pWork->pGet());
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

// Stopping the devices ahead of the teardown (the program's return without it): the request a
// worker serves is finished first, every worker is joined, a later request is refused rather than
// left waiting, and the instance still goes in order.
TEST_F(FileOps, StoppedDevicesFinishTheRequestUnderWayJoinTheirWorkersAndRefuseLaterOnes)
{
    uint64_t handle = Open("/vol/content/data/a.bin", kRead);
    std::vector<char> buffer(m_Data.size());
    uint64_t done = 0;
    SReadGate gate;
    gate.Arm();
    ASSERT_EQ(m_pFs->ReadFile(handle, buffer.data(), buffer.size(), &done, 1), ovra::OVRA_FS_OK);
    plat::EventWait(&gate.entered);
    EXPECT_GT(plat::uiThreadRunningCount(), 0u);

    std::thread stopper([this] { m_pFs->StopDevices(); });
    plat::EventSignal(&gate.release);
    stopper.join();
    EXPECT_EQ(plat::uiThreadRunningCount(), 0u);
    EXPECT_EQ(done, m_Data.size());
    EXPECT_EQ(std::memcmp(buffer.data(), m_Data.data(), m_Data.size()), 0);

    uint64_t later = 0;
    EXPECT_NE(m_pFs->OpenFile("/vol/content/data/a.bin", kRead, kPrio, &later, nullptr, 0), ovra::OVRA_FS_OK);
    // A waited read of the file still open is refused too, and leaves the file failed, not waiting.
    EXPECT_EQ(m_pFs->ReadFileWithOffset(handle, 0, buffer.data(), buffer.size(), &done, 0), ovra::OVRA_FS_E_STATE);
    ovra::OVRA_FS_ERRNO error = ovra::OVRA_FS_OK;
    EXPECT_EQ(m_pFs->GetFileStatus(handle, &error), ovra::OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, ovra::OVRA_FS_E_STATE);
    m_pFs->StopDevices();  // stopped already: answers at once
    m_pFs->CloseFile(handle, 0);
}

TEST_F(FileOps, ThreadsOpeningAndClosingTogetherNeverWaitForEachOthersSlot)
{
    // One slot shared in turn: a waiting close must not see its slot taken by another thread's open
    // (whose completion it would consume). A lost completion shows as a hang here.
    Create(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 2, 0, 16, 0, 4));
    std::atomic<int> failures{0};
    std::atomic<int> closed{0};
    // Each thread opens and closes 150 times; an open that finds both slots taken is tried again
    // after a yield, so every thread gets its turns however the threads are scheduled.
    constexpr int kRounds = 150;
    auto churn = [&] {
        int done = 0;
        for (int tries = 0; done < kRounds && tries < 10'000'000; ++tries) {
            uint64_t handle = 0;
            const int32_t result = m_pFs->OpenFile("/vol/content/data/a.bin", kRead, kPrio, &handle, nullptr, 0);
            if (result == ovra::OVRA_FS_E_NO_FILE_SLOT) {
                std::this_thread::yield();
                continue;
            }
            ++done;
            if (result != ovra::OVRA_FS_OK || m_pFs->CloseFile(handle, 0) != ovra::OVRA_FS_OK || handle != 0) {
                ++failures;
            } else {
                ++closed;
            }
        }
    };
    std::thread a(churn);
    std::thread b(churn);
    std::thread c(churn);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(closed.load(), 3 * kRounds);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(FileOps, FailedOpensWriteNoHandleAndKeepNoSlot)
{
    // Synchronous: the not-found status, the handle variable untouched, and no slot kept: more
    // failures than the pool holds still fail for the right reason.
    for (int i = 0; i < 30; ++i) {
        uint64_t handle = 1234;
        ASSERT_EQ(m_pFs->OpenFile("/vol/content/missing.bin", kRead, kPrio, &handle, nullptr, 0),
                  ovra::OVRA_FS_E_NOT_FOUND);
        ASSERT_EQ(handle, 1234u);
    }
    uint64_t handle = 0;
    // A priority no device queue holds: refused at queuing, and the slot is given back.
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(m_pFs->OpenFile("/vol/content/data/a.bin", kRead, static_cast<ovra::OVRA_FS_PRIORITY>(8), &handle,
                                  nullptr, 0),
                  ovra::OVRA_FS_E_STATE);
    }
    EXPECT_EQ(m_pFs->OpenFile("/vol/content/data/a.bin", 0, kPrio, &handle, nullptr, 0), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(m_pFs->OpenFile("/vol/content/data/a.bin", kRead | 0x100, kPrio, &handle, nullptr, 0),
              ovra::OVRA_FS_E_CANCELED);
    EXPECT_EQ(m_pFs->OpenFile(nullptr, kRead, kPrio, &handle, nullptr, 0), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(m_pFs->OpenFile("data/a.bin", kRead, kPrio, nullptr, nullptr, 0), ovra::OVRA_FS_E_PARAM);
    EXPECT_EQ(handle, 0u);

    // Asynchronous: 0 and a handle at once, which turns to the error state.
    ASSERT_EQ(m_pFs->OpenFile("/vol/content/missing.bin", kRead, kPrio, &handle, nullptr, 1), ovra::OVRA_FS_OK);
    ASSERT_NE(handle, 0u);
    ovra::OVRA_FS_STATUS status = ovra::OVRA_FS_STATUS_NONE;
    ASSERT_EQ(m_pFs->WaitFile(handle, status), ovra::OVRA_FS_OK);
    EXPECT_EQ(status, ovra::OVRA_FS_STATUS_ERROR);
    ovra::OVRA_FS_ERRNO error = ovra::OVRA_FS_OK;
    EXPECT_EQ(m_pFs->GetFileStatus(handle, &error), ovra::OVRA_FS_STATUS_ERROR);
    EXPECT_EQ(error, ovra::OVRA_FS_E_NOT_FOUND);
    ASSERT_EQ(m_pFs->CloseFile(handle, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(handle, 0u);
}

TEST_F(FileOps, ThePoolLimitsFilesAndWindowsTogether)
{
    std::vector<uint64_t> handles;
    for (int i = 0; i < 23; ++i) {
        handles.push_back(Open("data/a.bin", kRead));
    }
    // A window takes a file object but no raw object.
    uint64_t window = 0;
    ASSERT_EQ(m_pFs->OpenRefFile(handles[0], 100, 50, kRead, kPrio, &window), ovra::OVRA_FS_OK);
    uint64_t extra = 0;
    EXPECT_EQ(m_pFs->OpenFile("data/a.bin", kRead, kPrio, &extra, nullptr, 0), ovra::OVRA_FS_E_NO_FILE_SLOT);
    EXPECT_EQ(m_pFs->OpenRefFile(handles[1], 0, 10, kRead, kPrio, &extra), ovra::OVRA_FS_E_NO_FILE_SLOT);

    // The window reads its own bytes and outlives its parent.
    uint64_t parent = handles[0];
    ASSERT_EQ(m_pFs->CloseFile(parent, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->GetFileSize(window), 50u);
    std::string buffer(80, '\0');
    uint64_t done = 0;
    ASSERT_EQ(m_pFs->ReadFile(window, buffer.data(), buffer.size(), &done, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(done, 50u);
    EXPECT_EQ(buffer.substr(0, 50), m_Data.substr(100, 50));
    EXPECT_EQ(m_pFs->OpenRefFile(parent, 0, 10, kRead, kPrio, &extra), ovra::OVRA_FS_E_HANDLE);

    // The parent's slot is free again.
    handles[0] = Open("data/a.bin", kRead);
    EXPECT_NE(handles[0], parent);
    EXPECT_EQ(m_pFs->GetFileStatus(parent, nullptr), ovra::OVRA_FS_STATUS_NONE);
    for (uint64_t h : handles) {
        EXPECT_EQ(m_pFs->CloseFile(h, 0), ovra::OVRA_FS_OK);
    }
    EXPECT_EQ(m_pFs->CloseFile(window, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(FileOps, PlatformPathsBypassOrBackUpTheMountPoints)
{
    // The flag takes the path as a platform path; "\" after the first two characters is "/".
    uint64_t handle = Open("/vol/content\\data\\a.bin", kRead | ovra::OVRA_FS_OPEN_PD_PATH);
    ASSERT_NE(handle, 0u);
    ovra::S_FILE_INFO info;
    ASSERT_EQ(m_pFs->GetFileInfo(handle, &info), ovra::OVRA_FS_OK);
    EXPECT_STREQ(info.szPath, "/vol/content/data/a.bin");
    ASSERT_EQ(m_pFs->CloseFile(handle, 0), ovra::OVRA_FS_OK);

    // A mount point with open files stays.
    handle = Open("/vol/content/data/a.bin", kRead);
    EXPECT_EQ(m_pFs->RemoveMountPoint("/vol/content"), ovra::OVRA_FS_E_BUSY);
    ASSERT_EQ(m_pFs->CloseFile(handle, 0), ovra::OVRA_FS_OK);
    ASSERT_EQ(m_pFs->RemoveMountPoint("/vol/content"), ovra::OVRA_FS_OK);

    // Unmounted: the fallback opens the platform path, unless told not to.
    EXPECT_EQ(ReadAll("/vol/content/data/a.bin"), m_Data);
    uint64_t refused = 9;
    EXPECT_EQ(m_pFs->OpenFile("/vol/content/data/a.bin", kRead | ovra::OVRA_FS_OPEN_NO_FALLBACK, kPrio, &refused,
                              nullptr, 0),
              ovra::OVRA_FS_E_PATH);
    EXPECT_EQ(refused, 9u);
    // A volume without a created device has nothing to fall back to.
    EXPECT_EQ(m_pFs->OpenFile("/vol/hfio/a.bin", kRead, kPrio, &refused, nullptr, 0), ovra::OVRA_FS_E_PATH);

    // Without the fallback at start-up only the flag reaches platform paths.
    Create(ovra::S_PD_FS_INIT_PARAMS(0x30016, 4, 0, 16, 0, 4));
    ASSERT_EQ(m_pFs->RemoveMountPoint("/vol/content"), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->OpenFile("/vol/content/data/a.bin", kRead, kPrio, &refused, nullptr, 0), ovra::OVRA_FS_E_PATH);
    EXPECT_EQ(ReadAll("/vol/content/data/a.bin", kRead | ovra::OVRA_FS_OPEN_PD_PATH), m_Data);
}

// An in-memory user file on the SD-card device.
struct SUserFile {
    std::string data;
    uint64_t cursor = 0;
    int opens = 0;
    int closes = 0;

    static int32_t Open(const char* path, uint32_t, uint32_t* userHandle, void* user)
    {
        SUserFile* file = static_cast<SUserFile*>(user);
        if (std::strcmp(path, "mem:one") != 0) {
            return -6;
        }
        ++file->opens;
        *userHandle = 42;
        return 0;
    }
    static void Close(uint32_t, void* user) { ++static_cast<SUserFile*>(user)->closes; }
    static int32_t Read(uint32_t, void* buffer, uint64_t size, uint64_t* done, void* user)
    {
        SUserFile* file = static_cast<SUserFile*>(user);
        std::memcpy(buffer, file->data.data() + file->cursor, size);
        file->cursor += size;
        *done = size;
        return 0;
    }
    static int32_t Seek(uint32_t, uint64_t position, int32_t, uint64_t* newPosition, void* user)
    {
        static_cast<SUserFile*>(user)->cursor = position;
        *newPosition = position;
        return 0;
    }
    static int32_t GetSize(uint32_t, uint64_t* size, void* user)
    {
        *size = static_cast<SUserFile*>(user)->data.size();
        return 0;
    }
    static int32_t GetTimes(uint32_t, ovra::S_FILE_TIME*, ovra::S_FILE_TIME*, ovra::S_FILE_TIME*, void*) { return 0; }
};

TEST_F(FileOps, UserFilesOpenOnTheDeviceTheirKindSelects)
{
    SUserFile file;
    file.data = Pattern(5000, 11);
    ovra::S_FILE_USER_OPEN_PARAM param{};
    param.uiKind = ovra::OVRA_FS_USER_KIND_SD;
    param.pOpen = &SUserFile::Open;
    param.pClose = &SUserFile::Close;
    param.pRead = &SUserFile::Read;
    param.pSeek = &SUserFile::Seek;
    param.pGetSize = &SUserFile::GetSize;
    param.pGetTimes = &SUserFile::GetTimes;

    uint64_t handle = 0;
    ASSERT_EQ(m_pFs->OpenUserFile("mem:one", kRead, kPrio, param, &file, &handle, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(m_pFs->GetFileSize(handle), 5000u);
    std::string buffer(1000, '\0');
    uint64_t done = 0;
    ASSERT_EQ(m_pFs->ReadFileWithOffset(handle, 2000, buffer.data(), buffer.size(), &done, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(buffer, file.data.substr(2000, 1000));
    ASSERT_EQ(m_pFs->CloseFile(handle, 0), ovra::OVRA_FS_OK);
    EXPECT_EQ(file.opens, 1);
    EXPECT_EQ(file.closes, 1);

    // A failing open callback: its result, and no handle.
    handle = 3;
    EXPECT_EQ(m_pFs->OpenUserFile("mem:two", kRead, kPrio, param, &file, &handle, 0), -6);
    EXPECT_EQ(handle, 3u);
    // Kind 0 and 3 name the host device, which this start-up did not create; 2 names none.
    for (const uint32_t kind : {0u, 2u, 3u}) {
        param.uiKind = kind;
        EXPECT_EQ(m_pFs->OpenUserFile("mem:one", kRead, kPrio, param, &file, &handle, 0), ovra::OVRA_FS_E_PARAM);
    }
}

TEST_F(FileOps, StaleHandlesAreRefusedEverywhere)
{
    uint64_t first = Open("data/a.bin", kRead);
    const uint64_t stale = first;
    ASSERT_EQ(m_pFs->CloseFile(first, 0), ovra::OVRA_FS_OK);
    const uint64_t second = Open("data/a.bin", kRead);  // the same slot, another generation
    EXPECT_NE(second, stale);

    char byte = 0;
    uint64_t done = 0;
    uint64_t variable = stale;
    ovra::OVRA_FS_STATUS status = ovra::OVRA_FS_STATUS_READY;
    EXPECT_EQ(m_pFs->ReadFile(stale, &byte, 1, &done, 0), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(m_pFs->WriteFile(stale, &byte, 1, &done, 0), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(m_pFs->FlushFile(stale, 0), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(m_pFs->SeekFile(stale, 0, ovra::OVRA_FS_SEEK_SET, nullptr, 0), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(m_pFs->WaitFile(stale, status), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(m_pFs->AbortFile(stale, 0), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(m_pFs->ResetFileError(stale), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(m_pFs->SetFilePriority(stale, kPrio), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(m_pFs->CloseFile(variable, 0), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(variable, stale);
    EXPECT_EQ(m_pFs->GetFileStatus(stale, nullptr), ovra::OVRA_FS_STATUS_NONE);
    EXPECT_EQ(m_pFs->GetFilePriority(stale), ovra::OVRA_FS_PRIORITY_2);
    EXPECT_EQ(m_pFs->GetFileSize(stale), 0u);
    EXPECT_EQ(m_pFs->GetFilePosition(stale), 0u);
    uint64_t info = 0;
    EXPECT_EQ(m_pFs->GetHddCacheInfo(stale, &info, 0), ovra::OVRA_FS_E_HANDLE);
    EXPECT_EQ(m_pFs->GetHddCacheInfo(second, &info, 0), ovra::OVRA_FS_OK);
    // Handles that were never handed out, 0 among them.
    for (const uint64_t bogus : {uint64_t{0}, uint64_t{1}, second + 8, ~uint64_t{0}}) {
        EXPECT_EQ(m_pFs->GetFileStatus(bogus, nullptr), ovra::OVRA_FS_STATUS_NONE);
    }
    variable = second;
    EXPECT_EQ(m_pFs->CloseFile(variable, 0), ovra::OVRA_FS_OK);
}

}  // namespace
