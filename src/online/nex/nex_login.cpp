// The worker's login to the game server and its logout: the login facade and the matchmaking
// clients from the library allocator, the login with the title's game-server id and access key, the
// ranking unique id when asked, and their release.
#include <new>

#include "online/net/nuro_core.h"
#include "online/nex/nex_allocator.h"
#include "online/nex/nex_error.h"
#include "online/nex/nex_ranking.h"
#include "online/nex/nex_storage.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/nex/nex_friend_lists.h"
#include "platform/nex/nex_ngs_facade.h"
#include "platform/nex/nex_matchmake_client.h"

namespace Nuro {

namespace {

constexpr uint32_t kLoginTimeoutMs = 60000;

// The library's answers to a login call that did not start.
constexpr uint32_t kNotStartedCodes[] = {0x8001000Au, 0x80010004u, 0x80650009u, 0x80650000u};

template <typename T, typename... Args>
T* pMakeLoginObject(Args... args)
{
    void* block = _nuroMalloc(NexAllocator::kAlignment, sizeof(T), "login", _nuroNexGetAllocatorType());
    return block != nullptr ? new (block) T(args...) : nullptr;
}

void* pTakeLoginBlock(uint32_t size) { return _nuroMalloc(NexAllocator::kAlignment, size, "login", _nuroNexGetAllocatorType()); }

template <typename T>
void DestroyLoginObject(T* object, const char* tag)
{
    if (object != nullptr) {
        object->~T();
        _nuroFree(object, tag, _nuroNexGetAllocatorType());
    }
}

// Unbinds, destroys and releases a client block.
template <typename T>
void DropLoginClient(void** slot, const char* tag)
{
    if (*slot != nullptr) {
        T* client = static_cast<T*>(*slot);
        client->Unbind();
        DestroyLoginObject(client, tag);
        *slot = nullptr;
    }
}

// The library's logging as the login leaves it: event log level 1, trace flag 0x1.
void SetLibraryLogging()
{
    nn::nex::EventLog::GetInstance()->SetLogLevel(1);
    nn::nex::TraceLog::GetInstance()->rFlags().fetch_or(0x1u);
}

}  // namespace

bool NexThread::GameServerLogin(nn::nex::NgsFacade* facade)
{
    nn::nex::ProtocolCallContext context;
    const nn::nex::qResult started =
        facade->Login(&context, _nurocafeGetNexId(), _nurocafeGetAccessKey(), kLoginTimeoutMs, 0);
    if (started.GetCode() != nn::nex::qResult::kSuccessCode) {
        for (const uint32_t code : kNotStartedCodes) {
            if (started.GetCode() == code) {
                return false;
            }
        }
    }
    waitNexAsync(&context);
    if (context.GetState() == nn::nex::CallContext::CallSuccess && context.GetOutcome().IsSuccess() &&
        facade->GetCredentials() != nullptr) {
        return true;
    }
    _nuroSetLastErrorWithSdk(NURO_NEX_ERROR_NETWORK, static_cast<int32_t>(facade->GetLastLoginErrorCode()));
    return false;
}

void NexThread::GameServerLogout(nn::nex::NgsFacade* facade)
{
    nn::nex::Credentials* credentials = facade->GetCredentials();
    if (credentials == nullptr) {
        // A link that answered no login is closed all the same.
        facade->Terminate(nullptr);
        return;
    }
    if (isForceDisconnect()) {
        nn::nex::ProtocolCallContext context;
        nn::nex::Core::GetInstance()->SetTerminateImmediately(true);
        facade->Terminate(&context);
        context.Wait();
    }
    facade->Logout(credentials);
}

void NexThread::ReleaseFacade(const char* tag)
{
    DestroyLoginObject(m_pNgsFacade.exchange(nullptr), tag);
}

int32_t NexThread::login()
{
    Nex::Context* context = Nex::getContext();
    const bool matchmaking = (context->serviceFlags & NURO_NEX_SERVICE_MATCHMAKING) != 0;
    initialize();
    nn::nex::GlobalVariables::AcquireInstance();
    NexError::Initialize();
    nn::nex::Core* core = nn::nex::Core::GetInstance();
    core->SetThreadMode(2);
    core->SetStationConnectTimeout(context->natTimeout);
    SetLibraryLogging();
    core->SetLanDiscovery(false);

    // A login that cannot make its facade or clients gives the library's instance and the reserve
    // back, like any other failed login: the next login takes them again.
    auto noMemory = [] {
        nn::nex::GlobalVariables::ReleaseInstance();
        finalize();
        return NURO_NEX_ERROR_NO_MEMORY;
    };
    nn::nex::NgsFacade* facade = pMakeLoginObject<nn::nex::NgsFacade>();
    if (facade == nullptr) {
        return noMemory();
    }
    m_pNgsFacade.store(facade);
    m_pHostMigrationCallback = nullptr;
    if (matchmaking) {
        m_pNatTraversalClient = pTakeLoginBlock(sizeof(nn::nex::NATTraversalClient));
        m_pMatchmakeClient = pTakeLoginBlock(sizeof(nn::nex::MatchmakeExtensionClient));
        if (m_pNatTraversalClient == nullptr || m_pMatchmakeClient == nullptr) {
            ReleaseFacade("login");
            for (void** block : {&m_pNatTraversalClient, &m_pMatchmakeClient}) {
                if (*block != nullptr) {
                    _nuroFree(*block, "login", _nuroNexGetAllocatorType());
                    *block = nullptr;
                }
            }
            return noMemory();
        }
        new (m_pNatTraversalClient) nn::nex::NATTraversalClient();
        new (m_pMatchmakeClient) nn::nex::MatchmakeExtensionClient();
    }
    if (core->GetTerminateImmediately()) {
        core->SetTerminateImmediately(false);
    }

    bool ok = GameServerLogin(facade);
    nn::nex::Credentials* credentials = ok ? facade->GetCredentials() : nullptr;
    if (ok && matchmaking) {
        ok = static_cast<nn::nex::MatchmakeExtensionClient*>(m_pMatchmakeClient)->Bind(credentials) &&
             static_cast<nn::nex::NATTraversalClient*>(m_pNatTraversalClient)->Bind(credentials);
    }
    if (ok && (context->serviceFlags & NURO_NEX_SERVICE_RANKING) != 0) {
        nn::nex::UtilityClient* utility = pMakeLoginObject<nn::nex::UtilityClient>(facade);
        ok = utility != nullptr;
        if (ok) {
            nn::nex::ProtocolCallContext call;
            utility->Bind(credentials);
            if (context->acquireUniqueId) {
                if (!utility->AcquireNexUniqueId(&call, &context->rankingUniqueId)) {
                    NexError::ProcessError();
                    ok = false;
                } else if (!call.Wait()) {
                    NexError::ProcessErrorWithResult(call.GetOutcome());
                    ok = false;
                }
            }
            utility->Unbind();
            DestroyLoginObject(utility, "login");
        }
        if (ok && NexRanking::bind(facade) != NURO_RESULT_SUCCESS) {
            _nuroSetLastError(NURO_NEX_ERROR_NO_MEMORY);
            ok = false;
        }
    }
    // The data store's bind outcome is not the login's.
    if (ok && (context->serviceFlags & NURO_NEX_SERVICE_STORAGE) != 0) {
        NexStorage::bind(facade);
    }
    if (!ok) {
        NexRanking::unbind();
        if (matchmaking) {
            DropLoginClient<nn::nex::MatchmakeExtensionClient>(&m_pMatchmakeClient, "login");
            DropLoginClient<nn::nex::NATTraversalClient>(&m_pNatTraversalClient, "login");
        }
        GameServerLogout(facade);
        ReleaseFacade("login");
        nn::nex::GlobalVariables::ReleaseInstance();
        finalize();
        const int32_t pending = _nuroGetLastError();
        return pending != 0 ? pending : NURO_NEX_ERROR_LOGIN;
    }
    SetLibraryLogging();
    context->ownPrincipalId.store(credentials->GetPrincipalID());
    facade->RegisterNotificationEventHandler(NexThread::getNotificationHandler());
    // The friends service reads the account's lists; its failure is not the login's.
    (void)plat::nex::FriendListsLogin(facade);
    return NURO_RESULT_SUCCESS;
}

int32_t NexThread::logout()
{
    Nex::Context* context = Nex::getContext();
    nn::nex::NgsFacade* facade = m_pNgsFacade.load();
    // A peer session still up (the gathering was not left) is torn down before its clients go.
    if (m_pNetZ != nullptr) {
        m_uiLeaving = 1;
        Nex::clearMemberList();
        (void)deleteNetZ();
    }
    if ((context->serviceFlags & NURO_NEX_SERVICE_MATCHMAKING) != 0) {
        m_pHostMigrationCallback = nullptr;
        DropLoginClient<nn::nex::MatchmakeExtensionClient>(&m_pMatchmakeClient, "logout");
        DropLoginClient<nn::nex::NATTraversalClient>(&m_pNatTraversalClient, "logout");
    }
    NexRanking::unbind();
    NexStorage::unbind();
    plat::nex::FriendListsLogout();
    if (facade != nullptr) {
        facade->UnregisterNotificationEventHandler();
        GameServerLogout(facade);
        ReleaseFacade("logout");
    }
    NexError::Finalize();
    nn::nex::GlobalVariables::ReleaseInstance();
    finalize();
    return NURO_RESULT_SUCCESS;
}

}  // namespace Nuro
