// Sprite screens and their full-screen effect: the manager's list of screens (the last added is the
// active one) and the effect each screen carries. Least forms until sprite screens are drawn: the
// effect keeps whether it runs and records its calls in the draw journal.
#pragma once

#include <cstdint>

// The kind of a full-screen effect (0: a plain colour over the screen).
enum EFFECT_TYPE : int32_t {};

class CQuorScreenEffect {
public:
    constexpr CQuorScreenEffect() = default;

    // Starts the effect: colour at level (0..255) of type, reached over ms milliseconds. True.
    bool bBeginEffect(uint32_t colour, int32_t level, EFFECT_TYPE type, int32_t option, int32_t ms, int32_t wait);
    // Fades the effect out over ms milliseconds. True.
    bool bEndEffect(int32_t ms, int32_t option, int32_t wait);
    bool isActive() const { return m_bActive; }

private:
    bool m_bActive = false;
};

class CQuorSpriteScreen {
public:
    constexpr CQuorSpriteScreen() = default;
    CQuorScreenEffect* pGetScreenEffect() { return &m_Effect; }

private:
    CQuorScreenEffect m_Effect;
};

class CQuorSpriteScreenManager {
public:
    static constexpr uint32_t kScreenMax = 16;

    // The active sprite screen: the last one added and not removed; null when the list is empty.
    static CQuorSpriteScreen* pcManagedGetActiveSpriteScreen();
    // Adds a screen at the top of the list (nothing when full or null); removes one from the list.
    static void AddSpriteScreen(CQuorSpriteScreen* screen);
    static void RemoveSpriteScreen(CQuorSpriteScreen* screen);
};
