// The content-delivery manager: the card mode's download task "Card", its registration, scheduling
// and turn state, and the one data file it delivers, read into a buffer of the manager's own.
#pragma once
#include <cstdint>

#include "platform/boss/boss_service.h"

namespace ovra {
class IMemoryAllocator;
}

// The download tasks; only the card mode's exists.
enum E_BOSS_TASK_ID : int32_t {
    E_BOSS_TASK_ID_CARD = 0,
    E_BOSS_TASK_ID_COUNT,
};

// The task's name: "Card" for the card task, null for any other value.
const char* GetTaskID(E_BOSS_TASK_ID id);

class CCafeBossManager {
public:
    // Data names taken from the storage's list at most.
    static constexpr uint32_t kMaxDataNames = 512;
    // Bytes of a data file kept at most: a longer file is cut to its first kMaxDataSize bytes.
    static constexpr uint32_t kMaxDataSize = 16384;
    // Reads of the data file tried at most before the manager gives up on it.
    static constexpr uint32_t kMaxReadAttempts = 3;
    // The size value of the download setting.
    static constexpr int64_t kDownloadSize = 0x502000;
    // The failure that an unregistration of a task the service does not have answers; not shown.
    static constexpr uint32_t kResultUnregistSilent = 0xA021F900u;
    // The title's service code for the content-delivery service (16 characters).
    static constexpr const char* kServiceCode = "QuorCardDelivery";

    // The received data: its size (the bytes actually read), the data, the file's name and its read
    // flag (as the service had it, then 1 once this manager has copied the file).
    struct S_BOSS_DATA {
        uint64_t ullSize;
        uint8_t aData[kMaxDataSize];
        nn::boss::DataName name;
        uint32_t uiReadFlag;
    };

    struct S_BOSS_TASK {
        nn::boss::Task task;
        char szName[nn::boss::kTaskNameSize];
        nn::boss::DataName aDataNames[kMaxDataNames];
        nn::boss::Storage storage;
        S_BOSS_DATA* pData;   // from the engine system's allocator; null when it could not be had
        uint32_t uiDataCount;  // data files listed, at most 1 after a read
    };

    // Makes the manager current and sets it up (bInit): 0 when one is current already, else the
    // set-up's result. A failed set-up leaves a current manager that refuses every operation.
    static int32_t bInitInstance();
    // Ends the current manager (Term) and forgets it.
    static void TermInstance();
    // The current manager, or null when the service was not started.
    static CCafeBossManager* pGetInstance();

    // Starts the service, the download setting and the task, and takes the data buffer. Each failure
    // is shown and ends the set-up with 0; a missing buffer does not (the manager then reads no data).
    int32_t bInit();
    int32_t bInitLib();
    int32_t bInitBossSetting();
    int32_t bInitBossTask();
    void RestoreTaskLifeTime();
    // Gives the data buffer back and ends the service; every operation then refuses.
    void Term();

    // 1 for a success; a failure is shown through the error viewer with its code, 0.
    int32_t bResultErrorView(nn::Result result);
    void ResultErrorView(nn::Result result) { bResultErrorView(result); }
    // As bResultErrorView, except that kResultUnregistSilent is not shown (still 0).
    int32_t bUnregistErrorHandling(nn::Result result);

    // Registers the task (after unregistering it when it is registered) and starts its scheduling.
    int32_t bRegistTask(E_BOSS_TASK_ID id);
    // Stops the task's scheduling, then unregisters it; 1 only when both succeeded.
    int32_t bUnregistTask(E_BOSS_TASK_ID id);
    int32_t bUnregistTaskAll() { return bUnregistTask(E_BOSS_TASK_ID_CARD); }
    int32_t bIsRegistTask(E_BOSS_TASK_ID id);
    // True once the task's run has ended, done or failed.
    int32_t bIsFinishedTask(E_BOSS_TASK_ID id);
    // Reads the first data file of the task's storage into the buffer (see the source for the
    // steps). 0 after a failed run (the task keeps its scheduling), with no data file, or on a
    // failure; 1 when the file was taken (or there is no buffer to take it into).
    int32_t bReceiveData(E_BOSS_TASK_ID id);
    // The received data and its size in bytes (at most kMaxDataSize); null and 0 when not set up,
    // for another task or without a buffer.
    const uint8_t* pGetData(E_BOSS_TASK_ID id) const;
    uint32_t GetFileSize(E_BOSS_TASK_ID id) const;
    // The received file's name and read flag; "" and 0 when there is none.
    const char* pcGetDataName(E_BOSS_TASK_ID id) const;
    uint32_t uiGetReadFlag(E_BOSS_TASK_ID id) const;

    // Whether the online reader has taken a login message out of the received data (cleared by the
    // set-up; the reader clears it before reading and sets it after).
    int32_t IsReceiveData() const { return m_nReceiveData; }
    void SetReceiveData(int32_t received) { m_nReceiveData = received; }

    int32_t IsInitialized() const { return m_nInitialized; }

private:
    CCafeBossManager() = default;
    // The task record of id, or null when the manager is not set up or id is no task.
    S_BOSS_TASK* pGetTask(E_BOSS_TASK_ID id);
    const S_BOSS_DATA* pGetDataRecord(E_BOSS_TASK_ID id) const;
    // Reads the open data file into the buffer; 1 when the file is taken.
    int32_t bReadData(nn::boss::NsData& data, S_BOSS_DATA& buffer);
    void FreeData();

    S_BOSS_TASK m_Task = {};
    nn::boss::NbdlTaskSetting m_Setting;
    int32_t m_nInitialized = 0;
    int32_t m_nReceiveData = 0;
    ovra::IMemoryAllocator* m_pDataAllocator = nullptr;  // the engine system's, that the buffer came from
};
