// The found room's 44-byte information: made from a search result, read back with its checks.
#include "online/core/online_room_info.h"

#include <cstring>

namespace online_room_info {

namespace {

// Writes a found room as a fixed 44-byte record and reads it back under checks. Both directions
// share one rule for the counts, so the encoder refuses what the decoder would reject. A mask
// travels with the attribute values to tell an advertised 0 from an attribute left out; this
// constant holds the seven bits it may have, 0x7F.
constexpr uint32_t kKnownMask = (1u << kAttributeCount) - 1u;

bool bCountsHold(int64_t slotNum, int64_t memberNum)
{
    // The 64-bit signed parameters keep both callers' counts intact: a member count of -1 stays
    // negative and is refused, and a decoded 0xFFFFFFFF arrives as 4,294,967,295 and fails the
    // slot limit.
    return slotNum >= 1 && slotNum <= kMaxSlots && memberNum >= 0 && memberNum <= slotNum;
}

}  // namespace

bool bEncodeRoomInfo(const NuroSessionInfo& info, int32_t slotNum, int32_t memberNum, uint32_t hostMigration,
                     uint8_t out[kRoomInfoBytes])
{
    SRoomInfoRecord record{};
    std::memset(out, 0, kRoomInfoBytes);
    if (!bCountsHold(slotNum, memberNum)) {
        return false;
    }
    record.Set<SRoomInfoRecord::kSlotNum>(slotNum);
    record.Set<SRoomInfoRecord::kMemberNum>(memberNum);
    record.Set<SRoomInfoRecord::kHostMigration>(static_cast<int32_t>(hostMigration));
    uint32_t mask = 0;
    const int32_t count = info.attributes != nullptr ? info.attributeCount : 0;
    for (int32_t i = 0; i < count; ++i) {
        const NuroSessionAttribute& attribute = info.attributes[i];
        // The first integer value for an id wins and later duplicates are skipped. Attributes 0
        // and 2 give mask 5.
        if (attribute.type == NURO_SESSION_ATTRIBUTE_INTEGER && attribute.id < kAttributeCount &&
            (mask >> attribute.id & 1u) == 0) {
            mask |= 1u << attribute.id;
            record.SetAt<SRoomInfoRecord::kAttributes>(attribute.id, static_cast<int32_t>(attribute.value));
        }
    }
    record.Set<SRoomInfoRecord::kAttributeMask>(static_cast<int32_t>(mask));
    std::memcpy(out, record.aby, kRoomInfoBytes);
    return true;
}

bool bDecodeRoomInfo(const uint8_t* bytes, uint32_t size, SRoomInfo* out)
{
    if (bytes == nullptr || out == nullptr || size != kRoomInfoBytes) {
        return false;
    }
    SRoomInfoRecord record;
    std::memcpy(record.aby, bytes, kRoomInfoBytes);
    SRoomInfo room{};
    room.uiSlotNum = record.uiGet<SRoomInfoRecord::kSlotNum>();
    room.uiMemberNum = record.uiGet<SRoomInfoRecord::kMemberNum>();
    room.uiHostMigration = record.uiGet<SRoomInfoRecord::kHostMigration>();
    room.uiAttributeMask = record.uiGet<SRoomInfoRecord::kAttributeMask>();
    if (!bCountsHold(room.uiSlotNum, room.uiMemberNum) || (room.uiAttributeMask & ~kKnownMask) != 0) {
        return false;
    }
    for (uint32_t id = 0; id < kAttributeCount; ++id) {
        room.auiAttributes[id] = record.uiGetAt<SRoomInfoRecord::kAttributes>(id);
        // The caller's room is written only after this loop, so a refused record leaves it as it
        // was.
        if ((room.uiAttributeMask >> id & 1u) == 0 && room.auiAttributes[id] != 0) {
            return false;
        }
    }
    *out = room;
    return true;
}

}  // namespace online_room_info
