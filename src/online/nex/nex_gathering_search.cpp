// The gathering search: the main thread stores the criteria and prepares the result table, the
// worker browses the server and fills one 508-byte entry per gathering with a published buffer, and
// the getters hand the entries out once the search's result has been consumed. Gatherings whose
// buffer is not 508 bytes are dropped from the browse list as well, so that a position in the
// results and in the browse list (which joins and auto-matches pick from) name the same gathering.
#include <cstring>
#include <new>

#include "online/net/nuro_core.h"
#include "online/nex/nex_allocator.h"
#include "online/nex/nex_error.h"
#include "online/nex/nex_gathering.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"

namespace Nuro {

namespace {

// One browse asks the server for this range whatever maxResults says, so with maxResults at 20 the
// first 20 usable gatherings of the answer are kept.
constexpr uint32_t kBrowseSize = 100;

// The context is dereferenced without a test here; the nuroNexMatching functions below check it
// for null first, through nSearchStarted.
NexGatheringState& rSearchState() { return Nex::getContext()->gathering; }

// The getters' checks: busy, then the index within the results.
int32_t nCheckEntry(int32_t index)
{
    // Readiness comes before any look at the table, because find() fills the entries and sets
    // resultCount on the worker.
    if (const int32_t ready = Nex::isReady(); ready != NURO_RESULT_SUCCESS) {
        return ready;
    }
    const NexGatheringState& g = rSearchState();
    // With resultCount at 3 the indices 0 to 2 pass. After searchRelease the count is 0 and every
    // index is refused.
    if (index < 0 || static_cast<uint32_t>(index) >= g.resultCount || g.resultTable == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    return NURO_RESULT_SUCCESS;
}

}  // namespace

// A second call does nothing harmful, because the pointer is nulled after the free. The browse
// list is not touched here; find() clears it when the next answer has arrived.
void Nex::searchRelease()
{
    NexGatheringState& g = rSearchState();
    if (g.resultTable != nullptr) {
        // The tag and the allocator type are those of the _nuroMalloc call in beginSearch.
        _nuroFree(g.resultTable, "beginSearch", getContext()->allocatorType);
        g.resultTable = nullptr;
    }
    g.resultCount = 0;
}

// Success means only that the request was posted. The worker's serveGathering then runs find() and
// posts its code as the NEX_MESSAGE_FIND result.
int32_t Nex::beginSearch(const NuroNexMatchingSearchGatheringParam* param, NuroNexMatchingSearchInfo* info)
{
    Context* context = getContext();
    if ((context->serviceFlags & NURO_NEX_SERVICE_MATCHMAKING) == 0) {
        return NURO_NEX_ERROR_NO_MATCHING;
    }
    if (const int32_t ready = isReady(); ready != NURO_RESULT_SUCCESS) {
        return ready;
    }
    // The product is taken in 64 bits so that it cannot wrap. At 508 bytes an entry, 4,227,330
    // results (2,147,483,640 bytes) pass and one more is refused, which also keeps the 32-bit size
    // below exact.
    if (param == nullptr || info == nullptr || param->maxResults < 1 ||
        static_cast<uint64_t>(param->maxResults) * kApplicationBufferSize > 0x7FFFFFFFu) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    // The earlier results go only after every check has passed, so a refused call leaves them
    // readable. If the allocation then fails, they are gone and the count is 0.
    searchRelease();
    const uint32_t size = static_cast<uint32_t>(param->maxResults) * kApplicationBufferSize;
    void* block = _nuroMalloc(NexAllocator::kAlignment, size, "beginSearch", context->allocatorType);
    if (block == nullptr) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    std::memset(block, 0, size);
    NexGatheringState& g = context->gathering;
    g.resultTable = new (block) NexApplicationBuffer[param->maxResults];
    // The criteria are copied because find() reads them later on the worker, when the caller's
    // struct may no longer exist.
    g.searchParam = *param;
    // The state changes before the post, since the worker may take the message at once. A failed
    // post puts the previous state back.
    const State previous = getState();
    setState(NEX_STATE_SEARCH_GATHERING);
    const int32_t posted = postBusy(NEX_MESSAGE_FIND, 0);
    if (posted != NURO_RESULT_SUCCESS) {
        setState(previous);
    }
    return posted;
}

// This checks the service flag and releases nothing, so the results stay readable until
// searchRelease runs, as it does in the next beginSearch.
int32_t Nex::endSearch()
{
    return (getContext()->serviceFlags & NURO_NEX_SERVICE_MATCHMAKING) != 0 ? NURO_RESULT_SUCCESS
                                                                             : NURO_NEX_ERROR_NO_MATCHING;
}

// The return value is either the count or the code from isReady, so callers have to tell the two
// apart. Without a finished search the count is 0.
int32_t Nex::getSearchNum()
{
    if (const int32_t ready = isReady(); ready != NURO_RESULT_SUCCESS) {
        return ready;
    }
    return static_cast<int32_t>(rSearchState().resultCount);
}

int32_t Nex::getSearchOwnerName(int32_t index, char16_t* name)
{
    if (const int32_t checked = nCheckEntry(index); checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    if (name == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    // The length is in bytes, not in char16_t units, and no terminator is added. The caller's
    // array must hold the whole field.
    std::memcpy(name, rSearchState().resultTable[index].pbyGet<kBufferOwnerAccountId>(), kBufferOwnerAccountId.uiLength);
    return NURO_RESULT_SUCCESS;
}

int32_t Nex::getSearchSlotNum(int32_t index)
{
    if (const int32_t checked = nCheckEntry(index); checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    // This is the session's participant limit as find() stored it, not the number of free places.
    return static_cast<int32_t>(rSearchState().resultTable[index].uiGet<kBufferSlotCount>());
}

int32_t Nex::getSearchMemberNum(int32_t index)
{
    if (const int32_t checked = nCheckEntry(index); checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    return static_cast<int32_t>(rSearchState().resultTable[index].uiGet<kBufferMemberCount>());
}

int32_t Nex::getSearchUserData(int32_t index, char* buffer, int32_t size)
{
    // The arguments are checked before readiness, so a short buffer is reported even while a
    // request is running. A larger buffer is accepted, and its bytes past kBeaconDataSize stay as
    // they were.
    if (buffer == nullptr || size < static_cast<int32_t>(kBeaconDataSize)) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    if (const int32_t checked = nCheckEntry(index); checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    std::memcpy(buffer, rSearchState().resultTable[index].pbyGet<kBufferBeaconData>(), kBeaconDataSize);
    return NURO_RESULT_SUCCESS;
}

// Every failure return lies before the browse list is cleared, so a failed search leaves
// resultCount at the 0 set by beginSearch.
int32_t NexThread::find()
{
    Nex::Context* context = Nex::getContext();
    NexGatheringState& g = context->gathering;
    const NuroNexMatchingSearchGatheringParam& p = g.searchParam;
    // A search request that beginSearch did not prepare has no table to fill.
    if (g.resultTable == nullptr || p.maxResults < 1) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    nn::nex::MatchmakeSessionSearchCriteria criteria;
    criteria.SetGameMode(p.gameMode);
    for (uint32_t i = 0; i < 6; ++i) {
        // A negative minimum leaves the attribute out of the criteria. Minimum 3 with maximum 7
        // asks for the range 3 to 7; minimum 3 with maximum 3 or less asks for exactly 3.
        if (p.attributeMin[i] < 0) {
            continue;
        }
        if (p.attributeMin[i] < p.attributeMax[i]) {
            criteria.SetAttributeWithRange(i, static_cast<uint32_t>(p.attributeMin[i]), static_cast<uint32_t>(p.attributeMax[i]));
        } else {
            criteria.SetAttribute(i, static_cast<uint32_t>(p.attributeMin[i]));
        }
    }
    // SetUp in the worker maps the same field in the same way, so a search and a gathering made
    // with equal settings carry the same type.
    criteria.SetMatchmakeSystemType(p.matchmakeSystem != 0 ? 2 : 1);
    criteria.SetVacantOnly(true);
    nn::nex::ProtocolCallContext call;
    std::list<nn::nex::MatchmakeSession> browsed;
    nn::nex::MatchmakeExtensionClient* client = getMatchmakeClient();
    // A call that cannot be started gives the search error, while one that starts and then fails
    // gives the network error below.
    if (client == nullptr || !client->BrowseMatchmakeSession(&call, criteria, nn::nex::ResultRange{0, kBrowseSize}, &browsed)) {
        NexError::ProcessError();
        return NURO_NEX_ERROR_SEARCH;
    }
    if (!call.Wait()) {
        NexError::ProcessErrorWithResult(call.GetOutcome());
        return NURO_NEX_ERROR_NETWORK;
    }
    // Only gatherings with a published buffer stay, in both lists, up to the table's size.
    g.browseList.clear();
    uint32_t count = 0;
    std::vector<uint8_t> bytes;
    for (nn::nex::MatchmakeSession& session : browsed) {
        if (count >= static_cast<uint32_t>(p.maxResults)) {
            break;
        }
        session.GetApplicationBuffer(&bytes);
        if (bytes.size() != kApplicationBufferSize) {
            // Skipping does not advance count. If the second of three gatherings has no buffer,
            // the third becomes entry 1, and participate(1) joins that one.
            continue;
        }
        NexApplicationBuffer& entry = g.resultTable[count];
        // The copy starts at the owner's account id; the fields before it are not taken from the
        // server's bytes.
        std::memcpy(entry.aby + kBufferOwnerAccountId.uiOffset, bytes.data() + kBufferOwnerAccountId.uiOffset,
                    kApplicationBufferSize - kBufferOwnerAccountId.uiOffset);
        // The counts and the lock state come from the session itself and replace the published
        // ones, which are only as fresh as the owner's last upload.
        entry.Set<kBufferMemberCount>(session.GetParticipationCount() & 0xFF);
        entry.Set<kBufferSlotCount>(session.GetMaxParticipants() & 0xFF);
        entry.Set<kBufferLocked>(session.GetOpenParticipation() ? 0 : 1);
        // The session is moved away last, after everything needed from it has been read.
        g.browseList.push_back(std::move(session));
        ++count;
    }
    g.resultCount = count;
    return NURO_RESULT_SUCCESS;
}

}  // namespace Nuro

using Nuro::Nex;

namespace {

template <typename Call>
int32_t nSearchStarted(Call call)
{
    // The call is wrapped in a lambda so that no Nex function touching the context runs before
    // this null test.
    return Nex::getContext() == nullptr ? Nex::notStarted() : call();
}

}  // namespace

int32_t nuroNexMatchingBeginSearchGathering(const NuroNexMatchingSearchGatheringParam* param,
                                            NuroNexMatchingSearchInfo* info)
{
    return nSearchStarted([param, info] { return Nex::beginSearch(param, info); });
}

int32_t nuroNexMatchingEndSearchGathering(NuroNexMatchingSearchInfo* /*info*/)
{
    return nSearchStarted([] { return Nex::endSearch(); });
}

// The info argument is ignored here and in the getters below: one result table exists per context,
// so they answer for the latest search.
int32_t nuroNexMatchingGetSearchGatheringNum(const NuroNexMatchingSearchInfo* /*info*/)
{
    return nSearchStarted([] { return Nex::getSearchNum(); });
}

int32_t nuroNexMatchingGetSearchMemberNum(const NuroNexMatchingSearchInfo* /*info*/, int32_t index)
{
    return nSearchStarted([index] { return Nex::getSearchMemberNum(index); });
}

int32_t nuroNexMatchingGetSearchSlotNum(const NuroNexMatchingSearchInfo* /*info*/, int32_t index)
{
    return nSearchStarted([index] { return Nex::getSearchSlotNum(index); });
}

int32_t nuroNexMatchingGetSearchOwnerName(const NuroNexMatchingSearchInfo* /*info*/, int32_t index, char16_t* name)
{
    return nSearchStarted([index, name] { return Nex::getSearchOwnerName(index, name); });
}

int32_t nuroNexMatchingGetSearchUserData(const NuroNexMatchingSearchInfo* /*info*/, int32_t index, char* buffer,
                                         int32_t size)
{
    return nSearchStarted([index, buffer, size] { return Nex::getSearchUserData(index, buffer, size); });
}
