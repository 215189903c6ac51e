// The send path on the worker: one queued record per send request, to one connection, to the members
// of a slot set or to every member over the direct stream, to the own receive list for a send to
// this console, or to the voice-chat hook; the worker's own control broadcasts and raw datagrams.
#include <vector>

#include "online/nex/nex_error.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_send.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_netz.h"

namespace Nuro {

namespace {

constexpr uint32_t kDirectTarget = 0x00C00000u;

void PostSendResult(NexMessageType kind, int32_t code)
{
    Nex::getNexMessageQueue()->postResult(kind, static_cast<uint32_t>(code), 0);
}

// The connection ids of the valid members other than this console, in slot order.
std::vector<uint32_t> OtherMemberIds()
{
    std::vector<uint32_t> ids;
    const Nex::Context* context = Nex::getContext();
    if (context == nullptr) {
        return ids;
    }
    const CNexMemberLock lock;
    const NexMemberTable& table = context->members;
    const uint32_t own = Nex::getMyConnectionId();
    for (uint32_t slot = 0; slot < table.length; ++slot) {
        const NexMember& record = table.records[slot];
        if (record.isValid() && record.uiConnectionId() != own) {
            ids.push_back(record.uiConnectionId());
        }
    }
    return ids;
}

// Sends to one connection, or stores in the own receive list when it is this console's.
bool bSendOne(const Nex::SendData* record, uint32_t type)
{
    if (record->destination == Nex::getMyConnectionId()) {
        const bool stored = Nex::storeReceiveData(record->destination, record->buffer, record->size);
        PostSendResult(NEX_MESSAGE_RECEIVE, stored ? NURO_RESULT_SUCCESS : NURO_NEX_ERROR_NO_MEMORY);
        return true;
    }
    return nn::nex::DirectStream::Send(record->destination, type, 0, record->buffer, record->size).IsSuccess();
}

// Each slot of the record's mask whose member has a connection id, until a send fails. A mask with
// no connected member sends nothing and counts as sent.
template <typename Send>
bool bSendSlots(Nex::SendData* record, Send send)
{
    const uint32_t mask = record->destination;
    for (int32_t slot = 0; slot < Nex::getSlotNum() && slot < 32; ++slot) {
        if ((mask & (1u << slot)) == 0) {
            continue;
        }
        const uint32_t id = Nex::connectionIdFromSlot(slot);
        if (id == 0) {
            continue;
        }
        record->destination = id;
        if (!send(record)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool NexThread::sendReliable(Nex::SendData* record) { return bSendOne(record, nn::nex::DirectStream::kReliable); }

bool NexThread::sendUnreliable(Nex::SendData* record) { return bSendOne(record, 0); }

bool NexThread::sendReliableAll(Nex::SendData* record)
{
    for (const uint32_t id : OtherMemberIds()) {
        const nn::nex::qResult sent =
            nn::nex::DirectStream::Send(id, nn::nex::DirectStream::kReliable, 0, record->buffer, record->size);
        if (sent.GetCode() != nn::nex::qResult::kSuccessCode) {
            return false;
        }
    }
    return true;
}

bool NexThread::sendUnreliableAll(Nex::SendData* record)
{
    return nn::nex::DirectStream::SendAll(0, record->buffer, record->size).IsSuccess();
}

bool NexThread::sendVoiceChat(Nex::SendData* record)
{
    int (*hook)(void*, int) = _nuroNexGetSendChatFunc();
    return hook != nullptr && hook(record->buffer, static_cast<int>(record->size)) != 0;
}

int32_t NexThread::send()
{
    if (m_pNetZ == nullptr || !nn::nex::DirectStream::IsEnabled()) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    Nex::SendData record;
    if (!Nex::takeSendData(&record)) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    bool known = true;
    bool sent = false;
    if (record.delivery == Nex::SendData::kReliable) {
        switch (record.route) {
        case Nex::SendData::kRouteAll: sent = sendReliableAll(&record); break;
        case Nex::SendData::kRouteOne: sent = sendReliable(&record); break;
        case Nex::SendData::kRouteSlots:
            sent = bSendSlots(&record, [this](Nex::SendData* r) { return sendReliable(r); });
            break;
        default: known = false; break;
        }
    } else if (record.delivery == Nex::SendData::kUnreliable) {
        switch (record.route) {
        case Nex::SendData::kRouteAll: sent = sendUnreliableAll(&record); break;
        case Nex::SendData::kRouteOne:
            sent = Nex::isChatData(&record) ? sendVoiceChat(&record) : sendUnreliable(&record);
            break;
        case Nex::SendData::kRouteSlots:
            sent = Nex::isChatData(&record) ? sendVoiceChat(&record)
                                            : bSendSlots(&record, [this](Nex::SendData* r) { return sendUnreliable(r); });
            break;
        default: known = false; break;
        }
    } else {
        known = false;
    }
    record.deleteData();
    if (!known) {
        // A route no branch serves (a flagged broadcast's 6) or a delivery of neither kind: the
        // record is freed and counted failed, and the queue moves on.
        m_uiSendFailed.fetch_add(1);
        PostSendResult(NEX_MESSAGE_SEND, NURO_NEX_ERROR_INVALID_PARAM);
        NexError::ProcessError();
        PostSendResult(NEX_MESSAGE_SEND, NURO_NEX_ERROR_NETWORK);
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    if (sent) {
        PostSendResult(NEX_MESSAGE_SEND, NURO_RESULT_SUCCESS);
        return NURO_RESULT_SUCCESS;
    }
    m_uiSendFailed.fetch_add(1);
    NexError::ProcessError();
    PostSendResult(NEX_MESSAGE_SEND, NURO_NEX_ERROR_NETWORK);
    return NURO_NEX_ERROR_NETWORK;
}

int32_t NexThread::sendDirect(void* block)
{
    auto* direct = static_cast<SNexDirectSend*>(block);
    if (direct == nullptr) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    const int32_t type = _nuroNexGetAllocatorType();
    const bool enabled = nn::nex::DirectStream::IsEnabled();
    if (enabled && nn::nex::DirectStream::Send(kDirectTarget + direct->port, 0, 0, direct->data, direct->size).IsSuccess()) {
        if (nn::nex::Scheduler* scheduler = nn::nex::Scheduler::GetInstance()) {
            scheduler->Dispatch(0xFFFFFFFFu, 0);
        }
    }
    _nuroFree(direct->data, "sendDirect", type);
    _nuroFree(direct, "sendDirect", type);
    return enabled ? NURO_RESULT_SUCCESS : NURO_NEX_ERROR_NOT_READY;
}

int32_t NexThread::sendMessage(Nex::SystemData* message)
{
    if (message == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    uint8_t own[4];
    SetRawField(own, RawU32(0), static_cast<int32_t>(Nex::getMyConnectionId()));
    int32_t built = message->setData(own, sizeof(own));
    if (built != NURO_RESULT_SUCCESS) {
        return built;
    }
    Nex::SendData record;
    built = record.setSystemData(0, message->buffer, static_cast<int32_t>(message->size), NURO_MODULE_NEX);
    if (built != NURO_RESULT_SUCCESS) {
        return built;
    }
    record.delivery = Nex::SendData::kReliable;
    record.route = Nex::SendData::kRouteAll;
    const bool sent = sendReliableAll(&record);
    record.deleteData();
    return sent ? NURO_RESULT_SUCCESS : NURO_NEX_ERROR_BROADCAST;
}

}  // namespace Nuro
