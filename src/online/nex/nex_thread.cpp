// The NEX worker thread: its object, the loop and one pass, the scheduler dispatch, the wait for an
// asynchronous call, the periodic connection check and the owner presence check.
#include "online/nex/nex_thread.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/lowlib/census.h"
#include "online/net/nuro_core.h"
#include "online/net/nuro_device.h"
#include "online/nex/nex_allocator.h"
#include "online/nex/nex_error.h"
#include "online/nex/nex_lock_order.h"
#include "online/nex/nex_memory.h"
#include "online/nex/nex_send.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_netz.h"
#include "platform/nex/nex_ngs_facade.h"
#include "platform/nex/nex_station.h"

namespace Nuro {

namespace {

// createInstance builds the object in a block of exactly kInstanceSize bytes, so a class that
// outgrows it has to fail the build here instead of writing past the block.
static_assert(sizeof(NexThread) <= NexThread::kInstanceSize);

// Scheduler budgets: a pass, no limit, a slice of a wait.
constexpr uint32_t kPassBudgetMs = 60;
constexpr uint32_t kNoLimit = 0xFFFFFFFFu;
constexpr uint32_t kWaitSliceMs = 100;
// Priorities of this number or lower yield inside a wait.
constexpr int32_t kHighPriority = 16;

std::atomic<NexThread*> s_pInstance{nullptr};
// Passes since the last periodic step (the worker's alone).
uint32_t s_uiPassCounter = 0;

// The tick rate is a quarter of the bus clock. With a bus clock of 248,000,000 that is 62,000,000
// ticks a second, and 4 ms gives 248,000 ticks. The product is formed in 64 bits before the
// division, so it neither overflows nor loses the fraction of a second.
void WorkerSleepMs(uint32_t ms)
{
    const uint64_t ticksPerSecond = static_cast<uint64_t>(OSGetSystemInfo()->busClockSpeed) / 4;
    OSSleepTicks(static_cast<int64_t>(ticksPerSecond * ms / 1000));
}

void PostWorkerResult(NexMessageType kind, int32_t code)
{
    Nex::getNexMessageQueue()->postResult(kind, static_cast<uint32_t>(code), 0);
}

}  // namespace

int32_t NexThread::createInstance()
{
    void* block = _nuroMalloc(NexAllocator::kAlignment, kInstanceSize, "createInstance", _nuroNexGetAllocatorType());
    if (block == nullptr) {
        s_pInstance.store(nullptr);
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    std::memset(block, 0, kInstanceSize);
    s_pInstance.store(new (block) NexThread());
    // The counter is a file static that outlives the object, so a new worker has to start it again
    // from 0.
    s_uiPassCounter = 0;
    census::Made("NexThread");
    return NURO_RESULT_SUCCESS;
}

void NexThread::deleteInstance()
{
    // The pointer is swapped for null before the destructor runs, so a later getInstance gets null
    // and a second call does nothing. A pointer fetched earlier dangles once the block is freed,
    // so main must have returned by then.
    if (NexThread* instance = s_pInstance.exchange(nullptr)) {
        instance->~NexThread();
        _nuroFree(instance, "deleteInstance", _nuroNexGetAllocatorType());
    }
}

NexThread* NexThread::getInstance() { return s_pInstance.load(); }

void NexThread::initialize() { AcquireReservedMemory(); }

void NexThread::finalize() { ReleaseReservedMemory(); }

void NexThread::main(uint32_t argument)
{
    m_bRunning.store(true);
    // The result of polling is ignored here: the loop ends only when m_bRunning is false, and the
    // sleep and periodic work of that last pass still run.
    do {
        polling(argument);
        WorkerSleepMs(4);
        // The counter rises by one a pass until it reaches 1001; the next pass, the 1,002nd, takes
        // this branch and resets it.
        if (s_uiPassCounter > kPeriodicPasses) {
            if (m_pNetZ != nullptr) {
                updateRtt();
            }
            s_uiPassCounter = 0;
            // The counter is already reset, so when the suspension fails the connection check
            // waits for the next periodic step. resumeThread pairs only with a suspension that
            // succeeded.
            if (Nex::suspendThread(1000)) {
                isConnect();
                Nex::resumeThread();
            }
        } else {
            ++s_uiPassCounter;
        }
        // This holds at 100, 200 and so on up to 1000, and also at 0 right after a reset, which
        // makes 11 checks in 1,002 passes.
        if (m_pNetZ != nullptr && s_uiPassCounter % kOwnerCheckPasses == 0) {
            checkOwnerPresence(Nex::getOwnerSlot() >= 0);
        }
    } while (m_bRunning.load());
}

bool NexThread::polling(uint32_t /*argument*/)
{
    census::Updated("NexThread");
    NexMesssageQueue* queue = Nex::getNexMessageQueue();
    NexMessage request{};
    // A stop request returns at once: requests queued behind it stay unserved, and nothing below
    // runs in that pass.
    while (queue->takeRequest(&request)) {
        if (!serve(request)) {
            return false;
        }
    }
    if (m_pNetZ != nullptr || m_pNgsFacade.load() != nullptr) {
        dispatch();
    }
    if (m_pNetZ != nullptr) {
        ReportFatalError();
        receiveDirectStream();
    }
    // An unfinished open or join polls even while receiving is disabled, because finishWaiting
    // needs the member list and session information that receivePolling takes in. Polling first
    // lets a message that arrives now complete the wait in the same pass.
    if (const Nex::Context* adapter = Nex::getContext();
        adapter->receiveEnabled.load() || adapter->gatheringOpening != 0 || adapter->gatheringJoining != 0) {
        receivePolling();
        if (adapter->gatheringOpening != 0) {
            openPolling();
        }
        if (adapter->gatheringJoining != 0) {
            joinPolling();
        }
    }
    if (m_bUpdateOwner.load()) {
        hostUpdate();
    }
    Nex::Context* context = Nex::getContext();
    if (void (*matchingPoll)() = context->matchingPollFunction.load(); m_pNgsFacade.load() != nullptr && matchingPoll != nullptr) {
        matchingPoll();
    }
    // The request is read and cleared in one locked step, and the server call is made after the
    // lock is released. A request raised during that call stays set for the next pass.
    bool republish = false;
    {
        const CNexMemberLock lock;
        republish = context->members.republishRequest != 0;
        context->members.republishRequest = 0;
    }
    if (republish) {
        (void)updateApplicationData();
    }
    if (m_pNgsFacade.load() != nullptr && context->sessionInfoSendRequest.load()) {
        sendSessionInfo();
    }
    return true;
}

void NexThread::sendSessionInfo()
{
    Nex::Context* context = Nex::getContext();
    (void)updateApplicationData();
    int32_t code = NURO_RESULT_SUCCESS;
    // With no other member there is nothing to send, and the update is still reported as a
    // success.
    if (Nex::getNumMember() > 1) {
        Nex::SystemData info(9);
        {
            // takeSessionInfo writes the block and its size under this same lock, so the message
            // is built from a matching pair. A negative size counts as 0, and a larger one is cut
            // to kSessionInfoSize.
            const CNexMemberLock lock;
            const int32_t size = context->sessionInfoSize < 0 ? 0 : std::min(context->sessionInfoSize, Nex::kSessionInfoSize);
            code = info.setData(context->sessionInfo, static_cast<uint32_t>(size));
        }
        if (code == NURO_RESULT_SUCCESS) {
            const int32_t queued = Nex::_sendAll(0, info.buffer, static_cast<int32_t>(info.size), true, NURO_MODULE_NEX, true);
            code = queued < 0 ? queued : NURO_RESULT_SUCCESS;
        }
    }
    PostWorkerResult(NEX_MESSAGE_SESSION_INFO, code);
    context->sessionInfoSendRequest.store(false);
}

void NexThread::dispatch()
{
    CNexLock lock(&Nex::getContext()->dispatchMutex, NexLockLevel::Dispatch);
    nn::nex::Scheduler::GetInstance()->Dispatch(kPassBudgetMs, 0);
    m_uiDispatches.fetch_add(1);
}

// answerJoin also calls this while it holds the member lock, so on that path the member lock is
// taken before the dispatch mutex.
void NexThread::dispatchAll()
{
    CNexLock lock(&Nex::getContext()->dispatchMutex, NexLockLevel::Dispatch);
    nn::nex::Scheduler::GetInstance()->Dispatch(kNoLimit, 0);
    m_uiDispatches.fetch_add(1);
}

void NexThread::waitNexAsync(nn::nex::ProtocolCallContext* context)
{
    Nex::Context* adapter = Nex::getContext();
    NexMesssageQueue* queue = Nex::getNexMessageQueue();
    nn::nex::Scheduler* scheduler = nn::nex::Scheduler::GetInstance();
    // The caller blocks the worker here, so no pass dispatches meanwhile; the loop has to run the
    // scheduler itself for the call to progress.
    while (context->GetState() == nn::nex::CallContext::CallInProgress) {
        if (adapter->threadPriority <= kHighPriority) {
            WorkerSleepMs(5);
        }
        scheduler->Dispatch(kWaitSliceMs, 0);
        if (!queue->isExistsMessage(NEX_MESSAGE_CANCEL)) {
            continue;
        }
        // After Terminate the outer loop goes on dispatching until the call leaves the in-progress
        // state. The other branch cancels the call and waits for that state change itself.
        if (adapter->state == Nex::NEX_STATE_OPEN && m_pNgsFacade.load() != nullptr) {
            m_pNgsFacade.load()->Terminate(context);
        } else {
            context->Cancel(nn::nex::CallContext::CallCancelled);
            while (context->GetState() == nn::nex::CallContext::CallInProgress) {
                scheduler->Dispatch(kWaitSliceMs, 0);
            }
        }
        // The cancel message is removed once it has been acted on; left in the queue, it would
        // also end the next call waited on.
        queue->deleteMessage(NEX_MESSAGE_CANCEL);
    }
}

void NexThread::isConnect()
{
    Nex::Context* context = Nex::getContext();
    nn::nex::NgsFacade* facade = m_pNgsFacade.load();
    // The offline flag is raised with the report, so a lost login is posted once. It also holds
    // back the orphaned-host check below, even in this same call.
    if (facade != nullptr && !context->offline.load() && !facade->IsConnected()) {
        context->offline.store(true);
        PostWorkerResult(NEX_MESSAGE_NEX_ERROR, NURO_NEX_ERROR_NOT_READY);
    }
    // This check and the orphan check share m_uiConnectionLostReported, so a session that is both
    // over and orphaned posts one disconnection.
    if (m_pNetZ != nullptr && nn::nex::Session::GetInstance() != nullptr && nn::nex::Session::CheckGameIsOver() &&
        m_uiConnectionLostReported == 0) {
        m_uiConnectionLostReported = 1;
        PostWorkerResult(NEX_MESSAGE_DISCONNECTED, NURO_NEX_ERROR_SESSION_OVER);
    }
    const auto* migration = static_cast<const nn::nex::HostMigrationCallback*>(m_pHostMigrationCallback);
    if (migration != nullptr && !context->offline.load() && migration->SessionHostIsOrphan() &&
        m_uiConnectionLostReported == 0) {
        m_uiConnectionLostReported = 1;
        PostWorkerResult(NEX_MESSAGE_DISCONNECTED, NURO_NEX_ERROR_SESSION_OVER);
    }
}

void NexThread::checkOwnerPresence(bool ownerPresent)
{
    Nex::Context* context = Nex::getContext();
    if (ownerPresent) {
        context->ownerAbsence = 0;
        return;
    }
    // Thirty misses in a row are tolerated and the 31st posts the loss. The count then restarts,
    // so a further post takes another 31 misses.
    if (++context->ownerAbsence > kOwnerAbsenceLimit) {
        context->ownerAbsence = 0;
        PostWorkerResult(NEX_MESSAGE_DISCONNECTED, NURO_NEX_ERROR_GATHERING_CLOSED);
    }
}

void NexThread::ReportFatalError()
{
    const nn::nex::NetZ* netZ = nn::nex::ProductFacade::GetInstance();
    if (netZ == nullptr || !netZ->GetFatalError().IsFailure()) {
        return;
    }
    NexError::ProcessErrorWithResult(netZ->GetFatalError());
    PostWorkerResult(NEX_MESSAGE_NEX_ERROR, NURO_NEX_ERROR_NETWORK);
}

void NexThread::updateRtt()
{
    Nex::Context* context = Nex::getContext();
    const nn::nex::StationManager* manager = nn::nex::StationManager::GetInstance();
    if (m_pNetZ == nullptr || context == nullptr) {
        return;
    }
    const CNexMemberLock lock;
    NexMemberTable& table = context->members;
    for (uint32_t slot = 0; slot < table.length; ++slot) {
        NexMember& record = table.records[slot];
        if (record.uiConnectionId() == table.ownStationId) {
            record.SetRtt(0);
            continue;
        }
        // Stations are matched to members by handle. A member without a matching station, or every
        // member but this console when there is no manager, keeps its previous round-trip time.
        for (uint32_t i = 0; manager != nullptr && i < manager->GetStationCount(); ++i) {
            const nn::nex::Station* station = manager->GetStation(i);
            if (station != nullptr && station->GetHandle() == record.uiConnectionId()) {
                record.SetRtt(station->GetRTT());
                break;
            }
        }
    }
}

bool NexThread::getServerTime(nn::nex::DateTime* out)
{
    nn::nex::NgsFacade* facade = m_pNgsFacade.load();
    if (out == nullptr || facade == nullptr) {
        return false;
    }
    return facade->GetServerTime(out);
}

bool NexThread::isForceDisconnect() { return _nuroDeviceIsDown(); }

void NexThread::clear()
{
    if (Nex::Context* context = Nex::getContext()) {
        context->gatheringOpening = 0;
        context->gatheringJoining = 0;
        context->gathering.kickPending = 0;
        // The owner's absence is counted in one gathering: the next one starts its count afresh.
        context->ownerAbsence = 0;
    }
    m_uiWaitCount = 0;
    m_bLocked = false;
    m_bInGathering.store(false);
}

// The pointers are dropped here, not released, so whatever this object owns through them must be
// released beforehand.
void NexThread::var_clear()
{
    clear();
    m_pNatTraversalClient = nullptr;
    m_pMatchmakeClient = nullptr;
    m_pNgsFacade.store(nullptr);
    m_uiLeaving = 0;
    m_uiGatheringId = 0;
    m_pNetZ = nullptr;
    m_pHostMigrationCallback = nullptr;
    m_bMemberListReceived = false;
    m_bSessionInfoReceived = false;
    m_bUpdateOwner.store(false);
    m_uiHostUpdateCount = 0;
}

}  // namespace Nuro

// The result is also null while a worker exists but holds no facade, as after var_clear.
nn::nex::NgsFacade* _nuroNexGetNgsFacade()
{
    const Nuro::NexThread* worker = Nuro::NexThread::getInstance();
    return worker != nullptr ? worker->getNgsFacade() : nullptr;
}

void* _nuroNexGetRankingClient()
{
    const Nuro::NexThread* worker = Nuro::NexThread::getInstance();
    return worker != nullptr ? worker->getRankingClient() : nullptr;
}
