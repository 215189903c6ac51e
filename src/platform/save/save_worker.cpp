// The host save library's worker and its queues: the asynchronous calls are queued in the order
// issued and served by one worker thread; their completions are queued in turn and run by
// SaveRunCompletions on the thread that calls it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include <cinttypes>

#include "platform/kernel/os_progress_wait.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"
#include "platform/save/save_internal.h"

namespace {

using plat::savei::SCommand;

// The worker's core (any but the main core 1) and priority.
constexpr uint32_t kWorkerAffinity = 1u << 2;
constexpr int32_t kWorkerPriority = 16;
// The worker's name, which a settle that gives up reports.
constexpr const char* kWorkerName = "SaveWorker";

// Never destroyed: a process that ends without shutting the library down (its entry returning) leaves
// the worker waiting on them while static destructors run.
std::mutex& s_lockSaveWorker = *new std::mutex;
std::condition_variable& g_wake = *new std::condition_variable;  // a command was queued, or the worker is to stop
std::condition_variable& g_idle = *new std::condition_variable;  // the worker finished a command (its completion, if any, is queued)
std::deque<SCommand> g_queue;
std::deque<SCommand> g_done;
// Completions queued: read without the lock, so that a caller polling for them does not contend with
// the worker.
std::atomic<int32_t> g_nDone{0};
// Command blocks with a call issued whose completion has not run or been dropped.
std::vector<const FSCmdBlock*> g_aBusyBlocks;
// The client of the command the worker runs now.
const FSClient* g_pRunning = nullptr;
// The command the worker runs is held in the step hook (SaveNoteCallHeld).
bool g_bRunningHeld = false;
int32_t g_nStarted = 0;
bool g_bStop = false;
plat::SThread g_Thread{};
// What a settle sees of the worker's progress: the commands it finished and its processor-time clock
// (taken by the worker itself).
uint32_t g_uiFinished = 0;
clockid_t g_workerCpuClock{};
bool g_bWorkerCpuClock = false;

// With s_lockSaveWorker held.
void FreeBlock(const FSCmdBlock* block)
{
    auto it = std::find(g_aBusyBlocks.begin(), g_aBusyBlocks.end(), block);
    if (it != g_aBusyBlocks.end()) {
        g_aBusyBlocks.erase(it);
    }
}

// A word that changes whenever the worker moves on: commands finished, steps taken, processor time
// used. With s_lockSaveWorker held.
uint64_t uiWorkerProgressLocked()
{
    plat::CProgressWord word;
    word.Mix(g_uiFinished);
    word.Mix(plat::uiSaveGetStepCount(plat::SAVE_STEP_ANY));
    if (g_bWorkerCpuClock) {
        word.MixProcessorTime(g_workerCpuClock);
    }
    return word.uiValue();
}

int WorkerMain(int /*argc*/, void* /*argv*/)
{
    std::unique_lock<std::mutex> lock(s_lockSaveWorker);
    g_bWorkerCpuClock = plat::bThisThreadProcessorClock(&g_workerCpuClock);
    while (true) {
        g_wake.wait(lock, [] { return g_bStop || !g_queue.empty(); });
        if (g_bStop) {
            break;
        }
        SCommand command = std::move(g_queue.front());
        g_queue.pop_front();
        g_pRunning = command.pClient;
        lock.unlock();
        // After a simulated crash nothing happens any more.
        const bool bDelivered = !plat::bSaveCrashed() && plat::savei::bExecute(command);
        lock.lock();
        g_pRunning = nullptr;
        ++g_uiFinished;
        if (bDelivered) {
            g_done.push_back(std::move(command));
            g_nDone.fetch_add(1, std::memory_order_release);
        } else {
            FreeBlock(command.pBlock);
        }
        g_idle.notify_all();
    }
    g_bWorkerCpuClock = false;
    return 0;
}

// Queues a command; a failure when it is refused.
FSStatus nIssue(SCommand&& command, const FSAsyncParams* params)
{
    if (command.pClient == nullptr || command.pBlock == nullptr || params == nullptr ||
        params->userCallback == nullptr || params->ioMsgQueue != nullptr) {
        return FS_STATUS_ACCESS;
    }
    command.pCallback = params->userCallback;
    command.pContext = params->userContext;
    std::lock_guard<std::mutex> guard(s_lockSaveWorker);
    if (g_nStarted <= 0 ||
        std::find(g_aBusyBlocks.begin(), g_aBusyBlocks.end(), command.pBlock) != g_aBusyBlocks.end()) {
        return FS_STATUS_ACCESS;
    }
    g_aBusyBlocks.push_back(command.pBlock);
    g_queue.push_back(std::move(command));
    g_wake.notify_one();
    return FS_STATUS_OK;
}

SCommand MakeCommand(plat::savei::ECommandKind kind, FSClient* client, FSCmdBlock* block, FSErrorMask mask)
{
    SCommand command;
    command.eKind = kind;
    command.pClient = client;
    command.pBlock = block;
    command.uiMask = mask;
    return command;
}

}  // namespace

void SAVEInit()
{
    std::lock_guard<std::mutex> guard(s_lockSaveWorker);
    if (g_nStarted++ > 0) {
        return;
    }
    g_bStop = false;
    plat::savei::StartIo();
    if (plat::bThreadCreate(&g_Thread, &WorkerMain, 0, nullptr, nullptr, 0, kWorkerPriority, kWorkerAffinity)) {
        plat::ThreadSetName(&g_Thread, kWorkerName);
        plat::ThreadResume(&g_Thread);
    }
}

void SAVEShutdown()
{
    {
        std::lock_guard<std::mutex> guard(s_lockSaveWorker);
        if (g_nStarted <= 0 || --g_nStarted > 0) {
            return;
        }
        g_bStop = true;
        g_wake.notify_all();
    }
    plat::bThreadJoin(&g_Thread, nullptr);
    plat::ThreadDestroy(&g_Thread);
    g_Thread = plat::SThread{};
    std::lock_guard<std::mutex> guard(s_lockSaveWorker);
    g_queue.clear();
    g_done.clear();
    g_nDone.store(0, std::memory_order_release);
    g_aBusyBlocks.clear();
    plat::savei::StopIo(plat::bSaveCrashed());
}

FSStatus SAVEOpenFileAsync(FSClient* client, FSCmdBlock* block, uint8_t accountSlot, const char* path,
                           const char* mode, FSFileHandle* handle, FSErrorMask mask, const FSAsyncParams* params)
{
    if (handle == nullptr || mode == nullptr || (std::strcmp(mode, "r") != 0 && std::strcmp(mode, "w") != 0)) {
        return FS_STATUS_ACCESS;
    }
    SCommand command = MakeCommand(mode[0] == 'r' ? plat::savei::COMMAND_OPEN_READ : plat::savei::COMMAND_OPEN_WRITE,
                                   client, block, mask);
    if (!plat::savei::bJoinPath(plat::savei::strSaveArea(accountSlot), path, &command.strPath)) {
        return FS_STATUS_ACCESS;
    }
    command.byAccount = accountSlot;
    command.pHandleOut = handle;
    return nIssue(std::move(command), params);
}

FSStatus SAVEOpenFileOtherApplicationAsync(FSClient* client, FSCmdBlock* block, uint64_t titleId,
                                           uint8_t accountSlot, const char* path, const char* mode,
                                           FSFileHandle* handle, FSErrorMask mask, const FSAsyncParams* params)
{
    if (handle == nullptr || mode == nullptr || accountSlot == 0 || path == nullptr) {
        return FS_STATUS_ACCESS;
    }
    if (std::strcmp(mode, "r") != 0) {
        return FS_STATUS_PERMISSION;
    }
    SCommand command = MakeCommand(plat::savei::COMMAND_OPEN_READ, client, block, mask);
    const std::string area = plat::savei::strOtherSaveArea(titleId, accountSlot);
    // No folder for the title: the open finds nothing (an empty path).
    if (!area.empty() && !plat::savei::bJoinPath(area, path, &command.strPath)) {
        return FS_STATUS_ACCESS;
    }
    command.byAccount = accountSlot;
    command.pHandleOut = handle;
    return nIssue(std::move(command), params);
}

FSStatus SAVEFlushQuotaAsync(FSClient* client, FSCmdBlock* block, uint8_t accountSlot, FSErrorMask mask,
                             const FSAsyncParams* params)
{
    if (accountSlot == 0) {
        return FS_STATUS_ACCESS;
    }
    SCommand command = MakeCommand(plat::savei::COMMAND_FLUSH_QUOTA, client, block, mask);
    command.byAccount = accountSlot;
    return nIssue(std::move(command), params);
}

FSStatus FSReadFileAsync(FSClient* client, FSCmdBlock* block, uint8_t* buffer, uint32_t size, uint32_t count,
                         FSFileHandle handle, uint32_t flag, FSErrorMask mask, const FSAsyncParams* params)
{
    if (buffer == nullptr || flag != 0) {
        return FS_STATUS_ACCESS;
    }
    SCommand command = MakeCommand(plat::savei::COMMAND_READ, client, block, mask);
    command.hFile = handle;
    command.pReadBuffer = buffer;
    command.uiSize = size;
    command.uiCount = count;
    return nIssue(std::move(command), params);
}

FSStatus FSWriteFileAsync(FSClient* client, FSCmdBlock* block, const uint8_t* buffer, uint32_t size,
                          uint32_t count, FSFileHandle handle, uint32_t flag, FSErrorMask mask,
                          const FSAsyncParams* params)
{
    if (buffer == nullptr || flag != 0) {
        return FS_STATUS_ACCESS;
    }
    SCommand command = MakeCommand(plat::savei::COMMAND_WRITE, client, block, mask);
    command.hFile = handle;
    command.pWriteBuffer = buffer;
    command.uiSize = size;
    command.uiCount = count;
    return nIssue(std::move(command), params);
}

FSStatus FSCloseFileAsync(FSClient* client, FSCmdBlock* block, FSFileHandle handle, FSErrorMask mask,
                          const FSAsyncParams* params)
{
    SCommand command = MakeCommand(plat::savei::COMMAND_CLOSE, client, block, mask);
    command.hFile = handle;
    return nIssue(std::move(command), params);
}

FSStatus FSGetStatFileAsync(FSClient* client, FSCmdBlock* block, FSFileHandle handle, FSStat* stat,
                            FSErrorMask mask, const FSAsyncParams* params)
{
    if (stat == nullptr) {
        return FS_STATUS_ACCESS;
    }
    SCommand command = MakeCommand(plat::savei::COMMAND_GET_STAT, client, block, mask);
    command.hFile = handle;
    command.pStatOut = stat;
    return nIssue(std::move(command), params);
}

namespace plat {

void SaveNoteCallHeld()
{
    {
        std::lock_guard<std::mutex> guard(s_lockSaveWorker);
        g_bRunningHeld = true;
    }
    g_idle.notify_all();
}

void savei::NoteCallLeftHook()
{
    std::lock_guard<std::mutex> guard(s_lockSaveWorker);
    g_bRunningHeld = false;
}

int32_t SaveRunCompletions()
{
    if (g_nDone.load(std::memory_order_acquire) == 0) {
        return 0;
    }
    std::deque<SCommand> ready;
    {
        std::lock_guard<std::mutex> guard(s_lockSaveWorker);
        ready.swap(g_done);
        g_nDone.store(0, std::memory_order_release);
    }
    int32_t run = 0;
    for (SCommand& command : ready) {
        {
            // A client cancelled meanwhile hears nothing more.
            std::lock_guard<std::mutex> guard(s_lockSaveWorker);
            if (std::find(g_aBusyBlocks.begin(), g_aBusyBlocks.end(), command.pBlock) == g_aBusyBlocks.end()) {
                continue;
            }
            FreeBlock(command.pBlock);
        }
        if (command.Notice.bNotify) {
            FsTriggerClientStateChange(command.pClient, command.Notice.eState, command.Notice.nLastError,
                                       command.Notice.nViewerCode);
        }
        if (command.nStatus >= 0 && command.pHandleOut != nullptr) {
            *command.pHandleOut = command.hResult;
        }
        if (command.nStatus >= 0 && command.pStatOut != nullptr) {
            *command.pStatOut = command.Stat;
        }
        command.pCallback(command.pClient, command.pBlock, command.nStatus, command.pContext);
        ++run;
    }
    return run;
}

void SaveCancelClient(FSClient* client)
{
    std::unique_lock<std::mutex> lock(s_lockSaveWorker);
    auto drop = [client](std::deque<SCommand>& queue) {
        for (auto it = queue.begin(); it != queue.end();) {
            if (it->pClient == client) {
                FreeBlock(it->pBlock);
                it = queue.erase(it);
            } else {
                ++it;
            }
        }
    };
    drop(g_queue);
    g_idle.wait(lock, [client] { return g_pRunning != client; });
    drop(g_done);
    g_nDone.store(static_cast<int32_t>(g_done.size()), std::memory_order_release);
}

bool bSaveWaitForCompletion(const FSClient* client, uint32_t microseconds)
{
    std::unique_lock<std::mutex> lock(s_lockSaveWorker);
    auto ready = [client] {
        return std::any_of(g_done.begin(), g_done.end(), [client](const SCommand& c) { return c.pClient == client; });
    };
    return g_idle.wait_for(lock, std::chrono::microseconds(microseconds), ready);
}

bool bSaveSettleClient(const FSClient* client, uint32_t microseconds)
{
    // Looked at again when the worker finishes a command, and every millisecond (its progress).
    constexpr auto kLookAgain = std::chrono::milliseconds(1);
    const int64_t limitMs = (static_cast<int64_t>(microseconds) + 999) / 1000;
    std::unique_lock<std::mutex> lock(s_lockSaveWorker);
    auto settled = [client] {
        return (g_pRunning != client || g_bRunningHeld) &&
               std::none_of(g_queue.begin(), g_queue.end(), [client](const SCommand& c) { return c.pClient == client; });
    };
    int64_t stalledMs = 0;
    if (plat::bWaitWhileItMovesOn(lock, g_idle, kLookAgain, limitMs, settled, &uiWorkerProgressLocked, &stalledMs)) {
        return true;
    }
    lock.unlock();
    OSReport("[save] the worker did not serve the client's calls: no progress in %" PRId64 " ms (waited for: %s)\n",
             stalledMs, kWorkerName);
    return false;
}

bool bSaveClientHasCall(const FSClient* client)
{
    std::lock_guard<std::mutex> guard(s_lockSaveWorker);
    if (g_pRunning == client) {
        return true;
    }
    for (const SCommand& command : g_queue) {
        if (command.pClient == client) {
            return true;
        }
    }
    for (const SCommand& command : g_done) {
        if (command.pClient == client) {
            return true;
        }
    }
    return false;
}

}  // namespace plat
