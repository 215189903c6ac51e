// Fuzz target for the system data's file and its import from the base edition (modes 3 and 15,
// through the save service): the input's first byte chooses the file (bit 0 clear: the own file, set:
// the base edition's), the rest is the file's bytes. A file of another size never reaches its loader;
// one of the right size is read whole and the loader's answer is the job's; a refused file leaves the
// defaults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_system_data_default.h"
#include "fuzz/fuzz_save_service.h"
#include "gamedata/system_data.h"

namespace {

using fuzz_env::Check;
using fuzz_env::bIsDefaultSystemData;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz_env::CSaveServiceEnv env;
    if (size == 0) {
        return 0;
    }
    const E_SAVELOAD_MODE mode = (data[0] & 1) == 0 ? SLMODE_SYSTEM_LOAD : SLMODE_IMPORT_SYSTEM;
    const uint8_t* file = data + 1;
    const size_t fileSize = size - 1;
    env.WriteFileOf(mode, file, fileSize);
    // A marker the loader would overwrite: it stays when the loader never ran.
    std::memset(g_SystemData.aby, 0xC3, sizeof(g_SystemData.aby));
    const uint8_t flags = fuzz_env::CSaveServiceEnv::byRun(mode);
    Check(((flags & SLFLAG_READ) != 0) != ((flags & SLFLAG_FAILED) != 0));
    if (fileSize != sizeof(SSystemData)) {
        Check((flags & SLFLAG_FAILED) != 0 && g_SystemData.aby[0] == 0xC3 && g_SystemData.aby[1367] == 0xC3);
        return 0;
    }
    SSystemData direct;
    const bool bAccepted = mode == SLMODE_SYSTEM_LOAD ? direct.bLoad(file, static_cast<uint32_t>(fileSize))
                                                      : direct.bLoadOriginal(file, static_cast<uint32_t>(fileSize));
    Check(((flags & SLFLAG_READ) != 0) == bAccepted);
    Check(std::memcmp(g_SystemData.aby, direct.aby, sizeof(direct.aby)) == 0);
    Check(bAccepted || bIsDefaultSystemData(g_SystemData));
    return 0;
}
