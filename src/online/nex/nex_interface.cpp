// The adapter's own C entries: the own principal id, the server's date and time, the friend and
// block lists of the friends service, the block-list requests, the session-information and beacon
// blocks, the connection-id helpers, the callback swap, the matching poll function and the other
// small getters of the context.
#include <algorithm>
#include <cstring>

#include "online/net/nuro_core.h"
#include "online/nex/nex_allocator.h"
#include "online/nex/nex_member.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "online/nex/nuro_nex_interface.h"
#include "platform/fp/fp.h"
#include "platform/nex/nex_date_time.h"

namespace Nuro {

namespace {

// The most friends the service hands out at once.
constexpr uint32_t kFriendMax = 256;

// A failure of the friends service: the platform failure with the service's code recorded beside it
// (a failure without a code counts as an empty read).
bool bFriendsServiceFailed(nn::Result result, int32_t* code)
{
    if (result.IsSuccess()) {
        return false;
    }
    const uint32_t platform = nn::fp::ResultToErrorCode(result);
    // A failure whose code is 0 is reported as no failure. The callers then return their count,
    // which they start at 0.
    if (platform == 0) {
        return false;
    }
    _nuroSetLastErrorWithSdk(NURO_NEX_ERROR_NETWORK, static_cast<int32_t>(platform));
    *code = NURO_NEX_ERROR_NETWORK;
    return true;
}

// Reads the friend list from offset into ids (room for kFriendMax): the count read, or a code.
int32_t nReadFriends(uint32_t* ids, int32_t offset)
{
    if (Nex::getContext() == nullptr) {
        return Nex::notStarted();
    }
    if (!nn::fp::HasLoggedIn()) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    uint32_t count = 0;
    // A negative offset becomes 0 before the cast; otherwise -1 would turn into 4294967295 and ask
    // for entries far beyond the list.
    const nn::Result read = nn::fp::GetFriendList(ids, &count, static_cast<uint32_t>(std::max(offset, 0)), kFriendMax);
    int32_t code = 0;
    if (bFriendsServiceFailed(read, &code)) {
        return code;
    }
    return static_cast<int32_t>(count);
}

// The block list as the friends service holds it, at most kFriendMax ids: the count, or a code.
int32_t nReadBlocked(uint32_t* ids)
{
    if (Nex::getContext() == nullptr) {
        return Nex::notStarted();
    }
    if (!nn::fp::HasLoggedIn()) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    uint32_t count = 0;
    int32_t code = 0;
    if (bFriendsServiceFailed(nn::fp::GetBlackList(ids, &count, 0, kFriendMax), &code)) {
        return code;
    }
    return static_cast<int32_t>(count);
}

// The add and remove requests: a copy of the ids for the worker, then request type with value 0.
// The adapter is not set busy.
int32_t nPostBlackList(const uint32_t* ids, uint32_t count, NexMessageType type, const char* tag)
{
    // The checks run from the cheapest to the most specific, and nothing in the context changes
    // until all of them have passed. A refused call therefore leaves an earlier request's copy as
    // it was.
    Nex::Context* context = Nex::getContext();
    if (context == nullptr) {
        return Nex::notStarted();
    }
    if (count == 0 || ids == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    if (const int32_t ready = Nex::isReady(); ready != NURO_RESULT_SUCCESS) {
        return ready;
    }
    if (!nn::fp::HasLoggedIn()) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    // The worker reads the ids of a request until its result arrives: they are not replaced before.
    if (context->blackListPending) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    // The copy of an earlier request stays allocated until the next request releases it here.
    // Pointer and count are cleared at once, so that the early returns below leave no pointer to
    // freed memory behind.
    if (context->blackListRequest != nullptr) {
        _nuroFree(context->blackListRequest, tag, context->allocatorType);
        context->blackListRequest = nullptr;
        context->blackListRequestCount = 0;
    }
    // Keeps the byte size within 32 bits: 1073741824 ids of 4 bytes would be 4294967296 bytes,
    // which wraps to 0 and would give a block far too small for the copy.
    if (count > UINT32_MAX / sizeof(uint32_t)) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    void* block = _nuroMalloc(NexAllocator::kAlignment, count * static_cast<uint32_t>(sizeof(uint32_t)), tag,
                              context->allocatorType);
    if (block == nullptr) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    context->blackListRequest = static_cast<uint32_t*>(block);
    context->blackListRequestCount = count;
    context->state = Nex::NEX_STATE_BLACK_LIST;
    std::memcpy(block, ids, count * sizeof(uint32_t));
    // The copy, its count and the state are in place before the post, because the worker may take
    // the request as soon as it is queued.
    const int32_t posted = Nex::getNexMessageQueue()->postRequest(type, 0);
    context->blackListPending = posted == NURO_RESULT_SUCCESS;
    return posted;
}

}  // namespace

// Uses the context without a null test, so the adapter must be started; _nuroNexSetSessionInfo
// checks that first. A size of 0 is valid, even with null data, and empties the stored block.
int32_t Nex::setSessionInfo(const void* data, int32_t size)
{
    Context* context = getContext();
    // A block beyond the buffer would overrun it: refused, the stored block kept.
    if (size < 0 || size > kSessionInfoSize || (data == nullptr && size > 0)) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    if (size > 0) {
        std::memcpy(context->sessionInfo, data, static_cast<size_t>(size));
    }
    context->sessionInfoSize = size;
    return NURO_RESULT_SUCCESS;
}

// Returns the stored size, or -1 with nothing copied when the block does not fit whole. With 12
// bytes stored, a capacity of 8 gives -1 and a capacity of 16 gives 12. An empty block gives 0
// even for a null out. The context must exist, as for setSessionInfo.
int32_t Nex::getSessionInfo(void* out, int32_t capacity)
{
    const Context* context = getContext();
    if (capacity < context->sessionInfoSize || (out == nullptr && context->sessionInfoSize > 0)) {
        return -1;
    }
    if (context->sessionInfoSize > 0) {
        std::memcpy(out, context->sessionInfo, static_cast<size_t>(context->sessionInfoSize));
    }
    return context->sessionInfoSize;
}

// Only raises an atomic request flag; nothing is sent on the calling thread.
void Nex::setSessionInfoFlag() { getContext()->sessionInfoSendRequest.store(true); }

void Nex::setBeaconData(const void* data, int32_t size)
{
    Context* context = getContext();
    if (data == nullptr || size <= 0) {
        return;
    }
    const CNexMemberLock lock;
    // Data longer than the beacon block is cut to its size, where setSessionInfo refuses it.
    // Shorter data overwrites only the leading bytes, and the rest of the block keeps its earlier
    // content.
    const size_t n = std::min<size_t>(static_cast<size_t>(size), kBeaconDataSize);
    std::memcpy(context->gathering.applicationBuffer.pbyGet<kBufferBeaconData>(), data, n);
}

}  // namespace Nuro

using Nuro::Nex;

uint32_t nuroNexGetNexId()
{
    const Nex::Context* context = Nex::getContext();
    // The id is the one login() stores after the game server has accepted the account. It is read
    // atomically, so no lock is taken; 0 stands for an adapter that is not started.
    return context != nullptr ? context->ownPrincipalId.load() : 0;
}

int32_t nuroNexGetDateTime(NuroDateTime* out)
{
    if (Nex::getContext() == nullptr) {
        return Nex::notStarted();
    }
    if (out == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    Nuro::NexThread* worker = Nuro::NexThread::getInstance();
    nn::nex::DateTime time;
    // The time goes into a local first, so out keeps its old values when there is no worker or no
    // server time yet.
    if (worker == nullptr || !worker->getServerTime(&time)) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    out->year = static_cast<uint16_t>(time.GetYear());
    out->month = static_cast<uint16_t>(time.GetMonth());
    out->day = static_cast<uint16_t>(time.GetDay());
    out->hour = static_cast<uint16_t>(time.GetHour());
    out->minute = static_cast<uint16_t>(time.GetMinute());
    out->second = static_cast<uint16_t>(time.GetSecond());
    out->zero = 0;
    return NURO_RESULT_SUCCESS;
}

// Counts by reading the list itself into a scratch buffer and dropping the ids, so the answer
// never exceeds kFriendMax. Failures come back as the code of nReadFriends.
int32_t nuroNexGetFriendNum()
{
    uint32_t ids[Nuro::kFriendMax];
    return Nuro::nReadFriends(ids, 0);
}

int32_t nuroNexGetFriendId(uint32_t* ids, uint32_t capacity, int32_t offset)
{
    uint32_t read[Nuro::kFriendMax];
    const int32_t count = Nuro::nReadFriends(read, offset);
    if (count <= 0) {
        return count;
    }
    // A null ids makes n 0, so the copy below touches nothing. The return value is still the count
    // read, not the count copied: with 200 friends read and a capacity of 50, 50 ids are written
    // and 200 is returned.
    const uint32_t n = std::min(static_cast<uint32_t>(count), ids != nullptr ? capacity : 0u);
    std::copy_n(read, n, ids);
    return count;
}

int32_t nuroNexGetBlackListNum()
{
    uint32_t ids[Nuro::kFriendMax];
    return Nuro::nReadBlocked(ids);
}

int32_t nuroNexGetBlackList(uint32_t* ids, uint32_t capacity)
{
    uint32_t read[Nuro::kFriendMax];
    const int32_t count = Nuro::nReadBlocked(read);
    if (count < 0) {
        return count;
    }
    // Unlike nuroNexGetFriendId, this entry returns the number of ids copied. With 30 blocked ids
    // and a capacity of 10 the answer is 10, and with a null ids it is 0.
    const uint32_t n = std::min(static_cast<uint32_t>(count), ids != nullptr ? capacity : 0u);
    if (n < 1) {
        return 0;
    }
    std::copy_n(read, n, ids);
    return static_cast<int32_t>(n);
}

int32_t nuroNexAddBlackList(const uint32_t* ids, uint32_t count)
{
    return Nuro::nPostBlackList(ids, count, Nuro::NEX_MESSAGE_BLACKLIST_ADD, "addBlackList");
}

int32_t nuroNexRemoveBlackList(const uint32_t* ids, uint32_t count)
{
    return Nuro::nPostBlackList(ids, count, Nuro::NEX_MESSAGE_BLACKLIST_REMOVE, "removeBlackList");
}

uint32_t _nuroNexGetConnectionId(int32_t slot) { return Nex::connectionIdFromSlot(slot); }

// Unlike connectionIdFromSlot, this also reads slots past the current length. With memberCapacity
// 8 and length 3, slot 5 is still read, provided kSlotCapacity is at least 6. Ids left behind by
// clearMemberList, which resets only the length, can therefore still be found.
uint32_t _nuroNexGetConnectionIdForce(int32_t slot)
{
    const Nex::Context* context = Nex::getContext();
    if (context == nullptr || slot < 0) {
        return 0;
    }
    const Nuro::CNexMemberLock lock;
    // The table's room: the entries reserved at open, or as many as it has held.
    const uint32_t room = std::min<uint32_t>(std::max(context->memberCapacity, context->members.length),
                                             Nuro::NexMemberTable::kSlotCapacity);
    if (static_cast<uint32_t>(slot) >= room) {
        return 0;
    }
    return context->members.records[slot].uiConnectionId();
}

int32_t _nuroNexGetSlotFromId(uint16_t id)
{
    const Nex::Context* context = Nex::getContext();
    if (context == nullptr) {
        return -1;
    }
    const Nuro::CNexMemberLock lock;
    const uint32_t length = std::min<uint32_t>(context->members.length, Nuro::NexMemberTable::kSlotCapacity);
    for (uint32_t slot = 0; slot < length; ++slot) {
        // Only the low 16 bits are compared, so id 0x2345 matches a record holding 0x00012345. The
        // lowest matching slot wins, whether its member is active or not, and id 0 can match a
        // record that deleteMember has emptied.
        if ((context->members.records[slot].uiConnectionId() & 0xFFFFu) == id) {
            return static_cast<int32_t>(slot);
        }
    }
    return -1;
}

const char* _nuroNexGetAccountId()
{
    const Nex::Context* context = Nex::getContext();
    // Hands out the context's own text, not a copy: the caller must not free it or use it beyond
    // the life of the context.
    return context != nullptr ? context->accountId : nullptr;
}

int32_t _nuroNexSetSessionInfo(const void* data, int32_t size)
{
    return Nex::getContext() == nullptr ? Nex::notStarted() : Nex::setSessionInfo(data, size);
}

int32_t _nuroNexGetSessionInfo(void* out, int32_t capacity)
{
    if (Nex::getContext() == nullptr) {
        // The code from notStarted() is dropped here, since this entry reports every failure as -1
        // and anything else as a size.
        Nex::notStarted();
        return -1;
    }
    return Nex::getSessionInfo(out, capacity);
}

void _nuroNexSetSessionInfoFlag()
{
    if (Nex::getContext() != nullptr) {
        Nex::setSessionInfoFlag();
    }
}

void _nuroNexSetBeaconData(const void* data, int32_t size)
{
    if (Nex::getContext() != nullptr) {
        Nex::setBeaconData(data, size);
    }
}

void _nuroNexSetMatchingPollFunc(void (*function)())
{
    if (Nex::Context* context = Nex::getContext()) {
        // The store is atomic, so the function can be swapped while another thread loads it.
        // Before the adapter is started the call has no effect.
        context->matchingPollFunction.store(function);
    }
}

bool _nuroNexIsSetMatchingService()
{
    const Nex::Context* context = Nex::getContext();
    // Tests the services asked for, not a live connection. It is the same bit by which login()
    // decides whether to make the matchmaking clients.
    return context != nullptr && (context->serviceFlags & NURO_NEX_SERVICE_MATCHMAKING) != 0;
}

int32_t _nuroNexOpenCancel() { return nuroNexOpenCancel(); }

void* _nuroNexGetDataStoreClient()
{
    const Nex::Context* context = Nex::getContext();
    return context != nullptr ? context->storageClient : nullptr;
}

NuroNexEventCallback _nuroOlsSetModuleCallback(NuroNexEventCallback callback)
{
    Nex::Context* context = Nex::getContext();
    if (context == nullptr) {
        return nullptr;
    }
    // The former callback is returned so that the caller can put it back later. A null answer
    // means either that none was set or that the adapter is not started.
    const NuroNexEventCallback previous = context->eventCallback;
    context->eventCallback = callback;
    return previous;
}

// Needs neither a started adapter nor a session and ignores both ids. A non-null out must have
// room for 4 bytes, which are set to zero.
int32_t nuroNexMatchingGetQosInfo(uint32_t /*first*/, uint32_t /*second*/, void* out)
{
    if (out != nullptr) {
        std::memset(out, 0, 4);
    }
    return NURO_RESULT_SUCCESS;
}
