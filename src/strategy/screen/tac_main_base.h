// The strategy main screen's base: the map operations the rules call (redraw, city blinking, effects).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

struct CNPOINT;

// A map effect shown over blinking cities.
enum EEffect : int32_t;

// Least form until the strategy main screen exists: every operation records its call in the stand-in
// journal ("CTacMainBase::<name>"). City flag arrays hold 40 entries (non-zero: the city is flagged)
// and are recorded as two masks, cities 0..31 and cities 32..39. The operations are virtual, so the
// screen, or a test, can take them over.
class CTacMainBase {
public:
    static constexpr int32_t kCityNum = 40;
    // The colour of a city that does not blink in DoHisakuBeginingEffectSub.
    static constexpr uint32_t kNoColour = 0x01000000;

    CTacMainBase() = default;
    virtual ~CTacMainBase() = default;
    CTacMainBase(const CTacMainBase&) = delete;
    CTacMainBase& operator=(const CTacMainBase&) = delete;

    // Redraws the strategy map (-1: for no force in particular). Records (force).
    virtual void RedrawMap(EForce force);
    // Blinks the flagged cities. Records (mask 0..31, mask 32..39, count, wait).
    virtual void BlinkCities(int32_t* flags, int32_t count, int32_t wait);
    // Blinks the flagged cities and shows effect over the effect-flagged ones. Records
    // "CTacMainBase::BlinkCities3" (flag masks 0..31 and 32..39, effect-flag masks 0..31 and 32..39),
    // then "CTacMainBase::BlinkCities3 args" (effect, count, a, b), then, only when a position is
    // given, "CTacMainBase::BlinkCities3 position" (x, y).
    virtual void BlinkCities3(int32_t* flags, int32_t* effectFlags, EEffect effect, int32_t count,
                              CNPOINT* position, int32_t a, int32_t b);
    // Blinks each city in its colour (kNoColour: not blinking). Records (mask 0..31 and 32..39 of
    // the blinking cities, wait).
    virtual void DoHisakuBeginingEffectSub(uint32_t* colours, int32_t wait);
    // Brings the screen's panels up to date. Records the call.
    virtual void UpdateUI();

    // The two masks of a 40-entry flag array (null: no city).
    static uint32_t uiMaskLow(const int32_t* flags);
    static uint32_t uiMaskHigh(const int32_t* flags);
};
