// The device's life and its worker: start and stop, the request queues and exclusive lists, the loop
// that serves one turn at a time by priority, the shared platform client and the state callbacks.
#include "core/fs/cafe_device.h"

#include <cstdint>

#include "core/fs/cafe_device_shared.h"
#include "core/fs/file_object.h"
#include "core/fs/raw_file_object.h"
#include "core/fs/system_core.h"
#include "platform/kernel/os_report.h"

namespace ovra::fs {

namespace {

struct SDeviceEntry {
    const char* pcThreadName;
    uint32_t uiType;
};

const SDeviceEntry kDeviceTable[_CCafeDevice::kIndexCount] = {
    {"OvraFsThread_Def_Cont", OVRA_FS_DEVICE_TYPE_TITLE},
    {"OvraFsThread_Def_Save", OVRA_FS_DEVICE_TYPE_TITLE},
    {"OvraFsThread_Host", OVRA_FS_DEVICE_TYPE_HOST},
    {"OvraFsThread_Disc", OVRA_FS_DEVICE_TYPE_DISC},
    {"OvraFsThread_Sd", OVRA_FS_DEVICE_TYPE_REMOVABLE},
    {"OvraFsThread_MLC", OVRA_FS_DEVICE_TYPE_INTERNAL},
    {"OvraFsThread_RM", OVRA_FS_DEVICE_TYPE_REMOVABLE},
    {"OvraFsThread_AOC", OVRA_FS_DEVICE_TYPE_TITLE},
    {"OvraFsThread_HIOMLC", OVRA_FS_DEVICE_TYPE_INTERNAL},
};

}  // namespace

// ---- shared client ----------------------------------------------------------------------------

SSharedCafeFS& GetSharedCafeFS()
{
    static SSharedCafeFS* s_pShared = [] {
        static SSharedCafeFS shared{};
        plat::MutexInit(&shared.Lock);
        return &shared;
    }();
    return *s_pShared;
}

CSharedCafeFSScope::CSharedCafeFSScope() : m_Shared(GetSharedCafeFS())
{
    plat::MutexLock(&m_Shared.Lock);
    FSInitCmdBlock(&m_Shared.CmdBlock);
}

CSharedCafeFSScope::~CSharedCafeFSScope() { plat::MutexUnlock(&m_Shared.Lock); }

void _CCafeDevice::GetSharedCafeFSParam(FSClient** client, FSCmdBlock** block)
{
    SSharedCafeFS& shared = GetSharedCafeFS();
    if (client != nullptr) {
        *client = &shared.Client;
    }
    if (block != nullptr) {
        *block = &shared.CmdBlock;
    }
}

int32_t _CCafeDevice::nGetSharedClientUsers()
{
    SSharedCafeFS& shared = GetSharedCafeFS();
    plat::CMutexLock lock(&shared.Lock);
    return shared.nUsers;
}

// ---- state-change callbacks -------------------------------------------------------------------

void FileIOStateChangeCallback(FSClient* client, FSVolumeState state, void* /*context*/)
{
    const FSStatus lastError = FSGetLastError(client);
    OSReport("Volume state of client 0x%08x changed to %d\n",
             static_cast<uint32_t>(reinterpret_cast<uintptr_t>(client)), static_cast<int32_t>(state));
    OSReport("Last error: %d\n", lastError);
}

}  // namespace ovra::fs

namespace ovra {

void stateChangeCallback(FSClient* client, FSVolumeState /*state*/, void* /*context*/)
{
    (void)FSGetLastError(client);
}

}  // namespace ovra

namespace ovra::fs {

// ---- construction, start and stop -------------------------------------------------------------

_CCafeDevice::_CCafeDevice(_CCafeSystemCore& core, DEVICE index)
    : m_Core(core), m_uiIndex(index), m_OwnMountPoint(-1), m_byRunning(0), m_ullRandomReadChunk(0),
      m_ullSequentialReadChunk(0), m_ullRandomWriteChunk(0), m_ullSequentialWriteChunk(0), m_nReadBurstLimit(0),
      m_nWriteBurstLimit(0), m_ullLastHandle(0), m_nBurstCount(0), m_ullLastPosition(0), m_Thread{nullptr},
      m_WakeUp(1), m_apQueues{}, m_apExclusive{}, m_pCompleted(nullptr),
      m_uiCompletedStatus(OVRA_FS_STATUS_INVALID), m_nCompletedError(0), m_pLastSignalled(nullptr), m_bInTurn(false),
      m_bRefileDue(false),
      m_Lock(), m_Client{}, m_CmdBlock{}, m_bClientAdded(false), m_CloseCmdBlock{}, m_CloseLock()
{
    plat::MutexInit(&m_Lock);
    plat::MutexInit(&m_CloseLock);
}

_CCafeDevice::~_CCafeDevice()
{
    if (m_Thread.pImpl != nullptr && m_byRunning == 0) {
        plat::ThreadDestroy(&m_Thread);
    }
    if (m_bClientAdded) {
        FSSetStateChangeNotification(&m_Client, nullptr);
        FSDelClient(&m_Client, FS_ERROR_MASK_NONE);
    }
    plat::MutexDestroy(&m_CloseLock);
    plat::MutexDestroy(&m_Lock);
}

int32_t _CCafeDevice::Init(int priority, unsigned int stackSize, unsigned int attribute)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_byRunning != 0) {
        return OVRA_FS_E_IN_USE;
    }
    (void)m_OwnMountPoint.Init(this, "", "");

    m_ullRandomReadChunk = kDefaultChunk;
    m_ullSequentialReadChunk = kDefaultChunk;
    m_ullRandomWriteChunk = kDefaultChunk;
    m_ullSequentialWriteChunk = kDefaultChunk;
    m_nReadBurstLimit = kDefaultBurstLimit;
    m_nWriteBurstLimit = kDefaultBurstLimit;

    // The stack region lies right behind this object; the host records it only.
    void* stackTop = reinterpret_cast<uint8_t*>(this + 1) + stackSize;
    if (!plat::bThreadCreate(&m_Thread, &_CCafeDevice::ThreadEntry, 1, this, stackTop, stackSize, priority,
                             attribute & 0xFFFFu)) {
        m_Thread.pImpl = nullptr;
        return OVRA_FS_E_THREAD;
    }
    plat::ThreadSetName(&m_Thread, pcGetThreadName(m_uiIndex));
    plat::ThreadResume(&m_Thread);

    FSAddClient(&m_Client, FS_ERROR_MASK_NONE);
    m_bClientAdded = true;
    const FSStateChangeInfo info = {&FileIOStateChangeCallback, this, nullptr};
    FSSetStateChangeNotification(&m_Client, &info);

    {
        SSharedCafeFS& shared = GetSharedCafeFS();
        plat::CMutexLock sharedLock(&shared.Lock);
        if (shared.nUsers == 0) {
            FSAddClient(&shared.Client, FS_ERROR_MASK_NONE);
        }
        ++shared.nUsers;
    }

    FSInitCmdBlock(&m_CmdBlock);
    m_byRunning = 1;
    return OVRA_FS_OK;
}

int32_t _CCafeDevice::Term()
{
    plat::MutexLock(&m_Lock);
    if (m_byRunning == 0) {
        // Stopped already (or never started): the shared client is not ours to give back again.
        plat::MutexUnlock(&m_Lock);
        return OVRA_FS_OK;
    }
    if (bAnyQueuedLocked()) {
        plat::MutexUnlock(&m_Lock);
        return OVRA_FS_E_BUSY;
    }
    m_byRunning = 0;
    m_WakeUp.Signal();
    // The worker needs the lock to see the flag, so it is released before the join.
    plat::MutexUnlock(&m_Lock);
    int exitValue = 0;
    plat::bThreadJoin(&m_Thread, &exitValue);
    plat::ThreadDestroy(&m_Thread);
    m_Thread.pImpl = nullptr;
    plat::MutexLock(&m_Lock);

    {
        SSharedCafeFS& shared = GetSharedCafeFS();
        plat::CMutexLock sharedLock(&shared.Lock);
        --shared.nUsers;
        if (shared.nUsers <= 0) {
            shared.nUsers = 0;
            FSDelClient(&shared.Client, FS_ERROR_MASK_NONE);
        }
    }
    plat::MutexUnlock(&m_Lock);
    return OVRA_FS_OK;
}

bool _CCafeDevice::IsRunning()
{
    plat::CMutexLock lock(&m_Lock);
    return m_byRunning != 0;
}

uint32_t _CCafeDevice::GetTypeOfIndex(DEVICE index)
{
    return index < kIndexCount ? kDeviceTable[index].uiType : OVRA_FS_DEVICE_TYPE_TITLE;
}

const char* _CCafeDevice::pcGetThreadName(DEVICE index)
{
    return index < kIndexCount ? kDeviceTable[index].pcThreadName : nullptr;
}

uint32_t _CCafeDevice::GetType() const { return GetTypeOfIndex(m_uiIndex); }

void _CCafeDevice::GetCafeFSParam(FSClient** client, FSCmdBlock** block)
{
    if (client != nullptr) {
        *client = &m_Client;
    }
    if (block != nullptr) {
        *block = &m_CmdBlock;
    }
}

// ---- queues and exclusive lists ---------------------------------------------------------------

namespace {

bool bInList(_CCafeFileObject* head, const _CCafeFileObject* object, bool bExclusive)
{
    for (_CCafeFileObject* it = head; it != nullptr; it = bExclusive ? it->m_pExclNext : it->m_pQueueNext) {
        if (it == object) {
            return true;
        }
    }
    return false;
}

}  // namespace

int32_t _CCafeDevice::nQueuedPrioritiesLocked() const
{
    int32_t n = 0;
    for (uint32_t p = 0; p < kPriorityCount; ++p) {
        n += m_apQueues[p] != nullptr ? 1 : 0;
    }
    return n;
}

bool _CCafeDevice::bAnyQueuedLocked() const
{
    for (int32_t p = kPriorityCount - 1; p >= 0; --p) {
        if (m_apQueues[p] != nullptr) {
            return true;
        }
    }
    return false;
}

bool _CCafeDevice::AddQueue(_CCafeFileObject* object)
{
    if (object == nullptr || !bQueue(object)) {
        return false;
    }
    // The worker is woken once the device lock is free: woken while it is held, the worker would
    // only run to wait for it, and the hand-off would cost two more switches between the threads.
    m_WakeUp.Signal();
    return true;
}

bool _CCafeDevice::AddQueueForWaiter(_CCafeFileObject* object) { return object != nullptr && bQueue(object); }

bool _CCafeDevice::bQueue(_CCafeFileObject* object)
{
    plat::CMutexLock lock(&m_Lock);
    return bQueueLocked(object);
}

bool _CCafeDevice::bQueueLocked(_CCafeFileObject* object)
{
    if (m_byRunning == 0) {
        return false;
    }
    const uint32_t p = object->GetPriority();
    if (p >= kPriorityCount) {
        return false;
    }
    // An object already queued would turn its list into a loop.
    for (uint32_t q = 0; q < kPriorityCount; ++q) {
        if (m_apQueues[q] == object) {
            return false;
        }
    }
    if (object->m_pQueuePrev != nullptr || object->m_pQueueNext != nullptr) {
        return false;
    }
    if (m_apQueues[p] == nullptr) {
        m_apQueues[p] = object;
    } else {
        m_apQueues[p]->AttachBack(object);
    }
    return true;
}

bool _CCafeDevice::AttachExclusive(_CCafeFileObject* object)
{
    if (object == nullptr) {
        return false;
    }
    plat::CMutexLock lock(&m_Lock);
    if (m_byRunning == 0) {
        return false;
    }
    // The flag is written under both locks, so the object's readers see it under their own.
    plat::CMutexLock objectLock(&object->m_Lock);
    if (object->m_byExclusive != 0) {
        return true;
    }
    const uint32_t p = object->GetPriority();
    if (p >= kPriorityCount) {
        return false;
    }
    if (m_apExclusive[p] == nullptr) {
        m_apExclusive[p] = object;
    } else {
        m_apExclusive[p]->AttachBackExcl(object);
    }
    object->m_byExclusive = 1;
    return true;
}

void _CCafeDevice::DetachExclusive(_CCafeFileObject* object)
{
    if (object == nullptr) {
        return;
    }
    plat::CMutexLock lock(&m_Lock);
    plat::CMutexLock objectLock(&object->m_Lock);
    if (m_byRunning == 0 || object->m_byExclusive == 0) {
        return;
    }
    object->m_byExclusive = 0;
    for (int32_t p = kPriorityCount - 1; p >= 0; --p) {
        if (bInList(m_apExclusive[p], object, true)) {
            UnlinkExclusiveLocked(object, static_cast<uint32_t>(p));
            return;
        }
    }
}

void _CCafeDevice::UnlinkQueueLocked(_CCafeFileObject* object, uint32_t p)
{
    if (p < kPriorityCount && m_apQueues[p] == object) {
        m_apQueues[p] = object->m_pQueueNext;
    } else {
        for (uint32_t q = 0; q < kPriorityCount; ++q) {
            if (m_apQueues[q] == object) {
                m_apQueues[q] = object->m_pQueueNext;
            }
        }
    }
    object->Detach();
}

void _CCafeDevice::UnlinkExclusiveLocked(_CCafeFileObject* object, uint32_t p)
{
    if (p < kPriorityCount && m_apExclusive[p] == object) {
        m_apExclusive[p] = object->m_pExclNext;
    } else {
        for (uint32_t q = 0; q < kPriorityCount; ++q) {
            if (m_apExclusive[q] == object) {
                m_apExclusive[q] = object->m_pExclNext;
            }
        }
    }
    object->DetachExcl();
}

// ---- the worker -------------------------------------------------------------------------------

int _CCafeDevice::ThreadEntry(int /*argc*/, void* argv)
{
    static_cast<_CCafeDevice*>(argv)->ThreadProc();
    return 1;
}

void _CCafeDevice::RefileLocked()
{
    // Objects are queued into the list of their priority: only a later change moves one.
    // Looked at before it is cleared: most choices find nothing changed, and a plain load costs no
    // locked exchange.
    if (!m_bRefileDue.load(std::memory_order_acquire) || !m_bRefileDue.exchange(false, std::memory_order_acq_rel)) {
        return;
    }
    for (int32_t p = kPriorityCount - 1; p >= 0; --p) {
        for (int kind = 0; kind < 2; ++kind) {
            const bool bExclusive = kind == 0;
            _CCafeFileObject* it = bExclusive ? m_apExclusive[p] : m_apQueues[p];
            while (it != nullptr) {
                _CCafeFileObject* next = bExclusive ? it->m_pExclNext : it->m_pQueueNext;
                const uint32_t now = it->GetPriority();
                if (now != static_cast<uint32_t>(p) && now < kPriorityCount) {
                    if (bExclusive) {
                        UnlinkExclusiveLocked(it, static_cast<uint32_t>(p));
                        if (m_apExclusive[now] == nullptr) {
                            m_apExclusive[now] = it;
                        } else {
                            m_apExclusive[now]->AttachBackExcl(it);
                        }
                    } else {
                        UnlinkQueueLocked(it, static_cast<uint32_t>(p));
                        if (m_apQueues[now] == nullptr) {
                            m_apQueues[now] = it;
                        } else {
                            m_apQueues[now]->AttachBack(it);
                        }
                    }
                }
                it = next;
            }
        }
    }
}

int32_t _CCafeDevice::nExclusiveLevelLocked()
{
    // Mostly no file is in exclusive mode: one look at all the lists, without a branch for each.
    uintptr_t any = 0;
    for (const _CCafeFileObject* head : m_apExclusive) {
        any |= reinterpret_cast<uintptr_t>(head);
    }
    if (any == 0) {
        return -1;
    }
    for (int32_t p = kPriorityCount - 1; p >= 0; --p) {
        for (_CCafeFileObject* it = m_apExclusive[p]; it != nullptr; it = it->m_pExclNext) {
            const uint32_t status = it->GetStatus(nullptr);
            if (status != OVRA_FS_STATUS_NONE && status != OVRA_FS_STATUS_ERROR && status != OVRA_FS_STATUS_INVALID) {
                return p;
            }
        }
    }
    return -1;
}

void _CCafeDevice::ThreadProc()
{
    // A caller that goes on running after its request ended posts its next one within microseconds:
    // the worker spins that long for it while that caller is awake.
    constexpr int64_t kSpinNs = 30000;
    static const _CAwakeMark s_NoCaller;
    for (;;) {
        const _CAwakeMark& caller = m_pLastSignalled != nullptr ? m_pLastSignalled->m_Waiter : s_NoCaller;
        m_WakeUp.WaitSpinning(caller, &m_WorkerMark, kSpinNs, 0);
        plat::MutexLock(&m_Lock);
        if (m_byRunning == 0) {
            plat::MutexUnlock(&m_Lock);
            return;
        }
        if (m_bInTurn) {
            // A waiting caller serves a turn itself; it wakes the worker afterwards when more waits.
            plat::MutexUnlock(&m_Lock);
            continue;
        }
        uint32_t p = 0;
        _CCafeFileObject* chosen = pChooseLocked(p);
        if (chosen == nullptr) {
            // Nothing to serve, or everything queued waits behind an exclusive file: a blocked worker
            // looks again when a request is posted, a priority changes or a file leaves exclusive mode.
            plat::MutexUnlock(&m_Lock);
            continue;
        }
        chosen->Lock();  // held into the turn
        _CCafeFileObject* completed = pServeTurnLocked(chosen, p, false, chosen->m_uiStatus);
        plat::MutexUnlock(&m_Lock);
        if (completed != nullptr) {
            // Signalled with no lock held, so that the waiter it wakes finds the object and the
            // device free. A waiter that has meanwhile posted a new request of the object may take
            // this signal for it: waits look at the status again and go on waiting while a request
            // is in flight.
            completed->m_Event.Signal();
            m_pLastSignalled = completed;
        }
    }
}

_CCafeFileObject* _CCafeDevice::pChooseLocked(uint32_t& priority)
{
    RefileLocked();
    const int32_t exclusiveLevel = nExclusiveLevelLocked();

    int32_t p = -1;
    for (int32_t q = kPriorityCount - 1; q >= 0; --q) {
        if (m_apQueues[q] != nullptr) {
            p = q;
            break;
        }
    }
    _CCafeFileObject* chosen = nullptr;
    if (p >= 0) {
        if (exclusiveLevel < p) {
            chosen = m_apQueues[p];
        } else if (exclusiveLevel == p) {
            _CCafeFileObject* it = m_apQueues[p];
            while (it != nullptr && it->m_byExclusive == 0) {
                it = it->m_pQueueNext;
            }
            if (it != nullptr && it != m_apQueues[p]) {
                // Put it back at the head of its queue.
                it->Detach();
                it->m_pQueueNext = m_apQueues[p];
                m_apQueues[p]->m_pQueuePrev = it;
                m_apQueues[p] = it;
            }
            chosen = it;
        }
    }
    priority = p >= 0 ? static_cast<uint32_t>(p) : 0;
    return chosen;
}

_CCafeFileObject* _CCafeDevice::pServeTurnLocked(_CCafeFileObject* object, uint32_t p, bool bWaiterGoesOn,
                                                 uint32_t status)
{
    m_bInTurn = true;
    ServeLocked(object, p, status);
    m_bInTurn = false;
    // A waiter whose request is all that is queued goes on serving it itself.
    const bool bOnlyThis = bWaiterGoesOn && m_apQueues[p] == object && object->m_pQueueNext == nullptr &&
                           nQueuedPrioritiesLocked() == 1;
    if (bAnyQueuedLocked() && !bOnlyThis) {
        m_WakeUp.Signal();
    }
    _CCafeFileObject* completed = m_pCompleted;
    m_pCompleted = nullptr;
    return completed;
}

bool _CCafeDevice::bServeWaitingTurn(_CCafeFileObject* object, OVRA_FS_STATUS* ended, OVRA_FS_ERRNO* error)
{
    plat::MutexLock(&m_Lock);
    return bServeWaitingTurnLocked(object, ended, error);
}

int32_t _CCafeDevice::nQueueAndServeWaitingTurn(_CCafeFileObject* object, OVRA_FS_STATUS* ended,
                                                OVRA_FS_ERRNO* error)
{
    plat::MutexLock(&m_Lock);
    if (!bQueueLocked(object)) {
        plat::MutexUnlock(&m_Lock);
        return -1;
    }
    return bServeWaitingTurnLocked(object, ended, error) ? 1 : 0;
}

bool _CCafeDevice::bServeWaitingTurnLocked(_CCafeFileObject* object, OVRA_FS_STATUS* ended, OVRA_FS_ERRNO* error)
{
    if (m_byRunning == 0 || m_bInTurn) {
        plat::MutexUnlock(&m_Lock);
        return false;
    }
    // Only the turn the worker would serve next, so that the order of the turns stays the worker's;
    // only opens, reads and closes of platform files, whose turns call nothing of the caller's.
    uint32_t p = 0;
    bool bServable = pChooseLocked(p) == object;
    uint32_t status = OVRA_FS_STATUS_NONE;
    if (bServable) {
        object->Lock();
        status = object->m_uiStatus;
        bServable = object->m_nKind == FILE_KIND_NORMAL &&
                    (status == OVRA_FS_STATUS_OPENING || status == OVRA_FS_STATUS_READING ||
                     status == OVRA_FS_STATUS_CLOSING);
        if (!bServable) {
            object->Unlock();
        }
    }
    if (!bServable) {
        plat::MutexUnlock(&m_Lock);
        return false;
    }
    // The object's lock stays held into the turn.
    _CCafeFileObject* completed = pServeTurnLocked(object, p, true, status);
    if (completed == object && ended != nullptr && m_uiCompletedStatus != OVRA_FS_STATUS_INVALID) {
        *ended = static_cast<OVRA_FS_STATUS>(m_uiCompletedStatus);
        if (error != nullptr && m_uiCompletedStatus == OVRA_FS_STATUS_ERROR) {
            *error = static_cast<OVRA_FS_ERRNO>(m_nCompletedError);
        }
    }
    plat::MutexUnlock(&m_Lock);
    if (completed != nullptr) {
        completed->m_Event.Signal();  // for other threads waiting on the same file
    }
    return true;
}

void _CCafeDevice::CompleteLocked(_CCafeFileObject* object, uint32_t p, int32_t result, const SOpenedFile* opened)
{
    object->Lock();
    if (opened != nullptr && opened->pRaw != nullptr) {
        StoreOpenedLocked(object, *opened);
    }
    UnlinkQueueLocked(object, p);
    m_uiCompletedStatus = OVRA_FS_STATUS_INVALID;
    if (object->m_ullHandle != 0) {  // an object torn down while queued stays free
        if (result == 0) {
            object->m_uiStatus = OVRA_FS_STATUS_READY;
        } else {
            object->m_nError = result;
            object->m_uiStatus = OVRA_FS_STATUS_ERROR;
        }
        m_uiCompletedStatus = object->m_uiStatus;
        m_nCompletedError = result;
    }
    object->Unlock();
    m_pCompleted = object;
}

void _CCafeDevice::ServeLocked(_CCafeFileObject* object, uint32_t p, uint32_t status)
{
    switch (status) {
    case OVRA_FS_STATUS_OPENING: {
        plat::MutexUnlock(&m_Lock);
        // A platform file that opened is stored with the completion, in its take of the object's lock.
        SOpenedFile opened;
        const int32_t result = OnOpenLocked(object, &opened);
        plat::MutexLock(&m_Lock);
        m_ullLastHandle = object->GetHandle();
        m_nBurstCount = 0;
        m_ullLastPosition = 0;
        CompleteLocked(object, p, result, &opened);
        break;
    }
    case OVRA_FS_STATUS_CLOSING: {
        // The chooser's hold of the object's lock goes on into the close, on the turns' own command
        // block. What the close leaves of the file's position is cleared with the object below.
        plat::MutexUnlock(&m_Lock);
        const int32_t result = OnCloseLocked(object, &m_CmdBlock);
        plat::MutexLock(&m_Lock);
        m_ullLastHandle = 0;
        m_nBurstCount = 0;
        m_ullLastPosition = 0;
        object->Lock();
        UnlinkQueueLocked(object, p);
        if (object->m_byExclusive != 0) {
            object->m_byExclusive = 0;
            for (uint32_t q = 0; q < kPriorityCount; ++q) {
                if (bInList(m_apExclusive[q], object, true)) {
                    UnlinkExclusiveLocked(object, q);
                    break;
                }
            }
        }
        if (result != 0) {
            object->m_nError = result;
            object->m_uiStatus = OVRA_FS_STATUS_ERROR;
            object->m_Event.Signal();
        } else {
            object->m_uiStatus = OVRA_FS_STATUS_NONE;
            object->Term(1);  // frees the object and signals its completion event
        }
        object->Unlock();
        break;
    }
    case OVRA_FS_STATUS_READING:
        TransferTurnLocked(object, p, false);
        break;
    case OVRA_FS_STATUS_WRITING:
        TransferTurnLocked(object, p, true);
        break;
    case OVRA_FS_STATUS_FLUSHING: {
        object->Unlock();
        plat::MutexUnlock(&m_Lock);
        const int32_t result = OnFlush(object);
        plat::MutexLock(&m_Lock);
        m_ullLastHandle = 0;
        CompleteLocked(object, p, result);
        break;
    }
    case OVRA_FS_STATUS_ABORTING:
        CompleteLocked(object, p, OVRA_FS_E_CANCELED);
        object->Unlock();
        break;
    default:
        CompleteLocked(object, p, OVRA_FS_E_STATE);
        object->Unlock();
        break;
    }
}

void _CCafeDevice::TransferTurnLocked(_CCafeFileObject* object, uint32_t p, bool bWrite)
{
    // The chooser's hold of the object's lock covers the set-up and goes on into the operation.
    const uint64_t handle = object->GetHandle();
    const bool bSequential = handle == m_ullLastHandle && object->GetPhysicalPosition() == m_ullLastPosition;
    uint64_t chunk = bWrite ? (bSequential ? m_ullSequentialWriteChunk : m_ullRandomWriteChunk)
                            : (bSequential ? m_ullSequentialReadChunk : m_ullRandomReadChunk);
    int32_t limit = bWrite ? m_nWriteBurstLimit : m_nReadBurstLimit;

    if (object->m_nKind == FILE_KIND_USER && object->m_pRaw != nullptr) {
        _CCafeRawFileObject* raw = object->m_pRaw;
        raw->Lock();
        const S_FILE_USER_OPEN_PARAM& param = raw->m_OpenRecord.UserParam;
        const uint64_t own = bWrite ? (bSequential ? param.ullSequentialWriteChunk : param.ullRandomWriteChunk)
                                    : (bSequential ? param.ullSequentialReadChunk : param.ullRandomReadChunk);
        if (own != 0) {
            chunk = own;
        }
        const int32_t ownLimit = bWrite ? param.nWriteBurstLimit : param.nReadBurstLimit;
        if (ownLimit > 0) {
            limit = ownLimit;
        }
        raw->Unlock();
    }
    if (chunk == 0) {
        chunk = kDefaultChunk;  // a turn must move something, or the request would never end
    }

    plat::MutexUnlock(&m_Lock);
    const int64_t result = bWrite ? OnWriteLocked(object, chunk) : OnReadLocked(object, chunk);
    plat::MutexLock(&m_Lock);

    if (bSequential) {
        ++m_nBurstCount;
    } else {
        m_ullLastHandle = handle;
        m_nBurstCount = 1;
    }
    // One take of the object's lock for where the turn ended and, when the request is done, for its
    // completion.
    object->Lock();
    m_ullLastPosition = object->GetPhysicalPosition();
    if (result <= 0) {
        CompleteLocked(object, p, static_cast<int32_t>(result));
        object->Unlock();
        return;
    }
    object->Unlock();
    if (m_nBurstCount < limit) {
        return;  // stays at the head and takes the next turn too
    }
    const bool bOthersWait = m_apQueues[p] != object || object->m_pQueueNext != nullptr;
    if (bOthersWait) {
        UnlinkQueueLocked(object, p);
        if (m_apQueues[p] == nullptr) {
            m_apQueues[p] = object;
        } else {
            m_apQueues[p]->AttachBack(object);
        }
    } else {
        m_nBurstCount = 0;
    }
}

}  // namespace ovra::fs
