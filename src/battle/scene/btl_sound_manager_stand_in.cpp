// Least forms of the battle's sound manager, information messages and command-gauge effects: recorded
// calls.
#include "battle/scene/btl_sound_manager.h"

#include "battle/scene/btl_scene_manager.h"

#include "gamedata/stand_in_journal.h"

// Records the sound and clears the playing flag alone; no output is called and the object's other
// fields keep their values.
void CBtlSEObject::Inactive()
{
    g_StandInJournal.Record("CBtlSEObject::Inactive", nSound);
    uiFlags &= ~kFlagPlaying;
}

// Always answers null, so a caller must cope with getting no object, just as when a start is
// refused.
CBtlSEObject* CBtlSoundManager::pcPlay3D(int32_t sound, const CNPOINT& position, int32_t loop, int32_t /*unused*/)
{
    g_StandInJournal.Record("CBtlSoundManager::pcPlay3D", sound, position.x, position.y, loop);
    return nullptr;
}

// Records the sound alone; the second argument is ignored.
void CBtlSoundManager::Play2DNotReserve(int32_t sound, int32_t /*unused*/)
{
    g_StandInJournal.Record("CBtlSoundManager::Play2DNotReserve", sound);
}

void CComboCombatManager::SetInfoMesDirection(int32_t message)
{
    g_StandInJournal.Record("CComboCombatManager::SetInfoMesDirection", message);
}

// Records the screen point and depth without creating an effect.
void CBtlSceneManager::CreateSaihaiUpEffect(const CNPOINT& screen, int32_t depth)
{
    g_StandInJournal.Record("CBtlSceneManager::CreateSaihaiUpEffect", screen.x, screen.y, depth);
}

void CBtlSceneManager::CreateSaihaiDownEffect(const CNPOINT& screen, int32_t depth)
{
    g_StandInJournal.Record("CBtlSceneManager::CreateSaihaiDownEffect", screen.x, screen.y, depth);
}
