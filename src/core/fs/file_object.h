// One open file, reference window or directory search of the engine file system: its state, position,
// priority and pending request, posted to its mount point's device and completed by the device's worker.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/fs/event_flag.h"
#include "core/fs/fs_types.h"
#include "platform/kernel/os_mutex.h"

namespace ovra::fs {

class _CCafeDevice;
class _CCafeRawFileObject;
class _CMountPoint;

// Kinds of a file object.
enum : int32_t {
    FILE_KIND_NONE = -1,
    FILE_KIND_NORMAL = 0,
    FILE_KIND_FIND = 1,
    FILE_KIND_USER = 2,
};

class _CCafeFileObject {
public:
    // Bits of a handle below the object's address: the generation number modulo 32.
    static constexpr uint32_t kGenerationBits = 5;
    static constexpr uint64_t kAllOnes = ~0ull;  // "the current position" as a read or write offset

    explicit _CCafeFileObject(uint32_t slot);
    ~_CCafeFileObject();
    _CCafeFileObject(const _CCafeFileObject&) = delete;
    _CCafeFileObject& operator=(const _CCafeFileObject&) = delete;

    // ---- the pool ----
    // Constructs count objects in place in memory (slot i with index i) and makes them the pool that
    // GetFromHandle accepts handles of. memory must hold count objects, aligned for the class.
    static _CCafeFileObject* ConstructPool(void* memory, int32_t count);
    // Destroys the objects of a pool made by ConstructPool; handles of it are refused from then on.
    static void DestructPool(_CCafeFileObject* pool, int32_t count);
    // The live object a handle names, or null: the handle must decode to an object of the pool and
    // equal that object's current handle.
    static _CCafeFileObject* GetFromHandle(uint64_t handle);
    // The generation counter shared by every handle made (starts at 1). For tests and diagnostics.
    static uint32_t GetHandleGeneration();
    static void SetHandleGeneration(uint32_t generation);

    // ---- initialisation; each returns 0 or an OVRA_FS_ERRNO ----
    int32_t InitNormal(_CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY prio);
    int32_t InitUser(_CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY prio);
    // InitNormal (InitUser with bUser), then OpenASync, in one take of the lock: the result of the
    // open, or of the init when *pInitialised is false (the object then stays free).
    int32_t InitAndOpen(_CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY prio, bool bUser,
                        bool bCallerWaits, _CCafeDevice** pPostedTo, bool* pInitialised);
    int32_t InitFind(_CCafeRawFileObject* raw, OVRA_FS_PRIORITY prio);
    // A read-only window [offset, offset + size) of src, open at once.
    int32_t InitRef(_CCafeFileObject* src, uint64_t offset, uint64_t size, uint32_t flags, OVRA_FS_PRIORITY prio);

    // ---- requests: 0 when posted or done, else an OVRA_FS_ERRNO ----
    // bCallerWaits (open, close, read): the caller waits for the request without limit right after
    // posting it, and so serves its turns or wakes the worker itself: the post does not wake the worker.
    // *pPostedTo, when given, receives the device the request was posted to: null when none was
    // (refused, or done at once), so that a caller need not look at the status before its wait. An
    // open or read that the caller waits for and whose device it is told is not queued by the post:
    // the caller's wait queues it (bWaitForOn's bQueue), with its first turn in the same step.
    int32_t OpenASync(bool bCallerWaits = false, _CCafeDevice** pPostedTo = nullptr);
    // pending: the handle to wait on while the close is queued, 0 when it finished at once.
    int32_t CloseAsync(uint64_t& pending, bool bCallerWaits = false);
    // offset kAllOnes: the current position. *sizeOut receives the size actually requested.
    int32_t ReadAsync(uint64_t offset, void* buf, uint64_t size, uint64_t* sizeOut, _CCafeDevice* dev,
                      bool bCallerWaits = false, _CCafeDevice** pPostedTo = nullptr);
    int32_t WriteAsync(uint64_t offset, const void* buf, uint64_t size, uint64_t* sizeOut, char beyondEnd);
    int32_t FlushAsync();
    int32_t AbortAsync();
    int32_t FindFirstAsync(S_FILE_INFO* info);
    int32_t FindNextAsync(S_FILE_INFO* info);
    int32_t CloseFindAsync(uint64_t& pending);
    // Search of the mount-point list that begins at mountPoints (no device involved).
    int32_t FindFirstRoot(S_FILE_INFO* info, _CMountPoint* mountPoints);
    int32_t FindNextRoot(S_FILE_INFO* info, _CMountPoint* mountPoints);

    // ---- immediate operations ----
    int32_t Seek(int64_t offset, OVRA_FS_SEEK_MODE mode, uint64_t* newPos, char beyondEnd);
    int32_t ResetError();
    // Refuses priorities of 8 and above (-1) without a change.
    int32_t SetPriority(OVRA_FS_PRIORITY prio);
    int32_t SetExclusiveMode(char on);
    // Waits without time limit for the object to have no request in flight.
    int32_t Wait();
    // The same wait, given up after timeout platform ticks when infinite is 0: true when the object
    // has no request in flight. The status it ended with in *status and, in status 8, the error in
    // *error, when asked for.
    bool bWaitFor(char infinite, int64_t timeout, OVRA_FS_STATUS* status = nullptr, OVRA_FS_ERRNO* error = nullptr);
    // The same wait for a caller that has the object's device already (GetStatusAndDevice). bQueue:
    // the caller posted the request with the queueing left to this wait (an infinite one).
    bool bWaitForOn(_CCafeDevice* dev, char infinite, int64_t timeout, OVRA_FS_STATUS* status, OVRA_FS_ERRNO* error,
                    bool bQueue = false);
    // Tears the object down. alreadyLocked 0: a request in flight is aborted and its end awaited first
    // (while the device runs). alreadyLocked 1 (the device's own tear-down): the caller holds the
    // object's lock, which stays held, and nothing is awaited.
    int32_t Term(char alreadyLocked);
    // Back to free: handle 0, kind -1, status 0, priority 2, error 0, open flags through is-reference 0.
    void Clear();

    // ---- readers, each under the object's lock (the handle and the priority, one word each, without it) ----
    uint64_t GetHandle();
    OVRA_FS_PRIORITY GetPriority();
    char IsExclusiveMode();
    // The status; in status 8 *err (when given) receives the stored failure.
    OVRA_FS_STATUS GetStatus(OVRA_FS_ERRNO* err);
    // The same and the device of the object's mount point (null without one), in one take of the lock.
    OVRA_FS_STATUS GetStatusAndDevice(OVRA_FS_ERRNO* err, _CCafeDevice** dev);
    _CMountPoint* GetOwnerMP();
    uint32_t GetOpenFlag();
    const void* GetOpenOptionData();
    uint64_t GetLength();
    uint64_t GetPosition();
    int32_t GetInfo(S_FILE_INFO& info);
    // The position of files (kinds 0 and 2), else 0; the device compares it with where its last turn
    // ended to tell sequential from random access.
    uint64_t GetPhysicalPosition();

    // ---- intrusive lists, used under their owners' locks; none moves a list head ----
    // Append obj after the last element of the list this object belongs to.
    void AttachBack(_CCafeFileObject* obj);     // device request queue
    void AttachBackMP(_CCafeFileObject* obj);   // mount point's open files
    void AttachBackExcl(_CCafeFileObject* obj); // device exclusive list
    // Unlink this object from the list (joining its neighbours) and clear its two links.
    void Detach();
    void DetachMP();
    void DetachExcl();

    void Lock() { plat::MutexLock(&m_Lock); }
    void Unlock() { plat::MutexUnlock(&m_Lock); }

    // Fields, guarded by m_Lock (the list links by the owners of the lists). The device and the
    // mount point read and write them directly.
    uint32_t m_uiSlot;              // index in the core's pool
    // 0 = free. Written under m_Lock, with release; read without the lock by GetHandle and the
    // handle check, which need no other field.
    std::atomic<uint64_t> m_ullHandle;
    int32_t m_nKind;                // FILE_KIND_*
    uint32_t m_uiStatus;            // OVRA_FS_STATUS
    _CMountPoint* m_pOwnerMP;       // set and cleared by the mount point's AddObject / RemoveObject
    // OVRA_FS_PRIORITY, 0 to 7. Written under m_Lock; read without it by GetPriority, one word that
    // the device's queueing and re-filing need alone (a change is followed by the device's re-file
    // note, so a queue that read the value before the change is re-filed).
    std::atomic<uint32_t> m_uiPriority;
    uint32_t m_uiOpenFlags;
    _CCafeRawFileObject* m_pRaw;    // the shared physical file
    uint64_t m_ullWindowOffset;     // reference file: the window's first byte in the physical file;
                                    // search of the mount-point list: the mount point returned last
    uint64_t m_ullLength;           // file length, or the window's size
    uint64_t m_ullPosition;
    uint8_t m_byIsRef;
    void* m_pReqBuffer;             // read destination, write source, or the S_FILE_INFO to fill
    uint64_t m_ullReqRemaining;     // bytes of the pending read or write still to move
    uint64_t m_ullReqPosition;      // where (relative to the window) the pending transfer continues
    int32_t m_nError;               // OVRA_FS_ERRNO of the last failed request (status 8)
    _CCafeFileObject* m_pQueuePrev; // device request queue of the object's priority
    _CCafeFileObject* m_pQueueNext;
    _CCafeFileObject* m_pMPPrev;    // owner mount point's list of objects
    _CCafeFileObject* m_pMPNext;
    uint8_t m_byExclusive;          // 1 while in the device's exclusive list
    _CCafeFileObject* m_pExclPrev;  // device exclusive list of the object's priority
    _CCafeFileObject* m_pExclNext;
    plat::SMutex m_Lock;
    _CCafeEventFlag m_Event;        // signalled whenever no request is in flight
    _CAwakeMark m_Waiter;           // cleared while a thread sleeps in Wait (the device's worker reads it)

private:
    // The device serving this object (its owner mount point's), or null.
    _CCafeDevice* pDevice() const;
    // A fresh handle for this object from the generation counter; never 0.
    uint64_t MakeHandle() const;
    // Common tail of InitNormal and InitUser.
    int32_t InitFile(_CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY prio, int32_t rawKind,
                     int32_t kind);
    // The same under the lock, without the completion event's signal.
    int32_t InitFileLocked(_CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY prio, int32_t rawKind,
                           int32_t kind);
    // OpenASync with the lock held (released on return). bFresh: the object was set up in the same
    // take without the init's signal, which a refusal gives instead.
    int32_t OpenLocked(bool bCallerWaits, _CCafeDevice** pPostedTo, bool bFresh = false);
    // How a post hands its request on: queued and the worker woken; queued without a wake (the
    // caller's wait serves or wakes); or left for the caller's wait to queue (bWaitForOn's bQueue).
    enum EPost { POST_WAKE, POST_QUIET, POST_BY_WAIT };
    static EPost PostFor(bool bCallerWaits, _CCafeDevice** pPostedTo)
    {
        return !bCallerWaits ? POST_WAKE : (pPostedTo != nullptr ? POST_BY_WAIT : POST_QUIET);
    }
    // Steps 3 to 6 of posting: hand the object to dev's queue with the lock released. Expects the lock
    // held and the request stored; returns with the lock released.
    int32_t PostLocked(_CCafeDevice* dev, EPost post = POST_WAKE);
    // A post the device refused: the object fails with the state error (-14), its waiters wake.
    void FailRefusedPost();
    // Leaves the device's exclusive list (lock released around the device) and the mount point.
    void LeaveListsLocked();
    // Fills info with the mount point as the root search's entry and remembers it.
    void TakeRootMatch(S_FILE_INFO* info, _CMountPoint* mp);
    bool bRootMatches(_CMountPoint* mp);
};

}  // namespace ovra::fs
