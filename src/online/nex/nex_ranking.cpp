// The adapter's rankings: the main thread's requests, getters and held result, and the worker's
// handlers over the ranking client.
#include "online/nex/nex_ranking.h"

#include <cstring>
#include <new>

#include "online/net/nuro_core.h"
#include "online/nex/nex_adapter_call.h"
#include "online/nex/nex_allocator.h"
#include "online/nex/nex_error.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "online/nex/nuro_nex_ranking.h"
#include "platform/nex/nex_ngs_facade.h"

namespace Nuro {

namespace {

// The statistic the totals are read with.
constexpr uint32_t kStatsTotal = 1;

// Returns raw room for count objects without constructing them. Callers with class types must use
// placement new before use and run the destructor before Release.
template <typename T>
T* pAllocate(size_t count, const char* tag)
{
    return static_cast<T*>(_nuroMalloc(NexAllocator::kAlignment, static_cast<uint32_t>(sizeof(T) * count), tag,
                                       Nex::getContext()->allocatorType));
}

// Frees the block without running destructors; null is accepted and ignored.
void Release(void* block, const char* tag)
{
    if (block != nullptr) {
        _nuroFree(block, tag, Nex::getContext()->allocatorType);
    }
}

bool hasRanking() { return (Nex::getContext()->serviceFlags & NURO_NEX_SERVICE_RANKING) != 0; }

// The checks every request makes before its own preparation: the service flag, the arguments
// (argumentsOk), then the busy state.
int32_t nCheckRequest(bool argumentsOk)
{
    // The service check comes first, so a caller without the ranking service gets the no-service
    // code even if its arguments are bad too.
    if (!hasRanking()) {
        return NURO_NEX_ERROR_NO_SERVICE;
    }
    if (!argumentsOk) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    // Tested last and returned directly: any code other than success means the request must not go
    // on. Passing it also means no request is outstanding, so the main thread may change the
    // fields the worker reads.
    return Nex::isReady();
}

// Empties the held result and reserves count default entries for a read; false (nothing held) when
// the room cannot be had.
bool bReserveEntries(uint32_t count, const char* tag)
{
    // The old result is dropped before the new room is requested, so the two are never held at
    // once. It is therefore gone even if the allocation then fails.
    Nex::rankingDiscardEntries();
    nn::nex::RankingRankData* entries = pAllocate<nn::nex::RankingRankData>(count, tag);
    if (entries == nullptr) {
        return false;
    }
    // Each entry is constructed now because the worker later assigns to the entries, and
    // rankingDiscardEntries runs their destructors. A range read of 10 gets 10 default entries
    // here.
    for (uint32_t i = 0; i < count; ++i) {
        new (&entries[i]) nn::nex::RankingRankData();
    }
    Nex::Context* context = Nex::getContext();
    // Pointer and count are set together, since the getters check an index against the count
    // before they use the pointer.
    context->rankingEntries = entries;
    context->rankingEntryNum = count;
    return true;
}

// May be null when no client is bound. The handlers fold that case into their started flag, so it
// ends in nWaitCall as a call that did not start.
nn::nex::RankingClient* pClient() { return static_cast<nn::nex::RankingClient*>(_nuroNexGetRankingClient()); }

// Waits for a call: 0 on success, else the adapter's code. A call that did not start is the
// platform failure (recorded), so that no request that never reached the server reports success.
int32_t nWaitCall(bool started, nn::nex::ProtocolCallContext* call)
{
    if (!started) {
        NexError::ProcessError();
        return NURO_NEX_ERROR_NETWORK;
    }
    if (call->Wait()) {
        return NURO_RESULT_SUCCESS;
    }
    // The server's refusal is sorted here: a missing ranking has its own code, and other failures
    // become the network code.
    return NexRanking::RankingResultErrorCheck(call->GetOutcome());
}

// The order of a one-player read: standard rank, no group filter, all time, one entry.
nn::nex::RankingOrderParam OnePlayerOrder()
{
    // Shared by readByOwn and readByUser, which pass the same order to the total's query as to the
    // read itself.
    nn::nex::RankingOrderParam order;
    order.orderCalculation = 0;
    order.groupIndex = 255;
    order.groupNum = 0;
    order.timeScope = 2;
    order.offset = 0;
    order.length = 1;
    return order;
}

// A one-player read's answer into held entry 0: 0, or the not-found code for an empty answer.
int32_t nHoldFirst(const nn::nex::RankingResult& result)
{
    Nex::Context* context = Nex::getContext();
    // Success always comes with an entry: an empty answer is turned into the not-found code, so
    // the one-player reads go on to the total only when a player was found.
    if (result.dataList.empty()) {
        return NURO_NEX_ERROR_RANKING_NOT_FOUND;
    }
    // Guards the write into the reserved array, which the main thread set up before it posted the
    // read.
    if (context->rankingEntries != nullptr && context->rankingEntryNum > 0) {
        context->rankingEntries[0] = result.dataList.front();
    }
    return NURO_RESULT_SUCCESS;
}

// Runs a request under uniqueId, putting the adapter's id back when the request is refused. While a
// request is outstanding the worker may be reading the id, so the id is not touched then: the
// request is refused as busy all the same.
template <typename Request>
int32_t nWithUniqueId(uint64_t uniqueId, Request request)
{
    Nex::Context* context = Nex::getContext();
    if (context == nullptr) {
        return Nex::notStarted();
    }
    // The request still runs so that its own checks choose the code; a missing service, for
    // example, is reported ahead of the busy state.
    if (Nex::isReady() != NURO_RESULT_SUCCESS) {
        return request();
    }
    const uint64_t saved = context->rankingUniqueId;
    context->rankingUniqueId = uniqueId;
    const int32_t result = request();
    if (result != NURO_RESULT_SUCCESS) {
        context->rankingUniqueId = saved;
    }
    return result;
}

}  // namespace

// Destroys the entries, frees the block and leaves the pointer null and the count 0, so calling it
// again is harmless. The count is cleared last because the loop needs it.
void Nex::rankingDiscardEntries()
{
    Context* context = getContext();
    if (context->rankingEntries != nullptr) {
        for (uint32_t i = 0; i < context->rankingEntryNum; ++i) {
            context->rankingEntries[i].~RankingRankData();
        }
        Release(context->rankingEntries, "rankingDiscard");
        context->rankingEntries = nullptr;
    }
    context->rankingEntryNum = 0;
}

// Posts a private copy of the score, so the caller's data need not outlive this call. Once posted,
// the copy belongs to the worker and uploadScore frees it.
int32_t Nex::rankingWrite(const NuroNexRankingWriteParam* param)
{
    const int32_t checked = nCheckRequest(param != nullptr && param->scoreData != nullptr);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    nn::nex::RankingScoreData* copy = pAllocate<nn::nex::RankingScoreData>(1, "rankingWrite");
    if (copy == nullptr) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    new (copy) nn::nex::RankingScoreData(*param->scoreData);
    const int32_t posted = postBusy(NEX_MESSAGE_RANKING_UPLOAD_SCORE, reinterpret_cast<uintptr_t>(copy));
    // A refused post leaves the copy with this side, so it is destroyed and freed here; otherwise
    // nobody would own it.
    if (posted != NURO_RESULT_SUCCESS) {
        copy->~RankingScoreData();
        Release(copy, "rankingWrite");
    }
    return posted;
}

// Copies both the record and the bytes it points to, in two blocks that travel together.
// uploadCommonData frees both after the server call.
int32_t Nex::rankingWriteCommonData(const NuroNexRankingCommonData* record)
{
    const int32_t checked = nCheckRequest(record != nullptr && record->data != nullptr && record->size != 0);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    NuroNexRankingCommonData* copy = pAllocate<NuroNexRankingCommonData>(1, "rankingWriteCommonData");
    if (copy == nullptr) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    copy->size = record->size;
    copy->data = pAllocate<uint8_t>(record->size, "rankingWriteCommonData");
    // The record's block already exists when the second allocation fails, so it has to be released
    // before returning.
    if (copy->data == nullptr) {
        Release(copy, "rankingWriteCommonData");
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    std::memcpy(copy->data, record->data, record->size);
    const int32_t posted = postBusy(NEX_MESSAGE_RANKING_UPLOAD_COMMON_DATA, reinterpret_cast<uintptr_t>(copy));
    if (posted != NURO_RESULT_SUCCESS) {
        // The data goes first, because its pointer is read out of the record that is freed next.
        Release(copy->data, "rankingWriteCommonData");
        Release(copy, "rankingWriteCommonData");
    }
    return posted;
}

// Posts the caller's own record without copying it, since the worker writes the answer straight
// into record->data. The record and its buffer must stay alive until the request has finished.
int32_t Nex::rankingReadCommonData(NuroNexRankingCommonData* record)
{
    const int32_t checked = nCheckRequest(record != nullptr && record->data != nullptr && record->size != 0);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    return postBusy(NEX_MESSAGE_RANKING_GET_COMMON_DATA, reinterpret_cast<uintptr_t>(record));
}

int32_t Nex::rankingReadByOwn(const NuroNexRankingReadByOwnParam* param, NuroNexRanking* /*handle*/)
{
    const int32_t checked = nCheckRequest(param != nullptr);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    // The room is reserved on this thread before the message is posted, so the worker finds it
    // ready when it serves the read.
    if (!bReserveEntries(1, "rankingReadByOwn")) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    return postBusy(NEX_MESSAGE_RANKING_READ_BY_OWN, param->category);
}

// The parameters do not fit into the single value a message carries, so they are left in the
// context and the message value is 0. They are written only after nCheckRequest has shown that no
// other request is using them.
int32_t Nex::rankingReadByRange(const NuroNexRankingReadByRangeParam* param, NuroNexRanking* /*handle*/)
{
    const int32_t checked = nCheckRequest(param != nullptr);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    // A length of 0 is rejected before bReserveEntries, so this error leaves the earlier result
    // held.
    if (param->length == 0) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    if (!bReserveEntries(param->length, "rankingReadByRange")) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    Context* context = getContext();
    context->rankingRangeParam.category = param->category;
    context->rankingRangeParam.mode = param->mode;
    // The offset and length inside orderParam have no effect: readByRange overwrites them with the
    // two values stored below.
    context->rankingRangeParam.orderParam = param->orderParam;
    context->rankingRangeParam.offset = param->offset;
    context->rankingRangeParam.length = param->length;
    return postBusy(NEX_MESSAGE_RANKING_READ_BY_RANGE, 0);
}

int32_t Nex::rankingReadByUser(const NuroNexRankingReadByUserParam* param, NuroNexRanking* /*handle*/)
{
    const int32_t checked = nCheckRequest(param != nullptr);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    if (!bReserveEntries(1, "rankingReadByUser")) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    // Copied by value into the context, so the caller's structure may go once this call returns.
    getContext()->rankingUserParam = *param;
    return postBusy(NEX_MESSAGE_RANKING_READ_BY_USER, 0);
}

int32_t Nex::rankingDelete(const NuroNexRankingDeleteParam* param)
{
    const int32_t checked = nCheckRequest(param != nullptr);
    // The category is all the worker needs besides the unique id, so it travels as the message
    // value itself.
    return checked != NURO_RESULT_SUCCESS ? checked : postBusy(NEX_MESSAGE_RANKING_DELETE_SCORE, param->category);
}

int32_t Nex::rankingDeleteAll()
{
    const int32_t checked = nCheckRequest(true);
    return checked != NURO_RESULT_SUCCESS ? checked : postBusy(NEX_MESSAGE_RANKING_DELETE_SCORE_ALL, 0);
}

int32_t Nex::rankingDeleteCommonData()
{
    const int32_t checked = nCheckRequest(true);
    return checked != NURO_RESULT_SUCCESS ? checked : postBusy(NEX_MESSAGE_RANKING_DELETE_COMMON, 0);
}

// The busy check keeps this from freeing entries while the worker may still be filling them. The
// total is reset along with them, which rankingDiscardEntries alone does not do.
int32_t Nex::rankingDiscard(NuroNexRanking* /*handle*/)
{
    const int32_t checked = nCheckRequest(true);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    rankingDiscardEntries();
    getContext()->rankingTotal = 0;
    return NURO_RESULT_SUCCESS;
}

// The number of held entries and the error codes share one return value. After a one-player read
// is accepted the count is 1; after a range read has been served it is the number received.
int32_t Nex::rankingGetScoreNum(const NuroNexRanking* handle)
{
    const int32_t checked = nCheckRequest(handle != nullptr);
    return checked != NURO_RESULT_SUCCESS ? checked : static_cast<int32_t>(getContext()->rankingEntryNum);
}

// Hands out a pointer into the held entries, not a copy. It stays valid only until the next
// accepted read or a discard, both of which free the array.
int32_t Nex::rankingGetScoreInfo(const NuroNexRanking* handle, int32_t index, NuroNexRankingScoreInfo* info)
{
    Context* context = getContext();
    // The cast also catches negative indexes: -1 becomes 4294967295, which is not below the count,
    // so it is refused as an invalid parameter.
    const int32_t checked = nCheckRequest(handle != nullptr && info != nullptr &&
                                          static_cast<uint32_t>(index) < context->rankingEntryNum);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    if (context->rankingEntries == nullptr) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    info->rankData = &context->rankingEntries[index];
    return NURO_RESULT_SUCCESS;
}

// Returns the total stored by the worker's last successful getTotal. No server call is made here.
int32_t Nex::rankingGetRankingInfo(const NuroNexRanking* handle, NuroNexRankingInfo* info)
{
    const int32_t checked = nCheckRequest(handle != nullptr && info != nullptr);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    info->total = getContext()->rankingTotal;
    return NURO_RESULT_SUCCESS;
}

// Answers the same for every input and looks at none of its arguments.
int32_t Nex::rankingGetGameData(const NuroNexRanking* /*handle*/, int32_t /*index*/, void* /*buffer*/,
                                uint32_t /*size*/)
{
    return NURO_NEX_ERROR_NOT_SUPPORTED;
}

// The worker's side.

int32_t NexRanking::bind(nn::nex::NgsFacade* facade)
{
    NexThread* worker = NexThread::getInstance();
    void* block = _nuroMalloc(NexAllocator::kAlignment, sizeof(nn::nex::RankingClient), "bind", _nuroNexGetAllocatorType());
    // Both conditions are tested before the client is constructed, so the failure path has only a
    // raw block to free and no destructor to run. A missing worker is reported with the no-memory
    // code as well.
    if (block == nullptr || worker == nullptr) {
        if (block != nullptr) {
            _nuroFree(block, "bind", _nuroNexGetAllocatorType());
        }
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    auto* client = new (block) nn::nex::RankingClient();
    client->Bind(facade->GetCredentials());
    worker->setRankingClient(client);
    return NURO_RESULT_SUCCESS;
}

// Releases what bind made: unbind the client, destroy it, free its block. The worker's pointer is
// cleared at the end, so a repeated call returns early.
void NexRanking::unbind()
{
    NexThread* worker = NexThread::getInstance();
    if (worker == nullptr || worker->getRankingClient() == nullptr) {
        return;
    }
    auto* client = static_cast<nn::nex::RankingClient*>(worker->getRankingClient());
    client->Unbind();
    client->~RankingClient();
    _nuroFree(client, "unbind", _nuroNexGetAllocatorType());
    worker->setRankingClient(nullptr);
}

int32_t NexRanking::RankingResultErrorCheck(nn::nex::qResult outcome)
{
    // An absent ranking is an ordinary answer, so it is returned without being recorded as an
    // error.
    if (outcome.GetCode() == nn::nex::kRankingNotFound) {
        return NURO_NEX_ERROR_RANKING_NOT_FOUND;
    }
    NexError::ProcessErrorWithResult(outcome);
    return NURO_NEX_ERROR_NETWORK;
}

// Takes ownership of the copy rankingWrite posted. It is freed on every path past the null check,
// including the one where no client is bound.
int32_t NexRanking::uploadScore(uintptr_t value)
{
    auto* copy = reinterpret_cast<nn::nex::RankingScoreData*>(value);
    if (copy == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    nn::nex::ProtocolCallContext call;
    nn::nex::RankingClient* client = pClient();
    const bool started = client != nullptr && client->UploadScore(&call, *copy, Nex::getContext()->rankingUniqueId);
    // The wait has to finish before the copy is destroyed, since the call was started with a
    // reference to it.
    const int32_t result = nWaitCall(started, &call);
    copy->~RankingScoreData();
    Release(copy, "uploadScore");
    return result;
}

int32_t NexRanking::uploadCommonData(uintptr_t value)
{
    auto* copy = reinterpret_cast<NuroNexRankingCommonData*>(value);
    if (copy == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    nn::nex::ProtocolCallContext call;
    nn::nex::RankingClient* client = pClient();
    const bool started =
        client != nullptr && client->UploadCommonData(&call, copy->data, copy->size, Nex::getContext()->rankingUniqueId);
    const int32_t result = nWaitCall(started, &call);
    Release(copy->data, "uploadCommonData");
    Release(copy, "uploadCommonData");
    return result;
}

// Receives into a local vector first and touches the caller's buffer only on success, so a failed
// read leaves the buffer as it was. The record belongs to the caller and is not freed here.
int32_t NexRanking::getCommonData(uintptr_t value)
{
    auto* record = reinterpret_cast<NuroNexRankingCommonData*>(value);
    if (record == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    nn::nex::ProtocolCallContext call;
    nn::nex::qVector<uint8_t> received;
    nn::nex::RankingClient* client = pClient();
    const bool started = client != nullptr && client->GetCommonData(&call, &received, Nex::getContext()->rankingUniqueId);
    const int32_t result = nWaitCall(started, &call);
    if (result == NURO_RESULT_SUCCESS) {
        // The smaller of the two sizes is copied. With room for 64 bytes, an answer of 100 is cut
        // to 64, and an answer of 40 fills just the first 40. record->size is not changed.
        const size_t count = received.size() < record->size ? received.size() : record->size;
        if (count != 0) {
            std::memcpy(record->data, received.data(), count);
        }
    }
    return result;
}

// The message value is the category; the player is the context's own principal under the current
// unique id.
int32_t NexRanking::readByOwn(uintptr_t value)
{
    Nex::Context* context = Nex::getContext();
    const uint32_t category = static_cast<uint32_t>(value);
    const nn::nex::RankingOrderParam order = OnePlayerOrder();
    nn::nex::ProtocolCallContext call;
    nn::nex::RankingResult result;
    nn::nex::RankingClient* client = pClient();
    const bool started = client != nullptr && client->GetRanking(&call, nn::nex::kRankingModeOwn, category, order, &result,
                                                                 context->rankingUniqueId, context->ownPrincipalId.load());
    const int32_t code = nWaitCall(started, &call);
    if (code != NURO_RESULT_SUCCESS) {
        return code;
    }
    const int32_t held = nHoldFirst(result);
    // The total is fetched only when an entry was found. Its code is not used, so a failed total
    // query does not spoil the read.
    if (held == NURO_RESULT_SUCCESS) {
        getTotal(category, order);
    }
    return held;
}

int32_t NexRanking::readByRange(uintptr_t /*value*/)
{
    Nex::Context* context = Nex::getContext();
    // Works on a copy of the stored order, so filling in offset and length does not alter the
    // context.
    nn::nex::RankingOrderParam order = context->rankingRangeParam.orderParam;
    order.offset = context->rankingRangeParam.offset;
    order.length = static_cast<uint8_t>(context->rankingRangeParam.length);
    nn::nex::ProtocolCallContext call;
    nn::nex::RankingResult result;
    nn::nex::RankingClient* client = pClient();
    const bool started =
        client != nullptr && client->GetRanking(&call, context->rankingRangeParam.mode, context->rankingRangeParam.category,
                                                order, &result, context->rankingUniqueId, context->ownPrincipalId.load());
    const int32_t code = nWaitCall(started, &call);
    if (code != NURO_RESULT_SUCCESS) {
        return code;
    }
    const uint32_t received = static_cast<uint32_t>(result.dataList.size());
    // Entries are copied only if they fit into the room reserved for the request, so the loop
    // cannot run past the array. With 10 reserved and 7 received, entries 0 to 6 are filled and
    // the count drops to 7.
    if (context->rankingEntryNum < received) {
        context->rankingEntryNum = 0;
    } else {
        for (uint32_t i = 0; i < received; ++i) {
            context->rankingEntries[i] = result.dataList[i];
        }
        context->rankingEntryNum = received;
    }
    getTotal(context->rankingRangeParam.category, order);
    // An empty range is still a success with 0 entries, unlike the one-player reads, which return
    // the not-found code.
    return NURO_RESULT_SUCCESS;
}

int32_t NexRanking::readByUser(uintptr_t /*value*/)
{
    // Takes the whole request from the context. The unique id and the principal come from the
    // parameters here, not from the context's own player.
    const NuroNexRankingReadByUserParam user = Nex::getContext()->rankingUserParam;
    const nn::nex::RankingOrderParam order = OnePlayerOrder();
    nn::nex::ProtocolCallContext call;
    nn::nex::RankingResult result;
    nn::nex::RankingClient* client = pClient();
    const bool started = client != nullptr && client->GetRanking(&call, nn::nex::kRankingModeUser, user.category, order,
                                                                 &result, user.uniqueId, user.principalId);
    const int32_t code = nWaitCall(started, &call);
    if (code != NURO_RESULT_SUCCESS) {
        return code;
    }
    const int32_t held = nHoldFirst(result);
    // The extra server call for the total is made only if the caller asked for it and the player
    // was found.
    if (held == NURO_RESULT_SUCCESS && user.needTotal != 0) {
        getTotal(user.category, order);
    }
    return held;
}

// Deletes the score of one category, which arrives as the message value.
int32_t NexRanking::deleteScore(uintptr_t value)
{
    nn::nex::ProtocolCallContext call;
    nn::nex::RankingClient* client = pClient();
    const bool started = client != nullptr &&
                         client->DeleteScore(&call, static_cast<uint32_t>(value), Nex::getContext()->rankingUniqueId);
    return nWaitCall(started, &call);
}

// Uses the DeleteScore overload without a category, so only the unique id selects what is deleted.
int32_t NexRanking::deleteScoreAll()
{
    nn::nex::ProtocolCallContext call;
    nn::nex::RankingClient* client = pClient();
    const bool started = client != nullptr && client->DeleteScore(&call, Nex::getContext()->rankingUniqueId);
    return nWaitCall(started, &call);
}

int32_t NexRanking::deleteCommon()
{
    nn::nex::ProtocolCallContext call;
    nn::nex::RankingClient* client = pClient();
    const bool started = client != nullptr && client->DeleteCommonData(&call, Nex::getContext()->rankingUniqueId);
    return nWaitCall(started, &call);
}

// Asks the server for the ranking's total and stores it in the context for rankingGetRankingInfo.
// On failure the stored total is left untouched.
int32_t NexRanking::getTotal(uint32_t category, const nn::nex::RankingOrderParam& order)
{
    nn::nex::ProtocolCallContext call;
    nn::nex::RankingStats stats;
    nn::nex::RankingClient* client = pClient();
    const bool started = client != nullptr && client->GetStats(&call, category, order, kStatsTotal, &stats);
    const int32_t code = nWaitCall(started, &call);
    if (code != NURO_RESULT_SUCCESS) {
        return code;
    }
    // The statistic arrives as a double and has to fit 32 unsigned bits. Converting an
    // out-of-range double to an integer is undefined in C++, so the range is split. Zero, negative
    // values and NaN match no branch and give 0.
    const double total = stats.GetValue(kStatsTotal);
    uint32_t converted = 0;
    // Saturates at the largest 32-bit value; 5000000000 is stored as 4294967295.
    if (total >= 4294967295.0) {
        converted = 0xFFFFFFFFu;
    } else if (total >= 2147483648.0) {
        // The upper half is moved into the signed range, converted and moved back: 3000000000
        // becomes 852516352, and adding 0x80000000 gives 3000000000 again.
        converted = static_cast<uint32_t>(static_cast<int32_t>(total - 2147483648.0)) + 0x80000000u;
    } else if (total > 0.0) {
        // The fraction is cut off, not rounded, so 41.9 is stored as 41.
        converted = static_cast<uint32_t>(static_cast<int32_t>(total));
    }
    Nex::getContext()->rankingTotal = converted;
    return NURO_RESULT_SUCCESS;
}

// Dispatches a message to its handler. True means the message was a ranking request, even if the
// handler failed; the outcome is in *code. For other types it returns false and leaves *code
// alone, so the caller can try elsewhere.
bool NexRanking::serve(const NexMessage& request, int32_t* code)
{
    switch (request.type) {
    case NEX_MESSAGE_RANKING_UPLOAD_SCORE:
        *code = uploadScore(request.value);
        return true;
    case NEX_MESSAGE_RANKING_UPLOAD_COMMON_DATA:
        *code = uploadCommonData(request.value);
        return true;
    case NEX_MESSAGE_RANKING_GET_COMMON_DATA:
        *code = getCommonData(request.value);
        return true;
    case NEX_MESSAGE_RANKING_READ_BY_OWN:
        *code = readByOwn(request.value);
        return true;
    case NEX_MESSAGE_RANKING_READ_BY_RANGE:
        *code = readByRange(request.value);
        return true;
    case NEX_MESSAGE_RANKING_READ_BY_USER:
        *code = readByUser(request.value);
        return true;
    case NEX_MESSAGE_RANKING_DELETE_SCORE:
        *code = deleteScore(request.value);
        return true;
    case NEX_MESSAGE_RANKING_DELETE_SCORE_ALL:
        *code = deleteScoreAll();
        return true;
    case NEX_MESSAGE_RANKING_DELETE_COMMON:
        *code = deleteCommon();
        return true;
    default:
        return false;
    }
}

}  // namespace Nuro

using Nuro::Nex;

// The public entry points run the matching Nex method through nOnAdapter and pass its code back.
// Success from a posted request means it was accepted, not that the server has answered.
int32_t nuroNexRankingWrite(const NuroNexRankingWriteParam* param)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingWrite(param); });
}
int32_t nuroNexRankingWriteCommonData(const NuroNexRankingCommonData* record)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingWriteCommonData(record); });
}
int32_t nuroNexRankingReadCommonData(NuroNexRankingCommonData* record)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingReadCommonData(record); });
}
int32_t nuroNexRankingReadByOwn(const NuroNexRankingReadByOwnParam* param, NuroNexRanking* handle)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingReadByOwn(param, handle); });
}
int32_t nuroNexRankingReadByRange(const NuroNexRankingReadByRangeParam* param, NuroNexRanking* handle)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingReadByRange(param, handle); });
}
int32_t nuroNexRankingReadByUser(const NuroNexRankingReadByUserParam* param, NuroNexRanking* handle)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingReadByUser(param, handle); });
}
int32_t nuroNexRankingDelete(const NuroNexRankingDeleteParam* param)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingDelete(param); });
}
int32_t nuroNexRankingDeleteAll() { return Nuro::nOnAdapter([] { return Nex::rankingDeleteAll(); }); }
int32_t nuroNexRankingDeleteCommonData() { return Nuro::nOnAdapter([] { return Nex::rankingDeleteCommonData(); }); }
int32_t nuroNexRankingDiscard(NuroNexRanking* handle)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingDiscard(handle); });
}
int32_t nuroNexRankingGetScoreNum(const NuroNexRanking* handle)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingGetScoreNum(handle); });
}
int32_t nuroNexRankingGetScoreInfo(const NuroNexRanking* handle, int32_t index, NuroNexRankingScoreInfo* info)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingGetScoreInfo(handle, index, info); });
}
int32_t nuroNexRankingGetRankingInfo(const NuroNexRanking* handle, NuroNexRankingInfo* info)
{
    return Nuro::nOnAdapter([&] { return Nex::rankingGetRankingInfo(handle, info); });
}
// Goes straight to the Nex method, which needs no adapter state because its answer is fixed.
int32_t nuroNexRankingGetGameData(const NuroNexRanking* handle, int32_t index, void* buffer, uint32_t size)
{
    return Nex::rankingGetGameData(handle, index, buffer, size);
}
// Returns 0 while there is no context, so a caller cannot tell that case from a stored id of 0.
// After an accepted request with its own id, this returns that id.
uint64_t nuroNexRankingGetUniqueId()
{
    const Nex::Context* context = Nex::getContext();
    return context != nullptr ? context->rankingUniqueId : 0;
}

// This and the functions below take an explicit unique id. They go through nWithUniqueId, which
// does its own check for a missing context, in place of nOnAdapter.
int32_t _nuroNexRankingWriteCommonData(const NuroNexRankingCommonData* record, uint64_t uniqueId)
{
    return Nuro::nWithUniqueId(uniqueId, [&] { return Nex::rankingWriteCommonData(record); });
}
// Only the id changes for this read; the principal sent to the server remains the local player's.
int32_t _nuroNexRankingReadByOwn(const NuroNexRankingReadByOwnParam* param, NuroNexRanking* handle, uint64_t uniqueId)
{
    return Nuro::nWithUniqueId(uniqueId, [&] { return Nex::rankingReadByOwn(param, handle); });
}
int32_t _nuroNexRankingDelete(const NuroNexRankingDeleteParam* param, uint64_t uniqueId)
{
    return Nuro::nWithUniqueId(uniqueId, [&] { return Nex::rankingDelete(param); });
}
// The id is the sole selector for this deletion, so it decides whose scores are removed.
int32_t _nuroNexRankingDeleteAll(uint64_t uniqueId)
{
    return Nuro::nWithUniqueId(uniqueId, [] { return Nex::rankingDeleteAll(); });
}
int32_t _nuroNexRankingDeleteCommonData(uint64_t uniqueId)
{
    return Nuro::nWithUniqueId(uniqueId, [] { return Nex::rankingDeleteCommonData(); });
}
