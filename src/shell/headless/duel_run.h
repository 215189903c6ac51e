// The duel run of a headless game (--duel, see platform/config/headless_battle.h): after the run
// script's new game is set up, two officers each lead a one-unit army of his own force onto the first
// battle map, the battle is created, the two units duel through the battle's duel (both sides chosen
// by the computer; without a screen, or with the short presentation in a shown battle; on the duel
// screen an input script may play one side's cards), the duel's log is written round by round, and the
// run ends.
#pragma once

namespace headless_duel {

// Fights the run's duel and ends the run in order: true. False, after one line on standard error,
// when the officers named cannot duel (no such officer, one without a force, both of one force) or
// no two officers of different forces exist, or the log cannot be written.
bool bRun();

}  // namespace headless_duel
