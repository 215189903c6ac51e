// The host audio voices' shared state: the voices, the callbacks, the outputs and the journal, under
// one recursive lock that every call and the whole of each rendered frame hold.
#pragma once
#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_mutex.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct SRC_STATE_tag;

namespace plat {
struct SAxResampleTrack;
}

// The journal keeps this many of its latest lines until they are taken.
constexpr size_t kAxJournalLines = 65536;

struct AXVoice {
    uint32_t index;
    bool bAcquired;
    uint32_t priority;
    AXVoiceDropCallback dropCallback;
    void* context;
    uint32_t type;
    uint32_t srcType;
    uint32_t state;
    uint32_t mixer;
    AXVoiceOffsets offsets;
    AXPBADPCM adpcm;
    AXPBADPCMLOOP adpcmLoop;
    AXPBVE ve;
    AXChannelMix mix[AX_DEVICE_COUNT][kAxMaxChannels];
    AXPBLPF lpf;
    float ratio;
    uint32_t protectDepth;
    // The resampler, made once and kept while the voice is taken again (reset when a new sound starts
    // on it), and its input not yet consumed (used while the ratio is not 1).
    SRC_STATE_tag* resampler;
    float input[32];
    uint32_t inputCount;
    uint32_t inputUsed;
    // The frames converted since the sound started; whether the resampler itself holds their state
    // (else they were replayed from the track and it is rebuilt from the track when first needed); the
    // track they follow (replayed) or are written to (converted).
    uint32_t resampledFrames;
    bool bResamplerLive;
    std::shared_ptr<plat::SAxResampleTrack> track;
};

namespace plat {

struct SAxState {
    SMutex lock;
    bool bInit;
    float dspLoadLimit;
    AXFrameCallback frameCallback;
    AXFrameCallback userCallback;
    AxAfterFramesHook afterFrames;
    AXAuxCallback auxCallback[AX_DEVICE_COUNT][AX_AUX_BUS_COUNT];
    void* auxContext[AX_DEVICE_COUNT][AX_AUX_BUS_COUNT];
    uint16_t auxReturn[AX_DEVICE_COUNT][AX_AUX_BUS_COUNT];
    AXFinalMixCallback finalMixCallback[AX_DEVICE_COUNT];
    uint32_t deviceMode[AX_DEVICE_COUNT];
    uint32_t compressor[AX_DEVICE_COUNT];
    int16_t finalMix[AX_DEVICE_COUNT][kAxFrameSamples * kAxMaxChannels];
    // The magnitude of each final channel's largest sample in finalMix.
    int32_t finalPeaks[AX_DEVICE_COUNT][kAxMaxChannels];
    uint32_t userDepth;
    AXVoice voices[kAxVoiceCount];
    // The voices from this index on are free (a voice is taken first free first, so the taken ones
    // stay at the front): raised when one is taken, lowered by each frame's walk over them.
    uint32_t voicesUsed;
    uint64_t renderedFrames;
    uint32_t presentCarry;  // samples x 60 owed to the next present
    bool bPulled;
    // The latest kAxJournalLines lines: a ring of at most that many slots, each kept once made so that
    // a new line reuses an old one's room; journalCount of them from slot journalFirst on.
    std::vector<std::string> journal;
    size_t journalFirst;
    size_t journalCount;
    // Whether the journal has a reader: lines are made only from the first take on.
    bool bJournalRead;
    std::FILE* dump[AX_DEVICE_COUNT];
    uint32_t dumpFrames;
    AXFXAllocFunc fxAlloc;
    AXFXFreeFunc fxFree;
};

// The one state, its lock initialised on first use.
SAxState& AxState();
void AxJournal(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Whether the journal keeps lines (it has a reader), for a caller that would build a line's parts.
inline bool bAxJournalOn() { return AxState().bJournalRead; }
// Resets a voice to its free state (its resampler kept for the next sound, its track let go).
void AxVoiceReset(AXVoice* voice);
// Releases a voice's resampler (when the audio system stops).
void AxVoiceFreeResampler(AXVoice* voice);
// The voice's next count source samples (16-bit scale), its address moved on, looped or stopped.
void AxSourceSamples(AXVoice* voice, float* out, uint32_t count);
// The voice's next frame through its resampler at its ratio; false when it has none and none can be made.
bool bAxResampleFrame(AXVoice* voice, float* out);
// Renders the voice's next frame into out (16-bit scale); false when it plays nothing.
bool bAxVoiceRender(AXVoice* voice, float* out);
// A mixed sample rounded half away from zero (as std::lround); and rounded into 16 bits.
int32_t AxRoundSample(float v);
int32_t AxSaturate16(float v);
// A channel of a frame (kAxFrameSamples) through AxSaturate16 into to; returns the largest magnitude
// among the results.
int32_t AxSaturateRow(const float* from, int16_t* to);
// A voice's frame scaled by its volume ramp: the volume (0 to 0xFFFF) steps by delta after each
// sample, held to 0 to 0xFFFF; returns the volume after the last step.
int32_t AxRampVolume(float* out, int32_t start, int32_t delta);
// Where a level stepped by delta per sample ends after one frame, held to 0..0xFFFF.
int32_t AxRampEnd(int32_t start, int32_t delta);
// Adds in, scaled sample by sample by the level (0x8000 = 1.0) the start plus i deltas gives (held to
// 0..0xFFFF), to bus.
void AxAddRamped(float* bus, const float* in, int32_t start, int32_t delta);
// Final mix written out to the dump files.
void AxDumpFrame();

}  // namespace plat
