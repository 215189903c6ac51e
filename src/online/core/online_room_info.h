// The information the session keeps of one found room: 44 big-endian bytes (the room's slot and
// member counts, the host-migration word of its ticket, which of its seven matching attributes it
// advertised and their values), made from what the session layer reports of a search result and
// read back only through the checked decoder.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "online/net/nuro_session_info.h"

namespace online_room_info {

constexpr uint32_t kRoomInfoBytes = 44;
// The matching attributes a room carries (ids 0 to 6).
constexpr uint32_t kAttributeCount = 7;
// The most slots a session of the session layer has.
constexpr uint32_t kMaxSlots = 32;

struct SRoomInfoRecord : TRawRecord<kRoomInfoBytes> {
    static constexpr SRawField kSlotNum = RawU32(0);
    static constexpr SRawField kMemberNum = RawU32(4);
    static constexpr SRawField kHostMigration = RawU32(8);
    // Bit i: attribute i was advertised.
    static constexpr SRawField kAttributeMask = RawU32(12);
    static constexpr SRawArray kAttributes = RawArray(RawU32(16), kAttributeCount);
};
static_assert(SRoomInfoRecord::kAttributes.uiGetEnd() == kRoomInfoBytes);

// A decoded room.
struct SRoomInfo {
    uint32_t uiSlotNum;
    uint32_t uiMemberNum;
    uint32_t uiHostMigration;
    uint32_t uiAttributeMask;
    uint32_t auiAttributes[kAttributeCount];
};

// The bytes of a found room: its integer attributes 0 to 6 (others are not kept), the counts and
// the host-migration word. False, with the bytes cleared, for counts the decoder would refuse.
bool bEncodeRoomInfo(const NuroSessionInfo& info, int32_t slotNum, int32_t memberNum, uint32_t hostMigration,
                     uint8_t out[kRoomInfoBytes]);
// Reads size bytes as a room: false unless they are exactly 44 bytes of 1 to 32 slots with no more
// members than slots, and only attributes 0 to 6 marked; an attribute not marked must read 0.
bool bDecodeRoomInfo(const uint8_t* bytes, uint32_t size, SRoomInfo* out);

}  // namespace online_room_info
