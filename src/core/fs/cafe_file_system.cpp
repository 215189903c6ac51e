// The engine file system's instance: creation in caller memory, 64-byte alignment, deletion.
#include "core/fs/cafe_file_system.h"

#include <new>

#include "platform/fs/fs_client.h"

namespace ovra {

namespace {
// Lays out one block of caller memory as alignment slack, then the instance, then the core's
// context directly behind it. The instance keeps the original pointer, so deletion can hand the
// block back to the caller, who still owns it.
constexpr uintptr_t kWorkAlign = 64;
}  // namespace

uint32_t CCafeFileSystem::GetContextSize(const S_PD_FS_INIT_PARAMS& params)
{
    return fs::_CCafeSystemCore::GetContextSize(params) + static_cast<uint32_t>(sizeof(CCafeFileSystem)) +
           static_cast<uint32_t>(kWorkAlign);
}

int32_t CCafeFileSystem::CreateInstance(CCafeFileSystem** out, const S_PD_FS_INIT_PARAMS& params, void* work,
                                        unsigned int workSize)
{
    if (out == nullptr || work == nullptr || workSize < GetContextSize(params)) {
        return OVRA_FS_E_PARAM;
    }
    *out = nullptr;
    // Rounds up to a multiple of 64: 0x1010 + 63 = 0x104F is masked to 0x1040, and 0x1040 stays
    // put. At most 63 bytes are skipped, which the slack in GetContextSize covers.
    const uintptr_t aligned = (reinterpret_cast<uintptr_t>(work) + kWorkAlign - 1) & ~(kWorkAlign - 1);
    CCafeFileSystem* instance = new (reinterpret_cast<void*>(aligned)) CCafeFileSystem(work);
    FSInit();
    void* context = reinterpret_cast<uint8_t*>(instance) + sizeof(CCafeFileSystem);
    // A failed start leaves nothing running: the core undoes its devices itself.
    const int32_t result = instance->Init(params, context);
    if (result != OVRA_FS_OK) {
        instance->~CCafeFileSystem();
        return result;
    }
    *out = instance;
    return OVRA_FS_OK;
}

void* CCafeFileSystem::DeleteInstance(CCafeFileSystem* instance)
{
    void* work = nullptr;
    if (instance != nullptr) {
        // Fetched before the destructor, as the instance can't be asked afterwards.
        work = instance->pGetWork();
        instance->~CCafeFileSystem();
    }
    FSShutdown();
    return work;
}

}  // namespace ovra
