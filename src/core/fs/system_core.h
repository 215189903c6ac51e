// The engine file system's core: start-up in caller memory, devices, mount points, path resolution,
// the current directory and every file, search, path, HDD-cache and error-viewer operation.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/fs/fs_types.h"
#include "core/fs/mount_point.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_mutex.h"

namespace ovra::fs {

class _CCafeDevice;
class _CCafeFileObject;
class _CCafeRawFileObject;
class _CRamCache;

// Device indexes (the platform device type of a volume path).
constexpr uint32_t kDeviceContent = 0;
constexpr uint32_t kDeviceSave = 1;
constexpr uint32_t kDeviceHost = 2;
constexpr uint32_t kDeviceDisc = 3;
constexpr uint32_t kDeviceSd = 4;
constexpr uint32_t kDeviceMlc = 5;
constexpr uint32_t kDeviceUsb = 6;
constexpr uint32_t kDeviceAoc = 7;
constexpr uint32_t kDeviceHfioMlc = 8;
constexpr uint32_t kDeviceCount = 9;
constexpr uint32_t kDeviceNone = 9;

// Path buffers of the core: a resolved path inside a mount point holds at most 638 characters.
constexpr int32_t kResolvedPathSize = 639;
// Stack of every device worker, reserved right behind each device object in the context.
constexpr uint32_t kDeviceStackSize = 0x60000;

class _CCafeSystemCore {
public:
    // Bytes of context memory Init lays out for these parameters.
    static uint32_t GetContextSize(const S_PD_FS_INIT_PARAMS& params);

    // work: the unaligned working memory given to CreateInstance, handed back by DeleteInstance.
    explicit _CCafeSystemCore(void* work);
    ~_CCafeSystemCore();
    _CCafeSystemCore(const _CCafeSystemCore&) = delete;
    _CCafeSystemCore& operator=(const _CCafeSystemCore&) = delete;

    int32_t Init(const S_PD_FS_INIT_PARAMS& params, void* context);
    int32_t Term();
    // Stops and joins every created device's worker, each after the requests queued on it; the
    // devices stay, refusing new requests, until Term destroys them. Nothing before Init or after Term.
    void StopDevices();

    // Device index 0 to 8 of the volume the path begins with (plain prefix test), 9 for none.
    static uint32_t GetPDDeviceTypeFromName(const char* path);
    // Device kind (OVRA_FS_DEVICE_TYPE) of the volume the path begins with, 0 for none.
    static uint32_t GetFSDeviceTypeFromName(const char* path);
    // The volume path of a device index, null outside 0 to 8.
    static const char* pcGetVolumeName(uint32_t device);

    // ---- mount points and directories ----
    int32_t CreateMountPoint(const char* path, const char* name);
    int32_t RemoveMountPoint(const char* name);
    int32_t GetMountPointCount() const;
    int32_t GetMountPointName(int32_t index, char* dst, int32_t dstSize);
    // Resolves path into a mount point (null for the root in Unix path mode) and the path inside it.
    int32_t SplitRelativePath(const char* path, _CMountPoint** mountPoint, char* out, int32_t outSize) const;
    int32_t SetCurrentDirectory(const char* path);
    // The length written, or a negative OVRA_FS_ERRNO.
    int32_t GetCurrentDirectory(char* dst, int32_t dstSize) const;
    char IsUnixPathMode() const;

    // ---- files ----
    int32_t OpenFile(const char* path, uint32_t flags, OVRA_FS_PRIORITY priority, uint64_t* handle,
                     const void* option, char async);
    int32_t OpenRefFile(uint64_t parent, uint64_t offset, uint64_t size, uint32_t flags,
                        OVRA_FS_PRIORITY priority, uint64_t* handle);
    int32_t OpenUserFile(const char* path, uint32_t flags, OVRA_FS_PRIORITY priority,
                         const S_FILE_USER_OPEN_PARAM& param, void* user, uint64_t* handle, char async);
    int32_t CloseFile(uint64_t& handle, char async);
    int32_t CloseFileForce(uint64_t handle);
    int32_t ReadFile(uint64_t handle, void* buffer, uint64_t size, uint64_t* done, char async);
    int32_t ReadFileWithOffset(uint64_t handle, uint64_t offset, void* buffer, uint64_t size, uint64_t* done,
                               char async);
    int32_t WriteFile(uint64_t handle, const void* buffer, uint64_t size, uint64_t* done, char async);
    int32_t WriteFileWithOffset(uint64_t handle, uint64_t offset, const void* buffer, uint64_t size,
                                uint64_t* done, char beyondEnd, char async);
    int32_t FlushFile(uint64_t handle, char async);
    int32_t WaitFile(uint64_t handle, OVRA_FS_STATUS& status);
    int32_t AbortFile(uint64_t handle, char async);
    int32_t ResetFileError(uint64_t handle);
    int32_t SeekFile(uint64_t handle, int64_t offset, OVRA_FS_SEEK_MODE mode, uint64_t* newPosition,
                     char beyondEnd);
    int32_t SetFilePriority(uint64_t handle, OVRA_FS_PRIORITY priority);
    int32_t SetExclusiveMode(uint64_t handle, char on);
    OVRA_FS_STATUS GetFileStatus(uint64_t handle, OVRA_FS_ERRNO* error);
    // GetFileStatus once the handle's request has finished, or after at most timeout platform ticks
    // with the request still in flight: a waiter that has work of its own to do at a set time sleeps
    // until then instead of polling the status (each poll takes the core's lock the worker needs).
    OVRA_FS_STATUS WaitFileStatus(uint64_t handle, int64_t timeout, OVRA_FS_ERRNO* error);
    uint64_t GetFileSize(uint64_t handle);
    uint64_t GetFilePosition(uint64_t handle);
    OVRA_FS_PRIORITY GetFilePriority(uint64_t handle);
    char IsExclusiveMode(uint64_t handle);
    uint32_t GetOpenFlag(uint64_t handle);
    const void* GetOpenOptionData(uint64_t handle);
    int32_t GetFileInfo(uint64_t handle, S_FILE_INFO* info);

    // ---- searches ----
    int32_t FindFirstFile(const char* pattern, uint32_t flags, OVRA_FS_PRIORITY priority, S_FILE_INFO* info,
                          uint64_t* handle, char async);
    int32_t FindNextFile(uint64_t handle, S_FILE_INFO* info, char async);
    int32_t CloseFileFind(uint64_t& handle, char async);
    int32_t CloseFileFindForce(uint64_t handle);

    // ---- path operations ----
    int32_t GetFileInfo(const char* path, S_FILE_INFO* info) const;
    int32_t SetFileTime(const char* path, S_FILE_TIME* creation, S_FILE_TIME* write, S_FILE_TIME* access);
    int32_t RenameFile(const char* path, const char* newName);
    int32_t RemoveFile(const char* path);
    int32_t MakeSureDirectoryPathExists(const char* path);
    int32_t MakeDirectory(const char* path);
    int32_t RemoveDirectory(const char* path);
    int32_t GetPDPath(const char* path, char* dst, int32_t dstSize);

    // ---- HDD cache file: not supported on this platform ----
    int32_t SetupHddCacheFile(const char* path, uint64_t size);
    int32_t ReleaseHddCacheFile();
    int32_t GetHddCacheInfo(const char* path, uint64_t* info, char flag);
    int32_t GetHddCacheInfo(uint64_t handle, uint64_t* info, char flag);

    // ---- error viewer ----
    S_FS_VIEWER_ERROR_CODE GetCafeFSErrorCodeForViewer(const char* path) const;
    S_FS_VIEWER_ERROR_CODE GetCafeFSDeviceErrorCodeForViewer(OVRA_FS_ERROR_CHECK_DEVICE device) const;

    // ---- for the devices, the facade and tests ----
    // The RAM read cache, null without start-up flag bit 19.
    _CRamCache* pGetRamCache() const { return m_pRamCache; }
    // The device of an index, null when not created.
    _CCafeDevice* pGetDevice(uint32_t device) const;
    void* pGetWork() const { return m_pWork; }
    const S_PD_FS_INIT_PARAMS& GetInitParams() const { return m_Params; }
    bool bIsInitialised() const;

private:
    // The core's lock for one operation, which a wait at its end may let go for good (see
    // WaitUnlocked): the lock is given back at the end of the scope unless the wait did so.
    class CCoreLock {
    public:
        explicit CCoreLock(plat::SMutex* mutex) : m_pMutex(mutex) { plat::MutexLock(m_pMutex); }
        ~CCoreLock()
        {
            if (m_bHeld) {
                plat::MutexUnlock(m_pMutex);
            }
        }
        CCoreLock(const CCoreLock&) = delete;
        CCoreLock& operator=(const CCoreLock&) = delete;
        void NoteLetGo() { m_bHeld = false; }
        // Takes the lock again after a wait let it go.
        void Retake()
        {
            if (!m_bHeld) {
                plat::MutexLock(m_pMutex);
                m_bHeld = true;
            }
        }

    private:
        plat::SMutex* m_pMutex;
        bool m_bHeld = true;
    };

    // Waits for the object's request with the core lock released; nothing when no request is in
    // flight (the completion event then holds no signal meant for this wait). A timeout of 0 or more
    // gives the wait up after that many platform ticks. The result of the request, by the status the
    // wait ended with (or found): 0 ready, the stored failure in error, -14 otherwise.
    // An operation that has nothing left to do under the lock after the wait passes its hold: the
    // lock, when the wait let it go entirely (it was not held further out), is not taken again.
    // A caller that has just posted the request to a device (postedTo) with its queueing left to the
    // wait goes straight to the wait, which queues it and serves its first turn in one step.
    int32_t WaitUnlocked(_CCafeFileObject* object, int64_t timeout = -1, CCoreLock* hold = nullptr,
                         _CCafeDevice* postedTo = nullptr);
    // The live file object of a handle (lock held, state 1), or null.
    static _CCafeFileObject* pObjectFromHandle(uint64_t handle);
    _CCafeRawFileObject* pFreeRawObject() const;
    _CCafeFileObject* pFreeFileObject() const;
    // Mount point choice of an open: resolution, then the platform-path fallback.
    int32_t ChooseMountPoint(const char* path, uint32_t flags, _CMountPoint** mountPoint, char* out,
                             int32_t outSize) const;
    // Steps after a resolution that gave no mount point (result: the resolution's result): refusal
    // with NO_FALLBACK or without PD_PATH and the fallback; else the device's own mount point and
    // the caller's path with "\" turned to "/" after its first two characters.
    int32_t FallbackMountPoint(const char* path, uint32_t flags, int32_t result, _CMountPoint** mountPoint,
                               char* out, int32_t outSize) const;
    // Resolves a path operation's path: platform path (mount point path + resolved path) and, when
    // name is given, the mount point's name + resolved path and its device kind. The root gives -6.
    int32_t ResolvePathOp(const char* path, char* platformPath, int32_t platformSize, char* name,
                          int32_t nameSize, uint32_t* deviceKind) const;
    // Binds a free raw object and file object; the caller initialises them.
    int32_t TakeObjects(_CCafeRawFileObject** raw, _CCafeFileObject** object) const;
    // Sets the file object up over raw (set up already; released when the object's set-up fails),
    // posts the open, and with async 0 waits; writes the handle on success.
    int32_t FinishOpen(_CCafeFileObject* object, _CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY priority,
                       bool bUser, uint64_t* handle, char async, CCoreLock& lock);
    // Binds, posts and follows a first search through a mount point.
    int32_t StartSearch(_CMountPoint* mountPoint, const char* searchPath, OVRA_FS_PRIORITY priority,
                        S_FILE_INFO* info, uint64_t* handle, char async);
    int32_t CloseCommon(uint64_t& handle, char async, bool search);
    int32_t CloseForceCommon(uint64_t handle, bool search);
    int32_t WaitProtocol(_CCafeFileObject* object, int32_t posted, char async, CCoreLock* hold = nullptr);
    // The in-use mount point of that name (case rules of the path mode), or null.
    _CMountPoint* pFindMountPoint(const char* name) const;
    // Stops and destroys every created device; then destroys the pools, records and the cache.
    void TearDownLocked();
    void StopDevicesLocked();

    int32_t m_nState;  // 0 not initialised, 1 initialised
    _CCafeRawFileObject* m_pRawFiles;
    int32_t m_nRawFileCount;
    _CCafeFileObject* m_pFiles;
    int32_t m_nFileCount;
    // Per file object: threads waiting on it with the lock released. A slot with waiters is not
    // handed out again, so a completion is never consumed by the waiter of a closed predecessor.
    // Counted up under the lock; a waiter that does not take the lock again counts itself down
    // without it, once it is done with the object (release, read with acquire).
    std::atomic<int32_t>* m_pnWaiters;
    _CMountPoint* m_pMountPointRecords;
    int32_t m_nMountPointRecordCount;
    _CMountPoint* m_pFreeMountPoints;
    _CMountPoint* m_pMountPoints;  // in use, most recently created first
    _CCafeDevice* m_apDevices[kDeviceCount];
    char m_cUnixPathMode;
    char m_cPdFallback;
    _CMountPoint* m_pCurMountPoint;
    _CRamCache* m_pRamCache;
    void* m_pWork;
    mutable plat::SMutex m_Lock;
    FSClient m_Client;  // registered at start-up for the volume-state notification
    S_PD_FS_INIT_PARAMS m_Params;
};

}  // namespace ovra::fs
