// Gatherings as the adapter keeps them: the parameter records of create, auto-match (open), join
// and search, the 508-byte application buffer that other consoles read back through a search, the
// adapter context's part that holds the stored requests, the gathering's session key, the browse
// list and the search's result table, and the C entries of the gathering requests and the search.
// The requests and the getters run on the main thread (Nuro::Nex, nex_gathering.cpp,
// nex_gathering_search.cpp); the server and peer-session steps on the worker (Nuro::NexThread,
// nex_gathering_worker.cpp, nex_netz_session.cpp).
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "core/lowlib/raw_field.h"
#include "platform/nex/nex_matchmake_client.h"

struct NuroNexMatchingCreateGatheringParam {
    uint32_t gameMode;
    // Non-zero: the gathering outlives its owner (flag 0x10).
    uint32_t hostMigration;
    // The slot count: the gathering's maximum participants and the adapter's maximum member count.
    uint32_t maxMembers;
    // Non-zero: matchmake system type 2, else 1.
    uint32_t matchmakeSystem;
    // Non-zero: flag 0x20.
    uint32_t extraFlag;
    // A negative value leaves the attribute unset.
    int32_t attributes[6];
    uint32_t timeout;
};

struct NuroNexMatchingOpenGatheringParam {
    NuroNexMatchingOpenGatheringParam();
    uint32_t gameMode;
    uint32_t hostMigration;
    uint32_t maxMembers;
    uint32_t matchmakeSystem;
    uint32_t extraFlag;
    // Non-zero: auto-match only among the gatherings at gatheringIndices of the last search.
    uint32_t useGatheringList;
    std::vector<int> gatheringIndices;
    int32_t attributes[6];
    // At least one; only the first is used.
    std::list<nn::nex::MatchmakeSessionSearchCriteria> criteria;
    uint32_t timeout;
};

struct NuroNexMatchingJoinGatheringParam {
    // The gathering's position in the last search.
    uint32_t index;
    uint32_t extraFlag;
    uint32_t timeout;
    uint32_t reserved;
};

struct NuroNexMatchingSearchGatheringParam {
    int32_t maxResults;
    uint32_t gameMode;
    uint32_t matchmakeSystem;
    // Per attribute: the value or lower bound (negative: not searched), and the upper bound (used
    // when above the lower).
    int32_t attributeMin[6];
    int32_t attributeMax[6];
};

// Handles the session layer passes along; the operations do not read them.
struct NuroNexMatchingSearchInfo {
    uint32_t reserved;
};
struct NuroNexMatchingGathering;

namespace Nuro {

// The application buffer and a search result entry, 508 bytes.
constexpr uint32_t kApplicationBufferSize = 508;
constexpr uint32_t kBeaconDataSize = 472;
inline constexpr SRawField kBufferSlotCount = RawU8(0);
inline constexpr SRawField kBufferMemberCount = RawU8(1);
inline constexpr SRawField kBufferPublished = RawU8(3);
inline constexpr SRawField kBufferLocked = RawU8(4);
inline constexpr SRawBytes kBufferOwnerAccountId = RawBytes(12, 22);
inline constexpr SRawField kBufferOwnerAccountIdLength = RawU16(34);
inline constexpr SRawBytes kBufferBeaconData = RawBytes(36, kBeaconDataSize);
using NexApplicationBuffer = TRawRecord<kApplicationBufferSize>;

// The adapter context's gathering part (Nex::Context::gathering).
struct NexGatheringState {
    NuroNexMatchingCreateGatheringParam createParam{};
    // The auto-match's stored fields.
    uint32_t openGameMode = 0;
    uint32_t openMaxMembers = 0;
    uint32_t openMatchmakeSystem = 0;
    int32_t openAttributes[6] = {};
    std::list<nn::nex::MatchmakeSessionSearchCriteria> criteria;
    std::list<uint32_t> gatheringIds;
    uint32_t useGatheringList = 0;
    NuroNexMatchingJoinGatheringParam joinParam{};
    uint8_t hostMigration = 0;
    uint32_t extraFlag = 0;
    uint32_t joinTimeout = 0;
    std::vector<uint8_t> sessionKey;
    NexApplicationBuffer applicationBuffer{};
    uint8_t kickPending = 0;
    std::string localPlayerName;
    // The search: its parameters, the gatherings the server listed (in its order), the result
    // table of maxResults entries and the entries filled.
    NuroNexMatchingSearchGatheringParam searchParam{};
    std::list<nn::nex::MatchmakeSession> browseList;
    NexApplicationBuffer* resultTable = nullptr;
    uint32_t resultCount = 0;
};

}  // namespace Nuro

int32_t nuroNexMatchingCreateGathering(const NuroNexMatchingCreateGatheringParam* param);
int32_t nuroNexMatchingOpenGathering(const NuroNexMatchingOpenGatheringParam* param);
int32_t nuroNexMatchingJoinGathering(const NuroNexMatchingJoinGatheringParam* param);
int32_t nuroNexMatchingLeaveGathering();
int32_t nuroNexMatchingDeleteGathering();
int32_t nuroNexMatchingRejectMember(NuroNexMatchingGathering* gathering, int32_t slot);
int32_t nuroNexMatchingSetLocalPlayerName(const char* name);
// 1 (its caller ignores it); posts the lock or the unlock.
int32_t _nuroNexMatchingSetLock(int32_t lock);
int32_t nuroNexMatchingBeginSearchGathering(const NuroNexMatchingSearchGatheringParam* param,
                                            NuroNexMatchingSearchInfo* info);
int32_t nuroNexMatchingEndSearchGathering(NuroNexMatchingSearchInfo* info);
int32_t nuroNexMatchingGetSearchGatheringNum(const NuroNexMatchingSearchInfo* info);
int32_t nuroNexMatchingGetSearchMemberNum(const NuroNexMatchingSearchInfo* info, int32_t index);
int32_t nuroNexMatchingGetSearchSlotNum(const NuroNexMatchingSearchInfo* info, int32_t index);
// Copies the owner's 22 account-id bytes into name (room for 11 UTF-16 units).
int32_t nuroNexMatchingGetSearchOwnerName(const NuroNexMatchingSearchInfo* info, int32_t index, char16_t* name);
// Copies the 472 beacon bytes; size must be at least 472.
int32_t nuroNexMatchingGetSearchUserData(const NuroNexMatchingSearchInfo* info, int32_t index, char* buffer,
                                         int32_t size);
