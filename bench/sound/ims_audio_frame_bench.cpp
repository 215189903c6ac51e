// One audio frame of the in-memory stream player with four voices sounding: the voices' frame step
// (envelope, level ramps, retired voices) and the host voices mixed and resampled, a request pass every
// fifth frame (the display's rate) with a volume fade on every track so that every voice remixes. The
// goal is far under the frame's own length, 3 ms.
#include "content_builder/game_sound_content.h"
#include "platform/ax/ax_sink.h"
#include "sound/mela/mela_device.h"
#include "sound/mela/mela_ims_player.h"
#include "sound/mela/mela_str_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

struct SImsBlock {
    explicit SImsBlock(uint32_t size) : data(static_cast<uint8_t*>(std::aligned_alloc(64, (size + 63u) & ~63u))) {}
    ~SImsBlock() { std::free(data); }
    uint8_t* data;
};

void BM_ImsAudioFrame(benchmark::State& state)
{
    const MELADEVICEINITPARAM deviceParam{1};
    SImsBlock deviceBlock(static_cast<uint32_t>(CMelaDevice::GetContextSize(deviceParam)));
    CMelaDevice* device = nullptr;
    if (CMelaDevice::CreateInstance(&device, deviceParam, deviceBlock.data,
                                    static_cast<uint32_t>(CMelaDevice::GetContextSize(deviceParam))) != 0) {
        state.SkipWithError("the sound device did not start");
        return;
    }
    constexpr uint32_t kVoiceBytes = 64 * 1024;
    SImsBlock voiceBlock(4 * kVoiceBytes);
    const MELAIMSPLAYERINITPARAM param{0, 4, 4 * kVoiceBytes, voiceBlock.data, 1};
    const uint32_t size = CMelaImsPlayer::GetContextSize(param);
    SImsBlock playerBlock(size);
    CMelaImsPlayer* player = nullptr;
    CMelaImsPlayer::CreateInstance(&player, device, param, playerBlock.data, size);
    // A one-second tone at 24,000 Hz made to loop, so that every voice resamples and none ends.
    std::vector<uint8_t> voice =
        content_builder::BuildWiiVoice(content_builder::SeTone(330.0, 1000, 24000, 0.5), 24000);
    voice[32 + 0x0D] = 1;  // the loop flag of the sample block
    CMelaStrFile file;
    file.Open(voice.data(), static_cast<uint32_t>(voice.size()), nullptr);
    std::vector<uint32_t> ids(4);
    for (uint32_t k = 0; k < 4; ++k) {
        MELAIMS2DPLAYPARAMEX play{};
        play.common.volume = 0.8f;
        play.common.pitch = 0.1f * static_cast<float>(k);
        play.common.effectSend = 0.3f;
        play.pan = static_cast<float>(k) / 1.5f - 1.0f;
        player->Play(1u << k, &file, 0, play, &ids[k]);
    }
    device->DoWork(0);
    uint32_t frame = 0;
    for (auto _ : state) {
        plat::AxRenderFrames(1);
        if (++frame % 5 == 0) {
            for (uint32_t id : ids) {
                player->SetVolume(id, (frame % 10) == 0 ? 0.5f : 1.0f, 100);
            }
            device->DoWork(0);
        }
    }
    player->DeleteInstance();
    file.Close(nullptr);
    device->DeleteInstance();
}
BENCHMARK(BM_ImsAudioFrame)->Unit(benchmark::kMillisecond);

}  // namespace
