// The base of the command actions: one object per command carries out that command's action units at
// turn processing; the base cancels a unit and credits one turn's production of a facility.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CActionUnit;
class CTacMainBase;

// Results of an action (and of the command manager's Action). No caller acts on them.
inline constexpr int32_t kCmdResultDone = 0;      // the unit's work was done this turn
inline constexpr int32_t kCmdResultUnderWay = 1;  // the unit is still under way
inline constexpr int32_t kCmdResultReturn = 2;    // the return step ran, or the game has ended
inline constexpr int32_t kCmdResultNothing = 3;   // nothing was done (no unit, officer or facility)

// Result kinds AddIncome records in a facility's result record.
inline constexpr int32_t kIncomeResultKind = 2;       // one turn's production
inline constexpr int32_t kIncomeResultKindBonus = 3;  // gold or food with the name bonus

class CCmdActionBase {
public:
    CCmdActionBase() = default;
    virtual ~CCmdActionBase() = default;
    CCmdActionBase(const CCmdActionBase&) = delete;
    CCmdActionBase& operator=(const CCmdActionBase&) = delete;

    // Carries out one unit at turn processing. The screen may be null (the income step, direct
    // moves); every action accepts that.
    virtual int32_t Action(CActionUnit* unit, CTacMainBase* main) = 0;
    // Cancels a unit: each of its officers goes back to the unit's city, then the unit disappears.
    // A null unit is left alone.
    virtual void Clear(CActionUnit* unit);
    // Records one turn's production of the facility (city x 12 + slot) in its result record, by the
    // production type of the facility's design: gold and food are recorded for the income step to
    // credit later; soldiers join the city and faith is added to the force at once. A facility whose
    // city, district or force is missing records nothing.
    virtual void AddIncome(CActionUnit* unit, EHouse house);
};
