// The battle decision manager: the computer sides' orders in battle. Least form until the battle AI
// exists: once per order step, each unit of a computer side 0 that is on the field and has no target
// attacks side 1's headquarters; side 1 holds. Orders go through the unit manager like the player's.
#pragma once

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
};

// The one battle decision manager of the program, made by start-up; null until then.
extern CBtlAlgoManager* g_pBtlAlgoManager;
