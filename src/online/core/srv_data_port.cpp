// The program's port of the card data's life cycle: the shell's save service and frame pump, the
// platform clock, the online manager's account and the card-data keeper's transfer.
#include <chrono>
#include <thread>

#include "online/core/cafe_net.h"
#include "online/core/online_manager.h"
#include "online/core/srv_data_request.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nuro_nex.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "shell/save_load.h"

namespace {

bool bRunJob(ESrvDataFile job, bool* found)
{
    if (found != nullptr) {
        *found = false;
    }
    CSaveLoad* service = CSaveLoad::pGetInstance();
    if (service == nullptr || !service->Initialize(static_cast<E_SAVELOAD_MODE>(job), -1)) {
        return false;
    }
    while (service->Update(1) != 0) {
    }
    if (CSaveLoad::pGetInstance() != service) {
        return false;
    }
    const bool ok = service->IsFlag(job == SRV_DATA_SAVE ? SLFLAG_WRITTEN : SLFLAG_READ);
    if (found != nullptr) {
        *found = service->isFileFound();
    }
    service->Release();
    return ok;
}

// On the stepped clock the adapter's request in progress is given up to this much real time before
// each frame to post its result, so that a transfer takes the same frames (and its time bound the
// same stepped time) however long the host's network takes.
constexpr int32_t kSettleMs = 5000;

bool bAdapterServing()
{
    return Nuro::Nex::getContext() != nullptr && Nuro::Nex::getAsyncState() == Nuro::Nex::NEX_ASYNC_BUSY &&
           Nuro::Nex::getNexMessageQueue()->isResultEmpty();
}

void Pump()
{
    if (plat::bSteppedClockActive()) {
        for (int32_t ms = 0; ms < kSettleMs && bAdapterServing(); ++ms) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    DefaultRenderScene();
}

int64_t nNowMs() { return OSTicksToMilliseconds(OSGetTime()); }

bool bOwnId(uint32_t* id)
{
    COnlineManager* manager = COnlineManager::GetInstance();
    return manager->GetSignedState() == COnlineManager::kSignedIn && COnlineManager::bGetMyPrincipalID(id);
}

void SaveSystemData() { GameSystemSave(1); }
bool bIsForfeitVoid() { return pGetGame()->IsEnableFusenpaiMukouFlag() != 0; }
void SetForfeitVoid(bool on) { pGetGame()->SetEnableFusenpaiMukouFlag(on ? 1 : 0); }
bool bIsFaceUnlocked(int32_t face) { return pGetGame()->IsFlagUnlockFace(static_cast<uint32_t>(face)); }
void UnlockFace(int32_t face) { pGetGame()->SetFlagUnlockFace(static_cast<uint32_t>(face), 1); }

constexpr SSrvDataPort kProgramPort = {
    &bRunJob,
    &Pump,
    &nNowMs,
    &bOwnId,
    &SaveSystemData,
    &bIsForfeitVoid,
    &SetForfeitVoid,
    &bIsFaceUnlocked,
    &UnlockFace,
    &CCafeNet::bTryUpload,
    &CCafeNet::bUpdateUpload,
    &CCafeNet::FinishUpload,
    &CCafeNet::bTryDownload,
    &CCafeNet::bUpdateDownload,
    &CCafeNet::FinishDownload,
    &CCafeNet::nGetProcessState,
};

}  // namespace

const SSrvDataPort& rGetProgramSrvDataPort() { return kProgramPort; }
