// Fuzz target for the member lists that peers send: the input gives the maximum member count, the
// own station id and a local list, then the host's list that is merged into it. A list is merged
// only when it is no longer than the maximum and every record has a name length of 0 or 22 and a
// state of 0 or 1; a refused list leaves the table as it was. After any input the table holds at
// most 32 slots, every conversion answers a slot inside it or the no-member code, and the member
// count is the number of records with a state.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/lowlib/big_endian.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_nex_adapter.h"
#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"

namespace {

using Nuro::Nex;
using Nuro::NexMember;
using Nuro::NexMemberTable;

constexpr size_t kHeader = 6;
constexpr size_t kMaxInput = kHeader + 2 * 40 * 40;

// The member table of the started adapter.
NexMemberTable& rStartedTable() { return fuzz_env::pStartedNexAdapter()->members; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kHeader) {
        return 0;
    }
    NexMemberTable& table = rStartedTable();
    Nex::clearMemberList();
    table.maxMember = data[0];
    table.ownStationId = uiReadBe32(data + 1);
    table.slotMask = 0;
    table.memberCount = 0;
    const size_t local = data[5] % (NexMemberTable::kSlotCapacity + 1);
    const size_t length = (size < kMaxInput ? size : kMaxInput) - kHeader;
    const size_t localBytes = local * 40 < length ? local * 40 : length;
    for (size_t offset = 0; offset + 40 <= localBytes; offset += 40) {
        NexMember record{};
        std::memcpy(record.aby, data + kHeader + offset, 40);
        fuzz_env::Check(Nex::addMember(record));
    }

    // The host's list in a buffer of exactly its records.
    const uint32_t n = static_cast<uint32_t>((length - localBytes) / 40);
    static fuzz_env::CExactBuffer s_List{kMaxInput};
    uint8_t* list = s_List.pTakeToFill(n * 40);
    if (n != 0) {
        std::memcpy(list, data + kHeader + localBytes, n * 40);
    }
    const NexMemberTable before = table;
    bool wellFormed = n <= table.maxMember && n <= NexMemberTable::kSlotCapacity;
    for (uint32_t i = 0; wellFormed && i < n; ++i) {
        NexMember record{};
        std::memcpy(record.aby, list + i * 40, 40);
        wellFormed = record.isWellFormed();
    }
    const bool merged = Nex::mergeMemberList(list, n);
    fuzz_env::Check(merged == wellFormed);
    if (!merged) {
        fuzz_env::Check(std::memcmp(&before, &table, sizeof(table)) == 0);
    } else {
        fuzz_env::Check(table.length >= n && (n == 0 || table.records[n - 1].uiConnectionId() ==
                                                             uiReadBe32(list + (n - 1) * 40 + 28)));
        fuzz_env::Check(table.memberCount == Nex::numValidMember());
    }
    fuzz_env::Check(table.length <= NexMemberTable::kSlotCapacity);
    for (uint32_t slot = 0; slot <= table.length; ++slot) {
        const int32_t found = Nex::slotFromConnectionId(Nex::connectionIdFromSlot(static_cast<int32_t>(slot)));
        fuzz_env::Check(found == NURO_NEX_ERROR_NOT_READY || (found >= 0 && static_cast<uint32_t>(found) < table.length));
    }
    const int32_t local_slot = Nex::getLocalSlot();
    const int32_t owner = Nex::getOwnerSlot();
    fuzz_env::Check(local_slot == NURO_NEX_ERROR_NOT_READY || static_cast<uint32_t>(local_slot) < table.length);
    fuzz_env::Check(owner == NURO_NEX_ERROR_NOT_READY || static_cast<uint32_t>(owner) < table.length);
    return 0;
}
