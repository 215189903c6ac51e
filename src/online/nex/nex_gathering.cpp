// The gathering requests on the main thread: each checks the matching service and the busy state
// (and its own arguments), stores its parameters in the adapter context before it posts, posts one
// request to the worker and sets the adapter state; a failed check changes nothing.
#include <cstring>

#include "online/nex/nex_gathering.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"

// Sets only the game mode, the host migration and the six attributes. The other plain numbers stay
// indeterminate, even after brace initialization, so the caller must fill them before
// openGathering copies them.
NuroNexMatchingOpenGatheringParam::NuroNexMatchingOpenGatheringParam() : gameMode(0), hostMigration(0)
{
    for (int32_t& attribute : attributes) {
        attribute = -1;
    }
}

namespace Nuro {

namespace {

Nex::Context* pRequestContext() { return Nex::getContext(); }

// The checks every gathering request begins with: the matching service, then the busy state.
int32_t nCheckMatching()
{
    if ((pRequestContext()->serviceFlags & NURO_NEX_SERVICE_MATCHMAKING) == 0) {
        return NURO_NEX_ERROR_NO_MATCHING;
    }
    return Nex::isReady();
}

// Posts type as the request of state; the posting failure takes the state back.
int32_t nPostGathering(NexMessageType type, Nex::State state)
{
    // The state changes before the post, so the request never waits in the queue while the adapter
    // still shows its former state. If posting fails, only the state goes back; the parameters
    // already stored for the request stay.
    const Nex::State previous = Nex::getState();
    Nex::setState(state);
    const int32_t posted = Nex::postBusy(type, 0);
    if (posted != NURO_RESULT_SUCCESS) {
        Nex::setState(previous);
    }
    return posted;
}

// Both fields change under one lock, so no other holder of it sees the new limit with the old
// count. The limit is stored in 16 bits, so it must not exceed 65535.
void SetMemberBounds(uint32_t maxMembers)
{
    const CNexMemberLock lock;
    pRequestContext()->members.maxMember = static_cast<uint16_t>(maxMembers);
    pRequestContext()->members.memberCount = 1;
}

}  // namespace

// Fills the counts and the owner in the application buffer; its other fields, such as the beacon
// data, keep their contents. Each count is cut to its low byte, so 255 is the largest that
// survives.
void Nex::setApplicationData(int32_t memberCount, int32_t slotCount)
{
    Context* context = pRequestContext();
    NexApplicationBuffer& buffer = context->gathering.applicationBuffer;
    buffer.Set<kBufferSlotCount>(slotCount & 0xFF);
    buffer.Set<kBufferMemberCount>(memberCount & 0xFF);
    uint8_t* id = buffer.pbyGet<kBufferOwnerAccountId>();
    std::memcpy(id, context->accountId, kBufferOwnerAccountId.uiLength);
    // The stored length is the index of the first zero byte: a zero at index 9 gives 9. Without
    // one, all 22 bytes count. Bytes after the zero are copied too, so readers need the length.
    const void* zero = std::memchr(id, 0, kBufferOwnerAccountId.uiLength);
    const size_t length = zero != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - id)
                                          : kBufferOwnerAccountId.uiLength;
    buffer.Set<kBufferOwnerAccountIdLength>(static_cast<int32_t>(length));
}

int32_t Nex::createGathering(const NuroNexMatchingCreateGatheringParam* param)
{
    if (const int32_t checked = nCheckMatching(); checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    if (param == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    NexGatheringState& g = pRequestContext()->gathering;
    g.createParam = *param;
    // The member count starts at 1, for the creator alone, and maxMembers becomes the slot count.
    setApplicationData(1, static_cast<int32_t>(param->maxMembers));
    g.hostMigration = param->hostMigration != 0 ? 1 : 0;
    g.extraFlag = param->extraFlag;
    SetMemberBounds(param->maxMembers);
    g.joinTimeout = param->timeout;
    return nPostGathering(NEX_MESSAGE_CREATE, NEX_STATE_CREATE_GATHERING);
}

int32_t Nex::openGathering(const NuroNexMatchingOpenGatheringParam* param)
{
    if (const int32_t checked = nCheckMatching(); checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    // The criteria must not be empty, because front() below is undefined on an empty list.
    if (param == nullptr || param->criteria.empty()) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    NexGatheringState& g = pRequestContext()->gathering;
    g.openGameMode = param->gameMode;
    g.openMaxMembers = param->maxMembers;
    g.openMatchmakeSystem = param->matchmakeSystem;
    g.hostMigration = param->hostMigration != 0 ? 1 : 0;
    g.extraFlag = param->extraFlag;
    g.useGatheringList = param->useGatheringList;
    // Cleared even when the list is not used, so ids from an earlier request cannot linger.
    g.gatheringIds.clear();
    if (param->useGatheringList != 0) {
        // Turns positions in the last search into gathering ids by walking the list. With three
        // entries, position 2 takes two steps and yields the third; position 3 reaches the end and
        // is skipped. A negative position takes no step and would point at the first entry, so it
        // is tested separately. Repeated positions yield repeated ids.
        for (const int position : param->gatheringIndices) {
            auto it = g.browseList.begin();
            for (int step = 0; step < position && it != g.browseList.end(); ++step) {
                ++it;
            }
            if (position >= 0 && it != g.browseList.end()) {
                g.gatheringIds.push_back(it->GetID());
            }
        }
    }
    std::memcpy(g.openAttributes, param->attributes, sizeof(g.openAttributes));
    g.joinTimeout = param->timeout;
    g.criteria.assign(1, param->criteria.front());
    SetMemberBounds(param->maxMembers);
    return nPostGathering(NEX_MESSAGE_OPEN, NEX_STATE_OPEN_GATHERING);
}

int32_t Nex::joinGathering(const NuroNexMatchingJoinGatheringParam* param)
{
    if (const int32_t checked = nCheckMatching(); checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    NexGatheringState& g = pRequestContext()->gathering;
    // The index is unsigned, so one comparison bounds it; after a search with no results, even
    // index 0 is refused.
    if (param == nullptr || g.resultTable == nullptr || param->index >= g.resultCount) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    g.joinParam = *param;
    g.joinTimeout = param->timeout;
    g.extraFlag = param->extraFlag;
    // The join record has no host migration field, so the flag is set here, replacing what an
    // earlier create or open stored.
    g.hostMigration = 1;
    {
        const CNexMemberLock lock;
        // The member limit comes from the slot count in the chosen search result. Unlike
        // SetMemberBounds, this leaves the member count alone.
        pRequestContext()->members.maxMember = static_cast<uint16_t>(g.resultTable[param->index].uiGet<kBufferSlotCount>());
    }
    return nPostGathering(NEX_MESSAGE_JOIN, NEX_STATE_JOIN_GATHERING);
}

int32_t Nex::leaveGathering()
{
    if (const int32_t checked = nCheckMatching(); checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    return nPostGathering(NEX_MESSAGE_LEAVE, NEX_STATE_LEAVE_GATHERING);
}

int32_t Nex::deleteGathering()
{
    if (const int32_t checked = nCheckMatching(); checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    // Only the console whose own slot is the owner's may delete the gathering; others get the
    // error and nothing is posted.
    if (getOwnerSlot() != getLocalSlot()) {
        return NURO_NEX_ERROR_NOT_OWNER;
    }
    return nPostGathering(NEX_MESSAGE_DELETE, NEX_STATE_DELETE_GATHERING);
}

// Works apart from nPostGathering: it posts directly and leaves the adapter state as it is. The
// gathering handle is ignored, and the session check comes before the busy check.
int32_t Nex::rejectMember(NuroNexMatchingGathering* /*gathering*/, int32_t slot)
{
    Context* context = pRequestContext();
    if ((context->serviceFlags & NURO_NEX_SERVICE_MATCHMAKING) == 0) {
        return NURO_NEX_ERROR_NO_MATCHING;
    }
    if (!context->receiveEnabled.load()) {
        return NURO_NEX_ERROR_NO_SESSION;
    }
    if (const int32_t ready = isReady(); ready != NURO_RESULT_SUCCESS) {
        return ready;
    }
    // Valid slots run from 0 to the member count less one: with three members, slot 3 is refused.
    if (slot < 0 || slot >= static_cast<int32_t>(getNumMember())) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    // The message carries the station id rather than the slot, so the target is settled here,
    // before the worker takes the request.
    const uint32_t id = idFromSlot(slot);
    uint32_t own = 0;
    {
        const CNexMemberLock lock;
        own = context->members.ownStationId;
    }
    // A console cannot reject itself; its own id gets the same error as an absent member.
    if (id == own) {
        return NURO_NEX_ERROR_NO_MEMBER;
    }
    return getNexMessageQueue()->postRequest(NEX_MESSAGE_KICK, id);
}

// Answers 1 whatever the post returns, and tests neither the matching service nor the busy state.
int32_t Nex::setLock(int32_t lock)
{
    getNexMessageQueue()->postRequest(lock != 0 ? NEX_MESSAGE_LOCK : NEX_MESSAGE_UNLOCK, 0);
    return 1;
}

int32_t Nex::setLocalPlayerName(const char* name)
{
    // Tested first because assigning a null pointer to a std::string is undefined. The name is
    // copied, so the caller may release its own afterwards; nothing is posted.
    if (name == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    pRequestContext()->gathering.localPlayerName = name;
    return NURO_RESULT_SUCCESS;
}

}  // namespace Nuro

using Nuro::Nex;

namespace {

// The methods above use the context without testing it for null, so each entry below goes through
// this test. Without a context the call is not run and notStarted() supplies the answer.
template <typename Call>
int32_t nStarted(Call call)
{
    return Nex::getContext() == nullptr ? Nex::notStarted() : call();
}

}  // namespace

int32_t nuroNexMatchingCreateGathering(const NuroNexMatchingCreateGatheringParam* param)
{
    return nStarted([param] { return Nex::createGathering(param); });
}

int32_t nuroNexMatchingOpenGathering(const NuroNexMatchingOpenGatheringParam* param)
{
    return nStarted([param] { return Nex::openGathering(param); });
}

int32_t nuroNexMatchingJoinGathering(const NuroNexMatchingJoinGatheringParam* param)
{
    return nStarted([param] { return Nex::joinGathering(param); });
}

int32_t nuroNexMatchingLeaveGathering()
{
    return nStarted([] { return Nex::leaveGathering(); });
}

int32_t nuroNexMatchingDeleteGathering()
{
    return nStarted([] { return Nex::deleteGathering(); });
}

int32_t nuroNexMatchingRejectMember(NuroNexMatchingGathering* gathering, int32_t slot)
{
    return nStarted([gathering, slot] { return Nex::rejectMember(gathering, slot); });
}

int32_t nuroNexMatchingSetLocalPlayerName(const char* name)
{
    return nStarted([name] { return Nex::setLocalPlayerName(name); });
}

int32_t _nuroNexMatchingSetLock(int32_t lock)
{
    // The constant 1 is answered only once the context exists; before that the caller gets the
    // result of notStarted().
    return nStarted([lock] { return Nex::setLock(lock); });
}
