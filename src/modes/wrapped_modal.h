// A modal window opened from inside another screen of the game modes: the pointer cursor, the focus
// and the one-line narration bar (texts, whether it is shown, its priority) noted before it opens and
// given back after it closes, and, where the screen asks, the screen behind darkened meanwhile.
#pragma once

#include <cstdint>

#include "ui/dialogs/modal_state.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

class CWrappedModal {
public:
    // The darkening of the screen behind a window.
    static constexpr int32_t kDimLevel = 178;
    static constexpr uint32_t kDimMs = 1000;

    // Notes and clears what the window disturbs.
    void Save() { m_State.Save(); }
    // Gives it back.
    void Restore() { m_State.Restore(); }

    // The darkening at priority (the window's priority less one) over ms, to level; false without a
    // screen.
    static bool bBeginDim(uint32_t priority, uint32_t ms = kDimMs, int32_t level = kDimLevel)
    {
        CQuorScreenEffect* effect = pcEffect();
        return effect != nullptr && effect->bBeginEffect(priority, level, EFFECT_TYPE_BLACK, 1, ms, ms);
    }
    static void EndDim(uint32_t ms = kDimMs)
    {
        if (CQuorScreenEffect* effect = pcEffect()) {
            effect->bEndEffect(ms, ms, 0);
        }
    }

    // The window's modal run: everything noted, the window opened, the input wait, the window closed,
    // everything given back.
    static void Run(CWindow& window)
    {
        CWrappedModal wrap;
        wrap.Save();
        window.Open();
        g_InpEvent.dwInpEvent(1);
        window.Close();
        wrap.Restore();
    }
    // The end of a window's modal time: its darkening ended (when it had one), the modal view before
    // it given back, the window closed.
    static void CloseWindow(CWindow& window, bool& dimmed, CView*& previous)
    {
        if (dimmed) {
            EndDim();
            dimmed = false;
        }
        g_WindowSystem.SetModalView(previous);
        previous = nullptr;
        window.CWindow::Close();
    }

private:
    static CQuorScreenEffect* pcEffect()
    {
        CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
        return screen != nullptr ? screen->pGetScreenEffect(0) : nullptr;
    }

    CModalState m_State;
};
