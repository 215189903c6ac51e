// The data-store client's calls over the login's link to the game server.
#include "platform/nex/nex_datastore_client.h"

#include <cstring>

#include "platform/gameserver/gameserver_protocol.h"
#include "platform/nex/nex_ngs_facade.h"

namespace nn::nex {

namespace {

namespace gs = plat::gameserver;

// Turns data-store operations into requests to the game server and the replies into the caller's
// results. The operation methods check their arguments, fill a request and an SCallOut with the
// caller's destinations, and pass both to bStart, which encodes the request and hands it to the
// link that Bind obtained. bRead later decodes the reply by the remembered operation and writes
// through those pointers, so they must stay valid until the call has ended. A client remembers a
// single operation with its destinations, and the next start replaces them.
gs::SStoreRequest StoreRequest(uint16_t op, uint64_t dataId = 0)
{
    gs::SStoreRequest request;
    request.uiOp = op;
    request.target.ullDataId = dataId;
    return request;
}

}  // namespace

// The list of ratings becomes a map keyed by slot, so if a slot came twice the later entry would
// stand.
DataStoreMetaInfo MetaInfoOf(const gs::SStoreMeta& meta)
{
    DataStoreMetaInfo info;
    info.dataId = meta.ullDataId;
    info.ownerId = meta.uiOwnerId;
    info.size = meta.uiSize;
    info.name = meta.strName;
    info.dataType = meta.uiDataType;
    info.metaBinary = meta.metaBinary;
    info.permission = meta.uiPermission;
    info.delPermission = meta.uiDelPermission;
    info.period = meta.uiPeriod;
    info.tags = meta.tags;
    for (const gs::SStoreRating& rating : meta.ratings) {
        info.ratings[rating.uiSlot] = DataStoreRatingInfo{rating.llTotal, rating.uiCount, rating.llInitial};
    }
    return info;
}

// Serves both a wholly refused call, through Refused, and a single refused entry of a metadata
// read. STATUS_OK has no case here and would come out as a refusal, so bRead tests for it first.
qResult DataStoreRefusal(uint32_t status)
{
    switch (status) {
    case gs::STATUS_NOT_FOUND:
        return qResult(kDataStoreNotFound);
    case gs::STATUS_DENIED:
        return qResult(kDataStorePermissionDenied);
    case gs::STATUS_EXPIRED:
        return qResult(kDataStoreExpired);
    default:
        return plat::nex::kResultServerRefused;
    }
}

// The link is borrowed from the credentials, not owned. Null credentials, or ones that give no
// link, leave the client unbound, and bStart then returns false.
bool DataStoreLogicServerClient::Bind(Credentials* credentials)
{
    m_pLink = credentials != nullptr ? credentials->pGetLink() : nullptr;
    return m_pLink != nullptr;
}

void DataStoreLogicServerClient::Unbind() { m_pLink = nullptr; }

bool DataStoreLogicServerClient::bStart(ProtocolCallContext* context, const char* name,
                                        const gs::SStoreRequest& request, const SCallOut& out)
{
    std::vector<uint8_t> body;
    if (m_pLink == nullptr || context == nullptr || !gs::bEncodeStoreRequest(request, &body)) {
        return false;
    }
    // Stored before the link gets the call, because the link is handed this client as the reader
    // and bRead cannot interpret a body without them.
    m_uiOp = request.uiOp;
    m_Out = out;
    return m_pLink->bCallFamily(context, name, request.uiOp, body, this);
}

bool DataStoreLogicServerClient::bRead(const uint8_t* body, size_t size)
{
    gs::SStoreReply reply;
    // A body that does not decode returns here, before any of the caller's destinations has been
    // touched.
    if (!gs::bDecodeStoreReply(m_uiOp, body, size, m_Out.uiMaxResults, &reply)) {
        return false;
    }
    switch (m_uiOp) {
    case gs::OP_STORE_POST:
        *m_Out.pDataId = reply.ullDataId;
        break;
    case gs::OP_STORE_GET: {
        // Copies what fits: with a 256-byte buffer, a 300-byte object gives a count of 256 and a
        // 100-byte one gives 100. The read size reports the bytes copied, not the object's full
        // size.
        const uint32_t count = reply.data.size() < m_Out.uiBufferSize ? static_cast<uint32_t>(reply.data.size())
                                                                      : m_Out.uiBufferSize;
        // GetObject accepts a null buffer of size 0, and memcpy must not be given a null pointer
        // even for zero bytes.
        if (count != 0) {
            std::memcpy(m_Out.pBuffer, reply.data.data(), count);
        }
        if (m_Out.pReadSize != nullptr) {
            *m_Out.pReadSize = count;
        }
        break;
    }
    case gs::OP_STORE_META:
        m_Out.pInfos->clear();
        m_Out.pResults->clear();
        // Both vectors grow in step, so index i means the same entry in each, and a refused entry
        // still takes its place. With statuses STATUS_OK and STATUS_NOT_FOUND, the second result
        // is kDataStoreNotFound while bRead still returns true.
        for (size_t i = 0; i < reply.metas.size(); ++i) {
            m_Out.pInfos->push_back(MetaInfoOf(reply.metas[i]));
            m_Out.pResults->push_back(reply.metaStatus[i] == gs::STATUS_OK ? qResult{} : DataStoreRefusal(reply.metaStatus[i]));
        }
        break;
    case gs::OP_STORE_SEARCH:
        m_Out.pSearch->totalCount = reply.uiTotal;
        m_Out.pSearch->result.clear();
        for (const gs::SStoreMeta& meta : reply.metas) {
            m_Out.pSearch->result.push_back(MetaInfoOf(meta));
        }
        break;
    case gs::OP_STORE_RATE:
        // The rating is optional for the caller, and only the reply's first one is used; when the
        // reply has none, the caller's struct keeps its old contents.
        if (m_Out.pRating != nullptr && !reply.ratings.empty()) {
            const gs::SStoreRating& rating = reply.ratings.front();
            *m_Out.pRating = DataStoreRatingInfo{rating.llTotal, rating.uiCount, rating.llInitial};
        }
        break;
    case gs::OP_STORE_GET_RATING:
        m_Out.pRatings->clear();
        for (const gs::SStoreRating& rating : reply.ratings) {
            (*m_Out.pRatings)[rating.uiSlot] = DataStoreRatingInfo{rating.llTotal, rating.uiCount, rating.llInitial};
        }
        break;
    default:
        break;
    }
    return true;
}

qResult DataStoreLogicServerClient::Refused(uint32_t status) const { return DataStoreRefusal(status); }

bool DataStoreLogicServerClient::PostObject(ProtocolCallContext* context, const DataStorePreparePostParam& param,
                                            uint64_t* dataId, const uint8_t* data, bool /*sendLater*/)
{
    if (dataId == nullptr || (data == nullptr && param.size != 0) || param.size > gs::kStoreObjectMax) {
        return false;
    }
    gs::SStoreRequest request = StoreRequest(gs::OP_STORE_POST);
    gs::SStorePost& post = request.post;
    post.meta.uiSize = param.size;
    post.meta.strName = param.name;
    post.meta.uiDataType = param.dataType;
    post.meta.metaBinary = param.metaBinary;
    post.meta.uiPermission = param.permission;
    post.meta.uiDelPermission = param.delPermission;
    post.meta.uiPeriod = param.period;
    post.meta.tags = param.tags;
    post.meta.uiPersistenceSlot = param.persistenceInitParam.persistenceSlotId;
    for (const auto& [slot, init] : param.ratingInitParams) {
        // Total and count start at zero and the caller's value goes in as the initial one: slot 2
        // with 5 becomes {2, 0, 0, 5}.
        post.ratingInit.push_back(gs::SStoreRating{slot, 0, 0, init.initialValue});
    }
    post.bDeleteLastObject = param.persistenceInitParam.deleteLastObject;
    // Tells whether data was given at all, which the size cannot: a non-null pointer with size 0
    // still counts as data.
    post.bWithData = data != nullptr;
    if (data != nullptr) {
        post.data.assign(data, data + param.size);
    }
    SCallOut out;
    out.pDataId = dataId;
    return bStart(context, "DataStoreClient::PostObject", request, out);
}

bool DataStoreLogicServerClient::PostObject(ProtocolCallContext* context, const DataStorePreparePostParam& param,
                                            uint64_t* dataId)
{
    // The size is cleared in a copy because the longer form refuses null data with a nonzero size;
    // the caller's param stays as it was.
    DataStorePreparePostParam empty = param;
    empty.size = 0;
    return PostObject(context, empty, dataId, nullptr, false);
}

bool DataStoreLogicServerClient::GetObject(ProtocolCallContext* context, const DataStorePrepareGetParam& param,
                                           uint8_t* buffer, uint32_t size, uint32_t* readSize)
{
    if (buffer == nullptr && size != 0) {
        return false;
    }
    gs::SStoreRequest request = StoreRequest(gs::OP_STORE_GET, param.dataId);
    request.target.uiOwnerId = param.persistenceTarget.ownerId;
    request.target.uiPersistenceSlot = param.persistenceTarget.persistenceSlotId;
    SCallOut out;
    out.pBuffer = buffer;
    out.uiBufferSize = size;
    out.pReadSize = readSize;
    return bStart(context, "DataStoreClient::GetObject", request, out);
}

bool DataStoreLogicServerClient::GetMeta(ProtocolCallContext* context, const qVector<DataStoreGetMetaParam>& params,
                                         qVector<DataStoreMetaInfo>* infos, qVector<qResult>* results)
{
    if (infos == nullptr || results == nullptr || params.size() > gs::kStoreMetaReadMax) {
        return false;
    }
    gs::SStoreRequest request = StoreRequest(gs::OP_STORE_META);
    for (const DataStoreGetMetaParam& param : params) {
        request.metaTargets.push_back(
            gs::SStoreTarget{param.dataId, param.persistenceTarget.ownerId, param.persistenceTarget.persistenceSlotId});
    }
    SCallOut out;
    out.pInfos = infos;
    out.pResults = results;
    // Becomes the decoder's limit when the reply arrives: three requested targets give a limit of
    // three.
    out.uiMaxResults = params.size();
    return bStart(context, "DataStoreClient::GetMeta", request, out);
}

bool DataStoreLogicServerClient::DeleteObject(ProtocolCallContext* context, const DataStoreDeleteParam& param)
{
    // The empty SCallOut replaces the destinations of the previous call; bRead stores nothing for
    // a deletion and only needs the reply to decode.
    return bStart(context, "DataStoreClient::DeleteObject", StoreRequest(gs::OP_STORE_DELETE, param.dataId), SCallOut{});
}

bool DataStoreLogicServerClient::SearchObject(ProtocolCallContext* context, const DataStoreSearchParam& param,
                                              DataStoreSearchResult* result)
{
    // Owners and tags are bounded here, while the result range is sent as given and its size also
    // limits the decoder.
    if (result == nullptr || param.ownerIds.size() > gs::kStoreOwnersMax || param.tags.size() > gs::kStoreTagsMax) {
        return false;
    }
    gs::SStoreRequest request = StoreRequest(gs::OP_STORE_SEARCH);
    request.search.ownerIds = param.ownerIds;
    request.search.uiDataType = param.dataType;
    request.search.tags = param.tags;
    request.search.uiOffset = param.resultRangeOffset;
    request.search.uiSize = param.resultRangeSize;
    request.search.uiOrder = param.resultOrder;
    SCallOut out;
    out.pSearch = result;
    out.uiMaxResults = param.resultRangeSize;
    return bStart(context, "DataStoreClient::SearchObject", request, out);
}

bool DataStoreLogicServerClient::RateObject(ProtocolCallContext* context, const DataStoreRatingTarget& target,
                                            const DataStoreRateObjectParam& param, DataStoreRatingInfo* info)
{
    gs::SStoreRequest request = StoreRequest(gs::OP_STORE_RATE, target.dataId);
    request.uiRateSlot = static_cast<uint8_t>(target.slot);
    request.nRateValue = param.ratingValue;
    SCallOut out;
    out.pRating = info;
    return bStart(context, "DataStoreClient::RateObject", request, out);
}

bool DataStoreLogicServerClient::GetRating(ProtocolCallContext* context, uint64_t dataId,
                                           qMap<uint8_t, DataStoreRatingInfo>* ratings, uint64_t /*accessPassword*/)
{
    // bRead clears and fills the map without a check of its own, so null has to be refused before
    // the call starts.
    if (ratings == nullptr) {
        return false;
    }
    SCallOut out;
    out.pRatings = ratings;
    return bStart(context, "DataStoreClient::GetRating", StoreRequest(gs::OP_STORE_GET_RATING, dataId), out);
}

}  // namespace nn::nex
