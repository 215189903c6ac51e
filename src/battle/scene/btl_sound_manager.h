// The battle's sound manager as far as the battle field uses it (least form until the battle's sound
// exists: every call is recorded, no sound plays).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

// A sound the sound manager plays: its state flags (bit 16 loops; bits 2 and 4 while it plays), its
// running time in milliseconds and its sound id.
class CBtlSEObject {
public:
    static constexpr uint32_t kFlagLoop = 1u << 16;
    static constexpr uint32_t kFlagPlaying = (1u << 2) | (1u << 4);

    // Stops the sound (recorded: "CBtlSEObject::Inactive": sound).
    void Inactive();
    bool isPlaying() const { return (uiFlags & kFlagPlaying) != 0; }

    uint32_t uiFlags = 0;
    int32_t nRunMs = 0;
    int32_t nSound = 0;
};

class CBtlSoundManager {
public:
    // Plays a sound at a battle position (loop 0 or 1); the playing sound, null when none plays.
    // Recorded: "CBtlSoundManager::pcPlay3D": sound, x, y, loop.
    CBtlSEObject* pcPlay3D(int32_t sound, const CNPOINT& position, int32_t loop, int32_t unused);
    // Plays a sound without a position. Recorded: "CBtlSoundManager::Play2DNotReserve": sound.
    void Play2DNotReserve(int32_t sound, int32_t unused);
};
