// The gathering's peer session on the worker: the NAT session, the NetZ object with host migration,
// the direct stream with its encryption under the gathering's session key, the owner's session
// (create) and a member's join of the host's session (join), torn down again by deleteNetZ after
// every failure past createNetZ; the join approval that denies stations while the gathering is
// locked; and the hand-over of what the direct stream delivered to the receive list. A member's join
// ends with its announcement, a system message to the session host; a join whose announcement cannot
// be built fails with the building failure's code and tears its session down.
#include <openssl/crypto.h>

#include <cstring>
#include <new>
#include <string>

#include "online/net/nuro_core.h"
#include "online/net/nuro_device.h"
#include "online/nex/nex_allocator.h"
#include "online/nex/nex_error.h"
#include "online/nex/nex_gathering.h"
#include "online/nex/nex_matching.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_send.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/kernel/os_report.h"
#include "platform/nex/nex_matchmake_client.h"
#include "platform/nex/nex_netz.h"
#include "platform/nex/nex_station.h"

namespace Nuro {

namespace {

// How long a new host keeps the gathering waiting for the host update.
constexpr uint32_t kHostMigrationTimeout = 600;

Nex::Context* pSessionContext() { return Nex::getContext(); }

// Allocates from the adapter's heap and constructs in place. A failed allocation gives null and
// the constructor never runs, so callers test the pointer instead of catching an exception. What
// it returns has to go back through Destroy, because plain delete would not match this allocator.
template <typename T, typename... Args>
T* pMake(const char* tag, Args&&... args)
{
    void* block = _nuroMalloc(NexAllocator::kAlignment, sizeof(T), tag, _nuroNexGetAllocatorType());
    return block != nullptr ? new (block) T(std::forward<Args>(args)...) : nullptr;
}

// Undoes pMake for an object kept in a void* member. T must be the type the slot was filled with,
// since the cast is unchecked. The slot is nulled afterwards, so a second call on it does nothing.
template <typename T>
void Destroy(void** slot, const char* tag)
{
    if (*slot != nullptr) {
        static_cast<T*>(*slot)->~T();
        _nuroFree(*slot, tag, _nuroNexGetAllocatorType());
        *slot = nullptr;
    }
}

void RegisterStationCallbacks()
{
    nn::nex::StationCallbacks::RegisterOperationBeginCallback(&NexMatching::stationOperationBeginCallback);
    nn::nex::StationCallbacks::RegisterOperationEndCallback(&NexMatching::stationOperationEndCallback);
}

// The local player name: the one the session layer set, else the account id text.
void SetLocalPlayerName()
{
    const Nex::Context* context = pSessionContext();
    std::string name = context->gathering.localPlayerName;
    if (name.empty()) {
        // strnlen bounds the copy by the array's size, so an account id that fills the whole array
        // without a terminating zero is still read within bounds.
        name.assign(context->accountId, strnlen(context->accountId, sizeof(context->accountId)));
    }
    nn::nex::StationCallbacks::SetLocalPlayerName(name, _nurocafeGetLanguage() & 0xFF);
}

}  // namespace

// Answers each join operation with either Deny or Approve. A missing worker counts as unlocked, so
// the join is then approved.
void NexMatching::joinApprovalCallback(nn::nex::JoinSessionOperation* op)
{
    if (op == nullptr) {
        return;
    }
    const NexThread* worker = NexThread::getInstance();
    if (worker != nullptr && worker->isLocked()) {
        op->Deny(nn::nex::qResult(nn::nex::JoinSessionOperation::kDenied));
    } else {
        op->Approve();
    }
}

// Stores one packet in the receive list and then posts a receive message about it. Packets that
// arrive with no worker, or while the worker is leaving, are dropped without a message.
void NexMatching::receiveCallback(unsigned stationId, unsigned char* data, unsigned size)
{
    const NexThread* worker = NexThread::getInstance();
    if (worker == nullptr || worker->isLeaving()) {
        return;
    }
    // The message is posted even when storing failed; it then carries the no-memory code, so the
    // reader of the queue learns of the lost packet.
    const bool stored = Nex::storeReceiveData(stationId, data, size);
    Nex::getNexMessageQueue()->postResult(NEX_MESSAGE_RECEIVE, stored ? 0 : static_cast<uint32_t>(NURO_NEX_ERROR_NO_MEMORY), 0);
}

// Polls the direct stream and passes each packet through receiveCallback, in the order the stream
// returned them. Nothing is fetched while the stream is disabled, which is its state after
// deleteNetZ.
void NexThread::receiveDirectStream()
{
    if (!nn::nex::DirectStream::IsEnabled()) {
        return;
    }
    std::vector<nn::nex::DirectStream::ReceivedData> received;
    nn::nex::DirectStream::GetReceivedData(&received);
    for (nn::nex::DirectStream::ReceivedData& datum : received) {
        NexMatching::receiveCallback(datum.stationId, datum.data.data(), static_cast<unsigned>(datum.data.size()));
    }
}

// Builds the session's layers in order: NAT session, NetZ object, host migration callback,
// encrypted direct stream. Each failure here undoes the steps already taken, so callers return its
// code without calling deleteNetZ. gathering.sessionKey has to be filled in beforehand.
int32_t NexThread::createNetZ()
{
    nn::nex::NetZ::SetDOClassInitializationCallback(&nn::nex::InitDOClasses);
    nn::nex::ProtocolCallContext call;
    if (!nn::nex::ConnectivityManager::StartNATSession(&call)) {
        NexError::ProcessError();
        return NURO_NEX_ERROR_NAT_SESSION;
    }
    // The call started but may still fail on the network, so this failure records the call's own
    // outcome, while the one above records the platform's current error.
    if (!call.Wait()) {
        NexError::ProcessErrorWithResult(call.GetOutcome());
        return NURO_NEX_ERROR_NETWORK;
    }
    nn::nex::NetZ::SetNetworkTopology(0);
    auto* netZ = pMake<nn::nex::NetZ>("createNetZ", pSessionContext()->ownPrincipalId.load());
    // The member is set before the validity check so that Destroy can work through the slot,
    // whether the object is null or merely invalid.
    m_pNetZ = netZ;
    if (netZ == nullptr || !netZ->IsValid()) {
        Destroy<nn::nex::NetZ>(&m_pNetZ, "createNetZ");
        (void)nn::nex::ConnectivityManager::StopNATSession();
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    nn::nex::HostMigrationExtension::Register();
    m_pHostMigrationCallback = pMake<nn::nex::HostMigrationCallback>(
        "createNetZ", getMatchmakeClient(), &nn::nex::StaticUpdateSessionHost, kHostMigrationTimeout);
    // The NetZ object goes first and the NAT session after it, the reverse of the order in which
    // they were set up.
    if (m_pHostMigrationCallback == nullptr) {
        Destroy<nn::nex::NetZ>(&m_pNetZ, "createNetZ");
        (void)nn::nex::ConnectivityManager::StopNATSession();
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    // deleteNetZ sets this flag when the device is down; it is cleared here so that a new session
    // does not start out with immediate termination.
    if (netZ->GetTerminateImmediately()) {
        netZ->SetTerminateImmediately(false);
    }
    nn::nex::DirectStream::Enable();
    // Encryption is required and keyed here, before create or join opens a session, so no session
    // traffic precedes the key.
    nn::nex::StreamSettings::SetIsEncryptionRequired(true);
    nn::nex::StreamSettings::SetEncryptionKey(pSessionContext()->gathering.sessionKey);
    return NURO_RESULT_SUCCESS;
}

// Takes down what createNetZ built and wipes the session key. With nothing built it still clears
// the lost-connection flag and the key, and reports success. The code it returns reflects only the
// stopping of the NAT session; a failed Terminate is not reported.
int32_t NexThread::deleteNetZ()
{
    int32_t code = NURO_RESULT_SUCCESS;
    // The callback goes before the NetZ object, so it does not outlive the session it was
    // registered for.
    Destroy<nn::nex::HostMigrationCallback>(&m_pHostMigrationCallback, "deleteNetZ");
    auto* netZ = static_cast<nn::nex::NetZ*>(m_pNetZ);
    // Only the object the facade knows as its current instance is terminated and has its stream
    // and NAT session shut down.
    if (netZ != nullptr && nn::nex::ProductFacade::GetInstance() == netZ) {
        nn::nex::DirectStream::Disable();
        // With the device down an orderly goodbye to the peers cannot get through, so termination
        // is told not to wait for it.
        if (_nuroDeviceIsDown()) {
            netZ->SetTerminateImmediately(true);
        }
        nn::nex::ProtocolCallContext call;
        if (netZ->Terminate(&call)) {
            (void)call.Wait();
        }
        nn::nex::StreamSettings::SetIsEncryptionRequired(false);
        Destroy<nn::nex::NetZ>(&m_pNetZ, "deleteNetZ");
        // receiveCallback drops packets while the worker is leaving, so the flag is reset here for
        // the next gathering.
        m_uiLeaving = 0;
        m_uiConnectionLostReported = 0;
        if (!nn::nex::ConnectivityManager::StopNATSession()) {
            code = NURO_NEX_ERROR_NETWORK;
        }
    } else if (netZ != nullptr) {
        // Not the facade's object (it was never valid): released all the same.
        Destroy<nn::nex::NetZ>(&m_pNetZ, "deleteNetZ");
    }
    m_uiConnectionLostReported = 0;
    forgetSessionKey();
    return code;
}

// Wipes the key's bytes before emptying the vector. The order matters: after clear() the size is 0
// and nothing would be overwritten. OPENSSL_cleanse is used because a compiler may drop a plain
// memset on memory that is not read again.
void NexThread::forgetSessionKey()
{
    std::vector<uint8_t>& key = pSessionContext()->gathering.sessionKey;
    OPENSSL_cleanse(key.data(), key.size());
    key.clear();
}

// Opens the owner's session, then lets others in: the station ids are stored before
// OpenParticipation, and the own member record and m_bInGathering follow once the server has
// agreed. Every failure after createNetZ tears the session down.
int32_t NexThread::create()
{
    // Registered before the session exists, so that the first station to ask already meets the
    // approval check.
    nn::nex::Session::RegisterJoinApprovalCallback(&NexMatching::joinApprovalCallback);
    if (const int32_t code = createNetZ(); code != NURO_RESULT_SUCCESS) {
        return code;
    }
    RegisterStationCallbacks();
    SetLocalPlayerName();
    if (!nn::nex::Session::CreateSession(nullptr, true)) {
        NexError::ProcessError();
        (void)deleteNetZ();
        return NURO_NEX_ERROR_SESSION_CREATE;
    }
    Nex::Context* context = pSessionContext();
    const uint32_t host = nn::nex::Session::GetInstance()->GetHostStationId();
    const nn::nex::Station* local = nn::nex::Station::GetLocalInstance();
    const uint32_t localHandle = local != nullptr ? local->GetHandle() : 0;
    if (localHandle != host) {
        // The owner's own record takes the local station's handle while the ids take the session
        // host's; the two are expected to be one station.
        OSReport("nex: the local station %u is not the session host %u\n", localHandle, host);
    }
    {
        // The lock covers just these three writes and is released before the blocking server call
        // below.
        const CNexMemberLock lock;
        context->members.hostStationId = host;
        context->members.ownStationId = host;
        context->members.ownerPrincipalId = context->ownPrincipalId.load();
    }
    nn::nex::ProtocolCallContext call;
    nn::nex::MatchmakeExtensionClient* client = getMatchmakeClient();
    if (client == nullptr || !client->OpenParticipation(&call, m_uiGatheringId)) {
        NexError::ProcessError();
        (void)deleteNetZ();
        return NURO_NEX_ERROR_SESSION_CREATE;
    }
    if (!call.Wait()) {
        NexError::ProcessErrorWithResult(call.GetOutcome());
        (void)deleteNetZ();
        return NURO_NEX_ERROR_SESSION_CREATE;
    }
    // createNetZ succeeds only with this callback in place, so the pointer is not tested again.
    // Registration waits until here because it ties the callback to a gathering that is now open.
    static_cast<nn::nex::HostMigrationCallback*>(m_pHostMigrationCallback)->Register(m_uiGatheringId);
    Nex::addMember(Nex::makeSelfMemberData(localHandle));
    (void)updateApplicationData();
    // Set last, so the flag is never true for a session that failed to open.
    m_bInGathering.store(true);
    return NURO_RESULT_SUCCESS;
}

// Fetches the host's station URLs from the matchmaking server, joins through them, then stores the
// ids and announces itself. The steps depend on each other: the announcement needs both the host's
// id and the own handle, which are read after the join has completed.
int32_t NexThread::join()
{
    nn::nex::Session::RegisterJoinApprovalCallback(&NexMatching::joinApprovalCallback);
    if (const int32_t code = createNetZ(); code != NURO_RESULT_SUCCESS) {
        return code;
    }
    RegisterStationCallbacks();
    std::vector<uint32_t> stations;
    nn::nex::ProtocolCallContext urls;
    nn::nex::MatchmakeExtensionClient* client = getMatchmakeClient();
    if (client == nullptr || !client->GetSessionURLs(&urls, m_uiGatheringId, &stations)) {
        NexError::ProcessError();
        (void)deleteNetZ();
        return NURO_NEX_ERROR_JOIN;
    }
    // A successful call with an empty list counts as a failure too, since there is no station to
    // join through.
    const bool listed = urls.Wait() && !stations.empty();
    if (!listed) {
        (void)deleteNetZ();
        // A gathering that has vanished gets its own code and is not recorded as an error, so the
        // caller can tell it from a real join failure.
        if (urls.GetOutcome().GetCode() == nn::nex::kMatchGatheringGone) {
            return NURO_NEX_ERROR_NO_SESSION;
        }
        // If the call itself failed, its outcome is recorded. If it succeeded with an empty list,
        // the outcome holds no failure, so the platform's current error is used.
        if (urls.GetState() != nn::nex::CallContext::CallSuccess) {
            NexError::ProcessErrorWithResult(urls.GetOutcome());
        } else {
            NexError::ProcessError();
        }
        return NURO_NEX_ERROR_JOIN;
    }
    SetLocalPlayerName();
    nn::nex::ProtocolCallContext call;
    (void)nn::nex::Time::ConvertTimeoutToDeadline(pSessionContext()->gathering.joinTimeout);
    if (!nn::nex::Session::JoinSessionImpl(&call, stations)) {
        NexError::ProcessError();
        (void)deleteNetZ();
        return NURO_NEX_ERROR_JOIN;
    }
    waitNexAsync(&call);
    if (call.GetState() != nn::nex::CallContext::CallSuccess) {
        NexError::ProcessErrorWithResult(call.GetOutcome());
        (void)deleteNetZ();
        return NURO_NEX_ERROR_NETWORK;
    }
    static_cast<nn::nex::HostMigrationCallback*>(m_pHostMigrationCallback)->Register(m_uiGatheringId);
    uint32_t host = 0;
    uint32_t own = 0;
    {
        Nex::Context* context = pSessionContext();
        const CNexMemberLock lock;
        context->members.hostStationId = nn::nex::Session::GetInstance()->GetHostStationId();
        const nn::nex::Station* local = nn::nex::Station::GetLocalInstance();
        context->members.ownStationId = local != nullptr ? local->GetHandle() : 0;
        // Copies are taken under the lock so that the announcement can be built and sent without
        // holding it.
        host = context->members.hostStationId;
        own = context->members.ownStationId;
    }
    // The join announcement: the own record, reliably to the session host.
    const Nex::Member self = Nex::makeSelfMemberData(own);
    Nex::SystemData announcement(0);
    Nex::SendData message;
    // Two wrappings: the member record becomes system data, and that becomes a message addressed
    // to the host. The second step runs only if the first succeeded, and built keeps the first
    // failure's code.
    int32_t built = announcement.setData(self.aby, sizeof(self.aby));
    if (built == NURO_RESULT_SUCCESS) {
        built = message.setSystemData(host, announcement.buffer, static_cast<int32_t>(announcement.size), NURO_MODULE_NEX);
    }
    if (built != NURO_RESULT_SUCCESS) {
        message.deleteData();
        (void)deleteNetZ();
        return built;
    }
    const nn::nex::qResult sent =
        nn::nex::DirectStream::Send(host, nn::nex::DirectStream::kReliable, 0, message.buffer, message.size);
    // The message buffer is released right after Send returns and before the result is examined,
    // so both outcomes share one release.
    message.deleteData();
    if (sent.IsFailure()) {
        (void)deleteNetZ();
        return NURO_NEX_ERROR_JOIN;
    }
    return NURO_RESULT_SUCCESS;
}

}  // namespace Nuro
