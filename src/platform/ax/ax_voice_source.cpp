// A voice's source: the next sample at its current address in its format (PCM16 big-endian, PCM8,
// DSP-ADPCM decoded frame by frame with the standard predictor), the loop back with the ADPCM loop
// context, the stop at the end; a frame of them as they are while the rate ratio is 1, through the
// voice's resampler otherwise.
#include "platform/ax/ax_adpcm_memo.h"
#include "platform/ax/ax_state.h"

#include <samplerate.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The run AdpcmRun decodes, below limit.
uint32_t AdpcmDecodeRun(AXVoice* voice, float* out, uint32_t wanted, uint64_t limit)
{
    AXVoiceOffsets& o = voice->offsets;
    const uint8_t* const bytes = static_cast<const uint8_t*>(o.data);
    uint32_t a = o.currentAddress;
    int32_t yn1 = voice->adpcm.yn1;
    int32_t yn2 = voice->adpcm.yn2;
    uint32_t done = 0;
    while (done < wanted) {
        uint32_t inFrame = a % kAdpcmFrameNibbles;
        if (inFrame == 1) {
            break;  // a pad nibble read as a sample
        }
        if (inFrame == 0) {
            // The header, then the first sample: that sample no end, its byte within the data.
            if (static_cast<uint64_t>(a) + 2 >= limit) {
                break;
            }
            voice->adpcm.predScale = bytes[a / 2];
            a += 2;
            inFrame = 2;
        }
        if (a >= limit) {
            break;
        }
        uint32_t count = kAdpcmFrameNibbles - inFrame;
        count = count < wanted - done ? count : wanted - done;
        count = count < limit - a ? count : static_cast<uint32_t>(limit - a);
        const uint32_t predictor = (voice->adpcm.predScale >> 4) & 7;
        const int32_t step = (1 << (voice->adpcm.predScale & 0xF)) * 2048;
        const int32_t c1 = voice->adpcm.coefs[predictor * 2];
        const int32_t c2 = voice->adpcm.coefs[predictor * 2 + 1];
        // A signed nibble: the byte's high one or its low one, its sign spread by the arithmetic shift.
        const auto decode = [c1, c2, step, &yn1, &yn2](int32_t nibble) {
            int32_t sample = (nibble * step + 1024 + (c1 * yn1 + c2 * yn2)) >> 11;
            sample = sample < -32768 ? -32768 : sample;
            sample = sample > 32767 ? 32767 : sample;
            yn2 = yn1;
            yn1 = sample;
            return static_cast<float>(sample);
        };
        const auto high = [](uint8_t byte) { return static_cast<int32_t>(static_cast<int8_t>(byte)) >> 4; };
        const auto low = [](uint8_t byte) { return static_cast<int32_t>(static_cast<uint32_t>(byte) << 28) >> 28; };
        float* to = out + done;
        const uint32_t end = a + count;
        if ((a & 1) != 0) {
            *to++ = decode(low(bytes[a / 2]));
            ++a;
        }
        // The whole bytes, two samples each, then a high nibble left over.
        const uint8_t* at = bytes + a / 2;
        const uint8_t* const pairsEnd = bytes + end / 2;
        for (; at < pairsEnd; ++at, to += 2) {
            const uint8_t byte = *at;
            to[0] = decode(high(byte));
            to[1] = decode(low(byte));
        }
        if ((end & 1) != 0 && end > a) {
            *to++ = decode(high(*at));
        }
        a = end;
        done += count;
    }
    voice->adpcm.yn1 = static_cast<int16_t>(yn1);
    voice->adpcm.yn2 = static_cast<int16_t>(yn2);
    o.currentAddress = a;
    return done;
}

// The samples from the current nibble address on, as AdpcmSample and SourceSample give them one by
// one, across the frames' headers: none of them at or past the end address or beyond the data, so that
// no address check, loop back or stop falls among them (a header is taken only with the sample after
// it). A run decoded before from the same start and bytes is given back from the memo. Returns how
// many it decoded (0 when the next sample needs the checks).
uint32_t AdpcmRun(AXVoice* voice, float* out, uint32_t wanted)
{
    const AXVoiceOffsets& o = voice->offsets;
    if (o.data == nullptr) {
        return 0;
    }
    // The samples a run may decode lie below the end address and within the data's nibbles.
    const uint64_t dataNibbles = 2 * static_cast<uint64_t>(o.dataBytes);
    const uint64_t limit = o.endAddress < dataNibbles ? o.endAddress : dataNibbles;
    const SAdpcmRunStart start = AdpcmRunStart(voice, wanted, limit);
    if (const uint32_t replayed = AdpcmMemoReplay(start, voice, out)) {
        return replayed;
    }
    const uint32_t done = AdpcmDecodeRun(voice, out, wanted, limit);
    AdpcmMemoKeep(start, voice, out, done);
    return done;
}

// The PCM samples from the current address on, as SourceSample gives them one by one: none of them at
// or past the end address or beyond the data. Returns how many (0 when the next sample needs the checks).
uint32_t PcmRun(AXVoice* voice, float* out, uint32_t wanted)
{
    const AXVoiceOffsets& o = voice->offsets;
    const uint32_t a = o.currentAddress;
    const uint32_t bytesPerSample = o.format == AX_FORMAT_PCM16 ? 2u : 1u;
    if (a >= o.endAddress || o.data == nullptr || a >= 0x80000000u) {
        return 0;
    }
    uint32_t count = wanted < o.endAddress - a ? wanted : o.endAddress - a;
    const uint32_t readable = o.dataBytes / bytesPerSample;  // whole samples within the data
    if (a >= readable) {
        return 0;
    }
    count = count < readable - a ? count : readable - a;
    const uint8_t* const bytes = static_cast<const uint8_t*>(o.data);
    if (bytesPerSample == 2) {
        const uint8_t* const from = bytes + static_cast<size_t>(a) * 2;
        uint32_t i = 0;
#if defined(__SSE2__)
        // Eight samples a step: each 16-bit word's bytes swapped, the word's sign spread into 32 bits.
        for (; i + 8 <= count; i += 8) {
            const __m128i big = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 2 * i));
            const __m128i words = _mm_or_si128(_mm_slli_epi16(big, 8), _mm_srli_epi16(big, 8));
            const __m128i first = _mm_srai_epi32(_mm_unpacklo_epi16(words, words), 16);
            const __m128i second = _mm_srai_epi32(_mm_unpackhi_epi16(words, words), 16);
            _mm_storeu_ps(out + i, _mm_cvtepi32_ps(first));
            _mm_storeu_ps(out + i + 4, _mm_cvtepi32_ps(second));
        }
#endif
        for (; i < count; ++i) {
            const uint8_t* const at = from + static_cast<size_t>(i) * 2;
            out[i] = static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(at[0] << 8 | at[1])));
        }
    } else {
        for (uint32_t i = 0; i < count; ++i) {
            out[i] = static_cast<float>(static_cast<int8_t>(bytes[a + i]) * 256);
        }
    }
    voice->offsets.currentAddress = a + count;
    return count;
}

// The next count source samples, as count calls of SourceSample give them: the runs between the
// addresses that need a check (a frame header, the end, the data's end) taken several at a time.
void SourceSamples(AXVoice* voice, float* out, uint32_t count)
{
    uint32_t done = 0;
    while (done < count) {
        if (voice->state != AX_VOICE_RUN) {
            for (; done < count; ++done) {
                out[done] = 0.0f;
            }
            return;
        }
        const uint16_t format = voice->offsets.format;
        const uint32_t run = format == AX_FORMAT_PCM16 || format == AX_FORMAT_PCM8
            ? PcmRun(voice, out + done, count - done)
            : AdpcmRun(voice, out + done, count - done);
        if (run != 0) {
            done += run;
            continue;
        }
        out[done++] = SourceSample(voice);
    }
}

}  // namespace

void AxSourceSamples(AXVoice* voice, float* out, uint32_t count)
{
    SourceSamples(voice, out, count);
}

void AxVoiceReset(AXVoice* voice)
{
    SRC_STATE_tag* const resampler = voice->resampler;
    const uint32_t index = voice->index;
    *voice = AXVoice{};
    voice->index = index;
    voice->ratio = 1.0f;
    voice->ve.volume = 0x8000;
    voice->resampler = resampler;
}

void AxVoiceFreeResampler(AXVoice* voice)
{
    if (voice->resampler != nullptr) {
        src_delete(voice->resampler);
        voice->resampler = nullptr;
    }
}

bool bAxVoiceRender(AXVoice* voice, float* out)
{
    if (voice->state != AX_VOICE_RUN || voice->ratio <= 0.0f) {
        return false;
    }
    if (voice->ratio == 1.0f && voice->inputUsed == voice->inputCount) {
        SourceSamples(voice, out, kAxFrameSamples);
        return true;
    }
    return bAxResampleFrame(voice, out);
}

}  // namespace plat
