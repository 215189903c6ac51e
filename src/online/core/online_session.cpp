// The two-player session: requests to the session layer, its events turned into the session's
// state, the member entries and the found rooms.
#include "online/core/online_session.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "core/file/err_log_file.h"
#include "gamedata/net_config.h"
#include "online/core/net_record_card.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_error.h"
#include "online/core/online_library_hooks.h"
#include "online/core/online_manager.h"
#include "online/core/online_p2p.h"
#include "online/core/srv_data_request.h"

namespace {

// Runs the session as a chain of requests and completions. A request such as bCreateSession or
// ScanSession hands its parameters to the session layer and, if accepted, moves the state to a
// waiting value; the layer later calls NuroSessionCallback, and OnEvent passes the result to the
// handler that settles the state. The handlers and the polling in UpdateHelloFlag refill the same
// member entries, while a finished search fills the room entries. Initialize must come first,
// since events are dropped until the entries exist, and the search handle has to stay open for
// JoinSession to take a ticket from it.
constexpr uint32_t kArrayAlignment = 16;
constexpr const char* kArrayTag = "session";
// Most members and found rooms a session keeps.
constexpr int32_t kMembersMax = 2;
constexpr int32_t kResultsMax = 50;
// The request blocks' values, passed as the matching has always passed them.
constexpr uint32_t kRequestWord = 8192;
constexpr int32_t kRequestTimeout = 30000;
constexpr uint32_t kRequestExtraFlag = 1;
// The automatic match's second attribute, advertised and wanted alike.
constexpr uint32_t kAutoMatchKind = 2;
// A member leaving a session that is already gone.
constexpr int32_t kByeAlreadyGone = static_cast<int32_t>(0x803C2004u);
// The member name as the session layer gives it: 11 UTF-16 units.
constexpr uint32_t kLayerNameUnits = 11;
// Link quality bounds (the session layer's QoS value).
constexpr uint32_t kQosGood = 200;
constexpr uint32_t kQosFair = 100;

COnlineManager* SessionOwner() { return COnlineManager::GetInstance(); }

// The player's own brave value and the configured range and matching value.
struct SMatchValues {
    uint32_t uiBrave;
    uint32_t uiLow;
    uint32_t uiHigh;
    uint32_t uiMatch;
};

SMatchValues MatchValues()
{
    // A negative stored value counts as 0, and the low end stops at 0 instead of wrapping round:
    // with range 200, brave 500 gives 300 to 700 and brave 100 gives 0 to 300.
    const int32_t stored = pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kBrave>();
    const int32_t brave = stored > 0 ? stored : 0;
    const uint32_t range = CNetConfig::uGetMatchingBraveRangeParam();
    const auto uiBrave = static_cast<uint32_t>(brave);
    return SMatchValues{uiBrave, uiBrave > range ? uiBrave - range : 0u, uiBrave + range,
                        CNetConfig::uGetMatchingValueParam()};
}

NuroSessionAttribute Integer(uint32_t id, uint32_t value) { return {id, NURO_SESSION_ATTRIBUTE_INTEGER, value, 0}; }
NuroSessionAttribute Range(uint32_t id, uint32_t low, uint32_t high) { return {id, NURO_SESSION_ATTRIBUTE_RANGE, low, high}; }

// The UTF-16 name the layer gives, as the member entry's text: the letters of the basic range as
// they stand, any other unit as '?', up to the first zero unit.
void NarrowName(const char16_t (&wide)[kLayerNameUnits], char* out, uint32_t size)
{
    uint32_t at = 0;
    // A name that fills all 11 units has no zero unit, so the unit count bounds the loop too. The
    // test on at + 1 keeps one byte for the terminator, which needs a size of at least 1.
    for (uint32_t i = 0; i < kLayerNameUnits && at + 1 < size && wide[i] != 0; ++i) {
        out[at++] = wide[i] >= 0x20 && wide[i] < 0x7F ? static_cast<char>(wide[i]) : '?';
    }
    out[at] = '\0';
}

}  // namespace

void COnlineSession::SPlayerInfo::SetOnlineName(const char* name)
{
    // A null name or one of kNameBytes - 1 characters or more leaves the former name in place. An
    // empty string is copied and so clears it, which is what happens when bReadMember gets no
    // name.
    if (name != nullptr && std::strlen(name) < kNameBytes - 1) {
        std::snprintf(szName, sizeof(szName), "%s", name);
    }
}

void COnlineSession::Initialize(uint32_t maxMembers, uint32_t maxResults)
{
    if (m_eState != E_SESSION_STATE_NONE) {
        return;
    }
    m_nMaxMembers = static_cast<int32_t>(maxMembers < kMembersMax ? maxMembers : kMembersMax);
    m_nMaxResults = static_cast<int32_t>(maxResults < kResultsMax ? maxResults : kResultsMax);
    m_nSearchResultNum = -1;
    m_nValidResultNum = 0;
    m_nMemberNum = -1;
    m_pSearch = nullptr;
    SessionOwner()->GetLastError();
    m_nLocalSlot = -1;
    m_pResults = static_cast<SSearchResult*>(
        COnlineManager::Memalign(kArrayAlignment, sizeof(SSearchResult) * static_cast<uint32_t>(m_nMaxResults), kArrayTag, 0));
    m_pMembers = static_cast<SPlayerInfo*>(
        COnlineManager::Memalign(kArrayAlignment, sizeof(SPlayerInfo) * static_cast<uint32_t>(m_nMaxMembers), kArrayTag, 0));
    // Memalign gives raw memory, so each entry is constructed in place. When an allocation fails
    // its limit drops to 0, which keeps the loops over that array from running; the state still
    // becomes idle, but without member entries OnEvent drops every event.
    if (m_pResults != nullptr) {
        for (int32_t index = 0; index < m_nMaxResults; ++index) {
            new (&m_pResults[index]) SSearchResult{};
        }
    } else {
        m_nMaxResults = 0;
    }
    if (m_pMembers != nullptr) {
        for (int32_t slot = 0; slot < m_nMaxMembers; ++slot) {
            new (&m_pMembers[slot]) SPlayerInfo{};
            m_pMembers[slot].uiSlot = static_cast<uint32_t>(slot);
        }
    } else {
        m_nMaxMembers = 0;
    }
    m_uiHelloFlags = 0;
    m_auiHelloCount[0] = m_auiHelloCount[1] = 0;
    m_uiHelloCheck = 1;
    m_eState = E_SESSION_STATE_IDLE;
    m_uiLayerState = 0;
    m_uiLockPending = 0;
    m_uiAutoMatchOpenPending = 0;
    m_uiLostNeedsClose = 0;
    m_nValidMembers = 0;
}

void COnlineSession::Terminate()
{
    // Frees the arrays and returns to the state in which Initialize may run again. The session
    // handle is only zeroed here, so an open session has to be closed through CloseSession
    // beforehand.
    if (m_eState == E_SESSION_STATE_NONE) {
        return;
    }
    ClearSessionList();
    COnlineManager::Free(m_pResults, kArrayTag, 0);
    COnlineManager::Free(m_pMembers, kArrayTag, 0);
    m_pResults = nullptr;
    m_pMembers = nullptr;
    m_nMaxResults = 0;
    m_nMaxMembers = 0;
    m_Session = 0;
    m_eState = E_SESSION_STATE_NONE;
    m_uiLayerState = 0;
    m_uiLockPending = 0;
    m_uiAutoMatchOpenPending = 0;
    m_uiLostNeedsClose = 0;
    m_nValidMembers = 0;
}

bool COnlineSession::bCreateSession(int32_t maxMembers, int32_t /*kind*/)
{
    const SMatchValues values = MatchValues();
    // The brave value goes into attributes 0 and 1 because ScanSession puts its range on both.
    // Attributes 2 to 6 must equal what the search asks for, by the conditions of
    // RegistSearchQuery.
    NuroSessionAttribute attributes[] = {
        Integer(0, values.uiBrave), Integer(1, values.uiBrave), Integer(2, values.uiMatch), Integer(3, 0),
        Integer(4, 0), Integer(5, 0), Integer(6, 0),
    };
    const NuroSessionInfo info{attributes, static_cast<int32_t>(std::size(attributes)), nullptr, 0};
    NuroSessionCreateParam param{};
    param.slotNum = maxMembers;
    param.reserved1 = kRequestWord;
    param.timeout = kRequestTimeout;
    // Every kind of room is of the kind table's first value.
    param.reserved3 = 0;
    param.info = &info;
    param.extraFlag = kRequestExtraFlag;
    m_Session = 0;
    if (nuroSessionCreate(&param, &m_Session) != 0) {
        return false;
    }
    // The state and the joined flag change as soon as the request is accepted, before the room
    // exists; OnSessionCreate acts only if it finds this state. A refused request leaves both as
    // they were.
    m_eState = E_SESSION_STATE_CREATING;
    SessionOwner()->SetNuroFlag(E_ONLINEMGR_NURO_SESSION_JOINED);
    return true;
}

bool COnlineSession::ScanSession()
{
    // The range on the first two attributes reaches the server's search; the query then keeps rooms
    // whose first attribute is not below the low end and whose others are equal.
    const SMatchValues values = MatchValues();
    NuroSessionAttribute attributes[] = {
        Range(0, values.uiLow, values.uiHigh), Range(1, values.uiLow, values.uiHigh), Integer(2, values.uiMatch),
        Integer(3, 0), Integer(4, 0), Integer(5, 0), Integer(6, 0),
    };
    const NuroSessionInfo reference{attributes, static_cast<int32_t>(std::size(attributes)), nullptr, 0};
    NuroSessionSearchParam param{};
    param.queryId = kSearchQueryId;
    param.reference = &reference;
    param.maxResults = m_nMaxResults;
    param.reserved[0] = 10;
    // The former search is ended before m_pSearch takes the new handle, and before the counts are
    // set, because ClearSessionList puts the result count at -1.
    ClearSessionList();
    m_nSearchResultNum = 0;
    m_nValidResultNum = 0;
    if (nuroSessionBeginSearch(&param, &m_pSearch) != 0) {
        ClearSessionList();
        return false;
    }
    m_eState = E_SESSION_STATE_SEARCHING;
    return true;
}

bool COnlineSession::RegistSearchQuery()
{
    // 6 not below, 0 always (the server's search already held the second attribute to the range),
    // 1 equal.
    static const NuroSessionSearchCondition kConditions[] = {
        {0, 6}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
    };
    const NuroSessionSearchConditions conditions{kConditions, static_cast<int32_t>(std::size(kConditions))};
    return nuroSessionRegisterSearchQuery(kSearchQueryId, &conditions, nullptr) == 0;
}

bool COnlineSession::JoinSession(int32_t index)
{
    // The index counts the layer's results, the same numbering as the kept entries. After
    // ClearSessionList the count is -1 and every index is refused, so a join has to come before
    // StartSession, LockSession or a new scan drops the list.
    if (m_nSearchResultNum < 0 || index < 0 || index >= m_nSearchResultNum) {
        return false;
    }
    NuroSessionTicket ticket{};
    if (nuroSessionGetSearchSessionTicket(m_pSearch, index, &ticket) != 0) {
        return false;
    }
    NuroSessionJoinParam param{};
    param.ticket = &ticket;
    param.reserved1 = kRequestWord;
    param.timeout = kRequestTimeout;
    m_Session = 0;
    if (nuroSessionJoin(&param, &m_Session) != 0) {
        return false;
    }
    m_eState = E_SESSION_STATE_JOINING;
    SessionOwner()->SetNuroFlag(E_ONLINEMGR_NURO_SESSION_JOINED);
    return true;
}

bool COnlineSession::bAutoMatchSession(int32_t maxMembers)
{
    const SMatchValues values = MatchValues();
    NuroSessionAttribute advertised[] = {
        Integer(0, values.uiBrave), Integer(1, kAutoMatchKind), Integer(2, values.uiMatch), Integer(3, 0),
    };
    // A range with equal ends asks for an exact value, so attribute 1 accepts only rooms
    // advertising 2 there. With brave 500 and range 200 the wanted brave value is 300 to 700.
    NuroSessionAttribute wanted[] = {
        Range(0, values.uiLow, values.uiHigh), Range(1, kAutoMatchKind, kAutoMatchKind),
        Range(2, values.uiMatch, values.uiMatch), Range(3, 0, 0),
    };
    const NuroSessionInfo advertisedInfo{advertised, static_cast<int32_t>(std::size(advertised)), nullptr, 0};
    const NuroSessionInfo wantedInfo{wanted, static_cast<int32_t>(std::size(wanted)), nullptr, 0};
    NuroSessionOpenParam param{};
    param.slotNum = maxMembers;
    param.reserved1 = kRequestWord;
    param.timeout = kRequestTimeout;
    param.advertised = &advertisedInfo;
    param.wanted = &wantedInfo;
    param.extraFlag = kRequestExtraFlag;
    // The player's name as the card data hold it, at most 16 bytes and terminated.
    char name[_SNetCsSrvData::kNameBytes];
    pGetNetSrvData()->GetName(name);
    CCafeNet::SetLocalPlayerName(name);
    // A mark left from an earlier lost session would keep IsCannotCancelMatching true and let
    // CloseSession go ahead without a valid handle.
    m_uiLostNeedsClose = 0;
    m_Session = 0;
    if (nuroSessionOpen(&param, &m_Session) != 0) {
        return false;
    }
    m_eState = E_SESSION_STATE_AUTO_MATCHING;
    SessionOwner()->SetNuroFlag(E_ONLINEMGR_NURO_SESSION_JOINED);
    m_uiAutoMatchOpenPending = 1;
    return true;
}

bool COnlineSession::CloseSession()
{
    m_nValidMembers = 0;
    // A lost session is let through even when its handle is no longer valid. The mark is dropped
    // whatever the close returns, so after a failure a second call needs a valid handle.
    if (!nuroSessionIsValid(&m_Session) && m_uiLostNeedsClose == 0) {
        return false;
    }
    const int32_t result = nuroSessionClose(&m_Session);
    m_uiLostNeedsClose = 0;
    if (result != 0) {
        return false;
    }
    SessionOwner()->ResetNuroFlag(E_ONLINEMGR_NURO_SESSION_JOINED);
    m_eState = E_SESSION_STATE_CLOSING;
    return true;
}

bool COnlineSession::StartSession()
{
    ClearSessionList();
    // Only the host asks for the lock; a guest just changes state. If the layer refuses, the state
    // stays, but the search list is already gone.
    if (IsHost()) {
        if (nuroSessionSetLock(&m_Session, 1) != 0) {
            return false;
        }
        m_uiLockPending = 1;
    }
    m_eState = E_SESSION_STATE_STARTED;
    return true;
}

bool COnlineSession::StopSession()
{
    m_eState = E_SESSION_STATE_IN_SESSION;
    return true;
}

bool COnlineSession::LockSession()
{
    ClearSessionList();
    if (!IsHost() || !nuroSessionIsValid(&m_Session) || IsSessionLocked()) {
        return false;
    }
    if (nuroSessionSetLock(&m_Session, 1) != 0) {
        return false;
    }
    m_uiLockPending = 1;
    m_eState = E_SESSION_STATE_STARTED;
    return true;
}

bool COnlineSession::IsSessionLocked() const { return nuroSessionIsLocked(&m_Session); }

void COnlineSession::ClearSessionList()
{
    // The copied room entries are left alone, so pGetSearchResult can still answer after this, but
    // JoinSession cannot get a ticket any more.
    if (m_pSearch != nullptr) {
        nuroSessionEndSearch(&m_pSearch);
    }
    m_pSearch = nullptr;
    m_nSearchResultNum = -1;
}

int32_t COnlineSession::GetLocalSlot() const
{
    const int32_t slot = nuroSessionGetLocalSlot(&m_Session);
    return slot >= 0 ? slot : m_nLocalSlot;
}

const COnlineSession::SSearchResult* COnlineSession::pGetSearchResult(int32_t index) const
{
    return m_pResults != nullptr && index >= 0 && index < m_nMaxResults ? &m_pResults[index] : nullptr;
}

void COnlineSession::SetPlayerInfo(int32_t slot, int32_t chatOff, uint32_t value)
{
    // Information for an entry without a member is dropped. Otherwise the entry is marked valid,
    // and stays so until UpdateMemberList finds the slot vacated or ClearMemberList runs.
    if (!bSlotInRange(slot) || m_pMembers[slot].IsEmpty()) {
        return;
    }
    SPlayerInfo& entry = m_pMembers[slot];
    entry.uiValue = value;
    entry.uiFlags |= SPlayerInfo::kFlagValid;
    if (chatOff != 0) {
        entry.uiFlags |= SPlayerInfo::kFlagChatOff;
    } else {
        entry.uiFlags &= ~SPlayerInfo::kFlagChatOff;
    }
}

const COnlineSession::SPlayerInfo* COnlineSession::pGetPlayerInfo(int32_t slot) const
{
    return bSlotInRange(slot) ? &m_pMembers[slot] : nullptr;
}

bool COnlineSession::IsPlayerInfoValid(int32_t slot) const
{
    return bSlotInRange(slot) && (m_pMembers[slot].uiFlags & SPlayerInfo::kFlagValid) != 0;
}

int32_t COnlineSession::GetValidMemberNum() const
{
    // Counts the members whose information SetPlayerInfo has marked valid. m_nValidMembers is a
    // different number, the slots in which the layer has a member, and can be higher while
    // information is still to come.
    int32_t count = 0;
    for (int32_t slot = 0; slot < m_nMaxMembers; ++slot) {
        count += IsPlayerInfoValid(slot) ? 1 : 0;
    }
    return count;
}

bool COnlineSession::isValidMember(int32_t slot) const
{
    return slot >= 0 && slot < kMembersMax && nuroSessionMemberIsValid(&m_Session, slot);
}

const SceNpId* COnlineSession::pGetSceNpId(int32_t slot) const
{
    return bSlotInRange(slot) ? &m_pMembers[slot].Id : nullptr;
}

bool COnlineSession::IsCannotCancelMatching() const
{
    // Cancelling is ruled out while the automatic open is unanswered, once two slots are taken,
    // and after a loss until its mark is cleared.
    return m_uiAutoMatchOpenPending != 0 || m_nValidMembers >= 2 || m_uiLostNeedsClose != 0;
}

bool COnlineSession::MatchingServerSelectLoop()
{
    SessionOwner()->ResetStateFlag(E_ONLINE_STATE_MATCHING_SERVER_SELECTING);
    SessionOwner()->SetStateFlag(E_ONLINE_STATE_MATCHING_SERVER_SELECTED);
    m_uiLayerState = 0;
    return true;
}

int32_t COnlineSession::GetCommunicateLevel() const
{
    // The session layer's QoS record holds no measured value (only whether the slot is another
    // member's): a slot it answers for counts as 0, the level of an unknown link.
    const auto qosValue = [this](int32_t slot) {
        NuroSessionQosInfo qos{};
        nuroSessionGetQosInfo(&m_Session, slot, &qos);
        return 0u;
    };
    uint32_t value = 0;
    if (IsHost()) {
        for (int32_t slot = 0; slot < m_nMaxMembers; ++slot) {
            if (slot != GetLocalSlot() && IsPlayerInfoValid(slot)) {
                const uint32_t read = qosValue(slot);
                value = read > value ? read : value;
            }
        }
    } else {
        value = qosValue(kOwnerSlot);
    }
    // Both bounds are exclusive: 201 gives 1, 200 gives 2, 100 gives 3 and 0 gives 0, so among the
    // non-zero levels a lower one stands for a higher value.
    return value > kQosGood ? 1 : value > kQosFair ? 2 : value != 0 ? 3 : 0;
}

int32_t COnlineSession::nEventSlot(const void* data, const char* event) const
{
    // A null pointer leaves -1, which is refused and logged like a slot outside the entries. Data
    // that is given must hold at least 4 bytes; memcpy reads them whatever the pointer's
    // alignment.
    int32_t slot = -1;
    if (data != nullptr) {
        std::memcpy(&slot, data, sizeof(slot));
    }
    if (!bSlotInRange(slot)) {
        char line[96];
        std::snprintf(line, sizeof(line), "session %s: slot %d outside the members\n", event, slot);
        g_ErrLogFile.Write(line);
        return -1;
    }
    return slot;
}

void COnlineSession::SetHelloFlag(int32_t slot, bool on)
{
    // Slot 1 is bit value 2. The slot must be within the members, as it also indexes the counters.
    // The count restarts on both paths, so a new arrival gets the full number of polls.
    if (on) {
        m_uiHelloFlags |= 1u << slot;
    } else {
        m_uiHelloFlags &= ~(1u << slot);
    }
    m_auiHelloCount[slot] = 0;
}

bool COnlineSession::bReadMember(int32_t slot)
{
    SPlayerInfo& entry = m_pMembers[slot];
    uint32_t id = 0;
    // A failed id read keeps the id already held, while a failed name read stores an empty name.
    // The answer is true once the entry is not empty and has a name; until then the hello polls
    // can try again.
    if (nuroSessionGetMemberId(&m_Session, slot, &id, sizeof(id)) == 0) {
        entry.Id.uiPrincipalId = id;
    }
    char16_t wide[kLayerNameUnits] = {};
    char name[SPlayerInfo::kNameBytes] = {};
    if (nuroSessionGetMemberName(&m_Session, slot, wide, sizeof(wide)) == 0) {
        NarrowName(wide, name, sizeof(name));
    }
    entry.SetOnlineName(name);
    return !entry.IsEmpty() && entry.IsExistName();
}

void COnlineSession::UpdateMemberList()
{
    m_nMemberNum = nuroSessionGetMemberNum(&m_Session);
    if (m_nMemberNum == -1) {
        m_eState = E_SESSION_STATE_FAILED;
        return;
    }
    uint32_t own = 0;
    COnlineManager::bGetMyPrincipalID(&own);
    m_nValidMembers = 0;
    for (int32_t slot = 0; slot < m_nMaxMembers; ++slot) {
        SPlayerInfo& entry = m_pMembers[slot];
        // A vacated slot loses its id and all its flags, so the next member there does not inherit
        // valid information or chat settings. Its hello wait ends too.
        if (!nuroSessionMemberIsValid(&m_Session, slot)) {
            entry.ResetNPID();
            entry.uiFlags = 0;
            SetHelloFlag(slot, false);
            continue;
        }
        ++m_nValidMembers;
        const bool known = bReadMember(slot);
        if (entry.Id.uiPrincipalId != own) {
            CCafeNet::KeepEnemyInfo(entry.szName, entry.Id.uiPrincipalId);
        }
        if ((m_uiHelloFlags >> slot & 1u) != 0 && known) {
            SetHelloFlag(slot, false);
        }
        if (known && m_nLocalSlot >= 0) {
            entry.uiFlags &= ~SPlayerInfo::kFlagSystemChatOff;
        }
    }
}

void COnlineSession::UpdateSessionList()
{
    if (m_pResults == nullptr) {
        return;
    }
    m_nSearchResultNum = nuroSessionGetSearchSessionNum(m_pSearch);
    m_nValidResultNum = 0;
    for (int32_t index = 0; index < m_nMaxResults; ++index) {
        SSearchResult& entry = m_pResults[index];
        entry = SSearchResult{};
        if (index >= m_nSearchResultNum) {
            continue;
        }
        NuroSessionInfo info{};
        NuroSessionTicket ticket{};
        if (nuroSessionGetSearchSessionInfo(m_pSearch, index, &info) != 0 ||
            nuroSessionGetSearchSessionTicket(m_pSearch, index, &ticket) != 0) {
            continue;
        }
        const int32_t members = nuroSessionGetSearchMemberNum(m_pSearch, index);
        // A refused room leaves an empty entry instead of moving the next ones up, so an entry's
        // position stays the index JoinSession expects. A member count below 0 is refused here as
        // well.
        if (online_room_info::bEncodeRoomInfo(info, ticket.slotNum, members, ticket.hostMigration, entry.abyInfo)) {
            entry.uiIndex = static_cast<uint32_t>(index);
            entry.uiValid = 1;
            ++m_nValidResultNum;
        } else {
            entry = SSearchResult{};
        }
    }
}

void COnlineSession::UpdateHelloFlag()
{
    for (int32_t slot = 0; slot < m_nMaxMembers; ++slot) {
        if ((m_uiHelloFlags >> slot & 1u) == 0) {
            continue;
        }
        // Each call makes one read per waiting slot. After kHelloPolls reads without success the
        // next call gives up and leaves the entry as it is.
        if (++m_auiHelloCount[slot] > kHelloPolls) {
            m_uiHelloFlags &= ~(1u << slot);
            continue;
        }
        if (bReadMember(slot)) {
            m_uiHelloFlags &= ~(1u << slot);
            m_pMembers[slot].uiFlags &= ~SPlayerInfo::kFlagSystemChatOff;
        }
    }
}

void COnlineSession::ClearMemberList()
{
    for (int32_t slot = 0; slot < m_nMaxMembers; ++slot) {
        m_pMembers[slot].uiFlags = 0;
    }
    m_nMemberNum = -1;
}

void COnlineSession::OnSessionOpen(int32_t result)
{
    // Cleared before the result is tested, so that a failed open does not leave the matching
    // marked as not cancellable.
    m_uiAutoMatchOpenPending = 0;
    if (result != 0) {
        m_eState = E_SESSION_STATE_FAILED;
        return;
    }
    UpdateMemberList();
    if (const int32_t slot = nuroSessionGetLocalSlot(&m_Session); slot >= 0) {
        m_nLocalSlot = slot;
    }
    m_eState = E_SESSION_STATE_IN_SESSION;
    m_uiLayerState = 3;
}

void COnlineSession::OnSessionCreate(int32_t result)
{
    // A completion that comes when no creation is awaited, for example after CloseSession has
    // moved the state on, is ignored.
    if (m_eState != E_SESSION_STATE_CREATING) {
        return;
    }
    if (result != 0) {
        m_eState = E_SESSION_STATE_FAILED;
        return;
    }
    // Set before the member list is read, because UpdateMemberList changes the state to failed
    // when the layer gives no member count, and that must stand.
    m_eState = E_SESSION_STATE_IN_SESSION;
    UpdateMemberList();
    if (const int32_t slot = nuroSessionGetLocalSlot(&m_Session); slot >= 0) {
        m_nLocalSlot = slot;
    }
    m_uiLayerState = 3;
}

void COnlineSession::OnSessionJoin(int32_t result, const void* data)
{
    if (result != 0) {
        m_eState = E_SESSION_STATE_FAILED;
        return;
    }
    const int32_t slot = nEventSlot(data, "joined");
    if (slot < 0) {
        return;
    }
    // The wait is set before the refresh so that UpdateMemberList can end it in the same pass when
    // the id and name are already there.
    SetHelloFlag(slot, true);
    UpdateMemberList();
    if (const int32_t local = nuroSessionGetLocalSlot(&m_Session); local >= 0) {
        m_nLocalSlot = local;
        m_eState = E_SESSION_STATE_IN_SESSION;
        m_uiLayerState = 3;
    } else {
        m_eState = E_SESSION_STATE_FAILED;
    }
}

void COnlineSession::OnSessionClose(int32_t result)
{
    if (result != 0) {
        COnlineError::SetSuppressViewer(1);
    }
    // The open, create and join completions leave 3 here, so the member list is cleared only for a
    // session that was entered.
    if (m_uiLayerState == 3) {
        ClearMemberList();
    }
    m_uiLayerState = 0;
    m_eState = E_SESSION_STATE_IDLE;
}

void COnlineSession::OnSessionScan(int32_t result)
{
    if (result != 0) {
        m_eState = E_SESSION_STATE_FAILED;
        return;
    }
    UpdateSessionList();
    m_eState = E_SESSION_STATE_IDLE;
}

void COnlineSession::OnSessionHello(int32_t result, const void* data)
{
    if (result != 0) {
        m_eState = E_SESSION_STATE_FAILED;
        return;
    }
    const int32_t slot = nEventSlot(data, "member arrived");
    if (slot < 0) {
        return;
    }
    SetHelloFlag(slot, true);
    m_uiHelloCheck = 1;
    UpdateMemberList();
}

void COnlineSession::OnSessionBye(int32_t result, const void* data)
{
    // A session that is already gone is not a failure here: the whole list is read again, and no
    // slot is taken from the data.
    if (result == kByeAlreadyGone) {
        UpdateMemberList();
        return;
    }
    if (result != 0) {
        m_eState = E_SESSION_STATE_FAILED;
        return;
    }
    const int32_t slot = nEventSlot(data, "member left");
    if (slot < 0) {
        return;
    }
    SetHelloFlag(slot, false);
    UpdateMemberList();
}

void COnlineSession::OnSessionLost(int32_t result)
{
    m_uiLostNeedsClose = 1;
    switch (m_eState) {
    // In session only the sockets are closed and the state stays, so the loss shows through the
    // mark alone. A started session counts as ended by the other whatever the result; the
    // remaining states go by the result.
    case E_SESSION_STATE_IN_SESSION:
        if (COnlineP2p* p2p = SessionOwner()->pGetP2p()) {
            p2p->CloseReliableSocket();
            p2p->CloseUnreliableSocket();
        }
        break;
    case E_SESSION_STATE_STARTED:
        m_eState = E_SESSION_STATE_ENDED_BY_OTHER;
        break;
    default:
        m_eState = result != 0 ? E_SESSION_STATE_FAILED : E_SESSION_STATE_ENDED_BY_OTHER;
        break;
    }
}

void COnlineSession::OnSessionOwner(int32_t result)
{
    // Added before the result is tested, so a change of owner that succeeds reports the app error
    // too.
    COnlineError::AddAppError(ONLINE_APP_ERROR_OWNER_CHANGED);
    if (result != 0) {
        m_eState = E_SESSION_STATE_FAILED;
        return;
    }
    UpdateMemberList();
}

void COnlineSession::OnSessionReject(int32_t result)
{
    m_eState = result != 0 ? E_SESSION_STATE_FAILED : E_SESSION_STATE_ENDED_BY_OTHER;
}

void COnlineSession::OnSessionLock(int32_t result)
{
    // StartSession and LockSession set the started state without waiting for this answer, so a
    // failed lock has to replace it with the failed state.
    m_uiLockPending = 0;
    if (result != 0) {
        m_eState = E_SESSION_STATE_FAILED;
        return;
    }
    UpdateMemberList();
}

int32_t COnlineSession::OnEvent(int32_t event, int32_t result, const void* data)
{
    // Events that arrive before Initialize, after Terminate or without member entries are dropped,
    // since the handlers work on those entries.
    if (m_eState == E_SESSION_STATE_NONE || m_pMembers == nullptr) {
        return 0;
    }
    switch (event) {
    case NURO_SESSION_EVENT_OPEN: OnSessionOpen(result); break;
    case NURO_SESSION_EVENT_CREATE: OnSessionCreate(result); break;
    case NURO_SESSION_EVENT_JOIN: OnSessionJoin(result, data); break;
    case NURO_SESSION_EVENT_LEAVE:
    case NURO_SESSION_EVENT_DELETE: OnSessionClose(result); break;
    case NURO_SESSION_EVENT_SEARCH: OnSessionScan(result); break;
    case NURO_SESSION_EVENT_HELLO: OnSessionHello(result, data); break;
    case NURO_SESSION_EVENT_BYE: OnSessionBye(result, data); break;
    case NURO_SESSION_EVENT_LOST: OnSessionLost(result); break;
    case NURO_SESSION_EVENT_MESSAGE: break;
    case NURO_SESSION_EVENT_OWNERSHIP:
    case NURO_SESSION_EVENT_OWNER: OnSessionOwner(result); break;
    case NURO_SESSION_EVENT_REJECT: OnSessionReject(result); break;
    case NURO_SESSION_EVENT_LOCK: OnSessionLock(result); break;
    default: break;
    }
    return 0;
}

int NuroSessionCallback(int event, int result, const void* data)
{
    COnlineManager* manager = COnlineManager::GetInstance();
    COnlineSession* session = manager->pGetSession();
    if (session == nullptr || manager->pGetOnlineMain() == nullptr) {
        return 0;
    }
    // Relies on the event numbers from open to lock forming one run. The last error is fetched
    // before OnEvent, whose handlers make further calls to the layer.
    if (event >= NURO_SESSION_EVENT_OPEN && event <= NURO_SESSION_EVENT_LOCK && result != 0) {
        manager->GetLastError();
    }
    return session->OnEvent(event, result, data);
}
