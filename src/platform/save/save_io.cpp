// The file work of the host save library, done on its worker: opens, reads, looping writes, closes
// that make a replacement durable, file status, and the commit that keeps the old file under a second
// name, renames the replacement over its target and makes the folder durable, putting the old file
// back when that fails. Any failure removes the replacement's temporary file.
#include <algorithm>
#include <vector>

#include "platform/fs/fs_report.h"
#include "platform/save/save_internal.h"

namespace {

using plat::savei::SCommand;
using plat::savei::SStepFault;

// The worker's own client and command block for the file-system client.
FSClient s_IoClient;
FSCmdBlock s_IoBlock;

struct SFile {
    FSFileHandle hFile = 0;
    bool bWrite = false;
    bool bFailed = false;  // a replacement whose temporary file is gone
    uint8_t byAccount = 0;
    std::string strTemp;
    std::string strTarget;
    std::string strDir;
};

// A replacement closed and durable, waiting for its account's commit.
struct SPending {
    uint8_t byAccount = 0;
    std::string strTemp;
    std::string strTarget;
    std::string strDir;
};

std::vector<SFile> s_aIoFiles;
std::vector<SPending> s_aIoPending;

SFile* pFindFile(FSFileHandle handle)
{
    for (SFile& file : s_aIoFiles) {
        if (file.hFile == handle) {
            return &file;
        }
    }
    return nullptr;
}

void ForgetFile(FSFileHandle handle)
{
    s_aIoFiles.erase(
        std::remove_if(s_aIoFiles.begin(), s_aIoFiles.end(), [handle](const SFile& f) { return f.hFile == handle; }),
        s_aIoFiles.end());
}

// Removes a file of the library's own (a temporary file, a kept old file) if it is there.
void RemoveQuietly(const std::string& path)
{
    FSAddClient(&s_IoClient, FS_ERROR_MASK_NONE);
    FSRemove(&s_IoClient, &s_IoBlock, path.c_str(), FS_ERROR_MASK_ALL);
}

// A replacement of target that failed: the failure the user is told of when the save is given up.
void NoteWriteFault(const std::string& target, FSStatus status)
{
    plat::FsNoteFault(target.c_str(), plat::eFsFaultOfStatus(status));
}

// The folder part of a client path.
std::string strFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Takes a step: false when a simulated crash stops it. A failure injected (or a fatal volume state)
// is put in *pInjected; a state change becomes the command's notice.
// A read or write step's limits: *pShortLimit bytes and the stream stops, *pPartialLimit bytes and
// the call goes on (-1: none).
bool bStep(plat::ESaveStep step, const char* path, SCommand& command, FSStatus* pInjected,
           int64_t* pShortLimit = nullptr, int64_t* pPartialLimit = nullptr)
{
    const SStepFault fault = plat::savei::EnterStep(step, path);
    if (fault.bCrash) {
        plat::savei::SetCrashed();
        return false;
    }
    *pInjected = fault.nStatus;
    if (pShortLimit != nullptr) {
        *pShortLimit = fault.llShortLimit;
    }
    if (pPartialLimit != nullptr) {
        *pPartialLimit = fault.llPartialLimit;
    }
    if (fault.bStateChange) {
        command.Notice.bNotify = true;
        command.Notice.eState = fault.eState;
        command.Notice.nLastError = fault.nStateError;
        command.Notice.nViewerCode = plat::savei::NoticeFor(fault.nStateError, 0).nViewerCode;
        if (fault.eState == FS_VOLUME_STATE_FATAL && *pInjected == FS_STATUS_OK) {
            *pInjected = fault.nStateError < 0 ? fault.nStateError : FS_STATUS_MEDIA;
        }
    }
    // The worker's client may have been forgotten by a shutdown of the file-system client.
    FSAddClient(&s_IoClient, FS_ERROR_MASK_NONE);
    return true;
}

// Bytes of size * count; false when zero-sized or too large for a status.
bool bTotal(uint32_t size, uint32_t count, uint32_t* pTotal)
{
    const uint64_t total = static_cast<uint64_t>(size) * count;
    if (size == 0 || total > 0x7FFFFFFFull) {
        return false;
    }
    *pTotal = static_cast<uint32_t>(total);
    return true;
}

bool bOpenRead(SCommand& command)
{
    FSStatus injected = FS_STATUS_OK;
    if (!bStep(plat::SAVE_STEP_OPEN, command.strPath.c_str(), command, &injected, nullptr)) {
        return false;
    }
    if (injected != FS_STATUS_OK) {
        command.nStatus = injected;
        return true;
    }
    if (command.strPath.empty()) {
        command.nStatus = FS_STATUS_NOT_FOUND;  // a title without a save area has no files
        return true;
    }
    FSFileHandle handle = 0;
    command.nStatus = FSOpenFile(&s_IoClient, &s_IoBlock, command.strPath.c_str(), "r", &handle, FS_ERROR_MASK_ALL);
    if (command.nStatus == FS_STATUS_OK) {
        SFile file;
        file.hFile = handle;
        s_aIoFiles.push_back(file);
        command.hResult = handle;
    }
    return true;
}

bool bOpenWrite(SCommand& command)
{
    const std::string temp = command.strPath + plat::kSaveTempSuffix;
    // A replacement of the same file that was closed but never committed is superseded.
    s_aIoPending.erase(std::remove_if(s_aIoPending.begin(), s_aIoPending.end(),
                                    [&temp](const SPending& p) { return p.strTemp == temp; }),
                     s_aIoPending.end());
    FSStatus injected = FS_STATUS_OK;
    if (!bStep(plat::SAVE_STEP_OPEN, temp.c_str(), command, &injected, nullptr)) {
        return false;
    }
    if (injected == FS_STATUS_OK) {
        // An old file kept by a commit that a crash stopped is the old or the current file again:
        // not needed any more.
        RemoveQuietly(command.strPath + plat::kSaveKeepSuffix);
    }
    FSFileHandle handle = 0;
    command.nStatus = injected != FS_STATUS_OK
                          ? injected
                          : plat::FsOpenFilePrivate(&s_IoClient, &s_IoBlock, temp.c_str(), &handle, FS_ERROR_MASK_ALL);
    if (command.nStatus != FS_STATUS_OK) {
        NoteWriteFault(command.strPath, command.nStatus);
        RemoveQuietly(temp);
        return true;
    }
    SFile file;
    file.hFile = handle;
    file.bWrite = true;
    file.byAccount = command.byAccount;
    file.strTemp = temp;
    file.strTarget = command.strPath;
    file.strDir = strFolderOf(command.strPath);
    s_aIoFiles.push_back(file);
    command.hResult = handle;
    return true;
}

bool bRead(SCommand& command)
{
    SFile* file = pFindFile(command.hFile);
    uint32_t total = 0;
    if (file == nullptr || file->bWrite || command.pReadBuffer == nullptr ||
        !bTotal(command.uiSize, command.uiCount, &total)) {
        command.nStatus = FS_STATUS_ACCESS;
        return true;
    }
    uint32_t done = 0;
    while (done < total) {
        FSStatus injected = FS_STATUS_OK;
        int64_t limit = -1;
        int64_t partial = -1;
        if (!bStep(plat::SAVE_STEP_READ, nullptr, command, &injected, &limit, &partial)) {
            return false;
        }
        if (injected != FS_STATUS_OK) {
            command.nStatus = injected;
            return true;
        }
        uint32_t want = total - done;
        const bool bShort = limit >= 0 && limit < want;
        if (bShort) {
            want = static_cast<uint32_t>(limit);
        } else if (partial >= 0 && partial < want) {
            want = static_cast<uint32_t>(partial);
        }
        const int32_t n = FSReadFileWithPos(&s_IoClient, &s_IoBlock, command.pReadBuffer + done, 1, want, done,
                                            file->hFile, 0, FS_ERROR_MASK_ALL);
        if (n < 0) {
            command.nStatus = n;
            return true;
        }
        done += static_cast<uint32_t>(n);
        if (n == 0 || bShort) {
            break;  // the file ended (or, injected, seems to)
        }
    }
    command.nStatus = static_cast<FSStatus>(done / command.uiSize);
    return true;
}

bool bWrite(SCommand& command)
{
    SFile* file = pFindFile(command.hFile);
    uint32_t total = 0;
    if (file == nullptr || !file->bWrite || file->bFailed || command.pWriteBuffer == nullptr ||
        !bTotal(command.uiSize, command.uiCount, &total)) {
        command.nStatus = FS_STATUS_ACCESS;
        return true;
    }
    uint32_t done = 0;
    FSStatus failure = FS_STATUS_OK;
    while (done < total && failure == FS_STATUS_OK) {
        FSStatus injected = FS_STATUS_OK;
        int64_t limit = -1;
        int64_t partial = -1;
        if (!bStep(plat::SAVE_STEP_WRITE, nullptr, command, &injected, &limit, &partial)) {
            return false;
        }
        if (injected != FS_STATUS_OK) {
            failure = injected;
            break;
        }
        uint32_t want = std::min(total - done, plat::kSaveWritePiece);
        // Injected: the stream stops after limit bytes, or this write moves only partial bytes.
        const bool bStops = limit >= 0 && limit < want;
        if (bStops) {
            want = static_cast<uint32_t>(limit);
        } else if (partial >= 0 && partial < want) {
            want = static_cast<uint32_t>(partial);
        }
        bool bFull = false;
        want = plat::savei::uiWriteAllowance(want, &bFull);
        int32_t moved = 0;
        if (want > 0) {
            moved = FSWriteFileWithPos(&s_IoClient, &s_IoBlock, command.pWriteBuffer + done, 1, want, done,
                                       file->hFile, 0, FS_ERROR_MASK_ALL);
            if (moved < 0) {
                failure = moved;
                break;
            }
            done += static_cast<uint32_t>(moved);
        }
        // A write that made no progress, or a stream that stopped short, cannot finish the image:
        // nothing more fits.
        if (moved == 0 || bStops || bFull) {
            failure = FS_STATUS_FULL;
        }
    }
    if (failure != FS_STATUS_OK) {
        NoteWriteFault(file->strTarget, failure);
        file->bFailed = true;
        RemoveQuietly(file->strTemp);
        command.nStatus = failure;
        return true;
    }
    command.nStatus = static_cast<FSStatus>(done / command.uiSize);
    return true;
}

bool bClose(SCommand& command)
{
    SFile* found = pFindFile(command.hFile);
    if (found == nullptr) {
        command.nStatus = FS_STATUS_ACCESS;
        return true;
    }
    const SFile file = *found;
    // A replacement that failed already closes without a second notice: it was cancelled.
    FSStatus status = file.bFailed ? FS_STATUS_CANCELLED : FS_STATUS_OK;
    FSStatus injected = FS_STATUS_OK;
    if (file.bWrite && !file.bFailed) {
        if (!bStep(plat::SAVE_STEP_FLUSH_FILE, file.strTemp.c_str(), command, &injected, nullptr)) {
            return false;
        }
        status = injected != FS_STATUS_OK ? injected : FSFlushFile(&s_IoClient, &s_IoBlock, file.hFile, FS_ERROR_MASK_ALL);
    }
    if (!bStep(plat::SAVE_STEP_CLOSE, file.bWrite ? file.strTemp.c_str() : nullptr, command, &injected, nullptr)) {
        return false;
    }
    // The handle is closed whatever the step says, so that a failed close leaks nothing.
    const FSStatus closed = FSCloseFile(&s_IoClient, &s_IoBlock, file.hFile, FS_ERROR_MASK_ALL);
    ForgetFile(file.hFile);
    if (status == FS_STATUS_OK) {
        status = injected != FS_STATUS_OK ? injected : closed;
    }
    if (file.bWrite) {
        if (status == FS_STATUS_OK) {
            s_aIoPending.push_back(SPending{file.byAccount, file.strTemp, file.strTarget, file.strDir});
        } else if (!file.bFailed) {
            NoteWriteFault(file.strTarget, status);
            RemoveQuietly(file.strTemp);
        }
    }
    command.nStatus = status;
    return true;
}

bool bGetStat(SCommand& command)
{
    SFile* file = pFindFile(command.hFile);
    if (file == nullptr) {
        command.nStatus = FS_STATUS_ACCESS;
        return true;
    }
    FSStatus injected = FS_STATUS_OK;
    if (!bStep(plat::SAVE_STEP_GET_STAT, nullptr, command, &injected, nullptr)) {
        return false;
    }
    command.nStatus = injected != FS_STATUS_OK
                          ? injected
                          : FSGetStatFile(&s_IoClient, &s_IoBlock, file->hFile, &command.Stat, FS_ERROR_MASK_ALL);
    return true;
}

// Commits one replacement: the old file kept under its second name, the replacement renamed over the
// target, the folder made durable. When the folder cannot be made durable the rename may not last, so
// the old file is put back (or the new one removed when there was no old one) and the commit fails:
// the target then holds what it held before, as the failure says. *pStatus is the outcome; false when
// a simulated crash stopped it.
bool bCommit(SCommand& command, const SPending& pending, FSStatus* pStatus)
{
    const std::string keep = pending.strTarget + plat::kSaveKeepSuffix;
    FSStatus injected = FS_STATUS_OK;
    if (!bStep(plat::SAVE_STEP_KEEP_OLD, pending.strTarget.c_str(), command, &injected)) {
        return false;
    }
    FSStatus status = injected;
    bool bKept = false;
    if (status == FS_STATUS_OK) {
        RemoveQuietly(keep);
        status = plat::FsLinkFile(&s_IoClient, &s_IoBlock, pending.strTarget.c_str(), keep.c_str(), FS_ERROR_MASK_ALL);
        bKept = status == FS_STATUS_OK;
        if (status == FS_STATUS_NOT_FOUND) {
            status = FS_STATUS_OK;  // the first write of the file: nothing to keep
        }
    }
    if (status != FS_STATUS_OK) {
        RemoveQuietly(pending.strTemp);
        NoteWriteFault(pending.strTarget, status);
        *pStatus = status;
        return true;
    }

    if (!bStep(plat::SAVE_STEP_RENAME, pending.strTarget.c_str(), command, &injected)) {
        return false;
    }
    status = injected != FS_STATUS_OK ? injected
                                      : plat::FsReplaceFile(&s_IoClient, &s_IoBlock, pending.strTemp.c_str(),
                                                            pending.strTarget.c_str(), FS_ERROR_MASK_ALL);
    if (status != FS_STATUS_OK) {
        RemoveQuietly(pending.strTemp);
        if (bKept) {
            RemoveQuietly(keep);
        }
        NoteWriteFault(pending.strTarget, status);
        *pStatus = status;
        return true;
    }

    if (!bStep(plat::SAVE_STEP_FLUSH_DIR, pending.strDir.c_str(), command, &injected)) {
        return false;
    }
    status = injected != FS_STATUS_OK
                 ? injected
                 : plat::FsFlushDir(&s_IoClient, &s_IoBlock, pending.strDir.c_str(), FS_ERROR_MASK_ALL);
    if (status != FS_STATUS_OK) {
        if (bKept) {
            plat::FsReplaceFile(&s_IoClient, &s_IoBlock, keep.c_str(), pending.strTarget.c_str(), FS_ERROR_MASK_ALL);
        } else {
            RemoveQuietly(pending.strTarget);
        }
        // As durable as the medium still allows.
        plat::FsFlushDir(&s_IoClient, &s_IoBlock, pending.strDir.c_str(), FS_ERROR_MASK_ALL);
        NoteWriteFault(pending.strTarget, status);
        *pStatus = status;
        return true;
    }
    if (bKept) {
        RemoveQuietly(keep);
    }
    *pStatus = FS_STATUS_OK;
    return true;
}

bool bFlushQuota(SCommand& command)
{
    FSStatus status = FS_STATUS_OK;
    while (true) {
        auto it = std::find_if(s_aIoPending.begin(), s_aIoPending.end(),
                               [&command](const SPending& p) { return p.byAccount == command.byAccount; });
        if (it == s_aIoPending.end()) {
            break;
        }
        const SPending pending = *it;
        s_aIoPending.erase(it);
        FSStatus committed = FS_STATUS_OK;
        if (!bCommit(command, pending, &committed)) {
            return false;
        }
        if (committed != FS_STATUS_OK && status == FS_STATUS_OK) {
            status = committed;
        }
    }
    command.nStatus = status;
    return true;
}

}  // namespace

namespace plat::savei {

void StartIo()
{
    FSAddClient(&s_IoClient, FS_ERROR_MASK_NONE);
    FSInitCmdBlock(&s_IoBlock);
}

void StopIo(bool bKeepFiles)
{
    FSAddClient(&s_IoClient, FS_ERROR_MASK_NONE);
    for (const SFile& file : s_aIoFiles) {
        FSCloseFile(&s_IoClient, &s_IoBlock, file.hFile, FS_ERROR_MASK_ALL);
        if (file.bWrite && !bKeepFiles) {
            RemoveQuietly(file.strTemp);
        }
    }
    if (!bKeepFiles) {
        for (const SPending& pending : s_aIoPending) {
            RemoveQuietly(pending.strTemp);
        }
    }
    s_aIoFiles.clear();
    s_aIoPending.clear();
    FSDelClient(&s_IoClient, FS_ERROR_MASK_NONE);
}

bool bExecute(SCommand& command)
{
    bool bDelivered = true;
    switch (command.eKind) {
    case COMMAND_OPEN_READ: bDelivered = bOpenRead(command); break;
    case COMMAND_OPEN_WRITE: bDelivered = bOpenWrite(command); break;
    case COMMAND_READ: bDelivered = bRead(command); break;
    case COMMAND_WRITE: bDelivered = bWrite(command); break;
    case COMMAND_CLOSE: bDelivered = bClose(command); break;
    case COMMAND_GET_STAT: bDelivered = bGetStat(command); break;
    case COMMAND_FLUSH_QUOTA: bDelivered = bFlushQuota(command); break;
    }
    if (bDelivered && !command.Notice.bNotify) {
        command.Notice = NoticeFor(command.nStatus, command.uiMask);
    }
    return bDelivered;
}

}  // namespace plat::savei
