// The sound-effect manager's public records: its init record, bank and port records, the note
// records of 2-D, 3-D and remote plays, the emitter record and the program queries' answers.
#pragma once
#include "sound/mela/mela_types.h"

#include <cstdint>

// The six words read at creation: word 0 unused, port count, banks per port, voice budget, 2-D and
// 3-D objects.
struct MELASEMANAGERINITPARAM {
    uint32_t word0;
    uint32_t portCount;
    uint32_t bankCount;
    uint32_t voiceBudget;
    uint32_t objects2D;
    uint32_t objects3D;
};

// A bank: its header block and its sample data block. The two words after the pointers are the
// blocks' sizes in bytes; an install checks every offset and count of the bank against them.
struct MELASEBANKINFO {
    const void* header;
    const void* sampleData;
    uint32_t headerBytes;
    uint32_t sampleDataBytes;
};

// Priority, voice limit (0 means 60) and volume of a port.
struct MELASEPORTPARAM {
    uint32_t priority;
    uint32_t voiceLimit;
    float volume;
};

// SetPortParam's field mask.
enum : uint32_t { MELA_SEPORT_PRIORITY = 0x1, MELA_SEPORT_VOICE_LIMIT = 0x2, MELA_SEPORT_VOLUME = 0x4 };

struct MELAEMITTERPARAM {
    MELAVECTOR position;
    MELAVECTOR velocity;
    float minDistance;
    float maxDistance;
};

struct MELASE2DNOTEPARAM {
    uint8_t port;
    uint8_t bank;
    uint8_t program;
    uint8_t note;
    float volume;
    float pitch;
    float sendFactor;
    uint32_t cutoff;
    uint32_t ctrlGroup;
    uint8_t duckingRoute;
    uint32_t startOffset;
    float pan;
};

struct MELASE3DNOTEPARAM {
    uint8_t port;
    uint8_t bank;
    uint8_t program;
    uint8_t note;
    float volume;
    float pitch;
    float sendFactor;
    uint32_t cutoff;
    uint32_t ctrlGroup;
    uint8_t duckingRoute;
    uint32_t startOffset;
    MELAEMITTERPARAM emitter;
};

struct MELASE3DNOTEPARAM_WIIU {
    MELASE3DNOTEPARAM note;
    uint32_t listener;
};

using MELASENOTEPARAM_REMOTE = MELASE2DNOTEPARAM;

// The largest sample length of a program's parts, or -1 when one of them loops.
struct MELASEPROGINFO {
    int32_t length;
};

struct MELASEPROGLOOPINFO {
    uint8_t program;
    uint8_t result;
};

// Play flags.
enum : uint32_t {
    MELA_SEPLAY_SEND_FACTOR = 0x4,
    MELA_SEPLAY_TV_AND_DRC = 0x100000,
    MELA_SEPLAY_DRC_ONLY = 0x200000,
};
