// The secret-plan command controller of the strategy screen, and the drawing of a plan's card.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"

class CForce;
class CHisaku;
class CPerson;
class CQuorSurface;

class CStrategyHisakuCmdCtrl {
public:
    // Removes from the target force the city-technique effects that secret plan 24 put on it.
    // Stand-in: records the call with the force's number.
    static void ResetFuutoEffectCityTech(const CForce* target);

    // The speeches of a plan's opening: the target's guard, the executing side, the player's officer.
    // force1/force2: the executing and the target force; person1/person2: the executing officer and
    // the guard; flag1/flag2: the target tried to guard / the guard succeeded. Stand-ins: each records
    // its call ("CStrategyHisakuCmdCtrl::<name>"; numbers, -1 for null records): the guard's speech
    // (plan, force2, person2, flag2), the executing side's (plan, force1, force2, flag1), the
    // player's officer's (plan, force1, person1, flag1).
    static void ShowBousakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2, const CPerson* person1,
                                  const CPerson* person2, int32_t flag1, int32_t flag2);
    static void ShowHisakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2, int32_t flag1,
                                 int32_t flag2);
    static void ShowUserHisakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2,
                                     const CPerson* person1, const CPerson* person2, int32_t flag1, int32_t flag2);
};

// Draws plan's card picture into region of surface. Stand-in: records the call ("CreateHisakuSurface":
// plan, region width, region height).
void CreateHisakuSurface(CQuorSurface* surface, const CREGION& region, EHisaku plan);
