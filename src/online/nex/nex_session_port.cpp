// The session layer's table of adapter calls: the adapter's module-callback swap, the gathering
// requests and the search in the adapter's own records, the member queries, the session
// information and beacon blocks.
#include "online/nex/nex_session_port.h"

#include <cstring>
#include <vector>

#include "online/nex/nex_header.h"
#include "online/nex/nex_member.h"
#include "online/nex/nex_send.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "online/nex/nuro_nex_interface.h"

namespace Nuro {

namespace {

// The session layer's callback, and the adapter callback it replaced.
constinit NuroSessionAdapterCallback s_pfnSession = nullptr;
constinit NuroNexEventCallback s_pfnReplaced = nullptr;
constinit NuroNexMatchingSearchInfo s_SearchInfo{};

int32_t SessionTrampoline(NuroNexEvent event, int32_t value, const void* data)
{
    return s_pfnSession != nullptr ? s_pfnSession(event, value, data) : 0;
}

int32_t PassToReplaced(uint32_t event, int32_t value, const void* data)
{
    return s_pfnReplaced != nullptr ? s_pfnReplaced(static_cast<NuroNexEvent>(event), value, data) : 0;
}

// The adapter's callback swap in the session layer's terms: its own callback, the replaced one
// (through PassToReplaced) or none.
NuroSessionAdapterCallback SetModuleCallback(NuroSessionAdapterCallback callback)
{
    NuroNexEventCallback next = nullptr;
    if (callback == &PassToReplaced) {
        next = s_pfnReplaced;
    } else if (callback != nullptr) {
        next = &SessionTrampoline;
    }
    const NuroNexEventCallback previous = _nuroOlsSetModuleCallback(next);
    const NuroSessionAdapterCallback replacedSession = s_pfnSession;
    s_pfnSession = next == &SessionTrampoline ? callback : nullptr;
    if (previous == &SessionTrampoline) {
        return replacedSession;
    }
    if (previous == nullptr) {
        return nullptr;
    }
    s_pfnReplaced = previous;
    return &PassToReplaced;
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

void SetSessionInfo(const void* data, int32_t size) { (void)_nuroNexSetSessionInfo(data, size); }

NuroModule Module(int32_t module) { return static_cast<NuroModule>(module); }

int32_t Broadcast(const void* data, uint32_t size, int32_t flags, int32_t module)
{
    return _nuroNexBroadcast(data, static_cast<int32_t>(size), flags, Module(module));
}

int32_t Unicast(const void* data, uint32_t size, uint32_t id, int32_t flags, int32_t module)
{
    return _nuroNexUnicast(data, static_cast<int32_t>(size), id, flags, Module(module));
}

int32_t Multicast(const void* data, uint32_t size, uint32_t mask, int32_t flags, int32_t module)
{
    return _nuroNexMulticast(data, static_cast<int32_t>(size), mask, flags, Module(module));
}

// The oldest message of the module from the receive list; the list stored it only with a header
// whose total size is the bytes it holds.
bool TakeReceiveData(int32_t module, NuroSessionReceived* out)
{
    uint8_t* message = Nex::getReceiveData(Module(module), false);
    if (message == nullptr) {
        return false;
    }
    *out = NuroSessionReceived{uiHeaderWord(message, kHeaderSenderId), message, uiHeaderWord(message, kHeaderTotalSize),
                               message};
    return true;
}

void ReleaseReceiveData(void* handle) { Nex::releaseBuffer(handle); }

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
    &_nuroNexGetAccountId,
    &_nuroNexSetBeaconData,
    &SetSessionInfo,
    &_nuroNexGetSessionInfo,
    &_nuroNexSetSessionInfoFlag,
    &Broadcast,
    &Unicast,
    &Multicast,
    &TakeReceiveData,
    &ReleaseReceiveData,
};

}  // namespace

const NuroSessionAdapterPort* pNexSessionAdapterPort() { return &kPort; }

}  // namespace Nuro
