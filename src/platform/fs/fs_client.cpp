// The platform's file-system calls over the host: files, directories and path operations, each
// through a checked client and command block, fault injection and a confined path walk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/fs/fs_client.h"
#include "platform/fs/fs_internal.h"
#include "platform/fs/fs_report.h"

using namespace plat::fsi;

namespace {

// One platform call: checks the caller, runs the test hooks, and hands the block back at the end.
class CCall {
public:
    CCall(FSClient* client, FSCmdBlock* block, plat::EFsCall call, FSErrorMask mask, const char* what)
        : m_pClient(client), m_pBlock(block), m_eCall(call), m_uiMask(mask), m_pcWhat(what)
    {
    }
    ~CCall()
    {
        if (m_bBusy) {
            EndCall(m_pBlock);
        }
    }
    CCall(const CCall&) = delete;
    CCall& operator=(const CCall&) = delete;

    // FS_STATUS_OK when the call may go on; otherwise the status to return.
    FSStatus nBegin(const char* path)
    {
        const FSStatus status = BeginCall(m_pClient, m_pBlock, m_pcWhat);
        if (status != FS_STATUS_OK) {
            return status;
        }
        m_bBusy = true;
        m_pcPath = path;
        return nFinish(EnterCall(m_eCall, path, &m_llShortLimit));
    }
    // A content file that does not open is what the user is told of when the game cannot go on
    // without it.
    FSStatus nFinish(FSStatus status) const
    {
        if (status < 0 && m_eCall == plat::FS_CALL_OPEN_FILE && plat::bFsOnVolume(m_pcPath, plat::FS_VOLUME_CONTENT)) {
            plat::FsNoteFault(m_pcPath, plat::eFsFaultOfStatus(status));
        }
        return FinishCall(m_pClient, status, m_uiMask, m_pcWhat);
    }
    int64_t llShortLimit() const { return m_llShortLimit; }

private:
    FSClient* m_pClient;
    FSCmdBlock* m_pBlock;
    plat::EFsCall m_eCall;
    FSErrorMask m_uiMask;
    const char* m_pcWhat;
    bool m_bBusy = false;
    const char* m_pcPath = nullptr;
    int64_t m_llShortLimit = -1;
};

// A confined path, released at the end of the scope.
class CResolved {
public:
    CResolved() = default;
    ~CResolved() { ReleaseResolved(&m_resolved); }
    CResolved(const CResolved&) = delete;
    CResolved& operator=(const CResolved&) = delete;

    FSStatus nResolve(const char* path, bool bWrite) { return Resolve(path, bWrite, &m_resolved); }
    FSStatus nResolveParsed(const SParsedPath& parsed) { return ResolveParsed(parsed, &m_resolved); }
    int nDirFd() const { return m_resolved.nDirFd; }
    const char* pcName() const { return m_resolved.szName; }
    bool bIsVolume() const { return m_resolved.szName[0] == '\0'; }
    int32_t nVolume() const { return m_resolved.nVolume; }
    // Hands the directory descriptor to the caller.
    int nTakeDirFd()
    {
        const int fd = m_resolved.nDirFd;
        m_resolved.nDirFd = -1;
        return fd;
    }

private:
    SResolved m_resolved;
};

// A handle held for one call.
class CHandleUse {
public:
    CHandleUse() = default;
    ~CHandleUse() { EndUse(m_use); }
    CHandleUse(const CHandleUse&) = delete;
    CHandleUse& operator=(const CHandleUse&) = delete;

    FSStatus nUse(int32_t handle, EHandleKind kind) { return UseHandle(handle, kind, &m_use); }
    bool bUseAt(const char* key, uint32_t epoch) { return bUseFileAt(key, epoch, &m_use); }
    const SHandleUse& Get() const { return m_use; }

private:
    SHandleUse m_use;
};

struct SMode {
    int nFlags;
    bool bRead;
    bool bWrite;
};

bool bParseMode(const char* mode, SMode* out)
{
    struct SModeName {
        const char* pcName;
        SMode mode;
    };
    static const SModeName kModes[] = {
        {"r", {O_RDONLY, true, false}},
        {"w", {O_WRONLY | O_CREAT | O_TRUNC, false, true}},
        {"r+", {O_RDWR, true, true}},
        {"w+", {O_RDWR | O_CREAT | O_TRUNC, true, true}},
        {"a", {O_WRONLY | O_CREAT, false, true}},
        {"a+", {O_RDWR | O_CREAT, true, true}},
    };
    for (const SModeName& m : kModes) {
        if (std::strcmp(mode, m.pcName) == 0) {
            *out = m.mode;
            return true;
        }
    }
    return false;
}

// Bytes of a transfer of count elements of size bytes; -1 when zero-sized or too large for a result.
int64_t llTransferBytes(uint32_t size, uint32_t count)
{
    const uint64_t total = static_cast<uint64_t>(size) * count;
    return total > 0x7FFFFFFFull ? -1 : static_cast<int64_t>(total);
}

// The open of FSOpenFile, FsOpenFileWithStat and FsOpenFilePrivate: new files get the access bits
// perm; the open file's status in *stat when asked (the check that it is a plain file takes it).
FSStatus nOpenFile(CCall& call, const char* path, const SMode& m, mode_t perm, FSFileHandle* handle,
                   FSStat* stat = nullptr)
{
    SParsedPath parsed;
    FSStatus status = ParsePath(path, m.bWrite, &parsed);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    if (parsed.nCount == 0) {
        // The volume itself: its folder must be there to be refused as no file.
        CResolved volume;
        status = volume.nResolveParsed(parsed);
        return call.nFinish(status != FS_STATUS_OK ? status : FS_STATUS_NOT_FILE);
    }
    // A mode that may create or empty the file reserves its slot before the open, so that a full
    // table refuses it with the file untouched; an open for reading changes nothing on the host and
    // takes its slot once the file is open, in one take of the table.
    const bool bReserved = m.bWrite;
    int32_t slot = -1;
    if (bReserved) {
        status = ReserveSlot(&slot);
        if (status != FS_STATUS_OK) {
            return call.nFinish(status);
        }
    }
    // A slot reserved is given back when the open fails.
    const auto fail = [&](FSStatus failure) {
        if (bReserved) {
            UnreserveSlot(slot);
        }
        return call.nFinish(failure);
    };
    // Non-blocking, so a special file cannot hold the open; it is refused below. The whole path in one
    // host call that follows no link; on any failure the walk, which gives the failure its status.
    // The host path is joined once: for the open and, on a read-only volume, as the handle's key.
    const int flags = m.nFlags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    char hostPath[PATH_MAX];
    const bool bJoined = bJoinHostPath(parsed, hostPath, sizeof(hostPath));
    int fd = bJoined ? nOpenFileJoined(hostPath, flags, perm) : -1;
    if (fd < 0) {
        CResolved resolved;
        status = resolved.nResolveParsed(parsed);
        fd = status == FS_STATUS_OK ? openat(resolved.nDirFd(), resolved.pcName(), flags, perm) : -1;
        if (fd < 0) {
            const FSStatus failure =
                status != FS_STATUS_OK ? status : StatusOfFailedOpen(resolved.nDirFd(), resolved.pcName(), errno);
            return fail(failure);
        }
    }
    bool bRegular = false;
    if (HostStat(fd, nullptr, stat, &bRegular, nullptr) != FS_STATUS_OK || !bRegular) {
        close(fd);
        return fail(FS_STATUS_NOT_FILE);
    }
    // The non-blocking flag stays: the host reads and writes a plain file alike with it or without
    // (it has no effect on a plain file's transfers), so setting it back would be one more host call.
    // A file of a read-only volume keeps the host path it was opened at, for FSGetStat.
    const char* key = parsed.bReadOnly && bJoined ? hostPath : nullptr;
    if (bReserved) {
        *handle = FillFileSlot(slot, fd, m.bRead, m.bWrite, key, parsed.uiEpoch);
        return FS_STATUS_OK;
    }
    status = TakeFileSlot(fd, m.bRead, m.bWrite, key, parsed.uiEpoch, handle);
    if (status != FS_STATUS_OK) {
        close(fd);
        return call.nFinish(status);
    }
    return FS_STATUS_OK;
}

// The status of the file a parsed path of a read-only volume names, from a descriptor of it opened
// at that path and still open (the device asks after every read turn): the same answer as a walk of
// the path, since nothing this client does can have put another file there. False when there is
// none or it cannot be read.
bool bStatOfOpenFile(const SParsedPath& parsed, FSStat* stat, bool* pbRegular)
{
    char key[PATH_MAX];
    if (!parsed.bReadOnly || !bJoinHostPath(parsed, key, sizeof(key))) {
        return false;
    }
    CHandleUse use;
    if (!use.bUseAt(key, parsed.uiEpoch)) {
        return false;
    }
    return HostStat(use.Get().nFd, nullptr, stat, pbRegular, nullptr) == FS_STATUS_OK;
}

}  // namespace

FSStatus FSOpenFile(FSClient* client, FSCmdBlock* block, const char* path, const char* mode,
                    FSFileHandle* handle, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_OPEN_FILE, mask, "FSOpenFile");
    const FSStatus status = call.nBegin(path);
    if (status != FS_STATUS_OK) {
        return status;
    }
    SMode m{};
    if (handle == nullptr || mode == nullptr || !bParseMode(mode, &m)) {
        return call.nFinish(FS_STATUS_ACCESS);
    }
    return nOpenFile(call, path, m, 0644, handle);
}

FSStatus FSCloseFile(FSClient* client, FSCmdBlock* block, FSFileHandle handle, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_CLOSE_FILE, mask, "FSCloseFile");
    const FSStatus status = call.nBegin(nullptr);
    if (status != FS_STATUS_OK) {
        return status;
    }
    return call.nFinish(CloseHandle(handle, HANDLE_FILE));
}

FSStatus FSGetStatFile(FSClient* client, FSCmdBlock* block, FSFileHandle handle, FSStat* stat, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_GET_STAT_FILE, mask, "FSGetStatFile");
    FSStatus status = call.nBegin(nullptr);
    if (status != FS_STATUS_OK) {
        return status;
    }
    CHandleUse use;
    status = stat == nullptr ? FS_STATUS_ACCESS : use.nUse(handle, HANDLE_FILE);
    if (status == FS_STATUS_OK) {
        status = HostStat(use.Get().nFd, nullptr, stat, nullptr, nullptr);
    }
    return call.nFinish(status);
}

FSStatus FSGetStat(FSClient* client, FSCmdBlock* block, const char* path, FSStat* stat, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_GET_STAT, mask, "FSGetStat");
    FSStatus status = call.nBegin(path);
    if (status != FS_STATUS_OK) {
        return status;
    }
    if (stat == nullptr) {
        return call.nFinish(FS_STATUS_ACCESS);
    }
    SParsedPath parsed;
    status = ParsePath(path, false, &parsed);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    FSStat result{};
    bool bRegular = false;
    bool bDirectory = false;
    if (!bStatOfOpenFile(parsed, &result, &bRegular) && !bStatInVolumeFolder(parsed, &result, &bRegular, &bDirectory)) {
        CResolved resolved;
        status = resolved.nResolveParsed(parsed);
        if (status != FS_STATUS_OK) {
            return call.nFinish(status);
        }
        status = HostStat(resolved.nDirFd(), resolved.pcName(), &result, &bRegular, &bDirectory);
    }
    if (status == FS_STATUS_OK && !bRegular && !bDirectory) {
        status = FS_STATUS_NOT_FILE;
    }
    if (status == FS_STATUS_OK) {
        *stat = result;
    }
    return call.nFinish(status);
}

int32_t FSReadFileWithPos(FSClient* client, FSCmdBlock* block, void* buffer, uint32_t size, uint32_t count,
                          uint32_t position, FSFileHandle handle, uint32_t flags, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_READ, mask, "FSReadFileWithPos");
    FSStatus status = call.nBegin(nullptr);
    if (status != FS_STATUS_OK) {
        return status;
    }
    const int64_t total = llTransferBytes(size, count);
    if (buffer == nullptr || flags != 0 || total < 0) {
        return call.nFinish(FS_STATUS_ACCESS);
    }
    CHandleUse use;
    status = use.nUse(handle, HANDLE_FILE);
    if (status == FS_STATUS_OK && !use.Get().bRead) {
        status = FS_STATUS_ACCESS;
    }
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    int64_t limit = total;
    if (call.llShortLimit() >= 0 && call.llShortLimit() < limit) {
        limit = call.llShortLimit();
    }
    uint8_t* dst = static_cast<uint8_t*>(buffer);
    int64_t done = 0;
    while (done < limit) {
        const ssize_t n = pread(use.Get().nFd, dst + done, static_cast<size_t>(limit - done),
                                static_cast<off_t>(position) + done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return call.nFinish(StatusFromErrno(errno));
        }
        if (n == 0) {
            break;  // end of the file
        }
        done += n;
    }
    return size == 0 ? 0 : static_cast<int32_t>(done / size);
}

int32_t FSWriteFileWithPos(FSClient* client, FSCmdBlock* block, const void* buffer, uint32_t size,
                           uint32_t count, uint32_t position, FSFileHandle handle, uint32_t flags,
                           FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_WRITE, mask, "FSWriteFileWithPos");
    FSStatus status = call.nBegin(nullptr);
    if (status != FS_STATUS_OK) {
        return status;
    }
    const int64_t total = llTransferBytes(size, count);
    if (buffer == nullptr || flags != 0 || total < 0) {
        return call.nFinish(FS_STATUS_ACCESS);
    }
    CHandleUse use;
    status = use.nUse(handle, HANDLE_FILE);
    if (status == FS_STATUS_OK && !use.Get().bWrite) {
        status = FS_STATUS_ACCESS;
    }
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    int64_t limit = total;
    if (call.llShortLimit() >= 0 && call.llShortLimit() < limit) {
        limit = call.llShortLimit();
    }
    const uint8_t* src = static_cast<const uint8_t*>(buffer);
    int64_t done = 0;
    while (done < limit) {
        const ssize_t n = pwrite(use.Get().nFd, src + done, static_cast<size_t>(limit - done),
                                 static_cast<off_t>(position) + done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return call.nFinish(StatusFromErrno(errno));
        }
        if (n == 0) {
            break;
        }
        done += n;
    }
    return size == 0 ? 0 : static_cast<int32_t>(done / size);
}

FSStatus FSFlushFile(FSClient* client, FSCmdBlock* block, FSFileHandle handle, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_FLUSH, mask, "FSFlushFile");
    const FSStatus status = call.nBegin(nullptr);
    if (status != FS_STATUS_OK) {
        return status;
    }
    CHandleUse use;
    FSStatus used = use.nUse(handle, HANDLE_FILE);
    if (used == FS_STATUS_OK && use.Get().bWrite && fsync(use.Get().nFd) != 0) {
        used = StatusFromErrno(errno);
    }
    return call.nFinish(used);
}

FSStatus FSOpenDir(FSClient* client, FSCmdBlock* block, const char* path, FSDirHandle* handle, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_OPEN_DIR, mask, "FSOpenDir");
    FSStatus status = call.nBegin(path);
    if (status != FS_STATUS_OK) {
        return status;
    }
    if (handle == nullptr) {
        return call.nFinish(FS_STATUS_ACCESS);
    }
    CResolved resolved;
    status = resolved.nResolve(path, false);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    int32_t slot = -1;
    status = ReserveSlot(&slot);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    int fd = -1;
    if (resolved.bIsVolume()) {
        fd = resolved.nTakeDirFd();
    } else {
        fd = openat(resolved.nDirFd(), resolved.pcName(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const FSStatus failure = StatusOfFailedOpen(resolved.nDirFd(), resolved.pcName(), errno);
            UnreserveSlot(slot);
            return call.nFinish(failure);
        }
    }
    *handle = FillDirSlot(slot, fd);
    return FS_STATUS_OK;
}

FSStatus FSReadDir(FSClient* client, FSCmdBlock* block, FSDirHandle handle, FSDirEntry* entry, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_READ_DIR, mask, "FSReadDir");
    const FSStatus status = call.nBegin(nullptr);
    if (status != FS_STATUS_OK) {
        return status;
    }
    return call.nFinish(entry == nullptr ? FS_STATUS_ACCESS : NextDirEntry(handle, entry));
}

FSStatus FSCloseDir(FSClient* client, FSCmdBlock* block, FSDirHandle handle, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_CLOSE_DIR, mask, "FSCloseDir");
    const FSStatus status = call.nBegin(nullptr);
    if (status != FS_STATUS_OK) {
        return status;
    }
    return call.nFinish(CloseHandle(handle, HANDLE_DIR));
}

// Both ends of a rename resolved without following links; an end that is a volume, or two ends on two
// volumes, cannot be renamed.
namespace {
FSStatus nResolveRenamePair(const char* oldPath, const char* newPath, CResolved& from, CResolved& to)
{
    FSStatus status = from.nResolve(oldPath, true);
    if (status == FS_STATUS_OK) {
        status = to.nResolve(newPath, true);
    }
    if (status != FS_STATUS_OK) {
        return status;
    }
    if (from.nVolume() != to.nVolume() || from.bIsVolume() || to.bIsVolume()) {
        return FS_STATUS_PERMISSION;
    }
    return FS_STATUS_OK;
}

// The pair resolved as for a rename, the first naming a regular file (a link is refused).
FSStatus nResolveFilePair(const char* path, const char* otherPath, CResolved& from, CResolved& to)
{
    FSStatus status = nResolveRenamePair(path, otherPath, from, to);
    if (status != FS_STATUS_OK) {
        return status;
    }
    bool bRegular = false;
    status = HostStat(from.nDirFd(), from.pcName(), nullptr, &bRegular, nullptr);
    return status == FS_STATUS_OK && !bRegular ? FS_STATUS_NOT_FILE : status;
}
}  // namespace

FSStatus FSRename(FSClient* client, FSCmdBlock* block, const char* oldPath, const char* newPath, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_RENAME, mask, "FSRename");
    FSStatus status = call.nBegin(oldPath);
    if (status != FS_STATUS_OK) {
        return status;
    }
    CResolved from;
    CResolved to;
    status = nResolveRenamePair(oldPath, newPath, from, to);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    // The source must be a file or a directory itself, not a link.
    status = HostStat(from.nDirFd(), from.pcName(), nullptr, nullptr, nullptr);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    if (renameat2(from.nDirFd(), from.pcName(), to.nDirFd(), to.pcName(), RENAME_NOREPLACE) == 0) {
        return FS_STATUS_OK;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return call.nFinish(StatusFromErrno(errno));
    }
    // A host file system without the no-replace rename: look first.
    struct stat st {};
    if (fstatat(to.nDirFd(), to.pcName(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        return call.nFinish(FS_STATUS_EXISTS);
    }
    if (renameat(from.nDirFd(), from.pcName(), to.nDirFd(), to.pcName()) != 0) {
        return call.nFinish(StatusFromErrno(errno));
    }
    return FS_STATUS_OK;
}

FSStatus FSRemove(FSClient* client, FSCmdBlock* block, const char* path, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_REMOVE, mask, "FSRemove");
    FSStatus status = call.nBegin(path);
    if (status != FS_STATUS_OK) {
        return status;
    }
    CResolved resolved;
    status = resolved.nResolve(path, true);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    if (resolved.bIsVolume()) {
        return call.nFinish(FS_STATUS_PERMISSION);
    }
    if (unlinkat(resolved.nDirFd(), resolved.pcName(), 0) == 0) {
        return FS_STATUS_OK;
    }
    if (errno == EISDIR) {
        if (unlinkat(resolved.nDirFd(), resolved.pcName(), AT_REMOVEDIR) == 0) {
            return FS_STATUS_OK;
        }
    }
    return call.nFinish(StatusFromErrno(errno));
}

FSStatus FSMakeDir(FSClient* client, FSCmdBlock* block, const char* path, FSErrorMask mask)
{
    CCall call(client, block, plat::FS_CALL_MAKE_DIR, mask, "FSMakeDir");
    FSStatus status = call.nBegin(path);
    if (status != FS_STATUS_OK) {
        return status;
    }
    CResolved resolved;
    status = resolved.nResolve(path, true);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    if (resolved.bIsVolume()) {
        return call.nFinish(FS_STATUS_EXISTS);
    }
    if (mkdirat(resolved.nDirFd(), resolved.pcName(), 0755) != 0) {
        return call.nFinish(StatusFromErrno(errno));
    }
    return FS_STATUS_OK;
}

namespace plat {

FSStatus FsOpenFilePrivate(FSClient* client, FSCmdBlock* block, const char* path, FSFileHandle* handle,
                           FSErrorMask mask)
{
    CCall call(client, block, FS_CALL_OPEN_FILE, mask, "FsOpenFilePrivate");
    const FSStatus status = call.nBegin(path);
    if (status != FS_STATUS_OK) {
        return status;
    }
    if (handle == nullptr) {
        return call.nFinish(FS_STATUS_ACCESS);
    }
    const SMode m{O_WRONLY | O_CREAT | O_TRUNC, false, true};
    return nOpenFile(call, path, m, 0600, handle);
}

FSStatus FsOpenFileWithStat(FSClient* client, FSCmdBlock* block, const char* path, const char* mode,
                            FSFileHandle* handle, FSStat* stat, FSErrorMask mask)
{
    CCall call(client, block, FS_CALL_OPEN_FILE, mask, "FsOpenFileWithStat");
    const FSStatus status = call.nBegin(path);
    if (status != FS_STATUS_OK) {
        return status;
    }
    SMode m{};
    if (handle == nullptr || stat == nullptr || mode == nullptr || !bParseMode(mode, &m)) {
        return call.nFinish(FS_STATUS_ACCESS);
    }
    return nOpenFile(call, path, m, 0644, handle, stat);
}

FSStatus FsReplaceFile(FSClient* client, FSCmdBlock* block, const char* oldPath, const char* newPath,
                       FSErrorMask mask)
{
    CCall call(client, block, FS_CALL_RENAME, mask, "FsReplaceFile");
    FSStatus status = call.nBegin(oldPath);
    if (status != FS_STATUS_OK) {
        return status;
    }
    CResolved from;
    CResolved to;
    // Only a file replaces, and only a file is replaced; links are refused by HostStat.
    status = nResolveFilePair(oldPath, newPath, from, to);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    bool bRegular = false;
    const FSStatus target = HostStat(to.nDirFd(), to.pcName(), nullptr, &bRegular, nullptr);
    if (target == FS_STATUS_OK && !bRegular) {
        return call.nFinish(FS_STATUS_NOT_FILE);
    }
    if (target != FS_STATUS_OK && target != FS_STATUS_NOT_FOUND) {
        return call.nFinish(target);
    }
    if (renameat(from.nDirFd(), from.pcName(), to.nDirFd(), to.pcName()) != 0) {
        return call.nFinish(StatusFromErrno(errno));
    }
    return FS_STATUS_OK;
}

FSStatus FsLinkFile(FSClient* client, FSCmdBlock* block, const char* path, const char* linkPath,
                    FSErrorMask mask)
{
    CCall call(client, block, FS_CALL_RENAME, mask, "FsLinkFile");
    FSStatus status = call.nBegin(path);
    if (status != FS_STATUS_OK) {
        return status;
    }
    CResolved from;
    CResolved to;
    status = nResolveFilePair(path, linkPath, from, to);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    // Without AT_SYMLINK_FOLLOW: the name itself is linked (it was checked to be a file above).
    if (linkat(from.nDirFd(), from.pcName(), to.nDirFd(), to.pcName(), 0) != 0) {
        return call.nFinish(StatusFromErrno(errno));
    }
    return FS_STATUS_OK;
}

FSStatus FsFlushDir(FSClient* client, FSCmdBlock* block, const char* path, FSErrorMask mask)
{
    CCall call(client, block, FS_CALL_FLUSH, mask, "FsFlushDir");
    FSStatus status = call.nBegin(path);
    if (status != FS_STATUS_OK) {
        return status;
    }
    CResolved resolved;
    status = resolved.nResolve(path, false);
    if (status != FS_STATUS_OK) {
        return call.nFinish(status);
    }
    int fd = -1;
    if (resolved.bIsVolume()) {
        fd = resolved.nTakeDirFd();
    } else {
        fd = openat(resolved.nDirFd(), resolved.pcName(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            return call.nFinish(StatusOfFailedOpen(resolved.nDirFd(), resolved.pcName(), errno));
        }
    }
    status = fsync(fd) == 0 ? FS_STATUS_OK : StatusFromErrno(errno);
    close(fd);
    return call.nFinish(status);
}

}  // namespace plat
