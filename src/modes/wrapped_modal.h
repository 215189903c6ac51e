// A modal window opened from inside another screen of the game modes: the pointer cursor, the focus
// and the one-line narration bar (texts, whether it is shown, its priority) noted before it opens and
// given back after it closes, and, where the screen asks, the screen behind darkened meanwhile.
#pragma once

#include <cstdint>

#include "ui/dialogs/modal_state.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"

class CWrappedModal {
public:
    // The darkening of the screen behind a window.
    static constexpr int32_t kDimLevel = 178;
    static constexpr uint32_t kDimMs = 1000;

    // Notes and clears what the window disturbs.
    void Save() { m_State.Save(); }
    // Gives it back.
    void Restore() { m_State.Restore(); }

    // The darkening at priority (the window's priority less one) over ms; false without a screen.
    static bool bBeginDim(uint32_t priority, uint32_t ms = kDimMs)
    {
        CQuorScreenEffect* effect = pcEffect();
        return effect != nullptr && effect->bBeginEffect(priority, kDimLevel, EFFECT_TYPE_BLACK, 1, ms, ms);
    }
    static void EndDim(uint32_t ms = kDimMs)
    {
        if (CQuorScreenEffect* effect = pcEffect()) {
            effect->bEndEffect(ms, ms, 0);
        }
    }

private:
    static CQuorScreenEffect* pcEffect()
    {
        CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
        return screen != nullptr ? screen->pGetScreenEffect(0) : nullptr;
    }

    CModalState m_State;
};
