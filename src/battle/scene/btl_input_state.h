// The battle scene's input words: the press times and pending presses of the pad schemes, the
// pointer's press, range selection and face-button drag, the edge scrolling, the stick's directions,
// the touch glide, the route timer and the saved cursor point. All start at 0 (the saved point at the
// screen centre) with each battle.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

struct SBtlInputState {
    // The jump-state words: the pending presses of the standard schemes, the command bar's jump unit of
    // the frame before, UI input enabled and the bar kept shown after a cancelled jump.
    enum EJump : int32_t {
        JUMP_LOCK = 0,
        JUMP_L_ALONE = 1,
        JUMP_ZL = 2,
        JUMP_R_ALONE = 3,
        JUMP_ZR_ALONE = 4,
        JUMP_UNIT_VALID = 5,
        JUMP_UNIT_ID = 6,
        JUMP_A = 7,
        JUMP_A_NO_SELECTION = 8,
        JUMP_B = 9,
        JUMP_FORT_SELECTION = 10,
        JUMP_UI_ENABLED = 11,
        JUMP_KEEP_BAR = 12,
        JUMP_NUM = 13,
    };
    // The press times of L, R, + and -.
    enum EPress : int32_t { PRESS_L = 0, PRESS_R, PRESS_PLUS, PRESS_MINUS, PRESS_NUM };

    uint32_t auiPressTime[PRESS_NUM] = {};
    int32_t anJump[JUMP_NUM] = {};
    // The way-point flag handed with every right-button release.
    int32_t nWayPoint = 0;
    uint32_t uiLastOnlineRetreatTick = 0;
    // The opponent's name shown: 0 his record's, 1 the online service's.
    int32_t nEnemyNameToggle = 0;
    // The decide of mode 0 asks the UI update to clear the selection on its next frame.
    int32_t nPresidentDecided = 0;

    // The pointer.
    int32_t nLeftDown = 0;
    CNPOINT ptLastCursor;
    CNPOINT ptPressMap;
    int32_t nRangeSelect = 0;
    CNPOINT ptRangeStart;
    CNPOINT ptRangeCurrent;
    // The range selection in map-bitmap pixels (empty when none).
    CREGION rgSelect;
    int32_t nLeftUpSuppress = 0;
    // Edge scrolling: the accumulated pixels, the edges the cursor stands at and the stick's directions.
    CNPOINT ptEdgeAccum;
    int32_t nEdgeV = 0;
    int32_t nEdgeH = 0;
    int32_t nStickV = 0;
    int32_t nStickH = 0;
    int32_t nStickMoved = 0;
    // The face-button drag: the button's index (-1 none), its grab offset and rectangle.
    int32_t nDragButton = -1;
    CNPOINT ptDragOffset;
    CREGION rgDrag;
    int32_t nDragSurface = 0;
    // Set when a face-button drag ends; cleared when one starts, by a left-button press and when a
    // cut-in ends. The camera-slide option's edge scroll waits while it is set.
    int32_t nDragEnded = 0;
    // The touch glide.
    int32_t nKansei = 0;
    CNPOINT ptKanseiVelocity;
    // Real milliseconds since the route arrows were last drawn.
    int32_t nRouteTimer = 0;
    // The pointer's position when it was last hidden.
    CNPOINT ptSavedCursor;
    // The cursor-speed setting (0 slow .. 3 fast; 1 the normal speed).
    int32_t nCursorSpeed = 1;
};
