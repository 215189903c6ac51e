// Links between the parts of the host save library: the command record, the worker's queue, the file
// work done on the worker, the save areas' paths, the error mapping and fault injection. Not for use
// outside src/platform/save/.
#pragma once
#include <cstdint>
#include <string>

#include "platform/save/save.h"

namespace plat::savei {

// ---- Commands (save_worker.cpp) ----

enum ECommandKind : int32_t {
    COMMAND_OPEN_READ = 0,
    COMMAND_OPEN_WRITE,
    COMMAND_READ,
    COMMAND_WRITE,
    COMMAND_CLOSE,
    COMMAND_GET_STAT,
    COMMAND_FLUSH_QUOTA,
};

// What a failure outside the call's mask makes the library tell the client.
struct SNotice {
    bool bNotify = false;
    FSVolumeState eState = FS_VOLUME_STATE_READY;
    FSStatus nLastError = FS_STATUS_OK;
    int32_t nViewerCode = 0;
};

struct SCommand {
    ECommandKind eKind = COMMAND_OPEN_READ;
    FSClient* pClient = nullptr;
    FSCmdBlock* pBlock = nullptr;
    FSAsyncCallback pCallback = nullptr;
    void* pContext = nullptr;
    FSErrorMask uiMask = 0;
    // Opens: the file's client path; a commit: the account.
    std::string strPath;
    uint8_t byAccount = 0;
    // Calls on a handle.
    FSFileHandle hFile = 0;
    uint8_t* pReadBuffer = nullptr;
    const uint8_t* pWriteBuffer = nullptr;
    uint32_t uiSize = 0;
    uint32_t uiCount = 0;
    // Where the main thread puts the results before the completion runs.
    FSFileHandle* pHandleOut = nullptr;
    FSStat* pStatOut = nullptr;

    // Results, filled on the worker.
    FSStatus nStatus = FS_STATUS_OK;
    FSFileHandle hResult = 0;
    FSStat Stat{};
    SNotice Notice;
};

// ---- The file work, on the worker (save_io.cpp) ----

// Registers the worker's own client and prepares its command block.
void StartIo();
// Closes every file still open; removes the temporary files of unfinished replacements unless
// bKeepFiles (after a simulated crash). Worker stopped.
void StopIo(bool bKeepFiles);
// Runs the command: false when a simulated crash stopped it (no completion).
bool bExecute(SCommand& command);

// ---- Save areas (save_dir.cpp) ----

// The client path of the account's save area ("/vol/save/01"); empty for account 0.
std::string strSaveArea(uint8_t account);
// The client path of a title's save area for the account; empty when the title has no folder.
std::string strOtherSaveArea(uint64_t titleId, uint8_t account);
// area + "/" + path, refusing (false) an empty or absolute path or one with "." or ".." parts.
bool bJoinPath(const std::string& area, const char* path, std::string* out);

// ---- Errors (save_errors.cpp) ----

// The notice for status of a call with mask (none for success or a failure the mask lets through).
SNotice NoticeFor(FSStatus status, FSErrorMask mask);

// ---- Fault injection (save_faults.cpp) ----

struct SStepFault {
    FSStatus nStatus = FS_STATUS_OK;  // fail the step with this status
    int64_t llShortLimit = -1;        // at most this many bytes, and the stream stops there
    int64_t llPartialLimit = -1;      // at most this many bytes, and the call goes on
    bool bCrash = false;              // stop here
    bool bStateChange = false;        // queue a volume-state notice
    FSVolumeState eState = FS_VOLUME_STATE_READY;
    FSStatus nStateError = FS_STATUS_OK;
};

// Counts the step, runs the hook and gives the faults that hit it.
SStepFault EnterStep(ESaveStep step, const char* path);
// The worker's call has come out of the step hook: no longer held (SaveNoteCallHeld).
void NoteCallLeftHook();
// Bytes a write of want bytes may move before the medium is full; *pbFull when it is then full.
uint32_t uiWriteAllowance(uint32_t want, bool* pbFull);
void SetCrashed();

}  // namespace plat::savei
