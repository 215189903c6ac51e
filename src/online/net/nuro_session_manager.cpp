// The session manager over gatherings: the requests, the beacon, the search results, the member
// queries and the sends of module 60.
#include "online/net/nuro_session_manager.h"

#include <cstring>

#include "online/net/nuro_core.h"

namespace Nuro::Session {

namespace {

constexpr int32_t kSessionModule = NURO_MODULE_SESSION;
// Bytes at the front of each received block that update skips before it hands the rest on as the
// message.
constexpr uint32_t kSessionHeaderSize = 56;
constexpr uint32_t kUserDataSize = 512;

// Only the pointer is kept; nothing here deletes the manager, so its owner has to reset this
// before destroying it.
constinit Inet::Manager* s_pManager = nullptr;
// Incremented before use: the first serial after ResetSessionSerial is 1.
constinit uint32_t s_uiSerial = 0;

// The first attribute of info with this id and type.
const NuroSessionAttribute* pAttribute(const NuroSessionInfo* info, uint32_t id, uint8_t type)
{
    if (info == nullptr || info->attributes == nullptr) {
        return nullptr;
    }
    for (int32_t i = 0; i < info->attributeCount; ++i) {
        // The type is part of the match, because one id may appear both as a range and as an
        // integer and the callers ask for each separately.
        if (info->attributes[i].id == id && info->attributes[i].type == type) {
            return &info->attributes[i];
        }
    }
    return nullptr;
}

// The integer attributes 0 to 5 of info into attrs; how many were set.
int32_t _setAttr(int32_t attrs[6], const NuroSessionInfo* info)
{
    // Ids without an integer attribute leave their entry alone, so callers fill the array with -1
    // beforehand. A result of 0 tells them that nothing was given.
    int32_t set = 0;
    for (uint32_t id = 0; id < 6; ++id) {
        if (const NuroSessionAttribute* a = pAttribute(info, id, NURO_SESSION_ATTRIBUTE_INTEGER)) {
            attrs[id] = static_cast<int32_t>(a->value);
            ++set;
        }
    }
    return set;
}

// Ranges, then integers (which win), of ids 0 to 5 into min and max; how many were set.
int32_t _setAttr2(int32_t min[6], int32_t max[6], const NuroSessionInfo* info)
{
    int32_t set = 0;
    for (uint32_t id = 0; id < 6; ++id) {
        if (const NuroSessionAttribute* a = pAttribute(info, id, NURO_SESSION_ATTRIBUTE_RANGE)) {
            min[id] = static_cast<int32_t>(a->value);
            max[id] = static_cast<int32_t>(a->extra);
            ++set;
        }
        // Runs after the range so that a fixed value replaces it. An id with both counts twice,
        // which does no harm as the caller only tests for 0.
        if (const NuroSessionAttribute* a = pAttribute(info, id, NURO_SESSION_ATTRIBUTE_INTEGER)) {
            min[id] = max[id] = static_cast<int32_t>(a->value);
            ++set;
        }
    }
    return set;
}

// Expects a zeroed open whose attributes are already -1: whatever wanted and advertised do not
// mention keeps those values.
void _setCriteria(NuroSessionGatheringOpen* open, const NuroSessionOpenParam* param)
{
    open->criteriaGameMode = kGameMode;
    if (param->wanted != nullptr) {
        for (uint32_t id = 0; id < 6; ++id) {
            NuroSessionCriterion& c = open->criteria[id];
            // A range with 0xFFFFFFFF at either end is not taken over, and the criterion stays
            // unset unless an integer follows.
            if (const NuroSessionAttribute* a = pAttribute(param->wanted, id, NURO_SESSION_ATTRIBUTE_RANGE);
                a != nullptr && a->value != 0xFFFFFFFFu && static_cast<uint32_t>(a->extra) != 0xFFFFFFFFu) {
                c.min = a->value;
                c.max = static_cast<uint32_t>(a->extra);
                // Kind 1 is a single value, kind 2 a real range: 3 to 3 gives 1, 3 to 7 gives 2.
                c.kind = c.min == c.max ? 1u : 2u;
            }
            if (const NuroSessionAttribute* a = pAttribute(param->wanted, id, NURO_SESSION_ATTRIBUTE_INTEGER)) {
                c = NuroSessionCriterion{1, a->value, a->value};
            }
        }
    }
    if (param->advertised != nullptr) {
        _setAttr(open->attributes, param->advertised);
    }
}

}  // namespace

// The assignment clears info first, so info must already be empty, not undefined, when this body
// runs.
SearchInfo::SearchInfo(const SearchInfo& other) { *this = other; }

SearchInfo& SearchInfo::operator=(const SearchInfo& other)
{
    // Without this test a self-assignment would release the very arrays it is about to copy.
    if (this == &other) {
        return *this;
    }
    memberNum = other.memberNum;
    slotNum = other.slotNum;
    std::memcpy(ownerId, other.ownerId, sizeof(ownerId));
    ownerIdLength = other.ownerIdLength;
    // nuroSessionInfoCopy refuses a target that still holds arrays, so the old information goes
    // first.
    _nuroSessionClearSessionInfo(&info);
    if (nuroSessionInfoCopy(&info, &other.info) != 0) {
        // A failed copy may be half filled; it is dropped, and the object then carries the other
        // fields with empty information.
        _nuroSessionClearSessionInfo(&info);
    }
    hostMigration = other.hostMigration;
    index = other.index;
    return *this;
}

SearchInfo::~SearchInfo() { _nuroSessionClearSessionInfo(&info); }

// Returns a code, not a truth value: 0 means ready. A pending request kind or request state 1
// gives the busy code.
int32_t NuroSessionManager::isReady() const
{
    return requestKind != 0 || requestState == 1 ? NURO_SESSION_ERROR_BUSY : 0;
}

Inet::Manager* getSessionManager() { return s_pManager; }
void setSessionManager(Inet::Manager* manager) { s_pManager = manager; }
uint32_t _nuroSessionMakeSerial() { return ++s_uiSerial; }
void ResetSessionSerial() { s_uiSerial = 0; }

namespace Inet {

Manager::Manager(const NuroSessionAdapterPort* port, _NuroSession* record) : m_pPort(port), m_pRecord(record) {}

// Releases only what the manager owns; the port and the record belong to whoever passed them in.
Manager::~Manager()
{
    clearSearchResults();
    _nuroSessionClearSessionInfo(&sessionInfo);
    _nuroSessionClearSessionInfo(&searchReference);
}

int32_t Manager::sessionPoll()
{
    update();
    return 0;
}

int32_t Manager::requestCreate(const NuroSessionCreateParam* param)
{
    // The copy below fails on a target that still holds arrays, so the previous session's
    // information has to go first.
    clearSessionInfo();
    if (const int32_t copied = sessionInfoCopy(param->info); copied != 0) {
        return copied;
    }
    NuroSessionGatheringCreate create{};
    create.gameMode = kGameMode;
    create.hostMigration = param->hostMigration;
    create.maxMembers = static_cast<uint32_t>(param->slotNum);
    create.matchmakeSystem = param->matchmakeSystem;
    create.extraFlag = param->extraFlag;
    // -1 marks an attribute as not given, since 0 is a valid value.
    for (int32_t& attribute : create.attributes) {
        attribute = -1;
    }
    // Without any integer attribute from 0 to 5, attribute 0 carries the game mode, so the
    // gathering is not created with all six unset.
    if (_setAttr(create.attributes, &sessionInfo) == 0) {
        create.attributes[0] = static_cast<int32_t>(kGameMode);
    }
    create.timeout = static_cast<uint32_t>(param->timeout);
    return m_pPort->createGathering(&create);
}

int32_t Manager::requestOpen(const NuroSessionOpenParam* param)
{
    // Also remembers slot number and timeout, which later refreshes of the beacon reuse. It
    // encodes straight from advertised and does not need the copy made below.
    setBeaconParam(param->advertised, param->slotNum, param->timeout);
    clearSessionInfo();
    if (param->advertised != nullptr) {
        if (const int32_t copied = sessionInfoCopy(param->advertised); copied != 0) {
            return copied;
        }
    }
    NuroSessionGatheringOpen open{};
    open.gameMode = kGameMode;
    open.hostMigration = param->hostMigration;
    open.maxMembers = static_cast<uint32_t>(param->slotNum);
    open.matchmakeSystem = param->matchmakeSystem;
    open.extraFlag = param->extraFlag;
    open.useGatheringList = param->useGatheringList;
    std::vector<int32_t> indices;
    if (param->useGatheringList != 0) {
        if (param->indexCount != 0 && param->indices == nullptr) {
            return NURO_SESSION_ERROR_INVALID_PARAM;
        }
        for (uint32_t i = 0; i < param->indexCount; ++i) {
            // A listed number is a position in the filtered results, while the adapter wants the
            // position in its own search list. If the adapter found 0 to 3 and 1 was filtered out,
            // the results hold 0, 2, 3 and a listed 1 becomes 2.
            const int32_t listed = param->indices[i];
            // The sign is tested before the cast, which would turn a negative number into a huge
            // one.
            if (listed < 0 || static_cast<size_t>(listed) >= searchResults.results.size()) {
                return NURO_SESSION_ERROR_INVALID_PARAM;
            }
            indices.push_back(static_cast<int32_t>(searchResults.results[static_cast<size_t>(listed)].index));
        }
        // Points into the local vector, so it is good only during the openGathering call below. No
        // entry may be added after this line, as that could move the data.
        open.gatheringIndices = indices.data();
        open.gatheringIndexCount = static_cast<uint32_t>(indices.size());
    }
    for (int32_t& attribute : open.attributes) {
        attribute = -1;
    }
    _setCriteria(&open, param);
    open.timeout = static_cast<uint32_t>(param->timeout);
    return m_pPort->openGathering(&open);
}

int32_t Manager::requestJoin(const NuroSessionJoinParam* param)
{
    if (param->ticket == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    // Kept for the beacon: reloadSessionInfo and requestSetSessionInfo pass it on when they
    // rebuild it.
    beaconMaxMembers = param->ticket->slotNum;
    const NuroSessionGatheringJoin join{param->ticket->index, param->extraFlag, static_cast<uint32_t>(param->timeout),
                                        param->ticket->hostMigration};
    return m_pPort->joinGathering(&join);
}

int32_t Manager::requestLeave()
{
    // Both flags drop before the adapter is asked, so sends and polling stop even when leaving
    // reports an error.
    established = false;
    locked = false;
    return nexErrorToSession(m_pPort->leaveGathering());
}

int32_t Manager::requestDelete()
{
    established = false;
    locked = false;
    return nexErrorToSession(m_pPort->deleteGathering());
}

int32_t Manager::requestBeginSearch(const NuroSessionSearchParam* param, NuroSessionSearchInfo** handle)
{
    *handle = &searchResults;
    NuroSessionGatheringSearch search{};
    for (uint32_t id = 0; id < 6; ++id) {
        search.attributeMin[id] = -1;
        search.attributeMax[id] = -1;
    }
    if (_setAttr2(search.attributeMin, search.attributeMax, param->reference) == 0) {
        search.attributeMin[0] = static_cast<int32_t>(kGameMode);
    }
    search.maxResults = param->maxResults;
    search.gameMode = kGameMode;
    search.matchmakeSystem = param->matchmakeSystem;
    const int32_t result = m_pPort->beginSearch(&search);
    if (result != 0) {
        return result;
    }
    // Keeps the address of the caller's handle variable, not its content, so that variable has to
    // outlive any use of it.
    searchResultHandle = handle;
    searchParam = *param;
    queryId = param->queryId;
    if (param->reference != nullptr) {
        _nuroSessionClearSessionInfo(&searchReference);
        // searchParam above is a flat copy whose reference still points to the caller's memory.
        // The filter runs later, in makeSearchInfoFromAppDataList, and therefore needs this deep
        // copy.
        if (const int32_t copied = nuroSessionInfoCopy(&searchReference, param->reference); copied != 0) {
            _nuroSessionClearSessionInfo(&searchReference);
            return copied;
        }
    }
    return 0;
}

int32_t Manager::requestSetSessionInfo()
{
    // Encodes sessionInfo into sessionInfoBuffer again, so it has to come before the buffer is
    // handed over and the flag is raised.
    setBeaconParam(&sessionInfo, beaconMaxMembers, beaconTimeout);
    m_pPort->setSessionInfo(sessionInfoBuffer, static_cast<int32_t>(kSessionInfoBufferSize));
    m_pPort->setSessionInfoFlag();
    return 0;
}

int32_t Manager::requestLock(int32_t lock) { return nexErrorToSession(m_pPort->setLock(lock)); }

void Manager::setTimeout(int32_t /*timeout*/) {}

void Manager::clearSessionInfo() { _nuroSessionClearSessionInfo(&sessionInfo); }

int32_t Manager::sessionInfoCopy(const NuroSessionInfo* info) { return nuroSessionInfoCopy(&sessionInfo, info); }

void Manager::setBeaconParam(const NuroSessionInfo* info, int32_t maxMembers, int32_t timeout)
{
    const uint8_t* buffer = nullptr;
    if (info != nullptr) {
        // The adapter gets the whole fixed-size buffer, so bytes of an earlier, longer form must
        // not remain behind a shorter one.
        std::memset(sessionInfoBuffer, 0, sizeof(sessionInfoBuffer));
        // Information longer than the buffer travels as far as it fitted.
        nuroSessionInfoToBinary(info, sessionInfoBuffer, static_cast<int32_t>(sizeof(sessionInfoBuffer)));
        buffer = sessionInfoBuffer;
    }
    // Without info the beacon is built with a null buffer, and the adapter's stored session
    // information is left as it is.
    MakeBeacon(&beacon, hostMigration, m_pPort->accountId(), buffer);
    if (buffer != nullptr) {
        m_pPort->setSessionInfo(sessionInfoBuffer, static_cast<int32_t>(kSessionInfoBufferSize));
    }
    beaconMaxMembers = maxMembers;
    beaconTimeout = timeout;
    m_pPort->setBeaconData(beacon.aby, static_cast<int32_t>(kBeaconSize));
}

// The record and the caller's handle receive the same serial. handle may be null; the record is
// written in any case.
void Manager::setSessionSerial(NuroSessionHandle* handle)
{
    const uint32_t serial = _nuroSessionMakeSerial();
    m_pRecord->serial = serial;
    if (handle != nullptr) {
        *handle = serial;
    }
}

_NuroSession* Manager::getSessionGet() { return m_pRecord; }
bool Manager::isSessionValid() { return established; }
int32_t Manager::getSlotNum() { return m_pPort->getSlotNum(); }
int32_t Manager::getOwnerSlot() { return m_pPort->getOwnerSlot(); }
int32_t Manager::getLocalSlot() { return m_pPort->getLocalSlot(); }
int32_t Manager::getMemberNum() { return m_pPort->getMemberNum(); }

int32_t Manager::lookupSlot(const NuroNetAddr* address)
{
    if (address == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    return m_pPort->slotFromStationId(address->words[2]);
}

int32_t Manager::getMemberId(int32_t slot, void* buffer, uint32_t /*size*/)
{
    return m_pPort->getMemberNexId(slot, static_cast<uint32_t*>(buffer));
}

int32_t Manager::getMemberName(int32_t slot, void* buffer, uint32_t /*size*/)
{
    return m_pPort->getMemberName(slot, static_cast<char16_t*>(buffer));
}

int32_t Manager::getMemberAddr(int32_t slot, NuroNetAddr* address)
{
    if (address == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    *address = NuroNetAddr{};
    // A negative slot is never passed to the adapter; the comparison short-circuits to no member.
    const bool member = slot >= 0 && m_pPort->memberIsValid(slot);
    // 255 stands for no connection and is what the return below tests. The address is filled in
    // even when the result is the no-member code.
    address->words[2] = member ? m_pPort->connectionIdFromSlot(slot) : 255u;
    // One bit per slot: slot 3 gives 8. Slots outside 0 to 31 give 0, because shifting by 32 or
    // more is undefined.
    address->words[1] = slot >= 0 && slot < 32 ? 1u << slot : 0u;
    return address->words[2] == 255u ? NURO_SESSION_ERROR_NO_MEMBER : 0;
}

// Stricter than asking the adapter: without an established session no slot is valid. getMemberAddr
// and getQosInfo ask the adapter directly.
bool Manager::memberIsValid(int32_t slot) { return established && m_pPort->memberIsValid(slot); }

int32_t Manager::rejectMember(int32_t slot) { return m_pPort->rejectMember(slot); }

int32_t Manager::getQosInfo(int32_t slot, NuroSessionQosInfo* qos)
{
    if (!m_pPort->memberIsValid(slot)) {
        return _nuroFail(NURO_SESSION_ERROR_NO_MEMBER);
    }
    *qos = NuroSessionQosInfo{};
    // The only field filled in: 0 for the local slot, 1 for any other member. The rest stays zero.
    qos->remote = slot != getLocalSlot() ? 1u : 0u;
    return 0;
}

int32_t Manager::sendMessage(const void* data, uint32_t size, NuroSessionMessageDestination* destination, int32_t flags)
{
    // Bad data answers -1 and leaves the code in the last error, while a missing session or
    // destination comes back as the code itself.
    if (data == nullptr || size == 0) {
        _nuroSetLastError(NURO_SESSION_ERROR_INVALID_PARAM);
        return -1;
    }
    if (!isSessionValid()) {
        return NURO_SESSION_ERROR_NO_SESSION;
    }
    // The low four bits choose the kind of send; the adapter still receives the flags whole. Flags
    // 0x12, for example, select kind 2.
    switch (flags & 15) {
    case NURO_SESSION_SEND_BROADCAST: return m_pPort->broadcast(data, size, flags, kSessionModule);
    case NURO_SESSION_SEND_UNICAST:
        if (destination == nullptr) {
            return NURO_SESSION_ERROR_NO_DESTINATION;
        }
        return m_pPort->unicast(data, size, m_pPort->connectionIdFromSlot(destination->slot), flags, kSessionModule);
    case NURO_SESSION_SEND_MULTICAST: {
        // An empty slot list needs no array and goes out with mask 0.
        if (destination == nullptr || (destination->count != 0 && destination->slots == nullptr)) {
            return NURO_SESSION_ERROR_NO_DESTINATION;
        }
        uint32_t mask = 0;
        for (uint32_t i = 0; i < destination->count; ++i) {
            const int32_t slot = destination->slots[i];
            // Slots outside 0 to 31 have no bit and are passed over without an error. Slots 0 and
            // 3 give the mask 1 | 8 = 9.
            if (slot >= 0 && slot < 32) {
                mask |= 1u << slot;
            }
        }
        return m_pPort->multicast(data, size, mask, flags, kSessionModule);
    }
    default: return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
}

// The handle given out by requestBeginSearch points to searchResults itself and stays valid;
// pointers to single results do not.
void Manager::clearSearchResults()
{
    // Each result's destructor clears its information.
    searchResults.results.clear();
}

void Manager::makeSearchInfoFromAppDataList()
{
    clearSearchResults();
    const int32_t found = m_pPort->getSearchNum();
    // Looked up once for all results, by the id that requestBeginSearch stored.
    const _NuroSessionSearchQuery* query = _nuroSessionGetSearchQuery(queryId);
    for (int32_t i = 0; i < found; ++i) {
        char buffer[kUserDataSize] = {};
        const int32_t copied = m_pPort->getSearchUserData(i, buffer, static_cast<int32_t>(kUserDataSize));
        SBeaconView view{};
        // An entry without data or with an unreadable beacon is passed over; the remaining ones
        // are still examined.
        if (copied <= 0 || !bReadBeacon(reinterpret_cast<const uint8_t*>(buffer), static_cast<uint32_t>(copied), &view)) {
            continue;
        }
        SearchInfo result;
        std::memcpy(result.ownerId, view.ownerId, sizeof(result.ownerId));
        result.ownerIdLength = view.ownerIdLength;
        // Copies the pointers only: result now holds the arrays of the view and its destructor
        // releases them. Clearing the view as well would release them twice.
        result.info = view.info;
        result.slotNum = m_pPort->getSearchSlotNum(i);
        result.memberNum = m_pPort->getSearchMemberNum(i);
        result.hostMigration = view.hostMigration;
        // The position in the adapter's list, which skipped entries make differ from the position
        // in results. requestOpen translates through it.
        result.index = static_cast<uint32_t>(i);
        // Full sessions drop out, 4 members of 4 slots for example. An unregistered query id lists
        // nothing, although _nuroSessionCheckCompare alone would accept a null query.
        if (result.memberNum < result.slotNum && query != nullptr &&
            _nuroSessionCheckCompare(&result.info, &searchReference, query)) {
            // Stores a deep copy made by the copy constructor, so result can release its own
            // arrays at the end of the pass.
            searchResults.results.push_back(result);
        }
    }
}

void Manager::reloadSessionInfo()
{
    // The decoder accepts only empty information. When the adapter has nothing to give,
    // sessionInfo stays empty.
    clearSessionInfo();
    const int32_t fetched = m_pPort->getSessionInfo(sessionInfoBuffer, static_cast<int32_t>(kSessionInfoBufferSize));
    if (fetched > 0) {
        if (nuroBinaryToSessionInfo(&sessionInfo, sessionInfoBuffer, fetched) != 0) {
            // A failed decode can leave the entries read so far; they are dropped rather than kept
            // as partial information.
            clearSessionInfo();
        }
        // Zeroes and refills the buffer just decoded. That works because sessionInfo has its own
        // copies of the binary bytes and does not point into the buffer.
        setBeaconParam(&sessionInfo, beaconMaxMembers, beaconTimeout);
    }
}

// Takes at most one message per call, so a backlog is worked off over several polls.
void Manager::update()
{
    if (!established) {
        return;
    }
    NuroSessionReceived received{};
    if (!m_pPort->takeReceiveData(kSessionModule, &received)) {
        return;
    }
    const int32_t slot = m_pPort->slotFromConnectionId(received.senderConnectionId);
    // The size test keeps the subtraction below from wrapping: a block of 60 bytes gives a message
    // of 4, one of 56 an empty message, a shorter one is not delivered.
    if (slot >= 0 && received.data != nullptr && received.totalSize >= kSessionHeaderSize) {
        const NuroSessionMessage message{slot, received.data + kSessionHeaderSize, received.totalSize - kSessionHeaderSize};
        nDeliverSessionEvent(NURO_SESSION_EVENT_MESSAGE, 0, &message);
    }
    // Comes after the delivery because the message points into this block; a callback has to copy
    // what it wants to keep. Blocks that were not delivered are released here as well.
    m_pPort->releaseReceiveData(received.handle);
}

// Resets the request state, so isReady answers 0 again. The established flag, the session
// information and the search results are not touched.
void Manager::clear()
{
    beaconMaxMembers = 0;
    beaconTimeout = 0;
    requestKind = 0;
    requestState = 0;
    locked = false;
}

}  // namespace Inet

}  // namespace Nuro::Session
