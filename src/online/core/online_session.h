// The two-player session of an online match over the library's session layer: a room made, searched
// and joined, or a session opened by automatic matchmaking on the player's brave value; a member
// entry per slot with the member's account id and name; the lock before the battle and the close
// after it. The session layer's one callback arrives here and becomes the session's state. Main
// thread only; the manager holds the one object while the player is matching.
#pragma once

#include <cstdint>

#include "online/core/np_id.h"
#include "online/core/online_room_info.h"
#include "online/net/nuro_session.h"

enum E_SESSION_STATE : int32_t {
    E_SESSION_STATE_FAILED = -1,
    E_SESSION_STATE_NONE = 0,
    E_SESSION_STATE_IDLE = 1,
    E_SESSION_STATE_SEARCHING = 2,
    E_SESSION_STATE_CREATING = 3,
    E_SESSION_STATE_JOINING = 5,
    E_SESSION_STATE_CLOSING = 6,
    E_SESSION_STATE_IN_SESSION = 9,
    E_SESSION_STATE_STARTED = 10,
    E_SESSION_STATE_ENDED_BY_OTHER = 11,
    E_SESSION_STATE_AUTO_MATCHING = 14,
};

class COnlineSession {
public:
    // A member entry, one per slot.
    struct SPlayerInfo {
        static constexpr uint32_t kFlagValid = 1u << 0;
        static constexpr uint32_t kFlagChatOff = 1u << 1;
        static constexpr uint32_t kFlagSystemChatOff = 1u << 2;
        static constexpr uint32_t kNameBytes = 21;

        uint32_t uiFlags;
        uint32_t uiValue;
        uint32_t uiSlot;
        SceNpId Id;
        char szName[kNameBytes];

        bool IsEmpty() const { return Id.uiPrincipalId == 0; }
        void ResetNPID() { Id = SceNpId{}; }
        bool IsExistName() const { return szName[0] != '\0'; }
        // Takes a name only when it is shorter than 20 bytes; a longer one leaves the old name.
        void SetOnlineName(const char* name);
    };

    // One found room: its place in the search, its information, whether it holds one.
    struct SSearchResult {
        uint32_t uiIndex;
        uint8_t abyInfo[online_room_info::kRoomInfoBytes];
        uint32_t uiValid;
    };

    static constexpr int32_t kOwnerSlot = 0;
    // Polls a member's id and name are waited for before the member is given up.
    static constexpr uint32_t kHelloPolls = 300;
    // The search query ScanSession uses.
    static constexpr uint32_t kSearchQueryId = 1;

    COnlineSession() = default;
    ~COnlineSession() { Terminate(); }
    COnlineSession(const COnlineSession&) = delete;
    COnlineSession& operator=(const COnlineSession&) = delete;

    // Only in state 0: the arrays of maxResults found rooms and maxMembers member entries; state 1.
    void Initialize(uint32_t maxMembers, uint32_t maxResults);
    void InitState() { m_eState = E_SESSION_STATE_IDLE; }
    // Ends any search and gives the arrays back; state 0. Nothing in state 0.
    void Terminate();

    // The requests: true when the session layer took them (the outcome arrives as an event).
    bool bCreateSession(int32_t maxMembers, int32_t kind);
    bool ScanSession();
    bool JoinSession(int32_t index);
    bool bAutoMatchSession(int32_t maxMembers);
    // True when a close was issued (its event follows); false when there was nothing to close or the
    // request was refused.
    bool CloseSession();
    // The host asks for the lock; a member that is not the host counts as started at once.
    bool StartSession();
    bool StopSession();
    // Only the host, only while the session is valid and not yet locked.
    bool LockSession();
    bool IsSessionLocked() const;
    void ClearSessionList();
    // Registers the search query ScanSession uses (once, at the layer's start).
    static bool RegistSearchQuery();

    E_SESSION_STATE eGetState() const { return m_eState; }
    // The session layer's handle, which the peer-to-peer layer is attached to.
    NuroSessionHandle* pGetSessionHandle() { return &m_Session; }
    int32_t GetLocalSlot() const;
    int32_t GetOwnerSlot() const { return kOwnerSlot; }
    bool IsHost() const { return GetLocalSlot() == GetOwnerSlot(); }
    bool isLockPending() const { return m_uiLockPending != 0; }
    uint32_t uiGetLayerState() const { return m_uiLayerState; }
    int32_t GetMemberCount() const { return m_nMemberNum; }
    int32_t GetSearchResultCount() const { return m_nSearchResultNum; }
    int32_t GetValidSearchResultCount() const { return m_nValidResultNum; }
    // The found room's entry, or null outside the array.
    const SSearchResult* pGetSearchResult(int32_t index) const;

    void SetPlayerInfo(int32_t slot, int32_t chatOff, uint32_t value);
    // The slot's entry, or null outside the slots.
    const SPlayerInfo* pGetPlayerInfo(int32_t slot) const;
    bool IsPlayerInfoValid(int32_t slot) const;
    int32_t GetValidMemberNum() const;
    bool isValidMember(int32_t slot) const;
    const SceNpId* pGetSceNpId(int32_t slot) const;
    bool IsAvailableJoinSession(int32_t /*index*/, SceNpId* /*id*/, uint32_t /*value*/) const { return true; }
    bool IsCannotCancelMatching() const;
    bool isAutoMatchOpenPending() const { return m_uiAutoMatchOpenPending != 0; }
    bool MatchingServerSelectLoop();
    bool isHelloChk() const { return m_uiHelloCheck != 0; }
    void HelloChkStart() { m_uiHelloCheck = 0; }
    uint32_t uiGetHelloFlags() const { return m_uiHelloFlags; }
    // One frame: the members announced but not yet known are asked again.
    void Poling() { UpdateHelloFlag(); }
    // 0 unknown or none, 1 good (above 200), 2 fair (above 100), 3 poor.
    int32_t GetCommunicateLevel() const;

    // The handler of the session layer's events 1 to 14; 0.
    int32_t OnEvent(int32_t event, int32_t result, const void* data);

private:
    void OnSessionOpen(int32_t result);
    void OnSessionCreate(int32_t result);
    void OnSessionJoin(int32_t result, const void* data);
    void OnSessionClose(int32_t result);
    void OnSessionScan(int32_t result);
    void OnSessionHello(int32_t result, const void* data);
    void OnSessionBye(int32_t result, const void* data);
    void OnSessionLost(int32_t result);
    void OnSessionOwner(int32_t result);
    void OnSessionReject(int32_t result);
    void OnSessionLock(int32_t result);

    void UpdateMemberList();
    void UpdateSessionList();
    void UpdateHelloFlag();
    void ClearMemberList();
    // The slot an event's data names, or -1 (with an error-log line) when it is missing or outside
    // the member entries.
    int32_t nEventSlot(const void* data, const char* event) const;
    void SetHelloFlag(int32_t slot, bool on);
    bool bSlotInRange(int32_t slot) const { return slot >= 0 && slot < m_nMaxMembers && m_pMembers != nullptr; }
    // Reads the slot's id and name from the session layer into its entry (an empty name when that
    // fails); true when the entry then has both.
    bool bReadMember(int32_t slot);

    E_SESSION_STATE m_eState = E_SESSION_STATE_NONE;
    NuroSessionHandle m_Session = 0;
    NuroSessionSearchInfo* m_pSearch = nullptr;
    SSearchResult* m_pResults = nullptr;
    SPlayerInfo* m_pMembers = nullptr;
    int32_t m_nMaxMembers = 0;
    int32_t m_nMemberNum = -1;
    int32_t m_nMaxResults = 0;
    int32_t m_nSearchResultNum = -1;
    int32_t m_nValidResultNum = 0;
    int32_t m_nLocalSlot = -1;
    uint32_t m_uiLockPending = 0;
    uint32_t m_uiLayerState = 0;
    uint32_t m_auiHelloCount[2] = {};
    uint32_t m_uiHelloFlags = 0;
    uint32_t m_uiHelloCheck = 0;
    uint32_t m_uiAutoMatchOpenPending = 0;
    uint32_t m_uiLostNeedsClose = 0;
    int32_t m_nValidMembers = 0;
};
