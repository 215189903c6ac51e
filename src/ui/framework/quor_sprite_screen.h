// Sprite screens and their full-screen effect: the manager's list of screens (the last added is the
// active one) and the effect each screen carries. Least forms until sprite screens are drawn: the
// effect keeps its nesting and its level and records its calls in the draw journal; with nothing drawn
// the level reaches its target at once, so that waits on it end.
#pragma once

#include <cstdint>

#include "ui/framework/quor_sprite_manager.h"

// The kind of a full-screen effect (0: a plain colour over the screen).
enum EFFECT_TYPE : int32_t {};

class CQuorScreenEffect {
public:
    // The level of a full cover (0 is clear).
    static constexpr int32_t kLevelMax = 255;

    constexpr CQuorScreenEffect() = default;

    // Starts the effect at priority, towards level (cut to 0..255) of type over ms milliseconds;
    // a begin while it runs nests (counts up) and moves it to the new level. True.
    bool bBeginEffect(uint32_t priority, int32_t level, EFFECT_TYPE type, int32_t option, int32_t ms, int32_t wait);
    // Counts one begin down; at 0 the effect fades out over ms milliseconds and is gone (level 0).
    // Without a begin it does nothing. True.
    bool bEndEffect(int32_t ms, int32_t option, int32_t wait);
    bool isActive() const { return m_nNest > 0; }
    // The current level: 0 clear to 255 covered; 0 once the effect is gone.
    int32_t nGetLevel() const { return m_nLevel; }
    // Begins not yet ended.
    int32_t nGetNestCount() const { return m_nNest; }
    uint32_t uiGetPriority() const { return m_uiPriority; }
    EFFECT_TYPE eGetType() const { return m_eType; }

private:
    int32_t m_nNest = 0;
    int32_t m_nLevel = 0;
    uint32_t m_uiPriority = 0;
    EFFECT_TYPE m_eType = static_cast<EFFECT_TYPE>(0);
};

class CQuorSpriteScreen {
public:
    CQuorSpriteScreen() = default;
    CQuorScreenEffect* pGetScreenEffect() { return &m_Effect; }
    const CQuorScreenEffect* pGetScreenEffect() const { return &m_Effect; }
    // The screen's sprites in draw order.
    CQuorSpriteManager* pcGetSpriteManager() { return &m_SpriteManager; }
    const CQuorSpriteManager* pcGetSpriteManager() const { return &m_SpriteManager; }

private:
    CQuorScreenEffect m_Effect;
    CQuorSpriteManager m_SpriteManager;
};

class CQuorSpriteScreenManager {
public:
    static constexpr uint32_t kScreenMax = 16;

    // The active sprite screen: the last one added and not removed; null when the list is empty.
    static CQuorSpriteScreen* pcManagedGetActiveSpriteScreen();
    // Whether the active screen's effect stands at level: the test of every loop that pumps frames
    // until a fade arrives. Without an active sprite screen nothing is faded and the wait is done.
    static bool isActiveEffectAtLevel(int32_t level);
    // Adds a screen at the top of the list (nothing when full or null); removes one from the list.
    static void AddSpriteScreen(CQuorSpriteScreen* screen);
    static void RemoveSpriteScreen(CQuorSpriteScreen* screen);
};
