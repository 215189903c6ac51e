// The adapter's data-store storage, as the online core calls it: objects written (posted), read
// (by data id, by an owner's persistence slot, or their meta data), deleted, searched, rated and
// their ratings read on the game server. A storage path, filled by one of the builders, names the
// object of a request. Each request checks the storage service flag and its arguments, copies what
// the worker needs, sets the adapter busy and posts one request; the outcome arrives as
// NURO_NEX_EVENT_STORAGE_WRITE, _READ, _DELETE, _SEARCH, _RATE or _GET_RATE with the worker's
// result (write and delete with a NuroNexStorageResult, gone once the callback returns). Objects of
// the caller that a request names (the read buffer, the meta vectors, the search result, the
// rating array) must stay valid until its event. Main thread only.
#pragma once

#include <cstdint>

#include "platform/nex/nex_datastore_client.h"

struct NuroNexStoragePath {
    // The rating slot of a rate request (its low 8 bits).
    int32_t slot;
    uint32_t reserved1;
    // The object's id; a write's copy of the path receives the new object's id.
    uint64_t dataId;
    // The adapter's held prepare-post parameter, or null for a default one.
    nn::nex::DataStorePreparePostParam* postParam;
    uint32_t reserved2;
};

struct NuroNexStorageGetListParam {
    const nn::nex::DataStoreSearchParam* searchParam;
    nn::nex::DataStoreSearchResult* searchResult;
};

struct NuroNexStorageRatingInfo {
    // Set by the caller: the slot looked up (its low 8 bits).
    int32_t slot;
    uint32_t count;
    int64_t initialValue;
    int64_t totalValue;
};

// The data of the write and delete events.
struct NuroNexStorageResult {
    uint32_t reserved[4];
    uint64_t dataId;
};

int32_t nuroNexStorageRead(const NuroNexStoragePath* path, void* buffer, uint32_t size);
int32_t nuroNexStorageWrite(const NuroNexStoragePath* path, const void* data, uint32_t size);
int32_t nuroNexStorageDelete(const NuroNexStoragePath* path);
int32_t nuroNexStorageGetList(const NuroNexStorageGetListParam* param);
int32_t nuroNexStorageSetRating(const NuroNexStoragePath* path, int32_t value);
int32_t nuroNexStorageGetRating(const NuroNexStoragePath* path, NuroNexStorageRatingInfo* infos, uint32_t count);

// The path builders (no request). The meta and prepare-get builders set the mode of the next read
// and are refused while one is set; the prepare-post builder is refused while a request is
// outstanding (the worker may be reading the held parameter).
int32_t nuroNexStorageBuildServerPath(NuroNexStoragePath* path, const nn::nex::qVector<nn::nex::DataStoreGetMetaParam>& params,
                                      nn::nex::qVector<nn::nex::DataStoreMetaInfo>* infos,
                                      nn::nex::qVector<nn::nex::qResult>* results);
int32_t nuroNexStorageBuildServerPath(NuroNexStoragePath* path, const nn::nex::DataStorePrepareGetParam* param);
int32_t nuroNexStorageBuildServerPath(NuroNexStoragePath* path, const nn::nex::DataStorePreparePostParam* param);
int32_t nuroNexStorageBuildServerPath(NuroNexStoragePath* path, uint64_t dataId);
int32_t nuroNexStorageBuildServerPath(NuroNexStoragePath* path, uint64_t dataId, int32_t slot);
int32_t nuroNexStoragePathCreate(NuroNexStoragePath* path, uint64_t dataId);
