// Least form of the deployment's tutorial pages until the battle tutorial exists: the call recorded
// ("CBtlTutorial::DoTutorialUnitRelocate").
#include "battle/ui/unit_locate/unit_locate_scene_manager.h"

#include "gamedata/stand_in_journal.h"

void CUnitLocateSceneManager::DoTutorial() { g_StandInJournal.Record("CBtlTutorial::DoTutorialUnitRelocate"); }
