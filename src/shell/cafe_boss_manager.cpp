// The content-delivery manager: the card task's set-up, registration and turn state, and the read
// of its data file.
#include "shell/cafe_boss_manager.h"

#include <cstring>

#include "core/system/cafe_system.h"
#include "shell/cafe_error_manager.h"

namespace {

constexpr const char* kCardTaskName = "Card";
// S_BOSS_DATA opens with a 64-bit size, so its block is asked for on an 8-byte boundary.
constexpr uint32_t kDataAlign = 8;

CCafeBossManager* s_pCurrent = nullptr;

}  // namespace

const char* GetTaskID(E_BOSS_TASK_ID id) { return id == E_BOSS_TASK_ID_CARD ? kCardTaskName : nullptr; }

// The object is a function-local static, so it outlives TermInstance and a later start sets up the
// same object again from the state Term left. s_pCurrent is set before bInit runs, so after a
// failed set-up a second call answers 0 until TermInstance has been called.
int32_t CCafeBossManager::bInitInstance()
{
    static CCafeBossManager s_Object;
    if (s_pCurrent != nullptr) {
        return 0;
    }
    s_pCurrent = &s_Object;
    return s_Object.bInit();
}

void CCafeBossManager::TermInstance()
{
    // Term runs even when the set-up failed half way, so a manager that never became initialized
    // still ends the service here.
    if (s_pCurrent != nullptr) {
        s_pCurrent->Term();
        s_pCurrent = nullptr;
    }
}

CCafeBossManager* CCafeBossManager::pGetInstance() { return s_pCurrent; }

int32_t CCafeBossManager::bResultErrorView(nn::Result result)
{
    if (result.IsSuccess()) {
        return 1;
    }
    // Without a viewer only the display is lost; the caller still gets 0.
    if (CCafeErrorManager* viewer = CCafeErrorManager::pGetInstance()) {
        viewer->bRequestOpenErrMsg(nn::boss::TaskResult(result).ErrorCode(), E_CAFE_SCREEN_BOTH, nullptr);
    }
    return 0;
}

int32_t CCafeBossManager::bUnregistErrorHandling(nn::Result result)
{
    if (result.IsSuccess()) {
        return 1;
    }
    if (result.uiValue == kResultUnregistSilent) {
        return 0;
    }
    return bResultErrorView(result);
}

int32_t CCafeBossManager::bInit()
{
    // The three steps run in this order and the first failure stops the rest. m_nInitialized is
    // then still 0, so pGetTask and pGetDataRecord answer null and the operations built on them
    // refuse.
    if (bInitLib() == 0 || bInitBossSetting() == 0 || bInitBossTask() == 0) {
        return 0;
    }
    FreeData();
    if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem()) {
        ovra::IMemoryAllocator* allocator = system->pGetAllocator();
        void* block = allocator->Align(sizeof(S_BOSS_DATA), kDataAlign, ovra::MakeAllocInfo(ovra::kAllocTagGame));
        if (block != nullptr) {
            std::memset(block, 0, sizeof(S_BOSS_DATA));
            m_Task.pData = static_cast<S_BOSS_DATA*>(block);
            // Kept beside the buffer so that FreeData can tell whether the engine system then
            // running is the one that gave the block.
            m_pDataAllocator = allocator;
        }
    }
    m_nReceiveData = 0;
    // Set before RestoreTaskLifeTime, which does nothing while the flag is 0.
    m_nInitialized = 1;
    RestoreTaskLifeTime();
    return 1;
}

int32_t CCafeBossManager::bInitLib() { return bResultErrorView(nn::boss::Initialize()); }

int32_t CCafeBossManager::bInitBossSetting()
{
    return bResultErrorView(m_Setting.Initialize(kServiceCode, kDownloadSize, nullptr));
}

int32_t CCafeBossManager::bInitBossTask()
{
    std::memset(m_Task.szName, 0, sizeof(m_Task.szName));
    // Copies the name without its terminator; the zeroes written just before supply it.
    std::memcpy(m_Task.szName, kCardTaskName, std::strlen(kCardTaskName));
    FreeData();
    m_Task.uiDataCount = 0;
    return bResultErrorView(m_Task.task.Initialize(m_Task.szName, 0));
}

void CCafeBossManager::RestoreTaskLifeTime()
{
    if (m_nInitialized != 0) {
        m_Task.task.RestoreLifeTime();
    }
}

// Both members are cleared before the block is given back, so a second call finds null and does
// nothing. When the allocator is no longer the running system's, the pointer is just forgotten.
void CCafeBossManager::FreeData()
{
    S_BOSS_DATA* data = m_Task.pData;
    ovra::IMemoryAllocator* allocator = m_pDataAllocator;
    m_Task.pData = nullptr;
    m_pDataAllocator = nullptr;
    // The buffer goes back only to the engine system it came from, if that one still runs.
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (data != nullptr && system != nullptr && system->pGetAllocator() == allocator) {
        allocator->Free(data);
    }
}

void CCafeBossManager::Term()
{
    FreeData();
    m_Task.uiDataCount = 0;
    // The task and the storage are ended before the service they belong to.
    m_Task.task.Finalize();
    m_Task.storage.Finalize();
    m_nInitialized = 0;
    m_nReceiveData = 0;
    nn::boss::Finalize();
}

CCafeBossManager::S_BOSS_TASK* CCafeBossManager::pGetTask(E_BOSS_TASK_ID id)
{
    return m_nInitialized != 0 && id == E_BOSS_TASK_ID_CARD ? &m_Task : nullptr;
}

const CCafeBossManager::S_BOSS_DATA* CCafeBossManager::pGetDataRecord(E_BOSS_TASK_ID id) const
{
    return m_nInitialized != 0 && id == E_BOSS_TASK_ID_CARD ? m_Task.pData : nullptr;
}

int32_t CCafeBossManager::bRegistTask(E_BOSS_TASK_ID id)
{
    S_BOSS_TASK* task = pGetTask(id);
    if (task == nullptr) {
        return 0;
    }
    // A task that is not registered goes straight to Register. Unregister's failure goes through
    // bResultErrorView here, so kResultUnregistSilent is shown as well and ends the call.
    if (task->task.IsRegistered() && bResultErrorView(task->task.Unregister()) == 0) {
        return 0;
    }
    if (bResultErrorView(task->task.Register(m_Setting)) == 0) {
        return 0;
    }
    // When only this step fails the answer is 0, but the registration made above stays.
    return bResultErrorView(task->task.StartScheduling(true));
}

int32_t CCafeBossManager::bUnregistTask(E_BOSS_TASK_ID id)
{
    S_BOSS_TASK* task = pGetTask(id);
    if (task == nullptr) {
        return 0;
    }
    // A failed stop returns before Unregister is tried, also when the failure is the silent one.
    if (bUnregistErrorHandling(task->task.StopScheduling()) == 0) {
        return 0;
    }
    return bUnregistErrorHandling(task->task.Unregister());
}

int32_t CCafeBossManager::bIsRegistTask(E_BOSS_TASK_ID id)
{
    S_BOSS_TASK* task = pGetTask(id);
    return task != nullptr && task->task.IsRegistered() ? 1 : 0;
}

int32_t CCafeBossManager::bIsFinishedTask(E_BOSS_TASK_ID id)
{
    S_BOSS_TASK* task = pGetTask(id);
    if (task == nullptr) {
        return 0;
    }
    // Every turn state other than done and failed, a waiting or running one included, counts as
    // not finished.
    const uint32_t state = task->task.GetTurnState();
    if (state != nn::boss::TASK_TURN_STATE_DONE && state != nn::boss::TASK_TURN_STATE_FAILED) {
        return 0;
    }
    // Read as the service reports them; nothing here depends on them.
    (void)task->task.GetContentLength();
    (void)task->task.GetProcessedLength();
    return 1;
}

int32_t CCafeBossManager::bReceiveData(E_BOSS_TASK_ID id)
{
    S_BOSS_TASK* task = pGetTask(id);
    // A failed run leaves the task scheduled for its next run.
    if (task == nullptr || task->task.GetTurnState() == nn::boss::TASK_TURN_STATE_FAILED) {
        return 0;
    }
    // Past this point the scheduling is stopped, whatever the later steps answer; bRegistTask
    // starts it again.
    if (bResultErrorView(task->task.StopScheduling()) == 0 ||
        bResultErrorView(task->storage.Initialize(task->szName, 0, 0)) == 0) {
        return 0;
    }
    uint32_t count = 0;
    if (bResultErrorView(task->storage.GetDataList(task->aDataNames, kMaxDataNames, &count)) == 0) {
        return 0;
    }
    // Only the first data file is taken.
    task->uiDataCount = count < 1 ? count : 1;
    // Returns before the buffer is touched, so an earlier file's data, name and size stay readable
    // when the list is empty.
    if (task->uiDataCount == 0) {
        return 0;
    }
    S_BOSS_DATA* buffer = task->pData;
    if (buffer == nullptr) {
        return 1;
    }
    // The previous file is wiped before the new one is opened. If the open fails, GetFileSize
    // gives 0 instead of the old size beside a file that was not read.
    buffer->uiReadFlag = 0;
    std::memset(&buffer->name, 0, sizeof(buffer->name));
    std::memset(buffer->aData, 0, sizeof(buffer->aData));
    buffer->ullSize = 0;

    nn::boss::NsData data;
    if (bResultErrorView(data.Initialize(task->storage, task->aDataNames[0].szName)) == 0) {
        return 0;
    }
    // Starts as false because the result of GetReadFlag is not looked at.
    bool bRead = false;
    data.GetReadFlag(&bRead);
    buffer->uiReadFlag = bRead ? 1 : 0;
    // Copies one byte less than the field holds; the last byte stays 0 from the memset above, so
    // the name is terminated whatever its length.
    std::memcpy(buffer->name.szName, task->aDataNames[0].szName, sizeof(buffer->name.szName) - 1);
    // The result is held so that the file is closed after a success and after a failure alike.
    const int32_t taken = bReadData(data, *buffer);
    data.Finalize();
    return taken;
}

// Success and end of data both leave the loop at once; only other failures are tried again. Each
// of those is shown, so three failed reads make three requests to the viewer before the answer 0.
// The caller has already set ullSize to 0, and only a successful read changes it.
int32_t CCafeBossManager::bReadData(nn::boss::NsData& data, S_BOSS_DATA& buffer)
{
    for (uint32_t attempt = 0; attempt < kMaxReadAttempts; ++attempt) {
        int64_t count = 0;
        const nn::Result read = data.Read(&count, buffer.aData, kMaxDataSize);
        if (read.IsSuccess()) {
            // The size kept is what was copied: never more than the buffer holds, whatever the
            // service says of the file.
            const uint64_t got = count < 0 ? 0 : static_cast<uint64_t>(count);
            // A count of -1 is kept as 0, 500 as 500, and 20000 as 16384.
            buffer.ullSize = got < kMaxDataSize ? got : kMaxDataSize;
            buffer.uiReadFlag = 1;
            return bResultErrorView(data.SetReadFlag(true));
        }
        // Clears whatever a failed read may have left, so the next attempt or the caller finds
        // zeroes.
        std::memset(buffer.aData, 0, sizeof(buffer.aData));
        if (nn::boss::bIsEndOfData(read)) {
            // Nothing (more) to read: the file counts as read, with no data.
            return bResultErrorView(data.SetReadFlag(true));
        }
        bResultErrorView(read);
    }
    return 0;
}

// Gives the manager's own buffer, not a copy: the next bReceiveData that finds a file overwrites
// it and Term gives it back.
const uint8_t* CCafeBossManager::pGetData(E_BOSS_TASK_ID id) const
{
    const S_BOSS_DATA* buffer = pGetDataRecord(id);
    return buffer != nullptr ? buffer->aData : nullptr;
}

uint32_t CCafeBossManager::GetFileSize(E_BOSS_TASK_ID id) const
{
    const S_BOSS_DATA* buffer = pGetDataRecord(id);
    // The narrowing loses nothing, since bReadData keeps ullSize at or below kMaxDataSize.
    return buffer != nullptr ? static_cast<uint32_t>(buffer->ullSize) : 0;
}

const char* CCafeBossManager::pcGetDataName(E_BOSS_TASK_ID id) const
{
    const S_BOSS_DATA* buffer = pGetDataRecord(id);
    return buffer != nullptr ? buffer->name.szName : "";
}

uint32_t CCafeBossManager::uiGetReadFlag(E_BOSS_TASK_ID id) const
{
    const S_BOSS_DATA* buffer = pGetDataRecord(id);
    return buffer != nullptr ? buffer->uiReadFlag : 0;
}
