// The gathering requests on the worker: the server-side steps (register, auto-match, participate,
// end the participation, unregister, open and close the participation, publish the application
// buffer) and the handlers that chain them with the peer session's steps, each posting one result
// {kind, code, value} with every step's rollback. The notices to the members (the leave's and the
// delete's, the lock's and unlock's, the kick) go out reliably over the direct stream.
#include <string>

#include "online/nex/nex_error.h"
#include "online/nex/nex_gathering.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_send.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_matchmake_client.h"
#include "platform/nex/nex_netz.h"

namespace Nuro {

namespace {

// The two-word blocks whose address the open, create, join and kick results carry.
struct SResultBlock {
    int32_t first;
    int32_t second;
};
// The blocks are static because a result carries only their address, which is read after the
// handler has returned. The next result of the same kind overwrites the contents.
SResultBlock s_OpenBlock;
SResultBlock s_CreateBlock;
SResultBlock s_JoinBlock;
SResultBlock s_KickBlock;

// The deadline of a buffer publication.
constexpr uint32_t kUpdateTimeoutMs = 10000;

Nex::Context* pWorkerContext() { return Nex::getContext(); }
NexGatheringState& rWorkerGathering() { return pWorkerContext()->gathering; }

void PostGatheringResult(NexMessageType kind, int32_t code, const void* block = nullptr)
{
    // The address travels as the integer value of the message; without a block it is 0.
    Nex::getNexMessageQueue()->postResult(kind, static_cast<uint32_t>(code), reinterpret_cast<uintptr_t>(block));
}

// The gathering offered to the server, from the stored fields.
void SetUp(nn::nex::MatchmakeSession* session, const char* description, uint32_t gameMode, uint32_t maxMembers,
           uint32_t matchmakeSystem, const int32_t (&attributes)[6])
{
    const NexGatheringState& g = rWorkerGathering();
    // The gathering is offered closed to participants. Opening it is a separate server call, made
    // by nSetParticipation.
    session->SetOpenParticipation(false);
    session->SetDescription(description);
    session->SetMinParticipants(1);
    session->SetMaxParticipants(static_cast<uint16_t>(maxMembers));
    session->SetGameMode(gameMode);
    // A negative attribute is not sent at all, which matches find(), where a negative minimum sets
    // no criterion.
    for (uint32_t i = 0; i < 6; ++i) {
        if (attributes[i] >= 0) {
            session->SetAttribute(i, static_cast<uint32_t>(attributes[i]));
        }
    }
    session->SetMatchmakeSystemType(matchmakeSystem != 0 ? 2 : 1, 0);
    // Both flags come from the stored state and not from the parameters, so they must be set
    // before the request reaches the worker.
    session->SetFlag((g.hostMigration != 0 ? nn::nex::kGatheringFlagHostMigration : 0) |
                     (g.extraFlag != 0 ? nn::nex::kGatheringFlagExtra : 0));
}

// Waits for a started server call: 0, or by the outcome the code of table (pairs of outcome and
// code, ended by {0, 0}), else the recorded platform failure.
struct SOutcomeCode {
    uint32_t outcome;
    int32_t code;
};
int32_t nWait(nn::nex::ProtocolCallContext* call, const SOutcomeCode* table)
{
    if (call->Wait()) {
        return NURO_RESULT_SUCCESS;
    }
    const uint32_t outcome = call->GetOutcome().GetCode();
    // An outcome listed in the table is an expected answer and is returned without being recorded.
    // Only unlisted outcomes reach NexError and become the network error. The loop stops at
    // outcome 0, so a table without that last row would be read past its end.
    for (const SOutcomeCode* row = table; row != nullptr && row->outcome != 0; ++row) {
        if (row->outcome == outcome) {
            return row->code;
        }
    }
    NexError::ProcessErrorWithResult(call->GetOutcome());
    return NURO_NEX_ERROR_NETWORK;
}

// With the end row alone, every failed outcome is recorded and returned as the network error.
constexpr SOutcomeCode kNoCodes[] = {{0, 0}};

// Passing null removes the callbacks. The two callers do this first, so the callbacks are gone
// even when the server call that follows cannot be started.
void ClearStationCallbacks()
{
    nn::nex::StationCallbacks::RegisterOperationBeginCallback(nullptr);
    nn::nex::StationCallbacks::RegisterOperationEndCallback(nullptr);
}

}  // namespace

// The owner id is written by registerGathering, connect and participate, and later by the host
// update. The answer therefore means something only after one of them has run, and it can change
// during a gathering.
bool NexThread::isMaster()
{
    Nex::Context* context = pWorkerContext();
    const CNexMemberLock lock;
    return context->ownPrincipalId.load() == context->members.ownerPrincipalId;
}

int32_t NexThread::registerGathering()
{
    NexGatheringState& g = rWorkerGathering();
    const NuroNexMatchingCreateGatheringParam& p = g.createParam;
    nn::nex::MatchmakeSession session;
    SetUp(&session, "NURO MATCH", p.gameMode, p.maxMembers, p.matchmakeSystem, p.attributes);
    nn::nex::ProtocolCallContext call;
    nn::nex::MatchmakeExtensionClient* client = getMatchmakeClient();
    // The server's answer goes straight into the gathering id and the session key. Both outlive
    // the call, and they are used only after nWait has reported success.
    if (client == nullptr || !client->CreateMatchmakeSession(&call, session, &m_uiGatheringId, &g.sessionKey)) {
        return NURO_NEX_ERROR_CALL_START;
    }
    static constexpr SOutcomeCode kCodes[] = {{nn::nex::kMatchInvalidArgument, NURO_NEX_ERROR_INVALID_PARAM}, {0, 0}};
    const int32_t code = nWait(&call, kCodes);
    if (code == NURO_RESULT_SUCCESS) {
        // The key is installed before the caller goes on to create(), so the peer session starts
        // with the key of this gathering.
        nn::nex::Network::SetP2PDataPacketSessionSignatureKey(g.sessionKey);
        const CNexMemberLock lock;
        // Recording the own id as the owner makes isMaster() true from here on.
        pWorkerContext()->members.ownerPrincipalId = pWorkerContext()->ownPrincipalId.load();
    }
    return code;
}

// This is the owner's way out and endParticipate the guest's. Both act on m_uiGatheringId and
// report a gathering that no longer exists as having no session.
int32_t NexThread::unregisterGathering()
{
    ClearStationCallbacks();
    nn::nex::ProtocolCallContext call;
    nn::nex::MatchmakeExtensionClient* client = getMatchmakeClient();
    if (client == nullptr || !client->UnregisterGathering(&call, m_uiGatheringId)) {
        return NURO_NEX_ERROR_CALL_START;
    }
    static constexpr SOutcomeCode kCodes[] = {{nn::nex::kMatchGatheringGone, NURO_NEX_ERROR_NO_SESSION}, {0, 0}};
    return nWait(&call, kCodes);
}

int32_t NexThread::endParticipate()
{
    ClearStationCallbacks();
    nn::nex::ProtocolCallContext call;
    nn::nex::MatchmakeExtensionClient* client = getMatchmakeClient();
    if (client == nullptr || !client->EndParticipation(&call, m_uiGatheringId)) {
        return NURO_NEX_ERROR_CALL_START;
    }
    static constexpr SOutcomeCode kCodes[] = {{nn::nex::kMatchGatheringGone, NURO_NEX_ERROR_NO_SESSION},
                                              {nn::nex::kMatchInvalidArgument, NURO_NEX_ERROR_INVALID_PARAM},
                                              {0, 0}};
    return nWait(&call, kCodes);
}

// Auto-matching either joins an existing gathering or creates the offered one. The call does not
// say which; the caller finds out from isMaster(), which compares the owner id stored at the end.
int32_t NexThread::connect()
{
    NexGatheringState& g = rWorkerGathering();
    std::list<nn::nex::MatchmakeSessionSearchCriteria> criteria;
    // Only the first stored criterion is used. An empty list is passed on empty.
    if (!g.criteria.empty()) {
        criteria.push_back(g.criteria.front());
    }
    nn::nex::MatchmakeSession offered;
    SetUp(&offered, "AutoMatch", g.openGameMode, g.openMaxMembers, g.openMatchmakeSystem, g.openAttributes);
    nn::nex::MatchmakeSession joined;
    nn::nex::ProtocolCallContext call;
    nn::nex::MatchmakeExtensionClient* client = getMatchmakeClient();
    // With useGatheringList set, the server chooses among the given gathering ids and the criteria
    // are not sent. The offered gathering goes along in both cases.
    const bool started = client != nullptr && (g.useGatheringList != 0
                                                   ? client->AutoMatchmake(&call, g.gatheringIds, offered, &joined)
                                                   : client->AutoMatchmake(&call, criteria, offered, &joined));
    // Unlike registerGathering and participate, a call that cannot be started is recorded here and
    // reported as the network error.
    if (!started) {
        NexError::ProcessError();
        return NURO_NEX_ERROR_NETWORK;
    }
    const int32_t code = nWait(&call, kNoCodes);
    if (code != NURO_RESULT_SUCCESS) {
        return code;
    }
    // The id, key and owner are replaced only after success, so a failed match leaves the previous
    // values in place.
    m_uiGatheringId = joined.GetID();
    g.sessionKey = joined.GetSessionKey();
    nn::nex::Network::SetP2PDataPacketSessionSignatureKey(g.sessionKey);
    const CNexMemberLock lock;
    pWorkerContext()->members.ownerPrincipalId = joined.GetOwnerPID();
    return NURO_RESULT_SUCCESS;
}

int32_t NexThread::open()
{
    // If connect() fails there is nothing to undo, so its code is returned at once.
    int32_t code = connect();
    if (code != NURO_RESULT_SUCCESS) {
        return code;
    }
    // The role decides both the next step and its undoing: an owner creates the peer session and
    // unregisters on failure, a guest joins it and ends its participation. The caller gets the
    // code of the failed step, because the result of the undoing is dropped.
    if (isMaster()) {
        code = create();
        if (code != NURO_RESULT_SUCCESS) {
            (void)unregisterGathering();
        }
        return code;
    }
    code = join();
    if (code != NURO_RESULT_SUCCESS) {
        (void)endParticipate();
    }
    return code;
}

// The index is a position in the browse list left by find(), the same one the search getters use.
int32_t NexThread::participate(uint32_t index)
{
    NexGatheringState& g = rWorkerGathering();
    auto it = g.browseList.begin();
    // The walk stops at the end of the list. With three entries, index 2 reaches the last one and
    // index 3 ends on end(), which is refused below.
    for (uint32_t step = 0; step < index && it != g.browseList.end(); ++step) {
        ++it;
    }
    if (it == g.browseList.end()) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    // The id is stored before the join is sent, and it stays changed if the join fails.
    m_uiGatheringId = it->GetID();
    nn::nex::ProtocolCallContext call;
    nn::nex::MatchmakeExtensionClient* client = getMatchmakeClient();
    if (client == nullptr || !client->JoinMatchmakeSession(&call, m_uiGatheringId, &g.sessionKey)) {
        return NURO_NEX_ERROR_CALL_START;
    }
    // An invalid argument is reported here as a missing session, while registerGathering reports
    // the same outcome as a bad parameter.
    static constexpr SOutcomeCode kCodes[] = {{nn::nex::kMatchGatheringGone, NURO_NEX_ERROR_NO_SESSION},
                                              {nn::nex::kMatchAlreadyJoined, NURO_NEX_ERROR_PARTICIPATION_REFUSED},
                                              {nn::nex::kMatchGatheringFull, NURO_NEX_ERROR_PARTICIPATION_FULL},
                                              {nn::nex::kMatchParticipationClosed, NURO_NEX_ERROR_PARTICIPATION_CLOSED},
                                              {nn::nex::kMatchInvalidArgument, NURO_NEX_ERROR_NO_SESSION},
                                              {0, 0}};
    const int32_t code = nWait(&call, kCodes);
    if (code == NURO_RESULT_SUCCESS) {
        nn::nex::Network::SetP2PDataPacketSessionSignatureKey(g.sessionKey);
        const CNexMemberLock lock;
        // The owner id comes from the browsed entry, so it is the owner at the time of the search.
        // A later change reaches the table through the host update.
        pWorkerContext()->members.ownerPrincipalId = it->GetOwnerPID();
    }
    return code;
}

namespace {

// A notice of its kind to destination whose payload is the own station id: 0, or a building code.
int32_t nBuildNotice(uint32_t destination, Nex::SystemData* notice, Nex::SendData* message)
{
    uint8_t own[4];
    // The station id is written as a raw word at offset 0, so the payload is exactly four bytes.
    SetRawField(own, RawU32(0), static_cast<int32_t>(Nex::getMyConnectionId()));
    int32_t built = notice->setData(own, sizeof(own));
    // The message is built from the notice's buffer, so the notice has to be filled first. The
    // caller must call deleteData on the message whether building succeeds or not.
    if (built == NURO_RESULT_SUCCESS) {
        built = message->setSystemData(destination, notice->buffer, static_cast<int32_t>(notice->size), NURO_MODULE_NEX);
    }
    return built;
}

bool bSeveralMembers()
{
    // The lock is released on return, so the answer is a snapshot. leave() and delete_session()
    // take it again for the sending.
    const CNexMemberLock lock;
    return Nex::getContext()->members.length > 1;
}

}  // namespace

// This takes down the peer session only; serveGathering makes the server call afterwards. Without
// a session instance it succeeds at once, so that the server call still happens.
int32_t NexThread::leave()
{
    m_bInGathering.store(false);
    if (nn::nex::Session::GetInstance() == nullptr) {
        return NURO_RESULT_SUCCESS;
    }
    // The owner of a gathering without host migration closes it; anyone else leaves it.
    const uint32_t kind = isMaster() && rWorkerGathering().hostMigration == 0 ? 2 : 1;
    Nex::SystemData notice(kind);
    Nex::SendData message;
    // Leaving does not depend on the notice: if it cannot be built, or nobody else is in the
    // table, the teardown goes on without it.
    if (nBuildNotice(0, &notice, &message) == NURO_RESULT_SUCCESS && bSeveralMembers()) {
        const CNexMemberLock lock;
        if (sendReliableAll(&message)) {
            // The scheduler is dispatched once so that the queued notice is worked on before
            // deleteNetZ() takes the session away.
            nn::nex::Scheduler::GetInstance()->Dispatch(0xFFFFFFFFu, 0);
        }
    }
    message.deleteData();
    m_uiLeaving = 1;
    Nex::clearMemberList();
    return deleteNetZ();
}

// The notice is of kind 2 whatever the host migration setting, since the gathering ends for
// everyone. Unlike in leave(), a notice that cannot be built stops the deletion with that code.
int32_t NexThread::delete_session()
{
    m_bInGathering.store(false);
    if (nn::nex::Session::GetInstance() == nullptr) {
        return NURO_RESULT_SUCCESS;
    }
    Nex::SystemData notice(2);
    Nex::SendData message;
    if (const int32_t built = nBuildNotice(0, &notice, &message); built != NURO_RESULT_SUCCESS) {
        message.deleteData();
        return built;
    }
    if (bSeveralMembers()) {
        const CNexMemberLock lock;
        (void)sendReliableAll(&message);
        nn::nex::Scheduler::GetInstance()->Dispatch(0xFFFFFFFFu, 0);
    }
    message.deleteData();
    m_uiLeaving = 1;
    Nex::clearMemberList();
    (void)deleteNetZ();
    // The result of deleteNetZ() is ignored here, so serveGathering goes on to unregister the
    // gathering. In leave() the same failure is returned and the server call is skipped.
    return NURO_RESULT_SUCCESS;
}

// Kicking is a request to one station, addressed by its connection id. This function neither
// changes the member table nor calls the server.
int32_t NexThread::kick(uint32_t connectionId)
{
    Nex::SystemData notice(5);
    Nex::SendData message;
    if (const int32_t built = nBuildNotice(connectionId, &notice, &message); built != NURO_RESULT_SUCCESS) {
        message.deleteData();
        return built;
    }
    const nn::nex::qResult sent =
        nn::nex::DirectStream::Send(connectionId, nn::nex::DirectStream::kReliable, 0, message.buffer, message.size);
    // The buffer is released before the result is tested, so both ways out have freed it.
    message.deleteData();
    if (sent.IsFailure()) {
        NexError::ProcessError();
        return NURO_NEX_ERROR_NETWORK;
    }
    return NURO_RESULT_SUCCESS;
}

namespace {

int32_t nSetParticipation(NexThread* worker, bool open)
{
    // The members are told before the server is asked, and a failed notice ends the request
    // without a server call. With fewer than two members there is nobody to tell.
    if (Nex::getNumMember() >= 2) {
        Nex::SystemData notice(open ? 4 : 3);
        if (const int32_t sent = worker->sendMessage(&notice); sent != NURO_RESULT_SUCCESS) {
            return sent;
        }
    }
    nn::nex::ProtocolCallContext call;
    nn::nex::MatchmakeExtensionClient* client = worker->getMatchmakeClient();
    const bool started = client != nullptr && (open ? client->OpenParticipation(&call, worker->getGatheringId())
                                                    : client->CloseParticipation(&call, worker->getGatheringId()));
    if (!started) {
        NexError::ProcessError();
        return NURO_NEX_ERROR_NETWORK;
    }
    return nWait(&call, kNoCodes);
}

}  // namespace

int32_t NexThread::lock()
{
    const int32_t code = nSetParticipation(this, false);
    if (code == NURO_RESULT_SUCCESS) {
        // The flag changes only once the server has accepted, and it must be set before the
        // publication, which copies it into the buffer. A failed publication does not change the
        // returned code, because the participation is already closed.
        m_bLocked = true;
        (void)updateApplicationData();
    }
    return code;
}

int32_t NexThread::unlock()
{
    const int32_t code = nSetParticipation(this, true);
    if (code == NURO_RESULT_SUCCESS) {
        m_bLocked = false;
        (void)updateApplicationData();
    }
    return code;
}

// The buffer is filled and copied under the member lock, then sent without it. The call can wait
// for up to ten seconds, and other threads would be held up that long if the lock were kept.
int32_t NexThread::updateApplicationData()
{
    const int32_t slots = Nex::getSlotNum();
    const uint16_t members = Nex::getNumMember();
    std::vector<uint8_t> bytes;
    {
        // The main thread writes the beacon block under the same lock.
        const CNexMemberLock lock;
        NexApplicationBuffer& buffer = rWorkerGathering().applicationBuffer;
        buffer.Set<kBufferPublished>(1);
        // The count fields get the low byte only, as in find(), so values up to 255 are kept
        // exactly.
        buffer.Set<kBufferSlotCount>(slots & 0xFF);
        buffer.Set<kBufferMemberCount>(members & 0xFF);
        buffer.Set<kBufferLocked>(m_bLocked ? 1 : 0);
        bytes.assign(buffer.aby, buffer.aby + kApplicationBufferSize);
    }
    nn::nex::ProtocolCallContext call;
    call.SetDeadline(nn::nex::Time::ConvertTimeoutToDeadline(kUpdateTimeoutMs));
    nn::nex::MatchmakeExtensionClient* client = getMatchmakeClient();
    // A missing client, a call that does not start and a call that fails or passes its deadline
    // all end in the same recorded network error.
    if (client != nullptr && client->UpdateApplicationBuffer(&call, m_uiGatheringId, bytes) && call.Wait()) {
        return NURO_RESULT_SUCCESS;
    }
    NexError::ProcessError();
    return NURO_NEX_ERROR_NETWORK;
}

// The stored buffer is refreshed with the current and maximum member numbers before it is sent.
// hostUpdateOwner calls this after taking over a gathering, so that the published data comes from
// the new owner.
int32_t NexThread::remakeAppricationData()
{
    Nex::setApplicationData(Nex::getNumMember(), Nex::getMaxMember());
    return updateApplicationData();
}

void NexThread::serveGathering(const NexMessage& request)
{
    Nex::Context* context = pWorkerContext();
    switch (request.type) {
    case NEX_MESSAGE_OPEN: {
        clear();
        // Raised before the open announces itself to the host, as the join's flag is: the host's
        // station connecting as soon as the announcement has gone belongs to this open.
        context->gatheringOpening = 1;
        const int32_t code = open();
        if (code != NURO_RESULT_SUCCESS) {
            context->gatheringOpening = 0;
            forgetSessionKey();
            PostGatheringResult(NEX_MESSAGE_OPEN, code);
            return;
        }
        // Receiving is switched on before the result is posted, so it is already active when the
        // requester learns of the success.
        context->receiveEnabled.store(true);
        // An owner is finished here. A guest returns with gatheringOpening still at 1 and no
        // result posted, because its open is not complete yet.
        if (isMaster()) {
            context->gatheringOpening = 0;
            s_OpenBlock = {0, 0};
            PostGatheringResult(NEX_MESSAGE_OPEN, 0, &s_OpenBlock);
        }
        return;
    }
    case NEX_MESSAGE_CREATE: {
        clear();
        int32_t code = registerGathering();
        if (code == NURO_RESULT_SUCCESS) {
            code = create();
            // The steps are undone in reverse order, first the peer session and then the
            // registration. If registering itself failed, neither exists and neither call is made.
            if (code != NURO_RESULT_SUCCESS) {
                (void)deleteNetZ();
                (void)unregisterGathering();
            }
        }
        if (code != NURO_RESULT_SUCCESS) {
            forgetSessionKey();
        }
        s_CreateBlock = {0, 0};
        PostGatheringResult(NEX_MESSAGE_CREATE, code, &s_CreateBlock);
        return;
    }
    case NEX_MESSAGE_FIND:
        // The result carries only the code of find(); the number of gatherings is read with
        // getSearchNum.
        PostGatheringResult(NEX_MESSAGE_FIND, find());
        return;
    case NEX_MESSAGE_JOIN: {
        clear();
        // The index comes from the stored join parameters, not from the request message.
        int32_t code = participate(rWorkerGathering().joinParam.index);
        if (code == NURO_RESULT_SUCCESS) {
            // Raised before the join announces itself: a station that connects as soon as the
            // announcement has gone belongs to this join, not to a member joining later.
            context->gatheringJoining = 1;
            code = join();
            // A join that has started well posts nothing here and leaves gatheringJoining at 1.
            // Only failures fall through to the result below.
            if (code == NURO_RESULT_SUCCESS) {
                context->receiveEnabled.store(true);
                return;
            }
            context->gatheringJoining = 0;
            (void)endParticipate();
        }
        forgetSessionKey();
        // The failure result also carries the local slot, read after the participation has been
        // ended.
        s_JoinBlock = {Nex::getLocalSlot(), 0};
        PostGatheringResult(NEX_MESSAGE_JOIN, code, &s_JoinBlock);
        return;
    }
    case NEX_MESSAGE_LEAVE: {
        clear();
        // The peer session goes first and the server second. If the first step fails, the server
        // is not asked and the result carries that failure.
        int32_t code = leave();
        if (code == NURO_RESULT_SUCCESS) {
            code = isMaster() && rWorkerGathering().hostMigration == 0 ? unregisterGathering() : endParticipate();
        }
        PostGatheringResult(NEX_MESSAGE_LEAVE, code);
        return;
    }
    case NEX_MESSAGE_DELETE: {
        clear();
        int32_t code = delete_session();
        if (code == NURO_RESULT_SUCCESS) {
            code = unregisterGathering();
        }
        PostGatheringResult(NEX_MESSAGE_DELETE, code);
        return;
    }
    case NEX_MESSAGE_KICK:
        // While an open or join is under way no kick is sent and no result is posted here. The
        // flag raised is the one the notification handler uses to make that open or join fail.
        if (context->gatheringOpening != 0 || context->gatheringJoining != 0) {
            rWorkerGathering().kickPending = 1;
            return;
        }
        // The slot is looked up before the notice goes out, while the station is still expected in
        // the table, so that the result can name it.
        s_KickBlock = {Nex::slotFromConnectionId(static_cast<uint32_t>(request.value)), 0};
        PostGatheringResult(NEX_MESSAGE_KICK, kick(static_cast<uint32_t>(request.value)), &s_KickBlock);
        return;
    case NEX_MESSAGE_LOCK:
        PostGatheringResult(NEX_MESSAGE_LOCK, lock());
        return;
    case NEX_MESSAGE_UNLOCK:
        PostGatheringResult(NEX_MESSAGE_UNLOCK, unlock());
        return;
    default:
        // Requests of other types are ignored without a result.
        return;
    }
}

}  // namespace Nuro
