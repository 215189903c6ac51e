// The fade controller's curves and steps.
#include "sound/mela/mela_fade_ctrl.h"
#include "sound/mela/mela_types.h"

#include <cmath>

// Turns elapsed time into a level between two end values. SetTimeBase reduces the caller's unit to
// a fraction, Setup stores the ends, length and curve in a paused state, and Process scales the
// elapsed time to milliseconds and shapes the progress through GetCurveVal. Reaching the end
// zeroes m_fFadeTime, so later Process calls return 0 until a new Setup.
float CMelaFadeCtrlEx::GetCurveVal(float f) const
{
    switch (m_uiCurveType) {
    case MELA_CURVE_SINE:
        return std::sin(f * kMelaPi / 2.0f);
    case MELA_CURVE_SQUARE:
        return f * f;
    case MELA_CURVE_S:
        return (std::sin((f - 0.5f) * kMelaPi) + 1.0f) * 0.5f;
    default:
        return f;
    }
}

void CMelaFadeCtrlEx::Clear(float value)
{
    m_fFrom = value;
    m_fTo = value;
    m_fCurrent = value;
    m_bPaused = 1;
    m_fFadeTime = 0.0f;
}

void CMelaFadeCtrlEx::Setup(uint32_t time, float from, float to, ECurveType curve)
{
    m_fFrom = from;
    m_fTo = to;
    m_bPaused = 1;
    m_fCurrent = time != 0 ? from : to;
    SetCurveType(curve);
    m_fFadeTime = static_cast<float>(time);
    m_uiElapsed = 0;
}

void CMelaFadeCtrlEx::SetCurveType(ECurveType curve)
{
    m_uiCurveType = (curve == 0 || curve > MELA_CURVE_S) ? static_cast<uint32_t>(MELA_CURVE_LINEAR) : curve;
}

uint32_t CMelaFadeCtrlEx::CalcGCD(uint32_t a, uint32_t b)
{
    while (b != 0) {
        const uint32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

void CMelaFadeCtrlEx::SetTimeBase(uint32_t unit, bool adding)
{
    m_bAdding = adding ? 1 : 0;
    if (unit == 0) {
        unit = 1;  // no time base divides by zero
    }
    // For 48000 the divisor is 1000, leaving 1/48, so 480 units make 10 ms; for 30 it is 10,
    // leaving 100/3.
    const uint32_t g = CalcGCD(unit, 1000);
    m_uiNumerator = 1000 / g;
    m_uiDenominator = unit / g;
}

int32_t CMelaFadeCtrlEx::Process(uint32_t t)
{
    if (!(m_fFadeTime > 0.0f) || m_bPaused != 0) {
        return 0;
    }
    if (m_bAdding != 0) {
        m_uiElapsed += t;
    } else {
        // Unsigned subtraction survives a wrap of t: start 0xFFFFFFF0 and t 0x10 give 32.
        m_uiElapsed = t - m_uiStartTime;
    }
    const uint32_t ticks = static_cast<uint32_t>(static_cast<uint64_t>(m_uiElapsed) * m_uiNumerator
                                                 / (m_uiDenominator != 0 ? m_uiDenominator : 1u));
    const float x = static_cast<float>(ticks);
    const float before = m_fCurrent;
    if (m_fFadeTime > x) {
        const float f = x / m_fFadeTime;
        if (m_fFrom > m_fTo) {
            // A falling fade runs the curve backwards: square from 1 to 0 at a quarter of the time
            // gives 0.75 squared, 0.5625.
            m_fCurrent = (m_fFrom - m_fTo) * GetCurveVal(1.0f - f) + m_fTo;
        } else {
            m_fCurrent = (m_fTo - m_fFrom) * GetCurveVal(f) + m_fFrom;
        }
    } else {
        m_fCurrent = m_fTo;
        m_fFadeTime = 0.0f;
    }
    return m_fCurrent != before ? 1 : 0;
}
