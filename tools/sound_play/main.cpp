// quor_sound_play: brings the sound device up on the host audio voices for a number of audio frames,
// one work step per display frame, and writes the outputs' final mixes as WAV files (--wav DIR, the
// null sink) or plays them on the desktop's audio device (--speaker). A developer's tool.
#include "platform/ax/ax_sink.h"
#include "sound/mela/mela_device.h"
#if QUOR_SOUND_SDL
#include "platform/ax/sdl/ax_sdl_sink.h"

#include <SDL.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: quor_sound_play --frames N [--wav DIR] [--speaker]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    uint64_t frames = 0;
    const char* wavDir = nullptr;
    bool bSpeaker = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtoull(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0') {
                return Usage();
            }
        } else if (std::strcmp(argv[i], "--wav") == 0 && i + 1 < argc) {
            wavDir = argv[++i];
        } else if (std::strcmp(argv[i], "--speaker") == 0) {
            bSpeaker = true;
        } else {
            return Usage();
        }
    }
    const MELADEVICEINITPARAM param{1};
    const uint32_t size = static_cast<uint32_t>(CMelaDevice::GetContextSize(param));
    std::unique_ptr<uint8_t[]> block(new uint8_t[size + 32]);
    void* aligned = block.get() + ((32 - reinterpret_cast<uintptr_t>(block.get()) % 32) % 32);
    CMelaDevice* device = nullptr;
    const int32_t created = CMelaDevice::CreateInstance(&device, param, aligned, size);
    if (created < 0) {
        std::fprintf(stderr, "quor_sound_play: the sound device failed to start (%d)\n", created);
        return 1;
    }
    if (wavDir != nullptr && !plat::bAxDumpOpen(wavDir)) {
        std::fprintf(stderr, "quor_sound_play: %s: cannot write the WAV files\n", wavDir);
        device->DeleteInstance();
        return 1;
    }
    const uint64_t first = plat::AxRenderedFrames();
    uint64_t steps = 0;
    bool bPlayed = false;
#if QUOR_SOUND_SDL
    // On the speaker SDL's audio thread pulls the frames; the work steps follow the display's rate.
    if (bSpeaker && plat::bAxSdlSinkOpen()) {
        while (plat::AxRenderedFrames() - first < frames) {
            device->DoWork(0);
            ++steps;
            SDL_Delay(16);
        }
        plat::AxSdlSinkClose();
        bPlayed = true;
    }
#else
    if (bSpeaker) {
        std::fprintf(stderr, "quor_sound_play: built without SDL2: sound goes to the null sink\n");
    }
#endif
    // The null sink: a display frame's share of audio frames, then its work step.
    while (!bPlayed && plat::AxRenderedFrames() - first < frames) {
        const uint64_t left = frames - (plat::AxRenderedFrames() - first);
        plat::AxPresent(left < 0xFFFFFFFFu ? static_cast<uint32_t>(left) : 0xFFFFFFFFu);
        device->DoWork(0);
        ++steps;
    }
    const uint64_t rendered = plat::AxRenderedFrames() - first;
    plat::AxDumpClose();
    device->DeleteInstance();
    std::printf("work steps: %llu\naudio frames: %llu\n", static_cast<unsigned long long>(steps),
                static_cast<unsigned long long>(rendered));
    return 0;
}
