// What the face buttons use of the unit icons: the icons' shared blink cycles and the status icon of a
// unit's current action.
#pragma once

#include <cstdint>

class CQuorSprite;
class CUnitFormation;

// A blink cycle: a value running between 0 and its maximum and back, and its direction.
struct SCycle {
    int32_t nValue;
    int32_t nMax;
    int32_t nRising;
};

class CUnitIcon {
public:
    static constexpr int32_t kCycleNum = 2;
    // The shared cycle n (the face buttons read cycle 1, of maximum 600).
    static SCycle& rGetCommonCycle(int32_t n);
    // Advances the shared cycles by a frame's milliseconds.
    static void UpdateCommonCycle(uint32_t ms);
};

// Shows in sprite the status icon of the unit's current action, or hides it when there is none; the
// kind shown (below 3 lets the ambush icons follow).
int32_t UpdateUnitStatusIcon(CQuorSprite* sprite, const CUnitFormation* unit);
