// The battle run of a headless game (--battle, see platform/config/headless_battle.h): after the run
// script's new game is set up and handed to the computer, the two cities' armies are formed as the
// computer forms a sortie and its interception, their battle is fought through doBattleMain (a map
// war, or shown frame by frame), its per-tick log is written, and the run ends.
#pragma once

#include <string>

namespace input_script {
class CInputPlayer;
}

namespace headless_battle {

// Whether a battle run or a duel run was asked for.
bool bRunAsked();
// Fights the run's battle and ends the run in order: true. False, after one line on standard error,
// when the cities named cannot fight each other (no such city, a city without a force, both of one
// force) or no pair of neighbouring cities of different forces exists, or the log cannot be written.
bool bRun();
// The input script of --battle-input: read and parsed (false with the reason), then played into the
// GamePad frame by frame as the frame input hook (its context the player).
bool bReadInputScript(const std::string& path, input_script::CInputPlayer* player, std::string* why);
void PlayInputScript(void* player);
// The script handed to the battle about to start: the GamePad connected, the lines before its first
// frame taken (a leading gpu line draws the battle's first frame, the loading's opening one, which the
// frame pump draws before it takes that frame's sample), then played frame by frame.
void StartInputScript(input_script::CInputPlayer* player);
// The run's orderly end, asked of the process service and carried out by the frame pump.
void EndTheRun();
// The new game's fade-out lifted at once, as the strategy screen lifts it when it opens before a
// battle; a run's shown battle or duel screen is otherwise drawn under it until a cut-in ends.
void LiftNewGameFade();

}  // namespace headless_battle
