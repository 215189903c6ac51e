// Fuzz target for the information a session keeps of a found room: the input is read as the room's
// 44 bytes. A decode that succeeds describes a room the encoder can write (1 to 32 slots, no more
// members than slots, only attributes 0 to 6) and encodes back to the very bytes read; a refused
// decode leaves its output untouched.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "online/core/online_room_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr uint32_t kMaxInput = 256;
    const uint32_t length = static_cast<uint32_t>(size < kMaxInput ? size : kMaxInput);
    static fuzz_env::CExactBuffer s_Input{kMaxInput};
    uint8_t* bytes = s_Input.pTakeToFill(length);
    if (length != 0) {
        std::memcpy(bytes, data, length);
    }

    online_room_info::SRoomInfo room{};
    room.uiSlotNum = 0xA5A5A5A5u;
    if (!online_room_info::bDecodeRoomInfo(bytes, length, &room)) {
        fuzz_env::Check(room.uiSlotNum == 0xA5A5A5A5u);
        return 0;
    }
    fuzz_env::Check(length == online_room_info::kRoomInfoBytes);
    fuzz_env::Check(room.uiSlotNum >= 1 && room.uiSlotNum <= online_room_info::kMaxSlots);
    fuzz_env::Check(room.uiMemberNum <= room.uiSlotNum);

    NuroSessionAttribute attributes[online_room_info::kAttributeCount] = {};
    int32_t count = 0;
    for (uint32_t id = 0; id < online_room_info::kAttributeCount; ++id) {
        if ((room.uiAttributeMask >> id & 1u) != 0) {
            attributes[count++] = NuroSessionAttribute{id, NURO_SESSION_ATTRIBUTE_INTEGER, room.auiAttributes[id], 0};
        } else {
            fuzz_env::Check(room.auiAttributes[id] == 0);
        }
    }
    fuzz_env::Check((room.uiAttributeMask >> online_room_info::kAttributeCount) == 0);
    const NuroSessionInfo info{attributes, count, nullptr, 0};
    uint8_t encoded[online_room_info::kRoomInfoBytes];
    fuzz_env::Check(online_room_info::bEncodeRoomInfo(info, static_cast<int32_t>(room.uiSlotNum),
                                                      static_cast<int32_t>(room.uiMemberNum), room.uiHostMigration,
                                                      encoded));
    fuzz_env::Check(std::memcmp(encoded, bytes, sizeof(encoded)) == 0);
    return 0;
}
