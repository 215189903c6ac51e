// The host audio voices standing in for the console's audio mixer: start and stop, the frame and
// aux-bus callbacks, the two outputs (TV and GamePad) with their modes and final mix, the reverb
// records, voices (source formats PCM16, PCM8 and 4-bit ADPCM, volume ramp, per-channel device mix,
// low-pass, rate ratio) and the protection calls. A frame is 96 samples at 32,000 Hz. Frames are
// rendered only when a sink asks for them (ax_sink.h): the null sink as the stepped clock or a test
// steps it, the desktop's audio device from its own thread; never by the wall clock.
#pragma once
#include <cstdint>

constexpr uint32_t kAxSampleRate = 32000;
constexpr uint32_t kAxFrameSamples = 96;
constexpr uint32_t kAxMaxChannels = 6;
constexpr uint32_t kAxVoiceCount = 96;

// Outputs.
enum : uint32_t { AX_DEVICE_TV = 0, AX_DEVICE_DRC = 1, AX_DEVICE_COUNT = 2 };
// The aux buses of each output.
enum : uint32_t { AX_AUX_BUS_A = 0, AX_AUX_BUS_B = 1, AX_AUX_BUS_C = 2, AX_AUX_BUS_COUNT = 3 };
// TV modes: 0 stereo, 3 six channels, 5 mono. GamePad modes: 0 stereo, 1 surround, 5 mono.
enum : uint32_t { AX_TV_MODE_STEREO = 0, AX_TV_MODE_6CH = 3, AX_TV_MODE_MONO = 5 };
enum : uint32_t { AX_DRC_MODE_STEREO = 0, AX_DRC_MODE_SURROUND = 1, AX_DRC_MODE_MONO = 5 };
// Channels each output's buses carry: the TV six, the GamePad four.
constexpr uint32_t kAxBusChannels[AX_DEVICE_COUNT] = {6, 4};

// Voice source formats.
enum : uint16_t { AX_FORMAT_ADPCM = 0, AX_FORMAT_PCM16 = 10, AX_FORMAT_PCM8 = 25 };
enum : uint32_t { AX_VOICE_STOP = 0, AX_VOICE_RUN = 1 };
enum : uint32_t { AX_VOICE_NORMAL = 0, AX_VOICE_STREAM = 1 };
enum : uint32_t { AX_SRC_TYPE_NONE = 0, AX_SRC_TYPE_LINEAR = 1, AX_SRC_TYPE_HIGH = 2 };
// Voice priorities: 1 the lowest that can be taken, 31 the highest.
constexpr uint32_t kAxPriorityLowest = 1;
constexpr uint32_t kAxPriorityHighest = 31;

struct AXVoice;

using AXFrameCallback = void (*)();
// An aux bus's frame in place: channels one after another, kAxFrameSamples signed 32-bit samples each.
using AXAuxCallback = void (*)(int32_t* samples, uint32_t channels, void* context);
// The platform takes a voice back: the voice and the context given at acquisition.
using AXVoiceDropCallback = void (*)(AXVoice* voice, void* context);

// An output's frame just before it is made final: one buffer of numSamples signed 32-bit samples per
// channel (16-bit scale), which the callback may change in place; saturated to 16 bits after it.
struct AX_FINAL_MIX_CB_STRUCT {
    int32_t** data;
    uint16_t numChnsIn;
    uint16_t numChnsOut;
    uint16_t numSamples;
    uint16_t reserved;
};
using AXFinalMixCallback = void (*)(AX_FINAL_MIX_CB_STRUCT* info);

// Addresses count samples from data (nibbles for ADPCM, where each 8-byte frame starts with a header
// byte and a pad nibble pair: nibble addresses 16k and 16k + 1 are never samples).
struct AXVoiceOffsets {
    uint16_t format;
    uint16_t loopFlag;
    uint32_t loopAddress;
    uint32_t endAddress;  // the last sample played
    uint32_t currentAddress;
    const void* data;
    uint32_t dataBytes;  // bytes readable at data: addresses beyond it play silence
};

// DSP-ADPCM decoder state: eight coefficient pairs (Q11), gain, predictor/scale, history.
struct AXPBADPCM {
    int16_t coefs[16];
    uint16_t gain;
    uint16_t predScale;
    int16_t yn1;
    int16_t yn2;
};
// The state the decoder takes when it loops back.
struct AXPBADPCMLOOP {
    uint16_t loopPredScale;
    int16_t loopYn1;
    int16_t loopYn2;
};

// The sample-rate converter: source samples per output sample in 16.16 fixed point.
struct AXPBSRC {
    uint16_t ratioHi;
    uint16_t ratioLo;
};

// Volume (0x8000 = 1.0) and its per-sample change over the next frame.
struct AXPBVE {
    uint16_t volume;
    int16_t volumeDelta;
};

// One channel of a device mix: levels (0x8000 = 1.0) on the main bus and aux buses A, B, C, and each
// level's change per sample over the next frame, after which it holds where its ramp ended.
struct AXChannelMix {
    uint16_t main;
    uint16_t auxA;
    uint16_t auxB;
    uint16_t auxC;
    int16_t mainDelta;
    int16_t auxADelta;
    int16_t auxBDelta;
    int16_t auxCDelta;
};

// One-pole low-pass: y = a0 x + b0 y' (Q15), the coefficients from AXComputeLpfCoefs.
struct AXPBLPF {
    uint16_t on;
    int16_t yn1;
    uint16_t a0;
    uint16_t b0;
};

// A device's last final mix: interleaved 16-bit samples of one frame.
struct AXDeviceFinalOutputInfo {
    uint32_t channels;
    uint32_t samples;  // per channel
};

// Reverb records: the library's parameters, and the host's reverb made from them at init (null until
// then and after shutdown).
struct AXFX_REVERBHI_EXP {
    uint32_t earlyMode;
    float preDelayTimeMax;
    float preDelayTime;
    uint32_t fusedMode;
    float fusedTime;
    float coloration;
    float damping;
    float crosstalk;
    float earlyGain;
    float fusedGain;
    void* busIn;
    void* busOut;
    float outGain;
    float sendGain;
    uint32_t initialised;
    void* host;
};
struct AXFX_MULTI_CH_REVERB {
    uint32_t preset;
    uint32_t mode;
    uint32_t format;
    uint32_t initialised;
    void* host;
};
using AXFXAllocFunc = void* (*)(uint32_t size);
using AXFXFreeFunc = void (*)(void* block);

// Start and stop.
bool AXIsInit();
void AXInit();
void AXQuit();
void AXSetDspLoadLimit(float percent);
float AXGetDspLoadLimit();
float AXGetPpcLoadLimit();
uint32_t AXGetDspCycles();

// Callbacks.
AXFrameCallback AXRegisterFrameCallback(AXFrameCallback callback);
void AXRegisterCallback(AXFrameCallback callback);
// A null callback leaves the bus's samples as mixed.
void AXRegisterAuxCallback(uint32_t device, uint32_t bus, AXAuxCallback callback, void* context);
void AXGetAuxCallback(uint32_t device, uint32_t bus, AXAuxCallback* callback, void** context);
void AXSetAuxReturnVolume(uint32_t device, uint32_t bus, uint16_t volume);
// The final-mix callback of an output, called once per frame under the frame's lock (it must not
// call back into the audio system); null removes it. 0, or -1 for an unknown device.
int32_t AXRegisterDeviceFinalMixCallback(uint32_t device, AXFinalMixCallback callback);
int32_t AXGetDeviceFinalMixCallback(uint32_t device, AXFinalMixCallback* callback);

// Outputs.
uint32_t AXGetDeviceMode(uint32_t device);
int32_t AXSetDeviceCompressor(uint32_t device, uint32_t on);
// Copies the device's last final mix (interleaved i16) into buffer when it fits size bytes; 0, or -1
// for an unknown device or a buffer too small.
int32_t AXGetDeviceFinalOutput(uint32_t device, int16_t* buffer, uint32_t size, AXDeviceFinalOutputInfo* info);
int32_t AXSetDRCVSMode(uint32_t mode);
int32_t AXSetDRCVSLC(uint32_t lc);
int32_t AXSetDRCVSSpeakerPosition(uint32_t speaker, uint32_t angle);
int32_t AXSetDRCVSSurroundDepth(uint32_t speaker, float depth);
int32_t AXSetDRCVSDownmixBalance(uint32_t speaker, float balance);
int32_t AXSetDRCVSOutputGain(uint32_t speaker, float gain);
int32_t AXSetDRCVSSurroundLevelGain(uint32_t gain);
int32_t AXSetDRCVSLimiter(uint32_t on);
int32_t AXSetDRCVSLimiterThreshold(float threshold);

// Reverbs.
void AXFXSetHooks(AXFXAllocFunc alloc, AXFXFreeFunc free);
bool AXFXReverbHiExpInit(AXFX_REVERBHI_EXP* reverb);
uint32_t AXFXReverbHiExpGetMemSize(const AXFX_REVERBHI_EXP* reverb);
void AXFXReverbHiExpShutdown(AXFX_REVERBHI_EXP* reverb);
void AXFXReverbHiExpCallback(int32_t* samples, uint32_t channels, void* reverb);
bool AXFXMultiChReverbInit(AXFX_MULTI_CH_REVERB* reverb, uint32_t mode, uint32_t format);
uint32_t AXFXMultiChReverbGetMemSize(const AXFX_MULTI_CH_REVERB* reverb);
void AXFXMultiChReverbParametersPreset(AXFX_MULTI_CH_REVERB* reverb, uint32_t preset);
void AXFXMultiChReverbShutdown(AXFX_MULTI_CH_REVERB* reverb);
void AXFXMultiChReverbCallback(int32_t* samples, uint32_t channels, void* reverb);

// Voices.
AXVoice* AXAcquireVoiceEx(uint32_t priority, AXVoiceDropCallback callback, void* context);
void AXFreeVoice(AXVoice* voice);
void AXSetVoiceType(AXVoice* voice, uint32_t type);
void AXSetVoiceSrcType(AXVoice* voice, uint32_t type);
void AXSetVoiceOffsets(AXVoice* voice, const AXVoiceOffsets* offsets);
void AXGetVoiceOffsets(AXVoice* voice, AXVoiceOffsets* offsets);
void AXSetVoiceSrc(AXVoice* voice, const AXPBSRC* src);
void AXSetVoiceAdpcm(AXVoice* voice, const AXPBADPCM* adpcm);
void AXSetVoiceAdpcmLoop(AXVoice* voice, const AXPBADPCMLOOP* loop);
void AXSetVoiceVe(AXVoice* voice, const AXPBVE* ve);
// mix holds one entry per channel of the device's buses (kAxBusChannels).
void AXSetVoiceDeviceMix(AXVoice* voice, uint32_t device, uint32_t id, const AXChannelMix* mix);
void AXSetVoiceMixerSelect(AXVoice* voice, uint32_t mixer);
void AXSetVoiceLpf(AXVoice* voice, const AXPBLPF* lpf);
void AXSetVoiceLpfCoefs(AXVoice* voice, uint16_t a0, uint16_t b0);
void AXComputeLpfCoefs(uint16_t cutoffHz, uint16_t* a0, uint16_t* b0);
void AXSetVoiceState(AXVoice* voice, uint32_t state);
uint32_t AXGetVoiceState(const AXVoice* voice);
// Source samples per output sample; 0 freezes the voice.
void AXSetVoiceSrcRatio(AXVoice* voice, float ratio);
uint32_t AXGetVoiceIndex(const AXVoice* voice);

// Protection: the frame work waits while a user (or a voice's) change is under way.
void AXUserBegin();
void AXUserEnd();
bool AXUserIsProtected();
void AXVoiceBegin(AXVoice* voice);
void AXVoiceEnd(AXVoice* voice);
bool AXVoiceIsProtected(const AXVoice* voice);
