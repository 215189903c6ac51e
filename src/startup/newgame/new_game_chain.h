// The new-game chain run from the main menu's per-frame update: the step whose animation has ended
// runs its dialog modally (scenario, registered officers, sovereign, game settings, confirmation)
// and sets the scene's next command from the result; every cancel leads one step back.
#pragma once

#include "startup/startup_menu.h"

namespace startup_newgame {

// The list caption of the sovereign selection and the narration after the base edition's made
// officers were taken in.
inline constexpr int32_t kSovereignCaption = 80;

// Runs the step of the ready command inside the menu's update. When the run script chose the new game
// (the menu's IsScriptNewGame), its scenario and force answer the steps in place of the dialogs (no
// registered officer entering, the settings left as they are, the confirmation accepted) and the menu
// closes at once.
void RunStep(CDavrOpeningStartAnimeDialog& dialog, ESTARTUP_STATUS ready);

// Whether the menu's selection names a game that can be built (scenario and force both chosen).
inline bool bIsChosen(const SScenarioSelectParam& select) { return select.nScenario >= 0 && select.nForce >= 0; }

// The chosen game made good once the menu has closed: the chain's own choice (its scenario loaded in
// the chain) as it stands; the run script's scenario loaded now and its force checked (-1 becomes the
// first existing force). False when the program's end cut the load short, or when the scenario or
// the force does not exist, which refuses the run script (one line on standard error); the shell then
// takes the quit kind.
bool bLoadChosenGame(SScenarioSelectParam* select);

// The player's edited officers applied to the loaded scenario when the edit setting asks for them:
// the one place a new game applies them (the scenario step, or the run script's load).
void ApplyEditedOfficers();

}  // namespace startup_newgame
