// Host stand-in for the console's save-data library and the asynchronous file calls a save job chains,
// over the host file-system client.
//
// Save areas: the account's save area is the folder "/vol/save/NN" (NN: the account slot, two digits)
// of the file-system client; the folder names a caller passes are relative to it. Another title's save
// area is read only, from the host folder registered for its title identifier
// (bSaveSetOtherApplicationRoot), as "<folder>/NN".
//
// One worker thread serves every asynchronous call in the order issued. A completion never runs on the
// worker: it is queued, and SaveRunCompletions runs the queued completions on the calling thread (the
// main thread's save service calls it once per update). An issued call answers FS_STATUS_OK when
// queued and a failure when refused (null arguments, a command block with a call in flight, the library
// not started); a refused call has no completion.
//
// Writes replace files safely: opening a file for writing ("w") opens "<name>.tmp" in the same folder
// (owner-only access); a write loops over partial writes while each makes progress, and fails on one
// that makes none; closing makes the file durable (fsync); SAVEFlushQuotaAsync commits every closed
// temporary file of the account: the old file is kept reachable under a second name "<name>.old"
// (a hard link, so its bytes and access bits are the old file's), the temporary file is renamed over
// the target and the folder is made durable; when that last step fails the kept old file is renamed
// back over the target (or the new file removed when there was none), so a commit that reports a
// failure leaves the old file in place; on success the second name is removed. Any failure removes the
// temporary file; the old file stays as it was. A temporary file or a kept old file left by a crash is
// never a file of its own for the game (it is never opened by its name) and is removed or emptied by
// the next open of that file for writing.
//
// Errors outside a call's mask are the library's own business, as on the console: the client is
// given the error viewer's code (FSGetLastErrorCodeForViewer) and its state-change callback hears of
// it, on the thread that runs the completions, before the call's completion: the storage-full status
// (the host's ENOSPC, EDQUOT) with code 1550100, a medium failure (EIO, EROFS) with 1999999 and the
// fatal volume state, anything else with 1999999. The completion still reports the failure.
#pragma once
#include <cstdint>

#include "platform/fs/fs_client.h"

// ---- Asynchronous calls ---------------------------------------------------------------------------

// The completion of an asynchronous call. status: FS_STATUS_OK or a failure; for reads and writes the
// number of whole elements moved.
using FSAsyncCallback = void (*)(FSClient* client, FSCmdBlock* block, FSStatus status, void* context);

struct FSAsyncParams {
    FSAsyncCallback userCallback;
    void* userContext;
    void* ioMsgQueue;  // must be null: completions are run by SaveRunCompletions
};

// Starts and ends the library (nested: the worker runs from the first SAVEInit to the last
// SAVEShutdown). The last SAVEShutdown waits for the call in progress, drops queued calls and
// completions, closes the files left open and removes the temporary files of unfinished writes.
void SAVEInit();
void SAVEShutdown();

// Makes the account's save area (its folder) when it is missing. FS_STATUS_OK, or the failure of the
// host (FS_STATUS_FULL for a full medium, FS_STATUS_NOT_DIR when a file stands there); FS_STATUS_ACCESS
// for account 0.
FSStatus SAVEInitSaveDir(uint8_t accountSlot);
// Synchronous, on the caller's client and block: a folder of the account's save area.
FSStatus SAVEOpenDir(FSClient* client, FSCmdBlock* block, uint8_t accountSlot, const char* path,
                     FSDirHandle* handle, FSErrorMask mask);
FSStatus SAVEMakeDir(FSClient* client, FSCmdBlock* block, uint8_t accountSlot, const char* path, FSErrorMask mask);

// Opens a file of the account's save area: "r" to read, "w" to write a replacement (see above).
// *handle is set just before the completion runs.
FSStatus SAVEOpenFileAsync(FSClient* client, FSCmdBlock* block, uint8_t accountSlot, const char* path,
                           const char* mode, FSFileHandle* handle, FSErrorMask mask, const FSAsyncParams* params);
// Opens a file of another title's save area, "r" only (any other mode: FS_STATUS_PERMISSION). A title
// without a registered folder has no files (FS_STATUS_NOT_FOUND).
FSStatus SAVEOpenFileOtherApplicationAsync(FSClient* client, FSCmdBlock* block, uint64_t titleId,
                                           uint8_t accountSlot, const char* path, const char* mode,
                                           FSFileHandle* handle, FSErrorMask mask, const FSAsyncParams* params);
// Commits the account's closed replacements: for each the old file kept under its second name, the
// replacement renamed over the target, the folder made durable (see above). FS_STATUS_OK when every
// one was committed (or none was waiting); a failure leaves the old file of that target in place.
FSStatus SAVEFlushQuotaAsync(FSClient* client, FSCmdBlock* block, uint8_t accountSlot, FSErrorMask mask,
                             const FSAsyncParams* params);

// size * count bytes from the start of the file into buffer, looping until every byte arrived or the
// file ended; the completion's status is the number of whole elements read.
FSStatus FSReadFileAsync(FSClient* client, FSCmdBlock* block, uint8_t* buffer, uint32_t size, uint32_t count,
                         FSFileHandle handle, uint32_t flag, FSErrorMask mask, const FSAsyncParams* params);
// size * count bytes from buffer to the file from its start, looping over partial writes until every
// byte is written; a write that makes no progress fails the call (FS_STATUS_FULL) and removes the
// replacement. The completion's status is the number of whole elements written.
FSStatus FSWriteFileAsync(FSClient* client, FSCmdBlock* block, const uint8_t* buffer, uint32_t size,
                          uint32_t count, FSFileHandle handle, uint32_t flag, FSErrorMask mask,
                          const FSAsyncParams* params);
// Closes a file; a replacement is first made durable (a failure removes it). The close of a replacement
// whose write failed reports FS_STATUS_CANCELLED.
FSStatus FSCloseFileAsync(FSClient* client, FSCmdBlock* block, FSFileHandle handle, FSErrorMask mask,
                          const FSAsyncParams* params);
// The open file's status; *stat is set just before the completion runs.
FSStatus FSGetStatFileAsync(FSClient* client, FSCmdBlock* block, FSFileHandle handle, FSStat* stat,
                            FSErrorMask mask, const FSAsyncParams* params);

namespace plat {

// Runs the queued completions (and the state-change notifications before them) on the calling thread,
// in the order they arrived; the number run.
int32_t SaveRunCompletions();
// Waits for the client's call in progress to return, then drops its queued calls and completions
// (they never run). After it nothing of the library touches the client's buffers.
void SaveCancelClient(FSClient* client);
// Waits until a completion of the client is queued, at most microseconds of real time (the worker's
// I/O takes real time whatever the platform clock does); true when one is queued.
bool bSaveWaitForCompletion(const FSClient* client, uint32_t microseconds);
// Waits until the worker has served every call the client issued (none queued or running: their
// completions, if any, are queued); true when it has. On a stepped clock this keeps the frames a save
// takes from following how long the host's disk took. A call the step hook holds (SaveNoteCallHeld)
// counts as served until it has left the hook. The wait lasts as long as the worker moves on (a call
// served, a step taken, processor time used): only after microseconds of real time (the clock's pace
// guard, plat::nPaceGuardNowMs) in which it did not does it give up, false, with a debug line naming
// the worker.
bool bSaveSettleClient(const FSClient* client, uint32_t microseconds);
// True while the client has an issued call whose completion has not run (or been dropped).
bool bSaveClientHasCall(const FSClient* client);

// The host folder of another title's save area, read only; null or empty forgets it. False for a
// folder path the file-system client refuses.
bool bSaveSetOtherApplicationRoot(uint64_t titleId, const char* hostDir);

// The file name of a replacement's temporary file: name + ".tmp"; of the old file kept while a
// replacement is committed: name + ".old".
inline constexpr const char* kSaveTempSuffix = ".tmp";
inline constexpr const char* kSaveKeepSuffix = ".old";

// The error viewer's codes the library sets: a full medium, and every other failure.
constexpr int32_t kSaveErrorCodeStorageFull = 1550100;
constexpr int32_t kSaveErrorCodeGeneric = 1999999;

// ---- Fault injection, for tests ----

// The steps of the calls, as fault injection and the counts see them.
enum ESaveStep : int32_t {
    SAVE_STEP_OPEN = 0,    // an open for reading, or of a replacement's temporary file
    SAVE_STEP_READ,        // each read of a read call (it loops)
    SAVE_STEP_WRITE,       // each piece of a write call (kSaveWritePiece bytes at most)
    SAVE_STEP_FLUSH_FILE,  // a replacement made durable, at its close
    SAVE_STEP_CLOSE,
    SAVE_STEP_GET_STAT,
    SAVE_STEP_KEEP_OLD,    // the commit: the old file kept under its second name
    SAVE_STEP_RENAME,      // the commit: a replacement renamed over its target
    SAVE_STEP_FLUSH_DIR,   // the commit: the folder made durable
    SAVE_STEP_COUNT,
    SAVE_STEP_ANY = SAVE_STEP_COUNT,
};

// Bytes of one write step.
constexpr uint32_t kSaveWritePiece = 256 * 1024;

// The nth step of the kind from now on (1 = the next) fails with status without touching the host.
void SaveFaultFailStep(ESaveStep step, int32_t nth, FSStatus status);
// The nth read or write step moves at most bytes and the stream stops there: a read finds the file
// ended, a write makes no further progress and fails.
void SaveFaultShortTransfer(ESaveStep step, int32_t nth, uint32_t bytes);
// The nth read or write step moves at most bytes, and the call goes on with the rest (a partial
// transfer that still made progress).
void SaveFaultPartialTransfer(ESaveStep step, int32_t nth, uint32_t bytes);
// After bytes more bytes written (by any write), every write fails as on a full medium.
void SaveFaultDiskFullAfter(uint32_t bytes);
// The nth step of the kind never happens, nor anything after it: the worker drops every call from
// then on without a completion, as if the process had died there. SAVEShutdown then leaves the files
// as they are (temporary files included).
void SaveFaultCrashAt(ESaveStep step, int32_t nth);
// At the nth step of the kind the volume changes to state (the client's last error lastError): its
// notification is queued before the step's completion; with FS_VOLUME_STATE_FATAL the step fails
// with lastError.
void SaveFaultVolumeStateAt(ESaveStep step, int32_t nth, FSVolumeState state, FSStatus lastError);
// Called on the worker before every step, with the step and the path (null for a call on a handle).
using SaveStepHook = void (*)(void* context, ESaveStep step, const char* path);
void SaveFaultSetHook(SaveStepHook hook, void* context);
// Said by a step hook that holds its call until a test lets it go (a disk that does not answer):
// bSaveSettleClient then stops waiting for the call, which would otherwise cost each poll of the job
// the settle's whole time limit. A hook that only takes long (a slow disk) says nothing.
void SaveNoteCallHeld();
// Removes every fault, the hook and the crashed state.
void SaveFaultClear();
// True once a simulated crash stopped the worker.
bool bSaveCrashed();
// Steps taken of the kind (SAVE_STEP_ANY: all) since the last reset, and the reset.
uint32_t uiSaveGetStepCount(ESaveStep step);
void SaveResetStepCounts();

}  // namespace plat
