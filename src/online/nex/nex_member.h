// The members of the current gathering: the 40-byte member record (the same bytes in memory and
// between consoles), the member table of the adapter context whose index is the slot, and the C
// forms of the slot and id conversions and of the member queries. The table and its conversions
// are reached through Nuro::Nex (nuro_nex.h).
#pragma once

#include <cstdint>
#include <optional>

#include "core/lowlib/raw_field.h"
#include "online/nex/nex_lock_order.h"

namespace Nuro {

// Fields of the member record, big-endian.
inline constexpr SRawBytes kMemberName = RawBytes(0, 22);
inline constexpr SRawField kMemberNameLength = RawU16(22);
inline constexpr SRawField kMemberState = RawU32(24);
inline constexpr SRawField kMemberConnectionId = RawU32(28);
inline constexpr SRawField kMemberPrincipalId = RawU32(32);
inline constexpr SRawField kMemberRtt = RawU32(36);

// One member: its account id text, the station (connection) id, the principal id, the round-trip
// time and whether it is active here.
struct NexMember : TRawRecord<40> {
    static constexpr uint32_t kNameSize = 22;
    static constexpr uint32_t kStateInactive = 0;
    static constexpr uint32_t kStateActive = 1;

    uint32_t uiNameLength() const { return uiGet<kMemberNameLength>(); }
    uint32_t uiState() const { return uiGet<kMemberState>(); }
    uint32_t uiConnectionId() const { return uiGet<kMemberConnectionId>(); }
    uint32_t uiPrincipalId() const { return uiGet<kMemberPrincipalId>(); }
    uint32_t uiRtt() const { return uiGet<kMemberRtt>(); }
    const uint8_t* pName() const { return aby + kMemberName.uiOffset; }
    void SetState(uint32_t state) { Set<kMemberState>(static_cast<int32_t>(state)); }
    void SetConnectionId(uint32_t id) { Set<kMemberConnectionId>(static_cast<int32_t>(id)); }
    void SetPrincipalId(uint32_t id) { Set<kMemberPrincipalId>(static_cast<int32_t>(id)); }
    void SetRtt(uint32_t rtt) { Set<kMemberRtt>(static_cast<int32_t>(rtt)); }
    // The name field: the first length bytes of text (at most 22), zero bytes after them; the
    // length field is 22 for a name from an account id and 0 for a bare station.
    void SetName(const char* text, uint32_t length, uint16_t nameLength);

    // Active: a station id and the active state.
    bool isValid() const { return uiConnectionId() != 0 && uiState() == kStateActive; }
    void print() const {}
    // Whether the record may come from a peer: a name length of 0 or 22 and a state of 0 or 1.
    bool isWellFormed() const;
};
static_assert(sizeof(NexMember) == 40);

// The member table. Slots are bits of a 32-bit mask, so it holds at most 32 records.
struct NexMemberTable {
    static constexpr uint32_t kSlotCapacity = 32;

    NexMember records[kSlotCapacity];
    uint32_t length;
    uint16_t memberCount;
    uint16_t maxMember;
    // Bit n: slot n was active in the last merged host list.
    uint32_t slotMask;
    uint32_t ownStationId;
    uint32_t hostStationId;
    uint32_t ownerPrincipalId;
    // Set when the application buffer is to be published again.
    uint8_t republishRequest;
};

// Holds the adapter context's mutex, which guards the member table, for the life of a scope; before
// the first open has made the mutex no other thread exists and nothing is locked.
class CNexMemberLock {
public:
    CNexMemberLock();
    CNexMemberLock(const CNexMemberLock&) = delete;
    CNexMemberLock& operator=(const CNexMemberLock&) = delete;

private:
    std::optional<CNexLock> m_oLock;
};

}  // namespace Nuro

// The gathering handle of the matching entries; not read.
struct NuroNexMatchingGathering;

// Slot and id conversions for the transport, the send path and the session layer (any thread).
uint32_t _nuroNexGetStationIdFromSlot(int32_t slot);
uint32_t _nuroNexGetConnectionIdFromSlot(int32_t slot);
uint32_t _nuroNexConnectionIdFromSlot(int32_t slot);
int32_t _nuroNexGetSlotFromStationId(uint32_t id);
int32_t _nuroNexGetSlotFromConnectionId(uint32_t id);
uint32_t _nuroNexGetStationIdFromConnectionId(uint32_t id);
// 0xFFFFFFFF for id 0, else id.
uint32_t _nuroNexGetConnectionIdFromStationId(uint32_t id);

// The member queries of the current gathering (main thread).
bool nuroNexMatchingSessionIsValid(const NuroNexMatchingGathering* gathering);
int32_t nuroNexMatchingGetSlotNum(const NuroNexMatchingGathering* gathering);
int32_t nuroNexMatchingGetMemberNum(const NuroNexMatchingGathering* gathering);
int32_t nuroNexMatchingGetMemberNexId(const NuroNexMatchingGathering* gathering, int32_t slot, uint32_t* id);
// Copies the member's 22 name bytes into name (room for 11 UTF-16 units).
int32_t nuroNexMatchingGetMemberName(const NuroNexMatchingGathering* gathering, int32_t slot, char16_t* name);
int32_t nuroNexMatchingGetMemberAddr(const NuroNexMatchingGathering* gathering, int32_t slot, void* address);
bool nuroNexMatchingMemberIsValid(const NuroNexMatchingGathering* gathering, int32_t slot);
int32_t nuroNexMatchingGetLocalSlot();
int32_t nuroNexMatchingGetOwnerSlot();
int32_t nuroNexMatchingGrantOwnership(NuroNexMatchingGathering* gathering, int32_t slot);
int32_t nuroNexMatchingLookupMemberNexId(const void* address);
