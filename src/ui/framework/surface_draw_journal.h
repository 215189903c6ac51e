// The record of what the drawing calls were asked to do: surface draws and fills, text drawn in text
// areas, screen effects and portrait-cache requests, in call order, beside the drawing itself, so that
// tests can check what callers drew.
#pragma once

#include <cstdint>

#include "ui/framework/quor_surface.h"

enum class EDrawCall : int32_t {
    DRAW,          // a surface draw: param holds it
    FILL,          // a whole-surface fill: nValue the fill value
    TEXT,          // a text drawn: the text, its position, colours and font
    BEGIN_EFFECT,  // a screen effect started: priority, level, type, time
    END_EFFECT,    // a screen effect ended once: time, begins still open
    FRAME_BUFFER,  // a face image asked of the portrait cache: face, size class
};

struct SDrawCall {
    static constexpr uint32_t kTextMax = 63;

    EDrawCall eCall;
    const void* pTarget;  // the surface drawn on, or the screen effect
    CQuorSurface::SDrawParameter param;
    int32_t nValue;  // fill value, effect level (begins still open at an end), face number
    int32_t nX;      // text position; effect type; size class
    int32_t nY;
    uint32_t uiColour;  // text colour; effect priority
    uint32_t uiColour2; // text edge colour
    int32_t nFont;      // font type; effect time in milliseconds
    char szText[kTextMax + 1];
};

// Records a call (the first 1024 calls are kept, as many as a data list draws when it opens; the
// count goes on).
void RecordDrawCall(const SDrawCall& call);
// Records a surface draw of param on target, as RecordDrawCall of that call, made in place.
void RecordSurfaceDraw(const void* target, const CQuorSurface::SDrawParameter& param);
// Calls recorded since the last clear.
uint32_t uiGetDrawCallCount();
// Kept call i, or null.
const SDrawCall* pGetDrawCall(uint32_t i);
void ClearDrawCalls();
