// The online state observer: the end of the modal wait when the online layer has failed.
#include "online/core/online_state_observer.h"

#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "ui/widgets/inp_event.h"

COnlineStateObserver* COnlineStateObserver::pGetInstance()
{
    static COnlineStateObserver s_Observer;
    return &s_Observer;
}

void COnlineStateObserver::Regist()
{
    CCallbackManager* manager = GetCallbackManager();
    if (manager == nullptr) {
        return;
    }
    COnlineStateObserver* self = pGetInstance();
    manager->AddCallback(self);
    self->m_bRegistered = true;
}

void COnlineStateObserver::Unregist()
{
    CCallbackManager* manager = GetCallbackManager();
    if (manager == nullptr) {
        return;
    }
    COnlineStateObserver* self = pGetInstance();
    manager->DeleteCallback(self);
    self->m_bRegistered = false;
}

bool COnlineStateObserver::isRegistered() { return pGetInstance()->m_bRegistered; }

void COnlineStateObserver::Update()
{
    if (bOnlineErrorViewerIsDisplayMsg()) {
        return;
    }
    COnlineManager* manager = COnlineManager::GetInstance();
    if (manager->pGetOnlineMain() != nullptr) {
        if (!COnlineError::IsExistAppError()) {
            return;
        }
        // An automatic-matching open still pending is waited for (the session is not built yet, so
        // none is ever pending).
    }
    CInpEvent::s_bCancel = 1;
}
