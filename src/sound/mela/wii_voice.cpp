// The in-memory voice back end's life, play, stop and status: the registry of four, the "WiiVoice"
// file checked and copied into the work buffer and set up on a platform voice, the stop at once or
// along a curve, the retired voices released over the next two audio frames, the per-frame envelope,
// the platform's drops, the setters without fades and the termination thread.
#include "sound/mela/wii_voice.h"

#include "core/lowlib/raw_field.h"
#include "platform/kernel/os_mutex.h"
#include "platform/kernel/os_thread.h"
#include "sound/mela/ax_user_section.h"
#include "sound/mela/mela_types.h"
#include "sound/mela/wii_bgm.h"

#include <atomic>
#include <cmath>
#include <cstring>

namespace {

// Places are claimed and given back by compare-exchange, without a lock. Static storage makes the
// entries null before any constructor runs.
std::atomic<CWiiVoice*> g_voiceRegistry[CWiiVoice::kRegistrySize];

// The "WiiVoice" header and the DSP-ADPCM channel header of its sample block (also each channel
// header of a six-channel file).
constexpr SRawBytes kWvMagic = RawBytes(0x00, 8);
constexpr SRawField kWvSampleBlock = RawU32(0x08);
constexpr SRawField kWvFileSize = RawU32(0x10);
// From here on the offsets count from the start of a channel header, not from the start of the
// file.
constexpr SRawField kWvChCount = RawU32(0x00);
constexpr SRawField kWvChRate = RawU32(0x08);
constexpr SRawField kWvChLoopFlag = RawU16(0x0C);
constexpr SRawField kWvChFormat = RawU16(0x0E);
constexpr SRawField kWvChLoopStart = RawU32(0x10);
constexpr SRawField kWvChEnd = RawU32(0x14);
constexpr SRawField kWvChStart = RawU32(0x18);
// Sixteen 16-bit values from 0x1C end at 0x3C, where the gain follows.
constexpr SRawArray kWvChCoefs = RawArray(RawI16(0x1C), 16);
constexpr SRawField kWvChGain = RawU16(0x3C);
constexpr SRawField kWvChPredScale = RawU16(0x3E);
constexpr SRawField kWvChYn1 = RawI16(0x40);
constexpr SRawField kWvChYn2 = RawI16(0x42);

constexpr uint32_t kWvPriority = 31;
constexpr int32_t kWvTermPriority = 16;
constexpr uint16_t kWvEnvelopeStep = 341;  // 341 x 96 samples: full level within one frame

uint32_t uiWvField(const uint8_t* record, SRawField f) { return static_cast<uint32_t>(nGetRawField(record, f)); }

// One thread object and stack for every back end's termination, one termination at a time.
// (A zero-filled mutex is a free one, so it is ready before any initialiser runs.)
plat::SMutex g_voiceTermMutex{};
plat::SThread g_voiceTermThread{};
alignas(16) uint8_t g_voiceTermStack[CWiiVoice::kTermStackBytes];

}  // namespace

// The context given at acquisition is not used; the voice pointer alone goes down the chain.
void VoiceDropCallback(AXVoice* voice, void*) { MelaVoiceDropChain(voice, CWiiBgm::pcGetProgramWide()); }

// Reads a DSP-ADPCM channel header: the offsets (data and the bytes readable there given by the
// caller) and the decoder state.
void WiiVoiceReadChannel(const uint8_t* header, AXVoiceOffsets* offsets, AXPBADPCM* adpcm)
{
    // The values are copied as they stand, with no range check. VoicePlayCommon compares the
    // addresses with the sample block before it uses them.
    offsets->format = static_cast<uint16_t>(uiWvField(header, kWvChFormat));
    offsets->loopFlag = static_cast<uint16_t>(uiWvField(header, kWvChLoopFlag));
    offsets->loopAddress = uiWvField(header, kWvChLoopStart);
    offsets->endAddress = uiWvField(header, kWvChEnd);
    offsets->currentAddress = uiWvField(header, kWvChStart);
    for (uint32_t i = 0; i < 16; ++i) {
        adpcm->coefs[i] = static_cast<int16_t>(nGetRawField(header, kWvChCoefs.At(i)));
    }
    adpcm->gain = static_cast<uint16_t>(uiWvField(header, kWvChGain));
    adpcm->predScale = static_cast<uint16_t>(uiWvField(header, kWvChPredScale));
    adpcm->yn1 = static_cast<int16_t>(nGetRawField(header, kWvChYn1));
    adpcm->yn2 = static_cast<int16_t>(nGetRawField(header, kWvChYn2));
}

uint32_t WiiVoiceChannelRate(const uint8_t* header) { return uiWvField(header, kWvChRate); }

CWiiVoice::CWiiVoice()
{
    for (std::atomic<CWiiVoice*>& entry : g_voiceRegistry) {
        // Set to null again on each pass, because a failed exchange writes the entry it found into
        // this variable. With all places taken the object simply stays unregistered.
        CWiiVoice* empty = nullptr;
        if (entry.compare_exchange_strong(empty, this)) {
            break;
        }
    }
    m_stopCurve.SetTimeBase(1000, false);
    m_stopCurve.SetCurveType(MELA_CURVE_LINEAR);
    m_stopCurve.Clear(1.0f);
}

// Gives back the registry place and nothing else. Voices still held are released by VoiceTerm,
// which therefore has to come first.
CWiiVoice::~CWiiVoice()
{
    for (std::atomic<CWiiVoice*>& entry : g_voiceRegistry) {
        CWiiVoice* self = this;
        entry.compare_exchange_strong(self, nullptr);
    }
}

// Null means either an entry out of range or an empty place.
CWiiVoice* CWiiVoice::pcRegistered(uint32_t entry)
{
    return entry < kRegistrySize ? g_voiceRegistry[entry].load() : nullptr;
}

// Takes the caller's work buffer without owning it; a null buffer counts as 0 bytes, and plays
// then fail. The retired list is emptied without freeing its voices, so none may be waiting there.
void CWiiVoice::VoiceInit(void* work, int32_t deviceValue, int32_t tvMode, int32_t gamePadDeviceMode,
                          uint32_t workBytes)
{
    CAxUserSection section;
    m_pWork = static_cast<uint8_t*>(work);
    m_uiWorkBytes = work != nullptr ? workBytes : 0;
    m_nTermCore = deviceValue;
    for (SRetired& entry : m_retired) {
        entry = SRetired{};
    }
    m_nRetired = 0;
    m_nTvMode = tvMode;
    // The mode is kept as the GamePad's channel count: 1, 2 or 4. Any other value leaves the
    // earlier setting.
    if (gamePadDeviceMode == static_cast<int32_t>(AX_DRC_MODE_MONO)) {
        m_nPadMode = 1;
    } else if (gamePadDeviceMode == static_cast<int32_t>(AX_DRC_MODE_STEREO)) {
        m_nPadMode = 2;
    } else if (gamePadDeviceMode == static_cast<int32_t>(AX_DRC_MODE_SURROUND)) {
        m_nPadMode = 4;
    }
}

// Takes effect when a pitch is next written to a voice; 0 selects the built-in default there.
int32_t CWiiVoice::VoiceSetDefaultSampleRate(uint32_t rate)
{
    m_uiDefaultRate = rate;
    return MELA_OK;
}

int32_t CWiiVoice::VoiceSetSoundMode(int32_t tvMode)
{
    CAxUserSection section;
    m_nTvMode = tvMode;
    VolumeMixSet();
    return MELA_OK;
}

int32_t CWiiVoice::SetReverbMode(uint32_t, float level)
{
    // Written as a negation so that not a number is refused as well. The first argument is not
    // used, and the level is only stored, without a new mix.
    if (!(level >= 0.0f && level <= 1.0f)) {
        return MELA_ERR_PARAM;
    }
    CAxUserSection section;
    m_fReverbLevel = level;
    return MELA_OK;
}

// Returns the playing state to idle but leaves the work buffer, the output modes, the default rate
// and the retired list alone. The voice is forgotten, not freed: callers retire or free it first,
// or the platform has already taken it.
void CWiiVoice::IdleReset()
{
    m_pVoice = nullptr;
    m_nActive = 0;
    m_nStartedAtOnce = 0;
    m_nFirstFrameDone = 0;
    m_uiStreamRate = 0;
    m_uiSampleCount = 0;
    m_uiEndAddress = 0;
    m_fVolume = 0.0f;
    m_nMode = MODE_NONE;
    m_fGain3D = 0.0f;
    m_fPan = 0.0f;
    m_fDepth = 0.0f;
    m_fEffectSend = 0.0f;
    m_nCutoff = 0;
    m_uiFlags = 0;
    m_uiDuckingRoute = 1;
    for (float& level : m_fSpeaker) {
        level = 0.0f;
    }
    for (float& level : m_fExtra) {
        level = 0.0f;
    }
    m_nStartedPaused = 0;
    m_uiPendingFadeIn = 0;
    m_fSavedVolume = 0.0f;
    m_nRoute = 0;
    m_nFadeState = FADE_NONE;
    m_volumeRamp = SVoiceRamp{};
    m_nFadeSaved = FADE_NONE;
    m_uiStopFed = 0;
    m_uiStopPaused = 0;
    m_uiStopPauseStart = 0;
    m_fPitch = 0.0f;
    m_pitchRamp = SVoiceRamp{};
    m_byPitchSaved = 0;
    m_nPauseState = PAUSE_PLAYING;
    m_fPauseFactor = 1.0f;
    m_pauseRamp = SVoiceRamp{};
    m_uiPauseSub = 0;
    m_levels = SVoiceLevels{};
}

void CWiiVoice::DuckingAndCutoff(int32_t duckingRouteType, int32_t cutoff)
{
    // Route 0 asks for the default one; 1 and 2 are kept and anything else becomes 1. The cutoff
    // is held to 0 to 16000, where 0 means none and is later treated as 16000.
    if (duckingRouteType == 0) {
        m_uiDuckingRoute = m_uiDefaultDuckingRoute;
    } else {
        m_uiDuckingRoute = duckingRouteType == 1 || duckingRouteType == 2 ? static_cast<uint32_t>(duckingRouteType) : 1u;
    }
    m_nCutoff = cutoff < 0 ? 0 : (cutoff > 16000 ? 16000 : cutoff);
}

// Ends what is playing, stores the parameters and starts the file. MELA_OK is returned even when
// the start fails, so a caller learns of that only from the status, which is then idle.
int32_t CWiiVoice::VoicePlay2D(const void* data, uint32_t offset, float volume, float pitch, int32_t fadeInTime,
                               int32_t lowPassCutoff, float effectSend, float pan, uint32_t flags,
                               int32_t startPosition, float startFraction, int32_t duckingRouteType,
                               uint32_t dataBytes)
{
    CAxUserSection section;
    if (m_nActive != 0) {
        VoiceStop(0, MELA_CURVE_LINEAR);
    }
    // Has to come before the parameters are stored, as it would wipe them.
    IdleReset();
    m_fVolume = volume;
    m_fEffectSend = effectSend;
    m_fPan = pan;
    m_nMode = MODE_2D;
    const uint8_t* file = data != nullptr ? static_cast<const uint8_t*>(data) + offset : nullptr;
    // A six-channel file takes its own path, which is given only the volume and flags: pitch,
    // fade-in, cutoff and start position are not passed on. dataBytes counts from the offset, not
    // from data.
    if (file != nullptr && dataBytes >= 6 && std::memcmp(file, "WiiBGM", 6) == 0) {
        if (VoicePlay6Ch(file, dataBytes, volume, flags) < 0) {
            IdleReset();
        }
        return MELA_OK;
    }
    DuckingAndCutoff(duckingRouteType, lowPassCutoff);
    if (VoicePlayCommon(data, offset, dataBytes, pitch, fadeInTime, flags, startPosition, startFraction) < 0) {
        IdleReset();
    }
    return MELA_OK;
}

// Like VoicePlay2D, but with no six-channel path: such a file fails the tag test in
// VoicePlayCommon and leaves the back end idle. Missing level arrays count as zeros.
int32_t CWiiVoice::VoicePlay3D(const void* data, uint32_t offset, float volume, float pitch, int32_t fadeInTime,
                               int32_t lowPassCutoff, float effectSend, float gain3D, uint32_t flags,
                               int32_t startPosition, float startFraction, float pan3D, float depth3D,
                               const float* speakerLevels4, const float* extraLevels5, int32_t duckingRouteType,
                               uint32_t dataBytes)
{
    CAxUserSection section;
    if (m_nActive != 0) {
        VoiceStop(0, MELA_CURVE_LINEAR);
    }
    IdleReset();
    m_fVolume = volume;
    m_fEffectSend = effectSend;
    m_fGain3D = gain3D;
    m_fPan = pan3D;
    m_fDepth = -depth3D;
    for (uint32_t i = 0; i < 4; ++i) {
        m_fSpeaker[i] = speakerLevels4 != nullptr ? speakerLevels4[i] : 0.0f;
    }
    for (uint32_t i = 0; i < 5; ++i) {
        m_fExtra[i] = extraLevels5 != nullptr ? extraLevels5[i] : 0.0f;
    }
    m_nMode = MODE_3D;
    DuckingAndCutoff(duckingRouteType, lowPassCutoff);
    if (VoicePlayCommon(data, offset, dataBytes, pitch, fadeInTime, flags, startPosition, startFraction) < 0) {
        IdleReset();
    }
    return MELA_OK;
}

// Checks the file, copies it, finds the start position and only then acquires a voice. Each
// failing return comes before a voice is held, so the callers' IdleReset has nothing to free.
int32_t CWiiVoice::VoicePlayCommon(const void* data, uint32_t offset, uint32_t dataBytes, float pitch,
                                   int32_t fadeInTime, uint32_t flags, int32_t startPosition, float startFraction)
{
    m_uiFlags = flags;
    if ((flags & FLAG_START_MS) != 0 && (flags & FLAG_START_FRACTION) != 0) {
        return MELA_ERR_FAILED;
    }
    // The file must lie wholly in the bytes given and fit the work buffer; its sample block and the
    // samples its header addresses must lie in the file.
    const uint8_t* file = data != nullptr ? static_cast<const uint8_t*>(data) + offset : nullptr;
    if (file == nullptr || m_pWork == nullptr || dataBytes < kFileHeaderBytes
        || std::memcmp(file + kWvMagic.uiOffset, "WiiVoice", kWvMagic.uiLength) != 0) {
        return MELA_ERR_FAILED;
    }
    const uint32_t size = uiWvField(file, kWvFileSize);
    const uint32_t block = uiWvField(file, kWvSampleBlock);
    // The test of block against size comes before the subtraction, which is unsigned and would
    // wrap if the block lay beyond the end.
    if (size > dataBytes || size > m_uiWorkBytes || block > size || size - block < kChannelHeaderBytes) {
        return MELA_ERR_FAILED;
    }
    const uint32_t sampleBytes = size - block - kChannelHeaderBytes;
    const uint8_t* header = file + block;
    AXVoiceOffsets offsets{};
    AXPBADPCM adpcm{};
    WiiVoiceReadChannel(header, &offsets, &adpcm);
    const uint32_t rate = uiWvField(header, kWvChRate);
    // Addresses count 4-bit units, two to a byte: an end of 2001 falls in byte 1000, so at least
    // 1001 sample bytes are needed. The rate is a divisor further down and must not be 0.
    if (offsets.endAddress / 2 >= sampleBytes || offsets.currentAddress > offsets.endAddress
        || offsets.loopAddress > offsets.endAddress || rate == 0) {
        return MELA_ERR_FAILED;
    }
    // The voice plays from this copy, so the caller's data is no longer needed afterwards, while
    // the work buffer must stay valid as long as the voice runs.
    std::memcpy(m_pWork, file, size);
    const uint8_t* copy = m_pWork + block;
    m_uiSampleCount = uiWvField(copy, kWvChCount);
    m_uiEndAddress = offsets.endAddress;

    float fraction = 0.0f;
    if ((flags & FLAG_START_FRACTION) != 0) {
        fraction = startFraction;
    } else if ((flags & FLAG_START_MS) != 0) {
        // 96000 samples at 48000 Hz last 2000 ms, so a start at 500 ms is the fraction 0.25. The
        // product is taken in 64 bits because 32 would overflow beyond about 4.29 million samples.
        // A negative time starts at the beginning, whereas a negative sample position below is an
        // error.
        const int64_t length = static_cast<int64_t>(uint64_t{m_uiSampleCount} * 1000u / rate);
        if (startPosition >= length) {
            return MELA_ERR_FAILED;
        }
        fraction = startPosition > 0 ? static_cast<float>(startPosition) / static_cast<float>(length) : 0.0f;
    } else {
        if (startPosition < 0 || static_cast<uint32_t>(startPosition) >= m_uiSampleCount) {
            return MELA_ERR_FAILED;
        }
        fraction = static_cast<float>(startPosition) / static_cast<float>(m_uiSampleCount);
    }
    fraction = MelaClamp01(fraction);
    // Rounded down to a multiple of eight units: half of an end address of 10006 is 5003, which
    // becomes 5000.
    const uint32_t skip = static_cast<uint32_t>(static_cast<float>(offsets.endAddress) * fraction) & ~7u;

    // Route 0 is the TV, 1 both outputs and 2 the GamePad. With both flags given, both outputs
    // win.
    m_nRoute = (flags & FLAG_ROUTE_PAD) != 0 ? 2 : ((flags & FLAG_ROUTE_BOTH) != 0 ? 1 : 0);
    if ((flags & FLAG_ROUTE_PAD) != 0 && (flags & FLAG_ROUTE_BOTH) != 0) {
        m_nRoute = 1;
    }
    AXVoice* voice = AXAcquireVoiceEx(kWvPriority, &VoiceDropCallback, this);
    if (voice == nullptr) {
        return MELA_ERR_FAILED;
    }
    m_pVoice = voice;
    AXSetVoiceMixerSelect(voice, 1);
    AXVoiceBegin(voice);
    offsets.currentAddress = offsets.currentAddress + skip > offsets.endAddress ? offsets.endAddress
                                                                                : offsets.currentAddress + skip;
    offsets.data = copy + kChannelHeaderBytes;
    offsets.dataBytes = sampleBytes;
    AXSetVoiceOffsets(voice, &offsets);
    AXSetVoiceAdpcm(voice, &adpcm);
    m_uiStreamRate = rate;
    // Pitch is in octaves and held to one either way. Not a number fails each comparison and ends
    // as 0.
    m_fPitch = pitch < -1.0f ? -1.0f : (pitch > 1.0f ? 1.0f : (pitch == pitch ? pitch : 0.0f));
    VoiceSetPitchActually(true);
    AXSetVoiceType(voice, AX_VOICE_NORMAL);
    const AXPBADPCMLOOP loop{};
    AXSetVoiceAdpcmLoop(voice, &loop);
    // The envelope starts at zero; ImsAudioFrameCallback raises it once the voice runs, which
    // avoids a hard edge at the start.
    const AXPBVE silent{0, 0};
    AXSetVoiceVe(voice, &silent);
    const AXChannelMix zero[kAxMaxChannels] = {};
    AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, zero);
    AXVoiceEnd(voice);

    m_levels.duckingOn = m_uiDuckingRoute == 2 ? 1 : 0;
    VolumeMixSet();
    m_levels.envelopeStarted = 0;
    VoiceSetLPFActually(true);
    m_nActive = 1;
    m_nChannels = 1;
    // The voice is fully set up but not set running. The fade-in time and the volume are put
    // aside, as no ramp may count time during the pause.
    if ((flags & FLAG_START_PAUSED) != 0) {
        m_nPauseState = PAUSE_PAUSED;
        m_nStartedPaused = 1;
        if (fadeInTime != 0) {
            m_uiPendingFadeIn = static_cast<uint32_t>(fadeInTime);
        }
        m_fSavedVolume = m_fVolume;
        return MELA_OK;
    }
    AXVoiceBegin(voice);
    AXSetVoiceState(voice, AX_VOICE_RUN);
    AXVoiceEnd(voice);
    // Opens the first-frame window, which the audio callback closes again.
    m_nStartedAtOnce = 1;
    m_nFirstFrameDone = 0;
    if (fadeInTime != 0) {
        m_nFadeState = FADE_IN;
        m_volumeRamp.target = m_fVolume;
        m_volumeRamp.from = 0.0f;
        // The levels set above were for the full volume, so they are worked out again from 0. The
        // section is still held, so the audio callback does not come in between.
        m_fVolume = 0.0f;
        m_volumeRamp.time = static_cast<uint32_t>(fadeInTime);
        m_volumeRamp.start = GetTickCount();
        VolumeMixSet();
    }
    return MELA_OK;
}

// True from an immediate start until the first audio callback has passed. During that time pitch
// and filter are written as whole blocks, later only in part.
bool CWiiVoice::bFirstFrameOpen() const { return m_nStartedAtOnce != 0 && m_nFirstFrameDone == 0; }

void CWiiVoice::VoiceSetPitchActually(bool initial)
{
    if (m_pVoice == nullptr) {
        return;
    }
    // A pitch of 1 doubles the ratio: 24000 Hz on a base of 48000 gives 2 x 0.5 = 1.0. A ratio of
    // 0.5 is 0x8000 in 16.16 form, split into 0 and 0x8000.
    const uint32_t base = m_uiDefaultRate != 0 ? m_uiDefaultRate : kMelaDefaultSampleRate;
    const float ratio = std::exp2(m_fPitch) * static_cast<float>(m_uiStreamRate) / static_cast<float>(base);
    AXVoiceBegin(m_pVoice);
    if (initial || bFirstFrameOpen()) {
        const uint32_t fixed = static_cast<uint32_t>(ratio * 65536.0f);
        const AXPBSRC src{static_cast<uint16_t>(fixed >> 16), static_cast<uint16_t>(fixed & 0xFFFFu)};
        AXSetVoiceSrc(m_pVoice, &src);
    } else {
        AXSetVoiceSrcRatio(m_pVoice, ratio);
    }
    AXVoiceEnd(m_pVoice);
}

void CWiiVoice::VoiceSetLPFActually(bool initial)
{
    if (m_pVoice == nullptr) {
        return;
    }
    uint16_t a0 = 0;
    uint16_t b0 = 0;
    // The cast cannot lose bits, since DuckingAndCutoff limits the cutoff to 16000 and VoiceSetLPF
    // to 8000.
    AXComputeLpfCoefs(static_cast<uint16_t>(m_nCutoff != 0 ? m_nCutoff : 16000), &a0, &b0);
    AXVoiceBegin(m_pVoice);
    if (initial || bFirstFrameOpen()) {
        const AXPBLPF lpf{1, 0, a0, b0};
        AXSetVoiceLpf(m_pVoice, &lpf);
    } else {
        AXSetVoiceLpfCoefs(m_pVoice, a0, b0);
    }
    AXVoiceEnd(m_pVoice);
}

void CWiiVoice::VoiceSetPan(float pan)
{
    CAxUserSection section;
    if (m_nActive == 0) {
        return;
    }
    m_fPan = pan;
    VolumeMixSet();
}

void CWiiVoice::VoiceSetLPF(uint32_t cutoff)
{
    CAxUserSection section;
    if (m_nActive == 0) {
        return;
    }
    // The limit is lower than the 16000 allowed at the start of a play; 0 still opens the filter.
    m_nCutoff = static_cast<int32_t>(cutoff > 8000 ? 8000 : cutoff);
    VoiceSetLPFActually(false);
}

void CWiiVoice::VoiceSetEffectSend(float send)
{
    CAxUserSection section;
    // Also accepted while idle, but the next play overwrites it with its own send.
    m_fEffectSend = MelaClamp01(send);
    VolumeMixSet();
}

// Works only on an active 3D play. A null array keeps the levels it would replace, unlike
// VoicePlay3D, where it zeroes them.
void CWiiVoice::VoiceSet3DParam(float gain3D, float pan3D, float depth3D, const float* speakerLevels4,
                                const float* extraLevels5)
{
    CAxUserSection section;
    if (m_nActive == 0 || m_nMode != MODE_3D) {
        return;
    }
    m_fGain3D = gain3D;
    m_fPan = pan3D;
    m_fDepth = -depth3D;
    for (uint32_t i = 0; i < 4 && speakerLevels4 != nullptr; ++i) {
        m_fSpeaker[i] = speakerLevels4[i];
    }
    for (uint32_t i = 0; i < 5 && extraLevels5 != nullptr; ++i) {
        m_fExtra[i] = extraLevels5[i];
    }
    VolumeMixSet();
}

// Chooses among four ways to stop, in this order: the six-channel stop, the release of a voice
// started paused, a fade and the immediate stop. Nothing happens when idle.
void CWiiVoice::VoiceStop(uint32_t fadeTime, uint32_t curveType)
{
    CAxUserSection section;
    if (m_nActive == 0) {
        return;
    }
    if (m_nChannels == static_cast<int32_t>(kSixChannels)) {
        VoiceStop_6Ch(fadeTime);
        return;
    }
    // While the paused-start flag is set the voice is freed directly, with no fade and no place in
    // the retired list, whatever fadeTime asks for.
    if (m_nStartedPaused != 0) {
        if (m_pVoice != nullptr) {
            AXVoiceBegin(m_pVoice);
            AXSetVoiceState(m_pVoice, AX_VOICE_STOP);
            AXVoiceEnd(m_pVoice);
            AXFreeVoice(m_pVoice);
        }
        IdleReset();
        return;
    }
    if (fadeTime != 0) {
        // The fade is only set up here. The back end stays active and goes on using the voice and
        // the work buffer after the return.
        m_nFadeState = FADE_STOP;
        m_volumeRamp.target = 0.0f;
        m_volumeRamp.from = m_fVolume;
        m_volumeRamp.time = fadeTime;
        m_volumeRamp.start = GetTickCount();
        m_stopCurve.SetTimeBase(1000, true);
        // The curve is put at its old end value with no fade time left before Setup gives it the
        // new run from the present volume to 0.
        m_stopCurve.m_fCurrent = m_stopCurve.m_fTo;
        m_stopCurve.m_fFadeTime = 0.0f;
        m_stopCurve.Setup(fadeTime, m_volumeRamp.from, 0.0f, static_cast<ECurveType>(curveType));
        m_stopCurve.m_bPaused = 0;
        m_uiStopFed = 0;
        return;
    }
    StopAtOnce();
}

// LevelFrame sends the zero levels out now, because IdleReset forgets the voice and the audio
// callback would no longer serve it. The voice itself goes to the retired list, which frees it
// later.
void CWiiVoice::StopAtOnce()
{
    m_fVolume = 0.0f;
    VolumeMixSet();
    if (m_pVoice != nullptr) {
        LevelFrame();
        Retire(m_pVoice);
    }
    IdleReset();
}

void CWiiVoice::Retire(AXVoice* voice)
{
    if (m_nRetired >= static_cast<int32_t>(kRetiredEntries)) {
        // Full before the next audio frame: the oldest is silenced and released at once.
        SRetired& oldest = m_retired[0];
        if (oldest.voice != nullptr) {
            const AXChannelMix zero[kAxMaxChannels] = {};
            AXSetVoiceDeviceMix(oldest.voice, AX_DEVICE_TV, 0, zero);
            AXSetVoiceDeviceMix(oldest.voice, AX_DEVICE_DRC, 0, zero);
            AXSetVoiceState(oldest.voice, AX_VOICE_STOP);
            AXFreeVoice(oldest.voice);
        }
        // The list is packed with the oldest first. Moving it down by one frees the last place,
        // which the count then points at.
        for (uint32_t i = 1; i < kRetiredEntries; ++i) {
            m_retired[i - 1] = m_retired[i];
        }
        m_retired[kRetiredEntries - 1] = SRetired{};
        --m_nRetired;
    }
    m_retired[m_nRetired++] = SRetired{1, voice};
}

// A retired voice has its mixes zeroed in one audio frame (state 1) and is stopped and freed in
// the next (state 2), so it is not cut off while it still sounds.
void CWiiVoice::RetiredFrame()
{
    int32_t kept = 0;
    for (int32_t i = 0; i < m_nRetired; ++i) {
        SRetired entry = m_retired[i];
        if (entry.state == 1) {
            const AXChannelMix zero[kAxMaxChannels] = {};
            AXSetVoiceDeviceMix(entry.voice, AX_DEVICE_TV, 0, zero);
            AXSetVoiceDeviceMix(entry.voice, AX_DEVICE_DRC, 0, zero);
            entry.state = 2;
        } else if (entry.state == 2) {
            AXSetVoiceState(entry.voice, AX_VOICE_STOP);
            AXFreeVoice(entry.voice);
            entry = SRetired{};
        }
        // The place is emptied before the entry is put back, since kept may equal i. As kept never
        // passes i, no unread entry is overwritten.
        m_retired[i] = SRetired{};
        if (entry.state != 0) {
            m_retired[kept++] = entry;
        }
    }
    m_nRetired = kept;
}

void CWiiVoice::ImsAudioFrameCallback()
{
    if (m_pVoice != nullptr && AXGetVoiceState(m_pVoice) == AX_VOICE_RUN) {
        // This test must come before the one below: in the reverse order the rise would be
        // replaced by full volume in the same call. A step of 341 over 96 samples reaches 32736,
        // and the next frame sets the exact 32767.
        if (m_levels.envelopeStepPending != 0) {
            const AXPBVE full{32767, 0};
            AXSetVoiceVe(m_pVoice, &full);
            m_levels.envelopeVolume = 32767;
            m_levels.envelopeStepPending = 0;
        }
        if (m_levels.envelopeStarted == 0) {
            const AXPBVE rise{0, static_cast<int16_t>(kWvEnvelopeStep)};
            AXSetVoiceVe(m_pVoice, &rise);
            m_levels.envelopeStarted = 1;
            m_levels.envelopeStepPending = 1;
        }
        LevelFrame();
    }
    // From here on the voice has been through a frame, and pitch and filter changes leave the rest
    // of its parameter blocks alone.
    if (m_nActive != 0 && m_nStartedAtOnce != 0 && m_nFirstFrameDone == 0) {
        m_nFirstFrameDone = 1;
    }
    // Runs with or without a current voice, because a stop leaves the back end idle while its
    // voice still waits in the list.
    RetiredFrame();
}

// Called for a voice the platform has taken back. It is only forgotten, not stopped or freed,
// wherever it was held.
int32_t CWiiVoice::VoiceDrop(AXVoice* voice)
{
    if (voice == nullptr) {
        return 0;
    }
    CAxUserSection section;
    int32_t result = 0;
    if (voice == m_pVoice) {
        IdleReset();
        result = 1;
    }
    for (AXVoice*& six : m_pSixVoice) {
        if (six == voice) {
            // Cleared before the stop of the other channels, so that the stop does not find the
            // lost voice among them.
            six = nullptr;
            VoiceStop_6Ch(0);
            break;
        }
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < m_nRetired; ++i) {
        const SRetired entry = m_retired[i];
        m_retired[i] = SRetired{};
        // A dropped voice left in the list would be stopped and freed again by RetiredFrame. The
        // others move up to keep the list packed.
        if (entry.voice == voice) {
            result = 1;
        } else {
            m_retired[kept++] = entry;
        }
    }
    m_nRetired = kept;
    return result;
}

uint32_t CWiiVoice::VoiceGetStatus(MELAIMSSTATUS* out) const
{
    CAxUserSection section;
    MELAIMSSTATUS status{0, m_fVolume, m_fPitch, 0.0f, 0};
    // A six-channel play reports the playing bit alone; its position stays 0.
    if (m_nActive != 0 && m_nChannels == static_cast<int32_t>(kSixChannels)) {
        status.status = MELA_IMSSTAT_PLAYING;
    } else {
        status.status = m_nActive != 0 ? MELA_IMSSTAT_PLAYING : 0u;
        static constexpr uint32_t kPauseBits[4] = {0, MELA_IMSSTAT_PAUSING, MELA_IMSSTAT_PAUSED, MELA_IMSSTAT_RESUMING};
        static constexpr uint32_t kFadeBits[5] = {0, MELA_IMSSTAT_FADE_IN, MELA_IMSSTAT_FADE_OUT, MELA_IMSSTAT_VOLUME_FADE, 0};
        if (m_nPauseState >= 0 && m_nPauseState < 4) {
            status.status |= kPauseBits[m_nPauseState];
        }
        if (m_nFadeState >= 0 && m_nFadeState < 5) {
            status.status |= kFadeBits[m_nFadeState];
        }
        if (m_pitchRamp.running != 0) {
            status.status |= MELA_IMSSTAT_PITCH_FADE;
        }
        // With the end at 200000 and the voice at 50000 the fraction is 0.25, and of 96000 samples
        // the position is 24000. The end address is a divisor, hence its test. While paused both
        // values stay 0.
        if (m_nActive != 0 && m_nPauseState != PAUSE_PAUSED && m_pVoice != nullptr && m_uiEndAddress != 0) {
            AXVoiceOffsets offsets{};
            AXGetVoiceOffsets(m_pVoice, &offsets);
            status.positionFraction =
                MelaClamp01(static_cast<float>(offsets.currentAddress) / static_cast<float>(m_uiEndAddress));
            status.position = static_cast<uint64_t>(static_cast<float>(m_uiSampleCount) * status.positionFraction);
        }
    }
    if (out != nullptr) {
        *out = status;
    }
    return status.status;
}

int CWiiVoice::VoiceTermThread(int, void* argv)
{
    static_cast<CWiiVoice*>(argv)->VoiceTermExec();
    return 0;
}

// Runs the termination on a thread of its own and waits for it. The lock is held until after the
// join, since the thread object and stack are shared by the back ends. A core outside 0 to 2
// becomes core 1.
void CWiiVoice::VoiceTerm()
{
    plat::CMutexLock lock(&g_voiceTermMutex);
    const uint32_t core = m_nTermCore >= 0 && m_nTermCore <= 2 ? static_cast<uint32_t>(m_nTermCore) : 1u;
    g_voiceTermThread = plat::SThread{};
    // The stack is given by its upper end, as it grows downwards. The last argument is a mask of
    // cores: core 2 gives 4.
    if (!plat::bThreadCreate(&g_voiceTermThread, &VoiceTermThread, 0, this, g_voiceTermStack + kTermStackBytes,
                             kTermStackBytes, kWvTermPriority, 1u << core)) {
        VoiceTermExec();  // no thread to be had: the caller does the work itself
        return;
    }
    plat::ThreadResume(&g_voiceTermThread);
    plat::bThreadJoin(&g_voiceTermThread, nullptr);
    plat::ThreadDestroy(&g_voiceTermThread);
}

void CWiiVoice::VoiceTermExec()
{
    CAxUserSection section;
    // Must precede the loop, since stopping puts the current voice in the retired list. The list
    // is then freed at once instead of over the next audio frames.
    VoiceStop(0, MELA_CURVE_LINEAR);
    for (int32_t i = 0; i < m_nRetired; ++i) {
        if (m_retired[i].voice != nullptr) {
            AXSetVoiceState(m_retired[i].voice, AX_VOICE_STOP);
            AXFreeVoice(m_retired[i].voice);
        }
        m_retired[i] = SRetired{};
    }
    m_nRetired = 0;
    m_masterRamp.running = 0;
}
