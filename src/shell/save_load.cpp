// The save-and-load service: its one instance, the save folder, and the read and write chains of a job
// over the save layer, whose completions run here on the main thread inside Update.
#include "shell/save_load.h"

#include <cstring>
#include <new>

#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/save_header.h"
#include "gamedata/stand_in_journal.h"
#include "platform/act/act.h"
#include "platform/fs/fs_report.h"
#include "platform/kernel/os_time.h"
#include "shell/app_end.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/platform_startup.h"
#include "shell/save_files.h"
#include "shell/shell_services.h"
#include "shell/work_allocator.h"

namespace {

CSaveLoad* s_pSaveLoadInstance = nullptr;
uint64_t s_ullBaseTitleId = CSaveLoad::kDefaultBaseTitleId;
// Counted on the main thread, read by tests.
uint32_t s_uiCompletions = 0;
uint32_t s_uiOffMainThread = 0;

// The real time the orderly end's wait gives the worker before the platform clock moves on.
constexpr uint32_t kExitPollMicroseconds = 1000;
// The real time without any progress of the worker after which a poll on the stepped clock stops
// waiting for it to serve the job's calls (a disk that stands that long is a fault: the job then goes
// on as on the real clock): the stepped clock's own limit for the threads it paces.
constexpr uint32_t kSettleMicroseconds = static_cast<uint32_t>(plat::kPaceHangMs * 1000);

// One frame of a modal wait: a sixtieth of a second, in platform ticks.
constexpr int64_t kFrameTicks = kTicksPerSecond / 60;

// The process status of an end forced by a save folder that cannot be used.
constexpr int32_t kSaveDirFailureStatus = 3;

// The one-second pause, in platform ticks.
int64_t llWaitTicks() { return OSMillisecondsToTicks(CSaveLoad::kWaitMs); }

CSaveLoad& Self(void* context) { return *static_cast<CSaveLoad*>(context); }

// Whether object is the instance: a caller may still hold the service after the orderly end took it
// down (when the process end returns, as in tests); such an object is never touched again.
bool bIsLive(const CSaveLoad* object) { return object != nullptr && object == s_pSaveLoadInstance; }

// The save area cannot be set up: the player is told through the error viewer (headless: its printed
// line) when one can show it; once the message is answered, one line on standard error names the
// folder and why, and the program ends in order with a failure status.
void FailSaveDir(int32_t code, uint32_t faultMark)
{
    CCafeErrorManager* errors = CCafeErrorManager::pGetInstance();
    if (errors != nullptr && errors->bRequestOpenErrMsg(code, E_CAFE_SCREEN_BOTH, nullptr) != 0) {
        while (errors->IsDisplayMsg() != 0 && !CheckExitGame()) {
            errors->Update();
            if (CCafeHomeManager* home = CCafeHomeManager::pGetInstance(); home != nullptr) {
                home->Update();
            }
            PresentForCafe(false);
            OSSleepTicks(kFrameTicks);
        }
    }
    // The folder and why, as the save library noted them.
    plat::FsReportFailure("the save folder cannot be made", faultMark);
    AppErrorEnd(kSaveDirFailureStatus);
}

}  // namespace

CSaveLoad::CSaveLoad()
    : m_eState(SLMODE_NONE), m_byFlags(0), m_pBuffer(nullptr), m_Client{}, m_CmdBlock{}, m_hFile(0), m_uiSize(0),
      m_Stat{}, m_nBusy(0), m_nSaveDirExisted(0), m_nSaveDirReady(0), m_nOutstanding(0), m_bAbandoned(false),
      m_pOrphanBuffer(nullptr), m_bFatalPending(false), m_bFileOpen(false), m_bFailing(false), m_bReadWhole(false),
      m_bEndPending(false), m_byEndResult(0), m_llNotBefore(0), m_byAccountSlot(0), m_szPath{}
{
    FSAddClient(&m_Client, FS_ERROR_MASK_NONE);
    FSInitCmdBlock(&m_CmdBlock);
}

CSaveLoad::~CSaveLoad()
{
    // Nothing of the save layer touches this object's buffers after the cancel.
    plat::SaveCancelClient(&m_Client);
    m_nOutstanding.store(0, std::memory_order_release);
    m_nBusy.store(0, std::memory_order_release);
    Free(m_pBuffer);
    m_pBuffer = nullptr;
    Free(m_pOrphanBuffer);
    m_pOrphanBuffer = nullptr;
    FSSetStateChangeNotification(&m_Client, nullptr);
    FSDelClient(&m_Client, FS_ERROR_MASK_NONE);
    SAVEShutdown();
}

void CSaveLoad::CreateInstance(ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CSaveLoad::CreateInstance");
    if (s_pSaveLoadInstance != nullptr || allocator == nullptr) {
        return;
    }
    SAVEInit();
    nn::act::Initialize();
    void* block = allocator->Alloc(sizeof(CSaveLoad), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        nn::act::Finalize();
        SAVEShutdown();
        return;
    }
    s_pSaveLoadInstance = new (block) CSaveLoad();
    CreateSaveDir();
}

void CSaveLoad::DeleteInstance(ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CSaveLoad::DeleteInstance");
    if (s_pSaveLoadInstance == nullptr) {
        return;
    }
    if (allocator != nullptr) {
        CSaveLoad* instance = s_pSaveLoadInstance;
        s_pSaveLoadInstance = nullptr;
        instance->~CSaveLoad();
        allocator->Free(instance);
    }
    nn::act::Finalize();
}

CSaveLoad* CSaveLoad::pGetInstance() { return s_pSaveLoadInstance; }

void CSaveLoad::CreateSaveDir()
{
    CSaveLoad* self = s_pSaveLoadInstance;
    if (self == nullptr) {
        return;
    }
    self->m_byAccountSlot = nn::act::GetSlotNo();
    FSDirHandle dir = 0;
    if (SAVEOpenDir(&self->m_Client, &self->m_CmdBlock, self->m_byAccountSlot, kSaveDirName, &dir,
                    FS_ERROR_MASK_NOT_FOUND) == FS_STATUS_OK) {
        FSCloseDir(&self->m_Client, &self->m_CmdBlock, dir, FS_ERROR_MASK_NONE);
        self->m_nSaveDirExisted = 1;
        self->m_nSaveDirReady = 1;
        return;
    }
    const uint32_t faultMark = plat::uiFsFaultMark();
    const FSStatus status = SAVEInitSaveDir(self->m_byAccountSlot);
    if (status != FS_STATUS_OK) {
        // The instance may be gone once this returns: the orderly end tears the service down.
        FailSaveDir(status == FS_STATUS_FULL ? kErrorCodeStorageFull : kErrorCodeGeneric, faultMark);
        return;
    }
    // A failure here reaches the error viewer through the state-change notification; the main menu
    // asks again.
    const FSStateChangeInfo info = {&stateChangeCallback, self, nullptr};
    FSSetStateChangeNotification(&self->m_Client, &info);
    if (SAVEMakeDir(&self->m_Client, &self->m_CmdBlock, self->m_byAccountSlot, kSaveDirName, FS_ERROR_MASK_NONE) ==
        FS_STATUS_OK) {
        self->m_nSaveDirReady = 1;
    }
}

FSAsyncParams CSaveLoad::Params(FSAsyncCallback callback) { return FSAsyncParams{callback, this, nullptr}; }

bool CSaveLoad::bIssued(FSStatus status)
{
    if (status == FS_STATUS_OK) {
        return true;
    }
    m_nOutstanding.fetch_sub(1, std::memory_order_acq_rel);
    EndJob(0, false);
    return false;
}

bool CSaveLoad::Initialize(E_SAVELOAD_MODE mode, int32_t slot)
{
    if (!bIsLive(this) || m_eState != SLMODE_NONE || isBusy() || m_nOutstanding.load(std::memory_order_acquire) != 0) {
        return false;
    }
    m_pBuffer = nullptr;
    m_eState = mode;
    m_byFlags.store(0, std::memory_order_release);
    m_bFailing = false;
    m_bReadWhole = false;
    m_bFileFound = false;
    m_bEndPending = false;
    m_bFileOpen = false;
    m_hFile = 0;
    m_uiSize = 0;
    std::memset(&m_Stat, 0, sizeof(m_Stat));

    const SSaveFileSpec* spec = pGetSaveFileSpec(mode);
    if (m_nSaveDirReady == 0 || spec == nullptr) {
        SetFlag(SLFLAG_FAILED);
        return true;
    }
    const bool bSlotMode = mode == SLMODE_GAME_SAVE || mode == SLMODE_GAME_LOAD || mode == SLMODE_GAME_HEADER;
    // -1 (and any negative slot) is slot 0; the other modes have none.
    const int32_t fileSlot = bSlotMode ? (slot < 0 ? 0 : slot) : 0;
    m_byAccountSlot = nn::act::GetSlotNo();
    if (m_byAccountSlot == nn::act::kInvalidSlotNo ||
        !bFormatSaveFilePath(mode, fileSlot, m_szPath, sizeof(m_szPath))) {
        SetFlag(SLFLAG_FAILED);
        return true;
    }
    const FSStateChangeInfo info = {&stateChangeCallback, this, nullptr};
    FSSetStateChangeNotification(&m_Client, &info);

    m_uiSize = spec->uiSize;
    m_pBuffer = static_cast<uint8_t*>(Malloc(m_uiSize));
    if (m_pBuffer == nullptr) {
        SetFlag(SLFLAG_FAILED);
        return true;
    }
    // A read that comes short can never leave old bytes behind.
    std::memset(m_pBuffer, 0, m_uiSize);

    if (spec->bWrite) {
        if (!spec->pBuild(m_pBuffer, m_uiSize)) {
            SetFlag(SLFLAG_FAILED);
            return true;
        }
        SAVEMakeDir(&m_Client, &m_CmdBlock, m_byAccountSlot, kSaveDirName, FS_ERROR_MASK_EXISTS);
    }
    m_nBusy.store(1, std::memory_order_release);
    MarkIssue();
    const FSAsyncParams params = Params(spec->bWrite ? &OpenWriteCallback : &OpenReadCallback);
    FSStatus status = FS_STATUS_OK;
    if (spec->bWrite) {
        status = SAVEOpenFileAsync(&m_Client, &m_CmdBlock, m_byAccountSlot, m_szPath, "w", &m_hFile,
                                   FS_ERROR_MASK_NONE, &params);
    } else if (spec->bBaseEdition) {
        status = SAVEOpenFileOtherApplicationAsync(&m_Client, &m_CmdBlock, s_ullBaseTitleId, m_byAccountSlot, m_szPath,
                                                   "r", &m_hFile, FS_ERROR_MASK_NOT_FOUND, &params);
    } else {
        status = SAVEOpenFileAsync(&m_Client, &m_CmdBlock, m_byAccountSlot, m_szPath, "r", &m_hFile,
                                   FS_ERROR_MASK_NOT_FOUND, &params);
    }
    bIssued(status);
    return true;
}

int32_t CSaveLoad::Update(int32_t pump)
{
    census::Updated("CSaveLoad");
    if (!bIsLive(this)) {
        return 0;
    }
    if (m_bFatalPending.load(std::memory_order_acquire)) {
        EndOnFatalState();
    }
    // A poll of a busy job is one frame of the caller's wait, whatever the completions then do.
    if (isBusy() && pump != 0) {
        // A pause after the job's last step lasts as long as the frames pumped meanwhile: each modal
        // poll stands for one frame's time (on a stepped clock that time is stepped).
        if (m_bEndPending) {
            const int64_t left = m_llNotBefore - OSGetTime();
            OSSleepTicks(left < kFrameTicks ? left : kFrameTicks);
        }
        DefaultRenderScene();
        // The frame may have ended the program, and the service with it.
        if (!bIsLive(this)) {
            return 0;
        }
    }
    // On the stepped clock each call the job issued is served before its completions are looked at, so
    // that a job takes the same frames however long the host's disk takes (a test's pictures and its
    // script's presses keep their frames on a loaded machine).
    if (isBusy() && plat::bSteppedClockActive()) {
        static_cast<void>(plat::bSaveSettleClient(&m_Client, kSettleMicroseconds));
    }
    plat::SaveRunCompletions();
    FinishPendingEnd();
    return isBusy() ? 1 : 0;
}

bool CSaveLoad::IsFlag(E_SAVELOAD_FLAG flag) const
{
    if (!bIsLive(this)) {
        return flag == SLFLAG_FAILED;
    }
    return (m_byFlags.load(std::memory_order_acquire) & flag) != 0;
}

void CSaveLoad::Release()
{
    if (!bIsLive(this) || m_eState == SLMODE_NONE || isBusy()) {
        return;
    }
    m_byFlags.store(0, std::memory_order_release);
    m_eState = SLMODE_NONE;
    DropBuffer();
    // A command still outstanding may yet need the handle to close its file.
    if (m_nOutstanding.load(std::memory_order_acquire) == 0) {
        m_hFile = 0;
    }
    m_uiSize = 0;
    m_bFileFound = false;
    std::memset(&m_Stat, 0, sizeof(m_Stat));
}

void CSaveLoad::DropBuffer()
{
    if (m_pBuffer == nullptr) {
        return;
    }
    if (m_nOutstanding.load(std::memory_order_acquire) != 0) {
        // The outstanding command may still move bytes into it: freed when it returns.
        Free(m_pOrphanBuffer);
        m_pOrphanBuffer = m_pBuffer;
    } else {
        Free(m_pBuffer);
    }
    m_pBuffer = nullptr;
}

int32_t CSaveLoad::GetSaveHeaders(uint32_t& mask, SSaveHeader* headers, uint64_t* times)
{
    if (!bIsLive(this) || m_nSaveDirReady == 0 || headers == nullptr || times == nullptr) {
        return 0;
    }
    mask = 0;
    int32_t count = 0;
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        // A job that a fatal volume state ended may still have a command out: it returns first.
        while (m_eState == SLMODE_NONE && m_nOutstanding.load(std::memory_order_acquire) != 0) {
            Update(0);
            DefaultRenderScene();
            if (s_pSaveLoadInstance != this) {
                return count;
            }
        }
        if (!Initialize(SLMODE_GAME_HEADER, slot)) {
            break;  // another job is in hand
        }
        while (Update(1) != 0) {
            if (s_pSaveLoadInstance != this) {
                return count;  // the program ended meanwhile
            }
        }
        if (IsFlag(SLFLAG_READ)) {
            // A header that fails the check is still copied, without its bit.
            if (bReadSlotHeader(m_pBuffer, m_uiSize, &headers[slot])) {
                mask |= 1u << slot;
                ++count;
            }
            times[slot] = m_Stat.mtime;
        }
        Release();
    }
    return count;
}

void* CSaveLoad::Malloc(uint32_t size)
{
    ovra::CSafeMemoryAllocator* heap = pGetWorkAllocator();
    if (heap == nullptr || size == 0) {
        return nullptr;
    }
    return heap->Align(size, kBufferAlign, ovra::MakeAllocInfo(ovra::kAllocTagGame));
}

void CSaveLoad::Free(void* p)
{
    if (p != nullptr) {
        pGetWorkAllocator()->Free(p);
    }
}

bool CSaveLoad::bIsAnyJobBusy()
{
    const CSaveLoad* self = s_pSaveLoadInstance;
    return self != nullptr && (self->isBusy() || self->m_nOutstanding.load(std::memory_order_acquire) != 0);
}

bool CSaveLoad::bWaitForCompletion(uint32_t microseconds)
{
    const CSaveLoad* self = s_pSaveLoadInstance;
    return self != nullptr && plat::bSaveWaitForCompletion(&self->m_Client, microseconds);
}

bool CSaveLoad::bWaitWhileBusy(int32_t maxMs)
{
    const int64_t deadline = OSGetTime() + OSMillisecondsToTicks(maxMs);
    const int64_t step = OSMillisecondsToTicks(1);
    while (bIsAnyJobBusy()) {
        if (OSGetTime() >= deadline) {
            return false;
        }
        CSaveLoad* self = s_pSaveLoadInstance;
        if (isMainThread()) {
            self->Update(0);
            if (!bIsAnyJobBusy()) {
                break;
            }
            // The worker's I/O takes real time, even on a stepped clock: give it a real moment before
            // the platform clock moves on.
            if (!self->m_bEndPending) {
                bWaitForCompletion(kExitPollMicroseconds);
            }
        }
        OSSleepTicks(step);
    }
    return true;
}

void CSaveLoad::SetBaseTitleId(uint64_t titleId) { s_ullBaseTitleId = titleId; }

uint64_t CSaveLoad::ullGetBaseTitleId() { return s_ullBaseTitleId; }

uint32_t CSaveLoad::uiGetCompletionCount() { return s_uiCompletions; }

uint32_t CSaveLoad::uiGetOffMainThreadCount() { return s_uiOffMainThread; }

// ---- The end of a job ----

void CSaveLoad::EndJob(uint8_t result, bool bWait)
{
    m_bEndPending = true;
    m_byEndResult = result;
    m_llNotBefore = bWait ? OSGetTime() + llWaitTicks() : OSGetTime();
    FinishPendingEnd();
}

void CSaveLoad::FinishPendingEnd()
{
    if (!m_bEndPending || OSGetTime() < m_llNotBefore) {
        return;
    }
    m_bEndPending = false;
    // The result is in place before busy drops (a reader that sees busy 0 sees the flags).
    SetFlag(m_byEndResult != 0 ? m_byEndResult : static_cast<uint8_t>(SLFLAG_FAILED));
    m_nBusy.store(0, std::memory_order_release);
}

void CSaveLoad::CloseAndFail()
{
    m_bFailing = true;
    MarkIssue();
    const FSAsyncParams params = Params(pGetSaveFileSpec(m_eState)->bWrite ? &CloseWriteCallback : &CloseReadCallback);
    bIssued(FSCloseFileAsync(&m_Client, &m_CmdBlock, m_hFile, FS_ERROR_MASK_NONE, &params));
}

bool CSaveLoad::bTakeCompletion(FSStatus status, ECompletion kind)
{
    ++s_uiCompletions;
    if (!isMainThread()) {
        ++s_uiOffMainThread;
    }
    m_nOutstanding.fetch_sub(1, std::memory_order_acq_rel);
    if (kind == COMPLETION_OPEN && status == FS_STATUS_OK) {
        m_bFileOpen = true;
    } else if (kind == COMPLETION_CLOSE) {
        m_bFileOpen = false;
    }
    if (!m_bAbandoned) {
        return true;
    }
    // The job is over: a file still open is closed, and the buffer goes once nothing of the job is
    // outstanding any more.
    if (m_bFileOpen && kind != COMPLETION_CLOSE) {
        MarkIssue();
        const FSAsyncParams params = Params(&AbandonedCallback);
        if (FSCloseFileAsync(&m_Client, &m_CmdBlock, m_hFile, FS_ERROR_MASK_NONE, &params) != FS_STATUS_OK) {
            m_nOutstanding.fetch_sub(1, std::memory_order_acq_rel);
            m_bFileOpen = false;
        }
    }
    if (m_nOutstanding.load(std::memory_order_acquire) == 0) {
        m_bAbandoned = false;
        m_hFile = 0;
        Free(m_pOrphanBuffer);
        m_pOrphanBuffer = nullptr;
    }
    return false;
}

void CSaveLoad::AbandonedCallback(FSClient*, FSCmdBlock*, FSStatus status, void* context)
{
    Self(context).bTakeCompletion(status, COMPLETION_CLOSE);
}

// ---- The read chain: open, file status (size check), read, close, loader ----

void CSaveLoad::OpenReadCallback(FSClient*, FSCmdBlock*, FSStatus status, void* context)
{
    CSaveLoad& self = Self(context);
    if (!self.bTakeCompletion(status, COMPLETION_OPEN)) {
        return;
    }
    const SSaveFileSpec* spec = pGetSaveFileSpec(self.m_eState);
    if (status != FS_STATUS_OK) {
        self.EndJob(0, spec->bWaitAfterFailedOpen);
        return;
    }
    self.m_bFileFound = true;
    self.MarkIssue();
    const FSAsyncParams params = self.Params(&StatReadCallback);
    self.bIssued(FSGetStatFileAsync(&self.m_Client, &self.m_CmdBlock, self.m_hFile, &self.m_Stat, FS_ERROR_MASK_NONE,
                                    &params));
}

void CSaveLoad::StatReadCallback(FSClient*, FSCmdBlock*, FSStatus status, void* context)
{
    CSaveLoad& self = Self(context);
    if (!self.bTakeCompletion(status, COMPLETION_OTHER)) {
        return;
    }
    // The header job needs at least the header, and reads the whole of a file of the slot file's size
    // (the slot list judges its body) but only the header of any other; every other file is exactly
    // its size.
    const bool bHeader = self.m_eState == SLMODE_GAME_HEADER;
    const bool bSizeRight = bHeader ? self.m_Stat.uiSize >= kSaveHeaderBytes : self.m_Stat.uiSize == self.m_uiSize;
    if (status != FS_STATUS_OK || !bSizeRight) {
        self.CloseAndFail();
        return;
    }
    if (bHeader && self.m_Stat.uiSize != self.m_uiSize) {
        self.m_uiSize = kSaveHeaderBytes;
    }
    self.MarkIssue();
    const FSAsyncParams params = self.Params(&ReadCallback);
    self.bIssued(FSReadFileAsync(&self.m_Client, &self.m_CmdBlock, self.m_pBuffer, self.m_uiSize, 1, self.m_hFile, 0,
                                 FS_ERROR_MASK_NONE, &params));
}

void CSaveLoad::ReadCallback(FSClient*, FSCmdBlock*, FSStatus status, void* context)
{
    CSaveLoad& self = Self(context);
    if (!self.bTakeCompletion(status, COMPLETION_OTHER)) {
        return;
    }
    // One whole element: every byte arrived.
    self.m_bReadWhole = status == 1;
    self.m_bFailing = !self.m_bReadWhole;
    self.MarkIssue();
    const FSAsyncParams params = self.Params(&CloseReadCallback);
    self.bIssued(FSCloseFileAsync(&self.m_Client, &self.m_CmdBlock, self.m_hFile, FS_ERROR_MASK_NONE, &params));
}

void CSaveLoad::CloseReadCallback(FSClient*, FSCmdBlock*, FSStatus status, void* context)
{
    CSaveLoad& self = Self(context);
    if (!self.bTakeCompletion(status, COMPLETION_CLOSE)) {
        return;
    }
    const SSaveFileSpec* spec = pGetSaveFileSpec(self.m_eState);
    if (self.m_bFailing || !self.m_bReadWhole) {
        self.EndJob(0, spec->bWaitAfterLoad);
        return;
    }
    // The loader takes the bytes only now, on the main thread, once every byte arrived.
    const bool bAccepted = spec->pLoad == nullptr || spec->pLoad(self.m_pBuffer, self.m_uiSize);
    self.EndJob(bAccepted ? SLFLAG_READ : 0, spec->bWaitAfterLoad);
}

// ---- The write chain: open the replacement, write, close (durable), commit ----

void CSaveLoad::OpenWriteCallback(FSClient*, FSCmdBlock*, FSStatus status, void* context)
{
    CSaveLoad& self = Self(context);
    if (!self.bTakeCompletion(status, COMPLETION_OPEN)) {
        return;
    }
    if (status != FS_STATUS_OK) {
        self.EndJob(0, false);
        return;
    }
    self.MarkIssue();
    const FSAsyncParams params = self.Params(&WriteCallback);
    self.bIssued(FSWriteFileAsync(&self.m_Client, &self.m_CmdBlock, self.m_pBuffer, self.m_uiSize, 1, self.m_hFile, 0,
                                  FS_ERROR_MASK_NONE, &params));
}

void CSaveLoad::WriteCallback(FSClient*, FSCmdBlock*, FSStatus status, void* context)
{
    CSaveLoad& self = Self(context);
    if (!self.bTakeCompletion(status, COMPLETION_OTHER)) {
        return;
    }
    // Anything but the one whole element leaves the replacement removed; the handle is still closed.
    self.m_bFailing = status != 1;
    self.MarkIssue();
    const FSAsyncParams params = self.Params(&CloseWriteCallback);
    self.bIssued(FSCloseFileAsync(&self.m_Client, &self.m_CmdBlock, self.m_hFile, FS_ERROR_MASK_NONE, &params));
}

void CSaveLoad::CloseWriteCallback(FSClient*, FSCmdBlock*, FSStatus status, void* context)
{
    CSaveLoad& self = Self(context);
    if (!self.bTakeCompletion(status, COMPLETION_CLOSE)) {
        return;
    }
    if (self.m_bFailing || status != FS_STATUS_OK) {
        self.EndJob(0, false);
        return;
    }
    self.MarkIssue();
    const FSAsyncParams params = self.Params(&QuotaCallback);
    self.bIssued(
        SAVEFlushQuotaAsync(&self.m_Client, &self.m_CmdBlock, self.m_byAccountSlot, FS_ERROR_MASK_NONE, &params));
}

void CSaveLoad::QuotaCallback(FSClient*, FSCmdBlock*, FSStatus status, void* context)
{
    CSaveLoad& self = Self(context);
    if (!self.bTakeCompletion(status, COMPLETION_OTHER)) {
        return;
    }
    self.EndJob(status == FS_STATUS_OK ? SLFLAG_WRITTEN : 0, pGetSaveFileSpec(self.m_eState)->bWaitAfterCommit);
}

// ---- Volume state ----

void CSaveLoad::stateChangeCallback(FSClient* client, FSVolumeState state, void* context)
{
    FSGetLastError(client);
    const int32_t code = FSGetLastErrorCodeForViewer(client);
    // The viewer takes requests from any thread.
    if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance(); errors != nullptr) {
        errors->bRequestOpenErrMsg(code, E_CAFE_SCREEN_BOTH, nullptr);
    }
    if (state != FS_VOLUME_STATE_FATAL || context == nullptr) {
        return;
    }
    CSaveLoad& self = Self(context);
    // The job's state is the main thread's: a state change heard elsewhere is taken up by its next
    // Update.
    if (!isMainThread()) {
        self.m_bFatalPending.store(true, std::memory_order_release);
        return;
    }
    self.EndOnFatalState();
}

void CSaveLoad::EndOnFatalState()
{
    m_bFatalPending.store(false, std::memory_order_release);
    if (!isBusy()) {
        return;
    }
    // The medium is gone: the waiting caller stops polling at once, with the job failed. A command
    // still outstanding keeps the buffer until it returns.
    m_bEndPending = false;
    if (m_nOutstanding.load(std::memory_order_acquire) != 0) {
        m_bAbandoned = true;
    }
    SetFlag(SLFLAG_FAILED);
    m_nBusy.store(0, std::memory_order_release);
}
