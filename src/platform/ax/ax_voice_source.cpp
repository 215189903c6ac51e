// A voice's source: the next sample at its current address in its format (PCM16 big-endian, PCM8,
// DSP-ADPCM decoded frame by frame with the standard predictor), the loop back with the ADPCM loop
// context, the stop at the end, and the resampling to the output rate through libsamplerate while
// the rate ratio is not 1.
#include "platform/ax/ax_state.h"

#include <samplerate.h>

namespace plat {

namespace {

// ADPCM nibbles: each 8-byte frame is one header byte (predictor << 4 | scale shift), one pad
// byte's worth of nibble addresses, then 14 sample nibbles.
constexpr uint32_t kAdpcmFrameNibbles = 16;

bool bByteAt(const AXVoice* voice, uint32_t byte, uint8_t* value)
{
    if (voice->offsets.data == nullptr || byte >= voice->offsets.dataBytes) {
        return false;
    }
    *value = static_cast<const uint8_t*>(voice->offsets.data)[byte];
    return true;
}

int16_t Clamp16(int32_t v)
{
    return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

int16_t AdpcmSample(AXVoice* voice, uint32_t* address)
{
    uint8_t byte = 0;
    if ((*address % kAdpcmFrameNibbles) == 0) {
        if (bByteAt(voice, *address / 2, &byte)) {
            voice->adpcm.predScale = byte;
        }
        *address += 2;
    }
    int32_t nibble = 0;
    if (bByteAt(voice, *address / 2, &byte)) {
        nibble = ((*address & 1) != 0) ? (byte & 0xF) : (byte >> 4);
    }
    if (nibble >= 8) {
        nibble -= 16;
    }
    const uint32_t predictor = (voice->adpcm.predScale >> 4) & 7;
    const int32_t scale = 1 << (voice->adpcm.predScale & 0xF);
    const int32_t c1 = voice->adpcm.coefs[predictor * 2];
    const int32_t c2 = voice->adpcm.coefs[predictor * 2 + 1];
    const int32_t predicted = c1 * voice->adpcm.yn1 + c2 * voice->adpcm.yn2;
    const int16_t sample = Clamp16((nibble * scale * 2048 + 1024 + predicted) >> 11);
    voice->adpcm.yn2 = voice->adpcm.yn1;
    voice->adpcm.yn1 = sample;
    return sample;
}

// The sample at the current address; then the address moves on, loops back or the voice stops.
float SourceSample(AXVoice* voice)
{
    if (voice->state != AX_VOICE_RUN) {
        return 0.0f;
    }
    AXVoiceOffsets& o = voice->offsets;
    uint32_t address = o.currentAddress;
    int32_t sample = 0;
    uint8_t hi = 0;
    uint8_t lo = 0;
    switch (o.format) {
    case AX_FORMAT_PCM16:
        if (address < 0x80000000u && bByteAt(voice, address * 2, &hi) && bByteAt(voice, address * 2 + 1, &lo)) {
            sample = static_cast<int16_t>(static_cast<uint16_t>(hi << 8 | lo));
        }
        break;
    case AX_FORMAT_PCM8:
        if (bByteAt(voice, address, &hi)) {
            sample = static_cast<int8_t>(hi) * 256;
        }
        break;
    default:
        sample = AdpcmSample(voice, &address);
        break;
    }
    if (address >= o.endAddress) {
        if (o.loopFlag != 0) {
            address = o.loopAddress;
            if (o.format == AX_FORMAT_ADPCM) {
                voice->adpcm.predScale = voice->adpcmLoop.loopPredScale;
                voice->adpcm.yn1 = voice->adpcmLoop.loopYn1;
                voice->adpcm.yn2 = voice->adpcmLoop.loopYn2;
            }
        } else {
            voice->state = AX_VOICE_STOP;
            AxJournal("end v%u at %u", voice->index, address);
        }
    } else {
        ++address;
    }
    o.currentAddress = address;
    return static_cast<float>(sample);
}

}  // namespace

void AxVoiceReset(AXVoice* voice)
{
    if (voice->resampler != nullptr) {
        src_delete(voice->resampler);
    }
    const uint32_t index = voice->index;
    *voice = AXVoice{};
    voice->index = index;
    voice->ratio = 1.0f;
    voice->ve.volume = 0x8000;
}

bool bAxVoiceRender(AXVoice* voice, float* out)
{
    if (voice->state != AX_VOICE_RUN || voice->ratio <= 0.0f) {
        return false;
    }
    if (voice->ratio == 1.0f && voice->inputUsed == voice->inputCount) {
        for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
            out[i] = SourceSample(voice);
        }
        return true;
    }
    if (voice->resampler == nullptr) {
        int error = 0;
        voice->resampler = src_new(SRC_SINC_FASTEST, 1, &error);
        if (voice->resampler == nullptr) {
            return false;
        }
    }
    // libsamplerate's ratio is output over input and stays within 1/256 to 256.
    double ratio = 1.0 / static_cast<double>(voice->ratio);
    ratio = ratio < 1.0 / 256.0 ? 1.0 / 256.0 : (ratio > 256.0 ? 256.0 : ratio);
    uint32_t produced = 0;
    for (uint32_t pass = 0; produced < kAxFrameSamples && pass < 256; ++pass) {
        if (voice->inputUsed == voice->inputCount) {
            for (float& s : voice->input) {
                s = SourceSample(voice);
            }
            voice->inputCount = static_cast<uint32_t>(sizeof(voice->input) / sizeof(voice->input[0]));
            voice->inputUsed = 0;
        }
        SRC_DATA data{};
        data.data_in = voice->input + voice->inputUsed;
        data.input_frames = static_cast<long>(voice->inputCount - voice->inputUsed);
        data.data_out = out + produced;
        data.output_frames = static_cast<long>(kAxFrameSamples - produced);
        data.src_ratio = ratio;
        if (src_process(voice->resampler, &data) != 0) {
            break;
        }
        voice->inputUsed += static_cast<uint32_t>(data.input_frames_used);
        produced += static_cast<uint32_t>(data.output_frames_gen);
    }
    for (uint32_t i = produced; i < kAxFrameSamples; ++i) {
        out[i] = 0.0f;
    }
    return true;
}

}  // namespace plat
