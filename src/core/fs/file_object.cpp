// File objects: the pool and its handles, initialisation of files, windows and searches, request
// posting with its state checks, immediate operations, tear-down and the search of the mount points.
#include "core/fs/file_object.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/fs/cafe_device.h"
#include "core/fs/fs_path.h"
#include "core/fs/mount_point.h"
#include "core/fs/raw_file_object.h"
#include "platform/kernel/os_time.h"

namespace ovra::fs {

namespace {

// The pool whose handles GetFromHandle accepts. The count is published before the pointer.
std::atomic<_CCafeFileObject*> s_pPool{nullptr};
std::atomic<int32_t> s_nPoolCount{0};
// Generation of the next handle; taken modulo 32.
std::atomic<uint32_t> s_uiGeneration{1};

constexpr uint32_t kStatusInvalid = OVRA_FS_STATUS_INVALID;
constexpr uint32_t kAccessMask = OVRA_FS_OPEN_ACCESS_MASK;
// Open flags a reference window never keeps: write, create and append.
constexpr uint32_t kRefDroppedFlags = OVRA_FS_OPEN_WRITE | OVRA_FS_OPEN_CREATE | OVRA_FS_OPEN_APPEND;

bool bBusy(uint32_t status) { return status >= OVRA_FS_STATUS_OPENING && status <= OVRA_FS_STATUS_ABORTING; }
bool bFileKind(int32_t kind) { return kind == FILE_KIND_NORMAL || kind == FILE_KIND_USER; }
bool bReadable(uint32_t flags) { return (flags & kAccessMask) == 1 || (flags & kAccessMask) == 3; }
bool bWritable(uint32_t flags) { return (flags & kAccessMask) == 2 || (flags & kAccessMask) == 3; }
// A device whose random write chunk is 0 cannot write; none of this system's devices is so made.
bool bCannotWrite(_CCafeDevice* device) { return device != nullptr && device->GetRandomWriteChunk() == 0; }

// The result of the status column shared by read, write and next-entry requests: 1 proceeds.
int32_t nTransferStatusCheck(uint32_t status, int32_t error)
{
    if (status == OVRA_FS_STATUS_NONE) {
        return OVRA_FS_E_NOT_OPEN;
    }
    if (bBusy(status)) {
        return OVRA_FS_E_BUSY;
    }
    if (status == OVRA_FS_STATUS_ERROR) {
        return error;
    }
    if (status != OVRA_FS_STATUS_READY) {
        return OVRA_FS_E_STATE;
    }
    return 1;
}

// The status column of an open or first search: a bound object (status 0 with a handle) proceeds (0).
int32_t nOpenStatusCheck(uint32_t status, uint64_t handle)
{
    if (status == OVRA_FS_STATUS_NONE) {
        return handle != 0 ? OVRA_FS_OK : OVRA_FS_E_STATE;
    }
    if (status == OVRA_FS_STATUS_READY) {
        return OVRA_FS_E_ALREADY_OPEN;
    }
    if (bBusy(status)) {
        return OVRA_FS_E_BUSY;
    }
    return status == OVRA_FS_STATUS_ERROR ? OVRA_FS_E_KIND : OVRA_FS_E_STATE;
}

// The status column of a close (status 0 is answered by the caller): open or failed proceeds (0).
int32_t nCloseStatusCheck(uint32_t status)
{
    if (bBusy(status)) {
        return OVRA_FS_E_BUSY;
    }
    return status == OVRA_FS_STATUS_READY || status == OVRA_FS_STATUS_ERROR ? OVRA_FS_OK : OVRA_FS_E_STATE;
}

}  // namespace

_CCafeFileObject::_CCafeFileObject(uint32_t slot)
    : m_uiSlot(slot), m_ullHandle(0), m_nKind(FILE_KIND_NONE), m_uiStatus(OVRA_FS_STATUS_NONE), m_pOwnerMP(nullptr),
      m_uiPriority(OVRA_FS_PRIORITY_DEFAULT), m_uiOpenFlags(0), m_pRaw(nullptr), m_ullWindowOffset(0), m_ullLength(0),
      m_ullPosition(0), m_byIsRef(0), m_pReqBuffer(nullptr), m_ullReqRemaining(0), m_ullReqPosition(0), m_nError(0),
      m_pQueuePrev(nullptr), m_pQueueNext(nullptr), m_pMPPrev(nullptr), m_pMPNext(nullptr), m_byExclusive(0),
      m_pExclPrev(nullptr), m_pExclNext(nullptr), m_Lock(), m_Event(1)
{
    plat::MutexInit(&m_Lock);
}

_CCafeFileObject::~_CCafeFileObject() { plat::MutexDestroy(&m_Lock); }

// ---------------------------------------------------------------------------------------------------
// The pool and its handles

_CCafeFileObject* _CCafeFileObject::ConstructPool(void* memory, int32_t count)
{
    if (memory == nullptr || count <= 0 ||
        reinterpret_cast<uintptr_t>(memory) % alignof(_CCafeFileObject) != 0) {
        return nullptr;
    }
    _CCafeFileObject* pool = static_cast<_CCafeFileObject*>(memory);
    for (int32_t i = 0; i < count; ++i) {
        new (&pool[i]) _CCafeFileObject(static_cast<uint32_t>(i));
    }
    s_nPoolCount.store(count, std::memory_order_relaxed);
    s_pPool.store(pool, std::memory_order_release);
    return pool;
}

void _CCafeFileObject::DestructPool(_CCafeFileObject* pool, int32_t count)
{
    if (pool == nullptr) {
        return;
    }
    _CCafeFileObject* expected = pool;
    if (s_pPool.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel)) {
        s_nPoolCount.store(0, std::memory_order_relaxed);
    }
    for (int32_t i = 0; i < count; ++i) {
        pool[i].~_CCafeFileObject();
    }
}

_CCafeFileObject* _CCafeFileObject::GetFromHandle(uint64_t handle)
{
    if (handle == 0) {
        return nullptr;
    }
    _CCafeFileObject* pool = s_pPool.load(std::memory_order_acquire);
    const int32_t count = s_nPoolCount.load(std::memory_order_relaxed);
    if (pool == nullptr || count <= 0) {
        return nullptr;
    }
    // The address the handle names; it is used only once it is known to be an object of the pool.
    const uintptr_t address = static_cast<uintptr_t>((handle >> 3) & ~uint64_t{7});
    const uintptr_t base = reinterpret_cast<uintptr_t>(pool);
    if (address < base) {
        return nullptr;
    }
    const uintptr_t distance = address - base;
    if (distance % sizeof(_CCafeFileObject) != 0 || distance / sizeof(_CCafeFileObject) >= static_cast<uint32_t>(count)) {
        return nullptr;
    }
    _CCafeFileObject* object = &pool[distance / sizeof(_CCafeFileObject)];
    return object->GetHandle() == handle ? object : nullptr;
}

uint32_t _CCafeFileObject::GetHandleGeneration() { return s_uiGeneration.load(std::memory_order_relaxed); }

void _CCafeFileObject::SetHandleGeneration(uint32_t generation)
{
    s_uiGeneration.store(generation, std::memory_order_relaxed);
}

uint64_t _CCafeFileObject::MakeHandle() const
{
    const uint64_t address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(this)) << 3;
    uint64_t handle = 0;
    do {
        const uint32_t generation = s_uiGeneration.fetch_add(1, std::memory_order_relaxed);
        handle = address | (generation & ((1u << kGenerationBits) - 1));
    } while (handle == 0);
    return handle;
}

_CCafeDevice* _CCafeFileObject::pDevice() const
{
    return m_pOwnerMP != nullptr ? m_pOwnerMP->pGetDevice() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Initialisation

int32_t _CCafeFileObject::InitFile(_CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY prio,
                                   int32_t rawKind, int32_t kind)
{
    plat::CMutexLock lock(&m_Lock);
    const int32_t result = InitFileLocked(raw, flags, prio, rawKind, kind);
    if (result == OVRA_FS_OK) {
        m_Event.Signal();
    }
    return result;
}

int32_t _CCafeFileObject::InitAndOpen(_CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY prio, bool bUser,
                                      bool bCallerWaits, _CCafeDevice** pPostedTo, bool* pInitialised)
{
    if (pPostedTo != nullptr) {
        *pPostedTo = nullptr;
    }
    Lock();
    const int32_t result = bUser ? InitFileLocked(raw, flags, prio, RAW_KIND_USER, FILE_KIND_USER)
                                 : InitFileLocked(raw, flags, prio, RAW_KIND_NORMAL, FILE_KIND_NORMAL);
    *pInitialised = result == OVRA_FS_OK;
    if (result != OVRA_FS_OK) {
        Unlock();
        return result;
    }
    // The init's signal (nothing in flight), which the post would reset at once, is left out: an
    // open that its checks refuse signals instead.
    return OpenLocked(bCallerWaits, pPostedTo, true);
}

int32_t _CCafeFileObject::InitFileLocked(_CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY prio,
                                         int32_t rawKind, int32_t kind)
{
    if (m_ullHandle != 0 || raw == nullptr) {
        return OVRA_FS_E_STATE;
    }
    plat::CMutexLock rawLock(&raw->m_Lock);
    if (raw->m_nKind != rawKind || raw->m_nRefCount > 1 || raw->m_pOwnerMP == nullptr ||
        !raw->m_pOwnerMP->AddObject(this)) {
        return OVRA_FS_E_STATE;
    }
    m_nKind = kind;
    m_uiStatus = OVRA_FS_STATUS_NONE;
    m_uiOpenFlags = flags;
    m_pRaw = raw;
    m_ullWindowOffset = 0;
    m_ullLength = 0;
    m_ullPosition = 0;
    m_byIsRef = 0;
    m_pReqBuffer = nullptr;
    m_ullReqRemaining = 0;
    m_ullReqPosition = 0;
    m_nError = OVRA_FS_OK;
    m_uiPriority.store(prio, std::memory_order_relaxed);
    m_ullHandle.store(MakeHandle(), std::memory_order_release);
    return OVRA_FS_OK;
}

int32_t _CCafeFileObject::InitNormal(_CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY prio)
{
    return InitFile(raw, flags, prio, RAW_KIND_NORMAL, FILE_KIND_NORMAL);
}

int32_t _CCafeFileObject::InitUser(_CCafeRawFileObject* raw, uint32_t flags, OVRA_FS_PRIORITY prio)
{
    return InitFile(raw, flags, prio, RAW_KIND_USER, FILE_KIND_USER);
}

int32_t _CCafeFileObject::InitFind(_CCafeRawFileObject* raw, OVRA_FS_PRIORITY prio)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_ullHandle != 0 || raw == nullptr) {
        return OVRA_FS_E_STATE;
    }
    plat::CMutexLock rawLock(&raw->m_Lock);
    if (raw->m_nKind != RAW_KIND_FIND || raw->m_nRefCount > 1) {
        return OVRA_FS_E_STATE;
    }
    // A search of the mount-point list has no mount point to join.
    if (raw->m_pOwnerMP != nullptr && !raw->m_pOwnerMP->AddObject(this)) {
        return OVRA_FS_E_STATE;
    }
    m_nKind = FILE_KIND_FIND;
    m_uiStatus = OVRA_FS_STATUS_NONE;
    m_uiOpenFlags = 0;
    m_ullWindowOffset = 0;
    m_ullLength = 0;
    m_ullPosition = 0;
    m_byIsRef = 0;
    m_pReqBuffer = nullptr;
    m_ullReqRemaining = 0;
    m_ullReqPosition = 0;
    m_pRaw = raw;
    m_uiPriority.store(prio, std::memory_order_relaxed);
    m_nError = OVRA_FS_OK;
    m_ullHandle.store(MakeHandle(), std::memory_order_release);
    m_Event.Signal();
    return OVRA_FS_OK;
}

int32_t _CCafeFileObject::InitRef(_CCafeFileObject* src, uint64_t offset, uint64_t size, uint32_t flags,
                                  OVRA_FS_PRIORITY prio)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_ullHandle != 0) {
        return OVRA_FS_E_STATE;
    }
    if (src == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    plat::CMutexLock srcLock(&src->m_Lock);
    if (!bFileKind(src->m_nKind) || src->m_pRaw == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    _CCafeRawFileObject* raw = src->m_pRaw;
    plat::CMutexLock rawLock(&raw->m_Lock);
    const int32_t rawKind = src->m_nKind == FILE_KIND_NORMAL ? RAW_KIND_NORMAL : RAW_KIND_USER;
    if (raw->m_nKind != rawKind) {
        return OVRA_FS_E_PARAM;
    }
    if (src->m_nKind == FILE_KIND_NORMAL && raw->m_uiPlatformHandle == 0) {
        return OVRA_FS_E_PARAM;  // the file is not really open
    }
    if (src->m_byIsRef != 0) {
        // Windows nest: the inner window must lie inside the outer one and becomes absolute.
        if (size > src->m_ullLength || offset > src->m_ullLength - size) {
            return OVRA_FS_E_PARAM;
        }
        offset += src->m_ullWindowOffset;
    }
    if (offset >= raw->m_ullLength || size > raw->m_ullLength - offset) {
        return OVRA_FS_E_PARAM;
    }
    const uint32_t access = flags & kAccessMask;
    if (access == 0) {
        return OVRA_FS_E_PARAM;
    }
    if (access != 1) {
        return OVRA_FS_E_NOT_WRITABLE;
    }
    if ((raw->m_uiOpenFlags & kAccessMask) != 1) {
        return OVRA_FS_E_NOT_READABLE;
    }
    if (raw->m_pOwnerMP == nullptr || !raw->m_pOwnerMP->AddObject(this)) {
        return OVRA_FS_E_STATE;
    }
    m_nKind = src->m_nKind;
    m_uiStatus = OVRA_FS_STATUS_READY;
    m_byIsRef = 1;
    m_ullWindowOffset = offset;
    m_ullLength = size;
    m_ullPosition = 0;
    m_uiOpenFlags = flags & ~kRefDroppedFlags;
    m_pRaw = raw;
    ++raw->m_nRefCount;
    m_pReqBuffer = nullptr;
    m_ullReqRemaining = 0;
    m_ullReqPosition = 0;
    m_nError = OVRA_FS_OK;
    m_uiPriority.store(prio, std::memory_order_relaxed);
    m_ullHandle.store(MakeHandle(), std::memory_order_release);
    m_Event.Signal();
    return OVRA_FS_OK;
}

// ---------------------------------------------------------------------------------------------------
// Requests

int32_t _CCafeFileObject::PostLocked(_CCafeDevice* dev, EPost post)
{
    Unlock();
    if (dev != nullptr && post == POST_BY_WAIT) {
        return OVRA_FS_OK;  // the caller's wait queues it
    }
    if (dev != nullptr && (post == POST_WAKE ? dev->AddQueue(this) : dev->AddQueueForWaiter(this))) {
        return OVRA_FS_OK;
    }
    FailRefusedPost();
    return OVRA_FS_E_STATE;
}

void _CCafeFileObject::FailRefusedPost()
{
    // Refused: the object fails, and a caller already waiting wakes.
    Lock();
    m_Event.Signal();
    m_nError = OVRA_FS_E_STATE;
    m_uiStatus = OVRA_FS_STATUS_ERROR;
    Unlock();
}

int32_t _CCafeFileObject::OpenASync(bool bCallerWaits, _CCafeDevice** pPostedTo)
{
    if (pPostedTo != nullptr) {
        *pPostedTo = nullptr;
    }
    Lock();
    return OpenLocked(bCallerWaits, pPostedTo);
}

int32_t _CCafeFileObject::OpenLocked(bool bCallerWaits, _CCafeDevice** pPostedTo, bool bFresh)
{
    int32_t result = nOpenStatusCheck(m_uiStatus, m_ullHandle);
    if (result == OVRA_FS_OK && !bFileKind(m_nKind)) {
        result = OVRA_FS_E_KIND;
    }
    _CCafeDevice* dev = pDevice();
    if (result == OVRA_FS_OK && m_nKind == FILE_KIND_NORMAL) {
        const uint32_t access = m_uiOpenFlags & kAccessMask;
        if (access == 0) {
            result = OVRA_FS_E_PARAM;
        } else if (access != 1 && bCannotWrite(dev)) {
            result = OVRA_FS_E_NOT_WRITABLE;
        }
    }
    if (result != OVRA_FS_OK) {
        if (bFresh) {
            m_Event.Signal();
        }
        Unlock();
        return result;
    }
    m_uiStatus = OVRA_FS_STATUS_OPENING;
    m_Event.Reset();
    result = PostLocked(dev, PostFor(bCallerWaits, pPostedTo));
    if (result == OVRA_FS_OK && pPostedTo != nullptr) {
        *pPostedTo = dev;
    }
    return result;
}

int32_t _CCafeFileObject::ReadAsync(uint64_t offset, void* buf, uint64_t size, uint64_t* sizeOut, _CCafeDevice* dev,
                                    bool bCallerWaits, _CCafeDevice** pPostedTo)
{
    if (pPostedTo != nullptr) {
        *pPostedTo = nullptr;
    }
    Lock();
    int32_t result = nTransferStatusCheck(m_uiStatus, m_nError);
    if (result == 1) {
        result = !bFileKind(m_nKind) ? OVRA_FS_E_KIND : (!bReadable(m_uiOpenFlags) ? OVRA_FS_E_NOT_READABLE : OVRA_FS_OK);
    }
    if (result != OVRA_FS_OK) {
        Unlock();
        return result;
    }
    if (offset == kAllOnes) {
        offset = m_ullPosition;
    }
    // A read stops at the end of the file (or window); one at or beyond the end moves nothing.
    if (offset >= m_ullLength) {
        size = 0;
    } else if (size > m_ullLength - offset) {
        size = m_ullLength - offset;
    }
    m_ullReqPosition = offset;
    m_ullReqRemaining = size;
    if (size == 0 && m_nKind == FILE_KIND_NORMAL) {
        // Nothing to move (the read that finds the end): the request ends here, without a turn of
        // the device, and the file stays ready.
        m_pReqBuffer = nullptr;
        m_Event.Signal();
        Unlock();
        if (sizeOut != nullptr) {
            *sizeOut = 0;
        }
        return OVRA_FS_OK;
    }
    m_pReqBuffer = buf;
    m_uiStatus = OVRA_FS_STATUS_READING;
    m_Event.Reset();
    _CCafeDevice* const target = dev != nullptr ? dev : pDevice();
    result = PostLocked(target, PostFor(bCallerWaits, pPostedTo));
    if (result == OVRA_FS_OK) {
        if (sizeOut != nullptr) {
            *sizeOut = size;
        }
        if (pPostedTo != nullptr) {
            *pPostedTo = target;
        }
    }
    return result;
}

int32_t _CCafeFileObject::WriteAsync(uint64_t offset, const void* buf, uint64_t size, uint64_t* sizeOut,
                                     char beyondEnd)
{
    Lock();
    int32_t result = nTransferStatusCheck(m_uiStatus, m_nError);
    if (result == 1) {
        result = !bFileKind(m_nKind) ? OVRA_FS_E_KIND : (!bWritable(m_uiOpenFlags) ? OVRA_FS_E_NOT_WRITABLE : OVRA_FS_OK);
    }
    if (result != OVRA_FS_OK) {
        Unlock();
        return result;
    }
    if (offset == kAllOnes) {
        offset = m_ullPosition;
    } else if (beyondEnd == 0 && offset > m_ullLength) {
        offset = m_ullLength;  // appended instead of leaving a gap
    }
    m_ullReqPosition = offset;
    m_ullReqRemaining = size;
    m_pReqBuffer = const_cast<void*>(buf);
    m_uiStatus = OVRA_FS_STATUS_WRITING;
    m_Event.Reset();
    result = PostLocked(pDevice());
    if (result == OVRA_FS_OK && sizeOut != nullptr) {
        *sizeOut = size;
    }
    return result;
}

int32_t _CCafeFileObject::FlushAsync()
{
    Lock();
    if (m_uiStatus == OVRA_FS_STATUS_FLUSHING) {
        Unlock();
        return OVRA_FS_OK;  // a flush is already pending
    }
    int32_t result = nTransferStatusCheck(m_uiStatus, m_nError);
    if (result == 1) {
        result = !bFileKind(m_nKind) ? OVRA_FS_E_KIND : (!bWritable(m_uiOpenFlags) ? OVRA_FS_E_NOT_WRITABLE : OVRA_FS_OK);
    }
    if (result != OVRA_FS_OK) {
        Unlock();
        return result;
    }
    m_uiStatus = OVRA_FS_STATUS_FLUSHING;
    m_Event.Reset();
    return PostLocked(pDevice());
}

int32_t _CCafeFileObject::AbortAsync()
{
    plat::CMutexLock lock(&m_Lock);
    if (bBusy(m_uiStatus)) {
        m_uiStatus = OVRA_FS_STATUS_ABORTING;
        return OVRA_FS_OK;
    }
    return m_uiStatus == kStatusInvalid ? OVRA_FS_E_STATE : OVRA_FS_E_NOTHING_TO_DO;
}

int32_t _CCafeFileObject::CloseAsync(uint64_t& pending, bool bCallerWaits)
{
    Lock();
    const uint32_t status = m_uiStatus;
    if (status == OVRA_FS_STATUS_NONE) {
        Unlock();
        pending = 0;
        return OVRA_FS_OK;  // nothing to close
    }
    int32_t result = nCloseStatusCheck(status);
    if (result == OVRA_FS_OK && !bFileKind(m_nKind)) {
        result = OVRA_FS_E_KIND;
    }
    if (result != OVRA_FS_OK) {
        Unlock();
        return result;
    }

    _CCafeRawFileObject* raw = m_pRaw;
    bool bShared = false;
    if (raw != nullptr) {
        plat::CMutexLock rawLock(&raw->m_Lock);
        if (raw->m_nRefCount > 1) {
            --raw->m_nRefCount;  // other file objects keep the physical file open
            bShared = true;
        }
    }
    _CCafeDevice* dev = pDevice();
    if (bShared || raw == nullptr || bCannotWrite(dev)) {
        m_uiStatus = OVRA_FS_STATUS_CLOSING;
        if (!bShared && raw != nullptr) {
            if (dev != nullptr) {
                Unlock();
                (void)dev->OnClose(this);
                Lock();
            }
            if (m_pRaw != nullptr) {
                m_pRaw->Release();
            }
        }
        LeaveListsLocked();
        Clear();
        m_Event.Signal();
        Unlock();
        pending = 0;
        return OVRA_FS_OK;
    }

    m_uiStatus = OVRA_FS_STATUS_CLOSING;
    m_Event.Reset();
    const uint64_t handle = m_ullHandle;
    result = PostLocked(dev, bCallerWaits ? POST_QUIET : POST_WAKE);
    if (result == OVRA_FS_OK) {
        pending = handle;
    }
    return result;
}

int32_t _CCafeFileObject::FindFirstAsync(S_FILE_INFO* info)
{
    Lock();
    int32_t result = nOpenStatusCheck(m_uiStatus, m_ullHandle);
    if (result == OVRA_FS_OK && m_nKind != FILE_KIND_FIND) {
        result = OVRA_FS_E_KIND;
    }
    if (result != OVRA_FS_OK) {
        Unlock();
        return result;
    }
    m_pReqBuffer = info;
    m_uiStatus = OVRA_FS_STATUS_OPENING;
    m_Event.Reset();
    return PostLocked(pDevice());
}

int32_t _CCafeFileObject::FindNextAsync(S_FILE_INFO* info)
{
    Lock();
    int32_t result = nTransferStatusCheck(m_uiStatus, m_nError);
    if (result == 1) {
        result = m_nKind != FILE_KIND_FIND ? OVRA_FS_E_KIND : OVRA_FS_OK;
    }
    if (result != OVRA_FS_OK) {
        Unlock();
        return result;
    }
    m_pReqBuffer = info;
    m_uiStatus = OVRA_FS_STATUS_READING;
    m_Event.Reset();
    return PostLocked(pDevice());
}

int32_t _CCafeFileObject::CloseFindAsync(uint64_t& pending)
{
    Lock();
    const uint32_t status = m_uiStatus;
    if (status == OVRA_FS_STATUS_NONE) {
        Unlock();
        pending = 0;
        return OVRA_FS_OK;
    }
    int32_t result = nCloseStatusCheck(status);
    if (result == OVRA_FS_OK && m_nKind != FILE_KIND_FIND) {
        result = OVRA_FS_E_KIND;
    }
    if (result != OVRA_FS_OK) {
        Unlock();
        return result;
    }

    if (m_pOwnerMP != nullptr) {
        m_uiStatus = OVRA_FS_STATUS_CLOSING;
        _CCafeDevice* dev = pDevice();
        if (dev != nullptr && !bCannotWrite(dev)) {
            m_Event.Reset();
            const uint64_t handle = m_ullHandle;
            result = PostLocked(dev);
            if (result == OVRA_FS_OK) {
                pending = handle;
            }
            return result;
        }
        if (dev != nullptr) {
            Unlock();
            (void)dev->OnClose(this);
            Lock();
        }
        LeaveListsLocked();
    }
    // Closed at once: a device that cannot write, or a search of the mount-point list.
    if (m_pRaw != nullptr) {
        m_pRaw->Release();
    }
    Clear();
    m_Event.Signal();
    Unlock();
    pending = 0;
    return OVRA_FS_OK;
}

// ---------------------------------------------------------------------------------------------------
// Search of the mount-point list

bool _CCafeFileObject::bRootMatches(_CMountPoint* mp)
{
    if (m_pRaw == nullptr) {
        return false;
    }
    plat::CMutexLock rawLock(&m_pRaw->m_Lock);
    const char* pattern = m_pRaw->m_szPath;
    mp->Lock();
    const char* name = mp->pcGetName();
    // Both compared without their first character (the leading "/").
    const bool match = pattern[0] != '\0' && name[0] != '\0' && _CheckFileNameFilter(name + 1, pattern + 1);
    mp->Unlock();
    return match;
}

void _CCafeFileObject::TakeRootMatch(S_FILE_INFO* info, _CMountPoint* mp)
{
    if (info != nullptr) {
        std::memset(info, 0, sizeof(*info));
        info->uiKind = OVRA_FS_ENTRY_MOUNT_POINT;
        info->uiDeviceType = OVRA_FS_DEVICE_TYPE_TITLE;
        mp->Lock();
        std::snprintf(info->szPath, sizeof(info->szPath), "%s", mp->pcGetName());
        mp->Unlock();
    }
    m_ullWindowOffset = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(mp));
    m_uiStatus = OVRA_FS_STATUS_READY;
}

int32_t _CCafeFileObject::FindFirstRoot(S_FILE_INFO* info, _CMountPoint* mountPoints)
{
    plat::CMutexLock lock(&m_Lock);
    const int32_t check = nOpenStatusCheck(m_uiStatus, m_ullHandle);
    if (check != OVRA_FS_OK) {
        return check;
    }
    if (m_pOwnerMP != nullptr) {
        return OVRA_FS_E_STATE;  // a search with a mount point goes to its device
    }
    if (m_nKind != FILE_KIND_FIND) {
        return OVRA_FS_E_KIND;
    }
    for (_CMountPoint* mp = mountPoints; mp != nullptr; mp = mp->pGetNext()) {
        if (bRootMatches(mp)) {
            TakeRootMatch(info, mp);
            return OVRA_FS_OK;
        }
    }
    return OVRA_FS_E_END;
}

int32_t _CCafeFileObject::FindNextRoot(S_FILE_INFO* info, _CMountPoint* mountPoints)
{
    plat::CMutexLock lock(&m_Lock);
    const int32_t check = nTransferStatusCheck(m_uiStatus, m_nError);
    if (check != 1) {
        return check;
    }
    if (m_pOwnerMP != nullptr) {
        return OVRA_FS_E_STATE;  // a search with a mount point goes to its device
    }
    if (m_nKind != FILE_KIND_FIND) {
        return OVRA_FS_E_KIND;
    }
    // The remembered mount point is only compared, never read: it may have been removed meanwhile.
    const uintptr_t remembered = static_cast<uintptr_t>(m_ullWindowOffset);
    _CMountPoint* mp = mountPoints;
    while (mp != nullptr && reinterpret_cast<uintptr_t>(mp) != remembered) {
        mp = mp->pGetNext();
    }
    if (mp == nullptr) {
        return OVRA_FS_E_END;
    }
    for (mp = mp->pGetNext(); mp != nullptr; mp = mp->pGetNext()) {
        if (bRootMatches(mp)) {
            TakeRootMatch(info, mp);
            return OVRA_FS_OK;
        }
    }
    return OVRA_FS_E_END;
}

// ---------------------------------------------------------------------------------------------------
// Immediate operations

int32_t _CCafeFileObject::Seek(int64_t offset, OVRA_FS_SEEK_MODE mode, uint64_t* newPos, char beyondEnd)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_uiStatus != OVRA_FS_STATUS_FLUSHING) {
        const int32_t check = nTransferStatusCheck(m_uiStatus, m_nError);
        if (check != 1) {
            return check;
        }
    }
    if (!bFileKind(m_nKind)) {
        return OVRA_FS_E_KIND;
    }
    __int128 target = 0;
    switch (mode) {
    case OVRA_FS_SEEK_SET:
        target = offset;
        break;
    case OVRA_FS_SEEK_CUR:
        target = static_cast<__int128>(m_ullPosition) + offset;
        break;
    case OVRA_FS_SEEK_END:
        target = static_cast<__int128>(m_ullLength) + offset;
        break;
    default:
        return OVRA_FS_E_PARAM;
    }
    uint64_t position = 0;
    if (target < 0) {
        position = 0;
    } else if (beyondEnd == 0 && target > static_cast<__int128>(m_ullLength)) {
        position = m_ullLength;
    } else if (target > static_cast<__int128>(kAllOnes)) {
        position = kAllOnes;
    } else {
        position = static_cast<uint64_t>(target);
    }
    m_ullPosition = position;
    if (newPos != nullptr) {
        *newPos = position;
    }
    return OVRA_FS_OK;
}

int32_t _CCafeFileObject::ResetError()
{
    plat::CMutexLock lock(&m_Lock);
    if (m_uiStatus == OVRA_FS_STATUS_ERROR) {
        m_uiStatus = OVRA_FS_STATUS_READY;
    }
    return OVRA_FS_OK;
}

int32_t _CCafeFileObject::SetPriority(OVRA_FS_PRIORITY prio)
{
    Lock();
    int32_t result = OVRA_FS_OK;
    if (m_uiStatus == OVRA_FS_STATUS_NONE) {
        result = OVRA_FS_E_NOT_OPEN;
    } else if (m_uiStatus == kStatusInvalid) {
        result = OVRA_FS_E_STATE;
    } else if (static_cast<uint32_t>(prio) >= OVRA_FS_PRIORITY_COUNT) {
        // The device files objects into eight lists by this value.
        result = OVRA_FS_E_PARAM;
    }
    if (result != OVRA_FS_OK) {
        Unlock();
        return result;
    }
    m_uiPriority.store(prio, std::memory_order_relaxed);
    _CCafeDevice* dev = pDevice();
    Unlock();
    if (dev != nullptr) {
        dev->NotePriorityChange();  // the worker re-files the object
    }
    return OVRA_FS_OK;
}

int32_t _CCafeFileObject::SetExclusiveMode(char on)
{
    Lock();
    int32_t result = OVRA_FS_OK;
    if (m_uiStatus == OVRA_FS_STATUS_NONE) {
        result = OVRA_FS_E_NOT_OPEN;
    } else if (m_uiStatus == kStatusInvalid) {
        result = OVRA_FS_E_STATE;
    }
    _CCafeDevice* dev = pDevice();
    Unlock();
    if (result != OVRA_FS_OK) {
        return result;
    }
    if (on != 0) {
        return dev != nullptr && dev->AttachExclusive(this) ? OVRA_FS_OK : OVRA_FS_E_STATE;
    }
    if (dev != nullptr) {
        dev->DetachExclusive(this);
        dev->SignalWakeUp();
    }
    return OVRA_FS_OK;
}

int32_t _CCafeFileObject::Wait()
{
    (void)bWaitFor(1, 0);
    return OVRA_FS_OK;
}

bool _CCafeFileObject::bWaitFor(char infinite, int64_t timeout, OVRA_FS_STATUS* status, OVRA_FS_ERRNO* error)
{
    Lock();
    _CCafeDevice* dev = pDevice();
    Unlock();
    return bWaitForOn(dev, infinite, timeout, status, error);
}

bool _CCafeFileObject::bWaitForOn(_CCafeDevice* dev, char infinite, int64_t timeout, OVRA_FS_STATUS* status,
                                  OVRA_FS_ERRNO* error, bool bQueue)
{
    // A chunk of 256 KiB takes the worker some 30 microseconds: the wait spins that long and more
    // while the worker is awake, and for the first microseconds of a worker that sleeps, which the
    // post has just woken. A wait without limit first serves its own turns itself (opens, reads and
    // closes), when they come next: a timed wait leaves them to the worker, as a turn may last longer
    // than the wait.
    constexpr int64_t kSpinNs = 100000;
    constexpr int64_t kWakeUpNs = 20000;
    // Only a timed wait reads the clock.
    const int64_t deadline = infinite != 0 ? 0 : OSGetTime() + timeout;
    // The worker signals a completion once it has let go of the object, so the signal can come after
    // a caller that polled the status has already posted the next request: a wait that wakes while
    // a request is in flight goes on waiting for that request's own signal.
    OVRA_FS_STATUS now = OVRA_FS_STATUS_NONE;
    if (bQueue && (dev == nullptr || infinite == 0)) {
        // Only a wait without limit serves turns: the request goes to the worker.
        bQueue = false;
        if (dev == nullptr || !dev->AddQueue(this)) {
            FailRefusedPost();
        }
    }
    do {
        const int64_t left = infinite != 0 ? 0 : deadline - OSGetTime();
        if (infinite == 0 && left <= 0) {
            return false;
        }
        if (dev != nullptr && infinite != 0) {
            OVRA_FS_STATUS ended = OVRA_FS_STATUS_INVALID;
            OVRA_FS_ERRNO endedError = OVRA_FS_OK;
            bool bServed = false;
            if (bQueue) {
                // The post left the queueing to this wait: queued, and its turn served when it comes
                // next, in one take of the device's lock.
                bQueue = false;
                const int32_t queued = dev->nQueueAndServeWaitingTurn(this, &ended, &endedError);
                if (queued < 0) {
                    FailRefusedPost();
                    continue;  // the status gives the failure
                }
                bServed = queued > 0;
            } else {
                bServed = dev->bServeWaitingTurn(this, &ended, &endedError);
            }
            if (bServed) {
                if (ended != OVRA_FS_STATUS_INVALID) {
                    // The turn completed the request: the status it left needs no second look.
                    now = ended;
                    if (error != nullptr && ended == OVRA_FS_STATUS_ERROR) {
                        *error = endedError;
                    }
                    break;
                }
                continue;  // the turn is served: the status tells whether the request has ended
            }
            // The worker serves it (or what comes before it): awake, in case the post let it sleep.
            dev->SignalWakeUp();
        }
        if (dev != nullptr) {
            (void)m_Event.bWaitSpinning(dev->GetWorkerMark(), &m_Waiter, kSpinNs, kWakeUpNs, infinite, left);
        } else {
            (void)m_Event.Wait(infinite, left);
        }
    } while (bBusy(now = GetStatus(error)));
    if (status != nullptr) {
        *status = now;
    }
    return true;
}

void _CCafeFileObject::LeaveListsLocked()
{
    if (m_byExclusive != 0) {
        _CCafeDevice* dev = pDevice();
        if (dev != nullptr) {
            Unlock();
            dev->DetachExclusive(this);
            dev->SignalWakeUp();
            Lock();
        }
    }
    if (m_pOwnerMP != nullptr) {
        (void)m_pOwnerMP->RemoveObject(this);
    }
}

int32_t _CCafeFileObject::Term(char alreadyLocked)
{
    if (alreadyLocked == 0) {
        Lock();
        // A request in flight may be in the worker's hands right now (inside a platform call, with the
        // object's lock released): tearing the object down under it would pull the raw file and the
        // buffer from under the worker, and an open finishing afterwards would leave its platform file
        // open. The request is aborted and its end awaited first. The worker itself tears objects down
        // with the lock held and nothing in flight.
        while (m_ullHandle != 0 && bBusy(m_uiStatus)) {
            _CCafeDevice* dev = pDevice();
            m_uiStatus = OVRA_FS_STATUS_ABORTING;
            Unlock();
            const bool bServed = dev != nullptr && dev->IsRunning();
            if (bServed) {
                Wait();
            }
            Lock();
            if (!bServed) {
                break;  // no worker will look at it again
            }
        }
    }
    if (m_ullHandle != 0) {
        const uint32_t status = m_uiStatus;
        // An open still in flight (status 2) has no platform file to close yet.
        if (status == OVRA_FS_STATUS_READY || (status >= OVRA_FS_STATUS_CLOSING && status <= OVRA_FS_STATUS_ERROR)) {
            m_uiStatus = OVRA_FS_STATUS_CLOSING;
            _CCafeDevice* dev = pDevice();
            if (dev != nullptr) {
                Unlock();
                (void)dev->OnClose(this);
                Lock();
            }
        }
        LeaveListsLocked();
        if (m_pRaw != nullptr) {
            m_pRaw->Release();
        }
        Clear();
        m_Event.Signal();
    }
    if (alreadyLocked == 0) {
        Unlock();
    }
    return OVRA_FS_OK;
}

void _CCafeFileObject::Clear()
{
    plat::CMutexLock lock(&m_Lock);
    m_ullHandle.store(0, std::memory_order_release);
    m_nKind = FILE_KIND_NONE;
    m_uiStatus = OVRA_FS_STATUS_NONE;
    m_uiPriority.store(OVRA_FS_PRIORITY_DEFAULT, std::memory_order_relaxed);
    m_nError = OVRA_FS_OK;
    m_uiOpenFlags = 0;
    m_pRaw = nullptr;
    m_ullWindowOffset = 0;
    m_ullLength = 0;
    m_ullPosition = 0;
    m_byIsRef = 0;
}

// ---------------------------------------------------------------------------------------------------
// Readers

uint64_t _CCafeFileObject::GetHandle()
{
    // One word, written under the lock with release: the acquire pairs with it, and a caller that
    // goes on to the object's other fields takes the lock for them.
    return m_ullHandle.load(std::memory_order_acquire);
}

OVRA_FS_PRIORITY _CCafeFileObject::GetPriority()
{
    return static_cast<OVRA_FS_PRIORITY>(m_uiPriority.load(std::memory_order_relaxed));
}

char _CCafeFileObject::IsExclusiveMode()
{
    plat::CMutexLock lock(&m_Lock);
    return static_cast<char>(m_byExclusive);
}

OVRA_FS_STATUS _CCafeFileObject::GetStatus(OVRA_FS_ERRNO* err)
{
    plat::CMutexLock lock(&m_Lock);
    if (err != nullptr && m_uiStatus == OVRA_FS_STATUS_ERROR) {
        *err = static_cast<OVRA_FS_ERRNO>(m_nError);
    }
    return static_cast<OVRA_FS_STATUS>(m_uiStatus);
}

OVRA_FS_STATUS _CCafeFileObject::GetStatusAndDevice(OVRA_FS_ERRNO* err, _CCafeDevice** dev)
{
    plat::CMutexLock lock(&m_Lock);
    *dev = pDevice();
    return GetStatus(err);
}

_CMountPoint* _CCafeFileObject::GetOwnerMP()
{
    plat::CMutexLock lock(&m_Lock);
    return m_pOwnerMP;
}

uint32_t _CCafeFileObject::GetOpenFlag()
{
    plat::CMutexLock lock(&m_Lock);
    return m_uiOpenFlags;
}

const void* _CCafeFileObject::GetOpenOptionData() { return nullptr; }

uint64_t _CCafeFileObject::GetLength()
{
    plat::CMutexLock lock(&m_Lock);
    if (!bFileKind(m_nKind)) {
        return 0;
    }
    if (m_uiStatus == OVRA_FS_STATUS_WRITING) {
        const uint64_t end = m_ullPosition + m_ullReqRemaining;
        return end > m_ullLength ? end : m_ullLength;
    }
    return m_ullLength;
}

uint64_t _CCafeFileObject::GetPosition()
{
    plat::CMutexLock lock(&m_Lock);
    if (!bFileKind(m_nKind)) {
        return 0;
    }
    if (m_uiStatus == OVRA_FS_STATUS_READING || m_uiStatus == OVRA_FS_STATUS_WRITING) {
        return m_ullPosition + m_ullReqRemaining;
    }
    return m_ullPosition;
}

int32_t _CCafeFileObject::GetInfo(S_FILE_INFO& info)
{
    plat::CMutexLock lock(&m_Lock);
    if (!bFileKind(m_nKind)) {
        return OVRA_FS_E_KIND;
    }
    std::memset(&info, 0, sizeof(info));
    info.uiKind = OVRA_FS_ENTRY_FILE;
    info.ullSize = m_ullLength;
    if (m_pRaw == nullptr) {
        return OVRA_FS_OK;
    }
    plat::CMutexLock rawLock(&m_pRaw->m_Lock);
    m_pRaw->ResolveHostTimesLocked();
    // The first word of the open record is the device type for normal and user files alike.
    std::memcpy(&info.uiDeviceType, &m_pRaw->m_OpenRecord, sizeof(info.uiDeviceType));
    if (m_nKind == FILE_KIND_USER) {
        info.CreateTime = m_pRaw->m_CreateTime;
        info.WriteTime = m_pRaw->m_WriteTime;
        info.AccessTime = m_pRaw->m_AccessTime;
    }
    if (m_byIsRef != 0) {
        return OVRA_FS_OK;  // a window has no name of its own
    }
    if (m_nKind == FILE_KIND_USER) {
        std::snprintf(info.szPath, sizeof(info.szPath), "%s", m_pRaw->m_szPath);
    } else if (m_pOwnerMP != nullptr) {
        m_pOwnerMP->Lock();
        std::snprintf(info.szPath, sizeof(info.szPath), "%s%s", m_pOwnerMP->pcGetName(), m_pRaw->m_szPath);
        m_pOwnerMP->Unlock();
    } else {
        std::snprintf(info.szPath, sizeof(info.szPath), "%s", m_pRaw->m_szPath);
    }
    return OVRA_FS_OK;
}

uint64_t _CCafeFileObject::GetPhysicalPosition()
{
    // Taken under the lock, which the device may take inside its own.
    plat::CMutexLock lock(&m_Lock);
    return bFileKind(m_nKind) ? m_ullPosition : 0;
}

// ---------------------------------------------------------------------------------------------------
// Intrusive lists

void _CCafeFileObject::AttachBack(_CCafeFileObject* obj)
{
    _CCafeFileObject* last = this;
    while (last->m_pQueueNext != nullptr) {
        last = last->m_pQueueNext;
    }
    last->m_pQueueNext = obj;
    obj->m_pQueuePrev = last;
    obj->m_pQueueNext = nullptr;
}

void _CCafeFileObject::AttachBackMP(_CCafeFileObject* obj)
{
    _CCafeFileObject* last = this;
    while (last->m_pMPNext != nullptr) {
        last = last->m_pMPNext;
    }
    last->m_pMPNext = obj;
    obj->m_pMPPrev = last;
    obj->m_pMPNext = nullptr;
}

void _CCafeFileObject::AttachBackExcl(_CCafeFileObject* obj)
{
    _CCafeFileObject* last = this;
    while (last->m_pExclNext != nullptr) {
        last = last->m_pExclNext;
    }
    last->m_pExclNext = obj;
    obj->m_pExclPrev = last;
    obj->m_pExclNext = nullptr;
}

void _CCafeFileObject::Detach()
{
    if (m_pQueuePrev != nullptr) {
        m_pQueuePrev->m_pQueueNext = m_pQueueNext;
    }
    if (m_pQueueNext != nullptr) {
        m_pQueueNext->m_pQueuePrev = m_pQueuePrev;
    }
    m_pQueuePrev = nullptr;
    m_pQueueNext = nullptr;
}

void _CCafeFileObject::DetachMP()
{
    if (m_pMPPrev != nullptr) {
        m_pMPPrev->m_pMPNext = m_pMPNext;
    }
    if (m_pMPNext != nullptr) {
        m_pMPNext->m_pMPPrev = m_pMPPrev;
    }
    m_pMPPrev = nullptr;
    m_pMPNext = nullptr;
}

void _CCafeFileObject::DetachExcl()
{
    if (m_pExclPrev != nullptr) {
        m_pExclPrev->m_pExclNext = m_pExclNext;
    }
    if (m_pExclNext != nullptr) {
        m_pExclNext->m_pExclPrev = m_pExclPrev;
    }
    m_pExclPrev = nullptr;
    m_pExclNext = nullptr;
}

}  // namespace ovra::fs
