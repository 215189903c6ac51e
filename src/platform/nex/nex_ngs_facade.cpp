// The login facade over the server link, the utility client, and the library's global settings.
#include "platform/nex/nex_ngs_facade.h"

#include "platform/act/act.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"

namespace nn::nex {

namespace {

// Login hands the link the caller's context and the address of the principal id inside
// m_Credentials, then returns once the call has started. GetCredentials later asks the link
// whether the login went through and copies the answer into m_bLoggedIn. Logout tests that flag
// and not the link, so it acts only after GetCredentials has seen the login. The instance count
// and the three singletons are process-wide and independent of any facade.
std::atomic<int32_t> s_nGlobalInstances{0};

}  // namespace

void GlobalVariables::AcquireInstance() { s_nGlobalInstances.fetch_add(1); }

void GlobalVariables::ReleaseInstance()
{
    // A failed exchange reloads held, so the zero test is repeated on the fresh value. With a
    // count of 1 and two threads releasing, one swaps 1 for 0 and the other reads 0 and stops; the
    // count never goes negative.
    int32_t held = s_nGlobalInstances.load();
    while (held > 0 && !s_nGlobalInstances.compare_exchange_weak(held, held - 1)) {
    }
}

int32_t GlobalVariables::GetInstanceCount() { return s_nGlobalInstances.load(); }

Core* Core::GetInstance()
{
    static Core s_Core;
    return &s_Core;
}

EventLog* EventLog::GetInstance()
{
    static EventLog s_Log;
    return &s_Log;
}

TraceLog* TraceLog::GetInstance()
{
    static TraceLog s_Log;
    return &s_Log;
}

void RendezVous::Logout(Credentials* credentials)
{
    if (credentials == nullptr || !m_bLoggedIn) {
        return;
    }
    // The server can be told only while the link is still up, so this precedes Disconnect.
    m_Link.Logout();
    m_Link.Disconnect();
    m_bLoggedIn = false;
    // Clears the object GetCredentials handed out: a pointer kept by a caller now reads principal
    // id 0 and a null link.
    m_Credentials = Credentials();
}

void BackEndServices::Terminate(CallContext* context)
{
    if (context != nullptr) {
        context->Cancel(CallContext::CallFailure);
    }
    m_Link.Disconnect();
    m_bLoggedIn = false;
}

bool BackEndServices::IsConnected() const { return m_Link.IsConnected(); }

NgsFacade::~NgsFacade() { m_Link.Disconnect(); }

qResult NgsFacade::Login(ProtocolCallContext* context, uint32_t gameServerId, const char16_t* accessKey,
                         uint32_t /*timeoutMs*/, uint32_t /*flags*/)
{
    // The key as the link sends it: eight characters at most are read.
    char key[16] = {};
    // Copies at most 15 characters, leaving key[15] as the terminator; a null accessKey gives an
    // empty key.
    for (uint32_t i = 0; accessKey != nullptr && accessKey[i] != 0 && i + 1 < sizeof(key); ++i) {
        key[i] = accessKey[i] < 0x80 ? static_cast<char>(accessKey[i]) : '?';
    }
    char account[nn::act::kAccountIdSize] = {};
    if (nn::act::GetAccountIdEx(account, nn::act::GetSlotNo()).IsFailure()) {
        // Without an account id the login still goes ahead, with an empty one.
        account[0] = '\0';
    }
    m_Credentials = Credentials();
    m_Credentials.m_pLink = &m_Link;
    const bool started = m_Link.bLogin(context, gameServerId, key, account, &m_Credentials.m_uiPrincipalId);
    for (char& c : key) {
        c = '\0';
    }
    return started ? qResult{} : plat::nex::kResultNotConnected;
}

Credentials* NgsFacade::GetCredentials()
{
    m_bLoggedIn = m_Link.isLoggedIn();
    return m_bLoggedIn ? &m_Credentials : nullptr;
}

uint32_t NgsFacade::GetLastLoginErrorCode() const
{
    // The server's refusal carries its own code; the link's own failure (no server, a broken
    // handshake) is a library result, which the error viewer shows as its network code.
    if (m_Link.uiGetLoginRefusal() != 0) {
        return m_Link.uiGetLoginRefusal();
    }
    return ErrorCodeConverter::ConvertToNetworkErrorCode(qResult(m_Link.uiGetLastFailure()));
}

bool NgsFacade::GetServerTime(DateTime* out)
{
    if (out == nullptr || !m_Link.isLoggedIn()) {
        return false;
    }
    // The login's server time, advanced by the platform clock's ticks since.
    const DateTime login = m_Link.GetLoginTime();
    SOSCalendarTime then{};
    then.year = static_cast<int32_t>(login.GetYear());
    // SOSCalendarTime counts months from 0, DateTime from 1: December goes in as 11 and comes back
    // as 12.
    then.mon = static_cast<int32_t>(login.GetMonth()) - 1;
    then.mday = static_cast<int32_t>(login.GetDay());
    then.hour = static_cast<int32_t>(login.GetHour());
    then.min = static_cast<int32_t>(login.GetMinute());
    then.sec = static_cast<int32_t>(login.GetSecond());
    SOSCalendarTime now{};
    // Adding in ticks lets the conversion carry: a login at 23:59:50 read 15 seconds later gives
    // 00:00:05 of the next day.
    OSTicksToCalendarTime(OSCalendarTimeToTicks(&then) + (OSGetTime() - m_Link.llGetLoginTicks()), &now);
    *out = DateTime(static_cast<uint32_t>(now.year), static_cast<uint32_t>(now.mon + 1), static_cast<uint32_t>(now.mday),
                    static_cast<uint32_t>(now.hour), static_cast<uint32_t>(now.min), static_cast<uint32_t>(now.sec));
    return true;
}

bool UtilityClient::Bind(Credentials* credentials)
{
    // A failed Bind also drops an earlier binding.
    m_bBound = credentials != nullptr && m_pFacade != nullptr;
    return m_bBound;
}

bool UtilityClient::AcquireNexUniqueId(ProtocolCallContext* context, uint64_t* out)
{
    // m_bBound implies a non-null m_pFacade, so it is tested first.
    return m_bBound && m_pFacade->rGetLink().bAcquireUniqueId(context, out);
}

}  // namespace nn::nex
