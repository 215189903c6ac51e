// Host stand-in for the console's content-delivery service: scheduled download tasks whose data files
// come from a local folder, or never come when no folder is set.
//
// The source folder holds one folder per task, named like the task; the regular files in it are the
// task's data files (its storage), listed in byte order of their names. A name is used only when it
// is 1 to 31 bytes without control characters; links, folders and special files are left out and a
// path never follows a link. Starting a registered task's scheduling starts its run at once (with a
// source); the run lasts kRunMilliseconds on the platform clock (stepped or real) and ends at the
// first look at the task's turn state after that: done when the task's folder holds at least one data
// file, failed otherwise. Without a source folder a run never starts.
//
// As the console keeps them apart from any one run of the title, the tasks' registrations, scheduling,
// last run's outcome and the data files' read flags live in the store folder (bBossSetStoreDir), one
// record per task, rewritten whole after each change; a process finds there what an earlier one left.
// A run still under way (or not begun) when the earlier process ended ran while the program was not
// running: it ends at the first look. Without a store folder they are kept for the process only.
//
// Main thread only: the calls take no lock.
#pragma once
#include <cstdint>

#include "platform/boss/boss_result.h"

namespace nn::boss {

// Bytes of a task name with its terminator, and of a data name with its terminator.
constexpr uint32_t kTaskNameSize = 8;
constexpr uint32_t kDataNameSize = 32;

// A data file's name, NUL-terminated.
struct DataName {
    char szName[kDataNameSize];
};

// Turn states of a task.
constexpr uint32_t TASK_TURN_STATE_NOT_REGISTERED = 0;
constexpr uint32_t TASK_TURN_STATE_WAITING = 1;   // registered; no run under way
constexpr uint32_t TASK_TURN_STATE_RUNNING = 6;
constexpr uint32_t TASK_TURN_STATE_DONE = 16;     // the run ended with the data in the storage
constexpr uint32_t TASK_TURN_STATE_FAILED = 17;   // the run ended without data

// How long a run lasts on the platform clock.
constexpr int64_t kRunMilliseconds = 500;

// Starts and ends the service. Every other call fails (kResultNotInitialized) while it is not
// started. Registrations and read flags outlive Finalize, as the platform keeps them.
nn::Result Initialize();
nn::Result Finalize();

// How a task downloads: the title's 16-character service code, the size value and the directory.
class NbdlTaskSetting {
public:
    // Fails (kResultInvalidArgument) for a code that is not 16 printable characters, a size that is
    // not positive, or a directory that is given but is not a valid task name.
    nn::Result Initialize(const char* serviceCode, int64_t size, const char* directory);
    bool IsInitialized() const { return m_bInitialized; }

private:
    char m_szServiceCode[17] = {};
    int64_t m_llSize = 0;
    bool m_bInitialized = false;
};

// A task by its name; the state lives with the service, so two objects of one name are one task.
class Task {
public:
    // Names the task (1 to 7 bytes, a valid name) for an account.
    nn::Result Initialize(const char* taskName, uint32_t account);
    void Finalize();

    bool IsRegistered() const;
    // Fails for a task registered already or a setting that is not initialised.
    nn::Result Register(const NbdlTaskSetting& setting);
    // Fails with kResultTaskNotRegistered for a task that is not registered.
    nn::Result Unregister();
    // Starts a new run now (running; waiting without a source); runNow is accepted as the platform's
    // request to run at once, which is what this service always does.
    nn::Result StartScheduling(bool runNow);
    // Stops runs; a run under way is dropped (back to waiting). kResultTaskNotRegistered when not
    // registered.
    nn::Result StopScheduling();
    // Renews the task's life time with the service; nothing expires here.
    nn::Result RestoreLifeTime();

    // The turn state; looking at it advances a scheduled task's run (see the header line).
    uint32_t GetTurnState();
    // Bytes the last run found in the task's data files, and of those the bytes taken.
    uint64_t GetContentLength() const;
    uint64_t GetProcessedLength() const;

    const char* pcGetName() const { return m_szName; }

private:
    char m_szName[kTaskNameSize] = {};
    bool m_bInitialized = false;
};

// The data files of a task.
class Storage {
public:
    // The storage of the named task; persistentId and kind are accepted as given.
    nn::Result Initialize(const char* taskName, uint32_t persistentId, uint32_t kind);
    void Finalize();
    // Lists up to max data names, in byte order, into names; the number listed goes to count. A
    // storage without a folder (no source, or no folder for the task) lists nothing.
    nn::Result GetDataList(DataName* names, uint32_t max, uint32_t* count) const;

    bool IsInitialized() const { return m_bInitialized; }
    const char* pcGetTaskName() const { return m_szTaskName; }

private:
    char m_szTaskName[kTaskNameSize] = {};
    bool m_bInitialized = false;
};

// One data file of a storage, read from its start.
class NsData {
public:
    NsData() = default;
    ~NsData();
    NsData(const NsData&) = delete;
    NsData& operator=(const NsData&) = delete;

    // Opens the named data file; kResultDataNotFound when the storage holds no such file.
    nn::Result Initialize(const Storage& storage, const char* name);
    void Finalize();

    nn::Result GetReadFlag(bool* flag) const;
    nn::Result SetReadFlag(bool flag);
    // The file's size in bytes; 0 when not open.
    uint64_t GetSize() const;
    // Reads up to size bytes from where the last read ended; the count read goes to count. At the
    // end of the file a read of at least one byte fails with kResultEndOfData.
    nn::Result Read(int64_t* count, void* buffer, uint64_t size);

private:
    int m_nFd = -1;
    uint64_t m_ullPosition = 0;
    char m_szTaskName[kTaskNameSize] = {};
    DataName m_Name = {};
};

}  // namespace nn::boss

// ---- Source folder, and steering for tests ------------------------------------------------------

namespace plat {

// Sets the source folder (null or empty: no source, runs never start). False for a path of 1,024
// bytes or more. Default (and after BossReset): $QUOR_BOSS_DIR, else no source.
bool bBossSetSourceDir(const char* hostDir);
// Copies the source folder into dst; false when there is none or it does not fit.
bool bBossGetSourceDir(char* dst, int32_t dstSize);
// Sets the store folder of the task records (null or empty: none, records kept for the process), made
// with its parents when a record is first written; another folder than before drops the records
// held in memory, so that the tasks are the new folder's. False for a path of 1,024 bytes or more. The
// program keeps it beside the accounts' save areas; default (and after BossReset): none. A record
// that cannot be read as one counts as no record (the task is not registered).
bool bBossSetStoreDir(const char* hostDir);

// Kinds of call, for fault injection and call counts.
enum EBossCall : int32_t {
    BOSS_CALL_INITIALIZE = 0,
    BOSS_CALL_SETTING_INITIALIZE,
    BOSS_CALL_TASK_INITIALIZE,
    BOSS_CALL_REGISTER,
    BOSS_CALL_UNREGISTER,
    BOSS_CALL_START_SCHEDULING,
    BOSS_CALL_STOP_SCHEDULING,
    BOSS_CALL_RESTORE_LIFE_TIME,
    BOSS_CALL_STORAGE_INITIALIZE,
    BOSS_CALL_GET_DATA_LIST,
    BOSS_CALL_DATA_INITIALIZE,
    BOSS_CALL_GET_READ_FLAG,
    BOSS_CALL_SET_READ_FLAG,
    BOSS_CALL_READ,
    BOSS_CALL_COUNT,
};

// From the nth call of the kind on (1 = the next), times calls in a row (negative: every one) fail
// with result without touching the host or the service's state.
void BossFaultFailCall(EBossCall call, int32_t nth, nn::Result result, int32_t times = 1);
// Removes every fault.
void BossFaultClear();
// Calls made of the kind since the last reset, and the reset.
uint32_t uiBossGetCallCount(EBossCall call);
void BossResetCallCounts();
// Data files open now.
int32_t nBossGetOpenDataCount();

// Back to a fresh process: not initialised, no task record in memory, the default source, no store
// folder, no fault, counts at 0. Open data files stay open until their objects end.
void BossReset();

}  // namespace plat
