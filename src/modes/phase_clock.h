// The clock of a timed presentation of the game modes: milliseconds counted from the frame times (each
// frame adds its time x 1,000, truncated), the phase number that selects the presentation's update
// step, and the first call of a step, which only starts its phase; positions, sizes, alphas and colours
// are linear integer formulas of the time elapsed in the phase.
#pragma once

#include <cstdint>

class CPhaseClock {
public:
    // Phase 0, not started, no time counted.
    void Reset()
    {
        m_nPhase = 0;
        m_uiMs = 0;
        m_bStarted = false;
    }
    // One frame of seconds.
    void Advance(float seconds)
    {
        if (seconds > 0.0f) {
            m_uiMs += static_cast<uint32_t>(seconds * 1000.0f);
        }
    }
    // The next step: its first call starts it.
    void SetPhase(int32_t phase)
    {
        m_nPhase = phase;
        m_bStarted = false;
    }
    int32_t nGetPhase() const { return m_nPhase; }
    // True on a step's first call: the phase's time starts at 0 and the step does nothing more.
    bool bStartPhase()
    {
        if (m_bStarted) {
            return false;
        }
        m_bStarted = true;
        m_uiMs = 0;
        return true;
    }
    // The milliseconds since the phase started.
    uint32_t uiGetElapsed() const { return m_uiMs; }
    bool isElapsed(uint32_t ms) const { return m_bStarted && m_uiMs >= ms; }
    // from + (to - from) x elapsed / duration, truncated toward zero, held at to from duration on (and
    // at to for a duration of 0).
    static int32_t nLinear(int32_t from, int32_t to, uint32_t elapsed, uint32_t duration)
    {
        if (duration == 0 || elapsed >= duration) {
            return to;
        }
        const int64_t span = static_cast<int64_t>(to) - from;
        return static_cast<int32_t>(from + span * static_cast<int64_t>(elapsed) / static_cast<int64_t>(duration));
    }
    int32_t nLinear(int32_t from, int32_t to, uint32_t duration) const
    {
        return nLinear(from, to, m_uiMs, duration);
    }

private:
    int32_t m_nPhase = 0;
    uint32_t m_uiMs = 0;
    bool m_bStarted = false;
};
