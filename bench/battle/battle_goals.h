// The battle benchmarks' goals, printed by the program after the benchmarks.
#pragma once

namespace battle_goals {

// The field objects' tick against its goal (nothing when it did not run).
void PrintFieldObjectsGoal();

}  // namespace battle_goals
