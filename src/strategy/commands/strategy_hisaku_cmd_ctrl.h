// The secret-plan command controller of the strategy screen, and the drawing of a plan's card.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CForce;
class CHisaku;
class CPerson;
class CQuorSurface;
class CTacMainBase;
class CView;
namespace ovra {
class IMemoryAllocator;
}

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

class CStrategyHisakuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Messages: no plan can be paid for, the force is sealed by plan 8, a city sealed for plan 8.
    static constexpr uint32_t kMsgNoPlan = 10227;
    static constexpr uint32_t kMsgSealed = 10229;
    static constexpr uint32_t kMsgSealedCity = 10218;

    // Whether the force of city can activate a plan now: refused with 10227 when none of its own-force
    // or other-force plans can be paid for, with 10229 while another force's plan 8 seals it; false
    // without a text for a city or force that does not exist.
    bool IsDoCommand(ECity city);
    // The player's command: the plans of the city's force in a list (those it cannot pay for shown
    // but not choosable), then the plan's area or target on the middle map; a cancelled map goes back
    // to the list. 1 when the plan was committed (blocked or not), 0 when cancelled or when the city,
    // its district or its force does not exist. A null work allocator takes the default one.
    int32_t DoCommand(ovra::IMemoryAllocator* work, ovra::IMemoryAllocator* dialog, ECity city, CView* parent);

    // Commits a secret-plan activation; screen is the strategy screen from the computer, null from the
    // player's command. The record goes to the commit journal ("CStrategyHisakuCmdCtrl::PostProcess")
    // as given. Nothing changes in the realm when the acting force, the plan, the target force, the
    // acting ruler or the executing officer is missing (a plan of the own-force type takes the acting
    // force as its target, also in the record). A target of a plan against another force guards: a
    // computer target when it has a guard officer and the plan's guard point, the player's target when
    // he says yes (10219 tells him he lacks the points); the guard blocks when its rate is above
    // RandI(99, force, plan, force's points, target's points) and costs the target the guard point.
    // Unless blocked, the plan becomes the acting force's active plan (its term, at most 12, as the
    // counter; the target as its target), every force's table of plans against it is rebuilt, plan 24
    // seals the target's hindered city techniques, plan 4 hastens the force's moves and transports to
    // arrive next turn, and the use is counted. The points are paid either way. The player's force
    // keeps the outcome in its template fields and sees the gate movie; the animation plays when the
    // player's force is either side of a plan against another force; with a screen, a computer's plan
    // is narrated and its opening effect shown. The screen's plan-effect flag is raised meanwhile and
    // the pointer, focus and narration bar are given back on every way out.
    static void PostProcess(SStrategyHisakuCmdParam& param, CTacMainBase* screen);

    // The once-per-command advice flags of the plans (0..59): false, and not written, for any other.
    static bool IsFinishedJogen(int32_t entry);
    static void SetFinishedJogen(int32_t entry, int32_t finished);
    static void ResetFinishedJogen();

    // Plan 24 on target's cities: while it runs, every hindered one of the first nine city-technique
    // entities loses its effect and its arm's production stops; when it ends, every enabled one has
    // its effect again (kept in the plans' outcome record). Nothing for a null force. The number of
    // entities acted on.
    static int32_t SetFuutoEffectCityTech(const CForce* target);
    static int32_t ResetFuutoEffectCityTech(const CForce* target);

    // The speeches of a plan's opening. force1/force2: the executing and the target force;
    // person1/person2: the executing officer and the guard; flag1/flag2: the target tried to guard /
    // the guard succeeded. The guard's outcome (10533..10538, by whose force is the player's; nothing
    // without a tried guard of a plan against another force); the announcement (10539 in the event
    // window); the player's side (10523 his own-force plan, 10521 his plan unguarded, 10525 his
    // adviser on a plan against him that nobody could guard).
    static void ShowBousakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2, const CPerson* person1,
                                  const CPerson* person2, int32_t flag1, int32_t flag2);
    static void ShowHisakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2, int32_t flag1,
                                 int32_t flag2);
    static void ShowUserHisakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2,
                                     const CPerson* person1, const CPerson* person2, int32_t flag1, int32_t flag2);
};

// Draws plan's card (frame, picture, name plate) into region of surface; nothing for a null surface,
// the surface untouched when the plan's picture cannot be found.
void CreateHisakuSurface(CQuorSurface* surface, const CREGION& region, EHisaku plan);
