// The order record of the event pictures (sub-stills and portraits) and the animation step both
// picture managers share: the clock of a running order, the progress f = elapsed^2 / duration^2, the
// placement between the base values and the order's targets, and the sepia, gray and darkness steps.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CQuorSprite;
class CQuorSurface;

// Where a picture stands: the centre, the left or the right.
enum EStillPos : int32_t {
    STILL_POS_CENTRE = 0,
    STILL_POS_LEFT = 1,
    STILL_POS_RIGHT = 2,
};

// The effect operand of the script's show commands: 14 turns a picture sepia, 15 gray; the portraits
// use all of 0-15.
enum EEventStillEffect : int32_t {
    STILL_EFFECT_SEPIA = 14,
    STILL_EFFECT_GRAY = 15,
};

// The kinds of an order.
enum EStillOrderKind : int32_t {
    STILL_ORDER_NONE = -1,
    STILL_ORDER_SHOW = 0,
    STILL_ORDER_HIDE = 1,
    STILL_ORDER_MOVE = 2,
    STILL_ORDER_SHAKE = 3,
};

// The placement of a picture: the centre on the screen, the priority, the opacity, the three colour
// levels (darkness 0 none to 64 black) and the scale.
struct SEventStillBaseData {
    int32_t nX = 0;
    int32_t nY = 0;
    uint32_t uiPriority = 0;
    uint8_t byAlpha = 0;
    uint8_t bySepia = 0;
    uint8_t byGray = 0;
    uint8_t byDarkness = 0;
    float fScale = 0.0f;
};

// One queued order: the target placement, two parameters carried along (the second is a shake's
// repeat count), the kind and the duration in ms (0 ends it in its first frame). The placement and
// the parameters also make a picture's base values.
struct SStillOrder : SEventStillBaseData {
    int32_t nParam1 = 0;
    int32_t nParam2 = 0;
    int32_t nKind = STILL_ORDER_NONE;
    uint32_t uiDuration = 0;
};

namespace event_still {

// The base values a finished order leaves: its placement and parameters.
void TakeBaseValues(SStillOrder& base, const SStillOrder& order);

// The clock of a running order (ms of the system clock, unsigned 32-bit arithmetic).
struct SClock {
    uint32_t uiLast = 0;
    uint32_t uiElapsed = 0;
    uint32_t uiDuration = 0;
};

// The clock started for an order of duration at now.
void StartClock(SClock& clock, uint32_t duration);
// One step: dt = now - last multiplied by factor added to the elapsed time (capped at the
// duration); true when the order ends with this step. f is its progress.
bool bStepClock(SClock& clock, uint32_t factor, float& f);
// elapsed^2 / duration^2 in single precision; 1.0 for a zero duration.
float fProgress(uint32_t elapsed, uint32_t duration);

// The placement of one step from base toward target at f: the drawn centre and scale, the region of
// a picture of width x height at that scale around the centre, and the alpha.
struct SFrame {
    int32_t nX = 0;
    int32_t nY = 0;
    float fScale = 1.0f;
    uint8_t byAlpha = 0;
    CREGION rgDrawn;
};
SFrame Interpolate(const SStillOrder& base, const SStillOrder& target, int32_t width, int32_t height, float f);

// The colour steps toward the order's levels at f: sepia and gray blended into surface's pixels (when
// there is a surface) and counted in base's levels; the darkness into base and sprite's colour word.
void ColourStep(SStillOrder& base, const SStillOrder& target, float f, CQuorSurface* surface, CQuorSprite* sprite);

// The colour word of a darkness (0 none to 64 black).
uint32_t dwDarknessColour(uint8_t darkness);

// The sprite moved into the sprite manager of the active sprite screen when it stands in another one:
// an event's scene makes its own screen after its managers were made.
void JoinActiveScreen(CQuorSprite* sprite);

// The queue's entries moved down by one from entry 0 (entry 0 dropped), the last entry cleared.
void ShiftQueue(SStillOrder* queue, uint32_t count, const SStillOrder& cleared);

// What a picture of either manager shows and plays: the base values of its running order, its size at
// scale 1, the centre and scale drawn last, the clock, whether it is in use and the running kind.
struct SPicture {
    SStillOrder Base;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    float fScale = 0.0f;
    int32_t nX = 0;
    int32_t nY = 0;
    SClock Clock;
    int32_t nInUse = 0;
    int32_t nRunning = STILL_ORDER_NONE;
};

// A picture's queue of count orders, cleared entries equal to cleared.
struct SQueue {
    SStillOrder* pOrder;
    uint32_t uiCount;
    const SStillOrder& rCleared;
};

// The order written to the first empty entry; false when every entry is taken.
bool bPutInFirstEmpty(const SQueue& queue, const SStillOrder& order);
// A hide order in the last entry becomes entry 0, the entries after it are cleared and order goes
// last; false (nothing changed) when the last entry holds no hide order.
bool bPutBehindHide(const SQueue& queue, const SStillOrder& order);
// The running order counts as finished: the base values take entry 0's, the queue moves down.
void FinishEntry(SPicture& picture, const SQueue& queue);
// The order written last after entry 0 counted as finished (a full queue).
void PutLastOverFull(SPicture& picture, const SQueue& queue, const SStillOrder& order);
// The next order started when none runs (its kind running, its clock from now); false when none
// runs and entry 0 is empty.
bool bRunNext(SPicture& picture, const SQueue& queue);
// In use with a running order or an order waiting in entry 0 (first).
bool isMoving(const SPicture& picture, const SStillOrder& first);

}  // namespace event_still
