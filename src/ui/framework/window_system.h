// The window system: the view tree's input state and screen size (least body: pointer state only).
#pragma once

#include "core/lowlib/geometry.h"

class CWindowSystem {
public:
    constexpr CWindowSystem() = default;

    // True while the pointer (touch) is held.
    bool isMouseDown() const { return m_bMouseDown; }
    // Buttons never count as held here.
    bool isKeyDown() const { return false; }
    // The TV screen the windows cover.
    CNPOINT ptGetScreenSize() const { return m_ptScreenSize; }

    // Sets the pointer state isMouseDown answers until input reading replaces it; tests script
    // touches through it.
    void SetMouseDown(bool down) { m_bMouseDown = down; }

private:
    bool m_bMouseDown = false;
    CNPOINT m_ptScreenSize{1280, 720};
};

// The one window system, reached through the system manager.
extern CWindowSystem g_WindowSystem;
