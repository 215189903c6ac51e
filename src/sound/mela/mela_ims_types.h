// The in-memory stream player's records: its init record, the common play parameters with the 2-D and
// 3-D play records (extended and short forms), the status record and the track objects' request bits.
#pragma once
#include "sound/mela/mela_se_types.h"
#include "sound/mela/mela_str_types.h"

#include <cstdint>

struct MELAIMSPLAYERINITPARAM {
    uint32_t word0;  // not read
    uint32_t trackCount;  // 1 to 4
    uint32_t bufferSize;  // the voices' buffer region
    uint8_t* buffer;
    uint8_t duckingRouteType;  // 1 or 2
};

// Play flags: bit 0 mirrored into status bit 3, bit 1 a 2-D play at pan 0, bits 14-15 the start
// position's kind (0x8000: a float), bits 28-31 the listener of a 3-D play.
enum : uint32_t {
    MELA_IMSPLAY_STATUS_MARK = 0x1,
    MELA_IMSPLAY_CENTRE = 0x2,
    MELA_IMSPLAY_SHORT_FORM = 0x78,
    MELA_IMSPLAY_START_MASK = 0xC000,
    MELA_IMSPLAY_START_FLOAT = 0x8000,
    MELA_IMSPLAY_LISTENER_SHIFT = 28,
};

struct MELASTRPLAYCOMMONPARAM {
    uint32_t flags;
    uint8_t duckingRoute;  // 0: the voice's default
    UMelaStrStart start;
    uint32_t fadeInTime;
    uint32_t fadeInCurve;
    float volume;
    float pitch;
    float effectSend;
    uint32_t lpfCutoff;
};

struct MELAIMS2DPLAYPARAMEX {
    MELASTRPLAYCOMMONPARAM common;
    float pan;
};

struct MELAIMS3DPLAYPARAMEX {
    MELASTRPLAYCOMMONPARAM common;
    MELAEMITTERPARAM emitter;
};

struct MELAIMS2DPLAYPARAM {
    uint32_t flags;
    float volume;
    float pitch;
    UMelaStrStart start;
    uint32_t fadeInTime;
    float effectSend;
    uint32_t lpfCutoff;
    uint8_t duckingRoute;
    float pan;
};

struct MELAIMS3DPLAYPARAM {
    uint32_t flags;
    float volume;
    float pitch;
    UMelaStrStart start;
    uint32_t fadeInTime;
    float effectSend;
    uint32_t lpfCutoff;
    uint8_t duckingRoute;
    MELAEMITTERPARAM emitter;
};

// Status bits of a track and of its voice: set up (playing or paused), a play pending (with 0x1),
// paused (also a play pending that starts paused), fading in, fading out to stop, a volume change, a
// pitch change, pausing, resuming.
enum : uint32_t {
    MELA_IMSSTAT_PLAYING = 0x1,
    MELA_IMSSTAT_PENDING = 0x2,
    MELA_IMSSTAT_MARK = 0x8,
    MELA_IMSSTAT_PAUSED = 0x8,
    MELA_IMSSTAT_FADE_IN = 0x100,
    MELA_IMSSTAT_FADE_OUT = 0x200,
    MELA_IMSSTAT_VOLUME_FADE = 0x400,
    MELA_IMSSTAT_PITCH_FADE = 0x800,
    MELA_IMSSTAT_PAUSING = 0x1000,
    MELA_IMSSTAT_RESUMING = 0x2000,
};

struct MELAIMSSTATUS {
    uint32_t status;
    float volume;
    float pitch;
    float positionFraction;
    uint64_t position;
};

// Request bits of a track.
enum : uint32_t {
    MELA_IMSREQ_PLAY = 0x001,
    MELA_IMSREQ_3D = 0x002,
    MELA_IMSREQ_STOP = 0x004,
    MELA_IMSREQ_VOLUME = 0x008,
    MELA_IMSREQ_PITCH = 0x010,
    MELA_IMSREQ_PAN = 0x020,
    MELA_IMSREQ_EMITTER = 0x040,
    MELA_IMSREQ_SEND = 0x080,
    MELA_IMSREQ_LPF = 0x100,
    MELA_IMSREQ_PAUSE = 0x200,
};

// Emitter fields of an update.
enum : uint32_t {
    MELA_EMITTER_POSITION = 1,
    MELA_EMITTER_VELOCITY = 2,
    MELA_EMITTER_MINIMUM = 4,
    MELA_EMITTER_MAXIMUM = 8,
    MELA_EMITTER_ALL = 15,
};
