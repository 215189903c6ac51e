// The district commands with larger work of their own: production (code 3), plot (4), secret-plan
// development (5), research (6), search (7) and recruitment (8). Their ExecuteCommand fills the
// unit; their turn's work is not carried out yet: each Action records the call and does nothing.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/cmd_action_base.h"
#include "strategy/turn/cmd_params.h"

// Production: an officer at a workshop makes one troop arm for his city, batch after batch.
class CStraegySeizouCmdAction : public CCmdActionBase {
public:
    ~CStraegySeizouCmdAction() override = default;
    // Records "CStraegySeizouCmdAction::Action" (unit number, -1 for null) and returns 3.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 3, the officer at his workshop, target the arm, counter 0 (the first batch is made on the
    // unit's first run). Null when no unit is free or the officer is missing.
    static CActionUnit* ExecuteCommand(const SStrategySeizouCmdParam& param);
    // Removes the force's stopped production units. Records
    // "CStraegySeizouCmdAction::DisappearTargetInvalid" (force).
    static void DisappearTargetInvalid(EForce force);
};

// Plot: an officer at a plot office wears down the defences of the enemy cities next to his own.
class CStraegyKeiryakuCmdAction : public CCmdActionBase {
public:
    ~CStraegyKeiryakuCmdAction() override = default;
    // Records "CStraegyKeiryakuCmdAction::Action" (unit number, -1 for null) and returns 3.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 4, the officer in slot 0 with the plot office, the record's district and city, target -1,
    // counter 0. Null when no unit is free or the officer is missing.
    static CActionUnit* ExecuteCommand(const SStrategyKeiryakuCmdParam& param);
};

// Secret-plan development: officers work on one plan for a number of turns.
class CStraegyHisakuKaihatsuCmdAction : public CCmdActionBase {
public:
    ~CStraegyHisakuKaihatsuCmdAction() override = default;
    // Records "CStraegyHisakuKaihatsuCmdAction::Action" (unit number, -1 for null) and returns 3.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
};

// Research: two officers of a city work on one technology for a number of turns.
class CStraegyKenkyuuCmdAction : public CCmdActionBase {
public:
    ~CStraegyKenkyuuCmdAction() override = default;
    // Records "CStraegyKenkyuuCmdAction::Action" (unit number, -1 for null) and returns 3.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 6, the two officers in slots 0 and 1 with their facilities, the city's district and
    // number, target the technology, counter the research turns. Null when no unit is free or the
    // city, the technology or the first officer is missing.
    static CActionUnit* ExecuteCommand(const SStrategyKenkyuuCmdParam& param);
};

// Search: an officer at a talent facility looks for officers, gold and items every turn.
class CStraegyTansakuCmdAction : public CCmdActionBase {
public:
    ~CStraegyTansakuCmdAction() override = default;
    // Records "CStraegyTansakuCmdAction::Action" (unit number, -1 for null) and returns 3.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 7, the officer at his facility, target -1, counter 0. Null when no unit is free or the
    // officer is missing.
    static CActionUnit* ExecuteCommand(const SStrategyTansakuCmdParam& param);
};

// Recruitment: an officer at a talent facility tries to win an officer for his force every turn.
class CStraegyTouyouCmdAction : public CCmdActionBase {
public:
    ~CStraegyTouyouCmdAction() override = default;
    // Records "CStraegyTouyouCmdAction::Action" (unit number, -1 for null) and returns 3.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 8, the recruiter at his facility, target the officer sought (-1: an open recruitment),
    // counter 0, flag A set when the officer sought cannot be won at all (a recruitment score of 0
    // or below). Null when no unit is free or the recruiter is missing.
    static CActionUnit* ExecuteCommand(const SStrategyTouyouCmdParam& param);
};
