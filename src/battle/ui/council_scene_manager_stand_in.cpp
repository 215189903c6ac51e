// The least form of the council's online plan data request: a recorded call whose failure tests
// script.
#include "battle/ui/council_scene_manager.h"

#include "gamedata/stand_in_journal.h"

bool CCouncilSceneManager::bRequestOnlineHisakuData()
{
    g_StandInJournal.Record("CCouncilSceneManager::bRequestOnlineHisakuData");
    return !g_StandInJournal.bTakeFailure("CCouncilSceneManager::bRequestOnlineHisakuData");
}
