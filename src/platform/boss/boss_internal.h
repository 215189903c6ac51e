// Links between the parts of the host content-delivery service: the service state with its task
// records and read flags, the source folder and its listing, and fault injection. Not for use outside
// src/platform/boss/.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/boss/boss_service.h"

namespace plat::bossi {

// ---- Service state (boss_service.cpp) ----

bool bIsInitialized();

// What the service keeps of a task between calls (and, with a store folder, between processes).
struct STaskState {
    bool bRegistered = false;
    bool bScheduled = false;
    uint32_t uiTurnState = nn::boss::TASK_TURN_STATE_NOT_REGISTERED;
    uint64_t ullContentLength = 0;
    uint64_t ullProcessedLength = 0;
    // When the run under way started (platform ticks); a run carried over from an earlier process
    // ran while the program was not running, and ends at the first look.
    int64_t llRunStart = 0;
    bool bRunFromEarlier = false;
    // The task's data files whose read flag is set.
    std::set<std::string> readNames;
};

// The record of the named task: on first use in the process, the one kept in the store folder, or a
// fresh one.
STaskState& TaskState(const char* taskName);
// Keeps the task's record in the store folder (when there is one) after a change.
void SaveTaskState(const char* taskName);
// Drops the records held in memory (another store folder holds other ones).
void ForgetTasks();

// ---- The store folder (boss_store.cpp) ----

// The record kept for the task in the store folder, into state; false (state untouched) when there
// is no store, no record, or a record that is not one.
bool bLoadTaskRecord(const char* taskName, STaskState* state);
// Writes the task's record (replacing the old one whole); false when there is no store or the write
// failed.
bool bSaveTaskRecord(const char* taskName, const STaskState& state);
// Back to no store folder (BossReset).
void ResetStore();

// ---- Names and the source folder (boss_source.cpp) ----

// 1 to 7 bytes, none of them "/", "\" or a control character, and not "." or "..".
bool bValidTaskName(const char* name);
// The same with 1 to 31 bytes.
bool bValidDataName(const char* name);

// A data file found in a task's folder.
struct SDataFile {
    std::string strName;
    uint64_t ullSize = 0;
};

enum EListResult : int32_t {
    LIST_OK = 0,
    LIST_NO_SOURCE,  // no source folder is set
    LIST_NO_FOLDER,  // the task's folder is missing or cannot be read
};

// The task's data files in byte order of their names.
EListResult ListDataFiles(const char* taskName, std::vector<SDataFile>* files);
// Opens a data file of a task for reading, without following a link; -1 when it is not a regular
// file of the task's folder.
int nOpenDataFile(const char* taskName, const char* dataName);
// Takes a host folder's path (null or empty: none) into out; false, out as it was, for a path of
// 1,024 bytes or more.
bool bTakeHostDir(const char* hostDir, std::string* out);
// True when a source folder is set.
bool bHasSource();
// Back to the default source folder (BossReset).
void ResetSource();

// ---- Faults and counts (boss_faults.cpp) ----

// Counts the call and gives its injected failure, or success.
nn::Result EnterCall(EBossCall call);
// The start of a call that names a task: EnterCall, then the service set up, then a valid name.
nn::Result EnterNamedCall(EBossCall call, const char* taskName);
void NoteDataOpened();
void NoteDataClosed();
// Back to no fault, counts at 0 (BossReset).
void ResetFaults();

}  // namespace plat::bossi
