// Least form of the battle scene manager: its recorded construction, and the global pointer.
#include "battle/scene/btl_scene_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlSceneManager* g_pBtlSceneManager = nullptr;

CBtlSceneManager::CBtlSceneManager() { g_StandInJournal.Record("CBtlSceneManager::CBtlSceneManager"); }
