// Fuzz target for the sound front end's containers: the first byte chooses a bank header file
// ("WBH_"), a bank data file ("WBD_") or a whole stream-set container ("G1L_"); the rest is the file.
// An accepted bank file's body is read end to end, an accepted stream set's every stream is located
// and its first and last bytes read through the set's stream file, so that a size or offset the
// checks let through is caught by the sanitizer.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"

namespace {

// A device over a library device that is never called: the containers need only the front end.
ovra::CSoundDevice* pDevice()
{
    static ovra::CSoundDevice* device = [] {
        static std::unique_ptr<uint8_t[]> pool(new uint8_t[8u << 20]);
        static ovra::CMemoryAllocator heap;
        heap.Init(pool.get(), 8u << 20, 4, 4, 16);
        alignas(64) static uint8_t notUsed[64];
        const ovra::S_PD_SD_INIT_PARAMS params{reinterpret_cast<CMelaDevice*>(notUsed), {1}, {}, {}};
        return ovra::CSoundDevice::CreateSoundDevice(0, &params, &heap);
    }();
    return device;
}

uint8_t Touch(const void* body, uint32_t size)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(body);
    uint8_t sum = 0;
    for (uint32_t i = 0; i < size; ++i) {
        sum = static_cast<uint8_t>(sum + bytes[i]);
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1u << 20)) {
        return 0;
    }
    // The file in an allocation of its own size, so that a read past it is caught.
    const uint32_t fileBytes = static_cast<uint32_t>(size - 1);
    std::unique_ptr<uint8_t[]> file(new uint8_t[fileBytes == 0 ? 1 : fileBytes]);
    for (uint32_t i = 0; i < fileBytes; ++i) {
        file[i] = data[1 + i];
    }
    ovra::CByteArrayInputStream in;
    in.Open(file.get(), 0, fileBytes);
    ovra::CSoundDevice* device = pDevice();
    volatile uint8_t sink = 0;
    switch (data[0] % 3) {
    case 0:
        if (ovra::CSoundBankHeaderData* header = device->CreateSoundBankHeaderData(&in, nullptr)) {
            sink = Touch(header->pGetBody(), header->uiGetBodySize());
            ovra::SoundRelease(header);
        }
        break;
    case 1:
        if (ovra::CSoundBankData* body = device->CreateSoundBankData(&in, nullptr)) {
            sink = Touch(body->pGetBody(), body->uiGetBodySize());
            ovra::SoundRelease(body);
        }
        break;
    default:
        if (ovra::CCafeSoundStreamset* set = device->CreateSoundStreamset(&in, nullptr)) {
            for (uint32_t k = 0; k < set->uiGetStreamCount(); ++k) {
                uint32_t offset = 0;
                uint32_t length = 0;
                uint8_t edge[2] = {};
                if (set->bGetStream(k, &offset, &length) && length > 0) {
                    set->pGetStreamFile()->Read(edge, 1, offset, nullptr);
                    set->pGetStreamFile()->Read(edge + 1, 1, offset + length - 1, nullptr);
                    sink = static_cast<uint8_t>(edge[0] + edge[1]);
                }
            }
            ovra::SoundRelease(set);
        }
        break;
    }
    static_cast<void>(sink);
    return 0;
}
