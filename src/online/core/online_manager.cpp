// The online manager: the library's start-up and clean-up module by module, the per-frame poll, the
// library callbacks, sign-in and sign-out, the online service, the handlers, the transport socket,
// the battle's channel and the allocation functions.
#include "online/core/online_manager.h"

#include <cstdio>
#include <mutex>
#include <new>
#include <thread>

#include "core/file/err_log_file.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "core/memory/memory_pool.h"
#include "core/system/safe_memory_allocator.h"
#include "online/core/online_error.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_library_hooks.h"
#include "online/nex/nex_net_port.h"
#include "online/nex/nex_session_port.h"
#include "online/core/online_matching.h"
#include "online/core/online_p2p.h"
#include "online/core/online_session.h"
#include "online/core/srv_data_request.h"
#include "online/net/nuro_core.h"
#include "online/net/nuro_device.h"
#include "online/net/nuro_net_errors.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_interface.h"
#include "platform/fp/fp.h"
#include "platform/nex/nex_settings.h"

namespace {

constinit bool s_bInitialized = false;
// The online allocator, the library's fallback when the pool has no room.
constinit ovra::CSafeMemoryAllocator* s_pFallback = nullptr;
// The fallback serves the library's threads too; the allocator's own lock exists only with the
// engine system.
std::mutex s_FallbackLock;

// The game server's access key as the library keeps it (not copied): valid until the next start-up.
constexpr uint32_t kAccessKeyChars = 8;
char16_t s_aszAccessKey[kAccessKeyChars + 1] = {};

// Library start-up values, passed on as they stand.
constexpr uint16_t kThreadAttributes = 4;
// The transport's socket table and its communicate threads' priority.
constexpr int32_t kNetSocketCount = 3;
constexpr uint32_t kNetThreadPriority = 17;
constexpr uint32_t kNexServiceFlags = 23;
constexpr int32_t kNexOpenThreadPriority = 17;
constexpr uint32_t kHandlerAlignment = 16;
constexpr uint32_t kMinAllocation = 4;

// The manager's one transport socket: a reliable stream in chunks, at the zero address and port (a
// listening socket), sending in units of 1,024 bytes and receiving in units of 2,048, in a work
// buffer of 24,576 bytes, with no timers, signed and encrypted.
constexpr uint32_t kSocketSendSize = 1024;
constexpr uint32_t kSocketReceiveSize = 2048;
constexpr uint32_t kSocketWorkBufferSize = 24576;
constexpr uint32_t kSocketOptions = 3;

NuroNetOpenParam SocketDefaults()
{
    NuroNetOpenParam param{};
    param.typeFlags = NURO_NET_FLAG_CHUNK | NURO_NET_TYPE_STREAM;
    param.sendSize = kSocketSendSize;
    param.receiveSize = kSocketReceiveSize;
    param.workBufferSize = kSocketWorkBufferSize;
    param.options = kSocketOptions;
    return param;
}

void Log(const char* text) { g_ErrLogFile.Write(text); }

bool bOk(int32_t result) { return result == NURO_RESULT_SUCCESS; }

// A handler object in memory of Memalign(16, ...), or null when there is none to have; the layer's
// listener hears of each one made and ended, by its name.
template <class T>
T* pNewHandler(const char* name)
{
    void* block = COnlineManager::Memalign(kHandlerAlignment, sizeof(T), "handler", 0);
    if (block == nullptr) {
        return nullptr;
    }
    online_layer_events::Notify(online_layer_events::EVENT_HANDLER_CREATED, 0, 0, name);
    return new (block) T();
}

template <class T>
void DeleteHandler(T*& handler, const char* name)
{
    if (handler != nullptr) {
        online_layer_events::Notify(online_layer_events::EVENT_HANDLER_DESTROYED, 0, 0, name);
        handler->~T();
        COnlineManager::Free(handler, "handler", 0);
        handler = nullptr;
    }
}

}  // namespace

COnlineManager* COnlineManager::GetInstance()
{
    static COnlineManager s_Manager;
    return &s_Manager;
}

COnlineManager::~COnlineManager() { Term(); }

bool COnlineManager::IsInitialized() { return s_bInitialized; }

bool COnlineManager::NetNuroCoreStartup()
{
    const plat::nex::SOnlineSettings settings = plat::nex::GetOnlineSettings();
    for (uint32_t i = 0; i <= kAccessKeyChars; ++i) {
        s_aszAccessKey[i] = i < settings.strAccessKey.size() && i < kAccessKeyChars
                                ? static_cast<char16_t>(static_cast<unsigned char>(settings.strAccessKey[i]))
                                : u'\0';
    }
    NuroStartupParam param{};
    param.allocatorMode = 0;
    param.allocate[0] = &COnlineManager::Memalign;
    param.release[0] = &COnlineManager::Free;
    param.threadAttributes = kThreadAttributes;
    param.gameServerId = settings.uiGameServerId;
    param.accessKey = s_aszAccessKey;
    if (!bOk(nuroStartup(&param))) {
        return false;
    }
    SetNuroFlag(E_ONLINEMGR_NURO_CORE);
    return true;
}

bool COnlineManager::NetNuroDeviceInetStartup()
{
    const NuroDeviceStartupParam param{&NuroDeviceCallback, 0};
    if (!bOk(nuroDeviceInetStartup(&param))) {
        return false;
    }
    SetNuroFlag(E_ONLINEMGR_NURO_DEVICE);
    return true;
}

bool COnlineManager::NetNuroNetInetStartup()
{
    // The transport's virtual sockets reach the adapter through the adapter's table of operations
    // (unless a table of another adapter is installed already).
    if (_nuroNetGetAdapterOps() == nullptr) {
        _nuroNetSetAdapterOps(Nuro::pNexNetAdapterOps());
    }
    const NuroNetStartupParam param{&NuroNetCallback, kNetSocketCount, kNetThreadPriority, 0};
    if (!bOk(nuroNetInetStartup(&param))) {
        return false;
    }
    SetNuroFlag(E_ONLINEMGR_NURO_NET);
    return true;
}

bool COnlineManager::NetNuroNpStartup()
{
    const NuroNexStartupParam param{&COnlineManager::NuroNexCallback, kNexServiceFlags, 0};
    if (!bOk(nuroNexStartup(&param))) {
        return false;
    }
    SetNuroFlag(E_ONLINEMGR_NURO_NEX);
    return true;
}

bool COnlineManager::NetNuroSessionInetStartup()
{
    // The session layer reaches the adapter through the adapter's table of calls (unless a table of
    // another adapter is installed already).
    if (pNuroSessionAdapterPort() == nullptr) {
        NuroSessionSetAdapterPort(Nuro::pNexSessionAdapterPort());
    }
    const NuroSessionStartupParam param{&NuroSessionCallback, 0};
    if (!bOk(nuroSessionInetStartup(&param))) {
        return false;
    }
    SetNuroFlag(E_ONLINEMGR_NURO_SESSION);
    COnlineSession::RegistSearchQuery();
    return true;
}

bool COnlineManager::Init(ovra::CSafeMemoryAllocator* /*heap*/)
{
    if (s_bInitialized) {
        return true;
    }
    s_pFallback = CCafeNet::pCreateNuroNexAllocator();
    m_SocketDefaults = SocketDefaults();
    StateFlagClear();
    NuroFlagClear();
    if (!NetNuroCoreStartup()) {
        return false;
    }
    CCafeNet::Init();
    if (!NetNuroDeviceInetStartup() || !NetNuroNetInetStartup() || !NetNuroNpStartup() ||
        !NetNuroSessionInetStartup()) {
        return false;
    }
    s_bInitialized = true;
    return true;
}

namespace {

// Rounds of polling the end gives an open service to log out (it reads no clock: a test may hold
// the stepped clock while the layer ends).
constexpr uint32_t kLogOutRounds = 200000;

// Polls the library until done says so or the rounds ran out.
template <class F>
void PollUntil(F done)
{
    for (uint32_t round = 0; round < kLogOutRounds && !done(); ++round) {
        nuroPoll();
        std::this_thread::yield();
    }
}

}  // namespace

void COnlineManager::Term()
{
    if (!s_bInitialized) {
        return;
    }
    // The service's adapter is not to stop while logged in (what it holds of the login would outlive
    // the allocator it came from): an open service, or one still opening, is closed first.
    if (isServiceSignedIn() || isServiceOpenPending()) {
        PollUntil([this] { return !isServiceOpenPending(); });
        CloseService();
        PollUntil([this] { return !isServiceSignedIn() && !isServiceClosePending(); });
    }
    // The peer-to-peer layer stops in front of the session layer and the transport it runs over.
    DestroyP2pHandler();
    // The session object ends its search while the session layer still runs.
    DestroySessionHandler();
    if (bOk(nuroSessionInetCleanup())) {
        ResetNuroFlag(E_ONLINEMGR_NURO_SESSION);
    }
    nuroNexCleanup();
    ResetNuroFlag(E_ONLINEMGR_NURO_NEX);
    if (bOk(nuroNetInetCleanup())) {
        ResetNuroFlag(E_ONLINEMGR_NURO_NET);
    }
    if (bOk(nuroDeviceInetCleanup())) {
        ResetNuroFlag(E_ONLINEMGR_NURO_DEVICE);
    }
    CCafeNet::Term();
    if (bOk(nuroCleanup())) {
        ResetNuroFlag(E_ONLINEMGR_NURO_CORE);
    }
    s_bInitialized = false;
    StateFlagClear();
    NuroFlagClear();
    // Handlers still held live in the online allocator's memory: they go before it does.
    DestroyRankingHandler();
    DestroyOnlineMainHandler();
    {
        std::lock_guard<std::mutex> lock(s_FallbackLock);
        s_pFallback = nullptr;
    }
    CCafeNet::DestroyNuroNexAllocator();
}

int32_t COnlineManager::Poll()
{
    census::Updated("COnlineManager");
    m_State.Update();
    nuroPoll();
    m_State.ProcessP2pDataReceive();
    m_State.UpdateNuroError();
    return 0;
}

void COnlineManager::OnDeviceEvent(int32_t event, int32_t result)
{
    switch (event) {
    case NURO_DEVICE_EVENT_UP:
        m_nSignedState = result != 0 ? kSignInError : kSignedIn;
        break;
    case NURO_DEVICE_EVENT_DOWN:
        m_nSignedState = kSignedOut;
        break;
    case NURO_DEVICE_EVENT_HANGUP:
        m_nSignedState = kSignedOut;
        COnlineError::SetOffline(1);
        break;
    default:
        break;
    }
}

int NuroDeviceCallback(int event, int result, const void* /*data*/)
{
    COnlineManager::GetInstance()->OnDeviceEvent(event, result);
    return 0;
}

int NuroNetCallback(int /*event*/, int /*result*/, const void* /*data*/) { return 0; }

int32_t COnlineManager::NuroNexCallback(NuroNexEvent event, int32_t value, const void* data)
{
    COnlineManager* self = GetInstance();
    switch (event) {
    case NURO_NEX_EVENT_OPEN:
        self->m_uiServiceOpenPending = 0;
        self->m_uiServiceSignedIn = value == 0 ? 1u : 0u;
        break;
    case NURO_NEX_EVENT_CLOSE:
        self->m_uiServiceSignedIn = 0;
        self->m_uiServiceClosePending = 0;
        break;
    case NURO_NEX_EVENT_OFFLINE:
        COnlineError::SetOffline(1);
        COnlineError::AddAppError(ONLINE_APP_ERROR_SIGNED_OUT);
        break;
    case NURO_NEX_EVENT_RANKING_WRITE:
        if (self->m_pRanking != nullptr) {
            self->m_pRanking->OnServiceRankingWrite(value, data);
        }
        break;
    case NURO_NEX_EVENT_RANKING_READ:
        if (self->m_pRanking != nullptr) {
            self->m_pRanking->OnServiceRankingRead(value, data);
        }
        break;
    case NURO_NEX_EVENT_STORAGE_DELETE:
        self->m_uiDeleteDone = 1;
        break;
    case NURO_NEX_EVENT_STORAGE_WRITE:
    case NURO_NEX_EVENT_STORAGE_READ:
        // The data-store transfers' outcome goes to their keeper.
        CCafeNet::ChangeProcessState(value != 0 ? 3 : 2);
        break;
    default:
        break;
    }
    return 0;
}

bool COnlineManager::SignIn()
{
    m_nSignedState = kSignedOut;
    Log("net device b\n");
    const NuroDeviceUpParam param{0};
    const int32_t result = nuroDeviceUp(&param);
    Log("net device e\n");
    if (!bOk(result)) {
        Log("net device error\n");
        return false;
    }
    if (nn::fp::Initialize().IsFailure()) {
        return false;
    }
    SetNuroFlag(E_ONLINEMGR_NURO_SIGNED_IN);
    return true;
}

bool COnlineManager::SignOut()
{
    nn::fp::Finalize();
    COnlineError::SetOffline(0);
    if (m_nSignedState == kSignInError) {
        ResetNuroFlag(E_ONLINEMGR_NURO_SIGNED_IN);
        return true;
    }
    if (!bOk(nuroDeviceDown())) {
        return false;
    }
    ResetNuroFlag(E_ONLINEMGR_NURO_SIGNED_IN);
    return true;
}

bool COnlineManager::OpenService()
{
    m_uiServiceSignedIn = 0;
    const NuroNexOpenParam param{kNexOpenThreadPriority, 0, 0};
    const int32_t result = nuroNexOpen(&param);
    if (!bOk(result)) {
        COnlineError::CallErrorViewerWithNuroCode(result);
        return false;
    }
    SetNuroFlag(E_ONLINEMGR_NURO_SERVICE);
    m_uiServiceOpenPending = 1;
    return true;
}

bool COnlineManager::CloseService()
{
    if (m_uiServiceSignedIn != 0) {
        nuroNexClose();
    }
    StateFlagClear();
    ResetNuroFlag(E_ONLINEMGR_NURO_SERVICE);
    m_uiServiceClosePending = 1;
    return true;
}

int32_t COnlineManager::GetLastError()
{
    const int32_t code = nuroGetLastError();
    if (code != 0) {
        m_uiLastError = static_cast<uint32_t>(code);
    }
    return code;
}

namespace {

// One ranking step: from idle the operation starts; a written score (6) goes on to its common data
// when the operation has that step, else it runs; done goes back to idle and ends; failed ends; any
// other state runs until a sign-out is recorded. A start that is refused ends the operation.
template <class FStart, class FAfterScore>
bool bRankingStep(COnlineRanking* ranking, FStart start, FAfterScore afterScore)
{
    if (ranking == nullptr) {
        return true;
    }
    switch (ranking->uiGetState()) {
    case COnlineRanking::STATE_IDLE:
        return !start(ranking);
    case COnlineRanking::STATE_SCORE_WRITTEN:
        return afterScore(ranking);
    case COnlineRanking::STATE_DONE:
        ranking->SetState(COnlineRanking::STATE_IDLE);
        return true;
    case COnlineRanking::STATE_FAILED:
        return true;
    default:
        // A request in flight when the player is signed out is never answered (the client drops
        // completions after a sign-out): it ends failed instead of being waited for. Other errors
        // leave it running: its completion, a failed one too, still comes.
        if (COnlineError::IsSignoutError()) {
            ranking->SetState(COnlineRanking::STATE_FAILED);
            return true;
        }
        return false;
    }
}

// A read has no step after the score: still running.
bool bStillReading(COnlineRanking* /*ranking*/) { return false; }

}  // namespace

bool COnlineManager::bWriteScore(const SNetUserData* user, const SNetUserDetailData* detail)
{
    return bRankingStep(
        m_pRanking, [=](COnlineRanking* ranking) { return ranking->bTryWriteScore(user, detail); },
        [=](COnlineRanking* ranking) { return !ranking->bTryUploadCommonData(user, detail); });
}

bool COnlineManager::bReadScore(uint32_t first)
{
    return bRankingStep(
        m_pRanking, [first](COnlineRanking* ranking) { return ranking->bTryReadScore(first); }, &bStillReading);
}

bool COnlineManager::bReadScoreByPlayer(const SceNpId& id)
{
    return bRankingStep(
        m_pRanking, [&id](COnlineRanking* ranking) { return ranking->bTryReadScoreByPlayer(id); }, &bStillReading);
}

void COnlineManager::CreateSessionHandler() { m_pSession = pNewHandler<COnlineSession>("session"); }

void COnlineManager::DestroySessionHandler() { DeleteHandler(m_pSession, "session"); }

void COnlineManager::CreateP2pHandler() { m_pP2p = pNewHandler<COnlineP2p>("p2p"); }

void COnlineManager::DestroyP2pHandler() { DeleteHandler(m_pP2p, "p2p"); }

void COnlineManager::CreateOnlineMainHandler() { m_pOnlineMain = pNewHandler<COnlineMain>("main"); }

void COnlineManager::DestroyOnlineMainHandler() { DeleteHandler(m_pOnlineMain, "main"); }

void COnlineManager::CreateRankingHandler() { m_pRanking = pNewHandler<COnlineRanking>("ranking"); }

void COnlineManager::DestroyRankingHandler()
{
    if (m_pRanking != nullptr) {
        m_pRanking->DiscardRanking();
    }
    DeleteHandler(m_pRanking, "ranking");
}

bool COnlineManager::bGetMyPrincipalID(uint32_t* id)
{
    const uint32_t own = nuroNexGetNexId();
    if (id != nullptr) {
        *id = own;
    }
    return own > 0;
}

bool COnlineManager::bGetMyPrincipalID(SceNpId* id)
{
    if (id == nullptr) {
        return false;
    }
    *id = SceNpId{};
    return bGetMyPrincipalID(&id->uiPrincipalId);
}

bool COnlineManager::SocketOpen(int32_t /*unused*/)
{
    m_SocketOpenParam = m_SocketDefaults;
    Log("net socket open b\n");
    const int32_t result = nuroNetOpen(&m_SocketOpenParam, &m_Socket);
    Log("net socket open e\n");
    if (!bOk(result)) {
        Log("net socket open error\n");
        return false;
    }
    m_uiSocketOpen = 1;
    return true;
}

void COnlineManager::SocketClose()
{
    if (m_uiSocketOpen == 0) {
        return;
    }
    Log("net socket close b\n");
    const int32_t result = nuroNetClose(&m_Socket);
    Log("net socket close e\n");
    if (result == NURO_RESULT_SUCCESS) {
        m_uiSocketOpen = 0;
        return;
    }
    char line[48];
    std::snprintf(line, sizeof(line), "net socket close error 0x%x\n", static_cast<unsigned>(result));
    Log(line);
    // A socket the transport does not know is as good as closed.
    if (result == NURO_NET_ERROR_NO_SOCKET) {
        m_uiSocketOpen = 0;
    }
}

int32_t COnlineManager::NetSend(NuroNetSocket* /*socket*/, const void* data, uint32_t size, int32_t /*flags*/)
{
    if (m_pP2p == nullptr || !m_pP2p->bHasReliableSocket()) {
        return -1;
    }
    return m_pP2p->SendReliable(data, size);
}

int32_t COnlineManager::NetReceive(NuroNetSocket* /*socket*/, void* buffer, uint32_t size, int32_t /*flags*/)
{
    if (m_pP2p == nullptr || !m_pP2p->bHasReliableSocket()) {
        return -1;
    }
    return m_pP2p->ReceiveReliable(buffer, size);
}

void* COnlineManager::Memalign(uint32_t alignment, uint32_t size, const char* /*tag*/, int32_t /*type*/)
{
    if (alignment == 0 || (alignment & (alignment - 1)) != 0) {
        return nullptr;
    }
    if (size == 0) {
        size = kMinAllocation;
    }
    if (void* block = pCafeAllocFromNexPool(size, alignment)) {
        return block;
    }
    std::lock_guard<std::mutex> lock(s_FallbackLock);
    if (s_pFallback == nullptr) {
        return nullptr;
    }
    return s_pFallback->Align(size, alignment, ovra::MakeAllocInfo(ovra::kAllocTagGame));
}

void COnlineManager::Free(void* block, const char* /*tag*/, int32_t /*type*/)
{
    if (block == nullptr || bCafeFreeToNexPool(block)) {
        return;
    }
    std::lock_guard<std::mutex> lock(s_FallbackLock);
    if (s_pFallback != nullptr) {
        s_pFallback->Free(block);
    }
}

void COnlineManager::Reset()
{
    Term();
    DestroyP2pHandler();
    DestroySessionHandler();
    DestroyRankingHandler();
    DestroyOnlineMainHandler();
    m_nSignedState = kSignedOut;
    m_uiServiceOpenPending = 0;
    m_uiServiceClosePending = 0;
    m_uiServiceSignedIn = 0;
    m_uiLastError = 0;
    m_State = COnlineState();
    m_uiSocketOpen = 0;
    m_Socket = NuroNetSocket{};
    m_MyNpId = SceNpId{};
}
