// Least forms of the battle's command-gauge effects (recorded calls) and of the sides' technology
// factors (none until the player's actions exist).
#include "battle/scene/btl_scene_manager.h"

#include "gamedata/stand_in_journal.h"

void CBtlSceneManager::CreateSaihaiUpEffect(const CNPOINT& screen, int32_t depth)
{
    g_StandInJournal.Record("CBtlSceneManager::CreateSaihaiUpEffect", screen.x, screen.y, depth);
}

void CBtlSceneManager::CreateSaihaiDownEffect(const CNPOINT& screen, int32_t depth)
{
    g_StandInJournal.Record("CBtlSceneManager::CreateSaihaiDownEffect", screen.x, screen.y, depth);
}

int32_t CBtlSceneManager::nGetTechnoFuctor(int32_t /*side*/, int32_t /*technology*/) const { return 0; }
