// The core's hooks into the floors above it, and their defaults.
#include "core/lowlib/core_hooks.h"

namespace {

bool bNo() { return false; }
void Nothing() {}
int32_t nNothingShown() { return 0; }
ovra::IMemoryAllocator* pNoAllocator() { return nullptr; }

}  // namespace

extern constexpr SCoreHooks kDefaultCoreHooks = {
    bNo, bNo, Nothing, nNothingShown, pNoAllocator, nullptr, Nothing, bNo, bNo,
};

// Constant-initialised: a hook asked during another file's static initialisation answers too.
constinit SCoreHooks g_CoreHooks = kDefaultCoreHooks;

constinit ovra::IMemoryAllocator* g_pFileLayerAllocator = nullptr;
