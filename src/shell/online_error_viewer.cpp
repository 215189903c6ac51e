// The online layer's error viewer over the error-viewer service: the display queries of its current
// instance, and the open request with a code or a numbered message's text (none without an instance).
#include "shell/online_error_viewer.h"

#include "online/core/online_error.h"
#include "shell/cafe_error_manager.h"
#include "text/msg_args.h"

namespace {

bool bIsDisplayMsg()
{
    const CCafeErrorManager* viewer = CCafeErrorManager::pGetInstance();
    return viewer != nullptr && viewer->IsDisplayMsg() != 0;
}

bool bIsDisplay()
{
    const CCafeErrorManager* viewer = CCafeErrorManager::pGetInstance();
    return viewer != nullptr && viewer->IsDisplay() != 0;
}

void Open(int32_t code, uint32_t messageNumber)
{
    CCafeErrorManager* viewer = CCafeErrorManager::pGetInstance();
    if (viewer == nullptr) {
        return;
    }
    const char* text = messageNumber != COnlineError::kNoMessage ? CreateMessage(CMsgArgs(messageNumber)) : nullptr;
    viewer->bRequestOpenErrMsg(code, E_CAFE_SCREEN_BOTH, text);
}

}  // namespace

void InstallOnlineErrorViewer() { SetOnlineErrorViewer(SOnlineErrorViewer{&bIsDisplayMsg, &bIsDisplay, &Open}); }
