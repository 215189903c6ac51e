// What the session layer needs of the NEX adapter, as a table of calls the adapter's floor installs
// before the session layer starts (the session layer sits below the adapter in the build): the
// module-callback swap, the gathering requests and search, the member and slot queries, the beacon
// and session-information blocks, the sends of module 60 and the receive list's messages of it.
// The request records carry the adapter's gathering parameters field for field.
#pragma once

#include <cstdint>

// The adapter's module callback: (adapter event, value, data).
using NuroSessionAdapterCallback = int32_t (*)(uint32_t event, int32_t value, const void* data);

struct NuroSessionGatheringCreate {
    uint32_t gameMode;
    uint32_t hostMigration;
    uint32_t maxMembers;
    uint32_t matchmakeSystem;
    uint32_t extraFlag;
    int32_t attributes[6];
    uint32_t timeout;
};

// One attribute of the auto-match's search criteria.
struct NuroSessionCriterion {
    // 0 not searched, 1 the value min, 2 the range min to max.
    uint32_t kind;
    uint32_t min;
    uint32_t max;
};

struct NuroSessionGatheringOpen {
    uint32_t gameMode;
    uint32_t hostMigration;
    uint32_t maxMembers;
    uint32_t matchmakeSystem;
    uint32_t extraFlag;
    uint32_t useGatheringList;
    // The adapter's search-result positions to auto-match among (useGatheringList).
    const int32_t* gatheringIndices;
    uint32_t gatheringIndexCount;
    int32_t attributes[6];
    uint32_t criteriaGameMode;
    NuroSessionCriterion criteria[6];
    uint32_t timeout;
};

struct NuroSessionGatheringJoin {
    uint32_t index;
    uint32_t extraFlag;
    uint32_t timeout;
    uint32_t reserved;
};

struct NuroSessionGatheringSearch {
    int32_t maxResults;
    uint32_t gameMode;
    uint32_t matchmakeSystem;
    int32_t attributeMin[6];
    int32_t attributeMax[6];
};

// A message of module 60 taken from the receive list: the whole adapter message (its 56-byte header
// first) and its sender; released with releaseReceiveData.
struct NuroSessionReceived {
    uint32_t senderConnectionId;
    const uint8_t* data;
    uint32_t totalSize;
    void* handle;
};

struct NuroSessionAdapterPort {
    // Installs callback as the adapter's module callback and answers the one it replaced.
    NuroSessionAdapterCallback (*setModuleCallback)(NuroSessionAdapterCallback callback);
    int32_t (*createGathering)(const NuroSessionGatheringCreate* param);
    int32_t (*openGathering)(const NuroSessionGatheringOpen* param);
    int32_t (*joinGathering)(const NuroSessionGatheringJoin* param);
    int32_t (*leaveGathering)();
    int32_t (*deleteGathering)();
    int32_t (*setLock)(int32_t lock);
    int32_t (*beginSearch)(const NuroSessionGatheringSearch* param);
    int32_t (*endSearch)();
    int32_t (*getSearchNum)();
    int32_t (*getSearchSlotNum)(int32_t index);
    int32_t (*getSearchMemberNum)(int32_t index);
    // Copies the found gathering's beacon block (size at least its 472 bytes): 0 or a failure.
    int32_t (*getSearchUserData)(int32_t index, char* buffer, int32_t size);
    int32_t (*getSlotNum)();
    int32_t (*getMemberNum)();
    int32_t (*getOwnerSlot)();
    int32_t (*getLocalSlot)();
    int32_t (*getMemberNexId)(int32_t slot, uint32_t* id);
    int32_t (*getMemberName)(int32_t slot, char16_t* name);
    bool (*memberIsValid)(int32_t slot);
    int32_t (*rejectMember)(int32_t slot);
    uint32_t (*connectionIdFromSlot)(int32_t slot);
    int32_t (*slotFromConnectionId)(uint32_t id);
    int32_t (*slotFromStationId)(uint32_t id);
    // The account id text (at most its 22 bytes are read).
    const char* (*accountId)();
    void (*setBeaconData)(const void* data, int32_t size);
    void (*setSessionInfo)(const void* data, int32_t size);
    // The stored size copied into buffer, or -1 when capacity is smaller.
    int32_t (*getSessionInfo)(void* buffer, int32_t capacity);
    void (*setSessionInfoFlag)();
    // The sends answer the bytes sent or a failure code.
    int32_t (*broadcast)(const void* data, uint32_t size, int32_t flags, int32_t module);
    int32_t (*unicast)(const void* data, uint32_t size, uint32_t connectionId, int32_t flags, int32_t module);
    int32_t (*multicast)(const void* data, uint32_t size, uint32_t slotMask, int32_t flags, int32_t module);
    // Takes the oldest message of module: false when none waits.
    bool (*takeReceiveData)(int32_t module, NuroSessionReceived* out);
    void (*releaseReceiveData)(void* handle);
};

// Installs the table (null: none); the session layer's start-up refuses to start without one or
// with a table that lacks a call.
void NuroSessionSetAdapterPort(const NuroSessionAdapterPort* port);
const NuroSessionAdapterPort* pNuroSessionAdapterPort();
