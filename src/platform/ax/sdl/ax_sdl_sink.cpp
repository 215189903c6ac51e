// The SDL2 audio sink: its device, and the callback that renders frames and hands SDL the TV's
// final mix, a frame's leftover kept for the next call.
#include "platform/ax/sdl/ax_sdl_sink.h"

#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"

#include <SDL.h>

#include <cstdio>
#include <algorithm>
#include <cstring>

namespace plat {
namespace {

// One global record joins the two halves: opening fills in the channel count and the device, then
// the callback renders a frame at a time into the record's buffer and copies it out in whatever
// lengths SDL asks for. The channel count must be set before the device is unpaused, because the
// callback sizes its frames by it. Closing shuts the device before it ends pulled mode.
struct SSdlSink {
    SDL_AudioDeviceID device;
    uint32_t channels;
    int16_t frame[kAxFrameSamples * kAxMaxChannels];
    // Both start at 0, so the first callback finds them equal and renders before it copies
    // anything.
    uint32_t frameBytes;
    uint32_t frameUsed;
};

SSdlSink g_sink{};

// On SDL's audio thread: whole frames rendered as SDL asks for bytes.
void Pull(void*, Uint8* stream, int length)
{
    uint32_t filled = 0;
    const uint32_t wanted = static_cast<uint32_t>(length);
    while (filled < wanted) {
        // If a frame were 384 bytes and SDL asked for 1,024, the loop would copy 384, 384 and 256,
        // and leave 128 for the next call.
        if (g_sink.frameUsed == g_sink.frameBytes) {
            AxRenderFrames(1);
            AXDeviceFinalOutputInfo info{};
            // When the mix can't be had, or has another channel count, a silent frame of the usual
            // size takes its place, so the stream is still filled to the end.
            if (!AXIsInit() || AXGetDeviceFinalOutput(AX_DEVICE_TV, g_sink.frame, sizeof(g_sink.frame), &info) != 0
                || info.channels != g_sink.channels) {
                std::memset(g_sink.frame, 0, sizeof(g_sink.frame));
            }
            g_sink.frameBytes = kAxFrameSamples * g_sink.channels * sizeof(int16_t);
            g_sink.frameUsed = 0;
        }
        const uint32_t take = std::min(wanted - filled, g_sink.frameBytes - g_sink.frameUsed);
        std::memcpy(stream + filled, reinterpret_cast<const Uint8*>(g_sink.frame) + g_sink.frameUsed, take);
        g_sink.frameUsed += take;
        filled += take;
    }
}

}  // namespace

bool bAxSdlSinkOpen()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "quor: no audio device (%s): sound goes to the null sink\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(kAxSampleRate);
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(AxFinalChannels(AX_DEVICE_TV));
    want.samples = 512;
    want.callback = &Pull;
    SDL_AudioSpec have{};
    g_sink = SSdlSink{};
    g_sink.channels = want.channels;
    // With no allowed changes, SDL converts behind the callback, which can count on the format and
    // channels asked for. The device opens paused.
    g_sink.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_sink.device == 0) {
        std::fprintf(stderr, "quor: no audio device (%s): sound goes to the null sink\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Set before unpausing, so that pulled mode is already on when the first callback renders.
    AxSetPulled(true);
    SDL_PauseAudioDevice(g_sink.device, 0);
    return true;
}

void AxSdlSinkClose()
{
    if (g_sink.device != 0) {
        SDL_CloseAudioDevice(g_sink.device);
        g_sink.device = 0;
        AxSetPulled(false);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace plat
