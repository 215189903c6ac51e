// The battle's sound manager and the combo manager's information messages, as far as the battle field
// uses them (least forms until the battle's sound and combat presentation exist: every call is
// recorded, no sound plays and no message shows).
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

class CComboCombatManager {
public:
    // Information messages: 0 headquarters attacked, 1 fort taken, 2 fort lost, 3 gate attacked, 4
    // headquarters under long attack.
    enum EInfoMes : int32_t {
        INFO_HEADQUARTERS_ATTACKED = 0,
        INFO_FORT_TAKEN = 1,
        INFO_FORT_LOST = 2,
        INFO_GATE_ATTACKED = 3,
        INFO_HEADQUARTERS_LONG_ATTACK = 4,
    };
    // Recorded: "CComboCombatManager::SetInfoMesDirection": message.
    void SetInfoMesDirection(int32_t message);
};
