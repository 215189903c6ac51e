// One audio frame of the sound-effect library with 64 voices sounding: the back end's frame
// callback ramping their levels and the host voices mixed, resampled and filtered, a work step every
// fifth frame (the display's rate) with the master volume fading so that every voice remixes. The
// goal is the frame's own length, 3 ms.
#include "content_builder/se_bank_content.h"
#include "platform/ax/ax_sink.h"
#include "sound/mela/mela_device.h"
#include "sound/mela/mela_se_manager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

struct SBlock {
    explicit SBlock(uint32_t size) : data(static_cast<uint8_t*>(std::aligned_alloc(32, (size + 31u) & ~31u))) {}
    ~SBlock() { std::free(data); }
    uint8_t* data;
};

void BM_SeAudioFrame64Voices(benchmark::State& state)
{
    const MELADEVICEINITPARAM deviceParam{1};
    SBlock deviceBlock(static_cast<uint32_t>(CMelaDevice::GetContextSize(deviceParam)));
    CMelaDevice* device = nullptr;
    if (CMelaDevice::CreateInstance(&device, deviceParam, deviceBlock.data,
                                    static_cast<uint32_t>(CMelaDevice::GetContextSize(deviceParam))) != 0) {
        state.SkipWithError("the sound device did not start");
        return;
    }
    const MELASEMANAGERINITPARAM param{0, 7, 1, 60, 7, 53};
    SBlock seBlock(static_cast<uint32_t>(CMelaSeManager::GetContextSize(param)));
    CMelaSeManager* se = nullptr;
    CMelaSeManager::CreateInstance(&se, device, param, seBlock.data, static_cast<uint32_t>(CMelaSeManager::GetContextSize(param)));
    // Program 5 of the sample bank: a looped ADPCM tone without an end, every other voice at a pitch
    // that needs the resampler.
    const content_builder::SSeBankFiles bank = content_builder::BuildSampleSeBank();
    const MELASEBANKINFO info{bank.header.data(), bank.data.data(), static_cast<uint32_t>(bank.header.size()),
                              static_cast<uint32_t>(bank.data.size())};
    se->SetBankData(0, 0, info);
    CWiiSe& backEnd = static_cast<CMelaSeManagerCore*>(se)->GetDriver().GetBackEnd();
    for (uint32_t i = 0; i < 64; ++i) {
        const SSePlayValues values{0, 0, 0, 0.5f, (i % 2) != 0 ? 0.1f : 0.0f, (static_cast<float>(i) / 32.0f) - 1.0f, 1.0f};
        backEnd.Play2D(MELA_SEPLAY_TV_AND_DRC, 0, 0, 5, 60, i, values);
    }
    device->DoWork(0);
    uint32_t frame = 0;
    for (auto _ : state) {
        plat::AxRenderFrames(1);
        if (++frame % 5 == 0) {
            se->SetMasterVolume((frame % 10) == 0 ? 0.5f : 1.0f, 100);
            device->DoWork(0);
        }
    }
    state.counters["voices"] = static_cast<double>(backEnd.uiVoicesBusy());
    se->DeleteInstance();
    device->DeleteInstance();
}
BENCHMARK(BM_SeAudioFrame64Voices)->Unit(benchmark::kMillisecond);

}  // namespace
