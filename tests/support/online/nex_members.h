// A gathering of four slots in the started adapter's member table for the tests: this console's
// station in slot 0, then the given peers, each an active member.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "online/nex/nuro_nex.h"

namespace online_support {

// False when the table took not every record.
inline bool bAddGatheringMembers(uint32_t own, std::initializer_list<uint32_t> peers)
{
    Nuro::NexMemberTable& table = Nuro::Nex::getContext()->members;
    table.maxMember = 4;
    table.ownStationId = own;
    auto add = [](uint32_t id) {
        Nuro::NexMember record{};
        record.SetConnectionId(id);
        record.SetState(Nuro::NexMember::kStateActive);
        return Nuro::Nex::addMember(record);
    };
    bool all = add(own);
    for (const uint32_t id : peers) {
        all = add(id) && all;
    }
    return all;
}

}  // namespace online_support
