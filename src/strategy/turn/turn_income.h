// The month's income and stipends: the districts' gold, food and volunteers, the stipend raises of
// underpaid officers (the player's through the stipend dialog) and the payment of stipends with its
// effect on loyalty.
#pragma once

#include <cstdint>

class CForce;
class CPerson;
struct SStrategyKazouCmdParam;

// Credits every district its cities' base gold and food, the month's output of its facilities
// (worked ones through the command manager's income actions, unworked ones directly) and, in months
// 0, 3, 6 and 9, the volunteers of forces with technology 14; the player hears of the last gain.
void TurnIncome();
// Raises the stipends of officers paid less than they wish: the sovereign's family gets its wish
// outright; the player chooses among his underpaid officers in the stipend dialog (unless the
// automatic raise setting is on), every other force raises all of its own. A raise moves loyalty by
// the difference times parameter 296 over parameter 295.
void TurnHourokuKazou();
// Runs the stipend dialog for the player's force over the listed officers and fills param with the
// ones he chose (count 0 when he chose none, the dialog could not be had or was closed without a
// decision).
void TurnHourokuKazou_sub(SStrategyKazouCmdParam& param, const CForce* force, const CPerson** officers, int32_t count);
// Pays every district's officers their stipends in loyalty order: an officer who cannot be paid in
// full loses loyalty, and the others' loyalty follows how their stipend compares with their wish
// (no gain once the district has run short). The player hears of his districts' shortages.
void TurnHouroku();
