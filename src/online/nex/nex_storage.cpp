// The adapter's data-store storage: the main thread's requests and path builders, the poll's
// completion of a write and a read, and the worker's handlers over the data-store client.
#include "online/nex/nex_storage.h"

#include <cstring>
#include <new>

#include "online/net/nuro_core.h"
#include "online/nex/nex_adapter_call.h"
#include "online/nex/nex_allocator.h"
#include "online/nex/nex_error.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "online/nex/nuro_nex_storage.h"
#include "platform/nex/nex_ngs_facade.h"

namespace Nuro {

namespace {

static_assert(sizeof(NexDataStoreClient) <= Nex::kStorageClientSize, "the data-store client fits its block");

// The checks every storage request makes before its preparation: the service flag, the arguments
// (argumentsOk), then the busy state.
int32_t nCheckStorage(bool argumentsOk)
{
    if ((Nex::getContext()->serviceFlags & NURO_NEX_SERVICE_STORAGE) == 0) {
        return NURO_NEX_ERROR_NO_SERVICE;
    }
    if (!argumentsOk) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    return Nex::isReady();
}

// The object a request's prepare-get parameter reads: the held data id, or when it is 0 the held
// persistence target, with the held access password.
nn::nex::DataStorePrepareGetParam DefaultGetParam(uint64_t dataId)
{
    nn::nex::DataStorePrepareGetParam param;
    param.dataId = dataId;
    param.persistenceTarget.ownerId = 0;
    param.persistenceTarget.persistenceSlotId = 65535;
    param.lockId = 0;
    param.accessPassword = 0;
    return param;
}

}  // namespace

// Main thread: requests.

int32_t Nex::storageRead(const NuroNexStoragePath* path, void* buffer, uint32_t size)
{
    const int32_t checked = nCheckStorage(path != nullptr && buffer != nullptr && size != 0);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    Context* context = getContext();
    context->storagePath = *path;
    context->storageReadBuffer = buffer;
    context->storageReadSize = size;
    return postBusy(NEX_MESSAGE_STORAGE_GET_OBJECT, 0);
}

int32_t Nex::storageWrite(const NuroNexStoragePath* path, const void* data, uint32_t size)
{
    const int32_t checked = nCheckStorage(path != nullptr && data != nullptr && size != 0);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    Context* context = getContext();
    context->storagePath = *path;
    storageRelease();
    context->storageWriteBuffer = _nuroMalloc(NexAllocator::kAlignment, size, "storageWrite", context->allocatorType);
    if (context->storageWriteBuffer == nullptr) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    context->storageWriteSize = size;
    std::memcpy(context->storageWriteBuffer, data, size);
    if (path->postParam != nullptr && path->postParam->size == 0) {
        path->postParam->size = size;
    }
    return postBusy(NEX_MESSAGE_STORAGE_SET_OBJECT, reinterpret_cast<uintptr_t>(path->postParam));
}

int32_t Nex::storageDelete(const NuroNexStoragePath* path)
{
    const int32_t checked = nCheckStorage(path != nullptr);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    getContext()->storagePath = *path;
    return postBusy(NEX_MESSAGE_STORAGE_DELETE_OBJECT, 0);
}

int32_t Nex::storageSearch(const NuroNexStorageGetListParam* param)
{
    const int32_t checked =
        nCheckStorage(param != nullptr && param->searchParam != nullptr && param->searchResult != nullptr);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    Context* context = getContext();
    context->storageSearchParam = *param->searchParam;
    context->storageSearchParam.referDataId = 0;
    context->storageSearchResult = param->searchResult;
    return postBusy(NEX_MESSAGE_STORAGE_SEARCH_OBJECT, 0);
}

int32_t Nex::storageRate(const NuroNexStoragePath* path, int32_t value)
{
    const int32_t checked = nCheckStorage(path != nullptr);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    Context* context = getContext();
    context->storagePath = *path;
    context->storageRateValue = value;
    return postBusy(NEX_MESSAGE_STORAGE_EVAL, 0);
}

int32_t Nex::storageGetRate(const NuroNexStoragePath* path, NuroNexStorageRatingInfo* infos, uint32_t count)
{
    const int32_t checked = nCheckStorage(path != nullptr && infos != nullptr && count != 0);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    Context* context = getContext();
    context->storagePath = *path;
    context->storageRatingInfos = infos;
    context->storageRatingInfoNum = count;
    return postBusy(NEX_MESSAGE_STORAGE_GET_EVAL, 0);
}

void Nex::storageComplete(NexMessageType kind)
{
    if (kind == NEX_MESSAGE_STORAGE_SET_OBJECT) {
        storageRelease();
    } else if (kind == NEX_MESSAGE_STORAGE_GET_OBJECT) {
        getContext()->storageReadMode = 0;
    }
}

void Nex::storageRelease()
{
    Context* context = getContext();
    if (context->storageWriteBuffer != nullptr) {
        _nuroFree(context->storageWriteBuffer, "storageWrite", context->allocatorType);
        context->storageWriteBuffer = nullptr;
    }
    context->storageWriteSize = 0;
}

// Worker.

NexDataStoreClient* NexStorage::client()
{
    return static_cast<NexDataStoreClient*>(Nex::getContext()->storageClient);
}

int32_t NexStorage::bind(nn::nex::NgsFacade* facade)
{
    void* block = Nex::getContext()->storageClient;
    if (block == nullptr) {
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    std::memset(block, 0, sizeof(NexDataStoreClient));
    NexDataStoreClient* made = new (block) NexDataStoreClient();
    made->SetUseHttps(true);
    made->Bind(facade->GetCredentials());
    return NURO_RESULT_SUCCESS;
}

void NexStorage::unbind()
{
    NexDataStoreClient* made = client();
    if (made == nullptr || !made->GetUseHttps()) {
        return;
    }
    made->Unbind();
    made->~NexDataStoreClient();
    std::memset(static_cast<void*>(made), 0, sizeof(NexDataStoreClient));
}

int32_t NexStorage::storageWaitAsync(bool started, nn::nex::ProtocolCallContext* context)
{
    if (!started) {
        // A call that never reached the server is a failure, never a success.
        NexError::ProcessError();
        return NURO_NEX_ERROR_NETWORK;
    }
    if (context->Wait()) {
        return NURO_RESULT_SUCCESS;
    }
    const uint32_t outcome = context->GetOutcome().GetCode();
    if (outcome == nn::nex::kDataStorePermissionDenied || outcome == nn::nex::kDataStoreNotFound ||
        outcome == nn::nex::kDataStoreExpired) {
        return NURO_NEX_ERROR_ACCESS_DENIED;
    }
    NexError::ProcessErrorWithResult(context->GetOutcome());
    return NURO_NEX_ERROR_NETWORK;
}

int32_t NexStorage::setObject(uintptr_t value)
{
    Nex::Context* context = Nex::getContext();
    nn::nex::DataStorePreparePostParam param;
    if (value != 0) {
        param = *reinterpret_cast<const nn::nex::DataStorePreparePostParam*>(value);
    } else {
        param.Reset();
        param.size = context->storageWriteSize;
    }
    nn::nex::ProtocolCallContext call;
    bool started = false;
    if (NexDataStoreClient* made = client(); made != nullptr && made->GetUseHttps()) {
        started = (param.flag & nn::nex::kDataStoreFlagNoData) != 0
                      ? made->PostObject(&call, param, &context->storagePath.dataId)
                      : made->PostObject(&call, param, &context->storagePath.dataId,
                                         static_cast<const uint8_t*>(context->storageWriteBuffer), false);
    }
    return storageWaitAsync(started, &call);
}

int32_t NexStorage::getObject(uintptr_t /*value*/)
{
    Nex::Context* context = Nex::getContext();
    NexDataStoreClient* made = client();
    nn::nex::ProtocolCallContext call;
    // Written when the call ends, after the wait below: it lives as long as the call.
    uint32_t readSize = 0;
    bool started = false;
    if (made != nullptr && made->GetUseHttps()) {
        if (context->storageReadMode == 2) {
            started = made->GetMeta(&call, context->storageMetaParams, context->storageMetaInfos, context->storageMetaResults);
        } else {
            nn::nex::DataStorePrepareGetParam param = DefaultGetParam(context->storagePath.dataId);
            if (context->storageReadMode == 1) {
                param.dataId = context->storageGetParam.dataId;
                param.accessPassword = context->storageGetParam.accessPassword;
                if (param.dataId == 0) {
                    param.persistenceTarget = context->storageGetParam.persistenceTarget;
                }
            }
            started = made->GetObject(&call, param, static_cast<uint8_t*>(context->storageReadBuffer),
                                      context->storageReadSize, &readSize);
        }
    }
    return storageWaitAsync(started, &call);
}

int32_t NexStorage::deleteObject(uintptr_t /*value*/)
{
    nn::nex::DataStoreDeleteParam param;
    param.Reset();
    param.dataId = Nex::getContext()->storagePath.dataId;
    nn::nex::ProtocolCallContext call;
    NexDataStoreClient* made = client();
    const bool started = made != nullptr && made->GetUseHttps() && made->DeleteObject(&call, param);
    return storageWaitAsync(started, &call);
}

int32_t NexStorage::searchObject(uintptr_t /*value*/)
{
    Nex::Context* context = Nex::getContext();
    nn::nex::ProtocolCallContext call;
    NexDataStoreClient* made = client();
    const bool started = made != nullptr && made->GetUseHttps() &&
                         made->SearchObject(&call, context->storageSearchParam, context->storageSearchResult);
    return storageWaitAsync(started, &call);
}

int32_t NexStorage::eval(uintptr_t /*value*/)
{
    Nex::Context* context = Nex::getContext();
    nn::nex::DataStoreRatingTarget target;
    target.dataId = context->storagePath.dataId;
    target.slot = static_cast<int8_t>(context->storagePath.slot & 0xFF);
    nn::nex::DataStoreRateObjectParam param;
    param.Reset();
    param.ratingValue = context->storageRateValue;
    nn::nex::DataStoreRatingInfo info;
    nn::nex::ProtocolCallContext call;
    NexDataStoreClient* made = client();
    const bool started = made != nullptr && made->GetUseHttps() && made->RateObject(&call, target, param, &info);
    return storageWaitAsync(started, &call);
}

int32_t NexStorage::getEval(uintptr_t /*value*/)
{
    Nex::Context* context = Nex::getContext();
    nn::nex::qMap<uint8_t, nn::nex::DataStoreRatingInfo> ratings;
    nn::nex::ProtocolCallContext call;
    NexDataStoreClient* made = client();
    const bool started =
        made != nullptr && made->GetUseHttps() && made->GetRating(&call, context->storagePath.dataId, &ratings, 0);
    const int32_t result = storageWaitAsync(started, &call);
    if (result != NURO_RESULT_SUCCESS) {
        return result;
    }
    for (uint32_t i = 0; i < context->storageRatingInfoNum; ++i) {
        NuroNexStorageRatingInfo& element = context->storageRatingInfos[i];
        const auto found = ratings.find(static_cast<uint8_t>(element.slot & 0xFF));
        if (found != ratings.end()) {
            element.totalValue = found->second.totalValue;
            element.count = found->second.count;
            element.initialValue = found->second.initialValue;
        }
    }
    return NURO_RESULT_SUCCESS;
}

bool NexStorage::serve(const NexMessage& request, int32_t* code, uintptr_t* value)
{
    *value = 0;
    const bool withRecord =
        request.type == NEX_MESSAGE_STORAGE_SET_OBJECT || request.type == NEX_MESSAGE_STORAGE_DELETE_OBJECT;
    NuroNexStorageResult* record = nullptr;
    if (withRecord) {
        record = static_cast<NuroNexStorageResult*>(
            _nuroMalloc(NexAllocator::kAlignment, sizeof(NuroNexStorageResult), "dispatch", _nuroNexGetAllocatorType()));
        if (record == nullptr) {
            *code = NURO_NEX_ERROR_NO_MEMORY;
            return true;
        }
    }
    switch (request.type) {
    case NEX_MESSAGE_STORAGE_SET_OBJECT:
        *code = setObject(request.value);
        break;
    case NEX_MESSAGE_STORAGE_GET_OBJECT:
        *code = getObject(request.value);
        break;
    case NEX_MESSAGE_STORAGE_DELETE_OBJECT:
        *code = deleteObject(request.value);
        break;
    case NEX_MESSAGE_STORAGE_SEARCH_OBJECT:
        *code = searchObject(request.value);
        break;
    case NEX_MESSAGE_STORAGE_GET_EVAL:
        *code = getEval(request.value);
        break;
    case NEX_MESSAGE_STORAGE_EVAL:
        *code = eval(request.value);
        break;
    default:
        return false;
    }
    if (record != nullptr) {
        std::memset(record, 0, sizeof(*record));
        record->dataId = Nex::getContext()->storagePath.dataId;
        *value = reinterpret_cast<uintptr_t>(record);
    }
    return true;
}

}  // namespace Nuro

using Nuro::Nex;

int32_t nuroNexStorageRead(const NuroNexStoragePath* path, void* buffer, uint32_t size)
{
    return Nuro::nOnAdapter([&] { return Nex::storageRead(path, buffer, size); });
}
int32_t nuroNexStorageWrite(const NuroNexStoragePath* path, const void* data, uint32_t size)
{
    return Nuro::nOnAdapter([&] { return Nex::storageWrite(path, data, size); });
}
int32_t nuroNexStorageDelete(const NuroNexStoragePath* path)
{
    return Nuro::nOnAdapter([&] { return Nex::storageDelete(path); });
}
int32_t nuroNexStorageGetList(const NuroNexStorageGetListParam* param)
{
    return Nuro::nOnAdapter([&] { return Nex::storageSearch(param); });
}
int32_t nuroNexStorageSetRating(const NuroNexStoragePath* path, int32_t value)
{
    return Nuro::nOnAdapter([&] { return Nex::storageRate(path, value); });
}
int32_t nuroNexStorageGetRating(const NuroNexStoragePath* path, NuroNexStorageRatingInfo* infos, uint32_t count)
{
    return Nuro::nOnAdapter([&] { return Nex::storageGetRate(path, infos, count); });
}

int32_t nuroNexStorageBuildServerPath(NuroNexStoragePath* path, const nn::nex::qVector<nn::nex::DataStoreGetMetaParam>& params,
                                      nn::nex::qVector<nn::nex::DataStoreMetaInfo>* infos,
                                      nn::nex::qVector<nn::nex::qResult>* results)
{
    return Nuro::nOnAdapter([&] {
        Nex::Context* context = Nex::getContext();
        if (path == nullptr || infos == nullptr || results == nullptr || context->storageReadMode != 0) {
            return NURO_NEX_ERROR_INVALID_PARAM;
        }
        context->storageMetaParams = params;
        context->storageMetaInfos = infos;
        context->storageMetaResults = results;
        path->postParam = nullptr;
        path->slot = 0;
        context->storageReadMode = 2;
        return NURO_RESULT_SUCCESS;
    });
}

int32_t nuroNexStorageBuildServerPath(NuroNexStoragePath* path, const nn::nex::DataStorePrepareGetParam* param)
{
    return Nuro::nOnAdapter([&] {
        Nex::Context* context = Nex::getContext();
        if (path == nullptr || param == nullptr || context->storageReadMode != 0) {
            return NURO_NEX_ERROR_INVALID_PARAM;
        }
        context->storageGetParam.dataId = param->dataId;
        context->storageGetParam.persistenceTarget = param->persistenceTarget;
        context->storageGetParam.accessPassword = param->accessPassword;
        context->storageGetParam.lockId = 0;
        path->postParam = nullptr;
        path->slot = 0;
        context->storageReadMode = 1;
        return NURO_RESULT_SUCCESS;
    });
}

int32_t nuroNexStorageBuildServerPath(NuroNexStoragePath* path, const nn::nex::DataStorePreparePostParam* param)
{
    return Nuro::nOnAdapter([&] {
        Nex::Context* context = Nex::getContext();
        if (path == nullptr) {
            return NURO_NEX_ERROR_INVALID_PARAM;
        }
        // The worker of an outstanding write reads the held copy.
        if (Nex::isReady() != NURO_RESULT_SUCCESS) {
            return NURO_NEX_ERROR_NOT_READY;
        }
        if (param != nullptr) {
            context->storagePostParam = *param;
            context->storagePostParam.referDataId = 0;
            path->postParam = &context->storagePostParam;
        } else {
            path->postParam = nullptr;
        }
        path->slot = 0;
        return NURO_RESULT_SUCCESS;
    });
}

int32_t nuroNexStorageBuildServerPath(NuroNexStoragePath* path, uint64_t dataId)
{
    if (path == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    path->dataId = dataId;
    path->postParam = nullptr;
    path->slot = 0;
    return NURO_RESULT_SUCCESS;
}

int32_t nuroNexStorageBuildServerPath(NuroNexStoragePath* path, uint64_t dataId, int32_t slot)
{
    if (path == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    path->dataId = dataId;
    path->postParam = nullptr;
    path->slot = slot;
    return NURO_RESULT_SUCCESS;
}

int32_t nuroNexStoragePathCreate(NuroNexStoragePath* path, uint64_t dataId)
{
    if (path == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    path->dataId = dataId;
    return NURO_RESULT_SUCCESS;
}
