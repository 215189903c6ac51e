// The send path on the sending thread: a message built behind its header, queued as one record
// under the context mutex, and one send request posted to the worker per record.
#include "online/nex/nex_send.h"

#include <atomic>
#include <cstring>
#include <deque>

#include "online/nex/nex_message_queue.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/nex/nex_station.h"

namespace Nuro {

namespace {

constexpr uint32_t kSendAlignment = 32;
// The largest payload a header's total size can count.
constexpr int32_t kMaxPayload = INT32_MAX - static_cast<int32_t>(NuroHeader::kSize);
// Flags bit of a broadcast that asks for route 6.
constexpr int32_t kBroadcastFlag = 0x10;

// The send queue, read and written under the context mutex.
std::deque<Nex::SendData> s_SendQueue;

int32_t nSendAllocatorType() { return _nuroNexGetAllocatorType(); }

// The slot mask of a header: mask when given, all slots for the to-all id, else the bit of the
// lowest slot that holds destinationId (0 when none below 32 does).
uint32_t uiSlotMask(uint32_t destinationId, uint32_t mask)
{
    // A mask given by the caller wins even over the to-all id. Only a mask of 0 lets the
    // destination decide.
    if (mask != 0) {
        return mask;
    }
    if (destinationId == NuroHeader::kDestinationAll) {
        return NuroHeader::kSlotMaskAll;
    }
    const int32_t slot = Nex::slotFromConnectionId(destinationId);
    // A destination in slot 3 gives 1 << 3 = 8. The range test comes first because a negative slot
    // means no holder and a shift by 32 or more is undefined for a 32-bit value.
    return slot >= 0 && slot < 32 ? 1u << slot : 0;
}

// Queues the built record and posts its request: the success answer, or the posting code with the
// record taken back and freed.
int32_t nEnqueue(Nex::SendData record, int32_t answer)
{
    // The queue gets its own copy of the record, so the buffer pointer is kept as the key that
    // finds that copy again if posting fails.
    uint8_t* buffer = record.buffer;
    {
        const CNexMemberLock lock;
        // The record goes in before the request is posted. In the other order the worker could
        // answer the request while the queue was still empty. The lock ends with this block, so it
        // is not held while posting.
        s_SendQueue.push_back(record);
    }
    // The request's value is 0: it does not name the record. The worker side takes whatever is at
    // the front of the queue, so records leave in the order they were pushed.
    const int32_t posted = Nex::getNexMessageQueue()->postRequest(NEX_MESSAGE_SEND, 0);
    if (posted == NURO_RESULT_SUCCESS) {
        return answer;
    }
    const CNexMemberLock lock;
    // The whole queue is searched because other threads may have pushed behind this record since
    // the lock was released. If the record has already been taken, nothing matches and the buffer
    // is left to whoever took it.
    for (auto it = s_SendQueue.begin(); it != s_SendQueue.end(); ++it) {
        if (it->buffer == buffer) {
            it->deleteData();
            s_SendQueue.erase(it);
            break;
        }
    }
    return posted;
}

// Builds with build, then queues with delivery and route: answer, or the first failing code.
template <typename Build>
int32_t nBuildAndEnqueue(uint32_t delivery, uint32_t route, uint32_t destination, int32_t answer, Build build)
{
    if (Nex::getContext() == nullptr) {
        return Nex::notStarted();
    }
    Nex::SendData record;
    const int32_t built = build(&record);
    // A failing build leaves no buffer in this fresh record, so there is nothing to free here.
    if (built != NURO_RESULT_SUCCESS) {
        return built;
    }
    // Set after the build because setData writes the record's destination as well; the values
    // passed to this function must be the ones that stay.
    record.delivery = delivery;
    record.route = route;
    record.destination = destination;
    return nEnqueue(record, answer);
}

uint32_t uiDelivery(bool reliable) { return reliable ? Nex::SendData::kReliable : Nex::SendData::kUnreliable; }

// Null while no hook is registered. It is atomic because it is stored and loaded without the
// context mutex.
std::atomic<int (*)(void*, int)> s_pfnChatHook{nullptr};

}  // namespace

// Builds a complete message, header and payload in one allocation, and makes it the record's
// buffer. On any failure the record keeps what it held before. The payload is copied, so the
// caller may reuse data as soon as this returns.
int32_t Nex::SendData::setData(uint32_t destinationId, const void* data, int32_t payloadSize, NuroModule module, bool tcp,
                               bool system, uint32_t mask)
{
    // Null data is accepted only with a size of 0, which builds a message of the header alone.
    if (payloadSize < 0 || payloadSize > kMaxPayload || (data == nullptr && payloadSize != 0)) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    if (nn::nex::Station::GetLocalInstance() == nullptr) {
        return NURO_NEX_ERROR_GATHERING_CLOSED;
    }
    // Cannot overflow, since the payload was limited above. With the 56-byte header, a payload of
    // 100 bytes gives a total of 156.
    const uint32_t total = static_cast<uint32_t>(payloadSize) + NuroHeader::kSize;
    auto* message = static_cast<uint8_t*>(_nuroMalloc(kSendAlignment, total, "setData", nSendAllocatorType()));
    if (message == nullptr) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    // Only the header is cleared, as the payload is copied over the rest. Header words not set
    // below, such as the TCP words, therefore go out as 0.
    std::memset(message, 0, NuroHeader::kSize);
    SetHeaderWord(message, kHeaderTotalSize, total);
    SetHeaderWord(message, kHeaderSenderId, getMyConnectionId());
    SetHeaderWord(message, kHeaderDestinationId, destinationId);
    SetHeaderWord(message, kHeaderSlotMask, uiSlotMask(destinationId, mask));
    SetHeaderWord(message, kHeaderTcpFlag, tcp ? 1 : 0);
    SetHeaderWord(message, kHeaderSystemFlag, system ? 1 : 0);
    SetHeaderWord(message, kHeaderModule, module);
    if (payloadSize != 0) {
        std::memcpy(message + NuroHeader::kSize, data, static_cast<size_t>(payloadSize));
    }
    // The earlier buffer is freed only now, once the new message is complete, so data may even
    // point into it.
    deleteData();
    destination = destinationId;
    buffer = message;
    size = total;
    return NURO_RESULT_SUCCESS;
}

int32_t Nex::SendData::setSystemData(uint32_t destinationId, const void* data, int32_t payloadSize, NuroModule module)
{
    // The mask of 0 leaves the slot mask to be worked out from destinationId. On the receiving
    // side this flag pair, TCP clear and system set, is what getReceiveData matches when asked for
    // system messages.
    return setData(destinationId, data, payloadSize, module, false, true, 0);
}

int32_t Nex::SendData::setTcpData(uint32_t destinationId, const void* data, int32_t payloadSize)
{
    return setData(destinationId, data, payloadSize, NURO_MODULE_NET, true, false, 0);
}

// Builds a system message with the TCP flag set, then fills in the TCP words. tcpHeader is either
// null or an array of at least NuroHeader::kTcpWordCount words.
int32_t Nex::SendData::setTcpSystemData(uint32_t destinationId, const void* data, int32_t payloadSize,
                                        const uint32_t* tcpHeader)
{
    const int32_t built = setData(destinationId, data, payloadSize, NURO_MODULE_NET, true, true, 0);
    if (built != NURO_RESULT_SUCCESS) {
        return built;
    }
    // Replaces the mask that setData worked out from the destination. A mask of 0 has no bits
    // beyond the slot count, so it passes the receiver's slot mask check.
    SetHeaderWord(buffer, kHeaderSlotMask, 0);
    // With a null tcpHeader the loop does not run and the words keep the zeros from setData.
    for (uint32_t word = 0; tcpHeader != nullptr && word < NuroHeader::kTcpWordCount; ++word) {
        SetRawField(buffer, kHeaderTcpWords.At(word), static_cast<int32_t>(tcpHeader[word]));
    }
    return NURO_RESULT_SUCCESS;
}

// Rewrites two header words of a message already built. The record's own destination and the
// header's slot mask stay as setData left them. Without a buffer it does nothing, so callers may
// run it after a failed build.
void Nex::SendData::setHeader(uint32_t destinationId, bool system, bool toAll, bool /*unused*/)
{
    if (buffer == nullptr) {
        return;
    }
    SetHeaderWord(buffer, kHeaderSystemFlag, system ? 1 : 0);
    SetHeaderWord(buffer, kHeaderDestinationId, toAll ? 0 : destinationId);
}

// Clearing the pointer makes a second call harmless. The record's size is not reset.
void Nex::SendData::deleteData()
{
    if (buffer != nullptr) {
        _nuroFree(buffer, "deleteData", nSendAllocatorType());
        buffer = nullptr;
    }
}

Nex::SystemData::~SystemData()
{
    if (buffer != nullptr) {
        _nuroFree(buffer, "SystemData", nSendAllocatorType());
    }
}

// Lays out a block of the 4-byte kind followed by the payload: 12 payload bytes give a size of 16,
// with the payload at offset 4. When the block is sent as a message's payload, the kind is the
// word right behind the header, where bAnnouncement looks for it.
int32_t Nex::SystemData::setData(const void* payload, uint32_t payloadSize)
{
    // The 4 bytes held back are for the kind, so the finished block still fits within kMaxPayload.
    if (payloadSize > static_cast<uint32_t>(kMaxPayload) - 4) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    auto* block = static_cast<uint8_t*>(_nuroMalloc(kSendAlignment, payloadSize + 4, "SystemData::setData", nSendAllocatorType()));
    if (block == nullptr) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    SetRawField(block, RawU32(0), static_cast<int32_t>(kind));
    if (payload != nullptr && payloadSize != 0) {
        std::memcpy(block + 4, payload, payloadSize);
    }
    // The old block is released only after the new one is filled, so a failed allocation keeps the
    // earlier content.
    if (buffer != nullptr) {
        _nuroFree(buffer, "SystemData", nSendAllocatorType());
    }
    buffer = block;
    size = payloadSize + 4;
    return NURO_RESULT_SUCCESS;
}

// Success answers the payload size rather than 0, as it also does for unicast and multicast.
int32_t Nex::broadcast(const void* data, int32_t size, int32_t flags, NuroModule module)
{
    const uint32_t route = (flags & kBroadcastFlag) != 0 ? SendData::kRouteFlaggedBroadcast : SendData::kRouteAll;
    return nBuildAndEnqueue(SendData::kReliable, route, 0, size,
                            [&](SendData* r) { return r->setData(0, data, size, module, false, false, 0); });
}

int32_t Nex::unicast(const void* data, int32_t size, uint32_t id, int32_t /*flags*/, NuroModule module)
{
    return nBuildAndEnqueue(SendData::kReliable, SendData::kRouteOne, id, size,
                            [&](SendData* r) { return r->setData(id, data, size, module, false, false, 0); });
}

int32_t Nex::multicast(const void* data, int32_t size, uint32_t mask, int32_t /*flags*/, NuroModule module)
{
    // On this route the record's destination holds the slot mask, not a connection id.
    return nBuildAndEnqueue(SendData::kReliable, SendData::kRouteSlots, mask, size,
                            [&](SendData* r) { return r->setData(mask, data, size, module, false, false, 0); });
}

// Builds with id and then adjusts the header. When all is set, the header's destination becomes 0,
// while the record's destination and the slot mask still come from id.
int32_t Nex::_send(uint32_t id, const void* data, int32_t size, bool reliable, NuroModule module, bool system, bool all,
                   bool tcp)
{
    const uint32_t route = all ? SendData::kRouteAll : SendData::kRouteOne;
    const uint32_t headerId = all ? 0 : id;
    return nBuildAndEnqueue(uiDelivery(reliable), route, id, size, [&](SendData* r) {
        const int32_t built = r->setData(id, data, size, module, tcp, system, 0);
        r->setHeader(headerId, system, all, false);
        return built;
    });
}

int32_t Nex::_sendAll(uint32_t id, const void* data, int32_t size, bool reliable, NuroModule module, bool system)
{
    return _send(id, data, size, reliable, module, system, true, false);
}

// Takes the route to all with a header destination of 0; a non-zero mask goes into the header as
// the slots meant. A mask of 0 falls back to the one worked out from id.
int32_t Nex::_sendMulti(uint32_t id, const void* data, int32_t size, bool reliable, NuroModule module, bool tcp,
                        uint32_t mask)
{
    return nBuildAndEnqueue(uiDelivery(reliable), SendData::kRouteAll, id, size, [&](SendData* r) {
        const int32_t built = r->setData(id, data, size, module, tcp, false, mask);
        r->setHeader(0, false, true, false);
        return built;
    });
}

// Success answers 0 here, not the payload size that _send gives.
int32_t Nex::_sendSystemMessage(uint32_t id, const void* data, int32_t size, bool reliable, const uint32_t* tcpHeader,
                                bool all)
{
    const uint32_t route = all ? SendData::kRouteAll : SendData::kRouteOne;
    return nBuildAndEnqueue(uiDelivery(reliable), route, id, NURO_RESULT_SUCCESS,
                            [&](SendData* r) { return r->setTcpSystemData(id, data, size, tcpHeader); });
}

int32_t Nex::_sendTcpSystemMessage(uint32_t id, const void* data, int32_t size, bool reliable, const uint32_t* tcpHeader)
{
    return _sendSystemMessage(id, data, size, reliable, tcpHeader, false);
}

int32_t Nex::sendMessage(NuroNexMatchingGathering* gathering, const void* data, uint32_t size,
                         const NuroNexMatchingMessageDestination* destination, int32_t flags)
{
    // The low four bits choose the form: 1 for everyone, 2 for one slot, 3 for a list of slots.
    // Higher bits are options, so flags of 0x11 is a broadcast with kBroadcastFlag set.
    const int32_t kind = flags & 15;
    if (gathering == nullptr || data == nullptr || size == 0 || kind == 0 || kind > 3 ||
        size > static_cast<uint32_t>(kMaxPayload) || (kind != 1 && destination == nullptr)) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    const auto length = static_cast<int32_t>(size);
    if (kind == 1) {
        return broadcast(data, length, flags, NURO_MODULE_NEX);
    }
    if (kind == 2) {
        // A slot that holds no member (negative, beyond the list, or emptied) has no connection to
        // send to: refused here, not queued to fail on the worker.
        const int32_t slot = static_cast<int32_t>(destination->first);
        const uint32_t id = slot < 0 ? 0 : connectionIdFromSlot(slot);
        if (id == 0) {
            return NURO_NEX_ERROR_NO_MEMBER;
        }
        return unicast(data, length, id, flags, NURO_MODULE_NEX);
    }
    // For a list, first carries the address of the slot array and second its length.
    const auto* slots = reinterpret_cast<const uint32_t*>(destination->first);
    uint32_t mask = 0;
    for (uintptr_t i = 0; slots != nullptr && i < destination->second; ++i) {
        // Slots of 32 and above have no bit and are skipped: {0, 3, 40} gives 1 | 8 = 9.
        if (slots[i] < 32) {
            mask |= 1u << slots[i];
        }
    }
    return multicast(data, length, mask, flags, NURO_MODULE_NEX);
}

// Not a pure test: a voice message has its module word rewritten to NURO_MODULE_NET, which the
// receiver's module check accepts, whether or not a hook is set. The answer is true only when a
// hook is registered too.
bool Nex::isChatData(SendData* record)
{
    if (record == nullptr || record->buffer == nullptr || uiHeaderWord(record->buffer, kHeaderModule) != NuroHeader::kModuleVoice) {
        return false;
    }
    SetHeaderWord(record->buffer, kHeaderModule, NURO_MODULE_NET);
    return s_pfnChatHook.load() != nullptr;
}

// Moves the oldest record to the caller, who then has to free its buffer. When the queue is empty,
// *record is left untouched.
bool Nex::takeSendData(SendData* record)
{
    const CNexMemberLock lock;
    if (s_SendQueue.empty()) {
        return false;
    }
    *record = s_SendQueue.front();
    s_SendQueue.pop_front();
    return true;
}

uint32_t Nex::sendDataCount()
{
    const CNexMemberLock lock;
    return static_cast<uint32_t>(s_SendQueue.size());
}

void Nex::clearQueueData()
{
    // Takes and releases the context mutex itself, so it runs before the lock below is taken.
    clearAllReceiveData();
    const CNexMemberLock lock;
    for (SendData& record : s_SendQueue) {
        // Freed record by record before the clear. Requests already posted for these records are
        // not withdrawn, so takeSendData may find the queue empty when they are served.
        record.deleteData();
    }
    s_SendQueue.clear();
}

}  // namespace Nuro

int (*_nuroNexGetSendChatFunc())(void*, int) { return Nuro::s_pfnChatHook.load(); }

int32_t _nuroNexBroadcast(const void* data, int32_t size, int32_t flags, NuroModule module)
{
    return Nuro::Nex::broadcast(data, size, flags, module);
}

int32_t _nuroNexUnicast(const void* data, int32_t size, uint32_t id, int32_t flags, NuroModule module)
{
    return Nuro::Nex::unicast(data, size, id, flags, module);
}

int32_t _nuroNexMulticast(const void* data, int32_t size, uint32_t mask, int32_t flags, NuroModule module)
{
    return Nuro::Nex::multicast(data, size, mask, flags, module);
}

int32_t nuroNexMatchingSendMessage(NuroNexMatchingGathering* gathering, const void* data, uint32_t size,
                                   const NuroNexMatchingMessageDestination* destination, int32_t flags)
{
    return Nuro::Nex::sendMessage(gathering, data, size, destination, flags);
}

void _nuroNexSetSendChatFunc(int (*hook)(void* message, int size)) { Nuro::s_pfnChatHook.store(hook); }

// Bypasses the send queue: the request's value is the address of a block holding the port, the
// size and a copy of the data. Once posted, the block and the copy belong to the worker and must
// not be touched here. Success answers NURO_RESULT_SUCCESS, not the size.
int32_t _nuroNexSendDataDirect(uint16_t port, const void* data, uint32_t size)
{
    if (Nuro::Nex::getContext() == nullptr) {
        return Nuro::Nex::notStarted();
    }
    if (data == nullptr || size == 0) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    const int32_t type = _nuroNexGetAllocatorType();
    auto* block = static_cast<Nuro::SNexDirectSend*>(_nuroMalloc(8, sizeof(Nuro::SNexDirectSend), "_nuroNexSendDataDirect", type));
    auto* copy = static_cast<uint8_t*>(_nuroMalloc(32, size, "_nuroNexSendDataDirect", type));
    // Both allocations are tried before either is checked, so whichever one succeeded has to be
    // freed.
    if (block == nullptr || copy == nullptr) {
        if (block != nullptr) {
            _nuroFree(block, "_nuroNexSendDataDirect", type);
        }
        if (copy != nullptr) {
            _nuroFree(copy, "_nuroNexSendDataDirect", type);
        }
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    std::memcpy(copy, data, size);
    *block = Nuro::SNexDirectSend{size, copy, port};
    const int32_t posted = Nuro::Nex::getNexMessageQueue()->postRequest(Nuro::NEX_MESSAGE_SEND_DIRECT, reinterpret_cast<uintptr_t>(block));
    // A request that was not posted never hands the block over, so both allocations are still this
    // function's to free.
    if (posted != NURO_RESULT_SUCCESS) {
        _nuroFree(copy, "_nuroNexSendDataDirect", type);
        _nuroFree(block, "_nuroNexSendDataDirect", type);
    }
    return posted;
}
