// Secret-plan development (code 5): officers work on one plan for a number of turns; when the time is
// up their force gains the plan, the player's force with a presentation and, when its three plan
// slots are full, the choice of a plan to give up.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/cmd_action_base.h"
#include "strategy/turn/cmd_params.h"

class CForce;
class CHisaku;
class CPerson;

class CStraegyHisakuKaihatsuCmdAction : public CCmdActionBase {
public:
    // Times the player is asked for a plan to give up before the new plan is let go; a dialog that
    // cannot open or is always cancelled must not hold the turn for ever.
    static constexpr int32_t kHaikiDlgTries = 5;

    ~CStraegyHisakuKaihatsuCmdAction() override = default;

    // One turn of the development. 3 for a null unit; 3, with the unit cleared (its officers back in
    // its city), for a unit that names no plan of the catalogue, holds no officer or whose top officer
    // serves no force: such a unit could never end. Otherwise the counter goes down by one unless the
    // force is sealed by another force's plan 8, and 1 while it is above 0. At 0 the force gains the
    // plan (the player's force: the presentation, the discard dialog when its slots are full, the
    // plan's progress flag unless the records are switched off, the ancient officers 1159 to 1161
    // once all 60 flags are set; any other force loses the plan when its slots are full), one
    // developer may grow in intelligence, the unit is cleared and the result is 0.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Makes a development unit: the plan as target, the turns (held to 0..31) as counter, the first
    // officers of the record who fit in the five slots (null and repeated entries passed over); each
    // of them leaves his earlier unit, which is stopped, and stands in the new unit; the force of the
    // first of them names it as its development. Null, with nothing changed, when the plan is not in
    // the catalogue or no unit is free.
    static CActionUnit* ExecuteCommand(const SStrategyHisakuKaihatsuCmdParam& param);
    // The presentation of a developed plan for the player's force: the plan's card beside the message
    // window, the music silenced under sound effect 128, and the developer's words (message 10125)
    // when he has a sovereign. Nothing without both.
    static void DoGetEffect(const CPerson* developer, const CHisaku* plan);
    // A chance (tuning parameter 478 in 100) that one of the unit's officers who can still grow in
    // intelligence grows by one point. Nothing unless the unit's plan, district and force exist.
    static void ExecuteGrow(CActionUnit* unit);
};

// The discard dialog: the player picks one of the force's plans to give up for newPlan (message 10312,
// the plan list, message 10314). Picking newPlan itself keeps the old plans. True once a plan was
// picked and the plans were settled; false, with the plans as they were, for a null force, a
// cancelled dialog or a pick that is neither newPlan nor one of the force's plans.
bool bHisakuHaikiDlg(EHisaku newPlan, CForce* force);
