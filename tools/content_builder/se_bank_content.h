// Sound-effect banks in the "SDWi" layout: a header block (tag, header chunk, program table, programs
// with their parts, sample records) and a sample data block of big-endian 16-bit PCM and DSP-ADPCM
// (encoded here with a fixed coefficient table), built from a description; and the sample bank of
// tones, sweeps and noise bursts of known lengths that the tests and the sound player play.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace content_builder {

using SeBytes = std::vector<uint8_t>;

struct SSeSampleSpec {
    std::vector<int16_t> pcm;
    uint32_t uiRate = 32000;
    bool bAdpcm = false;
    bool bLoop = false;
    uint32_t uiLoopStart = 0;  // samples
    uint32_t uiLoopEnd = 0;    // samples; 0: the end of the sample
    int32_t nLengthMs = 0;     // the record's length
};

struct SSePartSpec {
    int16_t sSample = 0;
    int32_t nVolume = 0;
    int32_t nTune = 0;
    int32_t nPan = 0;
    int32_t nFrontRear = 0;
    uint8_t bySpeakerMode = 1;
    uint32_t uiFlags = 0;
    int32_t volumeVariation[2] = {0, 0};
    int32_t pitchVariation[2] = {0, 0};
    int16_t delay[2] = {0, 0};
    uint32_t uiRandomGroup = 0;
    int32_t nLfeSend = 0;
};

struct SSeProgramSpec {
    bool bEmpty = false;  // an empty program number (offset 0xFFFFFFFF)
    uint8_t byPriority = 0;
    uint8_t byHoldMode = 0;
    uint8_t byReverbOn = 0;
    std::vector<SSePartSpec> parts;
    int32_t nVolume = 0;
    int32_t nReverbSend = 0;
    uint32_t uiFlagsA = 0;
    uint32_t uiFlagsB = 0;
    int32_t nMinDistance = 0;
    int32_t nMaxDistance = 0;
    int16_t duration[2] = {0, 0};
    int16_t fadeIn[2] = {0, 0};
    int16_t release[2] = {0, 0};
    int16_t sGroup = 0;
    int16_t sGroupLimit = 0;
    int32_t nInstanceLimit = 0;
    uint32_t uiCutoffRandom = 0;
    int32_t cutoff[2] = {0, 0};
    uint32_t uiLpfDistance = 0;
    uint32_t uiRandomGroups = 0;
};

struct SSeBankSpec {
    uint32_t uiBankPriority = 0;
    int32_t nBankVolume = 0;
    std::vector<SSeSampleSpec> samples;
    std::vector<SSeProgramSpec> programs;
};

struct SSeBankFiles {
    SeBytes header;
    SeBytes data;
};

// Field offsets of the header block a test may bend.
constexpr uint32_t kSeProgramTableOffset = 80;
constexpr uint32_t kSeSampleTableField = 40;

SSeBankFiles BuildSeBank(const SSeBankSpec& spec);
// The 96-byte DSP-ADPCM header and the 8-byte frames of the samples; loop context from the loop start.
// With keyEvery, every keyEvery-th frame and the loop start's frame are key frames that read no history.
SeBytes EncodeDspAdpcm(const std::vector<int16_t>& pcm, uint32_t rate, bool bLoop, uint32_t loopStart,
                       uint32_t keyEvery = 0);
// The nibble address of a sample number in DSP-ADPCM data (two header nibbles before each 14).
uint32_t uiAdpcmNibble(uint32_t sample);

// Signals: a sine tone, a linear sweep and a noise burst, at amplitude a of full scale.
std::vector<int16_t> SeTone(double hz, uint32_t ms, uint32_t rate, double a);
std::vector<int16_t> SeSweep(double fromHz, double toHz, uint32_t ms, uint32_t rate, double a);
std::vector<int16_t> SeNoise(uint32_t ms, uint32_t rate, double a, uint32_t seed);

// The sample bank: program 0 a 250 ms tone (PCM, one part); 1 a 400 ms sweep at 16,000 Hz with a
// 100 ms noise burst (ADPCM, two parts); 2 three parts (tone, noise, a looped 330 Hz PCM tone) cut
// at 500 ms; 3 a looped ADPCM tone cut at 600 ms; 4 the three one-shots chosen at random; 5 a 3-D
// program (distances 100 to 5,000, low-pass distance slope 1.0) of the looped tone.
SSeBankSpec SampleSeBankSpec();
SSeBankFiles BuildSampleSeBank();
// The sounding length in milliseconds of each program of the sample bank that ends by itself.
std::vector<uint32_t> SampleSeProgramLengths();
// Content tree names of the sample bank's two blocks.
inline const char* const kSampleSeBankHeaderName = "sound\\se_sample.seh";
inline const char* const kSampleSeBankDataName = "sound\\se_sample.sed";

}  // namespace content_builder
