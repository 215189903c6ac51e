// Streamed music in the "WiiBGM" layout: a 2,048-byte header (lengths, loop points, data size, channel
// count, rate and each channel's DSP-ADPCM header) and the channels' ADPCM data interleaved byte by
// byte; and the sample streams the tests and the sound player play: tones whose frequency steps up
// every second, so that a position can be read back from what sounds.
#pragma once
#include "content_builder/se_bank_content.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content_builder {

struct SBgmStreamSpec {
    uint32_t uiRate = 32000;
    std::vector<std::vector<int16_t>> channels;  // each channel's samples, all of one length
    uint32_t uiLoopStart = 0;                    // samples
    uint32_t uiLoopEnd = 0;                      // samples; 0: the end of the data
    bool bLoop = true;                           // the channels' loop flag
};

// Header field offsets a test may bend.
constexpr uint32_t kBgmLengthField = 0x10;
constexpr uint32_t kBgmLoopStartField = 0x14;
constexpr uint32_t kBgmLoopEndField = 0x18;
constexpr uint32_t kBgmDataSizeField = 0x1C;
constexpr uint32_t kBgmChannelsField = 0x20;
constexpr uint32_t kBgmRateField = 0x24;
constexpr uint32_t kBgmChannelHeaders = 0x40;
constexpr uint32_t kBgmDataStart = 0x800;
// Every this many ADPCM frames (and at the loop start) a frame reads no decoder history, so that a
// ring the player wraps anywhere sounds right again within a few milliseconds.
constexpr uint32_t kBgmKeyFrameEvery = 16;

SeBytes BuildBgmStream(const SBgmStreamSpec& spec);

// A tone of seconds s whose frequency is baseHz + k * stepHz during second k.
std::vector<int16_t> BgmSteppedTone(uint32_t seconds, uint32_t rate, double baseHz, double stepHz, double a);
// The frequency of the stepped tone's second k for channel c of a sample stream.
double BgmSampleHz(uint32_t channel, uint32_t second);

// The sample streams: a stereo stream of about 5 s looping from about 1 s, a stereo one-shot of 2 s and
// a six-channel stream of about 3 s looping from its start; each channel a stepped tone of its own
// base. The looping ones' lengths and loop starts are whole multiples of 128 ADPCM frames (1,792
// samples, 1,024 bytes a channel), as are the players' rings, so that every ring wrap and the loop
// start fall on key frames.
struct SBgmSample {
    std::string name;  // content tree name
    uint32_t uiChannels;
    uint32_t uiLength;     // samples
    uint32_t uiLoopStart;  // samples
    bool bLoop;
};
std::vector<SBgmSample> SampleBgmStreams();
SeBytes BuildSampleBgmStream(const SBgmSample& sample);

}  // namespace content_builder
