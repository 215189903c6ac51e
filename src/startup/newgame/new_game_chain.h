// The new-game chain run from the main menu's per-frame update: the step whose animation has ended
// runs to its end and sets the scene's next status.
#pragma once

#include "startup/startup_menu.h"

namespace startup_newgame {

// Runs the step of the ready status inside the menu's update. Least form until the chain's screens
// exist (the scenario selection, registered officers, sovereign, settings and confirmation replace
// it): every step accepts the new game at once with the run script's scenario (else scenario 0) and
// force (else the first existing force), loaded and checked as the scenario selection would; a
// scenario or force that does not exist refuses the run script (one line on standard error) and the
// menu ends with the quit entry.
void RunStep(CDavrOpeningStartAnimeDialog& dialog, ESTARTUP_STATUS ready);

}  // namespace startup_newgame
