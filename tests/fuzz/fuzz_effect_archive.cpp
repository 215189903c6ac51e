// Fuzz target for effect archives: the input is a whole decoded archive, read from a stream over
// exactly its bytes. The configuration read has a finite positive frame rate and scale 1.0, keys only
// when they were all inside the input (never more than the cap), and an effect started on it (when
// it has keys and a picture) shows a key of the table at every step, looping or not.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_surface.h"

namespace {

constexpr uint32_t kMaxInput = 1u << 18;
constexpr uint32_t kHeapSize = 16u << 20;

struct SEnvironment {
    std::unique_ptr<uint8_t[]> pMemory{new uint8_t[kHeapSize]};
    ovra::CMemoryAllocator heap;
    fuzz_env::CExactBuffer buffer{kMaxInput};

    SEnvironment() { fuzz_env::Check(heap.Init(pMemory.get(), kHeapSize, 4, 4, 16)); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SEnvironment env;
    if (size > kMaxInput) {
        return 0;
    }
    // A buffer of exactly the input's length, so reads past it are caught.
    uint8_t* copy = env.buffer.pTakeToFill(static_cast<uint32_t>(size));
    if (size != 0) {
        std::memcpy(copy, data, size);
    }
    ovra::CByteArrayInputStream stream;
    fuzz_env::Check(stream.Open(copy, 0, static_cast<uint32_t>(size)));
    SEffectConfig config{};
    CQuorSurface surface;
    CEffectManager::ReadEffectArchive(&stream, &env.heap, config, surface);
    fuzz_env::Check(std::isfinite(config.fFrameRate) && config.fFrameRate > 0.0f && config.fScale == 1.0f);
    fuzz_env::Check((config.uiKeyCount == 0) == (config.pKeys == nullptr));
    fuzz_env::Check(config.uiKeyCount <= CEffectManager::kMaxKeys);
    fuzz_env::Check(config.uiKeyCount == 0 || uint64_t{config.uiKeyCount} * CEffectManager::kArchiveKeyBytes + 16 <= size);

    for (int32_t loop : {0, 1}) {
        CEffectAnime effect;
        effect.InitCEffectAnime();
        if (!effect.bActive(&surface, &config, static_cast<EEffect>(0), 0, loop, 1, nullptr)) {
            fuzz_env::Check(config.uiKeyCount == 0 || !surface.isImage());
            break;
        }
        effect.SetRotate(size % 2 == 0 ? 1 : 0);
        for (int32_t step : {0, 1, 33, 250, 1000, 100000, 0x7FFFFFFF}) {
            const int32_t index = effect.Update(step, CNPOINT(3, 4));
            fuzz_env::Check(index >= -1 && index <= static_cast<int32_t>(config.uiKeyCount));
        }
        effect.Destroy();
    }
    surface.Destroy();
    if (config.pKeys != nullptr) {
        env.heap.Free(config.pKeys);
    }
    fuzz_env::Check(env.heap.GetUsedSize() == 0);
    return 0;
}
