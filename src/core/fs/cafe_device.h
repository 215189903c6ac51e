// A storage device of the engine file system: one worker thread serving the file objects' queued
// requests by priority in chunks, the per-request operations, and the static path operations.
#pragma once
#include <atomic>
#include <cstdint>

#include "core/fs/event_flag.h"
#include "core/fs/fs_types.h"
#include "core/fs/mount_point.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_mutex.h"
#include "platform/kernel/os_thread.h"

namespace ovra::fs {

class _CCafeSystemCore;
class _CCafeFileObject;
class _CCafeRawFileObject;

// The device index: which volume a device serves (0 content ... 8 host internal storage).
using DEVICE = uint32_t;

// Platform state-change callback of every device's client: two debug reports, nothing else.
void FileIOStateChangeCallback(FSClient* client, FSVolumeState state, void* context);

// Opens path on the platform with the mode the open flags ask for (the create flag closes the first
// open and opens again with "w+", or "a+" with the append flag) and queries its status.
// A platform status: 0 success with handle set.
int32_t OpenFilePD(FSClient* client, FSCmdBlock* block, char* path, unsigned int flags, int& handle,
                   FSStat* stat, const void* option);
// Moves size bytes at offset between the file and buffer in pieces of 262,144 bytes, one platform call
// each. 0 with done = size, or the platform status of the failing call with done = 0.
int32_t ReadFileWithOffsetPD(FSClient* client, FSCmdBlock* block, int handle, uint64_t offset,
                             void* buffer, uint64_t size, uint64_t& done);
int32_t WriteFileWithOffsetPD(FSClient* client, FSCmdBlock* block, int handle, uint64_t offset,
                              const void* buffer, uint64_t size, uint64_t& done);

}  // namespace ovra::fs

namespace ovra {
// The platform's state-change callback of the core's own client: reads the last error and drops it.
void stateChangeCallback(FSClient* client, FSVolumeState state, void* context);
}  // namespace ovra

namespace ovra::fs {

class _CCafeDevice {
public:
    static constexpr uint64_t kDefaultChunk = 262144;
    static constexpr int32_t kDefaultBurstLimit = 10;
    static constexpr uint32_t kPriorityCount = 8;
    static constexpr uint32_t kIndexCount = 9;
    // Bytes of one platform call of ReadFileWithOffsetPD and WriteFileWithOffsetPD.
    static constexpr uint32_t kTransferSize = 262144;

    // Stores core and index; nothing runs until Init.
    _CCafeDevice(_CCafeSystemCore& core, DEVICE index);
    ~_CCafeDevice();
    _CCafeDevice(const _CCafeDevice&) = delete;
    _CCafeDevice& operator=(const _CCafeDevice&) = delete;

    // Starts the worker (its stack region of stackSize bytes lies right behind this object).
    // 0, -3 when already running, -17 when no thread could be made.
    int32_t Init(int priority, unsigned int stackSize, unsigned int attribute);
    // Stops the worker: 0, or -8 (still running) while a request is queued.
    int32_t Term();

    // Appends the object to the queue of its priority and wakes the worker; false when the device is
    // not running or the priority is 8 or more.
    bool AddQueue(_CCafeFileObject* object);
    // The same without waking the worker, for a caller that waits for the request at once: its wait
    // serves the turns (bServeWaitingTurn) or wakes the worker.
    bool AddQueueForWaiter(_CCafeFileObject* object);
    bool AttachExclusive(_CCafeFileObject* object);
    // Does not wake the worker: callers signal the wake-up event afterwards.
    void DetachExclusive(_CCafeFileObject* object);

    // The device kind (OVRA_FS_DEVICE_TYPE) of this device.
    uint32_t GetType() const;
    // The device kind of an index; 0 outside 0 to 8.
    static uint32_t GetTypeOfIndex(DEVICE index);
    // The worker thread name of an index; null outside 0 to 8.
    static const char* pcGetThreadName(DEVICE index);

    void GetCafeFSParam(FSClient** client, FSCmdBlock** block);
    static void GetSharedCafeFSParam(FSClient** client, FSCmdBlock** block);
    // Devices that hold the shared client now.
    static int32_t nGetSharedClientUsers();

    static int ThreadEntry(int argc, void* argv);
    void ThreadProc();

    // ---- per-request operations, run by the worker (OnClose also by a file object's tear-down) ----
    int32_t OnOpen(_CCafeFileObject* object);
    int32_t OnClose(_CCafeFileObject* object);
    // Negative failure, 0 the request is done, positive: bytes still to move.
    int64_t OnRead(_CCafeFileObject* object, uint64_t chunk);
    int64_t OnWrite(_CCafeFileObject* object, uint64_t chunk);
    int32_t OnFlush(_CCafeFileObject* object);
    int64_t OnReadFromCache(_CCafeFileObject* object, uint64_t chunk);

    // ---- path operations on the shared client; each takes a full platform path ----
    static int32_t GetFileInfo(const char* path, S_FILE_INFO& info);
    static int32_t SetFileTime(const char* path, S_FILE_TIME* creation, S_FILE_TIME* second, S_FILE_TIME* third);
    // newName is a name inside the file's directory: names with "/" or "\", "." and ".." give -6.
    static int32_t RenameFile(const char* path, const char* newName);
    static int32_t RemoveFile(const char* path);
    // Creates every missing directory of path except its last part.
    static int32_t MakeSureDirectoryPathExists(const char* path);
    static int32_t MakeDirectory(const char* path);
    static int32_t RemoveDirectory(const char* path);

    // ---- for the core and the file objects ----
    DEVICE GetIndex() const { return m_uiIndex; }
    _CCafeSystemCore& GetCore() { return m_Core; }
    // The mount point without name and path through which platform paths and user files are opened.
    _CMountPoint* pGetOwnMountPoint() { return &m_OwnMountPoint; }
    bool IsRunning();
    // 0 for a device that cannot write (none of this system).
    uint64_t GetRandomWriteChunk() const { return m_ullRandomWriteChunk; }
    // Serves the next turn of object's request on the calling thread, as the worker would, when the
    // worker is between turns and would serve that turn next: a caller that waits for its request
    // costs no hand-off to the worker and back. Only opens, reads and closes of platform files. False
    // when it served nothing. When the turn completed the request, *ended (when given) receives the
    // status it left, 1 or 8, and *error the failure of status 8; otherwise *ended is left alone.
    bool bServeWaitingTurn(_CCafeFileObject* object, OVRA_FS_STATUS* ended = nullptr, OVRA_FS_ERRNO* error = nullptr);
    // Queues object's request for a caller that waits for it now (the post left the queueing to the
    // wait) and serves its turn as bServeWaitingTurn does, in the same take of the device's lock:
    // 1 served, 0 queued for a later turn (the worker is not woken), -1 refused as AddQueue refuses.
    int32_t nQueueAndServeWaitingTurn(_CCafeFileObject* object, OVRA_FS_STATUS* ended, OVRA_FS_ERRNO* error);
    // Wakes the worker so that it looks at its queues again (priority changes, exclusive mode).
    void SignalWakeUp() { m_WakeUp.Signal(); }
    // A queued or exclusive object's priority has changed: the next choice refiles the lists first,
    // and the worker wakes to make it.
    void NotePriorityChange()
    {
        m_bRefileDue.store(true, std::memory_order_release);
        m_WakeUp.Signal();
    }
    // Whether the worker is awake, for the callers' waits.
    const _CAwakeMark& GetWorkerMark() const { return m_WorkerMark; }

private:
    // The request queue or exclusive list heads of one kind.
    using ListHeads = _CCafeFileObject* [kPriorityCount];

    // Moves objects whose priority changed into the lists of their present priority (nothing to do
    // unless a priority changed since the last time).
    void RefileLocked();
    // The highest priority whose exclusive list holds an object that is open or busy; -1 for none.
    int32_t nExclusiveLevelLocked();
    // The object whose turn comes next (its queue's priority in priority), or null when none may be
    // served now; refiles objects whose priority changed first.
    _CCafeFileObject* pChooseLocked(uint32_t& priority);
    // Serves one turn of the chosen object (device lock held; released while the platform works),
    // wakes the worker when more is queued (save the object itself, when bWaiterGoesOn: a waiter that
    // serves its own turns), and returns the object whose request completed, if any.
    // status: the object's status as the turn's chooser read it under the object's lock, which the
    // chooser still holds: the turn takes that hold over (an operation that begins under it looks
    // for an abort there) and releases it before the platform works.
    _CCafeFileObject* pServeTurnLocked(_CCafeFileObject* object, uint32_t p, bool bWaiterGoesOn, uint32_t status);
    // Serves one turn of object at priority p (device lock and the object's lock held, as above;
    // the device lock is released while the platform works).
    void ServeLocked(_CCafeFileObject* object, uint32_t p, uint32_t status);
    // One read or write turn (entered as ServeLocked is).
    void TransferTurnLocked(_CCafeFileObject* object, uint32_t p, bool bWrite);
    // Appends object to the queue of its priority (device lock taken here); false as AddQueue.
    bool bQueue(_CCafeFileObject* object);
    bool bQueueLocked(_CCafeFileObject* object);
    // bServeWaitingTurn with the device lock taken; returns with it released.
    bool bServeWaitingTurnLocked(_CCafeFileObject* object, OVRA_FS_STATUS* ended, OVRA_FS_ERRNO* error);
    // A platform file an open turn opened, not yet stored with its raw file and object.
    struct SOpenedFile {
        _CCafeRawFileObject* pRaw = nullptr;  // null: nothing opened
        uint32_t uiHandle = 0;
        FSStat Stat{};
    };
    // Stores it (object's lock held; the raw file's taken here).
    static void StoreOpenedLocked(_CCafeFileObject* object, const SOpenedFile& opened);
    // Unlinks object from queue p (under the object's lock), then ready or failed; the worker signals
    // its completion event once it has released the device lock. opened: what an open turn opened,
    // stored first in the same take of the object's lock.
    void CompleteLocked(_CCafeFileObject* object, uint32_t p, int32_t result, const SOpenedFile* opened = nullptr);
    void UnlinkQueueLocked(_CCafeFileObject* object, uint32_t p);
    void UnlinkExclusiveLocked(_CCafeFileObject* object, uint32_t p);
    bool bAnyQueuedLocked() const;
    // The priorities whose queue holds a request (device lock held).
    int32_t nQueuedPrioritiesLocked() const;

    // Closes a raw file's platform file after a failed transfer (client and block of the caller).
    void DropPlatformFile(_CCafeFileObject* object, FSCmdBlock* block);
    // Closes a user file after a failed callback: close callback, user handle 0, not usable.
    static void DropUserFile(_CCafeFileObject* object);
    // OnOpen, OnRead and OnWrite entered with the object's lock held (taken by the turn's chooser);
    // each releases it before the platform works and returns without it.
    // pOpened (kind 0 only): the platform file opened is left there for the caller to store (under
    // the object's lock) instead of being stored here.
    int32_t OnOpenLocked(_CCafeFileObject* object, SOpenedFile* pOpened = nullptr);
    // The close of OnClose, entered with the object's lock held and returning without it, on the
    // command block given; the object's position and length are left for the caller to clear.
    int32_t OnCloseLocked(_CCafeFileObject* object, FSCmdBlock* block);
    int64_t OnReadLocked(_CCafeFileObject* object, uint64_t chunk);
    int64_t OnWriteLocked(_CCafeFileObject* object, uint64_t chunk);
    int64_t ReadNormal(_CCafeFileObject* object, uint64_t chunk);
    int64_t ReadUser(_CCafeFileObject* object, uint64_t chunk);
    int64_t WriteNormal(_CCafeFileObject* object, uint64_t chunk);
    int64_t WriteUser(_CCafeFileObject* object, uint64_t chunk);
    int32_t FindEntry(_CCafeFileObject* object, bool bFirst);

    _CCafeSystemCore& m_Core;
    DEVICE m_uiIndex;
    _CMountPoint m_OwnMountPoint;
    char m_byRunning;
    uint64_t m_ullRandomReadChunk;
    uint64_t m_ullSequentialReadChunk;
    uint64_t m_ullRandomWriteChunk;
    uint64_t m_ullSequentialWriteChunk;
    int32_t m_nReadBurstLimit;
    int32_t m_nWriteBurstLimit;
    uint64_t m_ullLastHandle;
    int32_t m_nBurstCount;
    uint64_t m_ullLastPosition;
    plat::SThread m_Thread;
    _CCafeEventFlag m_WakeUp;
    ListHeads m_apQueues;
    ListHeads m_apExclusive;
    _CCafeFileObject* m_pCompleted;      // the object whose request the turn just served completed
    uint32_t m_uiCompletedStatus;        // the status it left it in (invalid: torn down while queued)
    int32_t m_nCompletedError;           // and the failure, in status 8
    _CCafeFileObject* m_pLastSignalled;  // the object whose completion the worker signalled last
    _CAwakeMark m_WorkerMark;           // cleared while the worker sleeps
    bool m_bInTurn;                      // a turn is being served (by the worker or a waiting caller)
    std::atomic<bool> m_bRefileDue;      // a priority changed since the lists were last refiled
    plat::SMutex m_Lock;
    FSClient m_Client;
    FSCmdBlock m_CmdBlock;  // the worker's platform calls
    bool m_bClientAdded;    // m_Client is registered with the platform
    // OnClose may also run on a file object's tear-down thread while the worker works: it uses a
    // command block of its own, one close at a time.
    FSCmdBlock m_CloseCmdBlock;
    plat::SMutex m_CloseLock;
};

}  // namespace ovra::fs
