// The session layer's table of adapter calls: the module-callback swap over the adapter context's
// event callback, the gathering requests and the search in the adapter's own records, the member
// queries, and the beacon written into the gathering's application buffer.
#include "online/nex/nex_session_port.h"

#include <cstring>
#include <vector>

#include "online/nex/nex_member.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"

namespace Nuro {

namespace {

// The session layer's callback, and the adapter callback it replaced.
constinit NuroSessionAdapterCallback s_pfnSession = nullptr;
constinit NuroNexEventCallback s_pfnReplaced = nullptr;
constinit NuroNexMatchingSearchInfo s_SearchInfo{};
// The session information the adapter hands to members (its binary form).
constinit uint8_t s_abySessionInfo[kBeaconDataSize] = {};
constinit int32_t s_nSessionInfoSize = 0;
constinit bool s_bSessionInfoFlag = false;

int32_t SessionTrampoline(NuroNexEvent event, int32_t value, const void* data)
{
    return s_pfnSession != nullptr ? s_pfnSession(event, value, data) : 0;
}

int32_t PassToReplaced(uint32_t event, int32_t value, const void* data)
{
    return s_pfnReplaced != nullptr ? s_pfnReplaced(static_cast<NuroNexEvent>(event), value, data) : 0;
}

// The adapter callback in the session layer's terms: its own callback, the replaced one (through
// PassToReplaced) or none.
NuroSessionAdapterCallback SetModuleCallback(NuroSessionAdapterCallback callback)
{
    Nex::Context* context = Nex::getContext();
    if (context == nullptr) {
        return nullptr;
    }
    const NuroNexEventCallback previous = context->eventCallback;
    NuroSessionAdapterCallback answer = nullptr;
    if (previous == &SessionTrampoline) {
        answer = s_pfnSession;
    } else if (previous != nullptr) {
        s_pfnReplaced = previous;
        answer = &PassToReplaced;
    }
    if (callback == nullptr) {
        context->eventCallback = nullptr;
    } else if (callback == &PassToReplaced) {
        context->eventCallback = s_pfnReplaced;
        s_pfnSession = nullptr;
    } else {
        s_pfnSession = callback;
        context->eventCallback = &SessionTrampoline;
    }
    return answer;
}

int32_t CreateGathering(const NuroSessionGatheringCreate* param)
{
    NuroNexMatchingCreateGatheringParam create{};
    create.gameMode = param->gameMode;
    create.hostMigration = param->hostMigration;
    create.maxMembers = param->maxMembers;
    create.matchmakeSystem = param->matchmakeSystem;
    create.extraFlag = param->extraFlag;
    std::memcpy(create.attributes, param->attributes, sizeof(create.attributes));
    create.timeout = param->timeout;
    return nuroNexMatchingCreateGathering(&create);
}

int32_t OpenGathering(const NuroSessionGatheringOpen* param)
{
    NuroNexMatchingOpenGatheringParam open;
    open.gameMode = param->gameMode;
    open.hostMigration = param->hostMigration;
    open.maxMembers = param->maxMembers;
    open.matchmakeSystem = param->matchmakeSystem;
    open.extraFlag = param->extraFlag;
    open.useGatheringList = param->useGatheringList;
    for (uint32_t i = 0; i < param->gatheringIndexCount; ++i) {
        open.gatheringIndices.push_back(param->gatheringIndices[i]);
    }
    std::memcpy(open.attributes, param->attributes, sizeof(open.attributes));
    nn::nex::MatchmakeSessionSearchCriteria criteria;
    criteria.SetGameMode(param->criteriaGameMode);
    for (uint32_t id = 0; id < 6; ++id) {
        const NuroSessionCriterion& c = param->criteria[id];
        if (c.kind == 1) {
            criteria.SetAttribute(id, c.min);
        } else if (c.kind == 2) {
            criteria.SetAttributeWithRange(id, c.min, c.max);
        }
    }
    open.criteria.push_back(criteria);
    open.timeout = param->timeout;
    return nuroNexMatchingOpenGathering(&open);
}

int32_t JoinGathering(const NuroSessionGatheringJoin* param)
{
    const NuroNexMatchingJoinGatheringParam join{param->index, param->extraFlag, param->timeout, param->reserved};
    return nuroNexMatchingJoinGathering(&join);
}

int32_t BeginSearch(const NuroSessionGatheringSearch* param)
{
    NuroNexMatchingSearchGatheringParam search{};
    search.maxResults = param->maxResults;
    search.gameMode = param->gameMode;
    search.matchmakeSystem = param->matchmakeSystem;
    std::memcpy(search.attributeMin, param->attributeMin, sizeof(search.attributeMin));
    std::memcpy(search.attributeMax, param->attributeMax, sizeof(search.attributeMax));
    return nuroNexMatchingBeginSearchGathering(&search, &s_SearchInfo);
}

int32_t EndSearch() { return nuroNexMatchingEndSearchGathering(&s_SearchInfo); }
int32_t SearchNum() { return nuroNexMatchingGetSearchGatheringNum(&s_SearchInfo); }
int32_t SearchSlotNum(int32_t index) { return nuroNexMatchingGetSearchSlotNum(&s_SearchInfo, index); }
int32_t SearchMemberNum(int32_t index) { return nuroNexMatchingGetSearchMemberNum(&s_SearchInfo, index); }

int32_t SearchUserData(int32_t index, char* buffer, int32_t size)
{
    const int32_t result = nuroNexMatchingGetSearchUserData(&s_SearchInfo, index, buffer, size);
    return result == NURO_RESULT_SUCCESS ? static_cast<int32_t>(kBeaconDataSize) : result;
}

int32_t SlotNum() { return nuroNexMatchingGetSlotNum(nullptr); }
int32_t MemberNum() { return nuroNexMatchingGetMemberNum(nullptr); }
int32_t MemberNexId(int32_t slot, uint32_t* id) { return nuroNexMatchingGetMemberNexId(nullptr, slot, id); }
int32_t MemberName(int32_t slot, char16_t* name) { return nuroNexMatchingGetMemberName(nullptr, slot, name); }
bool MemberIsValid(int32_t slot) { return nuroNexMatchingMemberIsValid(nullptr, slot); }
int32_t RejectMember(int32_t slot) { return nuroNexMatchingRejectMember(nullptr, slot); }

const char* AccountId()
{
    const Nex::Context* context = Nex::getContext();
    return context != nullptr ? context->accountId : nullptr;
}

void SetBeaconData(const void* data, int32_t size)
{
    Nex::Context* context = Nex::getContext();
    if (context == nullptr || data == nullptr || size <= 0) {
        return;
    }
    const CNexMemberLock lock;
    const uint32_t count = static_cast<uint32_t>(size) < kBeaconDataSize ? static_cast<uint32_t>(size) : kBeaconDataSize;
    std::memcpy(context->gathering.applicationBuffer.pbyGet<kBufferBeaconData>(), data, count);
}

void SetSessionInfo(const void* data, int32_t size)
{
    if (data == nullptr || size < 0) {
        return;
    }
    const int32_t count = size < static_cast<int32_t>(sizeof(s_abySessionInfo)) ? size : static_cast<int32_t>(sizeof(s_abySessionInfo));
    std::memcpy(s_abySessionInfo, data, static_cast<size_t>(count));
    s_nSessionInfoSize = count;
}

int32_t GetSessionInfo(void* buffer, int32_t capacity)
{
    if (buffer == nullptr || capacity < s_nSessionInfoSize) {
        return -1;
    }
    std::memcpy(buffer, s_abySessionInfo, static_cast<size_t>(s_nSessionInfoSize));
    return s_nSessionInfoSize;
}

void SetSessionInfoFlag() { s_bSessionInfoFlag = true; }

int32_t Broadcast(const void*, uint32_t, int32_t, int32_t) { return NURO_NEX_ERROR_NOT_SUPPORTED; }
int32_t Unicast(const void*, uint32_t, uint32_t, int32_t, int32_t) { return NURO_NEX_ERROR_NOT_SUPPORTED; }
int32_t Multicast(const void*, uint32_t, uint32_t, int32_t, int32_t) { return NURO_NEX_ERROR_NOT_SUPPORTED; }
bool TakeReceiveData(int32_t, NuroSessionReceived*) { return false; }
void ReleaseReceiveData(void*) {}

constexpr NuroSessionAdapterPort kPort{
    &SetModuleCallback,
    &CreateGathering,
    &OpenGathering,
    &JoinGathering,
    &nuroNexMatchingLeaveGathering,
    &nuroNexMatchingDeleteGathering,
    &_nuroNexMatchingSetLock,
    &BeginSearch,
    &EndSearch,
    &SearchNum,
    &SearchSlotNum,
    &SearchMemberNum,
    &SearchUserData,
    &SlotNum,
    &MemberNum,
    &nuroNexMatchingGetOwnerSlot,
    &nuroNexMatchingGetLocalSlot,
    &MemberNexId,
    &MemberName,
    &MemberIsValid,
    &RejectMember,
    &_nuroNexGetConnectionIdFromSlot,
    &_nuroNexGetSlotFromConnectionId,
    &_nuroNexGetSlotFromStationId,
    &AccountId,
    &SetBeaconData,
    &SetSessionInfo,
    &GetSessionInfo,
    &SetSessionInfoFlag,
    &Broadcast,
    &Unicast,
    &Multicast,
    &TakeReceiveData,
    &ReleaseReceiveData,
};

}  // namespace

const NuroSessionAdapterPort* pNexSessionAdapterPort() { return &kPort; }

}  // namespace Nuro
