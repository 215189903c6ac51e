// Least body of the secret-plan controller: its reset, the opening speeches and the card drawing
// record each call in the stand-in journal.
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

namespace {

// Writes each controller call to the journal and does nothing else: no speech, no drawing and no
// change to the game data. The three helpers turn a force, person or plan pointer into its number,
// with -1 for null, so every method here accepts null pointers.
int32_t nHisakuCtrlForce(const CForce* force) { return force != nullptr ? force->eGetNumber() : -1; }
int32_t nHisakuCtrlPerson(const CPerson* person) { return person != nullptr ? person->eGetNumber() : -1; }
int32_t nHisakuCtrlPlan(const CHisaku* plan) { return plan != nullptr ? plan->eGetIndex() : -1; }

}  // namespace

// No city technique is applied again here; the target's number is the only thing kept.
void CStrategyHisakuCmdCtrl::ResetFuutoEffectCityTech(const CForce* target) {
    g_StandInJournal.Record("CStrategyHisakuCmdCtrl::ResetFuutoEffectCityTech", nHisakuCtrlForce(target));
}

// Keeps the plan, the target, the guard officer and flag2. The casts to void mark the parameters
// that are left out on purpose.
void CStrategyHisakuCmdCtrl::ShowBousakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2,
                                               const CPerson* person1, const CPerson* person2, int32_t flag1,
                                               int32_t flag2) {
    static_cast<void>(force1);
    static_cast<void>(person1);
    static_cast<void>(flag1);
    g_StandInJournal.Record("CStrategyHisakuCmdCtrl::ShowBousakuSerifu", nHisakuCtrlPlan(plan), nHisakuCtrlForce(force2),
                            nHisakuCtrlPerson(person2), flag2);
}

// Keeps flag1, whereas ShowBousakuSerifu keeps flag2; mind this when comparing entries.
void CStrategyHisakuCmdCtrl::ShowHisakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2,
                                              int32_t flag1, int32_t flag2) {
    static_cast<void>(flag2);
    g_StandInJournal.Record("CStrategyHisakuCmdCtrl::ShowHisakuSerifu", nHisakuCtrlPlan(plan), nHisakuCtrlForce(force1),
                            nHisakuCtrlForce(force2), flag1);
}

void CStrategyHisakuCmdCtrl::ShowUserHisakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2,
                                                  const CPerson* person1, const CPerson* person2, int32_t flag1,
                                                  int32_t flag2) {
    static_cast<void>(force2);
    static_cast<void>(person2);
    static_cast<void>(flag2);
    g_StandInJournal.Record("CStrategyHisakuCmdCtrl::ShowUserHisakuSerifu", nHisakuCtrlPlan(plan),
                            nHisakuCtrlForce(force1), nHisakuCtrlPerson(person1), flag1);
}

// The surface is left untouched, so a caller gets it back exactly as it was created. Only the
// region's size is recorded, not its position.
void CreateHisakuSurface(CQuorSurface* /*surface*/, const CREGION& region, EHisaku plan) {
    g_StandInJournal.Record("CreateHisakuSurface", plan, region.width, region.height);
}
