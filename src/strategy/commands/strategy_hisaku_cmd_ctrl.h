// The secret-plan command controller of the strategy screen.
#pragma once

class CForce;

class CStrategyHisakuCmdCtrl {
public:
    // Removes from the target force the city-technique effects that secret plan 24 put on it.
    // Stand-in: records the call with the force's number.
    static void ResetFuutoEffectCityTech(const CForce* target);
};
