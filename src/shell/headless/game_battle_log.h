// The battle log of a player's chronicled game (--input and --chronicle with --battle-log): a line
// for each order executed in the battles his game fights, as the battle run's log writes them
// ("order <step> <side> <i|m> <type> <p0> <p1> <p2>"), so that a script's orders in a month's battle
// can be read back beside the month's chronicle.
#pragma once

#include <string>

namespace game_battle_log {

// Opens the log at path (created or emptied) and listens to the battles' orders: true. False, after
// one line on standard error naming the file and why, when it cannot be opened.
bool bOpen(const std::string& path);
// Whether a write failed since the open (the lines after it are not written).
bool bFailed();
// Stops listening and closes the log: true, or false after one line on standard error when a write
// or the close failed. Nothing (true) when no log is open.
bool bClose();
// Stops listening and closes the log without a word: the run fails for a reason already told.
void CloseQuietly();

}  // namespace game_battle_log
