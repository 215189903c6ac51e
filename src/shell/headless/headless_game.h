// The computer-only game of a headless run (--months, see platform/config/headless_run.h) around the
// strategy game loop: the mode loop calls three of these hooks, the orderly end the fourth; without
// such a run each does nothing.
#pragma once

#include <cstdint>

namespace headless_game {

// The process status when a month broke one of the realm's invariants.
inline constexpr int32_t kExitInvariantBroken = 4;

// Before the strategy game loop of a new or a loaded game: hands the game to the computer (the
// functions menu's demo play: every force is then run by the strategy AI), holds the war-watch
// setting at "never ask" for the run (in memory only), opens the chronicle (standard output or the
// file the run names) and begins it. False, after one line on standard error, when the chronicle
// cannot be opened or the save month lies before the loaded game's month: the game is not
// played then. A player's game with a chronicle (plat::bPlayerChronicleActive) opens and begins the
// chronicle likewise but stays the player's: no hand-over, the lists his, no month bound; with
// --battle-log it opens that log of its battles' orders too (shell/headless/game_battle_log.h).
bool bGameStart(bool loaded);
// A game the run script set up or loaded in the window for a player (--new or --load without a run the
// computer plays) is his from its start: the message window's reader, which answered the title, the
// menus and the new game's questions, leaves his game's messages and questions to him. Set once by the
// program's entry.
void SetPlayerTakesTheGame(bool on);
// After each pass of the loop: the chronicle's block of the month (for a loaded game's first pass,
// the line saying so), the realm's invariants (a broken one is written to the chronicle and to
// standard error, and the program ends with kExitInvariantBroken), the save of the save month through
// the save service (a failed save ends the program with the mode loop's failure status, after one
// line naming the slot and, when the save library noted them, the file and why), and after the month
// bound the orderly end asked of the process service.
void PassEnd();
// A hook run by PassEnd once a month's invariants held and its save (if any) was made, before the
// month bound ends the run: the soak tool's saves and loads and its measures of the month. Null
// (the default) runs nothing; the hook may end the run (headless_game::StopRun).
using PassEndHook = void (*)(int32_t month);
void SetPassEndHook(PassEndHook hook);
// Ends the run at this pass, as the month bound does, with the chronicle's last line naming why.
void StopRun(const char* why);
// After the loop returned (the game ended): the chronicle's last line, the chronicle closed, the
// watch setting put back.
void GameEnd();
// The orderly end while the run still plays (SIGINT, SIGTERM, the exit script): what the unfinished
// month showed and did so far, then the chronicle's last line saying what stopped it and after which
// month; the chronicle is closed. Called by the orderly end
// before its teardown; nothing when no run plays.
void RunStopped();
// Whenever a write or the close of the chronicle fails (a full disk, ...), one line on standard error
// names it and why, the run stops and the program ends with the mode loop's failure status.

}  // namespace headless_game
