// The new-game chain run from the main menu's per-frame update: the step whose animation has ended
// runs to its end and sets the scene's next status.
#pragma once

#include "startup/startup_menu.h"

namespace startup_newgame {

// Runs the step of the ready status inside the menu's update. Least form until the chain's screens
// exist (the scenario selection, registered officers, sovereign, settings and confirmation replace
// it): every step accepts the new game at once with the run script's scenario (else scenario 0) and
// force (else -1: the first existing force), and the menu closes with status 8.
void RunStep(CDavrOpeningStartAnimeDialog& dialog, ESTARTUP_STATUS ready);

// The least chain's choice made good once the menu has closed (its load presents frames, which may
// begin the program's end, so it runs with no menu open): the scenario loaded and the force checked
// (-1 becomes the first existing force). False when the program's end cut the load short, or when
// the scenario or the force does not exist, which refuses the run script (one line on standard
// error); the shell then takes the quit kind.
bool bLoadChosenGame(SScenarioSelectParam* select);

}  // namespace startup_newgame
