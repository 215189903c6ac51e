// The online manager: the one object of the online layer. It starts the online library module by
// module and stops it in reverse, records which modules run, signs in and out, opens and closes the
// online service, holds the handler objects that exist while the player is online, embeds the state
// machine and polls it once per frame, and gives the battle its packet channel over the reliable
// peer-to-peer socket. Main thread only, except the allocation functions, which the library's own
// threads call too.
#pragma once

#include <cstdint>

#include "online/core/np_id.h"
#include "online/core/online_ranking.h"
#include "online/core/online_state.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_session.h"
#include "online/nex/nuro_nex_event.h"

namespace ovra {
class CSafeMemoryAllocator;
}

class COnlineMain;
class COnlineP2p;
class COnlineSession;

// Bits of the module flags: set while the module or resource is started.
enum E_ONLINEMGR_NURO_FLAG : uint32_t {
    E_ONLINEMGR_NURO_CORE = 0,
    E_ONLINEMGR_NURO_DEVICE = 1,
    E_ONLINEMGR_NURO_SIGNED_IN = 2,
    E_ONLINEMGR_NURO_NET = 3,
    E_ONLINEMGR_NURO_NEX = 4,
    E_ONLINEMGR_NURO_SERVICE = 5,
    E_ONLINEMGR_NURO_P2P = 6,
    E_ONLINEMGR_NURO_P2P_SOCKET = 7,
    E_ONLINEMGR_NURO_SESSION = 8,
    E_ONLINEMGR_NURO_SESSION_JOINED = 9,
};

// Bits of the state flags.
enum E_ONLINE_STATE_FLAG : uint32_t {
    E_ONLINE_STATE_MATCHING_SERVER_SELECTING = 17,
    E_ONLINE_STATE_MATCHING_SERVER_SELECTED = 20,
};

class COnlineManager {
public:
    // Sign-in states.
    static constexpr int32_t kSignedOut = 0;
    static constexpr int32_t kSignedIn = 1;
    static constexpr int32_t kSignInError = 2;

    constexpr COnlineManager() = default;
    // Stops what runs.
    virtual ~COnlineManager();
    COnlineManager(const COnlineManager&) = delete;
    COnlineManager& operator=(const COnlineManager&) = delete;

    // The one online manager.
    static COnlineManager* GetInstance();
    // Whether Init has completed (and Term not run since).
    static bool IsInitialized();

    // Start-up, module by module: false at the first step that fails, the steps done left as they
    // are; true at once when already initialised. The allocator is not used.
    bool Init(ovra::CSafeMemoryAllocator* heap);
    // Stops the modules in reverse order (a failing step does not stop the others); nothing when not
    // initialised.
    void Term();
    // One frame: the state machine's step, the library's poll (every callback arrives there), the
    // peer-to-peer receive, the library-error check. 0.
    int32_t Poll();

    // Asks for the network device; true when the request and the friend service's start succeeded
    // (the device callback tells the outcome later).
    bool SignIn();
    bool SignOut();
    int32_t GetSignedState() const { return m_nSignedState; }
    // Logs in to the online service (the outcome arrives as the service-opened event); false and the
    // error viewer for a refused open.
    bool OpenService();
    bool CloseService();
    bool isServiceSignedIn() const { return m_uiServiceSignedIn != 0; }
    bool isServiceOpenPending() const { return m_uiServiceOpenPending != 0; }
    bool isServiceClosePending() const { return m_uiServiceClosePending != 0; }

    // The library's pending error, taken from it; a non-zero code is also kept as the last error.
    int32_t GetLastError();
    uint32_t uiGetKeptLastError() const { return m_uiLastError; }

    // The flags.
    bool isNuroFlag(E_ONLINEMGR_NURO_FLAG bit) const { return (m_uiNuroFlags >> bit & 1u) != 0; }
    void SetNuroFlag(E_ONLINEMGR_NURO_FLAG bit) { m_uiNuroFlags |= 1u << bit; }
    void ResetNuroFlag(E_ONLINEMGR_NURO_FLAG bit) { m_uiNuroFlags &= ~(1u << bit); }
    void NuroFlagClear() { m_uiNuroFlags = 0; }
    uint32_t uiGetNuroFlags() const { return m_uiNuroFlags; }
    bool isStateFlag(E_ONLINE_STATE_FLAG bit) const { return (m_uiStateFlags >> bit & 1u) != 0; }
    void SetStateFlag(E_ONLINE_STATE_FLAG bit) { m_uiStateFlags |= 1u << bit; }
    void ResetStateFlag(E_ONLINE_STATE_FLAG bit) { m_uiStateFlags &= ~(1u << bit); }
    void StateFlagClear() { m_uiStateFlags = 0; }

    // The data-store flags the card-data keeper and the card request layer share.
    uint32_t m_uiUploadDone = 0;
    uint32_t m_uiDownloadDone = 0;
    uint32_t m_uiDeleteDone = 0;
    uint32_t m_uiDataFound = 0;

    // The handlers: each made in memory of Memalign(16, ...), given back with Free.
    void CreateSessionHandler();
    void DestroySessionHandler();
    void CreateP2pHandler();
    void DestroyP2pHandler();
    void CreateOnlineMainHandler();
    void DestroyOnlineMainHandler();
    void CreateRankingHandler();
    void DestroyRankingHandler();
    COnlineMain* pGetOnlineMain() const { return m_pOnlineMain; }
    COnlineSession* pGetSession() const { return m_pSession; }
    COnlineP2p* pGetP2p() const { return m_pP2p; }
    // The ranking handler, or null while the service is not open.
    COnlineRanking* pGetRanking() const { return m_pRanking; }

    COnlineState* pGetState() { return &m_State; }

    // One step of a ranking operation, read from the ranking handler's state word: true when the
    // operation has ended, successfully or not (the callers read a final state word of 5 as failure),
    // false while it runs. The write starts the score, then its common data; the reads start once.
    // A state word of 4 (done) goes back to 0. Without the ranking handler nothing can run: ended.
    bool bWriteScore(const SNetUserData* user, const SNetUserDetailData* detail);
    bool bReadScore(uint32_t first);
    bool bReadScoreByPlayer(const SceNpId& id);

    // The signed-in account's principal id; true when it is greater than 0. The SceNpId form clears
    // the record first.
    static bool bGetMyPrincipalID(uint32_t* id);
    static bool bGetMyPrincipalID(SceNpId* id);
    // The own account id as the war council's exchange reads it (0 until known).
    const SceNpId& rGetMyNpId() const { return m_MyNpId; }
    void SetMyNpId(const SceNpId& id) { m_MyNpId = id; }

    // The transport socket (the argument is not used).
    bool SocketOpen(int32_t unused);
    void SocketClose();
    bool isSocketOpen() const { return m_uiSocketOpen != 0; }

    // The battle's channel over the reliable peer-to-peer socket: -1 without the peer-to-peer handler
    // or its reliable socket, else the library's result. The socket and flags are not used.
    int32_t NetSend(NuroNetSocket* socket, const void* data, uint32_t size, int32_t flags);
    int32_t NetReceive(NuroNetSocket* socket, void* buffer, uint32_t size, int32_t flags);

    bool IsChatLimitUser() const { return false; }

    // The allocation functions of the layer and the library: the online-library pool first, then the
    // online allocator made at start-up. A size of 0 counts as 4; an alignment that is no power of two
    // is refused. Any thread.
    static void* Memalign(uint32_t alignment, uint32_t size, const char* tag, int32_t type);
    static void Free(void* block, const char* tag, int32_t type);
    // The NEX adapter's event callback: service opened (1), closed (2), offline (8), rankings written
    // and read (64, 65), data-store objects written, read and deleted (67, 68, 69). 0.
    static int32_t NuroNexCallback(NuroNexEvent event, int32_t value, const void* data);
    // The device callback's effect: up (1, with its result), down (2), hang-up (3).
    void OnDeviceEvent(int32_t event, int32_t result);

    // Stopped, every handler gone, the state machine as constructed (tests).
    void Reset();

private:
    bool NetNuroCoreStartup();
    bool NetNuroDeviceInetStartup();
    bool NetNuroNetInetStartup();
    bool NetNuroNpStartup();
    bool NetNuroSessionInetStartup();

    int32_t m_nSignedState = kSignedOut;
    uint32_t m_uiServiceOpenPending = 0;
    uint32_t m_uiServiceClosePending = 0;
    uint32_t m_uiServiceSignedIn = 0;
    uint32_t m_uiLastError = 0;
    uint32_t m_uiStateFlags = 0;
    uint32_t m_uiNuroFlags = 0;
    COnlineSession* m_pSession = nullptr;
    COnlineP2p* m_pP2p = nullptr;
    COnlineMain* m_pOnlineMain = nullptr;
    COnlineRanking* m_pRanking = nullptr;
    COnlineState m_State;
    NuroNetSocket m_Socket{};
    NuroNetOpenParam m_SocketDefaults{};
    NuroNetOpenParam m_SocketOpenParam{};
    uint32_t m_uiSocketOpen = 0;
    SceNpId m_MyNpId;
};
