// Least form of the battle camera manager: its recorded construction, and the global pointer.
#include "battle/scene/btl_camera_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlCameraManager* g_pBtlCameraManager = nullptr;

CBtlCameraManager::CBtlCameraManager() { g_StandInJournal.Record("CBtlCameraManager::CBtlCameraManager"); }
