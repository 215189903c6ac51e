// The recruitment action (code 8): an officer at a talent facility tries every turn to win one named
// officer (a directed recruitment) or any suitable officer of the facility's area (an open one); an
// open recruitment with nobody to approach searches instead.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/cmd_action_base.h"
#include "strategy/turn/cmd_params.h"

class CHouseDesign;
class CPerson;

class CStraegyTouyouCmdAction : public CCmdActionBase {
public:
    ~CStraegyTouyouCmdAction() override = default;
    // One turn of recruitment, recorded in the facility's result record; a directed recruitment whose
    // officer joined, is gone or is hopeless becomes an open one. 1 after a run; 3 when the unit is
    // null, or (the unit then cancelled) when the recruiter, his facility, its city, district or force
    // is missing, or the target names no officer of the table.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 8, the recruiter at his facility, target the officer sought (-1: an open recruitment),
    // counter 0, flag A set when the officer sought cannot be won at all (a recruitment score of 0
    // or below). Null when no unit is free or the recruiter is missing.
    static CActionUnit* ExecuteCommand(const SStrategyTouyouCmdParam& param);

    // Copies, in order, the candidates whom the recruiter would win now into enabled, judged at the
    // facility design given (null: as the rules judge an attempt without one); enabledCount receives
    // their number.
    static void GetTouyouEnablePerson(const CPerson* recruiter, const EPerson* candidates, int32_t count,
                                      EPerson* enabled, int32_t& enabledCount, CHouseDesign* design = nullptr);
    // Approaches one officer: the one sought, else one of the list drawn at random (chosen receives
    // him). In the player's directly ruled district the player confirms the officer sought or decides
    // on another; elsewhere the district's own judgement decides. One passed over refuses the force
    // from then on. 1 when he joins the unit's recruiter's district, else 0.
    static int32_t Action_Touyou(CActionUnit* unit, const EPerson* list, uint32_t count, CPerson* sought,
                                 CPerson*& chosen, CTacMainBase* main);
};
