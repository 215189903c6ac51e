// The card-data keeper's transfer of the card-mode block to and from the platform's data store: one
// object per player account in persistence slot 0 with data type 13,716, replaced by each upload;
// a download reads the owner's meta data first, then the object by its data id. A downloaded block
// that fails the validator fails the download.
#include <cstring>

#include "online/core/cafe_net.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/nex/nuro_nex_storage.h"
#include "platform/nex/nex_datastore_client.h"

namespace {

constexpr uint16_t kDataType = 13716;
constexpr uint16_t kPersistenceSlot = 0;
constexpr uint32_t kResultRoom = 8;

int32_t s_nState = -1;
int32_t s_nProcessState = -1;
uint32_t s_uiTarget = 0;
void* s_pBuffer = nullptr;
uint32_t s_uiSize = 0;
nn::nex::DataStorePreparePostParam s_PostParam;
nn::nex::qVector<nn::nex::DataStoreMetaInfo> s_MetaInfos;
nn::nex::qVector<nn::nex::qResult> s_Results;
// A whole block is read here and reaches the caller's buffer only once the validator took it.
_SNetCsSrvData s_Downloaded;

bool isWholeBlock() { return s_uiSize == sizeof(_SNetCsSrvData::aby); }
void* pReadInto() { return isWholeBlock() ? static_cast<void*>(s_Downloaded.aby) : s_pBuffer; }

bool isOk(int32_t result) { return result >= 0; }

}  // namespace

int32_t CCafeNet::nGetTransferState() { return s_nState; }
int32_t CCafeNet::nGetProcessState() { return s_nProcessState; }
void CCafeNet::ChangeProcessState(int32_t state) { s_nProcessState = state; }

void CCafeNet::ResetTransfer()
{
    s_nState = 0;
    s_nProcessState = 0;
    s_uiTarget = 0;
    s_pBuffer = nullptr;
    s_uiSize = 0;
    s_MetaInfos.clear();
    s_MetaInfos.reserve(kResultRoom);
    s_Results.clear();
    s_Results.reserve(kResultRoom);
}

bool CCafeNet::bTryUpload(const void* data, uint32_t size)
{
    s_nProcessState = 0;
    s_PostParam.Reset();
    s_PostParam.size = size;
    s_PostParam.dataType = kDataType;
    s_PostParam.permission = 0;
    s_PostParam.persistenceInitParam.persistenceSlotId = kPersistenceSlot;
    s_PostParam.persistenceInitParam.deleteLastObject = true;
    if (COnlineError::IsOffline() || data == nullptr || size == 0) {
        return false;
    }
    NuroNexStoragePath path{};
    if (!isOk(nuroNexStorageBuildServerPath(&path, &s_PostParam)) || !isOk(nuroNexStorageWrite(&path, data, size))) {
        return false;
    }
    s_nProcessState = 1;
    s_nState = 1;
    return true;
}

bool CCafeNet::bUpdateUpload()
{
    if (s_nProcessState == 1) {
        return false;
    }
    COnlineManager::GetInstance()->m_uiUploadDone = 1;
    s_nState = 2;
    return true;
}

void CCafeNet::FinishUpload()
{
    s_nProcessState = 0;
    s_nState = 0;
}

bool CCafeNet::bTryDownload(void* buffer, uint32_t size, uint32_t principalId)
{
    UpdateLastDownloadTick();
    s_pBuffer = buffer;
    s_uiSize = size;
    s_uiTarget = principalId;
    return bTryDownloadMeta();
}

bool CCafeNet::bTryDownloadMeta()
{
    s_nProcessState = 0;
    s_MetaInfos.clear();
    s_Results.clear();
    if (COnlineError::IsOffline() || s_pBuffer == nullptr || s_uiSize == 0) {
        return false;
    }
    nn::nex::qVector<nn::nex::DataStoreGetMetaParam> params(1);
    params[0].persistenceTarget.ownerId = s_uiTarget;
    params[0].persistenceTarget.persistenceSlotId = kPersistenceSlot;
    NuroNexStoragePath path{};
    if (!isOk(nuroNexStorageBuildServerPath(&path, params, &s_MetaInfos, &s_Results)) ||
        !isOk(nuroNexStorageRead(&path, s_pBuffer, s_uiSize))) {
        return false;
    }
    s_nProcessState = 1;
    s_nState = 3;
    return true;
}

bool CCafeNet::bTryDownloadData()
{
    s_nProcessState = 0;
    if (COnlineError::IsOffline() || s_Results.empty() || s_MetaInfos.empty()) {
        return false;
    }
    // No stored object: the download ends without success.
    if (s_Results[0].IsFailure() || s_MetaInfos[0].dataType != kDataType) {
        return true;
    }
    NuroNexStoragePath path{};
    if (!isOk(nuroNexStorageBuildServerPath(&path, s_MetaInfos[0].dataId)) ||
        !isOk(nuroNexStorageRead(&path, pReadInto(), s_uiSize))) {
        return false;
    }
    s_nProcessState = 1;
    s_nState = 5;
    return true;
}

bool CCafeNet::bUpdateDownload()
{
    switch (s_nState) {
    case 3:
        if (s_nProcessState == 1) {
            return false;
        }
        s_nState = 4;
        if (s_nProcessState != 2) {
            return true;
        }
        return !bTryDownloadData();
    case 5: {
        if (s_nProcessState == 1) {
            return false;
        }
        // A whole block that the validator refuses is not taken: the download fails, the caller's
        // buffer as it was.
        if (s_nProcessState == 2 && isWholeBlock()) {
            if (bCheckSrvData(&s_Downloaded)) {
                std::memcpy(s_pBuffer, s_Downloaded.aby, sizeof(s_Downloaded.aby));
            } else {
                s_nProcessState = 3;
            }
        }
        COnlineManager* manager = COnlineManager::GetInstance();
        manager->m_uiDownloadDone = 1;
        manager->m_uiDataFound = s_nProcessState == 2 ? 1u : 0u;
        s_nState = 4;
        return true;
    }
    default:
        return true;
    }
}

void CCafeNet::FinishDownload()
{
    s_nProcessState = 0;
    s_nState = 0;
}
