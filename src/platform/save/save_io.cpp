// The file work of the host save library, done on its worker: opens, reads, looping writes, closes
// that make a replacement durable, file status, and the commit that renames replacements over their
// targets and makes the folder durable. Any failure removes the replacement's temporary file.
#include <algorithm>
#include <vector>

#include "platform/save/save_internal.h"

namespace {

using plat::savei::SCommand;
using plat::savei::SStepFault;

// The worker's own client and command block for the file-system client.
FSClient g_Client;
FSCmdBlock g_Block;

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

std::vector<SFile> g_aFiles;
std::vector<SPending> g_aPending;

SFile* pFindFile(FSFileHandle handle)
{
    for (SFile& file : g_aFiles) {
        if (file.hFile == handle) {
            return &file;
        }
    }
    return nullptr;
}

void ForgetFile(FSFileHandle handle)
{
    g_aFiles.erase(
        std::remove_if(g_aFiles.begin(), g_aFiles.end(), [handle](const SFile& f) { return f.hFile == handle; }),
        g_aFiles.end());
}

void RemoveTemp(const std::string& temp)
{
    FSAddClient(&g_Client, FS_ERROR_MASK_NONE);
    FSRemove(&g_Client, &g_Block, temp.c_str(), FS_ERROR_MASK_ALL);
}

// The folder part of a client path.
std::string strFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Takes a step: false when a simulated crash stops it. A failure injected (or a fatal volume state)
// is put in *pInjected; a state change becomes the command's notice.
bool bStep(plat::ESaveStep step, const char* path, SCommand& command, FSStatus* pInjected, int64_t* pShortLimit)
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
    FSAddClient(&g_Client, FS_ERROR_MASK_NONE);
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
    command.nStatus = FSOpenFile(&g_Client, &g_Block, command.strPath.c_str(), "r", &handle, FS_ERROR_MASK_ALL);
    if (command.nStatus == FS_STATUS_OK) {
        SFile file;
        file.hFile = handle;
        g_aFiles.push_back(file);
        command.hResult = handle;
    }
    return true;
}

bool bOpenWrite(SCommand& command)
{
    const std::string temp = command.strPath + plat::kSaveTempSuffix;
    // A replacement of the same file that was closed but never committed is superseded.
    g_aPending.erase(std::remove_if(g_aPending.begin(), g_aPending.end(),
                                    [&temp](const SPending& p) { return p.strTemp == temp; }),
                     g_aPending.end());
    FSStatus injected = FS_STATUS_OK;
    if (!bStep(plat::SAVE_STEP_OPEN, temp.c_str(), command, &injected, nullptr)) {
        return false;
    }
    FSFileHandle handle = 0;
    command.nStatus = injected != FS_STATUS_OK
                          ? injected
                          : plat::FsOpenFilePrivate(&g_Client, &g_Block, temp.c_str(), &handle, FS_ERROR_MASK_ALL);
    if (command.nStatus != FS_STATUS_OK) {
        RemoveTemp(temp);
        return true;
    }
    SFile file;
    file.hFile = handle;
    file.bWrite = true;
    file.byAccount = command.byAccount;
    file.strTemp = temp;
    file.strTarget = command.strPath;
    file.strDir = strFolderOf(command.strPath);
    g_aFiles.push_back(file);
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
        if (!bStep(plat::SAVE_STEP_READ, nullptr, command, &injected, &limit)) {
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
        }
        const int32_t n = FSReadFileWithPos(&g_Client, &g_Block, command.pReadBuffer + done, 1, want, done,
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
        if (!bStep(plat::SAVE_STEP_WRITE, nullptr, command, &injected, &limit)) {
            return false;
        }
        if (injected != FS_STATUS_OK) {
            failure = injected;
            break;
        }
        uint32_t want = std::min(total - done, plat::kSaveWritePiece);
        if (limit >= 0 && limit < want) {
            want = static_cast<uint32_t>(limit);
        }
        bool bFull = false;
        want = plat::savei::uiWriteAllowance(want, &bFull);
        if (want > 0) {
            const int32_t n = FSWriteFileWithPos(&g_Client, &g_Block, command.pWriteBuffer + done, 1, want, done,
                                                 file->hFile, 0, FS_ERROR_MASK_ALL);
            if (n < 0) {
                failure = n;
                break;
            }
            done += static_cast<uint32_t>(n);
            if (n == 0) {
                failure = FS_STATUS_FULL;  // no progress: nothing more fits
            }
        }
        if (bFull) {
            failure = FS_STATUS_FULL;
        }
    }
    if (failure != FS_STATUS_OK) {
        file->bFailed = true;
        RemoveTemp(file->strTemp);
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
        status = injected != FS_STATUS_OK ? injected : FSFlushFile(&g_Client, &g_Block, file.hFile, FS_ERROR_MASK_ALL);
    }
    if (!bStep(plat::SAVE_STEP_CLOSE, file.bWrite ? file.strTemp.c_str() : nullptr, command, &injected, nullptr)) {
        return false;
    }
    // The handle is closed whatever the step says, so that a failed close leaks nothing.
    const FSStatus closed = FSCloseFile(&g_Client, &g_Block, file.hFile, FS_ERROR_MASK_ALL);
    ForgetFile(file.hFile);
    if (status == FS_STATUS_OK) {
        status = injected != FS_STATUS_OK ? injected : closed;
    }
    if (file.bWrite) {
        if (status == FS_STATUS_OK) {
            g_aPending.push_back(SPending{file.byAccount, file.strTemp, file.strTarget, file.strDir});
        } else if (!file.bFailed) {
            RemoveTemp(file.strTemp);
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
                          : FSGetStatFile(&g_Client, &g_Block, file->hFile, &command.Stat, FS_ERROR_MASK_ALL);
    return true;
}

bool bFlushQuota(SCommand& command)
{
    FSStatus status = FS_STATUS_OK;
    while (true) {
        auto it = std::find_if(g_aPending.begin(), g_aPending.end(),
                               [&command](const SPending& p) { return p.byAccount == command.byAccount; });
        if (it == g_aPending.end()) {
            break;
        }
        const SPending pending = *it;
        FSStatus injected = FS_STATUS_OK;
        if (!bStep(plat::SAVE_STEP_RENAME, pending.strTarget.c_str(), command, &injected, nullptr)) {
            return false;
        }
        g_aPending.erase(it);
        FSStatus renamed = injected != FS_STATUS_OK ? injected
                                                    : plat::FsReplaceFile(&g_Client, &g_Block, pending.strTemp.c_str(),
                                                                          pending.strTarget.c_str(), FS_ERROR_MASK_ALL);
        if (renamed != FS_STATUS_OK) {
            RemoveTemp(pending.strTemp);
            status = status == FS_STATUS_OK ? renamed : status;
            continue;
        }
        if (!bStep(plat::SAVE_STEP_FLUSH_DIR, pending.strDir.c_str(), command, &injected, nullptr)) {
            return false;
        }
        const FSStatus flushed = injected != FS_STATUS_OK
                                     ? injected
                                     : plat::FsFlushDir(&g_Client, &g_Block, pending.strDir.c_str(), FS_ERROR_MASK_ALL);
        if (flushed != FS_STATUS_OK && status == FS_STATUS_OK) {
            status = flushed;
        }
    }
    command.nStatus = status;
    return true;
}

}  // namespace

namespace plat::savei {

void StartIo()
{
    FSAddClient(&g_Client, FS_ERROR_MASK_NONE);
    FSInitCmdBlock(&g_Block);
}

void StopIo(bool bKeepFiles)
{
    FSAddClient(&g_Client, FS_ERROR_MASK_NONE);
    for (const SFile& file : g_aFiles) {
        FSCloseFile(&g_Client, &g_Block, file.hFile, FS_ERROR_MASK_ALL);
        if (file.bWrite && !bKeepFiles) {
            RemoveTemp(file.strTemp);
        }
    }
    if (!bKeepFiles) {
        for (const SPending& pending : g_aPending) {
            RemoveTemp(pending.strTemp);
        }
    }
    g_aFiles.clear();
    g_aPending.clear();
    FSDelClient(&g_Client, FS_ERROR_MASK_NONE);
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
