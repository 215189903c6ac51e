// The file-system core's handle operations: opening by path, as a window or as a user file, closing,
// the per-handle requests with the asynchronous flag convention, and directory searches.
#include <cstring>

#include "core/fs/cafe_device.h"
#include "core/fs/file_object.h"
#include "core/fs/fs_path.h"
#include "core/fs/raw_file_object.h"
#include "core/fs/system_core.h"

namespace ovra::fs {

namespace {

// Relies on the order of OVRA_FS_STATUS: the states of a request under way must stay one unbroken
// run from OPENING to ABORTING, because WaitUnlocked returns at once for a status outside it.
bool bInFlight(OVRA_FS_STATUS status)
{
    return status >= OVRA_FS_STATUS_OPENING && status <= OVRA_FS_STATUS_ABORTING;
}

// The result of a waited request by the status it ended with: 0 ready, the stored failure in error,
// -14 otherwise.
int32_t nWaitResult(OVRA_FS_STATUS status, OVRA_FS_ERRNO error)
{
    // The stored error counts only in the ERROR state; a ready object gives OVRA_FS_OK whatever
    // error holds. A status that is neither, such as the INVALID set for a wait given up, becomes
    // OVRA_FS_E_STATE.
    if (status == OVRA_FS_STATUS_READY) {
        return OVRA_FS_OK;
    }
    if (status == OVRA_FS_STATUS_ERROR) {
        return error;
    }
    return OVRA_FS_E_STATE;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------------------------

int32_t _CCafeSystemCore::WaitUnlocked(_CCafeFileObject* object, int64_t timeout, CCoreLock* hold,
                                       _CCafeDevice* postedTo)
{
    // Without postedTo the object itself tells which device serves it, and an object with no
    // request under way ends here, before the lock is touched. With postedTo the look at the
    // status is skipped, since the caller has just posted the request.
    OVRA_FS_ERRNO error = OVRA_FS_OK;
    _CCafeDevice* device = postedTo;
    OVRA_FS_STATUS status = OVRA_FS_STATUS_NONE;
    if (device == nullptr) {
        status = object->GetStatusAndDevice(&error, &device);
        if (!bInFlight(status)) {
            return nWaitResult(status, error);
        }
    }
    // m_pnWaiters runs parallel to m_pFiles, so the object's index in the pool is also the index
    // of its counter.
    const ptrdiff_t slot = object - m_pFiles;
    std::atomic<int32_t>* waiters = m_pnWaiters;
    // Must come before the unlock. Once the lock is free another thread can close this file and
    // look for a slot; the raised count makes pFreeFileObject pass this one over even when its
    // handle is already 0.
    waiters[slot].fetch_add(1, std::memory_order_relaxed);
    plat::MutexUnlock(&m_Lock);
    // Let go entirely, unless the caller held the lock further out (the unlock then only counted
    // one hold off, and the caller's scopes go on holding it).
    const bool bLetGo = hold != nullptr && !plat::bMutexHeldByMark(&m_Lock, plat::uiMutexThreadMark());
    // The wait's own last look at the status gives the result: no second look is needed.
    if (!object->bWaitForOn(device, timeout < 0 ? 1 : 0, timeout < 0 ? 0 : timeout, &status, &error,
                            postedTo != nullptr)) {
        status = OVRA_FS_STATUS_INVALID;  // given up: still in flight
    }
    if (bLetGo) {
        // Done with the object: a later open may hand it out again from here.
        waiters[slot].fetch_sub(1, std::memory_order_release);
        hold->NoteLetGo();
        // Uses only local values: the object may belong to another open by now, and the lock is
        // not held.
        return nWaitResult(status, error);
    }
    // Taken again so that the caller's scope finds the lock as it left it. This path also serves
    // callers that passed no hold because they go on using the object after the wait.
    plat::MutexLock(&m_Lock);
    // The member is read again rather than the local copy: the file system may have ended while
    // the lock was free, and without the array there is nothing to count down.
    if (m_pnWaiters != nullptr) {
        m_pnWaiters[slot].fetch_sub(1, std::memory_order_relaxed);
    }
    return nWaitResult(status, error);
}

// Handle 0 is what a free slot carries (see pFreeFileObject), so it is turned away before the
// lookup. The result holds only under the core's lock; after a wait that released it the handle
// has to be checked again.
_CCafeFileObject* _CCafeSystemCore::pObjectFromHandle(uint64_t handle)
{
    return handle != 0 ? _CCafeFileObject::GetFromHandle(handle) : nullptr;
}

// Gives the first inactive object and marks nothing: until its set-up makes it active, a second
// call would return the same one. The lock must therefore stay held from here to the set-up.
_CCafeRawFileObject* _CCafeSystemCore::pFreeRawObject() const
{
    for (int32_t i = 0; i < m_nRawFileCount; ++i) {
        if (!m_pRawFiles[i].IsActive()) {
            return &m_pRawFiles[i];
        }
    }
    return nullptr;
}

_CCafeFileObject* _CCafeSystemCore::pFreeFileObject() const
{
    for (int32_t i = 0; i < m_nFileCount; ++i) {
        // A handle of 0 alone does not make the slot free, as a thread may still be leaving its
        // wait on the closed file. The acquire load pairs with the release in WaitUnlocked, whose
        // waiter counts itself down without the lock.
        if (m_pnWaiters[i].load(std::memory_order_acquire) == 0 && m_pFiles[i].GetHandle() == 0) {
            return &m_pFiles[i];
        }
    }
    return nullptr;
}

// Both objects are only looked up, not reserved, so when the second is missing there is nothing to
// give back for the first. Either pool running out gives the same error.
int32_t _CCafeSystemCore::TakeObjects(_CCafeRawFileObject** raw, _CCafeFileObject** object) const
{
    *raw = pFreeRawObject();
    if (*raw == nullptr) {
        return OVRA_FS_E_NO_FILE_SLOT;
    }
    *object = pFreeFileObject();
    if (*object == nullptr) {
        return OVRA_FS_E_NO_FILE_SLOT;
    }
    return OVRA_FS_OK;
}

int32_t _CCafeSystemCore::FallbackMountPoint(const char* path, uint32_t flags, int32_t result,
                                             _CMountPoint** mountPoint, char* out, int32_t outSize) const
{
    const bool bPdPath = (flags & OVRA_FS_OPEN_PD_PATH) != 0;
    // With OVRA_FS_OPEN_PD_PATH neither refusal applies. Without it, NO_FALLBACK hands the
    // resolution's own error back, but a result of OVRA_FS_OK, the root without a mount point,
    // passes on to the next test.
    if (!bPdPath && result != OVRA_FS_OK && (flags & OVRA_FS_OPEN_NO_FALLBACK) != 0) {
        return result;
    }
    // With the fallback switched off the resolution's error is replaced: whatever it was, the
    // caller sees OVRA_FS_E_PATH.
    if (!bPdPath && m_cPdFallback == 0) {
        return OVRA_FS_E_PATH;
    }
    const uint32_t device = GetPDDeviceTypeFromName(path);
    // An unknown volume gives kDeviceNone, 9, equal to kDeviceCount. The range test must come
    // first, since m_apDevices ends at index 8.
    if (device >= kDeviceCount || m_apDevices[device] == nullptr) {
        return OVRA_FS_E_PATH;
    }
    // The path goes to the platform as it stands; a stray control character would cut it short there,
    // so it is refused here.
    const int32_t len = _GetStrLength(path);
    if (path[len] != '\0') {
        return OVRA_FS_E_PATH;
    }
    // Leaves room for the terminator: with an outSize of 639, a path of 638 characters fits and
    // one of 639 is refused.
    if (len >= outSize) {
        return OVRA_FS_E_TOO_LONG;
    }
    std::memcpy(out, path, static_cast<size_t>(len) + 1);
    // For a path of 0 or 1 characters, out + 2 would lie behind the terminator, in bytes the copy
    // never wrote.
    if (len > 2) {
        _StrReplace(out + 2, '\\', '/');
    }
    *mountPoint = m_apDevices[device]->pGetOwnMountPoint();
    return OVRA_FS_OK;
}

int32_t _CCafeSystemCore::ChooseMountPoint(const char* path, uint32_t flags, _CMountPoint** mountPoint, char* out,
                                           int32_t outSize) const
{
    // Stays OVRA_FS_OK when OVRA_FS_OPEN_PD_PATH skips the resolution; FallbackMountPoint then
    // goes straight to the device choice.
    int32_t result = OVRA_FS_OK;
    if ((flags & OVRA_FS_OPEN_PD_PATH) == 0) {
        _CMountPoint* mp = nullptr;
        result = SplitRelativePath(path, &mp, out, outSize);
        // Success with a null mount point means the root, which cannot be opened as a file. It
        // takes the fallback as a failed resolution does, and out is then written anew from the
        // full path.
        if (result == OVRA_FS_OK && mp != nullptr) {
            *mountPoint = mp;
            return OVRA_FS_OK;
        }
    }
    return FallbackMountPoint(path, flags, result, mountPoint, out, outSize);
}

// The request has been posted by the time this runs, and posted is its outcome. A refused one is
// returned without waiting. For an asynchronous caller OVRA_FS_OK means accepted, not finished;
// the final result shows in the file's status. When hold is given the lock may be gone on return,
// so the caller must not touch the core's state afterwards.
int32_t _CCafeSystemCore::WaitProtocol(_CCafeFileObject* object, int32_t posted, char async, CCoreLock* hold)
{
    if (posted != OVRA_FS_OK) {
        return posted;
    }
    if (async != 0) {
        return OVRA_FS_OK;
    }
    return WaitUnlocked(object, -1, hold);
}

int32_t _CCafeSystemCore::FinishOpen(_CCafeFileObject* object, _CCafeRawFileObject* raw, uint32_t flags,
                                     OVRA_FS_PRIORITY priority, bool bUser, uint64_t* handle, char async,
                                     CCoreLock& lock)
{
    // Two outputs of InitAndOpen steer the rest: postedTo names the device that took the request,
    // for a wait that also does the queueing, and bInitialised tells whether the object took raw
    // over.
    _CCafeDevice* postedTo = nullptr;
    bool bInitialised = false;
    const int32_t posted = object->InitAndOpen(raw, flags, priority, bUser, async == 0, &postedTo, &bInitialised);
    // The object never took raw over, so raw is released by itself. From the next test on only the
    // object is torn down, and raw is not released here a second time.
    if (!bInitialised) {
        raw->Release();
        return posted;
    }
    if (posted != OVRA_FS_OK) {
        object->Term(0);
        return posted;
    }
    if (async == 0) {
        // An open that succeeded has only its handle left to give, which reads without the lock; a
        // failed one is torn down under it.
        const int32_t result = WaitUnlocked(object, -1, &lock, postedTo);
        if (result != OVRA_FS_OK) {
            // Does nothing when the wait kept or retook the lock. It is needed when the wait let
            // the lock go, because Term changes pool state that other threads read under it.
            lock.Retake();
            object->Term(0);
            return result;
        }
    }
    *handle = object->GetHandle();
    // With async set the handle is given out while the open may still be running, so a later
    // failure reaches the caller through the file's status. On the failing paths above *handle is
    // left unwritten.
    return OVRA_FS_OK;
}

// ---------------------------------------------------------------------------------------------
// Opening and closing
// ---------------------------------------------------------------------------------------------

int32_t _CCafeSystemCore::OpenFile(const char* path, uint32_t flags, OVRA_FS_PRIORITY priority, uint64_t* handle,
                                   const void* option, char async)
{
    CCoreLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    if (path == nullptr || handle == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    _CMountPoint* mp = nullptr;
    char resolved[kResolvedPathSize];
    int32_t result = ChooseMountPoint(path, flags, &mp, resolved, sizeof(resolved));
    if (result != OVRA_FS_OK) {
        return result;
    }
    _CCafeRawFileObject* raw = nullptr;
    _CCafeFileObject* object = nullptr;
    result = TakeObjects(&raw, &object);
    if (result != OVRA_FS_OK) {
        return result;
    }
    result = raw->InitNormal(mp, resolved, flags, option);
    if (result != OVRA_FS_OK) {
        return result;
    }
    return FinishOpen(object, raw, flags, priority, false, handle, async, lock);
}

int32_t _CCafeSystemCore::OpenRefFile(uint64_t parent, uint64_t offset, uint64_t size, uint32_t flags,
                                      OVRA_FS_PRIORITY priority, uint64_t* handle)
{
    // Takes a file object but no raw one: the window is set up over the parent's object, so it
    // uses no slot of the raw pool. There is no wait, and the handle is ready on return.
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    // The parent is checked before the output pointer, so a bad parent together with a null handle
    // gives OVRA_FS_E_HANDLE.
    _CCafeFileObject* source = pObjectFromHandle(parent);
    if (source == nullptr) {
        return OVRA_FS_E_HANDLE;
    }
    if (handle == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    _CCafeFileObject* object = pFreeFileObject();
    if (object == nullptr) {
        return OVRA_FS_E_NO_FILE_SLOT;
    }
    const int32_t result = object->InitRef(source, offset, size, flags, priority);
    if (result == OVRA_FS_OK) {
        *handle = object->GetHandle();
    }
    return result;
}

int32_t _CCafeSystemCore::OpenUserFile(const char* path, uint32_t flags, OVRA_FS_PRIORITY priority,
                                       const S_FILE_USER_OPEN_PARAM& param, void* user, uint64_t* handle,
                                       char async)
{
    CCoreLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    // Host and SD are the only volumes a user file can live on. Another kind leaves kDeviceNone,
    // which is refused below as a bad parameter.
    uint32_t device = kDeviceNone;
    if (param.uiKind == OVRA_FS_USER_KIND_HOST || param.uiKind == OVRA_FS_USER_KIND_HOST2) {
        device = kDeviceHost;
    } else if (param.uiKind == OVRA_FS_USER_KIND_SD) {
        device = kDeviceSd;
    }
    // The kDeviceNone test has to stand first: index 9 would read past the last entry of
    // m_apDevices.
    if (device == kDeviceNone || m_apDevices[device] == nullptr || path == nullptr || handle == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    _CMountPoint* mp = m_apDevices[device]->pGetOwnMountPoint();
    _CCafeRawFileObject* raw = nullptr;
    _CCafeFileObject* object = nullptr;
    int32_t result = TakeObjects(&raw, &object);
    if (result != OVRA_FS_OK) {
        return result;
    }
    // The path goes in as given. User files skip mount point resolution, the length check and the
    // separator change that OpenFile's paths go through.
    result = raw->InitUser(mp, path, flags, param, user);
    if (result != OVRA_FS_OK) {
        return result;
    }
    return FinishOpen(object, raw, flags, priority, true, handle, async, lock);
}

int32_t _CCafeSystemCore::CloseCommon(uint64_t& handle, char async, bool search)
{
    CCoreLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    if (object == nullptr) {
        return OVRA_FS_E_HANDLE;
    }
    // Stays 0 when the close finished on the spot. Otherwise it receives the handle under which
    // the close is still running.
    uint64_t pending = 0;
    const int32_t result = search ? object->CloseFindAsync(pending) : object->CloseAsync(pending, async == 0);
    if (result != OVRA_FS_OK) {
        return result;
    }
    // The result of the wait is dropped: a close that was accepted counts as done, and the
    // caller's handle becomes 0 even when the request ended in an error.
    if (pending != 0 && async == 0) {
        WaitUnlocked(object, -1, &lock);
        pending = 0;
    }
    // After an asynchronous close the caller keeps a handle to wait on, or 0 if nothing is
    // pending. On the error returns above the handle keeps its value.
    handle = pending;
    return OVRA_FS_OK;
}

int32_t _CCafeSystemCore::CloseFile(uint64_t& handle, char async) { return CloseCommon(handle, async, false); }

int32_t _CCafeSystemCore::CloseFileFind(uint64_t& handle, char async) { return CloseCommon(handle, async, true); }

int32_t _CCafeSystemCore::CloseForceCommon(uint64_t handle, bool search)
{
    // A plain scoped lock rather than CCoreLock: the object is used again after each wait, so the
    // lock must be retaken.
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    if (object == nullptr) {
        return OVRA_FS_E_HANDLE;
    }
    uint64_t pending = 0;
    int32_t result;
    do {
        // An answer other than "nothing to do" leads to a wait, even a refusal. That costs nothing
        // when no request is in flight, as WaitUnlocked then returns at once.
        if (object->AbortAsync() != OVRA_FS_E_NOTHING_TO_DO) {
            WaitUnlocked(object);
        }
        // Another thread may have closed the file while this one waited: nothing left to close.
        if (object->GetHandle() != handle) {
            return OVRA_FS_OK;
        }
        // While the wait had the lock released, another thread could post a new request on the
        // same handle. The close then reports busy, and the loop aborts and waits for that one
        // too.
        result = search ? object->CloseFindAsync(pending) : object->CloseAsync(pending);
    } while (result == OVRA_FS_E_BUSY);
    // A close refused for another reason ends with the object torn down directly, and the caller
    // still gets OVRA_FS_OK. The handle came by value, so the caller's copy is not cleared as
    // CloseCommon would do.
    if (result != OVRA_FS_OK) {
        object->Term(0);
    } else if (pending != 0) {
        WaitUnlocked(object);
    }
    return OVRA_FS_OK;
}

int32_t _CCafeSystemCore::CloseFileForce(uint64_t handle) { return CloseForceCommon(handle, false); }

int32_t _CCafeSystemCore::CloseFileFindForce(uint64_t handle) { return CloseForceCommon(handle, true); }

// ---------------------------------------------------------------------------------------------
// Requests of an open file
// ---------------------------------------------------------------------------------------------

int32_t _CCafeSystemCore::ReadFile(uint64_t handle, void* buffer, uint64_t size, uint64_t* done, char async)
{
    // kAllOnes stands in for "no explicit offset". ReadFileWithOffset called with that very value
    // therefore behaves as this plain read.
    return ReadFileWithOffset(handle, _CCafeFileObject::kAllOnes, buffer, size, done, async);
}

int32_t _CCafeSystemCore::ReadFileWithOffset(uint64_t handle, uint64_t offset, void* buffer, uint64_t size,
                                             uint64_t* done, char async)
{
    CCoreLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    if (object == nullptr) {
        return OVRA_FS_E_HANDLE;
    }
    _CCafeDevice* postedTo = nullptr;
    // Passing async == 0 announces a wait, so the queueing can be left to it; postedTo then names
    // the device the wait has to serve.
    const int32_t posted = object->ReadAsync(offset, buffer, size, done, nullptr, async == 0, &postedTo);
    if (posted != OVRA_FS_OK || async != 0) {
        return posted;
    }
    // Accepted and queued nowhere: the read has ended where it was made (it found the end), ready.
    return postedTo == nullptr ? OVRA_FS_OK : WaitUnlocked(object, -1, &lock, postedTo);
}

int32_t _CCafeSystemCore::WriteFile(uint64_t handle, const void* buffer, uint64_t size, uint64_t* done, char async)
{
    // A plain write passes kAllOnes as ReadFile does, with beyondEnd off.
    return WriteFileWithOffset(handle, _CCafeFileObject::kAllOnes, buffer, size, done, 0, async);
}

int32_t _CCafeSystemCore::WriteFileWithOffset(uint64_t handle, uint64_t offset, const void* buffer, uint64_t size,
                                              uint64_t* done, char beyondEnd, char async)
{
    CCoreLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    if (object == nullptr) {
        return OVRA_FS_E_HANDLE;
    }
    // WriteAsync runs first, as an argument, while the lock is held. Nothing follows the wait, so
    // the hold is passed and the lock need not be retaken.
    return WaitProtocol(object, object->WriteAsync(offset, buffer, size, done, beyondEnd), async, &lock);
}

int32_t _CCafeSystemCore::FlushFile(uint64_t handle, char async)
{
    CCoreLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    if (object == nullptr) {
        return OVRA_FS_E_HANDLE;
    }
    return WaitProtocol(object, object->FlushAsync(), async, &lock);
}

int32_t _CCafeSystemCore::WaitFile(uint64_t handle, OVRA_FS_STATUS& status)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    if (object == nullptr) {
        return OVRA_FS_E_HANDLE;
    }
    // The wait's result is dropped: a failed request is reported through status, while the return
    // value tells only whether there was a file to wait for.
    WaitUnlocked(object);
    status = object->GetStatus(nullptr);
    return OVRA_FS_OK;
}

int32_t _CCafeSystemCore::AbortFile(uint64_t handle, char async)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    if (object == nullptr) {
        return OVRA_FS_E_HANDLE;
    }
    const int32_t result = object->AbortAsync();
    // "Nothing to do" also comes back to the caller here, unlike in CloseForceCommon, which takes
    // it as leave to go on.
    if (result != OVRA_FS_OK) {
        return result;
    }
    if (async == 0) {
        WaitUnlocked(object);
    }
    return OVRA_FS_OK;
}

int32_t _CCafeSystemCore::ResetFileError(uint64_t handle)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    return object != nullptr ? object->ResetError() : OVRA_FS_E_HANDLE;
}

int32_t _CCafeSystemCore::SeekFile(uint64_t handle, int64_t offset, OVRA_FS_SEEK_MODE mode, uint64_t* newPosition,
                                   char beyondEnd)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    return object != nullptr ? object->Seek(offset, mode, newPosition, beyondEnd) : OVRA_FS_E_HANDLE;
}

int32_t _CCafeSystemCore::SetFilePriority(uint64_t handle, OVRA_FS_PRIORITY priority)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    return object != nullptr ? object->SetPriority(priority) : OVRA_FS_E_HANDLE;
}

int32_t _CCafeSystemCore::SetExclusiveMode(uint64_t handle, char on)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    return object != nullptr ? object->SetExclusiveMode(on) : OVRA_FS_E_HANDLE;
}

OVRA_FS_STATUS _CCafeSystemCore::GetFileStatus(uint64_t handle, OVRA_FS_ERRNO* error)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        // INVALID tells a file system that is not running from a handle without a file, which
        // gives NONE. In both cases *error is not written.
        return OVRA_FS_STATUS_INVALID;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    return object != nullptr ? object->GetStatus(error) : OVRA_FS_STATUS_NONE;
}

OVRA_FS_STATUS _CCafeSystemCore::WaitFileStatus(uint64_t handle, int64_t timeout, OVRA_FS_ERRNO* error)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_STATUS_INVALID;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    // Only a positive timeout waits. WaitUnlocked would take a negative one as no limit, so the
    // test turns it, like 0, into a plain status query.
    if (object != nullptr && timeout > 0) {
        WaitUnlocked(object, timeout);
        // The lock was let go: the file system or the file may have ended meanwhile.
        if (m_nState != 1) {
            return OVRA_FS_STATUS_INVALID;
        }
        // Looked up anew from the handle, since the old pointer may stand for a closed file. A
        // file that has gone gives NONE.
        object = pObjectFromHandle(handle);
    }
    return object != nullptr ? object->GetStatus(error) : OVRA_FS_STATUS_NONE;
}

uint64_t _CCafeSystemCore::GetFileSize(uint64_t handle)
{
    plat::CMutexLock lock(&m_Lock);
    // This getter and the five after it fold "not initialised" and "no such file" into one neutral
    // value. A size of 0 can thus also be an empty file; GetFileStatus tells them apart.
    _CCafeFileObject* object = m_nState == 1 ? pObjectFromHandle(handle) : nullptr;
    return object != nullptr ? object->GetLength() : 0;
}

uint64_t _CCafeSystemCore::GetFilePosition(uint64_t handle)
{
    plat::CMutexLock lock(&m_Lock);
    _CCafeFileObject* object = m_nState == 1 ? pObjectFromHandle(handle) : nullptr;
    return object != nullptr ? object->GetPosition() : 0;
}

OVRA_FS_PRIORITY _CCafeSystemCore::GetFilePriority(uint64_t handle)
{
    plat::CMutexLock lock(&m_Lock);
    _CCafeFileObject* object = m_nState == 1 ? pObjectFromHandle(handle) : nullptr;
    return object != nullptr ? object->GetPriority() : OVRA_FS_PRIORITY_DEFAULT;
}

char _CCafeSystemCore::IsExclusiveMode(uint64_t handle)
{
    plat::CMutexLock lock(&m_Lock);
    _CCafeFileObject* object = m_nState == 1 ? pObjectFromHandle(handle) : nullptr;
    return object != nullptr ? object->IsExclusiveMode() : 0;
}

uint32_t _CCafeSystemCore::GetOpenFlag(uint64_t handle)
{
    plat::CMutexLock lock(&m_Lock);
    _CCafeFileObject* object = m_nState == 1 ? pObjectFromHandle(handle) : nullptr;
    return object != nullptr ? object->GetOpenFlag() : 0;
}

const void* _CCafeSystemCore::GetOpenOptionData(uint64_t handle)
{
    plat::CMutexLock lock(&m_Lock);
    _CCafeFileObject* object = m_nState == 1 ? pObjectFromHandle(handle) : nullptr;
    return object != nullptr ? object->GetOpenOptionData() : nullptr;
}

int32_t _CCafeSystemCore::GetFileInfo(uint64_t handle, S_FILE_INFO* info)
{
    // Tested before the lock and the state, so a null info gives OVRA_FS_E_PARAM even when the
    // file system is not initialised.
    if (info == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    return object != nullptr ? object->GetInfo(*info) : OVRA_FS_E_HANDLE;
}

// ---------------------------------------------------------------------------------------------
// Searches
// ---------------------------------------------------------------------------------------------

int32_t _CCafeSystemCore::StartSearch(_CMountPoint* mountPoint, const char* searchPath, OVRA_FS_PRIORITY priority,
                                      S_FILE_INFO* info, uint64_t* handle, char async)
{
    _CCafeRawFileObject* raw = nullptr;
    _CCafeFileObject* object = nullptr;
    int32_t result = TakeObjects(&raw, &object);
    if (result != OVRA_FS_OK) {
        return result;
    }
    result = raw->InitFind(mountPoint, searchPath);
    if (result != OVRA_FS_OK) {
        return result;
    }
    result = object->InitFind(raw, priority);
    if (result != OVRA_FS_OK) {
        // The object did not take raw over, so it goes back by itself, as in FinishOpen.
        raw->Release();
        return result;
    }
    // A null mount point is the root, whose entries are the mount points in use. The list is at
    // hand under the lock, so the first entry comes at once and async has no effect.
    if (mountPoint == nullptr) {
        result = object->FindFirstRoot(info, m_pMountPoints);
    } else {
        // No hold is passed: the lock must be held after the wait, for the tear-down of a failed
        // search.
        result = WaitProtocol(object, object->FindFirstAsync(info), async);
    }
    // A search that found nothing is given back at once, as a failed open is, so that failed
    // searches never use up the pool.
    if (result != OVRA_FS_OK) {
        object->Term(0);
        return result;
    }
    *handle = object->GetHandle();
    return OVRA_FS_OK;
}

int32_t _CCafeSystemCore::FindFirstFile(const char* pattern, uint32_t flags, OVRA_FS_PRIORITY priority,
                                        S_FILE_INFO* info, uint64_t* handle, char async)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    if (pattern == nullptr || info == nullptr || handle == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    const char* filter = _GetFileName(pattern);
    if (filter == nullptr) {
        return OVRA_FS_E_PATH;
    }
    const int32_t dirLen = static_cast<int32_t>(filter - pattern);
    if (dirLen >= kResolvedPathSize) {
        return OVRA_FS_E_TOO_LONG;
    }
    char directory[kResolvedPathSize];
    std::memcpy(directory, pattern, static_cast<size_t>(dirLen));
    directory[dirLen] = '\0';

    char searchPath[kResolvedPathSize];
    int32_t result = OVRA_FS_OK;
    if ((flags & OVRA_FS_OPEN_PD_PATH) == 0) {
        _CMountPoint* mp = nullptr;
        char resolved[kResolvedPathSize];
        result = SplitRelativePath(directory, &mp, resolved, sizeof(resolved));
        if (result == OVRA_FS_OK) {
            int32_t len = static_cast<int32_t>(std::strlen(resolved));
            const bool bNeedSeparator = len == 0 || !bIsSeparator(resolved[len - 1]);
            const int32_t filterLen = static_cast<int32_t>(std::strlen(filter));
            if (len + (bNeedSeparator ? 1 : 0) + filterLen >= kResolvedPathSize) {
                return OVRA_FS_E_TOO_LONG;
            }
            std::memcpy(searchPath, resolved, static_cast<size_t>(len));
            if (bNeedSeparator) {
                searchPath[len++] = '/';
            }
            std::memcpy(searchPath + len, filter, static_cast<size_t>(filterLen) + 1);
            // mp may be null here. Unlike an open, a search accepts the root and lists it instead
            // of trying the fallback.
            return StartSearch(mp, searchPath, priority, info, handle, async);
        }
    }
    _CMountPoint* mp = nullptr;
    // The fallback gets the whole pattern, filter included, because the split directory served
    // only the resolution. An error from that resolution travels along in result, for NO_FALLBACK
    // to return.
    result = FallbackMountPoint(pattern, flags, result, &mp, searchPath, sizeof(searchPath));
    if (result != OVRA_FS_OK) {
        return result;
    }
    return StartSearch(mp, searchPath, priority, info, handle, async);
}

int32_t _CCafeSystemCore::FindNextFile(uint64_t handle, S_FILE_INFO* info, char async)
{
    CCoreLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CCafeFileObject* object = pObjectFromHandle(handle);
    if (object == nullptr) {
        return OVRA_FS_E_HANDLE;
    }
    if (info == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    // No owning mount point marks a search of the root, started by FindFirstRoot. It walks the
    // current list under the lock and needs no wait, whatever async says.
    if (object->GetOwnerMP() == nullptr) {
        return object->FindNextRoot(info, m_pMountPoints);
    }
    return WaitProtocol(object, object->FindNextAsync(info), async, &lock);
}

}  // namespace ovra::fs
