// Fuzz target for the system-data image: any bytes of any length loaded in the current and the older
// layout. A refused image leaves the defaults; an accepted current-layout image saves back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_system_data_default.h"
#include "gamedata/system_data.h"

namespace {

using fuzz_env::Check;
using fuzz_env::bIsDefaultSystemData;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint32_t length = size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
    // A copy of exactly the input's size, so that a read past it is caught.
    std::vector<uint8_t> input(data, data + size);
    SSystemData current;
    if (current.bLoad(input.data(), length)) {
        std::vector<uint8_t> saved(sizeof(SSystemData));
        current.Save(saved.data());
        Check(std::memcmp(saved.data(), input.data(), saved.size()) == 0);
    } else {
        Check(bIsDefaultSystemData(current));
    }
    SSystemData original;
    if (!original.bLoadOriginal(input.data(), length)) {
        Check(bIsDefaultSystemData(original));
    } else {
        Check(original.nGet<SSystemData::kBossFlag>() == 1);  // no older field lands there
    }
    return 0;
}
