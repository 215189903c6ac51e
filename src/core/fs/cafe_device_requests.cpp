// What a device does for one request of a file object: open, read, write, flush and close of normal
// and user files, and the first and next entry of a directory search.
#include <cstdio>
#include <cstring>

#include "core/fs/cafe_device.h"
#include "core/fs/file_object.h"
#include "core/fs/fs_path.h"
#include "core/fs/fs_time.h"
#include "core/fs/ram_cache.h"
#include "core/fs/raw_file_object.h"
#include "core/fs/system_core.h"

namespace ovra::fs {

namespace {

// Room for a mount point's path (1,023) and a path inside it (639) with the terminator.
constexpr int32_t kFullPathSize = 2048;

// The platform path of a raw file: its mount point's path followed by its own path. Takes the mount
// point's lock; the caller holds the raw file's. False when it does not fit.
// The mount point's path followed by the raw path, joined by hand: this runs at every read turn.
bool bBuildFullPath(const _CCafeRawFileObject* raw, char* out, int32_t size)
{
    if (size <= 0) {
        return false;
    }
    // The test above keeps a negative size from turning into a huge room in this cast.
    const size_t room = static_cast<size_t>(size);
    const size_t path = std::strlen(raw->m_szPath);
    size_t prefix = 0;
    _CMountPoint* mp = raw->m_pOwnerMP;
    if (mp != nullptr) {
        mp->Lock();
        // The mount path is read and copied while the mount point's lock is held. The copy is made
        // only when both parts can fit, but prefix is set either way, so the test after the unlock
        // sees the same sum and refuses. With a mount path of 12 characters and a raw path of 6, a
        // size of 18 fails (18 >= 18) and 19 is the smallest that works, since the terminator
        // needs one byte.
        const char* mount = mp->pcGetPath();
        prefix = std::strlen(mount);
        if (prefix + path < room) {
            std::memcpy(out, mount, prefix);
        }
        mp->Unlock();
    }
    if (prefix + path >= room) {
        return false;
    }
    std::memcpy(out + prefix, raw->m_szPath, path + 1);
    return true;
}

// A user callback's failure as the request's result: failures are negative, and a positive value
// would read as "bytes still to move", so it becomes -28.
int32_t nUserFailure(int32_t result) { return result > 0 ? OVRA_FS_E_UNKNOWN : result; }

uint64_t ullMin(uint64_t a, uint64_t b) { return a < b ? a : b; }

// The RAM read cache when the object asks for it and it is on; object's lock held.
_CRamCache* pRamCacheFor(_CCafeSystemCore& core, const _CCafeFileObject* object)
{
    if ((object->m_uiOpenFlags & OVRA_FS_OPEN_RAM_CACHE) == 0) {
        return nullptr;
    }
    // A null result means "go without the cache" to the callers. They ask again after a transfer
    // instead of keeping the pointer, because the object's lock was released in between.
    _CRamCache* cache = core.pGetRamCache();
    return cache != nullptr && cache->IsEnabled() ? cache : nullptr;
}

// The cache counts in int, so a larger size is clamped, not wrapped to a negative number. A
// request with 3 GiB left asks for 0x7FFFFFFF bytes, and what the cache does not give is left for
// the platform read.
int nCacheSize(uint64_t size) { return size > 0x7FFFFFFFull ? 0x7FFFFFFF : static_cast<int>(size); }

// Finishes a read or write turn that moved done bytes (object's lock held): the rest of the request,
// or 0 when it is done, or -20 when it is being aborted.
int64_t nFinishTurn(_CCafeFileObject* object, uint64_t done)
{
    // The caller must pass no more than what remains, or this unsigned subtraction wraps. With 300
    // bytes remaining and 128 done, the buffer and the request position move on by 128 and 172 is
    // returned, which asks for another turn. The test for zero comes before the one for an abort,
    // so a turn that moves the last bytes reports success even when an abort arrived during it.
    object->m_ullReqRemaining -= done;
    if (object->m_ullReqRemaining == 0) {
        object->m_pReqBuffer = nullptr;
        return 0;
    }
    if (object->m_uiStatus == OVRA_FS_STATUS_ABORTING) {
        return OVRA_FS_E_CANCELED;
    }
    object->m_pReqBuffer = static_cast<uint8_t*>(object->m_pReqBuffer) + done;
    object->m_ullReqPosition += done;
    return static_cast<int64_t>(object->m_ullReqRemaining);
}

// The object's length after a write turn moved done bytes (object's lock held): it reaches the end
// of the bytes just written. The position does not say where they went, since a write at an offset
// leaves it where it stood before the request.
void GrowLength(_CCafeFileObject* object, uint64_t done)
{
    // With a length of 100, a turn of 20 bytes at request position 90 gives 110, while a turn of 5
    // ends at 95 and changes nothing. It must run before the request position is moved on, or the
    // same bytes would be counted twice.
    const uint64_t end = object->m_ullReqPosition + done;
    if (end > object->m_ullLength) {
        object->m_ullLength = end;
    }
}

}  // namespace

// ---- helpers ----------------------------------------------------------------------------------

void _CCafeDevice::DropPlatformFile(_CCafeFileObject* object, FSCmdBlock* block)
{
    // The handle is taken out and zeroed in one step under the raw file's lock, so two callers
    // cannot both close it, and the platform call runs after the unlock. From then on a handle of
    // 0 makes reads, writes and flushes of a normal file return OVRA_FS_E_UNKNOWN.
    _CCafeRawFileObject* raw = object->m_pRaw;
    raw->Lock();
    const uint32_t handle = raw->m_uiPlatformHandle;
    raw->m_uiPlatformHandle = 0;
    raw->Unlock();
    if (handle != 0) {
        FSCloseFile(&m_Client, block, static_cast<FSFileHandle>(handle), FS_ERROR_MASK_ALL);
    }
}

// Closes a user file after a failed callback. Everything the close needs is copied out and the
// file is marked unusable before the callback runs, so a second call finds the flag cleared and
// does not close again. The raw file's lock is not held during the callback.
void _CCafeDevice::DropUserFile(_CCafeFileObject* object)
{
    _CCafeRawFileObject* raw = object->m_pRaw;
    raw->Lock();
    const bool bUsable = raw->m_byUserUsable != 0;
    const uint32_t userHandle = raw->m_uiUserHandle;
    const FS_USER_CLOSE_FUNC close = raw->m_OpenRecord.UserParam.pClose;
    void* userData = raw->m_pUserData;
    raw->m_uiUserHandle = 0;
    raw->m_byUserUsable = 0;
    raw->Unlock();
    if (bUsable && close != nullptr) {
        close(userHandle, userData);
    }
}

// Reads directory entries until a file whose name passes the filter; fills the request's record.
// The object's lock is not held on entry or exit.
int32_t _CCafeDevice::FindEntry(_CCafeFileObject* object, bool bFirst)
{
    char full[kFullPathSize];
    char filter[kFullPathSize];
    FSDirHandle dir = 0;

    // Locks nest in one order here and in the other requests: the object, then its raw file, then
    // the mount point. Taking them the other way round could deadlock.
    object->Lock();
    _CCafeRawFileObject* raw = object->m_pRaw;
    if (raw == nullptr) {
        object->Unlock();
        return OVRA_FS_E_UNKNOWN;
    }
    raw->Lock();
    if (bFirst) {
        if (!bBuildFullPath(raw, full, kFullPathSize)) {
            raw->Unlock();
            object->Unlock();
            return OVRA_FS_E_TOO_LONG;
        }
    } else {
        if (raw->m_uiPlatformHandle == 0) {
            raw->Unlock();
            object->Unlock();
            return OVRA_FS_E_UNKNOWN;
        }
        // The directory is already open from the first search, so the raw path is enough here:
        // only its last part, the filter, is used from it.
        dir = static_cast<FSDirHandle>(raw->m_uiPlatformHandle);
        std::snprintf(full, sizeof(full), "%s", raw->m_szPath);
    }
    raw->Unlock();
    object->Unlock();

    // The last '/' splits the path into the directory to open and the filter for the names in it:
    // "/vol/save/slot" gives "/vol/save" and "slot". The filter must be copied before the slash is
    // overwritten.
    char* slash = _StrFindReverse(full, '/');
    if (slash == nullptr) {
        return OVRA_FS_E_PATH;
    }
    std::snprintf(filter, sizeof(filter), "%s", slash + 1);
    *slash = '\0';  // full is now the directory

    if (bFirst) {
        // Until the record has been filled, the new directory handle lives only in this local
        // variable. Each failure after this point therefore has to close it when bFirst is set. On
        // a later search the handle belongs to the raw file and stays open for OnClose.
        const FSStatus status = FSOpenDir(&m_Client, &m_CmdBlock, full, &dir, FS_ERROR_MASK_ALL);
        if (status != FS_STATUS_OK) {
            return _CafeFsErrToOvraFsErr(status);
        }
    }

    FSDirEntry entry;
    // Subdirectories and names that fail the filter are passed over. The loop has two ways out, a
    // match or a status other than FS_STATUS_OK, so a directory with no further match ends as a
    // converted platform status.
    for (;;) {
        std::memset(&entry, 0, sizeof(entry));
        const FSStatus status = FSReadDir(&m_Client, &m_CmdBlock, dir, &entry, FS_ERROR_MASK_ALL);
        if (status != FS_STATUS_OK) {
            if (bFirst) {
                FSCloseDir(&m_Client, &m_CmdBlock, dir, FS_ERROR_MASK_NONE);
            }
            return _CafeFsErrToOvraFsErr(status);
        }
        // Terminates the name by force, since the filter and strlen below read up to a terminator.
        entry.szName[sizeof(entry.szName) - 1] = '\0';
        if ((entry.stat.uiFlags & FS_STAT_DIRECTORY) == 0 && _CheckFileNameFilter(entry.szName, filter)) {
            break;
        }
    }

    // The record's name: the mount point's name and the raw path, its last part replaced by the
    // entry's name.
    object->Lock();
    raw->Lock();
    int32_t result = OVRA_FS_OK;
    char name[kFullPathSize];
    name[0] = '\0';
    {
        _CMountPoint* mp = raw->m_pOwnerMP;
        if (mp != nullptr) {
            mp->Lock();
            std::snprintf(name, sizeof(name), "%s%s", mp->pcGetName(), raw->m_szPath);
            mp->Unlock();
        } else {
            std::snprintf(name, sizeof(name), "%s", raw->m_szPath);
        }
        char* last = _StrFindReverse(name, '/');
        if (last == nullptr) {
            name[0] = '\0';
        } else {
            last[1] = '\0';
            const size_t used = std::strlen(name);
            const size_t add = std::strlen(entry.szName);
            // The limit is OVRA_FS_INFO_PATH_SIZE and not the size of the local buffer, because
            // the name is later copied with its terminator into the record's szPath without
            // another length test.
            if (used + add >= static_cast<size_t>(OVRA_FS_INFO_PATH_SIZE)) {
                result = OVRA_FS_E_TOO_LONG;
            } else {
                std::memcpy(name + used, entry.szName, add + 1);
            }
        }
    }
    if (result == OVRA_FS_OK) {
        S_FILE_INFO* info = static_cast<S_FILE_INFO*>(object->m_pReqBuffer);
        // Without a record to fill the search still succeeds, and the entry counts as consumed:
        // the next search goes on after it.
        if (info != nullptr) {
            info->uiKind = OVRA_FS_ENTRY_FILE;
            info->uiDeviceType = GetType();
            info->ullSize = entry.stat.uiSize;
            _GetTime(&info->CreateTime, &entry.stat.ctime);
            _GetTime(&info->WriteTime, &entry.stat.mtime);
            // The modification time stands in for the access time.
            _GetTime(&info->AccessTime, &entry.stat.mtime);
            std::memcpy(info->szPath, name, std::strlen(name) + 1);
        }
        // The directory handle goes into the same field that holds a normal file's handle. The
        // object's kind tells OnCloseLocked which of the two close calls to use.
        if (bFirst) {
            raw->m_uiPlatformHandle = static_cast<uint32_t>(dir);
        }
    }
    raw->Unlock();
    object->Unlock();
    if (result != OVRA_FS_OK && bFirst) {
        FSCloseDir(&m_Client, &m_CmdBlock, dir, FS_ERROR_MASK_NONE);
    }
    return result;
}

// ---- open -------------------------------------------------------------------------------------

int32_t _CCafeDevice::OnOpen(_CCafeFileObject* object)
{
    // The lock taken here is released inside OnOpenLocked on every path, so nothing is unlocked
    // after the call. The same hand-over is used by OnRead and OnWrite.
    object->Lock();
    return OnOpenLocked(object);
}

// The caller holds the object's lock, and the raw file's lock is taken inside it. Handle, times
// and length are stored together, so whoever takes the raw file's lock sees either none or all of
// the open's results.
void _CCafeDevice::StoreOpenedLocked(_CCafeFileObject* object, const SOpenedFile& opened)
{
    _CCafeRawFileObject* raw = opened.pRaw;
    raw->Lock();
    raw->m_uiPlatformHandle = opened.uiHandle;
    raw->NoteHostTimesLocked(&opened.Stat.ctime, opened.Stat.mtime);  // no access time of the host's own
    raw->m_ullLength = opened.Stat.uiSize;
    raw->Unlock();
    object->m_ullLength = opened.Stat.uiSize;
    object->m_ullPosition = 0;
}

// Entered with the object's lock held and returns with it released. When pOpened is given, a
// normal file's handle and status are left there and nothing is stored in the objects: the caller
// then has to pass them to StoreOpenedLocked with the object's lock held. Searches and user files
// ignore pOpened and store their own results.
int32_t _CCafeDevice::OnOpenLocked(_CCafeFileObject* object, SOpenedFile* pOpened)
{
    if (object->m_uiStatus == OVRA_FS_STATUS_ABORTING) {
        object->Unlock();
        return OVRA_FS_E_CANCELED;
    }
    const int32_t kind = object->m_nKind;
    _CCafeRawFileObject* raw = object->m_pRaw;
    // A missing raw file is an error of its own only for the three kinds handled below. Any other
    // kind goes on to the end and gets OVRA_FS_E_KIND.
    if (raw == nullptr && (kind == FILE_KIND_NORMAL || kind == FILE_KIND_FIND || kind == FILE_KIND_USER)) {
        object->Unlock();
        return OVRA_FS_E_UNKNOWN;
    }

    if (kind == FILE_KIND_NORMAL) {
        char full[kFullPathSize];
        // Path, flags and option are copied out under the locks because the platform's open runs
        // without them. An abort can thus be set while the open is still under way.
        raw->Lock();
        const bool bFits = bBuildFullPath(raw, full, kFullPathSize);
        const uint32_t flags = raw->m_uiOpenFlags;
        const uint32_t option = raw->m_OpenRecord.auiDeviceType[1];
        raw->Unlock();
        object->Unlock();
        if (!bFits) {
            return OVRA_FS_E_TOO_LONG;
        }
        int handle = 0;
        SOpenedFile local;
        SOpenedFile& opened = pOpened != nullptr ? *pOpened : local;
        const int32_t status = OpenFilePD(&m_Client, &m_CmdBlock, full, flags, handle, &opened.Stat, &option);
        if (status != FS_STATUS_OK) {
            return _CafeFsErrToOvraFsErr(status);
        }
        opened.pRaw = raw;
        opened.uiHandle = static_cast<uint32_t>(handle);
        if (pOpened == nullptr) {
            object->Lock();
            StoreOpenedLocked(object, opened);
            object->Unlock();
        }
        return OVRA_FS_OK;
    }
    if (kind == FILE_KIND_FIND) {
        object->Unlock();
        return FindEntry(object, true);
    }
    if (kind == FILE_KIND_USER) {
        raw->Lock();
        const S_FILE_USER_OPEN_PARAM param = raw->m_OpenRecord.UserParam;
        char path[_CCafeRawFileObject::kPathSize];
        std::memcpy(path, raw->m_szPath, sizeof(path));
        path[sizeof(path) - 1] = '\0';
        const uint32_t flags = raw->m_uiOpenFlags;
        void* userData = raw->m_pUserData;
        raw->Unlock();
        object->Unlock();

        // The size and times callbacks are tested before the open, so a missing one cannot be
        // discovered with a user handle already open. The close callback is optional and is tested
        // where it is used.
        if (param.pOpen == nullptr || param.pGetSize == nullptr || param.pGetTimes == nullptr) {
            return OVRA_FS_E_UNKNOWN;
        }
        uint32_t userHandle = 0;
        int32_t result = param.pOpen(path, flags, &userHandle, userData);
        if (result != 0) {
            return nUserFailure(result);
        }
        uint64_t size = 0;
        result = param.pGetSize(userHandle, &size, userData);
        if (result == 0) {
            S_FILE_TIME times[3] = {};
            result = param.pGetTimes(userHandle, &times[0], &times[1], &times[2], userData);
            if (result == 0) {
                object->Lock();
                raw->Lock();
                // The usable flag is set together with the handle, times and length, under both
                // locks, and only after all three callbacks succeeded. The position starts at 0,
                // which lets a first read at offset 0 go ahead without a seek.
                raw->m_byUserUsable = 1;
                raw->m_uiUserHandle = userHandle;
                raw->m_CreateTime = times[0];
                raw->m_WriteTime = times[1];
                raw->m_AccessTime = times[2];
                raw->m_ullLength = size;
                raw->m_ullUserPosition = 0;
                raw->Unlock();
                object->m_ullLength = size;
                object->m_ullPosition = 0;
                object->Unlock();
                return OVRA_FS_OK;
            }
        }
        // Reached when the size or the times could not be had. The handle was not stored in the
        // raw file, so DropUserFile could not find it and it has to be closed here.
        if (param.pClose != nullptr) {
            param.pClose(userHandle, userData);
        }
        return nUserFailure(result);
    }
    object->Unlock();
    return OVRA_FS_E_KIND;
}

// ---- read -------------------------------------------------------------------------------------

int64_t _CCafeDevice::OnRead(_CCafeFileObject* object, uint64_t chunk)
{
    object->Lock();
    return OnReadLocked(object, chunk);
}

// Does one turn of a read. A positive result is the number of bytes still to move, 0 means the
// request is done and a negative value is a failure. The abort test at the start of each turn is
// what stops a long request between two chunks.
int64_t _CCafeDevice::OnReadLocked(_CCafeFileObject* object, uint64_t chunk)
{
    if (object->m_uiStatus == OVRA_FS_STATUS_ABORTING) {
        object->Unlock();
        return OVRA_FS_E_CANCELED;
    }
    const int32_t kind = object->m_nKind;
    // For a search, a read means the next matching entry. The chunk has no meaning there, and
    // FindEntry takes the lock itself, so it is released first.
    if (kind == FILE_KIND_FIND) {
        object->Unlock();
        return FindEntry(object, false);
    }
    if (object->m_pRaw == nullptr) {
        object->Unlock();
        return kind == FILE_KIND_NORMAL || kind == FILE_KIND_USER ? OVRA_FS_E_UNKNOWN : OVRA_FS_E_KIND;
    }
    if (kind == FILE_KIND_NORMAL) {
        return ReadNormal(object, chunk);
    }
    if (kind == FILE_KIND_USER) {
        return ReadUser(object, chunk);
    }
    object->Unlock();
    return OVRA_FS_E_KIND;
}

// Needs no path of its own, because ReadNormal already tries the RAM cache before the platform
// file.
int64_t _CCafeDevice::OnReadFromCache(_CCafeFileObject* object, uint64_t chunk) { return OnRead(object, chunk); }

// Entered with the object's lock held; returns with it released.
int64_t _CCafeDevice::ReadNormal(_CCafeFileObject* object, uint64_t chunk)
{
    _CCafeRawFileObject* raw = object->m_pRaw;
    // The full path names the file to the RAM cache only: the transfer goes by the open handle.
    char full[kFullPathSize];
    bool bFull = false;
    // Building the path takes two locks and copies strings, so it is put off until a cache wants
    // it. bFull remembers a success, which saves the second build after the transfer.
    auto buildFull = [&] {
        raw->Lock();
        bFull = bBuildFullPath(raw, full, kFullPathSize);
        raw->Unlock();
        return bFull;
    };

    if (_CRamCache* cache = pRamCacheFor(m_Core, object)) {
        if (!buildFull()) {
            object->Unlock();
            return OVRA_FS_E_TOO_LONG;
        }
        // Positions in a request count from the start of the object's window, and the cache and
        // the platform file count from the start of the file. A window at 4,096 and a request
        // position of 100 give 4,196.
        const uint64_t physical = object->m_ullWindowOffset + object->m_ullReqPosition;
        const int n = cache->Get(full, physical, object->m_pReqBuffer, nCacheSize(object->m_ullReqRemaining));
        if (n > 0) {
            // A partial hit is kept and the rest is read in this same turn. With 1,000 bytes
            // remaining and 400 from the cache, the buffer and position move on by 400 and the
            // platform is asked for at most 600. The result is capped at what remains so that the
            // subtraction cannot wrap. A full hit returns before the platform handle is even
            // looked at.
            const uint64_t got = ullMin(static_cast<uint64_t>(n), object->m_ullReqRemaining);
            object->m_ullPosition += got;
            if (got >= object->m_ullReqRemaining) {
                object->m_ullReqPosition += object->m_ullReqRemaining;
                object->m_pReqBuffer = nullptr;
                object->m_ullReqRemaining = 0;
                object->Unlock();
                return 0;
            }
            object->m_pReqBuffer = static_cast<uint8_t*>(object->m_pReqBuffer) + got;
            object->m_ullReqPosition += got;
            object->m_ullReqRemaining -= got;
        }
    }

    raw->Lock();
    const uint32_t handle = raw->m_uiPlatformHandle;
    raw->Unlock();
    if (handle == 0) {
        object->Unlock();
        return OVRA_FS_E_UNKNOWN;
    }
    // Worked out again because a partial cache hit may have moved the request position.
    const uint64_t physical = object->m_ullWindowOffset + object->m_ullReqPosition;
    const uint64_t size = ullMin(object->m_ullReqRemaining, chunk);
    void* buffer = object->m_pReqBuffer;
    // The transfer runs without the object's lock, using the local copies made above, so others
    // can reach the object meanwhile, for instance to mark it as aborting.
    object->Unlock();

    uint64_t done = 0;
    const int32_t status = ReadFileWithOffsetPD(&m_Client, &m_CmdBlock, static_cast<int>(handle), physical, buffer,
                                                size, done);
    if (status != FS_STATUS_OK || done != size) {
        // A failed or short read closes the platform file: later transfers find no handle.
        DropPlatformFile(object, &m_CmdBlock);
        return status != FS_STATUS_OK ? _CafeFsErrToOvraFsErr(status) : OVRA_FS_E_ACCESS;
    }

    // No status query follows the turn: the times of a normal file are reported nowhere (a file's
    // information carries times for user files only), and a query per chunk cost the host a call as
    // dear as a tenth of the chunk's read.
    object->Lock();
    // A path that does not fit only skips the caching here: the bytes are already in the caller's
    // buffer and the read stands.
    if (_CRamCache* cache = pRamCacheFor(m_Core, object); cache != nullptr && (bFull || buildFull())) {
        cache->Add(full, physical, buffer, nCacheSize(done), 0);
    }
    // Adds the platform's bytes only, since those from the cache were counted when they were
    // copied.
    object->m_ullPosition += done;
    const int64_t result = nFinishTurn(object, done);
    object->Unlock();
    return result;
}

// Entered with the object's lock held; returns with it released.
int64_t _CCafeDevice::ReadUser(_CCafeFileObject* object, uint64_t chunk)
{
    _CCafeRawFileObject* raw = object->m_pRaw;
    const uint64_t physical = object->m_ullWindowOffset + object->m_ullReqPosition;
    raw->Lock();
    const bool bUsable = raw->m_byUserUsable != 0;
    const uint64_t userPosition = raw->m_ullUserPosition;
    const uint32_t userHandle = raw->m_uiUserHandle;
    const S_FILE_USER_OPEN_PARAM param = raw->m_OpenRecord.UserParam;
    void* userData = raw->m_pUserData;
    raw->Unlock();
    if (!bUsable || param.pRead == nullptr) {
        object->Unlock();
        return OVRA_FS_E_UNKNOWN;
    }

    // The raw file remembers where the user's handle stands, so turns that follow each other need
    // no seek: after 65,536 bytes read from 0, the next turn at 65,536 goes straight to the read.
    // Otherwise the seek must both succeed and report exactly the wanted position, or the user
    // file is closed.
    if (userPosition != physical) {
        object->Unlock();
        uint64_t newPosition = 0;
        const int32_t result = param.pSeek != nullptr
                                   ? param.pSeek(userHandle, physical, 0, &newPosition, userData)
                                   : OVRA_FS_E_UNKNOWN;
        if (result != 0 || newPosition != physical) {
            DropUserFile(object);
            return result != 0 ? nUserFailure(result) : OVRA_FS_E_ACCESS;
        }
        raw->Lock();
        raw->m_ullUserPosition = physical;
        raw->Unlock();
        object->Lock();
        // The lock was released for the seek, so an abort may have come in since the first test.
        // The file stays open, and its new position is already noted for the next request.
        if (object->m_uiStatus == OVRA_FS_STATUS_ABORTING) {
            object->Unlock();
            return OVRA_FS_E_CANCELED;
        }
    }

    const uint64_t size = ullMin(object->m_ullReqRemaining, chunk);
    void* buffer = object->m_pReqBuffer;
    object->Unlock();
    uint64_t done = 0;
    const int32_t result = param.pRead(userHandle, buffer, size, &done, userData);
    if (result != 0) {
        DropUserFile(object);
        return nUserFailure(result);
    }
    // A read must deliver the whole size asked for. A shorter one, even with a result of 0, closes
    // the user file and fails the request, and its bytes are not counted.
    if (done != size) {
        DropUserFile(object);
        return OVRA_FS_E_ACCESS;
    }

    raw->Lock();
    raw->m_ullUserPosition += done;
    raw->Unlock();
    if (param.pGetTimes != nullptr) {
        S_FILE_TIME third{};
        // Null is passed for the times that are not wanted, so a user's callback must accept null
        // pointers. If it fails, the old access time stays and the read still counts.
        if (param.pGetTimes(userHandle, nullptr, nullptr, &third, userData) == 0) {
            raw->Lock();
            raw->m_AccessTime = third;
            raw->Unlock();
        }
    }

    object->Lock();
    object->m_ullPosition += done;
    const int64_t finished = nFinishTurn(object, done);
    object->Unlock();
    return finished;
}

// ---- write ------------------------------------------------------------------------------------

int64_t _CCafeDevice::OnWrite(_CCafeFileObject* object, uint64_t chunk)
{
    object->Lock();
    return OnWriteLocked(object, chunk);
}

int64_t _CCafeDevice::OnWriteLocked(_CCafeFileObject* object, uint64_t chunk)
{
    if (object->m_uiStatus == OVRA_FS_STATUS_ABORTING) {
        object->Unlock();
        return OVRA_FS_E_CANCELED;
    }
    const int32_t kind = object->m_nKind;
    if ((kind == FILE_KIND_NORMAL || kind == FILE_KIND_USER) && object->m_pRaw == nullptr) {
        object->Unlock();
        return OVRA_FS_E_UNKNOWN;
    }
    if (kind == FILE_KIND_NORMAL) {
        return WriteNormal(object, chunk);
    }
    if (kind == FILE_KIND_USER) {
        return WriteUser(object, chunk);
    }
    object->Unlock();
    return OVRA_FS_E_KIND;
}

// Entered with the object's lock held; returns with it released.
int64_t _CCafeDevice::WriteNormal(_CCafeFileObject* object, uint64_t chunk)
{
    _CCafeRawFileObject* raw = object->m_pRaw;
    char full[kFullPathSize];
    // The path is built on every write turn, unlike in ReadNormal, because the status query after
    // the write goes by path as well as the cache.
    raw->Lock();
    const uint32_t handle = raw->m_uiPlatformHandle;
    const bool bFits = bBuildFullPath(raw, full, kFullPathSize);
    raw->Unlock();
    if (handle == 0) {
        object->Unlock();
        return OVRA_FS_E_UNKNOWN;
    }
    if (!bFits) {
        object->Unlock();
        return OVRA_FS_E_TOO_LONG;
    }
    const uint64_t physical = object->m_ullWindowOffset + object->m_ullReqPosition;
    const uint64_t size = ullMin(object->m_ullReqRemaining, chunk);
    const void* buffer = object->m_pReqBuffer;
    object->Unlock();

    uint64_t done = 0;
    const int32_t status = WriteFileWithOffsetPD(&m_Client, &m_CmdBlock, static_cast<int>(handle), physical, buffer,
                                                 size, done);
    if (status != FS_STATUS_OK) {
        DropPlatformFile(object, &m_CmdBlock);
        return _CafeFsErrToOvraFsErr(status);
    }

    raw->Lock();
    // This length is measured from the start of the file, the object's own from the start of its
    // window. With a window at 4,096, 50 bytes written at request position 100 take the raw file
    // to at least 4,246 and the object to at least 150.
    if (physical + done > raw->m_ullLength) {
        raw->m_ullLength = physical + done;
    }
    raw->Unlock();
    FSStat stat{};
    // The query is there to pick up the new modification time. Its failure is ignored, since the
    // bytes are already written.
    if (FSGetStat(&m_Client, &m_CmdBlock, full, &stat, FS_ERROR_MASK_ALL) == FS_STATUS_OK) {
        raw->Lock();
        raw->NoteHostTimesLocked(nullptr, stat.mtime);
        raw->Unlock();
    }

    object->Lock();
    object->m_ullPosition += done;
    // Comes before nFinishTurn because it needs the request position where this turn began.
    GrowLength(object, done);
    int64_t result = 0;
    if (done == size) {
        if (_CRamCache* cache = pRamCacheFor(m_Core, object)) {
            cache->Add(full, physical, buffer, nCacheSize(done), 1);
        }
        result = nFinishTurn(object, done);
    } else {
        // A short write keeps the platform file open; the bytes written stay counted.
        object->m_ullReqRemaining -= done;
        object->m_pReqBuffer = static_cast<uint8_t*>(object->m_pReqBuffer) + done;
        object->m_ullReqPosition += done;
        result = OVRA_FS_E_ACCESS;
    }
    object->Unlock();
    return result;
}

// Entered with the object's lock held; returns with it released.
int64_t _CCafeDevice::WriteUser(_CCafeFileObject* object, uint64_t chunk)
{
    _CCafeRawFileObject* raw = object->m_pRaw;
    const uint64_t physical = object->m_ullWindowOffset + object->m_ullReqPosition;
    raw->Lock();
    const bool bUsable = raw->m_byUserUsable != 0;
    const uint64_t userPosition = raw->m_ullUserPosition;
    const uint32_t userHandle = raw->m_uiUserHandle;
    const S_FILE_USER_OPEN_PARAM param = raw->m_OpenRecord.UserParam;
    void* userData = raw->m_pUserData;
    raw->Unlock();
    if (!bUsable || param.pWrite == nullptr) {
        object->Unlock();
        return OVRA_FS_E_UNKNOWN;
    }

    // Works as in ReadUser: a seek only when the user's handle is elsewhere, then a second test
    // for an abort.
    if (userPosition != physical) {
        object->Unlock();
        uint64_t newPosition = 0;
        const int32_t result = param.pSeek != nullptr
                                   ? param.pSeek(userHandle, physical, 0, &newPosition, userData)
                                   : OVRA_FS_E_UNKNOWN;
        if (result != 0 || newPosition != physical) {
            DropUserFile(object);
            return result != 0 ? nUserFailure(result) : OVRA_FS_E_ACCESS;
        }
        raw->Lock();
        raw->m_ullUserPosition = physical;
        raw->Unlock();
        object->Lock();
        if (object->m_uiStatus == OVRA_FS_STATUS_ABORTING) {
            object->Unlock();
            return OVRA_FS_E_CANCELED;
        }
    }

    const uint64_t size = ullMin(object->m_ullReqRemaining, chunk);
    const void* buffer = object->m_pReqBuffer;
    object->Unlock();
    uint64_t done = 0;
    const int32_t result = param.pWrite(userHandle, buffer, size, &done, userData);
    if (result != 0) {
        DropUserFile(object);
        return nUserFailure(result);
    }
    if (done > size) {
        done = size;  // never count more than was handed over
    }

    raw->Lock();
    raw->m_ullUserPosition += done;
    // Overwriting bytes inside the file leaves the length alone; only a write that ends past it
    // extends it.
    if (raw->m_ullUserPosition > raw->m_ullLength) {
        raw->m_ullLength = raw->m_ullUserPosition;
    }
    raw->Unlock();
    if (param.pGetTimes != nullptr) {
        S_FILE_TIME second{};
        S_FILE_TIME third{};
        if (param.pGetTimes(userHandle, nullptr, &second, &third, userData) == 0) {
            raw->Lock();
            raw->m_WriteTime = second;
            raw->m_AccessTime = third;
            raw->Unlock();
        }
    }

    object->Lock();
    object->m_ullPosition += done;
    GrowLength(object, done);
    int64_t finished = 0;
    if (done == size) {
        finished = nFinishTurn(object, done);
    } else {
        // A short write keeps what was written and leaves the user file open, where a short read
        // closes it. With 1,000 bytes handed over and 600 taken, the remaining count drops by 600,
        // the buffer and position pass those bytes, and the request still ends with
        // OVRA_FS_E_ACCESS.
        object->m_ullReqRemaining -= done;
        object->m_pReqBuffer = static_cast<uint8_t*>(object->m_pReqBuffer) + done;
        object->m_ullReqPosition += done;
        finished = OVRA_FS_E_ACCESS;
    }
    object->Unlock();
    return finished;
}

// ---- flush and close --------------------------------------------------------------------------

int32_t _CCafeDevice::OnFlush(_CCafeFileObject* object)
{
    object->Lock();
    const int32_t kind = object->m_nKind;
    _CCafeRawFileObject* raw = object->m_pRaw;
    if (kind != FILE_KIND_NORMAL && kind != FILE_KIND_USER) {
        object->Unlock();
        return OVRA_FS_E_KIND;
    }
    if (raw == nullptr) {
        object->Unlock();
        return OVRA_FS_E_UNKNOWN;
    }
    // The state of both kinds is copied in one go, so the flush itself, which may be slow, runs
    // with no lock held. An abort is not looked at here.
    raw->Lock();
    const uint32_t handle = raw->m_uiPlatformHandle;
    const bool bUsable = raw->m_byUserUsable != 0;
    const uint32_t userHandle = raw->m_uiUserHandle;
    const FS_USER_FLUSH_FUNC flush = raw->m_OpenRecord.UserParam.pFlush;
    void* userData = raw->m_pUserData;
    raw->Unlock();
    object->Unlock();

    if (kind == FILE_KIND_NORMAL) {
        if (handle == 0) {
            return OVRA_FS_E_UNKNOWN;
        }
        return _CafeFsErrToOvraFsErr(
            FSFlushFile(&m_Client, &m_CmdBlock, static_cast<FSFileHandle>(handle), FS_ERROR_MASK_ALL));
    }
    if (!bUsable || flush == nullptr) {
        return OVRA_FS_E_UNKNOWN;
    }
    const int32_t result = flush(userHandle, userData);
    return result != 0 ? nUserFailure(result) : OVRA_FS_OK;
}

int32_t _CCafeDevice::OnClose(_CCafeFileObject* object)
{
    // The turns and a file object's tear-down may both close: a tear-down closes one at a time, on a
    // command block of its own, so the turns' block is never used by two calls at once.
    plat::CMutexLock closeLock(&m_CloseLock);
    FSInitCmdBlock(&m_CloseCmdBlock);
    // The close lock is taken before the object's lock. OnCloseLocked releases the object's lock,
    // which is why it is taken again for the reset below.
    object->Lock();
    const int32_t result = OnCloseLocked(object, &m_CloseCmdBlock);
    if (result == OVRA_FS_OK) {
        object->Lock();
        if (object->m_nKind != FILE_KIND_FIND) {  // a search keeps its place among the mount points
            object->m_ullWindowOffset = 0;
            object->m_ullLength = 0;
            object->m_ullPosition = 0;
        }
        object->Unlock();
    }
    return result;
}

// Entered with the object's lock held and returns with it released. The caller supplies the
// command block, which must not be in use by another call at the same time.
int32_t _CCafeDevice::OnCloseLocked(_CCafeFileObject* object, FSCmdBlock* block)
{
    const int32_t kind = object->m_nKind;
    if (kind != FILE_KIND_NORMAL && kind != FILE_KIND_FIND && kind != FILE_KIND_USER) {
        object->Unlock();
        return OVRA_FS_E_KIND;
    }
    _CCafeRawFileObject* raw = object->m_pRaw;
    // Without a raw file there is nothing to close, and that counts as success, so closing such an
    // object does no harm.
    if (raw == nullptr) {
        object->Unlock();
        return OVRA_FS_OK;
    }
    raw->Lock();
    // Several file objects can share one raw file. With a count of 2, this close returns
    // OVRA_FS_OK and leaves the platform or user file open for the other holder; with a count of 1
    // it is really closed.
    const bool bLastUser = raw->m_nRefCount == 1;
    if (kind == FILE_KIND_USER) {
        const bool bUsable = bLastUser && raw->m_byUserUsable != 0;
        const uint32_t userHandle = raw->m_uiUserHandle;
        const FS_USER_CLOSE_FUNC close = raw->m_OpenRecord.UserParam.pClose;
        void* userData = raw->m_pUserData;
        raw->Unlock();
        object->Unlock();
        if (bUsable) {
            if (close != nullptr) {
                close(userHandle, userData);
            }
            object->Lock();
            raw->Lock();
            raw->m_uiUserHandle = 0;
            raw->m_byUserUsable = 0;
            raw->Unlock();
            object->Unlock();
        }
        return OVRA_FS_OK;
    }
    uint32_t handle = 0;
    if (bLastUser) {
        // Taken out under the raw file's lock: no other close can reach the same platform file.
        handle = raw->m_uiPlatformHandle;
        raw->m_uiPlatformHandle = 0;
    }
    raw->Unlock();
    object->Unlock();
    if (handle != 0) {
        if (kind == FILE_KIND_FIND) {
            FSCloseDir(&m_Client, block, static_cast<FSDirHandle>(handle), FS_ERROR_MASK_NONE);
        } else {
            FSCloseFile(&m_Client, block, static_cast<FSFileHandle>(handle), FS_ERROR_MASK_ALL);
        }
    }
    // The results of the platform's close calls are not looked at: by now the handle is gone from
    // the raw file, so a repeated close would have nothing to work on.
    return OVRA_FS_OK;
}

}  // namespace ovra::fs
