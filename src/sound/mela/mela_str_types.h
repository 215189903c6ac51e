// The stream player's records: its init record, the play parameters (short and extended), the
// sub-track volumes, the pending request that the driver hands to the streamed-music back end (whose
// command queue holds copies of it), and the status record with its bits.
#pragma once
#include <cstdint>

class CMelaStrFile;

struct MELASTRPLAYERINITPARAM {
    uint32_t flags;  // bit 0: the player's locks do not hold the stream's reads back
    uint32_t workBufferSize;
    void* workBuffer;  // at least 98,304 bytes, on a 32-byte boundary
    uint8_t defaultDuckingRoute;  // 1 or 3
};

struct MELASTRSUBTRACKVOLUME {
    uint32_t track;  // 0 to 3
    float volume;
};

// Play parameter bits.
enum : uint32_t {
    MELA_STRPLAY_START_PAUSED = 0x1,
    MELA_STRPLAY_VOLUME = 0x8,
    MELA_STRPLAY_PITCH = 0x10,
    MELA_STRPLAY_EFFECT_SEND = 0x20,
    MELA_STRPLAY_LPF = 0x40,
    MELA_STRPLAY_UNIT_SHIFT = 14,  // bits 14-15: 0 samples, 1 ms, 2 fraction, 3 invalid
    MELA_STRPLAY_UNIT_MASK = 0xC000,
    MELA_STRPLAY_TV_AND_DRC = 0x10000,
    MELA_STRPLAY_DRC_ONLY = 0x20000,
    MELA_STRPLAY_PLAIN_STEREO = 0x40000,
};

union UMelaStrStart {
    uint32_t u;
    float f;
};

struct MELASTRPLAYPARAMEX {
    uint32_t flags;
    uint8_t duckingRoute;  // 0: the player's default
    UMelaStrStart start;
    uint32_t fadeInTime;
    uint32_t fadeInCurve;
    float volume;
    float pitch;
    float effectSend;
    uint32_t lpfCutoff;
    int32_t loopCount;  // 0 or 1: once; else for ever
    uint32_t subTrackCount;
    const MELASTRSUBTRACKVOLUME* subTracks;
};

struct MELASTRPLAYPARAM {
    uint32_t flags;
    float volume;
    float pitch;
    UMelaStrStart start;
    int32_t loopCount;
    uint32_t fadeInTime;
    uint32_t fadeInCurve;
    uint8_t duckingRoute;
};

// Request bits.
enum : uint32_t {
    MELA_STRREQ_PLAY = 0x1,
    MELA_STRREQ_STOP = 0x2,
    MELA_STRREQ_PAUSE = 0x4,
    MELA_STRREQ_RESUME = 0x8,
    MELA_STRREQ_MASTER_VOLUME = 0x10,
    MELA_STRREQ_VOLUME = 0x20,
    MELA_STRREQ_PITCH = 0x40,
    MELA_STRREQ_LOOP_COUNT = 0x100,
    MELA_STRREQ_SUB_TRACKS = 0x200,
    MELA_STRREQ_EFFECT_SEND = 0x400,
    MELA_STRREQ_LPF = 0x800,
};

struct SMelaStrPlayerReq {
    static constexpr uint32_t kSubTracks = 4;

    // Clears the request bits, the stream file and the sub-track mask; the values stay.
    void Reset()
    {
        flags = 0;
        file = nullptr;
        subTrackMask = 0;
    }

    uint32_t flags = 0;
    CMelaStrFile* file = nullptr;
    uint32_t baseOffset = 0;
    MELASTRPLAYPARAMEX play{};
    MELASTRSUBTRACKVOLUME playSubTracks[kSubTracks] = {};
    uint32_t stopFadeTime = 0;
    uint32_t stopSecond = 0;
    uint32_t pauseFadeTime = 0;
    uint32_t resumeFadeTime = 0;
    float masterVolume = 1.0f;
    uint32_t masterFadeTime = 0;
    float volume = 1.0f;
    uint32_t volumeFadeTime = 0;
    uint32_t subTrackMask = 0;
    float subTrackVolume[kSubTracks] = {};
    uint32_t subTrackFadeTime[kSubTracks] = {};
    float pitch = 0.0f;
    uint32_t pitchFadeTime = 0;
    int32_t loopCount = 0;
    float effectSend = 0.0f;
    uint32_t lpfCutoff = 0;
};

// Status bits.
enum : uint32_t {
    MELA_STRSTAT_ACTIVE = 0x1,
    MELA_STRSTAT_PREPARING = 0x2,
    MELA_STRSTAT_LOOPING = 0x4,
    MELA_STRSTAT_PAUSED = 0x8,
    MELA_STRSTAT_LOCKED = 0x40,
    MELA_STRSTAT_FADING_IN = 0x100,
    MELA_STRSTAT_STOPPING = 0x200,
    MELA_STRSTAT_VOLUME_FADE = 0x400,
    MELA_STRSTAT_PITCH_FADE = 0x800,
    MELA_STRSTAT_PAUSING = 0x1000,
    MELA_STRSTAT_RESUMING = 0x2000,
    MELA_STRSTAT_STARVED = 0x8000,
};

struct MELASTRSTATUS {
    uint32_t status;
    float masterVolume;
    float volume;
    float pitch;
    int32_t loopCount;
    float bufferFill;
    float position;
    uint16_t reserved0;
    uint8_t channels;
    uint8_t loopCountLow;
    uint32_t sampleRate;
    uint32_t length;
    uint32_t loopStart;
    uint32_t loopEnd;
    uint64_t samplesPlayed;
    int32_t reserved1;
    uint32_t reserved2;
};

// Not supported on this platform; never written.
struct MELASTRFILEINFO {
    uint32_t words[8];
};
