// The sound library's fade controller: a value carried from one level to another over a time, along
// one of four curves, on a time base of the caller's unit, the elapsed time either absolute or added
// up from deltas. The streamed-music back end reads and writes its fields directly.
#pragma once
#include <cstdint>

enum ECurveType : uint32_t {
    MELA_CURVE_LINEAR = 1,
    MELA_CURVE_SINE = 2,
    MELA_CURVE_SQUARE = 3,
    MELA_CURVE_S = 4,
};

class CMelaFadeCtrlEx {
public:
    // Stores from and to; the fade starts paused (the caller clears m_bPaused), at from when time is
    // not 0, else already at to.
    void Setup(uint32_t time, float from, float to, ECurveType curve);
    // 0 and values above 4 become linear.
    void SetCurveType(ECurveType curve);
    // unit: the caller's time unit in parts of a second (1000: milliseconds; 0 is taken as 1);
    // adding: Process takes deltas to add up rather than absolute times.
    void SetTimeBase(uint32_t unit, bool adding);
    // from, to and current all value, paused, no fade.
    void Clear(float value);
    // The curve's value at x in 0 to 1: 1 linear, 2 sine quarter, 3 square, 4 sine S-curve.
    float GetCurveVal(float x) const;
    bool IsPaused() const { return m_bPaused != 0; }
    bool IsAddingMode() const { return m_bAdding != 0; }
    bool IsActive() const { return m_fFadeTime > 0.0f; }
    // Advances the fade to time t (or by t in adding mode); 1 when the current value changed.
    int32_t Process(uint32_t t);
    static uint32_t CalcGCD(uint32_t a, uint32_t b);

    uint32_t m_uiNumerator = 1;
    uint32_t m_uiDenominator = 1;
    uint32_t m_uiCurveType = MELA_CURVE_LINEAR;
    float m_fFadeTime = 0.0f;
    uint32_t m_uiStartTime = 0;
    uint32_t m_uiElapsed = 0;
    float m_fFrom = 0.0f;
    float m_fTo = 0.0f;
    float m_fCurrent = 0.0f;
    uint8_t m_bPaused = 0;
    uint8_t m_bAdding = 0;
};
