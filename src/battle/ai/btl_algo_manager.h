// The battle decision manager: the computer sides' orders in battle. Least form until the battle AI's
// own piece replaces it: once per order step, each idle unit of a computer side (on the field, with
// troops, not routed, without a target) attacks the nearest enemy unit its side sees; without one, side
// 0's units attack side 1's headquarters and side 1's hold. A unit that may invoke its tactic casts it,
// once a battle. It never retreats. Orders go through the
// unit manager like the player's, so that the same orders replayed give the same battle.
#pragma once

#include <cstdint>

class CBtlAlgoManager {
public:
    // Recorded: "CBtlAlgoManager::CBtlAlgoManager".
    CBtlAlgoManager();

    // The orders of an order step (nothing while switched off).
    void ManagedUpdate();
    // Off: the battle AI gives no orders (replays give theirs).
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }

private:
    bool m_bEnabled = true;
    // The units that have cast their tactic this battle; a tick below the last one seen is a new battle.
    uint32_t m_dwCast = 0;
    int32_t m_nLastTick = 0;
};

// The one battle decision manager of the program, made by start-up; null until then.
extern CBtlAlgoManager* g_pBtlAlgoManager;
