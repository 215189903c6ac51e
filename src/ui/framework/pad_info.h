// Pad navigation between views: the record that names, for one control, its neighbour in each
// direction of the direction pad, whether that link wraps around the end of a row or column, and
// whether the arrival control learns the way back. A view holding controls keeps one record per
// control in its pad-navigation list; the direction handlers move the window system's focus along them.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

struct S_PADINFO {
    CView* pView;                            // the control this record describes
    CView* apNextView[PADINFODIR_NUM];       // neighbour per direction; null: no move
    int32_t abLoop[PADINFODIR_NUM];          // the link wraps around the end of a row or column
    int32_t bLinkBack;                       // the arrival control's record learns the way back
};

// The opposite direction: down, up, right, left.
constexpr E_PADINFODIR eOppositePadInfoDir(E_PADINFODIR dir) {
    return static_cast<E_PADINFODIR>(static_cast<int32_t>(dir) ^ 1);
}

// The sound effect of a focus move.
inline constexpr int32_t kPadInfoMoveSe = 6;
// Stick deflection beyond which the left stick counts as a held direction.
inline constexpr float kPadInfoStickThreshold = 0.5f;
