// The gathering's system messages on the worker: the host's answer to a console that announces
// itself, the host's member list and session information copied into a new member, the notices of
// leaving, closing, locking, unlocking and removal; and the end of an open or a join that waits for
// the host. Kinds 6 to 9 carry what another console says the gathering holds: a list longer than the
// gathering, an addition without a record, a malformed record or session information longer than
// its block is dropped and counted, and what this console holds stays as it was. The notices of
// closing, locking, unlocking and removal and the host's answers are taken only from the owner or
// the session host, and a departure only from the station that departs.
#include <algorithm>
#include <atomic>
#include <cstring>

#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_send.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"

namespace Nuro {

namespace {

constexpr uint32_t kKindOffset = NuroHeader::kSize;
constexpr uint32_t kPayloadOffset = kKindOffset + 4;
constexpr uint32_t kRecordSize = sizeof(NexMember);
// Passes an unfinished open or join waits before it gives up.
constexpr uint32_t kWaitPasses = 3000;

std::atomic<uint32_t> s_uiSystemDropped{0};

void PostSystemResult(NexMessageType kind, int32_t code, uintptr_t value = 0)
{
    Nex::getNexMessageQueue()->postResult(kind, static_cast<uint32_t>(code), value);
}

// Queues a system message of kind with payload to one connection; failures to build are dropped.
void SendSystem(uint32_t kind, uint32_t to, const void* payload, uint32_t size)
{
    Nex::SystemData message(kind);
    if (message.setData(payload, size) == NURO_RESULT_SUCCESS) {
        (void)Nex::_send(to, message.buffer, static_cast<int32_t>(message.size), true, NURO_MODULE_NEX, true, false, false);
    }
}

NexMember Record(const uint8_t* bytes)
{
    NexMember record{};
    std::memcpy(record.aby, bytes, kRecordSize);
    return record;
}

uint32_t uiBe32(const uint8_t* bytes) { return uiHeaderWord(bytes, RawU32(0)); }

// Whether sender speaks for the gathering: the session host's station, or the station of the member
// whose principal id is the owner's.
bool bFromOwnerOrHost(uint32_t sender)
{
    const Nex::Context* context = Nex::getContext();
    const CNexMemberLock lock;
    const NexMemberTable& table = context->members;
    if (sender == table.hostStationId) {
        return true;
    }
    for (uint32_t slot = 0; slot < table.length; ++slot) {
        const NexMember& record = table.records[slot];
        if (record.uiConnectionId() == sender) {
            return record.uiPrincipalId() == table.ownerPrincipalId && table.ownerPrincipalId != 0;
        }
    }
    return false;
}

// Whether a message of kind may come from sender: the gathering's notices and the host's answers
// only from the owner or the host, a departure only for the departing station itself.
bool bSenderMay(uint32_t kind, uint32_t sender, const uint8_t* payload, uint32_t size)
{
    switch (kind) {
    case 1:
        return size < 4 || uiBe32(payload) == sender;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        return bFromOwnerOrHost(sender);
    default:
        return true;
    }
}

}  // namespace

uint32_t NexThread::getSystemDroppedCount() { return s_uiSystemDropped.load(); }

void NexThread::dropSystemMessage() { s_uiSystemDropped.fetch_add(1); }

void NexThread::answerJoin(uint32_t sender, const uint8_t* announced)
{
    Nex::Context* context = Nex::getContext();
    dispatchAll();
    {
        const CNexMemberLock lock;
        NexMemberTable& table = context->members;
        int32_t newSlot = -1;
        for (uint32_t slot = 0; slot < table.length; ++slot) {
            NexMember& record = table.records[slot];
            if (record.uiConnectionId() != sender) {
                continue;
            }
            const NexMember from = Record(announced);
            std::memcpy(record.aby + kMemberName.uiOffset, from.pName(), NexMember::kNameSize);
            record.Set<kMemberNameLength>(NexMember::kNameSize);
            record.SetState(NexMember::kStateActive);
            record.SetPrincipalId(from.uiPrincipalId());
            newSlot = static_cast<int32_t>(slot);
            break;
        }
        SendSystem(6, sender, table.records, table.length * kRecordSize);
        const int32_t own = Nex::getLocalSlot();
        const uint32_t added = newSlot >= 0 ? static_cast<uint32_t>(newSlot) + 1 : 0;
        for (uint32_t slot = 0; slot < table.length; ++slot) {
            const NexMember& record = table.records[slot];
            if (static_cast<int32_t>(slot) != own && static_cast<int32_t>(slot) != newSlot && record.isValid()) {
                SendSystem(7, record.uiConnectionId(), table.records, added * kRecordSize);
            }
        }
        const uint32_t infoSize = context->sessionInfoSize > 0 ? static_cast<uint32_t>(context->sessionInfoSize) : 0;
        SendSystem(8, sender, context->sessionInfo, std::min(infoSize, static_cast<uint32_t>(Nex::kSessionInfoSize)));
        dispatchAll();
    }
    Nex::updateMember();
    PostSystemResult(NEX_MESSAGE_MEMBER_JOINED, 0, sender);
}

bool NexThread::takeMemberList(const uint8_t* records, uint32_t n)
{
    Nex::Context* context = Nex::getContext();
    {
        const CNexMemberLock lock;
        NexMemberTable& table = context->members;
        if (n == 0 || n > table.maxMember || n > NexMemberTable::kSlotCapacity) {
            return false;
        }
        for (uint32_t i = 0; i < n; ++i) {
            if (!Record(records + i * kRecordSize).isWellFormed()) {
                return false;
            }
        }
        if (table.length > table.maxMember) {
            Nex::clearMemberList();
        }
        while (table.length < n) {
            table.records[table.length++] = NexMember{};
        }
        if (!Nex::mergeMemberList(records, n)) {
            return false;
        }
        m_uiWaitCount = 0;
    }
    m_bMemberListReceived = true;
    Nex::updateMember();
    return true;
}

bool NexThread::takeMemberAdded(const uint8_t* records, uint32_t n)
{
    Nex::Context* context = Nex::getContext();
    uint32_t added = 0;
    {
        const CNexMemberLock lock;
        NexMemberTable& table = context->members;
        const NexMember received = n != 0 ? Record(records + (n - 1) * kRecordSize) : NexMember{};
        if (n == 0 || n > table.maxMember || n > NexMemberTable::kSlotCapacity || !received.isWellFormed()) {
            return false;
        }
        while (table.length < n) {
            table.records[table.length++] = NexMember{};
        }
        NexMember& member = table.records[n - 1];
        const bool wasValid = member.isValid();
        member = NexMember{};
        std::memcpy(member.aby, received.aby, kRecordSize);
        // A new member stays inactive until its station connects here; when the station connected
        // before the host's notice, no later callback would activate it, so it is active now.
        if (!wasValid && !Nex::stationInSession(member.uiConnectionId())) {
            member.SetState(NexMember::kStateInactive);
        }
        Nex::updateMember();
        if (member.isValid()) {
            added = member.uiConnectionId();
        }
    }
    if (added != 0) {
        PostSystemResult(NEX_MESSAGE_MEMBER_JOINED, 0, added);
    }
    return true;
}

bool NexThread::takeSessionInfo(const uint8_t* info, uint32_t size, bool update)
{
    Nex::Context* context = Nex::getContext();
    if (size > static_cast<uint32_t>(Nex::kSessionInfoSize)) {
        return false;
    }
    {
        const CNexMemberLock lock;
        context->sessionInfoSize = static_cast<int32_t>(size);
        if (size != 0) {
            std::memcpy(context->sessionInfo, info, size);
        }
    }
    if (update) {
        PostSystemResult(NEX_MESSAGE_SESSION_INFO, 0);
    } else {
        m_bSessionInfoReceived = true;
    }
    return true;
}

void NexThread::receivePolling()
{
    uint8_t* message = Nex::getReceiveSystemData(NURO_MODULE_NEX);
    if (message == nullptr) {
        return;
    }
    const uint32_t total = uiHeaderWord(message, kHeaderTotalSize);
    const uint32_t sender = uiHeaderWord(message, kHeaderSenderId);
    const uint8_t* payload = message + kPayloadOffset;
    const uint32_t size = total >= kPayloadOffset ? total - kPayloadOffset : 0;
    bool handled = total >= kPayloadOffset && bSenderMay(uiBe32(message + kKindOffset), sender, payload, size);
    Nex::Context* context = Nex::getContext();
    switch (handled ? uiBe32(message + kKindOffset) : 0xFFFFFFFFu) {
    case 0:
        handled = size >= kRecordSize;
        if (handled) {
            answerJoin(sender, payload);
        }
        break;
    case 1:
        handled = size >= 4;
        if (handled) {
            PostSystemResult(NEX_MESSAGE_MEMBER_LEFT, 0, uiBe32(payload));
            if (m_uiLeaving == 0) {
                reduceMemberList();
            }
            Nex::updateMember();
        }
        break;
    case 2:
        PostSystemResult(NEX_MESSAGE_DISCONNECTED, NURO_NEX_ERROR_GATHERING_CLOSED);
        break;
    case 3:
        m_bLocked = true;
        PostSystemResult(NEX_MESSAGE_LOCK, 0);
        break;
    case 4:
        m_bLocked = false;
        PostSystemResult(NEX_MESSAGE_UNLOCK, 0);
        break;
    case 5:
        if (context->gatheringOpening == 0 && context->gatheringJoining == 0) {
            m_uiLeaving = 1;
        }
        context->receiveEnabled.store(false);
        PostSystemResult(NEX_MESSAGE_DISCONNECTED, NURO_NEX_ERROR_KICKED);
        break;
    case 6:
        handled = takeMemberList(payload, size / kRecordSize);
        break;
    case 7:
        handled = takeMemberAdded(payload, size / kRecordSize);
        break;
    case 8:
    case 9:
        handled = takeSessionInfo(payload, size, uiBe32(message + kKindOffset) == 9);
        break;
    default:
        // Kinds above 9 are released without effect.
        break;
    }
    if (!handled) {
        dropSystemMessage();
    }
    Nex::releaseBuffer(message);
}

bool NexThread::finishWaiting(NexMessageType kind, bool join)
{
    Nex::Context* context = Nex::getContext();
    if (context->gathering.kickPending != 0) {
        (void)leave();
        (void)endParticipate();
        clear();
        PostSystemResult(kind, NURO_NEX_ERROR_JOIN);
        return true;
    }
    if (m_bMemberListReceived && m_bSessionInfoReceived && Nex::memberIsValidAll()) {
        (join ? context->gatheringJoining : context->gatheringOpening) = 0;
        m_bMemberListReceived = false;
        m_bInGathering.store(true);
        m_bSessionInfoReceived = false;
        PostSystemResult(kind, NURO_RESULT_SUCCESS);
        return true;
    }
    if (m_uiWaitCount > kWaitPasses) {
        // A timed-out open resets before it ends its participation; a join ends it first.
        (void)leave();
        if (join) {
            (void)endParticipate();
            clear();
        } else {
            clear();
            (void)endParticipate();
        }
        PostSystemResult(kind, NURO_NEX_ERROR_JOIN);
        return true;
    }
    ++m_uiWaitCount;
    Nex::clearReceiveData(NURO_MODULE_NET);
    return false;
}

void NexThread::openPolling() { (void)finishWaiting(NEX_MESSAGE_OPEN, false); }

void NexThread::joinPolling() { (void)finishWaiting(NEX_MESSAGE_JOIN, true); }

}  // namespace Nuro
