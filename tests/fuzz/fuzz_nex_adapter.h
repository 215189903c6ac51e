// The NEX adapter started once for a whole fuzz run, on a plain allocator, for the targets that feed
// it what peers send.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_check.h"
#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex.h"

namespace fuzz_env {

inline void* NexAllocate(uint32_t alignment, uint32_t size, const char* /*tag*/, int32_t /*type*/)
{
    const size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment < sizeof(void*) ? sizeof(void*) : alignment, rounded == 0 ? alignment : rounded);
}

inline void NexRelease(void* block, const char* /*tag*/, int32_t /*type*/) { std::free(block); }

inline int32_t NexIgnoreEvent(NuroNexEvent /*event*/, int32_t /*value*/, const void* /*data*/) { return 0; }

// The adapter context of the started adapter.
inline Nuro::Nex::Context* pStartedNexAdapter()
{
    static const bool s_bStarted = [] {
        static const char16_t kAccessKey[] = u"0123abcd";
        NuroStartupParam param{};
        for (int32_t type = 0; type < NURO_ALLOCATOR_TYPE_COUNT; ++type) {
            param.allocate[type] = &NexAllocate;
            param.release[type] = &NexRelease;
        }
        param.threadAttributes = 4;
        param.gameServerId = 0x1234;
        param.accessKey = kAccessKey;
        const NuroNexStartupParam block{&NexIgnoreEvent, 0x03, 0};
        return nuroStartup(&param) == NURO_RESULT_SUCCESS && nuroNexStartup(&block) == NURO_RESULT_SUCCESS;
    }();
    Check(s_bStarted);
    return Nuro::Nex::getContext();
}

}  // namespace fuzz_env
