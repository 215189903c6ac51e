// Fuzz target for the first save format of the secret plans: any loaded count and any old records of
// any length. Short input is refused with nothing changed; otherwise only the terms of the loaded
// plans change, each to the old record's term.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"

namespace {

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    CHisakuElement* table = g_GameData.cGetHisakuElement();
    table->SetLoadedCount(static_cast<int32_t>((data[0] << 8 | data[1]) % 300));
    const uint32_t count = static_cast<uint32_t>(table->nGetLoadedCount());
    for (uint32_t i = 0; i < CHisakuElement::kArrayBytes; ++i) {
        table->pbyGetRecordBytes()[i] = static_cast<uint8_t>(i * 13 + 5);
    }
    const std::vector<uint8_t> before(table->pbyGetRecordBytes(), table->pbyGetRecordBytes() + CHisakuElement::kArrayBytes);
    // A copy of exactly the input's size, so that a read past it is caught.
    const std::vector<uint8_t> old(data + 2, data + size);
    const uint32_t bytes = static_cast<uint32_t>(old.size());
    const bool taken = table->bTakeOverFormat0(old.data(), bytes);
    // (An empty copy may have no buffer at all, which is refused like a short one.)
    Check(taken == (old.data() != nullptr && bytes / sizeof(SHisakuFormat0SaveData) >= count));
    for (uint32_t i = 0; i < CHisakuElement::kCapacity; ++i) {
        SHisakuSaveData expected;
        std::memcpy(expected.aby, before.data() + i * sizeof(expected), sizeof(expected));
        if (taken && i < count) {
            SHisakuFormat0SaveData o;
            std::memcpy(o.aby, old.data() + i * sizeof(o), sizeof(o));
            expected.Set<SHisakuSaveData::kTerm>(o.nGet<SHisakuFormat0SaveData::kTerm>());
        }
        Check(std::memcmp(expected.aby, table->pGetRecord(i)->aby, sizeof(expected)) == 0);
    }
    return 0;
}
