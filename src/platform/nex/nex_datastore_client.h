// The NEX library's data-store client as the adapter calls it: objects posted, read (by data id or
// by an owner's persistence slot), their meta data read, deleted, searched, rated and their ratings
// read on the game server, through the link of the login the client is bound to. Each call starts an
// asynchronous call (false when it cannot start: not bound, no login, or a value that cannot be
// sent; one call of a client at a time) that completes in the call context inside the scheduler's
// dispatch; the caller's out objects are written only when the call succeeds. Records hold the
// fields the adapter reads or sets.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gameserver/gameserver_datastore_wire.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_ranking_client.h"
#include "platform/nex/nex_server_link.h"

namespace nn::nex {

class Credentials;

template <typename K, typename V>
using qMap = std::map<K, V>;

// Outcomes of the data store that the adapter tells apart.
constexpr uint32_t kDataStorePermissionDenied = 0x80690003u;
constexpr uint32_t kDataStoreNotFound = 0x80690004u;
constexpr uint32_t kDataStoreExpired = 0x80690007u;

// Permissions: anyone's, or the owner's alone.
constexpr uint8_t kDataStorePublic = 0;
constexpr uint8_t kDataStoreOwnerOnly = 3;

// Bit of a post's flag: the object is made without sending its bytes.
constexpr uint32_t kDataStoreFlagNoData = 0x20u;

struct DataStorePersistenceTarget {
    uint32_t ownerId = 0;
    uint16_t persistenceSlotId = 65535;
};

struct DataStorePersistenceInitParam {
    uint16_t persistenceSlotId = 65535;
    bool deleteLastObject = true;
};

struct DataStoreRatingInitParam {
    int64_t initialValue = 0;
};

struct DataStorePreparePostParam {
    DataStorePreparePostParam() { Reset(); }
    void Reset()
    {
        size = 0;
        name.clear();
        dataType = 0;
        metaBinary.clear();
        permission = 0;
        delPermission = 3;
        flag = 0;
        period = 90;
        tags.clear();
        ratingInitParams.clear();
        persistenceInitParam = DataStorePersistenceInitParam{};
        referDataId = 0;
    }
    uint32_t size;
    std::string name;
    uint16_t dataType;
    qVector<uint8_t> metaBinary;
    uint8_t permission;
    uint8_t delPermission;
    uint32_t flag;
    uint16_t period;
    qVector<std::string> tags;
    // Initial values of rating slots.
    qMap<uint8_t, DataStoreRatingInitParam> ratingInitParams;
    DataStorePersistenceInitParam persistenceInitParam;
    uint64_t referDataId;
};

struct DataStorePrepareGetParam {
    uint64_t dataId = 0;
    uint64_t lockId = 0;
    DataStorePersistenceTarget persistenceTarget;
    uint64_t accessPassword = 0;
};

struct DataStoreGetMetaParam {
    uint64_t dataId = 0;
    DataStorePersistenceTarget persistenceTarget;
    uint8_t resultOption = 0;
    uint64_t accessPassword = 0;
};

struct DataStoreRatingInfo {
    int64_t totalValue = 0;
    uint32_t count = 0;
    int64_t initialValue = 0;
};

struct DataStoreMetaInfo {
    uint64_t dataId = 0;
    uint32_t ownerId = 0;
    uint32_t size = 0;
    std::string name;
    uint16_t dataType = 0;
    qVector<uint8_t> metaBinary;
    uint8_t permission = 0;
    uint8_t delPermission = 0;
    uint16_t period = 0;
    qVector<std::string> tags;
    qMap<uint8_t, DataStoreRatingInfo> ratings;
};

struct DataStoreSearchParam {
    uint8_t searchTarget = 1;
    qVector<uint32_t> ownerIds;
    uint8_t ownerType = 0;
    qVector<uint64_t> destinationIds;
    uint16_t dataType = 65535;
    uint64_t createdAfter = 0;
    uint64_t createdBefore = 0;
    uint64_t updatedAfter = 0;
    uint64_t updatedBefore = 0;
    uint32_t referDataId = 0;
    qVector<std::string> tags;
    uint8_t resultOrderColumn = 0;
    uint8_t resultOrder = 0;
    // The offset and the size of the results.
    uint32_t resultRangeOffset = 0;
    uint8_t resultRangeSize = 20;
    uint8_t resultOption = 0;
    uint16_t minimalRatingFrequency = 0;
};

struct DataStoreSearchResult {
    uint32_t totalCount = 0;
    qVector<DataStoreMetaInfo> result;
    uint8_t totalCountType = 0;
};

struct DataStoreRatingTarget {
    uint64_t dataId = 0;
    int8_t slot = 0;
};

struct DataStoreRateObjectParam {
    DataStoreRateObjectParam() { Reset(); }
    void Reset()
    {
        ratingValue = 0;
        accessPassword = 0;
    }
    int32_t ratingValue;
    uint64_t accessPassword;
};

struct DataStoreDeleteParam {
    DataStoreDeleteParam() { Reset(); }
    void Reset()
    {
        dataId = 0;
        updatePassword = 0;
    }
    uint64_t dataId;
    uint64_t updatePassword;
};

class DataStoreLogicServerClient : private plat::nex::IFamilyReply {
public:
    DataStoreLogicServerClient() = default;
    DataStoreLogicServerClient(const DataStoreLogicServerClient&) = delete;
    DataStoreLogicServerClient& operator=(const DataStoreLogicServerClient&) = delete;

    bool Bind(Credentials* credentials);
    void Unbind();
    void SetUseHttps(bool on) { m_bHttps = on; }
    bool GetUseHttps() const { return m_bHttps; }

    // With the bytes, or (three arguments) without them; *dataId receives the new object's id.
    bool PostObject(ProtocolCallContext* context, const DataStorePreparePostParam& param, uint64_t* dataId,
                    const uint8_t* data, bool sendLater);
    bool PostObject(ProtocolCallContext* context, const DataStorePreparePostParam& param, uint64_t* dataId);
    // At most size bytes of the object into buffer; *readSize the bytes written.
    bool GetObject(ProtocolCallContext* context, const DataStorePrepareGetParam& param, uint8_t* buffer, uint32_t size,
                   uint32_t* readSize);
    bool GetMeta(ProtocolCallContext* context, const qVector<DataStoreGetMetaParam>& params,
                 qVector<DataStoreMetaInfo>* infos, qVector<qResult>* results);
    bool DeleteObject(ProtocolCallContext* context, const DataStoreDeleteParam& param);
    bool SearchObject(ProtocolCallContext* context, const DataStoreSearchParam& param, DataStoreSearchResult* result);
    bool RateObject(ProtocolCallContext* context, const DataStoreRatingTarget& target, const DataStoreRateObjectParam& param,
                    DataStoreRatingInfo* info);
    bool GetRating(ProtocolCallContext* context, uint64_t dataId, qMap<uint8_t, DataStoreRatingInfo>* ratings,
                   uint64_t accessPassword);

private:
    struct SCallOut {
        uint64_t* pDataId = nullptr;
        uint8_t* pBuffer = nullptr;
        uint32_t uiBufferSize = 0;
        uint32_t* pReadSize = nullptr;
        qVector<DataStoreMetaInfo>* pInfos = nullptr;
        qVector<qResult>* pResults = nullptr;
        DataStoreSearchResult* pSearch = nullptr;
        DataStoreRatingInfo* pRating = nullptr;
        qMap<uint8_t, DataStoreRatingInfo>* pRatings = nullptr;
        size_t uiMaxResults = 0;
    };
    bool bStart(ProtocolCallContext* context, const char* name, const plat::gameserver::SStoreRequest& request,
                const SCallOut& out);
    bool bRead(const uint8_t* body, size_t size) override;
    qResult Refused(uint32_t status) const override;

    plat::nex::CNexServerLink* m_pLink = nullptr;
    bool m_bHttps = false;
    uint16_t m_uiOp = 0;
    SCallOut m_Out;
};

template <typename Server>
class DataStoreClientTemplate : public Server {};

// A meta info from the server's record.
DataStoreMetaInfo MetaInfoOf(const plat::gameserver::SStoreMeta& meta);
// The server's outcome for a refusal status of the data store.
qResult DataStoreRefusal(uint32_t status);

}  // namespace nn::nex
