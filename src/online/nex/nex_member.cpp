// The member table of the adapter: the record's checks, the slot and id conversions, the member
// queries of the gathering, and the upkeep of the list (own record, added and departed members, the
// merge of the host's list). Every reader and writer of the list holds the context mutex; before the
// first open has made it, no worker exists and the list is read without it.
#include <algorithm>
#include <cstring>

#include "online/net/nuro_core.h"
#include "online/nex/nex_lock_order.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"

namespace Nuro {

// Clears the whole field first, so a shorter name is padded with zeros. The copy does not stop at
// a terminator: text must have min(length, kNameSize) readable bytes. nameLength is stored as
// given, apart from the bytes copied, and isWellFormed accepts only 0 or kNameSize for it.
void NexMember::SetName(const char* text, uint32_t length, uint16_t nameLength)
{
    uint8_t* name = aby + kMemberName.uiOffset;
    std::memset(name, 0, kNameSize);
    if (text != nullptr) {
        std::memcpy(name, text, std::min(length, kNameSize));
    }
    Set<kMemberNameLength>(nameLength);
}

// mergeMemberList applies this to every received record before it changes the table, so a single
// bad record rejects the whole list.
bool NexMember::isWellFormed() const
{
    const uint32_t nameLength = uiNameLength();
    const uint32_t state = uiState();
    return (nameLength == 0 || nameLength == kNameSize) && (state == kStateInactive || state == kStateActive);
}

CNexMemberLock::CNexMemberLock()
{
    Nex::Context* context = Nex::getContext();
    if (context != nullptr && context->mutexesMade) {
        // The lock stays empty when there is no context or its mutexes are not made yet. Context
        // is the lowest level, so a thread that holds only a dispatch or queue lock must not come
        // here; debug builds assert it. Nested use on one thread is fine, as the mutex is
        // recursive.
        m_oLock.emplace(&context->contextMutex, NexLockLevel::Context);
    }
}

namespace {

// The member table of the started adapter under the context mutex, for the life of a scope.
class CMemberTable {
public:
    CMemberTable() : m_pContext(Nex::getContext()) {}
    // False while the adapter is not started: every query then answers as for an empty list.
    explicit operator bool() const { return m_pContext != nullptr; }
    // Does not test for null: callers check the table with operator bool first, or go through pAt.
    NexMemberTable* operator->() const { return &m_pContext->members; }
    // The record at slot, or null when slot (taken as unsigned) lies beyond the list.
    NexMember* pAt(int32_t slot) const
    {
        // The unsigned comparison also rejects negative slots: -1 becomes 4294967295, beyond any
        // length. disableMember and deleteMember rely on this when they pass on the error code of
        // a failed id lookup.
        if (m_pContext == nullptr || static_cast<uint32_t>(slot) >= m_pContext->members.length) {
            return nullptr;
        }
        return &m_pContext->members.records[slot];
    }

private:
    Nex::Context* m_pContext;
    // Held as a member, so the mutex is kept until the query's scope ends and a record from pAt
    // stays stable that long. Such a pointer must not outlive the table object.
    CNexMemberLock m_Lock;
};

// The gathering queries take this flag as their test for a session; it is separate from whether
// the list has members.
bool bReceiveEnabled()
{
    const Nex::Context* context = Nex::getContext();
    return context != nullptr && context->receiveEnabled.load();
}

}  // namespace

uint32_t Nex::connectionIdFromSlot(int32_t slot)
{
    const CMemberTable table;
    const NexMember* record = table.pAt(slot);
    // 0 is ambiguous: it stands for a slot beyond the list and also for a record whose id
    // deleteMember has cleared.
    return record != nullptr ? record->uiConnectionId() : 0;
}

int32_t Nex::slotFromConnectionId(uint32_t id)
{
    const CMemberTable table;
    if (table) {
        for (uint32_t slot = 0; slot < table->length; ++slot) {
            // Compares the full id and ignores the state, so a disabled member is still found. The
            // first match wins, and id 0 finds the first record with a cleared id.
            if (table->records[slot].uiConnectionId() == id) {
                return static_cast<int32_t>(slot);
            }
        }
    }
    return NURO_NEX_ERROR_NOT_READY;
}

int32_t Nex::getLocalSlot()
{
    const CMemberTable table;
    // slotFromConnectionId takes the context mutex again while this scope holds it, which works
    // only because the mutex is recursive. Holding it across both steps keeps the own id and the
    // list consistent.
    return table ? slotFromConnectionId(table->ownStationId) : NURO_NEX_ERROR_NOT_READY;
}

int32_t Nex::getOwnerSlot()
{
    const CMemberTable table;
    if (table) {
        // Walks from the last slot down. The test comes before the decrement, so a length of 3
        // visits 2, 1 and 0, and an empty list ends at once without wrapping. Records that are not
        // valid are passed over, even with the owner's id.
        for (uint32_t slot = table->length; slot-- > 0;) {
            const NexMember& record = table->records[slot];
            if (record.uiPrincipalId() == table->ownerPrincipalId && record.isValid()) {
                return static_cast<int32_t>(slot);
            }
        }
    }
    return NURO_NEX_ERROR_NOT_READY;
}

uint16_t Nex::getMaxMember()
{
    const Context* context = getContext();
    return context != nullptr ? context->members.maxMember : 0;
}

uint16_t Nex::getNumMember()
{
    const Context* context = getContext();
    return context != nullptr ? context->members.memberCount : 0;
}

int32_t Nex::getMemberName(int32_t slot, void* buffer, uint32_t size)
{
    const CMemberTable table;
    const NexMember* record = table.pAt(slot);
    if (buffer == nullptr || record == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    // Copies the record's raw bytes from its start, not just the name field. A smaller size gets
    // the leading bytes, a larger one leaves the rest of the buffer untouched. Neither a session
    // nor an active member is required.
    std::memcpy(buffer, record->aby, std::min(size, NexMember::kBytes));
    return NURO_RESULT_SUCCESS;
}

bool Nex::isMemberValid(int32_t slot)
{
    const CMemberTable table;
    const NexMember* record = table.pAt(slot);
    return record != nullptr && record->isValid();
}

bool Nex::sessionIsValid() { return bReceiveEnabled(); }

// Gives the room of the gathering, not the current length of the list, and asks for no session,
// unlike getMemberNum.
int32_t Nex::getSlotNum() { return getMaxMember(); }

// The count is a stored value, not taken afresh here: updateMember and mergeMemberList refresh it,
// while addMember, disableMember and deleteMember leave it alone.
int32_t Nex::getMemberNum() { return bReceiveEnabled() ? getNumMember() : NURO_NEX_ERROR_NO_SESSION; }

namespace {

// The first checks of a gathering query that answers about one slot into out: no session, then a
// slot beyond the list or no room for the answer.
int32_t nCheckSessionSlot(const CMemberTable& table, int32_t slot, const void* out, const NexMember** record)
{
    // The session is tested first, so a bad slot without a session still answers NO_SESSION. In
    // that case record is not written, which is why callers start it at null.
    if (!bReceiveEnabled()) {
        return NURO_NEX_ERROR_NO_SESSION;
    }
    *record = table.pAt(slot);
    return *record == nullptr || out == nullptr ? NURO_NEX_ERROR_INVALID_PARAM : NURO_RESULT_SUCCESS;
}

}  // namespace

// Answers for an inactive member too, where getMemberName asks for a valid record.
int32_t Nex::getMemberId(int32_t slot, uint32_t* id)
{
    const CMemberTable table;
    const NexMember* record = nullptr;
    const int32_t checked = nCheckSessionSlot(table, slot, id, &record);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    *id = record->uiPrincipalId();
    return NURO_RESULT_SUCCESS;
}

int32_t Nex::getMemberName(int32_t slot, char16_t* name)
{
    const CMemberTable table;
    const NexMember* record = nullptr;
    const int32_t checked = nCheckSessionSlot(table, slot, name, &record);
    if (checked != NURO_RESULT_SUCCESS) {
        return checked;
    }
    if (!record->isValid()) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    // Copies the whole fixed-size field and adds no terminator, so name must have room for
    // kNameSize bytes.
    std::memcpy(name, record->pName(), NexMember::kNameSize);
    return NURO_RESULT_SUCCESS;
}

bool Nex::memberIsValid(int32_t slot) { return bReceiveEnabled() && isMemberValid(slot); }

int32_t Nex::getMemberAddr(int32_t /*slot*/, void* /*address*/) { return NURO_NEX_ERROR_NOT_SUPPORTED; }

int32_t Nex::lookupMemberId(const void* /*address*/)
{
    return bReceiveEnabled() ? NURO_NEX_ERROR_NOT_SUPPORTED : NURO_NEX_ERROR_NO_SESSION;
}

int32_t Nex::grantOwnership(int32_t /*slot*/)
{
    return bReceiveEnabled() ? NURO_NEX_ERROR_NOT_SUPPORTED : NURO_NEX_ERROR_NO_SESSION;
}

Nex::Member Nex::makeSelfMemberData(uint32_t stationId)
{
    const CMemberTable table;
    Member record{};
    const Context* context = getContext();
    // Without a context the name is all zeros, yet its length is still set to kNameSize, so the
    // record stays well formed. The record is only built and returned; putting it in the list is
    // addMember's work.
    record.SetName(context != nullptr ? context->accountId : nullptr, NexMember::kNameSize, NexMember::kNameSize);
    record.SetState(NexMember::kStateActive);
    record.SetConnectionId(stationId);
    record.SetPrincipalId(context != nullptr ? context->ownPrincipalId.load() : 0);
    return record;
}

// Does not look for an id that is already listed, so adding the same station twice can leave two
// records.
bool Nex::addMember(const Member& record)
{
    const CMemberTable table;
    if (!table) {
        return false;
    }
    // With maxMember 4, length 3 and slot 1 emptied by deleteMember, the record goes into slot 1
    // and the length stays 3. With no free slot it is appended at slot 3 and the length becomes 4.
    // The append is bounded by kSlotCapacity alone.
    const uint32_t reusable = std::min<uint32_t>(table->maxMember, table->length);
    for (uint32_t slot = 0; slot < reusable; ++slot) {
        const NexMember& held = table->records[slot];
        // An inactive record may still belong to a station in the session, for instance one that a
        // merge has just named. Its slot is kept until that station has gone or its id is cleared.
        if (!held.isValid() && (held.uiConnectionId() == 0 || !stationInSession(held.uiConnectionId()))) {
            table->records[slot] = record;
            return true;
        }
    }
    if (table->length >= NexMemberTable::kSlotCapacity) {
        return false;
    }
    table->records[table->length++] = record;
    return true;
}

// Keeps the connection id, so the record can still be found by it and addMember does not reuse the
// slot while the station is in the session.
void Nex::disableMember(uint32_t connectionId)
{
    const CMemberTable table;
    if (NexMember* record = table.pAt(slotFromConnectionId(connectionId))) {
        record->SetState(NexMember::kStateInactive);
    }
}

void Nex::deleteMember(uint32_t connectionId)
{
    const CMemberTable table;
    if (NexMember* record = table.pAt(slotFromConnectionId(connectionId))) {
        record->SetState(NexMember::kStateInactive);
        // Clearing the id is what sets this apart from disableMember: addMember may reuse the slot
        // at once, and a lookup by the old id no longer finds this record.
        record->SetConnectionId(0);
    }
}

void Nex::clearMemberList()
{
    const CMemberTable table;
    if (table) {
        // Only the length is reset. The records, memberCount and slotMask keep their values.
        table->length = 0;
    }
}

uint32_t Nex::numValidMember()
{
    const CMemberTable table;
    if (!table) {
        return 0;
    }
    return static_cast<uint32_t>(std::count_if(table->records, table->records + table->length,
                                               [](const NexMember& record) { return record.uiState() != 0; }));
}

void Nex::updateMember()
{
    const CMemberTable table;
    if (!table) {
        return;
    }
    const auto active = std::count_if(table->records, table->records + table->length,
                                      [](const NexMember& record) { return record.isValid(); });
    // With no active member the stored count is kept rather than set to 0: a count of 3 stays 3.
    if (active > 0) {
        table->memberCount = static_cast<uint16_t>(active);
    }
}

bool Nex::memberIsValidAll()
{
    const CMemberTable table;
    if (!table) {
        return true;
    }
    for (uint32_t slot = 0; slot < table->length; ++slot) {
        // Only slots that the last merged list marked as occupied are checked. With slotMask 5
        // (binary 101), slots 0 and 2 must be valid and slot 1 does not matter. An empty list
        // answers true.
        if ((table->slotMask >> slot & 1u) != 0 && !table->records[slot].isValid()) {
            return false;
        }
    }
    return true;
}

bool Nex::mergeMemberList(const void* records, uint32_t n)
{
    const CMemberTable table;
    if (!table || (records == nullptr && n != 0) || n > table->maxMember || n > NexMemberTable::kSlotCapacity) {
        return false;
    }
    // The list is copied and checked in full before the table is touched, so a refused list
    // changes nothing. records must hold n * kBytes readable bytes.
    NexMember received[NexMemberTable::kSlotCapacity];
    std::memcpy(received, records, n * NexMember::kBytes);
    if (!std::all_of(received, received + n, [](const NexMember& record) { return record.isWellFormed(); })) {
        return false;
    }
    uint32_t slotMask = 0;
    bool missing[NexMemberTable::kSlotCapacity] = {};
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t id = received[i].uiConnectionId();
        // This has to run before the records are overwritten, as the old ids are lost then. With
        // own station 10 and a table of 10 and 20, a received list of 10, 20, 30 marks only 30 as
        // missing.
        const bool known = std::any_of(table->records, table->records + table->length,
                                       [id](const NexMember& record) { return record.uiConnectionId() == id; });
        missing[i] = id != table->ownStationId && !known;
        if (received[i].uiState() != 0) {
            slotMask |= 1u << i;
        }
    }
    for (uint32_t i = 0; i < n; ++i) {
        if (i < table->length) {
            table->records[i] = received[i];
        } else {
            // Here length equals i, since each earlier round either lay inside the list or
            // extended it by one, so the received order is kept. An appended record starts
            // inactive even if its station is known. Records past n are not removed.
            table->records[table->length] = received[i];
            table->records[table->length++].SetState(NexMember::kStateInactive);
        }
    }
    // A station the table did not know is held inactive although the received list calls it
    // active; its slot is then waited for through slotMask.
    for (uint32_t i = 0; i < n; ++i) {
        if (missing[i]) {
            table->records[i].SetState(NexMember::kStateInactive);
        }
    }
    // The mask is built from the states as received, before any were set inactive above. If 10, 20
    // and 30 all arrive active it is 7, so memberIsValidAll stays false until slot 2 becomes valid
    // as well.
    table->slotMask = slotMask;
    // Counted last, after the deactivation, and over the whole list, including records past n.
    table->memberCount = static_cast<uint16_t>(numValidMember());
    return true;
}

}  // namespace Nuro

using Nuro::Nex;

namespace {

// A matching entry called while the adapter is not started.
int32_t nMatchingNotStarted() { return Nex::notStarted(); }

bool bStarted() { return Nex::getContext() != nullptr; }

}  // namespace

uint32_t _nuroNexGetStationIdFromSlot(int32_t slot) { return Nex::connectionIdFromSlot(slot); }
uint32_t _nuroNexGetConnectionIdFromSlot(int32_t slot) { return Nex::connectionIdFromSlot(slot); }
uint32_t _nuroNexConnectionIdFromSlot(int32_t slot) { return Nex::connectionIdFromSlot(slot); }
int32_t _nuroNexGetSlotFromStationId(uint32_t id) { return Nex::slotFromConnectionId(id); }
int32_t _nuroNexGetSlotFromConnectionId(uint32_t id) { return Nex::slotFromConnectionId(id); }
uint32_t _nuroNexGetStationIdFromConnectionId(uint32_t id) { return id; }
// Only 0 is changed, to 0xFFFFFFFF. The opposite conversion returns its argument as it is, so 0
// does not survive a round trip.
uint32_t _nuroNexGetConnectionIdFromStationId(uint32_t id) { return id == 0 ? 0xFFFFFFFFu : id; }

bool nuroNexMatchingSessionIsValid(const NuroNexMatchingGathering* /*gathering*/)
{
    // The comma expression calls notStarted() for its effect and answers false, since a bool
    // cannot carry the error code.
    return bStarted() ? Nex::sessionIsValid() : (nMatchingNotStarted(), false);
}

// The gathering argument is unused, here and in the entries below: the answers concern the single
// member table of the context.
int32_t nuroNexMatchingGetSlotNum(const NuroNexMatchingGathering* /*gathering*/)
{
    return bStarted() ? Nex::getSlotNum() : nMatchingNotStarted();
}

int32_t nuroNexMatchingGetMemberNum(const NuroNexMatchingGathering* /*gathering*/)
{
    return bStarted() ? Nex::getMemberNum() : nMatchingNotStarted();
}

int32_t nuroNexMatchingGetMemberNexId(const NuroNexMatchingGathering* /*gathering*/, int32_t slot, uint32_t* id)
{
    return bStarted() ? Nex::getMemberId(slot, id) : nMatchingNotStarted();
}

int32_t nuroNexMatchingGetMemberName(const NuroNexMatchingGathering* /*gathering*/, int32_t slot, char16_t* name)
{
    // The char16_t pointer selects the overload that checks the session and copies only the name,
    // not the one that copies raw record bytes.
    return bStarted() ? Nex::getMemberName(slot, name) : nMatchingNotStarted();
}

int32_t nuroNexMatchingGetMemberAddr(const NuroNexMatchingGathering* /*gathering*/, int32_t slot, void* address)
{
    return bStarted() ? Nex::getMemberAddr(slot, address) : nMatchingNotStarted();
}

bool nuroNexMatchingMemberIsValid(const NuroNexMatchingGathering* /*gathering*/, int32_t slot)
{
    return bStarted() ? Nex::memberIsValid(slot) : (nMatchingNotStarted(), false);
}

int32_t nuroNexMatchingGetLocalSlot() { return bStarted() ? Nex::getLocalSlot() : nMatchingNotStarted(); }

int32_t nuroNexMatchingGetOwnerSlot() { return bStarted() ? Nex::getOwnerSlot() : nMatchingNotStarted(); }

int32_t nuroNexMatchingGrantOwnership(NuroNexMatchingGathering* /*gathering*/, int32_t slot)
{
    return bStarted() ? Nex::grantOwnership(slot) : nMatchingNotStarted();
}

// Gives the same answer whether or not the adapter is started or a session exists.
int32_t nuroNexMatchingLookupMemberNexId(const void* /*address*/) { return NURO_NEX_ERROR_NOT_SUPPORTED; }
