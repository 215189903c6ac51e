// The online layer's entry points over the one online manager.
#include "online/core/online_main.h"

#include "online/core/online_manager.h"
#include "online/core/online_p2p.h"

// Forwards each call to the one online manager and turns its bool answers into 1 or 0; only the
// frame update and the lobby check add conditions of their own.
int32_t Online_Init(ovra::CSafeMemoryAllocator* heap) { return COnlineManager::GetInstance()->Init(heap) ? 1 : 0; }

void Online_Term() { COnlineManager::GetInstance()->Term(); }

int32_t Online_Update()
{
    // Poll does not check for itself that the layer is started, so the test has to be made here.
    if (!COnlineManager::IsInitialized()) {
        return 0;
    }
    return COnlineManager::GetInstance()->Poll();
}

int32_t Online_SignIn() { return COnlineManager::GetInstance()->SignIn() ? 1 : 0; }

int32_t Online_SignOut() { return COnlineManager::GetInstance()->SignOut() ? 1 : 0; }

int32_t Online_GetSignInState() { return COnlineManager::GetInstance()->GetSignedState(); }

int32_t Online_OpenService() { return COnlineManager::GetInstance()->OpenService() ? 1 : 0; }

int32_t Online_CloseService() { return COnlineManager::GetInstance()->CloseService() ? 1 : 0; }

int32_t Online_isServiceSignedIn() { return COnlineManager::GetInstance()->isServiceSignedIn() ? 1 : 0; }

bool OnlineLobby_isReadyToStartGame()
{
    COnlineManager* manager = COnlineManager::GetInstance();
    COnlineP2p* p2p = manager->pGetP2p();
    // The handler exists only between its creation and destruction, so the null test must stand
    // before the socket query.
    return manager->pGetSession() != nullptr && manager->pGetState()->IsBattleStandby() && p2p != nullptr &&
           p2p->bBothSocketsEstablished();
}
