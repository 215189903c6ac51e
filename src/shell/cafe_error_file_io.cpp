// The error-viewer service's device-error watch: the content device's error becomes a message on
// both screens and a paused movie; a changed code replaces the message, a cleared one closes it.
#include "core/system/cafe_system.h"
#include "for_cafe/video/movie_manager.h"
#include "shell/cafe_error_manager.h"

namespace {

// The device error code the watch last saw; 0 when none.
uint32_t s_uiLastFileIOCode = 0;

uint32_t uiDeviceErrorCode()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    ovra::CCafeFileSystem* fs = system != nullptr ? system->pGetFileSystem() : nullptr;
    if (fs == nullptr) {
        return 0;
    }
    return static_cast<uint32_t>(
        fs->GetCafeFSDeviceErrorCodeForViewer(ovra::CCafeFileSystem::ERROR_CHECK_DEVICE_CONTENT).nLastErrorCode);
}

void PauseMovie()
{
    if (CMovieManager* movie = CMovieManager::GetInstance(); movie != nullptr) {
        movie->Pause();
    }
}

void ResumeMovie()
{
    if (CMovieManager* movie = CMovieManager::GetInstance(); movie != nullptr) {
        movie->Resume();
    }
}

}  // namespace

void CCafeErrorManager::UpdateShowErrorOfFileIO()
{
    const uint32_t code = uiDeviceErrorCode();
    CCafeErrorManager* manager = pGetInstance();
    if (code != 0) {
        if (s_uiLastFileIOCode == code && manager != nullptr && manager->IsDisplayMsg() != 0) {
            // Its message is up already.
        } else if (manager == nullptr) {
            PauseMovie();
        } else if (manager->IsDisplayMsg() == 0) {
            manager->bRequestOpenErrMsg(static_cast<int32_t>(code), E_CAFE_SCREEN_BOTH, nullptr);
            PauseMovie();
        } else {
            // Another message is up: it goes first, this code's message follows once none is up.
            manager->bRequestCloseErrMsg();
            manager->Update();
            PauseMovie();
        }
        s_uiLastFileIOCode = code;
        return;
    }
    if (s_uiLastFileIOCode != 0 && manager != nullptr && manager->IsDisplayMsg() != 0) {
        manager->bRequestCloseErrMsg();
        manager->Update();
        ResumeMovie();
    }
    s_uiLastFileIOCode = 0;
}
