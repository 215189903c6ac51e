// The start-up hook of the formation dialogs: the answering sorties of the army marches open the
// player's formation dialog through it.
#pragma once

namespace shutsujin_cmd_run {

// Installs the formation dialogs as the player's formation of the reinforcements, interceptions and
// reinforcements of a subjugation.
void InstallPlayerForm();

}  // namespace shutsujin_cmd_run
