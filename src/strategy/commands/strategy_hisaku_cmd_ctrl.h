// The secret-plan command controller of the strategy screen, and the drawing of a plan's card.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"

class CForce;
class CHisaku;
class CPerson;
class CQuorSurface;
class CTacMainBase;

// What a secret-plan activation commits, in this order: the plan, the acting force, the target force
// (-1, or any value of 40 and above, for a plan of the own-force type: the commit replaces it by the
// acting force and writes it back), the executing officer and the plan points the activation costs.
struct SStrategyHisakuCmdParam {
    EHisaku eHisaku;
    EForce eForce;
    EForce eTargetForce;
    EPerson ePerson;
    int32_t nHisakuPoint;
};

class CStrategyHisakuCmdCtrl {
public:
    // Commits a secret-plan activation (screen: the strategy screen, null from the player's command).
    // The record's five words go to the commit journal ("CStrategyHisakuCmdCtrl::PostProcess") and the
    // call to the stand-in journal (plan, acting force, target, officer). Nothing more when the acting
    // force, the plan, the target force, the acting ruler or the officer is missing. Otherwise a target
    // of a plan aimed at another force guards when it has a guard officer and the plan's guard point
    // (the player's force is asked first); a guard blocks the plan when its rate is above
    // RandI(99, force, plan, force's points, target's points) and costs the target the guard point.
    // Unless blocked, the plan becomes the acting force's active plan with the plan's term as its
    // counter (at most 12) and the target as its target, every force's table of plans run against it
    // is rebuilt and the plan's use is counted. The points are paid either way (not below 0). Least
    // body: the animation and, with a screen, the computer's opening speech are recorded only; the
    // plans' immediate effects are not carried out yet.
    static void PostProcess(SStrategyHisakuCmdParam& param, CTacMainBase* screen);

    // The once-per-game advice flags of the plans, by advice entry (0..59; any other entry reads as
    // given and is not written).
    static bool IsFinishedJogen(int32_t entry);
    static void SetFinishedJogen(int32_t entry, int32_t finished);
    static void ResetFinishedJogen();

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
