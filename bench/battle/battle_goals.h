// The battle benchmarks' goals, printed by the program after the benchmarks.
#pragma once

namespace battle_goals {

// The field objects' tick against its goal (nothing when it did not run).
void PrintFieldObjectsGoal();
// The battle tick at full armies against its goals (nothing when it did not run).
void PrintBattleTickGoal();
// The unit icons' frame against its goal (nothing when it did not run).
void PrintIconPassGoal();

}  // namespace battle_goals
