// The shared animation step of the event pictures: the order clock, the progress, the placement
// between base and target and the colour steps.
#include "events/event_still_order.h"

#include "platform/kernel/os_time.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"

namespace event_still {

// The base describes a state and not an order, so kind and duration keep their values while
// position, scale, alpha, colours and priority are taken over.
void TakeBaseValues(SStillOrder& base, const SStillOrder& order) {
    const int32_t kind = base.nKind;
    const uint32_t duration = base.uiDuration;
    base = order;
    base.nKind = kind;
    base.uiDuration = duration;
}

void StartClock(SClock& clock, uint32_t duration) {
    clock.uiLast = uiOSGetTimeMs32();
    clock.uiElapsed = 0;
    clock.uiDuration = duration;
}

// Advances the clock by the time since the last call and gives the progress. At factor 3, a frame
// of 16 ms counts as 48. Unsigned subtraction stays right when the timer wraps: from 0xFFFFFFF0 to
// 0x10 is 32 ms.
bool bStepClock(SClock& clock, uint32_t factor, float& f) {
    const uint32_t now = uiOSGetTimeMs32();
    const uint32_t dt = (now - clock.uiLast) * factor;
    clock.uiLast = now;
    clock.uiElapsed += dt;
    bool finished = false;
    // Without this limit a late frame would give a progress above 1 and carry the picture past its
    // target.
    if (clock.uiElapsed >= clock.uiDuration) {
        clock.uiElapsed = clock.uiDuration;
        finished = true;
    }
    f = fProgress(clock.uiElapsed, clock.uiDuration);
    return finished;
}

// Progress is the square of the time share, so movement starts slowly and speeds up: 400 of 800 ms
// gives 0.25. A zero duration counts as complete, which also avoids the division by zero.
float fProgress(uint32_t elapsed, uint32_t duration) {
    if (duration == 0) {
        return 1.0f;
    }
    const auto e = static_cast<float>(elapsed);
    return e * e / static_cast<float>(static_cast<int32_t>(duration * duration));
}

// Fractions are cut toward zero, and at f = 1 the target values come out exactly. A fade from
// alpha 255 to 0 at f = 0.25 gives 255 - 63 = 192.
SFrame Interpolate(const SStillOrder& base, const SStillOrder& target, int32_t width, int32_t height, float f) {
    SFrame frame;
    frame.fScale = base.fScale + (target.fScale - base.fScale) * f;
    const auto w = static_cast<int32_t>(static_cast<float>(width) * frame.fScale);
    const auto h = static_cast<int32_t>(static_cast<float>(height) * frame.fScale);
    frame.byAlpha = static_cast<uint8_t>(base.byAlpha +
                                         static_cast<int32_t>(static_cast<float>(target.byAlpha - base.byAlpha) * f));
    frame.nX = base.nX + static_cast<int32_t>(static_cast<float>(target.nX - base.nX) * f);
    frame.nY = base.nY + static_cast<int32_t>(static_cast<float>(target.nY - base.nY) * f);
    // The position is the centre, so a picture that changes scale grows or shrinks around it.
    frame.rgDrawn = CREGION(frame.nX - w / 2, frame.nY - h / 2, w, h);
    return frame;
}

// Darkness lowers red, green and blue alike and leaves the top byte at 0x40: 0 gives 0x40404040
// and 64 gives 0x40000000.
uint32_t dwDarknessColour(uint8_t darkness) {
    const uint32_t c = static_cast<uint32_t>(64 - darkness) & 0xFFu;
    return 0x40000000u | c << 16 | c << 8 | c;
}

// Each call covers the share f of what is left, because the base moves along. Sepia from 0 to 255
// takes a step of 63 at f = 0.25, then (255 - 63) * 0.5 = 96 at f = 0.5, making 159. The call with
// f = 1 adds the rest.
void ColourStep(SStillOrder& base, const SStillOrder& target, float f, CQuorSurface* surface, CQuorSprite* sprite) {
    if (base.bySepia != target.bySepia) {
        const auto step = static_cast<uint8_t>(static_cast<int32_t>(static_cast<float>(target.bySepia - base.bySepia) * f));
        if (surface != nullptr) {
            surface->ChangeSepia(step);
        }
        base.bySepia = static_cast<uint8_t>(base.bySepia + step);
    }
    if (base.byGray != target.byGray) {
        const auto step = static_cast<uint8_t>(static_cast<int32_t>(static_cast<float>(target.byGray - base.byGray) * f));
        if (surface != nullptr) {
            surface->ChangeGray(step);
        }
        base.byGray = static_cast<uint8_t>(base.byGray + step);
    }
    if (base.byDarkness != target.byDarkness) {
        int32_t d = base.byDarkness +
                    static_cast<int32_t>(static_cast<float>(target.byDarkness - base.byDarkness) * f);
        d = d < 0 ? 0 : d;
        base.byDarkness = static_cast<uint8_t>(d);
        if (sprite != nullptr) {
            sprite->SetColour(dwDarknessColour(base.byDarkness));
        }
    }
}

void JoinActiveScreen(CQuorSprite* sprite) {
    if (sprite != nullptr && !sprite->isActiveSpriteManager()) {
        sprite->bRemoveFromManager();
        sprite->bAddToManager();
    }
}

// Count must be at least 1, since the last entry is written in any case.
void ShiftQueue(SStillOrder* queue, uint32_t count, const SStillOrder& cleared) {
    for (uint32_t i = 0; i + 1 < count; ++i) {
        queue[i] = queue[i + 1];
    }
    queue[count - 1] = cleared;
}

bool bPutInFirstEmpty(const SQueue& queue, const SStillOrder& order) {
    for (uint32_t i = 0; i < queue.uiCount; ++i) {
        if (queue.pOrder[i].nKind == STILL_ORDER_NONE) {
            queue.pOrder[i] = order;
            return true;
        }
    }
    return false;
}

// Works on a queue found full. The hide moves to the front, the orders before it are discarded
// unplayed, and the new order takes the last entry.
bool bPutBehindHide(const SQueue& queue, const SStillOrder& order) {
    const uint32_t last = queue.uiCount - 1;
    if (queue.pOrder[last].nKind != STILL_ORDER_HIDE) {
        return false;
    }
    queue.pOrder[0] = queue.pOrder[last];
    for (uint32_t i = 1; i < queue.uiCount; ++i) {
        queue.pOrder[i] = queue.rCleared;
    }
    queue.pOrder[last] = order;
    return true;
}

// The base is taken first because the shift overwrites the front entry. The next order then starts
// where this one ended.
void FinishEntry(SPicture& picture, const SQueue& queue) {
    TakeBaseValues(picture.Base, queue.pOrder[0]);
    ShiftQueue(queue.pOrder, queue.uiCount, queue.rCleared);
}

// The dropped front order still counts as reached: its target becomes the base, and the remaining
// orders go on from there.
void PutLastOverFull(SPicture& picture, const SQueue& queue, const SStillOrder& order) {
    FinishEntry(picture, queue);
    queue.pOrder[queue.uiCount - 1] = order;
}

// Starts the clock once per order. While a kind is running it returns true at once, so the elapsed
// time is kept between frames.
bool bRunNext(SPicture& picture, const SQueue& queue) {
    if (picture.nRunning != STILL_ORDER_NONE) {
        return true;
    }
    const SStillOrder& next = queue.pOrder[0];
    if (next.nKind == STILL_ORDER_NONE) {
        return false;
    }
    picture.nRunning = next.nKind;
    StartClock(picture.Clock, next.uiDuration);
    return true;
}

// An order that is queued but not yet started counts as movement too, so there is no gap between
// two orders.
bool isMoving(const SPicture& picture, const SStillOrder& first) {
    return picture.nInUse != 0 && (picture.nRunning != STILL_ORDER_NONE || first.nKind != STILL_ORDER_NONE);
}

}  // namespace event_still
