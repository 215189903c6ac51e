// The adapter's NEX worker thread: the one thread that calls the NEX library for server work. Each
// pass it serves every waiting request of the worker queue, lets the NEX scheduler run while a login
// or a session exists (under the dispatch mutex, so the main thread can hold it off), and sleeps 4 ms;
// every 1,002 passes it checks the connection to the game server. Its state is one object made at
// each open of the adapter and deleted when the close has been handled.
#pragma once

#include <atomic>
#include <cstdint>

#include "online/nex/nex_message_queue.h"
#include "online/nex/nuro_nex.h"

namespace nn::nex {
class CallContext;
class NotificationEventHandler;
class MatchmakeExtensionClient;
class DateTime;
class NgsFacade;
class ProtocolCallContext;
}  // namespace nn::nex

namespace Nuro {

class NexThread {
public:
    // The block the object lives in.
    static constexpr uint32_t kInstanceSize = 24576;
    // Passes between two periodic steps, and between two owner presence checks.
    static constexpr uint32_t kPeriodicPasses = 1000;
    static constexpr uint32_t kOwnerCheckPasses = 100;
    // Consecutive checks without the owner before the gathering counts as lost.
    static constexpr uint32_t kOwnerAbsenceLimit = 30;

    // 0, or the no-memory code (no instance then).
    static int32_t createInstance();
    static void deleteInstance();
    // Null while no instance exists (any thread).
    static NexThread* getInstance();
    // The 32 KiB memory reserve of the adapter.
    static void initialize();
    static void finalize();

    // The thread body: passes until a stop request.
    void main(uint32_t argument);
    // One pass; false after a stop request.
    bool polling(uint32_t argument);
    void dispatch();
    void dispatchAll();
    // Dispatches until context leaves the in-progress state, ending it on a cancel request.
    void waitNexAsync(nn::nex::ProtocolCallContext* context);
    // The periodic connection check (under the dispatch mutex).
    void isConnect();
    // The owner presence check of one pass: ownerPresent tells whether the member list holds the
    // owner as a valid member. Posts the lost gathering once the owner has been missing too long.
    void checkOwnerPresence(bool ownerPresent);
    void updateRtt();
    bool getServerTime(nn::nex::DateTime* out);
    void thread_kill() { m_bRunning.store(false); }
    bool isRunning() const { return m_bRunning.load(); }
    // Resets the per-gathering state, and everything but the running flag before a login.
    void clear();
    void var_clear();
    // Serves one request by its type; false for a stop request.
    bool serve(const NexMessage& request);

    // Login and logout of the game server.
    int32_t login();
    int32_t logout();

    nn::nex::NgsFacade* getNgsFacade() const { return m_pNgsFacade.load(); }
    void* getRankingClient() const { return m_pRankingClient; }
    void setRankingClient(void* client) { m_pRankingClient = client; }
    // Whether the network device is down (a logout then ends the link without a round trip).
    static bool isForceDisconnect();
    // Whether a NEX peer session exists (none before the gathering layer makes one).
    bool hasSession() const { return m_pNetZ != nullptr; }
    bool isInGathering() const { return m_bInGathering.load(); }
    // Whether this console is tearing its peer session down (worker thread).
    bool isLeaving() const { return m_uiLeaving != 0; }
    // Gatherings on the server (nex_gathering_worker.cpp) and their peer session (nex_netz_session.cpp):
    // each step answers 0 or the adapter's code. serveGathering answers a gathering request.
    void serveGathering(const NexMessage& request);
    int32_t registerGathering();
    int32_t unregisterGathering();
    int32_t connect();
    int32_t open();
    int32_t participate(uint32_t index);
    int32_t endParticipate();
    int32_t leave();
    // Tells the member of connectionId that it was removed: 0, a building code or the network code.
    int32_t kick(uint32_t connectionId);
    int32_t delete_session();
    int32_t lock();
    int32_t unlock();
    int32_t updateApplicationData();
    int32_t remakeAppricationData();
    int32_t find();
    int32_t createNetZ();
    int32_t deleteNetZ();
    int32_t create();
    int32_t join();
    // Wipes the gathering's session key, a secret that ends with the session or a failed start.
    static void forgetSessionKey();
    // Hands what the direct stream delivered to the receive callback (a pass with a peer session).
    void receiveDirectStream();
    // Whether this console owns the gathering (its principal id is the owner's).
    static bool isMaster();
    nn::nex::MatchmakeExtensionClient* getMatchmakeClient() const
    {
        return static_cast<nn::nex::MatchmakeExtensionClient*>(m_pMatchmakeClient);
    }
    uint32_t getGatheringId() const { return m_uiGatheringId; }
    bool isLocked() const { return m_bLocked; }
    // Deactivates the members whose station has gone from the peer session (nex_member_stations.cpp).
    void reduceMemberList();
    // Owner changes (nex_host_update.cpp). The handler of the server's notifications, registered
    // with the login facade while logged in; setUpdateOwner raises the owner-update flag with the
    // new owner's principal id, which hostUpdate (a pass while the flag is up) takes into the
    // member table before it decides.
    static nn::nex::NotificationEventHandler* getNotificationHandler();
    static void setUpdateOwner(uint32_t ownerPid);
    bool isUpdateOwner() const { return m_bUpdateOwner.load(); }
    void hostUpdate();
    void hostUpdateOwner();
    uint32_t getHostUpdateCount() const { return m_uiHostUpdateCount; }
    // Scheduler dispatches made in passes (tests read it).
    uint32_t getDispatchCount() const { return m_uiDispatches.load(); }

    // The send path on the worker (nex_send_worker.cpp). send serves one send request: 0, the
    // not-ready code (no peer session, no direct stream, nothing queued), the bad-argument code
    // (a delivery or route no branch serves) or the network code; every record's buffer is freed.
    int32_t send();
    // Each answers true when sent; a record for the own connection id goes to the own receive list.
    bool sendReliable(Nex::SendData* record);
    bool sendUnreliable(Nex::SendData* record);
    bool sendReliableAll(Nex::SendData* record);
    bool sendUnreliableAll(Nex::SendData* record);
    bool sendVoiceChat(Nex::SendData* record);
    // Serves a direct-send request: frees the block; 0, or the not-ready code without a stream.
    int32_t sendDirect(void* block);
    // Broadcasts the control message with the own connection id as its payload: 0, the broadcast
    // code, or a building code.
    int32_t sendMessage(Nex::SystemData* message);
    // Records the worker took off the queue and could not serve (tests read it).
    uint32_t getSendFailedCount() const { return m_uiSendFailed.load(); }

    // The gathering's system messages (nex_system_messages.cpp): at most one per pass; and the end
    // of an unfinished open or join, on each pass while it waits.
    void receivePolling();
    void openPolling();
    void joinPolling();
    // System messages dropped as malformed or beyond the gathering (tests read it).
    static uint32_t getSystemDroppedCount();
    // Sends the changed session information to every member (kind 9) and reports it.
    void sendSessionInfo();

private:
    // Reports the peer session's fatal error (every pass while it stands).
    void ReportFatalError();
    bool GameServerLogin(nn::nex::NgsFacade* facade);
    void GameServerLogout(nn::nex::NgsFacade* facade);
    void ReleaseFacade(const char* tag);
    // The host's answer to an announcement, and the kinds that carry the gathering's state; false
    // when the message is dropped.
    void answerJoin(uint32_t sender, const uint8_t* announced);
    bool takeMemberList(const uint8_t* records, uint32_t n);
    bool takeMemberAdded(const uint8_t* records, uint32_t n);
    bool takeSessionInfo(const uint8_t* info, uint32_t size, bool update);
    static void dropSystemMessage();
    // One pass of an unfinished open or join: true when it was answered.
    bool finishWaiting(NexMessageType kind, bool join);

    std::atomic<bool> m_bRunning{false};
    void* m_pNatTraversalClient = nullptr;
    void* m_pMatchmakeClient = nullptr;
    std::atomic<nn::nex::NgsFacade*> m_pNgsFacade{nullptr};
    void* m_pRankingClient = nullptr;
    uint32_t m_uiLeaving = 0;
    uint32_t m_uiConnectionLostReported = 0;
    uint32_t m_uiGatheringId = 0;
    void* m_pNetZ = nullptr;
    void* m_pHostMigrationCallback = nullptr;
    uint32_t m_uiWaitCount = 0;
    // Read by the main thread's poll.
    std::atomic<bool> m_bInGathering{false};
    bool m_bMemberListReceived = false;
    bool m_bSessionInfoReceived = false;
    bool m_bLocked = false;
    std::atomic<uint32_t> m_uiSendFailed{0};
    std::atomic<uint32_t> m_uiDispatches{0};
    // Raised inside the dispatch (the notification handler), lowered by the host update.
    std::atomic<bool> m_bUpdateOwner{false};
    std::atomic<uint32_t> m_uiNewOwnerPid{0};
    uint32_t m_uiHostUpdateCount = 0;
};

}  // namespace Nuro

// The worker's login facade and ranking client; null while no worker object exists (any thread).
nn::nex::NgsFacade* _nuroNexGetNgsFacade();
void* _nuroNexGetRankingClient();
