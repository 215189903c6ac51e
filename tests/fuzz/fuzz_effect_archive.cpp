// Fuzz target for effect archives: the input is a whole decoded archive, read from a stream over
// exactly its bytes. The configuration read has a finite positive frame rate and scale 1.0, keys only
// when they were all inside the input (never more than the cap), and an effect started on it (when
// it has keys and a picture) shows a key of the table at every step, looping or not.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "core/fs/input_stream.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_stream_input.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz_env::CStreamInput input;
    ovra::CByteArrayInputStream stream;
    if (!input.bOpen(data, size, stream)) {
        return 0;
    }
    SEffectConfig config{};
    CQuorSurface surface;
    CEffectManager::ReadEffectArchive(&stream, &input.Heap(), config, surface);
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
        input.Heap().Free(config.pKeys);
    }
    fuzz_env::Check(input.Heap().GetUsedSize() == 0);
    return 0;
}
