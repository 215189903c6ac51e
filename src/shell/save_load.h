// The save-and-load service: the one object through which the program reads and writes the files of
// its save folder (15 game slots, system data, made and edited officers, items, tactics, card data,
// campaign) and, read only, four files of the base edition's save folder.
//
// A caller starts one job (Initialize with a mode and, for game slots, a slot), polls Update until it
// answers 0 (Update(1) pumps one frame per busy poll), reads the result flags and calls Release:
//
//     pSaveLoad->Initialize(SLMODE_GAME_SAVE, slot);
//     while (pSaveLoad->Update(1) != 0) {}
//     const bool bOk = pSaveLoad->IsFlag(SLFLAG_WRITTEN);   // SLFLAG_READ after a read
//     pSaveLoad->Release();
//
// Every job ends with exactly one of SLFLAG_WRITTEN (write), SLFLAG_READ (read) or SLFLAG_FAILED.
// The file I/O runs on the save layer's worker thread; the completions of the chain, the image
// builders and the loaders all run on the main thread inside Update. The one-second pauses that some
// modes keep after their last step are "not before" deadlines on the platform clock, which Update
// honours: a modal poll during a pause stands for one frame's time, never a blocking second. Writes
// are crash-safe: the old file stays whole until the new one is complete on disk. An object that is
// no longer the instance (the orderly end took it down while a caller still held it) answers as an
// idle service whose job failed, and is never touched.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/fs/fs_client.h"
#include "platform/save/save.h"

namespace ovra {
class IMemoryAllocator;
}
struct SSaveHeader;

// The jobs (their numbers are fixed; callers pass them).
enum E_SAVELOAD_MODE : uint32_t {
    SLMODE_GAME_SAVE = 0,
    SLMODE_GAME_LOAD = 1,
    SLMODE_SYSTEM_SAVE = 2,
    SLMODE_SYSTEM_LOAD = 3,
    SLMODE_MADE_OFFICER_SAVE = 4,
    SLMODE_MADE_OFFICER_LOAD = 5,
    SLMODE_CARD_SAVE = 6,
    SLMODE_CARD_LOAD = 7,
    SLMODE_EDITED_OFFICER_SAVE = 8,
    SLMODE_EDITED_OFFICER_LOAD = 9,
    SLMODE_GAME_HEADER = 10,
    SLMODE_ITEM_SAVE = 11,
    SLMODE_ITEM_LOAD = 12,
    SLMODE_TACTICS_SAVE = 13,
    SLMODE_TACTICS_LOAD = 14,
    SLMODE_IMPORT_SYSTEM = 15,
    SLMODE_IMPORT_EDITED_OFFICER = 16,
    SLMODE_IMPORT_MADE_OFFICER = 17,
    SLMODE_IMPORT_CARD = 18,
    SLMODE_CAMPAIGN_SAVE = 19,
    SLMODE_CAMPAIGN_LOAD = 20,
    SLMODE_NONE = 21,
};

// The result bits of a job (masks of the flag byte).
enum E_SAVELOAD_FLAG : uint8_t {
    SLFLAG_WRITTEN = 0x01,  // a write job's file is complete and in place
    SLFLAG_READ = 0x02,     // a read job delivered every byte and the mode's loader accepted them
    SLFLAG_FAILED = 0x08,   // the job ended without its WRITTEN or READ
};

class CSaveLoad {
public:
    // Game slots 0..14 (files "SaveDatUx_00.vqx" .. "_14.vqx").
    static constexpr int32_t kSlotNum = 15;
    // The job buffers' alignment.
    static constexpr uint32_t kBufferAlign = 64;
    // The pause some modes keep after their last step, in milliseconds.
    static constexpr int32_t kWaitMs = 1000;
    // The error viewer's codes: storage full, and any other failure of the save area.
    static constexpr int32_t kErrorCodeStorageFull = plat::kSaveErrorCodeStorageFull;
    static constexpr int32_t kErrorCodeGeneric = plat::kSaveErrorCodeGeneric;
    // How long the orderly end waits for a busy job, in milliseconds of the platform clock.
    static constexpr int32_t kExitWaitMs = 5000;

    // Nothing when an instance exists or the allocator is null. Otherwise starts the save and account
    // layers, makes the instance from the allocator (no job, not busy), makes it current and calls
    // CreateSaveDir.
    static void CreateInstance(ovra::IMemoryAllocator* allocator);
    // With an instance and an allocator: waits for the save layer's command in progress, drops the
    // job's other commands, releases the job, destroys the instance, gives its memory back and forgets
    // it; the account layer is ended whenever an instance existed.
    static void DeleteInstance(ovra::IMemoryAllocator* allocator);
    // The instance, or null.
    static CSaveLoad* pGetInstance();

    // Makes sure the save folder exists: found (existed and ready), or made after the account's save
    // area was set up (ready). When the save area cannot be set up, the error viewer shows the
    // storage-full or the generic code (headless: one line on standard error) and the program ends in
    // order with a non-zero status. No effect without an instance.
    static void CreateSaveDir();

    // Starts one job: true when it was set up (running, or ended at once with SLFLAG_FAILED). slot is
    // used by modes 0, 1 and 10 only (-1 means slot 0; above 14 the job fails); other callers pass -1.
    // The job ends at once with SLFLAG_FAILED, not busy: the save folder not ready, a slot out of
    // range, a buffer that cannot be allocated, an image that cannot be built, an open the save layer
    // refuses, a mode outside 0..20. Refused (false), the job in hand left exactly as it was, while
    // another job is set up or a command of one is still outstanding.
    bool Initialize(E_SAVELOAD_MODE mode, int32_t slot);
    // When the job is busy and pump is nonzero, runs one frame of the frame pump; then runs the
    // completions that arrived and the deadline that passed. Answers nonzero while the job is busy.
    int32_t Update(int32_t pump);
    // True when the flag's bit is set (read it before Release).
    bool IsFlag(E_SAVELOAD_FLAG flag) const;
    // Ends the job: clears the flags, state back to SLMODE_NONE, frees the buffer and forgets the
    // handle, size and file status. Nothing on an idle object, nor while the job is busy.
    void Release();

    // The slot list: for each slot 0..14 a header job; a slot whose header is read is descrambled into
    // headers[slot] with its file time (FSTime, the modification time) in times[slot], and when the
    // slot holds a valid save (the header passes the check, identifier and version 10, and the file is
    // whole and intact: bReadSlotHeader) its bit is set in mask and it counts. Answers the count; 0
    // with the outputs untouched when the save folder is not ready.
    int32_t GetSaveHeaders(uint32_t& mask, SSaveHeader* headers, uint64_t* times);

    // Job buffers from the work heap, 64-byte aligned; Free ignores null.
    static void* Malloc(uint32_t size);
    static void Free(void* p);

    // The save folder was found at start-up / exists now.
    int32_t isSaveDirExisted() const { return m_nSaveDirExisted; }
    // The main menu marks the folder as found once it asked its first-run question.
    void SetSaveDirExisted(int32_t existed) { m_nSaveDirExisted = existed; }
    int32_t isSaveDirReady() const { return m_nSaveDirReady; }
    // The current job's mode (SLMODE_NONE when idle) and whether its chain runs.
    E_SAVELOAD_MODE eGetState() const { return m_eState; }
    bool isBusy() const { return m_nBusy.load(std::memory_order_acquire) != 0; }
    // The header job's bytes (the header first, then the rest of a file of the slot file's size) and
    // file status, valid after its SLFLAG_READ until Release.
    const uint8_t* pGetBuffer() const { return m_pBuffer; }
    const FSStat& GetFileStat() const { return m_Stat; }
    // A read job's file was there and opened (whatever became of its bytes), valid until Release:
    // tells a missing file from one that was refused.
    bool isFileFound() const { return m_bFileFound; }

    // Blocks until a completion of the instance's job has arrived for Update to run, at most
    // microseconds of real time; for callers with no frame to pump (tools, the orderly end). True when
    // one has arrived.
    static bool bWaitForCompletion(uint32_t microseconds);
    // True while a job of the instance is busy or a command of one is outstanding.
    static bool bIsAnyJobBusy();
    // The orderly end's wait: on the main thread runs Update(0) (elsewhere only watches) until no job
    // is busy or maxMs of the platform clock passed, sleeping a millisecond between polls; true when
    // none is busy.
    static bool bWaitWhileBusy(int32_t maxMs);

    // The base edition's title identifier, whose save area the import modes read (configuration).
    static constexpr uint64_t kDefaultBaseTitleId = 0x0005000051554F52ull;
    static void SetBaseTitleId(uint64_t titleId);
    static uint64_t ullGetBaseTitleId();

    // Completions of the chains run so far, and how many of them ran off the main thread (always 0:
    // the save layer's completions are run by Update); for tests.
    static uint32_t uiGetCompletionCount();
    static uint32_t uiGetOffMainThreadCount();

private:
    CSaveLoad();
    ~CSaveLoad();
    CSaveLoad(const CSaveLoad&) = delete;
    CSaveLoad& operator=(const CSaveLoad&) = delete;

    // The steps of the chains, run on the main thread by Update (context: the instance).
    static void OpenReadCallback(FSClient* client, FSCmdBlock* block, FSStatus status, void* context);
    static void StatReadCallback(FSClient* client, FSCmdBlock* block, FSStatus status, void* context);
    static void ReadCallback(FSClient* client, FSCmdBlock* block, FSStatus status, void* context);
    static void CloseReadCallback(FSClient* client, FSCmdBlock* block, FSStatus status, void* context);
    static void OpenWriteCallback(FSClient* client, FSCmdBlock* block, FSStatus status, void* context);
    static void WriteCallback(FSClient* client, FSCmdBlock* block, FSStatus status, void* context);
    static void CloseWriteCallback(FSClient* client, FSCmdBlock* block, FSStatus status, void* context);
    static void QuotaCallback(FSClient* client, FSCmdBlock* block, FSStatus status, void* context);
    // The completion of a command that outlived its job (a fatal volume state ended the job).
    static void AbandonedCallback(FSClient* client, FSCmdBlock* block, FSStatus status, void* context);
    static void stateChangeCallback(FSClient* client, FSVolumeState state, void* context);
    // A fatal volume state: the busy job ends failed at once (its outstanding command returns later).
    void EndOnFatalState();

    // What a completion ends: an open, a close, or another step.
    enum ECompletion : int32_t { COMPLETION_OPEN, COMPLETION_CLOSE, COMPLETION_OTHER };
    // Every completion first: counts it, takes the outstanding mark, follows the open file; false when
    // the job was abandoned (the completion then only closes the file and lets go).
    bool bTakeCompletion(FSStatus status, ECompletion kind);
    // The async parameters of a chain step.
    FSAsyncParams Params(FSAsyncCallback callback);
    // A command is marked outstanding before it is issued; a refused one is unmarked and ends the job
    // failed (true when issued).
    void MarkIssue() { m_nOutstanding.fetch_add(1, std::memory_order_acq_rel); }
    bool bIssued(FSStatus status);
    // Ends the job with result (SLFLAG_WRITTEN, SLFLAG_READ, or 0: failed), after the one-second pause
    // when bWait.
    void EndJob(uint8_t result, bool bWait);
    void SetFlag(uint8_t flag) { m_byFlags.fetch_or(flag, std::memory_order_acq_rel); }
    // The pending end once its deadline passed.
    void FinishPendingEnd();
    // A step failed with the file open: close it, then end the job failed.
    void CloseAndFail();
    // Frees the job's buffer, or hands it to the outstanding command to free when it returns.
    void DropBuffer();

    // The job's state (main thread only, except busy and the flags, which others may read).
    E_SAVELOAD_MODE m_eState;
    std::atomic<uint8_t> m_byFlags;
    uint8_t* m_pBuffer;
    FSClient m_Client;
    FSCmdBlock m_CmdBlock;
    FSFileHandle m_hFile;
    uint32_t m_uiSize;
    FSStat m_Stat;
    std::atomic<int32_t> m_nBusy;
    int32_t m_nSaveDirExisted;
    int32_t m_nSaveDirReady;

    // Commands issued whose completion has not run.
    std::atomic<int32_t> m_nOutstanding;
    // A fatal volume state ended the job while a command was outstanding.
    bool m_bAbandoned;
    // The buffer of a released job whose command is still outstanding.
    uint8_t* m_pOrphanBuffer;
    // A fatal volume state heard off the main thread, for the next Update.
    std::atomic<bool> m_bFatalPending;
    // The job's file is open (its handle in m_hFile).
    bool m_bFileOpen;
    // A step failed and the file is being closed.
    bool m_bFailing;
    // The file was read whole and its size was right.
    bool m_bReadWhole;
    // The read job's open succeeded.
    bool m_bFileFound = false;
    // The job's end waits for its deadline.
    bool m_bEndPending;
    uint8_t m_byEndResult;
    int64_t m_llNotBefore;  // platform ticks
    uint8_t m_byAccountSlot;
    // The file's path inside the save area ("QuorUx/SaveDatUx_00.vqx"), built by a checked format.
    char m_szPath[64];
};
