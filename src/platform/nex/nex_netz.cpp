// The peer session's stand-in: one NAT session, one NetZ object, one session, one direct stream.
#include "platform/nex/nex_netz.h"

#include <atomic>
#include <mutex>

#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_settings.h"
#include "platform/nex/nex_station.h"
#include "platform/nex/nex_station_link.h"

#include <openssl/crypto.h>

namespace {

// Plays the peer-to-peer part of the NEX library from one process-wide state that the static
// library-style calls read and change. A NetZ object registers itself there, a session is then
// created or joined under its station id, and the direct stream sends and receives. Results come
// from scripted outcomes, and calls are written to a journal. With the loopback backend, station
// links also carry the traffic; otherwise sent data is kept for a test to take. Key, callbacks and
// NetZ must be in place before the session starts. Incoming link traffic is handled when the
// stream is polled.
struct SPeerState {
    bool natStarted = false;
    // Made and ended by the worker; the census looks at both from the main thread once a frame.
    std::atomic<nn::nex::NetZ*> netZ{nullptr};
    std::atomic<bool> sessionActive{false};
    // Written by the worker, and by a test that migrates the host.
    std::atomic<uint32_t> hostStation{0};
    std::atomic<bool> streamEnabled{false};
    std::atomic<bool> gameOver{false};
    std::atomic<bool> hostOrphan{false};
    bool encryptionRequired = false;
    // The stream's key: the loopback backend seals the traffic between stations with it.
    std::vector<uint8_t> key;
    // Null means that no one decides, and joining stations are then approved.
    nn::nex::JoinApprovalCallback approval = nullptr;
    nn::nex::StationOperationCallback begin = nullptr;
    nn::nex::StationOperationCallback end = nullptr;
    std::string playerName;
    // Delivered by another thread (a test), taken by the worker.
    std::mutex receivedLock;
    std::vector<nn::nex::DirectStream::ReceivedData> received;
    // Handed over by the worker, taken by a test.
    std::vector<plat::nex::SNexNullSent> sent;
};

// A function-local static is built on first use, and the language makes that first use safe from
// several threads. Later access to the members relies on the atomics and the lock.
SPeerState& rPeer()
{
    static SPeerState s_Peer;
    return s_Peer;
}

// The scripted outcome of op (recorded in the journal).
bool bScriptedOk(const char* op, uint64_t arg = 0)
{
    // Recorded before the outcome is taken, so the journal also shows operations that were
    // scripted to fail.
    plat::nex::NexJournalRecord(op, arg);
    return plat::nex::NexNullTakeOutcome(op).IsSuccess();
}

bool bLoopback() { return plat::nex::GetOnlineSettings().eBackend == plat::nex::EOnlineBackend::Loopback; }

// The bytes are overwritten first because clear() only resets the size and leaves them in memory;
// OPENSSL_cleanse is a wipe the compiler does not drop.
void ForgetStreamKey(SPeerState& peer)
{
    OPENSSL_cleanse(peer.key.data(), peer.key.size());
    peer.key.clear();
}

// The session's end for this console: over the loopback backend its links close.
void EndPeerSession(SPeerState& peer)
{
    // Cleared first, so Session::GetInstance already gives null while the links and the station
    // table are taken down.
    peer.sessionActive = false;
    plat::nex::StationLinkStop();
    plat::nex::NexNullStationsEnd();
}

// Walks the table until the first null station. Null is also the answer when there is no station
// manager.
nn::nex::Station* pFindPeerStation(uint32_t id)
{
    const nn::nex::StationManager* manager = nn::nex::StationManager::GetInstance();
    if (manager == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; nn::nex::Station* station = manager->GetStation(i); ++i) {
        if (station->GetConnectionID() == id) {
            return station;
        }
    }
    return nullptr;
}

// The operation lives on the stack, so a callback must not keep the pointer after it returns.
// Without an end callback nothing is announced.
void AnnouncePeerStation(SPeerState& peer, uint32_t type, nn::nex::Station* station)
{
    if (peer.end != nullptr) {
        nn::nex::StationOperation operation(type, station);
        peer.end(&operation);
    }
}

// The session's host has gone: the station of the lowest id that remains hosts it, the same choice
// on every console that remains.
void MigrateHostFromGone(SPeerState& peer)
{
    const nn::nex::StationManager* manager = nn::nex::StationManager::GetInstance();
    uint32_t next = 0;
    for (uint32_t i = 0; manager != nullptr && i < manager->GetStationCount(); ++i) {
        if (const nn::nex::Station* station = manager->GetStation(i); station != nullptr) {
            const uint32_t id = station->GetConnectionID();
            // Zero stands for no candidate yet. With ids 7, 3 and 5, next becomes 7, then 3, and
            // stays 3.
            next = next == 0 || id < next ? id : next;
        }
    }
    // With no station left to choose, the host id stays as it was.
    if (next != 0) {
        peer.hostStation.store(next);
    }
}

// Over the loopback backend: what the links carried since the last pass. A station heard from for
// the first time (a linking station greets at once) asks to join (a denied one is not heard); one whose link ended has gone, and when
// it hosted the session another station takes it over.
void TakeLinkTraffic(SPeerState& peer)
{
    std::vector<plat::nex::SStationLinkEvent> events;
    plat::nex::StationLinkTake(&events);
    for (plat::nex::SStationLinkEvent& event : events) {
        nn::nex::Station* station = pFindPeerStation(event.uiStation);
        if (event.eKind == plat::nex::SStationLinkEvent::GONE) {
            // An end reported for an unknown station, or for the local one, changes nothing.
            if (station != nullptr && station != nn::nex::Station::GetLocalInstance()) {
                // A stack copy carrying the id stands for the station in the announcement, since
                // its table entry is removed on the next line.
                nn::nex::Station gone(event.uiStation);
                // Removal comes before the migration, or the station that left could be chosen as
                // host again. The announcement comes last, so the callback already sees the new
                // host.
                plat::nex::NexNullStationRemove(event.uiStation);
                if (peer.hostStation.load() == event.uiStation) {
                    MigrateHostFromGone(peer);
                }
                AnnouncePeerStation(peer, nn::nex::StationOperation::kStationGone, &gone);
            }
            continue;
        }
        if (station == nullptr) {
            // A denied station is not added to the table, so its next event asks for approval
            // again, and data that came with this one is dropped.
            if (!plat::nex::bNexNullAskJoin(event.uiStation, nullptr)) {
                continue;
            }
            station = plat::nex::pNexNullStationAdd(event.uiStation);
            if (station == nullptr) {
                continue;
            }
            AnnouncePeerStation(peer, nn::nex::StationOperation::kStationConnected, station);
        }
        if (event.data.empty()) {
            // A station's greeting when it links: nothing for the stream.
            continue;
        }
        // Held for this one push only. The approval and station callbacks above run without the
        // lock, so they may call stream functions that take it.
        std::lock_guard<std::mutex> lock(peer.receivedLock);
        peer.received.push_back(nn::nex::DirectStream::ReceivedData{event.uiStation, std::move(event.data)});
    }
}

nn::nex::Session s_Session;

}  // namespace

namespace nn::nex {

// Two outcomes are scripted: the first decides whether the call starts, the \".wait\" one how it
// completes. If only the second fails, the return is still true and the failure is in the context.
bool ConnectivityManager::StartNATSession(CallContext* context)
{
    if (context == nullptr || !bScriptedOk("ConnectivityManager::StartNATSession")) {
        return false;
    }
    context->SetInProgress();
    const qResult outcome = plat::nex::NexNullTakeOutcome("ConnectivityManager::StartNATSession.wait");
    rPeer().natStarted = outcome.IsSuccess();
    context->Complete(outcome);
    return true;
}

bool ConnectivityManager::StopNATSession()
{
    SPeerState& peer = rPeer();
    // Read before it is cleared, so stopping twice gives false the second time. The scripted
    // outcome stands first in the condition, so the stop is journaled even when nothing was
    // started.
    const bool started = peer.natStarted;
    peer.natStarted = false;
    return bScriptedOk("ConnectivityManager::StopNATSession") && started;
}

bool ConnectivityManager::IsNATSessionStarted() { return rPeer().natStarted; }

void InitDOClasses() {}

NetZ::NetZ(uint32_t localStationId) : m_uiLocalStation(localStationId), m_bValid(bScriptedOk("NetZ::IsValid"))
{
    // An object scripted as invalid is not registered, so GetInstance does not return it and no
    // session can start on it.
    if (m_bValid) {
        rPeer().netZ = this;
    }
}

NetZ::~NetZ()
{
    SPeerState& peer = rPeer();
    // Only the registered object ends the session; destroying an invalid or replaced one leaves
    // the current session running.
    if (peer.netZ == this) {
        peer.netZ = nullptr;
        EndPeerSession(peer);
    }
}

// The callback runs at once, inside this call, and is not kept.
void NetZ::SetDOClassInitializationCallback(void (*callback)())
{
    if (callback != nullptr) {
        callback();
    }
}

void NetZ::SetNetworkTopology(uint32_t topology) { plat::nex::NexJournalRecord("NetZ::SetNetworkTopology", topology); }

// Ends the session but leaves the object registered until its destructor runs. The context, which
// may be null, is already complete when the call returns.
bool NetZ::Terminate(CallContext* context)
{
    plat::nex::NexJournalRecord("NetZ::Terminate", m_bTerminateImmediately ? 1 : 0);
    EndPeerSession(rPeer());
    if (context != nullptr) {
        context->SetInProgress();
        context->Complete(qResult{});
    }
    return true;
}

NetZ* ProductFacade::GetInstance() { return rPeer().netZ; }

void HostMigrationExtension::Register() { plat::nex::NexJournalRecord("HostMigrationExtension::Register"); }

bool HostMigrationCallback::SessionHostIsOrphan() const { return rPeer().hostOrphan.load(); }

bool StaticUpdateSessionHost(MatchmakeExtensionClient* /*client*/, uint32_t /*gatheringId*/) { return false; }

void Session::RegisterJoinApprovalCallback(JoinApprovalCallback callback) { rPeer().approval = callback; }

JoinApprovalCallback Session::GetJoinApprovalCallback() { return rPeer().approval; }

bool Session::CreateSession(void* /*reserved*/, bool /*create*/)
{
    SPeerState& peer = rPeer();
    // Without a NetZ object the condition stops early, and the scripted outcome stays unused for a
    // later attempt.
    if (peer.netZ == nullptr || !bScriptedOk("Session::CreateSession")) {
        return false;
    }
    // The links start before any session state is set, so a failure here leaves no half-made
    // session. They receive the key as it is now.
    if (bLoopback() && !plat::nex::bStationLinkStart(plat::nex::GetOnlineSettings().strDataDir, peer.key,
                                                     peer.netZ.load()->GetLocalStationId())) {
        return false;
    }
    plat::nex::NexNullStationsBegin(peer.netZ.load()->GetLocalStationId());
    peer.hostStation = peer.netZ.load()->GetLocalStationId();
    // Set last, because GetInstance hands out the session as soon as this is true; stations and
    // host must be in place by then.
    peer.sessionActive = true;
    return true;
}

// The first entry of stations must be the host. True means the join was started; whether it
// succeeded is in the context.
bool Session::JoinSessionImpl(CallContext* context, const std::vector<uint32_t>& stations)
{
    SPeerState& peer = rPeer();
    if (peer.netZ == nullptr || context == nullptr || stations.empty() ||
        !bScriptedOk("Session::JoinSessionImpl", stations.size())) {
        return false;
    }
    const uint32_t local = peer.netZ.load()->GetLocalStationId();
    std::vector<uint32_t> reached;
    if (bLoopback()) {
        // Every listed station is linked to; the session cannot be joined without its host.
        if (!plat::nex::bStationLinkStart(plat::nex::GetOnlineSettings().strDataDir, peer.key, local)) {
            return false;
        }
        for (const uint32_t id : stations) {
            // A station that cannot be linked is left out without ending the join. The order of
            // the list is kept, which the host check below relies on.
            if (id != local && plat::nex::bStationLinkConnect(id)) {
                reached.push_back(id);
            }
        }
    }
    context->SetInProgress();
    qResult outcome = plat::nex::NexNullTakeOutcome("Session::JoinSessionImpl.wait");
    // The host must be the first station reached. For stations 5, 2, 9 with local id 9, reaching 5
    // and 2 passes; if 5 fails, reached starts with 2 and the join ends as not connected. A list
    // that starts with the local id fails too, since a console cannot join itself.
    if (bLoopback() && outcome.IsSuccess() && (stations.front() == local || reached.empty() || reached.front() != stations.front())) {
        outcome = plat::nex::kResultNotConnected;
    }
    if (outcome.IsFailure()) {
        // Closes links already made to other stations, so a failed join leaves none behind.
        plat::nex::StationLinkStop();
    } else {
        plat::nex::NexNullStationsBegin(local);
        peer.hostStation = stations.front();
        peer.sessionActive = true;
        // Over loopback only linked stations enter the table; otherwise every listed one counts as
        // present.
        for (const uint32_t id : bLoopback() ? reached : stations) {
            if (id == local) {
                continue;
            }
            if (Station* station = plat::nex::pNexNullStationAdd(id); station != nullptr && peer.end != nullptr) {
                StationOperation connected(StationOperation::kStationConnected, station);
                peer.end(&connected);
            }
        }
    }
    // Completed after the stations are added and announced, so whoever waits on the context finds
    // the session filled.
    context->Complete(outcome);
    return true;
}

Session* Session::GetInstance() { return rPeer().sessionActive ? &s_Session : nullptr; }

uint32_t Session::GetHostStationId() const { return rPeer().hostStation.load(); }

// Compared on each call, so the role follows a host migration at once. Without a session or a NetZ
// object it is the client role.
uint32_t Session::GetRole()
{
    const SPeerState& peer = rPeer();
    return peer.sessionActive && peer.netZ != nullptr && peer.hostStation.load() == peer.netZ.load()->GetLocalStationId()
               ? kRoleMaster
               : kRoleClient;
}

bool Session::CheckGameIsOver() { return rPeer().gameOver.load(); }

void StationCallbacks::RegisterOperationBeginCallback(StationOperationCallback callback) { rPeer().begin = callback; }

void StationCallbacks::RegisterOperationEndCallback(StationOperationCallback callback) { rPeer().end = callback; }

StationOperationCallback StationCallbacks::GetOperationEndCallback() { return rPeer().end; }

void StationCallbacks::SetLocalPlayerName(const std::string& name, uint32_t language)
{
    plat::nex::NexJournalRecord("Station::SetLocalPlayerName", name.size(), language);
    rPeer().playerName = name;
}

std::string StationCallbacks::GetLocalPlayerName() { return rPeer().playerName; }

void DirectStream::Enable() { rPeer().streamEnabled = true; }

void DirectStream::Disable()
{
    SPeerState& peer = rPeer();
    // The flag drops before the queue is emptied, so a delivery that begins afterwards is refused
    // and stale data does not await the next Enable. Data kept as sent stays.
    peer.streamEnabled = false;
    std::lock_guard<std::mutex> lock(peer.receivedLock);
    peer.received.clear();
}

bool DirectStream::IsEnabled() { return rPeer().streamEnabled; }

qResult DirectStream::Send(uint32_t stationId, uint32_t type, uint32_t /*flags*/, const void* data, uint32_t size)
{
    plat::nex::NexJournalRecord("DirectStream::Send", stationId, size);
    SPeerState& peer = rPeer();
    // These checks come before the scripted outcome is taken, so a refused send does not use one
    // up. It is journaled all the same.
    if (!peer.streamEnabled || data == nullptr || type > kReliable) {
        return plat::nex::kResultNotConnected;
    }
    qResult outcome = plat::nex::NexNullTakeOutcome("DirectStream::Send");
    if (outcome.IsSuccess() && bLoopback()) {
        if (!plat::nex::bStationLinkSend(stationId, static_cast<const uint8_t*>(data), size)) {
            outcome = plat::nex::kResultNotConnected;
        }
    } else if (outcome.IsSuccess()) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        std::lock_guard<std::mutex> lock(peer.receivedLock);
        peer.sent.push_back(plat::nex::SNexNullSent{stationId, type, std::vector<uint8_t>(bytes, bytes + size)});
    }
    return outcome;
}

qResult DirectStream::SendAll(uint32_t type, const void* data, uint32_t size)
{
    // Station id 0 addresses everyone, and the journal and the kept data show 0 as the receiver.
    return Send(0, type, 0, data, size);
}

void DirectStream::GetReceivedData(std::vector<ReceivedData>* out)
{
    SPeerState& peer = rPeer();
    if (bLoopback() && peer.streamEnabled) {
        // Must run before the lock is taken: it locks the same non-recursive mutex for each piece
        // of data and would otherwise deadlock. Join approvals and station announcements therefore
        // happen inside this poll.
        TakeLinkTraffic(peer);
    }
    std::lock_guard<std::mutex> lock(peer.receivedLock);
    out->clear();
    // After the clear, the swap gives the caller all queued data and leaves an empty queue,
    // without copying.
    out->swap(peer.received);
}

void StreamSettings::SetIsEncryptionRequired(bool required) { rPeer().encryptionRequired = required; }

bool StreamSettings::GetIsEncryptionRequired() { return rPeer().encryptionRequired; }

void StreamSettings::SetEncryptionKey(const std::vector<uint8_t>& key)
{
    SPeerState& peer = rPeer();
    // The old key is wiped before the assignment, which could otherwise free its storage with the
    // bytes still in it. Links take the key when a session is created or joined, so it must be set
    // before that.
    ForgetStreamKey(peer);
    peer.key = key;
}

size_t StreamSettings::GetEncryptionKeySize() { return rPeer().key.size(); }

int64_t Time::ConvertTimeoutToDeadline(uint32_t milliseconds)
{
    // The result is an absolute time in ticks, to be compared with OSGetTime.
    return OSGetTime() + OSMillisecondsToTicks(milliseconds);
}

void Network::SetP2PDataPacketSessionSignatureKey(const std::vector<uint8_t>& key)
{
    // Only the key's length is recorded, so its bytes do not reach the journal.
    plat::nex::NexJournalRecord("Network::SetP2PDataPacketSessionSignatureKey", key.size());
}

}  // namespace nn::nex

namespace plat::nex {

// The callback decides through the operation object while it runs. The denial reason is optional
// and may be null.
bool bNexNullAskJoin(uint32_t stationId, nn::nex::qResult* denial)
{
    nn::nex::JoinSessionOperation op(stationId);
    if (nn::nex::JoinApprovalCallback callback = rPeer().approval) {
        callback(&op);
    } else {
        op.Approve();
    }
    if (denial != nullptr) {
        *denial = op.GetDenial();
    }
    return op.IsApproved();
}

std::vector<SNexNullSent> NexNullDirectStreamTakeSent()
{
    SPeerState& peer = rPeer();
    std::lock_guard<std::mutex> lock(peer.receivedLock);
    std::vector<SNexNullSent> sent;
    sent.swap(peer.sent);
    return sent;
}

void NexNullDirectStreamDeliver(uint32_t stationId, std::vector<uint8_t> data)
{
    SPeerState& peer = rPeer();
    // Data for a disabled stream is dropped, not queued for later.
    if (!peer.streamEnabled) {
        return;
    }
    std::lock_guard<std::mutex> lock(peer.receivedLock);
    peer.received.push_back(nn::nex::DirectStream::ReceivedData{stationId, std::move(data)});
}

void NexNullSetGameOver(bool over) { rPeer().gameOver.store(over); }

void NexNullSetHostOrphan(bool orphan) { rPeer().hostOrphan.store(orphan); }

void NexNullMigrateHost(uint32_t stationId) { rPeer().hostStation.store(stationId); }

void NexNetZReset()
{
    SPeerState& peer = rPeer();
    peer.gameOver.store(false);
    peer.hostOrphan.store(false);
    peer.hostStation.store(0);
    peer.natStarted = false;
    // Unregisters without destroying: a NetZ object that outlives the reset no longer matches in
    // its destructor and cannot end a later session.
    peer.netZ = nullptr;
    peer.sessionActive = false;
    peer.streamEnabled = false;
    peer.encryptionRequired = false;
    // The links stop before the key is wiped.
    plat::nex::StationLinkStop();
    ForgetStreamKey(peer);
    peer.approval = nullptr;
    peer.begin = nullptr;
    peer.end = nullptr;
    peer.playerName.clear();
    // Guards just the two queues, which are shared with a test's thread.
    std::lock_guard<std::mutex> lock(peer.receivedLock);
    peer.received.clear();
    peer.sent.clear();
}

}  // namespace plat::nex
